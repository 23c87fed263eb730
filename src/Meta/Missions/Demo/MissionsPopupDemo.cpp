/*
 * Registers a scene that fills the missions popup with fixed sample data. The scene's callback
 * creates a canvas, opens the window from its template, activates it and then hands tabs, cards
 * and timer straight to the view. This code sets up no presenter or service; it calls the same
 * view methods that MissionsPopupPresenter uses.
 */
#include "Meta/Missions/Demo/MissionsPopupDemo.h"

#include "Infrastructure/Demo/DemoStage.h"
#include "Meta/Missions/View/MissionsPopupTemplate.h"
#include "Meta/Missions/View/MissionsPopupView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteLibrary.h"

#include <chrono>
#include <vector>

namespace Meta::Missions::Demo {

namespace {

// Rewards and icons pair up by index, so the rewards passed in need two entries to match the two
// icon slots.
Data::MissionsViewData Mission(const char* id, const char* name, float done, float target, bool received,
                               std::vector<float> rewards, bool hard) {
    Data::MissionsViewData data;
    data.QuestId = id;
    data.QuestName = name;
    data.Rewards = std::move(rewards);
    // Only hard currency has an icon; it is the second reward.
    data.RewardIcons = {nullptr, hard ? engine::SpriteLibrary::Get("ui/hard") : nullptr};
    data.CurrentValue = done;
    data.TargetValue = target;
    data.IsRewardReceived = received;
    return data;
}

}  // namespace

void MissionsPopupDemo::Register() {
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto* canvasGo = Infrastructure::Demo::DemoStage::CreateCanvas();
        auto* window = Infrastructure::Demo::DemoStage::OpenWindow(*canvasGo, View::MissionsPopupTemplate::Path,
                                                                   &View::MissionsPopupTemplate::Register);
        auto* view = window->GetComponent<View::MissionsPopupView>();
        window->SetActive(true);

        // A claimable mission first, then one in progress, then a taken one, as the sort leaves them.
        Data::MissionTabsWidgetViewData tabs;
        tabs.IsTemporarySelected = true;
        tabs.IsTemporaryAvailable = true;
        tabs.IsBaseAvailable = true;
        tabs.IsAnyTemporaryCompleted = true;
        tabs.IsAnyBaseCompleted = true;
        view->SetupTabs(tabs);
        // Progress comes to 100 / 100 = 1, 9.6 / 10 = 0.96 and 1 / 1 = 1; only the received flag
        // tells the third card from a claimable one.
        view->SetupTemporaryViews({
            Mission("t_stone", "Mine stone", 100, 100, false, {250, 15}, true),
            Mission("t_fuel", "Burn fuel", 9.6f, 10, false, {150, 20}, false),
            Mission("t_chest", "Open a chest", 1, 1, true, {100, 10}, false),
        });
        // Comes to 97,965 seconds, a countdown of more than a day.
        view->UpdateTemporaryTimer(std::chrono::hours(27) + std::chrono::minutes(12) + std::chrono::seconds(45));
    });
}

}  // namespace Meta::Missions::Demo
