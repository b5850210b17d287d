#pragma once

// The documents a register prints: each definition has an identifier, a
// title, a description, an icon and a handler. The handler checks the parish
// configuration, lets the user choose a record when none is given, draws the
// document and opens the preview; it reports through the page's feedback, or
// a floating message when the page gives none. Registers describe a record
// for printing (PrintableRecord) so that the handlers stay register-agnostic.

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

#include "core/presentation/widgets/ui_icon.h"

class QWidget;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

// One record as its documents show it.
struct PrintableRecord {
  QString id;
  // The record in the choice list and the preview's subtitle, e.g. "12/2024 · Jan Kowalski".
  QString label;
  // Label and value, in the order printed.
  std::vector<std::pair<QString, QString>> fields;
  QString notes;
};

using PrintFeedback = std::function<void(const QString &message, std::optional<QColor> colour)>;
// The page's records to choose from when a definition runs without one.
using PrintableRecordsSource = std::function<std::vector<PrintableRecord>()>;

struct SacramentPrintDefinition {
  QString id;
  QString title;
  QString description;
  UiIcon icon;
  std::function<QCoro::Task<>(QWidget *context, platform::state::ProviderContainer &container, PrintFeedback feedback,
                              std::optional<PrintableRecord> record)>
      handler;
};

// Colours of the printing messages.
struct PrintColours {
  static QColor orange() { return QColor::fromRgba(0xFFFF9800); }
  static QColor red() { return QColor::fromRgba(0xFFF44336); }
};

// Opens the preview of the PDF state over the context ("pdfPreview"); a
// setting so that tests and embedders can open it elsewhere.
using PdfPreviewOpener = std::function<void(QWidget *context, platform::state::ProviderContainer &container)>;
PdfPreviewOpener &pdfPreviewOpener();
void openPdfPreview(QWidget *context, platform::state::ProviderContainer &container);
// The rows as a printed register list in the PDF state, then its preview over
// the context while that is still shown; a failed generation leaves its error
// in the state and opens nothing.
QCoro::Task<> printSacramentListRows(QWidget *context, platform::state::ProviderContainer *container,
                                     std::vector<QStringList> rows, QStringList headers, QString title,
                                     std::optional<QString> subtitle);

class SacramentPrintActions {
 public:
  // The six documents of a baptism.
  static std::vector<SacramentPrintDefinition> baptisms(PrintableRecordsSource records);
  // The certificate and the notification of a marriage.
  static std::vector<SacramentPrintDefinition> marriages(PrintableRecordsSource records);
  static std::vector<SacramentPrintDefinition> funerals(PrintableRecordsSource records);
  // The confirmation certificate and the witness's certificate.
  static std::vector<SacramentPrintDefinition> confirmations(PrintableRecordsSource records);
  // The first communion memento (a record, or a filled dialog) and the consent (always a dialog).
  static std::vector<SacramentPrintDefinition> firstCommunions(PrintableRecordsSource records);

  // A definition whose handler draws the record document with the given title.
  // `asksForNotes`: the certificate asks whether to include the record's notes.
  static SacramentPrintDefinition recordDocument(QString id, QString title, QString description, UiIcon icon,
                                                 PrintableRecordsSource records, bool asksForNotes,
                                                 QString chooseTitle);

  static QString missingConfigurationText();
};

}  // namespace sarvel
