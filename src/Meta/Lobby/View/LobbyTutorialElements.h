/*
 * A plain bundle of references that the lobby template fills while it builds the window; it owns
 * none of them. Talents, modules and craft each get a button, an anchor, a highlight and a
 * pulsation, the shop goes without the pulsation, and Play has just an anchor and a shine.
 */
#pragma once

#include "Meta/Lobby/View/LobbyButtonPulsation.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

namespace engine {
class Transform;
}

namespace Meta::Lobby::View {

class FeatureLobbyButton;

/// What the lobby tutorials point at, press through and light up.
struct LobbyTutorialElements {
    // Points at a member of the window view, so it is valid only as long as that view.
    FeatureLobbyButton* TalentsButton = nullptr;
    engine::Transform* TalentsAnchor = nullptr;
    // Its object is built inactive; activate it to show the light.
    engine::Handle<engine::ui::Image> TalentHighlight;
    engine::Handle<LobbyButtonPulsation> TalentsPulsation;
    FeatureLobbyButton* ModulesButton = nullptr;
    engine::Transform* ModulesAnchor = nullptr;
    engine::Handle<engine::ui::Image> ModulesHighlight;
    engine::Handle<LobbyButtonPulsation> ModulesPulsation;
    FeatureLobbyButton* CraftButton = nullptr;
    engine::Transform* CraftAnchor = nullptr;
    engine::Handle<engine::ui::Image> CraftHighlight;
    engine::Handle<LobbyButtonPulsation> CraftPulsation;
    FeatureLobbyButton* ShopButton = nullptr;
    engine::Transform* ShopAnchor = nullptr;
    engine::Handle<engine::ui::Image> ShopHighlight;
    engine::Transform* PlayAnchor = nullptr;
    engine::Handle<engine::ui::Image> PlayButtonShine;
};

}  // namespace Meta::Lobby::View
