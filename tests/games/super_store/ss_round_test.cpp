/*
 * Plays whole rounds of SSRound without a scene, making by hand the calls that move it along:
 * panelsTick() until the containers rest, popTick() until the pad comes on, then key(), escape(),
 * enter() and reactionDone(), with clockTick() as a separate clock. The Round helper wraps these
 * steps and gathers what takeEvents() returns into lists, so a test can check the history of
 * records, sounds, animations and ends. The order matters: keys count only once the pop is over,
 * and the next question comes only after reactionDone().
 */
#include "games/super_store/ss_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/random.h"

namespace fen::games::super_store {
namespace {

// Couples one SSRound with its own seeded generator and the history of its events. The lists only
// grow, so back() is the latest event and size() the total so far. The score stays -1 until an end
// has been collected.
struct Round {
    std::shared_ptr<fen::Rand48> rand = std::make_shared<fen::Rand48>();
    std::unique_ptr<ss::SSRound> round;
    std::vector<ss::SSRecord> records;
    // Held as std::string so that comparisons with the kSound constants go by content and not by
    // pointer.
    std::vector<std::string> sounds;
    std::vector<ss::AlienAnim> animations;
    std::vector<ss::SSEnd> ends;
    int score = -1;

    // The seed goes in before the round is built, so that numbers drawn during construction are
    // repeatable too. The lambda holds its own shared_ptr, which keeps the generator alive as long
    // as the callback exists.
    Round(int mode, int difficulty, long seed) {
        rand->seed(seed);
        auto r = rand;
        round = std::make_unique<ss::SSRound>(mode, difficulty, [r] { return r->next(); });
    }
    // Moves the events since the last call into the lists. One batch carries at most one animation
    // and one end, so a test that cares about both an answer and what follows it must collect
    // between the two steps.
    void collect() {
        ss::SSEvents e = round->takeEvents();
        for (auto& rec : e.records) records.push_back(rec);
        for (const char* s : e.sounds) sounds.emplace_back(s);
        if (e.animation != ss::AlienAnim::None) animations.push_back(e.animation);
        if (e.end != ss::SSEnd::None) {
            ends.push_back(e.end);
            score = e.score;
        }
    }
    // Containers down: returns the frames it took.
    int descend() {
        int frames = 0;
        // The cap of 1000 is far above the 201 frames of a real descent; it turns a round that
        // never settles into a failed check instead of a hang.
        while (round->phase() == ss::SSPhase::Descending && frames < 1000) {
            round->panelsTick();
            ++frames;
        }
        collect();
        return frames;
    }
    int pop() {
        int ticks = 0;
        // Runs only while a question is popping, so a call in another phase returns 0 ticks and
        // leaves the round as it was.
        while (round->phase() == ss::SSPhase::Popping && ticks < 1000) {
            round->popTick();
            ++ticks;
        }
        collect();
        return ticks;
    }
    // Keys `text` as a child would: from the last character to the first in modes 0-2.
    void type(const std::string& text) {
        if (round->mode() == ss::kModePrice)
            for (char ch : text) round->key(ch);
        else
            for (auto it = text.rbegin(); it != text.rend(); ++it) round->key(*it);
        collect();
    }
    // One full turn: Enter judges the answer and starts the reaction, reactionDone() leads to the
    // next question or an end, and pop() brings the pad back on. Tests that look at the state
    // during the reaction make these calls themselves.
    void answer(const std::string& text) {
        type(text);
        round->enter();
        collect();
        round->reactionDone();
        collect();
        pop();
    }
};

class SSRoundSeeds : public ::testing::TestWithParam<long> {};

TEST_P(SSRoundSeeds, TwentyRightAnswersWinWith1050OnceAndNoTwentyFirstQuestion) {
    for (int mode : {ss::kModeBalance, ss::kModeBill}) {
        Round t(mode, 0, GetParam());
        EXPECT_EQ(t.descend(), 201);  // 700 down to 500, then it settles at 503
        EXPECT_EQ(t.round->containerY(), ss::kContainerRestY);
        // The clock starts when the containers arrive, while the pad is still off, so the pop
        // already costs playing time.
        EXPECT_TRUE(t.round->clockRunning());
        EXPECT_EQ(t.sounds, std::vector<std::string>{ss::kSoundContainer});
        EXPECT_FALSE(t.round->inputEnabled());
        // The pop ends: 18 steps up to 1.1, two back to 1.0, and the pad comes on.
        EXPECT_EQ(t.pop(), 20);
        EXPECT_FLOAT_EQ(t.round->popScale(), 1.0f);
        EXPECT_TRUE(t.round->inputEnabled());
        for (int n = 1; n <= 20; ++n) {
            // Both are ASSERTs because the answer below only counts if the round stands at
            // question n with the pad on.
            ASSERT_EQ(t.round->questionNumber(), n);
            ASSERT_EQ(t.round->phase(), ss::SSPhase::Typing);
            t.answer(t.round->question().correct);
        }
        ASSERT_EQ(t.records.size(), 20u);
        for (const auto& r : t.records) EXPECT_EQ(r.result, 0) << r.question;
        EXPECT_EQ(t.ends, std::vector<ss::SSEnd>{ss::SSEnd::Won});
        // The till opens with 50 and a right answer adds 50, so twenty of them give 1050.
        EXPECT_EQ(t.score, 50 + 20 * 50);
        EXPECT_EQ(t.round->questionNumber(), 20);
        // The clock, the keys and a late reaction change nothing now.
        for (int i = 0; i < 300; ++i) t.round->clockTick();
        t.round->key('1');
        t.round->enter();
        t.round->reactionDone();
        t.collect();
        // The 300 ticks above are more than the 241 that end an unfinished round, so a clock still
        // running would have added a second end here.
        EXPECT_EQ(t.ends.size(), 1u);
        EXPECT_EQ(t.records.size(), 20u);
    }
}

TEST_P(SSRoundSeeds, FiveWrongAnswersFromFiftyLoseWhenTheLastReactionEnds) {
    Round t(ss::kModeBalance, -1, GetParam());
    t.descend();
    t.pop();
    for (int n = 1; n <= 5; ++n) {
        // Five characters fill the display, and the text reads the same both ways, so the keying
        // order cannot affect what is recorded.
        t.type("99999");
        t.round->enter();
        t.collect();
        // The money goes 40, 30, 20, 10, 0: it changes at Enter, before the alien has finished
        // reacting.
        EXPECT_EQ(t.round->money(), 50 - 10 * n);
        EXPECT_EQ(t.animations.back(), ss::AlienAnim::Angry);
        EXPECT_EQ(t.sounds.back(), ss::kSoundWrong);
        t.round->reactionDone();
        t.collect();
        // After the fifth answer the round is over and no question pops in, so only the first four
        // turns go on to pop().
        if (n < 5) {
            EXPECT_TRUE(t.ends.empty());
            t.pop();
        }
    }
    EXPECT_EQ(t.ends, std::vector<ss::SSEnd>{ss::SSEnd::Lost});
    EXPECT_EQ(t.score, 0);
    ASSERT_EQ(t.records.size(), 5u);
    EXPECT_EQ(t.records[0].given, "99999");
    // A result of 1 marks a wrong answer, 0 a right one.
    EXPECT_EQ(t.records[0].result, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SSRoundSeeds, ::testing::Values(1L, 7L, 2026L));

TEST(SSRound, KeysGoInFrontAndEscRemovesTheKeyTypedLast) {
    Round t(ss::kModeBalance, -1, 3);
    // Before the pop ends the pad is off.
    t.descend();
    t.round->key('5');
    t.round->enter();
    t.collect();
    EXPECT_EQ(t.round->typed(), "");
    EXPECT_TRUE(t.records.empty());
    t.pop();
    for (char ch : std::string("4 3.21")) {
        // The space is skipped here and never reaches the round. The other keys build the text
        // from the right: 4, 34, .34, 2.34, 12.34.
        if (ch != ' ') t.round->key(ch);
    }
    EXPECT_EQ(t.round->typed(), "12.34");
    EXPECT_EQ(t.round->answerLabel(), "12.34");
    // A sixth key is ignored, but still clicks.
    t.round->key('9');
    EXPECT_EQ(t.round->typed(), "12.34");
    t.round->escape();
    // The newest key stands at the front, so Esc takes the leading 1 and not the 4 at the end.
    EXPECT_EQ(t.round->typed(), "2.34");
    t.collect();
    // Five keys, the ignored sixth and Esc make 7. The 5 and the Enter sent before the pop ended
    // are not among them, so a pad that is off makes no click.
    EXPECT_EQ(std::count(t.sounds.begin(), t.sounds.end(), ss::kSoundButton), 7);
    // Division keys from the first digit on, and Esc takes the last one.
    Round d(ss::kModePrice, -1, 3);
    d.descend();
    d.pop();
    d.round->key('1');
    d.round->key('.');
    d.round->key('5');
    d.round->escape();
    EXPECT_EQ(d.round->typed(), "1.");
    // Enter with nothing typed only clicks.
    Round e(ss::kModeBill, 0, 3);
    e.descend();
    e.pop();
    e.round->enter();
    e.collect();
    EXPECT_TRUE(e.records.empty());
    EXPECT_EQ(e.sounds.back(), ss::kSoundButton);
    // An empty Enter is not judged: there is no record and no reaction, and the same question
    // stays open.
    EXPECT_TRUE(e.round->inputEnabled());
}

TEST(SSRound, MoneyRulesAndTheRecordOfEachAnswer) {
    Round t(ss::kModeBill, 0, 5);
    t.descend();
    t.pop();
    const ss::SSQuestion q = t.round->question();
    t.type(q.correct);
    t.round->enter();
    t.collect();
    // 50 to start with plus 50 for the right answer.
    EXPECT_EQ(t.round->money(), 100);
    EXPECT_EQ(t.round->moneyText(), "100");
    EXPECT_EQ(t.animations.back(), ss::AlienAnim::Happy);
    EXPECT_EQ(t.sounds.back(), ss::kSoundWin);
    EXPECT_EQ(t.round->answerLabel(), "");
    EXPECT_FALSE(t.round->inputEnabled());
    ASSERT_EQ(t.records.size(), 1u);
    EXPECT_EQ(t.records[0].question, q.question);
    EXPECT_EQ(t.records[0].correct, q.correct);
    EXPECT_EQ(t.records[0].given, q.correct);
    EXPECT_EQ(t.records[0].result, 0);
    // The items go and the next question pops in with an empty display.
    t.round->reactionDone();
    t.collect();
    EXPECT_EQ(t.animations.back(), ss::AlienAnim::Idle);
    EXPECT_EQ(t.round->questionNumber(), 2);
    EXPECT_EQ(t.round->phase(), ss::SSPhase::Popping);
    EXPECT_EQ(t.round->popSteps(), 0);
    EXPECT_EQ(t.round->typed(), "");
    EXPECT_NE(t.round->itemIndex(0), t.round->itemIndex(1));
    EXPECT_TRUE(t.round->itemVisible(0));
    EXPECT_FALSE(t.round->itemVisible(1));  // the quantity shows its caption instead
    EXPECT_EQ(t.round->captionText(), "QUANTITY");
    t.pop();
    // A wrong answer at 10 or less brings the money to 0, never below.
    for (int i = 0; i < 9; ++i) t.answer("0");
    // 100 less nine times 10. The next wrong answer takes exactly what is left.
    EXPECT_EQ(t.round->money(), 10);
    t.type("0");
    t.round->enter();
    t.collect();
    EXPECT_EQ(t.round->money(), 0);
    // An empty till does not end the round by itself; the loss is reported by the reactionDone()
    // below.
    EXPECT_TRUE(t.ends.empty());
    t.round->reactionDone();
    t.collect();
    EXPECT_EQ(t.ends, std::vector<ss::SSEnd>{ss::SSEnd::Lost});
}

TEST(SSRound, TheClockEndsTheRoundOnItsTwoHundredAndFortyFirstTick) {
    // When time runs out, the outcome depends on whether anything was answered. With no answers it
    // is a draw scoring 0, although the till still holds 50. One right answer wins with 50 + 50 =
    // 100, and two wrong ones still win with 50 - 20 = 30.
    struct Case {
        int rights, wrongs;
        ss::SSEnd end;
        int score;
    };
    for (const Case& c : {Case{0, 0, ss::SSEnd::Draw, 0}, Case{1, 0, ss::SSEnd::Won, 100},
                          Case{0, 2, ss::SSEnd::Won, 30}}) {
        Round t(ss::kModeBalance, -1, 9);
        // Before the containers are down the clock does not run.
        t.round->clockTick();
        EXPECT_EQ(t.round->remainingTime(), 240);
        t.descend();
        t.pop();
        for (int i = 0; i < c.rights; ++i) t.answer(t.round->question().correct);
        for (int i = 0; i < c.wrongs; ++i) t.answer("0");
        // Left without Enter on purpose: the time-out must clear these two characters and must not
        // turn them into a record.
        t.type("12");
        for (int tick = 1; tick <= 240; ++tick) t.round->clockTick();
        t.collect();
        // Tick 240 empties the bar but the round goes on; the end comes with the tick after it.
        EXPECT_TRUE(t.ends.empty());
        EXPECT_EQ(t.round->remainingTime(), 0);
        EXPECT_FLOAT_EQ(t.round->timeBarScale(), 0.0f);
        t.round->clockTick();
        t.collect();
        EXPECT_EQ(t.ends, std::vector<ss::SSEnd>{c.end});
        EXPECT_EQ(t.score, c.score);
        EXPECT_EQ(t.round->typed(), "");
        EXPECT_EQ(t.round->answerLabel(), "");
        EXPECT_EQ(static_cast<int>(t.records.size()), c.rights + c.wrongs);
    }
    // Time out during the reaction to the answer that emptied the till: lost, once.
    Round t(ss::kModeBalance, -1, 9);
    t.descend();
    t.pop();
    for (int i = 0; i < 4; ++i) t.answer("0");
    t.type("0");
    t.round->enter();
    // Counting from 0 to 240 inclusive gives 241 ticks, enough to end the round. The four earlier
    // wrong answers left 10 and the fifth took it, so time runs out on an empty till.
    for (int tick = 0; tick <= 240; ++tick) t.round->clockTick();
    t.round->reactionDone();
    t.collect();
    EXPECT_EQ(t.ends, std::vector<ss::SSEnd>{ss::SSEnd::Lost});
    EXPECT_EQ(t.score, 0);
}

TEST(SSRound, TimeBarAndTheHalfwayClock) {
    Round t(ss::kModeBill, 0, 4);
    t.descend();
    for (int i = 0; i < 60; ++i) t.round->clockTick();
    EXPECT_EQ(t.round->remainingTime(), 180);
    // 180 of 240 ticks are left, hence 0.75. No popTick() was made, so the clock runs even while
    // the question has not finished popping in.
    EXPECT_FLOAT_EQ(t.round->timeBarScale(), 0.75f);
}

}  // namespace
}  // namespace fen::games::super_store
