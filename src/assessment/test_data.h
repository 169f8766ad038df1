/*
 * Carries a question, its right option and the player's choice as one plain value. Copies are
 * independent, so a choice set on a copy reaches the stored question only when that copy is
 * written back.
 */
#pragma once

#include <string>

namespace fen::assessment {
// One multiple-choice question of a test, with the option the player chose (-1: none yet).
class TestData {
  public:
    TestData() = default;
    TestData(std::string questionText, std::string text1, std::string text2, std::string text3,
             std::string text4, int correctOption)
        : question(std::move(questionText)),
          option1(std::move(text1)),
          option2(std::move(text2)),
          option3(std::move(text3)),
          option4(std::move(text4)),
          answer(correctOption) {}

    std::string getQuestion() const { return question; }
    std::string getOption1() const { return option1; }
    std::string getOption2() const { return option2; }
    std::string getOption3() const { return option3; }
    std::string getOption4() const { return option4; }
    // Option n (1-4); empty outside that range.
    std::string getOption(int n) const;
    int getAnswer() const { return answer; }
    // Stores the number unchecked; TestRun::radioBtnClicked does the 1-4 check before calling it.
    void setRadioOption(int option) { radioOption = option; }
    int getRadioOption() const { return radioOption; }
    // A question left blank holds -1, which cannot equal an answer of 1-4, so it counts as wrong
    // without a separate test.
    bool answeredRight() const { return radioOption == answer; }

  private:
    std::string question;
    std::string option1;
    std::string option2;
    std::string option3;
    std::string option4;
    int answer = 0;
    int radioOption = -1;
};

}  // namespace fen::assessment
