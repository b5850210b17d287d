/*
 * Takes scans chosen by the user through recognition and the parish archive to records the user
 * can check. The single path hands the first record to a callback. The batch path checks the
 * files, lets up to three coroutines share one run object, and opens a review dialog on the
 * gathered records, from which more pages can be added. Work is suspended at each pick,
 * recognition and filing, so a weak lifetime token and a guarded widget pointer tell afterwards
 * whether the container and the window are still there. Archive failures never hold back the
 * records.
 */
#include "features/ocr/data/record_scan_service.h"

#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "core/composition/feature_registry.h"
#include "features/ocr/presentation/dialogs/batch_ocr_review_dialog.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/parish/print_parish.h"
#include "features/ocr/data/uploaded_scans_history_service.h"
#include "core/services/platform/platform_providers.h"
#include "platform/system/log.h"
#include "core/parish/current_parish_provider.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/ui_language.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "l10n/generated/app_localizations.h"
#include "l10n/catalogues.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// The formats offered for a single record. The batch has its own, wider list in
// scanBatchExtensions, so a new format may need adding to both.
const QStringList &scanServiceExtensions() {
  static const QStringList extensions = {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                         QStringLiteral("png"), QStringLiteral("webp")};
  return extensions;
}

// JPEG is the fallback: it covers "jpg" and "jpeg" and also whatever suffix has no branch above
// it.
QString scanServiceMimeType(const QString &path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return QStringLiteral("application/pdf");
  if (suffix == QLatin1String("png")) return QStringLiteral("image/png");
  if (suffix == QLatin1String("webp")) return QStringLiteral("image/webp");
  return QStringLiteral("image/jpeg");
}

// Files the scan in the parish's archive; the archive's own failures are its own.
QCoro::Task<> scanServiceArchive(platform::state::ProviderContainer *container, QString path, QString parishId,
                                 int recordsCount, QString registerCode, std::optional<QString> summary,
                                 ScanUploadMode mode) {
  try {
    QFile file(path);
    // A file that can't be opened is simply not filed; the caller gets no sign of it.
    if (!file.open(QIODevice::ReadOnly)) co_return;
    const QByteArray bytes = file.readAll();
    const std::shared_ptr<UploadedScansHistoryService> archive = container->read(uploadedScansHistoryServiceProvider);
    auto filing = archive->recordScan(bytes, QFileInfo(path).fileName(), scanServiceMimeType(path), parishId,
                                      recordsCount, registerCode, summary, mode);
    co_await filing;
  } catch (...) {
  }
}

// Fills the context in two layers. The current parish gives the id and a first name; the print
// data, if it loads, replaces the name and adds the city.
QCoro::Task<ScanRecognitionContext> scanServiceContext(platform::state::ProviderContainer *container) {
  ScanRecognitionContext context;
  context.languageCode = languageCodeOf(QLocale());
  if (const auto parish = container->read(currentParishProvider)) {
    context.parishId = parish->id;
    context.parishName = parish->name;
  }
  // A failure in here leaves the id, the name and the language set above in place, so recognition
  // can go on without the city.
  try {
    const PrintParishLoader loader = container->read(printParishProvider);
    auto loading = loader();
    const std::optional<PrintParish> parish = co_await loading;
    if (parish) {
      context.parishName = parish->name;
      // The city is the address's last part ("ul. Długa 1, 30-001 Kraków").
      QString city = parish->address.section(QLatin1Char(','), -1).trimmed();
      // Cuts the postal code in front of the town: "30-001 Kraków" becomes "Kraków". A last part
      // without a code is left as it is.
      city.remove(QRegularExpression(QStringLiteral("^\\d{2}-\\d{3}\\s*")));
      context.parishCity = city;
    }
  } catch (...) {
  }
  co_return context;
}

// How many files of a batch are recognised at the same time.
constexpr int kScanBatchInFlight = 3;
// 25 × 1024 × 1024 bytes for one file, and below it 150 × 1024 × 1024 for a batch. The messages in
// validateScanBatch spell out 25 MB and 150 MB and have to change along with these.
constexpr qint64 kScanMaxFileBytes = 26214400;
constexpr qint64 kScanMaxBatchBytes = 157286400;

