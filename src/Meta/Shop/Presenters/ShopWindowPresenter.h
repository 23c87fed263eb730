/*
 * Declares the presenter that owns the shop popup's section presenters, its tutorial helper and
 * its event subscriptions. The constructor creates the sections and the tutorial, while the
 * subscriptions exist only between ConstructWindow and DeconstructWindow. Most collaborators are
 * forward declared, as they are held here by shared pointer alone.
 */
#pragma once

#include "Meta/Shop/Models/ShopWindowModel.h"
#include "Meta/Shop/Presenters/ShopTutorialPresenter.h"
#include "Meta/Shop/View/ShopWindowView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>
#include <optional>
#include <vector>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}
namespace Meta::Shop::Services {
class ShopActionTransmitter;
}

namespace Meta::Shop::Presenters {

class ChestSectionPresenter;
class ISectionPresenter;
class SectionPresenterFactory;

/// Runs the shop popup: builds and drives its sections, draws the wallet, scrolls the list
/// where the opening asks, and closes the shop for the settings window.
class ShopWindowPresenter : public Windows::Common::BasePresenter<Models::ShopWindowModel, View::ShopWindowView> {
public:
    using Inject = di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            std::shared_ptr<Lobby::Services::LobbyService>, std::shared_ptr<SectionPresenterFactory>,
                            std::shared_ptr<Services::ShopActionTransmitter>>;
    // Throws std::invalid_argument if any of the pointers is null.
    ShopWindowPresenter(std::shared_ptr<Models::ShopWindowModel> model, View::ShopWindowView* window,
                        Windows::IWindowService& windowService,
                        std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                        std::shared_ptr<Lobby::Services::LobbyService> lobbyService,
                        std::shared_ptr<SectionPresenterFactory> sectionFactory,
                        std::shared_ptr<Services::ShopActionTransmitter> actionTransmitter);
    ~ShopWindowPresenter() override;

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    // Points into this presenter, so it is valid only as long as the presenter lives. The
    // constructor fills it, so it is set from then on.
    ShopTutorialPresenter* Tutorial() { return _tutorial ? &*_tutorial : nullptr; }
    // In the order they are built: offers, currency, chests.
    const std::vector<std::shared_ptr<ISectionPresenter>>& Sections() const { return _sections; }

private:
    void Subscribe();
    void Unsubscribe();
    void DrawWallet();
    void OnSettings();
    void OnClose();

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    std::shared_ptr<Lobby::Services::LobbyService> _lobbyService;
    std::vector<std::shared_ptr<ISectionPresenter>> _sections;
    // Shares its object with the last entry of _sections.
    std::shared_ptr<ChestSectionPresenter> _chestSectionPresenter;
    // Optional because it can only be made in the constructor's body, once the chest section
    // exists.
    std::optional<ShopTutorialPresenter> _tutorial;
    // Filled by Subscribe and emptied by Unsubscribe.
    std::vector<core::Subscription> _subscriptions;
    // True from the first settings or close tap on.
    bool _closing = false;
};

}  // namespace Meta::Shop::Presenters
