// Runs the built levelbaker program: the committed levels must be exactly what
// the committed authoring bakes to, and bad authoring must fail naming the planet.
#include "tests/support/TempDir.h"

#include "Game/Planet/Data/LevelLayoutReader.h"
#include "platform/engine/AtomicFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <set>

namespace {

namespace fs = std::filesystem;

// Outcome of one run. The status stays -1 unless the command exited normally, so it cannot be
// mistaken for the exit codes 0, 1 and 2 that the tests expect.
struct BakeResult {
    int status = -1;
    std::string out, err;
};

// The build directory comes from the environment. When the variable is unset the path is empty,
// which SetUp turns into a test failure.
std::string Baker() {
    const char* bin = std::getenv("DRILL_BINARY_DIR");
    return bin ? std::string(bin) + "/tools/levelbaker/levelbaker" : std::string();
}

// Runs the program through the shell with both output streams sent to files in the test's own
// temporary directory, then reads them back. The shell splits args at spaces, which is how one
// string carries several arguments.
BakeResult Bake(const Tests::TempDir& dir, const std::string& args) {
    BakeResult run;
    auto out = (dir.Path() / "stdout.txt").string(), err = (dir.Path() / "stderr.txt").string();
    int raw = std::system((Baker() + " " + args + " >" + out + " 2>" + err).c_str());
    // On POSIX std::system returns an encoded wait status, not the exit code, so it has to be
    // decoded before it is compared with 0, 1 or 2.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    engine::ReadFile(out, run.out);
    engine::ReadFile(err, run.err);
    return run;
}

class LevelBaker : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so a missing program shows up
    // as one clear failure here and not as odd exit codes later. It is a failure rather than a
    // skip, so an unbuilt tool cannot pass unnoticed.
    void SetUp() override {
        if (Baker().empty() || !fs::exists(Baker())) FAIL() << "levelbaker is not built: " << Baker();
    }
};

// The input and the committed levels are given as relative paths, so the test has to run from the
// directory that holds both tools and assets.
TEST_F(LevelBaker, RebuildsTheCommittedLevelsByteForByte) {
    Tests::TempDir dir;
    auto out = dir.Path() / "levels";
    BakeResult run = Bake(dir, "tools/levelbaker/planets " + out.string());
    ASSERT_EQ(run.status, 0) << run.err;
    // Comparing the sets of names catches levels that exist on one side alone. The loop below
    // walks the baked names and would not notice a committed file with no authoring behind it.
    std::set<std::string> baked, committed;
    for (const auto& e : fs::directory_iterator(out)) baked.insert(e.path().filename().string());
    for (const auto& e : fs::directory_iterator("assets/levels")) committed.insert(e.path().filename().string());
    EXPECT_EQ(baked, committed);
    for (const auto& name : baked) {
        std::string mine, theirs;
        ASSERT_TRUE(engine::ReadFile((out / name).string(), mine));
        ASSERT_TRUE(engine::ReadFile("assets/levels/" + name, theirs)) << name;
        // Compared inside EXPECT_TRUE so that a mismatch prints the file name and not the contents
        // of two whole levels.
        EXPECT_TRUE(mine == theirs) << name << " differs from its fresh bake";
    }
}

