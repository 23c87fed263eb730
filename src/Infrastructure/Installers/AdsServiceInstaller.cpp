/*
 * Wires the ads package and the game's own parts of it into one container. The presenters sit on
 * top: each gets its ad unit, and each unit its loader, through conditional bindings that pick the
 * implementation by the class being built. The ads service is bound last among these and wrapped
 * in the game's decorator. The configuration is settled earlier, in the constructor, so the
 * bindings only pass on an object that already exists.
 */
#include "Infrastructure/Installers/AdsServiceInstaller.h"

#include "Infrastructure/Ads/AdsServiceDecorator.h"
#include "Infrastructure/Ads/CustomCanShowInterstitialAds.h"
#include "Infrastructure/Ads/CustomCanShowRewardedAds.h"
#include "Infrastructure/Ads/PlayerLevelProvider.h"
#include "Infrastructure/Ads/TimeServiceAdsClock.h"
#include "packages/ads/Adapter/AdapterInitializer.h"
#include "packages/ads/Adapter/MediationAdsAdapter.h"
#include "packages/ads/Analytics/Payloads/BannerAdsWatchPayload.h"
#include "packages/ads/Analytics/Payloads/InterAdsAvailablePayload.h"
#include "packages/ads/Analytics/Payloads/InterAdsStartedPayload.h"
#include "packages/ads/Analytics/Payloads/InterAdsWatchPayload.h"
#include "packages/ads/Analytics/Payloads/VideoAdsAvailablePayload.h"
#include "packages/ads/Analytics/Payloads/VideoAdsStartedPayload.h"
#include "packages/ads/Analytics/Payloads/VideoAdsWatchPayload.h"
#include "packages/ads/Analytics/Providers/BannerAnalyticsDataProvider.h"
#include "packages/ads/Analytics/Providers/InterAnalyticsDataProvider.h"
#include "packages/ads/Analytics/Providers/RewardedAnalyticsDataProvider.h"
#include "packages/ads/Configs/AdsConfigProvider.h"
#include "packages/ads/Data/AdsDataContainer.h"
#include "packages/ads/Installers/AdsAnalyticsInstaller.h"
#include "packages/ads/Loaders/BannerLoader.h"
#include "packages/ads/Loaders/InterstitialLoader.h"
#include "packages/ads/Loaders/RewardedLoader.h"
#include "packages/ads/Services/AdsService.h"
#include "packages/ads/ShowRules/CanShowAdsService.h"
#include "packages/ads/Units/BannerAdsWithAutoUpdate.h"
#include "packages/ads/Units/InterstitialAds.h"
#include "packages/ads/Units/RewardedAds.h"
#include "platform/di/Container.h"
#include "platform/sdk/Mediation/StandInMediationSdk.h"
#include "platform/sdk/Reachability/StandInReachability.h"

#include <utility>

