#include "Meta/Missions/View/TemporaryMissionsTimerView.h"

#include "Meta/RecipeExecution/View/TextFormat.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <cmath>

namespace Meta::Missions::View {

void TemporaryMissionsTimerView::UpdateTimer(std::chrono::duration<double> left) {
    auto* label = timerLabel.Get();
    if (!label) return;
    // A span already past shows zeros; the clamp keeps the cast defined.
    const double seconds = std::isfinite(left.count()) ? std::clamp(std::floor(left.count()), 0.0, 1e15) : 0.0;
    label->SetText(RecipeExecution::View::TextFormat::Format(
        timerFormat, {Utils::ToHourMinutesSeconds(static_cast<int64_t>(seconds))}));
}

}  // namespace Meta::Missions::View
