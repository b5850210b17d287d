/*
 * Lets the user pick register scans, has them recognised and hands the resulting records to the
 * caller, for a single record or for a batch. Both routes collect the parish context, ask the
 * recognition service and file the scans in the archive; the single route then delivers the first
 * record directly, while the batch passes through the review dialog first. The work is done in
 * coroutines, during whose waits the widget or the provider container may disappear. The widget is
 * therefore held by a QPointer, and a weak lifetime token is tested before later steps go on using
 * the container.
 */
#include "core/scan/record_scan_service.h"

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
#include "core/scan/batch_ocr_review_dialog.h"
#include "core/presentation/widgets/app_dialog.h"
#include "core/printouts/print_parish.h"
#include "core/scan/uploaded_scans_history_service.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/ui/app_icons.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/ui_language.h"
#include "core/widgets/sarvel_toast.h"

namespace sarvel {

namespace {

// Lower case and without dots, because the batch check compares them with a lower-cased suffix.
const QStringList &scanServiceExtensions() {
  static const QStringList extensions = {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                         QStringLiteral("png"), QStringLiteral("webp")};
  return extensions;
}

// Goes by the file name, not the content. Whatever is not pdf, png or webp counts as JPEG, which
// covers both jpg and jpeg.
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
  // Nothing may escape from here: in the single route an exception would be reported as a failed
  // recognition although the record was read, and in a batch it would end the worker.
  try {
    QFile file(path);
    // A file that can no longer be opened is simply not filed.
    if (!file.open(QIODevice::ReadOnly)) co_return;
    const QByteArray bytes = file.readAll();
    // The container is used only before the first wait, so the caller's lifetime check just before
    // the call is enough. The shared pointer keeps the archive alive during the wait.
    const std::shared_ptr<UploadedScansHistoryService> archive = container->read(uploadedScansHistoryServiceProvider);
    auto filing = archive->recordScan(bytes, QFileInfo(path).fileName(), scanServiceMimeType(path), parishId,
                                      recordsCount, registerCode, summary, mode);
    co_await filing;
  } catch (...) {
  }
}

// Works in two steps of rising detail: the current parish gives id and name, then the printout
// data replaces the name and adds the city. If the second step fails, what the first one found
// still stands.
QCoro::Task<ScanRecognitionContext> scanServiceContext(platform::state::ProviderContainer *container) {
  ScanRecognitionContext context;
  context.languageCode = languageCodeOf(QLocale());
  if (const auto parish = container->read(currentParishProvider)) {
    context.parishId = parish->id;
    context.parishName = parish->name;
  }
  try {
    const PrintParishLoader loader = container->read(printParishProvider);
    auto loading = loader();
    const std::optional<PrintParish> parish = co_await loading;
    if (parish) {
      context.parishName = parish->name;
      // The city is the address's last part ("ul. Długa 1, 30-001 Kraków").
      QString city = parish->address.section(QLatin1Char(','), -1).trimmed();
      // Drops the postal code: "30-001 Kraków" becomes "Kraków". An address without a comma is
      // taken whole, minus a leading code.
      city.remove(QRegularExpression(QStringLiteral("^\\d{2}-\\d{3}\\s*")));
      context.parishCity = city;
    }
  } catch (...) {
  }
  co_return context;
}

// Upper limit of files being worked on at the same time.
constexpr int kScanBatchInFlight = 3;

// Shared by all workers of one batch. It has no lock, so the workers must run on one thread and
// take turns only at their waits.
struct ScanBatchState {
  QStringList files;
  // Index of the next file nobody has claimed yet.
  int next = 0;
  // Counts completed files for the progress message only; files may complete out of order.
  int finished = 0;
  // One slot per file, sized before the first worker starts, so that a worker can write by index.
  std::vector<std::vector<ParishRecordDto>> perFile;
};

// Takes the next file until none is left: recognise, then file it in the archive.
QCoro::Task<> scanBatchWorker(std::shared_ptr<ScanBatchState> batch, std::shared_ptr<RecordRecognitionService> service,
                              platform::state::ProviderContainer *c, std::weak_ptr<bool> life, QPointer<QWidget> guard,
                              QString registerCode, ScanRecognitionContext scanContext) {
  while (batch->next < batch->files.size()) {
    // Claiming and advancing happen before any wait, so two workers never get the same file. With
    // five files the workers start on 0, 1 and 2, and whichever is done first takes 3.
    const int i = batch->next++;
    const QString file = batch->files[i];
    // Declared outside the try so that a scan whose recognition throws is still filed, with a
    // count of 0.
    int readCount = 0;
    try {
      auto recognising = service->recognise(file, registerCode, scanContext);
      const ScanRecognitionOutcome outcome = co_await recognising;
      for (ParishRecordDto r : outcome.records) {
        // A parish set by the recogniser is kept; only a missing or empty one is filled in.
        if (!r.parishId || r.parishId->isEmpty()) r.parishId = scanContext.parishId;
        batch->perFile[std::size_t(i)].push_back(std::move(r));
        ++readCount;
      }
    } catch (...) {
      // One unreadable scan does not stop the others.
    }
    // Archiving reads from the container, which may have gone during recognition.
    if (life.expired()) co_return;
    // Failed spreads are filed too, with no entries.
    auto archiving = scanServiceArchive(
        c, file, scanContext.parishId, readCount, registerCode,
        readCount == 0 ? QStringLiteral("Rozkładówka księgi")
                       : QStringLiteral("Rozkładówka księgi: ") + QString::number(readCount) + QStringLiteral(" pozycji"),
        ScanUploadMode::batch);
    co_await archiving;
    // Checked again because the next round of the loop would use the container after this wait.
    if (life.expired()) co_return;
    // Failed scans count too, so the progress still reaches the total.
    ++batch->finished;
    SarvelToast::info(guard, QStringLiteral("Rozpoznawanie skanów: ") + QString::number(batch->finished) +
                                 QStringLiteral(" / ") + QString::number(batch->files.size()),
                      8000);
  }
}

}  // namespace

