/*
 * Declares the tutorials' access to the modules window, from switching touch on its parts to
 * finding the places a step points at. The class stores only the windows keeper and looks the
 * window up on each call, so one object serves however often the window opens and closes.
 */
#pragma once

#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace engine::ui {
class Button;
}
namespace Windows::Keeper {
class WindowsKeeper;
}
namespace Meta::Modules::Presenters {
class ModulesTutorialPresenter;
}
namespace Meta::Modules::View {
class DraggableModuleView;
}
namespace Meta::Tutorials::Hud::View {
class ITutorialClickAnchor;
class TutorialHighlightArea;
}  // namespace Meta::Tutorials::Hud::View

namespace Meta::Tutorials::Hud::Controllers {

/// The tutorials' hold on the modules window; nothing while it is closed.
class ModuleTutorialHUDController {
public:
    using Inject = di::Args<std::shared_ptr<Windows::Keeper::WindowsKeeper>>;
    explicit ModuleTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper);

    void MakeInteractive(bool state) const;
    // The id names the module whose slot is switched, not a position in the inventory.
    void MakeInventorySlotInteractive(const std::string& moduleId, bool state) const;
    void MakeEquipmentButtonInteractive(bool state) const;
    /// The merge tab's button alone.
    void MakeMergeTabInteractive(bool state) const;
    // Null while the window is closed, as with the other getters that return pointers.
    engine::ui::Button* GetMergeTab() const;
    View::ITutorialClickAnchor* GetMergeTabClickAnchor() const;
    Modules::View::DraggableModuleView* GetFirstModuleInInventory() const;
    View::ITutorialClickAnchor* GetEquipButtonClickAnchor() const;
    View::TutorialHighlightArea* GetMergeHighlight() const;
    View::TutorialHighlightArea* GetMergeAndInventoryHighlight() const;
    bool IsModuleWindowOnScreen() const;

private:
    // The shared way in for the methods above, except IsModuleWindowOnScreen, which asks the
    // keeper directly.
    Modules::Presenters::ModulesTutorialPresenter* Tutorial() const;

    std::shared_ptr<Windows::Keeper::WindowsKeeper> _keeper;
};

}  // namespace Meta::Tutorials::Hud::Controllers
