/*
 * Appends lines to a log, opening and closing the file on each call, so no handle is held between
 * lines. The path is worked out anew each time unless one was given to the constructor.
 */
#include "platform/sdk/EventLog/EventLogFile.h"

#include "platform/engine/Application.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace sdk {

EventLogFile::EventLogFile(std::string path) : _path(std::move(path)) {}

std::string EventLogFile::Path() const {
    if (!_path.empty()) return _path;
    const auto& dir = engine::Application::PersistentDataPath();
    if (dir.empty()) return {};
    return (std::filesystem::path(dir) / FileName).string();
}

void EventLogFile::Append(const std::string& jsonLine) const {
    const auto path = Path();
    if (path.empty()) return;
    const auto parent = std::filesystem::path(path).parent_path();
    // A failure to create the folder is not reported here, because opening the file then fails and
    // throws.
    std::error_code ignored;
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) throw std::runtime_error("cannot open " + path + " for appending");
    out << jsonLine << '\n';
    // Flushed before the check, as a buffered write would not show its error yet.
    out.flush();
    if (!out) throw std::runtime_error("cannot write to " + path);
}

}  // namespace sdk
