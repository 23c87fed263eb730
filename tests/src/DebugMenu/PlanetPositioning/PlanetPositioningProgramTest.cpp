// Runs the built planetpositioning program over the shipped planet list and back.
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfigReader.h"
#include "platform/engine/AtomicFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives an empty string when the variable is not set, which the test reports as a program that is
// not built.
std::string Program() {
    const char* bin = std::getenv("DRILL_BINARY_DIR");
    return bin ? std::string(bin) + "/tools/planetpositioning/planetpositioning" : std::string();
}

// Runs the program through the shell and returns its exit code, or -1 when it did not exit
// normally. Its error output goes to a file that every run overwrites, so err holds the text of
// that run alone.
int RunTool(const Tests::TempDir& dir, const std::string& args, std::string* err = nullptr) {
    const auto errFile = (dir.Path() / "stderr.txt").string();
    const int raw = std::system((Program() + " " + args + " >/dev/null 2>" + errFile).c_str());
    if (err) engine::ReadFile(errFile, *err);
    // On POSIX std::system returns a wait status, not the exit code, so it has to be unpacked.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(PlanetPositioningProgram, LaysOutTheShippedPlanetsAndMeasuresThemBack) {
    // Checked first, since a missing program would otherwise show up only as an odd exit code from
    // the shell.
    ASSERT_TRUE(!Program().empty() && fs::exists(Program())) << "planetpositioning is not built: " << Program();
    Tests::TempDir dir;
    const std::string shipped = "assets/configs/global_map/global_map_planets_data_config.json";
    const std::string layout = (dir.Path() / "layout.json").string();
    const std::string measured = (dir.Path() / "planets.json").string();
    std::string err;
    ASSERT_EQ(RunTool(dir, "layout " + layout + " " + shipped, &err), 0) << err;
    ASSERT_EQ(RunTool(dir, "measure " + layout + " " + measured, &err), 0) << err;

    using Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfigReader;
    const auto before = GlobalMapPlanetsDataConfigReader::Load(shipped);
    const auto after = GlobalMapPlanetsDataConfigReader::Load(measured);
    ASSERT_EQ(after.planetsData.size(), before.planetsData.size());
    for (size_t i = 0; i < before.planetsData.size(); ++i) {
        const auto& a = after.planetsData[i];
        const auto& b = before.planetsData[i];
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.angle, b.angle) << a.id;
        // Whole units; a half may go either way once written out and read back.
        EXPECT_EQ(a.distanceFromCenter, std::round(a.distanceFromCenter)) << a.id;
        // Rounding to a whole unit moves a distance by at most 0.5; the extra 0.001 allows for
        // float error.
        EXPECT_NEAR(a.distanceFromCenter, b.distanceFromCenter, 0.5f + 1e-3f) << a.id;
        EXPECT_FLOAT_EQ(a.planetRootScale, b.planetRootScale) << a.id;
        EXPECT_FALSE(a.resourceIcons.empty()) << a.id << ": icons from the planet's idle mining";
    }

    // Exit code 2 stands for missing arguments, and 1 below for a run that found nothing to
    // measure.
    EXPECT_EQ(RunTool(dir, "measure"), 2);
    // Replaces the good layout, so the same measure command now meets an empty list.
    engine::WriteFileAtomic(layout, R"({"planets": []})");
    EXPECT_EQ(RunTool(dir, "measure " + layout + " " + measured, &err), 1) << "no planets: nothing written";
    EXPECT_NE(err.find("No planets found"), std::string::npos) << err;
}

}  // namespace
