/*
 * Connects the asteroid window's buttons to the model's claims and closes the popup afterwards.
 * ConstructWindow fills the view and subscribes to its buttons; two flags, for closing and for a
 * running video, keep later taps from claiming again.
 */
#include "Meta/Asteroids/Presenters/AsteroidWindowPresenter.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Asteroids/Commands/HideAsteroidsWindowCommand.h"
#include "packages/windows/IWindowService.h"

#include <utility>

namespace Meta::Asteroids::Presenters {

AsteroidWindowPresenter::AsteroidWindowPresenter(std::shared_ptr<Models::AsteroidWindowModel> model,
                                                 View::AsteroidWindowView* window,
                                                 Windows::IWindowService& windowService,
                                                 std::shared_ptr<Infrastructure::Commands::ICommandsService> commands)
    : BasePresenter(std::move(model), window, windowService), _commands(std::move(commands)) {}

// The video callback shares this flag and checks it before touching the presenter.
AsteroidWindowPresenter::~AsteroidWindowPresenter() { *_alive = false; }

tasks::Task<Windows::Common::IPresenter*> AsteroidWindowPresenter::ConstructWindow() {
    if (View::AsteroidWindowView* view = WindowInstance.Get()) {
        view->SetItemsDatabase(Model->Items());
        view->SetTexts(Model->RvMultiplierText(), Model->HardMultiplierText(), Model->HardCostText());
        view->SetResources(Model->Resources());
        view->WireButtons();
        // Closing stays possible while a video runs. The model's callback still makes the claim
        // when the answer arrives.
        _listeners.push_back(view->OnCloseButtonClick().Subscribe([this] { Close(); }));
        _listeners.push_back(view->OnClaimButtonClick().Subscribe([this] {
            // Taps during a video or after closing has begun are dropped, so one window makes one
            // claim.
            if (_closing || _waitingForVideo) return;
            Model->Claim();
            Close();
        }));
        _listeners.push_back(view->OnRvButtonClick().Subscribe([this] { OnRv(); }));
        _listeners.push_back(view->OnHardButtonClick().Subscribe([this] {
            if (_closing || _waitingForVideo) return;
            Model->ClaimForHard();
            Close();
        }));
    }
    return BasePresenter::ConstructWindow();
}

void AsteroidWindowPresenter::OnRv() {
    if (_closing || _waitingForVideo) return;
    // Must be set before the call: without ads the callback runs inside ClaimForRv, and setting it
    // afterwards would leave it true.
    _waitingForVideo = true;
    Model->ClaimForRv([this, alive = _alive] {
        if (!*alive) return;
        _waitingForVideo = false;
        Close();
    });
}

void AsteroidWindowPresenter::Close() {
    // Reached from several buttons and the video callback; the first call wins, so the popup is
    // hidden once.
    if (_closing) return;
    _closing = true;
    WindowService.HidePopupWindow(*this).Forget();
    if (_commands)
        if (auto hide = _commands->GetAsyncCommand<Commands::HideAsteroidsWindowCommand>())
            hide->AsyncExecute().Forget();
}

tasks::Task<void> AsteroidWindowPresenter::DeconstructWindow() {
    // The handlers capture this, so they are dropped before the base class takes the window down.
    _listeners.clear();
    return BasePresenter::DeconstructWindow();
}

}  // namespace Meta::Asteroids::Presenters
