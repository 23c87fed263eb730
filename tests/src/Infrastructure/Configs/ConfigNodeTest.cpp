/*
 * Checks how ConfigNode reports bad input and when it falls back to defaults. Files are loaded
 * from a temporary folder, while the other tests parse text under a made-up file name. Errors are
 * compared by path, by JSON pointer and mostly by full message, since those are what lead a reader
 * to the faulty entry. The last test covers names that are meant to stay inside one folder.
 */
#include "Infrastructure/Configs/ConfigError.h"
#include "Infrastructure/Configs/ConfigNode.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Infrastructure::Configs::ConfigError;
using Infrastructure::Configs::ConfigNode;

TEST(ConfigNode, MissingOrMalformedFilesNameThemselves) {
    Tests::TempDir dir;
    auto missing = (dir.Path() / "absent.json").string();
    try {
        ConfigNode::Load(missing);
        FAIL() << "loaded a missing file";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.Path(), missing);
        EXPECT_EQ(std::string(e.what()), missing + ": cannot open the file");
    }
    // The array and the object are both left unclosed, so the file opens and the parser is what
    // fails.
    auto broken = dir.Write("broken.json", "{\"a\": [1, 2,");
    try {
        ConfigNode::Load(broken);
        FAIL() << "parsed broken JSON";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.Path(), broken);
        EXPECT_NE(std::string(e.what()).find("malformed JSON"), std::string::npos) << e.what();
    }
}

// One faulty read: the reader to run, the pointer the error must carry and the text after it. The
// expected message is joined from these, for example "cfg.json: /name: expected a string, found
// number".
struct BadValue {
    const char* name;
    std::function<void(const ConfigNode&)> read;
    const char* pointer;
    const char* what;
};

TEST(ConfigNode, BadValuesReportTheirPointer) {
    // The numbers are chosen around type limits: 3000000000 is above the 32-bit maximum of
    // 2147483647, and 1e300 fits a double but not a float, whose maximum is about 3.4e38.
    auto root = ConfigNode::Parse("cfg.json", R"({
        "name": 5, "list": [1, "two", 3.5], "big": 3000000000, "nested": {"flag": 1, "extra": 0},
        "huge": 1e300, "neg": -3000000000
    })");
    // A missing member is reported at its parent, "/nested", because it has no place of its own,
    // while an unknown one is reported at itself, "/nested/extra".
    const std::vector<BadValue> cases{
        {"string", [](const ConfigNode& n) { n["name"].String(); }, "/name", "expected a string, found number"},
        {"array item", [](const ConfigNode& n) { n["list"].Items()[1].Int(); }, "/list/1",
         "expected an integer, found string"},
        {"fraction as int", [](const ConfigNode& n) { n["list"].Items()[2].Int(); }, "/list/2",
         "expected an integer, found number"},
        {"int range", [](const ConfigNode& n) { n["big"].Int(); }, "/big", "integer out of 32-bit range"},
        {"negative int range", [](const ConfigNode& n) { n["neg"].Int(); }, "/neg", "integer out of 32-bit range"},
        {"float range", [](const ConfigNode& n) { n["huge"].Float(); }, "/huge", "number out of float range"},
        {"bool", [](const ConfigNode& n) { n["nested"].Bool("flag", false); }, "/nested/flag",
         "expected true or false, found number"},
        {"missing", [](const ConfigNode& n) { n["nested"]["absent"]; }, "/nested", "missing member \"absent\""},
        {"unknown", [](const ConfigNode& n) { n["nested"].RejectUnknown({"flag"}); }, "/nested/extra",
         "unknown member"},
        {"not an array", [](const ConfigNode& n) { n["name"].Items(); }, "/name", "expected an array, found number"},
    };
    for (const auto& c : cases) {
        try {
            c.read(root);
            // ADD_FAILURE does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Pointer(), c.pointer) << c.name;
            EXPECT_EQ(std::string(e.what()), std::string("cfg.json: ") + c.pointer + ": " + c.what) << c.name;
        }
    }
}

TEST(ConfigNode, OptionalMembersFallBackOnlyWhenAbsent) {
    auto root = ConfigNode::Parse("cfg.json", R"({"a": 2, "s": "x", "b": true})");
    EXPECT_EQ(root.Int("a", 7), 2);
    EXPECT_EQ(root.Int("z", 7), 7);
    EXPECT_EQ(root.String("s", "d"), "x");
    EXPECT_EQ(root.String("z", "d"), "d");
    EXPECT_TRUE(root.Bool("b", false));
    // A whole number is accepted where a double is asked for.
    EXPECT_EQ(root.Double("a", 0.5), 2.0);
    EXPECT_THROW(root.String("a", "d"), ConfigError);  // present but wrong: not silently defaulted
}

}  // namespace

namespace {

// The one check of every reader whose entries name files beside it.
TEST(ConfigNode, FileNamesCannotLeaveTheirFolder) {
    auto root = ConfigNode::Parse("list.json", R"({"files": ["p_1.json", "..", ".", "../p.json", "a/b.json",
        "a\\b.json", "C:p.json", "", "/etc/passwd", 3]})");
    const auto items = root["files"].Items();
    EXPECT_EQ(items[0].FileName(), "p_1.json");
    // Runs over items 1 to 8 of the ten: item 0 is the valid name, and the last is the number 3,
    // on which String() in the trace would throw.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        SCOPED_TRACE(items[i].String());
        EXPECT_FALSE(ConfigNode::IsPlainFileName(items[i].String()));
        try {
            items[i].FileName();
            ADD_FAILURE() << "accepted";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Pointer(), "/files/" + std::to_string(i));
        }
    }
    EXPECT_THROW(items.back().FileName(), ConfigError) << "not a text at all";
    // The explicit length keeps the embedded null character; built from the literal alone, the
    // view would stop at "a".
    EXPECT_FALSE(ConfigNode::IsPlainFileName(std::string_view("a\0b", 3)));
}

}  // namespace
