#include "platform/render/render_context.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "platform/render/prepared_copies.h"
#include "platform/render/texture.h"

namespace fen {

static_assert(sizeof(PixelVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(PixelVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(PixelVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// floor(v + 0.5) without a call to floor: it is worked out eight times for every copied quad.
int roundPixel(float v) {
    const float h = v + 0.5f;
    const int i = static_cast<int>(h);  // towards zero
    return i - (static_cast<float>(i) > h ? 1 : 0);
}
}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, Size design)
    : renderer_(renderer), design_(design) {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    fastPath_ = software_;
    if (software_) {
        prepared_ = std::make_unique<PreparedCopies>(renderer_);
        usePrepared_ = prepared_->available();
    }
    // Every copy drawn directly, as SDL draws it (comparing screenshots before and after).
    if (std::getenv("FENNORA_DIRECT_COPIES")) {
        usePrepared_ = false;
        rotatedCopies_ = false;
        designFrame_ = false;
    }
    // A screen's worth of quads without growing during the frame.
    vertices_.reserve(4 * 4096);
    indices_.reserve(6 * 4096);
}

RenderContext::~RenderContext() {
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

void RenderContext::copy(SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst) {
    SDL_RenderCopy(renderer_, tex, &src, &dst);
    if (recording_) {
        auto* c = record(DrawCall::Op::Copy, tex);
        c->src[0] = src.x, c->src[1] = src.y, c->src[2] = src.w, c->src[3] = src.h;
        c->dst[0] = dst.x, c->dst[1] = dst.y, c->dst[2] = dst.w, c->dst[3] = dst.h;
    }
}

void RenderContext::copyTurned(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst,
                               double angle, int flip) {
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    if (recording_) {
        auto* c = record(DrawCall::Op::CopyExF, tex);
        c->src[0] = src.x, c->src[1] = src.y, c->src[2] = src.w, c->src[3] = src.h;
        c->dstF[0] = dst.x, c->dstF[1] = dst.y, c->dstF[2] = dst.w, c->dstF[3] = dst.h;
        c->angle = angle;
        c->flip = flip;
    }
}

void RenderContext::setTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_, target);
    if (recording_) record(DrawCall::Op::Target, target);
}

bool RenderContext::beginDesignFrame(int& w, int& h) {
    const int dw = static_cast<int>(design_.width + 0.5f);
    const int dh = static_cast<int>(design_.height + 0.5f);
    if (!software_ || !designFrame_ || (w == dw && h == dh) ||
        !SDL_RenderTargetSupported(renderer_))
        return false;
    int fw = 0, fh = 0;
    if (frameTexture_) SDL_QueryTexture(frameTexture_, nullptr, nullptr, &fw, &fh);
    if (!frameTexture_ || fw != dw || fh != dh) {
        if (frameTexture_) SDL_DestroyTexture(frameTexture_);
        // The output's own format, so that the one stretch a frame is SDL's plain one.
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
            format = SDL_GetWindowPixelFormat(window);
        frameTexture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, dw, dh);
        if (!frameTexture_) return false;
        SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer_, frameTexture_) != 0) return false;
    if (recording_) record(DrawCall::Op::Target, frameTexture_);
    frameTarget_ = frameTexture_;
    w = dw;
    h = dh;
    return true;
}

void RenderContext::setPreparedCopies(bool on) {
    usePrepared_ = on && prepared_ && prepared_->available();
    if (!usePrepared_) dropPreparedCopies();
}

void RenderContext::dropPreparedCopies() {
    if (prepared_) prepared_->clear();
}

