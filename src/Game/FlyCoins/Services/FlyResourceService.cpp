/*
 * Runs volleys of flying icons as coroutines and keeps the counters' display offsets in step with
 * them. The three public generators choose a target, icon and type, then Generate books the amount
 * as pending and starts Execute, which shows the icons, waits, and launches one MoveToTarget per
 * icon. Each share ends in Land, which moves it from the pending total to the offset. Dispose
 * settles whatever is still pending and cancels the token the coroutines share.
 */
#include "Game/FlyCoins/Services/FlyResourceService.h"

#include "Ecs/Utils/Randomizer.h"
#include "Game/FlyCoins/Configs/FlyResourceConfig.h"
#include "Game/FlyCoins/Factories/FlyResourceFactory.h"
#include "Game/FlyCoins/Providers/CurrenciesTransformProvider.h"
#include "Game/FlyCoins/View/FlyResourceView.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Game::FlyCoins::Services {

namespace {

using Data::FlyResourceType;

// Maps a chance linearly onto the range: a chance of 0.25 between 2 and 6 gives 3.
float Uniform(float min, float max) { return min + (max - min) * ::Ecs::Utils::Randomizer::GetChance(); }

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }

}  // namespace

FlyResourceService::FlyResourceService(
    std::shared_ptr<Factories::FlyResourceFactory> factory, std::shared_ptr<const Configs::FlyResourceConfig> config,
    std::shared_ptr<Providers::CurrenciesTransformProvider> currenciesTransformProvider,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> playerCurrencyProvider)
    : _factory(std::move(factory)), _config(std::move(config)),
      _currenciesTransformProvider(std::move(currenciesTransformProvider)),
      _playerCurrencyProvider(std::move(playerCurrencyProvider)) {
    // The members are tested, not the parameters, which the initialiser list has already moved
    // from.
    if (!_factory || !_config || !_currenciesTransformProvider || !_playerCurrencyProvider)
        throw std::invalid_argument("FlyResourceService: a collaborator is missing");
}

void FlyResourceService::Initialize() { _cts.emplace(); }

void FlyResourceService::Dispose() {
    // The caller lowered the offsets by whole volleys; what never landed goes back, or
    // the next screen would show too little.
    if (_pendingSoft != 0) _playerCurrencyProvider->UpdateFakeCoins(_pendingSoft);
    // Pending holds only what has not landed: if 40 of 100 hard has landed, 60 goes back here.
    if (_pendingHard != 0) _playerCurrencyProvider->UpdateFakeHard(_pendingHard);
    // Zeroing the totals keeps a second Dispose from giving the same shares back twice.
    _pendingSoft = _pendingHard = _pendingBase = 0;
    if (_cts) _cts->Cancel();
}

// With 103 over 10 icons the share is 10 and the remainder 3, so nine icons carry 10 and the last
// 13. A count of 3 over 10 icons gives shares of 0, and the last icon carries all 3. An icon
// number below 1 is treated as 1, which avoids dividing by zero.
FlyResourceService::Shares FlyResourceService::SplitShares(double count, int icons) {
    const double n = static_cast<double>(std::max(icons, 1));
    return {std::floor(count / n), std::fmod(count, n)};
}

// Returns a reference so that Generate and Land can change the total in place.
double& FlyResourceService::Pending(FlyResourceType type) {
    switch (type) {
        case FlyResourceType::Soft:
            return _pendingSoft;
        case FlyResourceType::Hard:
            return _pendingHard;
        default:
            // The base total stays 0, because Generate never books an amount for that type.
            return _pendingBase;
    }
}

double FlyResourceService::PendingShares(FlyResourceType type) const {
    // The cast only reuses the switch in Pending; the value is read and copied, not changed.
    return const_cast<FlyResourceService*>(this)->Pending(type);
}

// A null target is not refused here: the icons still jump out, and Execute fails once it comes to
// launch the first one.
void FlyResourceService::GenerateCoins(double count, engine::Vector2 start, bool updateFakeCoins) {
    Generate(count, start, _currenciesTransformProvider->SoftTarget(), engine::SpriteLibrary::Get(_config->softIcon),
             FlyResourceType::Soft, updateFakeCoins);
}

