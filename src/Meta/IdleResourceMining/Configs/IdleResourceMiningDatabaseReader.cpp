/*
 * Turns the authored data tree into an `IdleResourceMiningDatabase`, checking values as they are
 * read. `Load` opens the asset and hands its root to `Read`, which takes the planets one by one
 * through `ReadPlanet`. A planet that passes has at least one level, at least one item and no item
 * listed twice.
 */
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabaseReader.h"

#include "platform/engine/DataAsset.h"

#include <set>

namespace Meta::IdleResourceMining::Configs {

namespace {

IdlePlanetMiningData ReadPlanet(const engine::DataNode& node) {
    IdlePlanetMiningData data(node["planetId"].String(), node["miningDuration"].Float());
    // Trips divide by it.
    if (!(data.miningDuration > 0)) node["miningDuration"].Fail("must be above 0");
    for (const auto& level : node["miningLevels"].Items()) {
        IdleMiningLevelData entry{level["resourcesPerTime"].Double(), level["coinsCostValue"].Double()};
        if (entry.resourcesPerTime < 0) level["resourcesPerTime"].Fail("must not be negative");
        if (entry.coinsCostValue < 0) level["coinsCostValue"].Fail("must not be negative");
        data.miningLevels.push_back(entry);
    }
    if (data.miningLevels.empty()) node["miningLevels"].Fail("needs at least one level");
    std::set<std::string> items;
    for (const auto& item : node["itemsPercentages"].Items()) {
        IdleMiningItemsPercentageData entry{item["itemId"].String(), item["percentage"].Float()};
        // `insert` reports false in `second` for an id already in the set, so of two equal ids the
        // later one fails.
        if (!items.insert(entry.itemId).second) item["itemId"].Fail("repeats the item \"" + entry.itemId + "\"");
        // The negated range also rejects NaN, for which both comparisons are false. Each share is
        // bounded on its own: 0.5 and 0.3 pass together, and `ItemsCountData` later gives the
        // unassigned 0.2 to the item with the largest share.
        if (!(entry.percentage >= 0 && entry.percentage <= 1)) item["percentage"].Fail("must lie in 0..1");
        data.itemsPercentages.push_back(std::move(entry));
    }
    if (data.itemsPercentages.empty()) node["itemsPercentages"].Fail("needs at least one item");
    return data;
}

}  // namespace

IdleResourceMiningDatabase IdleResourceMiningDatabaseReader::Load(const std::string& path) {
    return Read(engine::DataAsset::Read(path).Root());
}

IdleResourceMiningDatabase IdleResourceMiningDatabaseReader::Read(const engine::DataNode& root) {
    IdleResourceMiningDatabase database;
    // The cap is optional: when the key is absent, 60 is used and passes the check below.
    database.secondsOfWorkOutOfGame = root.Float("secondsOfWorkOutOfGame", 60.f);
    if (!(database.secondsOfWorkOutOfGame >= 0)) root["secondsOfWorkOutOfGame"].Fail("must not be negative");
    std::set<std::string> planets;
    for (const auto& node : root["planetDatas"].Items()) {
        auto data = ReadPlanet(node);
        if (!planets.insert(data.planetId).second)
            node["planetId"].Fail("repeats the planet \"" + data.planetId + "\"");
        // Moved last, because the duplicate check above still reads `data.planetId`.
        database.planetDatas.push_back(std::move(data));
    }
    return database;
}

}  // namespace Meta::IdleResourceMining::Configs
