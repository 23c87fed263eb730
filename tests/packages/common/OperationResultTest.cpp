/*
 * Checks the equality, the text forms and the failure values of operation results, with and
 * without a value.
 */
#include "packages/common/OperationResult.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Ostrel::Common::IOperationResult;
using Ostrel::Common::OperationResult;

TEST(OperationResult, SharedSuccessAndValueEquality) {
    EXPECT_TRUE(OperationResult<>::Success().IsSuccess());
    EXPECT_EQ(OperationResult<>::Success().Message(), "");
    // Equality goes by content and not by instance: the shared success equals a newly built one.
    EXPECT_EQ(OperationResult<>::Success(), OperationResult<>(true, ""));
    EXPECT_FALSE(OperationResult<>(true, "") == OperationResult<>(false, ""));
    EXPECT_FALSE(OperationResult<>(false, "a") == OperationResult<>(false, "b"));

    using R = OperationResult<int64_t>;
    EXPECT_EQ(R(5, true, "m"), R(5, true, "m"));
    EXPECT_FALSE(R(5, true, "m") == R(6, true, "m"));
    EXPECT_FALSE(R(5, true, "m") == R(5, false, "m"));
    EXPECT_FALSE(R(5, true, "m") == R(5, true, "n"));
}

TEST(OperationResult, TextForms) {
    EXPECT_EQ(OperationResult<>(false, "no network").ToString(), "IsSuccess: false, Message: no network");
    EXPECT_EQ(OperationResult<int64_t>(42, true, "").ToString(),
              "OperationResult { IsSuccess = true, Message = , Result = 42 }");
}

TEST(OperationResult, ValueResultIsUsableThroughBothInterfaces) {
    const OperationResult<int64_t> r(7, false, "timeout");
    // One object serves both interfaces, so code that needs only the success flag and the message
    // can take it without knowing the value type.
    const IOperationResult<int64_t>& typed = r;
    const IOperationResult<>& plain = r;
    // The value stays readable on a failed result: Result() does not depend on IsSuccess().
    EXPECT_EQ(typed.Result(), 7);
    EXPECT_FALSE(plain.IsSuccess());
    EXPECT_EQ(plain.Message(), "timeout");
    const auto failed = OperationResult<std::vector<int>>::Failure("bad");
    // Failure takes only a message, so the value is an empty vector.
    EXPECT_TRUE(failed.Result().empty());
    EXPECT_FALSE(failed.IsSuccess());
}

}  // namespace
