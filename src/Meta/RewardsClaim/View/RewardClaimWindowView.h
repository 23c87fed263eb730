/*
 * Declares the claim window's view: public handles that the template fills while building the
 * prefab, and methods that the presenter calls in a fixed order. SetFactories comes first,
 * SetupModules shows the cards, and ReturnViews releases them when the window is deconstructed.
 * The card list and the listener's state are private, and callers can only read the list.
 */
#pragma once

#include "Meta/Modules/Data/SetupModuleData.h"
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"
#include "Meta/Modules/View/DraggableModuleView.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::RewardsClaim::View {

/// Shows the modules just received as cards; closes on its button or a tap on the background.
class RewardClaimWindowView : public Windows::Common::BaseWindow {
public:
    // Parent of the created cards; the template points it at the transform that carries the grid.
    engine::Handle<engine::Transform> root;
    engine::Handle<UI::Components::RootUIElement> rootUIElement;
    engine::Handle<UI::Components::CloseWindowButton> closeWindowButton;
    engine::Handle<engine::ui::Button> closeBgWindowButton;
    engine::Handle<engine::ui::Text> cardsText;
    // Local scales for created cards: in a cell of 150 units, 1.11 gives 166.5 and 2.14 gives 321.
    float smallModuleSize = 1.11f;
    float bigModuleSize = 2.14f;
    std::string oneCardText = "NEW CARD";
    std::string multipleCardText = "NEW CARDS";

    UI::Components::RootUIElement* RootUIElement() const { return rootUIElement.Get(); }
    const std::vector<engine::Handle<Modules::View::DraggableModuleView>>& ModulesViews() const {
        return _modulesViews;
    }

    void SetFactories(std::shared_ptr<Modules::Factories::DraggableModulesViewFactory> modulesFactory);
    void SetupModules(const std::vector<Modules::Data::SetupModuleData>& modules);
    /// Every card goes back to its factory.
    void ReturnViews();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void WireBackground();

    std::vector<engine::Handle<Modules::View::DraggableModuleView>> _modulesViews;
    std::shared_ptr<Modules::Factories::DraggableModulesViewFactory> _modulesFactory;
    // Meaningful only while _bgWired is true; OnDestroy checks that flag before removing the
    // listener.
    engine::ui::UiEvent<>::ListenerId _bgListener{};
    bool _bgWired = false;
};

}  // namespace Meta::RewardsClaim::View
