/*
 * Checks the shipped planet database and the ten level files against the rules the game content
 * has to keep. The database tests look at order, prices and rewards, while the level tests walk
 * layers and blocks to check sizes, spacing, neighbour links and block kinds. Level files are
 * reached through Level, which keeps each loaded layout for later tests. Planet number n is tied
 * to its level by the id "p_n", so the two sets of files have to use the same ids.
 */
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "Game/Planet/Data/LevelLayoutReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using Game::Planet::Configs::PlanetsDataBaseReader;
using Game::Planet::Data::LevelLayout;
using Game::Planet::Data::LevelLayoutReader;

// Levels are large; each is read once per test run.
const LevelLayout& Level(const std::string& id) {
    // References into a std::map stay valid when more levels are added, so callers may hold one
    // while loading others. If LoadLevel throws, nothing is stored and the next call tries again.
    static std::map<std::string, LevelLayout> cache;
    auto it = cache.find(id);
    if (it == cache.end()) it = cache.emplace(id, LevelLayoutReader::LoadLevel(id)).first;  // validates neighbours
    return it->second;
}
using Meta::Currency::Data::GameResourceType;
using Meta::Modules::Data::RollModuleType;

TEST(PlanetContent, DatabaseHoldsTenPlanetsInPlayOrder) {
    auto db = PlanetsDataBaseReader::Load();
    ASSERT_EQ(db.Planets().size(), 10u);
    std::set<std::string> ids, names;
    for (std::size_t i = 0; i < db.Planets().size(); ++i) {
        const auto& p = *db.Planets()[i];
        SCOPED_TRACE(p.id);
        EXPECT_EQ(p.id, "p_" + std::to_string(i + 1));
        // insert reports false for a value already in the set, which is how a repeated id or name
        // is caught.
        EXPECT_TRUE(ids.insert(p.id).second);
        EXPECT_TRUE(names.insert(p.planetName).second);
        EXPECT_FALSE(p.planetName.empty());
        EXPECT_EQ(p.hardCostToPlayCompleted, 10.0 * static_cast<double>(i + 1));
        // The first completion pays the field named "repeated".
        EXPECT_EQ(p.experienceForRepeatedCoreDestroy, 100 * static_cast<int32_t>(i + 1));
        EXPECT_LT(p.experienceForFirstCoreDestroy, p.experienceForRepeatedCoreDestroy);
        ASSERT_EQ(p.walletRewards.size(), 1u);
        EXPECT_EQ(p.walletRewards[0].resourceType, GameResourceType::Coins);
        // Finishing a planet pays exactly the price of the next: p_1 pays the 500 coins that p_2
        // costs. The last planet has no successor to compare with.
        if (i + 1 < db.Planets().size()) {
            EXPECT_EQ(p.walletRewards[0].value, db.Planets()[i + 1]->softCostToOpen);
        }
        if (i > 0) {
            EXPECT_GT(p.softCostToOpen, db.Planets()[i - 1]->softCostToOpen);
        }
        EXPECT_EQ(p.rollModuleData.count, 1);
        // i counts from zero, so p_1 to p_4 give common rolls, p_5 to p_8 rare ones, and p_9 and
        // p_10 epic ones.
        auto roll = i < 4 ? RollModuleType::RollCommon : i < 8 ? RollModuleType::RollRare : RollModuleType::RollEpic;
        EXPECT_EQ(p.rollModuleData.rollType, roll);
    }
    EXPECT_EQ(db.GetIndex("p_1"), 0);
    EXPECT_EQ(db.Planets()[0]->softCostToOpen, 0.0);
    EXPECT_EQ(db.GetPlanet("p_2")->softCostToOpen, 500.0);
    EXPECT_EQ(db.GetPlanet("p_10")->softCostToOpen, 350000.0);
}

TEST(PlanetContent, EveryPlanetHasAValidLevel) {
    auto db = PlanetsDataBaseReader::Load();
    std::size_t previous = 0;
    for (const auto& id : db.GetPlanetIds()) {
        SCOPED_TRACE(id);
        const auto& level = Level(id);
        std::size_t blocks = level.BlockCount();
        // Each level must hold more blocks than the one before. Starting from 0 also makes an
        // empty first level fail.
        EXPECT_GT(blocks, previous);
        previous = blocks;
        EXPECT_GE(level.layers.size(), 4u);
        EXPECT_GT(level.outerRadius, level.maxY);
        EXPECT_GE(level.coreConfig, 100);
        EXPECT_LE(level.coreConfig, 103);
        for (const auto& layer : level.layers) {
            EXPECT_GE(layer.config, 1);
            EXPECT_LE(layer.config, 10);
            EXPECT_FALSE(layer.layerTexture.empty());
        }
    }
    auto first = Level("p_1").BlockCount();
    auto last = Level("p_10").BlockCount();
    EXPECT_NEAR(static_cast<double>(first), 600.0, 100.0);
    EXPECT_NEAR(static_cast<double>(last), 6000.0, 500.0);
}

// Distance from the planet's centre at the origin; z plays no part.
float Radius(const Game::Planet::Data::SavedBlockTRS& b) { return std::hypot(b.pos.x, b.pos.y); }

