/*
 * Checks that talent components written as JSON come back as typed objects and that badly written
 * ones are refused with a message that points at the mistake. Both tests go through Read, which
 * turns a bare component list into parsed component data. The first then looks at each entry with
 * TalentComponentOf, while the second only looks at the error thrown on the way.
 */
#include "Meta/Talents/Components/TalentMetaComponents.h"

#include "Ecs/BaseEcsComponentsData.h"
#include "Meta/Talents/Components/TalentComponentOf.h"
#include "platform/ecs/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using namespace Meta::Talents::Components;

// Wraps the list in the object FromJson expects, so a case spells out only the array. Errors are
// not caught here and reach the calling test.
Ecs::BaseEcsComponentsData Read(const std::string& list) {
    return Ecs::BaseEcsComponentsData::FromJson({{"components", Json::parse(list)}});
}

TEST(TalentMetaComponents, AreReadFromTalentLevelsWithTheirValues) {
    // The first entry has no "value" member at all, which is accepted for a kind without settings.
    const auto data = Read(R"([
        {"type": "UnlockCrafting"},
        {"type": "AddMeltingSpeedBoost", "value": {"SpeedBoost": 1.25}},
        {"type": "AddLockedPlanet", "value": {"Value": {"PlanetIds": ["p_2", "p_3"]}}},
        {"type": "AddShuttleSlotsCount", "value": {"Value": 2}}])");
    ASSERT_EQ(data.components.size(), 4u);
    EXPECT_NE(TalentComponentOf<UnlockCrafting>(data.components[0]), nullptr);
    EXPECT_EQ(TalentComponentOf<UnlockMelting>(data.components[0]), nullptr) << "only the exact kind";
    EXPECT_FLOAT_EQ(TalentComponentOf<AddMeltingSpeedBoost>(data.components[1])->SpeedBoost, 1.25f);
    EXPECT_EQ(TalentComponentOf<AddLockedPlanet>(data.components[2])->Value.PlanetIds,
              (std::vector<std::string>{"p_2", "p_3"}));
    EXPECT_EQ(TalentComponentOf<AddShuttleSlotsCount>(data.components[3])->Value, 2);
    // A null component gives null back, the same answer as a component of another kind.
    EXPECT_EQ(TalentComponentOf<UnlockCrafting>(nullptr), nullptr);
}

TEST(TalentMetaComponents, ABadPlanetListNamesTheBadEntry) {
    struct Case {
        const char* name;
        const char* list;
        const char* error;
    };
    // The path in the first message is a zero-based index: "/1" is the second id, the number 3.
    // The misspelt member is reported as the missing "Value", not silently replaced by a default.
    const Case cases[] = {
        {"a number among the ids", R"([{"type": "AddLockedPlanet", "value": {"Value": {"PlanetIds": ["p_2", 3]}}}])",
         "/1: expected a string"},
        {"one id instead of a list", R"([{"type": "AddLockedPlanet", "value": {"Value": {"PlanetIds": "p_2"}}}])",
         "expected an array"},
        {"misspelt member", R"([{"type": "AddCraftingSellBoost", "value": {"Valeu": 0.1}}])",
         "missing member \"Value\""},
    };
    for (const auto& c : cases) {
        try {
            Read(c.list);
            ADD_FAILURE() << c.name << ": expected an error";
        } catch (const ecs::AuthoringError& error) {
            // Only a part of the message is compared, so its wording around that part may change
            // freely.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

}  // namespace
