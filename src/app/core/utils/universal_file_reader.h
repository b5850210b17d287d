#pragma once

// Picks a CSV file and turns its bytes into text whatever the encoding:
// UTF-8 with or without byte-order mark, UTF-16 with one, else Windows-1250
// or ISO-8859-2 (told apart by their bytes) by our own tables.

#include <QByteArray>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {

// What a file choice hands over: the bytes when they came with it, and the path.
struct PickedFile {
  QByteArray bytes;
  QString path;
};

class UniversalFileReader {
 public:
  // Opens the file dialog for one "csv" or "txt" file; none when the user cancels.
  static QCoro::Task<std::optional<QString>> pickAndReadCsv();
  // The bytes of the choice, else the file at its path; throws
  // "Nie można odczytać danych wybranego pliku: ..." when neither can be read.
  static QByteArray readBytes(const PickedFile &file);
  static QString decodeText(const QByteArray &bytes);
  static QString decodeWindows1250(const QByteArray &bytes);
  static QString decodeIso88592(const QByteArray &bytes);
};

}  // namespace sarvel
