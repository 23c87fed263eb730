/*
 * Loads baked planet layouts through PlanetLevelFactory, builds one of them and compares the
 * result with the numbers stored in its layout. The fixture joins a run world and its block pool
 * to the block configs read from JSON and to the player and mothership configs that set the spawn
 * heights. Data runs from LoadLayout to Instantiate to the asynchronous build, and the view's
 * creator can be inspected once that build has completed. The last test stays at LoadLayout and
 * expects it to throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Blocks/Configs/PlanetBlocksConfigReader.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/MotherShip/Configs/MotherShipConfig.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/Planet/View/PlanetLayer.h"
#include "Game/Player/Configs/PlayerCreationConfig.h"
#include "PlanetTestWorld.h"
#include "platform/engine/Transform.h"

namespace {

using Game::Planet::Services::PlanetLevelFactory;
using PlanetTests::PlanetTestWorld;

// The run member is declared first and so destroyed last: the fixture drops its own reference to
// the factory before the run world's destructor disposes the pool.
struct LevelFixture {
    PlanetTestWorld run;
    std::shared_ptr<Game::Player::Configs::PlayerCreationConfig> player =
        std::make_shared<Game::Player::Configs::PlayerCreationConfig>();
    std::shared_ptr<Game::MotherShip::Configs::MotherShipConfig> motherShip =
        std::make_shared<Game::MotherShip::Configs::MotherShipConfig>();
    std::shared_ptr<PlanetLevelFactory> factory;

    LevelFixture() {
        auto blocks = std::make_shared<Game::Blocks::Providers::BlocksConfigsProvider>(
            std::make_shared<Game::Blocks::Configs::PlanetBlocksConfig>(
                Game::Blocks::Configs::PlanetBlocksConfigReader::Load(
                    engine::Resources::FilePath("configs/blocks/planet_blocks_config.json"))));
        blocks->Initialize();
        player->departureDescriptor.DepartureDistance = 4.f;
        // The factory is given the same shared config objects, so a test can still change a height
        // after construction and have the next LoadLayout use it.
        motherShip->motherShipSpawnOffset = 9.f;
        factory = std::make_shared<PlanetLevelFactory>(run.pool, nullptr, blocks, player, motherShip);
    }
};

TEST(PlanetLevel, BakedPlanetBuildsItsRingsAroundTheCore) {
    LevelFixture level;
    const auto layout = level.factory->LoadLayout("p_1");
    auto* view = level.factory->Instantiate(layout);
    auto build = level.run.Build(*view);
    ASSERT_TRUE(build.IsCompletedSuccessfully());
    const auto* creator = view->Creator();
    EXPECT_EQ(creator->MaxY(), layout.maxY);
    ASSERT_EQ(creator->Layers().size(), layout.layers.size());
    std::size_t blocks = 0;
    for (const auto& layer : creator->Layers()) {
        ASSERT_FALSE(layer->parts.empty());
        for (const auto& part : layer->parts) {
            const engine::Vector3 at = part->PartTransform()->Position();
            // The distance from the origin in x and y may differ from the ring's radius by up to
            // one block size.
            EXPECT_NEAR(std::hypot(at.x, at.y), layer->radius, layout.blockDesiredSize)
                << layer->GetGameObject()->Name();
            // The baker counted layers in the order the build links them in.
            ASSERT_NE(part->LeftNeighbor.Get(), nullptr);
            // Going left and then right must lead back to the same part, which proves that the two
            // links were set as a pair.
            EXPECT_EQ(part->LeftNeighbor->RightNeighbor.Get(), part.Get());
            for (const auto& lower : part->LowerNeighbors) {
                ASSERT_NE(lower.Get(), nullptr);
                const auto& back = lower->UpperNeighbors;
                // Lower links must be mirrored too: a block that lists another below it has to
                // appear among that block's upper neighbours.
                EXPECT_NE(std::find(back.begin(), back.end(), part), back.end());
            }
            ++blocks;
        }
    }
    EXPECT_EQ(blocks, layout.BlockCount());
    EXPECT_TRUE(creator->IsPlanetCreated());
    EXPECT_NE(view->CorePart(), nullptr);
}

TEST(PlanetLevel, LoadFailsWithThePlanetIdWhenTheShipWouldStartOutsideTheBorder) {
    LevelFixture level;
    level.motherShip->motherShipSpawnOffset = 5.f;
    try {
        level.factory->LoadLayout("p_3");
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below sees nothing but what LoadLayout raised.
        FAIL() << "expected the spawn check to refuse the planet";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Planet \"p_3\""), std::string::npos) << error.what();
    }
    EXPECT_THROW(level.factory->LoadLayout("../configs/x"), std::runtime_error) << "ids cannot leave the folder";
}

}  // namespace
