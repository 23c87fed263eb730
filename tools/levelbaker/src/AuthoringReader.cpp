/*
 * Turns one planet's JSON file into a PlanetAuthoring, stopping at the first bad value through
 * Fail on the node that holds it. Plain numbers are read first, then the optional curve, then the
 * bands in file order, which LayoutBaker takes to be outermost first. Checks here cover single
 * values and lists; whether the rings fit together is decided in LayoutBaker::Bake.
 */
#include "AuthoringReader.h"

#include "Infrastructure/Configs/ConfigNode.h"

#include <filesystem>

namespace LevelBaker {

using Infrastructure::Configs::ConfigNode;

PlanetAuthoring AuthoringReader::Load(const std::string& path) {
    auto root = ConfigNode::Load(path);
    root.RejectUnknown({"id", "creationData", "textureSize", "blockDesiredSize", "blockPosOffset", "desiredSizeCoef",
                        "rOffset", "blockAddRotation", "coreSize", "offsetFromCore", "coreConfig", "curve",
                        "curveAmplitude"});
    PlanetAuthoring a;
    a.id = root["id"].String();
    if (a.id != std::filesystem::path(path).stem().string())
        root["id"].Fail("must match the file name \"" + std::filesystem::path(path).filename().string() + "\"");
    // Each optional number is passed its own current value as the fallback, so the defaults live
    // only in PlanetAuthoring's initialisers.
    a.textureSize = root.Float("textureSize", a.textureSize);
    a.blockDesiredSize = root.Float("blockDesiredSize", a.blockDesiredSize);
    a.blockPosOffset = root.Float("blockPosOffset", a.blockPosOffset);
    a.desiredSizeCoef = root.Float("desiredSizeCoef", a.desiredSizeCoef);
    a.rOffset = root.Float("rOffset", a.rOffset);
    a.blockAddRotation = root.Float("blockAddRotation", a.blockAddRotation);
    a.coreSize = root.Float("coreSize", a.coreSize);
    a.offsetFromCore = root.Float("offsetFromCore", a.offsetFromCore);
    a.coreConfig = root["coreConfig"].Int();
    a.curveAmplitude = root.Float("curveAmplitude", a.curveAmplitude);
    if (root.Has("curve")) {
        // Starting at -1 lets the first keyframe sit at time 0. Strictly rising times matter to
        // LayoutBaker, whose interpolation divides by the difference between two neighbouring
        // times.
        float lastTime = -1.f;
        for (const auto& key : root["curve"].Items()) {
            auto pair = key.Items();
            if (pair.size() != 2) key.Fail("expected [time, value]");
            float time = pair[0].Float();
            if (time <= lastTime) pair[0].Fail("keyframe times must rise");
            lastTime = time;
            a.curve.emplace_back(time, pair[1].Float());
        }
    }
    auto bands = root["creationData"];
    for (const auto& node : bands.Items()) {
        node.RejectUnknown({"config", "layersCount", "offsetBeforeLayer", "textureGradientSpeed", "layerSprites"});
        PlanetCreationData band;
        band.config = node["config"].Int();
        band.layersCount = node.Int("layersCount", 1);
        if (band.layersCount < 1) node["layersCount"].Fail("must be at least 1");
        band.offsetBeforeLayer = node.Float("offsetBeforeLayer", 0.f);
        if (band.offsetBeforeLayer < 0.f) node["offsetBeforeLayer"].Fail("must not be negative");
        band.textureGradientSpeed = node.Float("textureGradientSpeed", 1.f);
        for (const auto& sprite : node["layerSprites"].Items()) band.layerSprites.push_back(sprite.String());
        // LayoutBaker picks a ring's sprite by index modulo the size of this list, so an empty one
        // would mean a division by zero there.
        if (band.layerSprites.empty()) node["layerSprites"].Fail("needs at least one sprite");
        a.creationData.push_back(std::move(band));
    }
    if (a.creationData.empty()) bands.Fail("needs at least one band");
    return a;
}

}  // namespace LevelBaker
