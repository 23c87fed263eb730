/*
 * Pays a reward through flying icons. Execute checks its input, spawns and scatters the icons,
 * then launches them one by one through Animate, whose landing callback pays one share. The state
 * of a run sits in a Flight held by both the coroutine and the callbacks, so overlapping runs stay
 * apart. The landing that completes the count destroys that run's icons. Execute itself waits on
 * timers, not on landings.
 */
#include "Reward/Commands/GiveFlyRewardCommand.h"

#include "Ecs/Utils/Randomizer.h"
#include "Reward/Services/IGameRewardService.h"
#include "Utils/EnumTable.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Reward::Commands {

namespace {

constexpr float ScatterOffset = 100.f;
constexpr float ScatterDuration = 0.2f;
constexpr float FlyDurationX = 0.19f;
constexpr float FlyDurationY = 0.2f;
// Longer than the 0.2 s scatter and the 0.2 s flight, so either has time to finish within one
// wait.
constexpr int SettleMs = 300;

float Range(float min, float max) { return min + (max - min) * ::Ecs::Utils::Randomizer::GetChance(); }

int RandomMs(int min, int maxExclusive) {
    const int span = maxExclusive - min;
    // The cap keeps maxExclusive out even for a chance of exactly 1: for 10 and 100 the span is
    // 90, min(89, 90) is 89 and the result 99. A chance of 0.5 gives 55.
    return min + std::min(span - 1, static_cast<int>(::Ecs::Utils::Randomizer::GetChance() * span));
}

/// Tweens one coordinate of the object's world position; writes nothing once it is gone.
tween::Tween MoveAxis(engine::Handle<engine::GameObject> icon, int axis, float end, float duration) {
    auto get = [icon, axis]() -> float {
        const engine::GameObject* go = icon.Get();
        if (!go) return 0.f;
        const engine::Vector3 p = go->GetTransform()->Position();
        return axis == 0 ? p.x : p.y;
    };
    auto set = [icon, axis](float v) {
        engine::GameObject* go = icon.Get();
        if (!go) return;
        // The position is read afresh and one coordinate replaced, so the x and y tweens of an
        // icon can run together without undoing each other.
        engine::Vector3 p = go->GetTransform()->Position();
        (axis == 0 ? p.x : p.y) = v;
        go->GetTransform()->SetPosition(p);
    };
    return tween::TweenRunner::Current().To<float>(get, set, end, duration);
}

}  // namespace

// `arrived` counts paid shares, including those of icons that no longer exist, so it reaches
// CountFlyItems even when some icons are missing.
struct GiveFlyRewardCommand::Flight {
    std::shared_ptr<const Configs::RewardConfig> config;
    std::vector<engine::Handle<engine::GameObject>> icons;
    int arrived = 0;
};

GiveFlyRewardCommand::GiveFlyRewardCommand(std::shared_ptr<Services::IGameRewardService> gameRewardService)
    : _gameRewardService(std::move(gameRewardService)) {}

std::int32_t GiveFlyRewardCommand::ShareOf(std::int32_t amount, int index) {
    // An amount of 25 gives nine shares of 2 and a last one of 2 + 5 = 7. An amount of 7 gives
    // nine shares of 0 and a last one of 7.
    const std::int32_t share = amount / CountFlyItems;
    return index == CountFlyItems - 1 ? share + amount % CountFlyItems : share;
}

