/*
 * Runs the consent flow frame by frame in a ConsentWorld with a scripted consent platform and
 * checks what is shown, stored and logged. A test prepares preferences, settings or platform
 * behaviour first, then starts the flow and steps the loop until the finished counter moves.
 * Storing "cons" beforehand takes the GDPR window out of the way, so that a test can reach the
 * later steps without pressing a button. Some tests skip the flow and call the manager directly,
 * as the settings screen would.
 */
#include "ConsentWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Tests::ConsentWorld;

// Looks for the text anywhere inside a line, so callers need not know what surrounds the message.
bool Logged(const Tests::LogCapture& log, const std::string& text) {
    const auto texts = log.Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(UserConsentManager, AnyStoredGdprAnswerSkipsTheWindowAndOnlyAPositiveOneIsConsent) {
    // The zero and the negative number matter here: they count as an answer and skip the window,
    // although they mean no consent.
    for (int stored : {1, 7, 0, -3}) {
        SCOPED_TRACE(stored);
        ConsentWorld world;
        world.prefs.SetInt("cons", stored);
        world.Start();
        world.loop.StepUntil([&] { return world.finished > 0; });
        EXPECT_EQ(world.finished, 1);
        EXPECT_FALSE(ConsentWorld::WindowShown());
        EXPECT_EQ(world.Manager().GdprConsent(), stored > 0);
    }
}

TEST(UserConsentManager, AFirstStartWaitsForTheAcceptButtonThenStoresTheAnswerAndTheVersion) {
    ConsentWorld world;
    world.Start();
    // Thirty frames without a press must not end the flow, which shows that it really waits for
    // the player.
    world.loop.Step(30);
    ASSERT_TRUE(ConsentWorld::WindowShown());
    EXPECT_EQ(world.finished, 0) << "the window has no limit on the player's time";
    EXPECT_TRUE(world.Manager().Context().IsGdprShownThisTime());
    ASSERT_NE(ConsentWorld::AcceptButton(), nullptr);
    ConsentWorld::AcceptButton()->Press();
    world.loop.StepUntil([&] { return world.finished > 0; });
    EXPECT_EQ(world.finished, 1);
    EXPECT_TRUE(world.Manager().GdprConsent());
    EXPECT_EQ(world.prefs.GetInt("cons"), 1);
    EXPECT_EQ(world.prefs.GetString("consver"), "5.4.3");
    // The window is checked one frame after the flow has finished, not in the same frame.
    world.loop.Step();
    EXPECT_FALSE(ConsentWorld::WindowShown());
    // Stored on disk at once, not only at quit.
    engine::Prefs reread(world.prefs.FilePath());
    EXPECT_EQ(reread.GetInt("cons"), 1);
}

TEST(UserConsentManager, AcceptingTheWindowFromTheSettingsStoresNothing) {
    ConsentWorld world;
    Tests::LogCapture log;
    // Calls the window directly instead of starting the flow. The answer must then leave no key
    // behind, and neither of the flow's two messages may be logged.
    auto shown = world.Manager().ShowGdprWindow(true, "");
    world.loop.Step();
    ASSERT_NE(ConsentWorld::AcceptButton(), nullptr);
    ConsentWorld::AcceptButton()->Press();
    world.loop.StepUntil([&] { return shown.IsCompleted(); });
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(world.prefs.HasKey("cons"));
    EXPECT_FALSE(Logged(log, "GDPR consent received!"));
    EXPECT_FALSE(Logged(log, "GDPR window is shown!"));
}

TEST(UserConsentManager, APlatformThatNeverAnswersEndsTheCmpStepAfterTwentySecondsAndTheFlowGoesOn) {
    ConsentWorld world;
    Tests::LogCapture log;
    world.prefs.SetInt("cons", 1);
    // With this outcome the platform gives neither a success nor an error, so the step's own time
    // limit has to end the wait.
    world.platform->ScriptInit(sdk::StandInConsentPlatform::InitOutcome::Never);
    world.Start();
    // At 60 frames a second this is 19 seconds, just short of the limit. The next call allows up
    // to 3 more, so the end must fall between seconds 19 and 22.
    world.loop.Step(19 * 60);
    EXPECT_EQ(world.finished, 0);
    world.loop.StepUntil([&] { return world.finished > 0; }, 3 * 60);
    EXPECT_EQ(world.finished, 1);
    EXPECT_TRUE(Logged(log, "CMP step skipped because of timeout. Probably poor internet connection."));
}

TEST(UserConsentManager, AnInitErrorEndsTheCmpStepAtOnceAndKeepsTheSettingsButtonHidden) {
    ConsentWorld world;
    Tests::LogCapture log;
    world.prefs.SetInt("cons", 1);
    // With an earlier answer stored, the hidden button cannot be explained by a missing answer.
    world.prefs.SetInt("conscmp", 1);
    world.platform->ScriptInit(sdk::StandInConsentPlatform::InitOutcome::Error, {}, "no network");
    world.Start();
    const int frames = world.loop.StepUntil([&] { return world.finished > 0; });
    EXPECT_EQ(world.finished, 1);
    // Ending within ten frames proves that the error itself ended the step and not the limit of
    // twenty seconds.
    EXPECT_LT(frames, 10);
    EXPECT_TRUE(world.Manager().Context().CmpInitializationError);
    EXPECT_FALSE(world.Manager().NeedShowCmpButton());
    EXPECT_EQ(world.platform->FirstLayersShown(), 0);
    const auto lines = log.LevelledLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // Finding the prefix at position 0 pins the level and the channel: the failure is a
        // warning, not an error.
        return line.rfind("W consent:", 0) == 0 && line.find("no network") != std::string::npos;
    }));
}

