/*
 * Gives SavedField<std::string> a type name and member table of its own for saving. Any text
 * counts as savable, so SetValue never refuses one.
 */
#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/SavedField.h"

#include <string>
#include <string_view>

namespace userprofile {

/// A named saved text value.
class StringField : public SaveSystem::Serializable<StringField, SavedField<std::string>> {
public:
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.StringField, com.mirelund.userprofile.runtime";
    static void DescribeMembers(SaveSystem::MemberTable<StringField>& m);

    using Serializable::Serializable;
};

}  // namespace userprofile
