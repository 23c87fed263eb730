/*
 * Writes a layout as JSON text with the keys that LevelLayoutReader::Read expects. The outer
 * structure is laid out by hand, one field or block to a line, while the values are produced by
 * the JSON library. Floats pass through Round first, so tiny differences between bakes do not show
 * up in the file.
 */
#include "Game/Planet/Data/LevelLayoutWriter.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace Game::Planet::Data {

using Json = nlohmann::ordered_json;

namespace {

Json Neighbor(NeighborData n) { return Json::array({n.layerIndex, n.blockIndex}); }

Json Neighbors(const std::vector<NeighborData>& list) {
    Json out = Json::array();
    for (auto n : list) out.push_back(Neighbor(n));
    return out;
}

Json Block(const SavedBlockTRS& b) {
    auto r = LevelLayoutWriter::Round;
    // The ordered JSON type keeps keys in the order they are added here, so blocks come out with
    // the same key order.
    Json j;
    j["pos"] = Json::array({r(b.pos.x), r(b.pos.y), r(b.pos.z)});
    j["scale"] = r(b.scale);
    j["rot"] = Json::array({r(b.rot.x), r(b.rot.y), r(b.rot.z), r(b.rot.w)});
    j["leftNeighbor"] = Neighbor(b.leftNeighbor);
    j["rightNeighbor"] = Neighbor(b.rightNeighbor);
    j["upperNeighbors"] = Neighbors(b.upperNeighbors);
    j["lowerNeighbors"] = Neighbors(b.lowerNeighbors);
    return j;
}

}  // namespace

// Rounds to four decimals in double: 0.34f widens to about 0.34000000358 and comes back as 0.34. A
// value such as -0.00001 rounds to negative zero, which the return turns into plain zero.
double LevelLayoutWriter::Round(float value) {
    double v = std::round(static_cast<double>(value) * 1e4) / 1e4;
    return v == 0.0 ? 0.0 : v;  // no "-0.0" in the files
}

std::string LevelLayoutWriter::Write(const LevelLayout& layout) {
    std::ostringstream out;
    // Ends with a comma, so it suits only keys that another key follows; "layers" closes the
    // object and is written separately.
    auto field = [&](const char* name, const Json& value) { out << "  \"" << name << "\": " << value.dump() << ",\n"; };
    out << "{\n";
    field("planetId", layout.planetId);
    field("textureSize", Round(layout.textureSize));
    field("blockDesiredSize", Round(layout.blockDesiredSize));
    field("blockAddRotation", Round(layout.blockAddRotation));
    field("coreSize", Round(layout.coreSize));
    field("coreConfig", layout.coreConfig);
    field("maxY", Round(layout.maxY));
    field("outerRadius", Round(layout.outerRadius));
    out << "  \"layers\": [";
    for (std::size_t l = 0; l < layout.layers.size(); ++l) {
        const auto& layer = layout.layers[l];
        // The separator goes before each layer except the first, which leaves no trailing comma,
        // as JSON requires. Blocks below do the same.
        out << (l ? ",\n" : "\n") << "    {\n";
        out << "      \"config\": " << layer.config << ",\n";
        out << "      \"layerTexture\": " << Json(layer.layerTexture).dump() << ",\n";
        out << "      \"radius\": " << Json(Round(layer.radius)).dump() << ",\n";
        out << "      \"blocksTRSData\": [";
        for (std::size_t b = 0; b < layer.blocksTRSData.size(); ++b)
            out << (b ? ",\n" : "\n") << "        " << Block(layer.blocksTRSData[b]).dump();
        // With no blocks the bracket closes at once as "[]"; otherwise it goes on its own line,
        // under the blocks.
        out << (layer.blocksTRSData.empty() ? "]\n" : "\n      ]\n") << "    }";
    }
    out << (layout.layers.empty() ? "]\n" : "\n  ]\n") << "}\n";
    return out.str();
}

}  // namespace Game::Planet::Data
