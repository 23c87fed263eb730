#pragma once

#include <functional>
#include <string>

namespace sdk {

/// Settings the attribution SDK starts with.
struct AttributionSettings {
    std::string devKey;
    std::string appId;
    bool isDebug = false;
    bool getConversionData = false;
};

/// The attribution SDK's host object: started once with its settings; the two hooks run
/// just before and just after the SDK starts.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void Initialize(const AttributionSettings& settings, const std::function<void()>& preInit,
                            const std::function<void()>& postInit) = 0;
    virtual bool IsStarted() const = 0;
};

}  // namespace sdk
