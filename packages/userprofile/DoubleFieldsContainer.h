/*
 * Binds FieldsContainer to DoubleField and double, under a save name of its own.
 */
#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/DoubleField.h"
#include "packages/userprofile/FieldsContainer.h"

#include <string_view>

namespace userprofile {

/// Named saved fields of type DoubleField.
class DoubleFieldsContainer
    : public SaveSystem::Serializable<DoubleFieldsContainer, FieldsContainer<DoubleField, double>> {
public:
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.DoubleFieldsContainer, com.mirelund.userprofile.runtime";
    // Static, so the members can be described before any container exists.
    static void DescribeMembers(SaveSystem::MemberTable<DoubleFieldsContainer>& m);
};

}  // namespace userprofile
