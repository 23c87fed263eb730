/*
 * Gives SavedField<double> a concrete class with its own save name, reusing the base constructors.
 */
#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/SavedField.h"

#include <string_view>

namespace userprofile {

/// A named saved 64-bit floating-point value.
class DoubleField : public SaveSystem::Serializable<DoubleField, SavedField<double>> {
public:
    // Written out by hand, so it does not follow a C++ rename.
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.DoubleField, com.mirelund.userprofile.runtime";
    static void DescribeMembers(SaveSystem::MemberTable<DoubleField>& m);

    using Serializable::Serializable;
};

}  // namespace userprofile
