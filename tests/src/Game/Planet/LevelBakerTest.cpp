// Runs the built levelbaker program: the committed levels must be exactly what
// the committed authoring bakes to, and bad authoring must fail naming the planet.
#include "src/Support/TempDir.h"

#include "platform/engine/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

struct BakeResult {
    int status = -1;
    std::string out, err;
};

std::string Baker() {
    const char* bin = std::getenv("DRILL_BINARY_DIR");
    return bin ? std::string(bin) + "/tools/levelbaker/levelbaker" : std::string();
}

BakeResult Bake(const Tests::TempDir& dir, const std::string& args) {
    BakeResult run;
    auto out = (dir.Path() / "stdout.txt").string(), err = (dir.Path() / "stderr.txt").string();
    int raw = std::system((Baker() + " " + args + " >" + out + " 2>" + err).c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    engine::ReadFile(out, run.out);
    engine::ReadFile(err, run.err);
    return run;
}

class LevelBaker : public ::testing::Test {
protected:
    void SetUp() override {
        if (Baker().empty() || !fs::exists(Baker())) FAIL() << "levelbaker is not built: " << Baker();
    }
};

TEST_F(LevelBaker, RebuildsTheCommittedLevelsByteForByte) {
    Tests::TempDir dir;
    auto out = dir.Path() / "levels";
    BakeResult run = Bake(dir, "tools/levelbaker/planets " + out.string());
    ASSERT_EQ(run.status, 0) << run.err;
    std::set<std::string> baked, committed;
    for (const auto& e : fs::directory_iterator(out)) baked.insert(e.path().filename().string());
    for (const auto& e : fs::directory_iterator("assets/levels")) committed.insert(e.path().filename().string());
    EXPECT_EQ(baked, committed);
    for (const auto& name : baked) {
        std::string mine, theirs;
        ASSERT_TRUE(engine::ReadFile((out / name).string(), mine));
        ASSERT_TRUE(engine::ReadFile("assets/levels/" + name, theirs)) << name;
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
    ASSERT_EQ(Bake(dir, "--check " + in.string() + " " + out.string()).status, 0);
    std::string text;
    ASSERT_TRUE(engine::ReadFile((out / "p_3.json").string(), text));
    text[text.size() / 2] = text[text.size() / 2] == '1' ? '2' : '1';
    ASSERT_TRUE(engine::WriteFileAtomic((out / "p_3.json").string(), text));
    BakeResult run = Bake(dir, "--check " + in.string() + " " + out.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("p_3.json is out of date"), std::string::npos) << run.err;
    EXPECT_EQ(Bake(dir, "--bogus").status, 2);
}

struct BadAuthoring {
    const char* name;
    const char* id;
    const char* fields;  // added to one small, otherwise valid planet
    const char* message;
};

TEST_F(LevelBaker, RefusesBadGeometryNamingThePlanet) {
    const std::vector<BadAuthoring> cases{
        {"rings overlap", "p_bad", R"("rOffset": -0.2)", "Planet \"p_bad\": rings 0 and 1 (from the core) overlap"},
        {"gaps along the ring", "p_bad", R"("desiredSizeCoef": 0.8)", "Planet \"p_bad\": desiredSizeCoef 0.8 must lie in [1, 2]"},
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
        dir.Write("in/p_bad.json", json);
        BakeResult run = Bake(dir, (dir.Path() / "in").string() + " " + (dir.Path() / "out").string());
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_FALSE(fs::exists(dir.Path() / "out" / "p_bad.json")) << c.name;
    }
}

}  // namespace
