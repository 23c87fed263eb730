/*
 * Turns a data asset into the list of tutorial configs, rejecting a malformed entry rather than
 * guessing at it. FromAsset walks the entries and looks up their Type in Kinds, where a Kind pairs
 * the maker of a config object with the names of its own fields and the function that reads them.
 * FromAsset handles the shared Id and Condition itself, and Id has to be set before the kind's
 * reader runs because dialogues are looked up by it. Bad values are reported through Fail on the
 * node concerned, and the code after such a call relies on it not returning.
 */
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
#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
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
    // Creates the concrete config with its member defaults, which the readers then use as
    // fallbacks for keys left out.
    std::function<std::shared_ptr<TutorialConfig>()> make;
    // Keys allowed in an entry besides Type, Id and Condition. A key that read uses but this list
    // lacks makes every entry carrying it fail as unknown, so the two change together.
    std::vector<std::string> fields;
    // Gets the object that make of the same Kind created, and casts it down to that class without
    // a check. The two must therefore name the same type.
    std::function<void(const DataNode&, TutorialConfig&)> read;
};

template <class T>
Kind Plain() {
    return {[] { return std::make_shared<T>(); }, {}, [](const DataNode&, TutorialConfig&) {}};
}

// Reads a duration in seconds, where 0 is allowed. With a fallback of 0.5, a key left out gives
// 0.5, a given 0 gives 0 and a given -0.1 fails.
float ReadSeconds(const DataNode& node, const std::string& key, float fallback) {
    const float seconds = node.Float(key, fallback);
    // Written as a negated comparison so that NaN fails too: NaN >= 0 is false, while a plain
    // seconds < 0 would let it through.
    if (!(seconds >= 0.f)) node[key].Fail("expected 0 or more seconds");
    return seconds;
}

Kind CoreGameplay() {
    return {[] { return std::make_shared<CoreGameplayTutorialConfig>(); },
            {"ReachPlanetDistance", "IdleAnimationCooldown", "HUDFadeDuration", "InGameTextPosition",
             "InGameTextFadeDuration"},
            [](const DataNode& node, TutorialConfig& config) {
                // The cast is unchecked and holds because this reader is stored in the same Kind
                // as the maker above it, and FromAsset takes both from one table entry.
                auto& c = static_cast<CoreGameplayTutorialConfig&>(config);
                // Passing the member as its own fallback leaves the default in place when the key
                // is missing.
                c.ReachPlanetDistance = node.Float("ReachPlanetDistance", c.ReachPlanetDistance);
                // The value is a squared distance: the default 7.3 stands for about 2.7 units, and
                // a reach of 5 units is written as 25. Zero is refused, as are negative numbers
                // and NaN.
                if (!(c.ReachPlanetDistance > 0.f))
                    node["ReachPlanetDistance"].Fail("expected a squared distance above 0");
                c.IdleAnimationCooldown = ReadSeconds(node, "IdleAnimationCooldown", c.IdleAnimationCooldown);
                c.HUDFadeDuration = ReadSeconds(node, "HUDFadeDuration", c.HUDFadeDuration);
                // Vectors have no fallback argument here, so the key is tested first and the
                // member keeps its default when it is missing.
                if (node.Has("InGameTextPosition")) c.InGameTextPosition = node["InGameTextPosition"].Vec3();
                c.InGameTextFadeDuration = ReadSeconds(node, "InGameTextFadeDuration", c.InGameTextFadeDuration);
            }};
}

// Declared ahead because UpgradeFuel uses both helpers before their definitions further down.
std::vector<std::string> ReadIds(const DataNode& node, const std::string& key);
int32_t ReadAmount(const DataNode& node, const std::string& key);

// An id field of a talent tutorial: left out it stays empty, given it names something.
std::string TalentTutorialId(const DataNode& node, const std::string& key) {
    if (!node.Has(key)) return {};
    std::string id = node[key].String();
    if (id.empty()) node[key].Fail("expected an id");
    return id;
}

// For ids a tutorial cannot do without: a missing key fails on the entry itself, since there is no
// child node to point at, and an empty text fails on the key's own node.
std::string ReadRequiredId(const DataNode& node, const std::string& key) {
    if (!node.Has(key)) node.Fail("expected \"" + key + "\"");
    std::string id = node[key].String();
    if (id.empty()) node[key].Fail("expected an id");
    return id;
}