TEST(UserConsentManager, WhereConsentMustBeCollectedTheFirstLayerIsShownAndItsAnswerStored) {
    ConsentWorld world;
    world.prefs.SetInt("cons", 1);
    auto status = sdk::StandInConsentPlatform::DefaultStatus();
    // The remaining fields keep their defaults; this flag alone asks for the first layer.
    status.shouldCollectConsent = true;
    world.platform->ScriptInit(sdk::StandInConsentPlatform::InitOutcome::Ready, status);
    world.Start();
    world.loop.StepUntil([&] { return world.finished > 0; });
    EXPECT_EQ(world.platform->FirstLayersShown(), 1);
    EXPECT_TRUE(world.Manager().Context().IsCmpShownThisTime());
    EXPECT_EQ(world.Manager().Context().CmpConsents.size(), status.consents.size());
    EXPECT_TRUE(world.prefs.HasKey("conscmp"));
    EXPECT_TRUE(world.Manager().NeedShowCmpButton());
    EXPECT_EQ(world.platform->RulesetId(), "ruleset");
    // Ten seconds, which is less than the twenty the step allows in the timeout test, so the
    // platform can report its own timeout first.
    EXPECT_EQ(world.platform->InitializationTimeoutMs(), 10000);
    EXPECT_TRUE(world.platform->SystemBackButtonDisabled());
}

TEST(UserConsentManager, TheSettingsButtonNeedsAReadyStatusWithConsentsAndAnEarlierAnswer) {
    struct Case {
        bool ready;
        bool consents;
        bool answered;
        bool shown;
    };
    // The first row meets the three conditions and the others each miss one. In the second row the
    // consents flag has no effect, because no status is set at all.
    for (const Case& c : {Case{true, true, true, true}, Case{false, false, true, false}, Case{true, false, true, false},
                          Case{true, true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.ready) + std::to_string(c.consents) + std::to_string(c.answered));
        ConsentWorld world;
        if (c.answered) world.prefs.SetInt("conscmp", 1);
        if (c.ready) {
            auto status = sdk::StandInConsentPlatform::DefaultStatus();
            if (!c.consents) status.consents.clear();
            // Writes the status straight into the context, so the button rule is tested without
            // running the flow.
            world.Manager().Context().CmpReadyStatus = status;
        }
        EXPECT_EQ(world.Manager().NeedShowCmpButton(), c.shown);
    }
}

