#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace SaveSystem {

/// A value that cannot be written or read as its declared type. Carries the JSON
/// pointer of the value so a log line says exactly where a file went wrong.
class SaveDataError : public std::runtime_error {
public:
    SaveDataError(std::string reason, std::string pointer = {});

    const std::string& Reason() const { return _reason; }
    /// JSON pointer of the bad value ("" for the whole document).
    const std::string& Pointer() const { return _pointer; }

    /// Returns a copy whose pointer starts with one more path segment; used while
    /// the error travels up through the nested values.
    SaveDataError Within(std::string_view segment) const;

private:
    std::string _reason;
    std::string _pointer;
};

}  // namespace SaveSystem
