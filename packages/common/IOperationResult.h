#pragma once

#include <string>

namespace Ostrel::Common {

/// Outcome of an operation: success flag and a message (empty on plain success).
/// `IOperationResult<T>` adds the operation's value.
template <class T = void>
class IOperationResult;

template <>
class IOperationResult<void> {
public:
    virtual ~IOperationResult() = default;
    /// True when the operation succeeded.
    virtual bool IsSuccess() const = 0;
    /// Error or information text; empty when there is nothing to say.
    virtual const std::string& Message() const = 0;
};

template <class T>
class IOperationResult : public virtual IOperationResult<void> {
public:
    /// The operation's value; a default value when it failed.
    virtual const T& Result() const = 0;
};

}  // namespace Ostrel::Common
