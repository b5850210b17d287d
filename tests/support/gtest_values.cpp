#include "support/gtest_values.h"

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The comparison as GoogleTest's template makes it, the literal printed as a string.
template <typename T>
testing::AssertionResult equalToText(const char *lhsExpression, const char *rhsExpression, const T &lhs,
                                     const char *rhs) {
  if (lhs == rhs) return testing::AssertionSuccess();
  return testing::internal::EqFailure(lhsExpression, rhsExpression, testing::PrintToString(lhs),
                                      testing::PrintToString(rhs), false);
}

}  // namespace

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QString &lhs,
                                     const char *rhs) {
  return equalToText(lhsExpression, rhsExpression, lhs, rhs);
}

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression,
                                     const std::optional<QString> &lhs, const char *rhs) {
  return equalToText(lhsExpression, rhsExpression, lhs, rhs);
}

testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const QByteArray &lhs,
                                     const char *rhs) {
  return equalToText(lhsExpression, rhsExpression, lhs, rhs);
}

namespace nlohmann {
testing::AssertionResult CmpHelperEQ(const char *lhsExpression, const char *rhsExpression, const ordered_json &lhs,
                                     const char *rhs) {
  return equalToText(lhsExpression, rhsExpression, lhs, rhs);
}
}  // namespace nlohmann
