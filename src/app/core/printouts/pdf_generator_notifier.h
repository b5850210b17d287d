#pragma once

// The one holder of the PDF being previewed: what is generated now, the
// finished bytes with their title, subtitle, language and style, or the error
// of the last generation. The preview page ("pdfPreview") shows it and the
// progress indicator of the register pages follows it. It is emptied at
// sign-out and when the current parish changes, so that one user's or one
// parish's document never reaches the next.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <stdexcept>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/intentions_list_pdf.h"
#include "core/printouts/pdf_style.h"
#include "core/printouts/print_document.h"
#include "platform/state/provider_container.h"

namespace sarvel {

enum class PdfGenerationStatus { idle, generating, success, error };
// "PdfGenerationStatus." and the value's name.
QString pdfGenerationStatusText(PdfGenerationStatus status);

struct PdfGeneratorStateChanges;

struct PdfGeneratorState {
  PdfGenerationStatus status = PdfGenerationStatus::idle;
  QByteArray pdfBytes;
  std::optional<QString> errorMessage;
  PdfStyle selectedStyle = PdfStyle::modern();
  std::optional<QString> generatedFilePath;
  QString title;
  QString subtitle;
  // Of the documents laid out here: "generatedAt" and "recordsCount".
  std::optional<QVariantMap> metadata;
  // 0..1, or none for an unknown share.
  std::optional<double> progress;
  QString progressMessage;
  // Shown for confirmation before it is saved (confirmPreviewAndSave).
  bool isPreviewMode = false;
  QString documentLanguage = QStringLiteral("pl");
  bool isSacramentDocument = false;
  // Bumped by every new document, so that the same bytes set again are a change.
  int revision = 0;

  PdfGeneratorState copyWith(const PdfGeneratorStateChanges &changes) const;
  bool operator==(const PdfGeneratorState &) const = default;
};

// What copyWith replaces; a clear flag wins over a value of the same field.
struct PdfGeneratorStateChanges {
  std::optional<PdfGenerationStatus> status;
  std::optional<QByteArray> pdfBytes;
  std::optional<QString> errorMessage;
  std::optional<PdfStyle> selectedStyle;
  std::optional<QString> generatedFilePath;
  std::optional<QString> title;
  std::optional<QString> subtitle;
  std::optional<QVariantMap> metadata;
  std::optional<double> progress;
  std::optional<QString> progressMessage;
  std::optional<bool> isPreviewMode;
  std::optional<QString> documentLanguage;
  std::optional<bool> isSacramentDocument;
  bool clearBytes = false;
  bool clearErrorMessage = false;
  bool clearGeneratedFilePath = false;
  bool clearProgress = false;
  bool clearProgressMessage = false;
};

// Draws the same document again in the given language.
using PdfRegenerateCallback = std::function<QCoro::Task<QByteArray>(QString language)>;
// Draws the same document again in the given language and style.
using PdfDocumentCallback = std::function<QCoro::Task<QByteArray>(PrintDocumentContext context)>;

// The holder's own failures; the message alone is shown to the user.
class PdfGeneratorException : public std::exception {
 public:
  explicit PdfGeneratorException(QString message);
  const QString &message() const { return message_; }
  // "PdfGeneratorException: " and the message.
  QString toString() const;
  const char *what() const noexcept override { return what_.constData(); }

 private:
  QString message_;
  QByteArray what_;
};

// A list laid out for a parish or a request that is no longer current: it
// is neither kept nor previewed.
class PdfSuperseded : public std::runtime_error {
 public:
  PdfSuperseded() : std::runtime_error("document superseded") {}
};

class PdfGeneratorNotifier : public platform::state::Notifier<PdfGeneratorState> {
 public:
  // Empty, and empty again at every change of the current parish.
  PdfGeneratorState build() override;

