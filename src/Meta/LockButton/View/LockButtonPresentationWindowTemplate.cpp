#include "Meta/LockButton/View/LockButtonPresentationWindowTemplate.h"

#include "Meta/LockButton/View/LockButtonPresentationWindowView.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

namespace Meta::LockButton::View {

using UI::Templates::TemplateParts;

void LockButtonPresentationWindowTemplate::Register() {
    engine::Resources::RegisterPrefab(Path, &LockButtonPresentationWindowTemplate::Build);
}

void LockButtonPresentationWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<LockButtonPresentationWindowView>(root);
    TemplateParts::Panel(*TemplateParts::Fill(root, "Background"), engine::Color{0.f, 0.f, 0.f, 0.6f});
    auto* group = TemplateParts::Child(root, "View", {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 300.f});
    TemplateParts::Panel(*group, engine::Color::FromBytes(80, 150, 220));
    view->titleText = TemplateParts::Label(*group->GetGameObject(), "Title", {700.f, 100.f}, 56, "");
    view->viewTransform = group->GetGameObject()->GetTransform();
    auto* lock = TemplateParts::Child(root, "Lock", {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 200.f});
    TemplateParts::Panel(*lock, engine::Color::FromBytes(200, 200, 210));
    view->lockTransform = lock->GetGameObject()->GetTransform();
}

}  // namespace Meta::LockButton::View
