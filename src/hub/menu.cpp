/*
 * Shows the pages around one game, given by the GameManager's gameId and groupId, on a shared
 * backdrop. It opens on the story, or on the selection after leaving a game; from the selection
 * the way leads to the instructions and the game, to the high scores and back, or to the quit
 * question. Page changes follow one pattern: removePage clears the old page's nodes and pointers,
 * then a plotScreen method fills those it needs. The layout depends on layoutWidth, layoutHeight
 * and isPortrait, which initMenu sets before it draws a page.
 */
#include "hub/menu.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "hub/high_scores.h"
#include "hub/menu_parts.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/buttons.h"

namespace fen::hub {
using shared::playButtonSound;

namespace {

constexpr const char* kStoryPanel = "Menu/menu_story_base.png";
constexpr const char* kLandscapeLine = "Menu/menu_Landscape_line.png";
constexpr const char* kLeftArrow = "Menu/menu_left_arrow.png";
constexpr const char* kRightArrow = "Menu/menu_right_arrow.png";
// Opacity of an arrow that leads nowhere: dimmed from 255, yet still visible.
constexpr uint8_t kArrowOff = 100;

// Entry 0 belongs to no game, so that the game id, 1 to 8, serves directly as the index.
const char* const kStories[9] = {
    "",
    "Its the final match of the Inter Galactic Baseball championship for the season. Earth has "
    "made a fighting score. You are the star pitcher from earth. Stop the aliens from scoring 10 "
    "home runs to win earth its victory in 20 pitches!",
    "Two children are stuck in a space prison of a space monster. This space monster is very "
    "hungry and after the girl. You have to distract the space monster by continually feeding it "
    "with fish. So feed the monster the correct fish and lower the rescue ladder by making the "
    "monster sleep and save your friend.",
    "Invading aliens have arrived and are attempting to land on the planet earth to mount a "
    "surprise attach. Use the sonic gun to fend off the aliens and save planet earth.",
    "Enemy aliens have captured the city and are building a barrier for protection. You have "
    "been selected to prevent the barrier from being built. Select the numbered bricks that add "
    "up to the sum indicated to destroy the bricks.",
    "You have been taken prisoner on an alien space ship that has crash landed on an unknown "
    "planet. The ship is about to explode. You must escape by providing the correct answers and "
    "unlocking each exit without triggering an explosion.",
    "An earth shop on one of the moons of Saturn is suffering loses due to poor billing methods. "
    "The shop gets visitors from various planets. Now you have been given the job to bill them "
    "correctly and get the money. You need to make sure that at the end of the day you should "
    "have collected as much money as possible, but not below 0.",
    "Doded eroza in the earth's atmosphere have been detected and must be eliminated. Use the "
    "numbered space robots to achieve the correct answers to cleanse the environment. Earn extra "
    "points by capturing gases in the floating bins.",
    "You are stuck on an unfriendly alien planet. You team has set out from earth to get you back "
    "home but they don't know the way. Guide them through the asteroids to your location. But be "
    "quick, because the unfriendly alien ship is also on their way to their planet and they have "
    "a short cut to reach there unlike you.",
};

// Look and behaviour change together, so a dimmed arrow takes no touches either.
void setArrow(fen::MenuItemImage& arrow, bool on) {
    arrow.setEnabled(on);
    arrow.setOpacity(on ? 255 : kArrowOff);
}

}  // namespace

std::shared_ptr<Menu> Menu::create() {
    auto layer = fen::Node::make<Menu>();
    layer->init();
    return layer;
}

// An id outside 1 to 8 yields an empty text, which keeps the index inside the table and gives the
// label a valid string.
const char* Menu::getText_Story(int gameId) {
    return gameId >= 1 && gameId <= 8 ? kStories[gameId] : "";
}

std::string Menu::getInstructImg_Path(int page) const {
    const core::GameManager* gm = core::GameManager::sharedGameManager();
    // Game 3, group 1, page 2 gives Menu/Instructions/Game_3/InstructImg_1_2.png. Even with three
    // numbers of 11 characters the path needs 75 bytes including its terminator, so 96 are enough.
    char path[96];
    std::snprintf(path, sizeof path, "Menu/Instructions/Game_%d/InstructImg_%d_%d.png", gm->gameId,
                  gm->groupId, page);
    return path;
}

void Menu::init() {
    setClassName(kClassName);
    initMenu();
}

// A portrait game turns the whole layer: its origin moves to the window's right-hand corner and
// the two sides are swapped, so a window of 1024 by 600 is laid out as 600 by 1024. The swap has
// to come before the backdrop and the pages, which take their centre from these sizes.
void Menu::initMenu() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    const fen::Size win = fen::Director::instance().winSize();
    layoutWidth = win.width;
    layoutHeight = win.height;
    isPortrait = false;
    if (gm->isPortraitGame) {
        setAnchorPoint({0, 0});
        setPosition(win.width, 0);
        setRotation(-90);
        std::swap(layoutWidth, layoutHeight);
        isPortrait = true;
    }
    backdrop = fen::Sprite::create(gm->getBgPath());
    backdrop->setPosition(layoutWidth / 2, layoutHeight / 2);
    addChild(backdrop, -1);

