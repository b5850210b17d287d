#pragma once

// The form dialog base of every register: titled sections of shared fields,
// the general error, the saving overlay and the success banner, the actions
// row, Ctrl+S, and the save pipeline (validate every shown field, the
// register's own checks, write the form into its state, store under the
// shared form handler, close with true). The save buttons are disabled while
// a save runs.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QPushButton;
class QVBoxLayout;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class ModalRoute;

class RegisterFormDialog : public QWidget {
  Q_OBJECT
 public:
  RegisterFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent = nullptr);

  // Runs the save pipeline; false when it stopped before storing or the store failed.
  QCoro::Task<bool> save();
  QCoro::Task<> saveDetached();
  bool isSaving() const { return saving_; }
  QPushButton *saveButton() const { return saveButton_; }
  QPushButton *cancelButton() const { return cancelButton_; }

 protected:
  // A heading and a column for the section's fields.
  QVBoxLayout *addSection(const QString &title);
  QVBoxLayout *formColumn() const { return column_; }
  // Builds the actions (scan, cancel, save) and wires the shortcuts; call at the end of the derived constructor.
  void finishActions(const QString &saveLabel, QWidget *extraAction = nullptr);
  // Called with the dialog's result when it closes.
  void close(std::optional<bool> result);

  // The register's checks after the field rules; a text stops the save as the general error.
  virtual std::optional<QString> checkBeforeSave() { return std::nullopt; }
  virtual void writeForm() {}
  // Stores the form; a failure's message, or none on success.
  virtual QCoro::Task<std::optional<QString>> store() = 0;
  virtual void opened() {}

  platform::state::ProviderContainer &container() const { return *container_; }
  ModalRoute *route() const { return route_; }
  std::shared_ptr<bool> alive() const { return alive_; }

 private:
  platform::state::ProviderContainer *container_;
  ModalRoute *route_;
  QVBoxLayout *column_;
  QPushButton *saveButton_ = nullptr;
  QPushButton *cancelButton_ = nullptr;
  bool saving_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
