/*
 * Ties each of the five containers to a fixed text name through a member pointer.
 */
#include "packages/userprofile/ExtendedSaveable.h"

namespace userprofile {

void ExtendedSaveable::DescribeMembers(SaveSystem::MemberTable<ExtendedSaveable>& m) {
    // The names are literals: renaming a C++ member leaves them unchanged.
    m.Add("intFields", &ExtendedSaveable::_intFields)
        .Add("floatFields", &ExtendedSaveable::_floatFields)
        .Add("booleanFields", &ExtendedSaveable::_booleanFields)
        .Add("stringFields", &ExtendedSaveable::_stringFields)
        .Add("doubleFields", &ExtendedSaveable::_doubleFields);
}

}  // namespace userprofile
