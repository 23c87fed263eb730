#pragma once

#include <string>

namespace Ads::Common {

/// The ads' own start: the consent flow starts them, never the container.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
    /// With the application identity. Only the service and the adapter support it.
    virtual void Initialize(const std::string& appId) = 0;
};

}  // namespace Ads::Common