// A dialogue field of a tutorial's config: the dialogue authored under the field's name in
// the tutorial dialogues asset, never in the entry. Without one the tutorial would stop at
// that step, so the load fails.
std::shared_ptr<const Dialogues::Configs::DialogueConfig> TutorialDialogue(
    const DataNode& node, const Dialogues::Configs::DialogueConfigMap& dialogues, const std::string& tutorialId,
    const std::string& field) {
    // A name that maps to a null dialogue counts as missing, so the config never receives a null
    // pointer from here. The failure is reported at the entry's Id, because the entry holds no key
    // for the dialogue.
    const auto found = dialogues.find(field);
    if (found == dialogues.end() || !found->second)
        node["Id"].Fail("no dialogue \"" + field + "\" for \"" + tutorialId + "\" in " +
                        Dialogues::Configs::DialogueConfigReader::TutorialDialoguesPath);
    return found->second;
}

Kind UpgradeFuel() {
    return {[] { return std::make_shared<UpgradeFuelTutorialConfig>(); },
            {"TalentToOpenId", "RequiredResourceId", "RequiredResourceAmount", "Quests", "ClickAnimationFadeInDuration",
             "TalentButtonClickAnimationDelay", "TalentNodeShadeDuration", "TalentNodeClickAnimationDelay",
             "TalentNodeCenterOffset", "ZoomDelay", "ZoomScale", "ZoomDuration", "ResetDelay", "ResetDuration",
             "ClickOnExitTimer"},
            [](const DataNode& node, TutorialConfig& config) {
                auto& c = static_cast<UpgradeFuelTutorialConfig&>(config);
                // Optional ids: left out they become empty and the load goes on, but a key that is
                // present with an empty text fails.
                c.TalentToOpenId = TalentTutorialId(node, "TalentToOpenId");
                c.RequiredResourceId = TalentTutorialId(node, "RequiredResourceId");
                // Unlike the durations below, these two take no fallback from the config: left
                // out, the amount becomes 0 and the quest list becomes empty.
                c.RequiredResourceAmount = ReadAmount(node, "RequiredResourceAmount");
                c.Quests = ReadIds(node, "Quests");
                c.ClickAnimationFadeInDuration =
                    ReadSeconds(node, "ClickAnimationFadeInDuration", c.ClickAnimationFadeInDuration);
                c.TalentButtonClickAnimationDelay =
                    ReadSeconds(node, "TalentButtonClickAnimationDelay", c.TalentButtonClickAnimationDelay);
                c.TalentNodeShadeDuration = ReadSeconds(node, "TalentNodeShadeDuration", c.TalentNodeShadeDuration);
                c.TalentNodeClickAnimationDelay =
                    ReadSeconds(node, "TalentNodeClickAnimationDelay", c.TalentNodeClickAnimationDelay);
                if (node.Has("TalentNodeCenterOffset"))
                    c.TalentNodeCenterOffset = node["TalentNodeCenterOffset"].Vec2();
                c.ZoomDelay = ReadSeconds(node, "ZoomDelay", c.ZoomDelay);
                c.ZoomScale = node.Float("ZoomScale", c.ZoomScale);
                // A scale of 0 or less, or NaN, is refused here; any positive value passes,
                // including one below 1 that shrinks.
                if (!(c.ZoomScale > 0.f)) node["ZoomScale"].Fail("expected a scale above 0");
                c.ZoomDuration = ReadSeconds(node, "ZoomDuration", c.ZoomDuration);
                c.ResetDelay = ReadSeconds(node, "ResetDelay", c.ResetDelay);
                c.ResetDuration = ReadSeconds(node, "ResetDuration", c.ResetDuration);
                c.ClickOnExitTimer = ReadSeconds(node, "ClickOnExitTimer", c.ClickOnExitTimer);
                // Fetched once for this tutorial and used for both lookups below. It depends on
                // c.Id, which FromAsset has filled in before it calls this reader.
                const auto dialogues = Dialogues::Configs::DialogueConfigReader::TutorialDialogues(c.Id);
                // The dialogue names are left out of the field list above on purpose of the rule
                // that they live in their own asset: an entry that spells one out is rejected as
                // having an unknown key.
                c.TalentMechanicDialogue = TutorialDialogue(node, dialogues, c.Id, "TalentMechanicDialogue");
                c.TalentTreeDialogue = TutorialDialogue(node, dialogues, c.Id, "TalentTreeDialogue");
            }};
}

