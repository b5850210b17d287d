#pragma once

// The parish backup archive: a ZIP of the manifest, one JSON and one CSV file
// per table and the logo and signature images; its names in cloud storage.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json.h"

namespace sarvel {

struct ParishBackupModule {
  QString key;
  qint64 count = 0;

  Json toJson() const;
  static ParishBackupModule fromJson(const Json &json);
  bool operator==(const ParishBackupModule &) const = default;
};

struct ParishBackupAssets {
  std::optional<QString> logoPath;
  std::optional<QString> signaturePath;

  Json toJson() const;
  static ParishBackupAssets fromJson(const Json &json);
  bool operator==(const ParishBackupAssets &) const = default;
};

struct ParishBackupManifest {
  int backupVersion = 1;
  QDateTime createdAt;
  QString parishId;
  std::optional<QString> createdByUserId;
  std::vector<ParishBackupModule> modules;
  ParishBackupAssets assets;

  Json toJson() const;
  // Throws FormatException on a manifest of another shape.
  static ParishBackupManifest fromJson(const Json &json);
  bool operator==(const ParishBackupManifest &) const = default;
};

// The tables of an archive in creation order (the schema's own names).
const QStringList &parishBackupTables();

// "2025-03-14T09:05:07.123Z"
QString backupUtcStamp(const QDateTime &utc);

namespace ParishBackupPath {
inline const QString kBucket = QStringLiteral("sarvel-backups");
// ".zip" for an archive, ".enc" for the password container, which no ZIP
// tool opens.
inline const QString kEncryptedExtension = QStringLiteral("enc");
QString buildFileName(const QDateTime &createdAt, const QString &parishId, bool encrypted = false);
QString buildStoragePath(const QString &fileName, const QString &parishId);
// The time in a name made by buildFileName, to the second; none otherwise.
std::optional<QDateTime> parseCreatedAt(const QString &fileName);
}  // namespace ParishBackupPath

// One table's rows: each a JSON object of column name to stored value.
struct BackupTableRows {
  QString table;
  std::vector<Json> rows;
};

// An opened archive: the manifest, the data files of known tables in archive
// order and the images ("logo/<file>" or "signature/<file>").
struct ParishBackupContents {
  ParishBackupManifest manifest;
  std::vector<BackupTableRows> tables;
  std::vector<std::pair<QString, QByteArray>> images;
};

// One table as the archive holds it: its data file ("[...]") and its sheet
// (empty without rows).
struct PackedBackupTable {
  QString table;
  qint64 count = 0;
  QByteArray json;
  QByteArray csv;
  // json and csv each hold a one-entry archive of the file, deflated.
  bool deflated = false;
};

// The table's two files deflated, each into an archive of its own, whose
// compressed bytes the backup's archive takes over as they are: a backup
// holds the texts of one table at a time and only the compressed rest.
PackedBackupTable deflateBackupTable(PackedBackupTable table);

// Packs a table one row at a time, so that its rows need not be kept; the
// sheet's header comes from the first row. add() throws AppError for a
// non-finite real. Deflating, the files are compressed as they grow and
// finish() hands over the table deflated: its texts are never held whole.
class BackupTablePacker {
 public:
  explicit BackupTablePacker(QString table, bool deflating = false);
  ~BackupTablePacker();
  BackupTablePacker(const BackupTablePacker &) = delete;
  BackupTablePacker &operator=(const BackupTablePacker &) = delete;
  void add(const Json &row);
  // A row written elsewhere as its JSON object and its sheet line (ending
  // with a line feed); the header line comes before the first one.
  void addWritten(std::string_view json, std::string_view csvLine, std::string_view header);
  PackedBackupTable finish();

 private:
  struct Deflating;
  void appendJson(std::string_view text);
  void appendCsv(std::string_view text);
  // A row's text is made in line_ and added to the files, whose room doubles
  // as they grow; finish() hands them over without a copy.
  QString table_;
  qint64 count_ = 0;
  QByteArray json_;
  QByteArray csv_;
  std::string line_;
  std::vector<std::string> header_;
  bool headed_ = false;
  std::unique_ptr<Deflating> deflating_;
};

// An archive opened entry by entry: the manifest and the images at once, a
// table's rows only while they are handed over, one row at a time, so a
// large parish is never held whole in memory. Throws as ParishBackupZip::read.
class ParishBackupReader {
 public:
  explicit ParishBackupReader(QByteArray zipBytes);
  ~ParishBackupReader();
  ParishBackupReader(const ParishBackupReader &) = delete;
  ParishBackupReader &operator=(const ParishBackupReader &) = delete;

  const ParishBackupManifest &manifest() const;
  std::vector<std::pair<QString, QByteArray>> takeImages();
  // The known tables that have a data file, in archive order.
  QStringList tables() const;
  // Throws AppError unless every table of the backup is named by the
  // manifest and has one data file holding the manifest's number of rows:
  // an incomplete archive is refused before anything is written.
  void checkComplete() const;
  // Each row object of the table's data file in order; FormatException for a
  // file of the wrong shape (after the rows before the fault were handed over).
  void forEachRow(const QString &table, const std::function<void(Json &row)> &onRow) const;
  // The same rows as their text, unparsed: where each is a JSON object
  // whose values are all plain (no array or object, keys without escapes),
  // with its keys in order; otherwise with no keys. A row that is no JSON
  // inside its braces is only found when it is parsed.
  using RowTextHandler = std::function<void(std::string_view row, const std::vector<std::string_view> *keys)>;
  void forEachRowText(const QString &table, const RowTextHandler &onRow) const;
  // "data/<table>.json", for messages about its rows.
  static QString entryName(const QString &table);

 private:
  struct State;
  std::unique_ptr<State> d_;
};

namespace ParishBackupZip {
// Caps on what a reader inflates: no entry over kMaxEntryBytes, no archive
// whose entries add up to more than kMaxTotalBytes, at most kMaxEntries.
constexpr qint64 kMaxEntryBytes = qint64(1) << 30;
constexpr qint64 kMaxTotalBytes = qint64(4) << 30;
constexpr qint64 kMaxEntries = 10000;

QByteArray encode(const std::vector<std::pair<QString, QByteArray>> &images,
                  const std::vector<std::pair<QString, QString>> &csvFiles, const std::vector<BackupTableRows> &tables,
                  const ParishBackupManifest &manifest);
// The same from packed tables, whose bytes the archive takes over without a copy.
QByteArray encode(const std::vector<std::pair<QString, QByteArray>> &images, std::vector<PackedBackupTable> tables,
                  const ParishBackupManifest &manifest);
// The whole JSON file of a table's rows; throws AppError on a non-finite real.
QByteArray encodeRows(const std::vector<Json> &rows);
// Throws AppError for a broken archive, FormatException for a manifest or
// data file of the wrong shape.
ParishBackupContents read(const QByteArray &zipBytes);
// Every entry name, in archive order (for checks and tests).
QStringList entryNames(const QByteArray &zipBytes);
QByteArray entry(const QByteArray &zipBytes, const QString &name);
}  // namespace ParishBackupZip

// CSV of rows: the first row's columns as the header; empty without rows.
QString backupCsv(const std::vector<Json> &rows);
QString backupCsvEscape(const Json &value);

}  // namespace sarvel
