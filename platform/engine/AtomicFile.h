#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Writes a whole file atomically: a temp file in the same folder, flushed and
/// fsynced, renamed over the target, then the folder fsynced. A crash at any point
/// leaves either the old file or the new one, never a torn one.
/// Creates missing parent folders. Returns false with `error` set on failure.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);

/// Reads a whole file; false if it cannot be opened.
bool ReadFile(const std::string& path, std::string& out);

}  // namespace engine
