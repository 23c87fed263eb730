#include "Meta/Modules/Demo/ModulesDemo.h"

#include "Analytics/Commands/ModuleDeployEvent.h"
#include "Analytics/Commands/ModuleDestroyEvent.h"
#include "Analytics/Commands/ModuleGetEvent.h"
#include "Analytics/Commands/ModuleMergeEvent.h"
#include "Analytics/Commands/ModuleRemoveEvent.h"
#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Demo/DemoProfile.h"
#include "Infrastructure/Demo/DemoStage.h"
#include "Infrastructure/Demo/NoCommands.h"
#include "Infrastructure/Demo/NoWindows.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Configs/ModuleWindowConfig.h"
#include "Meta/Modules/Configs/ModulesDatabaseReader.h"
#include "Meta/Modules/Configs/ModulesUiConfig.h"
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"
#include "Meta/Modules/Models/ModulesWindowModel.h"
#include "Meta/Modules/Presenters/ModulesWindowPresenter.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"
#include "Meta/Modules/View/ModulesWindowTemplate.h"
#include "Meta/Modules/View/ModulesWindowView.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "Meta/Talents/Configs/TalentTreeData.h"
#include "Meta/Talents/Configs/TalentTreeDataReader.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

#include <memory>
#include <string>

namespace Meta::Modules::Demo {

namespace {

// Members are released in reverse order, so the presenter's reference goes before that of the
// window service, which the presenter receives by reference. The profile's goes last.
struct DemoState {
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<Infrastructure::Demo::NoWindows> windows;
    std::shared_ptr<Services::ModulesService> modules;
    std::shared_ptr<Presenters::ModulesWindowPresenter> presenter;
    std::shared_ptr<Factories::DraggableModulesViewFactory> factory;
};

// Keeps the demo's services alive with the window.
class StateHolder final : public engine::Component {
public:
    std::shared_ptr<DemoState> state;
};

}  // namespace

void ModulesDemo::Register() {
    // The callback captures nothing, so each build of the scene starts with a new profile and new
    // services.
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto state = std::make_shared<DemoState>();
        state->profile = Infrastructure::Demo::DemoProfile::Create();
        auto& profile = state->profile;
        auto commands = std::make_shared<Infrastructure::Demo::NoCommands>();
        auto analytics = std::make_shared<Analytics::Services::RecordingAnalyticsService>();
        // The same wallet goes to the talents service and the modules service, so both work on one
        // balance.
        auto wallet = std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(profile);
        auto resources = std::make_shared<Game::Resources::Providers::PlayerResourcesProvider>(profile, commands);
        auto quests = std::make_shared<Quests::Services::QuestsWrapper>();
        auto tree = std::make_shared<Talents::Configs::TalentTreeData>(Talents::Configs::TalentTreeDataReader::Load());
        auto talents = std::make_shared<Talents::Services::TalentsService>(
            tree, profile, resources, wallet, quests,
            std::make_shared<Analytics::Commands::TalentUnlockedEvent>(profile, analytics));
        // Given before the modules service and the window exist, so both start with the talent
        // already owned.
        profile->TryAddTalent("base_talent");
        auto database = std::make_shared<Configs::ModulesDatabase>(Configs::ModulesDatabaseReader::LoadModules());
        // Needs the loaded catalogue, because every table entry is resolved to one of its types.
        auto rolls =
            std::make_shared<Configs::RollModuleDatabase>(Configs::ModulesDatabaseReader::LoadRolls(*database));
        auto windowConfig =
            std::make_shared<Configs::ModuleWindowConfig>(Configs::ModulesDatabaseReader::LoadWindowConfig());
        // The five events write to the one recording analytics service made above.
        state->modules = std::make_shared<Services::ModulesService>(
            commands, profile, database, rolls, talents, wallet, quests,
            std::make_shared<Analytics::Commands::ModuleGetEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleMergeEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleDestroyEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleRemoveEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleDeployEvent>(profile, analytics));
        auto& modules = *state->modules;
        // Comes before the loop, which already tries to put modules into free slots.
        modules.SyncSlotsCount();
        // A few of every kind, two equipped and three alike to merge.
        for (size_t i = 0; i < database->items.size(); ++i) {
            const auto& type = database->items[i];
            // Levels cycle through 0, 1 and 2 along the catalogue: the fourth type is back at
            // level 0.
            modules.AddModule(type->ID, static_cast<int32_t>(i % 3), "debug", false);
            // Relies on AddModule leaving the new record at the end of the inventory. The first
            // two types are equipped this way, at levels 0 and 1.
            if (i < 2) modules.TryAddActiveModuleToFreeSlot(profile->AllModules().back());
        }
        // The first type was already added at level 0 and offered to a slot, so these three make a
        // full merge set without it. The check is needed because front() on an empty list is
        // undefined.
        if (!database->items.empty())
            for (int i = 0; i < 3; ++i) modules.AddModule(database->items.front()->ID, 0, "debug", false);
        // Credited before the window is constructed, so the presenter starts with the balance in
        // place.
        wallet->AddCurrency(Meta::Currency::Data::GameResourceType::Hard, 500);

        auto* canvasGo = Infrastructure::Demo::DemoStage::CreateCanvas();
        auto* window = Infrastructure::Demo::DemoStage::OpenWindow(*canvasGo, View::ModulesWindowTemplate::Path,
                                                                   &View::ModulesWindowTemplate::Register);
        // The view belongs to the opened window, so the window has to exist before the presenter
        // can be made.
        auto* view = window->GetComponent<View::ModulesWindowView>();

        state->windows = std::make_shared<Infrastructure::Demo::NoWindows>();
        // The pool gets its cards from the default template, the one the modules' UI config
        // supplies.
        auto pool =
            std::make_shared<Pools::DraggableModulesViewPool>(Configs::ModulesUiConfig::Default().draggableModuleView);
        state->factory = std::make_shared<Factories::DraggableModulesViewFactory>(pool);
        // The model shares the roll tables and the talents with the modules service, so the window
        // and the rules work from the same data. The tutorial database is left empty.
        auto model = std::make_shared<Models::ModulesWindowModel>(
            state->modules, rolls, talents,
            std::make_shared<Tutorials::Services::TutorialService>(
                profile, std::make_shared<Tutorials::Configs::TutorialDatabase>(), nullptr, nullptr, nullptr),
            windowConfig);
        // The window service is passed as a plain reference, which is why the state holds on to
        // it.
        state->presenter = std::make_shared<Presenters::ModulesWindowPresenter>(
            model, view, *state->windows, commands, state->factory,
            std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>>{},
            std::make_shared<RewardsClaim::Services::RewardsClaimProvider>(), nullptr,
            std::make_shared<Transmitters::ModulesActionTransmitter>());
        // Attached before the window is constructed. After the callback returns, this component is
        // what keeps the state and its presenter alive.
        window->AddComponent<StateHolder>()->state = state;
        // The task is started and not awaited, so the callback may return before construction has
        // finished.
        state->presenter->ConstructWindow().Forget();
    });
}

}  // namespace Meta::Modules::Demo
