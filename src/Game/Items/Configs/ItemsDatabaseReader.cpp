/*
 * Turns the items JSON into an ItemsDatabase, refusing bad data while it loads. Load parses the
 * file and derives the asset name, then Read checks each item in list order and the core resource
 * last, since that check needs the full set of ids.
 */
#include "Game/Items/Configs/ItemsDatabaseReader.h"

#include <filesystem>
#include <set>

namespace Game::Items::Configs {

using Infrastructure::Configs::ConfigNode;

ItemsDatabase ItemsDatabaseReader::Load(const std::string& path) {
    // The stem drops folders and extension: "configs/items/items_database.json" gives
    // "items_database".
    return Read(ConfigNode::Load(path), std::filesystem::path(path).stem().string());
}

ItemsDatabase ItemsDatabaseReader::Read(const ConfigNode& root, std::string assetName) {
    root.RejectUnknown({"coreResourceId", "items"});
    std::vector<std::shared_ptr<const ResourceConfig>> items;
    // Serves two checks: repeated ids inside the loop and the core resource after it.
    std::set<std::string> ids;
    for (const auto& node : root["items"].Items()) {
        node.RejectUnknown({"notes", "id", "name", "cost", "icon"});
        auto item = std::make_shared<ResourceConfig>();
        item->notes = node.String("notes", "");
        item->id = node["id"].String();
        // Run statistics join "<id>_<amount>" with ",", so an id must hold neither.
        if (item->id.empty()) node["id"].Fail("must not be empty");
        if (item->id.find(',') != std::string::npos) node["id"].Fail("must not contain \",\"");
        // A later duplicate could never be found: lookups take the first.
        if (!ids.insert(item->id).second) node["id"].Fail("repeats the id \"" + item->id + "\"");
        item->name = node.String("name", "");
        item->cost = node.Double("cost", 0.0);
        if (item->cost < 0.0) node["cost"].Fail("must not be negative");
        item->icon = node.String("icon", "");
        items.push_back(std::move(item));
    }
    const ConfigNode core = root["coreResourceId"];
    std::string coreResourceId = core.String();
    // An empty item list fails here too, because no id can match; so a loaded database has at
    // least one item.
    if (!ids.count(coreResourceId)) core.Fail("names no item of the list");
    return ItemsDatabase(std::move(assetName), std::move(coreResourceId), std::move(items));
}

}  // namespace Game::Items::Configs
