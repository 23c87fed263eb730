/*
 * Works out, from the services in the lobby's container, which talent can be bought now and how
 * far the talents window is from buying it. Find stops early when there is no lobby, no window
 * controller or a planet still locked. Otherwise a running mission's talent goes first and the
 * fuel tank is the fallback. The info panel and the node's place are looked at only with a talent
 * chosen and the window open. No state is kept here between calls, but a call may move the
 * window's view.
 */
#include "TalentToBuy.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Quests/Configs/Goals/OpenTalentQuestGoal.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Talents/View/TalentNode.h"
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"
#include "platform/di/Container.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace app {

namespace {

// One locked planet is enough to answer yes. If the profile or the planet list cannot be resolved,
// no planet counts as waiting and the talent search goes on.
bool PlanetWaits(di::Container& lobby) {
    auto profile = lobby.TryResolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    auto planets = lobby.TryResolve<Game::Planet::Configs::PlanetsDataBase>();
    if (!profile || !planets) return false;
    for (const std::string& id : planets->GetPlanetIds())
        if (profile->IsPlanetLocked(id)) return true;
    return false;
}

// Takes the first quest, in config order, that names a concrete talent, is in progress with its
// goal not reached, and whose talent can be bought now. A quest failing any of these is passed
// over, so a later quest or the fuel tank can still be chosen.
std::optional<std::string> MissionTalent(di::Container& lobby) {
    auto missions = lobby.TryResolve<Meta::Missions::Services::BaseMissionsService>();
    auto config = lobby.TryResolve<Meta::Quests::Configs::MissionsConfig>();
    auto talents = lobby.TryResolve<Meta::Talents::Services::TalentsService>();
    if (!missions || !config || !talents) return std::nullopt;
    for (const auto& quest : config->BaseQuests()) {
        const auto* goal = dynamic_cast<const Meta::Quests::Configs::Goals::OpenTalentQuestGoal*>(quest->Goal().get());
        if (!goal || !goal->IsConcreteTalent()) continue;
        if (!missions->IsMissionInProgress(quest->Id()) || missions->IsMissionGoalReached(quest->Id())) continue;
        if (talents->IsTalentAvailableToUnlock(goal->TalentId()) && talents->IsCanPurchaseTalent(goal->TalentId()))
            return goal->TalentId();
    }
    return std::nullopt;
}

// The fuel tank's next level, while the planet the player plays still has its core: runs
// end on fuel before the core breaks, and a bigger tank is what takes the ship there. Only
// a tank the player already owns is raised: its first level is the fuel tutorial's.
std::optional<std::string> FuelUpgrade(di::Container& lobby) {
    auto profile = lobby.TryResolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    auto talents = lobby.TryResolve<Meta::Talents::Services::TalentsService>();
    if (!profile || !talents || !talents->IsInTree(TalentToBuy::FuelTalent)) return std::nullopt;
    const std::optional<std::string>& planet = profile->PlanetIdToLoad();
    // With no planet id to load this check is skipped, and the tank may still be raised.
    if (planet && profile->IsPlanetCompleted(*planet)) return std::nullopt;
    if (talents->GetTalentIndex(TalentToBuy::FuelTalent) < 0) return std::nullopt;
    if (!talents->IsTalentAvailableToUnlock(TalentToBuy::FuelTalent) ||
        !talents->IsCanPurchaseTalent(TalentToBuy::FuelTalent))
        return std::nullopt;
    return std::string(TalentToBuy::FuelTalent);
}

}  // namespace

TalentToBuy TalentToBuy::Find(di::Container* lobby) {
    TalentToBuy sight;
    if (!lobby) return sight;
    auto window = lobby->TryResolve<Meta::Tutorials::Hud::Controllers::TalentsTutorialHUDController>();
    if (!window) return sight;
    // Set before the search, so the caller learns whether the window is open even when there is no
    // talent to buy.
    sight.windowOpen = window->IsTalentsWindowOnScreen();
    if (PlanetWaits(*lobby)) return sight;
    sight.talent = MissionTalent(*lobby);
    if (!sight.talent) sight.talent = FuelUpgrade(*lobby);
    if (!sight.talent || !sight.windowOpen) return sight;
    if (auto* panel = window->GetInfoPanel()) sight.selected = panel->SelectedId() == *sight.talent;
    auto* node = window->GetNode(*sight.talent);
    auto* button = node ? node->button.Get() : nullptr;
    // Without a node or its button there is nothing to measure, so the window is not centred
    // either.
    if (!button) return sight;
    const engine::Rect area = engine::ui::RectTransform::Of(button->GetGameObject())->ScreenRect();
    const engine::Vector2 at = area.Center();
    // The middle of the button must lie on the screen, edges included; a button with no width
    // counts as off it.
    if (area.width > 0.f && at.x >= 0.f && at.y >= 0.f && at.x <= engine::Screen::Width() &&
        at.y <= engine::Screen::Height())
        sight.node = at;
    else
        window->CenterOnTalentsNode(*sight.talent, {0.f, 0.f});
    return sight;
}

}  // namespace app