void RenderContext::begin(Color4 clear) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (prepared_) {
        // A window of another size scales every picture anew: the old copies are no use.
        if (w != outputW_ || h != outputH_) prepared_->clear();
        prepared_->beginFrame();
    }
    outputW_ = w;
    outputH_ = h;
    frameTarget_ = nullptr;
    scratchUsers_[1] = scratchUsers_[0];
    scratchUsers_[0].fill(nullptr);
    beginDesignFrame(w, h);
    targetW_ = w;
    targetH_ = h;
    // The design is stretched to the output; the aspect ratio is not kept.
    scaleX_ = static_cast<float>(w) / design_.width;
    scaleY_ = static_cast<float>(h) / design_.height;
    pixelHeight_ = static_cast<float>(h);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    if (recording_) {
        record(DrawCall::Op::DrawColor)->color = clear;
        record(DrawCall::Op::Clear);
    }
    batchTexture_ = nullptr;
    batchOpen_ = false;
    lastTexture_ = nullptr;
    anyQuad_ = false;
    modTexture_ = nullptr;
    vertices_.clear();
    indices_.clear();
}

void RenderContext::noteTexture(const Texture* texture) {
    if (anyQuad_ && texture != lastTexture_) ++stats_.breaks;
    lastTexture_ = texture;
    anyQuad_ = true;
}

void RenderContext::setCopyMod(SDL_Texture* tex, bool opaque, Color4 color) {
    // An opaque picture at full opacity is copied, not blended; triangles of it are always
    // blended (their vertices may each carry another alpha), so the mode is checked here.
    const SDL_BlendMode want = opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_BlendMode has = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex, &has);
    if (has != want) {
        SDL_SetTextureBlendMode(tex, want);
        if (recording_) record(DrawCall::Op::TextureBlend, tex)->blend = want;
    }
    // A run of copies of one texture in one colour (a field of the same sprite) sets it once.
    if (tex == modTexture_ && color == mod_) return;
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    if (recording_) {
        record(DrawCall::Op::ColorMod, tex)->color = color;
        record(DrawCall::Op::AlphaMod, tex)->color = color;
    }
    modTexture_ = tex;
    mod_ = color;
}

void RenderContext::switchTexture(const Texture* texture) {
    if (batchOpen_ && texture == batchTexture_) return;
    flush();
    batchTexture_ = texture;
    batchOpen_ = true;
}

bool RenderContext::copyAxisAligned(const Texture* texture, const Affine& w, const Rect& local,
                                    const Rect& uv, Color4 color) {
    // Pixel edges rounded once, so neighbouring quads (nine-slice parts, tiles) meet exactly.
    const int xa = roundPixel((w.a * local.minX() + w.tx) * scaleX_);
    const int xb = roundPixel((w.a * local.maxX() + w.tx) * scaleX_);
    const int ya = roundPixel(pixelHeight_ - (w.d * local.maxY() + w.ty) * scaleY_);
    const int yb = roundPixel(pixelHeight_ - (w.d * local.minY() + w.ty) * scaleY_);
    const SDL_Rect dst{std::min(xa, xb), std::min(ya, yb), std::abs(xb - xa), std::abs(yb - ya)};
    ++stats_.exactRects;
    if (dst.w == 0 || dst.h == 0) return true;
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &dst);
        if (recording_) {
            record(DrawCall::Op::DrawBlend)->blend = SDL_BLENDMODE_BLEND;
            record(DrawCall::Op::DrawColor)->color = color;
            auto* c = record(DrawCall::Op::FillRect);
            c->dst[0] = dst.x, c->dst[1] = dst.y, c->dst[2] = dst.w, c->dst[3] = dst.h;
        }
        return true;
    }
    if (!texture->sdl()) return true;
    const bool flipH = (xa > xb) != (uv.width < 0);
    const bool flipV = (ya > yb) != (uv.height < 0);
    const int src[4] = {roundPixel(std::min(uv.minX(), uv.maxX())),
                        roundPixel(std::min(uv.minY(), uv.maxY())), roundPixel(std::fabs(uv.width)),
                        roundPixel(std::fabs(uv.height))};
    const int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    CopySource from = copySource(texture, src, 0, flip, dst.w, dst.h);
    if (from.flip == 0 && (from.src[2] != dst.w || from.src[3] != dst.h))
        throughScratch(from, dst, texture->isOpaque() && color == Color4{255, 255, 255, 255});
    SDL_Texture* tex = from.texture;
    const SDL_Rect s{from.src[0], from.src[1], from.src[2], from.src[3]};
    setCopyMod(tex, texture->isOpaque(), color);
    if (from.flip) {
        SDL_RenderCopyEx(renderer_, tex, &s, &dst, 0.0, nullptr,
                         static_cast<SDL_RendererFlip>(from.flip));
        if (recording_) record(DrawCall::Op::CopyEx, tex)->flip = from.flip;
    } else {
        SDL_RenderCopy(renderer_, tex, &s, &dst);
        if (recording_) record(DrawCall::Op::Copy, tex);
    }
    if (recording_) {
        auto& c = recording_->back();
        c.src[0] = s.x, c.src[1] = s.y, c.src[2] = s.w, c.src[3] = s.h;
        c.dst[0] = dst.x, c.dst[1] = dst.y, c.dst[2] = dst.w, c.dst[3] = dst.h;
    }
    return true;
}

