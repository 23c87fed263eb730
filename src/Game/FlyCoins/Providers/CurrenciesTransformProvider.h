#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Game::FlyCoins::Providers {

/// Where flying icons land: the screen that shows the counters registers them when it
/// opens. Held by handle, so a counter gone with its window reads as unset.
class CurrenciesTransformProvider {
public:
    engine::Transform* SoftTarget() const { return _softTarget.Get(); }
    engine::Transform* HardTarget() const { return _hardTarget.Get(); }
    engine::Transform* ResourcesTarget() const { return _resourcesTarget.Get(); }

    void SetupSoftTarget(engine::Transform* target) { _softTarget = target; }
    void SetupHardTarget(engine::Transform* target) { _hardTarget = target; }
    void SetupResourcesTarget(engine::Transform* target) { _resourcesTarget = target; }

private:
    engine::Handle<engine::Transform> _softTarget;
    engine::Handle<engine::Transform> _hardTarget;
    engine::Handle<engine::Transform> _resourcesTarget;
};

}  // namespace Game::FlyCoins::Providers
