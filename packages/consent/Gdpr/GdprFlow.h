/*
 * Run takes one of two paths. With consent switched off in the config, or already accepted in the
 * profile, SkipBranch starts the services at once; otherwise the consent manager's flow is started
 * and Run waits until OnConsentFlowFinished completes a shared source. Both paths read the stored
 * id and never request it, so the identity request has to end before Run is called.
 */
#pragma once

#include "packages/ads/IAdsService.h"
#include "packages/analytics/Services/AnalyticsService.h"
#include "packages/consent/Attribution/AttributionInitializer.h"
#include "packages/consent/Gdpr/AppIdentityProvider.h"
#include "packages/consent/Gdpr/GdprModuleConfig.h"
#include "packages/consent/UserConsentManager.h"
#include "packages/userprofile/UserProfile.h"
#include "platform/di/Args.h"
#include "platform/tasks/CompletionSource.h"

#include <memory>

namespace UCM::Gdpr {

/// Asks for consent when it is needed, then starts statistics, ads and attribution with
/// the application identity, in that order.
class GdprFlow {
public:
    /// The wait between the consent window and the services.
    static constexpr double AfterConsentSeconds = 1.0;

    using Inject = di::Args<std::shared_ptr<GdprModuleConfig>, std::shared_ptr<userprofile::UserProfile>,
                            std::shared_ptr<Ads::IAdsService>, std::shared_ptr<UserConsentManager>,
                            std::shared_ptr<Analytics::Services::AnalyticsService>,
                            std::shared_ptr<Attribution::AttributionInitializer>, std::shared_ptr<AppIdentityProvider>>;

    GdprFlow(std::shared_ptr<GdprModuleConfig> config, std::shared_ptr<userprofile::UserProfile> userProfile,
             std::shared_ptr<Ads::IAdsService> adsService, std::shared_ptr<UserConsentManager> userConsentManager,
             std::shared_ptr<Analytics::Services::AnalyticsService> analyticsService,
             std::shared_ptr<Attribution::AttributionInitializer> attributionInitializer,
             std::shared_ptr<AppIdentityProvider> appIdentityProvider);

    /// True whenever it completes.
    tasks::Task<bool> Run();

private:
    // Leaves the ads consent flag untouched; SetHasUserConsent is called on the other path alone.
    tasks::Task<bool> SkipBranch();
    // Takes the source by value because this coroutine outlives the callback that starts it. A
    // refusal also ends in true: the ads service is told false and the profile stays unaccepted,
    // so a later Run can ask again. An exception is passed into the source and comes out of Run.
    tasks::Task<void> OnConsentFlowFinished(tasks::CompletionSource<bool> source);

    std::shared_ptr<GdprModuleConfig> _config;
    std::shared_ptr<userprofile::UserProfile> _userProfile;
    std::shared_ptr<Ads::IAdsService> _adsService;
    // Its callback holds a plain pointer to this flow, so the flow has to live until the consent
    // manager has called back.
    std::shared_ptr<UserConsentManager> _userConsentManager;
    std::shared_ptr<Analytics::Services::AnalyticsService> _analyticsService;
    std::shared_ptr<Attribution::AttributionInitializer> _attributionInitializer;
    std::shared_ptr<AppIdentityProvider> _appIdentityProvider;
};

}  // namespace UCM::Gdpr
