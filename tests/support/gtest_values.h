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
// message (char[N]), and the literal was printed as an address; the pairs of
// Qt values below were compiled again in each unit that compared them.
// (EXPECT_NE and the others name their helper qualified: no overload reaches them.)

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

#include "platform/json/json.h"

void PrintTo(const QString &s, std::ostream *os);
void PrintTo(const QDate &d, std::ostream *os);
void PrintTo(const QDateTime &t, std::ostream *os);

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QString &lhs,
                                     const char *rhs);
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression,
                                     const std::optional<QString> &lhs, const char *rhs);
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QByteArray &lhs,
                                     const char *rhs);

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QString &lhs,
                                     const QString &rhs);
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QStringList &lhs,
                                     const QStringList &rhs);
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QByteArray &lhs,
                                     const QByteArray &rhs);
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression,
                                     const std::optional<QString> &lhs, const QString &rhs);
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression,
                                     const std::optional<QString> &lhs, const std::optional<QString> &rhs);
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression,
                                     const std::optional<QString> &lhs, const std::nullopt_t &rhs);
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QDate &lhs,
                                     const QDate &rhs);
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QDateTime &lhs,
                                     const QDateTime &rhs);

namespace nlohmann {
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const ordered_json &lhs,
                                     const char *rhs);
}  // namespace nlohmann
