/*
 * Assembles the unlock popup from code and hands the parts that get animated to the view's fields.
 * The title and description are children of the flying group and follow its scale and position,
 * while the lock and the flash hang from the root and move apart from it.
 */
#include "Meta/LockButton/View/LockButtonPresentationWindowTemplate.h"

#include "Meta/LockButton/View/LockButtonPresentationWindowView.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Meta::LockButton::View {

using UI::Templates::TemplateParts;

void LockButtonPresentationWindowTemplate::Register() {
    engine::Resources::RegisterPrefab(Path, &LockButtonPresentationWindowTemplate::Build);
}

void LockButtonPresentationWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<LockButtonPresentationWindowView>(root);
    view->background =
        TemplateParts::Panel(*TemplateParts::Fill(root, "Background"), engine::Color{0.f, 0.f, 0.f, 0.6f});

    // The flying group: the icon with its title above and the description below.
    auto* group = TemplateParts::Child(root, "View", {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 300.f});
    // The view moves and scales this one transform, which carries the icon, title and description
    // together.
    view->viewTransform = group->GetGameObject()->GetTransform();
    auto* iconRect = TemplateParts::Child(*group->GetGameObject(), "Icon", {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 260.f});
    view->icon = TemplateParts::Panel(*iconRect, engine::Color::White());
    // Off until SetIcon gets a sprite name, so the plain white panel does not show before that.
    iconRect->GetGameObject()->SetActive(false);
    auto* titleRect =
        TemplateParts::Child(*group->GetGameObject(), "TitleRoot", {0.5f, 0.5f}, {0.f, 230.f}, {720.f, 110.f});
    view->titleBackground = TemplateParts::Panel(*titleRect, engine::Color::FromBytes(80, 150, 220));
    // The title root holds both the plate and the text, so scaling it grows them as one.
    view->titleTransform = titleRect->GetGameObject()->GetTransform();
    view->titleText = TemplateParts::Label(*titleRect->GetGameObject(), "Title", {700.f, 100.f}, 56, "");
    view->descriptionText = TemplateParts::Label(*group->GetGameObject(), "Description", {900.f, 120.f}, 44, "");
    // The label is made without a position, so it is moved here: 240 down, against the title's 230
    // up.
    engine::ui::RectTransform::Of(view->descriptionText->GetGameObject())->SetAnchoredPosition({0.f, -240.f});

    auto* lock = TemplateParts::Child(root, "Lock", {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 200.f});
    TemplateParts::Panel(*lock, engine::Color::FromBytes(200, 200, 210));
    view->lockTransform = lock->GetGameObject()->GetTransform();

    auto* flash = TemplateParts::Child(root, "Blink", {0.5f, 0.5f}, {0.f, 0.f}, {420.f, 420.f});
    view->blink = TemplateParts::Panel(*flash, engine::Color{1.f, 1.f, 0.85f, 1.f});
    // The flash is opaque from the start; zero scale keeps it out of sight until the sequence
    // grows it.
    flash->GetGameObject()->GetTransform()->SetLocalScale({0.f, 0.f, 0.f});
}

}  // namespace Meta::LockButton::View
