#include "Infrastructure/GameSceneInitializer.h"

#include "platform/engine/Application.h"

namespace Infrastructure {

void GameSceneInitializer::Initialize() { InitializeProjectSettings(); }

void GameSceneInitializer::InitializeProjectSettings() { engine::Application::SetTargetFrameRate(TargetFrameRate); }

}  // namespace Infrastructure
