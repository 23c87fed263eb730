/*
 * Gives SavedField<std::int32_t> a type name and member table of its own for saving. Every integer
 * counts as savable, so SetValue never refuses one.
 */
#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/SavedField.h"

#include <cstdint>
#include <string_view>

namespace userprofile {

/// A named saved whole-number value.
class IntField : public SaveSystem::Serializable<IntField, SavedField<std::int32_t>> {
public:
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.IntField, com.mirelund.userprofile.runtime";
    static void DescribeMembers(SaveSystem::MemberTable<IntField>& m);

    using Serializable::Serializable;
};

}  // namespace userprofile