void FlyResourceService::GenerateHard(double count, engine::Vector2 start, bool updateFakeHard) {
    Generate(count, start, _currenciesTransformProvider->HardTarget(), engine::SpriteLibrary::Get(_config->hardIcon),
             FlyResourceType::Hard, updateFakeHard);
}

void FlyResourceService::GenerateBase(double count, engine::Vector2 start, std::shared_ptr<engine::Sprite> icon) {
    Generate(count, start, _currenciesTransformProvider->ResourcesTarget(), std::move(icon), FlyResourceType::Base,
             false);
}

// The count is negated here, so callers pass a positive amount, and flagged landings later add it
// back share by share.
void FlyResourceService::RemoveFakeCoins(double count) { _playerCurrencyProvider->UpdateFakeCoins(-count); }

void FlyResourceService::RemoveFakeHard(double count) { _playerCurrencyProvider->UpdateFakeHard(-count); }

void FlyResourceService::Generate(double count, engine::Vector2 start, engine::Transform* target,
                                  std::shared_ptr<engine::Sprite> icon, FlyResourceType type, bool updateFake) {
    // Execute and MoveToTarget read the token without a check, so a source must exist even if
    // Initialize has not run.
    if (!_cts) _cts.emplace();
    const bool restores = updateFake && type != FlyResourceType::Base;
    // Booked before the volley starts, so a Dispose at any later moment finds the whole unlanded
    // amount.
    if (restores) Pending(type) += count;
    // A handle reads null both for a target never set and for one destroyed since, so whether it
    // was set is recorded now to choose the right error text later.
    Execute(count, start, engine::Handle<engine::Transform>(target), target != nullptr, std::move(icon), type, restores)
        .Forget();
}

tasks::Task<void> FlyResourceService::Execute(double count, engine::Vector2 start,
                                              engine::Handle<engine::Transform> target, bool targetSet,
                                              std::shared_ptr<engine::Sprite> icon, FlyResourceType type,
                                              bool updateFake) {
    const Configs::FlyResourceConfig& config = *_config;
    const tasks::CancellationToken token = _cts->Token();
    // At least one icon flies even if the config asks for none, so the count always has a carrier.
    const int n = std::max(config.prefabsCount, 1);
    const Shares shares = SplitShares(count, n);

    // The views are held by handle because they can be destroyed during the waits below.
    std::vector<engine::Handle<View::FlyResourceView>> views;
    views.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        View::FlyResourceView* view = _factory->Create();
        view->SetupIcon(icon);
        view->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
        // Kept hidden until its hop is set up, and placed at the start so that it does not appear
        // at its previous position.
        view->GetGameObject()->SetActive(false);
        view->GetTransform()->SetPosition({start.x, start.y, 0.f});
        views.emplace_back(view);
    }

    for (auto& handle : views) {
        View::FlyResourceView* view = handle.Get();
        if (!view) continue;
        const float x = Uniform(start.x - config.offset, start.x + config.offset);
        const float y = Uniform(start.y - config.offset, start.y + config.offset);
        const float power = Uniform(config.minJumpPower, config.maxJumpPower);
        view->GetGameObject()->SetActive(true);
        // One hop: straight to (x, y) with an arc of `power` on top.
        tween::TweenRunner::Current()
            .Value<float>(0.f, 1.f, config.prepareDuration,
                          [handle, start, x, y, power](float t) {
                              View::FlyResourceView* v = handle.Get();
                              if (!v) return;
                              const engine::Vector2 p = engine::Vector2::Lerp(start, {x, y}, t);
                              // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so `power`
                              // is the exact height of the arc: with a power of 100 the icon is 75
                              // above the line at t = 0.25 and 100 above it at t = 0.5.
                              v->GetTransform()->SetPosition({p.x, p.y + power * 4.f * t * (1.f - t), 0.f});
                          })
            .SetEase(config.prepareEase)
            .SetLink([handle] { return handle.Get() != nullptr; })
            .SetTarget(view);
    }

    // This pause is independent of prepareDuration, so hops may still be running when the launches
    // begin.
    co_await tasks::Delay(config.pauseDuration, tasks::TimeKind::Scaled, token);

    // Sum of the shares already handed to an icon. With 103 over 10 icons and the target lost
    // before the fifth launch, it is 40 and the other 63 goes back; shares in flight are landed by
    // their own MoveToTarget.
    double launched = 0;
    for (int i = 0; i < n; ++i) {
        const double reward = shares.share + (i == n - 1 ? shares.remainder : 0.0);
        // Read again for each launch, since the target can vanish between two of them.
        engine::Transform* end = target.Get();
        if (!end) {
            // The icons not launched never land: their shares go back to the counter now.
            Land(count - launched, type, updateFake);
            throw std::runtime_error(targetSet ? "FlyResourceService: the volley's target is gone"
                                               : "FlyResourceService: no target was set for the volley");
        }
        launched += reward;
        View::FlyResourceView* view = views[static_cast<size_t>(i)].Get();
        if (view) {
            // Stops a hop still in progress, which would otherwise write the position in the same
            // frames as the flight.
            tween::TweenRunner::Current().KillTarget(view);
            MoveToTarget(views[static_cast<size_t>(i)], Flat(view->GetTransform()->Position()), Flat(end->Position()),
                         reward, type, updateFake)
                .Forget();
        } else {
            // An icon that has been destroyed still lands its share, at once, so the volley adds
            // up to the count.
            Land(reward, type, updateFake);
        }
        // The random gap staggers the launches by 0.01 to 0.1 of scaled time, so the icons arrive
        // one after another.
        co_await tasks::Delay(Uniform(0.01f, 0.1f), tasks::TimeKind::Scaled, token);
    }
}

