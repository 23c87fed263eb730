#pragma once

#include "Meta/Dialogues/Configs/CharacterDatabase.h"
#include "Meta/Dialogues/Configs/DialogueConfig.h"

#include <memory>
#include <string>

namespace engine {
class DataAsset;
}

namespace Meta::Dialogues::Configs {

/// Reads dialogue assets, one a file under "configs/dialogues/": {"liftPercent",
/// "steps": [{"character": {"Id", "Pose", "Emotion"}, "position", "characterEffect",
/// "textEffect", "isInvisibleText", "phrase", "scale", "autoComplete",
/// "autoCompleteDuration"}]}, enumerations by name; and the character database
/// "configs/dialogues/CharacterDatabase": {"Characters": [{"Descriptor", "Prefab"}]}.
class DialogueConfigReader {
public:
    static constexpr const char* Folder = "configs/dialogues/";
    static constexpr const char* CharacterDatabasePath = "configs/dialogues/CharacterDatabase";
    /// {"Tutorials": {tutorial id: {dialogue field of its config: dialogue asset name}}}.
    static constexpr const char* TutorialDialoguesPath = "configs/dialogues/TutorialDialogues";

    /// Throws engine::DataAssetError for no steps, an unknown key or enumeration name, or
    /// a negative duration.
    static DialogueConfig FromAsset(const engine::DataAsset& asset);
    /// `name` under the folder ("fuel_talent_mechanic") or a whole resource path.
    static std::shared_ptr<const DialogueConfig> Load(const std::string& name);
    /// The dialogues of one tutorial's config by field name ("TalentMechanicDialogue"),
    /// each read from its asset; none for a tutorial without dialogues.
    static DialogueConfigMap TutorialDialogues(const std::string& tutorialId,
                                               const std::string& path = TutorialDialoguesPath);
    /// Throws engine::DataAssetError for a portrait template that is not registered.
    static CharacterDatabase CharactersFromAsset(const engine::DataAsset& asset);
    /// The shipped character database with the game's portraits (registered here when
    /// they are not yet), read once per assets folder.
    static std::shared_ptr<const CharacterDatabase> ShippedCharacters();
};

}  // namespace Meta::Dialogues::Configs
