/*
 * Builds the mothership template in code. Register ties Build to Path; Build then makes a "Main"
 * object holding the hull, door and return point, and stores the handles in the view.
 */
#include "Game/MotherShip/View/MotherShipViewTemplate.h"

#include <string>

#include "Game/MotherShip/View/MotherShipView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"

namespace Game::MotherShip::View {

namespace {

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 at = {}) {
    auto* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    // Set after the parent, so `at` is an offset from the parent.
    child->GetTransform()->SetLocalPosition(at);
    return child;
}

}  // namespace

// Has to run before the template is loaded by Path.
void MotherShipViewTemplate::Register() { engine::Resources::RegisterPrefab(Path, &MotherShipViewTemplate::Build); }

void MotherShipViewTemplate::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<MotherShipView>();
    auto& main = *Child(root, "Main");
    // MotherShipCreateSystem throws if this handle is missing, and it moves the whole ship through
    // it.
    view->mainTransform = main.GetTransform();
    auto* hull = Child(main, "Hull")->AddComponent<engine::SpriteRenderer>();
    hull->SetSprite(engine::SpriteLibrary::Get("mothership/hull"));
    hull->SetSortingOrder(4);
    // The door sits in the hull's hatch, drawn over the ship leaving under it.
    auto* door = Child(main, "Door", {0.f, -0.72f, 0.f})->AddComponent<engine::SpriteRenderer>();
    door->SetSprite(engine::SpriteLibrary::Get("mothership/door"));
    // One above the hull's 4, so the door is drawn over the hull.
    door->SetSortingOrder(5);
    view->door = door;
    // Lies 0.48 below the door's origin (-1.2 against -0.72) and moves with Main.
    view->returnPoint = Child(main, "MotherShipReturnPoint", {0.f, -1.2f, 0.f})->GetTransform();
}

}  // namespace Game::MotherShip::View
