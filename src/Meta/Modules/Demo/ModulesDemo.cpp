#include "Meta/Modules/Demo/ModulesDemo.h"

#include "Analytics/Commands/ModuleDeployEvent.h"
#include "Analytics/Commands/ModuleDestroyEvent.h"
#include "Analytics/Commands/ModuleGetEvent.h"
#include "Analytics/Commands/ModuleMergeEvent.h"
#include "Analytics/Commands/ModuleRemoveEvent.h"
#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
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
#include "Meta/Tutorials/Services/TutorialService.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/FileDataRepository.h"
#include "packages/savesystem/IFileSystem.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "packages/windows/IWindowService.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <map>
#include <memory>
#include <string>

namespace Meta::Modules::Demo {

namespace {

// Saves go nowhere: the demo must not touch the player's files.
class MemoryFileSystem final : public SaveSystem::IFileSystem {
public:
    bool Exists(const std::string& path) override { return _files.count(path) != 0; }
    bool ReadAll(const std::string& path, std::string& out, std::string& error) override {
        const auto it = _files.find(path);
        if (it == _files.end()) {
            error = "no file";
            return false;
        }
        out = it->second;
        return true;
    }
    bool WriteAtomic(const std::string& path, std::string_view bytes, std::string&) override {
        _files[path] = std::string(bytes);
        return true;
    }
    bool MoveAside(const std::string& from, const std::string& to, std::string&) override {
        _files[to] = _files[from];
        _files.erase(from);
        return true;
    }

private:
    std::map<std::string, std::string> _files;
};

class NoCommands final : public Infrastructure::Commands::ICommandsService {
public:
    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    std::shared_ptr<Infrastructure::Commands::ICommand> GetCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::ICommand>&) override {
        return nullptr;
    }
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> GetAsyncCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::IAsyncCommand>&) override {
        return nullptr;
    }
};

// The window is placed by the demo itself; closing it does nothing here.
class NoWindows final : public Windows::IWindowService {
public:
    tasks::Task<void> ShowBuilt(PresenterBuilder, Windows::WindowMode) override {
        return tasks::Task<void>::Completed();
    }
    tasks::Task<void> HideStackedWindow() override { return tasks::Task<void>::Completed(); }
    tasks::Task<void> HidePopupWindow(Windows::Common::IPresenter&) override { return tasks::Task<void>::Completed(); }
    std::int32_t OpenedWindowsCount() const override { return 0; }
    std::int32_t OpenedPopupsCount() const override { return 0; }
    core::Event<PresenterPtr>& OnWindowOpen() override { return _open; }
    core::Event<PresenterPtr>& OnPopupOpen() override { return _popup; }
    core::Event<>& OnHideWindow() override { return _hide; }
    core::Event<>& OnHidePopup() override { return _hidePopup; }
    void Dispose() override {}

private:
    core::Event<PresenterPtr> _open;
    core::Event<PresenterPtr> _popup;
    core::Event<> _hide;
    core::Event<> _hidePopup;
};

struct DemoState {
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<NoWindows> windows;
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
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(14, 18, 34));
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();

        auto state = std::make_shared<DemoState>();
        auto settings = std::make_shared<SaveSystem::SerializerSettingsProvider>();
        auto repository =
            std::make_shared<SaveSystem::FileDataRepository>(settings, "demo", std::make_shared<MemoryFileSystem>());
        auto container = std::make_shared<SaveSystem::DataContainer>(settings, repository);
        state->profile = std::make_shared<Infrastructure::UserProfile::ExtendedUserProfile>(
            container, [] { return int32_t{1767000000}; });
        auto& profile = state->profile;
        auto commands = std::make_shared<NoCommands>();
        auto analytics = std::make_shared<Analytics::Services::RecordingAnalyticsService>();
        auto wallet = std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(profile);
        auto resources = std::make_shared<Game::Resources::Providers::PlayerResourcesProvider>(profile, commands);
        auto quests = std::make_shared<Quests::Services::QuestsWrapper>();
        auto tree = std::make_shared<Talents::Configs::TalentTreeData>(Talents::Configs::TalentTreeDataReader::Load());
        auto talents = std::make_shared<Talents::Services::TalentsService>(
            tree, profile, resources, wallet, quests,
            std::make_shared<Analytics::Commands::TalentUnlockedEvent>(profile, analytics));
        profile->TryAddTalent("base_talent");
        auto database = std::make_shared<Configs::ModulesDatabase>(Configs::ModulesDatabaseReader::LoadModules());
        auto rolls =
            std::make_shared<Configs::RollModuleDatabase>(Configs::ModulesDatabaseReader::LoadRolls(*database));
        auto windowConfig =
            std::make_shared<Configs::ModuleWindowConfig>(Configs::ModulesDatabaseReader::LoadWindowConfig());
        state->modules = std::make_shared<Services::ModulesService>(
            commands, profile, database, rolls, talents, wallet, quests,
            std::make_shared<Analytics::Commands::ModuleGetEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleMergeEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleDestroyEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleRemoveEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleDeployEvent>(profile, analytics));
        auto& modules = *state->modules;
        modules.SyncSlotsCount();
        // A few of every kind, two equipped and three alike to merge.
        for (size_t i = 0; i < database->items.size(); ++i) {
            const auto& type = database->items[i];
            modules.AddModule(type->ID, static_cast<int32_t>(i % 3), "debug", false);
            if (i < 2) modules.TryAddActiveModuleToFreeSlot(profile->AllModules().back());
        }
        if (!database->items.empty())
            for (int i = 0; i < 3; ++i) modules.AddModule(database->items.front()->ID, 0, "debug", false);
        wallet->AddCurrency(Meta::Currency::Data::GameResourceType::Hard, 500);

        auto* canvasGo = engine::GameObject::Create("Canvas");
        canvasGo->AddComponent<engine::ui::Canvas>();
        canvasGo->AddComponent<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
        if (!engine::Resources::FindPrefab(View::ModulesWindowTemplate::Path)) View::ModulesWindowTemplate::Register();
        auto* window =
            engine::Object::Instantiate(*engine::Resources::Load<engine::Prefab>(View::ModulesWindowTemplate::Path));
        window->GetTransform()->SetParent(canvasGo->GetTransform(), false);
        auto* rect = engine::ui::RectTransform::Of(window);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        auto* view = window->GetComponent<View::ModulesWindowView>();

        state->windows = std::make_shared<NoWindows>();
        auto pool =
            std::make_shared<Pools::DraggableModulesViewPool>(Configs::ModulesUiConfig::Default().draggableModuleView);
        state->factory = std::make_shared<Factories::DraggableModulesViewFactory>(pool);
        auto model = std::make_shared<Models::ModulesWindowModel>(
            state->modules, rolls, talents, std::make_shared<Tutorials::Services::TutorialService>(profile),
            windowConfig);
        state->presenter = std::make_shared<Presenters::ModulesWindowPresenter>(
            model, view, *state->windows, commands, state->factory,
            std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>>{},
            std::make_shared<RewardsClaim::Services::RewardsClaimProvider>(), nullptr,
            std::make_shared<Transmitters::ModulesActionTransmitter>());
        window->AddComponent<StateHolder>()->state = state;
        state->presenter->ConstructWindow().Forget();
    });
}

}  // namespace Meta::Modules::Demo
