/*
 * Builds the planet list from a config node, one entry per item and in the file's order. The id,
 * angle and distance are read without a fallback, while the root scale and the icons may be left
 * out. Range checks follow right after the reads, so a failure is raised on the node that holds
 * the bad value.
 */
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfigReader.h"

#include "platform/engine/SpriteLibrary.h"

namespace Meta::GlobalMap::Configs {

using Infrastructure::Configs::ConfigNode;

GlobalMapPlanetsDataConfig GlobalMapPlanetsDataConfigReader::Load(const std::string& path) {
    return Read(ConfigNode::Load(path));
}

GlobalMapPlanetsDataConfig GlobalMapPlanetsDataConfigReader::Read(const ConfigNode& node) {
    node.RejectUnknown({"planetsData"});
    GlobalMapPlanetsDataConfig config;
    const auto items = node["planetsData"].Items();
    if (items.empty()) node["planetsData"].Fail("must hold at least one planet");
    for (const ConfigNode& item : items) {
        item.RejectUnknown({"id", "angle", "distanceFromCenter", "planetRootScale", "resourceIcons"});
        Data::GlobalMapPlanetData data;
        data.id = item["id"].String();
        if (data.id.empty()) item["id"].Fail("must name a planet");
        data.angle = item["angle"].Int();
        data.distanceFromCenter = item["distanceFromCenter"].Float();
        // Zero passes and puts the planet at the map's centre, as the distance multiplies both the
        // cosine and the sine.
        if (data.distanceFromCenter < 0.f) item["distanceFromCenter"].Fail("must not be negative");
        data.planetRootScale = item.Float("planetRootScale", data.planetRootScale);
        // An omitted scale keeps its default of 1 and passes.
        if (data.planetRootScale <= 0.f) item["planetRootScale"].Fail("must be above 0");
        // Tested first, so a planet without the key keeps an empty icon list.
        if (item.Has("resourceIcons"))
            for (const ConfigNode& icon : item["resourceIcons"].Items())
                data.resourceIcons.push_back(engine::SpriteLibrary::Get(icon.String()));
        config.planetsData.push_back(std::move(data));
    }
    return config;
}

}  // namespace Meta::GlobalMap::Configs
