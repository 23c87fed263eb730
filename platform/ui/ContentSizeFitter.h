#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/UiGeneration.h"

namespace engine::ui {

/// Resizes its rectangle to what its content prefers: the layout group on the same
/// object, else its text. A scroll list's content grows with its items this way.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode m) { UiGeneration::Set(_horizontal, m); }
    FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode m) { UiGeneration::Set(_vertical, m); }

    void Fit();

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace engine::ui
