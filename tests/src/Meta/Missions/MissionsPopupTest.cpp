/*
 * Drives the missions popup through its real presenter, model and template-built view: tab choice,
 * card contents, claims, countdown, replacement and closing. Each test sets mission state in the
 * profile or services, opens the popup through MissionsPopupWorld, and then presses buttons or
 * steps frames. Writing an amount into quest data does not redraw an open popup by itself, so a
 * test either writes it before Open or raises OnUpdateQuests afterwards.
 */
#include "Meta/Missions/Events/MissionGetRewardButtonEvent.h"
#include "Meta/Missions/View/MissionsPopupTemplate.h"
#include "Meta/Missions/View/TemporaryMissionsTimerView.h"
#include "Utils/Utils.h"
#include "tests/src/Meta/Missions/MissionsPopupWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace MissionsPopupTests;
using Meta::Missions::Data::MissionType;

// The template's choice counts only when both kinds are enabled. With one kind enabled its tab is
// taken whatever the template says, and with none the popup falls back to the base tab.
TEST(MissionsPopup, TheTabFollowsTheEnabledKindsAndTheTemplatesChoice) {
    struct Case {
        bool base, temporary, temporaryFirst;
        bool temporarySelected;
    };
    const Case cases[] = {
        {true, true, true, true},   {true, true, false, false},  {true, false, true, false},
        {false, true, false, true}, {false, false, true, false},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps the enabled flags of one case from reaching the next.
        MissionsPopupWorld world;
        if (c.base) world.baseMissions->EnableMissions();
        if (c.temporary) world.temporaryMissions->EnableMissions();
        auto& view = world.Open(c.temporaryFirst);
        const auto& tabs = *view.tabsWidget;
        // Names the case in every failure message, as the loop runs the same checks for all of
        // them.
        const std::string at = "base " + std::to_string(c.base) + ", temporary " + std::to_string(c.temporary) +
                               ", temporary first " + std::to_string(c.temporaryFirst);
        EXPECT_EQ(world.presenter->ShouldShowTemporary(), c.temporarySelected) << at;
        EXPECT_EQ(MissionsPopupWorld::Shown(view.temporaryQuestsWidget->missionsWidget.Get()), c.temporarySelected)
            << at;
        EXPECT_EQ(MissionsPopupWorld::Shown(view.temporaryQuestsWidget->timerView.Get()), c.temporarySelected) << at;
        EXPECT_EQ(MissionsPopupWorld::Shown(view.baseMissionsWidget->missionsWidget.Get()), !c.temporarySelected) << at;
        EXPECT_EQ(MissionsPopupWorld::Shown(tabs.temporaryButton.Get()), c.temporary) << at;
        EXPECT_EQ(MissionsPopupWorld::Shown(tabs.baseButton.Get()), c.base) << at;
        // Only the other tab can be pressed.
        EXPECT_EQ(tabs.temporaryButton->Interactable(), !c.temporarySelected) << at;
        // Whether a button can be pressed depends on the selected tab and not on whether the
        // button is shown: with temporary missions alone, the base button is hidden yet
        // interactable.
        EXPECT_EQ(tabs.baseButton->Interactable(), c.temporarySelected) << at;
    }
}

TEST(MissionsPopup, PressingTheOtherTabSwitchesToIt) {
    MissionsPopupWorld world;
    world.EnableBoth();
    auto& view = world.Open(true);
    view.tabsWidget->baseButton->Press();
    EXPECT_FALSE(world.presenter->ShouldShowTemporary());
    EXPECT_TRUE(MissionsPopupWorld::Shown(view.baseMissionsWidget->missionsWidget.Get()));
    EXPECT_FALSE(MissionsPopupWorld::Shown(view.temporaryQuestsWidget->missionsWidget.Get()));
    // The first press made this button non-interactable, so the second must change nothing; it
    // must not toggle back to the temporary tab.
    view.tabsWidget->baseButton->Press();
    EXPECT_FALSE(world.presenter->ShouldShowTemporary()) << "the selected tab cannot be pressed";
    view.tabsWidget->temporaryButton->Press();
    EXPECT_TRUE(world.presenter->ShouldShowTemporary());
}