// Reports the missing configuration as an ordinary outcome without records instead of throwing, so
// the single route shows this text as the reason.
QCoro::Task<ScanRecognitionOutcome> UnconfiguredRecognitionService::recognise(QString, QString, ScanRecognitionContext) {
  ScanRecognitionOutcome out;
  out.errorText = tr4(byLocalizationClass(languageCodeOf(QLocale())), "usługa rozpoznawania skanów nie jest skonfigurowana",
                      "the scan recognition service is not configured",
                      "il servizio di riconoscimento non è configurato",
                      "le service de reconnaissance n'est pas configuré");
  co_return out;
}

const platform::state::Provider<std::shared_ptr<RecordRecognitionService>> recordRecognitionServiceProvider(
    "recordRecognitionServiceProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<RecordRecognitionService> {
      if (const auto &hook = appFeatures().hooks().recordRecognition) return hook(ref);
      return std::make_shared<UnconfiguredRecognitionService>();
    });

// Calls onRecord at most once, with the first record, and not at all when the user cancels,
// recognition fails or the container is gone.
QCoro::Task<> pickAndProcessSingleRecordOcr(QWidget *context, platform::state::ProviderContainer &container,
                                            std::function<void(const ParishRecordDto &)> onRecord,
                                            QString registerCode) {
  QPointer<QWidget> guard(context);
  platform::state::ProviderContainer *c = &container;
  // The raw pointer cannot tell whether the container still exists; this token can.
  const std::weak_ptr<bool> life = container.lifetime();
  auto picking = FileDialogs::instance().pickOpenFile(scanServiceExtensions());
  const std::optional<QString> path = co_await picking;
  if (!path || life.expired()) co_return;
  const UiLang lang = byLocalizationClass(languageCodeOf(QLocale()));
  SarvelToast::info(guard, tr4(lang, "Wczytywanie ze zdjęcia...", "Reading photo...", "Lettura della foto...",
                               "Lecture de la photo..."),
                    8000);
  ScanRecognitionOutcome outcome;
  // Kept for later rather than shown at once, so that the progress toast is cleared first on
  // success and failure alike.
  std::optional<QString> thrown;
  try {
    auto contextLoading = scanServiceContext(c);
    ScanRecognitionContext scanContext = co_await contextLoading;
    scanContext.singleRecord = true;
    const std::shared_ptr<RecordRecognitionService> service = c->read(recordRecognitionServiceProvider);
    auto recognising = service->recognise(*path, registerCode, scanContext);
    outcome = co_await recognising;
    // The scan is filed even when nothing was read, then with a count of 0 and no summary.
    if (!life.expired()) {
      std::optional<QString> summary;
      if (!outcome.records.empty()) {
        const ParishRecordDto &first = outcome.records.front();
        QStringList parts;
        if (first.actNumber && !first.actNumber->isEmpty()) parts << QStringLiteral("Akt ") + *first.actNumber + QStringLiteral(":");
        // Act number 12 gives "Akt 12:" followed by the first and last name; a part that is empty
        // is left out.
        const QString name = (first.firstName.value_or(QString()) + QLatin1Char(' ') + first.lastName.value_or(QString())).trimmed();
        if (!name.isEmpty()) parts << name;
        summary = parts.join(QLatin1Char(' '));
      }
      // The count is at most 1 even if the recogniser returned more, since only the first record
      // is passed on.
      auto archiving = scanServiceArchive(c, *path, scanContext.parishId, outcome.records.empty() ? 0 : 1, registerCode,
                                          summary, ScanUploadMode::single);
      co_await archiving;
    }
  } catch (const std::exception &e) {
    thrown = QString::fromUtf8(e.what());
  } catch (...) {
    thrown = QStringLiteral("?");
  }
  // Comes before the lifetime check so that the progress message does not linger when the function
  // stops there.
  SarvelToast::dismiss();
  SarvelToast::hideCurrentBar();
  if (life.expired()) co_return;
  if (thrown) {
    SarvelToast::error(guard, tr4(lang, "Nie udało się przetworzyć pliku: ", "Failed to process file: ",
                                  "Impossibile elaborare il file: ", "Échec du traitement du fichier : ") +
                                  *thrown);
    co_return;
  }
  // Records take precedence: an error text that comes along with them is not shown.
  if (!outcome.records.empty()) {
    if (onRecord) onRecord(outcome.records.front());
    co_return;
  }
  if (outcome.errorText)
    SarvelToast::error(guard, tr4(lang, "Nie udało się odczytać zdjęcia: ", "Could not read photo: ",
                                  "Impossibile leggere la foto: ", "Impossible de lire la photo : ") +
                                  *outcome.errorText);
}

