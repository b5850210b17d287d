#pragma once

// The one holder of the PDF being previewed: what is generated now, the
// finished bytes with their title, subtitle and language, or the error of the
// last generation. The preview page ("pdfPreview") shows it and the progress
// indicator of the register pages follows it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/intentions_list_pdf.h"
#include "platform/state/provider_container.h"

namespace sarvel {

enum class PdfGenerationStatus { idle, generating, success, error };

struct PdfGeneratorState {
  PdfGenerationStatus status = PdfGenerationStatus::idle;
  QByteArray pdfBytes;
  QString title;
  QString subtitle;
  QString language = QStringLiteral("pl");
  bool isSacramentDocument = false;
  // 0..1, or none for an unknown share.
  std::optional<double> progress;
  QString progressMessage;
  std::optional<QString> errorMessage;
  // Bumped by every setPdfBytes, so that the same bytes set again are a change.
  int revision = 0;
  bool operator==(const PdfGeneratorState &) const = default;
};

// Draws the same document again in the given language.
using PdfRegenerateCallback = std::function<QCoro::Task<QByteArray>(QString language)>;

class PdfGeneratorNotifier : public platform::state::Notifier<PdfGeneratorState> {
 public:
  PdfGeneratorState build() override { return {}; }

  // The list PDF of a register in the parish's style; sets generating, then
  // success with the bytes, or error with the message and rethrows it.
  // Without a subtitle: "Lista " + the number of rows + " wpisów".
  QCoro::Task<> generateSacramentListPdfGeneric(std::vector<QStringList> rows, QStringList headers, QString title,
                                                std::optional<QString> subtitle = std::nullopt);
  // The A4 list of a period's intentions ("Lista Intencji"); no language
  // switch. Sets generating, then success, or error with "Błąd generowania
  // PDF: " and the error, and rethrows it.
  QCoro::Task<> generateIntentionsListPdf(IntentionsListData data);
  void setPdfBytes(QByteArray bytes, QString subtitle, QString title, QString language = QStringLiteral("pl"),
                   bool isSacramentDocument = false, PdfRegenerateCallback regenerate = {});
  void setGenerating(std::optional<double> progress = std::nullopt, QString message = {});
  void setError(QString message);
  void reset() { setState({}); }
  // Lays the held document out again in another language through the stored
  // callback; without one nothing changes. A failure keeps the previous bytes.
  QCoro::Task<> setDocumentLanguage(QString language);

  const PdfRegenerateCallback &regenerateCallback() const { return regenerate_; }
  // Off: every finished list PDF is also saved to the downloads folder.
  bool previewMode() const { return previewMode_; }
  void setPreviewMode(bool on) { previewMode_ = on; }

 private:
  PdfRegenerateCallback regenerate_;
  bool previewMode_ = true;
};

extern const platform::state::NotifierProvider<PdfGeneratorNotifier> pdfGeneratorNotifierProvider;

}  // namespace sarvel
