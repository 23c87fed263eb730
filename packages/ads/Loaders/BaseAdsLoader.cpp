/*
 * Loads one ad format and keeps it available: Load asks the adapter, and the adapter's loaded or
 * failed event ends the attempt. Success sets the ready flag and resets the retry count; failure
 * raises the count and starts a delayed task that calls Load again. Initialize must come before
 * Load, or neither outcome is heard.
 */
#include "packages/ads/Loaders/BaseAdsLoader.h"

#include "platform/core/Log.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <stdexcept>
#include <utility>

namespace Ads::Loaders {

namespace {

// Holds a bare pointer, so the loader must cancel the token before it goes away; Dispose and the
// destructor both do.
tasks::Task<void> ReloadAfter(int64_t millis, tasks::CancellationToken token, IAdsLoader* loader) {
    // Unscaled: a paused game still gets its ads back.
    co_await tasks::DelayMs(static_cast<int>(millis), tasks::TimeKind::Unscaled, token);
    loader->Load();
}

}  // namespace

BaseAdsLoader::BaseAdsLoader(Format format, std::shared_ptr<Adapter::IAdsAdapter> adapter,
                             std::shared_ptr<RetryHelper> retryHelper,
                             std::shared_ptr<Configs::IAdsConfigProvider> config)
    : _format(format), _adapter(std::move(adapter)), _retryHelper(std::move(retryHelper)),
      _adsConfigProvider(std::move(config)) {
    if (!_adapter || !_retryHelper || !_adsConfigProvider)
        throw std::invalid_argument("an ads loader needs the adapter, a retry helper and the config");
}

BaseAdsLoader::~BaseAdsLoader() { _retry.Cancel(); }

void BaseAdsLoader::Initialize() {
    _loaded =
        ((*_adapter).*_format.loaded).Subscribe([this](const std::string& id, const sdk::AdInfo&) { OnLoaded(id); });
    _failed =
        ((*_adapter).*_format.failed).Subscribe([this](const std::string&, const sdk::ErrorInfo&) { OnLoadFailed(); });
}

void BaseAdsLoader::Initialize(const std::string&) {
    throw std::logic_error("an ads loader starts without an identity");
}

void BaseAdsLoader::Dispose() {
    _loaded.Reset();
    _failed.Reset();
    _retry.Cancel();
    // A cancelled source stays cancelled, so a new one lets retries work after another Initialize.
    _retry = tasks::CancellationSource();
}

void BaseAdsLoader::Load() {
    core::Log(core::LogLevel::Info, "ads", _format.startText);
    _hasAds = false;
    ((*_adapter).*_format.load)(((*_adsConfigProvider).*_format.adUnit)());
}

void BaseAdsLoader::OnLoaded(const std::string& adUnitId) {
    core::Log(core::LogLevel::Info, "ads", _format.loadedText + adUnitId);
    _hasAds = true;
    _retryHelper->ResetRetryCounter();
}

void BaseAdsLoader::OnLoadFailed() {
    // Counted before the delay is read, so the first failure waits 2000 ms, not 1000.
    _retryHelper->UpRetryCounter();
    _hasAds = false;
    ReloadAfter(_retryHelper->GetRetryDelayInMillis(), _retry.Token(), this).Forget();
}

}  // namespace Ads::Loaders
