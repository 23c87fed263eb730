/*
 * Joins the melting and crafting services to a single window. The tab shown is kept in the model
 * as a RecipeExecutionType, not in the presenter, and the accessors for the current service and
 * view go by it. The constructor taking a list of icon providers delegates to the one taking a
 * single pointer, so both fill the same members. The window's life runs from ConstructWindow to
 * DeconstructWindow, both tasks, while the click handlers pass recipes around by id.
 */
#pragma once

#include "Meta/RecipeExecution/Models/RecipeExecutionWindowModel.h"
#include "Meta/RecipeExecution/Presenters/RecipeExecutionTutorialPresenter.h"
#include "Meta/RecipeExecution/View/RecipeExecutionWindowView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>
#include <vector>

namespace Ads {
class IAdsService;
}
namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Vibration {
class IVibrationController;
}
namespace Meta::Lobby::Services {
class LobbyService;
}
namespace Meta::Quests::Services {
class QuestsWrapper;
}
namespace UI::IconsConverter::Providers {
class IconTextProvider;
}
namespace Meta::RecipeExecution::Services {
// These appear here just in shared_ptr and reference types, so incomplete declarations are enough.
// Code that turns a MeltingService or CraftingService into its RecipeExecutionService base needs
// their full headers.
class CraftingService;
class MeltingService;
class RecipeExecutionService;
}  // namespace Meta::RecipeExecution::Services

namespace Meta::RecipeExecution::Presenters {

/// Wires the crafting/melting window to the two services: starts, opens, skips and buys
/// slots on clicks and follows the services' progress while open.
class RecipeExecutionWindowPresenter
    : public Windows::Common::BasePresenter<Models::RecipeExecutionWindowModel, View::RecipeExecutionWindowView> {
public:
    using Entry = std::shared_ptr<Data::RecipeProgressData>;
    using Inject =
        di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                 std::shared_ptr<Ads::IAdsService>, std::shared_ptr<Services::MeltingService>,
                 std::shared_ptr<Services::CraftingService>, std::shared_ptr<Quests::Services::QuestsWrapper>,
                 std::shared_ptr<Vibration::IVibrationController>, std::shared_ptr<Lobby::Services::LobbyService>,
                 // Not every scene binds the icon texts; labels then go without icons.
                 di::All<UI::IconsConverter::Providers::IconTextProvider>>;
    using IconsList = std::vector<std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider>>;

    /// The commands and both services are needed; ads, quests, haptics, the lobby and the
    /// icon texts may be missing (a window shown outside the lobby).
    RecipeExecutionWindowPresenter(std::shared_ptr<Models::RecipeExecutionWindowModel> model,
                                   View::RecipeExecutionWindowView* window, Windows::IWindowService& windowService,
                                   std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                                   std::shared_ptr<Ads::IAdsService> ads,
                                   std::shared_ptr<Services::MeltingService> melting,
                                   std::shared_ptr<Services::CraftingService> crafting,
                                   std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                                   std::shared_ptr<Vibration::IVibrationController> vibration,
                                   std::shared_ptr<Lobby::Services::LobbyService> lobby,
                                   std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons);
    /// As the window service builds it: the first icon-text provider bound, if any.
    RecipeExecutionWindowPresenter(std::shared_ptr<Models::RecipeExecutionWindowModel> model,
                                   View::RecipeExecutionWindowView* window, Windows::IWindowService& windowService,
                                   std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                                   std::shared_ptr<Ads::IAdsService> ads,
                                   std::shared_ptr<Services::MeltingService> melting,
                                   std::shared_ptr<Services::CraftingService> crafting,
                                   std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                                   std::shared_ptr<Vibration::IVibrationController> vibration,
                                   std::shared_ptr<Lobby::Services::LobbyService> lobby, const IconsList& icons)
        : RecipeExecutionWindowPresenter(std::move(model), window, windowService, std::move(commands), std::move(ads),
                                         std::move(melting), std::move(crafting), std::move(quests),
                                         std::move(vibration), std::move(lobby),
                                         icons.empty() ? nullptr : icons.front()) {}
    ~RecipeExecutionWindowPresenter() override;

    // A task: the call coming back does not yet mean that the window is ready.
    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    // Lends a pointer that the presenter keeps owning. It is null while no tutorial presenter has
    // been created, and must not be kept beyond the presenter's life.
    RecipeExecutionTutorialPresenter* Tutorial() const { return _tutorial.get(); }
    // Dereferences the model, so the presenter needs one before the first call.
    RecipeExecutionType CurrentType() const { return Model->CurrentType; }

    /// The service and the view of the tab shown.
    Services::RecipeExecutionService& RecipeExecutionService() const;
    View::RecipeExecutionView* RecipeExecutionView() const;

    void SetActiveExecutionComponents(RecipeExecutionType type);
    void UpdateRecipeViews();
    void UpdateSlotViews();
    void UpdateSlotViewWithRecipes(bool withSorting);

    // A press alone is no proof of a start: TryStartExecution does nothing for an unknown recipe,
    // when no slot is free for it or when ingredients are short. The service's
    // OnStartRecipeExecution event reports success.
    void StartRecipeExecutionButtonListener(const std::string& recipeId);
    void OpenRecipeButtonListener(const std::string& recipeId);
    void AddSlotButtonListener();
    // The last execution may finish between drawing the button and the press.
    // RemoveOneRecipeFromProgress then refuses, as nothing remains to be skipped.
    void GetRecipeFromProgressButtonListener(const std::string& recipeId);
    void OnTabClick(RecipeExecutionType type);
    void OnInventoryTabClick();
    void OnCloseClick();

private:
    // The event carries the entry alone, so `from` has to say which of the two services raised it;
    // the tab shown may belong to the other.
    void OnStartRecipeExecution(RecipeExecutionType from, const Entry& entry);
    double SkipCost(const Data::RecipeProgressData& entry) const;
    // Picks by the type given, whichever tab is shown. It returns a reference, so both services
    // must be present.
    Services::RecipeExecutionService& ServiceOf(RecipeExecutionType type) const;
    void Subscribe(View::RecipeExecutionWindowView& view);

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Ads::IAdsService> _ads;
    // Both services are held for the presenter's whole life, so a change of tab needs no new
    // object from the container.
    std::shared_ptr<Services::MeltingService> _melting;
    std::shared_ptr<Services::CraftingService> _crafting;
    std::shared_ptr<Quests::Services::QuestsWrapper> _quests;
    std::shared_ptr<Vibration::IVibrationController> _vibration;
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    // One provider at most: with an empty list the delegating constructor passes null here, and
    // with two it passes the first.
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> _icons;
    // Sole owner of the object that Tutorial() lends out.
    std::unique_ptr<RecipeExecutionTutorialPresenter> _tutorial;
    // Declared last and therefore destroyed first: any subscriptions still held go while the
    // services and the tutorial above them exist. Keep new members that handlers use above this
    // line.
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Meta::RecipeExecution::Presenters
