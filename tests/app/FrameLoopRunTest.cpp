/*
 * Starts the built program through the shell and checks what it leaves behind: its exit code, its
 * saved preferences and a screenshot file. The program's output is thrown away, so a failure shows
 * only the arguments and the code.
 */
#include "platform/engine/backend/EglOffscreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

std::string Binary() {
    const char* dir = std::getenv("DRILL_BINARY_DIR");
    return std::string(dir ? dir : "build/test") + "/drillship";
}

int RunProgram(const std::string& args) {
    const int status = std::system((Binary() + " " + args + " >/dev/null 2>&1").c_str());
    // Anything but a normal exit becomes -1, which matches none of the expected codes 0, 1 and 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FrameLoopRun, ExitCodesOfTheProgram) {
    const fs::path data = fs::temp_directory_path() / ("drill-run-" + std::to_string(::getpid()));
    const std::string d = " --data-dir " + data.string();
    const std::vector<std::pair<std::string, int>> cases = {
        {"--headless --frames 5" + d, 0},
        {"--headless --frames 5 --demo engine" + d, 0},
        {"--headless --frames 5 --demo nothing" + d, 2},
        {"--headless --frames 5 --scene Nowhere" + d, 1},
    };
    for (const auto& [args, code] : cases) EXPECT_EQ(RunProgram(args), code) << args;
    // The cases share one data folder, so this is checked after the last of them.
    EXPECT_TRUE(fs::exists(data / "prefs.json")) << "preferences are saved on quit";
    fs::remove_all(data);
}

TEST(FrameLoopRun, HeadlessScreenshotWritesAPng) {
    std::string error;
    if (!engine::backend::EglOffscreen::Create(8, 8, error)) GTEST_SKIP() << "no offscreen OpenGL ES (" << error << ")";
    const fs::path png = fs::temp_directory_path() / ("drill-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(RunProgram("--headless --frames 3 --data-dir " + png.string() + ".d --screenshot " + png.string()), 0);
    std::ifstream in(png, std::ios::binary);
    // A PNG file starts with the byte 0x89 and then the letters PNG, hence the offset of 1. The
    // zeroed buffer makes a missing file fail the comparison.
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    fs::remove(png);
    fs::remove_all(png.string() + ".d");
}

}  // namespace
