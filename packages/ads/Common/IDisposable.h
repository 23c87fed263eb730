#pragma once

namespace Ads::Common {

/// The ads' own stop, called by the service that started them.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Ads::Common