TEST(MissionsPopup, CardsShowTheirMissionsAndTheCardsBeyondHide) {
    MissionsPopupWorld world;
    world.EnableBoth();
    // The amount 9.6 of 10 separates the two displays: the label rounds down to 9, while the bar
    // keeps the exact share, 0.96. It also shows that the reward stays locked just below the
    // target.
    world.Running(world.profile->BaseMissions(), "b_fuel")->SetDoneGoalAmount(9.6f);
    world.Open(false);
    ASSERT_EQ(Meta::Missions::View::MissionsPopupTemplate::CardsPerTab, 4);

    // Two base missions run at once, all three temporary ones are drawn.
    EXPECT_TRUE(MissionsPopupWorld::Shown(&world.Card(false, 0)));
    EXPECT_TRUE(MissionsPopupWorld::Shown(&world.Card(false, 1)));
    EXPECT_FALSE(world.Card(false, 2).GetGameObject()->ActiveSelf());
    EXPECT_FALSE(world.Card(false, 3).GetGameObject()->ActiveSelf());
    // The temporary tab is hidden here, so Shown would be false for all of its cards. ActiveSelf
    // asks about the card alone.
    EXPECT_TRUE(world.Card(true, 2).GetGameObject()->ActiveSelf());
    EXPECT_FALSE(world.Card(true, 3).GetGameObject()->ActiveSelf());

    auto& fuel = world.Card(false, 0);
    ASSERT_EQ(fuel.ViewData().QuestId, "b_fuel");
    // The face reference stays in use after the update below, which also checks that the redraw
    // reuses the same card.
    auto& face = *fuel.progressView;
    EXPECT_TRUE(MissionsPopupWorld::Shown(&face));
    EXPECT_FALSE(fuel.completedView->GetGameObject()->ActiveSelf());
    EXPECT_EQ(face.nameLabel->GetText(), "Quest b_fuel");
    EXPECT_EQ(face.progressLabel->GetText(), "9/10") << "the done amount rounded down";
    EXPECT_FALSE(face.rewardButton->Interactable());
    EXPECT_EQ(face.rewardButtonImage->GetSprite(), face.rewardButtonNotInteractableSprite);
    EXPECT_FLOAT_EQ(face.progressImage->GetGameObject()->GetTransform()->LocalScale().x, 0.96f);
    // Coins and hard currency in three slots: the third slot hides, only hard has an icon.
    EXPECT_EQ(face.rewardLabels[0]->GetText(), "+100");
    EXPECT_EQ(face.rewardLabels[1]->GetText(), "+5");
    EXPECT_FALSE(face.rewardLabels[2]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(face.rewardIcons[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(face.rewardIcons[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(face.rewardIcons[2]->GetGameObject()->ActiveSelf());

    world.Running(world.profile->BaseMissions(), "b_fuel")->SetDoneGoalAmount(10);
    // Setting the amount raises nothing, so the update event is raised by hand to make the popup
    // redraw.
    world.baseMissions->OnUpdateQuests().Raise();
    EXPECT_TRUE(face.rewardButton->Interactable()) << "at the target";
    EXPECT_EQ(face.rewardButtonImage->GetSprite(), face.rewardButtonInteractableSprite);
    EXPECT_EQ(face.progressLabel->GetText(), "10/10");
}

TEST(MissionsPopup, AClaimGoesToItsKindsServiceAndVibratesOnce) {
    MissionsPopupWorld world;
    world.EnableBoth();
    // One mission of each kind is at its goal, so a claim sent to the wrong service would show up
    // in the other kind's state.
    world.Running(world.profile->TemporaryMissions(), "t_chest")->SetDoneGoalAmount(1);
    world.Running(world.profile->BaseMissions(), "b_chest")->SetDoneGoalAmount(2);
    world.Open(true);
    // Rewards are checked as differences from this amount: 60 for t_chest, then 50 more for
    // b_chest, which makes 110.
    const double coins = world.wallet->GetCoinsCount();

    // Reached and not received comes first.
    auto& temporary = world.Card(true, 0);
    // The config lists t_chest last, so finding it at index 0 proves the sorting by state.
    ASSERT_EQ(temporary.ViewData().QuestId, "t_chest");
    temporary.progressView->rewardButton->Press();
    EXPECT_TRUE(world.temporaryMissions->GetMissionRewardReceived("t_chest"));
    EXPECT_EQ(world.wallet->GetCoinsCount(), coins + 60);
    EXPECT_FALSE(world.baseMissions->IsMissionComplete("b_chest")) << "the base mission is not claimed";
    EXPECT_EQ(world.vibration->presets, std::vector<sdk::HapticPreset>{sdk::HapticPreset::Success});
    // The taken mission's card turns to its completed face, last in the list.
    auto& last = world.Card(true, 2);
    EXPECT_EQ(last.ViewData().QuestId, "t_chest");
    EXPECT_TRUE(last.completedView->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(last.progressView->GetGameObject()->ActiveSelf());
    // The claimed mission was the only temporary one at its goal, so none is left waiting.
    EXPECT_FALSE(world.model->IsAnyTemporaryCompleted());

    world.view->tabsWidget->baseButton->Press();
    auto& base = world.Card(false, 0);
    // A reached mission sorts first here too: b_fuel stands before b_chest in the config but has
    // made no progress.
    ASSERT_EQ(base.ViewData().QuestId, "b_chest");
    base.progressView->rewardButton->Press();
    EXPECT_TRUE(world.baseMissions->IsMissionComplete("b_chest"));
    EXPECT_EQ(world.wallet->GetCoinsCount(), coins + 110);
    EXPECT_EQ(world.vibration->presets.size(), 2u);

    // Rebuilding cards that show taken rewards plays nothing.
    world.temporaryMissions->OnUpdateQuests().Raise();
    // Close destroys the cards, so the references taken from Card above must not be used after
    // this point.
    world.Close();
    world.Open(true);
    EXPECT_EQ(world.vibration->presets.size(), 2u);

    // A claim the service refuses plays nothing; a kind the popup does not know is refused.
    Meta::Missions::Events::MissionGetRewardButtonEvent again;
    // The completed face has no active reward button to press, so the event goes straight to the
    // presenter.
    again.SetQuestId("t_chest");
    again.SetMissionType(MissionType::Temporary);
    world.presenter->OnGetReward(again);
    EXPECT_EQ(world.wallet->GetCoinsCount(), coins + 110);
    EXPECT_EQ(world.vibration->presets.size(), 2u);
    Meta::Missions::Events::MissionGetRewardButtonEvent unknown;
    unknown.SetQuestId("b_fuel");
    // A value that matches no known kind has to throw rather than fall through to one of the
    // services.
    unknown.SetMissionType(static_cast<MissionType>(7));
    // The quest is put at its goal, so the unknown kind is the one thing that can keep it from
    // being claimed.
    world.Running(world.profile->BaseMissions(), "b_fuel")->SetDoneGoalAmount(10);
    EXPECT_THROW(world.presenter->OnGetReward(unknown), std::out_of_range);
    EXPECT_FALSE(world.baseMissions->IsMissionComplete("b_fuel"));
}

TEST(MissionsPopup, TheCountdownShowsTheDaysFromADayOn) {
    using namespace std::chrono;
    Tests::FrameLoop loop;
    engine::GameObject* label = engine::GameObject::Create("Timer");
    auto& timer = *label->AddComponent<Meta::Missions::View::TemporaryMissionsTimerView>();
    timer.timerLabel = label->AddComponent<engine::ui::Text>();
    timer.timerFormat = "NEW IN {0}";
    // The cases sit on the edges: part seconds are cut off (59.9 shows 59), days appear from
    // exactly 24 hours, 27 hours split into 1d and 03, and a time already past shows zero.
    const std::vector<std::pair<duration<double>, std::string>> cases{
        {seconds(0), "NEW IN 00:00:00"},
        {duration<double>(59.9), "NEW IN 00:00:59"},
        {hours(23) + minutes(59) + seconds(59), "NEW IN 23:59:59"},
        {hours(24), "NEW IN 1d 00:00:00"},
        {hours(27) + minutes(12) + seconds(45), "NEW IN 1d 03:12:45"},
        {seconds(-30), "NEW IN 00:00:00"},
    };
    for (const auto& [left, text] : cases) {
        timer.UpdateTimer(left);
        EXPECT_EQ(timer.timerLabel->GetText(), text) << left.count();
    }
    // The standalone label is removed before the popup world is created, so it does not mix with
    // the popup's objects.
    engine::Object::DestroyImmediate(label);

    // The popup counts down to the stored replacement time.
    MissionsPopupWorld world;
    world.EnableBoth();
    // Two days and half an hour leave room for the clock to move during opening: the text may read
    // 00:30:00 or a little less, and the "2d 00:" prefix still holds.
    world.profile->SetNextTemporaryMissionsUpdateTime(world.time->GetUtcNowTimeInSeconds() + 2 * 86400 + 1800);
    auto& view = world.Open(true);
    world.loop.Step(1);
    const std::string text = view.temporaryQuestsWidget->timerView->timerLabel->GetText();
    // Calling rfind with position 0 can match only at the start, so this is a starts-with check.
    EXPECT_EQ(text.rfind("NEW MISSIONS IN 2d 00:", 0), 0u) << text;
}

TEST(MissionsPopup, AReplacementFallingDueWhileOpenSwapsTheCards) {
    MissionsPopupWorld world;
    world.EnableBoth();
    auto& view = world.Open(true);
    ASSERT_TRUE(world.Card(true, 0).GetGameObject()->ActiveSelf());
    // One second in the past makes the replacement due, and the next frame must carry it out
    // without reopening the popup.
    world.profile->SetNextTemporaryMissionsUpdateTime(world.time->GetUtcNowTimeInSeconds() - 1);
    world.loop.Step(1);
    // Every goal class of the set it replaces stays out, so this pool has nothing left.
    EXPECT_TRUE(world.profile->TemporaryMissions().empty());
    EXPECT_FALSE(world.Card(true, 0).GetGameObject()->ActiveSelf());
    const std::string text = view.temporaryQuestsWidget->timerView->timerLabel->GetText();
    // The replacement must also store a new due time; otherwise the timer would stand at zero and
    // the set would fall due again.
    EXPECT_EQ(text.find("NEW MISSIONS IN 00:00:00"), std::string::npos) << "the countdown starts again: " << text;
}

TEST(MissionsPopup, CloseHidesThePopupAndTellsTheLobby) {
    MissionsPopupWorld world;
    world.EnableBoth();
    auto& view = world.Open(true);
    int closings = 0;
    auto heard = world.lobby->OnManualClosingWindow().Subscribe([&] { ++closings; });
    view.closeWindowButton->closeButton->Press();
    EXPECT_EQ(closings, 1);
    // The test window service records hide requests, so the popup must be asked to hide once, and
    // for this very presenter.
    ASSERT_EQ(world.windows->hidden.size(), 1u);
    EXPECT_EQ(world.windows->hidden[0], world.presenter.get());
}

}  // namespace
