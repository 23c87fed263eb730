/*
 * Registers the config, the service and its two networks with the container. The service's Inject
 * list asks for all IAnalyticsNetwork bindings, which is how both networks reach it.
 */
#include "packages/analytics/Installers/AnalyticsServiceInstaller.h"

#include "packages/analytics/Services/AnalyticsService.h"
#include "packages/analytics/Services/SocialAnalyticsNetworks.h"
#include "packages/analytics/Services/StatisticsAnalyticsNetwork.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Installers {

AnalyticsServiceInstaller::AnalyticsServiceInstaller(std::shared_ptr<Configs::AnalyticsConfig> analyticsConfig)
    : _analyticsConfig(std::move(analyticsConfig)) {
    // Fails at construction, before a null config could be bound.
    if (!_analyticsConfig) throw std::invalid_argument("AnalyticsServiceInstaller needs the analytics config");
}

void AnalyticsServiceInstaller::InstallBindings(di::Container& container) {
    using namespace Services;
    container.Bind<Configs::AnalyticsConfig>().FromInstance(_analyticsConfig);
    container.BindInterfacesAndSelfTo<AnalyticsService>().AsSingle();
    // Both networks are bound to the same interface, the statistics one ahead of the social one; a
    // further network would be another such line.
    container.Bind<IAnalyticsNetwork>().To<StatisticsAnalyticsNetwork>().AsSingle();
    container.Bind<IAnalyticsNetwork>().To<SocialAnalyticsNetworks>().AsSingle();
}

}  // namespace Analytics::Installers
