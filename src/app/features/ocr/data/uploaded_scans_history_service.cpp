/*
 * Archives uploaded scans per parish in three places: encrypted files under the documents folder,
 * a newest-first list of JSON texts in the preferences, and a small in-memory cache of plain
 * bytes. Filing a scan picks an identifier, fetches or creates the parish key, writes the file,
 * then caches the bytes and lists the record. Reading goes the other way, from cache to file to
 * embedded thumbnail. Parish identifiers go through one normalisation before they become a list
 * key, keychain entry, folder or cache key, so these stay in step. Storage failures are caught and
 * logged, and callers see them as a missing path or an empty result.
 */
#include "features/ocr/data/uploaded_scans_history_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QCryptographicHash>
#include <QRegularExpression>

#include "features/ocr/data/parish_ocr_import_history_service.h"
#include "core/services/platform/platform_providers.h"
#include "data/local/database_folders.h"
#include "platform/crypto/crypto.h"
#include "platform/json/json.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/log.h"
#include "platform/system/test_run.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QtGlobal>

namespace sarvel {

namespace {

void scanArchiveLog(const QString &line) { platform::system::printLine(QStringLiteral("[ScanArchive] ") + line); }

// Expects a parish identifier that is already normalised. Parish "12" and scan "scan_5" give
// "12:scan_5", and clearAllScans relies on the parish and colon coming first.
QString scanArchiveCacheKey(const QString &parishId, const QString &scanId) { return parishId + QLatin1Char(':') + scanId; }

// A key that was never written reads as an empty list, so callers need no separate case for a
// parish without scans.
QStringList scanArchiveList(const platform::storage::Preferences &prefs, const QString &key) {
  const auto stored = prefs.value(key);
  if (!stored) return {};
  return stored->toStringList();
}

// The "Z" is appended by hand after the conversion to UTC. fromJsonText parses with
// Qt::ISODateWithMs, which would take a text without a zone as local time and shift the moment.
QString scanArchiveTimestamp(const QDateTime &t) {
  return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

}  // namespace

// These codes are written into stored records, so they must stay as they are; the translated
// wording for the screen comes from scanUploadModeLabel.
QString scanUploadModeCode(ScanUploadMode mode) {
  return mode == ScanUploadMode::batch ? QStringLiteral("masowe") : QStringLiteral("pojedyncze");
}

QString scanUploadModeLabel(ScanUploadMode mode) {
  return mode == ScanUploadMode::batch ? QCoreApplication::translate("UploadedScansHistoryService", "Masowe")
                                       : QCoreApplication::translate("UploadedScansHistoryService", "Pojedyncze");
}

// Both "masowe" and "batch" read as a batch. Anything else, including the empty text fromJsonText
// passes for a missing mode, counts as a single upload.
ScanUploadMode scanUploadModeFromCode(const QString &code) {
  return code == QLatin1String("masowe") || code == QLatin1String("batch") ? ScanUploadMode::batch
                                                                             : ScanUploadMode::single;
}

namespace {

struct ScanRegisterClass {
  std::initializer_list<const char *> fragments;
  const char *label;
  const char *code;
};

// Classes are tried in table order and the first one with a fragment found anywhere in the
// trimmed, lower-cased text wins. "Marriage" contains "marr" and gives "slub"; a text that fits
// two classes goes to the earlier one, so the order of the rows matters. An empty or unmatched
// text falls to the class with code "all".
const ScanRegisterClass &scanRegisterClassOf(const QString &sacramentType) {
  static const ScanRegisterClass classes[] = {
      {{"chrz", "bapt"}, QT_TRANSLATE_NOOP("UploadedScansHistoryService", "Chrzty"), "chrzest"},
      {{"bierzm", "conf"}, QT_TRANSLATE_NOOP("UploadedScansHistoryService", "Bierzmowania"), "bierzmowanie"},
      {{"slub", "marr", "małż"}, QT_TRANSLATE_NOOP("UploadedScansHistoryService", "Śluby"), "slub"},
      {{"komun", "euch"}, QT_TRANSLATE_NOOP("UploadedScansHistoryService", "I Komunia"), "komunia"},
      {{"zgon", "funer", "pogrz"}, QT_TRANSLATE_NOOP("UploadedScansHistoryService", "Zgony"), "zgon"},
      {{"rodzin", "fam"}, QT_TRANSLATE_NOOP("UploadedScansHistoryService", "Rodziny"), "rodzina"},
      {{"intenc", "inten"}, QT_TRANSLATE_NOOP("UploadedScansHistoryService", "Intencje"), "intencja"},
      {{"ofiar", "offer"}, QT_TRANSLATE_NOOP("UploadedScansHistoryService", "Ofiary"), "ofiara"},
  };
  static const ScanRegisterClass other{{}, QT_TRANSLATE_NOOP("UploadedScansHistoryService", "Inne"), "all"};
  const QString t = sacramentType.trimmed().toLower();
  for (const ScanRegisterClass &c : classes)
    for (const char *fragment : c.fragments)
      if (t.contains(QString::fromUtf8(fragment))) return c;
  return other;
}

}  // namespace

// The table holds untranslated source texts, and the lookup happens on each call, so the label
// follows the translator installed at that moment and not the one present when the table was
// built.
QString scanSacramentLabel(const QString &sacramentType) {
  const ScanRegisterClass &c = scanRegisterClassOf(sacramentType);
  return QCoreApplication::translate("UploadedScansHistoryService", c.label);
}

QString scanRegistryFilterCode(const QString &sacramentType) {
  return QLatin1String(scanRegisterClassOf(sacramentType).code);
}

// Sizes below 1048576 bytes are shown in KB with one decimal, the rest in MB with two: 1536 gives
// "1.5 KB" and 1572864 gives "1.50 MB". Zero and negative sizes both give "0 KB".
QString formattedScanFileSize(qint64 bytes) {
  if (bytes <= 0) return QStringLiteral("0 KB");
  if (bytes >= 1048576) return QString::number(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB");
  return QString::number(double(bytes) / 1024.0, 'f', 1) + QStringLiteral(" KB");
}

// The key names are the stored format that fromJsonText reads back, so a rename here must also be
// made there and would still leave older entries with the former key. The two optional fields are
// left out when unset, and come back as unset.
QString UploadedScanRecord::toJsonText() const {
  Json j = Json::object();
  j["id"] = id.toStdString();
  j["parish_id"] = parishId.toStdString();
  j["sacrament_type"] = sacramentType.toStdString();
  j["upload_mode"] = scanUploadModeCode(uploadMode).toStdString();
  j["timestamp"] = scanArchiveTimestamp(timestamp).toStdString();
  j["filename"] = filename.toStdString();
  j["file_size_bytes"] = fileSizeBytes;
  j["mime_type"] = mimeType.toStdString();
  j["records_count"] = recordsCount;
  j["summary"] = summary.toStdString();
  if (thumbnailBase64) j["thumbnail_base64"] = thumbnailBase64->toStdString();
  if (storagePath) j["storage_path"] = storagePath->toStdString();
  return QString::fromStdString(j.dump());
}

// A missing or null field takes a default, but a field of the wrong type throws and the whole
// record is given up as nullopt. That lets callers skip one damaged entry and go on with the rest
// of the list.
std::optional<UploadedScanRecord> UploadedScanRecord::fromJsonText(const QString &text) {
  try {
    const Json j = json::parse(text.toUtf8());
    if (!j.is_object()) return std::nullopt;
    const auto str = [&j](const char *key) -> std::optional<QString> {
      if (!j.contains(key) || j[key].is_null()) return std::nullopt;
      return QString::fromStdString(j[key].get<std::string>());  // throws on another type
    };
    const auto number = [&j](const char *key) -> std::optional<qint64> {
      if (!j.contains(key) || j[key].is_null()) return std::nullopt;
      if (!j[key].is_number()) throw std::runtime_error("not a number");
      // A fractional number is cut towards zero, so a stored 12.9 is read as 12.
      return j[key].is_number_float() ? qint64(j[key].get<double>()) : j[key].get<qint64>();
    };
    UploadedScanRecord r;
    const QDateTime now = platform::system::nowUtc();
    r.id = str("id").value_or(QStringLiteral("scan_") + QString::number(now.toMSecsSinceEpoch()));
    r.parishId = str("parish_id").value_or(QString());
    r.sacramentType = str("sacrament_type").value_or(QStringLiteral("chrzest"));
    r.uploadMode = scanUploadModeFromCode(str("upload_mode").value_or(QString()));
    const QDateTime at = QDateTime::fromString(str("timestamp").value_or(QString()), Qt::ISODateWithMs);
    // A missing or unparsable timestamp becomes the moment of reading instead of costing the
    // record.
    r.timestamp = at.isValid() ? at.toUTC() : now.toLocalTime();
    r.filename = str("filename").value_or(QStringLiteral("skan.jpg"));
    r.fileSizeBytes = number("file_size_bytes").value_or(0);
    r.mimeType = str("mime_type").value_or(QStringLiteral("image/jpeg"));
    r.recordsCount = number("records_count").value_or(1);
    r.summary = str("summary").value_or(QString());
    r.thumbnailBase64 = str("thumbnail_base64");
    r.storagePath = str("storage_path");
    return r;
  } catch (...) {
    return std::nullopt;
  }
}

// The documents folder is handed over as a function and asked for at each use, so nothing is
// resolved at construction. An empty answer means there is no place for files: recordScan then
// keeps the scan in memory and list only, and scanFilePath gives no path.
UploadedScansHistoryService::UploadedScansHistoryService(std::shared_ptr<platform::storage::Preferences> preferences,
                                                         std::shared_ptr<platform::storage::SecureStorage> keychain,
                                                         std::function<QString()> documentsFolder)
    : preferences_(std::move(preferences)), keychain_(std::move(keychain)), documentsFolder_(std::move(documentsFolder)) {}

// A blank identifier becomes "global", so scans filed without a parish share one list, key and
// folder. Applying it twice changes nothing (" 12 " gives "12", which stays "12"), which is why
// methods may normalise again what their caller already did.
QString UploadedScansHistoryService::normaliseParishId(const QString &parishId) {
  const QString trimmed = parishId.trimmed();
  return trimmed.isEmpty() ? QStringLiteral("global") : trimmed;
}

QString UploadedScansHistoryService::listKey(const QString &parishId) {
  return QStringLiteral("sarvel_uploaded_scans_history_") + normaliseParishId(parishId);
}

// The entry name is the only link to a stored key. Changing the prefix or the normalisation would
// make parishKey find nothing, create a new key and leave existing files undecryptable.
QString UploadedScansHistoryService::keychainEntry(const QString &parishId) {
  return QStringLiteral("sarvel_parish_scan_key_") + normaliseParishId(parishId);
}

bool UploadedScansHistoryService::isSafeName(const QString &name) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
  return plain.match(name).hasMatch();
}

QString UploadedScansHistoryService::parishFolder(const QString &parishId) const {
  // The identifier names a folder only when it cannot be read as a path;
  // any other gets its digest, so two identifiers never share a folder.
  const QString parish = normaliseParishId(parishId);
  // "12" keeps its name and ends up in "parish_12". "12/3" contains a slash, so it becomes "h" and
  // the first 40 hex digits of its SHA-256, as does a name longer than 64 characters.
  const QString name = isSafeName(parish) ? parish
                                          : QStringLiteral("h") + QString::fromLatin1(QCryptographicHash::hash(
                                                parish.toUtf8(), QCryptographicHash::Sha256).toHex().left(40));
  return QDir(QDir(documentsFolder_()).filePath(QStringLiteral("sarvel_scans"))).filePath(QStringLiteral("parish_") + name);
}

std::optional<QString> UploadedScansHistoryService::scanFilePath(const QString &parishId, const QString &scanId) const {
  // Rebuilt from folder and identifier: a path kept in the list is never followed.
  if (!isSafeName(scanId) || documentsFolder_().isEmpty()) return std::nullopt;
  return QDir(parishFolder(parishId)).filePath(scanId + QStringLiteral(".enc"));
}

// Tells image and PDF bytes that were stored unencrypted from encrypted ones. A WebP file needs
// two checks, since "RIFF" also opens other formats: bytes 4 to 7 hold a length, and "WEBP"
// follows at offset 8, hence the minimum of 12 bytes.
bool UploadedScansHistoryService::isKnownPlainMagic(const QByteArray &data) {
  if (data.size() < 4) return false;
  if (data.startsWith("\xFF\xD8\xFF") || data.startsWith("\x89PNG") || data.startsWith("%PDF")) return true;
  return data.size() >= 12 && data.startsWith("RIFF") && data.mid(8, 4) == "WEBP";
}

// Returns the parish's AES key from the process cache, else from the keychain, else newly made and
// stored there first. Failures return nullopt and cache nothing, so the next call tries the
// keychain again.
QCoro::Task<std::optional<QByteArray>> UploadedScansHistoryService::parishKey(QString parishId) {
  const QString parish = normaliseParishId(parishId);
  if (keys_.contains(parish)) co_return QByteArray(keys_.value(parish));
  std::optional<QString> stored;
  try {
    auto reading = keychain_->read(keychainEntry(parish));
    stored = co_await reading;
  } catch (const std::exception &e) {
    // No new key in its place: it would make every file under the old one unreadable.
    scanArchiveLog(QStringLiteral("Błąd odczytu klucza parafii z pęku kluczy: ") + QString::fromUtf8(e.what()));
    co_return std::nullopt;
  }
  QByteArray key;
  // Only an absent or empty entry leads to a new key. An entry that decodes to the wrong length is
  // refused and left in place, not overwritten.
  if (stored && !stored->isEmpty()) {
    key = QByteArray::fromBase64(stored->toLatin1());
    if (key.size() != platform::crypto::kAesKeyBytes) {
      scanArchiveLog(QStringLiteral("Błąd odczytu klucza parafii z pęku kluczy: zły rozmiar klucza"));
      co_return std::nullopt;
    }
  } else {
    key = platform::crypto::secureRandomBytes(platform::crypto::kAesKeyBytes);
    try {
      auto writing = keychain_->write(keychainEntry(parish), QString::fromLatin1(key.toBase64()));
      co_await writing;
    } catch (const std::exception &e) {
      // A key that is nowhere kept must not protect files that outlive the process.
      scanArchiveLog(QStringLiteral("Błąd zapisu klucza parafii w pęku kluczy: ") + QString::fromUtf8(e.what()));
      co_return std::nullopt;
    }
  }
  // Reached only once the key is known to be in the keychain, whether read from it or just written
  // to it.
  keys_.insert(parish, key);
  co_return key;
}

// Entries are kept in order of insertion, and the front one is dropped when the limit is passed.
// Replacing the bytes of a known scan keeps its position, and reading a scan does not move it
// back, so this is first in, first out and not least recently used.
void UploadedScansHistoryService::putInMemory(const QString &parishId, const QString &scanId, const QByteArray &bytes) {
  const QString key = scanArchiveCacheKey(normaliseParishId(parishId), scanId);
  for (auto &entry : memory_)
    if (entry.first == key) {
      entry.second = bytes;
      return;
    }
  memory_.emplace_back(key, bytes);
  while (int(memory_.size()) > kMaxCachedScans) memory_.erase(memory_.begin());
}

// A missing file is no error, and a failure is logged and not passed on, so callers carry on with
// the remaining files and the list.
void UploadedScansHistoryService::shredFile(const QString &path) {
  QFile file(path);
  if (!file.exists()) return;
  try {
    const qint64 size = file.size();
    if (size > 0) {
      if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error(file.errorString().toStdString());
      file.write(QByteArray(int(std::min<qint64>(size, 1048576)), '\0'));
      file.flush();
      file.close();
    }
    if (!file.remove()) throw std::runtime_error(file.errorString().toStdString());
  } catch (const std::exception &e) {
    scanArchiveLog(QStringLiteral("Błąd niszczenia pliku (") + path + QStringLiteral("): ") + QString::fromUtf8(e.what()));
  }
}

// Files one scan and returns its record even when encryption or the disk write failed. In that
// case storagePath stays unset, and the bytes can be had only while they remain in the memory
// cache. The arguments are taken by value because the coroutine may be suspended while it waits
// for the keychain and must not depend on the caller's objects.
QCoro::Task<UploadedScanRecord> UploadedScansHistoryService::recordScan(QByteArray bytes, QString filename,
                                                                       QString mimeType, QString parishId,
                                                                       int recordsCount, QString sacramentType,
                                                                       std::optional<QString> summary,
                                                                       ScanUploadMode uploadMode) {
  const QString parish = normaliseParishId(parishId);
  const QDateTime now = platform::system::nowUtc();
  UploadedScanRecord record;
  // Scans filed within one millisecond would often draw the same number:
  // an identifier already listed or on disk is drawn again.
  QSet<QString> taken;
  for (const QString &element : scanArchiveList(*preferences_, listKey(parish)))
    if (const auto old = UploadedScanRecord::fromJsonText(element)) taken.insert(old->id);
  do {
    record.id = QStringLiteral("scan_") + QString::number(now.toMSecsSinceEpoch()) + QLatin1Char('_') +
                QString::number(QRandomGenerator::global()->bounded(9999));
  } while (taken.contains(record.id) || QFile::exists(QDir(parishFolder(parish)).filePath(record.id + QStringLiteral(".enc"))));
  record.parishId = parish;
  record.sacramentType = sacramentType;
  record.uploadMode = uploadMode;
  record.timestamp = now;
  record.filename = filename;
  record.fileSizeBytes = bytes.size();
  record.mimeType = mimeType;
  record.recordsCount = recordsCount;
  // A summary given by the caller wins, even an empty one; the generated text is only for a caller
  // that passed none. A batch with 12 records reads "Rozkładówka księgi (12 pozycji)".
  record.summary = summary.value_or(uploadMode == ScanUploadMode::batch
                                        ? QStringLiteral("Rozkładówka księgi (") + QString::number(recordsCount) +
                                              QStringLiteral(" pozycji)")
                                        : QStringLiteral("Formularz wpisu (1 pozycja)"));
  try {
    auto keying = parishKey(parish);
    const std::optional<QByteArray> key = co_await keying;
    if (!key) throw std::runtime_error("no parish key");
    if (documentsFolder_().isEmpty()) throw std::runtime_error("no documents folder");
    const QString folder = parishFolder(parish);
    if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create " + folder.toStdString());
    const QString path = QDir(folder).filePath(record.id + QStringLiteral(".enc"));
    // QSaveFile writes to a temporary file and moves it into place on commit, so an interrupted
    // write leaves no half-encrypted file under the final name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error(file.errorString().toStdString());
    file.write(platform::crypto::aesCbcEncrypt(*key, bytes));
    if (!file.commit()) throw std::runtime_error(file.errorString().toStdString());
    // Set only after the commit succeeded, because the other methods take a present storagePath as
    // the sign that a file exists for this record.
    record.storagePath = path;
  } catch (const std::exception &e) {
    scanArchiveLog(QStringLiteral("Błąd szyfrowania i zapisu skanu na dysk: ") + QString::fromUtf8(e.what()));
  }
  putInMemory(parish, record.id, bytes);

  // Read, change and write the list with no wait between, so overlapping filings lose nothing.
  QStringList list = scanArchiveList(*preferences_, listKey(parish));
  list.prepend(record.toJsonText());
  // New records go to the front, so the last element is the oldest. Its file goes with it, since
  // without a list entry nothing would lead to that file any more.
  while (list.size() > kMaxRecords) {
    const QString dropped = list.takeLast();
    if (const auto old = UploadedScanRecord::fromJsonText(dropped); old && old->storagePath)
      if (const auto file = scanFilePath(parish, old->id)) shredFile(*file);
  }
  try {
    preferences_->setValue(listKey(parish), list);
  } catch (const std::exception &e) {
    scanArchiveLog(QStringLiteral("Nie zapisano metadanych skanu: ") + QString::fromUtf8(e.what()));
  }
  co_return record;
}

// Lists the parish's scans newest first, skipping entries that do not parse. The recognition
// history is consulted only when no entry is left to show, so the two sources are never mixed in
// one result.
std::vector<UploadedScanRecord> UploadedScansHistoryService::getScansForParish(const QString &parishId) const {
  const QString parish = normaliseParishId(parishId);
  std::vector<UploadedScanRecord> out;
  try {
    for (const QString &element : scanArchiveList(*preferences_, listKey(parish))) {
      auto record = UploadedScanRecord::fromJsonText(element);
      if (!record) continue;
      // A record of another parish is not shown; one without a parish is.
      if (!record->parishId.isEmpty() && record->parishId != parish) continue;
      out.push_back(std::move(*record));
    }
  } catch (const std::exception &e) {
    scanArchiveLog(QStringLiteral("Błąd odczytu archiwum skanów parafii (") + parish + QStringLiteral("): ") +
                   QString::fromUtf8(e.what()));
  }
  if (!out.empty()) return out;
  // Imports of the recognition history stand in, with no file behind them.
  for (const ParishOcrImportSession &session : ParishOcrImportHistoryService::getImportsForParish(*preferences_, parish)) {
    UploadedScanRecord r;
    r.id = session.id;
    r.parishId = session.parishId;
    r.sacramentType = session.sacramentType;
    r.uploadMode = ScanUploadMode::batch;
    r.timestamp = session.importedAt;
    r.filename = session.filenames.isEmpty() ? QStringLiteral("skan_archiwalny.jpg") : session.filenames.front();
    r.fileSizeBytes = 524288;
    r.mimeType = QStringLiteral("image/jpeg");
    r.recordsCount = session.recordsCount;
    r.summary = session.summary;
    out.push_back(std::move(r));
  }
  return out;
}

// Plain files pass through unchanged and too-short data is turned away before parishKey is called,
// so neither case touches the keychain or creates a key. A missing key and a failed decryption
// both return nullopt.
QCoro::Task<std::optional<QByteArray>> UploadedScansHistoryService::decrypt(QByteArray data, QString parishId) {
  if (isKnownPlainMagic(data)) co_return data;
  if (data.size() < 17) co_return std::nullopt;
  auto keying = parishKey(parishId);
  const std::optional<QByteArray> key = co_await keying;
  if (!key) co_return std::nullopt;
  try {
    co_return platform::crypto::aesCbcDecrypt(*key, data);
  } catch (const std::exception &e) {
    scanArchiveLog(QStringLiteral("Błąd deszyfrowania skanu księgi: ") + QString::fromUtf8(e.what()));
    co_return std::nullopt;
  }
}

// Tries the cache, then the encrypted file, then the embedded thumbnail, and caches whatever it
// had to load. A file that is missing, cannot be opened or cannot be decrypted does not end the
// search; it falls through to the thumbnail. Nullopt means that none of the three gave anything.
QCoro::Task<std::optional<QByteArray>> UploadedScansHistoryService::getScanBytes(UploadedScanRecord record) {
  const QString parish = normaliseParishId(record.parishId);
  const QString cacheKey = scanArchiveCacheKey(parish, record.id);
  for (const auto &entry : memory_)
    if (entry.first == cacheKey) co_return QByteArray(entry.second);
  // The stored path is tested only for presence; the location itself is rebuilt from parish and
  // identifier.
  const std::optional<QString> path = record.storagePath ? scanFilePath(parish, record.id) : std::nullopt;
  if (path && QFile::exists(*path)) {
    QFile file(*path);
    if (file.open(QIODevice::ReadOnly)) {
      auto decrypting = decrypt(file.readAll(), parish);
      const std::optional<QByteArray> plain = co_await decrypting;
      if (plain) {
        putInMemory(parish, record.id, *plain);
        co_return plain;
      }
    } else {
      scanArchiveLog(QStringLiteral("Błąd odczytu i odszyfrowania pliku skanu: ") + file.errorString());
    }
  }
  if (record.thumbnailBase64 && !record.thumbnailBase64->isEmpty()) {
    const QByteArray decoded = QByteArray::fromBase64(record.thumbnailBase64->toLatin1());
    auto decrypting = decrypt(decoded, parish);
    const std::optional<QByteArray> plain = co_await decrypting;
    const QByteArray result = plain.value_or(decoded);
    putInMemory(parish, record.id, result);
    co_return result;
  }
  co_return std::nullopt;
}

void UploadedScansHistoryService::deleteScan(const QString &parishId, const QString &scanId) {
  const QString parish = normaliseParishId(parishId);
  const QString cacheKey = scanArchiveCacheKey(parish, scanId);
  // The cache goes first, as getScanBytes asks it before the disk and would otherwise still hand
  // out the deleted scan.
  std::erase_if(memory_, [&cacheKey](const auto &entry) { return entry.first == cacheKey; });
  QStringList kept;
  for (const QString &element : scanArchiveList(*preferences_, listKey(parish))) {
    const auto record = UploadedScanRecord::fromJsonText(element);
    // Each entry with this identifier is dropped, not just the first. Entries that do not parse
    // cannot be matched and are carried over unchanged.
    if (record && record->id == scanId) {
      if (const auto file = record->storagePath ? scanFilePath(parish, record->id) : std::nullopt) shredFile(*file);
      continue;
    }
    kept << element;
  }
  try {
    preferences_->setValue(listKey(parish), kept);
  } catch (const std::exception &e) {
    scanArchiveLog(QStringLiteral("Błąd usuwania skanu z archiwum: ") + QString::fromUtf8(e.what()));
  }
}

// Removes the parish's cached bytes, files and list. The key stays in the keychain and in keys_,
// so scans filed afterwards are encrypted under the same one.
void UploadedScansHistoryService::clearAllScans(const QString &parishId) {
  const QString parish = normaliseParishId(parishId);
  // The colon closes the identifier, so clearing parish "12" does not match the cache keys of
  // parish "123".
  const QString prefix = parish + QLatin1Char(':');
  std::erase_if(memory_, [&prefix](const auto &entry) { return entry.first.startsWith(prefix); });
  const QString folder = parishFolder(parish);
  if (QDir(folder).exists()) {
    // Files are run through shredFile before the folder is removed, because removeRecursively
    // alone would merely unlink them. Hidden files and subfolders are included, so files the list
    // no longer mentions are covered too.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) shredFile(files.next());
    if (!QDir(folder).removeRecursively())
      scanArchiveLog(QStringLiteral("Błąd czyszczenia katalogu skanów parafii: ") + folder);
  }
  try {
    preferences_->remove(listKey(parish));
  } catch (const std::exception &e) {
    scanArchiveLog(QStringLiteral("Błąd czyszczenia katalogu skanów parafii: ") + QString::fromUtf8(e.what()));
  }
}

const platform::state::Provider<std::shared_ptr<UploadedScansHistoryService>> uploadedScansHistoryServiceProvider(
    "uploadedScansHistoryServiceProvider", [](const platform::state::Ref &ref) {
      // A test process never files into the user's keychain, settings or documents.
      if (platform::system::isTestRun()) {
        // The process number keeps test runs that go on at the same time out of each other's
        // folders.
        const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("sarvel_test_scans_") +
                                                               QString::number(QCoreApplication::applicationPid()));
        return std::make_shared<UploadedScansHistoryService>(std::make_shared<platform::storage::InMemoryPreferences>(),
                                                             std::make_shared<platform::storage::InMemorySecureStorage>(),
                                                             [folder] { return folder; });
      }
      return std::make_shared<UploadedScansHistoryService>(ref.watch(preferencesProvider), ref.watch(secureStorageProvider),
                                                           [] { return data::local::documentsFolder(); });
    });

}  // namespace sarvel
