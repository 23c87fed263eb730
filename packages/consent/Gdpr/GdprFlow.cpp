#include "packages/consent/Gdpr/GdprFlow.h"

#include "platform/core/Log.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"

#include <exception>

namespace UCM::Gdpr {

GdprFlow::GdprFlow(std::shared_ptr<GdprModuleConfig> config, std::shared_ptr<userprofile::UserProfile> userProfile,
                   std::shared_ptr<Ads::IAdsService> adsService, std::shared_ptr<UserConsentManager> userConsentManager,
                   std::shared_ptr<Analytics::Services::AnalyticsService> analyticsService,
                   std::shared_ptr<Attribution::AttributionInitializer> attributionInitializer,
                   std::shared_ptr<AppIdentityProvider> appIdentityProvider)
    : _config(std::move(config)), _userProfile(std::move(userProfile)), _adsService(std::move(adsService)),
      _userConsentManager(std::move(userConsentManager)), _analyticsService(std::move(analyticsService)),
      _attributionInitializer(std::move(attributionInitializer)), _appIdentityProvider(std::move(appIdentityProvider)) {
}

tasks::Task<bool> GdprFlow::Run() {
    if (!_config->gdprAndroidEnabled || _userProfile->GdprAccepted()) {
        auto skip = SkipBranch();
        co_return co_await skip;
    }
    tasks::CompletionSource<bool> source;
    _userConsentManager->StartFlow([this, source] { OnConsentFlowFinished(source).Forget(); });
    // Waited for on the frame loop rather than on the source itself: a quit before the
    // consent manager calls back then cancels this wait and frees the whole chain.
    auto answered = tasks::WaitUntil([source] { return source.IsCompleted(); });
    co_await answered;
    auto done = source.Task();
    co_return co_await done;
}

tasks::Task<bool> GdprFlow::SkipBranch() {
    const std::string id = _appIdentityProvider->Id();
    _analyticsService->Init(id);
    _adsService->Initialize(id);
    auto attribution = _attributionInitializer->InitializeAwaitable();
    co_await attribution;
    co_return true;
}

// Nothing awaits this handler: whatever fails in it must still end the flow's task, or
// the loading screen would wait for ever.
tasks::Task<void> GdprFlow::OnConsentFlowFinished(tasks::CompletionSource<bool> source) {
    try {
        if (_userConsentManager->GdprConsent() && !_userProfile->GdprAccepted()) _userProfile->AcceptGdpr();
        auto wait = tasks::Delay(AfterConsentSeconds, tasks::TimeKind::Unscaled);
        co_await wait;
        const std::string id = _appIdentityProvider->Id();
        _analyticsService->Init(id);
        _adsService->SetHasUserConsent(_userConsentManager->GdprConsent());
        _adsService->Initialize(id);
        auto attribution = _attributionInitializer->InitializeAwaitable();
        co_await attribution;
    } catch (...) {
        source.TrySetException(std::current_exception());
        co_return;
    }
    source.TrySetResult(true);
}

}  // namespace UCM::Gdpr
