#include <gtest/gtest.h>

#include <cstring>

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

TEST(Json, ParsesExactlyTheCharRangeAndThrowsOnBadText) {
  const char buffer[] = R"({"b":[1,2.5,"x\u0041"],"a":null}{"tail":1})";
  const char *end = buffer + std::strlen(R"({"b":[1,2.5,"x\u0041"],"a":null})");
  const Json j = sarvel::json::parse(buffer, end);
  EXPECT_EQ(j.begin().key(), "b");
  EXPECT_EQ(j["b"][2], "xA");
  EXPECT_EQ(j, Json::parse(std::string(buffer, end)));
  EXPECT_THROW(sarvel::json::parse(buffer, buffer + std::strlen(buffer)), Json::parse_error);
  EXPECT_THROW(sarvel::json::parse(QByteArray("[1,")), Json::parse_error);
}

TEST(Json, DumpsLikeTheLibrary) {
  const Json values[] = {Json::parse(R"({"q":"a\"b\\c\n\u0001\u007f","n":-0.0,"f":0.1,"e":1e300})"),
                         Json::array({1, true, nullptr, "Żółć 😀"}), Json(18446744073709551615ull),
                         Json(-9223372036854775807ll - 1), Json::object()};
  for (const Json &v : values) {
    EXPECT_EQ(sarvel::json::dumpUtf8(v).toStdString(), v.dump());
    EXPECT_EQ(sarvel::json::dumpUtf8(v, 2).toStdString(), v.dump(2));
  }
  EXPECT_EQ(sarvel::json::dumpUtf8(values[0]),
            QByteArray(R"({"q":"a\"b\\c\n\u0001)" "\x7f" R"(","n":-0.0,"f":0.1,"e":1e+300})"));
}
