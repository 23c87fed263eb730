/*
 * Builds the chest window's object tree in code and registers that builder as a prefab under the
 * window's path. Build puts the view on the root, then creates the backdrop, panel, texts, chest
 * pictures, drop row and OK button, and stores in the view the handles it drives later. The tree
 * starts closed: the opened chest and the drop row stay inactive until the view shows a drop.
 */
#include "Meta/Chests/View/ChestWindowTemplate.h"

#include "Meta/Chests/View/ChestWindowView.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Chests::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kAccent = engine::Color::FromBytes(226, 150, 48);
const engine::Color kTitle = engine::Color::FromBytes(255, 196, 72);

// Returns the object and not the image, because the view only switches these pictures on and off.
engine::GameObject* Picture(engine::GameObject& parent, const char* name, const char* sprite, engine::Vector2 at,
                            engine::Vector2 size) {
    auto* rect = TemplateParts::Child(parent, name, {0.5f, 0.5f}, at, size);
    TemplateParts::Panel(*rect, engine::Color::White())->SetSprite(engine::SpriteLibrary::Get(sprite));
    return rect->GetGameObject();
}

}  // namespace

void ChestWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &ChestWindowTemplate::Build); }

void ChestWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<ChestWindowView>(root);
    view->rootUIElement = root.AddComponent<UI::Components::RootUIElement>();
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), engine::Color(0.f, 0.f, 0.f, 0.7f));
    auto* panelRect = TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {940.f, 1000.f});
    TemplateParts::Panel(*panelRect, kPanel);
    auto& panel = *panelRect->GetGameObject();
    auto* title = TemplateParts::Label(panel, "Title", {880.f, 100.f}, 64, "CHEST", kTitle);
    engine::ui::RectTransform::Of(title->GetGameObject())->SetAnchoredPosition({0.f, 410.f});
    // Starts empty, since the view writes a counter only when more than one opening is to come.
    view->openingsText = TemplateParts::Label(panel, "OpeningsText", {300.f, 60.f}, 40, "");
    engine::ui::RectTransform::Of(view->openingsText->GetGameObject())->SetAnchoredPosition({0.f, 330.f});

    // Both pictures share one position and size, so swapping the active one makes the chest open
    // in place.
    view->closedChest = Picture(panel, "ClosedChest", "ui/chest_closed", {0.f, 80.f}, {420.f, 420.f});
    view->openedChest = Picture(panel, "OpenedChest", "ui/chest_open", {0.f, 80.f}, {420.f, 420.f});
    view->openedChest->SetActive(false);

    auto* drop = TemplateParts::Child(panel, "Drop", {0.5f, 0.5f}, {0.f, -210.f}, {880.f, 140.f});
    // The icon and the text are children of this row, so switching it shows or hides both
    // together.
    view->dropRoot = drop->GetGameObject();
    auto* icon = TemplateParts::Child(*drop->GetGameObject(), "Icon", {0.5f, 0.5f}, {-360.f, 0.f}, {110.f, 110.f});
    view->dropIcon = TemplateParts::Panel(*icon, engine::Color::White());
    view->dropText = TemplateParts::Label(*drop->GetGameObject(), "DropText", {700.f, 110.f}, 44, "");
    engine::ui::RectTransform::Of(view->dropText->GetGameObject())->SetAnchoredPosition({60.f, 0.f});
    drop->GetGameObject()->SetActive(false);

    auto* ok = TemplateParts::Button(panel, "CloseWindowButton", {0.5f, 0.5f}, {0.f, -400.f}, {400.f, 120.f}, kAccent,
                                     "OK", 60);
    // The close component sits on the button's own object but is still handed the button; the view
    // keeps the component, not the button.
    auto* close = ok->GetGameObject()->AddComponent<UI::Components::CloseWindowButton>();
    close->closeButton = ok;
    view->closeWindowButton = close;
}

}  // namespace Meta::Chests::View
