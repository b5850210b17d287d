#pragma once

// The marriage certificate save test: after the operator agrees (it writes a
// real test marriage into the register), it adds a marriage with the typed
// certificate number, reports a refused save as refused, and two seconds
// later reads the record back and compares the stored number with the field.

#include <QWidget>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sarvel {

class MarriageCertificateTestWidget : public QWidget {
  Q_OBJECT
 public:
  explicit MarriageCertificateTestWidget(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~MarriageCertificateTestWidget() override;
  QLineEdit *field() const { return field_; }
  const std::optional<QString> &resultText() const { return result_; }
  const std::optional<QString> &errorText() const { return error_; }
  bool testing() const { return testing_; }
  // The test after the question; `askFirst` false runs it at once (the question answered).
  QCoro::Task<> testMarriageSave(bool askFirst = true);

 private:
  QCoro::Task<> verifySavedData(QString id);
  void redraw();
  platform::state::ProviderContainer &container_;
  QLineEdit *field_ = nullptr;
  QPushButton *run_ = nullptr;
  QLabel *resultBox_ = nullptr;
  QLabel *errorBox_ = nullptr;
  std::optional<QString> result_;
  std::optional<QString> error_;
  bool testing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
