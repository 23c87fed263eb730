/*
 * Keeps the state that the planet popup needs between taps: the planet data and reward last shown,
 * and flags that make charging, loading, multiplying and closing happen once. The button handlers
 * are public, so they can be called directly as well as through the view's events, and they do
 * their own checks in both cases. ConstructWindow must run before they are useful, since it
 * supplies the listeners, the tutorial helper and the first view.
 */
#pragma once

#include "Meta/LobbyPlanetPopup/Data/LobbyPlanetViewWidgetViewData.h"
#include "Meta/LobbyPlanetPopup/Data/PlanetItemsWidgetViewData.h"
#include "Meta/LobbyPlanetPopup/Models/LobbyPlanetPopupModel.h"
#include "Meta/LobbyPlanetPopup/Presenters/LobbyPlanetTutorialPresenter.h"
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetPopupView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/di/Args.h"

#include <memory>
#include <optional>

namespace Infrastructure::Commands {
// These collaborators are held only through shared pointers, so their declarations are enough
// here.
class ICommandsService;
}
namespace Infrastructure::SceneTransition {
class ISceneTransition;
}
namespace Analytics::Services {
class IGameAnalytics;
}
namespace Meta::Quests::Services {
class QuestsWrapper;
}
namespace UI::IconsConverter::Providers {
class IconTextProvider;
}
namespace Ads {
class IAdsService;
}

namespace Meta::LobbyPlanetPopup::Presenters {

/// Runs the planet popup: shows the planet's state and handles start, replay, purchase,
/// stepping, destruction and its multiplied reward.
class LobbyPlanetPopupPresenter
    : public Windows::Common::BasePresenter<Models::LobbyPlanetPopupModel, View::LobbyPlanetPopupView> {
public:
    // Sent with the start-level analytics event, for free and paid runs alike.
    static constexpr const char* StartPoint = "popup";

    using Inject =
        di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                 std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition>,
                 std::shared_ptr<Analytics::Services::IGameAnalytics>, std::shared_ptr<Quests::Services::QuestsWrapper>,
                 std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider>, std::shared_ptr<Ads::IAdsService>>;
    // The model and the window come first and are not listed in Inject; the remaining parameters
    // follow its order. Throws std::invalid_argument when the commands, scene transition,
    // analytics or quests are null.
    LobbyPlanetPopupPresenter(std::shared_ptr<Models::LobbyPlanetPopupModel> model, View::LobbyPlanetPopupView* window,
                              Windows::IWindowService& windowService,
                              std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                              std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> sceneTransition,
                              std::shared_ptr<Analytics::Services::IGameAnalytics> analytics,
                              std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                              std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons,
                              std::shared_ptr<Ads::IAdsService> ads);
    ~LobbyPlanetPopupPresenter() override;

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    // Null until ConstructWindow has found a window. The presenter keeps ownership.
    LobbyPlanetTutorialPresenter* Tutorial() const { return _tutorial.get(); }
    // Stays true once the destruction was paid for, also after the popup starts closing.
    bool IsPlanetDestroyed() const { return _isPlanetDestroyed; }
    /// Set once a run was started from here: nothing more is charged or loaded.
    bool IsRunStarting() const { return _runStarting; }
    // Default-constructed until the destroy view is first entered, then replaced on each entry.
    const Data::PlanetItemsWidgetViewData& LastDestroyRewardedData() const { return _lastDestroyRewardedData; }
    const Data::LobbyPlanetViewWidgetViewData& PlanetViewData() const { return _planetViewData; }

    // Button handlers, also reached through the view's events.
    void OnStartGameplay();
    void OnStartHardGameplay();
    void OnOpenPlanet();
    void OnNextPlanet();
    void OnPreviousPlanet();
    void OnStartDestroy();
    void OnStopDestroy();
    void OnDestroyForHard();
    void OnMultiplyDestroyReward();
    void OnClose();

private:
    void SetStartPlanetInfoView();
    void SetDestroyInfoView();
    void SetDestroyedInfoView();
    void StartGameplay();
    void HideThisPopupWindow();
    void OnRewardedResult(bool watched);
    // Asks the window which view is active instead of keeping a copy here that could drift from
    // it.
    bool InInfoView(View::LobbyPlanetPopupView::InfoView view) const;

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> _sceneTransition;
    std::shared_ptr<Analytics::Services::IGameAnalytics> _analytics;
    std::shared_ptr<Quests::Services::QuestsWrapper> _quests;
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> _icons;
    // May be null; the multiplied reward is then never paid.
    std::shared_ptr<Ads::IAdsService> _ads;
    std::unique_ptr<LobbyPlanetTutorialPresenter> _tutorial;

    // Refreshed by SetStartPlanetInfoView and reused by the destroy view, which cannot be left by
    // stepping to another planet.
    Data::LobbyPlanetViewWidgetViewData _planetViewData;
    // The reward as the player saw it: the base payment and the multiplied part both start from
    // this value.
    Data::PlanetItemsWidgetViewData _lastDestroyRewardedData;
    bool _isPlanetDestroyed = false;
    bool _runStarting = false;
    // True while a video is requested. An unwatched one clears it for another try; a watched one
    // leaves it set, so the extra part is added at most once.
    bool _multiplyRequested = false;
    // Set when hiding starts and not cleared again; all the button handlers refuse to act from
    // then on.
    bool _closing = false;
    // Owned here, while the ad callback holds only a weak reference to it. The destructor sets it
    // to false.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Meta::LobbyPlanetPopup::Presenters
