/*
 * Checks that the game finds its assets from where its binary lies and not from the working
 * folder. Each test starts a binary in a temporary working folder, with saves sent to a separate
 * data folder, and reads the exit code and output. The three cases are the build folder's binary,
 * an installed tree and a binary copied out alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/ProgramRun.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using E2e::ComposedScenes;
using E2e::DataFolder;
using E2e::ErrorLines;
using E2e::RunProgramIn;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

fs::path BuiltGame() { return fs::path(std::getenv("DRILL_BINARY_DIR")) / "drillship"; }

std::string GameArgs(const DataFolder& data, const std::string& more) {
    return "--headless --log engine,scenes,autoplay --data-dir '" + data.Path().string() + "' " +
           E2e::OnThisMachine(more);
}

TEST(AnyFolderRun, StartedFromAnEmptyFolderTheGamePlaysAndLeavesThatFolderAlone) {
    // Two separate folders: saves go to data, so anything that turns up in cwd was put there by
    // mistake.
    DataFolder cwd, data;
    const auto run = RunProgramIn(cwd.Path(), BuiltGame(), GameArgs(data, "--autoplay --seed 1 --frames 600"));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(ErrorLines(run.output), IsEmpty()) << run.output;
    EXPECT_THAT(ComposedScenes(run.output), Contains("Game")) << run.output;
    // A run can start only once the assets are loaded, so this line stands for a successful
    // lookup.
    EXPECT_THAT(run.output, HasSubstr("Run 1 started")) << "the level, sprites and configs were all found";
    EXPECT_TRUE(fs::is_empty(cwd.Path())) << "nothing is read from or written to the working folder";
}

TEST(AnyFolderRun, AnInstalledGameFindsItsAssetsUnderShare) {
    DataFolder prefix, cwd, data;
    ASSERT_TRUE(E2e::InstallGame(prefix.Path()));
    ASSERT_TRUE(fs::is_regular_file(prefix.Path() / "bin" / "drillship"));
    ASSERT_TRUE(fs::is_directory(prefix.Path() / "share" / "drillship" / "assets" / "levels"));
    // With no assets beside the binary, the run below can succeed only through the share folder.
    EXPECT_FALSE(fs::exists(prefix.Path() / "bin" / "assets"));

    const auto run = RunProgramIn(cwd.Path(), prefix.Path() / "bin" / "drillship",
                                  GameArgs(data, "--autoplay --seed 1 --frames 600"));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(ErrorLines(run.output), IsEmpty()) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Run 1 started")) << run.output;
}

TEST(AnyFolderRun, WithoutAnAssetsFolderTheStartFailsWithOneLineNamingWhereItLooked) {
    DataFolder prefix, cwd, data;
    fs::create_directories(prefix.Path() / "bin");
    const fs::path lonely = prefix.Path() / "bin" / "drillship";
    // Only the binary is copied, so neither bin/assets nor share/drillship/assets exists under
    // this prefix.
    fs::copy_file(BuiltGame(), lonely);
    // The working folder holding an assets tree must not count either.
    fs::create_directory_symlink(fs::path(DRILL_SOURCE_DIR) / "assets", cwd.Path() / "assets");

    const auto run = RunProgramIn(cwd.Path(), lonely, GameArgs(data, "--frames 10"));
    EXPECT_EQ(run.code, 1);
    // For a prefix of /tmp/p the line names /tmp/p/bin/assets first and
    // /tmp/p/share/drillship/assets second.
    const std::string expected = "drillship: no assets folder: looked in " +
                                 (prefix.Path() / "bin" / "assets").string() + " and " +
                                 (prefix.Path() / "share" / "drillship" / "assets").string() + "\n";
    // Compares the whole output, so one extra log line before or after the message fails the test.
    EXPECT_EQ(run.output, expected);
    EXPECT_FALSE(fs::exists(data.Path() / "Saves")) << "nothing started";
}

}  // namespace
