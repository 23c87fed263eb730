#pragma once

#include "packages/savesystem/ISerializable.h"
#include "packages/savesystem/MemberTable.h"

#include <memory>
#include <type_traits>

namespace SaveSystem {

/// Gives a class its JSON form from `Self::SaveTypeName` and `Self::DescribeMembers`:
///
///     class PlayerData : public SaveSystem::Serializable<PlayerData, ExtendedSaveable> {
///     public:
///         static constexpr std::string_view SaveTypeName =
///             "com.mirelund.userprofile.PlayerData, com.mirelund.userprofile.runtime";
///         static void DescribeMembers(SaveSystem::MemberTable<PlayerData>& m);
///     };
///
/// `Base` is `ISerializable`, `SaveableBase` or another serializable class.
template <class Self, class Base = ISerializable>
class Serializable : public Base {
    static_assert(std::is_base_of_v<ISerializable, Base>);

public:
    using Base::Base;

    std::string_view GetSaveTypeName() const override { return Self::SaveTypeName; }

    void WriteJson(Json& out) const override {
        out = Json::object();
        out.get_ref<Json::object_t&>().emplace_back("$type", Self::SaveTypeName);
        MemberTable<Self>::Get().Write(static_cast<const Self&>(*this), out);
    }

    void ReadJson(const Json& in, const TypeRegistry& types) override {
        MemberTable<Self>::Get().Read(static_cast<Self&>(*this), in, types);
    }

    std::shared_ptr<ISerializable> CreateNew() const override {
        if constexpr (std::is_abstract_v<Self>)
            return nullptr;
        else
            return std::make_shared<Self>();
    }
};

}  // namespace SaveSystem
