#pragma once

#include "packages/savesystem/Converters.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace SaveSystem {

/// The saved members of one class, listed once in its `DescribeMembers`, defined in the
/// class's .cpp (in the header it would instantiate every member's converter in each file
/// that includes it):
///
///     void PlayerData::DescribeMembers(SaveSystem::MemberTable<PlayerData>& m) {
///         m.Add("level", &PlayerData::_level).Add("installTime", &PlayerData::_installTime);
///         m.Inherit<ExtendedSaveable>();
///     }
///
/// Members are written in the order they are added. When reading, a member that
/// the JSON lacks (or holds as null, for a type without null) keeps its current
/// value, and JSON members the class does not list are ignored.
template <class Self>
class MemberTable {
public:
    struct Member {
        std::string name;
        bool acceptsNull = false;
        std::function<void(const Self&, Json&)> write;
        std::function<void(Self&, const Json&, const TypeRegistry&)> read;
    };

    /// Adds a field saved under `name` with the converter of its type.
    template <class F>
    MemberTable& Add(std::string name, F Self::*field) {
        using C = Converter<F>;
        return Push(
            {std::move(name), C::AcceptsNull, [field](const Self& self, Json& out) { C::Write(self.*field, out); },
             [field](Self& self, const Json& in, const TypeRegistry& types) { C::Read(in, self.*field, types); }});
    }

    /// Adds a field with a converter of its own: an object with
    /// `void Write(const F&, Json&) const` and `void Read(const Json&, F&, const TypeRegistry&) const`.
    template <class F, class C>
    MemberTable& Add(std::string name, F Self::*field, C converter, bool acceptsNull = false) {
        return Push({std::move(name), acceptsNull,
                     [field, converter](const Self& self, Json& out) { converter.Write(self.*field, out); },
                     [field, converter](Self& self, const Json& in, const TypeRegistry& types) {
                         converter.Read(in, self.*field, types);
                     }});
    }

    /// Appends the members of a base class, which lists them in its own `DescribeMembers`.
    template <class Base>
    MemberTable& Inherit() {
        static_assert(std::is_base_of_v<Base, Self> && !std::is_same_v<Base, Self>);
        for (const auto& m : MemberTable<Base>::Get().Members()) {
            auto write = m.write;
            auto read = m.read;
            Push({m.name, m.acceptsNull, [write](const Self& self, Json& out) { write(self, out); },
                  [read](Self& self, const Json& in, const TypeRegistry& types) { read(self, in, types); }});
        }
        return *this;
    }

    const std::vector<Member>& Members() const { return _members; }

    /// Appends every member to `out`, a JSON object that already holds "$type".
    void Write(const Self& self, Json& out) const {
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(members.size() + _members.size());
        for (const auto& m : _members) {
            members.emplace_back(m.name, nullptr);
            try {
                m.write(self, members.back().second);
            } catch (const SaveDataError& e) {
                throw e.Within(m.name);
            }
        }
    }

    void Read(Self& self, const Json& in, const TypeRegistry& types) const {
        if (!in.is_object()) detail::Expected("an object", in);
        std::size_t next = 0;
        for (auto it = in.begin(); it != in.end(); ++it) {
            const Member* m = Find(it.key(), next);
            if (!m) continue;
            if (it->is_null() && !m->acceptsNull) continue;
            try {
                m->read(self, *it, types);
            } catch (const SaveDataError& e) {
                throw e.Within(it.key());
            }
        }
    }

    /// The table of `Self`, built on first use from `Self::DescribeMembers`.
    static const MemberTable& Get() {
        static const MemberTable table = [] {
            MemberTable t;
            Self::DescribeMembers(t);
            return t;
        }();
        return table;
    }

private:
    MemberTable& Push(Member member) {
        if (member.name.empty() || member.name == "$type" || member.name == "$values")
            throw std::logic_error("reserved or empty member name: \"" + member.name + "\"");
        for (const auto& m : _members)
            if (m.name == member.name) throw std::logic_error("member saved twice: \"" + member.name + "\"");
        _members.push_back(std::move(member));
        return *this;
    }

    // Files are usually in declaration order, so the member after the last match is
    // tried first; other orders still work.
    const Member* Find(std::string_view key, std::size_t& next) const {
        const std::size_t n = _members.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = (next + i) % n;
            if (_members[k].name == key) {
                next = k + 1;
                return &_members[k];
            }
        }
        return nullptr;
    }

    std::vector<Member> _members;
};

}  // namespace SaveSystem
