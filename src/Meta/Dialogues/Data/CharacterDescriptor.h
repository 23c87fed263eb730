#pragma once

#include "Meta/Dialogues/CharacterEmotion.h"
#include "Meta/Dialogues/CharacterId.h"
#include "Meta/Dialogues/CharacterPose.h"

namespace Meta::Dialogues::Data {

/// Who speaks, standing how, feeling what: picks one portrait.
struct CharacterDescriptor {
    CharacterId Id = CharacterId::Unknown;
    CharacterPose Pose = CharacterPose::Unknown;
    CharacterEmotion Emotion = CharacterEmotion::Unknown;

    bool operator==(const CharacterDescriptor&) const = default;
};

}  // namespace Meta::Dialogues::Data
