#include "core/scan/record_scan_service.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>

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

const QStringList &scanServiceExtensions() {
  static const QStringList extensions = {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                         QStringLiteral("png"), QStringLiteral("webp")};
  return extensions;
}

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
    if (!file.open(QIODevice::ReadOnly)) co_return;
    const QByteArray bytes = file.readAll();
    const std::shared_ptr<UploadedScansHistoryService> archive = container->read(uploadedScansHistoryServiceProvider);
    auto filing = archive->recordScan(bytes, QFileInfo(path).fileName(), scanServiceMimeType(path), parishId,
                                      recordsCount, registerCode, summary, mode);
    co_await filing;
  } catch (...) {
  }
}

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
      city.remove(QRegularExpression(QStringLiteral("^\\d{2}-\\d{3}\\s*")));
      context.parishCity = city;
    }
  } catch (...) {
  }
  co_return context;
}

// The review of the recognised records: each with its check box, all kept at first.
QCoro::Task<std::optional<std::vector<ParishRecordDto>>> scanServiceReview(QWidget *context,
                                                                          std::vector<ParishRecordDto> records) {
  std::function<QWidget *(ModalRoute *)> builder = [records](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(content);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    std::vector<QCheckBox *> boxes;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const ParishRecordDto &r = records[i];
      const QString name = (r.firstName.value_or(QString()) + QLatin1Char(' ') + r.lastName.value_or(QString())).trimmed();
      QString text = r.actNumber.value_or(QStringLiteral("—")) + QStringLiteral(" · ") + name;
      if (r.dateOfSacrament) text += QStringLiteral(" · ") + *r.dateOfSacrament;
      auto *box = new QCheckBox(text, list);
      box->setObjectName(QStringLiteral("scanReviewRecord_") + QString::number(i));
      box->setChecked(true);
      rows->addWidget(box);
      boxes.push_back(box);
    }
    rows->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll);
    auto *cancel = new QPushButton(QStringLiteral("Anuluj"), content);
    cancel->setObjectName(QStringLiteral("scanReviewCancel"));
    auto *save = new QPushButton(QStringLiteral("Zapisz"), content);
    save->setObjectName(QStringLiteral("scanReviewSave"));
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
    QObject::connect(save, &QPushButton::clicked, route, [route, boxes] {
      std::vector<int> kept;
      for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked()) kept.push_back(int(i));
      route->pop(kept);
    });
    AppDialog::Params p;
    p.title = QStringLiteral("Rozpoznane wpisy");
    p.icon = WidgetIcon::scanner;
    p.content = content;
    p.actions = std::vector<QWidget *>{cancel, save};
    p.width = 560;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("scanReviewDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<std::vector<int>>(context, builder);
  const std::optional<std::vector<int>> kept = co_await showing;
  if (!kept) co_return std::nullopt;
  std::vector<ParishRecordDto> out;
  for (int i : *kept) out.push_back(records[std::size_t(i)]);
  co_return out;
}

}  // namespace

QCoro::Task<ScanRecognitionOutcome> UnconfiguredRecognitionService::recognise(QString, QString, ScanRecognitionContext) {
  ScanRecognitionOutcome out;
  out.errorText = tr4(byLocalizationClass(languageCodeOf(QLocale())), "usługa rozpoznawania skanów nie jest skonfigurowana",
                      "the scan recognition service is not configured",
                      "il servizio di riconoscimento non è configurato",
                      "le service de reconnaissance n'est pas configuré");
  co_return out;
}

