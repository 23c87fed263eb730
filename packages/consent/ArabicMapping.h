#pragma once

namespace UCM {

/// One letter of the table: its Unicode Arabic code and its isolated form.
struct ArabicMapping {
    int from = 0;
    int to = 0;
};

}  // namespace UCM
