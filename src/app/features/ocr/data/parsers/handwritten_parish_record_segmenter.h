#pragma once

// The rule-based fallback for a recognition that gave text but no records:
// the raw text of a page cut into acts, and each act's fields read by the
// patterns of its register.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/registers/parish_record_dto.h"

namespace sarvel {

class HandwrittenParishRecordSegmenter {
 public:
  static std::vector<ParishRecordDto> segmentAndParse(const QString &rawText, int maxRecords,
                                                      const QString &sacramentType);
  static QStringList splitIntoActBlocks(const QString &text);
  static ParishRecordDto parseSingleBlock(const QString &block, int index, const QString &sacramentType);
};

}  // namespace sarvel
