/*
 * Each object owns one folder: the constructor picks a random name and creates it, Write fills it,
 * and the destructor deletes the whole tree, so returned paths are good only while the object
 * lives.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace Tests {

/// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        _path = std::filesystem::temp_directory_path() / ("drill_test_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        // The error_code overload reports a failed removal without throwing; an exception leaving
        // a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    std::string Write(const std::string& name, const std::string& text) const {
        auto file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

private:
    std::filesystem::path _path;
};

}  // namespace Tests