Kind UpgradeDrone() {
    return {[] { return std::make_shared<UpgradeDroneTutorialConfig>(); },
            {"TalentToOpenId", "DroneQuestId", "PlanetologyQuestId", "TutorialClickFadeDuration",
             "TalentMechanicButtonHighlightDuration", "TalentNodeClickDelay", "TalentNodeCenterOffset",
             "ClickAnimationFadeDuration", "BuyButtonClickAnimationDelay", "ClickOnExitTimer"},
            [](const DataNode& node, TutorialConfig& config) {
                auto& c = static_cast<UpgradeDroneTutorialConfig&>(config);
                // These three ids may be left out and are then empty, in contrast to the planet
                // tutorial, whose ids are required.
                c.TalentToOpenId = TalentTutorialId(node, "TalentToOpenId");
                c.DroneQuestId = TalentTutorialId(node, "DroneQuestId");
                c.PlanetologyQuestId = TalentTutorialId(node, "PlanetologyQuestId");
                c.TutorialClickFadeDuration =
                    ReadSeconds(node, "TutorialClickFadeDuration", c.TutorialClickFadeDuration);
                c.TalentMechanicButtonHighlightDuration =
                    ReadSeconds(node, "TalentMechanicButtonHighlightDuration", c.TalentMechanicButtonHighlightDuration);
                c.TalentNodeClickDelay = ReadSeconds(node, "TalentNodeClickDelay", c.TalentNodeClickDelay);
                // Read only when given, so the offset the config was built with stays otherwise.
                // No range is checked, and negative components pass.
                if (node.Has("TalentNodeCenterOffset"))
                    c.TalentNodeCenterOffset = node["TalentNodeCenterOffset"].Vec2();
                c.ClickAnimationFadeDuration =
                    ReadSeconds(node, "ClickAnimationFadeDuration", c.ClickAnimationFadeDuration);
                c.BuyButtonClickAnimationDelay =
                    ReadSeconds(node, "BuyButtonClickAnimationDelay", c.BuyButtonClickAnimationDelay);
                c.ClickOnExitTimer = ReadSeconds(node, "ClickOnExitTimer", c.ClickOnExitTimer);
                const auto dialogues = Dialogues::Configs::DialogueConfigReader::TutorialDialogues(c.Id);
                // Both dialogues have to exist under exactly these names, or the whole load fails
                // and not just this tutorial.
                c.CoreResourceExplanationDialogue =
                    TutorialDialogue(node, dialogues, c.Id, "CoreResourceExplanationDialogue");
                c.CoreResourceRequirementsDialogue =
                    TutorialDialogue(node, dialogues, c.Id, "CoreResourceRequirementsDialogue");
            }};
}

