#include "core/printouts/pdf_generator_notifier.h"

#include <QDir>
#include <QStandardPaths>
#include <stdexcept>

#include "core/error/exceptions.h"
#include "core/printouts/generate_sacrament_list_use_case.h"
#include "core/printouts/print_parish.h"
#include "core/utils/cross_platform_file_saver.h"
#include "platform/system/log.h"

namespace sarvel {

QCoro::Task<> PdfGeneratorNotifier::generateSacramentListPdfGeneric(std::vector<QStringList> rows, QStringList headers,
                                                                    QString title, std::optional<QString> subtitle) {
  platform::state::ProviderContainer *container = &ref().container();
  const std::weak_ptr<bool> life = container->lifetime();
  const QString shownSubtitle =
      subtitle.value_or(QStringLiteral("Lista ") + QString::number(rows.size()) + QStringLiteral(" wpisów"));
  setGenerating();
  GenerateSacramentListParams params;
  params.title = title;
  params.subtitle = shownSubtitle;
  params.rows = std::move(rows);
  params.columnHeaders = headers;
  const PrintParishLoader loader = container->read(printParishProvider);
  std::optional<PrintParish> parish;
  try {
    auto loading = loader();
    parish = co_await loading;
  } catch (...) {
    parish.reset();  // a list prints without the parish's header
  }
  if (life.expired()) co_return;
  if (parish) {
    params.parishName = parish->name;
    params.parishAddress = parish->address;
    // Only the images the asset service agreed to read: the references are
    // synchronised values, so they are never opened as paths here.
    auto reading = loadPrintParishImages(*parish);
    const PrintParishImages images = co_await reading;
    if (life.expired()) co_return;
    params.logoBytes = images.logo;
    params.signatureBytes = images.signature;
  }
  const std::shared_ptr<GenerateSacramentListUseCase> useCase = container->read(generateSacramentListUseCaseProvider);
  auto generating = useCase->call(std::move(params));
  const Result<QByteArray> result = co_await generating;
  if (life.expired()) co_return;
  auto &self = container->notifier(pdfGeneratorNotifierProvider);
  if (result.isFailure()) {
    self.setError(result.failure().message());
    throw std::runtime_error(result.failure().message().toStdString());
  }
  self.setPdfBytes(result.value(), shownSubtitle, title);
  if (!self.previewMode()) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString path = QDir(folder).filePath(CrossPlatformFileSaver::sanitizeFileName(title) + QStringLiteral(".pdf"));
    try {
      QDir().mkpath(folder);
      CrossPlatformFileSaver::writeFile(path, result.value());
    } catch (...) {
      platform::system::printLine(QStringLiteral("[PDF] copy not saved: ") + path);
    }
  }
}

void PdfGeneratorNotifier::setPdfBytes(QByteArray bytes, QString subtitle, QString title, QString language,
                                       bool isSacramentDocument, PdfRegenerateCallback regenerate) {
  PdfGeneratorState next;
  next.status = PdfGenerationStatus::success;
  next.pdfBytes = std::move(bytes);
  next.title = std::move(title);
  next.subtitle = std::move(subtitle);
  next.language = std::move(language);
  next.isSacramentDocument = isSacramentDocument;
  next.revision = state().revision + 1;
  regenerate_ = std::move(regenerate);
  setState(std::move(next));
}

QCoro::Task<> PdfGeneratorNotifier::setDocumentLanguage(QString language) {
  if (!regenerate_) co_return;
  platform::state::ProviderContainer *container = &ref().container();
  const std::weak_ptr<bool> life = container->lifetime();
  const PdfRegenerateCallback regenerate = regenerate_;
  PdfGeneratorState next = state();
  next.status = PdfGenerationStatus::generating;
  next.language = language;
  next.errorMessage.reset();
  setState(std::move(next));
  QByteArray bytes;
  QString failure;
  try {
    auto drawing = regenerate(language);
    bytes = co_await drawing;
  } catch (...) {
    failure = describeError(std::current_exception());
    if (failure.isEmpty()) failure = QStringLiteral("?");
  }
  if (life.expired()) co_return;
  auto &self = container->notifier(pdfGeneratorNotifierProvider);
  PdfGeneratorState done = self.state();
  if (failure.isEmpty()) {
    done.status = PdfGenerationStatus::success;
    done.pdfBytes = std::move(bytes);
    done.language = language;
    done.errorMessage.reset();
    done.revision = done.revision + 1;
  } else {
    done.status = PdfGenerationStatus::error;
    done.errorMessage = QStringLiteral("Błąd zmiany języka dokumentu: ") + failure;
  }
  self.setState(std::move(done));
}

void PdfGeneratorNotifier::setGenerating(std::optional<double> progress, QString message) {
  PdfGeneratorState next = state();
  next.status = PdfGenerationStatus::generating;
  next.progress = progress;
  next.progressMessage = std::move(message);
  next.errorMessage.reset();
  setState(std::move(next));
}

void PdfGeneratorNotifier::setError(QString message) {
  PdfGeneratorState next = state();
  next.status = PdfGenerationStatus::error;
  next.progress.reset();
  next.progressMessage.clear();
  next.errorMessage = std::move(message);
  setState(std::move(next));
}

const platform::state::NotifierProvider<PdfGeneratorNotifier> pdfGeneratorNotifierProvider("pdfGeneratorNotifierProvider");

}  // namespace sarvel