QString scanBatchMimeType(const QString &name) {
  const QString ext = name.section(QLatin1Char('.'), -1).toLower();
  // For a name without a dot, section returns the whole name, so a file called just "pdf" would
  // look like a PDF. This test returns before the extension is compared.
  if (!name.contains(QLatin1Char('.'))) return QStringLiteral("image/jpeg");
  if (ext == QLatin1String("pdf")) return QStringLiteral("application/pdf");
  if (ext == QLatin1String("png")) return QStringLiteral("image/png");
  if (ext == QLatin1String("webp")) return QStringLiteral("image/webp");
  if (ext == QLatin1String("heic")) return QStringLiteral("image/heic");
  if (ext == QLatin1String("heif")) return QStringLiteral("image/heif");
  return QStringLiteral("image/jpeg");
}

// Serves both the file picker and validateScanBatch. A format added here also needs a branch in
// isValidScanSignature, or its files are refused, and one in scanBatchMimeType, or they are
// labelled as JPEG.
const QStringList &scanBatchExtensions() {
  static const QStringList extensions = {QStringLiteral("pdf"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                         QStringLiteral("png"),  QStringLiteral("webp"), QStringLiteral("heic"),
                                         QStringLiteral("heif")};
  return extensions;
}

// Reads the chosen files into memory. Files that can't be opened or are empty are left out without
// a message, so the result can be shorter than the choice; it is empty if nothing was chosen or
// readable.
QCoro::Task<std::vector<PickedScanData>> scanBatchPick() {
  auto picking = FileDialogs::instance().pickOpenFiles(scanBatchExtensions());
  const QStringList paths = co_await picking;
  std::vector<PickedScanData> out;
  for (const QString &path : paths) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    // At most a byte over the limit is read: the check needs no more to refuse it.
    PickedScanData picked{path, file.read(kScanMaxFileBytes + 1), sanitizeScanFileName(QFileInfo(path).fileName()), QString()};
    if (picked.bytes.isEmpty()) continue;
    // Taken from the cleaned name, which is no loss: cleaning leaves dots and letters alone, so
    // the extension survives.
    picked.mimeType = scanBatchMimeType(picked.fileName);
    out.push_back(std::move(picked));
  }
  co_return out;
}

// The progress window of a batch: pages done, acts found, the current file.
class ScanBatchProgress : public QWidget {
 public:
  // Builds the window's content and reports a press of the stop button through onCancel. It
  // neither stops the run nor closes the dialog itself; scanBatchProcess supplies a callback that
  // does both.
  ScanBatchProgress(int total, const QString &parishName, std::function<void()> onCancel) : total_(total) {
    setObjectName(QStringLiteral("scanBatchProgress"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(10);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("scanBatchBar"));
    bar_->setTextVisible(false);
    column->addWidget(bar_);
    pages_ = new QLabel(this);
    pages_->setObjectName(QStringLiteral("scanBatchPages"));
    column->addWidget(pages_);
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("scanBatchFound"));
    found_->setStyleSheet(QStringLiteral("QLabel { color: #047857; background: rgba(16,185,129,0.12); border-radius: 10px; "
                                         "padding: 3px 10px; font-weight: 600; }"));
    column->addWidget(found_, 0, Qt::AlignLeft);
    file_ = new QLabel(this);
    file_->setObjectName(QStringLiteral("scanBatchFile"));
    column->addWidget(file_);
    auto *stop = new QPushButton(QCoreApplication::translate("RecordScanService", "Zatrzymaj i zobacz dotychczasowe"), this);
    stop->setObjectName(QStringLiteral("scanBatchStop"));
    stop->setToolTip(QCoreApplication::translate("RecordScanService", "Zakończ partię i przejdź do weryfikacji"));
    // With this as the context object, the connection ends when the widget is destroyed.
    QObject::connect(stop, &QPushButton::clicked, this, [onCancel] { onCancel(); });
    column->addWidget(stop, 0, Qt::AlignRight);
    // The title isn't shown by this widget; scanBatchProcess reads it through title() for the
    // surrounding dialog.
    title_ = parishName.isEmpty() ? QCoreApplication::translate("RecordScanService", "Przetwarzanie księgi parafialnej")
                                  : QCoreApplication::translate("RecordScanService", "Przetwarzanie: %1").arg(parishName);
    update(0, QString(), 0, 0.0);
  }
  const QString &title() const { return title_; }
  // Completed counts files, so a PDF counts once however many pages it has. With one file of three
  // done, the fraction 0.333 sets the bar to 333 of 1000 and the label reads "1 / 3 (33%)", the
  // percentage being cut and not rounded.
  void update(int completed, const QString &fileName, int found, double fraction) {
    const double f = std::clamp(fraction, 0.0, 1.0);
    if (f <= 0) {
      // An empty range makes QProgressBar show a busy animation, so the window looks alive before
      // the first file is done.
      bar_->setRange(0, 0);
    } else {
      bar_->setRange(0, 1000);
      bar_->setValue(int(f * 1000));
    }
    pages_->setText(QCoreApplication::translate("RecordScanService", "Strona: %1 / %2 (%3%)")
                        .arg(QString::number(completed), QString::number(total_), QString::number(int(f * 100))));
    found_->setText(QCoreApplication::translate("RecordScanService", "Wykryto: %n aktów", nullptr, found));
    file_->setVisible(!fileName.isEmpty());
    // Long names lose their middle, which keeps the beginning and the extension in view.
    file_->setText(file_->fontMetrics().elidedText(fileName, Qt::ElideMiddle, 420));
  }

