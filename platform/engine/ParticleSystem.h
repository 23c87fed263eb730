#pragma once

#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Simple world-space particles: emitted at the transform within a cone around its up
/// axis, moved by speed and gravity, faded over their lifetime, drawn as sprite quads.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0.f;
        int count = 10;
    };
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 1.f;
        float startSpeed = 2.f;
        float startSize = 0.2f;
        Color startColor = Color::White();
        float endAlpha = 0.f;  // alpha at the end of a particle's life
        float gravityModifier = 0.f;
        int maxParticles = 1000;
        // Ranges: when set, each particle draws its value between this and the field
        // above, which stays the largest value (a constant when unset).
        std::optional<float> startLifetimeMin;
        std::optional<float> startSpeedMin;
        std::optional<float> startSizeMin;
        /// Random-colour mode: when not empty, each particle takes the colour at a random
        /// point of these evenly spaced keys instead of `startColor`.
        std::vector<Color> startColorGradient;
        /// Colour a particle turns to over its life (alpha follows `endAlpha`).
        std::optional<Color> endColor;
        float endSize = 1.f;  // size factor at the end of a particle's life
        float drag = 0.f;     // share of its speed a particle loses per second
        /// Sizes, speeds and the emission disc follow the transform's world scale.
        bool scaleWithTransform = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        std::vector<Burst> bursts;
    };
    /// Values of one emission call that override the modules' (unset: as configured).
    struct EmitParams {
        std::optional<Vector3> position;
        std::optional<Vector3> velocity;
        std::optional<float> startSize;
        std::optional<Color> startColor;
        /// Euler angles in degrees; the quad turns by z.
        std::optional<Vector3> rotation3D;
    };
    /// One live particle, as the renderer draws it.
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime, size;
        Color color;
        float rotation = 0.f;  // degrees about z
    };
    struct ShapeModule {
        float radius = 0.f;  // emission disc radius
        float angle = 25.f;  // half-angle of the cone around up, degrees
    };

    MainModule& Main() { return _main; }
    EmissionModule& Emission() { return _emission; }
    ShapeModule& Shape() { return _shape; }
    void SetSprite(std::shared_ptr<Sprite> s) { _sprite = std::move(s); }
    void SetSeed(uint32_t seed) { _rng = seed ? seed : 1; }

    void Play();
    /// Stops emitting; live particles fade out unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    /// Emits `count` particles with `params` over the configured values.
    void Emit(const EmitParams& params, int count);
    const std::vector<Particle>& Particles() const { return _particles; }
    bool IsPlaying() const { return _playing; }
    /// Playing or still showing particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    float PlaybackTime() const { return _time; }
    /// Advances by `dt` seconds (Update calls it with the scaled delta).
    void Simulate(float dt);

    void CollectQuads(std::vector<RenderQuad>& out) override;
    /// A point at the system while it shows no particle; none while particles fly.
    bool WorldBounds(Rect& out) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float Random01();
    float RandomIn(const std::optional<float>& min, float max);
    Color StartColor();

    MainModule _main;
    EmissionModule _emission;
    ShapeModule _shape;
    std::shared_ptr<Sprite> _sprite;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0.f;
    float _emitDebt = 0.f;
    size_t _nextBurst = 0;
    uint32_t _rng = 0x9E3779B9u;
};

}  // namespace engine