TEST_F(LevelBaker, CheckReportsStaleLevels) {
    Tests::TempDir dir;
    auto in = dir.Path() / "in", out = dir.Path() / "levels";
    fs::create_directories(in);
    for (const char* id : {"p_1", "p_3"})
        fs::copy_file(std::string("tools/levelbaker/planets/") + id + ".json", in / (std::string(id) + ".json"));
    ASSERT_EQ(Bake(dir, in.string() + " " + out.string()).status, 0);
    // A check right after a bake must pass; this shows that the failure further down comes from
    // the edited byte.
    ASSERT_EQ(Bake(dir, "--check " + in.string() + " " + out.string()).status, 0);
    std::string text;
    ASSERT_TRUE(engine::ReadFile((out / "p_3.json").string(), text));
    // Replaces the middle byte with a digit that is sure to differ from it: '1' becomes '2',
    // anything else becomes '1'. The file keeps its length, so a comparison by size would miss the
    // change.
    text[text.size() / 2] = text[text.size() / 2] == '1' ? '2' : '1';
    ASSERT_TRUE(engine::WriteFileAtomic((out / "p_3.json").string(), text));
    BakeResult run = Bake(dir, "--check " + in.string() + " " + out.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("p_3.json is out of date"), std::string::npos) << run.err;
    // A wrong command line has its own exit code, apart from the 1 used for stale levels and
    // refused authoring.
    EXPECT_EQ(Bake(dir, "--bogus").status, 2);
}

struct BadAuthoring {
    const char* name;
    const char* id;
    const char* fields;  // added to one small, otherwise valid planet
    const char* message;
};

TEST_F(LevelBaker, RefusesBadGeometryNamingThePlanet) {
    // The radius 0.42 in the third message follows from the defaults: half the core size 1.5 is
    // 0.75, plus no offset, plus half a block of 0.34 is 0.92, and blockPosOffset -0.5 brings it
    // to 0.42, inside the core's 0.75.
    const std::vector<BadAuthoring> cases{
        {"rings overlap", "p_bad", R"("rOffset": -0.2)", "Planet \"p_bad\": rings 0 and 1 (from the core) overlap"},
        {"gaps along the ring", "p_bad", R"("desiredSizeCoef": 0.8)",
         "Planet \"p_bad\": desiredSizeCoef 0.8 must lie in [1, 2]"},
        {"ring inside the core", "p_bad", R"("offsetFromCore": 0, "blockPosOffset": -0.5)",
         "Planet \"p_bad\": the innermost ring (radius 0.42) overlaps the core (radius 0.75)"},
        {"no room for the ship", "p_bad", R"("blockDesiredSize": 2, "desiredSizeCoef": 2)",
         "Planet \"p_bad\": the outer radius"},
        {"wrong id", "p_other", R"("rOffset": 0.1)", "p_bad.json: /id: must match the file name"},
    };
    for (const auto& c : cases) {
        Tests::TempDir dir;
        std::string json = R"({"id": ")" + std::string(c.id) + R"(", "coreConfig": 100, "creationData": [
            {"config": 1, "layersCount": 2, "layerSprites": ["blocks/regolith"]},
            {"config": 2, "layersCount": 1, "layerSprites": ["blocks/iron_vein"]}], )" +
                           std::string(c.fields) + "}";
        // The file name stays p_bad.json in each case, which is what makes the id p_other a
        // mismatch.
        dir.Write("in/p_bad.json", json);
        BakeResult run = Bake(dir, (dir.Path() / "in").string() + " " + (dir.Path() / "out").string());
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        // A refused planet must leave no level behind that could later be loaded.
        EXPECT_FALSE(fs::exists(dir.Path() / "out" / "p_bad.json")) << c.name;
    }
}

