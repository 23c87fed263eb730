#pragma once

namespace UCM {

/// A diacritic taken out of a line and where it goes back.
struct TashkeelLocation {
    char16_t tashkeel = 0;
    int position = 0;
};

}  // namespace UCM
