#pragma once

#include "Meta/Dialogues/CharacterPosition.h"
#include "Meta/Dialogues/Data/CharacterDescriptor.h"
#include "Meta/Dialogues/DialogueEffect.h"

#include <string>

namespace Meta::Dialogues::Configs {

/// One phrase of a dialogue and how its speaker and its box come in.
struct DialogueStep {
    Data::CharacterDescriptor Character;
    CharacterPosition Position = CharacterPosition::Left;
    DialogueEffect CharacterEffect = DialogueEffect::FadeInOut;
    DialogueEffect TextEffect = DialogueEffect::FadeInOut;
    /// This step shows no text box.
    bool IsInvisibleText = false;
    std::string Phrase;
    /// Uniform scale of the dialogue view for this step.
    float Scale = 1;
    bool AutoComplete = false;
    float AutoCompleteDuration = 0;

    const std::string& ToString() const { return Phrase; }
};

}  // namespace Meta::Dialogues::Configs
