/*
 * Lists no saved members beyond those of SavedField<bool>.
 */
#include "packages/userprofile/BooleanField.h"

namespace userprofile {

void BooleanField::DescribeMembers(SaveSystem::MemberTable<BooleanField>& m) { m.Inherit<SavedField<bool>>(); }

}  // namespace userprofile
