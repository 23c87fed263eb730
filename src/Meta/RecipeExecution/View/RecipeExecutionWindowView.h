/*
 * Declares the window's root view, the single place from which other code reaches the parts of the
 * popup. RecipeExecutionWindowTemplate::Build fills the handles, the getters give access to the
 * parts, and the update methods pass changes on to the tabs. Through IInteractable the window can
 * be locked and unlocked as one unit.
 */
#pragma once

#include "Meta/RecipeExecution/Data/CraftFeatureTabsViewData.h"
#include "Meta/RecipeExecution/View/CraftFeatureTabs.h"
#include "Meta/RecipeExecution/View/NotEnoughItemsBubble.h"
#include "Meta/RecipeExecution/View/NotEnoughSlotsBubble.h"
#include "Meta/RecipeExecution/View/RecipeExecutionTutorialElements.h"
#include "Meta/RecipeExecution/View/RecipeExecutionView.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "UI/Components/RootUIElement.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/engine/Handle.h"

namespace Meta::RecipeExecution::View {

/// The crafting/melting popup: the feature tabs, one view per execution type and the hints.
class RecipeExecutionWindowView : public Windows::Common::BaseWindow,
                                  public UI::Components::DraggableViews::IInteractable {
public:
    // The handles are assigned while the window is being built, so a window created in another way
    // has to set them itself.
    engine::Handle<UI::Components::RootUIElement> rootUIElement;
    engine::Handle<UI::Components::CloseWindowButton> exitButton;
    engine::Handle<CraftFeatureTabs> featureTabs;
    engine::Handle<RecipeExecutionView> craftingView;
    engine::Handle<RecipeExecutionView> meltingView;
    engine::Handle<NotEnoughItemsBubble> notEnoughItemsBubble;
    engine::Handle<NotEnoughSlotsBubble> notEnoughSlotsBubble;
    engine::Handle<RecipeExecutionTutorialElements> tutorial;

    // The getters return plain pointers that are null while the handle is unset, so check the
    // result before using it.
    UI::Components::RootUIElement* RootUIElement() const { return rootUIElement.Get(); }
    RecipeExecutionTutorialElements* Tutorial() const { return tutorial.Get(); }
    RecipeExecutionView* CraftingView() const { return craftingView.Get(); }
    RecipeExecutionView* MeltingView() const { return meltingView.Get(); }

    // These three do nothing while featureTabs is unset.
    void UpdateFeatureTabs(const Data::CraftFeatureTabsViewData& data);
    void UpdateMeltingIndicator(bool state);
    void UpdateCraftingIndicator(bool state);
    /// The start click checks both but shows neither hint.
    void ShowNotEnoughItemsBubble() {}
    void ShowNotEnoughSlotsBubble() {}
    /// The exit button (its object too), then every active interactable part below.
    void MakeInteractive(bool state) override;
};

}  // namespace Meta::RecipeExecution::View
