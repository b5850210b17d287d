/*
 * Cleans the suggested name, waits for the user to pick a path in a dialog, then writes the bytes
 * there. Both save coroutines share this path and differ in how they prepare the content and the
 * dialog's file type. A cancelled dialog ends in nullopt before anything is written, whereas a
 * failed write throws.
 */
#include "core/utils/cross_platform_file_saver.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "core/error/exceptions.h"
#include "core/utils/file_dialogs.h"

namespace sarvel {
namespace {
// The mark lets spreadsheet programs recognise the text as UTF-8, so that Polish letters are not
// misread.
QByteArray utf8Bom() { return QByteArray::fromHex("EFBBBF"); }
}  // namespace

QString CrossPlatformFileSaver::sanitizeFileName(const QString &name) {
  QString out;
  out.reserve(name.size());
  for (const QChar c : name) {
    const auto u = c.unicode();
    // Each unwanted character is replaced one for one, so "a/b..c.csv" becomes "a_b..c.csv" here
    // and "a_b.c.csv" once the dot runs shrink.
    out += (u < 32 || u == 127 || c == QLatin1Char('/') || c == QLatin1Char('\\')) ? QChar(QLatin1Char('_')) : c;
  }
  static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
  out.replace(dots, QStringLiteral("."));
  out = out.trimmed();
  return out.isEmpty() ? QStringLiteral("plik") : out;
}

void CrossPlatformFileSaver::writeFile(const QString &path, const QByteArray &bytes) {
  // Written beside and renamed, so a failed write never leaves half a file.
  QSaveFile file(path);
  // The order matters: commit() does the rename and is reached only after a full write. On a short
  // write the chain stops earlier, and the temporary file is dropped with the QSaveFile, leaving a
  // file already at the path as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw AppError(QStringLiteral("Nie udało się zapisać pliku: ") + file.errorString());
}

// The parameters are taken by value because the coroutine is suspended while the dialog is open,
// and references to a caller's temporaries could dangle by then.
QCoro::Task<std::optional<QString>> CrossPlatformFileSaver::saveCsv(QString csvText, QString suggestedName) {
  const QString safeName = sanitizeFileName(suggestedName);
  const QString label = QStringLiteral("CSV");
  QStringList extensions;
  extensions << QStringLiteral("csv");
  auto path = co_await FileDialogs::instance().pickSavePath(safeName, label, extensions);
  if (!path || path->isEmpty()) co_return std::nullopt;
  QByteArray bytes = csvText.toUtf8();
  bytes.prepend(utf8Bom());
  writeFile(*path, bytes);
  co_return path;
}

QCoro::Task<std::optional<QString>> CrossPlatformFileSaver::saveBytes(QByteArray bytes, QString suggestedName,
                                                                      QStringList extensions, QString mimeType) {
  const QString safeName = sanitizeFileName(suggestedName);
  // The dialog's type list names the kind of file, never the file itself.
  if (extensions.isEmpty() && !QFileInfo(safeName).suffix().isEmpty())
    extensions << QFileInfo(safeName).suffix().toLower();
  // The MIME type affects nothing but this label. Without a PDF type the first extension is used,
  // so "scan.png" with no extensions given is labelled "PNG"; with no suffix either, the label is
  // empty.
  const QString label = mimeType == QLatin1String("application/pdf") ? QStringLiteral("PDF")
                        : !extensions.isEmpty()                     ? extensions.constFirst().toUpper()
                                                                    : QString();
  auto path = co_await FileDialogs::instance().pickSavePath(safeName, label, extensions);
  if (!path || path->isEmpty()) co_return std::nullopt;
  writeFile(*path, bytes);
  co_return path;
}

}  // namespace sarvel
