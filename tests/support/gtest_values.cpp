/*
 * Turns Qt values into readable text for failure messages and supplies the equality checks behind
 * EXPECT_EQ. Each CmpHelperEQ overload only fixes a pair of types and hands both values to one
 * private template, which uses the types' own operator== and prints the values only on a mismatch.
 * The printing goes through GoogleTest, which in turn picks up the PrintTo functions here, also
 * for strings held in a list or an optional.
 */
#include "support/gtest_values.h"

// Without this, GoogleTest would see a container and list the characters one by one. The quotes
// make an empty string or outer blanks visible.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
// An invalid date converts to an empty string, so it is spelled out.
void PrintTo(const QDate &d, std::ostream *os) { *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : "(invalid date)"); }
// Milliseconds are printed because they count in the comparison; two times differing only there
// would otherwise look identical in the message.
void PrintTo(const QDateTime &t, std::ostream *os) {
  *os << (t.isValid() ? t.toString(Qt::ISODateWithMs).toStdString() : "(invalid date and time)");
}

namespace {

// The comparison as GoogleTest's template makes it (a C string printed as text).
template <typename T, typename U>
testing::AssertionResult compared(const char *lhsExpression, const char *rhsExpression, const T &lhs, const U &rhs) {
  if (lhs == rhs) return testing::AssertionSuccess();
  // The final false means the comparison was case sensitive, so the message carries no note about
  // ignored case.
  return testing::internal::EqFailure(lhsExpression, rhsExpression, testing::PrintToString(lhs),
                                      testing::PrintToString(rhs), false);
}

}  // namespace

// The C string is read as UTF-8, so a Polish letter of two bytes matches its single QChar.
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QString &lhs,
                                     const char *rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression,
                                     const std::optional<QString> &lhs, const char *rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QByteArray &lhs,
                                     const char *rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QString &lhs,
                                     const QString &rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QStringList &lhs,
                                     const QStringList &rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QByteArray &lhs,
                                     const QByteArray &rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}

// An optional without a value equals no string, not even an empty one.
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression,
                                     const std::optional<QString> &lhs, const QString &rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression,
                                     const std::optional<QString> &lhs, const std::optional<QString> &rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression,
                                     const std::optional<QString> &lhs, const std::nullopt_t &rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QDate &lhs,
                                     const QDate &rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}

// Equality is that of the moment, not of the clock reading: 12:00 UTC equals 14:00 at offset
// +02:00.
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QDateTime &lhs,
                                     const QDateTime &rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}

namespace nlohmann {
// The literal is compared as a JSON string, so the number 5 does not equal "5".
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const ordered_json &lhs,
                                     const char *rhs) {
  return compared(lhsExpression, rhsExpression, lhs, rhs);
}
}  // namespace nlohmann
