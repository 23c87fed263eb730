/*
 * Covers looking up assets by path, building objects from prefabs and reading JSON data with
 * useful errors. Resources maps a relative path without extension to a registered prefab or to a
 * file under the assets root, and a lookup that finds nothing gives null. DataAsset reports bad
 * content by throwing DataAssetError, which carries the file path and a JSON pointer to the faulty
 * value. The assets root is shared state, so a test that changes it has to put it back.
 */
#include "EngineFixture.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

#include <filesystem>
#include <fstream>

namespace {

using engine::DataAsset;
using engine::DataAssetError;
using engine::Resources;

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheAssetsFolder) {
    Resources::RegisterPrefab("windows/game_window", [](engine::GameObject&) {});
    // Validity is about the form of the path, not whether something exists there: levels/planet_1
    // passes although no such prefab is registered here. Two dots inside a name, as in a/b..c, are
    // allowed; only a whole segment of two dots is refused.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"windows/game_window", true},
        {"levels/planet_1", true},
        {"a/b..c", true},
        {"", false},
        {"../secret", false},
        {"windows/../../etc/passwd", false},
        {"windows/..", false},
        {"/etc/passwd", false},
        {"windows\\game_window", false},
        {"C:/windows", false},
    };
    for (const auto& [path, valid] : cases) {
        EXPECT_EQ(Resources::IsValidPath(path), valid) << path;
        if (!valid) {
            // A refused path gives null for both kinds of asset, the same answer as a valid path
            // with nothing behind it.
            EXPECT_EQ(Resources::Load<engine::Prefab>(path), nullptr) << path;
            EXPECT_EQ(Resources::Load<DataAsset>(path), nullptr) << path;
        }
    }
    EXPECT_NE(Resources::Load<engine::Prefab>("windows/game_window"), nullptr);
    EXPECT_EQ(Resources::Load<engine::Prefab>("windows/none"), nullptr);
    EXPECT_EQ(Resources::Load<DataAsset>("configs/no_such_config"), nullptr);
}

TEST_F(ResourcesTest, InstantiateBuildsAFreshCopyBeforeAnyAwake) {
    // Records in Awake whether the child is already there, which tells if the prefab's builder had
    // finished by then.
    struct Marker : engine::Component {
        void Awake() override { sawChild = GetTransform()->Find("child") != nullptr; }
        bool sawChild = false;
    };
    // The marker is added before the child exists, so an Awake run straight from AddComponent
    // would leave sawChild false.
    Resources::RegisterPrefab("props/crate", [](engine::GameObject& root) {
        root.AddComponent<Marker>();
        engine::GameObject::Create("child")->GetTransform()->SetParent(root.GetTransform(), false);
    });
    auto prefab = Resources::Load<engine::Prefab>("props/crate");
    ASSERT_NE(prefab, nullptr);
    auto* parent = engine::GameObject::Create("parent");
    bool injected = false;
    auto* a = engine::Object::Instantiate(*prefab, parent->GetTransform(), [&](engine::GameObject& g) {
        // Finding the marker shows the builder has run, and sawChild still being false shows Awake
        // has not.
        injected = g.GetComponent<Marker>() && !g.GetComponent<Marker>()->sawChild;
    });
    auto* b = engine::Object::Instantiate(*prefab);
    ASSERT_NE(a, b);
    // The object is named after the last segment of the prefab path.
    EXPECT_EQ(a->Name(), "crate");
    EXPECT_TRUE(injected) << "the hook runs before Awake";
    EXPECT_TRUE(a->GetComponent<Marker>()->sawChild);
    EXPECT_EQ(a->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(b->GetTransform()->Parent(), nullptr);
    // One marker for each of the two instances; the loaded prefab itself adds none.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Marker>().size(), 2u);
}

TEST(DataAsset, ErrorsNameTheFileAndThePointer) {
    const auto asset = DataAsset::Parse(
        "configs/fuel.json", R"({"levels":[{"cost":1},{"cost":"x"}],"name":"fuel","a/b":{"c":true},"tint":"#12"})");
    struct Case {
        std::function<void()> read;
        std::string pointer;
        std::string problem;
    };
    // The pointer names the value that failed. A slash inside a key is written as ~1, so the key
    // a/b becomes /a~1b. Asking the levels array for a member blames /levels, since the array is
    // the wrong type whatever key is asked for.
    const std::vector<Case> cases = {
        {[&] { asset["levels"][1]["cost"].Float(); }, "/levels/1/cost", "expected a number, got a string"},
        {[&] { asset["levels"][5]; }, "/levels/5", "index out of range"},
        {[&] { asset["missing"]; }, "/missing", "missing member"},
        {[&] { asset["name"].Int(); }, "/name", "expected a whole number"},
        {[&] { asset["a/b"]["c"].String(); }, "/a~1b/c", "expected a string, got a boolean"},
        {[&] { asset["tint"].Color(); }, "/tint", "expected a colour"},
        {[&] { asset["levels"]["cost"]; }, "/levels", "expected an object, got an array"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.pointer;
        } catch (const DataAssetError& e) {
            EXPECT_EQ(e.Path(), "configs/fuel.json");
            EXPECT_EQ(e.Pointer(), c.pointer);
            // Looks for the text within the message, so more detail may follow the problem.
            EXPECT_NE(std::string(e.what()).find("configs/fuel.json: " + c.pointer + ": " + c.problem),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_FLOAT_EQ(asset["levels"][0]["cost"].Float(), 1.f);
    // Giving a default turns a missing member into that value instead of an error.
    EXPECT_EQ(asset["levels"][0].Int("missing", 7), 7);
}

TEST(DataAsset, MalformedOrMissingFileFailsWithItsPath) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto dir = std::filesystem::temp_directory_path() / ("drill-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "configs");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is loaded.
    std::ofstream(dir / "configs" / "bad.json") << "{ \"a\": [1, 2,, }";
    const std::string old = Resources::AssetsRoot();
    Resources::SetAssetsRoot(dir.string());
    EXPECT_THROW(
        {
            try {
                Resources::Load<DataAsset>("configs/bad");
            } catch (const DataAssetError& e) {
                EXPECT_EQ(e.Path(), "configs/bad.json");
                EXPECT_NE(std::string(e.what()).find("malformed JSON"), std::string::npos);
                // Rethrown so that the surrounding EXPECT_THROW still sees the error after its
                // details have been checked.
                throw;
            }
        },
        DataAssetError);
    try {
        // Read throws for a missing file, where Load returns null. With no value to point at, the
        // message has (document) in place of the pointer.
        DataAsset::Read("configs/none");
        ADD_FAILURE();
    } catch (const DataAssetError& e) {
        EXPECT_EQ(std::string(e.what()), "configs/none.json: (document): missing data asset");
    }
    Resources::SetAssetsRoot(old);
    std::filesystem::remove_all(dir);
}

}  // namespace
