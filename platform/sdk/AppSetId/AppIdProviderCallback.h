#pragma once

#include <string>

namespace sdk {

/// What the app-set id look-up calls back, once, possibly from another thread.
class AppIdProviderCallback {
public:
    virtual ~AppIdProviderCallback() = default;
    virtual void onSuccess(const std::string& result) = 0;
    virtual void onError(const std::string& error) = 0;
};

}  // namespace sdk
