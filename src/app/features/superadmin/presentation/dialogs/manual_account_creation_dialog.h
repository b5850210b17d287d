#pragma once

// An operator creates an account by hand: its role from the fixed list, name,
// institution, diocese, parish, e-mail, an initial password (changed at the
// first sign-in) and phone. The server function makes the account.

#include <QPointer>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

class QComboBox;
class QLineEdit;
class QLabel;
#include <QPushButton>

namespace sarvel {

class ModalRoute;

class ManualAccountCreationDialog : public QWidget {
  Q_OBJECT
 public:
  // True when the account was created, false on "Anuluj", none when closed otherwise.
  static QCoro::Task<std::optional<bool>> show(QWidget *context, platform::state::ProviderContainer &container,
                                               QString initialRole = {}, QString initialDiocese = {});

  ManualAccountCreationDialog(platform::state::ProviderContainer &container, ModalRoute *route, const QString &initialRole,
                              const QString &initialDiocese, QWidget *parent = nullptr);
  QWidget *cancelButton() const;
  QWidget *submitButton() const;
  QString selectedRole() const { return selectedRole_; }
  std::optional<QString> selectedDiocese() const { return selectedDiocese_; }

 private:
  void relayout();
  void chooseParish(int index);
  bool validate();
  QCoro::Task<> submit();

  platform::state::ProviderContainer &container_;
  QPointer<ModalRoute> route_;
  QString selectedRole_;
  std::optional<QString> selectedDiocese_;
  std::optional<QString> selectedParishId_;
  bool loading_ = false;
  QLabel *error_ = nullptr;
  QComboBox *role_ = nullptr;
  QLabel *parishLabel_ = nullptr;
  QComboBox *parish_ = nullptr;
  QLabel *nameLabel_ = nullptr;
  QLineEdit *name_ = nullptr;
  QLabel *institutionLabel_ = nullptr;
  QLineEdit *institution_ = nullptr;
  QComboBox *diocese_ = nullptr;
  QLineEdit *email_ = nullptr;
  QLineEdit *password_ = nullptr;
  QLineEdit *phone_ = nullptr;
  QLabel *nameError_ = nullptr, *institutionError_ = nullptr, *dioceseError_ = nullptr, *emailError_ = nullptr,
         *passwordError_ = nullptr;
  QPushButton *cancel_ = nullptr;
  QPushButton *submit_ = nullptr;
};

}  // namespace sarvel
