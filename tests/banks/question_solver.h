#pragma once
// Works out a test question from its text alone, so a bank needs no answer key beside the
// format the game reads.
//
// Two kinds of text are understood:
//   - an exercise "A op B [op C ...] = ?" with op one of + - × ÷ (ASCII - * x / accepted too),
//     every op the bank's own operation, worked left to right;
//   - a word problem (no "="), whose numbers are combined with the bank's operation in the
//     order they appear, so its text must name them in that order and name no other number.
#include <string>
#include <string_view>
#include <variant>

#include "exact_number.h"

namespace fen::test {

enum class Operation { Add, Subtract, Multiply, Divide };

struct QuestionProblem {
    std::string why;
};

class QuestionSolver {
  public:
    explicit QuestionSolver(Operation operation) : operation_(operation) {}

    std::variant<ExactNumber, QuestionProblem> solve(std::string_view text) const;

    // The text with runs of spaces collapsed and every number in lowest terms, so "2.50 + 0.4 = ?"
    // and "2.5 +  0.4 = ?" count as the same question.
    static std::string normalisedText(std::string_view text);

  private:
    Operation operation_;
};

}  // namespace fen::test
