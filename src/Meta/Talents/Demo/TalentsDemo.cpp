#include "Meta/Talents/Demo/TalentsDemo.h"

#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Talents/Configs/TalentTreeData.h"
#include "Meta/Talents/Configs/TalentTreeDataReader.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Talents/View/TalentsWindowTemplate.h"
#include "Meta/Talents/View/TalentsWindowView.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/FileDataRepository.h"
#include "packages/savesystem/IFileSystem.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <map>
#include <memory>
#include <string>

namespace Meta::Talents::Demo {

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

struct DemoState {
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources;
    std::shared_ptr<Data::Providers::PlayerCurrencyProvider> wallet;
    std::shared_ptr<Services::TalentsService> talents;
};

// Keeps the demo's services alive with the window.
class StateHolder final : public engine::Component {
public:
    std::shared_ptr<DemoState> state;
};

}  // namespace

void TalentsDemo::Register() {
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
        auto commands = std::make_shared<NoCommands>();
        state->wallet = std::make_shared<Data::Providers::PlayerCurrencyProvider>(state->profile);
        state->resources =
            std::make_shared<Game::Resources::Providers::PlayerResourcesProvider>(state->profile, commands);
        auto tree = std::make_shared<Configs::TalentTreeData>(Configs::TalentTreeDataReader::Load());
        state->talents = std::make_shared<Services::TalentsService>(
            tree, state->profile, state->resources, state->wallet, std::make_shared<Quests::Services::QuestsWrapper>(),
            std::make_shared<Analytics::Commands::TalentUnlockedEvent>(
                state->profile, std::make_shared<Analytics::Services::RecordingAnalyticsService>()));
        state->profile->TryAddTalent("base_talent");
        state->wallet->AddCoins(100000);
        // A few purchases so that opened, available and closed nodes all show.
        std::string selected;
        int bought = 0;
        for (const auto& node : tree->allTalents) {
            if (!node || node->id == "base_talent" || bought >= 6) continue;
            if (!state->talents->IsTalentAvailableToUnlock(node->id)) continue;
            for (const auto& price : node->talentData.front().resourcePrice)
                state->resources->AddResource(price.itemId, price.count);
            if (state->talents->TryPurchaseTalent(node->id, "debug")) {
                ++bought;
                if (!state->talents->IsTalentMaxLevel(node->id)) selected = node->id;
            }
        }

        auto* canvasGo = engine::GameObject::Create("Canvas");
        canvasGo->AddComponent<engine::ui::Canvas>();
        canvasGo->AddComponent<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
        auto* root = engine::GameObject::Create("TalentsWindow");
        root->GetTransform()->SetParent(canvasGo->GetTransform(), false);
        View::TalentsWindowTemplate::Build(*root);
        auto* rect = engine::ui::RectTransform::Of(root);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        root->SetActive(true);
        auto* view = root->GetComponent<View::TalentsWindowView>();
        if (auto* panel = view->talentInfoPanel.Get()) {
            View::TalentInfoPanel::Services services;
            services.talents = state->talents;
            services.priceContext = [state] {
                View::TalentPriceText::Context context;
                context.walletCoins = state->wallet->GetCoinsCount();
                context.owned = [state](const std::string& id) { return state->resources->GetResourceCount(id); };
                return context;
            };
            panel->Construct(std::move(services));
        }
        view->BuildTree(state->talents);
        if (!selected.empty()) {
            view->SelectNode(selected);
            // Laid out again by the view once the canvas has its size.
            view->CenterOnNode(selected, {0, 0});
        }
        root->AddComponent<StateHolder>()->state = state;
    });
}

}  // namespace Meta::Talents::Demo
