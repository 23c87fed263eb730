/*
 * Registers two demo scenes, one for the shuttles window and one for the slots window. When a
 * scene is built, it creates its own set of services over a demo profile, fills them with sample
 * data and opens the window from its template. It then wires model and presenter by hand and
 * starts the presenter. A component on the window holds all of this, so the services last as long
 * as the window does.
 */
#include "Meta/Shuttles/Demo/ShuttlesDemo.h"

#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/Demo/DemoProfile.h"
#include "Infrastructure/Demo/DemoStage.h"
#include "Infrastructure/Demo/NoCommands.h"
#include "Infrastructure/Demo/NoWindows.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabaseReader.h"
#include "Meta/IdleResourceMining/Services/IdleResourceMiningService.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Shuttles/Configs/ShuttlesConfigReader.h"
#include "Meta/Shuttles/Factories/DraggableShuttleViewsFactory.h"
#include "Meta/Shuttles/Models/ShuttleSlotsWindowModel.h"
#include "Meta/Shuttles/Models/ShuttlesWindowModel.h"
#include "Meta/Shuttles/Presenters/ShuttleSlotsWindowPresenter.h"
#include "Meta/Shuttles/Presenters/ShuttlesWindowPresenter.h"
#include "Meta/Shuttles/Providers/ShuttleSlotsProvider.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"
#include "Meta/Shuttles/View/ShuttleSlotsWindowTemplate.h"
#include "Meta/Shuttles/View/ShuttleSlotsWindowView.h"
#include "Meta/Shuttles/View/ShuttlesWindowTemplate.h"
#include "Meta/Shuttles/View/ShuttlesWindowView.h"
#include "Meta/Talents/Configs/TalentTreeData.h"
#include "Meta/Talents/Configs/TalentTreeDataReader.h"
#include "Meta/Talents/Services/PlanetTalentsService.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

#include <memory>
#include <string>

