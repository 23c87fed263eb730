/*
 * Stores what a child asks of its layout group, which LayoutGroup reads only while this component
 * is enabled. Every setter goes through UiGeneration::Set instead of assigning its field directly.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/UiGeneration.h"

namespace engine::ui {

/// Sizes a child asks of its layout group; a negative value means "not set".
class LayoutElement final : public Component {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool v) { UiGeneration::Set(_ignoreLayout, v); }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float v) { UiGeneration::Set(_preferredWidth, v); }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float v) { UiGeneration::Set(_preferredHeight, v); }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float v) { UiGeneration::Set(_flexibleWidth, v); }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float v) { UiGeneration::Set(_flexibleHeight, v); }

private:
    bool _ignoreLayout = false;
    // Negative start values make LayoutGroup::ChildPreferred fall through to a nested group or the
    // current size. A 0 does not: it is taken as the wanted size.
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    // For the flexible sizes 0 and negative come to the same, as LayoutGroup::ChildFlexible
    // returns 0 for both.
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

}  // namespace engine::ui