    if (gm->exitedFromGame)
        plotScreen_Selection();
    else
        plotScreen_Story();

    // The room starts its tune when it finds menuMusicOn clear; stopping the music without
    // clearing the flag would leave the room silent.
    fen::Audio::shared().stopMusic();
    gm->menuMusicOn = false;
}

// With the menu at 0, 0 its buttons are placed in the layer's own coordinates. btnMenu keeps hold
// of it for removePage, and plotInstructNavBtns reads the first button's position from it.
void Menu::addButtons(std::shared_ptr<fen::Menu> menu) {
    btnMenu = std::move(menu);
    btnMenu->setPosition(0, 0);
    addChild(btnMenu, 1);
}

// The panel picture stands upright, so landscape lays it on its side and its own width becomes the
// height on screen, which is what e holds. With a width of 500 in a layout 600 high, the line goes
// to 300 + 250 - 85 = 465 and the title to 485.
void Menu::plotPanelBg() {
    panelBg = fen::Sprite::create(kStoryPanel);
    panelBg->setPosition(layoutWidth / 2, layoutHeight / 2);
    if (!isPortrait) panelBg->setRotation(-90);
    addChild(panelBg);
    const fen::Size own = panelBg->contentSize();
    const float e = isPortrait ? own.height : own.width;
    panelLine = fen::Sprite::create(isPortrait ? menu_parts::kPortraitLine : kLandscapeLine);
    panelLine->setPosition(layoutWidth / 2, layoutHeight / 2 + e / 2 - 85);
    addChild(panelLine);
    titleLabel = fen::Label::create("", "Arial", 28);
    titleLabel->setColor(menu_parts::kTitleColour);
    titleLabel->setPosition(panelLine->positionX(), panelLine->positionY() + 20);
    addChild(titleLabel, 1);
}

// Puts the popup's parts into the same pointers as plotPanelBg, so removePage clears either kind
// of panel. The title starts empty and is set by the page.
void Menu::plotPanelBg_Popup() {
    auto popup = menu_parts::addPopupPanel(*this, {layoutWidth / 2, layoutHeight / 2}, "");
    panelBg = popup.panel;
    panelLine = popup.line;
    titleLabel = popup.title;
}

// Takes down whichever page is showing. A page fills just some of the pointers, hence the null
// checks. A new page node has to be added both to the removal and to the resets, or it stays on
// screen under the next page. The backdrop is left alone.
void Menu::removePage() {
    for (fen::NodePtr node :
         std::vector<fen::NodePtr>{panelBg, panelLine, titleLabel, textLabel, gameTitle, btnMenu,
                                   instructImg, arrowMenu, noRecordsLabel})
        if (node) node->removeFromParent(true);
    for (auto& row : scoreRows)
        if (row) row->removeFromParent(true);
    panelBg.reset();
    panelLine.reset();
    titleLabel.reset();
    textLabel.reset();
    gameTitle.reset();
    btnMenu.reset();
    instructImg.reset();
    arrowMenu.reset();
    // The arrows are children of arrowMenu and left the screen with it, so they just need
    // releasing.
    prevArrow.reset();
    nextArrow.reset();
    noRecordsLabel.reset();
    for (auto& row : scoreRows) row.reset();
    current = Page::None;
}

