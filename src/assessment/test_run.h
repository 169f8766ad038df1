#pragma once

#include <vector>

#include "assessment/test_data.h"

namespace fen::assessment {
// The rules of one pre-test or post-test, without a screen: drawing questions from the
// pool without repeats, the answer sheet, Prev, Next and the review pass. The test screen
// calls these from its button handlers and then shows what `current()` and the button
// flags say.
class TestRun {
  public:
    // Prepares a test of `wanted` questions (fewer when the pool is shorter, so a draw can
    // never come from an empty pool) and shows the first one. With an empty pool the test
    // has no question at all; see `empty()`.
    void initTest(std::vector<TestData> pool, int wanted);

    // A random index into the pool (the 48-bit generator modulo the pool size).
    int getIdFromPool() const;
    // Shows entry `index` of `list` (a copy of the pool or of the answer sheet). A question
    // newly drawn from the pool moves onto the answer sheet.
    void changeQuestion(int index, const std::vector<TestData>& list);

    void radioBtnClicked(int option);
    void nextButtonCallback();
    void prevButtonCallback();
    void reviewButtonCallback();
    // Answers that match their question's right option; a blank one counts as wrong.
    int correctCount() const;

    bool empty() const { return questionCount == 0; }
    const TestData& current() const { return currentQuestion; }
    int getPosition() const { return position; }
    int getQuestionCount() const { return questionCount; }
    const std::vector<TestData>& answerSheet() const { return sheet; }
    const std::vector<TestData>& questionPool() const { return pool; }
    bool inReview() const { return isReview; }

    // Which of the navigation buttons are up.
    bool prevShown() const { return showPrev; }
    bool nextShown() const { return showNext; }
    bool reviewAndSubmitShown() const { return showEnd; }

  private:
    void showSheetEntry();

    std::vector<TestData> pool;
    std::vector<TestData> sheet;
    TestData currentQuestion;
    int questionCount = 0;
    int position = 0;
    bool isReview = false;
    bool wentBack = false;
    bool wentForward = false;
    bool showPrev = false;
    bool showNext = true;
    bool showEnd = false;
};

}  // namespace fen::assessment
