/*
 * Consumes ending requests and lets the first one close the level in progress: it swaps the
 * level's tag, raises the buffer requests and passes the result to the controller. The
 * LevelInProgress tag is the shared guard, so a request that finds no tagged level is just
 * dropped. The buffers are applied by two other systems, except at the end of the run, when this
 * one calls their steps itself.
 */
#include "Game/LevelCompletion/Ecs/Systems/ApplyFinishLevelActionsSystem.h"

#include "Ecs/MainAspect.h"
#include "Ecs/Utils/EcsUtils.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/LevelCompletion/Ecs/Components/LevelCompletedComponent.h"
#include "Game/LevelCompletion/Ecs/Components/LevelInProgressComponent.h"
#include "Game/LevelCompletion/Ecs/Systems/ApplyCoinsLevelBufferOnLevelCompleteSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/ApplyResourceLevelBufferOnLevelCompleteSystem.h"
#include "Game/Resources/Ecs/Components/ApplyCoinsBufferRequest.h"
#include "Game/Resources/Ecs/Components/ApplyResourceBufferRequest.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"

namespace Game::LevelCompletion::Ecs::Systems {

void ApplyFinishLevelActionsSystem::Init() { _controller.UpdateCompleteLevelResult(LevelResult::None); }

void ApplyFinishLevelActionsSystem::Run() {
    for (const ecs::Entity request : _aspect.CompleteLevelRequestIt) {
        const LevelResult result = _aspect.CompleteLevelRequest.Get(request).result;
        bool endedLevel = false;
        for (const ecs::Entity level : _aspect.LevelInProgressIt) {
            endedLevel = true;
            // Taking the tag off makes the first request win: with CoreDestroyed and OutOfFuel in
            // one frame, whichever comes first sets the result and the other finds no level.
            _aspect.LevelInProgress.Remove(level);
            _aspect.LevelCompleted.Add(level);
            ::Ecs::Utils::EcsUtils::DisableCoreInput(_aspect);
            _aspect.ApplyResourceBufferRequest.NewEntity();
            _aspect.ApplyCoinsBufferRequest.NewEntity();
            _controller.UpdateCompleteLevelResult(result);
            switch (result) {
                case LevelResult::CoreDestroyed:
                    _controller.CompleteCurrentPlanet();
                    _controller.ShowResultScreenWindow(LevelCompletionDelay).Forget();
                    break;
                case LevelResult::OutOfFuel:
                    _controller.IncreaseOutOfFuelCount();
                    _controller.ShowResultScreenWindow(LevelCompletionDelay).Forget();
                    break;
                case LevelResult::ReachMaxCapacity:
                    _controller.IncreaseReachMaxCapacityCount();
                    _controller.ShowResultScreenWindow(LevelCompletionDelay).Forget();
                    break;
                default:
                    // Leaving through the game window: the window picks the next screen.
                    break;
            }
        }
        // One planet session per run: a second ending in the same frame (fuel and cargo
        // running out together) or after the end counts nothing more.
        if (endedLevel) _controller.IncreasePlanetSessionCount();
        // Dropped even when no level was in progress, so a late request cannot end a later level.
        _aspect.CompleteLevelRequest.Remove(request);
    }
}

void ApplyFinishLevelActionsSystem::Destroy() {
    // Must come first: it raises the buffer requests that the two calls below serve, as no further
    // frame will. They also serve requests left over from the last frame.
    Run();
    ApplyResourceLevelBufferOnLevelCompleteSystem::Apply(_aspect, _resources);
    ApplyCoinsLevelBufferOnLevelCompleteSystem::Apply(_aspect, _wallet);
}

}  // namespace Game::LevelCompletion::Ecs::Systems
