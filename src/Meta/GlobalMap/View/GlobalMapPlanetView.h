#pragma once

#include "Meta/GlobalMap/Data/GlobalMapPlanetData.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetResourcesView.h"
#include "Utils/Pools/PoolableObject.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <optional>
#include <string>

namespace Meta::GlobalMap::View {

/// One planet on the map: its sprite or locked look, its resource strip and the box taps
/// hit. Only a planet some camera draws takes taps.
class GlobalMapPlanetView final : public Utils::Pools::PoolableObject {
public:
    engine::Handle<engine::Transform> planetTransform;
    engine::Handle<engine::Transform> planetRootTransform;
    engine::Handle<engine::BoxCollider> boxCollider;  // on the layer "GlobalMapElement"
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<GlobalMapPlanetResourcesView> resourcesView;
    engine::Handle<engine::GameObject> lockedPlanetRoot;
    /// The locked look's renderer; drawn instead of the sprite, so it also counts as visible.
    engine::Handle<engine::SpriteRenderer> lockedRenderer;

    /// The data shown; none before the first set-up.
    const std::optional<Data::GlobalMapPlanetData>& PlanetData() const { return _planetData; }
    /// The shown planet's id; empty before the first set-up.
    std::string PlanetId() const { return _planetData ? _planetData->id : std::string(); }

    void InitializePlanetData(const Data::GlobalMapPlanetData& data);
    void UpdatePlanetRootScale(const Data::GlobalMapPlanetData& data);
    void InitializePlanetViewData(std::shared_ptr<engine::Sprite> sprite);
    void UpdateIsLocked(bool isLocked);
    void MakeInteractive(bool interactive) { SetComponentsEnabled(interactive); }
    void SetComponentsEnabled(bool enabled);
    /// Tweens the view's own scale to `scale` over `duration` seconds.
    tween::Tween Scale(float scale, float duration);
    void ScaleInstantly(float scale);

protected:
    void OnEnable() override;
    void OnVisibilityCheck() override;

private:
    std::optional<Data::GlobalMapPlanetData> _planetData;
    bool _seen = false;
};

}  // namespace Meta::GlobalMap::View
