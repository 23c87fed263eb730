#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiGeneration.h"

namespace engine::ui {

/// Children in a row or a column with spacing between them. With "control size" the
/// group sets the children's sizes from what they prefer, sharing spare room among
/// flexible children (every child when "force expand" is on).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float s) { UiGeneration::Set(_spacing, s); }
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool v) { UiGeneration::Set(_controlWidth, v); }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool v) { UiGeneration::Set(_controlHeight, v); }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool v) { UiGeneration::Set(_expandWidth, v); }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool v) { UiGeneration::Set(_expandHeight, v); }

    void SetLayout() override;
    float PreferredSize(Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis main) : _main(main) {}

private:
    Axis _main;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = true;
    bool _expandHeight = true;
};

}  // namespace engine::ui
