/*
 * Runs the built game as a separate process and judges how its scenes were composed from the log
 * it prints. Each test gets the exit code and the whole output from one helper, then looks for log
 * lines and, where order matters, compares their positions in the text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct GameRun {
    int code = -1;
    std::string output;
};

// Runs the built game headless with its engine log on and a data folder of its own.
GameRun RunGame(const std::string& args) {
    // The process id keeps test processes running at once apart. Runs within one process share the
    // path, so it is cleared both before and after a run.
    const auto data = std::filesystem::temp_directory_path() / ("drill-composition-run-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    const std::string command = std::string(std::getenv("DRILL_BINARY_DIR")) + "/drillship --headless --frames 120 " +
                                "--log engine --world-time off --data-dir " + data.string() + " " + args + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    // The output is read to its end first; pclose then waits for the game and gives its wait
    // status. The code stays -1 if the pipe never opened.
    run.code = WEXITSTATUS(pclose(pipe));
    std::filesystem::remove_all(data);
    return run;
}

TEST(CompositionRun, StartsInLoadingWithTheApplicationComposedFirst) {
    const GameRun run = RunGame("");
    EXPECT_EQ(run.code, 0) << run.output;
    const auto app = run.output.find("Application composed");
    const auto loading = run.output.find("Scene \"Loading\" composed");
    // Both lines must be found before their order is compared: a missing second line would give
    // npos, the largest value, and pass the less-than check.
    ASSERT_NE(app, std::string::npos) << run.output;
    ASSERT_NE(loading, std::string::npos) << run.output;
    EXPECT_LT(app, loading);
    EXPECT_THAT(run.output, HasSubstr("Scene \"Loading\" disposed")) << "the scene's container goes at exit";
    EXPECT_THAT(run.output, Not(HasSubstr("E engine"))) << run.output;
}

TEST(CompositionRun, SceneFlagStartsInThatScene) {
    for (const char* scene : {"Lobby", "Game"}) {
        SCOPED_TRACE(scene);
        const GameRun run = RunGame(std::string("--scene ") + scene);
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("Scene \"" + std::string(scene) + "\" composed"));
        // Matches the composed and the disposed line alike, so the loading scene must not appear
        // at all.
        EXPECT_THAT(run.output, Not(HasSubstr("Scene \"Loading\"")));
        EXPECT_THAT(run.output, Not(HasSubstr("E engine"))) << run.output;
    }
}

}  // namespace
