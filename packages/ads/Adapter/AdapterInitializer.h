#pragma once

#include "packages/ads/Adapter/IAdsAdapter.h"
#include "packages/ads/Adapter/IInitializer.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Ads::Adapter {

/// Starts the adapter and raises OnInitialize once the mediation reports it is initialised.
class AdapterInitializer final : public IInitializer {
public:
    using Inject = di::Args<std::shared_ptr<IAdsAdapter>>;
    explicit AdapterInitializer(std::shared_ptr<IAdsAdapter> adapter);

    void Initialize() override;
    void Initialize(const std::string& appId) override;
    void Dispose() override { _sdkInitialized.Reset(); }

private:
    void Subscribe();

    std::shared_ptr<IAdsAdapter> _adapter;
    core::Subscription _sdkInitialized;
};

}  // namespace Ads::Adapter