 private:
  int total_;
  QString title_;
  QProgressBar *bar_ = nullptr;
  QLabel *pages_ = nullptr;
  QLabel *found_ = nullptr;
  QLabel *file_ = nullptr;
};

// The state of one batch, shared by its workers and reached weakly from the progress window. Slot
// i of texts and records belongs to file i, so results keep the order of the choice whichever file
// finishes first. Both vectors must be sized to files before a worker starts.
struct ScanBatchRun {
  std::vector<PickedScanData> files;
  // Index of the next file to hand out. It can pass the end of files, since each worker raises it
  // once more before it finds nothing left.
  int next = 0;
  int completed = 0;
  int found = 0;
  QString current;
  bool cancelled = false;
  std::vector<QString> texts;
  std::vector<std::vector<ParishRecordDto>> records;
  // Guarded pointers, because the stop button can close the window while workers still run. show()
  // then does nothing.
  QPointer<ScanBatchProgress> progress;
  QPointer<ModalRoute> route;
  void show() {
    if (progress)
      progress->update(completed, current, found, files.empty() ? 0.0 : double(completed) / double(files.size()));
  }
};

// Callers pass a fixed event name, with no file name or error text in it.
void scanBatchLog(const QString &line) { platform::system::printLine(line); }

// Takes the next file until none is left or the run is stopped: recognise, then file it in the archive.
QCoro::Task<> scanBatchWorker(std::shared_ptr<ScanBatchRun> run, std::shared_ptr<RecordRecognitionService> service,
                              platform::state::ProviderContainer *c, std::weak_ptr<bool> life, QString registerCode,
                              ScanRecognitionContext scanContext, QString parishId) {
  // A stop is noticed between files, not within one: a recognition already under way runs to its
  // end.
  while (!run->cancelled) {
    // Reading and raising the index happen with no suspension in between, so two workers can't get
    // the same file. There is no lock, so this relies on the workers being resumed on one thread.
    const int i = run->next++;
    if (i >= int(run->files.size())) co_return;
    const PickedScanData file = run->files[std::size_t(i)];
    // With several workers the window names the file started last. The first file is already set
    // by scanBatchProcess, so its worker doesn't redraw.
    if (run->current != file.fileName) {
      run->current = file.fileName;
      run->show();
    }
    std::vector<ParishRecordDto> read;
    try {
      // A copy for each file, so that the file name set here doesn't leak into the context of the
      // others.
      ScanRecognitionContext context = scanContext;
      context.fileName = file.fileName;
      auto recognising = service->recognise(file.path, registerCode, context);
      const ScanRecognitionOutcome outcome = co_await recognising;
      read = outcome.records;
      // Text is kept even if no record came of it; combinedScanText later shows it in the review
      // next to the records of other files.
      if (!outcome.rawText.trimmed().isEmpty()) run->texts[std::size_t(i)] = outcome.rawText.trimmed();
      if (outcome.errorText && read.empty())
        scanBatchLog(QStringLiteral("[WARNING] batch_ocr.file_error"));
    } catch (...) {
      // One unreadable scan does not stop the others.
      scanBatchLog(QStringLiteral("[WARNING] batch_ocr.file_error"));
      read.clear();
    }
    // The container may have gone during the recognition, and the archive is read from it below.
    if (life.expired()) co_return;
    for (ParishRecordDto &r : read) {
      // The batch's own parish replaces whatever the service put in the record; a blank id or code
      // leaves the record's value alone.
      if (!parishId.isEmpty()) r.parishId = parishId;
      if (!scanContext.parishCode.isEmpty()) r.parishCode = scanContext.parishCode;
    }
    // Counted before the move below, which leaves the vector with nothing reliable to count.
    const int count = int(read.size());
    // Stored before filing, so records already read reach the review even if the archive fails or
    // the user stops the run meanwhile.
    run->records[std::size_t(i)] = std::move(read);
    try {
      // Failed spreads are filed too, with no entries.
      const std::shared_ptr<UploadedScansHistoryService> archive = c->read(uploadedScansHistoryServiceProvider);
      auto filing = archive->recordScan(file.bytes, file.fileName, file.mimeType, parishId, count, registerCode,
                                        count == 0 ? QStringLiteral("Rozkładówka księgi")
                                                   : QStringLiteral("Rozkładówka księgi: ") + QString::number(count) +
                                                         QStringLiteral(" pozycji"),
                                        ScanUploadMode::batch);
      co_await filing;
    } catch (...) {
    }
    if (life.expired()) co_return;
    // After a stop the progress window has been told to close, so the counters are left as they
    // are.
    if (run->cancelled) co_return;
    ++run->completed;
    run->found += count;
    run->show();
  }
}

