/*
 * Saves preferences and reads them back through a real file in a temporary directory, checks what
 * happens with missing, mistyped, non-finite and corrupt data, and tests the file replacement by
 * itself.
 */
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Prefs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

using Tests::TempDir;

TEST(Prefs, RoundTripsTypedValuesThroughTheFile) {
    TempDir dir;
    const std::string file = (dir.Path() / "prefs.json").string();
    {
        // The scope ends this object before the second one opens the same path, so the values read
        // below come from the file and not from memory.
        engine::Prefs p(file);
        p.SetInt("i", 42);
        p.SetFloat("f", 2.5f);
        p.SetFloat("whole", 3.f);
        p.SetString("s", "текст");
        ASSERT_TRUE(p.Save());
    }
    engine::Prefs p(file);
    EXPECT_EQ(p.GetInt("i"), 42);
    EXPECT_FLOAT_EQ(p.GetFloat("f"), 2.5f);
    EXPECT_FLOAT_EQ(p.GetFloat("whole"), 3.f);
    EXPECT_EQ(p.GetString("s"), "текст");
    // Another type or a missing key answers the default.
    EXPECT_EQ(p.GetInt("s", -1), -1);
    EXPECT_EQ(p.GetString("i", "d"), "d");
    EXPECT_FALSE(p.HasKey("nope"));
    p.DeleteKey("i");
    EXPECT_FALSE(p.HasKey("i"));
}

TEST(Prefs, NonFiniteFloatIsNotStored) {
    TempDir dir;
    engine::Prefs p((dir.Path() / "p.json").string());
    // JSON has no number for NaN.
    p.SetFloat("f", NAN);
    EXPECT_FALSE(p.HasKey("f"));
}

TEST(Prefs, CorruptFileIsMovedAsideAndStartsEmpty) {
    TempDir dir;
    const std::string file = (dir.Path() / "prefs.json").string();
    ASSERT_TRUE(engine::WriteFileAtomic(file, "{ not json"));
    engine::Prefs p(file);
    EXPECT_FALSE(p.HasKey("x"));
    EXPECT_TRUE(fs::exists(file + ".corrupt"));
}

TEST(AtomicFile, ReplacesWholeFileAndLeavesNoTemp) {
    TempDir dir;
    // Nothing in the test creates "sub", so the first write has to.
    const std::string file = (dir.Path() / "sub" / "a.txt").string();
    ASSERT_TRUE(engine::WriteFileAtomic(file, "old"));
    ASSERT_TRUE(engine::WriteFileAtomic(file, "new"));
    std::string read;
    ASSERT_TRUE(engine::ReadFile(file, read));
    EXPECT_EQ(read, "new");
    int entries = 0;
    // A temporary file left beside a.txt would raise the count to 2.
    for (auto& e : fs::directory_iterator(dir.Path() / "sub")) (void)e, ++entries;
    EXPECT_EQ(entries, 1);
}

}  // namespace
