#pragma once

// Sends ready PDF bytes to the system's print dialog under a job name. Every
// page is drawn scaled to the paper the dialog chooses, so whatever format it
// asks for, the same document is printed.

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace sarvel {

// Where the bytes go instead of the system's dialog (tests); empty restores it.
using PdfSystemPrintHandler = std::function<void(const QByteArray &bytes, const QString &jobName)>;
void setPdfSystemPrintHandler(PdfSystemPrintHandler handler);

// Throws std::runtime_error when the bytes are no readable PDF, and in a test
// run that set no handler.
void printPdfBytes(QWidget *parent, const QByteArray &bytes, const QString &jobName);

}  // namespace sarvel