// What a batch hands back: records in file order, and the joined raw text, or no text if none was
// read.
struct ScanBatchResult {
  std::vector<ParishRecordDto> records;
  std::optional<QString> rawText;
};

// Runs one batch from opening the progress window to closing it. The parameters are taken by value
// because a coroutine outlives the call that started it, and references could dangle after the
// first suspension.
QCoro::Task<ScanBatchResult> scanBatchProcess(QPointer<QWidget> guard, platform::state::ProviderContainer *c,
                                              std::weak_ptr<bool> life, std::vector<PickedScanData> files,
                                              ScanRecognitionContext scanContext, QString parishId, QString registerCode) {
  auto run = std::make_shared<ScanBatchRun>();
  run->files = std::move(files);
  // One slot per file from the start, since workers write by index and never grow the vectors.
  run->texts.resize(run->files.size());
  run->records.resize(run->files.size());
  if (!run->files.empty()) run->current = run->files.front().fileName;
  const int total = int(run->files.size());
  // The window's callbacks hold the run weakly, so an open window doesn't keep the bytes of the
  // scans in memory.
  std::weak_ptr<ScanBatchRun> weakRun = run;
  run->route = openPremiumDialog(guard, [total, scanContext, weakRun](ModalRoute *route) -> QWidget * {
    // A click beside the dialog must not close it, because that would hide the window without
    // setting cancelled and the run would go on unseen.
    route->setBarrierDismissible(false);
    auto *progress = new ScanBatchProgress(total, scanContext.parishName, [weakRun, route] {
      // The flag tells the code at the end of scanBatchProcess that the route has already been
      // popped here.
      if (auto r = weakRun.lock()) r->cancelled = true;
      route->pop();
    });
    if (auto r = weakRun.lock()) {
      r->progress = progress;
      r->show();
    }
    AppDialog::Params p;
    p.title = progress->title();
    p.subtitle = QCoreApplication::translate("RecordScanService", "Wczytywanie danych ze zdjęcia");
    p.icon = WidgetIcon::scanner;
    p.content = progress;
    p.width = 500;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("scanBatchProgressDialog"));
    return dialog;
  });
  ScanBatchResult result;
  try {
    const std::shared_ptr<RecordRecognitionService> service = c->read(recordRecognitionServiceProvider);
    // A QCoro task starts running when it is called, so the workers are all under way once the
    // loop ends, and awaiting them one after another doesn't make them run in turn. Two files
    // start two workers, not three.
    std::vector<QCoro::Task<>> workers;
    for (int i = 0; i < std::min(kScanBatchInFlight, total); ++i)
      workers.push_back(scanBatchWorker(run, service, c, life, registerCode, scanContext, parishId));
    // Waits for the workers after a stop as well, so files that were under way still add their
    // records to the result.
    for (auto &worker : workers) co_await worker;
    // Goes through the slots in file order, not in the order the files were finished.
    for (auto &records : run->records)
      for (auto &r : records) result.records.push_back(std::move(r));
  } catch (...) {
    scanBatchLog(QStringLiteral("[ERROR] batch_ocr.batch_fatal"));
  }
  // Skipped after a stop, as the button has popped the route itself. The guarded pointer covers a
  // route that has gone some other way.
  if (run->route && !run->cancelled) run->route->pop();
  result.rawText = combinedScanText(run->files, run->texts);
  co_return result;
}

