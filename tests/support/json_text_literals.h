#pragma once

// A JSON value made from a string literal (Json{{"key", "text"}}) instantiates
// the library's conversion for the literal's type, char[N]: about twenty
// functions for each length, in every test unit that writes one (70 ms of a
// unit's CPU a length). The conversions of the usual lengths are compiled once,
// in json_text_literals.cpp; a longer literal is converted as before.

#include "platform/json/json.h"

#define SARVEL_JSON_TEXT_LITERALS(X)                                                                            \
  X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) \
  X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(36) X(37) X(38)  \
  X(39) X(40)

#define SARVEL_JSON_TEXT_LITERAL_EXTERN(N) \
  extern template void nlohmann::adl_serializer<char[N]>::to_json<sarvel::Json, const char(&)[N]>(sarvel::Json &, const char(&)[N]);
SARVEL_JSON_TEXT_LITERALS(SARVEL_JSON_TEXT_LITERAL_EXTERN)
#undef SARVEL_JSON_TEXT_LITERAL_EXTERN
