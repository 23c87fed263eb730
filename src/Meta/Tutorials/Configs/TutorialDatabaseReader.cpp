#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"

#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
#include "Meta/Tutorials/Configs/CoreDestructionTutorialConfig.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"
#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "Meta/Tutorials/Configs/IronMiningStepOneTutorialConfig.h"
#include "Meta/Tutorials/Configs/IronMiningStepTwoTutorialConfig.h"
#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Configs/ModuleDeployTutorialConfig.h"
#include "Meta/Tutorials/Configs/ModuleMergeTutorialConfig.h"
#include "Meta/Tutorials/Configs/UnlockNewPlanetTutorialConfig.h"
#include "Meta/Tutorials/Configs/UpgradeDroneTutorialConfig.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "Utils/DataNodeKeys.h"
#include "Utils/EnumTable.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/KeptPerAssetsRoot.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace Meta::Tutorials::Configs {
namespace {

using engine::DataNode;
// A config class, the keys of its own fields and how they are read.
struct Kind {
    std::function<std::shared_ptr<TutorialConfig>()> make;
    std::vector<std::string> fields;
    std::function<void(const DataNode&, TutorialConfig&)> read;
};

template <class T>
Kind Plain() {
    return {[] { return std::make_shared<T>(); }, {}, [](const DataNode&, TutorialConfig&) {}};
}

float ReadSeconds(const DataNode& node, const std::string& key, float fallback) {
    const float seconds = node.Float(key, fallback);
    if (!(seconds >= 0.f)) node[key].Fail("expected 0 or more seconds");
    return seconds;
}

Kind CoreGameplay() {
    return {[] { return std::make_shared<CoreGameplayTutorialConfig>(); },
            {"ReachPlanetDistance", "IdleAnimationCooldown", "HUDFadeDuration", "InGameTextPosition",
             "InGameTextFadeDuration"},
            [](const DataNode& node, TutorialConfig& config) {
                auto& c = static_cast<CoreGameplayTutorialConfig&>(config);
                c.ReachPlanetDistance = node.Float("ReachPlanetDistance", c.ReachPlanetDistance);
                if (!(c.ReachPlanetDistance > 0.f))
                    node["ReachPlanetDistance"].Fail("expected a squared distance above 0");
                c.IdleAnimationCooldown = ReadSeconds(node, "IdleAnimationCooldown", c.IdleAnimationCooldown);
                c.HUDFadeDuration = ReadSeconds(node, "HUDFadeDuration", c.HUDFadeDuration);
                if (node.Has("InGameTextPosition")) c.InGameTextPosition = node["InGameTextPosition"].Vec3();
                c.InGameTextFadeDuration = ReadSeconds(node, "InGameTextFadeDuration", c.InGameTextFadeDuration);
            }};
}

// The tutorial's authored dialogue of one of its config's fields; none fails the load.
std::shared_ptr<const Dialogues::Configs::DialogueConfig> ReadDialogue(
    const DataNode& node, const Dialogues::Configs::DialogueConfigMap& found, const std::string& tutorialId,
    const std::string& field) {
    const auto dialogue = found.find(field);
    if (dialogue == found.end() || !dialogue->second)
        node.Fail("no dialogue \"" + field + "\" for the tutorial \"" + tutorialId + "\" in " +
                  Dialogues::Configs::DialogueConfigReader::TutorialDialoguesPath);
    return dialogue->second;
}

int32_t ReadCount(const DataNode& node, const std::string& key, int32_t fallback) {
    const int32_t count = node.Int(key, fallback);
    if (count < 0) node[key].Fail("expected 0 or more");
    return count;
}

Kind Crafting() {
    return {[] { return std::make_shared<CraftingTutorialConfig>(); },
            {"QuestId", "RecipeId", "ClickAnimationFadeDuration", "RequiredResourceId", "RequiredResourceAmount",
             "CraftingTabFocusDuration", "ClickAnimationStartAngle"},
            [](const DataNode& node, TutorialConfig& config) {
                auto& c = static_cast<CraftingTutorialConfig&>(config);
                c.QuestId = node.String("QuestId", c.QuestId);
                c.RecipeId = node.String("RecipeId", c.RecipeId);
                c.ClickAnimationFadeDuration =
                    ReadSeconds(node, "ClickAnimationFadeDuration", c.ClickAnimationFadeDuration);
                c.RequiredResourceId = node.String("RequiredResourceId", c.RequiredResourceId);
                c.RequiredResourceAmount = ReadCount(node, "RequiredResourceAmount", c.RequiredResourceAmount);
                c.CraftingTabFocusDuration = ReadSeconds(node, "CraftingTabFocusDuration", c.CraftingTabFocusDuration);
                c.ClickAnimationStartAngle = node.Float("ClickAnimationStartAngle", c.ClickAnimationStartAngle);
                const auto dialogues = Dialogues::Configs::DialogueConfigReader::TutorialDialogues(c.Id);
                c.CraftingExplanationDialogue = ReadDialogue(node, dialogues, c.Id, "CraftingExplanationDialogue");
            }};
}

Kind Melting() {
    return {[] { return std::make_shared<MeltingTutorialConfig>(); },
            {"QuestId", "RecipeId", "ClickAnimationFadeDuration", "RequiredResourceId", "RequiredResourceAmount",
             "MeltingTabFocusDuration", "RecipeFocusDuration", "RecipeClickDelay"},
            [](const DataNode& node, TutorialConfig& config) {
                auto& c = static_cast<MeltingTutorialConfig&>(config);
                c.QuestId = node.String("QuestId", c.QuestId);
                c.RecipeId = node.String("RecipeId", c.RecipeId);
                c.ClickAnimationFadeDuration =
                    ReadSeconds(node, "ClickAnimationFadeDuration", c.ClickAnimationFadeDuration);
                c.RequiredResourceId = node.String("RequiredResourceId", c.RequiredResourceId);
                c.RequiredResourceAmount = ReadCount(node, "RequiredResourceAmount", c.RequiredResourceAmount);
                c.MeltingTabFocusDuration = ReadSeconds(node, "MeltingTabFocusDuration", c.MeltingTabFocusDuration);
                c.RecipeFocusDuration = ReadSeconds(node, "RecipeFocusDuration", c.RecipeFocusDuration);
                c.RecipeClickDelay = ReadSeconds(node, "RecipeClickDelay", c.RecipeClickDelay);
                const auto dialogues = Dialogues::Configs::DialogueConfigReader::TutorialDialogues(c.Id);
                c.FinishMeltingDialogue = ReadDialogue(node, dialogues, c.Id, "FinishMeltingDialogue");
                c.StartMeltingDialogue = ReadDialogue(node, dialogues, c.Id, "StartMeltingDialogue");
                c.MeltingExplanationDialogue = ReadDialogue(node, dialogues, c.Id, "MeltingExplanationDialogue");
            }};
}

const std::map<std::string, Kind>& Kinds() {
    static const std::map<std::string, Kind> kinds{
        {"CoreGameplayTutorialConfig", CoreGameplay()},
        {"UpgradeFuelTutorialConfig", Plain<UpgradeFuelTutorialConfig>()},
        {"IronMiningStepOneTutorialConfig", Plain<IronMiningStepOneTutorialConfig>()},
        {"IronMiningStepTwoTutorialConfig", Plain<IronMiningStepTwoTutorialConfig>()},
        {"CoreDestructionTutorialConfig", Plain<CoreDestructionTutorialConfig>()},
        {"UpgradeDroneTutorialConfig", Plain<UpgradeDroneTutorialConfig>()},
        {"UnlockNewPlanetTutorialConfig", Plain<UnlockNewPlanetTutorialConfig>()},
        {"MeltingTutorialConfig", Melting()},
        {"CraftingTutorialConfig", Crafting()},
        {"FreeModuleTutorialConfig", Plain<FreeModuleTutorialConfig>()},
        {"ModuleDeployTutorialConfig", Plain<ModuleDeployTutorialConfig>()},
        {"ModuleMergeTutorialConfig", Plain<ModuleMergeTutorialConfig>()},
    };
    return kinds;
}

std::vector<std::string> ReadIds(const DataNode& node, const std::string& key) {
    std::vector<std::string> ids;
    if (!node.Has(key)) return ids;
    for (const auto& item : node[key].Items()) {
        ids.push_back(item.String());
        if (ids.back().empty()) item.Fail("expected an id");
    }
    return ids;
}

int32_t ReadAmount(const DataNode& node, const std::string& key) {
    const int32_t amount = node.Int(key, 0);
    if (amount < 0) node[key].Fail("expected 0 or more");
    return amount;
}

TriggerCondition ReadCondition(const DataNode& node) {
    Utils::RejectUnknownKeys(
        node, {"SceneId", "CompleteTutorial", "TutorialsToComplete", "CompleteQuest", "QuestsToComplete",
               "EnoughResources", "ResourceToHave", "EnoughSoftCurrency", "SoftCurrencyAmount", "EnoughHardCurrency",
               "HardCurrencyAmount", "TalentUnlocked", "TalentsToUnlock", "PlanetSession", "PlanetId",
               "PlanetSessionCount", "ModuleDuplicated", "DuplicatedModuleCount"});
    TriggerCondition c;
    if (node.Has("SceneId")) {
        const auto& table = Utils::EnumTable<TutorialSceneId>::Get();
        const std::string text = node["SceneId"].String();
        const auto found = table.byName.find(text);
        if (found == table.byName.end()) node["SceneId"].Fail("unknown value \"" + text + "\"");
        c.SceneId = found->second;
    }
    c.CompleteTutorial = node.Bool("CompleteTutorial", false);
    c.TutorialsToComplete = ReadIds(node, "TutorialsToComplete");
    c.CompleteQuest = node.Bool("CompleteQuest", false);
    c.QuestsToComplete = ReadIds(node, "QuestsToComplete");
    c.EnoughResources = node.Bool("EnoughResources", false);
    if (node.Has("ResourceToHave"))
        for (const auto& item : node["ResourceToHave"].Items()) {
            Utils::RejectUnknownKeys(item, {"Resource", "Amount"});
            ResourceCondition r{item["Resource"].String(), ReadAmount(item, "Amount")};
            if (r.Resource.empty()) item["Resource"].Fail("expected a resource id");
            c.ResourceToHave.push_back(std::move(r));
        }
    c.EnoughSoftCurrency = node.Bool("EnoughSoftCurrency", false);
    c.SoftCurrencyAmount = ReadAmount(node, "SoftCurrencyAmount");
    c.EnoughHardCurrency = node.Bool("EnoughHardCurrency", false);
    c.HardCurrencyAmount = ReadAmount(node, "HardCurrencyAmount");
    c.TalentUnlocked = node.Bool("TalentUnlocked", false);
    c.TalentsToUnlock = ReadIds(node, "TalentsToUnlock");
    c.PlanetSession = node.Bool("PlanetSession", false);
    c.PlanetId = node.String("PlanetId", "");
    c.PlanetSessionCount = ReadAmount(node, "PlanetSessionCount");
    c.ModuleDuplicated = node.Bool("ModuleDuplicated", false);
    c.DuplicatedModuleCount = ReadAmount(node, "DuplicatedModuleCount");
    return c;
}

}  // namespace

