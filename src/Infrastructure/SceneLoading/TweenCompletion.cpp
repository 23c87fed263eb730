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
    // Named, not a temporary of the co_await expression: the compiler mishandles those.
    std::function<bool()> over = [outcome, alive] { return outcome->ended || !alive(); };
    auto wait = tasks::WaitUntil(std::move(over));
    co_await wait;
    co_return outcome->completed;
}

}  // namespace Infrastructure::SceneLoading
