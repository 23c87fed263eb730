/*
 * Binds FieldsContainer to BooleanField and bool, under a save name of its own.
 */
#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/BooleanField.h"
#include "packages/userprofile/FieldsContainer.h"

#include <string_view>

namespace userprofile {

/// Named saved fields of type BooleanField.
class BooleanFieldsContainer
    : public SaveSystem::Serializable<BooleanFieldsContainer, FieldsContainer<BooleanField, bool>> {
public:
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.BooleanFieldsContainer, com.mirelund.userprofile.runtime";
    // Static: it fills the table it is given and needs no container object.
    static void DescribeMembers(SaveSystem::MemberTable<BooleanFieldsContainer>& m);
};

}  // namespace userprofile
