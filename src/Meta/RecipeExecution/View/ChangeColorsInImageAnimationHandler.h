#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

#include <vector>

namespace Meta::RecipeExecution::View {

/// Cycles an image through a list of colours without end, for a boosted progress bar.
class ChangeColorsInImageAnimationHandler : public engine::Component {
public:
    engine::Handle<engine::ui::Image> image;
    std::vector<engine::Color> colors;
    float oneColorChangeDuration = 0.5f;
    engine::Color defaultColor = engine::Color::White();

    /// Template set-up: the image on the same object and its colour as the default.
    void Reset();
    void StartAnimation();
    void StopAnimation();
    bool IsRunning() const { return _tween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    tween::Sequence _tween;
};

}  // namespace Meta::RecipeExecution::View
