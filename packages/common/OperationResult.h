#pragma once

#include "packages/common/IOperationResult.h"

#include <ostream>
#include <sstream>
#include <string>
#include <utility>

namespace Ostrel::Common {

/// Success or failure with a message; `OperationResult<T>` also carries a value.
/// Compared by value on all fields.
template <class T = void>
class OperationResult;

template <>
class OperationResult<void> : public virtual IOperationResult<void> {
public:
    OperationResult(bool isSuccess, std::string message) : _isSuccess(isSuccess), _message(std::move(message)) {}

    /// The shared plain success: (true, "").
    static const OperationResult& Success();
    /// A failure with its reason.
    static OperationResult Failure(std::string message) { return OperationResult(false, std::move(message)); }

    bool IsSuccess() const override { return _isSuccess; }
    const std::string& Message() const override { return _message; }

    /// "IsSuccess: <flag>, Message: <message>".
    std::string ToString() const;

    friend bool operator==(const OperationResult& a, const OperationResult& b) {
        return a._isSuccess == b._isSuccess && a._message == b._message;
    }

private:
    bool _isSuccess;
    std::string _message;
};

template <class T>
class OperationResult : public OperationResult<void>, public IOperationResult<T> {
public:
    /// Argument order as callers know it: result, success, message.
    OperationResult(T result, bool isSuccess, std::string message)
        : OperationResult<void>(isSuccess, std::move(message)), _result(std::move(result)) {}

    static OperationResult Ok(T result) { return OperationResult(std::move(result), true, ""); }
    static OperationResult Failure(std::string message) { return OperationResult(T{}, false, std::move(message)); }

    bool IsSuccess() const override { return OperationResult<void>::IsSuccess(); }
    const std::string& Message() const override { return OperationResult<void>::Message(); }
    const T& Result() const override { return _result; }

    /// "OperationResult { IsSuccess = <flag>, Message = <message>, Result = <value> }".
    std::string ToString() const {
        std::ostringstream out;
        out << "OperationResult { IsSuccess = " << (IsSuccess() ? "true" : "false") << ", Message = " << Message()
            << ", Result = ";
        if constexpr (requires(std::ostream & o, const T& v) { o << v; }) {
            out << _result;
        }
        out << " }";
        return out.str();
    }

    friend bool operator==(const OperationResult& a, const OperationResult& b) {
        return static_cast<const OperationResult<void>&>(a) == static_cast<const OperationResult<void>&>(b) &&
               a._result == b._result;
    }

private:
    T _result;
};

}  // namespace Ostrel::Common
