#include "Infrastructure/SceneLoading/TweenCompletion.h"

#include "platform/tasks/Waits.h"

#include <memory>

namespace Infrastructure::SceneLoading {

namespace {

struct Outcome {
    bool completed = false;
    bool ended = false;
};

}  // namespace

tasks::Task<bool> TweenCompletion::Await(tween::Tween& tween, std::function<bool()> alive) {
    auto outcome = std::make_shared<Outcome>();
    tween.OnComplete([outcome] { outcome->completed = true; });
    // A tween whose link dies calls nothing back: `alive` covers that case.
    tween.OnKill([outcome] { outcome->ended = true; });
    auto over = [outcome, alive] { return outcome->ended || !alive(); };
    co_await tasks::WaitUntil(over);
    co_return outcome->completed;
}

}  // namespace Infrastructure::SceneLoading
