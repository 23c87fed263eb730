#include "Meta/Quests/Services/QuestsWrapper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Meta::Quests::QuestType;
using Meta::Quests::Data::QuestArguments;
using Meta::Quests::Services::QuestsWrapper;

TEST(QuestsWrapper, WrapsTheArgumentInAOneElementListOfItsKind) {
    QuestsWrapper quests;
    std::vector<std::string> seen;
    auto full = quests.OnCheckProgress().Subscribe([&](QuestType type, float amount, const QuestArguments& args) {
        std::string text = std::to_string(static_cast<int>(type)) + " " + std::to_string(static_cast<int>(amount));
        if (args.IsEmpty()) text += " none";
        if (const auto* strings = args.Strings())
            for (const auto& s : strings->Values) text += " s:" + s;
        if (const auto* ints = args.Ints())
            for (int32_t i : ints->Values) text += " i:" + std::to_string(i);
        seen.push_back(text);
    });
    std::vector<std::optional<std::string>> ids;
    auto idOnly = quests.OnCheckProgress().Subscribe(
        [&](QuestType, float, const std::optional<std::string>& id) { ids.push_back(id); });

    quests.CheckProgress(QuestType::OpenTalent, 1.f, "fuel_talent");
    quests.CheckProgress(QuestType::SetModule, 1.f, int32_t{2});
    quests.CheckProgress(QuestType::BurnFuel, 3.f);

    EXPECT_EQ(seen, (std::vector<std::string>{"9 1 s:fuel_talent", "12 1 i:2", "0 3 none"}));
    EXPECT_EQ(ids, (std::vector<std::optional<std::string>>{"fuel_talent", std::nullopt, std::nullopt}))
        << "a listener of the id alone gets the first text argument";
}

}  // namespace
