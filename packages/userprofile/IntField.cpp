/*
 * Pulls in the members of SavedField<std::int32_t>; IntField adds none.
 */
#include "packages/userprofile/IntField.h"

namespace userprofile {

void IntField::DescribeMembers(SaveSystem::MemberTable<IntField>& m) { m.Inherit<SavedField<std::int32_t>>(); }

}  // namespace userprofile