// `start` is read once, before the first wait, but `target` is read at each launch, so it has to
// stay alive until the last icon is sent off.
tasks::Task<void> GiveFlyRewardCommand::Execute(std::shared_ptr<const Configs::RewardConfig> config,
                                                const engine::Transform* start, const engine::Transform* target) {
    if (!config || !start || !target) throw std::invalid_argument("GiveFlyRewardCommand: no reward, start or target");
    if (!_gameRewardService) throw std::runtime_error("GiveFlyRewardCommand: no reward service");
    // Checked before anything flies: a type without a wallet key would otherwise fail
    // at every landing, after the icons were on screen.
    if (!_gameRewardService->CanGive(config->resourceType)) {
        const auto* name = Utils::EnumTable<Meta::Currency::Data::GameResourceType>::Get().Find(config->resourceType);
        throw std::runtime_error(
            "Please, add string resource description for : " +
            (name ? std::string(*name) : std::to_string(static_cast<std::int32_t>(config->resourceType))));
    }

    // Each flight keeps its own icons: a second reward must not take the first one's.
    auto flight = std::make_shared<Flight>();
    flight->config = config;
    flight->icons.reserve(CountFlyItems);
    _current = flight;
    _animatedInstances.clear();
    _animatedInstances.reserve(CountFlyItems);
    const engine::Vector3 from = start->Position();
    for (int i = 0; i < CountFlyItems; ++i) {
        // Without a prefab the handle stays empty but still takes its place in the list, because
        // each index has a share to pay.
        engine::GameObject* icon =
            config->flyResourcePrefab ? engine::Object::Instantiate(*config->flyResourcePrefab) : nullptr;
        if (icon) {
            icon->SetActive(false);
            icon->GetTransform()->SetPosition(from);
        }
        flight->icons.emplace_back(icon);
        _animatedInstances.emplace_back(icon);
    }

    for (const auto& handle : flight->icons) {
        engine::GameObject* icon = handle.Get();
        if (!icon) continue;
        icon->SetActive(true);
        MoveAxis(handle, 0, Range(from.x - ScatterOffset, from.x + ScatterOffset), ScatterDuration);
        MoveAxis(handle, 1, Range(from.y - ScatterOffset, from.y + ScatterOffset), ScatterDuration);
    }

    auto settle = tasks::DelayMs(SettleMs);
    co_await settle;
    flight->arrived = 0;
    for (int i = 0; i < CountFlyItems; ++i) {
        Animate(flight, i, target);
        // Gaps run from 10 to 99 ms and one follows the last launch too, so ten of them add 100 to
        // 990 ms to the two settle waits.
        auto gap = tasks::DelayMs(RandomMs(10, 100));
        co_await gap;
    }
    auto last = tasks::DelayMs(SettleMs);
    co_await last;
}

void GiveFlyRewardCommand::Animate(const std::shared_ptr<Flight>& flight, int index, const engine::Transform* target) {
    const engine::Handle<engine::GameObject> handle = flight->icons[static_cast<size_t>(index)];
    const std::int32_t reward = ShareOf(flight->config->amount, index);
    // Holding the flight keeps its config and icons alive after Execute has ended. The command is
    // captured as a plain pointer, so it has to outlive its landings.
    auto land = [this, flight, handle, reward] {
        _gameRewardService->GiveReward(flight->config->resourceType, reward);
        if (engine::GameObject* icon = handle.Get()) icon->SetActive(false);
        if (++flight->arrived >= CountFlyItems) ReleaseSpawnedItems(*flight);
    };
    // An icon that is gone still pays its share: the reward is the amount, not the icons.
    if (!handle.Get() || !target) {
        land();
        return;
    }
    const engine::Vector3 to = target->Position();
    MoveAxis(handle, 0, to.x, FlyDurationX);
    // Only the y tween reports the landing, so a share is paid once; at 0.2 s against 0.19 s it is
    // also the later of the two.
    MoveAxis(handle, 1, to.y, FlyDurationY).OnComplete(land);
}

void GiveFlyRewardCommand::ReleaseSpawnedItems(Flight& flight) {
    for (const auto& handle : flight.icons)
        if (engine::GameObject* icon = handle.Get()) engine::Object::Destroy(icon);
    flight.icons.clear();
    // An older flight may finish after a newer one has started, and must then leave the newer
    // one's list alone.
    if (_current.get() == &flight) {
        _animatedInstances.clear();
        _current.reset();
    }
}

}  // namespace Reward::Commands
