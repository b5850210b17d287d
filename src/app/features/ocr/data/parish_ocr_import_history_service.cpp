/*
 * Remembers, per parish and in the preferences, which OCR imports were made and which priests'
 * names occurred in them. recordImport stores a session as JSON text at the head of the parish's
 * list, then passes each record's priest to rememberPriest, which keeps a list of its own. Both
 * writers hold the queue of their key from reading a list to writing it back, while the getters
 * read without waiting. Storage errors are logged or answered with an empty result, so trouble
 * with the history does not stop an import.
 */
#include "features/ocr/data/parish_ocr_import_history_service.h"

#include <QHash>
#include <memory>

#include "core/registers/parish_record_json.h"
#include "platform/json/json.h"
#include "platform/storage/preferences.h"
#include "platform/system/async_mutex.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

void importHistoryLog(const char *operation, const QString &error) {
  platform::system::printLine(QStringLiteral("ParishOcrImportHistoryService.") + QLatin1String(operation) +
                              QStringLiteral(" błąd: ") + error);
}

// One queue per preference key: an update reads, changes and writes its list
// only after the update before it on the same key has written.
platform::system::AsyncMutex &importHistoryQueue(const QString &key) {
  // Held through shared_ptr so that a mutex stays where it is when the hash grows; the returned
  // reference would otherwise dangle while someone waits on it. The map has no lock of its own, so
  // all callers must run on one thread.
  static QHash<QString, std::shared_ptr<platform::system::AsyncMutex>> queues;
  auto &slot = queues[key];
  if (!slot) slot = std::make_shared<platform::system::AsyncMutex>();
  return *slot;
}

QStringList importHistoryList(const platform::storage::Preferences &store, const QString &key) {
  const auto stored = store.value(key);
  return stored ? stored->toStringList() : QStringList();
}

// Converts to UTC first, because the "Z" is appended as plain text: 12:00 at +02:00 is written as
// 10:00:00.000Z.
QString importHistoryTime(const QDateTime &t) {
  return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

std::optional<QDateTime> importHistoryParseTime(const QString &text) {
  QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!t.isValid()) t = QDateTime::fromString(text, Qt::ISODate);
  if (!t.isValid()) return std::nullopt;
  return t;
}

}  // namespace

// Optional fields that are unset are left out instead of written as null. The key names are the
// stored format, and fromJsonText must read the same ones.
QString ParishOcrImportSession::toJsonText() const {
  Json j = Json::object();
  j["id"] = id;
  j["parish_id"] = parishId;
  if (parishCode) j["parish_code"] = *parishCode;
  j["sacrament_type"] = sacramentType;
  j["imported_at"] = importHistoryTime(importedAt);
  j["filenames"] = filenames;
  j["records_count"] = recordsCount;
  j["summary"] = summary;
  if (recordsJson) j["records_json"] = *recordsJson;
  j["is_human_verified"] = isHumanVerified;
  if (verifiedAt) j["verified_at"] = importHistoryTime(*verifiedAt);
  if (operatorNotes) j["operator_notes"] = *operatorNotes;
  return json::dump(j);
}

// Gives nullopt for an entry it cannot read, so getImportsForParish can skip that one and still
// show the rest.
std::optional<ParishOcrImportSession> ParishOcrImportSession::fromJsonText(const QString &text) {
  try {
    const Json j = json::parse(text.toUtf8());
    if (!j.is_object()) return std::nullopt;
    // Null counts as absent. The contains test must come first, since [] on a const object may be
    // used only with a key that exists.
    const auto present = [&j](const char *key) { return j.contains(key) && !j[key].is_null(); };
    // A value of another type throws, and the entry is unreadable.
    const auto str = [&](const char *key) -> std::optional<QString> {
      if (!present(key)) return std::nullopt;
      return j[key].get<QString>();
    };
    const QDateTime now = platform::system::nowUtc();
    ParishOcrImportSession s;
    // An entry without an id gets one made from the clock, so two reads of it can give different
    // ids.
    s.id = str("id").value_or(QStringLiteral("import_") + QString::number(now.toMSecsSinceEpoch()));
    s.parishId = str("parish_id").value_or(QString());
    s.parishCode = str("parish_code");
    s.sacramentType = str("sacrament_type").value_or(QStringLiteral("chrzest"));
    // A missing or unparsable import time becomes the moment of reading, while an unparsable
    // "verified_at" further down simply stays unset.
    s.importedAt = importHistoryParseTime(str("imported_at").value_or(QString())).value_or(now.toLocalTime());
    if (present("filenames")) {
      if (!j["filenames"].is_array()) return std::nullopt;
      for (const Json &f : j["filenames"]) s.filenames << f.get<QString>();
    }
    if (present("records_count")) {
      const Json &n = j["records_count"];
      if (!n.is_number()) return std::nullopt;
      // A count written as a decimal is accepted and cut towards zero: 3.0 gives 3.
      s.recordsCount = n.is_number_integer() ? int(n.get<qint64>()) : int(n.get<double>());
    }
    s.summary = str("summary").value_or(QString());
    s.recordsJson = str("records_json");
    if (present("is_human_verified")) s.isHumanVerified = j["is_human_verified"].get<bool>();
    if (const auto at = str("verified_at")) s.verifiedAt = importHistoryParseTime(*at);
    s.operatorNotes = str("operator_notes");
    return s;
  } catch (...) {
    return std::nullopt;
  }
}

