// Saving and loading a profile-sized document against a plain ordered_json dump and
// parse of the same bytes (the floor). The ratio of each pair is the figure that counts.

#include "packages/savesystem/SaveableExtensions.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "tests/packages/savesystem/Shapes/ShapeProfile.h"

#include <benchmark/benchmark.h>

namespace {

using SaveSystemTests::ShapeProfile;

// Shared input of all four benchmarks. Entry i of texts and of trees comes from the i-th object
// that ForEach visits, and BM_LoadProfile relies on that order to pair them up.
struct Document {
    ShapeProfile profile;
    std::vector<std::string> texts;  // one saved file per class
    std::vector<SaveSystem::Json> trees;
    SaveSystem::SerializerSettingsProvider settings{SaveSystemTests::RegisterShapes};

    Document() {
        SaveSystemTests::FillProfile(profile, 200, 50, 100);
        profile.ForEach([&](const SaveSystem::ISerializable& o) {
            texts.push_back(SaveSystem::SaveableExtensions::SerializeData(o, settings));
            trees.push_back(SaveSystem::Json::parse(texts.back()));
        });
    }
};

// Built on the first call and then kept for the whole process. Each benchmark calls this before
// its timed loop, so filling and serializing the profile is not measured. As the document is
// shared, a benchmark that changed it would skew those run after it.
Document& Doc() {
    static Document doc;
    return doc;
}

void BM_SaveProfile(benchmark::State& state) {
    auto& doc = Doc();
    std::size_t bytes = 0;
    for (auto _ : state) {
        doc.profile.ForEach([&](const SaveSystem::ISerializable& o) {
            auto text = SaveSystem::SaveableExtensions::SerializeData(o, doc.settings);
            bytes += text.size();
            benchmark::DoNotOptimize(text);
        });
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// The trees were parsed beforehand, so only the dump is timed.
void BM_SaveProfile_Reference(benchmark::State& state) {
    auto& doc = Doc();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& tree : doc.trees) {
            // Indent of two spaces, non-ASCII left unescaped, and invalid UTF-8 replaced instead
            // of throwing.
            auto text = tree.dump(2, ' ', false, SaveSystem::Json::error_handler_t::replace);
            bytes += text.size();
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_LoadProfile(benchmark::State& state) {
    auto& doc = Doc();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Restarts with each pass, since ForEach begins again at the first object. It advances
        // only once the text has been both read and counted.
        std::size_t i = 0;
        doc.profile.ForEach([&](const SaveSystem::ISerializable& like) {
            auto object = SaveSystem::SaveableExtensions::DeserializeData(doc.texts[i], like, doc.settings);
            bytes += doc.texts[i++].size();
            benchmark::DoNotOptimize(object);
        });
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_LoadProfile_Reference(benchmark::State& state) {
    auto& doc = Doc();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& text : doc.texts) {
            auto tree = SaveSystem::Json::parse(text);
            bytes += text.size();
            benchmark::DoNotOptimize(tree);
        }
    }
    // The total over all iterations, from which the library derives the rate.
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

BENCHMARK(BM_SaveProfile);
BENCHMARK(BM_SaveProfile_Reference);
BENCHMARK(BM_LoadProfile);
BENCHMARK(BM_LoadProfile_Reference);

}  // namespace
