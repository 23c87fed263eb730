#pragma once

#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

namespace Infrastructure::Services {

/// The application-wide frame rate: no vertical sync, a steady 60.
class PerformanceService : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    static constexpr int TargetFrameRate = 60;

    void Initialize() override;
};

}  // namespace Infrastructure::Services
