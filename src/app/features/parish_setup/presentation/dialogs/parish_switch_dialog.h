#pragma once

// Choosing the parish the whole application works in, and adding another
// parish or filial church of the same account.

#include <QDialog>
#include <optional>

#include "core/parish/domain/entities/parish_configuration.h"
#include "platform/state/widget_ref.h"

class QLineEdit;
class QListWidget;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace sarvel {

class ParishSwitchDialog : public QDialog {
  Q_OBJECT
 public:
  ParishSwitchDialog(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  // The street, city and diocese that are not empty, or "Polska".
  static QString formatParishLocation(const ParishConfiguration &configuration);
  // Opens the dialog over the context's window.
  static void open(platform::state::ProviderContainer &container, QWidget *context);

 private:
  void rebuild();
  void choose(const ParishConfiguration &configuration);

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QVBoxLayout *body_ = nullptr;
  QLineEdit *search_ = nullptr;
  QListWidget *list_ = nullptr;
  QLabel *message_ = nullptr;
  QWidget *single_ = nullptr;
  QString searchText_;
  std::vector<ParishConfiguration> shown_;
};

class NewParishDialog : public QDialog {
  Q_OBJECT
 public:
  explicit NewParishDialog(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  void submit();
  // The end of a creation: the error shown, or the dialog closed with a notification.
  void finishSubmit(std::exception_ptr failure, const QString &name);

 private:
  platform::state::ProviderContainer &container_;
  std::vector<QLineEdit *> fields_;
  QLabel *error_ = nullptr;
  QLabel *nameError_ = nullptr;
  QPushButton *cancel_ = nullptr;
  QPushButton *create_ = nullptr;
  bool submitting_ = false;
};

}  // namespace sarvel