TutorialDatabase TutorialDatabaseReader::FromAsset(const engine::DataAsset& asset) {
    const DataNode root = asset.Root();
    Utils::RejectUnknownKeys(root, {"Tutorials"});
    TutorialDatabase database;
    std::set<std::string> ids;
    for (const auto& node : root["Tutorials"].Items()) {
        const std::string id = node["Id"].String();
        if (id.empty()) node["Id"].Fail("expected a tutorial id");
        const std::string type = node["Type"].String();
        const auto kind = Kinds().find(type);
        // The factory builds only these kinds: another would fail in the middle of a scene.
        if (kind == Kinds().end()) node["Type"].Fail("unknown tutorial config type \"" + type + "\" of \"" + id + "\"");
        std::vector<std::string> known{"Type", "Id", "Condition"};
        known.insert(known.end(), kind->second.fields.begin(), kind->second.fields.end());
        Utils::RejectUnknownKeys(node, known);
        if (!ids.insert(id).second) node["Id"].Fail("the tutorial id \"" + id + "\" is used twice");
        auto config = kind->second.make();
        config->Id = id;
        if (node.Has("Condition")) config->Condition = ReadCondition(node["Condition"]);
        kind->second.read(node, *config);
        database.Tutorials.push_back(std::move(config));
    }
    return database;
}

TutorialDatabase TutorialDatabaseReader::Load(const std::string& path) {
    return FromAsset(engine::DataAsset::Read(path));
}

const TutorialDatabase& TutorialDatabaseReader::Shipped() {
    static engine::KeptPerAssetsRoot<TutorialDatabase> kept;
    return kept.Get([] { return Load(); });
}

}  // namespace Meta::Tutorials::Configs
