/*
 * Turns a character descriptor into a portrait in the scene: the database picks the template, and
 * a copy of it is placed under the caller's anchor.
 */
#include "Meta/Dialogues/Factories/CharacterFactory.h"

#include "Meta/Dialogues/Configs/CharacterDatabase.h"
#include "Meta/Dialogues/View/CharacterView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"

#include <stdexcept>

namespace Meta::Dialogues::Factories {

CharacterFactory::CharacterFactory(std::shared_ptr<const Configs::CharacterDatabase> database)
    : _database(std::move(database)) {
    if (!_database) throw std::invalid_argument("CharacterFactory needs the character database");
}

View::CharacterView* CharacterFactory::Create(const Data::CharacterDescriptor& descriptor,
                                              engine::Transform* anchor) const {
    const auto& config = _database->GetCharacter(descriptor);
    // A database entry can exist with an empty template, so this is checked before the dereference
    // below.
    if (!config.Prefab) throw std::runtime_error("[DIALOGUE]: the portrait has no template");
    engine::GameObject* copy = engine::Object::Instantiate(*config.Prefab, anchor);
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    auto* view = copy->GetComponent<View::CharacterView>();
    // A template without the component still works: its copy gets one here, and the template
    // itself is left as it was.
    if (!view) view = copy->AddComponent<View::CharacterView>();
    return view;
}

}  // namespace Meta::Dialogues::Factories