namespace Infrastructure::Installers {

namespace ads = ::Ads;

// With no config given, the shipped one is loaded here, at construction, even if the installer is
// never run. The null test comes before the move, so a given pointer is taken over intact and
// _config is set either way.
AdsServiceInstaller::AdsServiceInstaller(std::shared_ptr<::Ads::Configs::AdsModuleConfig> config)
    : _config(config ? std::move(config)
                     : std::make_shared<::Ads::Configs::AdsModuleConfig>(::Ads::Configs::AdsModuleConfig::Load())) {}

// In this order.
void AdsServiceInstaller::InstallBindings(di::Container& container) {
    // Desktop builds have no vendor SDK: the stand-in plays the mediation to its contract.
    container.Bind<sdk::IReachability, sdk::StandInReachability>().To<sdk::StandInReachability>();
    container.Bind<sdk::IMediationSdk, sdk::StandInMediationSdk>().To<sdk::StandInMediationSdk>();
    container.Bind<ads::Analytics::AnalyticsHelper>();
    // In this namespace plain Ads:: means Infrastructure::Ads, the game's side; the package is
    // ::Ads, reached through the lower-case alias. Mixing them up names a different class.
    container.Bind<ads::Services::IAdsClock>().To<Ads::TimeServiceAdsClock>();

    container.Bind<ads::Configs::AdsModuleConfig>().FromInstance(_config);
    container.Bind<ads::Configs::IAdsConfigProvider>().To<ads::Configs::AdsConfigProvider>();
    container.Bind<ads::Adapter::IAdsAdapter>().To<ads::Adapter::MediationAdsAdapter>();
    container.Bind<ads::Adapter::IInitializer>().To<ads::Adapter::AdapterInitializer>();
    // Transient, unlike its neighbours: each request gets a new helper, so ad formats do not share
    // one retry state.
    container.Bind<ads::Loaders::RetryHelper>().AsTransient();
    // One interface has several loaders, told apart by who asks: InterstitialAds gets
    // InterstitialLoader, RewardedAds gets RewardedLoader. A class named in no condition matches
    // none of them.
    container.Bind<ads::Loaders::IAdsLoader>()
        .To<ads::Loaders::InterstitialLoader>()
        .WhenInjectedInto<ads::Units::InterstitialAds>();
    container.Bind<ads::Loaders::IAdsLoader>()
        .To<ads::Loaders::RewardedLoader>()
        .WhenInjectedInto<ads::Units::RewardedAds>();
    // The banner unit in use loads by itself, so this loader is never made.
    container.Bind<ads::Loaders::IAdsLoader>()
        .To<ads::Loaders::BannerLoader>()
        .WhenInjectedInto<ads::Units::BannerAdsWithAutoUpdate>();
    container.Bind<ads::Units::IRewardedAds>()
        .To<ads::Units::RewardedAds>()
        .WhenInjectedInto<ads::Presenters::RewardedPresenter>();
    // The condition names the presenter, so asking the container for IAds from anywhere else does
    // not find this binding.
    container.Bind<ads::Units::IAds>()
        .To<ads::Units::InterstitialAds>()
        .WhenInjectedInto<ads::Presenters::InterstitialPresenter>();
    container.Bind<ads::Units::IBannerAds>()
        .To<ads::Units::BannerAdsWithAutoUpdate>()
        .WhenInjectedInto<ads::Presenters::BannerPresenter>();

    // Made with the container, without waiting for a first request.
    container.BindInterfacesAndSelfTo<ads::ShowRules::CanShowAdsService>().NonLazy();
    // This and the next line bind the same interface with no condition, so they suit a consumer
    // that takes all providers; a request for a single one would have two candidates.
    container.Bind<ads::ShowRules::ICanShowAdsProvider>().To<Ads::CustomCanShowInterstitialAds>();
    container.Bind<ads::ShowRules::ICanShowAdsProvider>().To<Ads::CustomCanShowRewardedAds>();

    using namespace ads::Analytics::Payloads;
    // Everything that reports on an ad format must be listed with that format's provider.
    // InterAdsWatchPayload gets the interstitial data and VideoAdsWatchPayload the rewarded data;
    // a new payload that needs a provider has to join one of these lists.
    container.Bind<ads::Analytics::Providers::IAdAnalyticsDataProvider>()
        .To<ads::Analytics::Providers::InterAnalyticsDataProvider>()
        .WhenInjectedInto<ads::Presenters::InterstitialPresenter, InterAdsAvailablePayload, InterAdsStartedPayload,
                          InterAdsWatchPayload, Ads::CustomCanShowInterstitialAds>();
    container.Bind<ads::Analytics::Providers::IAdAnalyticsDataProvider>()
        .To<ads::Analytics::Providers::RewardedAnalyticsDataProvider>()
        .WhenInjectedInto<ads::Presenters::RewardedPresenter, VideoAdsAvailablePayload, VideoAdsStartedPayload,
                          VideoAdsWatchPayload, Ads::CustomCanShowRewardedAds>();
    // Banners have a shorter list: the presenter and the watch payload, with no show rule.
    container.Bind<ads::Analytics::Providers::IAdAnalyticsDataProvider>()
        .To<ads::Analytics::Providers::BannerAnalyticsDataProvider>()
        .WhenInjectedInto<ads::Presenters::BannerPresenter, BannerAdsWatchPayload>();

    container.Bind<ads::Presenters::InterstitialPresenter>();
    container.Bind<ads::Presenters::RewardedPresenter>();
    container.Bind<ads::Presenters::BannerPresenter>();

    container.BindInterfacesAndSelfTo<ads::Services::AdsService>();
    // Declared for IAdsService alone: whoever asks for that interface gets the decorator around
    // the service bound above.
    container.Decorate<ads::IAdsService>().With<Ads::AdsServiceDecorator>();

    container.Bind<ads::Data::IAdsDataContainer>().To<ads::Data::AdsDataContainer>();
    // The package asks for the level through its own interface and the game answers it here.
    container.Bind<ads::Data::IPlayerLevelProvider>().To<Ads::PlayerLevelProvider>();
    container.Install<ads::Installers::AdsAnalyticsInstaller>();
}

}  // namespace Infrastructure::Installers
