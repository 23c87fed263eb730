#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// Typed key-value preference store kept in one JSON file, like the engine's player
/// preferences. Values keep their type; reading a key with another type gives the default.
/// Changes are written by `Save()` (atomically); the application saves on quit.
class Prefs {
public:
    /// Loads `filePath` if it exists. An unreadable file is moved aside as
    /// "<file>.corrupt" and the store starts empty.
    explicit Prefs(std::string filePath);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Writes the file atomically; false (and logged) when it cannot.
    bool Save();

    const std::string& FilePath() const { return _filePath; }

    /// The application's store; null until the app sets one.
    static Prefs* Current();
    static void SetCurrent(Prefs* prefs);

private:
    std::string _filePath;
    nlohmann::ordered_json _values = nlohmann::ordered_json::object();
};

}  // namespace engine
