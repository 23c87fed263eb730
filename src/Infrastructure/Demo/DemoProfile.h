#pragma once

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <memory>

namespace Infrastructure::Demo {

/// A fresh player profile for a demo scene, saved only in memory, on a fixed clock.
class DemoProfile final {
public:
    static std::shared_ptr<UserProfile::ExtendedUserProfile> Create();
};

}  // namespace Infrastructure::Demo
