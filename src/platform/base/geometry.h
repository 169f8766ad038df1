/*
 * Provides small value types for 2D positions, boxes, colours and affine maps. Rect is anchored at
 * its left bottom corner, so y grows upward and maxY() is the top edge. Equality is exact, member
 * by member, with no tolerance for float rounding.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace fen {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;

    constexpr float minX() const { return x; }
    constexpr float minY() const { return y; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so a point on the border shared by two adjacent boxes is in both.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // Looks for a gap on either axis and negates the result. Touching counts: at the same height,
    // a box spanning x 0 to 10 intersects one spanning 10 to 20.
    constexpr bool intersects(const Rect& o) const {
        return !(o.x > maxX() || o.maxX() < x || o.y > maxY() || o.maxY() < y);
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4&) const = default;
};

namespace colors {
inline constexpr Color3 white{255, 255, 255};
inline constexpr Color3 black{0, 0, 0};
}  // namespace colors

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // The defaults are the identity map.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // (this * o): applies o first, then this.
    constexpr Affine operator*(const Affine& o) const {
        // Order matters: translation(5, 0) times a scale by 2 takes (1, 0) to (2, 0) and then to
        // (7, 0), while the reverse product gives (12, 0).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Affine inverse() const {
        float det = a * d - b * c;
        // A map that flattens the plane, such as a scale by 0, has no inverse; the caller gets the
        // identity and no other sign of it.
        if (det == 0.0f) return {};
        float id = 1.0f / det;
        // The last two values undo the translation after the scaling. With a = d = 2 and tx = 6,
        // the result has a = 0.5 and tx = -3, so 8 goes back to 1.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }

    // True for scales and flips. A quarter turn gives false, although it also maps upright boxes
    // to upright boxes.
    constexpr bool axisAligned() const { return b == 0.0f && c == 0.0f; }

    static constexpr Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
};

// Axis-aligned bounds of a rectangle after the map.
Rect transformRect(const Affine& m, const Rect& r);

}  // namespace fen
