#pragma once

#include <stdexcept>
#include <string>

namespace Infrastructure::Configs {

/// A config file that is missing or holds a bad value. The text names the file and,
/// for a bad value, its JSON pointer: "<path>: <pointer>: <what>".
class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string path, std::string pointer, const std::string& what);

    const std::string& Path() const { return _path; }
    const std::string& Pointer() const { return _pointer; }

private:
    std::string _path;
    std::string _pointer;
};

}  // namespace Infrastructure::Configs
