#pragma once

#include "Meta/Dialogues/Data/CharacterDescriptor.h"

#include <memory>
#include <vector>

namespace engine {
class Prefab;
}

namespace Meta::Dialogues::Configs {

/// One portrait of a character.
struct CharacterConfig {
    Data::CharacterDescriptor Descriptor;
    /// The portrait template (a `CharacterView`).
    std::shared_ptr<engine::Prefab> Prefab;
};

/// Every portrait the dialogues can show.
struct CharacterDatabase {
    std::vector<CharacterConfig> Characters;

    /// The first entry for exactly that id, pose and emotion. Throws the dialogue
    /// channel's error when there is none.
    const CharacterConfig& GetCharacter(const Data::CharacterDescriptor& descriptor) const;
};

}  // namespace Meta::Dialogues::Configs
