#pragma once

#include "packages/ads/Common/IDisposable.h"
#include "packages/ads/Common/IInitializable.h"
#include "platform/core/Event.h"

namespace Ads::Adapter {

/// Starts the mediation adapter and tells when the mediation is ready for loads.
class IInitializer : public Common::IInitializable, public Common::IDisposable {
public:
    core::Event<> OnInitialize;
};

}  // namespace Ads::Adapter
