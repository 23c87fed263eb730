#include "Analytics/Installers/GameAnalyticsInstaller.h"

#include "Analytics/Commands/ChestOpenEvent.h"
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RateProvider.h"
#include "packages/analytics/Configs/AnalyticsConfig.h"
#include "packages/analytics/Installers/AnalyticsServiceInstaller.h"
#include "platform/di/Container.h"
#include "platform/sdk/Social/StandInSocialSdk.h"
#include "platform/sdk/Statistics/StandInStatisticsSdk.h"

#include <memory>

namespace Analytics::Installers {

void GameAnalyticsInstaller::InstallBindings(di::Container& container) {
    using namespace Analytics::Services;
    // Desktop builds have no vendor SDKs: the stand-ins append what they deliver to
    // <data dir>/events.jsonl.
    container.Bind<sdk::IStatisticsSdk>().To<sdk::StandInStatisticsSdk>();
    container.Bind<sdk::ISocialSdk>().To<sdk::StandInSocialSdk>();
    container.Install<AnalyticsServiceInstaller>(
        std::make_shared<Configs::AnalyticsConfig>(Configs::AnalyticsConfig::Load()));
    container.Bind<RateProvider>();
    container.Bind<Commands::ChestOpenEvent>();
    container.Bind<IGameAnalytics>().To<GameAnalytics>();
}

}  // namespace Analytics::Installers
