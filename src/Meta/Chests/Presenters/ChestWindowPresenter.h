#pragma once

#include "Meta/Chests/Data/DropResult.h"
#include "Meta/Chests/Models/ChestWindowModel.h"
#include "Meta/Chests/Processes/IChestProcess.h"
#include "Meta/Chests/View/ChestWindowView.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "packages/uieventsystem/EventDispatcher.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}

namespace Meta::Chests::Presenters {

/// Plays the queued openings in turn; closing stops them and shows the modules received
/// in the reward claim window.
class ChestWindowPresenter final
    : public Windows::Common::BasePresenter<Models::ChestWindowModel, View::ChestWindowView> {
public:
    using Inject = di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            di::All<Lobby::Services::LobbyService>>;
    /// `lobby` holds the lobby service when the scene has one (at most one).
    ChestWindowPresenter(std::shared_ptr<Models::ChestWindowModel> model, View::ChestWindowView* window,
                         Windows::IWindowService& windowService,
                         std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                         std::vector<std::shared_ptr<Lobby::Services::LobbyService>> lobby = {});
    ~ChestWindowPresenter() override;

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    /// The opening process running; null when the queue was empty or after closing.
    Processes::IChestProcess* Process() const { return _process.get(); }

private:
    void ShowNewContent(View::ChestWindowView& view);
    void OnClose(UI::Components::Events::CloseWindowButtonEvent&);
    void StopProcess();
    void StopListening();

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    std::unique_ptr<Processes::IChestProcess> _process;
    std::deque<Data::DropResult> _received;
    std::optional<com::ostrelgames::uieventsystem::Runtime::EventDispatcher::EventListenerUnsubscriber<
        UI::Components::Events::CloseWindowButtonEvent>>
        _closeListener;
    bool _closing = false;
};

}  // namespace Meta::Chests::Presenters
