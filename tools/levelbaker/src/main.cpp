// levelbaker [--check] [AUTHORING_DIR OUTPUT_DIR]
// Bakes every planet of AUTHORING_DIR (default tools/levelbaker/planets) into
// OUTPUT_DIR/<id>.json (default assets/levels). --check writes nothing and fails
// when a committed level differs from what the authoring bakes to.
#include "AuthoringReader.h"
#include "LayoutBaker.h"

#include "Game/Planet/Data/LevelLayoutReader.h"
#include "Game/Planet/Data/LevelLayoutWriter.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/AtomicFile.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Exit code 2 marks a bad command line, apart from 1, which stands for a failed run or stale
// levels.
int Usage() {
    std::cerr << "usage: levelbaker [--check] [AUTHORING_DIR OUTPUT_DIR]\n";
    return 2;
}

std::vector<fs::path> AuthoringFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // directory_iterator gives no particular order; sorting makes the output, and which bad planet
    // stops the run first, repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else if (!arg.empty() && arg[0] == '-')
            return Usage();
        else
            paths.push_back(arg);
    }
    // The folders come as a pair or not at all, so a lone path cannot be combined with the default
    // for the other.
    if (paths.size() == 1 || paths.size() > 2) return Usage();
    fs::path authoring = paths.empty() ? "tools/levelbaker/planets" : paths[0];
    fs::path output = paths.empty() ? "assets/levels" : paths[1];

    try {
        auto files = AuthoringFiles(authoring);
        if (files.empty()) throw std::runtime_error("no planet authoring files in " + authoring.string());
        // Stale levels are counted so that one --check run lists them all. An exception, by
        // contrast, ends the run at once, and levels written for earlier files stay written.
        int stale = 0;
        for (const auto& file : files) {
            auto planet = LevelBaker::AuthoringReader::Load(file.string());
            auto layout = LevelBaker::LayoutBaker::Bake(planet);
            // The complete text is built and read back before the target is touched, so a planet
            // that fails to bake or parse leaves its existing level as it was.
            std::string text = Game::Planet::Data::LevelLayoutWriter::Write(layout);
            std::string target = Game::Planet::Data::LevelLayoutReader::LevelFile(planet.id, output.string());
            // The run-time reader must accept exactly what was written.
            Game::Planet::Data::LevelLayoutReader::Read(Infrastructure::Configs::ConfigNode::Parse(target, text));
            if (check) {
                std::string current;
                // A level that cannot be read counts as stale. The comparison is of the whole
                // text, so a difference in formatting alone is reported too.
                if (!engine::ReadFile(target, current) || current != text) {
                    std::cerr << "levelbaker: " << target << " is out of date with " << file.string() << "\n";
                    ++stale;
                }
                continue;
            }
            std::string error;
            if (!engine::WriteFileAtomic(target, text, &error))
                throw std::runtime_error("cannot write " + target + ": " + error);
            std::cout << planet.id << ": " << layout.BlockCount() << " blocks in " << layout.layers.size()
                      << " layers, maxY " << layout.maxY << ", outer radius " << layout.outerRadius << "\n";
        }
        // Without --check nothing raises stale, so reaching this point means success.
        return stale ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "levelbaker: " << e.what() << "\n";
        return 1;
    }
}
