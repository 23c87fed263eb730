/*
 * Composes the whole application and listens to the quest hub, to show that session starts and
 * chest openings really arrive there as reports. The fixture moves the persistent data path,
 * composes, then subscribes, and undoes this in reverse. Each report is kept as text, the number
 * of its type, the amount and the first text argument if there is one, and the tests compare those
 * lines.
 */
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Infrastructure::Scenes;
using Meta::Quests::QuestType;
using Meta::Quests::Data::QuestArguments;

// The composed game with its saves in a folder of the test's own.
class QuestsInApplication : public ::testing::Test {
protected:
    // The old path is read in the initialiser list, before the body replaces it. The new one has
    // to be in place before Compose, or services made there could still pick up the old folder.
    QuestsInApplication() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
        quests = project.Application().Resolve<Meta::Quests::Services::QuestsWrapper>();
        // Subscribed only after Compose, so the report of the start's own session has gone by and
        // is not in the list.
        listening = quests->OnCheckProgress().Subscribe([this](QuestType type, float amount,
                                                               const QuestArguments& args) {
            reports.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(static_cast<int>(amount)) +
                              (args.FirstString() ? " " + *args.FirstString() : ""));
        });
    }
    // Listening stops first, so nothing reported while the project is disposed of is written down.
    // The path goes back last, once the project no longer needs the temporary folder.
    ~QuestsInApplication() override {
        listening.Reset();
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests;
    std::vector<std::string> reports;
    core::Subscription listening;
};

TEST_F(QuestsInApplication, TheHubHasTheMissionsAndHasReportedTheStartsSession) {
    EXPECT_FALSE(project.Application().Resolve<Meta::Quests::Configs::MissionsConfig>()->BaseQuests().empty());
    auto profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    EXPECT_EQ(profile->SessionStartQuestsProgressValue(), 0) << "counted at start, reported and cleared";
    // Raising the counter in the running game is reported at once, and the counter is back at 0
    // when the call returns.
    profile->IncreaseSessionStartQuestsProgressValue();
    EXPECT_EQ(reports, (std::vector<std::string>{"15 1"}));
    EXPECT_EQ(profile->SessionStartQuestsProgressValue(), 0);
}

TEST_F(QuestsInApplication, AChestOpeningIsReportedOnceThroughTheLobbysCommand) {
    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    auto chests = project.SceneContainer(Scenes::Lobby)->Resolve<Meta::Chests::Services::ChestService>();
    // Drops whatever loading the lobby has reported, so that only the two openings are left to
    // look at.
    reports.clear();
    chests->Create("chest_2");
    ASSERT_TRUE(chests->Open("chest_2", "open_request", true, false));
    ASSERT_TRUE(chests->Open("chest_2", "hard", false, false)) << "bought, not held: no report";
    // Keeps the reports that begin with "7 ". The space matters, since a type such as 70 would
    // begin with 7 as well.
    std::vector<std::string> chestReports;
    for (const auto& report : reports)
        if (report.rfind("7 ", 0) == 0) chestReports.push_back(report);
    EXPECT_EQ(chestReports, (std::vector<std::string>{"7 1 chest_2"}));
}

}  // namespace
