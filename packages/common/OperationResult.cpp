/*
 * Creates the shared success on first use and keeps it until exit, so callers may hold the
 * reference.
 */
#include "packages/common/OperationResult.h"

namespace Ostrel::Common {

const OperationResult<void>& OperationResult<void>::Success() {
    static const OperationResult success(true, "");
    return success;
}

std::string OperationResult<void>::ToString() const {
    return std::string("IsSuccess: ") + (_isSuccess ? "true" : "false") + ", Message: " + _message;
}

}  // namespace Ostrel::Common