bool RenderContext::throughScratch(CopySource& from, const SDL_Rect& dst, bool plain) {
    // SDL's software renderer stretches a copy through a temporary surface of the copy's whole
    // size (made, zeroed and freed each time) when it crosses the target's edge, and so does
    // a filtered stretch that is blended, tinted or changes format. The same two steps
    // through a kept texture give SDL's own pixels and allocate nothing.
    //
    // A blended stretch inside the target is twice as fast in two steps too (SDL's one pass
    // scales and blends each pixel in its generic blitter), but SDL makes a small allocation
    // each time a texture is drawn into another target than the last one. So such a copy goes
    // through the scratch only when its texture has been there this frame or the last (the
    // gas clouds of one picture, some crossing the edge and some not), never a sheet that is
    // only ever stretched inside the target.
    if (!usePrepared_) return false;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(from.texture, &scale);
    const bool crosses =
        dst.x < 0 || dst.y < 0 || dst.x + dst.w > targetW_ || dst.y + dst.h > targetH_;
    auto seen = [&](const std::array<SDL_Texture*, kScratchUsers>& users) {
        return std::find(users.begin(), users.end(), from.texture) != users.end();
    };
    const bool needed = crosses || scale != SDL_ScaleModeNearest;
    if (!needed && (plain || !(seen(scratchUsers_[0]) || seen(scratchUsers_[1])))) return false;
    if (static_cast<long>(dst.w) * dst.h > kScratchPixels) return false;
    Uint32 format = 0;
    if (SDL_QueryTexture(from.texture, &format, nullptr, nullptr, nullptr) != 0) return false;
    if (!scratch_ || format != scratchFormat_ || dst.w > scratchW_ || dst.h > scratchH_) {
        // Grown in powers of two, so that a growing picture makes it again only a few times.
        auto side = [](int need, int had) {
            int n = 128;
            while (n < need) n *= 2;
            return std::max(n, had);
        };
        const bool keep = scratch_ && format == scratchFormat_;
        int w = side(dst.w, keep ? scratchW_ : 0), h = side(dst.h, keep ? scratchH_ : 0);
        if (static_cast<long>(w) * h > kScratchPixels) {
            w = std::max(dst.w, keep ? scratchW_ : 0);
            h = std::max(dst.h, keep ? scratchH_ : 0);
        }
        if (static_cast<long>(w) * h > kScratchPixels) return false;
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratch_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!scratch_) return false;
        scratchW_ = w;
        scratchH_ = h;
        scratchFormat_ = format;
    }
    SDL_SetTextureScaleMode(scratch_, scale);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    setTarget(scratch_);
    // Stretched as it is, no blending and no tint; those come when the scratch is copied.
    SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(from.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(from.texture, 255);
    if (from.texture == modTexture_) modTexture_ = nullptr;
    const SDL_Rect s{from.src[0], from.src[1], from.src[2], from.src[3]}, d{0, 0, dst.w, dst.h};
    SDL_RenderCopy(renderer_, from.texture, &s, &d);
    if (recording_) {
        record(DrawCall::Op::TextureBlend, from.texture)->blend = SDL_BLENDMODE_NONE;
        record(DrawCall::Op::ColorMod, from.texture)->color = {255, 255, 255, 255};
        record(DrawCall::Op::AlphaMod, from.texture)->color = {255, 255, 255, 255};
        auto* c = record(DrawCall::Op::Copy, from.texture);
        c->src[0] = s.x, c->src[1] = s.y, c->src[2] = s.w, c->src[3] = s.h;
        c->dst[0] = 0, c->dst[1] = 0, c->dst[2] = d.w, c->dst[3] = d.h;
    }
    setTarget(target);
    if (!seen(scratchUsers_[0])) {
        auto free = std::find(scratchUsers_[0].begin(), scratchUsers_[0].end(), nullptr);
        if (free != scratchUsers_[0].end()) *free = from.texture;
    }
    from = {scratch_, {0, 0, dst.w, dst.h}, 0, 0};
    return true;
}

