#pragma once

#include "packages/ads/Adapter/IAdsAdapter.h"
#include "packages/ads/Configs/IAdsConfigProvider.h"
#include "packages/ads/Loaders/IAdsLoader.h"
#include "packages/ads/Loaders/RetryHelper.h"
#include "platform/tasks/CancellationSource.h"

#include <memory>
#include <string>

namespace Ads::Loaders {

/// What the three loaders share: load, mark ready on success, retry after the helper's
/// delay on failure. A format names its texts, events and calls.
class BaseAdsLoader : public IAdsLoader {
public:
    ~BaseAdsLoader() override;

    /// Subscribes to the format's loaded and load-failed events.
    void Initialize() override;
    void Initialize(const std::string& appId) override;
    /// Unsubscribes and drops a pending retry.
    void Dispose() override;
    bool HasAds() const override { return _hasAds; }
    /// Logs, clears the ready flag and asks the adapter for the format's ad unit.
    void Load() override;

protected:
    struct Format {
        const char* startText;
        const char* loadedText;
        Adapter::IAdsAdapter::AdEvent Adapter::IAdsAdapter::*loaded;
        Adapter::IAdsAdapter::LoadFailedEvent Adapter::IAdsAdapter::*failed;
        void (Adapter::IAdsAdapter::*load)(const std::string&);
        const std::string& (Configs::IAdsConfigProvider::*adUnit)() const;
    };
    BaseAdsLoader(Format format, std::shared_ptr<Adapter::IAdsAdapter> adapter,
                  std::shared_ptr<RetryHelper> retryHelper, std::shared_ptr<Configs::IAdsConfigProvider> config);

private:
    void OnLoaded(const std::string& adUnitId);
    void OnLoadFailed();

    Format _format;
    std::shared_ptr<Adapter::IAdsAdapter> _adapter;
    std::shared_ptr<RetryHelper> _retryHelper;
    std::shared_ptr<Configs::IAdsConfigProvider> _adsConfigProvider;
    bool _hasAds = false;
    core::Subscription _loaded;
    core::Subscription _failed;
    tasks::CancellationSource _retry;
};

}  // namespace Ads::Loaders
