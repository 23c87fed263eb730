/*
 * Reads typed values out of a parsed JSON document and turns a mismatch into a DataAssetError.
 * Navigation makes child nodes that share the document and carry a pointer one step longer, so a
 * failure deep in a file names its place. The colour and vector readers are built on those lookups
 * and Float, so a bad component is reported under its own pointer. The keyed readers add a
 * fallback for absent members on top of the unkeyed ones.
 */
#include "platform/engine/DataNode.h"

#include "platform/engine/DataAssetError.h"

#include <cmath>
#include <limits>

namespace engine {

// JSON Pointer uses / as its separator and ~ as its escape sign, so "a/b~c" becomes "a~1b~0c".
// Working character by character keeps the ~ of a fresh escape from being escaped again.
std::string DataNode::Escape(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string DataNode::TypeName() const {
    if (_value->is_null()) return "null";
    if (_value->is_boolean()) return "a boolean";
    if (_value->is_number()) return "a number";
    if (_value->is_string()) return "a string";
    if (_value->is_array()) return "an array";
    return "an object";
}

void DataNode::Fail(const std::string& problem) const { throw DataAssetError(_path, _pointer, problem); }

DataNode DataNode::operator[](const std::string& key) const {
    if (!_value->is_object()) Fail("expected an object, got " + TypeName());
    auto it = _value->find(key);
    if (it == _value->end()) {
        // This node exists to carry the absent child's pointer into the error; it holds the
        // parent's value because there is no child to point at.
        DataNode missing(_doc, _value, _path, _pointer + "/" + Escape(key));
        missing.Fail("missing member");
    }
    return DataNode(_doc, &*it, _path, _pointer + "/" + Escape(key));
}

DataNode DataNode::operator[](size_t index) const {
    if (!_value->is_array()) Fail("expected an array, got " + TypeName());
    const std::string ptr = _pointer + "/" + std::to_string(index);
    // A negative int index arrives here as SIZE_MAX and so fails this test too.
    if (index >= _value->size()) DataNode(_doc, _value, _path, ptr).Fail("index out of range");
    return DataNode(_doc, &(*_value)[index], _path, ptr);
}

std::vector<DataNode> DataNode::Items() const {
    if (!_value->is_array()) Fail("expected an array, got " + TypeName());
    std::vector<DataNode> out;
    for (size_t i = 0; i < _value->size(); ++i) out.push_back((*this)[i]);
    return out;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    if (!_value->is_object()) Fail("expected an object, got " + TypeName());
    std::vector<std::pair<std::string, DataNode>> out;
    for (auto it = _value->begin(); it != _value->end(); ++it)
        out.emplace_back(it.key(), DataNode(_doc, &it.value(), _path, _pointer + "/" + Escape(it.key())));
    return out;
}

size_t DataNode::Size() const {
    if (!_value->is_array() && !_value->is_object()) Fail("expected an array or object, got " + TypeName());
    return _value->size();
}

double DataNode::Double() const {
    if (!_value->is_number()) Fail("expected a number, got " + TypeName());
    return _value->get<double>();
}

float DataNode::Float() const {
    const double d = Double();
    // 1e39 is a finite double but exceeds the float limit of about 3.4e38, so it fails here rather
    // than being narrowed.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail("number out of range");
    return static_cast<float>(d);
}

int64_t DataNode::Int64() const {
    if (_value->is_number_integer()) return _value->get<int64_t>();
    if (_value->is_number_float()) {
        const double d = _value->get<double>();
        // Whole values written as 3.0 or 2e3 are accepted, 2.5 is not. Below 9e15, which is under
        // 2^53, a double holds whole numbers exactly, so the cast loses nothing.
        if (std::floor(d) == d && std::fabs(d) < 9e15) return static_cast<int64_t>(d);
        Fail("expected a whole number, got " + _value->dump());
    }
    Fail("expected a whole number, got " + TypeName());
}

int DataNode::Int() const {
    const int64_t v = Int64();
    // Compared while still 64 bits wide: 3000000000 does not fit a 32-bit int and must fail before
    // the cast.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail("number out of range");
    return static_cast<int>(v);
}

bool DataNode::Bool() const {
    if (!_value->is_boolean()) Fail("expected a boolean, got " + TypeName());
    return _value->get<bool>();
}

std::string DataNode::String() const {
    if (!_value->is_string()) Fail("expected a string, got " + TypeName());
    return _value->get<std::string>();
}

engine::Color DataNode::Color() const {
    if (_value->is_string()) {
        const std::string s = _value->get<std::string>();
        // Reads two hex digits starting at an offset: in "#FF8000", hex(1) gives 15 * 16 + 15 =
        // 255 and hex(3) gives 8 * 16 + 0 = 128. It does not check bounds itself, so the length
        // test must come before any call.
        auto hex = [&](size_t at) -> int {
            int v = 0;
            for (size_t i = at; i < at + 2; ++i) {
                const char c = s[i];
                v *= 16;
                if (c >= '0' && c <= '9')
                    v += c - '0';
                else if (c >= 'a' && c <= 'f')
                    v += c - 'a' + 10;
                else if (c >= 'A' && c <= 'F')
                    v += c - 'A' + 10;
                else
                    Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
            }
            return v;
        };
        if (s.size() != 7 && s.size() != 9) Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
        if (s[0] != '#') Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
        return engine::Color::FromBytes(hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 255);
    }
    if (_value->is_array()) {
        if (_value->size() != 3 && _value->size() != 4) Fail("expected 3 or 4 colour components");
        engine::Color c{(*this)[size_t{0}].Float(), (*this)[1].Float(), (*this)[2].Float(),
                        _value->size() == 4 ? (*this)[3].Float() : 1.f};
        return c;
    }
    Fail("expected a colour, got " + TypeName());
}

Vector2 DataNode::Vec2() const {
    if (_value->is_array()) {
        if (_value->size() != 2) Fail("expected 2 components");
        return {(*this)[size_t{0}].Float(), (*this)[1].Float()};
    }
    if (_value->is_object()) return {(*this)["x"].Float(), (*this)["y"].Float()};
    Fail("expected a 2D vector, got " + TypeName());
}

// Two components are enough: [1, 2] reads as (1, 2, 0), and so does an object without z. A z that
// is present but not a number still fails.
Vector3 DataNode::Vec3() const {
    if (_value->is_array()) {
        if (_value->size() != 2 && _value->size() != 3) Fail("expected 2 or 3 components");
        return {(*this)[size_t{0}].Float(), (*this)[1].Float(), _value->size() == 3 ? (*this)[2].Float() : 0.f};
    }
    if (_value->is_object()) return {(*this)["x"].Float(), (*this)["y"].Float(), Has("z") ? (*this)["z"].Float() : 0.f};
    Fail("expected a 3D vector, got " + TypeName());
}

// Has tests presence, not type, so a member set to null throws instead of giving the fallback. On
// a node that is not an object Has is false, and the fallback is returned without an error.
float DataNode::Float(const std::string& key, float fallback) const {
    return Has(key) ? (*this)[key].Float() : fallback;
}
int DataNode::Int(const std::string& key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
bool DataNode::Bool(const std::string& key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }
std::string DataNode::String(const std::string& key, const std::string& fallback) const {
    return Has(key) ? (*this)[key].String() : fallback;
}
engine::Color DataNode::Color(const std::string& key, engine::Color fallback) const {
    return Has(key) ? (*this)[key].Color() : fallback;
}

}  // namespace engine
