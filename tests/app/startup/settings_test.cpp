/*
 * Pins the way from settings text to the values the program uses. The parser turns text into a
 * list of keys and values, LoadedSettings holds the result of the latest load for the whole
 * process, and resolve and Environment read from it and add trimming, fallbacks and defaults. An
 * in-memory reader takes the place of the bundled files. Since the loaded settings are shared, a
 * new load replaces the old one, and the last two tests clear them when they end.
 */
#include <gtest/gtest.h>

#include <QHash>

#include "core/config/environment.h"
#include "core/config/settings.h"
#include "features/language_model/data/language_model_client.h"

using namespace sarvel;

namespace {

// Gives the first match. The marker tells a key that is missing from one that is present but
// empty: "KEY=" gives an empty text, "# KEY=commented" gives the marker.
QString valueOf(const SettingsMap &map, const QString &key) {
  for (const auto &p : map)
    if (p.first == key) return p.second;
  return QStringLiteral("<absent>");
}

// A resource reader over in-memory files; "FAIL" makes a read fail.
ResourceReader files(QHash<QString, QByteArray> contents) {
  // The three outcomes differ for the loader: no value is a missing file, an empty array is a file
  // without content, and an exception is a failed read. The contents are captured by value, so the
  // reader outlives the argument.
  return [contents](const QString &name) -> std::optional<QByteArray> {
    auto it = contents.constFind(name);
    if (it == contents.constEnd()) return std::nullopt;
    if (*it == "FAIL") throw std::runtime_error("unreadable");
    return *it;
  };
}

}  // namespace

TEST(SettingsParser, LineFormatCases) {
  struct Case {
    const char *line;
    const char *key;
    const char *expected;
  };
  // Outside quotes a # starts a note even inside a word, so val#ue gives val; quotes keep it.
  // Double quotes turn a backslash and n into a line break, single quotes leave the two
  // characters. An empty pair of double quotes stays as two characters here and is dropped later,
  // by resolve.
  const Case cases[] = {
      {"export SUPABASE_URL = https://x.supabase.co ", "SUPABASE_URL", "https://x.supabase.co"},
      {"KEY=value   # a note", "KEY", "value"},
      {"KEY='value # not a note'", "KEY", "value # not a note"},
      {"KEY=val#ue", "KEY", "val"},
      {"KEY=\"a\\nb\"", "KEY", "a\nb"},
      {"KEY='a\\nb'", "KEY", "a\\nb"},
      {"KEY=\"say \\\"hi\\\"\"", "KEY", "say \"hi\""},
      {"KEY='it\\'s'", "KEY", "it's"},
      {"KEY=\"\"", "KEY", "\"\""},
      {"KEY=", "KEY", ""},
      {"# KEY=commented", "KEY", "<absent>"},
      {"NOEQUALS", "NOEQUALS", "<absent>"},
      {"=nokey", "", "<absent>"},
      {"KEY=\"quoted\" trailing ignored", "KEY", "quoted"},
  };
  for (const auto &c : cases) {
    const auto map = parseSettingsText(QString::fromUtf8(c.line));
    EXPECT_EQ(valueOf(map, QString::fromUtf8(c.key)), QString::fromUtf8(c.expected)) << c.line;
  }
  // The export keyword goes with at most one following space; the rest is trimmed.
  EXPECT_EQ(valueOf(parseSettingsText("   export   A=1"), "A"), "1");
}

TEST(SettingsParser, SubstitutionAndFirstOccurrence) {
  // A reference sees the keys defined above it. URL finds example.org, LATER comes before AFTER
  // and so gets nothing, and the second HOST does not replace the first. A backslash or single
  // quotes keep the dollar sign as text.
  const auto map = parseSettingsText(QStringLiteral("HOST=example.org\n"
                                                    "URL=https://$HOST/api\n"
                                                    "BRACED=\"${HOST}:443\"\n"
                                                    "ESCAPED=\\$HOST\n"
                                                    "UNDEFINED=[$NOPE]\n"
                                                    "SINGLE='$HOST'\n"
                                                    "LATER=$AFTER\n"
                                                    "AFTER=x\n"
                                                    "HOST=second.org\n"));
  EXPECT_EQ(valueOf(map, "URL"), "https://example.org/api");
  EXPECT_EQ(valueOf(map, "BRACED"), "example.org:443");
  EXPECT_EQ(valueOf(map, "ESCAPED"), "$HOST");
  EXPECT_EQ(valueOf(map, "UNDEFINED"), "[]");
  EXPECT_EQ(valueOf(map, "SINGLE"), "$HOST");
  EXPECT_EQ(valueOf(map, "LATER"), "");
  EXPECT_EQ(valueOf(map, "HOST"), "example.org");
}

