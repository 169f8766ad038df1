#pragma once

#include <memory>

#include "platform/render/sprite.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"

namespace fen::progress {
// What a child sees when a round ends: won, lost or finished, the game's own sentence and
// a line about the medal. NEXT opens the report card, which stores the medal.
class ResultScreen : public fen::Layer {
  public:
    static constexpr const char* kClassName = "ResultScreen";
    static std::shared_ptr<ResultScreen> create();

    // Each formats the current game's sentence, with the medal line, into the result text.
    const char* getResultText_Win();
    const char* getResultText_Loose();
    const char* getResultText_Draw();

    void gotoIngame();

    int medalGrade() const { return medal; }
    const char* medalMessage() const { return medalMsg; }
    fen::MenuItemImage* nextButton() const { return nextBtn.get(); }

  private:
    void init();
    void initMenu();
    void plotScreen();
    void plotScreen_HS();
    void checkForMedals();

    float winWidth = 0, winHeight = 0;
    bool isPortrait = false;
    int medal = 0;
    char resultText[292] = {};
    char medalMsg[100] = {};

    std::shared_ptr<fen::Sprite> panel;
    std::shared_ptr<fen::Sprite> line;
    std::shared_ptr<fen::Label> titleLabel;
    std::shared_ptr<fen::Label> resultLabel;
    std::shared_ptr<fen::MenuItemImage> nextBtn;
    std::shared_ptr<fen::Label> nextLabel;
    std::shared_ptr<fen::Menu> menu;
};

}  // namespace fen::progress
