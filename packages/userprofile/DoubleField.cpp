/*
 * Lists no saved members beyond those of SavedField<double>.
 */
#include "packages/userprofile/DoubleField.h"

namespace userprofile {

void DoubleField::DescribeMembers(SaveSystem::MemberTable<DoubleField>& m) { m.Inherit<SavedField<double>>(); }

}  // namespace userprofile
