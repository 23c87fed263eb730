/*
 * Checks a tab that steps through the planets of a database and starts the game on the chosen one.
 * The fixture wires real buttons and a text to the tab, and each test hands it fakes through
 * Construct, presses buttons, then reads the profile's planet id, the shown text or the journal.
 * Construct must come before the presses, since it supplies the profile, launcher and planets that
 * they act on.
 */
#include "UI/Components/SelectPlanetTab.h"

#include "tests/src/UI/UiWidgetTest.h"

#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

namespace {

using UI::Components::SelectPlanetTab;

// Keeps the planet id in a public field, so a test can preset it and read what the tab wrote back.
class FakeProfile : public UI::Components::IPlanetSelectionProfile {
public:
    std::string PlanetIdToLoad() const override { return planet; }
    void SetPlanetIdToLoad(const std::string& id) override { planet = id; }
    void IncreaseGameSessionCount() override { journal->push_back("session+1"); }
    std::string planet;
    // Points to the journal that the launcher also writes to, which is what makes the order of
    // calls across the two fakes visible. It must be set before a session is counted.
    std::vector<std::string>* journal = nullptr;
};

class FakeLauncher : public UI::Components::IGameSceneLauncher {
public:
    void LoadGameScene() override { journal->push_back("load Game"); }
    std::vector<std::string>* journal = nullptr;
};

// Builds a database with the ids p_1 to p_count in that order; a count of 0 gives an empty one.
std::shared_ptr<const Game::Planet::Configs::PlanetsDataBase> Planets(int count) {
    std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>> planets;
    for (int i = 1; i <= count; ++i) {
        auto p = std::make_shared<Game::Planet::Configs::PlanetConfig>();
        p->id = "p_" + std::to_string(i);
        planets.push_back(p);
    }
    return std::make_shared<Game::Planet::Configs::PlanetsDataBase>(planets);
}

class SelectPlanetTabTest : public Tests::UiWidgetTest {
protected:
    void SetUp() override {
        // The base set-up comes first because MakeRect parents its objects to the canvas created
        // there.
        UiWidgetTest::SetUp();
        _profile->journal = &_journal;
        _launcher->journal = &_journal;
        auto* go = MakeRect("Tab");
        go->SetActive(false);  // wired before it wakes, as a template would be
        _tab = go->AddComponent<SelectPlanetTab>();
        _plus = MakeRect("Plus")->AddComponent<engine::ui::Button>();
        _minus = MakeRect("Minus")->AddComponent<engine::ui::Button>();
        _start = MakeRect("Start")->AddComponent<engine::ui::Button>();
        _tab->plusPlanetButtons = _plus;
        _tab->minusPlanetButtons = _minus;
        _tab->startButton = _start;
        _tab->levelText = MakeRect("Level")->AddComponent<engine::ui::Text>();
        // Waking comes last, when the buttons and the text are all assigned.
        go->SetActive(true);
    }
    std::string Shown() const { return _tab->levelText->GetText(); }

    std::vector<std::string> _journal;
    std::shared_ptr<FakeProfile> _profile = std::make_shared<FakeProfile>();
    std::shared_ptr<FakeLauncher> _launcher = std::make_shared<FakeLauncher>();
    SelectPlanetTab* _tab = nullptr;
    engine::ui::Button *_plus = nullptr, *_minus = nullptr, *_start = nullptr;
};

TEST_F(SelectPlanetTabTest, StepsClampToTheDatabase) {
    // A saved choice other than the first, so the reset to p_1 by Construct can be seen.
    _profile->planet = "p_2";
    _tab->Construct(_profile, _launcher, Planets(3));
    EXPECT_EQ(_profile->planet, "p_1") << "construction selects the first planet";
    EXPECT_EQ(Shown(), "PLANET 1");

    struct Step {
        engine::ui::Button* button;
        const char* planet;
        const char* shown;
    };
    // The first minus is pressed at the lower end and the third plus at the upper end, and neither
    // moves. The last minus goes straight to p_2, which proves that the surplus plus was not
    // counted.
    const Step steps[] = {{_minus, "p_1", "PLANET 1"},
                          {_plus, "p_2", "PLANET 2"},
                          {_plus, "p_3", "PLANET 3"},
                          {_plus, "p_3", "PLANET 3"},
                          {_minus, "p_2", "PLANET 2"}};
    for (const Step& s : steps) {
        s.button->Press();
        EXPECT_EQ(_profile->planet, s.planet);
        EXPECT_EQ(Shown(), s.shown);
    }
}

TEST_F(SelectPlanetTabTest, StartLoadsTheRunThenCountsTheSession) {
    _tab->Construct(_profile, _launcher, Planets(2));
    _start->Press();
    // The order matters as well as the calls: the scene load is requested before the session count
    // goes up.
    EXPECT_EQ(_journal, (std::vector<std::string>{"load Game", "session+1"}));
}

TEST_F(SelectPlanetTabTest, EmptyDatabaseLeavesTheChoiceAlone) {
    Tests::LogCapture log;
    // No database here contains p_9, so any write by Construct or by the presses would show. With
    // no planets there is no valid index to clamp to, and the tab must log something.
    _profile->planet = "p_9";
    _tab->Construct(_profile, _launcher, Planets(0));
    _plus->Press();
    _minus->Press();
    EXPECT_EQ(_profile->planet, "p_9");
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(SelectPlanetTabTest, DestroyedTabNoLongerListens) {
    _tab->Construct(_profile, _launcher, Planets(3));
    // Destroys the tab component alone. The buttons sit on objects of their own, so they can still
    // be pressed and would reach any listener left behind.
    engine::Object::Destroy(_tab);
    Step();
    _plus->Press();
    _start->Press();
    EXPECT_EQ(_profile->planet, "p_1");
    EXPECT_TRUE(_journal.empty());
}

}  // namespace
