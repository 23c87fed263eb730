/*
 * Builds dialogues and the portrait database from data assets. Each object is first checked for
 * unknown keys, then read field by field, with defaults for optional values and failures reported
 * on the node at fault. TutorialDialogues resolves a tutorial's entries through Load, which parses
 * one dialogue per asset. Portraits are read through a kept copy, and their templates must be
 * registered before the database is parsed.
 */
#include "Meta/Dialogues/Configs/DialogueConfigReader.h"

#include "Meta/Dialogues/View/DialogueTemplates.h"
#include "Utils/DataNodeKeys.h"
#include "Utils/EnumTable.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/KeptPerAssetsRoot.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"

#include <vector>

namespace Meta::Dialogues::Configs {
namespace {

using engine::DataNode;

// An absent key gives the fallback, but a key that is present with an unlisted name is an error,
// so a typo does not quietly become the default.
template <class E>
E ReadEnum(const DataNode& node, const std::string& key, E fallback) {
    if (!node.Has(key)) return fallback;
    const std::string name = node[key].String();
    const auto& byName = Utils::EnumTable<E>::Get().byName;
    const auto it = byName.find(name);
    // The next line relies on Fail not returning, because it would then be the end iterator.
    if (it == byName.end()) node[key].Fail("unknown value \"" + name + "\"");
    return it->second;
}

float ReadDuration(const DataNode& node, const std::string& key, float fallback) {
    const float value = node.Float(key, fallback);
    // With a fallback of 0, as ReadStep passes, only a value written in the asset can be negative,
    // so the failure points at a real entry.
    if (value < 0) node[key].Fail("expected 0 or more");
    return value;
}

// Parts left out become Unknown: a node with only Id "Robot" gives Robot, Unknown, Unknown, which
// matches only a portrait listed with those same three values.
Data::CharacterDescriptor ReadDescriptor(const DataNode& node) {
    Utils::RejectUnknownKeys(node, {"Id", "Pose", "Emotion"});
    return {ReadEnum(node, "Id", CharacterId::Unknown), ReadEnum(node, "Pose", CharacterPose::Unknown),
            ReadEnum(node, "Emotion", CharacterEmotion::Unknown)};
}

DialogueStep ReadStep(const DataNode& node) {
    Utils::RejectUnknownKeys(node, {"character", "position", "characterEffect", "textEffect", "isInvisibleText",
                                    "phrase", "scale", "autoComplete", "autoCompleteDuration"});
    DialogueStep step;
    step.Character = ReadDescriptor(node["character"]);
    // Passing the step's own initial value as the fallback keeps the default in DialogueStep
    // alone.
    step.Position = ReadEnum(node, "position", step.Position);
    step.CharacterEffect = ReadEnum(node, "characterEffect", step.CharacterEffect);
    step.TextEffect = ReadEnum(node, "textEffect", step.TextEffect);
    step.IsInvisibleText = node.Bool("isInvisibleText", false);
    step.Phrase = node.String("phrase", "");
    step.Scale = node.Float("scale", 1.f);
    step.AutoComplete = node.Bool("autoComplete", false);
    step.AutoCompleteDuration = ReadDuration(node, "autoCompleteDuration", 0.f);
    return step;
}

}  // namespace

DialogueConfig DialogueConfigReader::FromAsset(const engine::DataAsset& asset) {
    const DataNode root = asset.Root();
    Utils::RejectUnknownKeys(root, {"liftPercent", "steps"});
    DialogueConfig config;
    config.LiftPercent = root.Float("liftPercent", config.LiftPercent);
    for (const auto& node : root["steps"].Items()) config.Steps.push_back(ReadStep(node));
    // Code that plays a dialogue may count on a first step, so an empty list is refused at load.
    if (config.Steps.empty()) root["steps"].Fail("a dialogue needs at least one step");
    return config;
}

std::shared_ptr<const DialogueConfig> DialogueConfigReader::Load(const std::string& name) {
    // A bare name such as "Intro" is looked up in Folder, while "Other/Intro" contains a slash and
    // is taken as a full path.
    const std::string path = name.find('/') == std::string::npos ? Folder + name : name;
    return std::make_shared<const DialogueConfig>(FromAsset(engine::DataAsset::Read(path)));
}

DialogueConfigMap DialogueConfigReader::TutorialDialogues(const std::string& tutorialId, const std::string& path) {
    const engine::DataAsset asset = engine::DataAsset::Read(path);
    const DataNode root = asset.Root();
    Utils::RejectUnknownKeys(root, {"Tutorials"});
    DialogueConfigMap dialogues;
    // A tutorial that is not listed has no dialogues; the empty map is a normal result.
    if (!root["Tutorials"].Has(tutorialId)) return dialogues;
    // Every dialogue of the tutorial is loaded here, not on first use. The map key is the field
    // name, not the asset name.
    for (const auto& [field, name] : root["Tutorials"][tutorialId].Members()) dialogues[field] = Load(name.String());
    return dialogues;
}

CharacterDatabase DialogueConfigReader::CharactersFromAsset(const engine::DataAsset& asset) {
    const DataNode root = asset.Root();
    Utils::RejectUnknownKeys(root, {"Characters"});
    CharacterDatabase database;
    for (const auto& node : root["Characters"].Items()) {
        Utils::RejectUnknownKeys(node, {"Descriptor", "Prefab"});
        CharacterConfig character{ReadDescriptor(node["Descriptor"]), nullptr};
        const std::string path = node["Prefab"].String();
        character.Prefab = engine::Resources::FindPrefab(path);
        // Checking at load ties a wrong path to its asset entry, so no null template enters the
        // database.
        if (!character.Prefab) node["Prefab"].Fail("no portrait template \"" + path + "\"");
        database.Characters.push_back(std::move(character));
    }
    return database;
}

std::shared_ptr<const CharacterDatabase> DialogueConfigReader::ShippedCharacters() {
    static engine::KeptPerAssetsRoot<std::shared_ptr<const CharacterDatabase>> kept;
    return kept.Get([] {
        // Must come before the read: CharactersFromAsset looks up each template by path and fails
        // on one it can't find.
        View::DialogueTemplates::RegisterPortraits();
        return std::make_shared<const CharacterDatabase>(
            CharactersFromAsset(engine::DataAsset::Read(CharacterDatabasePath)));
    });
}

}  // namespace Meta::Dialogues::Configs
