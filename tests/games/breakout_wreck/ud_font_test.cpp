// The wheels and cells show one character each; a cell holding only the point must show a
// point, which the digit font's own point (drawn over the digit before it) does not.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

namespace fen::games::breakout_wreck {
namespace {

const std::string kFont = std::string(FENNORA_TEST_RESOURCE_DIR) + "/fonts/Digital dream Fat.ttf";

struct DigitFont : ::testing::Test {
    TTF_Font* font = nullptr;
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        font = TTF_OpenFont(kFont.c_str(), 20);
        ASSERT_NE(font, nullptr) << kFont;
    }
    void TearDown() override {
        if (font) TTF_CloseFont(font);
        TTF_Quit();
    }
};

TEST_F(DigitFont, ALonePointHasWidthAndIsDrawnInsideIt) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    ASSERT_EQ(TTF_GlyphMetrics(font, '.', &minX, &maxX, &minY, &maxY, &advance), 0);
    EXPECT_GE(minX, 0);
    EXPECT_LE(maxX, advance);
    EXPECT_GE(maxX - minX, 4) << "at the wheels' size 20 the point is a few pixels wide";

    SDL_Surface* text = TTF_RenderUTF8_Blended(font, ".", SDL_Color{255, 0, 0, 255});
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(SDL_LockSurface(text), 0);
    int inked = 0, sumX = 0;
    for (int y = 0; y < text->h; ++y)
        for (int x = 0; x < text->w; ++x) {
            const auto* px = static_cast<const Uint32*>(text->pixels) + y * text->pitch / 4 + x;
            Uint8 r, g, b, a;
            SDL_GetRGBA(*px, text->format, &r, &g, &b, &a);
            if (a > 128) {
                ++inked;
                sumX += x;
            }
        }
    SDL_UnlockSurface(text);
    EXPECT_GE(inked, 12);
    // Centred in its own width, so a centred label puts it in the middle of its wheel.
    if (inked > 0) {
        EXPECT_NEAR(static_cast<double>(sumX) / inked, text->w / 2.0, 2.0);
    }
    SDL_FreeSurface(text);

    int digit = 0;
    TTF_GlyphMetrics(font, '0', nullptr, nullptr, nullptr, nullptr, &digit);
    EXPECT_LT(advance, digit) << "narrower than a digit, so \"25.9\" still reads as one number";
}

}  // namespace

}  // namespace fen::games::breakout_wreck
