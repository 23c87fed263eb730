#pragma once

#include "packages/ads/Common/IDisposable.h"
#include "packages/ads/Common/IInitializable.h"

namespace Ads::Loaders {

/// Loads one format's ad unit and retries failed loads.
class IAdsLoader : public Common::IInitializable, public Common::IDisposable {
public:
    virtual bool HasAds() const = 0;
    virtual void Load() = 0;
};

}  // namespace Ads::Loaders
