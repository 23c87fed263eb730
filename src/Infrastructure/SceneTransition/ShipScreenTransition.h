/*
 * Holds the view's tunable settings and the small state that its two steps share with the frame
 * update. The steps set and clear the animation flag, and Update reads it to decide whether the
 * ship moves.
 */
#pragma once

#include "Infrastructure/SceneTransition/BaseSceneTransitionView.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Infrastructure::SceneTransition {

/// Closes an iris over the screen while a ship bobs in the middle, then opens it again.
class ShipScreenTransition : public BaseSceneTransitionView {
public:
    // May be left unset: both steps then skip the scaling and finish without waiting for their
    // durations.
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::RectTransform> loadingTransform;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    // Scale of the open iris: set by Initialize and the target of the second step.
    engine::Vector3 localScale{50.f, 50.f, 1.f};
    float screenFirstStepDuration = 0.5f;
    float screenSecondStepDuration = 0.5f;
    tween::Ease screenFirstStepEase = tween::Ease::InQuad;
    tween::Ease screenSecondStepEase = tween::Ease::OutQuad;
    // Peak offset from the rest position, so 50 gives a total travel of 100.
    float height = 50.f;
    float speed = 2.f;

    void Initialize() override;
    tasks::Task<> TransitionFirstStep() override;
    tasks::Task<> TransitionSecondStep() override;

    bool IsPlayingAnimation() const { return _isPlayAnimation; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetOpacity(float alpha);
    static tasks::Task<> ScaleImage(engine::Handle<engine::ui::Image> image, engine::Vector3 end, float duration,
                                    tween::Ease ease);

    engine::Vector3 _startPosition;
    float _angle = 0.f;
    // Stays true from the start of the first step until the second step's scaling has ended.
    bool _isPlayAnimation = false;
};

}  // namespace Infrastructure::SceneTransition
