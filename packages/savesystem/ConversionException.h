#pragma once

#include <stdexcept>
#include <string>

namespace SaveSystem {

/// A marked field whose type neither the store nor any converter can handle.
class ConversionException : public std::runtime_error {
public:
    explicit ConversionException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace SaveSystem
