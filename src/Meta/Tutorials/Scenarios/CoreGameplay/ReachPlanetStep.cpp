/*
 * Holds the first run in a guided state by adding marker components and entities to the run's
 * world, and takes them away when the step ends. Run sets the markers, Tick waits for the sign
 * that the ship has arrived, and End undoes the work. The entities are not remembered between
 * calls: End finds them again through the aspect's iterators. The hint text is the one scene
 * object kept, through a handle.
 */
#include "Meta/Tutorials/Scenarios/CoreGameplay/ReachPlanetStep.h"

#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Common/Ecs/Components/Duration.h"
#include "Game/Fuel/Ecs/Components/NoFuelConsumption.h"
#include "Game/Gravity/Ecs/Components/NoGravity.h"
#include "Game/Hud/Ecs/Components/NoHUD.h"
#include "Game/Hud/Ecs/Components/ShowHUD.h"
#include "Game/Hud/Services/GameHUDController.h"
#include "Game/Player/Ecs/Components/PlayerIdle.h"
#include "Game/Tutorial/Ecs/Components/CoreGameplayTutorialConfigLink.h"
#include "Game/Tutorial/Ecs/Components/CoreGameplayTutorialStep1.h"
#include "Game/Tutorial/Ecs/Components/PlayerIdleInCoreGameplayTutorial.h"
#include "Game/Tutorial/Ecs/Components/PlayerReachedPlanetInCoreGameplayTutorial.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/View/TutorialInGameText.h"
#include "platform/ecs/World.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::CoreGameplay {

ReachPlanetStep::ReachPlanetStep(std::shared_ptr<Configs::CoreGameplayTutorialConfig> config,
                                 std::shared_ptr<::Ecs::MainAspectProvider> aspectProvider,
                                 std::shared_ptr<Game::Hud::Services::GameHUDController> hud,
                                 std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory)
    : TutorialStepBase(std::move(config)), _aspectProvider(std::move(aspectProvider)), _hud(std::move(hud)),
      _hudFactory(std::move(hudFactory)) {
    if (!_aspectProvider || !_hud || !_hudFactory)
        throw std::invalid_argument("ReachPlanetStep needs the run's world, its HUD and the tutorial HUD factory");
}

::Ecs::MainAspect* ReachPlanetStep::Aspect() const {
    // Looked up on each call and not stored, since the world may be absent or gone by the time
    // Tick or End runs.
    auto* aspect = _aspectProvider->GetMainAspect();
    return aspect && aspect->GetWorld() ? aspect : nullptr;
}

void ReachPlanetStep::Run() {
    TutorialStepBase::Run();
    _hud->Draw(false);
    _hud->DrawPauseButton(false);
    auto* aspect = Aspect();
    // Without a world there is nothing to mark and no hint to place; only the HUD calls above have
    // taken effect.
    if (!aspect) return;
    aspect->NoHUD.NewEntity();

    _text = _hudFactory->CreateInGameText(Config().InGameTextPosition);
    if (auto* text = _text.Get()) text->Run();

    // One entity carries the step marker, the config link and the idle marker, so End removes all
    // three by deleting it.
    const ecs::Entity tutorial = aspect->CoreGameplayTutorialStep1.NewEntity();
    aspect->CoreGameplayTutorialConfig.Add(tutorial).Value = ConfigPtr();
    aspect->PlayerIdleInCoreGameplayTutorial.Add(tutorial);

    for (const ecs::Entity ship : aspect->PlayerIt)
        if (!aspect->NoFuelConsumption.Has(ship)) aspect->NoFuelConsumption.Add(ship);
    for (const ecs::Entity body : aspect->GravityIt) aspect->NoGravity.Add(body);
}

void ReachPlanetStep::Tick() {
    // Distance is not measured here; a single entity with the reached marker is enough to complete
    // the step.
    if (auto* aspect = Aspect(); aspect && !aspect->PlayerReachedPlanetInCoreGameplayTutorialIt.Empty()) SetCompleted();
}

void ReachPlanetStep::End() {
    TutorialStepBase::End();
    auto* aspect = Aspect();
    if (!aspect) return;
    // Safe while iterating: a pass skips what stops matching.
    ecs::World& world = *aspect->GetWorld();
    for (const ecs::Entity ship : aspect->PlayerIt) {
        if (aspect->NoFuelConsumption.Has(ship)) aspect->NoFuelConsumption.Remove(ship);
        // Run does not add PlayerIdle, but the ship may have gained it during the step, so it is
        // cleared along with the fuel marker.
        if (aspect->PlayerIdle.Has(ship)) aspect->PlayerIdle.Remove(ship);
    }
    for (const ecs::Entity body : aspect->NoGravityIt) aspect->NoGravity.Remove(body);
    for (const ecs::Entity tutorial : aspect->CoreGameplayTutorialStep1It) world.DelEntity(tutorial);

    if (auto* text = _text.Get()) {
        // The endless pulse must stop before the fade starts, or both would write the same alpha
        // and the text would not settle at 0.
        text->Stop();
        text->Fade(0.f, Config().InGameTextFadeDuration);
    }

    // The markers go before the show request is made, so the two do not stand in the world
    // together.
    for (const ecs::Entity marker : aspect->NoHUDIt) world.DelEntity(marker);
    const ecs::Entity request = aspect->ShowHUD.NewEntity();
    // The duration sits on the request entity itself, so the length of the HUD fade comes from the
    // config.
    aspect->Duration.Add(request).Value = Config().HUDFadeDuration;
}

}  // namespace Meta::Tutorials::Scenarios::CoreGameplay
