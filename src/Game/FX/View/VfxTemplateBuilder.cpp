/*
 * Turns authored effect data into a prefab whose build step creates the particle systems and the
 * components that drive them. MakePrefab wraps Build in a callback, Build makes one host object
 * per system and Dress copies the authored values onto it. The first system is the main one, which
 * the components on the root point to.
 */
#include "Game/FX/View/VfxTemplateBuilder.h"

#include "Game/FX/View/ChangeableColorVfx.h"
#include "Game/FX/View/PoolableFx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"

namespace Game::FX::View {

namespace {

void Dress(engine::ParticleSystem& ps, const Configs::VfxSystemData& s, int sortingOrder) {
    auto& main = ps.Main();
    main.duration = s.duration;
    main.loop = false;
    main.playOnAwake = false;  // the factory plays it
    main.startLifetime = s.lifetimeMax;
    // The separate minimum is set only for a real range; with equal values the maximum alone gives
    // a constant. Speed and size below follow the same rule.
    if (s.lifetimeMin != s.lifetimeMax) main.startLifetimeMin = s.lifetimeMin;
    main.startSpeed = s.speedMax;
    if (s.speedMin != s.speedMax) main.startSpeedMin = s.speedMin;
    main.startSize = s.sizeMax;
    if (s.sizeMin != s.sizeMax) main.startSizeMin = s.sizeMin;
    main.startColor = s.colors.empty() ? engine::Color::White() : s.colors.front();
    // One colour is a plain start colour and no colour means white; the gradient is filled only
    // from two colours up.
    if (s.colors.size() > 1) main.startColorGradient = s.colors;
    main.endColor = s.endColor;
    main.endAlpha = s.endAlpha;
    main.endSize = s.endSize;
    main.gravityModifier = s.gravity;
    main.drag = s.drag;
    main.maxParticles = s.maxParticles;
    main.scaleWithTransform = true;
    auto& emission = ps.Emission();
    emission.rateOverTime = s.rate;
    emission.bursts.clear();
    // A burst of 0 or less adds none, which leaves the emission to the rate alone.
    if (s.burst > 0) emission.bursts.push_back({s.burstTime, s.burst});
    ps.Shape().angle = s.angle;
    ps.Shape().radius = s.radius;
    ps.SetSprite(engine::SpriteLibrary::Get(s.sprite));
    ps.SetSortingOrder(sortingOrder);
}

}  // namespace

std::shared_ptr<engine::Prefab> VfxTemplateBuilder::MakePrefab(std::string path, Configs::VfxTemplateData data) {
    // The callback owns its data, so the prefab can be built long after the caller's copy is gone.
    return std::make_shared<engine::Prefab>(std::move(path),
                                            [data = std::move(data)](engine::GameObject& root) { Build(data, root); });
}

void VfxTemplateBuilder::Build(const Configs::VfxTemplateData& data, engine::GameObject& root) {
    engine::ParticleSystem* main = nullptr;
    for (std::size_t i = 0; i < data.systems.size(); ++i) {
        const Configs::VfxSystemData& system = data.systems[i];
        engine::GameObject* host = &root;
        if (i > 0) {
            host = engine::GameObject::Create(system.name);
            // Parented with false, so the child keeps its local values, and the offset set next is
            // relative to the root.
            host->GetTransform()->SetParent(root.GetTransform(), false);
            host->GetTransform()->SetLocalPosition(system.offset);
        }
        // Each system gets its own sorting order: a base of 10 with three systems gives 10, 11 and
        // 12.
        auto* ps = host->AddComponent<engine::ParticleSystem>();
        // Later systems draw over earlier ones.
        Dress(*ps, system, data.sortingOrder + static_cast<int>(i));
        if (i == 0) main = ps;
    }
    auto* poolable = root.AddComponent<PoolableFx>();
    // Stays null when the data lists no systems.
    poolable->vfx = main;
    poolable->prewarmCount = data.prewarmCount;
    // Shares the main system, so colours chosen per play reach the root system and the children
    // keep their authored ones.
    if (data.changeableColor) root.AddComponent<ChangeableColorVfx>()->vfx = main;
}

}  // namespace Game::FX::View
