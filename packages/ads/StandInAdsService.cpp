/*
 * Records each rewarded request, logs it and answers it one frame later with the preset outcome.
 */
#include "packages/ads/StandInAdsService.h"

#include "platform/core/Log.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <utility>

namespace Ads {

namespace {

tasks::Task<void> AnswerNextFrame(std::function<void(bool)> onResult, bool watched) {
    co_await tasks::NextFrame();
    if (onResult) onResult(watched);
}

}  // namespace

void StandInAdsService::ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) {
    _requests.push_back(placement);
    core::Log(core::LogLevel::Info, "ads",
              "Rewarded \"" + placement + "\" answered by the stand-in: " + (_watched ? "watched" : "not watched"));
    // The outcome is copied now, so a SetRewardedOutcome call before the next frame affects later
    // requests but not this one.
    AnswerNextFrame(std::move(onResult), _watched).Forget();
}

}  // namespace Ads
