/*
 * Builds component data from JSON text and supplies in-memory sources of talents and modules.
 * Tests fill the public vectors directly; the getters return copies, so a later edit shows up at
 * the next call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ecs/BaseEcsComponentsData.h"
#include "Ecs/LeveledEcsComponents.h"
#include "Game/Modules/Services/IActiveModulesSource.h"
#include "Game/Talents/Services/IOpenedTalentsSource.h"

namespace RunWorldTest {

/// EcsComponents from the JSON text of their "components" list.
inline std::shared_ptr<const Ecs::BaseEcsComponentsData> Components(const std::string& list) {
    // A braced pair whose first item is a string makes a JSON object, so the parsed list becomes
    // the value under "components". Malformed text throws from parse.
    return std::make_shared<const Ecs::BaseEcsComponentsData>(Ecs::BaseEcsComponentsData::FromJson(
        nlohmann::ordered_json{{"components", nlohmann::ordered_json::parse(list)}}));
}

class FakeTalents final : public Game::Talents::Services::IOpenedTalentsSource {
public:
    std::vector<Ecs::LeveledEcsComponents> talents;
    std::vector<Ecs::LeveledEcsComponents> GetOpenedCoreTalents() const override { return talents; }
};

class FakeModules final : public Game::Modules::Services::IActiveModulesSource {
public:
    std::vector<Ecs::LeveledEcsComponents> modules;
    // Goes up by one per call and is not reset by the fake, so a test reads the total since
    // construction.
    int sessions = 0;
    int playtime = 0;
    std::vector<Ecs::LeveledEcsComponents> GetActiveModules() const override { return modules; }
    void IncreaseActiveModulesSession() override { ++sessions; }
    void IncreaseActiveModulesPlaytime() override { ++playtime; }
};

}  // namespace RunWorldTest
