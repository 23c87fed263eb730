/*
 * Checks how level layouts are written to text, read back, and loaded by planet id from a folder.
 * Write rounds numbers, Read turns parsed text into a layout, and LoadLevel adds checks on the
 * content and keeps levels it has read. Prefetch may read a level ahead of time, but LoadLevel
 * still has to answer with what the file holds at that moment. Tests that load levels put them in
 * a temporary folder and pass its path, in place of the default assets folder.
 */
#include "Game/Planet/Data/LevelLayoutReader.h"
#include "Game/Planet/Data/LevelLayoutWriter.h"
#include "Infrastructure/Configs/ConfigError.h"

#include "tests/src/Game/Planet/Data/RingLayouts.h"
#include "tests/support/TempDir.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Game::Planet::Data::LevelLayoutReader;
using Game::Planet::Data::LevelLayoutWriter;
using Infrastructure::Configs::ConfigError;
using Infrastructure::Configs::ConfigNode;

TEST(LevelLayoutFile, WritesStablyAndReadsBack) {
    auto layout = Tests::RingLayout({6, 6, 4});
    // Numbers keep four decimals: 1.23456789 is read back as 1.2346, and -0.00001 rounds to a
    // plain 0 with no minus sign.
    layout.layers[1].blocksTRSData[2].pos = {1.23456789f, -0.00001f, 0.f};
    layout.layers[1].blocksTRSData[2].rot = {0.f, 0.f, 0.7071068f, 0.7071068f};
    layout.maxY = 10.f;
    layout.outerRadius = 10.25f;
    layout.coreConfig = 101;
    std::string text = LevelLayoutWriter::Write(layout);
    auto read = LevelLayoutReader::Read(ConfigNode::Parse("t.json", text));
    // The texts are compared, not the layouts, because the first write has already dropped digits.
    // Writing the rounded values again must change nothing.
    EXPECT_EQ(LevelLayoutWriter::Write(read), text);
    EXPECT_EQ(read.planetId, "t");
    EXPECT_EQ(read.coreConfig, 101);
    EXPECT_EQ(read.layers.size(), 3u);
    const auto& block = read.layers[1].blocksTRSData[2];
    EXPECT_FLOAT_EQ(block.pos.x, 1.2346f);
    EXPECT_EQ(block.pos.y, 0.f);
    EXPECT_FLOAT_EQ(block.rot.z, 0.7071f);
    EXPECT_EQ(block.leftNeighbor, layout.layers[1].blocksTRSData[2].leftNeighbor);
    EXPECT_EQ(block.upperNeighbors, layout.layers[1].blocksTRSData[2].upperNeighbors);
    EXPECT_EQ(text.find("-0.0"), std::string::npos);
}

TEST(LevelLayoutFile, RefusesBadFiles) {
    Tests::TempDir dir;
    auto layout = Tests::RingLayout({5, 3});
    layout.planetId = "p_7";
    // The outer ring has five blocks, numbered 0 to 4, so index 9 points at no block.
    layout.layers[0].blocksTRSData[4].leftNeighbor = {0, 9};
    auto bad = dir.Write("p_7.json", LevelLayoutWriter::Write(layout));
    try {
        LevelLayoutReader::LoadLevel("p_7", dir.Path().string());
        FAIL() << "accepted a bad neighbour";
    } catch (const std::runtime_error& e) {
        std::string what = e.what();
        // rfind with position 0 tests only the start of the message, which must give the path,
        // then the planet and the layer.
        EXPECT_EQ(what.rfind(bad + ": Planet \"p_7\": layer 0", 0), 0u) << what;
    }

    layout = Tests::RingLayout({5, 3});
    layout.planetId = "p_8";
    // The file name says p_9 while the layout inside says p_8, and the load refuses it.
    dir.Write("p_9.json", LevelLayoutWriter::Write(layout));
    EXPECT_THROW(LevelLayoutReader::LoadLevel("p_9", dir.Path().string()), std::runtime_error);

    // The position has two numbers where three are needed. The planetId "s" also differs from the
    // file name, but the error expected below is the one for the position.
    dir.Write("short.json", R"({"planetId": "s", "textureSize": 32, "blockDesiredSize": 0.34, "blockAddRotation": 270,
        "coreSize": 1.5, "coreConfig": 100, "maxY": 1, "outerRadius": 1.2,
        "layers": [{"config": 1, "layerTexture": "x", "radius": 1, "blocksTRSData": [
            {"pos": [0, 1], "scale": 1, "rot": [0, 0, 0, 1], "leftNeighbor": [0, 0], "rightNeighbor": [0, 0],
             "upperNeighbors": [], "lowerNeighbors": []}]}]})");
    try {
        LevelLayoutReader::LoadLevel("short", dir.Path().string());
        FAIL() << "accepted a two-number position";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.Pointer(), "/layers/0/blocksTRSData/0/pos");
    }
    EXPECT_THROW(LevelLayoutReader::LoadLevel("absent", dir.Path().string()), ConfigError);
}

