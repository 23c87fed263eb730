/*
 * Holds preferences as one JSON object in memory, read from disk by the constructor and written
 * back only by Save. Setters replace a key's value whatever its type was, and getters check the
 * stored type before converting it.
 */
#include "platform/engine/Prefs.h"

#include "platform/core/Log.h"
#include "platform/engine/AtomicFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace engine {

namespace {
Prefs* g_current = nullptr;
}

Prefs::Prefs(std::string filePath) : _filePath(std::move(filePath)) {
    std::string bytes;
    // A file that cannot be read, as on a first start, leaves the store empty and nothing is
    // moved.
    if (!ReadFile(_filePath, bytes)) return;
    // With exceptions off, bad JSON yields a discarded value, which fails the object test just as
    // a valid array or number does.
    auto parsed = nlohmann::ordered_json::parse(bytes, nullptr, false);
    if (parsed.is_object()) {
        _values = std::move(parsed);
        return;
    }
    std::error_code ec;
    std::filesystem::rename(_filePath, _filePath + ".corrupt", ec);
    core::Log(core::LogLevel::Error, "engine", "preferences file " + _filePath + " is unreadable; moved aside");
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    return it != _values.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = _values.find(key);
    // Integers don't count as floats: a key set with SetInt(2) gives the default here.
    return it != _values.end() && it->is_number_float() ? it->get<float>() : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    return it != _values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) { _values[key] = value; }
void Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; keep such a value out rather than write null.
    if (!std::isfinite(value)) return;
    // Widening is exact, so the same float is read back, and 2 is written as 2.0, which keeps its
    // type after a reload.
    _values[key] = static_cast<double>(value);
}
void Prefs::SetString(const std::string& key, const std::string& value) { _values[key] = value; }
bool Prefs::HasKey(const std::string& key) const { return _values.contains(key); }
void Prefs::DeleteKey(const std::string& key) { _values.erase(key); }
// An empty object, not null: a saved null would fail the constructor's object test.
void Prefs::DeleteAll() { _values = nlohmann::ordered_json::object(); }

bool Prefs::Save() {
    std::string error;
    if (WriteFileAtomic(_filePath, _values.dump(1), &error)) return true;
    core::Log(core::LogLevel::Error, "engine", "cannot save preferences: " + error);
    return false;
}

Prefs* Prefs::Current() { return g_current; }
void Prefs::SetCurrent(Prefs* prefs) { g_current = prefs; }

}  // namespace engine
