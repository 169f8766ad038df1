#include "platform/render/prepared_copies.h"

#include <SDL.h>

#include <algorithm>
#include <bit>

namespace fen {

namespace {
// Every live cache, for forgetTexture (there is one per renderer, so one in practice).
std::vector<PreparedCopies*>& caches() {
    static std::vector<PreparedCopies*> all;
    return all;
}

uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
}  // namespace

PreparedCopies::PreparedCopies(SDL_Renderer* renderer)
    : renderer_(renderer), available_(renderer && SDL_RenderTargetSupported(renderer)) {
    if (available_) slots_.resize(kSlots);
    caches().push_back(this);
}

PreparedCopies::~PreparedCopies() {
    clear();
    std::erase(caches(), this);
}

void PreparedCopies::forgetTexture(uint64_t textureId) {
    for (PreparedCopies* c : caches()) {
        if (c->count_ == 0) continue;
        for (size_t i = 0; i < c->slots_.size();) {
            if (c->slots_[i].used && c->slots_[i].key.texture == textureId)
                c->erase(i);  // an entry may have moved into i: look at it again
            else
                ++i;
        }
    }
}

size_t PreparedCopies::home(const Key& k) {
    uint64_t h = k.texture * 0xff51afd7ed558ccdull;
    h = mix(h,
            static_cast<uint64_t>(static_cast<uint32_t>(k.sx)) << 32 | static_cast<uint32_t>(k.sy));
    h = mix(h,
            static_cast<uint64_t>(static_cast<uint32_t>(k.sw)) << 32 | static_cast<uint32_t>(k.sh));
    h = mix(h,
            static_cast<uint64_t>(static_cast<uint32_t>(k.w)) << 32 | static_cast<uint32_t>(k.h));
    h = mix(h, static_cast<uint64_t>(k.turn) << 8 | static_cast<uint64_t>(k.flip));
    if (k.angle != 0) {
        h = mix(h, std::bit_cast<uint64_t>(k.angle));
    }
    return static_cast<size_t>(h ^ (h >> 29)) & (kSlots - 1);
}

PreparedCopies::Slot* PreparedCopies::find(const Key& key) {
    for (size_t i = home(key);; i = (i + 1) & (kSlots - 1)) {
        Slot& s = slots_[i];
        if (!s.used) return nullptr;
        if (s.key == key) return &s;
    }
}

void PreparedCopies::erase(size_t i) {
    Slot& gone = slots_[i];
    if (gone.copy) {
        SDL_DestroyTexture(gone.copy);
        const size_t bytes = static_cast<size_t>(gone.key.w) * static_cast<size_t>(gone.key.h) * 4;
        bytes_ -= bytes;
        if (gone.scaled) scaledBytes_ -= bytes;
    }
    gone = Slot{};
    --count_;
    // Linear probing without tombstones: later entries of the run move back over the hole
    // when their home lies at or before it.
    size_t hole = i;
    for (size_t j = (i + 1) & (kSlots - 1); slots_[j].used; j = (j + 1) & (kSlots - 1)) {
        const size_t h = home(slots_[j].key);
        const bool reachable = hole <= j ? (h <= hole || h > j) : (h <= hole && h > j);
        if (reachable) {
            slots_[hole] = slots_[j];
            slots_[j] = Slot{};
            hole = j;
        }
    }
}

void PreparedCopies::beginFrame() {
    if (!available_) return;
    ++frame_;
    if (count_ == 0) return;
    for (size_t i = 0; i < slots_.size();) {
        const Slot& s = slots_[i];
        // A size asked for last frame may still be holding; one older never held.
        const bool stale =
            s.used && (s.copy ? frame_ - s.lastFrame > kKeepFrames : frame_ - s.lastFrame > 1);
        if (stale)
            erase(i);  // an entry may have moved into i: look at it again
        else
            ++i;
    }
}

SDL_Texture* PreparedCopies::get(const Key& key, const Recipe& recipe) {
    if (!available_ || key.w <= 0 || key.h <= 0) return nullptr;
    Slot* s = find(key);
    if (!s) {
        // Asked for the first time: noted, prepared only if asked for again next frame.
        if (count_ >= kSlots / 2) return nullptr;
        size_t i = home(key);
        while (slots_[i].used) i = (i + 1) & (kSlots - 1);
        Slot& fresh = slots_[i];
        fresh.used = true;
        fresh.key = key;
        fresh.lastFrame = frame_;
        fresh.streak = 1;
        fresh.scaled = recipe.optional();
        ++count_;
        return nullptr;
    }
    if (s->lastFrame != frame_) {
        s->streak = s->lastFrame + 1 == frame_ ? s->streak + 1 : 1;
        s->lastFrame = frame_;
    }
    if (s->copy) return s->copy;
    if (s->streak < (recipe.optional() ? kHoldFrames : kTurnHoldFrames)) return nullptr;
    // Room is made first: letting other copies go moves entries of the table, this one too.
    const size_t bytes = static_cast<size_t>(key.w) * static_cast<size_t>(key.h) * 4;
    if (!makeRoom(bytes, recipe.optional())) {
        s->streak = 0;  // no room: try again once it has held as long again
        return nullptr;
    }
    s = find(key);
    if (!s) return nullptr;
    s->copy = prepare(key, recipe);
    s->scaled = recipe.optional();
    if (!s->copy) s->streak = 0;
    return s->copy;
}

bool PreparedCopies::makeRoom(size_t bytes, bool scaled) {
    if (bytes > kMaxBytes || (scaled && bytes > kMaxScaledTotal)) return false;
    for (;;) {
        const bool overAll = bytes_ + bytes > kMaxBytes;
        const bool overScaled = scaled && scaledBytes_ + bytes > kMaxScaledTotal;
        if (!overAll && !overScaled) return true;
        // The copy drawn longest ago goes first (a scaled one when only those are over);
        // none drawn this frame or the last goes (it is likely still to come this frame).
        size_t oldest = slots_.size();
        for (size_t i = 0; i < slots_.size(); ++i) {
            const Slot& s = slots_[i];
            if (s.used && s.copy && frame_ - s.lastFrame > 1 && (overAll || s.scaled) &&
                (oldest == slots_.size() || s.lastFrame < slots_[oldest].lastFrame))
                oldest = i;
        }
        if (oldest == slots_.size()) return false;
        erase(oldest);
    }
}

SDL_Texture* PreparedCopies::prepare(const Key& key, const Recipe& r) {
    Uint32 format = 0;
    if (!r.source || SDL_QueryTexture(r.source, &format, nullptr, nullptr, nullptr) != 0)
        return nullptr;
    const size_t bytes = static_cast<size_t>(key.w) * static_cast<size_t>(key.h) * 4;
    const bool scaled = r.optional();
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!copy) return nullptr;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(r.source, &scale);
    SDL_SetTextureScaleMode(copy, scale);

