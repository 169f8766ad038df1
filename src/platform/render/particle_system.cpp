/*
 * Simulates and draws particle emitters, and groups emitters under a parent with a particle
 * budget. The factories fill an emitter's public settings; entering the scene schedules update,
 * which gives birth to particles, ages and moves them, and draw then paints what is left as
 * textured quads. Settings are read at birth and copied into each particle as velocities and steps
 * per second, so later changes touch only new particles, except gravity, which is read on each
 * update. Stopping ends births but lets living particles run out.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/log.h"
#include "platform/render/render_context.h"
#include "platform/render/texture_cache.h"

namespace fen {

// The fixed seed makes two emitters with equal settings and equal time steps throw the same
// particles. resetSystem doesn't reseed, so a restarted emitter carries on through the sequence.
ParticleSystem::ParticleSystem() {
    setAnchorPoint({0, 0});
    rng_.seed(0x5eed);
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& texturePath,
                                                       int totalParticles) {
    auto p = Node::make<ParticleSystem>();
    p->totalParticles = std::max(0, totalParticles);
    p->setTexture(texturePath);
    return p;
}

std::shared_ptr<ParticleSystem> ParticleSystem::createFromFile(const std::string& path) {
    if (auto d = loadParticleDescription(path)) return create(*d);
    auto p = Node::make<ParticleSystem>();
    // With a total of 0 update never emits. The description's path is kept as the picture so that
    // inspect can still tell which effect this was.
    p->totalParticles = 0;
    p->picture_ = path;
    return p;
}

// Copies field by field, so a setting added to ParticleDescription has no effect until it is
// copied here too.
std::shared_ptr<ParticleSystem> ParticleSystem::create(const ParticleDescription& d) {
    auto p = Node::make<ParticleSystem>();
    p->totalParticles = std::max(0, d.totalParticles);
    p->emissionRate = d.emissionRate;
    p->duration = d.duration;
    p->life = d.life;
    p->lifeVar = d.lifeVar;
    p->startSize = d.startSize;
    p->startSizeVar = d.startSizeVar;
    p->endSize = d.endSize;
    p->startColor = d.startColor;
    p->startColorVar = d.startColorVar;
    p->hasEndColor = d.hasEndColor;
    p->endColor = d.endColor;
    p->endColorVar = d.endColorVar;
    p->posVar = d.posVar;
    p->gravity = d.gravity;
    p->speed = d.speed;
    p->speedVar = d.speedVar;
    p->angle = d.angle;
    p->angleVar = d.angleVar;
    p->autoRemoveOnFinish = d.autoRemoveOnFinish;
    p->setTexture(d.texture);
    return p;
}

void ParticleSystem::setTexture(const std::string& path) {
    texture_ = TextureCache::shared().addImage(path);
    picture_ = path;
}

void ParticleSystem::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    // A null texture stops drawing but leaves the last picture name for inspect.
    if (texture_) picture_ = texture_->path();
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    emitCounter_ = 0;
    elapsed_ = 0;
    active_ = true;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

float ParticleSystem::spread() {
    // Dividing by 2^30 maps 0 to -1 and 2^30 to 0. The largest values round up to 2^31 as floats
    // and give exactly 1.
    return static_cast<float>(rng_.next()) / 1073741824.0f - 1.0f;  // next() < 2^31
}

void ParticleSystem::emit() {
    Particle p;
    // The floor keeps the divisions by p.life below finite: life 1 with lifeVar 1.5 can come out
    // at -0.5 and becomes 0.001.
    p.life = std::max(0.001f, life + lifeVar * spread());
    p.pos = {posVar.x * spread(), posVar.y * spread()};
    const float a = (angle + angleVar * spread()) * std::numbers::pi_v<float> / 180.0f;
    const float v = speed + speedVar * spread();
    p.vel = {std::cos(a) * v, std::sin(a) * v};
    p.size = std::max(0.0f, startSize + startSizeVar * spread());
    const float end = endSize < 0 ? p.size : endSize;
    // Change per second: from size 16 to 4 over 2 seconds is -6. Without an end size the step is
    // 0.
    p.sizeStep = (end - p.size) / p.life;
    auto pick = [this](const ParticleColor& c, const ParticleColor& var) {
        auto one = [this](float x, float dx) { return std::clamp(x + dx * spread(), 0.0f, 1.0f); };
        return ParticleColor{one(c.r, var.r), one(c.g, var.g), one(c.b, var.b), one(c.a, var.a)};
    };
    p.color = pick(startColor, startColorVar);
    // Falls back to the colour just picked, not to startColor, so the steps are exactly 0 and a
    // varied particle keeps its own shade.
    const ParticleColor e = hasEndColor ? pick(endColor, endColorVar) : p.color;
    p.colorStep = {(e.r - p.color.r) / p.life, (e.g - p.color.g) / p.life,
                   (e.b - p.color.b) / p.life, (e.a - p.color.a) / p.life};
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_) {
        // With no rate set, births balance deaths: 100 particles living 2 seconds need 50 a
        // second.
        const float rate = emissionRate > 0
                               ? emissionRate
                               : static_cast<float>(totalParticles) / std::max(0.001f, life);
        // Fractions carry over between frames: at 100 a second a step of 0.016 adds 1.6, so one is
        // born and 0.6 waits.
        emitCounter_ += dt * rate;
        while (emitCounter_ >= 1.0f && particleCount() < totalParticles) {
            emit();
            emitCounter_ -= 1.0f;
        }
        // While the emitter is full the debt is held at one particle; otherwise a long full spell
        // would end in a burst.
        if (particleCount() >= totalParticles) emitCounter_ = std::min(emitCounter_, 1.0f);
        elapsed_ += dt;
        // Tested after the births, so a duration of 0 still emits what one update allows.
        if (duration >= 0 && elapsed_ >= duration) stopSystem();
    }
    // Swap-and-pop: order of particles does not matter for drawing.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The index stays put, because the particle moved in from the back has not been
            // updated yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position: from rest, gravity -100 and dt 0.1 give velocity -10
        // and a move of -1 in the same step.
        p.vel += gravity * dt;
        p.pos += p.vel * dt;
        p.size = std::max(0.0f, p.size + p.sizeStep * dt);
        p.color.r += p.colorStep.r * dt;
        p.color.g += p.colorStep.g * dt;
        p.color.b += p.colorStep.b * dt;
        p.color.a += p.colorStep.a * dt;
        ++i;
    }
    // Kept last, since leaving the parent may release the last reference to this emitter.
    if (!active_ && particles_.empty() && autoRemoveOnFinish) removeFromParent(true);
}

void ParticleSystem::draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) {
    if (!texture_ || displayedOpacity == 0) return;
    const Rect uv{0, 0, static_cast<float>(texture_->width()),
                  static_cast<float>(texture_->height())};
    const Color3 tint = color();
    auto channel = [](float v, uint8_t k) {
        // Adding 0.5 rounds to nearest: 0.5 of 255 is 127.5 and becomes 128. The clamp catches
        // colours that overshot their end value in the last step.
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * static_cast<float>(k) + 0.5f);
    };
    for (const Particle& p : particles_) {
        // A particle's position is its centre, so the quad starts half a size to the left and
        // below.
        const float h = p.size * 0.5f;
        const Color4 c{channel(p.color.r, tint.r), channel(p.color.g, tint.g),
                       channel(p.color.b, tint.b), channel(p.color.a, displayedOpacity)};
        if (c.a == 0) continue;
        ctx.drawQuad(texture_.get(), world, {p.pos.x - h, p.pos.y - h, p.size, p.size}, uv, c);
    }
}

void ParticleSystem::inspect(NodeInfo& info) const {
    info.kind = "particles";
    info.picture = picture_;
}

ParticleBatchNode::ParticleBatchNode(TexturePtr texture, int capacity)
    : texture_(std::move(texture)), capacity_(std::max(0, capacity)) {
    setAnchorPoint({0, 0});
}

std::shared_ptr<ParticleBatchNode> ParticleBatchNode::create(const std::string& texturePath,
                                                             int capacity) {
    return Node::make<ParticleBatchNode>(TextureCache::shared().addImage(texturePath), capacity);
}

// Sums the limits, not the living particles, and afresh on each call, so a removed emitter frees
// its share and a changed totalParticles counts at once.
int ParticleBatchNode::reserved() const {
    int total = 0;
    for (const NodePtr& child : children())
        if (auto* e = dynamic_cast<const ParticleSystem*>(child.get())) total += e->totalParticles;
    return total;
}

bool ParticleBatchNode::addEmitter(std::shared_ptr<ParticleSystem> emitter, int z) {
    if (!emitter) return false;
    // Checked before anything is changed, so a refused emitter keeps its own texture. With a
    // capacity of 500 and 250 reserved, another 250 still fits and 251 does not.
    if (reserved() + emitter->totalParticles > capacity_) {
        log("PARTICLES: batch full (%d of %d), emitter of %d refused", reserved(), capacity_,
            emitter->totalParticles);
        return false;
    }
    // A batch without a texture leaves the emitter's own in place.
    if (texture_) emitter->setTexture(texture_);
    addChild(emitter, z);
    return true;
}

void ParticleBatchNode::inspect(NodeInfo& info) const {
    info.kind = "particles";
    if (texture_) info.picture = texture_->path();
}

}  // namespace fen
