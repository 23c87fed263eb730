#pragma once

#include "Meta/Dialogues/Data/CharacterDescriptor.h"

#include <memory>

namespace engine {
class Transform;
}
namespace Meta::Dialogues::Configs {
struct CharacterDatabase;
}
namespace Meta::Dialogues::View {
class CharacterView;
}

namespace Meta::Dialogues::Factories {

/// Makes the portrait of a descriptor.
class CharacterFactory {
public:
    explicit CharacterFactory(std::shared_ptr<const Configs::CharacterDatabase> database);

    /// Under `anchor` at local position zero. Throws the dialogue channel's error for a
    /// descriptor without a portrait.
    View::CharacterView* Create(const Data::CharacterDescriptor& descriptor, engine::Transform* anchor) const;

private:
    std::shared_ptr<const Configs::CharacterDatabase> _database;
};

}  // namespace Meta::Dialogues::Factories