// Checked on the files themselves, independent of how the baker computes them.
TEST(PlanetContent, LevelGeometryIsSound) {
    for (int n = 1; n <= 10; ++n) {
        std::string id = "p_" + std::to_string(n);
        SCOPED_TRACE(id);
        const auto& level = Level(id);
        const float size = level.blockDesiredSize;
        const float eps = 2e-3f;  // the files keep four decimals
        float highest = -1e9f;
        for (std::size_t s = 0; s < level.layers.size(); ++s) {
            const auto& layer = level.layers[s];
            // Each collider reaches half a block size from its ring, so two rings need a full size
            // between them. The innermost ring is measured against the core's radius instead, half
            // of coreSize.
            if (s + 1 < level.layers.size()) {
                // Stored outermost first; neighbouring rings leave room for a whole collider.
                EXPECT_GE(layer.radius - level.layers[s + 1].radius, size - eps) << "layer " << s;
            } else {
                EXPECT_GE(layer.radius - size * 0.5f, level.coreSize * 0.5f - eps) << "innermost ring hits the core";
            }
            for (std::size_t b = 0; b < layer.blocksTRSData.size(); ++b) {
                const auto& block = layer.blocksTRSData[b];
                highest = std::max(highest, block.pos.y);
                EXPECT_NEAR(Radius(block), layer.radius, eps);
                // The left neighbour is looked up in the block's own ring, so gap is the distance
                // between two adjacent centres.
                const auto& left = layer.blocksTRSData[static_cast<std::size_t>(block.leftNeighbor.blockIndex)];
                float gap = std::hypot(left.pos.x - block.pos.x, left.pos.y - block.pos.y);
                float side = block.scale * level.textureSize / 128.f;
                EXPECT_GE(gap, size - eps) << "colliders overlap along layer " << s;
                // A sprite reaches half its side from its centre. With side equal to gap the two
                // sprites just meet; at twice the gap each reaches the other's centre, which is
                // the upper limit.
                EXPECT_GE(side, gap) << "sprites leave a gap in layer " << s;
                EXPECT_LE(side, 2.f * gap) << "sprites reach past their neighbours in layer " << s;
                // Every block touches the rings beside it, so damage views can find their sides.
                EXPECT_EQ(block.upperNeighbors.empty(), s == 0) << "layer " << s << " block " << b;
                EXPECT_EQ(block.lowerNeighbors.empty(), s + 1 == level.layers.size())
                    << "layer " << s << " block " << b;
                for (const auto& up : block.upperNeighbors) {
                    // Upper means further out, which is the layer stored just before this one.
                    const auto& outer = level.layers[s - 1].blocksTRSData[static_cast<std::size_t>(up.blockIndex)];
                    EXPECT_EQ(up.layerIndex, static_cast<int32_t>(s - 1));  // sorted order is the stored order here
                    EXPECT_LT(std::hypot(outer.pos.x - block.pos.x, outer.pos.y - block.pos.y), 2.f * (size + 0.1f));
                }
                // Stops at the first block with a failure, since one bad rule could otherwise be
                // reported for thousands of blocks. The remaining levels then go unchecked.
                if (HasFailure()) return;
            }
        }
        EXPECT_NEAR(level.maxY, highest, eps);
        // The ship starts above maxY and the level border sits 2.9 above it.
        EXPECT_LE(level.outerRadius + 1.f, level.maxY + 2.9f);
    }
}

// The authored bands (outermost first) and core of each planet, as planned.
TEST(PlanetContent, LevelsUseThePlannedBlockKinds) {
    const std::vector<std::pair<std::vector<int32_t>, int32_t>> plan{
        {{1, 1, 2, 1}, 100}, {{1, 2, 4, 2}, 100}, {{1, 4, 3, 2}, 101}, {{3, 2, 5, 4}, 101},  {{3, 4, 5, 6}, 101},
        {{3, 7, 4, 6}, 102}, {{6, 5, 8, 7}, 102}, {{6, 9, 5, 8}, 102}, {{10, 7, 9, 8}, 103}, {{10, 9, 7, 10}, 103},
    };
    for (std::size_t i = 0; i < plan.size(); ++i) {
        std::string id = "p_" + std::to_string(i + 1);
        SCOPED_TRACE(id);
        const auto& level = Level(id);
        // Layers of one kind in a row become one entry, and the plan is shortened in the same way:
        // {1, 1, 2, 1} becomes {1, 2, 1}. The last 1 stays because only direct neighbours are
        // compared, so the order of the bands is still checked.
        std::vector<int32_t> bands;
        for (const auto& layer : level.layers)
            if (bands.empty() || bands.back() != layer.config) bands.push_back(layer.config);
        // Adjacent bands of one kind (p_1's outer two) read as one.
        std::vector<int32_t> expected;
        for (auto b : plan[i].first)
            if (expected.empty() || expected.back() != b) expected.push_back(b);
        EXPECT_EQ(bands, expected);
        EXPECT_EQ(level.coreConfig, plan[i].second);
    }
}

}  // namespace
