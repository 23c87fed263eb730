#pragma once

#include <string>
#include <vector>

namespace SaveSystem {

/// One file of a save: its name in the save folder and its whole content.
struct SaveFile {
    std::string name;
    std::string bytes;
};

/// The records of one save, written together: after a crash the folder holds all of
/// them or none.
struct SaveGroup {
    std::string folder;
    std::vector<SaveFile> files;
};

}  // namespace SaveSystem
