#pragma once

#include "packages/savesystem/Converters.h"
#include "packages/savesystem/ISerializable.h"
#include "packages/savesystem/MemberTable.h"
#include "packages/savesystem/OrderedDictionary.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace userprofile {

/// Saved fields of one value type, created by name at run time and keyed by that
/// name (case-sensitive). Saved as {"$type", "fields": {"$type", name: field, ...}}.
/// Callers keep the field objects and change `Value` on them; the next save writes it.
template <class TField, class TValue>
class FieldsContainer : public SaveSystem::ISerializable {
public:
    using FieldMap = SaveSystem::OrderedDictionary<std::string, std::shared_ptr<TField>>;

    /// Adds a new field holding `value` (no change event). Throws std::runtime_error
    /// "Container already have field : <name>" when the name is taken, and
    /// std::invalid_argument for a value that could not be saved (a non-finite number).
    void AddField(const std::string& name, TValue value) {
        if (_fields.contains(name)) throw std::runtime_error("Container already have field : " + name);
        if (!TField::IsSavable(value)) throw std::invalid_argument("Not a savable value for field : " + name);
        _fields.insert_or_assign(name, std::make_shared<TField>(std::move(value)));
    }

    /// Throws std::runtime_error "Not found field : <name>" for a missing name.
    std::shared_ptr<TField> GetField(const std::string& name) const {
        auto it = _fields.find(name);
        if (it == _fields.end()) throw std::runtime_error("Not found field : " + name);
        return it->second;
    }

    bool HasField(const std::string& name) const { return _fields.contains(name); }

    const FieldMap& Fields() const { return _fields; }

    static void DescribeMembers(SaveSystem::MemberTable<FieldsContainer>& m) {
        m.Add("fields", &FieldsContainer::_fields, FieldMapConverter{});
    }

private:
    // A hand-edited null entry would otherwise come back as a field nobody can use.
    struct FieldMapConverter {
        void Write(const FieldMap& fields, SaveSystem::Json& out) const {
            SaveSystem::Converter<FieldMap>::Write(fields, out);
        }
        void Read(const SaveSystem::Json& in, FieldMap& fields, const SaveSystem::TypeRegistry& types) const {
            FieldMap read;
            SaveSystem::Converter<FieldMap>::Read(in, read, types);
            FieldMap kept;
            for (auto& [name, field] : read)
                if (field) kept.insert_or_assign(name, std::move(field));
            fields = std::move(kept);
        }
    };

    FieldMap _fields;
};

}  // namespace userprofile
