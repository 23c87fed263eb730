#include "Infrastructure/MetaSceneBootstrap.h"

#include "platform/engine/Application.h"

namespace Infrastructure {

void MetaSceneBootstrap::Initialize() { engine::Application::SetTargetFrameRate(TargetFrameRate); }

}  // namespace Infrastructure
