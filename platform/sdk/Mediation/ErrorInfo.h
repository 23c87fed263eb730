#pragma once

#include <string>

namespace sdk {

/// Why a load or a display failed.
struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

}  // namespace sdk
