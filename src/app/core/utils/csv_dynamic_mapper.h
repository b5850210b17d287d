#pragma once

// Sits between the file reader and a register's CSV parser: recognises the
// register's columns under many names and, when the file does not follow the
// template, rewrites it into the template's column layout.

#include <QSet>
#include <QString>
#include <QStringList>

namespace sarvel {

class CsvDynamicMapper {
 public:
  // The text the register's parser reads: the input unchanged when its
  // header row already is the template, else the translated CSV. Throws
  // AppError when the file has no data row or a required column is missing.
  static QString mapIfNeeded(const QString &csvText, const QStringList &expectedHeaders,
                             const QSet<QString> &optionalHeaders = {});
  // The rows the register's parser reads, parsed once: what parsing the text
  // of mapIfNeeded gives, header row first (the template's when the file's
  // columns were translated), without writing and reading the file again.
  static QList<QStringList> mapRows(const QString &csvText, const QStringList &expectedHeaders,
                                    const QSet<QString> &optionalHeaders = {});

  // The comparison key of a header (byte-order marks dropped, trimmed, loose key).
  static QString headerKey(const QString &header);
  // The other names of an expected header (empty when it has none).
  static const QStringList &synonymsOf(const QString &expectedHeader);
  static int synonymEntryCount();
};

}  // namespace sarvel