// Flies one icon to a fixed end point; a target that moves after the launch is not followed. The
// share is landed even if the view disappears on the way.
tasks::Task<void> FlyResourceService::MoveToTarget(engine::Handle<View::FlyResourceView> view, engine::Vector2 start,
                                                   engine::Vector2 end, double reward, FlyResourceType type,
                                                   bool updateFake) {
    const Configs::FlyResourceConfig& config = *_config;
    const tasks::CancellationToken token = _cts->Token();
    const float duration = config.flyDuration;
    const engine::Vector2 direction = (end - start).Normalized();
    // The direction turned a quarter to the left: a flight along (1, 0) bends towards (0, 1) when
    // the curve is positive.
    const engine::Vector2 perpendicular = engine::Vector2{-direction.y, direction.x}.Normalized();
    float time = 0.f;
    while (time <= duration) {
        time += engine::Time::DeltaTime();
        // Time advances before the curve is read, so the last step can pass 1: a duration of 0.5
        // with frames of 0.2 ends at 0.6 / 0.5 = 1.2. A duration of zero reads the curve at 1
        // instead of dividing by it.
        const float p = config.flyCurve.Evaluate(duration > 0.f ? time / duration : 1.f);
        const float h = config.pathCurve.Evaluate(p);
        // The clamp keeps the straight part between start and end even if flyCurve overshoots; the
        // sideways part is not clamped.
        const engine::Vector2 position =
            start + (end - start) * std::clamp(p, 0.f, 1.f) + perpendicular * (h * config.maxHeight);
        if (View::FlyResourceView* v = view.Get()) v->GetTransform()->SetPosition({position.x, position.y, 0.f});
        co_await tasks::NextFrame(tasks::FramePhase::Update, token);
    }
    // Only a flight that ran to its end gets here; the share is settled first, then the view goes
    // back for reuse.
    Land(reward, type, updateFake);
    if (View::FlyResourceView* v = view.Get()) _factory->Return(v);
}

// Lowers pending and raises the offset by the same reward, so no share is counted in both. Volleys
// without the flag were never booked and leave both alone.
void FlyResourceService::Land(double reward, FlyResourceType type, bool updateFake) {
    // After Dispose the offsets hold the whole amount already.
    if (!updateFake || (_cts && _cts->IsCancellationRequested())) return;
    Pending(type) -= reward;
    if (type == FlyResourceType::Hard)
        _playerCurrencyProvider->UpdateFakeHard(reward);
    else if (type == FlyResourceType::Soft)
        _playerCurrencyProvider->UpdateFakeCoins(reward);
}

}  // namespace Game::FlyCoins::Services
