#include <gtest/gtest.h>

#include "core/utils/json_line.h"
#include "platform/json/json.h"

using namespace sarvel;

// The import's log lines are read by the same tools as the JSON library's:
// the text must be byte for byte what the library writes.
TEST(JsonLine, WritesWhatTheJsonLibraryWrites) {
  const char *values[] = {"", "plain", "Łódź żółć", "quote \" and \\ backslash", "tab\tnew\nline\rcr",
                          "\b\f\x01\x1f\x7f", "slash / and <tag>", "emoji \xF0\x9F\x98\x80"};
  for (const char *v : values) {
    const QString value = QString::fromUtf8(v);
    Json j = Json::object();
    j["local_insert"] = std::string("baptisms");
    j["id"] = value.toStdString();
    j["actNumber"] = value.toStdString();
    EXPECT_EQ(flatJsonLine({{"local_insert", QStringLiteral("baptisms")}, {"id", value}, {"actNumber", value}}),
              json::dump(j))
        << v;
    EXPECT_EQ(flatJsonLine({"local_insert", QStringLiteral("baptisms")}, {{"id", value}, {"actNumber", value}}),
              json::dump(j));
  }
  EXPECT_EQ(flatJsonLine({}), "{}");
}
