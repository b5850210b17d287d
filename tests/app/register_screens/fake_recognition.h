#pragma once

// A recogniser of scanned register pages for the screens' tests.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/scan/record_scan_service.h"

namespace sarvel::test {

// A recogniser that answers with the records a test gives it.
class FakeRecognition : public RecordRecognitionService {
 public:
  std::vector<ParishRecordDto> records;
  QStringList seen;
  // A real recogniser behind the fake, for the tests that read real scans.
  std::shared_ptr<RecordRecognitionService> delegate;
  QCoro::Task<ScanRecognitionOutcome> recognise(QString path, QString code, ScanRecognitionContext context) override {
    seen << path + "|" + code;
    if (delegate) {
      auto reading = delegate->recognise(path, code, context);
      co_return co_await reading;
    }
    ScanRecognitionOutcome out;
    out.records = records;
    co_return out;
  }
};

}  // namespace sarvel::test