  // The list PDF of a register in the parish's style; sets generating, then
  // success with the bytes, or error with the message and rethrows it.
  // Throws PdfSuperseded, keeping nothing, when the parish or the document
  // changed while it was laid out.
  // Without a subtitle: "Lista " + the number of rows + " wpisów".
  QCoro::Task<> generateSacramentListPdfGeneric(std::vector<QStringList> rows, QStringList headers, QString title,
                                                std::optional<QString> subtitle = std::nullopt);
  // The A4 list of a period's intentions ("Lista Intencji"); no language
  // switch. Sets generating, then success, or error with "Błąd generowania
  // PDF: " and the error, and rethrows it.
  QCoro::Task<> generateIntentionsListPdf(IntentionsListData data);
  // A finished document; the callback (or none) replaces the previous one.
  void setPdfBytes(QByteArray bytes, QString subtitle, QString title, QString documentLanguage = QStringLiteral("pl"),
                   bool isSacramentDocument = false, PdfRegenerateCallback regenerate = {});
  // A finished document that can be laid out again in another language, and
  // in another style when `restyles` (its layout reads the style).
  void setPdfDocument(QByteArray bytes, QString subtitle, QString title, QString documentLanguage,
                      PdfDocumentCallback regenerate, bool restyles);
  void setGenerating(std::optional<double> progress = std::nullopt, QString message = {});
  void setError(QString message);
  void reset();

  void enablePreviewMode();
  void disablePreviewMode();
  // Stores the style; nothing is laid out again.
  void updateSelectedStyle(PdfStyle style);
  // Lays the held document out again through the stored callback; without one
  // nothing changes. A failure keeps the previous bytes. When switches
  // overlap, only the result of the last one is kept.
  QCoro::Task<> setDocumentLanguage(QString language);
  // Stores the style and, for a document that can be restyled, lays it out
  // again in it (in its current language).
  QCoro::Task<> setDocumentStyle(PdfStyle style);
  // Saves the previewed bytes through the save dialog; a cancelled dialog
  // writes nothing and keeps the preview.
  QCoro::Task<> confirmPreviewAndSave();

  // The language form of the stored callback (none without one).
  PdfRegenerateCallback regenerateCallback() const;
  // The stored callback also takes a style.
  bool canRestyle() const { return static_cast<bool>(regenerate_) && restyles_; }

  // Off: every finished list PDF is also saved to the downloads folder.
  bool previewMode() const { return previewMode_; }
  void setPreviewMode(bool on) { previewMode_ = on; }

  // The base name of a previewed book by its title, else "dokument_" and the date.
  static QString generateFileName(const std::optional<QString> &title, const QDate &today);
  // The title as a slug, "_" and the date stamp.
  static QString generateGenericFileName(const QString &title, const QDate &today);
  // "2024-03-05": the year unpadded, month and day in two digits.
  static QString dateStamp(const QDate &day);
  // Asks where to save base name + "_yyyyMMdd_HHmmss.pdf" and writes exactly
  // there; none when the user cancels. A failed write throws PdfGeneratorException.
  static QCoro::Task<std::optional<QString>> saveToDownloads(QByteArray bytes, QString baseName);

 private:
  QCoro::Task<> regenerate(PrintDocumentContext context, bool languageSwitch);
  void replaceCallback(PdfDocumentCallback callback, bool restyles);
  void present(QByteArray bytes, QString subtitle, QString title, QString documentLanguage, bool isSacramentDocument,
               PdfDocumentCallback callback, bool restyles);
  PdfDocumentCallback regenerate_;
  bool restyles_ = false;
  // Every new document and every switch takes the next number; a result
  // whose number is no longer the last is dropped.
  quint64 generation_ = 0;
  bool previewMode_ = true;
};

extern const platform::state::NotifierProvider<PdfGeneratorNotifier> pdfGeneratorNotifierProvider;
// The current parish's identifier as the holder follows it (empty without one).
extern const platform::state::Provider<QString> printParishIdProvider;

}  // namespace sarvel
