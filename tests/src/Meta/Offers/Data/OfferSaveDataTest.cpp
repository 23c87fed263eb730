/*
 * Checks the saved state of offers: end times of temporary offers, ids of obtained ones, and the
 * repair of damaged lists on load. Temporary offers live in two lists matched by index, so every
 * update has to keep both the same length. The load test edits the saved JSON text to break that
 * rule and reads it back.
 */
#include "Meta/Data/MetaData.h"
#include "Meta/Offers/Data/OfferSaveData.h"
#include "tests/support/LogCapture.h"
#include "tests/src/Meta/Data/MetaDataTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Meta::Offers::Data::OfferSaveData;

TEST(OfferSaveData, TemporaryOffersKeepTheirTimesInParallel) {
    OfferSaveData offers;
    // Starts at -1 so that the 0 below proves a failed lookup overwrites the output.
    double end = -1;
    EXPECT_FALSE(offers.TryGetTemporaryOfferTimeEnd("bundle", end));
    EXPECT_EQ(end, 0);

    offers.UpdateTemporaryOffer("bundle", 100);
    offers.UpdateTemporaryOffer("gift", 200);
    // A known id keeps its place and only its time changes, so "bundle" stays at index 0 with 150.
    offers.UpdateTemporaryOffer("bundle", 150);
    EXPECT_EQ(offers.TemporaryOfferIds(), (std::vector<std::string>{"bundle", "gift"}));
    EXPECT_EQ(offers.TemporaryOfferTimeEnds(), (std::vector<double>{150, 200}));
    ASSERT_TRUE(offers.TryGetTemporaryOfferTimeEnd("gift", end));
    EXPECT_EQ(end, 200);
}

TEST(OfferSaveData, ObtainedOffersAreListedOnce) {
    OfferSaveData offers;
    offers.AddObtainedOfferId("no_ads");
    offers.AddObtainedOfferId("no_ads");
    EXPECT_TRUE(offers.HasObtainedOfferId("no_ads"));
    EXPECT_FALSE(offers.HasObtainedOfferId("start_bundle"));
    EXPECT_EQ(offers.ObtainedOfferIds().size(), 1u);
}

// A file whose parallel lists differ in length is cut to the shorter one on load,
// so no id is ever read with a missing time.
TEST(OfferSaveData, UnequalParallelListsAreCutToTheShorterOnLoad) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        std::vector<double> times;
        std::vector<std::string> keptIds;
    };
    const std::vector<Case> cases{
        {"more ids than times", {"a", "b", "c"}, {10, 20}, {"a", "b"}},
        {"more times than ids", {"a"}, {10, 20, 30}, {"a"}},
        {"no times", {"a", "b"}, {}, {}},
    };
    for (const auto& c : cases) {
        // Created anew for each case, so exactly one warning line is expected per load.
        Tests::LogCapture log("SaveSystem");
        Meta::Data::MetaData meta;
        // Starts from a valid save and replaces just the two lists, so nothing else in the text
        // can cause the logged line.
        auto json = SaveSystem::Json::parse(MetaDataTests::ToText(meta));
        json["offerSaveData"]["temporaryOfferIds"]["$values"] = c.ids;
        json["offerSaveData"]["temporaryOfferTimeEnds"]["$values"] = c.times;

        auto loaded = MetaDataTests::FromText(json.dump());
        const auto& offers = loaded->OfferData();
        EXPECT_EQ(offers.TemporaryOfferIds(), c.keptIds) << c.name;
        EXPECT_EQ(offers.TemporaryOfferTimeEnds().size(), c.keptIds.size()) << c.name;
        double end = -1;
        EXPECT_FALSE(loaded->TryGetTemporaryOfferTimeEnd("c", end)) << c.name;
        ASSERT_EQ(log.LevelledLines().size(), 1u) << c.name;
        EXPECT_NE(log.LevelledLines()[0].find("temporaryOfferIds"), std::string::npos) << log.LevelledLines()[0];

        // Updating must work on the cut lists too. In the first case "b" survived and its 20
        // becomes 99; in the other two it is added as a new offer.
        loaded->UpdateTemporaryOffer("b", 99);
        double b = 0;
        EXPECT_TRUE(loaded->TryGetTemporaryOfferTimeEnd("b", b)) << c.name;
        EXPECT_EQ(b, 99) << c.name;
    }
}

}  // namespace
