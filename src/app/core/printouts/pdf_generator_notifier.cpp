/*
 * Holds the state of one printed PDF and moves it between generating, success and error while
 * documents are laid out, redrawn in another language or style, and saved. A finished document
 * enters through present(), which swaps the redraw callback before it publishes the bytes. Layout
 * work notes the value of generation_ at its start and keeps its result only if that number still
 * stands when it ends. The coroutines that go on to change state take the container's lifetime
 * before they wait; afterwards they check it and look the holder up again.
 */
#include "core/printouts/pdf_generator_notifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <stdexcept>

#include "core/error/exceptions.h"
#include "core/printouts/generate_sacrament_list_use_case.h"
#include "core/parish/print_parish.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/file_name_utils.h"
#include "platform/system/time_source.h"
#include "platform/system/log.h"

namespace sarvel {

// Publishes the generating state, loads the parish and its images, lets the use case draw the
// list, then hands the bytes to setPdfBytes. Only a failure to load the parish is absorbed here; a
// failed result becomes the error state and a std::runtime_error with the same message.
QCoro::Task<> PdfGeneratorNotifier::generateSacramentListPdfGeneric(std::vector<QStringList> rows, QStringList headers,
                                                                    QString title, std::optional<QString> subtitle) {
  // Container and lifetime token are taken before the first co_await, because the holder may be
  // gone after a wait and ref() could then no longer be used.
  platform::state::ProviderContainer *container = &ref().container();
  const std::weak_ptr<bool> life = container->lifetime();
  // Read while rows is still whole, since it is moved into the parameters further down. Three rows
  // without a given subtitle give "Lista 3 wpisów".
  const QString shownSubtitle =
      subtitle.value_or(QStringLiteral("Lista ") + QString::number(rows.size()) + QStringLiteral(" wpisów"));
  // One moment serves the metadata, the printed time and the file name, so the three agree even
  // when the layout runs past midnight.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  QVariantMap metadata;
  metadata.insert(QStringLiteral("generatedAt"), now);
  metadata.insert(QStringLiteral("recordsCount"), qlonglong(rows.size()));
  // A generic list offers no language switch: the previous document's callback goes.
  replaceCallback({}, false);
  // A parish switch or a later document while this one is laid out: this one is dropped.
  const quint64 ticket = generation_;
  // The old bytes go at once, so a failed list leaves no earlier document behind. regenerate()
  // differs: it keeps the old bytes while it draws.
  setState(state().copyWith({.status = PdfGenerationStatus::generating,
                             .title = title,
                             .subtitle = shownSubtitle,
                             .metadata = metadata,
                             .isSacramentDocument = false,
                             .clearBytes = true,
                             .clearErrorMessage = true,
                             .clearGeneratedFilePath = true}));
  GenerateSacramentListParams params;
  params.title = title;
  params.subtitle = shownSubtitle;
  params.rows = std::move(rows);
  params.columnHeaders = headers;
  params.printedAt = now;
  const PrintParishLoader loader = container->read(printParishProvider);
  std::optional<PrintParish> parish;
  try {
    auto loading = loader();
    parish = co_await loading;
  } catch (...) {
    parish.reset();  // a list prints without the parish's header, in the modern style
  }
  // Checked after each wait in this coroutine and before container or any member is touched; an
  // expired token means the container is gone, and the coroutine ends without an error.
  if (life.expired()) co_return;
  if (parish) {
    params.hasParish = true;
    params.parishName = parish->name;
    params.parishAddress = printedParishAddress(*parish);
    params.diocese = parish->diocese;
    params.phone = parish->phone;
    params.email = parish->email;
    // A parish without a stored preference prints in the modern style. The style selected in the
    // state is not consulted for these lists.
    params.style = parish->stylePreference ? PdfStyle::fromString(*parish->stylePreference) : PdfStyle::modern();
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
  // The address is compared first, so generation_ is read only when the holder is still this one.
  // With ticket 5, a document set meanwhile makes generation_ 6 and this result is dropped. The
  // caller gets an exception rather than a plain return, so it can tell that there is nothing to
  // preview.
  if (&self != this || self.generation_ != ticket) throw PdfSuperseded();
  if (result.isFailure()) {
    const QString message = QCoreApplication::translate("PdfGeneratorNotifier", "Nieoczekiwany błąd podczas generowania PDF: %1").arg(result.failure().message());
    self.setError(message);
    // setError leaves the bytes alone, so they are cleared in a step of their own.
    self.setState(self.state().copyWith({.clearBytes = true}));
    throw std::runtime_error(message.toStdString());
  }
  // The given subtitle stays ("Zaznaczone wpisy: 3"): the preview names its file after it.
  self.setPdfBytes(result.value(), shownSubtitle, title);
  // setPdfBytes takes no metadata, so it is stored after the document. That call has also raised
  // generation_, so ticket is outdated from here on and must not be compared again.
  self.setState(self.state().copyWith({.metadata = metadata}));
  // The copy is an extra: the document is already in the state as a success, and a failed write is
  // only logged. The name carries the date but no time, so the same title twice on one day leads
  // to the same path.
  if (!self.previewMode()) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString path = QDir(folder).filePath(generateGenericFileName(title, now.date()) + QStringLiteral(".pdf"));
    try {
      QDir().mkpath(folder);
      CrossPlatformFileSaver::writeFile(path, result.value());
    } catch (...) {
      platform::system::printLine(QStringLiteral("[PDF] copy not saved: ") + path);
    }
  }
}

QString pdfGenerationStatusText(PdfGenerationStatus status) {
  switch (status) {
    case PdfGenerationStatus::idle: return QStringLiteral("PdfGenerationStatus.idle");
    case PdfGenerationStatus::generating: return QStringLiteral("PdfGenerationStatus.generating");
    case PdfGenerationStatus::success: return QStringLiteral("PdfGenerationStatus.success");
    case PdfGenerationStatus::error: return QStringLiteral("PdfGenerationStatus.error");
  }
  // Reached only by a value that is none of the enumerators; the switch has no default, which lets
  // a compiler warn when a new status is left out.
  return {};
}

// An empty optional means "keep", so it cannot erase a field; that is what the clear flags are
// for. Each flag is applied after the value of its field, which is why it wins: an errorMessage
// given together with clearErrorMessage ends as none. revision is not among the changes, so code
// that publishes a new document raises it itself.
PdfGeneratorState PdfGeneratorState::copyWith(const PdfGeneratorStateChanges &c) const {
  PdfGeneratorState n = *this;
  if (c.status) n.status = *c.status;
  if (c.pdfBytes) n.pdfBytes = *c.pdfBytes;
  if (c.clearBytes) n.pdfBytes.clear();
  if (c.errorMessage) n.errorMessage = c.errorMessage;
  if (c.clearErrorMessage) n.errorMessage.reset();
  if (c.selectedStyle) n.selectedStyle = *c.selectedStyle;
  if (c.generatedFilePath) n.generatedFilePath = c.generatedFilePath;
  if (c.clearGeneratedFilePath) n.generatedFilePath.reset();
  if (c.title) n.title = *c.title;
  if (c.subtitle) n.subtitle = *c.subtitle;
  if (c.metadata) n.metadata = c.metadata;
  if (c.progress) n.progress = c.progress;
  if (c.clearProgress) n.progress.reset();
  if (c.progressMessage) n.progressMessage = *c.progressMessage;
  if (c.clearProgressMessage) n.progressMessage.clear();
  if (c.isPreviewMode) n.isPreviewMode = *c.isPreviewMode;
  if (c.documentLanguage) n.documentLanguage = *c.documentLanguage;
  if (c.isSacramentDocument) n.isSacramentDocument = *c.isSacramentDocument;
  return n;
}

// what_ is built by toString(), which reads message_, so message_ must stay declared before what_
// in the class. Storing the bytes keeps the pointer returned by what() valid as long as the
// exception lives.
PdfGeneratorException::PdfGeneratorException(QString message)
    : message_(std::move(message)), what_(toString().toUtf8()) {}

QString PdfGeneratorException::toString() const { return QStringLiteral("PdfGeneratorException: ") + message_; }

PdfGeneratorState PdfGeneratorNotifier::build() {
  // A parish switch rebuilds the holder: the previous parish's document and
  // its callback go, and a regeneration still running for it is dropped.
  (void)ref().watch(printParishIdProvider);
  regenerate_ = {};
  restyles_ = false;
  // Counted on, not set back to 0: a restarted count could reach the number of a layout still
  // running, and its result would then be accepted.
  ++generation_;
  return {};
}

// Drops a layout still running through the new generation number. The whole state returns to its
// defaults, the selected style included; previewMode_ is not part of the state and stays.
void PdfGeneratorNotifier::reset() {
  replaceCallback({}, false);
  setState({});
}

// Callback, restyle flag and number change together, so a result drawn by the previous callback
// cannot land on the new document. The flag holds only with a callback: restyles = true with an
// empty one is stored as false.
void PdfGeneratorNotifier::replaceCallback(PdfDocumentCallback callback, bool restyles) {
  regenerate_ = std::move(callback);
  restyles_ = restyles && static_cast<bool>(regenerate_);
  ++generation_;
}

void PdfGeneratorNotifier::setPdfBytes(QByteArray bytes, QString subtitle, QString title, QString documentLanguage,
                                       bool isSacramentDocument, PdfRegenerateCallback regenerate) {
  PdfDocumentCallback callback;
  // An empty function must not be wrapped: the lambda around it would count as a callback, and a
  // language switch would then call nothing and fail. The wrapper passes on the language alone, so
  // the document is presented as one that cannot be restyled.
  if (regenerate)
    callback = [regenerate](PrintDocumentContext context) { return regenerate(context.language); };
  present(std::move(bytes), std::move(subtitle), std::move(title), std::move(documentLanguage), isSacramentDocument,
          std::move(callback), false);
}

// The callback receives the whole context and is stored as given. Documents set this way are
// always marked as sacrament documents.
void PdfGeneratorNotifier::setPdfDocument(QByteArray bytes, QString subtitle, QString title, QString documentLanguage,
                                          PdfDocumentCallback regenerate, bool restyles) {
  present(std::move(bytes), std::move(subtitle), std::move(title), std::move(documentLanguage), true,
          std::move(regenerate), restyles);
}

void PdfGeneratorNotifier::present(QByteArray bytes, QString subtitle, QString title, QString documentLanguage,
                                   bool isSacramentDocument, PdfDocumentCallback callback, bool restyles) {
  // The callback first: the screens that redraw on the new state ask for it.
  replaceCallback(std::move(callback), restyles);
  PdfGeneratorState next = state().copyWith({.status = PdfGenerationStatus::success,
                                             .pdfBytes = std::move(bytes),
                                             .title = std::move(title),
                                             .subtitle = std::move(subtitle),
                                             .documentLanguage = std::move(documentLanguage),
                                             .isSacramentDocument = isSacramentDocument,
                                             .clearErrorMessage = true});
  // copyWith carried the old revision over, so it is raised by hand. Without this, setting an
  // identical document twice would compare equal to the state before.
  next.revision = state().revision + 1;
  setState(std::move(next));
}

// Callback and style are copied at the time of the call, so the returned function keeps drawing
// this document in this style even after the holder moves on. It only returns bytes; the state is
// not touched.
PdfRegenerateCallback PdfGeneratorNotifier::regenerateCallback() const {
  if (!regenerate_) return {};
  const PdfDocumentCallback callback = regenerate_;
  const PdfStyle style = state().selectedStyle;
  return [callback, style](QString language) {
    PrintDocumentContext context;
    context.language = std::move(language);
    context.style = style;
    return callback(context);
  };
}

void PdfGeneratorNotifier::setGenerating(std::optional<double> progress, QString message) {
  ++generation_;  // a switch of the previous document must not land on this one
  // The fields are set directly because progress may be none: copyWith would read that as "keep",
  // and an earlier 0.4 would stay on show.
  PdfGeneratorState next = state();
  next.status = PdfGenerationStatus::generating;
  next.progress = progress;
  next.progressMessage = std::move(message);
  next.errorMessage.reset();
  setState(std::move(next));
}

// Bytes, callback and generation_ stay as they are, so the held document can still be drawn again
// after an error.
void PdfGeneratorNotifier::setError(QString message) {
  PdfGeneratorState next = state();
  next.status = PdfGenerationStatus::error;
  next.progress.reset();
  next.progressMessage.clear();
  next.errorMessage = std::move(message);
  setState(std::move(next));
}

void PdfGeneratorNotifier::enablePreviewMode() { setState(state().copyWith({.isPreviewMode = true})); }

void PdfGeneratorNotifier::disablePreviewMode() { setState(state().copyWith({.isPreviewMode = false})); }

void PdfGeneratorNotifier::updateSelectedStyle(PdfStyle style) {
  setState(state().copyWith({.selectedStyle = std::move(style)}));
}

QCoro::Task<> PdfGeneratorNotifier::setDocumentLanguage(QString language) {
  if (!regenerate_) co_return;
  PrintDocumentContext context;
  context.language = std::move(language);
  context.style = state().selectedStyle;
  auto running = regenerate(std::move(context), true);
  co_await running;
}

QCoro::Task<> PdfGeneratorNotifier::setDocumentStyle(PdfStyle style) {
  // Stored before the check, so the choice also counts for a document that cannot be restyled now:
  // later language switches and regenerateCallback() read it.
  updateSelectedStyle(style);
  if (!canRestyle()) co_return;
  PrintDocumentContext context;
  context.language = state().documentLanguage;
  context.style = std::move(style);
  auto running = regenerate(std::move(context), false);
  co_await running;
}

// Shared by the language and style switches; languageSwitch only picks the wording of the error.
// Callers make sure that regenerate_ is set, since it is called without a check.
QCoro::Task<> PdfGeneratorNotifier::regenerate(PrintDocumentContext context, bool languageSwitch) {
  platform::state::ProviderContainer *container = &ref().container();
  const std::weak_ptr<bool> life = container->lifetime();
  // A copy, because regenerate_ may be replaced during the wait. It keeps the callable and what it
  // captured alive until its task has finished.
  const PdfDocumentCallback callback = regenerate_;
  // The newest switch wins: with tickets 7 and 8 running, the result of 7 finds generation_ at 8
  // and is dropped, whichever finishes first.
  const quint64 ticket = ++generation_;
  // Copied before context is moved into the callback, as it is needed again for the final state.
  const QString language = context.language;
  setState(state().copyWith({.status = PdfGenerationStatus::generating, .documentLanguage = language}));
  QByteArray bytes;
  QString failure;
  try {
    auto drawing = callback(std::move(context));
    bytes = co_await drawing;
  } catch (const PdfGeneratorException &e) {
    failure = e.toString();
  } catch (...) {
    failure = describeError(std::current_exception());
    // An empty failure text marks success below, so an error without a description needs some text
    // of its own.
    if (failure.isEmpty()) failure = QStringLiteral("?");
  }
  if (life.expired()) co_return;
  auto &self = container->notifier(pdfGeneratorNotifierProvider);
  // A later choice, a new document or a parish switch came meanwhile.
  if (&self != this || self.generation_ != ticket) co_return;
  if (failure.isEmpty()) {
    PdfGeneratorState done = self.state().copyWith({.status = PdfGenerationStatus::success,
                                                    .pdfBytes = std::move(bytes),
                                                    .documentLanguage = language,
                                                    .clearErrorMessage = true});
    done.revision = done.revision + 1;
    self.setState(std::move(done));
  } else {
    const QString message =
        (languageSwitch ? QCoreApplication::translate("PdfGeneratorNotifier", "Błąd zmiany języka dokumentu: %1")
                        : QCoreApplication::translate("PdfGeneratorNotifier", "Błąd zmiany stylu dokumentu: %1"))
            .arg(failure);
    self.setState(self.state().copyWith({.status = PdfGenerationStatus::error, .errorMessage = message}));
  }
}

QCoro::Task<> PdfGeneratorNotifier::confirmPreviewAndSave() {
  platform::state::ProviderContainer *container = &ref().container();
  const std::weak_ptr<bool> life = container->lifetime();
  // A snapshot taken before the dialog opens: the bytes and title saved are those held when the
  // user confirmed, even if the document changes while the dialog is open. The flag tested next is
  // the state's isPreviewMode, not previewMode_.
  const PdfGeneratorState s = state();
  if (!s.isPreviewMode || s.pdfBytes.isEmpty()) {
    setState(s.copyWith({.status = PdfGenerationStatus::error, .errorMessage = QStringLiteral("Brak danych PDF do zapisania")}));
    co_return;
  }
  const QString base = generateFileName(s.title.isEmpty() ? std::nullopt : std::optional<QString>(s.title),
                                        platform::system::nowUtc().toLocalTime().date());
  std::optional<QString> path;
  QString failure;
  try {
    auto saving = saveToDownloads(s.pdfBytes, base);
    path = co_await saving;
  } catch (const PdfGeneratorException &e) {
    failure = e.toString();
  } catch (...) {
    failure = describeError(std::current_exception());
  }
  if (life.expired()) co_return;
  auto &self = container->notifier(pdfGeneratorNotifierProvider);
  if (!failure.isEmpty()) {
    self.setState(self.state().copyWith(
        {.status = PdfGenerationStatus::error, .errorMessage = QCoreApplication::translate("PdfGeneratorNotifier", "Błąd zapisu pliku: %1").arg(failure)}));
    co_return;
  }
  if (!path) co_return;  // cancelled: nothing written, still previewed
  self.setState(self.state().copyWith(
      {.status = PdfGenerationStatus::success, .generatedFilePath = *path, .isPreviewMode = false}));
}

// Pads month and day to two digits with zeros. An invalid date has 0 for its parts and gives
// "0-00-00".
QString PdfGeneratorNotifier::dateStamp(const QDate &day) {
  return QString::number(day.year()) + QLatin1Char('-') + QStringLiteral("%1").arg(day.month(), 2, 10, QLatin1Char('0')) +
         QLatin1Char('-') + QStringLiteral("%1").arg(day.day(), 2, 10, QLatin1Char('0'));
}

// The lower-cased title must match a known book exactly. "Księga Chrztów" on 5 March 2024 gives
// "ksiega_chrztow_2024-03-05", while a title with anything added, or none, gives
// "dokument_2024-03-05".
QString PdfGeneratorNotifier::generateFileName(const std::optional<QString> &title, const QDate &today) {
  const QString key = title ? title->toLower() : QString();
  QString base = QStringLiteral("dokument");
  if (title) {
    if (key == QStringLiteral("księga chrztów") || key == QStringLiteral("lista chrztów")) base = QStringLiteral("ksiega_chrztow");
    else if (key == QStringLiteral("księga bierzmowania")) base = QStringLiteral("ksiega_bierzmowania");
    else if (key == QStringLiteral("księga małżeństw")) base = QStringLiteral("ksiega_malzenstw");
    else if (key == QStringLiteral("księga pogrzebów")) base = QStringLiteral("ksiega_pogrzebow");
  }
  return base + QLatin1Char('_') + dateStamp(today);
}

QString PdfGeneratorNotifier::generateGenericFileName(const QString &title, const QDate &today) {
  return FileNameUtils::safeSlug(title) + QLatin1Char('_') + dateStamp(today);
}

// Static and free of the holder's state, so it needs no lifetime check after the dialog. Bytes and
// name are taken by value and live in the coroutine while it waits. The time is added to the base
// name, so "ksiega_chrztow_2024-03-05" is offered as
// "ksiega_chrztow_2024-03-05_20240305_141500.pdf".
QCoro::Task<std::optional<QString>> PdfGeneratorNotifier::saveToDownloads(QByteArray bytes, QString baseName) {
  // The name is made of slugs and digits only, so it needs no other cleaning.
  const QString name = baseName + QLatin1Char('_') +
                       platform::system::nowUtc().toLocalTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                       QStringLiteral(".pdf");
  QStringList extensions;
  extensions << QStringLiteral("pdf");
  auto asking = FileDialogs::instance().pickSavePath(name, QStringLiteral("PDF"), extensions);
  const std::optional<QString> path = co_await asking;
  // An empty path counts as a cancelled dialog too, so the caller has one case to handle.
  if (!path || path->isEmpty()) co_return std::nullopt;
  try {
    CrossPlatformFileSaver::writeFile(*path, bytes);
  } catch (...) {
    // Only a failed write is turned into this exception; an error from the dialog itself reaches
    // the caller unchanged.
    throw PdfGeneratorException(QCoreApplication::translate("PdfGeneratorNotifier", "Nie można zapisać pliku PDF: %1").arg(describeError(std::current_exception())));
  }
  co_return path;
}

// The coroutines above look the holder up through this provider after a wait, to learn whether it
// is still the same object.
const platform::state::NotifierProvider<PdfGeneratorNotifier> pdfGeneratorNotifierProvider("pdfGeneratorNotifierProvider");

const platform::state::Provider<QString> printParishIdProvider("printParishIdProvider", [](const platform::state::Ref &ref) {
  // The parish whose configuration heads the printouts (the current one).
  const std::optional<CurrentParishInfo> parish = ref.watch(currentParishProvider);
  // Only the identifier is handed on, with an empty string standing for no parish; build() watches
  // this value to know when to empty the holder.
  return parish ? parish->id : QString();
});

}  // namespace sarvel
