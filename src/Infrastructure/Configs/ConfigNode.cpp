/*
 * Reads JSON config files and hands out typed values that fail with the file and place of a
 * mistake. ReadText loads the bytes, Parse builds one document, and nodes point at values inside
 * it while sharing ownership of the document and its path. Typed reads check the kind first
 * through Expect; on a mismatch Fail searches the document from the root for the value's address
 * to name its place.
 */
#include "Infrastructure/Configs/ConfigNode.h"

#include "Infrastructure/Configs/ConfigError.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Infrastructure::Configs {

using OJson = nlohmann::ordered_json;

namespace {

// Depth-first search for the value's address; only runs when an error is reported.
bool FindPointer(const OJson& node, const OJson* target, OJson::json_pointer& at) {
    // Compares addresses, not contents, since equal values may stand in several places of one
    // document.
    if (&node == target) return true;
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            at.push_back(it.key());
            if (FindPointer(it.value(), target, at)) return true;
            // A branch without the target takes its token back, while a hit leaves the tokens in
            // place. In {"a":[1,2]} with the 2 as target, "a" and "0" are pushed, "0" is popped,
            // "1" is pushed, and the result is "/a/1".
            at.pop_back();
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            at.push_back(std::to_string(i));
            if (FindPointer(node[i], target, at)) return true;
            at.pop_back();
        }
    }
    return false;
}

}  // namespace

ConfigNode::ConfigNode(std::shared_ptr<const OJson> root, std::shared_ptr<const std::string> path, const OJson* value)
    : _root(std::move(root)), _path(std::move(path)), _value(value) {}

std::string ConfigNode::Pointer() const {
    OJson::json_pointer at;
    // For the root the search matches before pushing a token, so the pointer stays empty.
    FindPointer(*_root, _value, at);
    return at.to_string();
}

ConfigNode ConfigNode::Load(const std::string& path) { return Parse(path, ReadText(path)); }

std::string ConfigNode::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ConfigError(path, "", "cannot open the file");
    std::ostringstream text;
    // An empty file gives an empty string here, which Parse then turns down as malformed JSON.
    text << in.rdbuf();
    if (in.bad()) throw ConfigError(path, "", "cannot read the file");
    return text.str();
}

ConfigNode ConfigNode::Parse(const std::string& path, std::string_view text) {
    auto root = std::make_shared<OJson>();
    try {
        *root = OJson::parse(text);
    } catch (const OJson::parse_error& e) {
        throw ConfigError(path, "", std::string("malformed JSON: ") + e.what());
    }
    // Taken before root is moved from; the move hands over ownership but leaves the document at
    // the same address.
    const OJson* value = root.get();
    return ConfigNode(std::move(root), std::make_shared<const std::string>(path), value);
}

void ConfigNode::Fail(const std::string& what) const { throw ConfigError(*_path, Pointer(), what); }

// Fail does not return, so callers may read the value straight after this check.
void ConfigNode::Expect(bool ok, const char* what) const {
    if (!ok) Fail(std::string("expected ") + what + ", found " + _value->type_name());
}

bool ConfigNode::Has(std::string_view key) const {
    Expect(_value->is_object(), "an object");
    return _value->contains(key);
}

ConfigNode ConfigNode::operator[](std::string_view key) const {
    Expect(_value->is_object(), "an object");
    auto it = _value->find(key);
    if (it == _value->end()) Fail("missing member \"" + std::string(key) + "\"");
    // The child shares the document and path, so it stays valid after the parent node is gone.
    return ConfigNode(_root, _path, &*it);
}

std::vector<ConfigNode> ConfigNode::Items() const {
    Expect(_value->is_array(), "an array");
    std::vector<ConfigNode> items;
    items.reserve(_value->size());
    for (std::size_t i = 0; i < _value->size(); ++i) items.push_back(ConfigNode(_root, _path, &(*_value)[i]));
    return items;
}

void ConfigNode::RejectUnknown(std::initializer_list<std::string_view> known) const {
    Expect(_value->is_object(), "an object");
    for (auto it = _value->begin(); it != _value->end(); ++it) {
        bool listed = false;
        for (auto k : known) listed = listed || k == it.key();
        // Fails on the member's own node, so the pointer in the error names the unknown key and
        // not just the object around it.
        if (!listed) ConfigNode(_root, _path, &it.value()).Fail("unknown member");
    }
}

std::string ConfigNode::String() const {
    Expect(_value->is_string(), "a string");
    return _value->get<std::string>();
}

std::string ConfigNode::FileName() const {
    std::string name = String();
    if (!IsPlainFileName(name)) Fail("must be a file name in this file's folder");
    return name;
}

bool ConfigNode::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

double ConfigNode::Double() const {
    Expect(_value->is_number(), "a number");
    double d = _value->get<double>();
    if (!std::isfinite(d)) Fail("number out of range");
    return d;
}

float ConfigNode::Float() const {
    double d = Double();
    // 1e39 is finite as a double but has no finite float, so it is refused here and not by Double.
    if (!std::isfinite(static_cast<float>(d))) Fail("number out of float range");
    return static_cast<float>(d);
}

int32_t ConfigNode::Int() const {
    // The parser stores 3.0 as a floating-point number, so it is refused although its value is
    // whole.
    Expect(_value->is_number_integer(), "an integer");
    // Unsigned values get their own comparison because one above the signed 64-bit range would
    // wrap when read as int64_t: 18446744073709551615 would come out as -1 and pass. Negative
    // numbers take the other branch, where -3000000000 fails the lower bound.
    if (_value->is_number_unsigned()) {
        if (_value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            Fail("integer out of 32-bit range");
    } else {
        auto v = _value->get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            Fail("integer out of 32-bit range");
    }
    return _value->get<int32_t>();
}

bool ConfigNode::Bool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

// The fallback covers an absent key only: a member that is present but null goes through the
// checked read and throws. So does asking a node that is not an object. The overloads below follow
// the same rule.
std::string ConfigNode::String(std::string_view key, std::string fallback) const {
    return Has(key) ? (*this)[key].String() : fallback;
}
double ConfigNode::Double(std::string_view key, double fallback) const {
    return Has(key) ? (*this)[key].Double() : fallback;
}
float ConfigNode::Float(std::string_view key, float fallback) const {
    return Has(key) ? (*this)[key].Float() : fallback;
}
int32_t ConfigNode::Int(std::string_view key, int32_t fallback) const {
    return Has(key) ? (*this)[key].Int() : fallback;
}
bool ConfigNode::Bool(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }

}  // namespace Infrastructure::Configs
