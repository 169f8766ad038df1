#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/random.h"
#include "platform/render/particle_description.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace fen {

// An emitter: particles are born at `emissionRate` a second up to `totalParticles` alive,
// live `life` seconds, fly off at `speed` along `angle` (degrees, 0 = right, 90 = up) under
// `gravity`, grow from start to end size and fade from start to end colour. Positions are
// in the emitter's own space, so moving the emitter moves its cloud.
class ParticleSystem : public Node {
  public:
    ParticleSystem();
    static std::shared_ptr<ParticleSystem> create(const std::string& texturePath,
                                                  int totalParticles);
    // An emitter as a particle description file at `path` makes it; a missing or broken file
    // gives a placeholder emitter that draws nothing (the load logs it once).
    static std::shared_ptr<ParticleSystem> createFromFile(const std::string& path);
    static std::shared_ptr<ParticleSystem> create(const ParticleDescription& description);

    int totalParticles = 100;
    float emissionRate = 10;  // particles a second; 0 = totalParticles / life
    float duration = -1;      // seconds of emission; -1 forever
    float life = 1, lifeVar = 0;
    float startSize = 16, startSizeVar = 0;
    float endSize = -1;  // -1: keeps the start size
    ParticleColor startColor, endColor;
    ParticleColor startColorVar{0, 0, 0, 0}, endColorVar{0, 0, 0, 0};
    bool hasEndColor = false;  // false: keeps the start colour
    Vec2 posVar;               // births spread +- this around the emitter's origin
    Vec2 gravity;              // points a second squared
    float speed = 0, speedVar = 0;
    float angle = 90, angleVar = 0;
    bool autoRemoveOnFinish = false;

    void setTexture(const std::string& path);
    void setTexture(TexturePtr texture);
    const TexturePtr& texture() const { return texture_; }

    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void onEnter() override;
    void update(float dt) override;
    void draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) override;
    void inspect(NodeInfo& info) const override;

  private:
    struct Particle {
        Vec2 pos, vel;
        float age = 0, life = 1;
        float size = 0, sizeStep = 0;
        ParticleColor color, colorStep;
    };
    float spread();  // uniform in [-1, 1]
    void emit();

    TexturePtr texture_;
    std::string picture_;
    std::vector<Particle> particles_;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
    // Its own generator, so effects never shift the game's seeded sequence.
    Rand48 rng_;
};

// A parent for many emitters that share one texture: drawn one after another, their quads
// go to the renderer as one batch. Its capacity is the most particles its emitters may hold
// together (the sum of their totals), so a batch's cost per frame has a known ceiling.
class ParticleBatchNode : public Node {
  public:
    static constexpr int kDefaultCapacity = 500;
    explicit ParticleBatchNode(TexturePtr texture = nullptr, int capacity = kDefaultCapacity);
    static std::shared_ptr<ParticleBatchNode> create(const std::string& texturePath,
                                                     int capacity = kDefaultCapacity);
    const TexturePtr& texture() const { return texture_; }
    int capacity() const { return capacity_; }
    // Particles the emitters now in the batch may hold together.
    int reserved() const;
    // Adds an emitter and gives it the batch's texture; an emitter that would take the batch
    // over its capacity is refused (false) with a log line.
    bool addEmitter(std::shared_ptr<ParticleSystem> emitter, int z = 0);
    void inspect(NodeInfo& info) const override;

  private:
    TexturePtr texture_;
    int capacity_;
};

}  // namespace fen
