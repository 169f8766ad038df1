/*
 * Shows the profile form and runs one save at a time. saveClicked checks the fields,
 * sendEditedDetails raises pending_ and sends the request, and saveResponseReceived lowers it
 * again and turns the answer into a message. pending_ is what ties these steps together, as it
 * also decides whether the buttons may be enabled.
 */
#include "dashboard/edit_profile_scene.h"

#include "core/scene_routes.h"
#include "dashboard/dashboard_responses.h"
#include "dashboard/form_checks.h"
#include "dashboard/user_info.h"
#include "profiles/profile_scenes.h"
#include "profiles/wk_edit_box.h"
#include "shared/buttons.h"

namespace fen::dashboard {
namespace {
// The registration form's two columns, without user name and parent e-mail.
constexpr float kLeft = DashboardPage::kFormLeft, kRight = DashboardPage::kFormRight;
// Each height serves both columns: first name stands level with password, last name with the
// retyped password, and grade with school e-mail.
constexpr float kRows[3] = {350, 260, 170};
// The entries follow the order of enum Field, because field() looks up the boxes by that enum.
// Moving one without the other would mix up the values that form() reads.
constexpr DashboardPage::FormField kFields[EditProfileScene::kFieldCount] = {
    {"B-C_Login Art/Reg_FirstName.png", 10, 6, 2, kLeft, kRows[0]},
    {"B-C_Login Art/Reg_LastName.png", 10, 6, 2, kLeft, kRows[1]},
    {"B-C_Login Art/Reg_Password.png", 10, 6, 0, kRight, kRows[0]},
    {"B-C_Login Art/Reg_Re-Type.png", 10, 6, 0, kRight, kRows[1]},
    {"B-C_Login Art/Reg_Grade.png", 2, 6, -1, kLeft, kRows[2]},
    {"B-C_Login Art/Reg_SchoolMailId.png", 50, 0, 1, kRight, kRows[2]},
};
}  // namespace

std::shared_ptr<EditProfileScene> EditProfileScene::create() {
    auto layer = Node::make<EditProfileScene>();
    layer->init();
    return layer;
}

void EditProfileScene::init() {
    setClassName(kClassName);
    profiles::plotBackdrop(*this, art::kBigPanel);
    profiles::plotPicture(*this, "B-C_Login Art/Reg_editinfo.png", 282, 520);
    plotForm(kFields, kFieldCount, fields_);
    // Back makes no sound of its own.
    back_ = MenuItemImage::create(profiles::art::kBackIdle, profiles::art::kBackActive,
                                  [this](MenuItem*) { backClicked(); });
    back_->setPosition(828, 512);
    save_ = shared::makeButton("B-C_Login Art/Reg_save.png", "B-C_Login Art/Reg_save_onstate.png",
                               830, 437, [this] { saveClicked(); });
    auto menu = Menu::create({back_, save_});
    menu->setPosition(0, 0);
    addChild(menu, profiles::depth::kButtons);
    plotMsgBox(false);
}

// While a save is pending, a call with true still leaves both buttons off, so no caller can open
// the way to a second save. pending_ must therefore be changed before this is called.
void EditProfileScene::setFormButtonsEnabled(bool on) {
    back_->setEnabled(on && !pending_);
    save_->setEnabled(on && !pending_);
}

// The values are matched to ProfileEdit by position. Most are strings, so a swapped pair would
// still compile and send, say, the grade as the e-mail. The retyped password is left out because
// it is only compared, never sent.
ProfileEdit EditProfileScene::form() const {
    return {UserInfo::userId,
            field(kFirstName)->GetText(),
            field(kLastName)->GetText(),
            field(kPassword)->GetText(),
            field(kSchoolMail)->GetText(),
            field(kGrade)->GetText()};
}

void EditProfileScene::saveClicked() {
    if (pending_) return;
    if (auto problem = profileEditProblem(form(), field(kRePassword)->GetText())) {
        if (!problem->empty()) showMessage(*problem);
        return;
    }
    sendEditedDetails();
}

void EditProfileScene::sendEditedDetails() {
    // Raised before sending, so that an answer, however soon it comes, finds it set and can clear
    // it for good.
    pending_ = true;
    setFormButtonsEnabled(false);
    sendRequest(profileEditRequest(form()), &EditProfileScene::saveResponseReceived);
}

void EditProfileScene::saveResponseReceived(const HttpResponse& response) {
    // Cleared before any branch, a failed request included; otherwise setFormButtonsEnabled(true)
    // would have no effect and further saves would be ignored.
    pending_ = false;
    std::string body;
    // false leaves out only the dump line; the status and the body are still logged.
    if (!readResponse(response, body, false)) {
        showMessage(response.errorText);
        return;
    }
    switch (profileEditStatus(body)) {
        case 0:
            showMessage("School e-mail address not found in the database");
            break;
        case 1:
            showMessage("Save successful");
            break;
        case 2:
            showMessage("Save failed");
            break;
        // Nothing to say, but the form is the student's again.
        default:
            setFormButtonsEnabled(true);
            break;
    }
}

void EditProfileScene::backClicked() {
    core::routes::replaceWith("LoadProfile");
}

}  // namespace fen::dashboard
