#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Missions::View {

/// The missions popup built in code: the tabs, four cards per tab and the countdown.
class MissionsPopupTemplate {
public:
    static constexpr const char* Path = "popups/missions_popup";
    static constexpr int CardsPerTab = 4;
    static constexpr int RewardSlots = 3;

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Missions::View
