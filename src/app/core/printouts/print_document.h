#pragma once

// How a printed document of one record is made: a generator takes the
// record, the parish it is printed for and the document's own context (its
// language and style, never a process-wide one, so that two documents made at
// once cannot mix) and gives the PDF bytes with the page model of the layout.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

#include "core/printouts/pdf_style.h"

namespace sarvel::platform::pdf {
struct PageModel;
}

namespace sarvel {

struct PrintParish;
struct PrintParishImages;

struct PrintDocumentContext {
  // "pl", "la", "en", "fr" or "it".
  QString language = QStringLiteral("pl");
  PdfStyle style = PdfStyle::modern();
  // The date of issue printed on the document.
  QDate issued;
};

// The document languages; any other code prints as Polish.
QString documentLanguageOrPolish(const QString &code);

struct PrintedDocument {
  QByteArray bytes;
  // Where each named block landed; none for a document without fixed pages.
  std::shared_ptr<const platform::pdf::PageModel> pages;
};

// Throws when the document cannot be made.
template <typename Record>
using PrintDocumentGenerator =
    std::function<PrintedDocument(const Record &record, const PrintParish &parish, const PrintParishImages &images,
                                  const PrintDocumentContext &context)>;

}  // namespace sarvel
