/*
 * Finds a portrait by scanning the list in order, and reports the wanted id, pose and emotion by
 * name when none matches.
 */
#include "Meta/Dialogues/Configs/CharacterDatabase.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Dialogues/Logs/DialogueLog.h"
#include "Utils/EnumMapper.h"

namespace Meta::Dialogues::Configs {

// The returned reference points into Characters, so changing that vector can leave it dangling.
const CharacterConfig& CharacterDatabase::GetCharacter(const Data::CharacterDescriptor& descriptor) const {
    for (const auto& character : Characters)
        if (character.Descriptor == descriptor) return character;
    throw GameLogs::GameDebug::ThrowException<Logs::DialogueLog>(
        "Не найден персонаж соответсвующий условиям Id: " +
        Utils::EnumMapper<CharacterId>::EnumToString(descriptor.Id) +
        " Pose: " + Utils::EnumMapper<CharacterPose>::EnumToString(descriptor.Pose) +
        " Emotion: " + Utils::EnumMapper<CharacterEmotion>::EnumToString(descriptor.Emotion));
}

}  // namespace Meta::Dialogues::Configs