// Serves the review dialog's request for further pages. No value means that nothing was processed
// or the window is gone; an empty list means the pages were processed but gave no entries.
QCoro::Task<std::optional<std::vector<ParishRecordDto>>> scanBatchAddMore(QPointer<QWidget> guard,
                                                                          platform::state::ProviderContainer *c,
                                                                          std::weak_ptr<bool> life,
                                                                          ScanRecognitionContext scanContext,
                                                                          QString parishId, QString registerCode) {
  if (!guard || life.expired()) co_return std::nullopt;
  auto picking = scanBatchPick();
  std::vector<PickedScanData> files = co_await picking;
  if (files.empty() || !guard || life.expired()) co_return std::nullopt;
  // Pages added later pass the same checks as the first pick.
  if (const auto refusal = validateScanBatch(files)) {
    SarvelToast::error(guard, *refusal);
    co_return std::nullopt;
  }
  auto processing = scanBatchProcess(guard, c, life, std::move(files), scanContext, parishId, registerCode);
  const ScanBatchResult result = co_await processing;
  if (!guard || life.expired()) co_return std::nullopt;
  // Only the records go back to the review; the raw text of the added pages is not passed on.
  co_return result.records;
}

}  // namespace

// Stands in when no service is set up. It reports this as an outcome and doesn't throw, so the
// single path shows the message through its ordinary error branch, and a batch logs the file and
// goes on.
QCoro::Task<ScanRecognitionOutcome> UnconfiguredRecognitionService::recognise(QString, QString, ScanRecognitionContext) {
  ScanRecognitionOutcome out;
  out.errorText = catalogueOf(byLocalizationClass(languageCodeOf(QLocale()))).translate("RecordScanService", "usługa rozpoznawania skanów nie jest skonfigurowana");
  co_return out;
}

const platform::state::Provider<std::shared_ptr<RecordRecognitionService>> recordRecognitionServiceProvider(
    "recordRecognitionServiceProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<RecordRecognitionService> {
      if (const auto &hook = appFeatures().hooks().recordRecognition) return hook(ref);
      return std::make_shared<UnconfiguredRecognitionService>();
    });

