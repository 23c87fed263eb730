#pragma once

namespace sdk {

/// What the mediation reports once its initialisation ends.
struct SdkConfiguration {
    bool IsSuccessfullyInitialized = false;
};

}  // namespace sdk
