/*
 * Runs a round as a small state machine. Opening rows pile up first, then each question row falls
 * by tick, is judged when it lands, and is either blasted or left on the wall before the next row
 * is made or the round closes. While falling_ is set, the last row of wall_ is the moving one.
 * Sounds, effects, records and the final hand-off collect in events_ until takeEvents is called.
 */
#include "games/barrier_blast/btw_round.h"

#include <algorithm>
#include <cstdio>

namespace fen::games::barrier_blast::btw {

float dropSpeedFor(int rowNumber, bool afterRightClockRow) {
    if (afterRightClockRow) return kClockSpeed;
    if (rowNumber <= 8) return 0.06f;
    if (rowNumber <= 17) return 0.12f;
    return 0.19f;
}

float brickX(int i) {
    return static_cast<float>(i) * kBrickWidth + kBrickWidth / 2;
}

int restHeightOf(int k) {
    return kBrickHeight * (k - 1) + kBrickHeight / 2;
}

BTWRound::BTWRound(int mode, RandomSource random) : mode_(mode), random_(std::move(random)) {}

// Must come before the first tick, which does nothing while no row falls.
void BTWRound::start() {
    addOpeningRow();
}

BTWEvents BTWRound::takeEvents() {
    BTWEvents out = std::move(events_);
    // A move leaves the two flags as they were, so without this reset a hand-off would be reported
    // again.
    events_ = BTWEvents{};
    return out;
}

// The pointer goes into wall_ and holds only until a row is added or erased.
const BTWRow* BTWRound::fallingRow() const {
    return falling_ && !wall_.empty() ? &wall_.back() : nullptr;
}

std::string BTWRound::scoreText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "SCORE: %d", score_);
    return buf;
}

// The falling row is already counted in wall_, so this is its own place: 40 for the first row, 120
// for the second.
int BTWRound::restHeight() const {
    return restHeightOf(static_cast<int>(wall_.size()));
}

void BTWRound::addOpeningRow() {
    BTWRow row;
    row.id = nextId_++;
    rowY_ = kLayerHeight - static_cast<float>(kBrickHeight) / 2;
    row.y.fill(rowY_);
    wall_.push_back(row);
    falling_ = true;
    ++rowNumber_;
    dropSpeed_ = kOpeningSpeed;
}

void BTWRound::createBricksRow() {
    selectedCount_ = 0;
    resultType_ = kResultTimeOut;
    ++rowNumber_;
    // Reads isClockRow_ as the previous row left it, so it must run before the flag is cleared
    // below.
    dropSpeed_ = dropSpeedFor(rowNumber_, isClockRow_);
    isClockRow_ = false;
    isBombRow_ = false;

    question_ = createQuestion(mode_, random_);
    isSpecialRow_ = false;

    BTWRow row;
    row.id = nextId_++;
    row.question = true;
    for (int i = 0; i < kOptions; ++i) row.texts[static_cast<size_t>(i)] = question_.optionText(i);
    row.texts[kOptions] = question_.targetText();
    // Rows 6, 9, 12, 15, 18 and 21 are special, alternating from a bomb at row 6.
    if (rowNumber_ % 3 == 0 && rowNumber_ > kOpeningRows) {
        isSpecialRow_ = true;
        events_.sounds.push_back(kSoundSpecial);
        if (nextSpecialIsBomb_) {
            isBombRow_ = true;
            nextSpecialIsBomb_ = false;
            row.special = Special::Bomb;
        } else {
            isClockRow_ = true;
            nextSpecialIsBomb_ = true;
            row.special = Special::Clock;
        }
        row.iconShown = true;
    }
    rowY_ = kLayerHeight - static_cast<float>(kBrickHeight) / 2;
    row.y.fill(rowY_);
    wall_.push_back(row);
    falling_ = true;
    phase_ = BTWPhase::Falling;
}

void BTWRound::tick() {
    if (!falling_) return;
    const int rest = restHeight();
    BTWRow& row = wall_.back();
    if (rowY_ > static_cast<float>(rest)) {
        // Each brick one step lower than the one before it; none sinks into the wall.
        for (float& y : row.y) {
            // rowY_ drops five times a tick: from 984 at speed 5.6 the bricks stand at 978.4,
            // 972.8, 967.2, 961.6 and 956. It may pass the rest height; the next tick then lands
            // and levels the row.
            rowY_ -= dropSpeed_;
            y = std::max(rowY_, static_cast<float>(rest));
        }
        return;
    }
    land();
}

