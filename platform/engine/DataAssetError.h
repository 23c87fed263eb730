#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A data asset that is missing or malformed: names the file and the JSON pointer of
/// the bad value ("" for the whole document).
class DataAssetError : public std::runtime_error {
public:
    DataAssetError(std::string path, std::string pointer, const std::string& problem)
        : std::runtime_error(path + ": " + (pointer.empty() ? std::string("(document)") : pointer) + ": " + problem),
          _path(std::move(path)), _pointer(std::move(pointer)) {}
    const std::string& Path() const { return _path; }
    const std::string& Pointer() const { return _pointer; }

private:
    std::string _path;
    std::string _pointer;
};

}  // namespace engine