// --- story --------------------------------------------------------------------------------

void Menu::plotScreen_Story() {
    current = Page::Story;
    plotPanelBg();
    titleLabel->setString("STORY");
    const fen::Vec2 panel = panelBg->position();
    // Top-aligned under the title, so the longest stories stay clear of OK.
    textLabel =
        fen::Label::create(getText_Story(core::GameManager::sharedGameManager()->gameId), "Arial",
                           22, isPortrait ? fen::Size{350, 350} : fen::Size{500, 350},
                           fen::HAlign::Center, fen::VAlign::Top);
    textLabel->setPosition(panel.x, isPortrait ? panel.y + 40 : panel.y - 60);
    textLabel->setColor(menu_parts::kInk);
    addChild(textLabel, 1);
    auto ok = menu_parts::captionedButton(menu_parts::kSmallOff, menu_parts::kSmallOn, "OK",
                                          {panel.x, isPortrait ? 300.0f : 150.0f}, [this] {
                                              shared::playButtonSound();
                                              storyBtnClicked();
                                          });
    addButtons(fen::Menu::create({ok}));
    // Comes last because storyBtnClicked takes down the page just built and moves on to the
    // selection; panel, text and button must already be in their pointers for removePage to find
    // them.
    if (core::GameManager::sharedGameManager()->skipStory) storyBtnClicked();
}

void Menu::storyBtnClicked() {
    removePage();
    plotScreen_Selection();
}

// --- selection ----------------------------------------------------------------------------

void Menu::plotScreen_Selection() {
    current = Page::Selection;
    const float x = layoutWidth / 2;
    // Height of the top button; the others follow 100 apart, so landscape has 365, 265 and 165 and
    // portrait 600, 500 and 400.
    const float playY = isPortrait ? 600 : 365;
    // The inner lambda stays with the button after this function has returned, so it copies
    // handler; the outer one may use references because it is called right here.
    auto big = [&](const char* caption, float y, void (Menu::*handler)()) {
        return menu_parts::captionedButton(menu_parts::kBigOff, menu_parts::kBigOn, caption, {x, y},
                                           [this, handler] {
                                               shared::playButtonSound();
                                               (this->*handler)();
                                           });
    };
    addButtons(fen::Menu::create({big("PLAY", playY, &Menu::playBtnClicked),
                                  big("HIGHSCORE", playY - 100, &Menu::hsBtnClicked),
                                  big("EXIT", playY - 200, &Menu::exitBtnClicked)}));
    char path[48];
    std::snprintf(path, sizeof path, "GameTitles/Title_Game_%d.png",
                  core::GameManager::sharedGameManager()->gameId);
    gameTitle = fen::Sprite::create(path);
    // Half the picture's height is added so that the title's lower edge sits 50 above the centre
    // of PLAY, however tall the picture is: a title 100 high is centred at 465 in landscape.
    gameTitle->setPosition(x, gameTitle->contentSize().height / 2 + playY + 50);
    addChild(gameTitle, 1);
}

void Menu::playBtnClicked() {
    removePage();
    plotScreen_Instruction();
}

void Menu::hsBtnClicked() {
    removePage();
    plotScreen_HS();
}

// Does not leave yet; the quit page asks first, and yesClicked does the leaving.
void Menu::exitBtnClicked() {
    removePage();
    plotScreen_quit();
}

// --- instructions -------------------------------------------------------------------------

void Menu::plotScreen_Instruction() {
    current = Page::Instructions;
    plotPanelBg();
    titleLabel->setString("INSTRUCTIONS");
    const fen::Vec2 play = isPortrait ? fen::Vec2{layoutWidth / 2 - 90, 270} : fen::Vec2{345, 130};
    addButtons(fen::Menu::create({menu_parts::captionedButton(
        menu_parts::kSmallOff, menu_parts::kSmallOn, "PLAY", play, [this] { gotoIngame(); })}));
    // The count and the page number must be set before the arrows are made, since refreshArrows
    // reads both. With a count of 0 there are no arrows.
    instructPageCnt = core::GameManager::sharedGameManager()->getInstructImgCnt();
    instructPage = 1;
    if (instructPageCnt > 0) plotInstructNavBtns();
    plotScreen_InstructImg();
}