RenderContext::CopySource RenderContext::copySource(const Texture* texture, const int (&src)[4],
                                                    int turn, int flip, int w, int h) {
    const CopySource direct{texture->sdl(), {src[0], src[1], src[2], src[3]}, turn, flip};
    const bool across = turn == 90 || turn == 270;
    const int natW = across ? src[3] : src[2], natH = across ? src[2] : src[3];
    const bool scaled = w != natW || h != natH;
    if (!usePrepared_ || (turn == 0 && flip == 0 && !scaled)) return direct;
    PreparedCopies::Key key{texture->id(), texture->sdl(), src[0], src[1], src[2],
                            src[3],        natW,           natH,   turn,   flip};
    CopySource from = direct;
    if (turn != 0 || flip != 0) {
        // Turned and flipped copies are prepared on their second frame, at the picture's own
        // size: a turn on every frame is SDL's most allocating path, and a flip costs as much.
        SDL_Texture* upright =
            prepared_->get(key, {texture->sdl(), {src[0], src[1], src[2], src[3]}, turn, flip});
        if (!upright) return direct;
        from = {upright, {0, 0, natW, natH}, 0, 0};
        ++stats_.preparedRects;
        if (!scaled) return from;
    }
    // A scaled copy is prepared once its size holds; until then the (turned) picture is
    // stretched with a plain copy.
    if (static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > PreparedCopies::kMaxScaledBytes)
        return from;
    key.w = w;
    key.h = h;
    SDL_Texture* stretched = prepared_->get(
        key, {from.texture, {from.src[0], from.src[1], from.src[2], from.src[3]}, 0, 0});
    if (!stretched) return from;
    if (from.texture == direct.texture) ++stats_.preparedRects;
    return {stretched, {0, 0, w, h}, 0, 0};
}

