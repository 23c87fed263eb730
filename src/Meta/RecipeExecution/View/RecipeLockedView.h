#pragma once

#include "UI/Components/DraggableViews/IInteractable.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace Meta::RecipeExecution::View {

/// A recipe still to buy: its duration, its price and the open button, which sends an
/// OpenRecipeButtonEvent up.
class RecipeLockedView : public com::ostrelgames::uieventsystem::Runtime::UiElement,
                         public UI::Components::DraggableViews::IInteractable {
public:
    engine::Handle<engine::ui::Text> durationLabel;
    engine::Handle<engine::ui::Text> coinsLabel;
    engine::Handle<engine::ui::Button> openButton;

    engine::ui::Text* CoinsLabel() const { return coinsLabel.Get(); }
    void SetDurationLabel(const std::string& text);
    void MakeInteractive(bool state) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ui::UiEvent<>::ListenerId _click = 0;
};

}  // namespace Meta::RecipeExecution::View
