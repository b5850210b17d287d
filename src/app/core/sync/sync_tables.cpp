/*
 * Keeps the fixed lists of synchronised tables and prepares a row's payload for sending. The lists
 * and the schema lookup are built on first use and then shared for the life of the process, and
 * the lookup admits only names from the schema-order list. A payload passes through the key
 * renaming first, because the date and bookkeeping tests that follow recognise snake_case names
 * only. The parish is filled in last, on the finished copy, so the caller's payload stays as it
 * was.
 */
#include "core/sync/sync_tables.h"

#include <QHash>
#include <QTimeZone>

#include "data/local/app_database.h"
#include "platform/sql/table_info.h"

namespace sarvel::sync {

namespace {
// The table lists are plain texts walked once: one loop, not a constructed text per name.
QStringList textListOf(const char *const *texts, std::size_t count) {
  QStringList out;
  out.reserve(qsizetype(count));
  for (std::size_t i = 0; i < count; ++i) out.append(QString::fromLatin1(texts[i]));
  return out;
}
}  // namespace

const QStringList &syncedTablesInSchemaOrder() {
  static const QStringList names = [] {
    static const char *const kTexts[] = {
        "parishes", "parish_configurations", "priests", "families", "family_members", "family_card_versions",
        "family_card_people", "family_card_couples", "family_card_children", "family_card_other_residents",
        "baptisms", "first_communions", "funerals", "marriages", "confirmations", "intention_types", "masses",
        "intentions", "mass_schedules", "family_roles", "family_audit_logs", "offering_categories", "offerings",
        "fundraising_campaigns", "newsletter_campaigns"};
    return textListOf(kTexts, std::size(kTexts));
  }();
  return names;
}

// Holds the same 25 names as the schema-order list, kept in step by hand: a new table has to be
// added to both. Among other moves, intention_types and offering_categories come earlier here.
const QStringList &pushTableOrder() {
  static const QStringList names = [] {
    static const char *const kTexts[] = {
        "parishes", "parish_configurations", "priests", "intention_types", "offering_categories", "masses",
        "mass_schedules", "families", "intentions", "family_members", "family_card_versions", "family_card_people",
        "family_card_couples", "family_card_children", "family_card_other_residents", "family_roles",
        "family_audit_logs", "baptisms", "marriages", "funerals", "confirmations", "first_communions", "offerings",
        "fundraising_campaigns", "newsletter_campaigns"};
    return textListOf(kTexts, std::size(kTexts));
  }();
  return names;
}

// The keys are lower-cased once and so is each lookup, while the value keeps the description's own
// spelling: "FAMILIES" finds the entry whose sqlName() is "families". The hash holds bare
// pointers, so the descriptions must live as long as the process.
const platform::sql::TableInfo *syncedTableInfo(const QString &name) {
  static const QHash<QString, const platform::sql::TableInfo *> byName = [] {
    QHash<QString, const platform::sql::TableInfo *> out;
    const auto &synced = syncedTablesInSchemaOrder();
    for (const auto *info : data::local::AppDatabase::schemas())
      if (synced.contains(info->sqlName())) out.insert(info->sqlName().toLower(), info);
    return out;
  }();
  return byName.value(name.toLower(), nullptr);
}

QString syncedTableName(const QString &name) {
  const auto *info = syncedTableInfo(name);
  return info ? info->sqlName() : QString();
}

// Compares exactly, unlike syncedTableInfo(), so pass a name already put into its own spelling by
// syncedTableName().
bool isParishTable(const QString &table) {
  return table == QLatin1String("parishes") || table == QLatin1String("parish_configurations");
}

// Each capital A to Z gets its own underscore except at the start: "parishId" becomes "parish_id"
// and "parishID" becomes "parish_i_d".
QString camelToSnake(const QString &text) {
  QString out;
  out.reserve(text.size() + 4);
  for (int i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) {
      if (i > 0) out += QLatin1Char('_');
      out += ch.toLower();
    } else {
      out += ch;
    }
  }
  return out;
}

Json mapKeysToSnakeCase(const Json &map) {
  Json out = Json::object();
  if (!map.is_object()) return out;
  for (auto it = map.begin(); it != map.end(); ++it) {
    const QString key = QString::fromStdString(it.key());
    // Keys that hold an underscore or a single letter case, such as "id" or "ID", pass unchanged.
    // If "parishId" and "parish_id" are both present they meet in one key, and the one visited
    // later wins.
    const bool keep = key.startsWith(QLatin1Char('_')) || key.contains(QLatin1Char('_')) || key == key.toLower() ||
                      key == key.toUpper();
    out[(keep ? key : camelToSnake(key)).toStdString()] = it.value();
  }
  return out;
}

