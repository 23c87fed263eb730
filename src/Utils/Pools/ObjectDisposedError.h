#pragma once

#include <stdexcept>
#include <string>

namespace Utils::Pools {

/// Thrown by an operation on an object that has already been disposed.
class ObjectDisposedError : public std::logic_error {
public:
    explicit ObjectDisposedError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Utils::Pools
