/*
 * Waits for the level to complete and the resource and coin buffer requests to be gone, then saves
 * the profile through the controller.
 */
#include "Game/LevelCompletion/Ecs/Systems/SaveProgressOnLevelCompleteSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"

namespace Game::LevelCompletion::Ecs::Systems {

void SaveProgressOnLevelCompleteSystem::Run() {
    if (_saved || _aspect.LevelCompletedIt.Empty()) return;
    if (!_aspect.ApplyResourceBufferRequestIt.Empty() || !_aspect.ApplyCoinsBufferRequestIt.Empty()) return;
    // Set before the call, so later runs do not save again even if SaveProgress throws.
    _saved = true;
    _controller.SaveProgress();
}

}  // namespace Game::LevelCompletion::Ecs::Systems
