/*
 * Compares the text written for several save classes byte for byte with stored files, then reads
 * those files back. Each case hides its class behind two functions, one that fills and writes an
 * object and one that reads and rewrites a text, so a single loop serves all of them. The second
 * test looks at the loaded objects themselves, since equal bytes alone do not show which classes
 * and values were created.
 */
#include "tests/packages/savesystem/SaveTestSupport.h"
#include "tests/packages/savesystem/Shapes/ShapeProfile.h"

#include <cstdlib>
#include <functional>

namespace SaveSystemTests {
namespace {

// Relative, so the tests have to run from the folder that contains "tests".
const fs::path GoldenDir = "tests/packages/savesystem/golden";

struct GoldenCase {
    const char* file;
    std::function<std::string()> write;                     // text of a filled object
    std::function<std::string(const std::string&)> reload;  // text after a read and a write
};

// T has to be named at the call, because it can't be deduced from a lambda passed as a
// std::function.
template <class T>
GoldenCase Case(const char* file, std::function<void(T&)> fill) {
    // The fill function is captured by value, since the returned case outlives this call.
    return {file,
            [fill] {
                T object;
                fill(object);
                return ToText(object);
            },
            [](const std::string& text) { return ToText(*FromText<T>(text)); }};
}

// Built anew for each case that takes a part of it, so FillProfile has to produce the same content
// every time. Other counts here mean other golden files.
ShapeProfile SmallProfile() {
    ShapeProfile p;
    FillProfile(p, 6, 3, 3);
    return p;
}

std::vector<GoldenCase> Cases() {
    return {
        // Object: numbers of every width, null and set text, an inherited nested container.
        Case<TestPlayer>("Object.sav", [](TestPlayer& o) { o = std::move(SmallProfile().player); }),
        Case<TestPlayer>("ObjectDefaults.sav", [](TestPlayer&) {}),
        // Lists of text, of objects with a nullable nested object, an enum, polymorphic entries.
        Case<TestMeta>("List.sav", [](TestMeta& o) { o = std::move(SmallProfile().meta); }),
        // Dictionary of dictionaries, kept in insertion order (not sorted).
        Case<TestInventory>("Dictionary.sav",
                            [](TestInventory& o) {
                                // Sorted output would be noticed at both levels: "wallet" comes
                                // before "items", and "zeta" before "alpha". Naming "skills"
                                // without a value adds an empty inner dictionary.
                                o.inventoryItems["wallet"]["Hard"] = 5;
                                o.inventoryItems["wallet"]["Coins"] = 1250.5;
                                o.inventoryItems["skills"];
                                o.inventoryItems["items"]["zeta"] = -2;
                                o.inventoryItems["items"]["alpha"] = 1e21;
                            }),
        // Dictionary of objects.
        Case<TestTimers>("DictionaryOfObjects.sav", [](TestTimers& o) { o = std::move(SmallProfile().timers); }),
    };
}

TEST(JsonGolden, EachShapeWritesItsGoldenFileAndReadsBackToTheSameBytes) {
    // Being set is enough: even the value 0 switches updating on.
    const bool update = std::getenv("DRILL_UPDATE_GOLDEN") != nullptr;
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.file);
        const std::string written = c.write();
        const fs::path golden = GoldenDir / c.file;
        // In this mode the comparison below checks the text just written, so the new files have to
        // be looked over by hand.
        if (update) WriteText(golden, written);
        const std::string expected = ReadText(golden);
        ASSERT_FALSE(expected.empty()) << "missing golden file " << golden << " (DRILL_UPDATE_GOLDEN=1 writes it)";
        EXPECT_EQ(written, expected);
        // Reading and writing again keeps every member, value and key order.
        EXPECT_EQ(c.reload(expected), expected);
    }
}

// The values come from the stored files, so a change to the filled profile needs new golden files
// and matching numbers here.
TEST(JsonGolden, ObjectsComeBackAsTheClassesThatWereWritten) {
    auto meta = FromText<TestMeta>(ReadText(GoldenDir / "List.sav"));
    ASSERT_TRUE(meta);
    ASSERT_EQ(meta->rewards.size(), 2u);
    EXPECT_EQ(meta->rewards[0]->Kind(), "coins");
    EXPECT_EQ(meta->rewards[1]->Kind(), "item:iron");
    EXPECT_EQ(meta->rewards[1]->amount, 3);
    ASSERT_EQ(meta->planetMiningDatas.size(), 3u);
    ASSERT_TRUE(meta->planetMiningDatas[0].miningProgressData);
    EXPECT_EQ(meta->planetMiningDatas[0].miningProgressData->shuttleSlotId, "slot_0");
    // Entry 0 has the nested object and entry 1 has null, so both states of the pointer are
    // covered.
    EXPECT_FALSE(meta->planetMiningDatas[1].miningProgressData);
    EXPECT_EQ(meta->modules[2].tier, Tier::Epic);
    EXPECT_EQ(meta->levelResultData.Result(), RunResult::OutOfFuel);
    EXPECT_EQ(meta->planetIdToLoad, "planet_0");

    auto player = FromText<TestPlayer>(ReadText(GoldenDir / "Object.sav"));
    ASSERT_TRUE(player);
    // Larger than 2147483647, so a reader that went through 32 bits would lose it.
    EXPECT_EQ(player->sessionTotal, 5000000000LL);
    EXPECT_FLOAT_EQ(player->lastLevelProgress, 0.75f);
    EXPECT_TRUE(player->booleanFields.fields.at("levelFinishIsSent").Value());

    auto defaults = FromText<TestPlayer>(ReadText(GoldenDir / "ObjectDefaults.sav"));
    ASSERT_TRUE(defaults);
    // Text that was not set comes back as no value, which differs from an empty string.
    EXPECT_FALSE(defaults->lastLevelResult.has_value());
}

}  // namespace
}  // namespace SaveSystemTests
