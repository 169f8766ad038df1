/*
 * Shows one test from its instruction to its result. init() fixes which test it is, Start loads
 * the bank and lets testRun draw the questions, and plotQuestionScreen() builds the widgets once.
 * From then on each button callback changes testRun and calls showQuestion(), which redraws
 * everything from it, so the widgets hold no answers of their own. Submit clears the screen, and
 * displayResult() stores the outcome before it reports it. The widgets exist only between
 * plotQuestionScreen() and Submit, and showQuestion() must not be called outside that span.
 */
#include "assessment/pre_test.h"

#include <cstdio>

#include "assessment/question_bank.h"
#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "core/score_report.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/buttons.h"

namespace fen::assessment {
namespace {

constexpr const char* kQuestionCard = "Room_Assets/Pretest/QuestionCard.png";

constexpr const char* kPreTestText =
    "PRETEST\n\nGive this pre test to get you warmed up for interesting games ahead. Answer the "
    "questions by selecting the appropriate option.";
constexpr const char* kPostTestText =
    "POST TEST\n\nCongratulations for showing an excellent performance in the games. Now its time "
    "to challenge your math skills by giving this post test. Answer the questions by selecting "
    "the appropriate option. Try and get a flawless performance.";
// Both result texts are format strings for displayResult(), which passes the correct count and
// then the total. Keep exactly two %d in that order.
constexpr const char* kPreTestResult =
    "You got %d/%d\n\nEnough of warming up\nLets play some games !!!";
constexpr const char* kPostTestResult =
    "You got %d/%d\n\nChallenge your self and  unlock all the ACHIEVEMENTS if you havent already "
    "!!!\nGAME ON";

// The top row; each following row lies one step lower, which puts the four options at y 400, 340,
// 280 and 220.
constexpr float kOptionTop = 400;
constexpr float kOptionStep = 60;  // the option button's height
// The background lies at -1, the buttons and the question card at 2, and the text and selection
// marks at 3.
constexpr int kTextDepth = 3;
constexpr int kButtonDepth = 2;

// The handlers play the button sound themselves, as their design has them do.
using shared::makeImageButton;

}  // namespace

// init() runs after make(), so the layer is already held by a shared pointer when its children and
// callbacks are set up.
std::shared_ptr<PreTest> PreTest::create() {
    auto layer = Node::make<PreTest>();
    layer->init();
    return layer;
}

void PreTest::init() {
    setClassName(kClassName);
    // Set before plotBackground(), which halves both to centre the picture at (512, 300).
    screenWidth = 1024;
    screenHeight = 600;
    // Read once, so a later change of testType does not turn a running test into the other kind.
    // Any value but 2 gives the pre-test.
    postTest = core::GameManager::sharedGameManager()->testType == 2;
    plotBackground();
    plotInstruction();
}

// Called a second time by submitButtonCallback(), because clearing the question screen takes the
// background away too.
void PreTest::plotBackground() {
    const bool boy = core::GameManager::sharedGameManager()->playerChar == 1;
    auto bg = Sprite::create(boy ? "Room_Assets/Bgs/tv_lcd_tv_male_v2.png"
                                 : "Room_Assets/Bgs/tv_lcd_tv_female_v2.png");
    bg->setPosition(screenWidth / 2, screenHeight / 2);
    addChild(bg, -1);
}

void PreTest::plotInstruction() {
    instruction = Label::create(postTest ? kPostTestText : kPreTestText, "Arial", 20, {600, 400},
                                HAlign::Center, VAlign::Top);
    instruction->setPosition(512, 250);
    addChild(instruction, kTextDepth);
    startMenu = Menu::create({makeImageButton("Room_Assets/Pretest/btn_Start_normal.png",
                                              "Room_Assets/Pretest/btn_Start_selected.png",
                                              {509, 163}, [this] { removeInstruction(); })});
    addChild(startMenu, kButtonDepth);
}

void PreTest::removeInstruction() {
    shared::playButtonSound();
    // The children are removed while the pointers still name them; resetting first would leave
    // removeChild() with null.
    removeChild(instruction.get());
    removeChild(startMenu.get());
    instruction.reset();
    startMenu.reset();
    initTest();
}

// Appends rather than replaces, so calls for several banks before the test starts would add up to
// one larger pool.
void PreTest::loadXml(const std::string& path) {
    auto questions = assessment::loadBank(path);
    questionPool.insert(questionPool.end(), questions.begin(), questions.end());
}

void PreTest::initTest() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    loadXml(assessment::bankPath(gm->groupId));
    // The pool is handed over to testRun, with the question total for this kind of test taken from
    // the game manager.
    testRun.initTest(std::move(questionPool), postTest ? gm->postTestTotal : gm->preTestTotal);
    // A moved-from vector has no guaranteed content, so it is cleared to make sure that a later
    // loadXml() starts from an empty pool.
    questionPool.clear();
    // With no questions there is nothing for showQuestion() to read, so the screen shows the
    // message instead and the question widgets are never built.
    if (testRun.empty()) {
        showNotLoaded();
        return;
    }
    plotQuestionScreen();
    showQuestion();
}