TEST(SettingsLoader, CandidateRule) {
  // The calls below run on one shared object, so each also shows what is left of the settings
  // loaded before it.
  auto &s = LoadedSettings::instance();
  // The first file has a blank address: its settings are gone once the second qualifies.
  s.loadByCandidateRule(files({{"assets/env_production", "SUPABASE_URL=  \nONLY_FIRST=1"},
                               {"assets/.env", "SUPABASE_URL=https://b.example\nSUPABASE_ANON_KEY=k"}}));
  EXPECT_EQ(s.value("SUPABASE_URL"), QString("https://b.example"));
  EXPECT_EQ(s.value("ONLY_FIRST"), std::nullopt);

  // A failing candidate is skipped; with none qualifying, the last attempt's settings stay.
  s.loadByCandidateRule(files({{"assets/env_production", "FAIL"}, {".env", "APP_ENV=staging"}}));
  EXPECT_TRUE(s.isLoaded());
  EXPECT_EQ(s.value("APP_ENV"), QString("staging"));

  // The file that held "staging" now fails to read. The old value must not survive, so envName
  // falls back to its default.
  s.loadByCandidateRule(files({{".env", "FAIL"}}));
  EXPECT_FALSE(s.isLoaded());
  EXPECT_EQ(s.value("APP_ENV"), std::nullopt);
  EXPECT_EQ(Environment::envName(), "development");

  // Missing and empty files load as empty.
  EXPECT_TRUE(s.load("assets/.env", files({{"assets/.env", ""}})));
  // An empty file still counts as loaded, unlike the failed read above.
  EXPECT_TRUE(s.isLoaded());
}

TEST(SettingsResolve, QuotesAndBlankValues) {
  auto &s = LoadedSettings::instance();
  // No expected value means that resolve treats the key as not set.
  struct Case {
    const char *fileLine;
    std::optional<QString> expected;
  };
  const Case cases[] = {
      {"SUPABASE_ANON_KEY='word'", QString("word")},
      {"SUPABASE_ANON_KEY=\"\"", std::nullopt},  // quote-only: nothing
      {"SUPABASE_ANON_KEY=''", std::nullopt},
      {"SUPABASE_ANON_KEY=\"", QString("\"")},  // a single quote character stays
      {"SUPABASE_ANON_KEY=   ", std::nullopt},
      {"SUPABASE_ANON_KEY= abc ", QString("abc")},
  };
  for (const auto &c : cases) {
    s.load(".env", files({{".env", c.fileLine}}));
    EXPECT_EQ(resolve("SUPABASE_ANON_KEY"), c.expected) << c.fileLine;
  }
  EXPECT_EQ(cleanEnv(QString("'x'")), QString("x"));
  // Quotes come off as a matching pair; a double quote closed by a single one is left alone.
  EXPECT_EQ(cleanEnv(QString("\"x'")), QString("\"x'"));
  EXPECT_EQ(cleanEnv(std::nullopt), std::nullopt);
  s.clear();
}

TEST(SettingsEnvironment, FallbackKeysAndDefaults) {
  auto &s = LoadedSettings::instance();
  // The entries are chosen to be present but unusable: an empty DSN, a blank address and a list id
  // that is not a number. The last two give way to defaults, the empty DSN does not.
  s.load(".env", files({{".env", "GLITCHTIP_DSN=\nSENTRY_DSN=https://k@h/1\nGEMINI_API_KEY=bundled\n"
                                 "APP_URL=  \nLISTMONK_SARVEL_LIST_ID=abc\nOPDASH_URL=https://op.example/\n"}}));
  EXPECT_EQ(Environment::sentryDsn(), "") << "present but empty: the fallback is not consulted";
  // Removes the process variable, so a filled key could have come from the bundled text alone.
  qunsetenv("GEMINI_API_KEY");
  EXPECT_TRUE(ModelServiceKeys::fromEnvironment().gemini.isEmpty()) << "a model key is never read from the bundled settings";
  EXPECT_EQ(Environment::appUrl(), Environment::kDefaultAppUrl);
  EXPECT_EQ(Environment::listmonkListId(), 7);
  EXPECT_EQ(Environment::openPanelUrl(), "https://op.example");
  EXPECT_EQ(Environment::geminiModel(), "gemini-2.5-flash");

  // This load replaces the whole set, so GLITCHTIP_DSN is now absent rather than empty, and that
  // is what lets SENTRY_DSN be used.
  s.load(".env", files({{".env", "SENTRY_DSN=https://k@h/2\nLISTMONK_SARVEL_LIST_ID=12"}}));
  EXPECT_EQ(Environment::sentryDsn(), "https://k@h/2");
  EXPECT_EQ(Environment::listmonkListId(), 12);

  // The second family falls back to the process environment.
  qputenv("LISTMONK_USERNAME", "  office  ");
  EXPECT_EQ(Environment::listmonkUsername(), QString("office"));
  // Removed again so that the value does not reach later tests, and so that the next line sees
  // neither source.
  qunsetenv("LISTMONK_USERNAME");
  EXPECT_EQ(Environment::listmonkUsername(), std::nullopt);
  // With no APP_ENV loaded this falls back to "production", whereas envName falls back to
  // "development".
  EXPECT_EQ(Environment::mailingAppEnv(), "production");
  s.clear();
}
