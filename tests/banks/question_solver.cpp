/*
 * Works out a question by cutting its text into tokens and folding the numbers left to right with
 * the solver's own operation. An equals sign anywhere makes solve() treat the text as an exercise,
 * whose token order is checked strictly; otherwise the text is a word problem and just its numbers
 * count. Refusals come back as a QuestionProblem in the variant. The tokeniser and normalisedText
 * both measure numbers with numberLength, so they agree on where a number ends.
 */
#include "question_solver.h"

#include <optional>
#include <vector>

namespace fen::test {
namespace {

struct Token {
    enum class Kind { Number, Sign, Equals, Query, Other };
    Kind kind = Kind::Other;
    // Filled in for a Number alone, as sign is for a Sign, so check kind before reading either.
    ExactNumber value;
    Operation sign = Operation::Add;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A number is digits with an optional point and more digits; a point with no digit after it
// ends a sentence ("costs $5.") and is not part of the number.
std::size_t numberLength(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) ++end;
    // Takes one point at most: "2.75." gives length 4, and "1.2.3" gives 3, leaving ".3" for later
    // tokens.
    if (end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) {
        ++end;
        while (end < text.size() && isDigit(text[end])) ++end;
    }
    return end - at;
}

// Recognises an operation sign at `at`, returning its byte length (0 when there is none).
std::size_t signAt(std::string_view text, std::size_t at, Operation& sign) {
    const std::string_view rest = text.substr(at);
    struct Spelling {
        std::string_view text;
        Operation sign;
    };
    // Matched as whole strings because in UTF-8 the signs × and ÷ take two bytes and − takes
    // three; the returned size lets the caller step over all of them.
    static constexpr Spelling spellings[] = {
        {"+", Operation::Add},           {"-", Operation::Subtract},
        {"\u2212", Operation::Subtract}, {"\u00d7", Operation::Multiply},
        {"*", Operation::Multiply},      {"\u00f7", Operation::Divide},
        {"/", Operation::Divide},
    };
    for (const Spelling& s : spellings) {
        if (rest.starts_with(s.text)) {
            sign = s.sign;
            return s.text.size();
        }
    }
    // A lone "x" between spaces is a times sign; inside a word it is a letter.
    const bool spaceBefore = at == 0 || isSpace(text[at - 1]);
    // The start of the text counts as a space before, but the end does not count as a space after,
    // so a final "x" is no sign.
    const bool spaceAfter = at + 1 < text.size() && isSpace(text[at + 1]);
    if (rest.starts_with("x") && spaceBefore && spaceAfter) {
        sign = Operation::Multiply;
        return 1;
    }
    return 0;
}

std::vector<Token> tokenise(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (isSpace(c)) {
            ++at;
            continue;
        }
        Token token;
        if (isDigit(c)) {
            const std::size_t length = numberLength(text, at);
            token.kind = Token::Kind::Number;
            token.value = *ExactNumber::parse(text.substr(at, length));
            at += length;
        } else if (const std::size_t length = signAt(text, at, token.sign); length > 0) {
            token.kind = Token::Kind::Sign;
            at += length;
        } else {
            // An unknown character becomes one Other token per byte. Word problems ignore these,
            // while in an exercise a single one breaks the required order.
            token.kind = c == '='   ? Token::Kind::Equals
                         : c == '?' ? Token::Kind::Query
                                    : Token::Kind::Other;
            ++at;
        }
        tokens.push_back(token);
    }
    return tokens;
}

ExactNumber apply(Operation operation, ExactNumber a, ExactNumber b) {
    switch (operation) {
        case Operation::Add:
            return a + b;
        case Operation::Subtract:
            return a - b;
        case Operation::Multiply:
            return a * b;
        case Operation::Divide:
            return a / b;
    }
    return a;
}

}  // namespace

std::variant<ExactNumber, QuestionProblem> QuestionSolver::solve(std::string_view text) const {
    const std::vector<Token> tokens = tokenise(text);
    bool exercise = false;
    std::vector<ExactNumber> numbers;
    // Runs before either form is checked, so a foreign sign is the reported reason even when the
    // layout is wrong too.
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Equals) exercise = true;
        if (t.kind == Token::Kind::Number) numbers.push_back(t.value);
        if (t.kind == Token::Kind::Sign && t.sign != operation_)
            return QuestionProblem{"uses the sign of another operation than this bank's"};
    }

    if (exercise) {
        // Exactly: number (sign number)+ = ?
        std::size_t i = 0;
        if (tokens.empty() || tokens[0].kind != Token::Kind::Number)
            return QuestionProblem{"an exercise must start with a number"};
        ExactNumber result = tokens[0].value;
        ++i;
        int steps = 0;
        // At the top of each pass i stands just after a number. "0.3 + 0.03 + 0.003 = ?" has 7
        // tokens: two passes move i from 1 to 5, leaving the last two for the check below.
        while (i + 1 < tokens.size() && tokens[i].kind == Token::Kind::Sign &&
               tokens[i + 1].kind == Token::Kind::Number) {
            result = apply(operation_, result, tokens[i + 1].value);
            i += 2;
            ++steps;
        }
        // The size test must come before tokens[i] and tokens[i + 1] are read, since it proves
        // both exist. "2.5 + = ?" fails with steps at 0.
        if (steps == 0 || i + 2 != tokens.size() || tokens[i].kind != Token::Kind::Equals ||
            tokens[i + 1].kind != Token::Kind::Query)
            return QuestionProblem{"an exercise must read \"A sign B = ?\""};
        if (!result.valid())
            return QuestionProblem{"cannot be worked out (division by zero or too large)"};
        return result;
    }

    for (const Token& t : tokens) {
        // A hyphen inside a word is also read as a subtraction sign, so a word problem containing
        // one is refused.
        if (t.kind == Token::Kind::Sign)
            return QuestionProblem{
                "a word problem with an operation sign; write it as \"A sign B = ?\""};
    }
    if (numbers.size() < 2) return QuestionProblem{"a word problem needs at least two numbers"};
    ExactNumber result = numbers[0];
    // "Leo has $5. He spends $2.75." yields 5 and 2.75, so subtraction gives 2.25.
    for (std::size_t i = 1; i < numbers.size(); ++i) result = apply(operation_, result, numbers[i]);
    if (!result.valid())
        return QuestionProblem{"cannot be worked out (division by zero or too large)"};
    return result;
}

std::string QuestionSolver::normalisedText(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isSpace(text[at])) {
            while (at < text.size() && isSpace(text[at])) ++at;
            // Adding the space only between kept text also trims both ends.
            if (!out.empty() && at < text.size()) out += ' ';
            continue;
        }
        if (isDigit(text[at])) {
            const std::size_t length = numberLength(text, at);
            out += ExactNumber::parse(text.substr(at, length))->toString();
            at += length;
            continue;
        }
        // Other bytes are copied as they are, so "×" and "*" still make two different questions.
        out += text[at++];
    }
    return out;
}

}  // namespace fen::test
