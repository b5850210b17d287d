#pragma once

// The parish's archive of scanned register pages: every scan that went
// through recognition is kept on the local disk, encrypted with a key of its
// own parish (kept in the system keychain), with a list of what was filed
// (newest first, at most 150) in the preference store. No operation raises:
// each failure writes one diagnostic line and degrades.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "platform/state/provider_container.h"

namespace sarvel {

namespace platform::storage {
class Preferences;
class SecureStorage;
}  // namespace platform::storage

enum class ScanUploadMode { single, batch };

QString scanUploadModeCode(ScanUploadMode mode);   // "pojedyncze", "masowe"
QString scanUploadModeLabel(ScanUploadMode mode);  // "Pojedyncze", "Masowe"
// "masowe" and "batch" read as batch, anything else as single.
ScanUploadMode scanUploadModeFromCode(const QString &code);

// The register of a record's text, by its fragments ("chrz", "slub", ...):
// its label ("Chrzty", ..., "Inne") and the code of its archive filter
// ("chrzest", ..., "all" for any other).
QString scanSacramentLabel(const QString &sacramentType);
QString scanRegistryFilterCode(const QString &sacramentType);
// "0 KB", "1.5 KB", "1.00 MB".
QString formattedScanFileSize(qint64 bytes);

struct UploadedScanRecord {
  QString id;
  QString parishId;
  QString sacramentType = QStringLiteral("chrzest");
  ScanUploadMode uploadMode = ScanUploadMode::single;
  QDateTime timestamp;
  QString filename = QStringLiteral("skan.jpg");
  qint64 fileSizeBytes = 0;
  QString mimeType = QStringLiteral("image/jpeg");
  qint64 recordsCount = 1;
  QString summary;
  std::optional<QString> thumbnailBase64;
  std::optional<QString> storagePath;

  QString toJsonText() const;
  // None for text that is not a JSON object or holds a value of the wrong type.
  static std::optional<UploadedScanRecord> fromJsonText(const QString &text);
};

class UploadedScansHistoryService {
 public:
  static constexpr int kMaxRecords = 150;
  static constexpr int kMaxCachedScans = 40;

  UploadedScansHistoryService(std::shared_ptr<platform::storage::Preferences> preferences,
                              std::shared_ptr<platform::storage::SecureStorage> keychain,
                              std::function<QString()> documentsFolder);

  // Trimmed; empty is "global".
  static QString normaliseParishId(const QString &parishId);
  static QString listKey(const QString &parishId);
  static QString keychainEntry(const QString &parishId);
  // A name of letters, digits, "_" and "-", at most 64 long.
  static bool isSafeName(const QString &name);
  QString parishFolder(const QString &parishId) const;
  // The file of a scan, or none for an identifier that is no safe name.
  std::optional<QString> scanFilePath(const QString &parishId, const QString &scanId) const;
  // JPEG, PNG, PDF or WebP signature: a file kept as it is.
  static bool isKnownPlainMagic(const QByteArray &data);

  // Encrypts and stores the file, remembers the bytes, puts the record first
  // in the list; the record is returned also when storing failed.
  QCoro::Task<UploadedScanRecord> recordScan(QByteArray bytes, QString filename, QString mimeType, QString parishId,
                                             int recordsCount, QString sacramentType, std::optional<QString> summary,
                                             ScanUploadMode uploadMode);
  std::vector<UploadedScanRecord> getScansForParish(const QString &parishId) const;
  QCoro::Task<std::optional<QByteArray>> getScanBytes(UploadedScanRecord record);
  void deleteScan(const QString &parishId, const QString &scanId);
  void clearAllScans(const QString &parishId);

 private:
  QCoro::Task<std::optional<QByteArray>> parishKey(QString parishId);
  QCoro::Task<std::optional<QByteArray>> decrypt(QByteArray data, QString parishId);
  void putInMemory(const QString &parishId, const QString &scanId, const QByteArray &bytes);
  static void shredFile(const QString &path);

  std::shared_ptr<platform::storage::Preferences> preferences_;
  std::shared_ptr<platform::storage::SecureStorage> keychain_;
  std::function<QString()> documentsFolder_;
  QHash<QString, QByteArray> keys_;
  // Insertion order, oldest first.
  std::vector<std::pair<QString, QByteArray>> memory_;
};

extern const platform::state::Provider<std::shared_ptr<UploadedScansHistoryService>> uploadedScansHistoryServiceProvider;

}  // namespace sarvel
