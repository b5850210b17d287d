#pragma once

// Reading register entries from scanned or photographed pages. The
// recognition itself sits behind RecordRecognitionService (an OCR server or
// another engine); the two entry points here are what the register pages
// and forms call: one file into one form, or several scans into the list.

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/parish_record_dto.h"
#include "platform/state/provider_container.h"

class QWidget;

namespace sarvel {

struct ScanRecognitionContext {
  QString languageCode = QStringLiteral("pl");
  QString parishId;
  QString parishName;
  QString parishCity;
  // Known in a batch: the recogniser is told whom and what to expect.
  QString parishCode;
  QString diocese;
  QStringList knownPriests;
  QStringList knownStreets;
  // One record for a form, not a page of them.
  bool singleRecord = false;
  // The name the scan is sent and filed under; empty: the file's own.
  QString fileName;
};

struct ScanRecognitionOutcome {
  std::vector<ParishRecordDto> records;
  // The recogniser's own refusal, e.g. an unreadable page.
  std::optional<QString> errorText;
  // The text read from the page, as it was read.
  QString rawText;
};

// What a failed save of reviewed records throws when some of them were
// stored before it failed: their positions in the list it was given.
class ScanSaveFailure : public std::runtime_error {
 public:
  ScanSaveFailure(const QString &message, QList<int> storedPositions)
      : std::runtime_error(message.toStdString()), stored_(std::move(storedPositions)) {}
  const QList<int> &storedPositions() const { return stored_; }

 private:
  QList<int> stored_;
};

class RecordRecognitionService {
 public:
  virtual ~RecordRecognitionService() = default;
  // Recognises one file for the register code ("chrzest", "slub", ...); throws when the file cannot be processed.
  virtual QCoro::Task<ScanRecognitionOutcome> recognise(QString filePath, QString registerCode,
                                                        ScanRecognitionContext context) = 0;
  // The context of a batch of the parish; by default what the caller knows.
  virtual QCoro::Task<ScanRecognitionContext> batchContext(QString parishId);
};

// No recogniser is configured in this build: every recognition ends with an error text.
class UnconfiguredRecognitionService : public RecordRecognitionService {
 public:
  QCoro::Task<ScanRecognitionOutcome> recognise(QString filePath, QString registerCode,
                                                ScanRecognitionContext context) override;
};

extern const platform::state::Provider<std::shared_ptr<RecordRecognitionService>> recordRecognitionServiceProvider;

// One picked scan of a batch: its bytes, its cleaned name, its type.
struct PickedScanData {
  QString path;
  QByteArray bytes;
  QString fileName;
  QString mimeType;
};

// A save of reviewed records that the store refused in part or whole throws:
// ScanSaveFailure with the positions it stored (inserted or updated) when it
// tells them, a plain error when nothing was stored.
void throwOnRefusedScans(const ImportStats &stats);

// Slashes, colons, "*", "?", quotes, "<", ">", "|" and NUL as "_"; "skan_strony.jpg" when empty.
QString sanitizeScanFileName(const QString &name);
// Whether the leading bytes are of the format the name's extension claims.
bool isValidScanSignature(const QByteArray &bytes, const QString &fileName);
// The first failed check of a batch (count, extension, size, signature, total), or none.
std::optional<QString> validateScanBatch(const std::vector<PickedScanData> &files);
// "=== [SKAN i/n: name] ===" over each file's text, files without text left out.
std::optional<QString> combinedScanText(const std::vector<PickedScanData> &files, const std::vector<QString> &texts);

// One file (pdf, jpg, jpeg, png, webp) as one record of the register: the
// callback gets the first recognised record; failures are shown here.
QCoro::Task<> pickAndProcessSingleRecordOcr(QWidget *context, platform::state::ProviderContainer &container,
                                            std::function<void(const ParishRecordDto &)> onRecord,
                                            QString registerCode);

// Several scans (at most 50, checked first), recognised three at a time
// behind a progress window, archived, then reviewed; the review saves the
// records the user kept through the callback and stays open when it throws.
QCoro::Task<> pickAndProcessBatchOcr(QWidget *context, platform::state::ProviderContainer &container,
                                     std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords,
                                     QString parishId, QString registerCode);

}  // namespace sarvel
