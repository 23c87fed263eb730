/*
 * Turns vertical sync off, then sets the application's target frame rate, on each Initialize call.
 */
#include "Infrastructure/Services/PerformanceService.h"

#include "platform/engine/Application.h"

namespace Infrastructure::Services {

void PerformanceService::Initialize() {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(TargetFrameRate);
}

}  // namespace Infrastructure::Services
