#pragma once

// Short readable parish codes (city code, sub-code, sequence number), with an
// index from directory entries to their codes numbered in directory order.

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace sarvel {

struct PolishParishDirectoryEntry;

class ParishCodeService {
 public:
  // Lower-cased, trimmed, Polish letters folded, only a-z and 0-9 kept.
  static QString cleanText(const QString &text);
  static QString normalizeCode(const QString &code);
  static QString getCityCode(const QString &city);
  // The city takes no part; kept for the callers' argument order.
  static QString getSubCode(const QString &city, const QString &deanery, const QString &name);
  static QString resolveParishCode(const std::optional<QString> &city, const std::optional<QString> &directoryId,
                                   const std::optional<QString> &name,
                                   const std::optional<QString> &deanery = std::nullopt);
  static std::optional<QString> getCodeForDirectoryId(const QString &id);
  static void initializeFromEntries(const std::vector<PolishParishDirectoryEntry> &entries);
  // The codes the index would hold for these entries; touches no shared state.
  static QHash<QString, QString> computeCodes(const std::vector<PolishParishDirectoryEntry> &entries);
  // Installs codes computed off the UI thread.
  static void installCodes(QHash<QString, QString> codes);
  static QString formatDisplayCode(const QString &code);
  // Forgets the index (tests).
  static void resetIndex();
};

}  // namespace sarvel