TEST(UserConsentManager, ASecondSettingsRequestWhileOneShowsIsRefused) {
    ConsentWorld world;
    Tests::LogCapture log;
    world.Manager().Context().CmpReadyStatus = sdk::StandInConsentPlatform::DefaultStatus();
    auto first = world.Manager().ShowCmpFromSettings();
    // No frame passes between the two calls, so the first request is still open. The second must
    // come back already completed instead of waiting for its turn.
    auto second = world.Manager().ShowCmpFromSettings();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(Logged(log, "Another instance of settings is showing, or preparing to show!"));
    world.loop.StepUntil([&] { return first.IsCompleted(); });
    // A count of one shows that the refused request did not reach the platform.
    EXPECT_EQ(world.platform->FirstLayersShown(), 1);
    EXPECT_TRUE(world.prefs.HasKey("conscmp"));
    // Once closed, the settings may ask again.
    auto third = world.Manager().ShowCmpFromSettings();
    world.loop.StepUntil([&] { return third.IsCompleted(); });
    EXPECT_EQ(world.platform->FirstLayersShown(), 2);
}

// A step that is always ready and fails when it runs. DoStep is not a coroutine, so the exception
// leaves the call itself before a task exists; the manager has to guard the call as well as the
// waiting.
class ThrowingStep : public UCM::Steps::BaseStep {
public:
    bool IsStepReadyToDo(const UCM::UserConsentContext&) const override { return true; }
    tasks::Task<void> DoStep(UCM::UserConsentSettings&, UCM::UserConsentLocalization&,
                             UCM::UserConsentContext&) override {
        throw std::runtime_error("broken step");
    }
    std::string Name() const override { return "ThrowingStep"; }
};

TEST(UserConsentManager, AStepThatThrowsIsLoggedAndTheFlowStillFinishesOnce) {
    ConsentWorld world;
    Tests::LogCapture log;
    world.prefs.SetInt("cons", 1);
    // Placed first, so the other steps still lie ahead when it fails. The message of AttStep below
    // proves that the flow reached them.
    world.settings->steps.insert(world.settings->steps.begin(), std::make_shared<ThrowingStep>());
    world.Start();
    world.loop.StepUntil([&] { return world.finished > 0; });
    // The extra frames give a second finish signal time to appear before the counter is compared
    // with 1.
    world.loop.Step(5);
    EXPECT_EQ(world.finished, 1);
    EXPECT_TRUE(Logged(log, "ThrowingStep failed: broken step"));
    EXPECT_TRUE(Logged(log, "AttStep is skipped!"));
}

TEST(UserConsentManager, RefusesSettingsWithoutTheGdprOrTheCmpStep) {
    ConsentWorld world;
    // The steps are taken out before the first call of Manager(), as that call is expected to
    // throw.
    world.settings->steps.pop_back();
    world.settings->steps.erase(world.settings->steps.begin());
    EXPECT_THROW(world.Manager(), std::runtime_error);
    EXPECT_THROW(UCM::UserConsentManager(nullptr, world.localization, world.platform, &world.prefs),
                 std::runtime_error);
}

TEST(UserConsentManager, TheShippedSettingsAndLanguagesLoad) {
    const auto settings = UCM::UserConsentSettings::Load();
    EXPECT_FALSE(settings.CmpRulesetId().empty());
    ASSERT_EQ(settings.Steps().size(), 3u);
    // The region differs from the expected de-DE, so the language part has to decide. The locale
    // must be set before Load, which already makes the choice.
    sdk::DeviceInfo::SetLocale("de", "AT");
    const auto localization = UCM::UserConsentLocalization::Load();
    EXPECT_EQ(localization.localizations[localization.currentLanguageIndex].languageIso, "de-DE");
    sdk::DeviceInfo::Reset();
}

}  // namespace
