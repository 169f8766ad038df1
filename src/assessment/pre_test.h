#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "assessment/test_data.h"
#include "assessment/test_run.h"
#include "platform/scene/node.h"

namespace fen {
class Label;
class Menu;
class MenuItem;
class Scene;
class Sprite;
}  // namespace fen

namespace fen::assessment {
// The pre-test (testType 1, ten questions) and the post-test (testType 2, fifteen): an
// instruction, then multiple-choice questions drawn from the group's bank, Prev / Next, a
// review pass, Submit, the result and its stored keys. Callers set testType first.
class PreTest : public fen::Layer {
  public:
    static constexpr const char* kClassName = "PreTest";
    static std::shared_ptr<PreTest> create();

    // Appends every question of the bank at `path` (resource folder) to the pool.
    void loadXml(const std::string& path);

    void removeInstruction();
    void radioBtnClicked(int n);
    void radioBtnClicked_1() { radioBtnClicked(1); }
    void radioBtnClicked_2() { radioBtnClicked(2); }
    void radioBtnClicked_3() { radioBtnClicked(3); }
    void radioBtnClicked_4() { radioBtnClicked(4); }
    void prevButtonCallback();
    void nextButtonCallback();
    void reviewButtonCallback();
    void submitButtonCallback();
    void gotoGameSelect();

    // State the tests look at.
    const TestRun& run() const { return testRun; }
    bool isPostTest() const { return postTest; }

    static constexpr const char* kNotLoaded = "This test cannot be loaded.";

  private:
    void init();
    void plotBackground();
    void plotInstruction();
    void initTest();
    void plotQuestionScreen();
    void showQuestion();
    void displayResult(int correct);
    void saveScore(int correct);
    void showNotLoaded();
    void addOkButton(void (PreTest::*handler)());
    void gotoOpener();

    bool postTest = false;
    float screenWidth = 0;
    float screenHeight = 0;
    std::vector<TestData> questionPool;
    TestRun testRun;

    std::shared_ptr<fen::Label> instruction;
    std::shared_ptr<fen::Menu> startMenu;
    std::shared_ptr<fen::Label> questionLabel;
    std::array<std::shared_ptr<fen::Label>, 4> optionLabels;
    std::array<std::shared_ptr<fen::Sprite>, 4> selectionMarks;
    std::shared_ptr<fen::MenuItem> prevBtn;
    std::shared_ptr<fen::MenuItem> nextBtn;
    std::shared_ptr<fen::MenuItem> reviewBtn;
    std::shared_ptr<fen::MenuItem> submitBtn;
};

}  // namespace fen::assessment