// The calls at the end can add to or erase from wall_, so row must not be used after them.
void BTWRound::land() {
    BTWRow& row = wall_.back();
    row.y.fill(static_cast<float>(restHeight()));
    row.iconShown = false;
    falling_ = false;
    if (!row.question) {
        if (rowNumber_ < kOpeningRows)
            addOpeningRow();
        else
            createBricksRow();
        return;
    }
    calculateResult();
}

void BTWRound::tap(int brick) {
    if (phase_ != BTWPhase::Falling || brick < 0 || brick >= kOptions || !falling_) return;
    bool& on = wall_.back().selected[static_cast<size_t>(brick)];
    on = !on;
    selectedCount_ += on ? 1 : -1;
    events_.sounds.push_back(kSoundButton);
    // The second choice sends the row plunging down to be judged.
    if (selectedCount_ > 1) dropSpeed_ = kPlungeSpeed;
}

// Effects are queued before the erase because they need the row's heights. The caller's references
// to this row are dead afterwards.
void BTWRound::blastRow(size_t index, bool pinkSelected) {
    const BTWRow& row = wall_[index];
    for (int i = 0; i < kBricksPerRow; ++i) {
        const bool pink = pinkSelected && i < kOptions && row.selected[static_cast<size_t>(i)];
        events_.effects.push_back({pink ? Effect::PinkBlast : Effect::BlueBlast,
                                   {brickX(i), row.y[static_cast<size_t>(i)]}});
    }
    wall_.erase(wall_.begin() + static_cast<std::ptrdiff_t>(index));
}

void BTWRound::calculateResult() {
    BTWRow& row = wall_.back();
    std::string given;
    for (int i = 0; i < kOptions; ++i) {
        if (!row.selected[static_cast<size_t>(i)]) continue;
        if (!given.empty()) given += ",";
        given += question_.optionText(i);
    }
    const bool right = isRight(mode_, row.selected, question_.options, question_.target);
    if (right) {
        resultType_ = kResultCorrect;
        blastRow(wall_.size() - 1, true);
        if (isBombRow_) {
            events_.sounds.push_back(kSoundDouble);
            isBombRow_ = false;
            // The answered row is gone by now, so the last row is the one that lay beneath it.
            if (!wall_.empty()) blastRow(wall_.size() - 1, false);
        } else {
            events_.sounds.push_back(kSoundBlast);
        }
        score_ += isSpecialRow_ ? 2 * kScoreStep : kScoreStep;
    } else {
        for (int i = 0; i < kBricksPerRow; ++i)
            events_.effects.push_back({Effect::Dust,
                                       {brickX(i), row.y[static_cast<size_t>(i)] -
                                                       static_cast<float>(kBrickHeight) / 4}});
        resultType_ = selectedCount_ > 1 ? kResultWrong : kResultTimeOut;
        events_.sounds.push_back(kSoundWrong);
        // A clock row answered wrong does not slow the next row.
        isClockRow_ = false;
        // The record always shows two places: one choice of 3.5 reads "3.5 , -".
        if (selectedCount_ == 0)
            given = "- , -";
        else if (selectedCount_ == 1)
            given += " , -";
    }
    BTWRecord rec{question_.targetText(), question_.correctPairText(),
                  right ? question_.correctPairText() : given, resultType_};
    records_.push_back(rec);
    events_.records.push_back(rec);

    // The wall is measured after any blast. Row 22 still makes row 23, the last of the twenty
    // question rows.
    if (static_cast<int>(wall_.size()) <= kWallLimit && rowNumber_ <= kMaxRows)
        createBricksRow();
    else
        gameOver();
}

void BTWRound::gameOver() {
    phase_ = BTWPhase::Closing;
    falling_ = false;
    won_ = rowNumber_ + 1 > kMaxRows;
}

// Both closes work from the top row down, one row a step, and use one further step for the
// hand-off. The losing close keeps its rows in wall_ and counts them with closingRow_.
void BTWRound::closingStep() {
    if (phase_ != BTWPhase::Closing) return;
    if (won_) {
        if (wall_.empty())
            handOff();
        else
            blastRow(wall_.size() - 1, false);
        return;
    }
    if (closingRow_ < static_cast<int>(wall_.size())) {
        BTWRow& row = wall_[wall_.size() - 1 - static_cast<size_t>(closingRow_)];
        row.plain = true;
        row.iconShown = false;
        ++closingRow_;
        return;
    }
    handOff();
}

void BTWRound::handOff() {
    // Leaving Closing makes later steps return at once, so the hand-off happens only once.
    phase_ = BTWPhase::Ended;
    events_.handOff = true;
    events_.won = won_;
}

}  // namespace fen::games::barrier_blast::btw