void PreTest::plotQuestionScreen() {
    auto menu = Menu::create();
    // Row i calls the handler for option i + 1: the array counts from 0, the options from 1.
    void (PreTest::*const handlers[4])() = {
        &PreTest::radioBtnClicked_1, &PreTest::radioBtnClicked_2, &PreTest::radioBtnClicked_3,
        &PreTest::radioBtnClicked_4};
    for (int i = 0; i < 4; ++i) {
        const Vec2 at{509, kOptionTop - kOptionStep * static_cast<float>(i)};
        // Copied so that the callback holds the member pointer itself; the handlers array is gone
        // once this method returns.
        auto handler = handlers[i];
        auto option = makeImageButton("Room_Assets/Pretest/QuestionButton_Normal.png",
                                      "Room_Assets/Pretest/QuestionButton_Rollover.png", at,
                                      [this, handler] { (this->*handler)(); });
        menu->addItem(option);
        // The mark is a separate sprite over the button at the same place. It starts hidden, and
        // showQuestion() alone decides which one is seen.
        auto mark = Sprite::create("Room_Assets/Pretest/QuestionButton_Selected.png");
        mark->setPosition(at);
        mark->setVisible(false);
        addChild(mark, kButtonDepth + 1);
        selectionMarks[i] = mark;

        auto label = Label::create("", "Arial", 22, {700, 30}, HAlign::Left, VAlign::Center);
        label->setPosition(680, at.y);
        label->setColor(colors::black);
        addChild(label, kTextDepth);
        optionLabels[i] = label;
    }
    // Prev and Review share one position, as do Next and Submit. All four stay in the menu, and
    // showQuestion() switches their visibility according to testRun.
    prevBtn = makeImageButton("Room_Assets/Pretest/btn_Prev_normal.png",
                              "Room_Assets/Pretest/btn_Prev_selected.png", {341, 153},
                              [this] { prevButtonCallback(); });
    nextBtn = makeImageButton("Room_Assets/Pretest/btn_Next_normal.png",
                              "Room_Assets/Pretest/btn_Next_selected.png", {676, 153},
                              [this] { nextButtonCallback(); });
    reviewBtn = makeImageButton("Room_Assets/Pretest/btn_Rev_normal.png",
                                "Room_Assets/Pretest/btn_Rev_selected.png", {341, 153},
                                [this] { reviewButtonCallback(); });
    submitBtn = makeImageButton("Room_Assets/Pretest/btn_Sub_normal.png",
                                "Room_Assets/Pretest/btn_Sub_selected.png", {676, 153},
                                [this] { submitButtonCallback(); });
    for (auto& item : {prevBtn, nextBtn, reviewBtn, submitBtn}) menu->addItem(item);
    addChild(menu, kButtonDepth);

    // The TV's screen is dark; the question reads in black on a card of its own.
    auto card = Sprite::create(kQuestionCard);
    card->setPosition(512, 466);
    addChild(card, kTextDepth - 1);
    questionLabel = Label::create("", "Arial", 21, {630, 400}, HAlign::Center, VAlign::Top);
    questionLabel->setPosition(512, 285);
    questionLabel->setColor(colors::black);
    addChild(questionLabel, kTextDepth);
}

// Copies the current question and the navigation state from testRun to the widgets. It sets every
// mark and button each time, so nothing from the previous question remains.
void PreTest::showQuestion() {
    const TestData& q = testRun.current();
    questionLabel->setString(q.getQuestion());
    for (int i = 0; i < 4; ++i) {
        optionLabels[i]->setString(q.getOption(i + 1));
        // If the chosen option is 3, only the mark at index 2 is shown; a value outside 1 to 4
        // hides all four.
        selectionMarks[i]->setVisible(q.getRadioOption() == i + 1);
    }
    prevBtn->setVisible(testRun.prevShown());
    nextBtn->setVisible(testRun.nextShown());
    reviewBtn->setVisible(testRun.reviewAndSubmitShown());
    submitBtn->setVisible(testRun.reviewAndSubmitShown());
}

void PreTest::radioBtnClicked(int n) {
    shared::playButtonSound();
    // The choice is recorded first, because the redraw takes the mark from testRun and not from
    // the button that was pressed.
    testRun.radioBtnClicked(n);
    showQuestion();
}

void PreTest::nextButtonCallback() {
    shared::playButtonSound();
    testRun.nextButtonCallback();
    showQuestion();
}

void PreTest::prevButtonCallback() {
    shared::playButtonSound();
    testRun.prevButtonCallback();
    showQuestion();
}

