/*
 * Declares the presenter that stands between the talents window and the services for talents,
 * skips, currency, resources and the lobby. An instance is built with its collaborators, then
 * ConstructWindow fills the window and starts listening, the two handlers answer its events, and
 * DeconstructWindow stops the listening. The subscriptions are the only state that changes during
 * that life.
 */
#pragma once

#include "Meta/Talents/Models/TalentsWindowModel.h"
#include "Meta/Talents/Presenters/TalentsTutorialPresenter.h"
#include "Meta/Talents/Events/BuyTalentClickEvent.h"
#include "Meta/Talents/View/TalentsWindowView.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "packages/uieventsystem/EventDispatcher.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/di/Args.h"

#include <memory>
#include <optional>
#include <string>

namespace Infrastructure::Commands {
// Forward declarations are enough for the services below, as this header only keeps shared
// pointers to them; the source file includes the full types it calls.
class ICommandsService;
}
namespace Game::Items::Configs {
class ItemsDatabase;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace UI::IconsConverter::Providers {
class IconTextProvider;
}
namespace Meta::Lobby::Services {
class LobbyService;
}
namespace Meta::Talents::Services {
class SkipTalentsService;
class TalentsActionTransmitter;
}  // namespace Meta::Talents::Services

namespace Meta::Talents::Presenters {

/// Fills the talents window and buys the levels its info panel asks for; the exit
/// button hides the popup and tells the lobby it was closed by hand.
class TalentsWindowPresenter
    : public Windows::Common::BasePresenter<Models::TalentsWindowModel, View::TalentsWindowView> {
public:
    using Inject =
        di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                 std::shared_ptr<Services::TalentsActionTransmitter>, std::shared_ptr<Services::SkipTalentsService>,
                 std::shared_ptr<Data::Providers::PlayerCurrencyProvider>,
                 std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
                 std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider>,
                 std::shared_ptr<Game::Items::Configs::ItemsDatabase>, std::shared_ptr<Lobby::Services::LobbyService>>;

    // From windowService on, the parameters follow the Inject list in the same order, so a change
    // to one needs the same change to the other. Throws std::invalid_argument if a required
    // service, the model or the model's talents service is null; icons and items may be null.
    TalentsWindowPresenter(std::shared_ptr<Models::TalentsWindowModel> model, View::TalentsWindowView* window,
                           Windows::IWindowService& windowService,
                           std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                           std::shared_ptr<Services::TalentsActionTransmitter> transmitter,
                           std::shared_ptr<Services::SkipTalentsService> skip,
                           std::shared_ptr<Data::Providers::PlayerCurrencyProvider> wallet,
                           std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                           std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons,
                           std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
                           std::shared_ptr<Lobby::Services::LobbyService> lobby);

    // Needs a window that still exists and throws std::runtime_error otherwise.
    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    void OnBuyTalentClick(Events::BuyTalentClickEvent& event);
    // Hiding the popup can end this presenter's life, so a direct caller must not use it
    // afterwards.
    void OnClose(UI::Components::Events::CloseWindowButtonEvent& event);

    /// The window's hooks for the talents tutorial.
    TalentsTutorialPresenter& Tutorial() { return _tutorial; }

private:
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    // Configured once in the constructor, for a non-null window.
    std::shared_ptr<Services::TalentsActionTransmitter> _transmitter;
    std::shared_ptr<Services::SkipTalentsService> _skip;
    std::shared_ptr<Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
    // May be null, like _items, so check before use.
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> _icons;
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> _items;
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    // Bound at construction to the window's tutorial elements; with no window its calls do
    // nothing.
    TalentsTutorialPresenter _tutorial;
    template <class T>
    using Listener = com::ostrelgames::uieventsystem::Runtime::EventDispatcher::EventListenerUnsubscriber<T>;
    // Empty until ConstructWindow finds the view's root, and empty again after StopListening. The
    // same holds for _close.
    std::optional<Listener<Events::BuyTalentClickEvent>> _buy;
    std::optional<Listener<UI::Components::Events::CloseWindowButtonEvent>> _close;

    // Disposes each subscription before dropping it.
    void StopListening();
};

}  // namespace Meta::Talents::Presenters
