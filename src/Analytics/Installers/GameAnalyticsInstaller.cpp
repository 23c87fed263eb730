#include "Analytics/Installers/GameAnalyticsInstaller.h"

#include "Analytics/Commands/ChestOpenEvent.h"
#include "Analytics/Commands/CraftEvent.h"
#include "Analytics/Commands/MeltEvent.h"
#include "Analytics/Commands/MissionCompleteEvent.h"
#include "Analytics/Commands/ModuleDeployEvent.h"
#include "Analytics/Commands/ModuleDestroyEvent.h"
#include "Analytics/Commands/ModuleGetEvent.h"
#include "Analytics/Commands/ModuleMergeEvent.h"
#include "Analytics/Commands/ModuleRemoveEvent.h"
#include "Analytics/Commands/PlanetCompleteEvent.h"
#include "Analytics/Commands/PlanetDestroyedEvent.h"
#include "Analytics/Commands/PlanetPurchaseEvent.h"
#include "Analytics/Commands/QuestCompleteEvent.h"
#include "Analytics/Commands/QuestStartEvent.h"
#include "Analytics/Commands/ResourceSellEvent.h"
#include "Analytics/Commands/SendFinishLevelEventCommand.h"
#include "Analytics/Commands/SendNewSessionEventCommand.h"
#include "Analytics/Commands/SendRateUsEventCommand.h"
#include "Analytics/Commands/SendStartLevelEventCommand.h"
#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Analytics/Commands/TutorialStepEvent.h"
#include "Analytics/Payloads/FinishLevelEventPayload.h"
#include "Analytics/Payloads/NewSessionEventPayload.h"
#include "Analytics/Payloads/RateUsEventPayload.h"
#include "Analytics/Payloads/StartLevelEventPayload.h"
#include "Analytics/Payloads/TalentsUnlockedPayload.h"
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/GamePlayTimeUpdater.h"
#include "Analytics/Services/RateProvider.h"
#include "packages/analytics/Configs/AnalyticsConfig.h"
#include "packages/analytics/Installers/AnalyticsServiceInstaller.h"
#include "platform/di/Container.h"
#include "platform/sdk/Social/StandInSocialSdk.h"
#include "platform/sdk/Statistics/StandInStatisticsSdk.h"

#include <memory>

namespace Analytics::Installers {

namespace {

// The container keeps one instance per binding, so a payload is built here, new for its
// command, as an IPayload that nothing else can resolve.
template <class Command, class Payload, class... Deps>
void BindWithPayload(di::Container& container) {
    // Arguments are passed as service, payload, then Deps in the order listed, so Command needs a
    // constructor with that order; with no Deps it takes just the first two.
    container.Bind<Command>().FromFactory([](di::Container& c) {
        // Instantiate builds the payload without a binding of its own; storing it as IPayload
        // gives make_shared the base pointer type the command constructors take.
        std::shared_ptr<Commands::IPayload> payload = c.Instantiate<Payload>();
        return std::make_shared<Command>(c.Resolve<Services::IAnalyticsService>(), std::move(payload),
                                         c.Resolve<Deps>()...);
    });
}

}  // namespace

void GameAnalyticsInstaller::InstallBindings(di::Container& container) {
    using namespace Analytics::Services;
    using namespace Analytics::Commands;
    using namespace Analytics::Payloads;
    // Desktop builds have no vendor SDKs: the stand-ins append what they deliver to
    // <data dir>/events.jsonl.
    container.Bind<sdk::IStatisticsSdk>().To<sdk::StandInStatisticsSdk>();
    container.Bind<sdk::ISocialSdk>().To<sdk::StandInSocialSdk>();
    // Load runs while the bindings are being installed, not when the service is first resolved, so
    // a failure to read the configuration shows up here.
    container.Install<AnalyticsServiceInstaller>(
        std::make_shared<Configs::AnalyticsConfig>(Configs::AnalyticsConfig::Load()));

    BindWithPayload<SendStartLevelEventCommand, StartLevelEventPayload>(container);
    container.Bind<GamePlayTimeUpdater>();
    // IAnalyticsProfile fills Deps, giving the finish command its third constructor argument,
    // which it uses to correct the session count.
    BindWithPayload<SendFinishLevelEventCommand, FinishLevelEventPayload, IAnalyticsProfile>(container);
    BindWithPayload<SendNewSessionEventCommand, NewSessionEventPayload>(container);
    // One shared instance, so the rate stored in it is the one the "rate_us" payload reports.
    container.Bind<RateProvider>();
    BindWithPayload<SendRateUsEventCommand, RateUsEventPayload>(container);
    container.Bind<ChestOpenEvent>();
    container.Bind<ModuleGetEvent>();
    container.Bind<ModuleDeployEvent>();
    container.Bind<ModuleRemoveEvent>();
    container.Bind<ModuleMergeEvent>();
    container.Bind<ModuleDestroyEvent>();
    // The service-first order matches the TalentUnlockedEvent constructor that takes a ready
    // payload, not the one that builds its own.
    BindWithPayload<TalentUnlockedEvent, TalentsUnlockedPayload>(container);
    container.Bind<PlanetDestroyedEvent>();
    container.Bind<PlanetCompleteEvent>();
    container.Bind<PlanetPurchaseEvent>();
    container.Bind<ResourceSellEvent>();
    container.Bind<MeltEvent>();
    container.Bind<CraftEvent>();
    container.Bind<TutorialStepEvent>();
    container.Bind<MissionCompleteEvent>();
    container.Bind<QuestStartEvent>();
    container.Bind<QuestCompleteEvent>();
    // Callers asking for an interface or for GameAnalytics itself get the same single object.
    container.BindInterfacesAndSelfTo<GameAnalytics>().AsSingle();
}

}  // namespace Analytics::Installers
