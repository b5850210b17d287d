#pragma once

// Asks the user where to save and writes the bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {

class CrossPlatformFileSaver {
 public:
  // Control characters, "/" and "\" become "_", dot runs one ".", trimmed; "plik" when empty.
  static QString sanitizeFileName(const QString &name);
  // Saves UTF-8 with a byte-order mark; the chosen path, or none when cancelled.
  // A write error is thrown (AppError).
  static QCoro::Task<std::optional<QString>> saveCsv(QString csvText, QString suggestedName);
  static QCoro::Task<std::optional<QString>> saveBytes(QByteArray bytes, QString suggestedName,
                                                       QStringList extensions, QString mimeType);
  // Writes the file at once (the part after the dialog).
  static void writeFile(const QString &path, const QByteArray &bytes);
};

}  // namespace sarvel
