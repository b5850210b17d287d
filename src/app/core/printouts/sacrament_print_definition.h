#pragma once

// The documents a register prints: each definition has an identifier, a
// title, a description, an icon and a handler. The handler checks the parish
// configuration, lets the user choose a record when none is given, draws the
// document and opens the preview; it reports through the page's feedback, or
// a floating message when the page gives none. Registers describe a record
// for printing (PrintableRecord, which carries the register's own record for
// its generators) so that the flow stays register-agnostic.

#include <QColor>
#include <QString>
#include <QStringList>
#include <any>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

#include "core/widgets/visuals/ui_icon.h"
#include "core/printouts/print_document.h"
#include "core/parish/print_parish.h"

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
  // The register's own record (a Baptism, a Marriage, ...), for its documents.
  std::any source;
};

using PrintFeedback = std::function<void(const QString &message, std::optional<QColor> colour)>;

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

// A document made ready for one record: the preview's title and subtitle and
// its layout in a document context, kept by the PDF state for the language and
// style switches.
struct PreparedDocument {
  QString title;
  QString subtitle;
  std::function<QCoro::Task<QByteArray>(PrintDocumentContext context)> regenerate;
  // Whether the layout reads the context's style: only then does the preview
  // offer the style switch. The official documents keep the one print standard.
  bool readsStyle = false;
};
// Prepares a register's document of the record (with or without its notes)
// for the parish the flow has read; throws when it cannot.
using RecordDocumentMaker =
    std::function<QCoro::Task<PreparedDocument>(PrintParish parish, PrintableRecord record, bool includeNotes)>;
// The record a document is printed for, from the register's picker or the
// document's form (filled from the given record, when there is one); none
// when it was closed without a choice.
using RecordDocumentAsk =
    std::function<QCoro::Task<std::optional<PrintableRecord>>(QWidget *context, platform::state::ProviderContainer &container,
                                                              std::optional<PrintableRecord> record)>;

// The road every register document takes: the parish check, the record (given,
// or asked for), the notes question of the certificates, the layout in the
// interface language, the PDF state and the preview.
class RecordPrintFlow {
 public:
  // `pick` gives the record when none is given; `asksForNotes`: the
  // certificate asks whether to print the record's notes.
  static SacramentPrintDefinition recordDocument(QString id, QString title, QString description, UiIcon icon,
                                                 RecordDocumentAsk pick, bool asksForNotes, RecordDocumentMaker maker);
  // A document whose data always come from its form, filled from the record when one is given.
  static SacramentPrintDefinition askedDocument(QString id, QString title, QString description, UiIcon icon,
                                                RecordDocumentAsk ask, RecordDocumentMaker maker);

  static QString missingConfigurationText();
  // The interface language chosen by the user, "pl" when none.
  static QString documentLanguage(platform::state::ProviderContainer &container);
  // "Błąd generowania: " and the reason of the error's text (what follows its first ": ").
  static QString generationErrorText(const QString &error);
};

}  // namespace sarvel