    // The source's pixels go over unchanged (no blending, no tint); the drawing state is put
    // back afterwards.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND, drawBlend = SDL_BLENDMODE_NONE;
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255, dr = 0, dg = 0, db = 0, da = 0;
    SDL_GetTextureBlendMode(r.source, &blend);
    SDL_GetTextureColorMod(r.source, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(r.source, &ca);
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
    SDL_GetRenderDrawColor(renderer_, &dr, &dg, &db, &da);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);

    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(r.source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(r.source, 255, 255, 255);
    SDL_SetTextureAlphaMod(r.source, 255);
    const SDL_Rect src{r.rect[0], r.rect[1], r.rect[2], r.rect[3]};
    if (r.angle != 0) {
        const SDL_FRect dst{r.at[0], r.at[1], r.at[2], r.at[3]};
        SDL_RenderCopyExF(renderer_, r.source, &src, &dst, r.angle, nullptr,
                          static_cast<SDL_RendererFlip>(r.flip));
    } else if (r.turn == 0 && r.flip == 0) {
        const SDL_Rect dst{0, 0, key.w, key.h};
        SDL_RenderCopy(renderer_, r.source, &src, &dst);
    } else {
        // The unturned rectangle at the origin, turned about a centre that maps it exactly
        // onto the copy's whole pixels: (h/2, h/2) for a quarter turn clockwise, (w/2, w/2)
        // the other way (w x h unturned). Centred on the copy instead, a picture whose sides
        // differ by an odd number lands on half pixels, and SDL moves it a pixel over.
        const bool across = r.turn == 90 || r.turn == 270;
        const float w = static_cast<float>(across ? key.h : key.w);
        const float h = static_cast<float>(across ? key.w : key.h);
        const SDL_FRect dst{0, 0, w, h};
        const float c = r.turn == 90 ? 0.5f * h : r.turn == 270 ? 0.5f * w : 0.0f;
        const SDL_FPoint centre{across ? c : 0.5f * w, across ? c : 0.5f * h};
        SDL_RenderCopyExF(renderer_, r.source, &src, &dst, r.turn, &centre,
                          static_cast<SDL_RendererFlip>(r.flip));
    }
    SDL_SetRenderTarget(renderer_, target);

    SDL_SetTextureBlendMode(r.source, blend);
    SDL_SetTextureColorMod(r.source, cr, cg, cb);
    SDL_SetTextureAlphaMod(r.source, ca);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    SDL_SetRenderDrawColor(renderer_, dr, dg, db, da);
    bytes_ += bytes;
    if (scaled) scaledBytes_ += bytes;
    ++made_;
    return copy;
}

void PreparedCopies::clear() {
    for (Slot& s : slots_) {
        if (s.copy) SDL_DestroyTexture(s.copy);
        s = Slot{};
    }
    bytes_ = 0;
    scaledBytes_ = 0;
    count_ = 0;
}

}  // namespace fen
