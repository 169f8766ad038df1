#pragma once

#include <functional>
#include <string>

// The questions of Doded Eroza and how a child types their answers, with no runtime.
namespace fen::games::toxic_fumes::gm {

constexpr int kModeAddition = 0;
constexpr int kModeDivision = 2;

// The game's random source: a non-negative 31-bit number a call (the platform's generator
// in play, a fixed sequence in tests).
using RandomSource = std::function<long()>;

struct GMQuestion {
    int mode = kModeDivision;
    std::string first;       // first number label ("4.020", "05.07")
    std::string second;      // second number label ("4", "+03.40")
    std::string answerText;  // the right answer as the child types it ("1.005", "08.47")
    // How it was made, for tests and the instruction pages.
    int dividend = 0, divisor = 0, places = 0;  // division: N (a multiple of d), d, k
    int integerDigits = 0;                      // addition: p

    // The report card's question: "4.020/4", "05.07+03.40".
    std::string questionText() const;
};

// Division with N already a multiple of d: the dividend is N / 1000, N / 100 or N / 10
// for k = 1, 2, 3, written with 4 - k decimals; the answer N / d with the same decimals.
GMQuestion divisionQuestion(int n, int d, int k);
// d = r() mod 8 + 2, N = r() mod 8050 + 1000 raised to the next multiple of d, k = r() mod 3 + 1.
GMQuestion drawDivision(const RandomSource& r);

// Addition of two numbers with p integer digits and 4 - p decimals, zero-padded.
GMQuestion additionQuestion(int p, int i1, int f1, int i2, int f2);
// p = r() mod 3 + 1, i1 = r() mod (10^p - 2) + 1, f1 = r() mod 10^(4-p),
// i2 = r() mod (10^p - i1 - 1), f2 = r() mod 10^(4-p).
GMQuestion drawAddition(const RandomSource& r);

GMQuestion drawQuestion(int mode, const RandomSource& r);

// `units` scaled by `places` places, its whole part zero-padded to `wholeDigits`:
// fixedText(1005, 3, 1) is "1.005", fixedText(847, 2, 2) is "08.47".
std::string fixedText(long units, int places, int wholeDigits = 1);

// A robot's character typed: division writes from the first character on (appends),
// addition from the last (puts it in front).
std::string typeCharacter(int mode, const std::string& typed, char c);
// The clear key: takes back the character typed last (division: the last one, addition:
// the first one); nothing on an empty text.
std::string clearCharacter(int mode, const std::string& typed);
// Judged once the typed text is as long as the answer (division) or longer than four
// characters (addition, whose answers always have five).
bool readyToJudge(int mode, const std::string& typed, const std::string& answer);

}  // namespace fen::games::toxic_fumes::gm
