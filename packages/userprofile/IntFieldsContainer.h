/*
 * Fixes FieldsContainer to IntField entries created from a std::int32_t. Every integer passes
 * IsSavable, so AddField's std::invalid_argument cannot arise here, while a taken name still
 * throws.
 */
#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/IntField.h"
#include "packages/userprofile/FieldsContainer.h"

#include <cstdint>
#include <string_view>

namespace userprofile {

/// Named saved fields of type IntField.
class IntFieldsContainer
    : public SaveSystem::Serializable<IntFieldsContainer, FieldsContainer<IntField, std::int32_t>> {
public:
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.IntFieldsContainer, com.mirelund.userprofile.runtime";
    static void DescribeMembers(SaveSystem::MemberTable<IntFieldsContainer>& m);
};

}  // namespace userprofile