// Must run after addButtons, as the arrows are placed relative to PLAY, the first item in btnMenu.
// In landscape PLAY at 345, 130 puts them at 715, 125 and 770, 125.
void Menu::plotInstructNavBtns() {
    const fen::Vec2 play = btnMenu->children().front()->position();
    const fen::Vec2 left = isPortrait ? play + fen::Vec2{190, -15} : play + fen::Vec2{370, -5};
    prevArrow = fen::MenuItemImage::create(kLeftArrow, kLeftArrow, [this](fen::MenuItem*) {
        shared::playButtonSound();
        showImg_prev();
    });
    prevArrow->setPosition(left);
    nextArrow = fen::MenuItemImage::create(kRightArrow, kRightArrow, [this](fen::MenuItem*) {
        shared::playButtonSound();
        showImg_next();
    });
    nextArrow->setPosition(left + fen::Vec2{55, 0});
    refreshArrows();
    arrowMenu = fen::Menu::create({prevArrow, nextArrow});
    arrowMenu->setPosition(0, 0);
    addChild(arrowMenu, 2);
}

// Swaps the picture for that of instructPage. The old one is taken off first, or the pages would
// pile up; panelBg must exist, because the picture is placed by it.
void Menu::plotScreen_InstructImg() {
    if (instructImg) instructImg->removeFromParent(true);
    instructImg = fen::Sprite::create(getInstructImg_Path(instructPage));
    const fen::Vec2 panel = panelBg->position();
    instructImg->setPosition(panel.x, isPortrait ? panel.y + 15 : panel.y);
    addChild(instructImg, 1);
}

// Left and right arrow for a page counted from 1. Of three pages, page 1 gives off and on, page 2
// on and on, page 3 on and off; with a single page both are off.
std::pair<bool, bool> Menu::arrowsOn(int page, int count) {
    return {page > 1, page < count};
}

// Needs both arrows, so it may be called only after plotInstructNavBtns has made them.
void Menu::refreshArrows() {
    const auto [left, right] = arrowsOn(instructPage, instructPageCnt);
    setArrow(*prevArrow, left);
    setArrow(*nextArrow, right);
}

// Checks the same rule that dims the arrow, so a call on the last page changes nothing. The page
// number moves first, because the arrows and the picture are both derived from it.
void Menu::showImg_next() {
    if (!arrowsOn(instructPage, instructPageCnt).second) return;
    ++instructPage;
    refreshArrows();
    plotScreen_InstructImg();
}

// The mirror of showImg_next; page 1 is the lower end.
void Menu::showImg_prev() {
    if (!arrowsOn(instructPage, instructPageCnt).first) return;
    --instructPage;
    refreshArrows();
    plotScreen_InstructImg();
}

void Menu::gotoIngame() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    // Emptying the menu first would leave the player on a bare backdrop with nothing to tap.
    if (!gm->hasGameScene()) {
        fen::log("MENU: game %d cannot be played yet, the menu stays", gm->gameId);
        return;
    }
    // From here on there is no way back to the menu: the page, the caches and the backdrop go
    // before the game is shown.
    removePage();
    removeAll();
    showGame();
}

void Menu::showGame() {
    core::GameManager::sharedGameManager()->showGame();
}

// --- high scores --------------------------------------------------------------------------

void Menu::plotScreen_HS() {
    current = Page::HighScore;
    plotPanelBg_Popup();
    titleLabel->setString("HIGHSCORE");
    const fen::Vec2 panel = panelBg->position();
    addButtons(fen::Menu::create({menu_parts::captionedButton(
        menu_parts::kSmallOff, menu_parts::kSmallOn, "BACK", {panel.x, panel.y - 100}, [this] {
            shared::playButtonSound();
            backClicked();
        })}));
    const core::GameManager* gm = core::GameManager::sharedGameManager();
    // Comes after the panel is built, since the rows and the notice are placed by panelBg or drawn
    // over it.
    plotScore_game(gm->gameId, gm->groupId);
}

