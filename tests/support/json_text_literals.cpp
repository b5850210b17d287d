/*
 * Compiles the JSON conversions that the header declares extern, char[1] to char[40].
 */
#include "support/json_text_literals.h"

#define SARVEL_JSON_TEXT_LITERAL(N) \
  template void nlohmann::adl_serializer<char[N]>::to_json<sarvel::Json, const char(&)[N]>(sarvel::Json &, const char(&)[N]);
SARVEL_JSON_TEXT_LITERALS(SARVEL_JSON_TEXT_LITERAL)
