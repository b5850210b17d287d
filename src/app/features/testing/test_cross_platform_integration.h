#pragma once

// The integration test card of the diagnostics page: four simulated tests
// (fixed waits and fixed values, nothing read or written) and the plain-text
// report of their results, which the operator can copy.

#include <QString>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace sarvel {

class CrossPlatformIntegrationTest {
 public:
  static QCoro::Task<Json> runAllTests();
  static QCoro::Task<Json> testParishConfigurationSync();
  static QCoro::Task<Json> testFuneralDocuments();
  static QCoro::Task<Json> testRealtimeSync();
  static QCoro::Task<Json> testDocumentConsistency();
  static QString generateTextReport(const Json &results);
  // "YYYY-MM-DD HH:MM:SS.mmm" of the current local time.
  static QString reportTime();
};

class CrossPlatformTestWidget : public QWidget {
  Q_OBJECT
 public:
  explicit CrossPlatformTestWidget(QWidget *parent = nullptr);
  ~CrossPlatformTestWidget() override;
  bool running() const { return running_; }
  const QString &statusText() const { return status_; }
  const QString &resultsText() const { return results_; }
  QCoro::Task<> runTests();
  void copyResults();

 private:
  void redraw();
  bool running_ = false;
  QString status_ = QStringLiteral("Gotowy do testów");
  QString results_;
  QLabel *statusLabel_ = nullptr;
  QPlainTextEdit *box_ = nullptr;
  QPushButton *run_ = nullptr;
  QToolButton *copy_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
