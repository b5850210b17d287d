#pragma once

// The form dialog base of every register: titled sections of shared fields,
// the general error, the saving overlay and the success banner, the actions
// row, Ctrl+S, and the save pipeline (validate every shown field, the
// register's own checks, write the form into its state, store under the
// shared form handler, close with true). The save buttons are disabled while
// a save runs. A save stopped by a field scrolls to the first one wrong and
// focuses it; Tab follows the fields as they are shown; the mouse wheel over
// a choice scrolls the form; closing a changed form without saving asks first.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/widgets/visuals/ui_icon.h"

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class LiquidHoverExpandButton;
class ModalRoute;
class ValidatingField;

class RegisterFormDialog;

// The frame a register form opens in: its title, icon, width and object name.
struct RegisterFormFrame {
  QString title;
  UiIcon icon;
  double width = 640;
  QString objectName;
};
// Opens the form that `make` builds in the shared dialog frame; true when an entry was stored.
QCoro::Task<std::optional<bool>> showRegisterForm(QWidget *context, RegisterFormFrame frame,
                                                  std::function<RegisterFormDialog *(ModalRoute *)> make);

// The scan action of a register form ("Wczytaj ze skanu").
LiquidHoverExpandButton *registerFormScanButton(std::function<void()> onPressed);
// The save action's label: "Zapisz" for an edit, "Dodaj" for a new entry.
QString registerFormSaveLabel(bool edit);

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
  QScrollArea *scrollArea() const { return scroll_; }
  // True when a field differs from what the form showed once opened.
  bool hasChanges() const;
  // Closing as "Anuluj", the frame's close button, Escape and a tap outside do: a changed form asks first.
  QCoro::Task<> requestClose();
  // The form's focusable inputs and buttons in the order they are shown.
  QList<QWidget *> inputsInVisualOrder() const;

 protected:
  // A heading and a column for the section's fields.
  QVBoxLayout *addSection(const QString &title);
  QVBoxLayout *formColumn() const { return column_; }
  // The banner shown while the shared form state says the save succeeded; its close button clears that.
  void addSuccessBanner(const QString &message);
  // Builds the actions (scan, cancel, save) and wires the shortcuts; call at the end of the derived constructor.
  void finishActions(const QString &saveLabel, QWidget *extraAction = nullptr);
  // Called with the dialog's result when it closes.
  void close(std::optional<bool> result);
  // What the form shows now counts as unchanged; call when the opening's defaults are in.
  void markPristine();
  // Tab order and the wheel over choices, for fields added after the actions.
  void settleInputs();

  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  // As tall as the fields (the frame caps it to the window), not the scroll area's small default.
  QSize sizeHint() const override;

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
  QStringList formValues() const;
  void revealFirstError(const QList<ValidatingField *> &failed);

  platform::state::ProviderContainer *container_;
  ModalRoute *route_;
  QScrollArea *scroll_;
  QVBoxLayout *column_;
  std::optional<QStringList> pristine_;
  bool asking_ = false;
  QPushButton *saveButton_ = nullptr;
  QPushButton *cancelButton_ = nullptr;
  bool saving_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
