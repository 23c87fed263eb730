/*
 * Pulls in the members of SavedField<std::string>; StringField adds none.
 */
#include "packages/userprofile/StringField.h"

namespace userprofile {

void StringField::DescribeMembers(SaveSystem::MemberTable<StringField>& m) { m.Inherit<SavedField<std::string>>(); }

}  // namespace userprofile
