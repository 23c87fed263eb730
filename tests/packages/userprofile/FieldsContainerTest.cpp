/*
 * Checks the typed field containers of a profile and the fields they hand out, from a change of a
 * single value to a write and read of a whole ExtendedSaveable. Fields are added by name with a
 * starting value, looked up as shared objects, and raise an event when set. The serialization
 * tests pass such a record through SerializeData and DeserializeData, then look at the values, the
 * JSON text and the subscriptions that come back.
 */
#include "packages/userprofile/ExtendedSaveable.h"
#include "tests/packages/userprofile/ProfileTestSupport.h"

#include <limits>

namespace UserProfileTests {
namespace {

using namespace userprofile;

// Runs the call and returns the text of its error, or "no error" when nothing is thrown. The
// parameter is a plain function pointer, so callers pass lambdas without captures and name
// Container explicitly, because deduction fails on a lambda argument. Just std::runtime_error is
// caught; an exception of another kind escapes and fails the test.
template <class Container>
std::string ErrorText(Container& container, void (*call)(Container&)) {
    try {
        call(container);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(FieldsContainer, ErrorsKeepTheContainerAsItWas) {
    BooleanFieldsContainer booleans;
    booleans.AddField("levelFinishIsSent", true);
    EXPECT_EQ(ErrorText<BooleanFieldsContainer>(booleans, [](auto& c) { c.AddField("levelFinishIsSent", false); }),
              "Container already have field : levelFinishIsSent");
    EXPECT_TRUE(booleans.GetField("levelFinishIsSent")->Value()) << "the first field keeps its value";

    EXPECT_EQ(ErrorText<BooleanFieldsContainer>(booleans, [](auto& c) { (void)c.GetField("LevelFinishIsSent"); }),
              "Not found field : LevelFinishIsSent");
    EXPECT_FALSE(booleans.HasField("LEVELFINISHISSENT")) << "names are case-sensitive";
    EXPECT_EQ(booleans.Fields().size(), 1u);

    DoubleFieldsContainer doubles;
    // NaN is refused with std::invalid_argument, a logic_error that ErrorText would let through,
    // and no half-made field stays behind.
    EXPECT_THROW(doubles.AddField("ratio", std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_FALSE(doubles.HasField("ratio"));
}

TEST(SavedField, EverySetRaisesOnceAndNonFiniteNumbersAreRefused) {
    IntFieldsContainer ints;
    ints.AddField("counter", 3);
    auto field = ints.GetField("counter");
    std::vector<int> seen;
    // Subscribing does not replay the current value: the field already holds 3, yet the list ends
    // as 3, 4 and not 3, 3, 4.
    auto sub = field->OnValueChanged().Subscribe([&](int v) { seen.push_back(v); });
    field->SetValue(3);
    field->SetValue(4);
    EXPECT_EQ(seen, (std::vector<int>{3, 4})) << "setting the same value still raises";
    EXPECT_EQ(ints.GetField("counter")->Value(), 4) << "the container holds the same object";

    LogCapture log("UserProfile,SaveSystem");
    FloatFieldsContainer floats;
    floats.AddField("speed", 1.5f);
    int raised = 0;
    auto fsub = floats.GetField("speed")->OnValueChanged().Subscribe([&](float) { ++raised; });
    // SetValue logs a non-finite number instead of throwing as AddField does for NaN; the field
    // stays at 1.5 and no event is raised.
    floats.GetField("speed")->SetValue(std::numeric_limits<float>::infinity());
    EXPECT_EQ(floats.GetField("speed")->Value(), 1.5f);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(FieldsContainer, WrittenAndReadBackWithoutEvents) {
    ExtendedSaveable saved;
    saved.IntFields().AddField("i", -7);
    saved.FloatFields().AddField("f", 0.1f);
    saved.BooleanFields().AddField("b", true);
    saved.StringFields().AddField("s", "привет");
    // Needs 33 significant bits, so it would come back changed if it passed through a float, which
    // has 24.
    saved.DoubleFields().AddField("d", 1767052800.25);
    saved.DoubleFields().AddField("d2", 0);

    SaveSystem::SerializerSettingsProvider settings;
    const auto text = SaveSystem::SaveableExtensions::SerializeData(saved, settings);
    const auto json = SaveSystem::Json::parse(text);
    // Compared as text, so order counts too: "$type" comes first in the container, in its
    // dictionary and in the field.
    EXPECT_EQ(
        json.at("booleanFields").dump(),
        R"({"$type":"com.mirelund.userprofile.BooleanFieldsContainer, com.mirelund.userprofile.runtime",)"
        R"("fields":{"$type":"Dictionary<string,com.mirelund.userprofile.BooleanField>",)"
        R"("b":{"$type":"com.mirelund.userprofile.BooleanField, com.mirelund.userprofile.runtime","Value":true}}})");

    ExtendedSaveable like;
    auto back = std::dynamic_pointer_cast<ExtendedSaveable>(
        SaveSystem::SaveableExtensions::DeserializeData(text, like, settings));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->IntFields().GetField("i")->Value(), -7);
    EXPECT_EQ(back->FloatFields().GetField("f")->Value(), 0.1f);
    EXPECT_TRUE(back->BooleanFields().GetField("b")->Value());
    EXPECT_EQ(back->StringFields().GetField("s")->Value(), "привет");
    EXPECT_EQ(back->DoubleFields().GetField("d")->Value(), 1767052800.25);
    EXPECT_EQ(back->DoubleFields().Fields().size(), 2u);
    EXPECT_EQ(back->IntFields().GetField("i")->OnValueChanged().Count(), 0u);
    EXPECT_EQ(SaveSystem::SaveableExtensions::SerializeData(*back, settings), text) << "a second write is identical";
}

// A stored null must not turn into a field, and it must not stop its neighbour from loading.
// "kept" has no "$type" of its own and is still read as 5.
TEST(FieldsContainer, NullStoredFieldIsDropped) {
    SaveSystem::SerializerSettingsProvider settings;
    const std::string text = R"({"$type": "com.mirelund.userprofile.ExtendedSaveable, com.mirelund.userprofile.runtime",
        "intFields": {"$type": "com.mirelund.userprofile.IntFieldsContainer, com.mirelund.userprofile.runtime",
                      "fields": {"$type": "Dictionary<string,com.mirelund.userprofile.IntField>",
                                 "broken": null, "kept": {"Value": 5}}}})";
    ExtendedSaveable like;
    auto back = std::dynamic_pointer_cast<ExtendedSaveable>(
        SaveSystem::SaveableExtensions::DeserializeData(text, like, settings));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->IntFields().HasField("broken"));
    EXPECT_EQ(back->IntFields().GetField("kept")->Value(), 5);
}

}  // namespace
}  // namespace UserProfileTests
