#pragma once

#include "UI/Components/DraggableViews/IInteractable.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace UI::IconsConverter::Providers {
class IconTextProvider;
}

namespace Meta::RecipeExecution::View {

/// The first locked slot's button: shows the next slot's price and sends an
/// AddSlotButtonEvent with it.
class AddRecipeExecutionSlotButtonView : public com::ostrelgames::uieventsystem::Runtime::UiElement,
                                         public UI::Components::DraggableViews::IInteractable {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Text> costLabel;

    void Construct(std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons) {
        _icons = std::move(icons);
    }
    /// "ADD", the soft-currency icon and the abbreviated cost.
    void SetCostLabel(double cost);
    double Cost() const { return _cost; }
    void MakeInteractive(bool state) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> _icons;
    double _cost = 0;
    engine::ui::UiEvent<>::ListenerId _click = 0;
};

}  // namespace Meta::RecipeExecution::View
