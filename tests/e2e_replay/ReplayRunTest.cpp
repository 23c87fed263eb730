#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TextFile.h"

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using E2e::DataFolder;
using E2e::RunGameLogged;

// Past the first run's end and the lobby it leads to, with the saves written on the way.
constexpr const char* kFrames = "6000";

// Every file under the data folder by its path in it, with its bytes.
std::map<std::string, std::string> Files(const DataFolder& data) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data.Path()))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), data.Path()).generic_string()] = Tests::ReadText(entry.path());
    return files;
}

std::map<std::string, std::string> Autoplay(uint64_t seed) {
    DataFolder data;
    const auto run = RunGameLogged(data, "--autoplay --seed " + std::to_string(seed) + " --frames " + kFrames);
    EXPECT_EQ(run.code, 0) << run.log.substr(0, 4000);
    EXPECT_NE(run.log.find("I autoplay: Run 1 ended"), std::string::npos) << "a whole run was played";
    return Files(data);
}

TEST(ReplayRun, OneSeedPlaysOneGameToTheByteAndAnotherSeedAnother) {
    const auto first = Autoplay(7);
    ASSERT_TRUE(first.contains("Saves/MetaData.sav"));
    ASSERT_TRUE(first.contains("prefs.json"));
    const auto again = Autoplay(7);
    ASSERT_EQ(again.size(), first.size());
    for (const auto& [name, bytes] : first) {
        ASSERT_TRUE(again.contains(name)) << name;
        EXPECT_EQ(again.at(name), bytes) << name << " differs between two runs of one seed";
    }
    EXPECT_NE(Autoplay(8), first) << "the seed plays a part";
}

}  // namespace