// Calls onRecords once, with the records left after the review, and completes only when that
// storing has finished.
QCoro::Task<> pickAndProcessBatchOcr(QWidget *context, platform::state::ProviderContainer &container,
                                     std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords,
                                     QString parishId, QString registerCode) {
  QPointer<QWidget> guard(context);
  platform::state::ProviderContainer *c = &container;
  const std::weak_ptr<bool> life = container.lifetime();
  auto picking = FileDialogs::instance().pickOpenFiles(scanServiceExtensions());
  const QStringList files = co_await picking;
  if (files.isEmpty() || life.expired()) co_return;
  // The whole selection is checked before any work starts, so one unsuitable file rejects the
  // batch with nothing recognised or filed. The limit is 26,214,400 bytes, and a file of exactly
  // that size passes.
  for (const QString &f : files) {
    const QString suffix = QFileInfo(f).suffix().toLower();
    // The recogniser takes at most 25 MiB a scan.
    if (!scanServiceExtensions().contains(suffix) || !QFileInfo(f).isReadable() ||
        QFileInfo(f).size() > 25 * 1024 * 1024) {
      SarvelToast::error(guard, QStringLiteral("Nie można wczytać pliku: ") + QFileInfo(f).fileName());
      co_return;
    }
  }
  auto contextLoading = scanServiceContext(c);
  ScanRecognitionContext scanContext = co_await contextLoading;
  if (life.expired()) co_return;
  // The caller's parish wins over the current one. This has to happen before the workers receive
  // their copies of the context, as they use it for both records and archive.
  if (!parishId.isEmpty()) scanContext.parishId = parishId;
  const std::shared_ptr<RecordRecognitionService> service = c->read(recordRecognitionServiceProvider);
  // Up to three recognitions at once; each file's records keep the file's place.
  auto batch = std::make_shared<ScanBatchState>();
  batch->files = files;
  batch->perFile.resize(std::size_t(files.size()));
  SarvelToast::info(guard, QStringLiteral("Rozpoznawanie skanów: 0 / ") + QString::number(files.size()), 8000);
  std::vector<QCoro::Task<>> workers;
  // Two files start two workers, ten files start three. A QCoro task begins running as soon as it
  // is created, so the workers overlap although they are awaited one after another below.
  for (int i = 0; i < std::min<int>(kScanBatchInFlight, int(files.size())); ++i)
    workers.push_back(scanBatchWorker(batch, service, c, life, guard, registerCode, scanContext));
  for (auto &worker : workers) co_await worker;
  if (life.expired()) co_return;
  std::vector<ParishRecordDto> found;
  // Joins the slots in the order the files were picked, whichever was finished first.
  for (auto &records : batch->perFile)
    for (auto &r : records) found.push_back(std::move(r));
  SarvelToast::dismiss();
  SarvelToast::hideCurrentBar();
  // Also the outcome when every recognition failed, because the workers swallow those errors.
  if (found.empty()) {
    SarvelToast::show(guard,
                      QStringLiteral("Nie rozpoznano żadnych pozycji na wgranych skanach. Upewnij się, że strony są "
                                     "doświetlone i czytelne."),
                      SarvelToastType::warning, std::nullopt, {}, 4000);
    co_return;
  }
  auto reviewing = BatchOcrReviewDialog::review(guard, std::move(found), registerCode);
  const std::optional<std::vector<ParishRecordDto>> kept = co_await reviewing;
  // Closing the review, or leaving no record in it, ends the batch without storing; the scans
  // themselves are already in the archive.
  if (!kept || kept->empty() || life.expired() || !onRecords) co_return;
  auto storing = onRecords(*kept);
  co_await storing;
}

}  // namespace sarvel
