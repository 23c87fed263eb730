#include "packages/ads/Adapter/AdapterInitializer.h"

#include <stdexcept>
#include <utility>

namespace Ads::Adapter {

AdapterInitializer::AdapterInitializer(std::shared_ptr<IAdsAdapter> adapter) : _adapter(std::move(adapter)) {
    if (!_adapter) throw std::invalid_argument("AdapterInitializer needs the adapter");
}

void AdapterInitializer::Subscribe() {
    // The configuration is not read: loads only wait for the mediation to be up.
    _sdkInitialized = _adapter->OnSdkInitialize.Subscribe([this](const sdk::SdkConfiguration&) { OnInitialize(); });
}

void AdapterInitializer::Initialize() {
    Subscribe();
    _adapter->Initialize();
}

void AdapterInitializer::Initialize(const std::string& appId) {
    Subscribe();
    _adapter->Initialize(appId);
}

}  // namespace Ads::Adapter