bool RenderContext::copyQuarterTurned(const Texture* texture, const Affine& w, const Rect& local,
                                      const Rect& uv, Color4 color) {
    if (!texture || !texture->sdl()) return false;
    // The quad covers an axis-aligned pixel box whose width runs along the texture's v.
    const int xa = roundPixel((w.c * local.minY() + w.tx) * scaleX_);
    const int xb = roundPixel((w.c * local.maxY() + w.tx) * scaleX_);
    const int ya = roundPixel(pixelHeight_ - (w.b * local.minX() + w.ty) * scaleY_);
    const int yb = roundPixel(pixelHeight_ - (w.b * local.maxX() + w.ty) * scaleY_);
    const int boxW = std::abs(xb - xa), boxH = std::abs(yb - ya);
    ++stats_.exactRects;
    ++stats_.turnedRects;
    if (boxW == 0 || boxH == 0) return true;
    // Directions on the screen (y down) of the texture's u (left to right) and v (top down).
    int su = w.b < 0 ? 1 : -1;
    int sv = w.c < 0 ? 1 : -1;
    if (uv.width < 0) su = -su;
    if (uv.height < 0) sv = -sv;
    double angle = 90.0;
    int flip = SDL_FLIP_NONE;
    if (su > 0 && sv < 0) {
    } else if (su < 0 && sv > 0) {
        angle = 270.0;
    } else if (su < 0) {
        flip = SDL_FLIP_HORIZONTAL;
    } else {
        flip = SDL_FLIP_VERTICAL;
    }
    const int src[4] = {roundPixel(std::min(uv.minX(), uv.maxX())),
                        roundPixel(std::min(uv.minY(), uv.maxY())), roundPixel(std::fabs(uv.width)),
                        roundPixel(std::fabs(uv.height))};
    CopySource from = copySource(texture, src, static_cast<int>(angle), flip, boxW, boxH);
    const SDL_Rect box{std::min(xa, xb), std::min(ya, yb), boxW, boxH};
    if (from.turn == 0 && (from.src[2] != boxW || from.src[3] != boxH))
        throughScratch(from, box, texture->isOpaque() && color == Color4{255, 255, 255, 255});
    SDL_Texture* tex = from.texture;
    const SDL_Rect s{from.src[0], from.src[1], from.src[2], from.src[3]};
    setCopyMod(tex, texture->isOpaque(), color);
    if (from.turn == 0) {
        // Already turned: a plain copy into the box.
        copy(tex, s, box);
        return true;
    }
    // SDL turns the unrotated rectangle about its centre.
    const float cx = 0.5f * static_cast<float>(xa + xb), cy = 0.5f * static_cast<float>(ya + yb);
    const SDL_FRect dst{cx - 0.5f * static_cast<float>(boxH), cy - 0.5f * static_cast<float>(boxW),
                        static_cast<float>(boxH), static_cast<float>(boxW)};
    copyTurned(tex, s, dst, angle, flip);
    return true;
}

bool RenderContext::copyRotated(const Texture* texture, const Affine& w, const Rect& local,
                                const Rect& uv, Color4 color) {
    // On the screen (y down), the directions of the picture's u (left to right) and v (top
    // down): SDL_RenderCopyExF draws a turned, scaled, flipped rectangle, not a skewed one.
    const float ux = w.a * scaleX_, uy = -w.b * scaleY_;
    const float vx = -w.c * scaleX_, vy = w.d * scaleY_;
    const float lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu == 0.0f || lv == 0.0f || std::fabs(ux * vx + uy * vy) > 1e-4f * lu * lv) return false;
    const float su = uv.width < 0 ? -1.0f : 1.0f, sv = uv.height < 0 ? -1.0f : 1.0f;
    const double angle = std::atan2(su * uy, su * ux) * (180.0 / 3.14159265358979323846);
    // u and v turned by the angle are (cos, sin) and (-sin, cos): otherwise it is mirrored.
    const bool mirrored = (ux * vy - uy * vx) * su * sv < 0;
    const float cw = local.width * lu, ch = local.height * lv;
    const Vec2 c = w.apply({local.minX() + 0.5f * local.width, local.minY() + 0.5f * local.height});
    const SDL_FRect dst{c.x * scaleX_ - 0.5f * cw, pixelHeight_ - c.y * scaleY_ - 0.5f * ch, cw,
                        ch};
    const SDL_Rect src{roundPixel(std::min(uv.minX(), uv.maxX())),
                       roundPixel(std::min(uv.minY(), uv.maxY())), roundPixel(std::fabs(uv.width)),
                       roundPixel(std::fabs(uv.height))};
    const int flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    ++stats_.rotatedRects;
    if (usePrepared_) {
        // A turn that holds still is prepared once, in a box round the turned picture. SDL
        // places the turned picture by the whole pixels of the rectangle (it truncates them)
        // and turns it about the rectangle's own centre, so the box can sit anywhere: the
        // picture in it is the same.
        const double rad = angle * (3.14159265358979323846 / 180.0);
        const double bw = std::fabs(cw * std::cos(rad)) + std::fabs(ch * std::sin(rad));
        const double bh = std::fabs(cw * std::sin(rad)) + std::fabs(ch * std::cos(rad));
        // Never a negative margin: the rectangle must sit at or right of the box's origin, where
        // SDL's truncation is the floor the placement below counts on.
        const int mx = std::max(0, static_cast<int>(std::ceil(0.5 * (bw - cw)))) + 2;
        const int my = std::max(0, static_cast<int>(std::ceil(0.5 * (bh - ch)))) + 2;
        const int boxW = static_cast<int>(cw) + 2 * mx, boxH = static_cast<int>(ch) + 2 * my;
        if (static_cast<size_t>(boxW) * static_cast<size_t>(boxH) * 4 <=
            PreparedCopies::kMaxScaledBytes) {
            const PreparedCopies::Key key{
                texture->id(), texture->sdl(), src.x, src.y, src.w, src.h, boxW, boxH, 0,
                flip,          angle,          cw,    ch};
            const PreparedCopies::Recipe recipe{
                texture->sdl(),
                {src.x, src.y, src.w, src.h},
                0,
                flip,
                angle,
                {static_cast<float>(mx) + (dst.x - std::floor(dst.x)),
                 static_cast<float>(my) + (dst.y - std::floor(dst.y)), cw, ch}};
            if (SDL_Texture* turned = prepared_->get(key, recipe)) {
                const SDL_Rect s{0, 0, boxW, boxH};
                const SDL_Rect d{static_cast<int>(dst.x) - mx, static_cast<int>(dst.y) - my, boxW,
                                 boxH};
                setCopyMod(turned, false, color);
                copy(turned, s, d);
                ++stats_.preparedRects;
                return true;
            }
        }
    }
    SDL_Texture* tex = texture->sdl();
    // Always blended: the turned picture's corners are transparent.
    setCopyMod(tex, false, color);
    copyTurned(tex, src, dst, angle, flip);
    return true;
}