// Ends in one of several ways: a record goes to onRecord, an error is shown, or it returns quietly
// because no file was chosen or the container has gone. The record is handed over only after the
// scan has been offered to the archive.
QCoro::Task<> pickAndProcessSingleRecordOcr(QWidget *context, platform::state::ProviderContainer &container,
                                            std::function<void(const ParishRecordDto &)> onRecord,
                                            QString registerCode) {
  QPointer<QWidget> guard(context);
  platform::state::ProviderContainer *c = &container;
  const std::weak_ptr<bool> life = container.lifetime();
  auto picking = FileDialogs::instance().pickOpenFile(scanServiceExtensions());
  const std::optional<QString> path = co_await picking;
  if (!path || life.expired()) co_return;
  const UiLang lang = byLocalizationClass(languageCodeOf(QLocale()));
  SarvelToast::info(guard, catalogueOf(lang).translate("RecordScanService", "Wczytywanie ze zdjęcia..."),
                    8000);
  ScanRecognitionOutcome outcome;
  // Carries the failure out of the try block, so that the loading message is taken down in one
  // place before an error is shown, whether or not something was thrown.
  std::optional<QString> thrown;
  try {
    auto contextLoading = scanServiceContext(c);
    ScanRecognitionContext scanContext = co_await contextLoading;
    scanContext.singleRecord = true;
    const std::shared_ptr<RecordRecognitionService> service = c->read(recordRecognitionServiceProvider);
    auto recognising = service->recognise(*path, registerCode, scanContext);
    outcome = co_await recognising;
    if (!life.expired()) {
      // A short line for the archive: act number "12" with the name "Jan Kowalski" gives "Akt 12:
      // Jan Kowalski". Missing pieces are left out, and without a record there is no summary at
      // all.
      std::optional<QString> summary;
      if (!outcome.records.empty()) {
        const ParishRecordDto &first = outcome.records.front();
        QStringList parts;
        if (first.actNumber && !first.actNumber->isEmpty()) parts << QStringLiteral("Akt ") + *first.actNumber + QStringLiteral(":");
        const QString name = (first.firstName.value_or(QString()) + QLatin1Char(' ') + first.lastName.value_or(QString())).trimmed();
        if (!name.isEmpty()) parts << name;
        summary = parts.join(QLatin1Char(' '));
      }
      // Filed with a count of at most one, since a single scan hands on just its first record.
      // Failures are swallowed inside, so they can't cost the user that record.
      auto archiving = scanServiceArchive(c, *path, scanContext.parishId, outcome.records.empty() ? 0 : 1, registerCode,
                                          summary, ScanUploadMode::single);
      co_await archiving;
    }
  } catch (const std::exception &e) {
    thrown = QString::fromUtf8(e.what());
  } catch (...) {
    // Something other than a std::exception carries no readable text, but thrown must still be set
    // for the error branch below to run.
    thrown = QStringLiteral("?");
  }
  SarvelToast::dismiss();
  SarvelToast::hideCurrentBar();
  if (life.expired()) co_return;
  if (thrown) {
    SarvelToast::error(guard, catalogueOf(lang).translate("RecordScanService", "Nie udało się przetworzyć pliku: %1").arg(*thrown));
    co_return;
  }
  // A record takes precedence over an error text: if the service returned both, the record is used
  // and the error isn't shown.
  if (!outcome.records.empty()) {
    if (onRecord) onRecord(outcome.records.front());
    co_return;
  }
  if (outcome.errorText) {
    SarvelToast::error(guard, catalogueOf(lang).translate("RecordScanService", "Nie udało się odczytać zdjęcia: %1").arg(*outcome.errorText));
    co_return;
  }
  // Nothing came of the page: the form stays as it was, and the user is told why.
  if (outcome.rawText.trimmed().isEmpty())
    SarvelToast::error(guard, catalogueOf(lang).translate("RecordScanService", "Na zdjęciu nie odczytano tekstu. Sprawdź, czy skan jest ostry, prosty i dobrze oświetlony."));
  else
    SarvelToast::error(guard, catalogueOf(lang).translate("RecordScanService", "Odczytano tekst zdjęcia, ale nie rozpoznano w nim pól aktu. Wpisz dane ręcznie albo zeskanuj sam akt."));
}

// Sets just the language and the parish id. The name and city stay blank here, and
// pickAndProcessBatchOcr fills them from scanServiceContext.
QCoro::Task<ScanRecognitionContext> RecordRecognitionService::batchContext(QString parishId) {
  ScanRecognitionContext context;
  context.languageCode = languageCodeOf(QLocale());
  context.parishId = parishId;
  co_return context;
}

// Turns an import with refused entries into an exception that tells which ones were stored. For
// the outcomes inserted, refused, updated it throws "nie zapisano 1 pozycji" with the positions 0
// and 2. Without errors it returns and does nothing.
void throwOnRefusedScans(const ImportStats &stats) {
  if (stats.errors <= 0) return;
  const QString message = QStringLiteral("nie zapisano ") + QString::number(stats.errors) + QStringLiteral(" pozycji");
  // Positions in stats.records, counted from 0.
  QList<int> stored;
  for (int i = 0; i < int(stats.records.size()); ++i) {
    const auto outcome = stats.records[std::size_t(i)].outcome;
    if (outcome == ImportedRecord::Outcome::inserted || outcome == ImportedRecord::Outcome::updated) stored << i;
  }
  // The totals say something was saved, but no single record says which. An empty list would
  // wrongly claim that nothing was stored, so a plain error saying that part was saved is thrown
  // instead.
  if (stored.isEmpty() && stats.inserted + stats.updated > 0)
    throw std::runtime_error(message.toStdString() + ", część zapisano");
  throw ScanSaveFailure(message, stored);
}