QString isoUtcText(const QDateTime &instant) {
  // The conversion must come before formatting, since the "Z" is appended as plain text: 20:30 at
  // +02:00 is written as 18:30.
  const QDateTime utc = instant.toUTC();
  return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

namespace {

bool syncTablesIsDateKey(const QString &key) {
  const QString k = key.toLower();
  return k.endsWith(QLatin1String("_at")) || k.endsWith(QLatin1String("_date")) || k == QLatin1String("date") ||
         k.startsWith(QLatin1String("date_")) || k == QLatin1String("valid_from") || k == QLatin1String("valid_to");
}

// Milliseconds since the epoch as UTC text, or none when out of range.
std::optional<QString> syncTablesMsText(qint64 ms) {
  // QDateTime's range is far wider than any date a row holds; keep to years 1..9999.
  constexpr qint64 kMin = -62135596800000LL;
  constexpr qint64 kMax = 253402300799999LL;
  if (ms < kMin || ms > kMax) return std::nullopt;
  return isoUtcText(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
}

// Integers count as milliseconds, so 1715538600000 becomes "2024-05-12T18:30:00.000Z". Whatever
// cannot be converted, including a fractional number, is returned as it came.
Json syncTablesDateValue(const Json &value) {
  if (value.is_number_integer()) {
    const qint64 ms = value.is_number_unsigned() ? qint64(value.get<quint64>()) : value.get<qint64>();
    if (auto text = syncTablesMsText(ms)) return text->toStdString();
    return value;
  }
  if (value.is_string()) {
    const QString text = QString::fromStdString(value.get<std::string>());
    // Short digit texts such as "20240512" are left alone; "2024-05-12" is long enough but fails
    // to parse as a number, so it stays too.
    if (text.size() >= 10) {
      bool ok = false;
      const qint64 ms = text.toLongLong(&ok);
      if (ok) {
        if (auto converted = syncTablesMsText(ms)) return converted->toStdString();
      }
    }
  }
  return value;
}

// A missing or null parish_id counts as a placeholder, but a value that is not text does not. The
// texts are compared after trimming and with regard to case.
bool syncTablesPlaceholderParish(const Json &payload) {
  const auto it = payload.find("parish_id");
  if (it == payload.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  const QString text = QString::fromStdString(it->get<std::string>()).trimmed();
  return text.isEmpty() || text == QLatin1String("default") || text == QLatin1String("local");
}

}  // namespace

Json preparePayloadForSupabase(const Json &payload, const QString &tableName, const QString &currentParishId) {
  const Json snake = mapKeysToSnakeCase(payload);
  Json out = Json::object();
  for (auto it = snake.begin(); it != snake.end(); ++it) {
    const QString key = QString::fromStdString(it.key());
    // Keys with a leading underscore are dropped, "_id" excepted.
    if (key.startsWith(QLatin1Char('_')) && key != QLatin1String("_id")) continue;
    if (key == QLatin1String("request_id") || key == QLatin1String("rowid")) continue;
    // An explicit null stays in the result, which keeps it distinct from an absent key.
    if (it.value().is_null()) {
      out[it.key()] = nullptr;
    } else if (syncTablesIsDateKey(key)) {
      out[it.key()] = syncTablesDateValue(it.value());
    } else {
      out[it.key()] = it.value();
    }
  }
  // A real parish_id is never overwritten, and rows of "parishes" get none added.
  if (!tableName.isEmpty() && tableName != QLatin1String("parishes") && !currentParishId.isEmpty() &&
      syncTablesPlaceholderParish(out))
    out["parish_id"] = currentParishId.toStdString();
  return out;
}

QString escapeJson(const QString &text) {
  QString out;
  out.reserve(text.size() + 2);
  out += QLatin1Char('"');
  for (const QChar ch : text) {
    switch (ch.unicode()) {
      case '\\':
        out += QLatin1String("\\\\");
        break;
      case '"':
        out += QLatin1String("\\\"");
        break;
      case '\n':
        out += QLatin1String("\\n");
        break;
      case '\r':
        out += QLatin1String("\\r");
        break;
      case '\t':
        out += QLatin1String("\\t");
        break;
      default:
        out += ch;
    }
  }
  out += QLatin1Char('"');
  return out;
}

}  // namespace sarvel::sync