Kind UnlockNewPlanet() {
    return {
        [] { return std::make_shared<UnlockNewPlanetTutorialConfig>(); },
        {"PlanetId", "UnlockNewPlanetQuest", "TutorialClickFadeDuration", "CameraFinalPosition", "CameraMoveDuration",
         "FocusedPlanetScale", "PlanetScaleDuration", "PlanetHighlightSize", "PlanetHighlightDuration",
         "PlanetClickDelay", "PlanetHighlightOffset", "PlanetClickAnimationOffset", "PlanetRaycastHoleSize"},
        [](const DataNode& node, TutorialConfig& config) {
            auto& c = static_cast<UnlockNewPlanetTutorialConfig&>(config);
            // Both ids are required: a missing key and an empty text fail alike.
            c.PlanetId = ReadRequiredId(node, "PlanetId");
            c.UnlockNewPlanetQuest = ReadRequiredId(node, "UnlockNewPlanetQuest");
            c.TutorialClickFadeDuration = ReadSeconds(node, "TutorialClickFadeDuration", c.TutorialClickFadeDuration);
            if (node.Has("CameraFinalPosition")) c.CameraFinalPosition = node["CameraFinalPosition"].Vec3();
            c.CameraMoveDuration = ReadSeconds(node, "CameraMoveDuration", c.CameraMoveDuration);
            c.FocusedPlanetScale = node.Float("FocusedPlanetScale", c.FocusedPlanetScale);
            // The check runs on the final value, whether it came from the entry or from the
            // default, so a default of 0 or less would fail here as well.
            if (!(c.FocusedPlanetScale > 0.f)) node["FocusedPlanetScale"].Fail("expected a scale above 0");
            c.PlanetScaleDuration = ReadSeconds(node, "PlanetScaleDuration", c.PlanetScaleDuration);
            c.PlanetHighlightSize = node.Float("PlanetHighlightSize", c.PlanetHighlightSize);
            if (!(c.PlanetHighlightSize > 0.f)) node["PlanetHighlightSize"].Fail("expected a size above 0");
            c.PlanetHighlightDuration = ReadSeconds(node, "PlanetHighlightDuration", c.PlanetHighlightDuration);
            c.PlanetClickDelay = ReadSeconds(node, "PlanetClickDelay", c.PlanetClickDelay);
            if (node.Has("PlanetHighlightOffset")) c.PlanetHighlightOffset = node["PlanetHighlightOffset"].Vec3();
            if (node.Has("PlanetClickAnimationOffset"))
                c.PlanetClickAnimationOffset = node["PlanetClickAnimationOffset"].Vec3();
            if (node.Has("PlanetRaycastHoleSize")) {
                c.PlanetRaycastHoleSize = node["PlanetRaycastHoleSize"].Vec3();
                // Only width and height are checked; z is read but may be anything. A size of (2,
                // 3, 0) passes and (2, 0, 1) fails. The default is not tested, since this runs
                // only when the key is given.
                if (!(c.PlanetRaycastHoleSize.x > 0.f && c.PlanetRaycastHoleSize.y > 0.f))
                    node["PlanetRaycastHoleSize"].Fail("expected a width and a height above 0");
            }
            const auto dialogues = Dialogues::Configs::DialogueConfigReader::TutorialDialogues(c.Id);
            // The lookup goes by exact text, so the dialogue must be stored as
            // "UnlockNewPlanetDialog", with the same short ending as the member.
            c.UnlockNewPlanetDialog = TutorialDialogue(node, dialogues, c.Id, "UnlockNewPlanetDialog");
        }};
}

Kind IronMiningStepOne() {
    return {[] { return std::make_shared<IronMiningStepOneTutorialConfig>(); },
            {"QuestId", "ClickAnimationFadeDuration"},
            [](const DataNode& node, TutorialConfig& config) {
                auto& c = static_cast<IronMiningStepOneTutorialConfig&>(config);
                // The quest id is the one required key of this kind; the fade duration falls back
                // to 0.25 seconds.
                c.QuestId = ReadRequiredId(node, "QuestId");
                c.ClickAnimationFadeDuration =
                    ReadSeconds(node, "ClickAnimationFadeDuration", c.ClickAnimationFadeDuration);
                const auto dialogues = Dialogues::Configs::DialogueConfigReader::TutorialDialogues(c.Id);
                c.NewExperienceDialogue = TutorialDialogue(node, dialogues, c.Id, "NewExperienceDialogue");
            }};
}

// The quest-wait kinds: a quest id and nothing else.
template <class T>
Kind QuestOnly() {
    return {[] { return std::make_shared<T>(); },
            {"QuestId"},
            [](const DataNode& node, TutorialConfig& config) {
                // T needs a public QuestId string, or the template does not compile. A quest-wait
                // kind with more fields needs a reader of its own, because its other keys would be
                // rejected as unknown.
                static_cast<T&>(config).QuestId = ReadRequiredId(node, "QuestId");
            }};
}

std::string ReadModuleTutorialId(const DataNode& node, const std::string& key) {
    // The empty fallback makes a missing key and an empty text look the same, so Has below tells
    // them apart: missing returns an empty id, while present but empty fails.
    const std::string id = node.String(key, "");
    if (node.Has(key) && id.empty()) node[key].Fail("expected an id");
    return id;
}