void RenderContext::drawQuad(const Texture* texture, const Affine& world, const Rect& pictureLocal,
                             const Rect& pictureUV, Color4 color) {
    ++stats_.quads;
    noteTexture(texture);
    // A trimmed picture keeps only its visible box: the quad shrinks to the part it covers.
    Rect local = pictureLocal, uv = pictureUV;
    if (texture && !texture->toStored(local, uv)) return;
    if (fastPath_) {
        if (world.b == 0.0f && world.c == 0.0f) {
            flush();
            copyAxisAligned(texture, world, local, uv, color);
            return;
        }
        // SDL's own rectangle detection would copy these flipped instead of turned.
        if (world.a == 0.0f && world.d == 0.0f) {
            flush();
            if (copyQuarterTurned(texture, world, local, uv, color)) return;
        }
        if (rotatedCopies_ && texture && texture->sdl()) {
            flush();
            if (copyRotated(texture, world, local, uv, color)) return;
        }
    }
    switchTexture(texture);
    const float tw = texture ? texture->stored().width : 1.0f;
    const float th = texture ? texture->stored().height : 1.0f;
    // Corners in node space (y up); texture rows run top-down.
    const Vec2 p[4] = {{local.minX(), local.maxY()},
                       {local.maxX(), local.maxY()},
                       {local.maxX(), local.minY()},
                       {local.minX(), local.minY()}};
    const Vec2 t[4] = {{uv.minX() / tw, uv.minY() / th},
                       {uv.maxX() / tw, uv.minY() / th},
                       {uv.maxX() / tw, uv.maxY() / th},
                       {uv.minX() / tw, uv.maxY() / th}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        Vec2 w = world.apply(p[i]);
        vertices_.push_back({w.x * scaleX_, pixelHeight_ - w.y * scaleY_, color.r, color.g, color.b,
                             color.a, t[i].x, t[i].y});
    }
    const int idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices_.insert(indices_.end(), idx, idx + 6);
}

