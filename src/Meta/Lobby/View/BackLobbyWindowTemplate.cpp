/*
 * Makes the popup in code: Register ties Build to the prefab path, and Build dresses the root as a
 * plain BaseWindow and fills it with a black panel at 35% opacity, so the lobby stays visible.
 */
#include "Meta/Lobby/View/BackLobbyWindowTemplate.h"

#include "UI/Templates/TemplateParts.h"
#include "packages/windows/Common/BaseWindow.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace Meta::Lobby::View {

void BackLobbyWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &BackLobbyWindowTemplate::Build); }

void BackLobbyWindowTemplate::Build(engine::GameObject& root) {
    Windows::WindowTemplates::Dress<Windows::Common::BaseWindow>(root);
    UI::Templates::TemplateParts::Panel(*UI::Templates::TemplateParts::Fill(root, "Backdrop"),
                                        engine::Color{0.f, 0.f, 0.f, 0.35f});
}

}  // namespace Meta::Lobby::View
