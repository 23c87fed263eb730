/*
 * Runs the star row. Initialize wires the stars and plays their entrance, and its completion
 * starts an endless pulse on the last star. A press sets a flag and lights the stars up to the
 * pressed one, entering another star while the flag is set moves the choice, and a release clears
 * it. Entrance and pulse share one sequence field, so KillAnimation stops whichever is running.
 */
#include "RateUs/View/RateUsStarsManager.h"

#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

#include <string>

namespace RateUs::View {

void RateUsStarsManager::Initialize() {
    auto& runner = tween::TweenRunner::Current();
    _sequence = runner.CreateSequence();
    _starSubscriptions.clear();
    for (size_t i = 0; i < starButtons.size(); ++i) {
        auto* star = starButtons[i].Get();
        // An empty handle is skipped but still counted, so the other stars keep indexes that match
        // their places.
        if (!star) continue;
        star->Initialize();
        star->buttonIndex = static_cast<int32_t>(i);
        star->SetSprite(disabledStarSprite);
        _starSubscriptions.push_back(star->OnButtonEnter().Subscribe([this](int32_t index) { OnButtonEnter(index); }));
        _starSubscriptions.push_back(star->OnButtonDown().Subscribe([this](int32_t index) { OnButtonDown(index); }));
        _starSubscriptions.push_back(star->OnButtonUp().Subscribe([this] { OnButtonUp(); }));
        star->StarTransform()->SetLocalScale(engine::Vector3::One());
        auto scale = ScaleTween(*star, scaleDuration, scaleCurve);
        // Star i starts i * delayBetween after the first. With the defaults they start at 0, 0.1,
        // 0.2, 0.3 and 0.4 s and take 0.25 s each, so neighbours overlap and five stars are done
        // at 0.65 s.
        if (i == 0)
            _sequence.Append(scale);
        else
            _sequence.Insert(delayBetween * static_cast<float>(i), scale);
    }
    _sequence.OnComplete([this] { StartPulsation(); });
}

void RateUsStarsManager::StartPulsation() {
    if (starButtons.empty() || !starButtons.back()) return;
    auto& runner = tween::TweenRunner::Current();
    _sequence = runner.CreateSequence();
    // The pause belongs to the loop and comes before each pulse: 0.25 + 0.6 = 0.85 s per round
    // with the defaults.
    _sequence.AppendInterval(scaleDuration);
    _sequence.Append(ScaleTween(*starButtons.back().Get(), pulsationDuration, pulsationCurve));
    _sequence.SetLoops(-1, tween::LoopType::Restart);
}

tween::Tween RateUsStarsManager::ScaleTween(RateUsStarButtonView& star, float duration,
                                            const tween::AnimationCurve& ease) {
    // Handles instead of raw pointers, because the tween can still be asked to run after the star
    // or the manager is gone; the link condition turns false as soon as either is.
    engine::Handle<engine::Transform> target(star.StarTransform());
    engine::Handle<RateUsStarsManager> self(this);
    auto tween = tween::TweenRunner::Current().To<engine::Vector3>(
        [target] { return target ? target->LocalScale() : engine::Vector3::One(); },
        [target](engine::Vector3 v) {
            if (target) target->SetLocalScale(v);
        },
        engine::Vector3{apogeeScale.x, apogeeScale.y, 0.f}, duration);
    tween.SetEase(ease);
    tween.SetLink([self, target] { return static_cast<bool>(self) && static_cast<bool>(target); });
    return tween;
}

void RateUsStarsManager::Dispose() {
    for (auto& star : starButtons)
        if (star) star->Dispose();
    _starSubscriptions.clear();
    KillAnimation();
}

void RateUsStarsManager::KillAnimation() {
    _sequence.Kill();
    for (auto& star : starButtons)
        if (star) star->StarTransform()->SetLocalScale(engine::Vector3::One());
}

void RateUsStarsManager::SetButtonStars(int32_t index) {
    if (index < 0) {
        core::Log(core::LogLevel::Info, "engine",
                  "RateUsStarsManager Can't get index of button " + std::to_string(index));
        return;
    }
    // Index 2 lights stars 0, 1 and 2 and is reported as 3 stars.
    for (size_t i = 0; i < starButtons.size(); ++i)
        if (auto* star = starButtons[i].Get())
            star->SetSprite(static_cast<int32_t>(i) <= index ? enabledStarSprite : disabledStarSprite);
    _onStarsAmountMarkSelected.Raise(index + 1);
    GameLogs::GameDebug::Log<GameLogs::BaseLogs>("Current star clicked with index " + std::to_string(index) +
                                                 ", stars amount to enable " + std::to_string(index + 1));
}

void RateUsStarsManager::OnButtonDown(int32_t index) {
    _isDownButton = true;
    SetButtonStars(index);
}

void RateUsStarsManager::OnButtonEnter(int32_t index) {
    // Entering a star without a press is only hovering and must not change the rating.
    if (_isDownButton) SetButtonStars(index);
}

void RateUsStarsManager::OnButtonUp() { _isDownButton = false; }

}  // namespace RateUs::View