Kind FreeModule() {
    return {[] { return std::make_shared<FreeModuleTutorialConfig>(); },
            {"QuestId", "ChestId", "ModuleId", "ScrollDelay", "ScrollY", "ScrollDuration", "ChestFocusDuration"},
            [](const DataNode& node, TutorialConfig& config) {
                auto& c = static_cast<FreeModuleTutorialConfig&>(config);
                // None of the three ids has to be given. One left out is stored as an empty
                // string, and the load goes on.
                c.QuestId = ReadModuleTutorialId(node, "QuestId");
                c.ChestId = ReadModuleTutorialId(node, "ChestId");
                c.ModuleId = ReadModuleTutorialId(node, "ModuleId");
                c.ScrollDelay = ReadSeconds(node, "ScrollDelay", c.ScrollDelay);
                // Taken as given, with no range check, while the durations around it must be 0 or
                // more.
                c.ScrollY = node.Float("ScrollY", c.ScrollY);
                c.ScrollDuration = ReadSeconds(node, "ScrollDuration", c.ScrollDuration);
                c.ChestFocusDuration = ReadSeconds(node, "ChestFocusDuration", c.ChestFocusDuration);
                const auto dialogues = Dialogues::Configs::DialogueConfigReader::TutorialDialogues(c.Id);
                c.FreeRewardDialogue = TutorialDialogue(node, dialogues, c.Id, "FreeRewardDialogue");
            }};
}

Kind ModuleDeploy() {
    return {[] { return std::make_shared<ModuleDeployTutorialConfig>(); },
            {"ClickAnimationStartAngle", "ClickAnimationEndAngle"},
            [](const DataNode& node, TutorialConfig& config) {
                auto& c = static_cast<ModuleDeployTutorialConfig&>(config);
                // Angles may have either sign, so no range is checked; the default end angle is
                // -60.
                c.ClickAnimationStartAngle = node.Float("ClickAnimationStartAngle", c.ClickAnimationStartAngle);
                c.ClickAnimationEndAngle = node.Float("ClickAnimationEndAngle", c.ClickAnimationEndAngle);
                const auto dialogues = Dialogues::Configs::DialogueConfigReader::TutorialDialogues(c.Id);
                c.DeployModuleDialogue = TutorialDialogue(node, dialogues, c.Id, "DeployModuleDialogue");
                c.DroneUpgradeDialogue = TutorialDialogue(node, dialogues, c.Id, "DroneUpgradeDialogue");
            }};
}

Kind ModuleMerge() {
    return {[] { return std::make_shared<ModuleMergeTutorialConfig>(); },
            {"ClickAnimationStartAngle", "ClickAnimationEndAngle", "ClickAnimationFadeDuration"},
            [](const DataNode& node, TutorialConfig& config) {
                auto& c = static_cast<ModuleMergeTutorialConfig&>(config);
                c.ClickAnimationStartAngle = node.Float("ClickAnimationStartAngle", c.ClickAnimationStartAngle);
                c.ClickAnimationEndAngle = node.Float("ClickAnimationEndAngle", c.ClickAnimationEndAngle);
                // The only value of this kind with a lower bound; left out it stays at 0.25
                // seconds.
                c.ClickAnimationFadeDuration =
                    ReadSeconds(node, "ClickAnimationFadeDuration", c.ClickAnimationFadeDuration);
                const auto dialogues = Dialogues::Configs::DialogueConfigReader::TutorialDialogues(c.Id);
                // Looked up as "StartMergeDialog" and "EndMergeDialog": the names in the dialogues
                // asset must have this same spelling, or the load fails.
                c.StartMergeDialog = TutorialDialogue(node, dialogues, c.Id, "StartMergeDialog");
                c.EndMergeDialog = TutorialDialogue(node, dialogues, c.Id, "EndMergeDialog");
            }};
}

