/*
 * Declares the busy-slot view, which pairs a nested progress view with two skip buttons and
 * remembers the last price it was given. Construct should run before the first SetView or
 * UpdateProgress, because the label text is built at that moment and leaves the icon out when no
 * provider is set. After that, SetView starts a slot and UpdateProgress keeps it current.
 */
#pragma once

#include "Meta/RecipeExecution/Data/RecipeProgressData.h"
#include "Meta/RecipeExecution/View/RecipeExecutionProgressView.h"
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

/// A busy slot: its progress and the skip offer, a video at a cost of 0 and hard currency
/// above. Either skip button sends a GetRecipeFromProgressButtonEvent up.
class RecipeExecutionSlotInProgressView : public com::ostrelgames::uieventsystem::Runtime::UiElement,
                                          public UI::Components::DraggableViews::IInteractable {
public:
    engine::Handle<RecipeExecutionProgressView> progressView;
    // Both buttons take clicks through the same event, and which offer is visible follows from the
    // cost.
    engine::Handle<engine::ui::Button> getAllButtonWithHard;
    engine::Handle<engine::ui::Text> getAllButtonHardLabel;
    engine::Handle<engine::ui::Button> getAllButtonWithRewarded;

    void Construct(std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons) {
        _icons = std::move(icons);
    }
    void SetView(const Data::RecipeProgressData& entry, std::shared_ptr<engine::Sprite> icon, double hardCost);
    void UpdateProgress(const Data::RecipeProgressData& entry, double hardCost);
    // The price from the latest SetView or UpdateProgress, 0 before either has run.
    double HardCost() const { return _hardCost; }
    void MakeInteractive(bool state) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Also records the cost, so it is called ahead of UpdateButtonsVisibility.
    void SetCostLabel(double cost);
    void UpdateButtonsVisibility();

    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> _icons;
    double _hardCost = 0;
    // Zero means no listener is attached to that button.
    engine::ui::UiEvent<>::ListenerId _hardClick = 0;
    engine::ui::UiEvent<>::ListenerId _videoClick = 0;
};

}  // namespace Meta::RecipeExecution::View
