/*
 * Builds tutorial pieces from the templates in the HUD database. The creation calls check the
 * template and, where one is needed, the parent before copying anything, then pass the copy
 * through Part to get the wanted component, and last set its place. The factory keeps no reference
 * to what it makes, so the caller has to remove the piece when done with it.
 */
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"

#include "Meta/Tutorials/Hud/Configs/TutorialHudDatabase.h"
#include "Meta/Tutorials/Hud/View/ITutorialClickAnchor.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialInGameText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Meta::Tutorials::Hud::Factories {

namespace {

// Turns a fresh copy of a template into its component of type T. A copy without that component is
// destroyed here, as the caller gets null and would have no way to remove it.
template <class T>
T* Part(engine::GameObject* copy) {
    if (!copy) return nullptr;
    if (auto* part = copy->GetComponent<T>()) return part;
    engine::Object::Destroy(copy);
    return nullptr;
}

}  // namespace

TutorialHudFactory::TutorialHudFactory(std::shared_ptr<Configs::TutorialHudDatabase> database)
    : _database(std::move(database)) {
    if (!_database) throw std::invalid_argument("TutorialHudFactory needs the tutorial HUD database");
}

// Unwraps the anchor for the rectangle overload, which also takes care of an anchor whose
// rectangle is null.
View::TutorialClickAnimation* TutorialHudFactory::CreateClickAnimation(const View::ITutorialClickAnchor* anchor) const {
    return anchor ? CreateClickAnimation(anchor->ClickAnchor()) : nullptr;
}

View::TutorialClickAnimation* TutorialHudFactory::CreateClickAnimation(engine::ui::RectTransform* anchor) const {
    if (!anchor || !_database->ClickAnimationPrefab) return nullptr;
    engine::Transform* parent = anchor->GetTransform();
    auto* hand =
        Part<View::TutorialClickAnimation>(engine::Object::Instantiate(*_database->ClickAnimationPrefab, parent));
    if (!hand) return nullptr;
    engine::Transform* t = hand->GetTransform();
    t->SetParent(parent, false);
    // The template's own offset and scale are overwritten, so the hand sits at the anchor's origin
    // whatever the template was saved with. Its rotation is left as the template has it.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    return hand;
}

// This hand gets no parent, so unlike one on an anchor it does not follow a widget that moves. Its
// rotation is reset as well as its scale.
View::TutorialClickAnimation* TutorialHudFactory::CreateClickAnimation(engine::Vector3 position) const {
    if (!_database->ClickAnimationPrefab) return nullptr;
    auto* hand = Part<View::TutorialClickAnimation>(engine::Object::Instantiate(*_database->ClickAnimationPrefab));
    if (!hand) return nullptr;
    hand->GetTransform()->SetPositionAndRotation(position, engine::Quaternion::Identity());
    hand->GetTransform()->SetLocalScale({1, 1, 1});
    return hand;
}

// Position and rotation are set here, but the scale stays as the template has it, unlike for the
// hands.
View::TutorialInGameText* TutorialHudFactory::CreateInGameText(engine::Vector3 position) const {
    if (!_database->InGameTextPrefab) return nullptr;
    auto* text = Part<View::TutorialInGameText>(engine::Object::Instantiate(*_database->InGameTextPrefab));
    if (text) text->GetTransform()->SetPositionAndRotation(position, engine::Quaternion::Identity());
    return text;
}

engine::ui::RectTransform* TutorialHudFactory::CreateRaycastHole(engine::Transform* parent, engine::Vector3 position,
                                                                 engine::Vector2 size) const {
    if (!parent || !_database->RaycastHolePrefab) return nullptr;
    auto* hole = Part<engine::ui::RectTransform>(engine::Object::Instantiate(*_database->RaycastHolePrefab, parent));
    if (!hole) return nullptr;
    // Put last among the parent's children at this moment; children added later come after it.
    hole->GetTransform()->SetAsLastSibling();
    hole->GetTransform()->SetPosition(position);
    hole->SetSizeDelta(size);
    return hole;
}

}  // namespace Meta::Tutorials::Hud::Factories
