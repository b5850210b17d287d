#include <gtest/gtest.h>

#include "platform/json/json.h"

using sarvel::Json;

TEST(Json, KeepsMemberOrderAndQStringRoundTrip) {
  Json j;
  j["zeta"] = QStringLiteral("Łódź");
  j["alpha"] = 1;
  j["mid"] = nullptr;
  EXPECT_EQ(sarvel::json::dump(j), QStringLiteral(R"({"zeta":"Łódź","alpha":1,"mid":null})"));
  EXPECT_EQ(j["zeta"].get<QString>(), QStringLiteral("Łódź"));
  EXPECT_EQ(sarvel::json::stringOr(j, "alpha"), "1");
  EXPECT_EQ(sarvel::json::stringOr(j, "mid", "x"), "x");
  EXPECT_FALSE(sarvel::json::tryParse(QByteArray("{nope")).has_value());
  EXPECT_EQ(sarvel::json::tryParse(QByteArray(R"({"b":1,"a":2})"))->begin().key(), "b");
}
