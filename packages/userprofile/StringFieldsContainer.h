/*
 * Fixes FieldsContainer to StringField entries created from a std::string. Any text, the empty one
 * included, passes IsSavable, so AddField fails on a taken name but not on the value.
 */
#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/StringField.h"
#include "packages/userprofile/FieldsContainer.h"

#include <string>
#include <string_view>

namespace userprofile {

/// Named saved fields of type StringField.
class StringFieldsContainer
    : public SaveSystem::Serializable<StringFieldsContainer, FieldsContainer<StringField, std::string>> {
public:
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.StringFieldsContainer, com.mirelund.userprofile.runtime";
    static void DescribeMembers(SaveSystem::MemberTable<StringFieldsContainer>& m);
};

}  // namespace userprofile
