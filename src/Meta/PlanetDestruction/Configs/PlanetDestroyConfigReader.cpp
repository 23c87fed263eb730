/*
 * Turns the destruction asset into a config object in three steps: unknown keys are checked for,
 * top-level values are read over the defaults and range-checked, and then the planet records are
 * read one by one. Load merely adds the file access, so Read can also be used on a node obtained
 * elsewhere.
 */
#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfigReader.h"

namespace Meta::PlanetDestruction::Configs {

using Infrastructure::Configs::ConfigNode;

PlanetDestroyConfig PlanetDestroyConfigReader::Load(const std::string& path) { return Read(ConfigNode::Load(path)); }

PlanetDestroyConfig PlanetDestroyConfigReader::Read(const ConfigNode& node) {
    // Since an omitted field quietly keeps its default, a misspelled key would otherwise go
    // unnoticed. A new config field must be added to this list as well as read below.
    node.RejectUnknown({"timeToCountRewardedResources", "multiplyRewardAdPlacementName", "rewardedMultiplier",
                        "destroyPlanetViewDuration", "coreResourceConfig", "planetDestroyDatas",
                        "destroyRewardHeaderText", "destroiedRewardHeaderText"});
    PlanetDestroyConfig c;
    c.timeToCountRewardedResources = node.Float("timeToCountRewardedResources", c.timeToCountRewardedResources);
    c.multiplyRewardAdPlacementName = node.String("multiplyRewardAdPlacementName", c.multiplyRewardAdPlacementName);
    c.rewardedMultiplier = node.Int("rewardedMultiplier", c.rewardedMultiplier);
    c.destroyPlanetViewDuration = node.Float("destroyPlanetViewDuration", c.destroyPlanetViewDuration);
    c.coreResourceConfig = node.String("coreResourceConfig", c.coreResourceConfig);
    c.destroyRewardHeaderText = node.String("destroyRewardHeaderText", c.destroyRewardHeaderText);
    c.destroiedRewardHeaderText = node.String("destroiedRewardHeaderText", c.destroiedRewardHeaderText);
    // The defaults (3600, 2 and 1) pass these three checks, so a failure means the asset itself
    // holds the bad value.
    if (c.timeToCountRewardedResources < 0.f) node["timeToCountRewardedResources"].Fail("must not be negative");
    // A multiplier of 1 leaves a reward as it is; 0 would wipe it out.
    if (c.rewardedMultiplier < 1) node["rewardedMultiplier"].Fail("must be at least 1");
    if (c.destroyPlanetViewDuration < 0.f) node["destroyPlanetViewDuration"].Fail("must not be negative");
    if (node.Has("planetDestroyDatas")) {
        for (const ConfigNode& item : node["planetDestroyDatas"].Items()) {
            item.RejectUnknown({"PlanetId", "CoreResource", "HardCostToDestroyPlanet"});
            PlanetDestroyData data;
            data.PlanetId = item["PlanetId"].String();
            // Optional: without it the record keeps an empty item id and an amount of 0.
            if (item.Has("CoreResource")) {
                const ConfigNode core = item["CoreResource"];
                core.RejectUnknown({"itemId", "amount"});
                data.CoreResource.itemId = core["itemId"].String();
                data.CoreResource.amount = core.Double("amount", 0);
                if (data.CoreResource.amount < 0) core["amount"].Fail("must not be negative");
            }
            data.HardCostToDestroyPlanet = item.Int("HardCostToDestroyPlanet", 0);
            if (data.HardCostToDestroyPlanet < 0) item["HardCostToDestroyPlanet"].Fail("must not be negative");
            // Records keep the asset's order, which decides the lookup when an id occurs twice.
            c.planetDestroyDatas.push_back(std::move(data));
        }
    }
    return c;
}

}  // namespace Meta::PlanetDestruction::Configs
