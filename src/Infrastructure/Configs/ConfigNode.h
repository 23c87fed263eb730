#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Infrastructure::Configs {

/// One value inside a loaded JSON config file. Every typed read checks the value
/// and throws ConfigError naming the file and the JSON pointer of the bad value,
/// so content mistakes point at themselves.
class ConfigNode {
public:
    /// Reads and parses a file; a missing or unparsable file throws ConfigError.
    static ConfigNode Load(const std::string& path);
    /// The file's text, as Load reads it (ConfigError when it cannot).
    static std::string ReadText(const std::string& path);
    /// Parses text as if it came from `path` (for tests and tools).
    static ConfigNode Parse(const std::string& path, std::string_view text);

    const std::string& Path() const { return *_path; }
    /// The JSON pointer of this value ("" for the document root).
    std::string Pointer() const;
    const nlohmann::ordered_json& Json() const { return *_value; }

    bool Has(std::string_view key) const;
    /// A required member of an object.
    ConfigNode operator[](std::string_view key) const;
    /// The items of a required array, in order.
    std::vector<ConfigNode> Items() const;
    /// Fails when the object holds a member not listed (catches misspelt keys).
    void RejectUnknown(std::initializer_list<std::string_view> known) const;

    std::string String() const;
    /// A text naming a file in the folder of this config's file; fails for anything
    /// that could leave that folder (a separator, a drive, "." or "..").
    std::string FileName() const;
    double Double() const;
    float Float() const;
    int32_t Int() const;
    bool Bool() const;

    /// Optional members: the fallback when absent, a checked read when present.
    std::string String(std::string_view key, std::string fallback) const;
    double Double(std::string_view key, double fallback) const;
    float Float(std::string_view key, float fallback) const;
    int32_t Int(std::string_view key, int32_t fallback) const;
    bool Bool(std::string_view key, bool fallback) const;

    /// True for a bare file name, which cannot reach outside the folder it is read in.
    static bool IsPlainFileName(std::string_view name);

    /// Throws ConfigError for this value.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    ConfigNode(std::shared_ptr<const nlohmann::ordered_json> root, std::shared_ptr<const std::string> path,
               const nlohmann::ordered_json* value);

    void Expect(bool ok, const char* what) const;

    std::shared_ptr<const nlohmann::ordered_json> _root;
    std::shared_ptr<const std::string> _path;
    // The pointer is worked out only when reporting: big level files stay cheap to read.
    const nlohmann::ordered_json* _value;
};

}  // namespace Infrastructure::Configs