// The three key prefixes are part of the stored data: changing one leaves the lists already saved
// under it unfound. The parish id goes in exactly as given, so ids that differ by a space have
// separate lists.
QString ParishOcrImportHistoryService::importsKey(const QString &parishId) {
  return QStringLiteral("sarvel_ocr_import_history_") + parishId;
}

QString ParishOcrImportHistoryService::priestsKey(const QString &parishId) {
  return QStringLiteral("sarvel_ocr_priests_memory_") + parishId;
}

QString ParishOcrImportHistoryService::streetsKey(const QString &parishId) {
  return QStringLiteral("sarvel_ocr_streets_memory_") + parishId;
}

// Labels at most the first three records. Five records with acts 12, 13 and 14 in front give "12:
// Jan, 13: Anna, 14: Piotr (+2)"; if none of the first three has an act number or a name, the
// result is "5 pozycji".
QString ParishOcrImportHistoryService::summaryOf(const std::vector<ParishRecordDto> &records) {
  QStringList labels;
  for (std::size_t i = 0; i < records.size() && i < 3; ++i) {
    const ParishRecordDto &r = records[i];
    const QString act = r.actNumber.value_or(QString());
    // Trimming removes the joining space when either name is missing.
    const QString name = (r.firstName.value_or(QString()) + QLatin1Char(' ') + r.lastName.value_or(QString())).trimmed();
    const QString label = ((act.isEmpty() ? QString() : act + QStringLiteral(": ")) + name).trimmed();
    if (!label.isEmpty()) labels << label;
  }
  if (labels.isEmpty()) return QString::number(records.size()) + QStringLiteral(" pozycji");
  QString summary = labels.join(QStringLiteral(", "));
  // Counts the records beyond the third, not those without a label: with the second of five blank,
  // two labels are followed by "(+2)".
  if (records.size() > 3) summary += QStringLiteral(" (+") + QString::number(records.size() - 3) + QLatin1Char(')');
  return summary;
}

