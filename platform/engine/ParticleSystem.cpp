/*
 * Simulates world-space particles and turns them into quads. Update feeds the frame's delta to
 * Simulate, which ages and moves live particles, drops expired ones, then emits new ones from the
 * rate and the bursts and handles the end of the cycle; CollectQuads draws on what is left. A
 * stopped system still moves the particles it has. All random draws share one generator state, so
 * their order decides how a seeded run looks. When the particle list turns from empty to filled or
 * back, BoundsChanged is called.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The low 24 bits over 2^24 fit a float exactly, so the result runs from 0 to just below 1. The
// state must not be 0, since the shifts would keep it there; SetSeed turns 0 into 1.
float ParticleSystem::Random01() {
    // xorshift32: deterministic per system, so headless runs repeat exactly.
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    return (_rng & 0xFFFFFF) / float(0x1000000);
}

// An unset minimum returns the constant without a draw, so setting one shifts the later random
// values of a seeded run.
float ParticleSystem::RandomIn(const std::optional<float>& min, float max) {
    if (!min) return max;
    return *min + (max - *min) * Random01();
}

Color ParticleSystem::StartColor() {
    const auto& keys = _main.startColorGradient;
    if (keys.empty()) return _main.startColor;
    if (keys.size() == 1) return keys.front();
    // With three keys and a draw of 0.75, at is 1.5, so i is 1 and the colour lies halfway between
    // the last two keys. The cap on i keeps i + 1 inside the list.
    const float at = Random01() * static_cast<float>(keys.size() - 1);
    const size_t i = std::min(static_cast<size_t>(at), keys.size() - 2);
    return Color::Lerp(keys[i], keys[i + 1], at - static_cast<float>(i));
}

void ParticleSystem::Awake() {
    if (_main.playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
    // A call while playing does not restart the cycle. After a Stop the clock, the emission
    // remainder and the bursts start over, while live particles stay.
    if (_playing) return;
    _playing = true;
    _time = 0.f;
    _emitDebt = 0.f;
    _nextBurst = 0;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    if (_particles.empty()) return;
    _particles.clear();
    BoundsChanged();
}

// On false, out is left untouched.
bool ParticleSystem::WorldBounds(Rect& out) {
    if (!_particles.empty()) return false;
    const Transform* t = GetTransform();
    const Vector3 at = t ? t->Position() : Vector3{};
    out = {at.x, at.y, 0.f, 0.f};
    return true;
}

void ParticleSystem::Emit(int count) {
    const Transform* t = GetTransform();
    const Vector3 origin = t ? t->Position() : Vector3{};
    const Quaternion rot = t ? t->Rotation() : Quaternion{};
    float scale = 1.f;
    if (_main.scaleWithTransform && t) {
        // Averages x and y without their signs, so a mirrored object keeps a positive size: 2 and
        // -4 give 3.
        const Vector3 s = t->LossyScale();
        scale = (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
    }
    const bool wasEmpty = _particles.empty();
    // Stops quietly at maxParticles, so fewer than count may appear.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _main.maxParticles; ++i) {
        // Spreads evenly to both sides of up: with an angle of 25, a draw of 0.75 gives 12.5
        // degrees.
        const float a = (Random01() * 2.f - 1.f) * _shape.angle * Mathf::Deg2Rad;
        const Vector3 dir = rot * Vector3{-std::sin(a), std::cos(a), 0};
        const float r = _shape.radius * Random01() * scale;
        const float ra = Random01() * 2.f * Mathf::PI;
        const Vector3 offset = rot * Vector3{std::cos(ra) * r, std::sin(ra) * r, 0};
        const float speed = RandomIn(_main.startSpeedMin, _main.startSpeed) * scale;
        // The floor keeps the lifetime above zero, as CollectQuads divides by it.
        const float lifetime = std::max(0.01f, RandomIn(_main.startLifetimeMin, _main.startLifetime));
        const float size = RandomIn(_main.startSizeMin, _main.startSize) * scale;
        _particles.push_back({origin + offset, dir * speed, 0.f, lifetime, size, StartColor()});
    }
    // Flying particles leave the grid of boxes until the last one is gone.
    if (wasEmpty && !_particles.empty()) BoundsChanged();
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    const size_t first = _particles.size();
    Emit(count);
    // Changes only the particles just appended. The overrides are taken as given, without the
    // transform's scale.
    for (size_t i = first; i < _particles.size(); ++i) {
        Particle& p = _particles[i];
        if (params.position) p.position = *params.position;
        if (params.velocity) p.velocity = *params.velocity;
        if (params.startSize) p.size = *params.startSize;
        if (params.startColor) p.color = *params.startColor;
        if (params.rotation3D) p.rotation = params.rotation3D->z;
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f) return;
    const bool hadParticles = !_particles.empty();
    const Vector3 gravity{0, -9.81f * _main.gravityModifier, 0};
    // Held at 0 or above: drag 3 over 0.5 s would give -0.5 and throw particles backwards.
    const float keep = _main.drag > 0.f ? std::max(0.f, 1.f - _main.drag * dt) : 1.f;
    for (auto& p : _particles) {
        p.age += dt;
        // Velocity changes before position, so the new speed already counts in this step.
        p.velocity += gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(), [](auto& p) { return p.age >= p.lifetime; }),
                     _particles.end());
    if (hadParticles && _particles.empty()) BoundsChanged();
    if (!_playing) return;
    const float before = _time;
    _time += dt;
    if (_emission.enabled) {
        // Carries the fraction between steps: a rate of 10 at 0.016 s adds 0.16, so the seventh
        // step reaches 1.12, emits one and keeps 0.12.
        _emitDebt += _emission.rateOverTime * dt;
        const int n = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(n);
        // Emission follows the motion above, so new particles first move in the next step.
        Emit(n);
        // The loop ends at the first burst still ahead, so the list must be in order of time.
        while (_nextBurst < _emission.bursts.size() && _emission.bursts[_nextBurst].time <= _time) {
            if (_emission.bursts[_nextBurst].time >= before || before == 0.f) Emit(_emission.bursts[_nextBurst].count);
            ++_nextBurst;
        }
    }
    if (_time >= _main.duration) {
        if (_main.loop) {
            // Keeps the overshoot: 5.01 with a duration of 5 continues at 0.01. The floor avoids
            // fmod by zero, which gives NaN.
            _time = std::fmod(_time, std::max(_main.duration, 0.001f));
            _nextBurst = 0;
        } else {
            _playing = false;
        }
    }
}

void ParticleSystem::CollectQuads(std::vector<RenderQuad>& out) {
    const Texture* tex = _sprite ? _sprite->GetTexture().get() : Texture::White().get();
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (_sprite) {
        const Rect r = _sprite->TextureRect();
        // Pixels become texture coordinates: an x of 32 in a texture 128 wide is 0.25.
        u0 = r.x / tex->Width();
        u1 = (r.x + r.width) / tex->Width();
        v0 = r.y / tex->Height();
        v1 = (r.y + r.height) / tex->Height();
    }
    for (const auto& p : _particles) {
        const float life = p.age / p.lifetime;
        Color c = p.color;
        if (_main.endColor) c = Color::Lerp(c, *_main.endColor, life);
        // Alpha moves to endAlpha on its own, so the alpha of endColor has no effect.
        const float alpha = p.color.a + (_main.endAlpha - p.color.a) * life;
        // Half the side: size 0.2 with endSize 3 at half life gives 0.2 * 2 * 0.5 = 0.2.
        const float h = p.size * (1.f + (_main.endSize - 1.f) * life) * 0.5f;
        RenderQuad q;
        q.texture = tex;
        float xy[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        if (p.rotation != 0.f) {
            const float a = p.rotation * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
            // This c is a corner and hides the colour c, which is read again below.
            for (auto& c : xy) {
                const float x = c[0], y = c[1];
                c[0] = x * cs - y * sn;
                c[1] = x * sn + y * cs;
            }
        }
        // Same corner order as xy, so the picture turns with the quad.
        const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        for (int i = 0; i < 4; ++i)
            q.corners[i] = {p.position.x + xy[i][0],
                            p.position.y + xy[i][1],
                            p.position.z,
                            uv[i][0],
                            uv[i][1],
                            c.r,
                            c.g,
                            c.b,
                            alpha};
        out.push_back(q);
    }
}

}  // namespace engine