// Keeps the answers and only asks testRun to begin the review; the redraw then shows the question
// and buttons it reports.
void PreTest::reviewButtonCallback() {
    shared::playButtonSound();
    testRun.reviewButtonCallback();
    showQuestion();
}

void PreTest::submitButtonCallback() {
    shared::playButtonSound();
    // Counted before the screen is taken down and passed on, so the result shown, stored and
    // reported is the same number.
    const int correct = testRun.correctCount();
    log("Correct Count :: %d", correct);
    removeAllChildren();
    // These members share ownership of the nodes, so removing the children alone would keep them
    // alive. testRun stays, since displayResult() still needs the size of its answer sheet.
    questionLabel.reset();
    optionLabels = {};
    selectionMarks = {};
    prevBtn = nextBtn = reviewBtn = submitBtn = nullptr;
    plotBackground();
    displayResult(correct);
}

void PreTest::displayResult(int correct) {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    const int total = static_cast<int>(testRun.answerSheet().size());
    char text[256];
    // The size limit cuts off a longer text instead of writing past the buffer. With 9 correct of
    // 10 the text begins "You got 9/10".
    std::snprintf(text, sizeof text, postTest ? kPostTestResult : kPreTestResult, correct, total);
    auto result = Label::create(text, "Arial", 23, {600, 400}, HAlign::Center, VAlign::Top);
    result->setPosition(512, 250);
    addChild(result, kTextDepth);

    // Whole-number division rounds down, so 14 of 15 gives 1400 / 15 = 93, and 100 is reached only
    // when every answer is correct. An empty sheet gives 0 and avoids a division by zero.
    const unsigned percentage =
        total > 0 ? static_cast<unsigned>(correct) * 100u / static_cast<unsigned>(total) : 0u;
    // The test's flags and its score are one commit, made before any report can flush the
    // store: a kill never leaves a test marked done without its score.
    core::keys::preTestDone(gm->curUserId, gm->groupId).set(true);
    // The post-test flag needs a full score, while the pre-test flag above is set after either
    // test and with any score.
    if (postTest && percentage == 100)
        core::keys::postTestDone(gm->curUserId, gm->groupId).set(true);
    // With groupSelectOn the score is not stored, though the flags above still are.
    if (!gm->groupSelectOn) saveScore(correct);
    core::keys::flush();
    // Captures the score by value and sends nothing when the dashboard is off. The type is 2 for
    // the pre-test and 3 for the post-test.
    auto report = [gm, correct](int type) {
        if (!gm->dashboardEnabled) return;
        core::reporting::sendScoreReport(
            {gm->moduleId, gm->groupId, 0, gm->serverUserId, correct, 0, type});
    };
    if (!postTest) {
        gm->gotoFlurry("PRETEST_COMPLETE");
        report(2);
    } else {
        report(3);
        // The post-test event needs a full score, whereas its report goes out with any score and
        // the pre-test event has no such condition.
        if (percentage == 100) gm->gotoFlurry("POSTTEST_COMPLETE");
    }
    addOkButton(&PreTest::gotoGameSelect);
}

// Only sets the keys; the flush in displayResult() commits them together with the flags.
void PreTest::saveScore(int correct) {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    if (!postTest)
        core::keys::storePreTest(gm->curUserId, gm->groupId, correct);
    else
        core::keys::appendPostTest(gm->curUserId, gm->groupId, correct);
}

// The caller chooses where OK leads: gotoGameSelect() after a result, gotoOpener() when the bank
// could not be loaded. The button takes the place that Start had.
void PreTest::addOkButton(void (PreTest::*handler)()) {
    addChild(Menu::create({makeImageButton("Room_Assets/Pretest/btn_ok_up.png",
                                           "Room_Assets/Pretest/btn_ok_down.png", {509, 163},
                                           [this, handler] { (this->*handler)(); })}),
             kButtonDepth);
}

// Takes the place of the whole test: no flag, score or report comes from this path.
void PreTest::showNotLoaded() {
    auto message = Label::create(kNotLoaded, "Arial", 23, {600, 400}, HAlign::Center, VAlign::Top);
    message->setPosition(512, 250);
    addChild(message, kTextDepth);
    addOkButton(&PreTest::gotoOpener);
}

void PreTest::gotoGameSelect() {
    removeAllChildren();
    shared::playButtonSound();
    // The switch comes last, since this layer may be released with its scene and its members
    // should not be used afterwards.
    core::routes::replaceWith("TVScreen");
}

// An unloadable bank stores nothing, so the pre-test goes back to the room it came from
// rather than into a game selection it has not earned.
void PreTest::gotoOpener() {
    removeAllChildren();
    shared::playButtonSound();
    // A post-test returns to TVScreen here just as it does after a result; only the pre-test has a
    // different way back.
    core::routes::replaceWith(postTest ? "TVScreen" : "MainRoom");
}

}  // namespace fen::assessment
