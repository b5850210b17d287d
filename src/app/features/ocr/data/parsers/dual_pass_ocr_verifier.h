#pragma once

// The second pass over every recognised record: names, dates and act
// numbers normalised, the priest matched against the parish's own, the
// place filled from the parish name, the order of the dates and the
// presence of names checked, warnings added in the register's language and
// the confidence moved. Records keep their order and number.

#include <QString>
#include <vector>

#include "features/ocr/data/models/ocr_models.h"

namespace sarvel {

class DualPassOcrVerifier {
 public:
  static ProcessParishRecordResponseDto verifyAndRefine(const ProcessParishRecordResponseDto &response,
                                                        const ParishOcrContext &context);
  static std::vector<ParishRecordDto> verifyAndRefineList(const std::vector<ParishRecordDto> &records,
                                                          const ParishOcrContext &context,
                                                          const QString &sacramentType);
  static QString cleanText(const QString &text);
};

}  // namespace sarvel
