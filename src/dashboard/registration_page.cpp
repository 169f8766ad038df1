/*
 * Collects the registration form, checks it on the device, sends it and turns the numeric answer
 * into a message or a new account. A press of OK passes through the form check and the check for a
 * free profile place before SendRegistrationDetails, and pending_ then holds off further presses
 * until OnResponseReceived. On success the account's id and name are left in UserInfo, where
 * RegistrationSuccessScene picks them up.
 */
#include "dashboard/registration_page.h"

#include "core/scene_routes.h"
#include "dashboard/dashboard_responses.h"
#include "dashboard/form_checks.h"
#include "dashboard/user_info.h"
#include "profiles/profile_scenes.h"
#include "profiles/wk_edit_box.h"
#include "shared/buttons.h"

namespace fen::dashboard {
namespace {
const char* const kTitle = "B-C_Login Art/Reg_Register.png";

// Two columns of four.
constexpr float kLeft = DashboardPage::kFormLeft, kRight = DashboardPage::kFormRight;
// Heights of the rows from the top down, 85 apart.
constexpr float kRows[4] = {380, 295, 210, 125};
// Kept in the order of the Field enum, because field() indexes fields_ by it. The place on screen
// comes from the last two values instead: kGrade is entry 5 but stands in the left column at
// kRows[3], which is 125.
constexpr DashboardPage::FormField kFields[RegistrationPage::kFieldCount] = {
    {"B-C_Login Art/Reg_UserName.png", 7, 6, -1, kLeft, kRows[0]},
    {"B-C_Login Art/Reg_FirstName.png", 10, 6, 2, kLeft, kRows[1]},
    {"B-C_Login Art/Reg_LastName.png", 10, 6, 2, kLeft, kRows[2]},
    {"B-C_Login Art/Reg_Password.png", 10, 6, 0, kRight, kRows[0]},
    {"B-C_Login Art/Reg_Re-Type.png", 10, 6, 0, kRight, kRows[1]},
    {"B-C_Login Art/Reg_Grade.png", 2, 6, -1, kLeft, kRows[3]},
    {"B-C_Login Art/Reg_SchoolMailId.png", 50, 0, 1, kRight, kRows[2]},
    {"B-C_Login Art/Reg_ParentMailId.png", 50, 0, 1, kRight, kRows[3]},
};
}  // namespace

std::shared_ptr<RegistrationPage> RegistrationPage::create() {
    auto layer = Node::make<RegistrationPage>();
    layer->init();
    return layer;
}

void RegistrationPage::init() {
    setClassName(kClassName);
    plotScreen();
    plotBtns();
    plotMsgBox(false);
    setTouchEnabled(true);
}

void RegistrationPage::plotScreen() {
    profiles::plotBackdrop(*this, art::kBigPanel);
    profiles::plotPicture(*this, kTitle, 282, 520);
    plotForm(kFields, kFieldCount, fields_);
}

void RegistrationPage::plotBtns() {
    back_ = shared::makeButton(profiles::art::kBackIdle, profiles::art::kBackActive, 828, 512,
                               [this] { backClicked(); });
    send_ = shared::makeButton(art::kOk, art::kOkOver, 830, 437, [this] { createClicked(); });
    auto menu = Menu::create({back_, send_});
    menu->setPosition(0, 0);
    addChild(menu, profiles::depth::kButtons);
}

void RegistrationPage::setFormButtonsEnabled(bool on) {
    // While the service has the form, the message box gives nothing back.
    back_->setEnabled(on && !pending_);
    send_->setEnabled(on && !pending_);
}

// The values are matched by position to Registration's members, not to the Field enum; as they are
// all text, two swapped lines would still compile. The re-typed password is left out because it
// only serves the check in createClicked.
Registration RegistrationPage::form() const {
    return {field(kFirstName)->GetText(),  field(kLastName)->GetText(),
            field(kSchoolMail)->GetText(), field(kParentMail)->GetText(),
            field(kGrade)->GetText(),      field(kPassword)->GetText(),
            field(kUserName)->GetText()};
}

void RegistrationPage::createClicked() {
    if (pending_) return;
    // No value means the form may go out. A problem with empty text also stops the form, but
    // without a message.
    if (auto problem = registrationProblem(form(), field(kRePassword)->GetText())) {
        if (!problem->empty()) showMessage(*problem);
        return;
    }
    // An account that could not become a profile here would be of no use on this device.
    if (profilesFull()) {
        showMessage(text::kProfilesFull);
        return;
    }
    SendRegistrationDetails();
}

void RegistrationPage::SendRegistrationDetails() {
    const Registration r = form();
    // Kept from the same copy that is sent, so the name stored on success is the registered one
    // even if the field changes meanwhile.
    sentUserName_ = r.userName;
    pending_ = true;
    setFormButtonsEnabled(false);
    sendRequest(registrationRequest(r), &RegistrationPage::OnResponseReceived);
}

void RegistrationPage::OnResponseReceived(const HttpResponse& response) {
    // Must come before any message: setFormButtonsEnabled keeps the buttons off for as long as
    // this is true.
    pending_ = false;
    std::string body;
    if (!readResponse(response, body)) {
        // The box shows the reason, and its countdown gives the buttons back.
        showMessage(response.errorText);
        return;
    }
    // One number carries both outcomes: -3 to 0 are the refusals named below, and a positive value
    // is the new account's id. A status of 57 matches no case, passes the test for negatives and
    // becomes userId 57.
    const int status = registrationStatus(body);
    switch (status) {
        case -3:
            showMessage("User name and parent e-mail id already exists");
            return;
        case -2:
            showMessage("Parent e-mail id already exists");
            return;
        case -1:
            showMessage("User name already exists");
            return;
        case 0:
            showMessage("School e-mail address not found in the database");
            return;
        default:
            break;
    }
    // Only values under -3 get this far, for example -4, as the nearer ones have returned above.
    if (status < 0) {
        showMessage("Registration failed");
        return;
    }
    showMessage("Sucess");
    // Both must be set before the scene changes, because the next scene shows the name and stores
    // the id.
    UserInfo::userId = status;
    UserInfo::userName = sentUserName_;
    ResetFields();
    core::routes::replaceWith("RegistrationSuccessScene");
}

// Empties both password boxes too, so nothing typed stays in the form after Back or a success.
void RegistrationPage::ResetFields() {
    for (auto& f : fields_) f->SetText("");
}

void RegistrationPage::backClicked() {
    ResetFields();
    core::routes::replaceWith("LoginPage");
}

}  // namespace fen::dashboard