// The store is held by reference across the waits, so it must live until the task ends; the other
// arguments are the coroutine's own copies.
QCoro::Task<> ParishOcrImportHistoryService::recordImport(platform::storage::Preferences &store,
                                                          std::optional<QString> parishCode, QString parishId,
                                                          std::vector<ParishRecordDto> records, QString sacramentType) {
  if (parishId.trimmed().isEmpty() || records.empty()) co_return;
  platform::storage::Preferences *prefs = &store;
  try {
    // An empty code is treated like a missing one and replaced by the first non-empty code among
    // the records. If there is none, the session is stored without a code.
    if (!parishCode || parishCode->isEmpty()) {
      parishCode.reset();
      for (const ParishRecordDto &r : records)
        if (r.parishCode && !r.parishCode->isEmpty()) {
          parishCode = r.parishCode;
          break;
        }
    }
    // Taken once, so the id, the import time and the verification time agree. Four records at
    // millisecond 1700000000000 give the id "ocr_1700000000000_4".
    const QDateTime now = platform::system::nowUtc();
    ParishOcrImportSession session;
    session.id = QStringLiteral("ocr_") + QString::number(now.toMSecsSinceEpoch()) + QLatin1Char('_') +
                 QString::number(records.size());
    session.parishId = parishId;
    session.parishCode = parishCode;
    session.sacramentType = sacramentType;
    session.importedAt = now;
    session.recordsCount = int(records.size());
    session.summary = summaryOf(records);
    Json array = Json::array();
    for (const ParishRecordDto &r : records) array.push_back(parishRecordToJson(r));
    // The records are stored as JSON text inside the session's own JSON, so a reader has to parse
    // twice to reach them.
    session.recordsJson = json::dump(array);
    session.isHumanVerified = true;
    session.verifiedAt = now;
    {
      // The block ends the lock's life before the priests are handled, so this task never holds
      // two queues at once.
      const QString key = importsKey(parishId);
      auto lock = co_await importHistoryQueue(key).lock();
      QStringList list = importHistoryList(*prefs, key);
      // Newest goes first, so trimming from the end drops the oldest imports.
      list.prepend(session.toJsonText());
      while (list.size() > kMaxImports) list.removeLast();
      prefs->setValue(key, list);
    }
    // The session is already written by now, so a failure from here on costs only remembered
    // names.
    for (const ParishRecordDto &r : records) {
      const QString priest = r.priestOrBishop.value_or(QString()).trimmed();
      if (priest.isEmpty()) continue;
      auto remembering = rememberPriest(*prefs, parishId, priest);
      co_await remembering;
    }
  } catch (const std::exception &e) {
    importHistoryLog("recordImport", QString::fromUtf8(e.what()));
  }
}

QCoro::Task<> ParishOcrImportHistoryService::rememberPriest(platform::storage::Preferences &store, QString parishId,
                                                            QString name) {
  const QString trimmed = name.trimmed();
  // Counted after trimming: a name of two characters is ignored, one of three is kept.
  if (parishId.isEmpty() || trimmed.size() < 3) co_return;
  platform::storage::Preferences *prefs = &store;
  try {
    const QString key = priestsKey(parishId);
    auto lock = co_await importHistoryQueue(key).lock();
    QStringList list = importHistoryList(*prefs, key);
    // The comparison is exact, including letter case. A name already known keeps its place, so the
    // list is ordered by first appearance, not by latest use.
    if (list.contains(trimmed)) co_return;
    // Measured before the new name is added. With a limit of three, A, B, C plus D becomes B, C,
    // D: the name learned first makes room.
    const bool full = list.size() >= kMaxPriests;
    list << trimmed;
    if (full) list.removeFirst();
    prefs->setValue(key, list);
  } catch (const std::exception &e) {
    importHistoryLog("rememberPriest", QString::fromUtf8(e.what()));
  }
}

// Names come back in the order they were learned. A blank parish id or a failing store gives an
// empty list, which a caller cannot tell from a parish with no names yet.
QStringList ParishOcrImportHistoryService::getRememberedPriests(const platform::storage::Preferences &store,
                                                               const QString &parishId) {
  if (parishId.trimmed().isEmpty()) return {};
  try {
    return importHistoryList(store, priestsKey(parishId));
  } catch (...) {
    return {};
  }
}

QStringList ParishOcrImportHistoryService::getRememberedStreets(const platform::storage::Preferences &store,
                                                               const QString &parishId) {
  if (parishId.trimmed().isEmpty()) return {};
  try {
    return importHistoryList(store, streetsKey(parishId));
  } catch (...) {
    return {};
  }
}

// Sessions come newest first, the order recordImport keeps. Unreadable entries are left out
// without a log line.
std::vector<ParishOcrImportSession> ParishOcrImportHistoryService::getImportsForParish(
    const platform::storage::Preferences &store, const QString &parishId) {
  std::vector<ParishOcrImportSession> out;
  if (parishId.trimmed().isEmpty()) return out;
  try {
    for (const QString &entry : importHistoryList(store, importsKey(parishId)))
      if (auto session = ParishOcrImportSession::fromJsonText(entry)) out.push_back(std::move(*session));
  } catch (const std::exception &e) {
    importHistoryLog("getImportsForParish", QString::fromUtf8(e.what()));
    // After a failure the sessions gathered so far are dropped too, so a partial history is not
    // shown as the whole one.
    out.clear();
  }
  return out;
}

}  // namespace sarvel
