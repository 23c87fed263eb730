/*
 * Throws the pieces of a sprite out of a target's position, one particle each, with the piece's
 * grid cell encoded in the particle colour. Awake finds the particle system and gives it the
 * decoding material, SetEffectData then stores the config, loads the sprites and hands grid size
 * and textures to the material, and PlayEffect emits from that stored state. PlayEffect can be
 * repeated for the same data, and does nothing until data and a target have been set.
 */
#include "Game/FX/View/ExplosionParticleEffect.h"

#include "Ecs/Utils/Randomizer.h"
#include "Game/Blocks/Configs/ExplosionEffectData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Game::FX::View {

namespace {

// Snaps a channel to the nearest of 256 steps, after clamping it to 0..1: 0.25 is 63.75 steps, so
// it becomes 64/255, about 0.251.
float Byte(float v) { return std::round(std::clamp(v, 0.f, 1.f) * 255.f) / 255.f; }

}  // namespace

void ExplosionParticleEffect::Reset() { particleSystem = GetComponent<engine::ParticleSystem>(); }

void ExplosionParticleEffect::Awake() {
    if (!particleSystem) Reset();
    engine::ParticleSystem* system = particleSystem.Get();
    if (!system) return;
    if (particleColorToUvMaterial) system->SetSharedMaterial(particleColorToUvMaterial);
    // Starts from the system's own property block, so that SetEffectData adds its values to what
    // is already there.
    system->GetPropertyBlock(_materialPropertyBlock);
}

void ExplosionParticleEffect::SetEffectData(std::shared_ptr<const Blocks::Configs::ExplosionEffectData> data,
                                            engine::SpriteRenderer* targetRenderer) {
    _effectConfig = std::move(data);
    _targetRenderer = targetRenderer;
    _sprites.clear();
    // Null data clears the effect: the sprites are already dropped, and PlayEffect returns early
    // without a config.
    if (!_effectConfig) return;
    // A sprite that is not found still takes its place in the list, so list positions keep
    // matching the config's names.
    for (const auto& name : _effectConfig->sprites) _sprites.push_back(engine::SpriteLibrary::Get(name));
    _materialPropertyBlock.SetFloat(DimensionsX, static_cast<float>(_effectConfig->dimensionX));
    _materialPropertyBlock.SetFloat(DimensionsY, static_cast<float>(_effectConfig->dimensionY));
    const auto main = engine::SpriteLibrary::Get(_effectConfig->mainTexture);
    _materialPropertyBlock.SetTexture(MainTex, main ? main->GetTexture() : nullptr);
    if (!_effectConfig->explosionMaskTexture.empty())
        if (const auto mask = engine::SpriteLibrary::Get(_effectConfig->explosionMaskTexture))
            _materialPropertyBlock.SetTexture(MaskTex, mask->GetTexture());
    if (engine::ParticleSystem* system = particleSystem.Get()) {
        // Our back end draws a renderer's own texture as the main one: the pieces' sheet.
        if (main) system->SetSprite(main);
        // The values set above reach the renderer only here, since the member block is this
        // component's own working copy.
        system->SetPropertyBlock(_materialPropertyBlock);
    }
}

// With 4 columns and 2 rows, piece 1 gives r = 1/4 and g = 1 - 1/2 = 0.5, the second cell of the
// top row. Piece 5 gives r = 1/4 and g = 1 - 2/2 = 0, the cell below it. Pieces past the last row
// get a negative g, which Byte clamps to 0.
engine::Color ExplosionParticleEffect::CellColor(int index, int columns, int rows) {
    const int cx = std::max(columns, 1), cy = std::max(rows, 1);
    const float r = static_cast<float>(index % cx) / static_cast<float>(cx);
    const float g = 1.f - static_cast<float>(index / cx + 1) / static_cast<float>(cy);
    return {Byte(r), Byte(g), 0.f, 1.f};
}

void ExplosionParticleEffect::PlayEffect() {
    engine::ParticleSystem* system = particleSystem.Get();
    const engine::SpriteRenderer* target = _targetRenderer.Get();
    // The target is held by handle and may be gone by the time the effect plays, so it is checked
    // on each play.
    if (!system || !target || !_effectConfig || countParts <= 0) return;
    // Grids of fewer than one cell count as one, so no size divides by zero.
    const int cx = std::max(_effectConfig->dimensionX, 1), cy = std::max(_effectConfig->dimensionY, 1);
    const int count = std::min<int>(countParts, static_cast<int>(_sprites.size()));
    const engine::Transform* t = target->GetTransform();
    const engine::Vector3 scale = t->LossyScale();
    const engine::Quaternion rotation = t->Rotation();
    const engine::Vector3 euler = t->EulerAngles();
    const engine::Vector3 origin = t->Position();
    for (int i = 0; i < count; ++i) {
        // A missing sprite or texture leaves the size at 0, but the piece is still emitted.
        float cell = 0.f;
        if (const auto& sprite = _sprites[static_cast<size_t>(i)];
            sprite && sprite->GetTexture() && sprite->PixelsPerUnit() > 0.f) {
            const auto& texture = *sprite->GetTexture();
            const float ppu = sprite->PixelsPerUnit();
            // World size of one cell, by its longer side because a particle has a single size. A
            // 256x256 texture at 100 pixels per unit in a 4x2 grid gives max(0.64, 1.28) = 1.28,
            // and a target scale of 1.5 makes it 1.92.
            cell = std::max(static_cast<float>(texture.Width()) / ppu / static_cast<float>(cx),
                            static_cast<float>(texture.Height()) / ppu / static_cast<float>(cy));
        }
        const float size = cell * std::max(scale.x, scale.y);
        // Drawn anew for each piece: with a range of 2 to 6, a draw of 0.25 gives 3.
        const float speed = _effectConfig->minVelocity + (_effectConfig->maxVelocity - _effectConfig->minVelocity) *
                                                             ::Ecs::Utils::Randomizer::GetChance();
        // Directions are reused in turn when there are more pieces than entries: with 4 entries,
        // piece 5 takes entry 1.
        engine::Vector2 d = partsDirection.empty()
                                ? Data::ExplosionPartData{}.Direction
                                : partsDirection[static_cast<size_t>(i) % partsDirection.size()].Direction;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Normalised so that speed alone sets how fast a piece flies. A near-zero direction would
        // divide by almost nothing, so it becomes zero and the piece gets no velocity.
        d = length > 1e-5f ? engine::Vector2{d.x / length, d.y / length} : engine::Vector2{0.f, 0.f};
        // Directions are listed in the target's own plane, so a rotated target throws its pieces
        // rotated too.
        const engine::Vector3 direction = rotation * engine::Vector3{d.x, d.y, 0.f};
        engine::ParticleSystem::EmitParams params;
        params.position = origin;
        params.startSize = size;
        params.startColor = CellColor(i, cx, cy);
        params.velocity = direction * speed;
        params.rotation3D = euler;
        system->Emit(params, 1);
    }
}

}  // namespace Game::FX::View