// Reads a count that may be 0 but not negative. It differs from ReadAmount in taking the caller's
// fallback, where ReadAmount uses 0 for a missing key.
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
                // Plain reads with the member as fallback: a quest, recipe or resource id left out
                // keeps the config's empty default.
                c.QuestId = node.String("QuestId", c.QuestId);
                c.RecipeId = node.String("RecipeId", c.RecipeId);
                c.ClickAnimationFadeDuration =
                    ReadSeconds(node, "ClickAnimationFadeDuration", c.ClickAnimationFadeDuration);
                c.RequiredResourceId = node.String("RequiredResourceId", c.RequiredResourceId);
                // With the default of 0, a missing key gives 0, a given 5 gives 5 and a given -1
                // fails.
                c.RequiredResourceAmount = ReadCount(node, "RequiredResourceAmount", c.RequiredResourceAmount);
                c.CraftingTabFocusDuration = ReadSeconds(node, "CraftingTabFocusDuration", c.CraftingTabFocusDuration);
                c.ClickAnimationStartAngle = node.Float("ClickAnimationStartAngle", c.ClickAnimationStartAngle);
                const auto dialogues = Dialogues::Configs::DialogueConfigReader::TutorialDialogues(c.Id);
                // Read last, after the entry's own values, so a wrong number is reported before a
                // missing dialogue.
                c.CraftingExplanationDialogue = TutorialDialogue(node, dialogues, c.Id, "CraftingExplanationDialogue");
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
                // The two focus durations and the click delay default to 0 in the config, so an
                // entry that leaves them out gets no wait at all, while the pointer's fade left
                // out is still 0.25 seconds.
                c.MeltingTabFocusDuration = ReadSeconds(node, "MeltingTabFocusDuration", c.MeltingTabFocusDuration);
                c.RecipeFocusDuration = ReadSeconds(node, "RecipeFocusDuration", c.RecipeFocusDuration);
                c.RecipeClickDelay = ReadSeconds(node, "RecipeClickDelay", c.RecipeClickDelay);
                const auto dialogues = Dialogues::Configs::DialogueConfigReader::TutorialDialogues(c.Id);
                // Three dialogues are needed here, and the first one missing in this order is the
                // one the failure names.
                c.FinishMeltingDialogue = TutorialDialogue(node, dialogues, c.Id, "FinishMeltingDialogue");
                c.StartMeltingDialogue = TutorialDialogue(node, dialogues, c.Id, "StartMeltingDialogue");
                c.MeltingExplanationDialogue = TutorialDialogue(node, dialogues, c.Id, "MeltingExplanationDialogue");
            }};
}

// Maps the Type text of an entry to its Kind. A new config class needs a line here before an entry
// can use it, and the key must match the asset's text exactly.
const std::map<std::string, Kind>& Kinds() {
    // Built on the first call and kept for the rest of the run. The language makes that first
    // initialisation happen once even with several threads, and nothing changes the map later.
    static const std::map<std::string, Kind> kinds{
        {"CoreGameplayTutorialConfig", CoreGameplay()},
        {"UpgradeFuelTutorialConfig", UpgradeFuel()},
        {"IronMiningStepOneTutorialConfig", IronMiningStepOne()},
        {"IronMiningStepTwoTutorialConfig", QuestOnly<IronMiningStepTwoTutorialConfig>()},
        {"CoreDestructionTutorialConfig", QuestOnly<CoreDestructionTutorialConfig>()},
        {"UpgradeDroneTutorialConfig", UpgradeDrone()},
        {"UnlockNewPlanetTutorialConfig", UnlockNewPlanet()},
        {"MeltingTutorialConfig", Melting()},
        {"CraftingTutorialConfig", Crafting()},
        {"FreeModuleTutorialConfig", FreeModule()},
        {"ModuleDeployTutorialConfig", ModuleDeploy()},
        {"ModuleMergeTutorialConfig", ModuleMerge()},
    };
    return kinds;
}

// Keeps the order of the asset and does not remove duplicates. A missing key gives an empty list,
// the same result as an empty list in the asset.
std::vector<std::string> ReadIds(const DataNode& node, const std::string& key) {
    std::vector<std::string> ids;
    if (!node.Has(key)) return ids;
    for (const auto& item : node[key].Items()) {
        ids.push_back(item.String());
        // Checked after the push so that the failure points at the very item that is empty, not at
        // the whole list.
        if (ids.back().empty()) item.Fail("expected an id");
    }
    return ids;
}

// A missing key counts as 0, which passes; only a negative number fails.
int32_t ReadAmount(const DataNode& node, const std::string& key) {
    const int32_t amount = node.Int(key, 0);
    if (amount < 0) node[key].Fail("expected 0 or more");
    return amount;
}

