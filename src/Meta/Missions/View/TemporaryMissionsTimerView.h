#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <string>

namespace Meta::Missions::View {

/// The countdown to the next set of temporary missions.
class TemporaryMissionsTimerView final : public engine::Component {
public:
    engine::Handle<engine::ui::Text> timerLabel;
    std::string timerFormat;

    /// `timerFormat` with the span as "HH:MM:SS", and the days before it from a day on.
    void UpdateTimer(std::chrono::duration<double> left);
};

}  // namespace Meta::Missions::View
