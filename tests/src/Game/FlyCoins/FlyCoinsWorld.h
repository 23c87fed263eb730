/*
 * Wires up the flying-icon chain for tests, from the wallet and two counters to a service that
 * gets its icons through a factory and a pool. The constructor shortens the timings, loads the
 * prefab, places the counters and initializes the service last. Config, targets and wallet are
 * shared with the service, so a test can alter them after construction and see the effect in its
 * next volley.
 */
#pragma once

#include "Game/FlyCoins/Configs/FlyResourceConfig.h"
#include "Game/FlyCoins/Factories/FlyResourceFactory.h"
#include "Game/FlyCoins/Pools/FlyResourcePool.h"
#include "Game/FlyCoins/Providers/CurrenciesTransformProvider.h"
#include "Game/FlyCoins/Services/FlyResourceService.h"
#include "Game/FlyCoins/View/FlyResourceViewTemplate.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/CancellationSource.h"

#include <memory>

namespace FlyCoinsTests {

/// The flying icons of a screen: a wallet on `profile`, a soft and a hard counter, and
/// a service with short, plain flights (a straight path, 0.2 s each). Needs a running
/// test loop and a profile.
struct FlyCoinsWorld {
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet;
    // Shared with the service, which goes by its values when a volley starts: setting prefabsCount
    // to 1 after construction gives a volley of one icon.
    std::shared_ptr<Game::FlyCoins::Configs::FlyResourceConfig> config =
        std::make_shared<Game::FlyCoins::Configs::FlyResourceConfig>();
    std::shared_ptr<Game::FlyCoins::Providers::CurrenciesTransformProvider> targets =
        std::make_shared<Game::FlyCoins::Providers::CurrenciesTransformProvider>();
    std::shared_ptr<Game::FlyCoins::Pools::FlyResourcePool> pool;
    std::shared_ptr<Game::FlyCoins::Services::FlyResourceService> service;
    // The fixture does not destroy the counters; it holds plain pointers to objects made through
    // the engine.
    engine::GameObject* softCounter = engine::GameObject::Create("SoftCounter");
    engine::GameObject* hardCounter = engine::GameObject::Create("HardCounter");

    explicit FlyCoinsWorld(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
        : wallet(std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(std::move(profile))) {
        // Comes first because the pool's prefab is loaded from this template's path further down.
        Game::FlyCoins::View::FlyResourceViewTemplate::Register();
        config->prefab = Game::FlyCoins::View::FlyResourceViewTemplate::Path;
        config->prepareDuration = 0.1f;
        config->pauseDuration = 0.1f;
        // With the two waits above, one icon takes 0.1 + 0.1 + 0.2 = 0.4 s. Tests that step a
        // fixed number of frames depend on this sum.
        config->flyDuration = 0.2f;
        config->offset = 10.f;
        config->minJumpPower = 5.f;
        config->maxJumpPower = 10.f;
        pool = std::make_shared<Game::FlyCoins::Pools::FlyResourcePool>(
            engine::Resources::Load<engine::Prefab>(config->prefab));
        // The source is a temporary that the fixture does not keep, so a test cannot cancel the
        // pool through it; an early end goes through the service's Dispose.
        pool->SetCancellationToken(tasks::CancellationSource());
        softCounter->GetTransform()->SetPosition({300.f, 900.f, 0.f});
        hardCounter->GetTransform()->SetPosition({-300.f, 900.f, 0.f});
        targets->SetupSoftTarget(softCounter->GetTransform());
        targets->SetupHardTarget(hardCounter->GetTransform());
        service = std::make_shared<Game::FlyCoins::Services::FlyResourceService>(
            std::make_shared<Game::FlyCoins::Factories::FlyResourceFactory>(pool, nullptr), config, targets, wallet);
        service->Initialize();
    }
};

}  // namespace FlyCoinsTests
