/*
 * Holds the top-level tweens by shared pointer and steps them once per tick from a copy of the
 * list. Tweens made while ticking wait in a second list until the purge at the tick's end, which
 * also drops ended and nested ones. Kills made outside a tick purge at once.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace tween {
namespace {

TweenRunner* g_current = nullptr;

double SafeDelta(float dt) { return std::isfinite(dt) && dt > 0.f ? dt : 0.0; }

}  // namespace

TweenRunner::TweenRunner() { SetRandomSeed(1); }

TweenRunner::~TweenRunner() {
    // A core can outlive the runner through another shared pointer, so its back pointer is
    // cleared.
    for (auto& t : _tweens) t->runner = nullptr;
    for (auto& t : _added) t->runner = nullptr;
    if (g_current == this) g_current = nullptr;
}

TweenRunner& TweenRunner::Current() {
    if (g_current) return *g_current;
    static TweenRunner application;
    return application;
}

void TweenRunner::SetCurrent(TweenRunner* runner) { g_current = runner; }

void TweenRunner::Tick(float scaledDelta, float unscaledDelta) {
    const double scaled = SafeDelta(scaledDelta);
    const double unscaled = SafeDelta(unscaledDelta);
    // Restores the flag on every way out, also when a callback throws. A Tick called from a
    // callback finds it already set and leaves the purge to the outermost one.
    struct Guard {
        TweenRunner& runner;
        bool outer;
        ~Guard() {
            runner._ticking = outer;
            if (!outer) runner.Purge();
        }
    } guard{*this, _ticking};
    _ticking = true;
    // Callbacks may add, kill or detach tweens; walk a copy.
    auto snapshot = _tweens;
    for (auto& t : snapshot) {
        // Checked right before each step, because a callback earlier in this pass may have ended,
        // paused or nested this tween.
        if (!t->Alive() || t->Nested() || t->settings.paused || t->runner != this) continue;
        t->Step(t->settings.unscaled ? unscaled : scaled);
    }
}

void TweenRunner::Purge() {
    _tweens.erase(
        std::remove_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->Alive() || t->Nested(); }),
        _tweens.end());
    // A tween added during the tick may have been killed or put in a sequence before it ever
    // moved.
    for (auto& t : _added) {
        if (t->Alive() && !t->Nested()) _tweens.push_back(std::move(t));
    }
    _added.clear();
}

Tween TweenRunner::Adopt(std::shared_ptr<TweenCore> core) {
    core->runner = this;
    // Made first, since the next line moves the core away.
    Tween handle{core};
    (_ticking ? _added : _tweens).push_back(std::move(core));
    return handle;
}

void TweenRunner::Detach(const TweenCore& core) {
    auto same = [&](const auto& t) { return t.get() == &core; };
    if (!_ticking) {
        _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), same), _tweens.end());
        _added.erase(std::remove_if(_added.begin(), _added.end(), same), _added.end());
    }
    // While ticking, the nested flag keeps it from being stepped and the purge drops it.
}

Tween TweenRunner::Punch(Vector3Getter getter, Vector3Setter setter, engine::Vector3 punch, float duration, int vibrato,
                         float elasticity) {
    auto offsets = PathTweenCore::PunchOffsets(punch, duration, vibrato, elasticity);
    return Adopt(std::make_shared<PathTweenCore>(std::move(getter), std::move(setter), std::move(offsets), duration,
                                                 Defaults::Ease));
}

Tween TweenRunner::Shake(Vector3Getter getter, Vector3Setter setter, float duration, engine::Vector3 strength,
                         int vibrato, float randomness, bool fadeOut) {
    // The random source is read now, not when the tween starts, so a seeded run repeats only if
    // shakes are created in the same order.
    auto offsets = PathTweenCore::ShakeOffsets(strength, duration, vibrato, randomness, fadeOut, _randomSource);
    return Adopt(std::make_shared<PathTweenCore>(std::move(getter), std::move(setter), std::move(offsets), duration,
                                                 Defaults::Ease));
}

Sequence TweenRunner::CreateSequence() {
    auto core = std::make_shared<SequenceCore>();
    // Adopt returns a plain Tween, so this pointer is kept to build the Sequence handle.
    std::weak_ptr<TweenCore> weak = core;
    Adopt(core);
    return Sequence(weak);
}

int TweenRunner::KillTarget(const void* target, bool complete) {
    // Untagged tweens hold a null target, so null would match all of them.
    if (!target) return 0;
    int count = 0;
    // Callbacks run by Kill may add tweens and change both lists; tweens they add are not visited
    // here.
    auto all = _tweens;
    all.insert(all.end(), _added.begin(), _added.end());
    for (auto& t : all) {
        if (!t->Alive() || t->Nested() || t->settings.target != target) continue;
        Tween(t).Kill(complete);
        ++count;
    }
    if (!_ticking) Purge();
    return count;
}

void TweenRunner::KillAll(bool complete) {
    auto all = _tweens;
    all.insert(all.end(), _added.begin(), _added.end());
    for (auto& t : all) {
        if (t->Alive() && !t->Nested()) Tween(t).Kill(complete);
    }
    if (!_ticking) Purge();
}

std::size_t TweenRunner::ActiveCount() const {
    // Ended tweens still waiting for the purge are not counted, while those added during a tick
    // are.
    auto alive = [](const auto& t) { return t->Alive() && !t->Nested(); };
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), alive) +
                                    std::count_if(_added.begin(), _added.end(), alive));
}

void TweenRunner::SetRandomSeed(std::uint32_t seed) {
    _random.seed(seed);
    // Replaces a custom source too. The lambda keeps this, which holds because a runner cannot be
    // copied or moved.
    _randomSource = [this] { return std::uniform_real_distribution<float>(0.f, 1.f)(_random); };
}

void TweenRunner::SetRandomSource(std::function<float()> random01) {
    if (random01)
        _randomSource = std::move(random01);
    else
        SetRandomSeed(1);
}

}  // namespace tween
