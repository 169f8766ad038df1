/*
 * Adds the given picture to the layer as a sprite centred at (512, 300).
 */
#include "core/splash_layer.h"

#include "platform/render/sprite.h"

namespace fen::core {

void SplashLayer::plotScreen(const std::string& picture) {
    auto sprite = Sprite::create(picture);
    sprite->setPosition(512, 300);
    addChild(sprite);
}

}  // namespace fen::core
