#pragma once

#include "platform/core/IClockSource.h"

#include <cstdint>

namespace engine {

/// Clocks that only the frame loop moves: each frame `Time` counts adds one `step` to
/// every one of them, from fixed starts. A headless run reads these, so that it is a
/// function of its seed, its data folder and its frame count alone.
class FrameClockSource final : public core::IClockSource {
public:
    struct Definition {
        /// The device's date at frame 0, as Unix seconds (2025-01-01 00:00:00 UTC).
        int64_t epochUnixSeconds = 1735689600;
        /// How long the device has been up at frame 0.
        double bootSecondsAtStart = 60.0;
        /// The length of one frame.
        double step = 1.0 / 60.0;
    };

    FrameClockSource();
    explicit FrameClockSource(Definition definition);

    double MonotonicSeconds() const override;
    double BootSeconds() const override;
    std::chrono::system_clock::time_point DeviceNow() const override;
    bool IsFrameDriven() const override { return true; }

    const Definition& GetDefinition() const { return _definition; }

private:
    double Elapsed() const;

    Definition _definition;
};

}  // namespace engine
