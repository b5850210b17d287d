#pragma once

// Readable Qt values in failure messages, and EXPECT_EQ of a string against a
// C string compiled once. The test header (pch/test_pch.h) includes this, so
// that every unit prints these values alike.
//
// GoogleTest's EXPECT_EQ calls CmpHelperEQ unqualified from a template, so
// argument-dependent lookup finds these overloads beside the value's type
// (QString's namespace, nlohmann's for the JSON value); a non-template wins
// over its template for the same arguments. Without them each literal's
// length made another instantiation of the comparison and its failure
// message (char[N]), and the literal was printed as an address.

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

#include "platform/json/json.h"

void PrintTo(const QString &s, std::ostream *os);

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QString &lhs,
                                     const char *rhs);
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression,
                                     const std::optional<QString> &lhs, const char *rhs);
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QByteArray &lhs,
                                     const char *rhs);

namespace nlohmann {
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const ordered_json &lhs,
                                     const char *rhs);
}  // namespace nlohmann
