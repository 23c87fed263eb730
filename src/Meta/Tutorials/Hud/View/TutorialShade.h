#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoleShade.h"

namespace engine {
class Camera;
namespace ui {
class ShadeHighlight;
}
}  // namespace engine

namespace Meta::Tutorials::Hud::View {

/// The tutorials' dark shade over the whole screen; highlighted elements show through it.
class TutorialShade : public engine::Component {
public:
    engine::Handle<engine::ui::Canvas> canvas;
    engine::Handle<engine::ui::HoleShade> fade;
    int sortingOrder = 101;
    float planeDistance = 10;
    float minSmoothness = 0.015f;

    void SetupCanvas(engine::Camera* camera);
    void Draw(bool state);
    /// Shown at once with sharp holes.
    void FadeIn();
    /// Shown with soft holes that sharpen over `duration`.
    tween::Tween FadeIn(float duration);
    void FadeOut();
    void Register(engine::ui::ShadeHighlight& highlight);
    bool IsShown() const;

protected:
    void OnDestroy() override { _fade.Kill(); }

private:
    tween::Tween _fade;
};

}  // namespace Meta::Tutorials::Hud::View
