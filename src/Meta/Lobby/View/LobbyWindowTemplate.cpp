#include "Meta/Lobby/View/LobbyWindowTemplate.h"

#include "Meta/Lobby/View/LobbyWindowView.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Button.h"

namespace Meta::Lobby::View {

namespace {

using UI::Templates::TemplateParts;

}  // namespace

void LobbyWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &LobbyWindowTemplate::Build); }

void LobbyWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<LobbyWindowView>(root);
    // The container sizes the window to its root when it opens.

    TemplateParts::Panel(*TemplateParts::Fill(root, "Background"), engine::Color::FromBytes(14, 20, 44));
    TemplateParts::Panel(*TemplateParts::Child(root, "Planet", {0.5f, 0.5f}, {0.f, 180.f}, {620.f, 620.f}),
                         engine::Color::FromBytes(150, 96, 58));
    auto* title = TemplateParts::Label(root, "Title", {1000.f, 200.f}, 110, "DRILLSHIP");
    engine::ui::RectTransform::Of(title->GetGameObject())->SetAnchoredPosition({0.f, 700.f});
    view->planetText = TemplateParts::Label(root, "PlanetText", {900.f, 120.f}, 60, "Planet");
    engine::ui::RectTransform::Of(view->planetText->GetGameObject())->SetAnchoredPosition({0.f, -250.f});

    auto* play = TemplateParts::Button(root, "PlayButton", {0.5f, 0.f}, {0.f, 320.f}, {600.f, 190.f},
                                       engine::Color::FromBytes(226, 150, 48), "PLAY", 84);
    play->OnClick().AddPersistentListener([view] { view->CallPlayButtonEvent(); });
    view->playButton = play;
}

}  // namespace Meta::Lobby::View
