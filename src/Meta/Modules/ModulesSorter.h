#pragma once

#include "Meta/Modules/Data/ModulesSaveData.h"

namespace Meta::Modules {

/// The two orders of the module inventory. Both return a new list, leave their
/// argument as it is and are stable: records that tie on every key keep their order.
class ModulesSorter {
public:
    /// Category ascending, then level descending, then the records chosen for a merge first.
    static Data::ModuleList SortModulesByType(const Data::ModuleList& modules);
    /// Level descending, then category descending, then the records chosen for a merge first.
    static Data::ModuleList SortModulesByLevel(const Data::ModuleList& modules);
};

}  // namespace Meta::Modules