// Reads the start condition. Flags and the lists or amounts that belong to them are read
// independently, so a value is checked even when its flag is off: EnoughSoftCurrency false with
// SoftCurrencyAmount -5 still fails the load.
TriggerCondition ReadCondition(const DataNode& node) {
    Utils::RejectUnknownKeys(
        node, {"SceneId", "CompleteTutorial", "TutorialsToComplete", "CompleteQuest", "QuestsToComplete",
               "EnoughResources", "ResourceToHave", "EnoughSoftCurrency", "SoftCurrencyAmount", "EnoughHardCurrency",
               "HardCurrencyAmount", "TalentUnlocked", "TalentsToUnlock", "PlanetSession", "PlanetId",
               "PlanetSessionCount", "ModuleDuplicated", "DuplicatedModuleCount"});
    TriggerCondition c;
    // Left out, the scene stays Unknown. Given, the text must be a name from the enum's table;
    // there is no fallback for a misspelt one.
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
            // Nested items get their own key check, since the one at the top sees only the
            // condition's direct keys.
            Utils::RejectUnknownKeys(item, {"Resource", "Amount"});
            // Braces evaluate from left to right, so Resource is read before Amount. An item
            // without Amount is accepted with 0, but its Resource must not be empty.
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
    // Not checked against PlanetSession here: the flag can be on while the id is empty, and the
    // load accepts it.
    c.PlanetId = node.String("PlanetId", "");
    c.PlanetSessionCount = ReadAmount(node, "PlanetSessionCount");
    c.ModuleDuplicated = node.Bool("ModuleDuplicated", false);
    c.DuplicatedModuleCount = ReadAmount(node, "DuplicatedModuleCount");
    return c;
}

}  // namespace

// Builds the database in a local and returns it after the last entry, so a caller gets either the
// full list or a failure, never the part read so far.
TutorialDatabase TutorialDatabaseReader::FromAsset(const engine::DataAsset& asset) {
    const DataNode root = asset.Root();
    Utils::RejectUnknownKeys(root, {"Tutorials"});
    TutorialDatabase database;
    // Ids seen so far, across all kinds: two tutorials of different types may not share one
    // either.
    std::set<std::string> ids;
    for (const auto& node : root["Tutorials"].Items()) {
        const std::string id = node["Id"].String();
        if (id.empty()) node["Id"].Fail("expected a tutorial id");
        const std::string type = node["Type"].String();
        // Looked up before the key check, because the set of allowed keys depends on the kind.
        const auto kind = Kinds().find(type);
        // The factory builds only these kinds: another would fail in the middle of a scene.
        if (kind == Kinds().end()) node["Type"].Fail("unknown tutorial config type \"" + type + "\" of \"" + id + "\"");
        // The allowed keys are the three shared ones plus the kind's own. A quest-wait entry may
        // hold Type, Id, Condition and QuestId, so a RecipeId in it is rejected.
        std::vector<std::string> known{"Type", "Id", "Condition"};
        known.insert(known.end(), kind->second.fields.begin(), kind->second.fields.end());
        Utils::RejectUnknownKeys(node, known);
        // insert reports false in second when the id is already in the set, which makes the test
        // and the recording one step.
        if (!ids.insert(id).second) node["Id"].Fail("the tutorial id \"" + id + "\" is used twice");
        auto config = kind->second.make();
        // Must come before read below: the readers that need dialogues use this id to find them.
        config->Id = id;
        // Optional: without it the tutorial keeps a default condition, with an Unknown scene and
        // all flags off.
        if (node.Has("Condition")) config->Condition = ReadCondition(node["Condition"]);
        kind->second.read(node, *config);
        // Appended in the order of the asset, which has to be kept because the list order is the
        // launch priority.
        database.Tutorials.push_back(std::move(config));
    }
    return database;
}

// Reads the asset again on each call and keeps nothing; Shipped is the one that holds on to its
// result.
TutorialDatabase TutorialDatabaseReader::Load(const std::string& path) {
    return FromAsset(engine::DataAsset::Read(path));
}

const TutorialDatabase& TutorialDatabaseReader::Shipped() {
    // Static, so the returned reference outlives the call. The lambda calls Load with its default
    // path and runs only when the holder asks for a value.
    static engine::KeptPerAssetsRoot<TutorialDatabase> kept;
    return kept.Get([] { return Load(); });
}

}  // namespace Meta::Tutorials::Configs
