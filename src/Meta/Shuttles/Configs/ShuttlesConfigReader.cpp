/*
 * Turns the authored data asset into a ShuttlesConfig. Load opens the asset and passes its root to
 * Read, which also works on a root obtained elsewhere. Read takes the plain values, then the two
 * tables row by row, checking them as it goes. The prefabs do not come from the data: they are
 * made last, from the view templates in code.
 */
#include "Meta/Shuttles/Configs/ShuttlesConfigReader.h"

#include "Meta/Shuttles/View/ShuttleProgressViewTemplate.h"
#include "Meta/Shuttles/View/ShuttleViewTemplate.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Prefab.h"

#include <set>

namespace Meta::Shuttles::Configs {

ShuttlesConfig ShuttlesConfigReader::Load(const std::string& path) {
    return Read(engine::DataAsset::Read(path).Root());
}

ShuttlesConfig ShuttlesConfigReader::Read(const engine::DataNode& root) {
    ShuttlesConfig config;
    // The fallback is the value the fresh config already holds, so the default prefixes are
    // defined in ShuttlesConfig alone.
    config.slotIdPrefix = root.String("slotIdPrefix", config.slotIdPrefix);
    config.shuttleIdPrefix = root.String("shuttleIdPrefix", config.shuttleIdPrefix);
    config.hardCostForSlot = root["hardCostForSlot"].Double();
    if (config.hardCostForSlot < 0) root["hardCostForSlot"].Fail("must not be negative");
    config.shouldSortShuttlesToMin = root.Bool("shouldSortShuttlesToMin", false);
    // Row order carries the meaning: the first row is for 1 star, the second for 2, because the
    // lookup indexes by stars - 1. A row inserted in the middle shifts the look and multiplier of
    // every higher star count.
    for (const auto& row : root["infoToStars"].Items()) {
        ShuttleInfoToStars info;
        info.Multiplier = row["Multiplier"].Float();
        info.Icon = row["Icon"].String();
        info.Color = row.Color("Color", engine::Color::White());
        config.infoToStars.push_back(std::move(info));
    }
    // Stars go from 1 to the table's length: an empty table leaves no valid shuttle.
    if (config.infoToStars.empty()) root["infoToStars"].Fail("needs at least one row");
    // The movement data lookup returns the first match, so a second row for the same planet could
    // never be reached.
    std::set<std::string> planets;
    for (const auto& item : root["shuttleToPlanetMovementDatas"].Items()) {
        ShuttlePlanetMovementData data(item["PlanetId"].String());
        if (!planets.insert(data.PlanetId).second)
            item["PlanetId"].Fail("repeats the planet \"" + data.PlanetId + "\"");
        // Both vectors are offsets, added later to the current position of the mothership or the
        // planet.
        data.StartPositionFromMotherShip = item["StartPositionFromMotherShip"].Vec3();
        data.TargetPositionFromPlanet = item["TargetPositionFromPlanet"].Vec3();
        config.shuttleToPlanetMovementDatas.push_back(std::move(data));
    }
    // These fallbacks repeat the member initializers in ShuttlesConfig; a changed default has to
    // be changed in both places.
    config.progressValueToPlanetPosition = root.Float("progressValueToPlanetPosition", 0.5f);
    config.progressValueToStartTurnToStart = root.Float("progressValueToStartTurnToStart", 0.45f);
    config.progressValueToEndTurnToStart = root.Float("progressValueToEndTurnToStart", 0.55f);
    config.shuttleViewPrefab = std::make_shared<engine::Prefab>(View::ShuttleViewTemplate::DraggablePath,
                                                                &View::ShuttleViewTemplate::BuildDraggable);
    config.shuttleProgressViewPrefab = std::make_shared<engine::Prefab>(View::ShuttleProgressViewTemplate::Path,
                                                                        &View::ShuttleProgressViewTemplate::Build);
    return config;
}

}  // namespace Meta::Shuttles::Configs
