/*
 * Drives the debug console with typed lines and checks both the answer it returns and the events
 * it raises. The events are reached through static calls on the provider, so the console and its
 * listeners share no object: Execute parses a line and raises an event, and a Recorder subscribed
 * to that event writes it back as text to compare. The recorder has to exist before Execute runs,
 * because a command that nobody listens to gets a different answer.
 */
#include "DebugMenu/Console/DebugConsole.h"

#include "DebugMenu/DebugCommandsProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DebugMenu::DebugCommandsProvider;
using DebugMenu::Console::DebugConsole;

// Records every raise of the provider's events as one line of text.
struct Recorder {
    // Declared before the subscriptions, so it is destroyed after them.
    std::vector<std::string> raised;
    // Kept for the recorder's whole life. The test without a listener further down counts on no
    // handler of an earlier recorder being left.
    std::vector<core::Subscription> subscriptions;

    Recorder() {
        // The lambda captures this and every handler holds its own copy of it, so a Recorder must
        // stay where it was built: handlers of a copied or moved one would still write to the
        // first object.
        auto add = [this](std::string text) { raised.push_back(std::move(text)); };
        auto& s = subscriptions;
        s.push_back(DebugCommandsProvider::OnReloadGame().Subscribe([add] { add("reload"); }));
        s.push_back(DebugCommandsProvider::OnAddMeltingTimerBooster().Subscribe(
            [add](const std::string& id, float m, float d) { add("melt " + id + " " + Num(m) + " " + Num(d)); }));
        s.push_back(DebugCommandsProvider::OnAddCraftingTimerBooster().Subscribe(
            [add](const std::string& id, float m, float d) { add("craft " + id + " " + Num(m) + " " + Num(d)); }));
        s.push_back(DebugCommandsProvider::OnAddCoins().Subscribe([add](double c) { add("coins " + Num(c)); }));
        s.push_back(DebugCommandsProvider::OnAddHard().Subscribe([add](double c) { add("hard " + Num(c)); }));
        s.push_back(DebugCommandsProvider::OnAddResources().Subscribe(
            [add](const std::string& id, double c) { add("resource " + id + " " + Num(c)); }));
        s.push_back(DebugCommandsProvider::OnAddAllResources().Subscribe([add](double c) { add("all " + Num(c)); }));
        s.push_back(DebugCommandsProvider::OnTryRemoveResource().Subscribe(
            [add](const std::string& id, double c) { add("remove " + id + " " + Num(c)); }));
        s.push_back(DebugCommandsProvider::OnAddModule().Subscribe([add](const std::string& id, int32_t l, int32_t c) {
            add("module " + id + " " + std::to_string(l) + " " + std::to_string(c));
        }));
        s.push_back(DebugCommandsProvider::OnAddCompletedPlanet().Subscribe(
            [add](const std::string& id) { add("planet " + id); }));
        s.push_back(DebugCommandsProvider::OnAddShuttle().Subscribe([add](int32_t stars, int32_t count) {
            add("shuttle " + std::to_string(stars) + " " + std::to_string(count));
        }));
        s.push_back(DebugCommandsProvider::OnEnableBaseMissions().Subscribe([add] { add("base"); }));
        s.push_back(DebugCommandsProvider::OnEnableTemporaryMissions().Subscribe([add] { add("temporary"); }));
        s.push_back(DebugCommandsProvider::OnUnlockAllFeature().Subscribe([add] { add("unlock"); }));
        s.push_back(DebugCommandsProvider::OnShowRateUs().Subscribe([add] { add("rate"); }));
        s.push_back(DebugCommandsProvider::OnShowMediationDebugger().Subscribe([add] { add("mediation"); }));
    }

    static std::string Num(double v) {
        // std::to_string gives six decimals: 2.5 becomes "2.500000" and is trimmed to "2.5", while
        // 500 becomes "500.000000", then "500." and at last "500". The point stops the trimming
        // before the zeros of the whole part.
        std::string text = std::to_string(v);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
};

TEST(DebugConsole, EveryCommandRaisesItsEventWithTheTypedArguments) {
    Recorder recorder;
    const DebugConsole console;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"reload_game", "reload"},
        {"add_melting_booster fast 2.5 60", "melt fast 2.5 60"},
        {"add_crafting_booster quick 3 -1", "craft quick 3 -1"},
        {"add_coins 500", "coins 500"},
        {"add_hard 1e3", "hard 1000"},
        {"add_resource iron_ore 12.5", "resource iron_ore 12.5"},
        {"add_all_resources 10", "all 10"},
        {"remove_resource stone 3", "remove stone 3"},
        {"add_module module_engine 2 3", "module module_engine 2 3"},
        {"add_completed_planet p_4", "planet p_4"},
        {"  add_shuttle   0 -3 ", "shuttle 0 -3"},
        {"enable_base_missions", "base"},
        {"enable_temporary_missions", "temporary"},
        {"unlock_all_features", "unlock"},
        {"show_rate_us", "rate"},
        {"show_mediation_debugger", "mediation"},
    };
    // Ties the table to the console: a command added without a case here fails the test.
    ASSERT_EQ(console.Commands().size(), cases.size()) << "one command per event";
    for (const auto& [line, expected] : cases) {
        recorder.raised.clear();
        const std::string answer = console.Execute(line);
        // rfind with position 0 looks at the start of the answer only, so this is a prefix test.
        EXPECT_EQ(answer.rfind("done: ", 0), 0u) << line << " -> " << answer;
        // Compares the whole list, so a second event, or the wrong one, fails as well as a missing
        // one.
        EXPECT_EQ(recorder.raised, std::vector<std::string>{expected}) << line;
    }
}

TEST(DebugConsole, ABadLineRaisesNothingAndSaysWhy) {
    Recorder recorder;
    const DebugConsole console;
    // Covers a missing argument, text or "2x" for a number, one argument too many, a fraction for
    // a whole number and an unknown name. A blank line is no error and gets an empty answer.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"add_coins", "usage: add_coins <count>"},
        {"add_coins lots", "usage: add_coins <count>"},
        {"add_coins 5 6", "usage: add_coins <count>"},
        {"add_shuttle 2 1.5", "usage: add_shuttle <stars> <count>"},
        {"add_melting_booster fast 2x 60", "usage: add_melting_booster <id> <multiplier> <duration>"},
        {"reload_game now", "usage: reload_game"},
        {"add_gold 5", "unknown command \"add_gold\" (help lists them)"},
        {"   ", ""},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(console.Execute(line), expected) << line;
    // The list is not cleared between the cases, so one check at the end covers them all.
    EXPECT_TRUE(recorder.raised.empty());
    EXPECT_NE(console.Execute("help").find("add_shuttle <stars> <count> - "), std::string::npos);
}

TEST(DebugConsole, SaysSoWhenNothingListens) {
    const DebugConsole console;
    // The line itself is well formed, so the answer comes from the absence of handlers and not
    // from parsing.
    EXPECT_EQ(console.Execute("add_coins 5"), "add_coins: nothing listens here (the commands work in the lobby)");
}

}  // namespace
