#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "platform/scene/node.h"

namespace fen {
class Label;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace fen

namespace fen::hub {
// The game menu between the game selection and a mini-game: the story, the page with PLAY,
// HIGHSCORE and EXIT, the instruction pictures, the best three attempts and the quit
// question. One layer that builds and removes its pages in place; for a portrait game it
// turns itself into the 600 x 1024 frame.
class Menu : public fen::Layer {
  public:
    static constexpr const char* kClassName = "Menu";
    enum class Page { None, Story, Selection, Instructions, HighScore, Quit };

    static std::shared_ptr<Menu> create();

    static const char* getText_Story(int gameId);
    // Which page arrows can be pressed on page `page` of `count`: {left, right}. With one
    // page neither, so the right arrow never leads past the last page.
    static std::pair<bool, bool> arrowsOn(int page, int count);
    std::string getInstructImg_Path(int page) const;

    void storyBtnClicked();
    void playBtnClicked();
    void hsBtnClicked();
    void exitBtnClicked();
    void gotoIngame();
    void showImg_next();
    void showImg_prev();
    void backClicked();
    void yesClicked();
    void noClicked();

    // State the tests look at.
    Page page() const { return current; }
    int currentInstructPage() const { return instructPage; }
    int instructPageCount() const { return instructPageCnt; }
    fen::MenuItemImage* leftArrow() const { return prevArrow.get(); }
    fen::MenuItemImage* rightArrow() const { return nextArrow.get(); }
    const std::array<std::shared_ptr<fen::Label>, 3>& rows() const { return scoreRows; }
    fen::Label* noRecords() const { return noRecordsLabel.get(); }
    bool portrait() const { return isPortrait; }

  private:
    void init();
    void initMenu();
    void plotPanelBg();
    void plotPanelBg_Popup();
    void plotScreen_Story();
    void plotScreen_Selection();
    void plotScreen_Instruction();
    void plotInstructNavBtns();
    void plotScreen_InstructImg();
    void refreshArrows();
    void plotScreen_HS();
    void plotScore_game(int gameId, int groupId);
    void plotScreen_quit();
    void removePage();
    void removeAll();
    void showGame();
    void addButtons(std::shared_ptr<fen::Menu> menu);

    float layoutWidth = 0;
    float layoutHeight = 0;
    bool isPortrait = false;
    Page current = Page::None;

    std::shared_ptr<fen::Sprite> backdrop;
    std::shared_ptr<fen::Sprite> panelBg;
    std::shared_ptr<fen::Sprite> panelLine;
    std::shared_ptr<fen::Label> titleLabel;
    std::shared_ptr<fen::Label> textLabel;
    std::shared_ptr<fen::Sprite> gameTitle;
    std::shared_ptr<fen::Menu> btnMenu;
    std::shared_ptr<fen::Sprite> instructImg;
    int instructPage = 1;
    int instructPageCnt = 0;
    std::shared_ptr<fen::Menu> arrowMenu;
    std::shared_ptr<fen::MenuItemImage> prevArrow;
    std::shared_ptr<fen::MenuItemImage> nextArrow;
    std::shared_ptr<fen::Label> noRecordsLabel;
    std::array<std::shared_ptr<fen::Label>, 3> scoreRows;
};

}  // namespace fen::hub