const platform::state::Provider<std::shared_ptr<RecordRecognitionService>> recordRecognitionServiceProvider(
    "recordRecognitionServiceProvider", [](const platform::state::Ref &) -> std::shared_ptr<RecordRecognitionService> {
      return std::make_shared<UnconfiguredRecognitionService>();
    });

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
  SarvelToast::info(guard, tr4(lang, "Wczytywanie ze zdjęcia...", "Reading photo...", "Lettura della foto...",
                               "Lecture de la photo..."),
                    8000);
  ScanRecognitionOutcome outcome;
  std::optional<QString> thrown;
  try {
    auto contextLoading = scanServiceContext(c);
    const ScanRecognitionContext scanContext = co_await contextLoading;
    const std::shared_ptr<RecordRecognitionService> service = c->read(recordRecognitionServiceProvider);
    auto recognising = service->recognise(*path, registerCode, scanContext);
    outcome = co_await recognising;
    if (!life.expired()) {
      std::optional<QString> summary;
      if (!outcome.records.empty()) {
        const ParishRecordDto &first = outcome.records.front();
        QStringList parts;
        if (first.actNumber && !first.actNumber->isEmpty()) parts << QStringLiteral("Akt ") + *first.actNumber + QStringLiteral(":");
        const QString name = (first.firstName.value_or(QString()) + QLatin1Char(' ') + first.lastName.value_or(QString())).trimmed();
        if (!name.isEmpty()) parts << name;
        summary = parts.join(QLatin1Char(' '));
      }
      auto archiving = scanServiceArchive(c, *path, scanContext.parishId, outcome.records.empty() ? 0 : 1, registerCode,
                                          summary, ScanUploadMode::single);
      co_await archiving;
    }
  } catch (const std::exception &e) {
    thrown = QString::fromUtf8(e.what());
  } catch (...) {
    thrown = QStringLiteral("?");
  }
  SarvelToast::dismiss();
  SarvelToast::hideCurrentBar();
  if (life.expired()) co_return;
  if (thrown) {
    SarvelToast::error(guard, tr4(lang, "Nie udało się przetworzyć pliku: ", "Failed to process file: ",
                                  "Impossibile elaborare il file: ", "Échec du traitement du fichier : ") +
                                  *thrown);
    co_return;
  }
  if (!outcome.records.empty()) {
    if (onRecord) onRecord(outcome.records.front());
    co_return;
  }
  if (outcome.errorText)
    SarvelToast::error(guard, tr4(lang, "Nie udało się odczytać zdjęcia: ", "Could not read photo: ",
                                  "Impossibile leggere la foto: ", "Impossible de lire la photo : ") +
                                  *outcome.errorText);
}

QCoro::Task<> pickAndProcessBatchOcr(QWidget *context, platform::state::ProviderContainer &container,
                                     std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords,
                                     QString parishId, QString registerCode) {
  QPointer<QWidget> guard(context);
  platform::state::ProviderContainer *c = &container;
  const std::weak_ptr<bool> life = container.lifetime();
  auto picking = FileDialogs::instance().pickOpenFiles(scanServiceExtensions());
  const QStringList files = co_await picking;
  if (files.isEmpty() || life.expired()) co_return;
  for (const QString &f : files) {
    const QString suffix = QFileInfo(f).suffix().toLower();
    if (!scanServiceExtensions().contains(suffix) || !QFileInfo(f).isReadable()) {
      SarvelToast::error(guard, QStringLiteral("Nie można wczytać pliku: ") + QFileInfo(f).fileName());
      co_return;
    }
  }
  auto contextLoading = scanServiceContext(c);
  ScanRecognitionContext scanContext = co_await contextLoading;
  if (life.expired()) co_return;
  if (!parishId.isEmpty()) scanContext.parishId = parishId;
  const std::shared_ptr<RecordRecognitionService> service = c->read(recordRecognitionServiceProvider);
  std::vector<ParishRecordDto> found;
  for (int i = 0; i < files.size(); ++i) {
    SarvelToast::info(guard, QStringLiteral("Rozpoznawanie skanów: ") + QString::number(i + 1) + QStringLiteral(" / ") +
                                 QString::number(files.size()),
                      8000);
    int readCount = 0;
    try {
      auto recognising = service->recognise(files[i], registerCode, scanContext);
      const ScanRecognitionOutcome outcome = co_await recognising;
      for (ParishRecordDto r : outcome.records) {
        if (!r.parishId || r.parishId->isEmpty()) r.parishId = scanContext.parishId;
        found.push_back(std::move(r));
        ++readCount;
      }
    } catch (...) {
      // One unreadable scan does not stop the others.
    }
    if (life.expired()) co_return;
    // Failed spreads are filed too, with no entries.
    auto archiving = scanServiceArchive(
        c, files[i], scanContext.parishId, readCount, registerCode,
        readCount == 0 ? QStringLiteral("Rozkładówka księgi")
                       : QStringLiteral("Rozkładówka księgi: ") + QString::number(readCount) + QStringLiteral(" pozycji"),
        ScanUploadMode::batch);
    co_await archiving;
    if (life.expired()) co_return;
  }
  SarvelToast::dismiss();
  SarvelToast::hideCurrentBar();
  if (found.empty()) {
    SarvelToast::show(guard,
                      QStringLiteral("Nie rozpoznano żadnych pozycji na wgranych skanach. Upewnij się, że strony są "
                                     "doświetlone i czytelne."),
                      SarvelToastType::warning, std::nullopt, {}, 4000);
    co_return;
  }
  auto reviewing = scanServiceReview(guard, std::move(found));
  const std::optional<std::vector<ParishRecordDto>> kept = co_await reviewing;
  if (!kept || kept->empty() || life.expired() || !onRecords) co_return;
  auto storing = onRecords(*kept);
  co_await storing;
}

}  // namespace sarvel
