#pragma once

// The directory of Polish parishes delivered with the application: loaded
// once per process from the bundled file (decoded off the UI thread) and
// searched while the user types.

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/parish/domain/entities/polish_parish_directory_entry.h"

namespace sarvel {

class ParishPolishDirectory {
 public:
  static inline const QString kAssetPath = QStringLiteral(":/data/parishes_directory_poland_10k.json");

  // The loaded directory; the built-in list while a load runs or when the file cannot be read.
  static QCoro::Task<std::vector<PolishParishDirectoryEntry>> load10kDatabase();
  // At most 8 entries (the sign-up page).
  static std::vector<PolishParishDirectoryEntry> search(const QString &query);
  // At most 5 entries (the setup wizard).
  static std::vector<PolishParishDirectoryEntry> searchAdvanced(const QString &query);
  static QString normalize(const QString &text);
  // The city of a postal code's first digits ("80-001" is Gdańsk), or none.
  static std::optional<QString> guessCityByPostalCode(const QString &postalCode);

  // The short list compiled in: a demonstration entry, then parishes of large cities.
  static const std::vector<PolishParishDirectoryEntry> &builtInEntries();
  // What the code index numbers: the cache, else the built-in list.
  static std::vector<PolishParishDirectoryEntry> entriesForIndex();
  // Decodes a directory file's text; a top level that is not an array gives nothing.
  static std::vector<PolishParishDirectoryEntry> decode(const QByteArray &bytes);

  // Tests: read another file and forget what was loaded.
  static void setAssetPathForTesting(const QString &path);
  static void resetForTesting();
};

}  // namespace sarvel
