#pragma once

#include "packages/consent/ArabicMapping.h"

#include <vector>

namespace UCM {

/// General Arabic letter -> isolated presentation form, the 42 pairs of the letter
/// enumerations in their order.
class ArabicTable {
public:
    /// The one table, made at first use.
    static const ArabicTable& ArabicMapper();

    /// The isolated form of the letter, or the character itself when it has none.
    char16_t Convert(char16_t toBeConverted) const;

    const std::vector<ArabicMapping>& mapList() const { return _mapList; }

private:
    ArabicTable();
    std::vector<ArabicMapping> _mapList;
};

}  // namespace UCM
