/*
 * Pulls in the members of SavedField<float>; FloatField adds none.
 */
#include "packages/userprofile/FloatField.h"

namespace userprofile {

void FloatField::DescribeMembers(SaveSystem::MemberTable<FloatField>& m) { m.Inherit<SavedField<float>>(); }

}  // namespace userprofile
