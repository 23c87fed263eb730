#pragma once

#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Windows::Keeper {
class WindowsKeeper;
}
namespace Meta::Shop::Presenters {
class ShopTutorialPresenter;
}
namespace Meta::Shop::View {
class ChestCard;
}

namespace Meta::Tutorials::Hud::Controllers {

/// The tutorials' hold on the shop window; nothing while it is closed.
class ShopTutorialHUDController {
public:
    using Inject = di::Args<std::shared_ptr<Windows::Keeper::WindowsKeeper>>;
    explicit ShopTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper);

    void UseFreeChestOpeningMode(bool state) const;
    /// Chests opened meanwhile give only that module.
    void UseOnlyFixedModuleChestDropMode(const std::string& moduleId) const;
    void UseDefaultChestDrop() const;
    void MakeInteractive(bool state) const;
    void ScrollTo(float y, float duration) const;
    Shop::View::ChestCard* GetChestCard(const std::string& chestId) const;

private:
    Shop::Presenters::ShopTutorialPresenter* Tutorial() const;

    std::shared_ptr<Windows::Keeper::WindowsKeeper> _keeper;
};

}  // namespace Meta::Tutorials::Hud::Controllers
