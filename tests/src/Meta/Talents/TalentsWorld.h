/*
 * Helpers for tests that need a talents service with real collaborators instead of mocks. Short
 * builder functions make levels, nodes and components for a tree, and the world struct connects a
 * service for that tree to a profile, wallet, resources, quest hub and recording analytics. Quest
 * progress reported through the hub is copied into a list that tests can compare. A restart
 * reloads the profile and builds the services anew over the same tree object.
 */
#pragma once

#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Ecs/BaseEcsComponentsData.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Planets/Commands/AddLockedPlanetCommand.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Talents/Configs/TalentTreeData.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

namespace TalentsTests {

using Meta::Talents::Configs::TalentNodeData;
using Meta::Talents::Configs::TalentNodeLevelData;
using Meta::Talents::Configs::TalentTreeData;

/// Components of one level from their authoring JSON list, e.g.
/// `[{"type": "AddFuelRequest", "value": {"Value": 25}}]`.
inline std::shared_ptr<const Ecs::BaseEcsComponentsData> Components(const std::string& list) {
    // The doubled braces make a JSON object with the single key "components" holding the parsed
    // list. Text that is not valid JSON makes parse throw, so a typing error in a test shows at
    // once.
    return std::make_shared<const Ecs::BaseEcsComponentsData>(
        Ecs::BaseEcsComponentsData::FromJson({{"components", nlohmann::ordered_json::parse(list)}}));
}

// With only a price given, the level needs no resources and has a null component pointer; Level(0)
// is therefore a free level without effects.
inline TalentNodeLevelData Level(double coins, std::vector<Meta::Talents::Configs::TalentPriceData> resources = {},
                                 std::shared_ptr<const Ecs::BaseEcsComponentsData> components = nullptr) {
    TalentNodeLevelData level;
    level.coinsPrice = coins;
    level.resourcePrice = std::move(resources);
    level.EcsComponents = std::move(components);
    return level;
}

// The number of entries in `levels` is the number of levels the talent has. Name and position keep
// their defaults, so a test that needs them sets them on the returned node, which is still
// mutable.
inline std::shared_ptr<TalentNodeData> Node(std::string id, std::vector<TalentNodeLevelData> levels,
                                            std::vector<std::string> prerequisites = {}, bool core = false) {
    auto node = std::make_shared<TalentNodeData>();
    node->id = std::move(id);
    node->talentData = std::move(levels);
    node->prerequisites = std::move(prerequisites);
    node->hasCoreEcsComponents = core;
    return node;
}

/// Builds the scene's commands from the profile, like the scene's command service.
class TestCommands final : public Infrastructure::Commands::ICommandsService {
public:
    explicit TestCommands(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
        : _profile(std::move(profile)) {}
    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    std::shared_ptr<Infrastructure::Commands::ICommand> GetCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::ICommand>& type) override {
        // Only this one command type is known; a request for any other gets null.
        if (type.type != typeid(Meta::Planets::Commands::AddLockedPlanetCommand)) return nullptr;
        // Counts requests, not objects: the command is created on the first request and the same
        // instance is returned afterwards, while the counter goes up each time.
        ++lockedPlanetCommands;
        if (!_addLockedPlanet)
            _addLockedPlanet = std::make_shared<Meta::Planets::Commands::AddLockedPlanetCommand>(_profile);
        return _addLockedPlanet;
    }
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> GetAsyncCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::IAsyncCommand>&) override {
        return nullptr;
    }
    int lockedPlanetCommands = 0;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Meta::Planets::Commands::AddLockedPlanetCommand> _addLockedPlanet;
};

/// A talents service over a profile of its own, its wallet, resources, quest hub and
/// statistics, with the quest reports written down. `Restart` builds everything again
/// from the saved files, like the next start of the game.
struct TalentsWorld {
    // Build runs in the constructor body, when `world` and its profile already exist.
    explicit TalentsWorld(std::shared_ptr<TalentTreeData> tree_) : tree(std::move(tree_)) { Build(); }

    // The order follows the dependencies: the resources provider takes the commands, and the
    // talents service takes the wallet, resources, quests and analytics. All of them share the one
    // profile.
    void Build() {
        commands = std::make_shared<TestCommands>(world.profile);
        wallet = std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(world.profile);
        resources = std::make_shared<Game::Resources::Providers::PlayerResourcesProvider>(world.profile, commands);
        quests = std::make_shared<Meta::Quests::Services::QuestsWrapper>();
        analytics = std::make_shared<Analytics::Services::RecordingAnalyticsService>();
        reports = quests->OnCheckProgress().Subscribe(
            [this](Meta::Quests::QuestType type, float amount, const std::optional<std::string>& id) {
                // The handler captures `this`, so the world has to stay where it was constructed.
                // A report without an id is stored with the fallback text, which keeps the tuples
                // directly comparable.
                questReports.emplace_back(type, amount, id.value_or(""));
            });
        talents = std::make_shared<Meta::Talents::Services::TalentsService>(
            tree, world.profile, resources, wallet, quests,
            std::make_shared<Analytics::Commands::TalentUnlockedEvent>(world.profile, analytics));
    }
    void Restart() {
        // The profile world restarts first because Build hands `world.profile` to each new
        // service. Reports of the earlier run are cleared before the new hub is listened to, so
        // the list holds only what happens after the restart.
        world.Restart();
        questReports.clear();
        Build();
    }

    std::shared_ptr<TalentTreeData> tree;
    ProfileTests::ProfileWorld world;
    std::shared_ptr<TestCommands> commands;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources;
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests;
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> analytics;
    std::shared_ptr<Meta::Talents::Services::TalentsService> talents;
    std::vector<std::tuple<Meta::Quests::QuestType, float, std::string>> questReports;
    // Declared last, so it is destroyed first, before the report list its handler writes to and
    // the hub it listens to.
    core::Subscription reports;
};

}  // namespace TalentsTests