// Rings from the core out: the first one offsetFromCore clear of the core's edge, each
// next one a block and rOffset further, a band's offsetBeforeLayer on its core side;
// blockPosOffset shifts the blocks off the ring line. Stored layers go outermost first.
TEST_F(LevelBaker, PlacesRingsAtTheRadiiTheAuthoringFieldsGive) {
    // The numbers repeat what the JSON in fields says; where a field is absent they state the
    // default the baker has to apply.
    struct Case {
        const char* name;
        const char* fields;
        double coreSize, offsetFromCore, size, rOffset, posOffset;
    };
    const Case cases[] = {
        {"defaults", "", 1.5, 1.0, 0.34, 0.1, 0.0},
        {"wider gaps", R"(, "offsetFromCore": 2, "rOffset": 0.2)", 1.5, 2.0, 0.34, 0.2, 0.0},
        {"bigger core, shifted blocks", R"(, "coreSize": 2, "blockPosOffset": 0.05)", 2.0, 1.0, 0.34, 0.1, 0.05},
        {"bigger blocks", R"(, "blockDesiredSize": 0.5)", 1.5, 1.0, 0.5, 0.1, 0.0},
    };
    constexpr double kBandGap = 0.3;  // offsetBeforeLayer of the outer band
    constexpr double eps = 3e-4;      // the file keeps four decimals
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tests::TempDir dir;
        dir.Write("in/p_ring.json",
                  R"({"id": "p_ring", "coreConfig": 100, "curve": [[0, 0], [1, 0.5]], "creationData": [
            {"config": 2, "layersCount": 1, "offsetBeforeLayer": 0.3, "layerSprites": ["blocks/iron_vein"]},
            {"config": 1, "layersCount": 2, "layerSprites": ["blocks/regolith"]}])" +
                      std::string(c.fields) + "}");
        BakeResult run = Bake(dir, (dir.Path() / "in").string() + " " + (dir.Path() / "out").string());
        ASSERT_EQ(run.status, 0) << run.err;
        const auto level = Game::Planet::Data::LevelLayoutReader::LoadLevel("p_ring", (dir.Path() / "out").string());
        // Must stop the test on a mismatch, because the loop below indexes three layers and
        // three-element arrays.
        ASSERT_EQ(level.layers.size(), 3u);

        // With the defaults the innermost ring is at 0.75 + 1 + 0.17 = 1.92, the next at 1.92 +
        // 0.44 = 2.36 and the outermost at 1.92 + 0.88 + 0.3 = 3.10.
        const double first = c.coreSize / 2 + c.offsetFromCore + c.size / 2;
        const double ring[3] = {first + 2 * (c.size + c.rOffset) + kBandGap, first + c.size + c.rOffset, first};
        const int config[3] = {2, 1, 1};
        // Fractions of one block step. The three rings have depths 1, 0.5 and 0, and the authored
        // curve rises linearly from 0 to 0.5.
        const double startSteps[3] = {0.5, 0.25, 0.0};  // curve(depth) with depth 1 outermost
        double highest = -1.0;
        for (std::size_t s = 0; s < 3; ++s) {
            SCOPED_TRACE("stored layer " + std::to_string(s));
            const auto& layer = level.layers[s];
            EXPECT_EQ(layer.config, config[s]);
            EXPECT_NEAR(layer.radius, ring[s], eps);
            const double centre = ring[s] + c.posOffset;
            // As many whole blocks as fit around the circle: 2 * pi * 1.92 / 0.34 is about 35.5,
            // so the innermost default ring gets 35. The step then spreads the remainder evenly.
            const auto count = static_cast<std::size_t>(std::floor(2 * std::numbers::pi * centre / c.size));
            ASSERT_EQ(layer.blocksTRSData.size(), count);
            const double step = 2 * std::numbers::pi / static_cast<double>(count);
            for (std::size_t b = 0; b < count; ++b) {
                const auto& block = layer.blocksTRSData[b];
                ASSERT_NEAR(std::hypot(block.pos.x, block.pos.y), centre, eps) << "block " << b;
                highest = std::max(highest, static_cast<double>(block.pos.y));
            }
            const auto& start = layer.blocksTRSData[0].pos;
            EXPECT_NEAR(std::atan2(start.y, start.x), std::numbers::pi / 2 + startSteps[s] * step, 1e-3)
                << "block 0 near the top, staggered by the curve";
        }
        // maxY is compared with the positions as read back from the file, so the tolerance can be
        // tighter than eps.
        EXPECT_NEAR(level.maxY, highest, 1e-6);
        EXPECT_LE(level.maxY, ring[0] + c.posOffset + eps) << "the outer ring's top block";
    }
}

}  // namespace
