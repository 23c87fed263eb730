/*
 * Turns the module assets into the catalogue, the roll tables and the window's settings, stopping
 * at the first bad value. LoadModules has to run first: it reads the main file, then one file per
 * listed type, and LoadRolls resolves the module names in its tables against that result. The
 * helpers take the data node they read and report a problem through Fail on the node concerned, so
 * the error carries its place in the file. Nothing is kept between calls.
 */
#include "Meta/Modules/Configs/ModulesDatabaseReader.h"

#include "Meta/Currency/Data/GameResourceType.h"
#include "Utils/EnumTable.h"
#include "platform/ecs/ComponentRegistry.h"
#include "platform/engine/DataAsset.h"

#include <memory>
#include <set>

namespace Meta::Modules::Configs {

namespace {

// Looks the text up by its exact name. An unknown one such as "Armor" for a category fails with a
// message that lists Damage, Fuel, Capacity and Speed. There is no return after Fail, so this
// relies on Fail throwing.
template <Utils::NamedEnum E>
E ReadEnum(const engine::DataNode& node) {
    const auto& table = Utils::EnumTable<E>::Get();
    const std::string text = node.String();
    if (const auto found = table.byName.find(text); found != table.byName.end()) return found->second;
    std::string known;
    for (const auto name : table.names) known += (known.empty() ? "" : ", ") + std::string(name);
    node.Fail("unknown value \"" + text + "\" (one of " + known + ")");
}

// The id names the type's own file, so it stays a plain name.
std::string ReadPlainId(const engine::DataNode& node) {
    std::string id = node.String();
    // Refusing dots also catches an id written with its extension, such as "laser.json".
    if (id.empty() || id.find_first_of("/\\.") != std::string::npos)
        node.Fail("a module id is a plain, non-empty name");
    return id;
}

Data::WalletUpdateData ReadWallet(const engine::DataNode& node) {
    Data::WalletUpdateData wallet;
    wallet.resourceType = ReadEnum<Currency::Data::GameResourceType>(node["resourceType"]);
    wallet.value = node["value"].Double();
    // Written as a negated >= so that NaN is refused too; a plain "< 0" would let it through. Zero
    // is valid.
    if (!(wallet.value >= 0)) node["value"].Fail("a price or payout is not negative");
    return wallet;
}

Game::Planet::Configs::RollModuleData ReadRoll(const engine::DataNode& node) {
    // Both keys are optional. These starting values match the ones in ModulesDatabase, so an empty
    // object gives one common roll.
    Game::Planet::Configs::RollModuleData roll{Data::RollModuleType::RollCommon, 1};
    if (node.Has("rollType")) roll.rollType = ReadEnum<Data::RollModuleType>(node["rollType"]);
    roll.count = node.Int("count", roll.count);
    if (roll.count < 0) node["count"].Fail("a roll count is not negative");
    return roll;
}

// An absent key gives an empty list, so code that picks a colour by level or row must allow for a
// missing one.
std::vector<engine::Color> ReadColors(const engine::DataNode& node, const std::string& key) {
    std::vector<engine::Color> colors;
    if (node.Has(key))
        for (const auto& item : node[key].Items()) colors.push_back(item.Color());
    return colors;
}

ModuleLevelData ReadLevel(const engine::DataNode& node) {
    // Every field of a level is optional, so the shape is checked here and not left to a missing
    // key.
    if (!node.IsObject()) node.Fail("a module level is an object");
    ModuleLevelData level;
    level.isLevelForMerge = node.Bool("isLevelForMerge", level.isLevelForMerge);
    level.fullText = node.String("fullText", level.fullText);
    level.shortText = node.String("shortText", level.shortText);
    // An absent key and an explicit null mean the same: the pointer stays null.
    if (node.Has("EcsComponents") && !node["EcsComponents"].IsNull()) {
        const engine::DataNode components = node["EcsComponents"];
        try {
            level.EcsComponents = std::make_shared<const ::Ecs::BaseEcsComponentsData>(
                ::Ecs::BaseEcsComponentsData::FromJson(components.Raw()));
        } catch (const ecs::AuthoringError& error) {
            // Rethrown through the node, so a component error also names the file and the place of
            // the "EcsComponents" value.
            components.Fail(error.what());
        }
    }
    return level;
}

std::shared_ptr<const ModuleDataConfig> ReadModule(const std::string& folder, const engine::DataNode& idNode) {
    const std::string id = ReadPlainId(idNode);
    // With the default folder, the id "laser" reads "configs/modules/items/laser"; the path is
    // given without an extension.
    const engine::DataAsset asset = engine::DataAsset::Read(folder + ModulesDatabaseReader::ItemsFolder + id);
    const engine::DataNode node = asset.Root();
    auto config = std::make_shared<ModuleDataConfig>();
    config->ID = ReadPlainId(node["ID"]);
    // GetItem searches by the ID inside the file, so a type listed under one id and named by
    // another could not be found by its listed id.
    if (config->ID != id) node["ID"].Fail("the file of module \"" + id + "\" names another id");
    config->ModuleName = node.String("ModuleName", config->ModuleName);
    config->ModuleDescription = node.String("ModuleDescription", config->ModuleDescription);
    if (node.Has("category")) config->category = ReadEnum<Data::ModuleCategory>(node["category"]);
    config->icon = node.String("icon", "");
    config->typeIcon = node.String("typeIcon", "");
    config->gradeColors = ReadColors(node, "gradeColors");
    config->brightGradeColors = ReadColors(node, "brightGradeColors");
    for (const auto& level : node["talentData"].Items()) config->talentData.push_back(ReadLevel(level));
    // Keeps LastLevel at 0 or more. With no levels it would be -1, and LoadRolls would refuse
    // every roll of this type.
    if (config->talentData.empty()) node["talentData"].Fail("a module has at least one level");
    return config;
}

}  // namespace

ModulesDatabase ModulesDatabaseReader::LoadModules(const std::string& folder) {
    const engine::DataAsset asset = engine::DataAsset::Read(folder + DatabaseFile);
    ModulesDatabase database;
    // The set only detects repeats; the vector keeps the slot order of the file.
    std::set<Data::ModuleCategory> categories;
    for (const auto& item : asset["modulesCategories"].Items()) {
        const auto category = ReadEnum<Data::ModuleCategory>(item);
        if (!categories.insert(category).second) item.Fail("a category has one active slot");
        database.modulesCategories.push_back(category);
    }
    database.rollModulePrice = ReadWallet(asset["rollModulePrice"]);
    database.rollOneData = ReadRoll(asset["rollOneData"]);
    database.rollX10ModulesPrice = ReadWallet(asset["rollX10ModulesPrice"]);
    database.rollX10Data = ReadRoll(asset["rollX10Data"]);
    // The position is the level: the third payout belongs to level 2, so reordering the file
    // changes what each level pays.
    for (const auto& item : asset["breakModuleData"].Items()) database.breakModuleData.push_back(ReadWallet(item));
    std::set<std::string> ids;
    for (const auto& item : asset["items"].Items()) {
        auto module = ReadModule(folder, item);
        // GetItem returns the first match, so a second entry with the same id would never be
        // reached. The id is copied into the set before the module is moved.
        if (!ids.insert(module->ID).second) item.Fail("the module id \"" + module->ID + "\" is used twice");
        database.items.push_back(std::move(module));
    }
    return database;
}

// The tables share the type objects of `modules` instead of copying them, and keep them alive even
// if the catalogue is dropped.
RollModuleDatabase ModulesDatabaseReader::LoadRolls(const ModulesDatabase& modules, const std::string& folder) {
    const engine::DataAsset asset = engine::DataAsset::Read(folder + RollsFile);
    RollModuleDatabase database;
    std::set<Data::RollModuleType> types;
    for (const auto& entry : asset["itemsDictionary"].Items()) {
        RollModuleConfigData data;
        data.Type = ReadEnum<Data::RollModuleType>(entry["Type"]);
        if (!types.insert(data.Type).second) entry["Type"].Fail("a roll type has one table");
        auto table = std::make_shared<RollModuleConfig>();
        for (const auto& line : entry["rollData"].Items()) {
            RollModuleWeightData weighted;
            const std::string id = line["module"].String();
            weighted.rollData.module = modules.GetItem(id);
            // Has to come before the level check, which reads the module.
            if (!weighted.rollData.module) line["module"].Fail("no module \"" + id + "\" in the database");
            weighted.rollData.level = line.Int("level", 0);
            // A type with four levels has LastLevel 3, so level 3 passes and level 4 fails.
            if (weighted.rollData.level < 0 || weighted.rollData.level > weighted.rollData.module->LastLevel())
                line["level"].Fail("module \"" + id + "\" has no such level");
            weighted.weight = line.Int("weight", weighted.weight);
            // An absent weight counts as 1. A weight of 0 is accepted and the entry stays in the
            // table.
            if (weighted.weight < 0) line["weight"].Fail("a weight is not negative");
            table->rollData.push_back(std::move(weighted));
        }
        if (table->rollData.empty()) entry["rollData"].Fail("a roll table has at least one entry");
        data.Config = std::move(table);
        database.itemsDictionary.push_back(std::move(data));
    }
    return database;
}

ModuleWindowConfig ModulesDatabaseReader::LoadWindowConfig(const std::string& folder) {
    const engine::DataAsset asset = engine::DataAsset::Read(folder + WindowFile);
    ModuleWindowConfig config;
    config.MergeModuleTutorial = asset["MergeModuleTutorial"].String();
    if (config.MergeModuleTutorial.empty()) asset["MergeModuleTutorial"].Fail("the merge tab needs its tutorial");
    return config;
}

}  // namespace Meta::Modules::Configs
