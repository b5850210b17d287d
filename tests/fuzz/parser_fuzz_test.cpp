#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <random>

#include "core/config/settings.h"
#include "core/utils/csv_codec.h"
#include "platform/json/json.h"
#include "request_limits.h"
#include "rest_query.h"

// A bounded, seeded fuzz run of the parsers that read outside input: no input
// may crash them, throw anything but their own refusal, or take long.
namespace sarvel::test {
namespace {

using local_backend::RestError;
using local_backend::SchemaCache;
using local_backend::SqlBuilder;
using local_backend::TableInfo;

constexpr int kFuzzInputs = 4000;
constexpr qint64 kFuzzSlowestMs = 500;

// Text built from fragments that the parsers give meaning to, plus noise.
class FuzzText {
 public:
  FuzzText(quint32 seed, QStringList fragments) : rng_(seed), fragments_(std::move(fragments)) {}
  QString next() {
    QString out;
    const int parts = int(pick(40));
    for (int i = 0; i < parts; ++i) {
      switch (pick(6)) {
        case 0: out += QChar(char16_t(pick(0x80))); break;
        case 1: out += QChar(char16_t(0x80 + pick(0x2000))); break;
        case 2: out += QString(int(pick(8)) + 1, fragments_[int(pick(quint32(fragments_.size())))].at(0)); break;
        default: out += fragments_[int(pick(quint32(fragments_.size())))]; break;
      }
    }
    // Now and then a deep nest of one bracket.
    if (pick(20) == 0) {
      const QString open = fragments_[int(pick(quint32(fragments_.size())))];
      out = open.repeated(int(pick(20000))) + out;
    }
    return out;
  }
  quint32 pick(quint32 n) { return n == 0 ? 0 : std::uniform_int_distribution<quint32>(0, n - 1)(rng_); }

 private:
  std::mt19937 rng_;
  QStringList fragments_;
};

// This thread's CPU time: a busy machine stretches the wall clock, not this.
qint64 threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Runs the target on every input; reports how many were tried and the slowest.
void fuzzRun(const char *target, FuzzText &gen, const std::function<void(const QString &)> &run) {
  qint64 slowest = 0;
  QString slowestInput;
  for (int i = 0; i < kFuzzInputs; ++i) {
    const QString input = gen.next();
    const qint64 started = threadCpuMs();
    run(input);
    const qint64 spent = threadCpuMs() - started;
    if (spent > slowest) {
      slowest = spent;
      slowestInput = input.left(120);
    }
  }
  std::cout << "fuzz " << target << ": " << kFuzzInputs << " inputs, slowest " << slowest << " ms of CPU\n";
  EXPECT_LT(slowest, kFuzzSlowestMs) << target << " slow on: " << slowestInput.toStdString();
}

TEST(ParserFuzz, RestQueryParser) {
  TableInfo table;
  table.name = QStringLiteral("baptisms");
  for (const char *c : {"id", "parish_id", "notes", "act_number", "is_deleted"}) {
    table.columns.append(QString::fromLatin1(c));
    table.types.insert(QString::fromLatin1(c), QStringLiteral("text"));
  }
  const SchemaCache schema;
  FuzzText gen(1501, {"id", "notes", "eq.", "neq.", "in.(", ")", "(", ",", "\"", "\\", "not.", "or(", "and(", "is.", "null",
                      "like.", "*", ".", ":", "::text", "::", "baptisms(", "!", "asc", "desc", "nullslast", " ", "%00"});
  fuzzRun("REST query parser", gen, [&](const QString &input) {
    const int split = input.isEmpty() ? 0 : int(gen.pick(quint32(input.size())));
    const QString key = input.left(split);
    const QString value = input.mid(split);
    for (int which = 0; which < 4; ++which) {
      SqlBuilder b(schema, table);
      try {
        if (which == 0) b.filter(key, value);
        else if (which == 1) b.filter(QStringLiteral("or"), QLatin1Char('(') + input + QLatin1Char(')'));
        else if (which == 2) b.projection(input);
        else b.orderBy(input);
      } catch (const RestError &) {
        // a refusal is an answer
      }
    }
  });
}

TEST(ParserFuzz, JsonBodyReader) {
  FuzzText gen(1502, {"{", "}", "[", "]", "\"", ":", ",", "\\", "\\u0000", "\\ud800", "1", "-", "e9", "1e400", "true",
                      "null", "\"a\"", " ", "\"payload\"", "\"expiresIn\""});
  fuzzRun("JSON body reader", gen, [](const QString &input) {
    const QByteArray body = input.toUtf8();
    // The server's order: the nesting check first, then the parser, then typed reads.
    if (!local_backend::limits::jsonDepthWithin(body)) return;
    const auto parsed = json::tryParse(body);
    if (!parsed) return;
    (void)json::stringOr(*parsed, "email");
    (void)json::dumpUtf8(*parsed);
  });
}

TEST(ParserFuzz, CsvReader) {
  FuzzText gen(1503, {",", ";", "\t", "\"", "\"\"", "\n", "\r\n", "\r", "a", "Kowalski", "1990-01-01", "\xEF\xBB\xBF", " "});
  fuzzRun("CSV reader", gen, [](const QString &input) {
    const QChar separator = CsvCodec::detectSeparator(input);
    const CsvRows rows = CsvCodec::parse(input, separator);
    (void)CsvCodec::encode(rows, separator);
  });
}

TEST(ParserFuzz, SettingsParser) {
  FuzzText gen(1504, {"=", "\n", "\r\n", "#", "export ", "SUPABASE_URL", "KEY", "\"", "'", "\\", " ", "${", "}", "\t"});
  fuzzRun("settings parser", gen, [](const QString &input) { (void)parseSettingsText(input); });
}

}  // namespace
}  // namespace sarvel::test
