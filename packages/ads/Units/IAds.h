#pragma once

#include "packages/ads/Common/IDisposable.h"
#include "packages/ads/Common/IInitializable.h"
#include "platform/core/Event.h"
#include "platform/sdk/Mediation/AdInfo.h"
#include "platform/sdk/Mediation/ErrorInfo.h"

#include <string>

namespace Ads::Units {

/// One format's ad unit: loads once the mediation is up, reloads after every shown or
/// failed ad, and turns the adapter's callbacks of its format into its own events.
class IAds : public Common::IInitializable, public Common::IDisposable {
public:
    core::Event<std::string, sdk::AdInfo> OnDisplayed;
    core::Event<std::string, sdk::AdInfo> OnClicked;
    core::Event<std::string, sdk::ErrorInfo, sdk::AdInfo> OnFailedToDisplay;
    core::Event<std::string, sdk::AdInfo> OnHidden;

    /// Whether a loaded ad waits to be shown.
    virtual bool AdsReady() const = 0;
    virtual void Show(const std::string& adUnitId) = 0;
};

}  // namespace Ads::Units
