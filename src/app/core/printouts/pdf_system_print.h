#pragma once

// Sends ready PDF bytes to the system's print dialog under a job name. A PDF
// file is the document itself, a printer gets the document through the print
// spooler; only where neither can be used is each page drawn scaled to the
// paper the dialog chose.

#include <QByteArray>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace sarvel {

// Where the bytes go instead of the system's dialog (tests); empty restores it.
using PdfSystemPrintHandler = std::function<void(const QByteArray &bytes, const QString &jobName)>;
void setPdfSystemPrintHandler(PdfSystemPrintHandler handler);

// Throws std::runtime_error when the bytes are no readable PDF, and in a test
// run that set no handler.
void printPdfBytes(QWidget *parent, const QByteArray &bytes, const QString &jobName);

// The part after the dialog: the bytes of a document of pageCount pages to
// the printer as the dialog set it up. Throws std::runtime_error on failure.
void printPdfOn(QPrinter &printer, const QByteArray &bytes, int pageCount);

}  // namespace sarvel
