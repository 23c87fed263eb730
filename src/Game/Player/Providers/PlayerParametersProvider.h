/*
 * Gives read-only access to one shared knockback config. Each getter reads its field at the time
 * of the call, so no copy is kept here that could go stale if the config's owner changes a number.
 */
#pragma once

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "Game/Knockback/Configs/KnockBackPlayerConfig.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

namespace Game::Player::Providers {

/// The knockback numbers as the run's knockback systems read them.
class PlayerParametersProvider final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Knockback::Configs::KnockBackPlayerConfig>>;
    // Throws std::invalid_argument on a null config; the getters below rely on that.
    explicit PlayerParametersProvider(std::shared_ptr<const Knockback::Configs::KnockBackPlayerConfig> config);

    float minKnockBack() const { return _config->minKnockBack; }
    float minKnockBackDuration() const { return _config->minKnockBackDuration; }
    float normalKnockBackBase() const { return _config->normalKnockBackBase; }
    float normalKnockBackDuration() const { return _config->normalKnockBackDuration; }
    float highKnockBackBase() const { return _config->highKnockBackBase; }
    float highKnockBackPow() const { return _config->highKnockBackPow; }
    float highKnockBackDuration() const { return _config->highKnockBackDuration; }
    float knockBackMultiplyTime() const { return _config->knockBackMultiplyTime; }
    float knockBackMultiplyFactor() const { return _config->knockBackMultiplyFactor; }
    // The reference is valid only while something owns the config, so do not keep it beyond this
    // provider's life.
    const Knockback::Configs::KnockBackPlayerConfig& KnockBackConfig() const { return *_config; }
    float minFramesBeforeBoost() const { return static_cast<float>(_config->minFramesBeforeBoost); }

private:
    // Pointer to const: shares ownership, but cannot write through it.
    std::shared_ptr<const Knockback::Configs::KnockBackPlayerConfig> _config;
};

}  // namespace Game::Player::Providers
