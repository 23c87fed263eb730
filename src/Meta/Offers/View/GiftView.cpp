/*
 * Runs the gift button's pop-in, star twinkle, glow spin and taps. Showing scales the root up from
 * zero, and the end of that tween starts the repeating star sequence; hiding kills both and resets
 * what they animated. The tween callbacks hold engine handles instead of raw pointers, so they can
 * notice that the view or its images are gone.
 */
#include "Meta/Offers/View/GiftView.h"

#include "Utils/Utils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TweenRunner.h"

namespace Meta::Offers::View {

namespace {
constexpr float ShowDuration = 0.3f;
}

bool GiftView::IsShown() const {
    const auto* rect = root.Get();
    return rect && rect->GetGameObject()->ActiveSelf();
}

void GiftView::Show() {
    auto* rect = root.Get();
    if (!rect) return;
    rect->GetGameObject()->SetActive(true);
    engine::Handle<engine::ui::RectTransform> target = rect;
    target->GetTransform()->SetLocalScale({0.f, 0.f, 0.f});
    // A second Show during the pop-in restarts it; without the kill, two tweens would write the
    // same scale.
    _showTween.Kill();
    auto& runner = tween::TweenRunner::Current();
    _showTween = runner.FromTo<float>(
        [target](float s) {
            if (auto* t = target.Get()) t->GetTransform()->SetLocalScale({s, s, s});
        },
        0.f, 1.f, ShowDuration);
    const engine::Handle<GiftView> self(this);
    _showTween.SetEase(tween::Ease::InOutCubic);
    _showTween.SetLink([self] { return static_cast<bool>(self); });
    _showTween.OnComplete([self] {
        if (auto* view = self.Get()) view->StartStars();
    });
}

void GiftView::Hide() {
    // Both tweens go first, so that no later step of theirs overwrites the hidden state set below.
    _showTween.Kill();
    _starsTween.Kill();
    SetStarsAlpha(0.f);
    if (auto* rect = root.Get()) {
        rect->GetGameObject()->SetActive(false);
        rect->GetTransform()->SetLocalScale({0.f, 0.f, 0.f});
    }
}

void GiftView::UpdateTimeView(int32_t timeLeftInSeconds) {
    if (auto* label = timerLabel.Get()) label->SetText(Utils::ToHourMinutesSeconds(timeLeftInSeconds));
}

// A tap counts as soon as the root is active, even while the button is still growing.
void GiftView::OnPointerClick(engine::ui::PointerEventData&) {
    if (IsShown()) _giftClick.Invoke();
}

void GiftView::Update() {
    if (auto* glow = glowImage.Get()) {
        auto* transform = glow->GetTransform();
        // Frame time keeps the speed independent of the frame rate: at 90 degrees a second, a
        // frame of 0.02 s turns the glow by 1.8 degrees.
        const float degrees = rotationSpeed * engine::Time::DeltaTime();
        transform->SetLocalRotation(transform->LocalRotation() * engine::Quaternion::AngleAxis(degrees, rotationAxis));
    }
}

void GiftView::StartStars() {
    SetStarsAlpha(0.f);
    _starsTween.Kill();
    auto* stars = starsImage.Get();
    if (!stars) return;
    engine::Handle<engine::ui::Image> image = stars;
    auto& runner = tween::TweenRunner::Current();
    const auto alpha = [image] { return image ? image->GetColor().a : 0.f; };
    const auto setAlpha = [image](float a) {
        if (auto* target = image.Get()) {
            auto color = target->GetColor();
            color.a = a;
            target->SetColor(color);
        }
    };
    // With the default durations one round takes 0.3 + 1 + 0.3 + 1 = 2.6 s, and it ends at alpha
    // 0, where it began, so rounds join without a jump.
    _starsTween = runner.CreateSequence();
    _starsTween.Append(runner.To<float>(alpha, setAlpha, 1.f, fadeInDuration));
    _starsTween.AppendInterval(holdDuration);
    _starsTween.Append(runner.To<float>(alpha, setAlpha, 0.f, fadeOutDuration));
    _starsTween.AppendInterval(intervalBetweenLoops);
    _starsTween.SetLoops(-1);
    const engine::Handle<GiftView> self(this);
    _starsTween.SetLink([self] { return static_cast<bool>(self); });
}

void GiftView::SetStarsAlpha(float alpha) {
    if (auto* stars = starsImage.Get()) {
        auto color = stars->GetColor();
        color.a = alpha;
        stars->SetColor(color);
    }
}

}  // namespace Meta::Offers::View
