#pragma once

#include "progress/progress_scenes.h"
#include "progress/report_card_data.h"
#include "progress_fixture.h"

namespace fen::progress {

// A round just handed over: the current game, its slot and result, and a report card.
struct RoundFixture : ProgressFixture {
    void SetUp() override {
        ProgressFixture::SetUp();
        registerScenes();
        gm->setUserId(2);
        ReportCardData::getInstance()->Init();
    }
    void TearDown() override {
        ReportCardData::getInstance()->Init();
        ProgressFixture::TearDown();
    }
    // The game in `slot` of group 4 (5, 2, 7) unless another game is named.
    void finish(int slot, int result, int score, int gameId = 0) {
        gm->gameSlot = slot;
        gm->setGameID(gameId ? gameId : gm->groupGames[slot - 1]);
        gm->gameResult = result;
        gm->gameScore = score;
    }
    static void answer(int right, int wrong, int timedOut = 0) {
        auto* card = ReportCardData::getInstance();
        for (int i = 0; i < right; ++i)
            card->addData("4.8 ÷ 2", "2.4", "2.4", ReportCardData::RESULT_CORRECT);
        for (int i = 0; i < wrong; ++i)
            card->addData("6.3 ÷ 3", "2.1", "2.01", ReportCardData::RESULT_WRONG);
        for (int i = 0; i < timedOut; ++i)
            card->addData("0.9 ÷ 3", "0.3", "", ReportCardData::RESULT_TIMEOUT);
    }
};

}  // namespace fen::progress
