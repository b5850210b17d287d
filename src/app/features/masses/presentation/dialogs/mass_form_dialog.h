#pragma once

// Adds or edits one row of the standing mass schedule. Closes its route with
// true after a save that ends it and with false through "Anuluj".

#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/masses/presentation/state/mass_schedule_draft.h"
#include "platform/state/provider_container.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace sarvel {

class MassFormDialog : public QWidget {
  Q_OBJECT
 public:
  MassFormDialog(platform::state::ProviderContainer &container, std::optional<QString> scheduleId,
                 QWidget *parent = nullptr);

  bool isLoading() const { return loading_; }
  const std::optional<QString> &time() const { return draft_.time; }
  const QSet<int> &selectedWeekdays() const { return draft_.weekdays; }
  std::optional<QString> errorText() const { return error_; }

  // Shows the dialog over the context and gives what it was closed with
  // (none when dismissed).
  static QCoro::Task<std::optional<bool>> open(QWidget *context, platform::state::ProviderContainer &container,
                                               std::optional<QString> scheduleId);

 private:
  QCoro::Task<> loadForEdit();
  QCoro::Task<> pickTime();
  QCoro::Task<> pickDate(bool start);
  QCoro::Task<> save(bool addNext);
  void close(bool value);
  void refresh();

  platform::state::ProviderContainer &container_;
  std::optional<QString> id_;
  MassScheduleDraft draft_;
  bool loading_ = false;
  bool saving_ = false;
  std::optional<QString> error_;

  QStackedWidget *body_;
  QPushButton *timeButton_;
  QLineEdit *name_;
  QList<QPushButton *> dayChips_;
  QPushButton *fromButton_;
  QPushButton *toButton_;
  QCheckBox *enabledSwitch_;
  QLabel *errorLabel_;
};

// The weekday chips' labels, Monday first, and their look.
QStringList massWeekdayChipLabels();
QString massWeekdayChipStyle();

}  // namespace sarvel
