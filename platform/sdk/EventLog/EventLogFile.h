#pragma once

#include <string>

namespace sdk {

/// Where the stand-in SDKs deliver: one JSON object per line, appended to a file
/// (`<data dir>/events.jsonl` by default), so a run's statistics can be read afterwards.
class EventLogFile {
public:
    static constexpr const char* FileName = "events.jsonl";

    /// The file beside the saves, in engine::Application::PersistentDataPath() as it is
    /// when a line is appended; without a data folder (unit tests) nothing is written.
    EventLogFile() = default;
    explicit EventLogFile(std::string path);

    /// The file a line goes to now; empty when there is none.
    std::string Path() const;
    /// Appends `jsonLine` and a line break; the folder is created on demand. Throws
    /// std::runtime_error naming the file when it cannot be written.
    void Append(const std::string& jsonLine) const;

private:
    std::string _path;  // empty: the data folder's
};

}  // namespace sdk