TEST(LevelLayoutFile, AKeptOrPrefetchedLevelGivesWayToAChangedFile) {
    Tests::TempDir dir;
    auto layout = Tests::RingLayout({5, 3});
    layout.planetId = "p_5";
    layout.maxY = 10.f;
    dir.Write("p_5.json", LevelLayoutWriter::Write(layout));
    EXPECT_EQ(LevelLayoutReader::LoadLevel("p_5", dir.Path().string()).maxY, 10.f);
    EXPECT_EQ(LevelLayoutReader::LoadLevel("p_5", dir.Path().string()).maxY, 10.f) << "kept, given again";

    // Same length, other text: read again.
    layout.maxY = 20.f;
    dir.Write("p_5.json", LevelLayoutWriter::Write(layout));
    EXPECT_EQ(LevelLayoutReader::LoadLevel("p_5", dir.Path().string()).maxY, 20.f);

    // The prefetch is asked for while the file says 20, and the file changes before the load. The
    // load must give 30, not the level read ahead.
    LevelLayoutReader::Prefetch("p_5", dir.Path().string());
    layout.maxY = 30.f;
    dir.Write("p_5.json", LevelLayoutWriter::Write(layout));
    EXPECT_EQ(LevelLayoutReader::LoadLevel("p_5", dir.Path().string()).maxY, 30.f) << "the file changed after the read";

    // A kept level is given only while its file holds exactly its text.
    const std::string text = LevelLayoutWriter::Write(layout);
    // One extra newline means the file no longer matches the kept text, but it still parses to the
    // same level.
    dir.Write("p_5.json", text + "\n");
    EXPECT_EQ(LevelLayoutReader::LoadLevel("p_5", dir.Path().string()).maxY, 30.f) << "longer file, same level";
    layout.maxY = 40.f;
    // Half a text is not valid JSON. The load must report that and not fall back on the level kept
    // from before.
    dir.Write("p_5.json", LevelLayoutWriter::Write(layout).substr(0, text.size() / 2));
    EXPECT_THROW(LevelLayoutReader::LoadLevel("p_5", dir.Path().string()), ConfigError) << "cut short";
    std::filesystem::remove(dir.Path() / "p_5.json");
    EXPECT_THROW(LevelLayoutReader::LoadLevel("p_5", dir.Path().string()), ConfigError) << "gone";
    dir.Write("p_5.json", LevelLayoutWriter::Write(layout));

    // A prefetch of a bad or absent level leaves the report to the load.
    LevelLayoutReader::Prefetch("../p_5", dir.Path().string());
    LevelLayoutReader::Prefetch("absent", dir.Path().string());
    EXPECT_THROW(LevelLayoutReader::LoadLevel("absent", dir.Path().string()), ConfigError);
    layout.layers[0].blocksTRSData[4].leftNeighbor = {0, 9};
    dir.Write("p_5.json", LevelLayoutWriter::Write(layout));
    // The file parses but has a bad neighbour index. The prefetch stays quiet, and the load that
    // follows throws.
    LevelLayoutReader::Prefetch("p_5", dir.Path().string());
    EXPECT_THROW(LevelLayoutReader::LoadLevel("p_5", dir.Path().string()), std::runtime_error);
}

TEST(LevelLayoutFile, PlanetIdsCannotLeaveTheLevelsFolder) {
    EXPECT_EQ(LevelLayoutReader::LevelFile("p_1"), engine::Resources::AssetsRoot() + "/levels/p_1.json")
        << "in the assets folder, whatever the working folder";
    // The id becomes part of a file name, so an empty id and ids with slashes, backslashes, dots
    // or spaces are refused before a path is built from them.
    for (const char* id : {"", "../p_1", "a/b", "a\\b", ".", "p 1"})
        EXPECT_THROW(LevelLayoutReader::LevelFile(id), std::runtime_error) << id;
}

}  // namespace