// Lists the best attempts of this group at this game. Attempts are stored under numbers from 1, so
// attempt n has its score at scores[n - 1]. With scores 40, 70, 70 pick returns 3, 2, 1, and in
// landscape the rows stand at 370, 320 and 270.
void Menu::plotScore_game(int gameId, int groupId) {
    const int attempts = core::keys::gameAttempts(groupId, gameId).get();
    const fen::Vec2 panel = panelBg->position();
    if (attempts <= 0) {
        noRecordsLabel = fen::Label::create("No records", "Arial", 24);
        noRecordsLabel->setPosition(panel.x, panel.y + 30);
        noRecordsLabel->setColor(menu_parts::kInk);
        addChild(noRecordsLabel, 1);
        return;
    }
    std::vector<int> scores;
    for (int n = 1; n <= attempts; ++n)
        scores.push_back(core::keys::gameAttemptScore(groupId, gameId, n).get());
    const std::vector<int> best = high_scores::pick(scores);
    for (size_t k = 0; k < best.size(); ++k) {
        const int n = best[k];
        // The attempts belong to the group, so the player has to be looked up for each row.
        const int userId = core::keys::gameAttemptUserId(groupId, gameId, n).get();
        const std::string name = core::keys::userName(userId, groupId).get();
        char text[96];
        // A very long name is cut to fit the 96 bytes, and the score after it may then be lost.
        std::snprintf(text, sizeof text, "%s - %d", name.c_str(), scores[n - 1]);
        auto row = fen::Label::create(text, "Arial", 25, {450, 50});
        const float top = isPortrait ? 570 : 370;
        row->setPosition(isPortrait ? 300 : 512, top - 50 * static_cast<float>(k));
        row->setColor(menu_parts::kInk);
        addChild(row, 1);
        // pick returns at most kRows entries, so scoreRows needs room for that many; raising kRows
        // means enlarging it too.
        scoreRows[k] = row;
    }
}

void Menu::backClicked() {
    removePage();
    plotScreen_Selection();
}

// --- quit ---------------------------------------------------------------------------------

void Menu::plotScreen_quit() {
    current = Page::Quit;
    plotPanelBg_Popup();
    titleLabel->setString("QUIT");
    const fen::Vec2 panel = panelBg->position();
    auto yes =
        menu_parts::captionedButton(menu_parts::kSmallOff, menu_parts::kSmallOn, "YES",
                                    {panel.x - 100, panel.y - 100}, [this] { yesClicked(); });
    auto no = menu_parts::captionedButton(menu_parts::kSmallOff, menu_parts::kSmallOn, "NO",
                                          {panel.x + 100, panel.y - 100}, [this] {
                                              shared::playButtonSound();
                                              noClicked();
                                          });
    // Both buttons go into one menu, since btnMenu is the single pointer that removePage clears
    // for them.
    addButtons(fen::Menu::create({yes, no}));
    textLabel = fen::Label::create("Are you sure want to quit the game?", "Arial", 24, {350, 150});
    textLabel->setPosition(panel);
    textLabel->setColor(menu_parts::kInk);
    addChild(textLabel, 1);
}

void Menu::yesClicked() {
    // Cleared on the way out so that the skip does not carry over to the next game chosen.
    core::GameManager::sharedGameManager()->skipStory = false;
    removePage();
    removeAll();
    if (!core::routes::replaceWith("TVScreen")) fen::log("MENU: no game selection to go back to");
}

// Returns to the selection and leaves skipStory as it was, since the player stays with this game.
void Menu::noClicked() {
    removePage();
    plotScreen_Selection();
}

// Run removePage first: this takes the children off the layer but resets just the backdrop
// pointer, so page pointers still set would keep their nodes alive.
void Menu::removeAll() {
    fen::SpriteFrameCache::shared().removeUnusedSpriteFrames();
    // The frame cache is shared, so a later screen has to load the frames it needs again.
    fen::SpriteFrameCache::shared().removeAllSpriteFrames();
    fen::TextureCache::shared().removeUnusedTextures();
    stopAllActions();
    removeAllChildren(true);
    backdrop.reset();
}

}  // namespace fen::hub
