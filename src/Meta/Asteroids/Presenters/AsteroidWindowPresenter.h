#pragma once

#include "Meta/Asteroids/Models/AsteroidWindowModel.h"
#include "Meta/Asteroids/View/AsteroidWindowView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>
#include <vector>

namespace Infrastructure::Commands {
class ICommandsService;
}

namespace Meta::Asteroids::Presenters {

/// Fills the asteroid window and claims by its buttons; every claim closes it and the
/// close button claims nothing. A failed video or a refused hard payment claims plainly.
class AsteroidWindowPresenter
    : public Windows::Common::BasePresenter<Models::AsteroidWindowModel, View::AsteroidWindowView> {
public:
    using Inject = di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    AsteroidWindowPresenter(std::shared_ptr<Models::AsteroidWindowModel> model, View::AsteroidWindowView* window,
                            Windows::IWindowService& windowService,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService> commands);
    ~AsteroidWindowPresenter() override;

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

private:
    void Close();
    void OnRv();

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::vector<core::Subscription> _listeners;
    // The video's answer may come after the presenter is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _closing = false;
    bool _waitingForVideo = false;
};

}  // namespace Meta::Asteroids::Presenters