namespace Meta::Shuttles::Demo {

namespace {

// Holds what must outlive the scene callback. Members are destroyed in reverse order of
// declaration, so the presenter, declared last, is released before the services it works with.
// Keep it last when adding members.
struct DemoState {
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<Infrastructure::Demo::NoCommands> commands = std::make_shared<Infrastructure::Demo::NoCommands>();
    std::shared_ptr<Infrastructure::Demo::NoWindows> windows = std::make_shared<Infrastructure::Demo::NoWindows>();
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet;
    std::shared_ptr<Configs::ShuttlesConfig> config;
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets;
    std::shared_ptr<Talents::Services::TalentsService> talents;
    std::shared_ptr<Talents::Services::PlanetTalentsService> planetTalents;
    std::shared_ptr<Providers::ShuttlesProvider> shuttles;
    std::shared_ptr<Providers::ShuttleSlotsProvider> slots;
    std::shared_ptr<IdleResourceMining::Services::IdleResourceMiningService> mining;
    std::shared_ptr<Factories::DraggableShuttleViewsFactory> factory;
    // Empty when MakeState returns; the scene callback fills it once the window and its view
    // exist.
    std::shared_ptr<Windows::Common::IPresenter> presenter;
};

// Keeps the demo's services alive with the window.
class StateHolder final : public engine::Component {
public:
    std::shared_ptr<DemoState> state;
};

// Builds the services in dependency order: the profile first, then wallet and resources, talents
// on top of those, slots on top of the planet talents, and mining after the resources and the
// config. Sample data goes in only when all of them exist. Locals not stored in the state, such as
// the analytics and the quests, live on only through the objects that received them.
std::shared_ptr<DemoState> MakeState() {
    auto state = std::make_shared<DemoState>();
    state->profile = Infrastructure::Demo::DemoProfile::Create();
    // A reference to the state's member, not a second owner.
    auto& profile = state->profile;
    auto analytics = std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    state->wallet = std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(profile);
    auto resources = std::make_shared<Game::Resources::Providers::PlayerResourcesProvider>(profile, state->commands);
    auto quests = std::make_shared<Quests::Services::QuestsWrapper>();
    auto tree = std::make_shared<Talents::Configs::TalentTreeData>(Talents::Configs::TalentTreeDataReader::Load());
    state->talents = std::make_shared<Talents::Services::TalentsService>(
        tree, profile, resources, state->wallet, quests,
        std::make_shared<Analytics::Commands::TalentUnlockedEvent>(profile, analytics));
    state->planetTalents = std::make_shared<Talents::Services::PlanetTalentsService>(state->talents, state->commands);
    state->config = std::make_shared<Configs::ShuttlesConfig>(Configs::ShuttlesConfigReader::Load());
    state->planets =
        std::make_shared<Game::Planet::Configs::PlanetsDataBase>(Game::Planet::Configs::PlanetsDataBaseReader::Load());
    state->shuttles = std::make_shared<Providers::ShuttlesProvider>(profile, state->config);
    state->slots = std::make_shared<Providers::ShuttleSlotsProvider>(state->planetTalents, state->config, profile);
    state->mining = std::make_shared<IdleResourceMining::Services::IdleResourceMiningService>(
        std::make_shared<IdleResourceMining::Configs::IdleResourceMiningDatabase>(
            IdleResourceMining::Configs::IdleResourceMiningDatabaseReader::Load()),
        std::make_shared<GameTime::Services::TimeService>(), resources, profile, state->config, quests);
    // The pool works from the prefab that the config reader built, so the config has to be loaded
    // before this point.
    state->factory = std::make_shared<Factories::DraggableShuttleViewsFactory>(
        std::make_shared<Pools::DraggableShuttleViewPool>(state->config->ShuttleViewPrefab()));

    // Two completed planets, three slots (the first mines the first planet), shuttles of
    // several stars and enough hard currency for the extra slot.
    const auto& all = state->planets->Planets();
    // Bounded by the list's size as well as by 2, so a database with fewer planets is still
    // accepted.
    for (size_t i = 0; i < all.size() && i < 2; ++i) profile->AddCompletedPlanet(all[i]->id);
    Providers::ShuttleSlotsProvider::SlotPtr slot;
    // The out parameter is overwritten on each pass and not read afterwards; the slots are read
    // back from the profile. Slots 0 and 1 are indexed below, so at least two must exist by then.
    for (int i = 0; i < 3; ++i) state->slots->AddNewShuttleSlot(slot);
    // Seven shuttles: three with 1 star, two with 2, one with 3 and one with 5. The stars table
    // needs at least five rows for the last kind, otherwise its lookup logs an error and gives
    // null.
    for (int stars : {1, 1, 2, 2, 3, 5, 1}) state->shuttles->AddShuttle(stars);
    const auto& slotList = profile->ShuttleSlotDatas();
    const auto& shuttleList = profile->SortShuttleDatas(false);
    // The two slots take their shuttles from opposite ends of the sorted list, so they get
    // different ones as long as it holds at least two. Slot 0 is filled before mining is started
    // on it below.
    state->slots->AddShuttleToSlot(slotList[0]->ID(), shuttleList.back()->ID());
    state->slots->AddShuttleToSlot(slotList[1]->ID(), shuttleList.front()->ID());
    // Calling front() on an empty list is undefined, so mining is started only if a planet was
    // completed above.
    if (!profile->CompletedPlanetIds().empty())
        state->mining->TryStart(profile->CompletedPlanetIds().front(), slotList[0]->ID());
    state->wallet->AddCurrency(Meta::Currency::Data::GameResourceType::Hard, 500);
    state->wallet->AddCoins(1250);
    return state;
}

// Registers both templates whichever path is asked for, and does so before OpenWindow is given the
// path. Returns the window's object, from which the scene callbacks fetch the view component.
engine::GameObject* Stage(const char* path) {
    auto* canvas = Infrastructure::Demo::DemoStage::CreateCanvas();
    Infrastructure::Demo::DemoStage::RegisterTemplate(View::ShuttlesWindowTemplate::Path,
                                                      &View::ShuttlesWindowTemplate::Register);
    Infrastructure::Demo::DemoStage::RegisterTemplate(View::ShuttleSlotsWindowTemplate::Path,
                                                      &View::ShuttleSlotsWindowTemplate::Register);
    return Infrastructure::Demo::DemoStage::OpenWindow(*canvas, path, nullptr);
}

}  // namespace

void ShuttlesDemo::Register() {
    // The callback captures nothing and calls MakeState itself, so each run of the scene gets a
    // new state and nothing is built while Register runs.
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto state = MakeState();
        auto* window = Stage(View::ShuttlesWindowTemplate::Path);
        auto model = std::make_shared<Models::ShuttlesWindowModel>(state->profile, state->config, state->shuttles,
                                                                   state->planets, state->slots, state->wallet);
        // The windows object is passed by dereferencing the state's pointer, which gives the
        // presenter no ownership of it; the state has to keep it alive.
        auto presenter = std::make_shared<Presenters::ShuttlesWindowPresenter>(
            model, window->GetComponent<View::ShuttlesWindowView>(), *state->windows, state->commands, state->factory,
            std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>>{}, nullptr);
        // The local pointers end with the callback. Storing the presenter in the state, and the
        // state on the window, keeps both alive afterwards. This comes before ConstructWindow
        // because its task is not awaited and may still be running when the callback returns.
        state->presenter = presenter;
        window->AddComponent<StateHolder>()->state = state;
        presenter->ConstructWindow().Forget();
    });
    // Follows the same steps as the scene above, but this presenter takes the mining service and
    // no view factory.
    engine::SceneManager::RegisterScene(SlotsSceneName, -1, [](engine::Scene&) {
        auto state = MakeState();
        auto* window = Stage(View::ShuttleSlotsWindowTemplate::Path);
        auto model = std::make_shared<Models::ShuttleSlotsWindowModel>(state->profile, state->config, state->shuttles,
                                                                       state->planets, state->slots, state->wallet);
        auto presenter = std::make_shared<Presenters::ShuttleSlotsWindowPresenter>(
            model, window->GetComponent<View::ShuttleSlotsWindowView>(), *state->windows, state->commands,
            std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>>{}, state->mining, nullptr);
        state->presenter = presenter;
        window->AddComponent<StateHolder>()->state = state;
        presenter->ConstructWindow().Forget();
    });
}

}  // namespace Meta::Shuttles::Demo
