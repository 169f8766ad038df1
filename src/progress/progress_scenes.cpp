/*
 * Registers the four progress screens with the scene routes and gives them two helpers that create
 * a picture or a label, place it and attach it to a parent. The parent takes the new node as a
 * child, and the returned pointer lets the caller adjust it afterwards.
 */
#include "progress/progress_scenes.h"

#include "core/scene_routes.h"
#include "progress/achivements.h"
#include "progress/leaderboard.h"
#include "progress/performance_screen.h"
#include "progress/result_screen.h"

namespace fen::progress {

void registerScenes() {
    core::routes::add<ResultScreen>();
    core::routes::add<PerformanceScreen>();
    core::routes::add<Leaderboard>();
    core::routes::add<Achivements>();
}

std::shared_ptr<Sprite> placePicture(Node& parent, const std::string& picture, float x, float y,
                                     int z) {
    auto sprite = Sprite::create(picture);
    sprite->setPosition(x, y);
    parent.addChild(sprite, z);
    return sprite;
}

// A box width of 0 or less makes a label without a box, and align is then ignored.
std::shared_ptr<Label> placeLabel(Node& parent, const std::string& text, float size, Size box,
                                  HAlign align, float x, float y, Color3 colour, int z) {
    auto label = box.width > 0 ? Label::create(text, "Arial", size, box, align)
                               : Label::create(text, "Arial", size);
    label->setColor(colour);
    label->setPosition(x, y);
    parent.addChild(label, z);
    return label;
}

}  // namespace fen::progress
