#include "Analytics/Installers/GameAnalyticsInstaller.h"

#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "platform/di/Container.h"

namespace Analytics::Installers {

void GameAnalyticsInstaller::InstallBindings(di::Container& container) {
    using namespace Analytics::Services;
    container.Bind<IAnalyticsService>().To<RecordingAnalyticsService>().FromFactory(
        [] { return std::make_shared<RecordingAnalyticsService>(); });
    container.Bind<IGameAnalytics>().To<GameAnalytics>();
}

}  // namespace Analytics::Installers
