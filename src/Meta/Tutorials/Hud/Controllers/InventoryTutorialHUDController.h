/*
 * Declares the calls by which tutorials reach the inventory window: touch for the whole window or
 * a single tab, and the root, click anchor and highlight of the crafting and melting tabs. Only
 * the keeper is stored, so the window may open and close between calls.
 */
#pragma once

#include "Meta/Inventory/InventoryCategory.h"
#include "platform/di/Args.h"

#include <memory>

namespace engine {
class Transform;
}
namespace Windows::Keeper {
class WindowsKeeper;
}
namespace Meta::Inventory::Presenters {
class InventoryTutorialPresenter;
}
namespace Meta::Tutorials::Hud::View {
class ITutorialClickAnchor;
class TutorialHighlightArea;
}  // namespace Meta::Tutorials::Hud::View

namespace Meta::Tutorials::Hud::Controllers {

/// The tutorials' hold on the inventory window; nothing while it is closed.
class InventoryTutorialHUDController {
public:
    using Inject = di::Args<std::shared_ptr<Windows::Keeper::WindowsKeeper>>;
    explicit InventoryTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper);

    void MakeInteractive(bool state) const;
    void MakeTabInteractable(Inventory::InventoryCategory category, bool state) const;
    // Like the other getters here, it can answer null, which the caller has to test for.
    engine::Transform* GetCraftingTabRoot() const;
    View::ITutorialClickAnchor* GetCraftingTabClickAnchor() const;
    View::TutorialHighlightArea* GetCraftingTabHighlight() const;
    engine::Transform* GetMeltingTabRoot() const;
    View::ITutorialClickAnchor* GetMeltingTabClickAnchor() const;
    View::TutorialHighlightArea* GetMeltingTabHighlight() const;

private:
    Inventory::Presenters::InventoryTutorialPresenter* Tutorial() const;

    // The constructor refuses null, so the methods use it without a test.
    std::shared_ptr<Windows::Keeper::WindowsKeeper> _keeper;
};

}  // namespace Meta::Tutorials::Hud::Controllers
