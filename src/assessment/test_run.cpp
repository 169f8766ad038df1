/*
 * Moves questions at random from a pool onto an answer sheet and steps a 1-based position along
 * that sheet. The button handlers set the position and direction flags first, because
 * changeQuestion reads them to tell a fresh draw from a revisit and to decide when the end buttons
 * come up. Choices are written through to the sheet, which correctCount reads. Until initTest has
 * run, the test counts as empty and the handlers do nothing.
 */
#include "assessment/test_run.h"

#include <algorithm>
#include <cassert>

#include "platform/base/log.h"
#include "platform/base/random.h"

namespace fen::assessment {
void TestRun::initTest(std::vector<TestData> questions, int wanted) {
    pool = std::move(questions);
    sheet.clear();
    // Wanting 10 with 7 in the pool gives 7; a negative count gives 0.
    questionCount = std::max(0, std::min(wanted, static_cast<int>(pool.size())));
    position = 0;
    isReview = wentBack = wentForward = false;
    showPrev = showEnd = false;
    showNext = true;
    if (empty()) return;
    position = 1;
    changeQuestion(getIdFromPool(), pool);
}

int TestRun::getIdFromPool() const {
    assert(!pool.empty() && "getIdFromPool: the pool is empty");
    return static_cast<int>(fen::lrand48() % static_cast<long>(pool.size()));
}

void TestRun::changeQuestion(int index, const std::vector<TestData>& list) {
    assert(index >= 0 && index < static_cast<int>(list.size()) && "changeQuestion: no such entry");
    // Copied before the erase below, since initTest passes the pool itself as the list.
    currentQuestion = list[index];
    // A draw lands one past the sheet's end: with two questions on the sheet, Next moves to
    // position 3 and 3 == 2 + 1. Revisits stay within the sheet.
    const bool newlyDrawn =
        !isReview && !wentBack && position == static_cast<int>(sheet.size()) + 1;
    if (newlyDrawn) {
        sheet.push_back(currentQuestion);
        // The index was chosen for the list, so a drawn list must have the pool's order or the
        // wrong question would be removed.
        pool.erase(pool.begin() + index);
    }
    // The last question reached going forward (or a one-question test, which starts there)
    // offers Review and Submit instead of Prev and Next.
    if (static_cast<int>(sheet.size()) == questionCount && position == questionCount &&
        (wentForward || questionCount == 1)) {
        showEnd = true;
        showPrev = showNext = false;
    }
}

void TestRun::radioBtnClicked(int option) {
    if (option < 1 || option > 4 || position < 1) return;
    currentQuestion.setRadioOption(option);
    sheet[position - 1] = currentQuestion;
}

void TestRun::showSheetEntry() {
    changeQuestion(position - 1, std::vector<TestData>(sheet));
}

void TestRun::nextButtonCallback() {
    if (empty() || showEnd) return;
    wentBack = false;
    wentForward = true;
    showPrev = true;
    // Counts the questions drawn so far, whether or not an option was chosen for them.
    const int answered = static_cast<int>(sheet.size());
    if (isReview) {
        if (position < questionCount) {
            ++position;
            showSheetEntry();
        }
    } else if (position == answered && position < questionCount) {
        ++position;
        changeQuestion(getIdFromPool(), std::vector<TestData>(pool));
    } else if (position < answered) {
        ++position;
        showSheetEntry();
    }
    fen::log("Next Btn Clicked");
}

void TestRun::prevButtonCallback() {
    if (empty() || position <= 1 || showEnd) return;
    wentForward = false;
    wentBack = true;
    --position;
    showSheetEntry();
    showPrev = position > 1;
    showNext = true;
    fen::log("Prev Btn Clicked");
}

void TestRun::reviewButtonCallback() {
    if (empty() || !showEnd) return;
    isReview = true;
    showEnd = false;
    position = 1;
    showSheetEntry();
    // In a one-question test changeQuestion raises showEnd again at once, so Review and Submit
    // stay up; in a longer one the pass starts with Next alone.
    if (!showEnd) {
        showNext = true;
        showPrev = false;
    }
    fen::log("Rev Btn Clicked");
}

int TestRun::correctCount() const {
    return static_cast<int>(std::count_if(sheet.begin(), sheet.end(),
                                          [](const TestData& q) { return q.answeredRight(); }));
}

}  // namespace fen::assessment
