#pragma once

// A recogniser of scanned register pages for the screens' tests.

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "features/ocr/data/record_scan_service.h"
#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "features/ocr/data/ocr_recognition_service.h"
#include "support/ocr_page_fixture.h"
#include "support/test_support.h"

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

// The fake reads through the local OCR server from now on; false when it cannot start.
inline bool readThroughLocalOcrServer(FakeRecognition &fake) {
  const QUrl server = localOcrServer();
  if (!server.isValid()) return false;
  auto client = std::make_shared<OcrRemoteDataSourceImpl>(server.toString());
  fake.delegate = std::make_shared<OcrRecognitionService>(
      [client]() -> QCoro::Task<std::shared_ptr<OcrRemoteDataSource>> { co_return client; });
  return true;
}

// A printed document saved where the file dialog will pick it.
inline QString savePrinted(const TempDir &dir, const QString &name, const QByteArray &bytes) {
  QFile file(dir.file(name));
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(bytes);
  return file.fileName();
}

}  // namespace sarvel::test
