/*
 * Sends a shuttle through ChestContentProcessor once as a rolled drop and once as configured
 * content, and checks that the receiver puts both into the profile's shuttles.
 */
#include "Meta/Chests/Services/ChestContentProcessor.h"
#include "Meta/Chests/Services/ShuttlesChestReceiver.h"
#include "tests/src/Meta/Shuttles/ShuttlesWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ShuttlesChestReceiver, AShuttleFromAChestJoinsTheOwnedShuttles) {
    ShuttlesTests::ShuttlesWorld world;
    auto receiver = std::make_shared<Meta::Chests::Services::ShuttlesChestReceiver>(world.shuttles);
    Meta::Chests::Services::ChestContentProcessor content(world.wallet, nullptr, receiver);
    // The star counts differ, 3 here and 2 for the configured content, so the checks below can
    // tell which call made which shuttle and that they are stored in call order.
    Meta::Chests::Data::DropResult drop;
    drop.ChestId = "epic_chest";
    drop.contentType = Meta::Chests::ContentType::Shuttle;
    drop.ShuttleStars = 3;
    content.AddContent(drop);
    Meta::Chests::Configs::ChestContent configured;
    configured.contentType = Meta::Chests::ContentType::Shuttle;
    configured.ShuttleStars = 2;
    content.AddContent(configured);

    const auto& owned = world.Profile()->MetaData().ShuttleDatas();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->StarsCount(), 3);
    EXPECT_EQ(owned[1]->StarsCount(), 2);
}

}  // namespace
