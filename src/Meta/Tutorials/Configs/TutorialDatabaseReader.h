#pragma once

#include "Meta/Tutorials/Configs/TutorialDatabase.h"

#include <string>

namespace engine {
class DataAsset;
}

namespace Meta::Tutorials::Configs {

/// Reads "configs/tutorials/TutorialDatabase.json": {"Tutorials": [{"Type", "Id",
/// "Condition": {the trigger condition's fields by name; "SceneId" as "Gameplay", "Lobby",
/// "Any" or "Unknown"; "ResourceToHave": [{"Resource", "Amount"}]}}]}. "Type" is one of the
/// twelve config classes, "CoreGameplayTutorialConfig" and the others; a config's own fields
/// sit beside "Id" under their names, except its dialogues, which come from the tutorial's
/// entry in "configs/dialogues/TutorialDialogues".
class TutorialDatabaseReader {
public:
    static constexpr const char* AssetPath = "configs/tutorials/TutorialDatabase";

    /// Throws engine::DataAssetError for an unknown type (naming the file and the
    /// tutorial's id), an empty or repeated id, an unknown key, a negative amount or
    /// duration, or a dialogue field without an authored dialogue.
    static TutorialDatabase FromAsset(const engine::DataAsset& asset);
    static TutorialDatabase Load(const std::string& path = AssetPath);
    /// The shipped asset, read once per assets folder.
    static const TutorialDatabase& Shipped();
};

}  // namespace Meta::Tutorials::Configs