// Replaces characters that file systems reserve, and the null character, one for one: "a:b.pdf"
// becomes "a_b.pdf". An empty name gets a fixed one, so the result is never empty.
QString sanitizeScanFileName(const QString &name) {
  QString out = name;
  for (QChar &ch : out)
    if (QStringLiteral("/\\:*?\"<>|").contains(ch) || ch == QChar(0)) ch = QLatin1Char('_');
  return out.isEmpty() ? QStringLiteral("skan_strony.jpg") : out;
}

// The content has to agree with the extension. The first signature that fits decides, so a PNG
// named "akt.jpg" is refused and not tried against the remaining formats.
bool isValidScanSignature(const QByteArray &bytes, const QString &fileName) {
  if (bytes.size() <= 3) return false;
  const QString ext = fileName.section(QLatin1Char('.'), -1).toLower();
  if (bytes.startsWith("%PDF")) return ext == QLatin1String("pdf");
  if (bytes.startsWith("\xFF\xD8\xFF")) return ext == QLatin1String("jpg") || ext == QLatin1String("jpeg");
  if (bytes.startsWith(QByteArray("\x89PNG\r\n\x1A\n", 8))) return ext == QLatin1String("png");
  // RIFF is a container used by other formats too, so the format name at offset 8 is compared as
  // well; the four bytes in between hold a size that varies.
  if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return ext == QLatin1String("webp");
  // In this file family the first four bytes are the length of the opening box and vary, so the
  // comparison starts at offset 4.
  if (bytes.size() >= 8 && bytes.mid(4, 4) == "ftyp") return ext == QLatin1String("heic") || ext == QLatin1String("heif");
  return false;
}

// Returns the message for the first rule broken, or no value if the batch may go on. The extension
// is checked before the content, so a wrong kind of file is reported as such and not as damaged.
std::optional<QString> validateScanBatch(const std::vector<PickedScanData> &files) {
  if (files.empty()) return QCoreApplication::translate("RecordScanService", "Nie wybrano żadnych plików do przetworzenia.");
  if (files.size() > 50) return QCoreApplication::translate("RecordScanService", "Możesz dodać maksymalnie 50 plików w jednej partii.");
  qint64 total = 0;
  for (const PickedScanData &f : files) {
    // A name without a dot gets an empty extension, which isn't in the list and so is refused.
    const QString ext = f.fileName.contains(QLatin1Char('.')) ? f.fileName.section(QLatin1Char('.'), -1).toLower() : QString();
    const QString quoted = QStringLiteral("\"") + f.fileName + QStringLiteral("\"");
    if (!scanBatchExtensions().contains(ext))
      return QCoreApplication::translate("RecordScanService", "Niedozwolone rozszerzenie pliku %1").arg(quoted) +
             QCoreApplication::translate("RecordScanService", ". Dozwolone formaty: PDF, JPG, PNG, WEBP, HEIC.");
    if (f.bytes.size() < 32)
      return QCoreApplication::translate("RecordScanService", "Plik %1 jest uszkodzony lub pusty (mniej niż 32 bajty).").arg(quoted);
    // scanBatchPick reads one byte past the limit at most, so a larger file arrives here with
    // 26214401 bytes, enough to be refused whatever its true size.
    if (f.bytes.size() > kScanMaxFileBytes)
      return QCoreApplication::translate("RecordScanService", "Plik %1 przekracza dopuszczalny limit 25 MB.").arg(quoted);
    if (!isValidScanSignature(f.bytes, f.fileName))
      return QCoreApplication::translate("RecordScanService", "Plik %1 ma nieprawidłową sygnaturę binarną lub niezgodny format wewnętrzny.").arg(quoted);
    total += f.bytes.size();
  }
  // Six files of exactly 25 MB add up to 157286400 and still pass; one byte more is refused.
  if (total > kScanMaxBatchBytes) return QCoreApplication::translate("RecordScanService", "Łączny rozmiar załączników przekracza bezpieczny limit 150 MB.");
  return std::nullopt;
}

