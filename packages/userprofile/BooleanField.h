/*
 * Gives SavedField<bool> a concrete class with its own save name, reusing the base constructors.
 */
#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/SavedField.h"

#include <string_view>

namespace userprofile {

/// A named saved truth-value value.
class BooleanField : public SaveSystem::Serializable<BooleanField, SavedField<bool>> {
public:
    // A literal, so renaming the C++ class leaves it unchanged.
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.BooleanField, com.mirelund.userprofile.runtime";
    static void DescribeMembers(SaveSystem::MemberTable<BooleanField>& m);

    using Serializable::Serializable;
};

}  // namespace userprofile
