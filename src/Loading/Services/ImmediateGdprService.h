#pragma once

#include "Loading/Services/IGdprService.h"
#include "packages/ads/IAdsService.h"
#include "packages/analytics/Services/AnalyticsService.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <utility>
#include <vector>

namespace Loading::Services {

/// Stands in for the consent flow until it exists: answers at once, starts the
/// statistics service and the ads (those bound) as the flow's no-consent-needed branch
/// does, and counts the calls.
class ImmediateGdprService : public IGdprService {
public:
    using Interfaces = di::Interfaces<IGdprService>;
    using Inject = di::Args<di::All<Analytics::Services::AnalyticsService>, di::All<Ads::IAdsService>>;

    ImmediateGdprService() = default;
    explicit ImmediateGdprService(std::vector<std::shared_ptr<Analytics::Services::AnalyticsService>> analytics,
                                  std::vector<std::shared_ptr<Ads::IAdsService>> ads = {})
        : _analytics(std::move(analytics)), _ads(std::move(ads)) {}

    tasks::Task<bool> RunWithGdpr() override {
        ++_runs;
        // No identity yet: the application identity request is not built, and a failed
        // request answers the empty string too.
        for (const auto& service : _analytics)
            if (!service->IsInitialized()) service->Init(std::string());
        // The ads start once per run; without consent asked no consent flag is passed.
        if (!_adsStarted)
            for (const auto& ads : _ads) ads->Initialize(std::string());
        _adsStarted = true;
        return tasks::Task<bool>::FromResult(true);
    }
    int Runs() const { return _runs; }

private:
    std::vector<std::shared_ptr<Analytics::Services::AnalyticsService>> _analytics;
    std::vector<std::shared_ptr<Ads::IAdsService>> _ads;
    bool _adsStarted = false;
    int _runs = 0;
};

}  // namespace Loading::Services