void RenderContext::drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                                  const int* indices, int indexCount) {
    noteTexture(texture);
    // uv in picture pixels, as for quads; a trimmed picture's texture starts at its box.
    const Rect box = texture ? texture->stored() : Rect{0, 0, 1, 1};
    if (box.width <= 0 || box.height <= 0) return;
    switchTexture(texture);
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < count; ++i) {
        const Vertex& s = vertices[i];
        vertices_.push_back({s.position.x * scaleX_, pixelHeight_ - s.position.y * scaleY_,
                             s.color.r, s.color.g, s.color.b, s.color.a,
                             (s.uv.x - box.x) / box.width, (s.uv.y - box.y) / box.height});
    }
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void RenderContext::flush() {
    if (!indices_.empty()) {
        SDL_Texture* tex = batchTexture_ ? batchTexture_->sdl() : nullptr;
        if (tex) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            // Copies leave their tint on the texture; triangles carry it per vertex.
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            if (tex == modTexture_) modTexture_ = nullptr;
            if (recording_) {
                record(DrawCall::Op::TextureBlend, tex)->blend = SDL_BLENDMODE_BLEND;
                record(DrawCall::Op::ColorMod, tex)->color = {255, 255, 255, 255};
                record(DrawCall::Op::AlphaMod, tex)->color = {255, 255, 255, 255};
            }
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, tex, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        if (recording_) {
            record(DrawCall::Op::DrawBlend)->blend = SDL_BLENDMODE_BLEND;
            auto* c = record(DrawCall::Op::Geometry, tex);
            c->vertices = vertices_;
            c->indices = indices_;
        }
        ++stats_.batches;
    }
    vertices_.clear();
    indices_.clear();
    batchOpen_ = false;
}

void RenderContext::end() {
    flush();
    if (frameTarget_) {
        setTarget(nullptr);
        const SDL_Rect all{0, 0, targetW_, targetH_}, out{0, 0, outputW_, outputH_};
        copy(frameTarget_, all, out);
        frameTarget_ = nullptr;
    }
}

namespace {
SDL_Rect asRect(const int (&r)[4]) {
    return {r[0], r[1], r[2], r[3]};
}
}  // namespace

void replayDrawCalls(SDL_Renderer* r, const std::vector<DrawCall>& calls) {
    using Op = DrawCall::Op;
    for (const auto& c : calls) {
        switch (c.op) {
            case Op::DrawColor:
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                break;
            case Op::DrawBlend:
                SDL_SetRenderDrawBlendMode(r, static_cast<SDL_BlendMode>(c.blend));
                break;
            case Op::Clear:
                SDL_RenderClear(r);
                break;
            case Op::FillRect: {
                const SDL_Rect d = asRect(c.dst);
                SDL_RenderFillRect(r, &d);
                break;
            }
            case Op::ColorMod:
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                break;
            case Op::AlphaMod:
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                break;
            case Op::TextureBlend:
                SDL_SetTextureBlendMode(c.texture, static_cast<SDL_BlendMode>(c.blend));
                break;
            case Op::Copy: {
                const SDL_Rect s = asRect(c.src), d = asRect(c.dst);
                SDL_RenderCopy(r, c.texture, &s, &d);
                break;
            }
            case Op::CopyEx: {
                const SDL_Rect s = asRect(c.src), d = asRect(c.dst);
                SDL_RenderCopyEx(r, c.texture, &s, &d, 0.0, nullptr,
                                 static_cast<SDL_RendererFlip>(c.flip));
                break;
            }
            case Op::CopyExF: {
                const SDL_Rect s = asRect(c.src);
                const SDL_FRect d{c.dstF[0], c.dstF[1], c.dstF[2], c.dstF[3]};
                SDL_RenderCopyExF(r, c.texture, &s, &d, c.angle, nullptr,
                                  static_cast<SDL_RendererFlip>(c.flip));
                break;
            }
            case Op::Target:
                SDL_SetRenderTarget(r, c.texture);
                break;
            case Op::Geometry:
                SDL_RenderGeometry(r, c.texture,
                                   reinterpret_cast<const SDL_Vertex*>(c.vertices.data()),
                                   static_cast<int>(c.vertices.size()), c.indices.data(),
                                   static_cast<int>(c.indices.size()));
                break;
        }
    }
}

DrawCall* RenderContext::record(DrawCall::Op op, SDL_Texture* texture) {
    recording_->emplace_back();
    DrawCall& c = recording_->back();
    c.op = op;
    c.texture = texture;
    return &c;
}

}  // namespace fen