// Joins the texts under headings that carry the file's place in the batch. Files without text are
// skipped but keep their number, so with the second of three blank the headings read 1/3 and 3/3.
std::optional<QString> combinedScanText(const std::vector<PickedScanData> &files, const std::vector<QString> &texts) {
  QString out;
  const int n = int(files.size());
  for (int i = 0; i < n && i < int(texts.size()); ++i) {
    if (texts[std::size_t(i)].isEmpty()) continue;
    if (!out.isEmpty()) out += QStringLiteral("\n\n");
    out += QStringLiteral("=== [SKAN ") + QString::number(i + 1) + QLatin1Char('/') + QString::number(n) +
           QStringLiteral(": ") + files[std::size_t(i)].fileName + QStringLiteral("] ===\n") + texts[std::size_t(i)] +
           QLatin1Char('\n');
  }
  return out.isEmpty() ? std::nullopt : std::optional<QString>(out);
}

// Leads a batch from the choice of files to the review. It saves nothing itself: onRecords is
// passed on to the review dialog as its save action.
QCoro::Task<> pickAndProcessBatchOcr(QWidget *context, platform::state::ProviderContainer &container,
                                     std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords,
                                     QString parishId, QString registerCode) {
  QPointer<QWidget> guard(context);
  platform::state::ProviderContainer *c = &container;
  const std::weak_ptr<bool> life = container.lifetime();
  auto picking = scanBatchPick();
  std::vector<PickedScanData> files = co_await picking;
  if (files.empty() || life.expired() || !guard) co_return;
  if (const auto refusal = validateScanBatch(files)) {
    SarvelToast::error(guard, *refusal);
    co_return;
  }
  auto contextLoading = scanServiceContext(c);
  // Loaded as a fallback; its values are used further down where the service's own context leaves
  // a blank.
  const ScanRecognitionContext base = co_await contextLoading;
  if (life.expired()) co_return;
  ScanRecognitionContext scanContext;
  try {
    auto resolving = c->read(recordRecognitionServiceProvider)->batchContext(parishId);
    scanContext = co_await resolving;
  } catch (...) {
    // A service that can't give its context doesn't end the batch: the blanks are filled from the
    // base below.
    scanContext = ScanRecognitionContext{};
  }
  if (life.expired() || !guard) co_return;
  // The caller's parish id wins over the one in the service's context. For the name, city and
  // language it is the other way round, and the base steps in only where they are blank.
  scanContext.parishId = parishId;
  if (scanContext.parishName.isEmpty()) scanContext.parishName = base.parishName;
  if (scanContext.parishCity.isEmpty()) scanContext.parishCity = base.parishCity;
  if (scanContext.languageCode.isEmpty()) scanContext.languageCode = base.languageCode;
  scanContext.singleRecord = false;
  auto processing = scanBatchProcess(guard, c, life, std::move(files), scanContext, parishId, registerCode);
  const ScanBatchResult result = co_await processing;
  if (life.expired() || !guard) co_return;
  SarvelToast::dismiss();
  SarvelToast::hideCurrentBar();
  // Also reached if the user stopped before a record was read. No review opens, even if raw text
  // was recognised.
  if (result.records.empty()) {
    SarvelToast::show(guard,
                      QCoreApplication::translate("RecordScanService", "Nie rozpoznano żadnych pozycji na wgranych skanach. Upewnij się, że strony są "
                          "doświetlone i czytelne."),
                      SarvelToastType::warning, std::nullopt, {}, 4000);
    co_return;
  }
  BatchReviewInputs inputs;
  inputs.registerCode = registerCode;
  inputs.parishId = parishId;
  if (!scanContext.parishCode.isEmpty()) inputs.parishCode = scanContext.parishCode;
  if (!scanContext.parishName.isEmpty()) inputs.parishName = scanContext.parishName;
  inputs.records = result.records;
  inputs.rawText = result.rawText;
  inputs.onSave = onRecords;
  inputs.preferences = c->read(preferencesProvider);
  // Further pages of the same batch: picked, recognised, added to the review.
  inputs.addMore = [guard, c, life, scanContext, parishId,
                    registerCode]() -> QCoro::Task<std::optional<std::vector<ParishRecordDto>>> {
    // The lambda is no coroutine itself: it returns the task of scanBatchAddMore, which has its
    // own copies of these values. The captures may therefore go away while that task is still
    // running.
    return scanBatchAddMore(guard, c, life, scanContext, parishId, registerCode);
  };
  auto reviewing = BatchOcrReviewDialog::show(guard, std::move(inputs));
  co_await reviewing;
}

}  // namespace sarvel
