#pragma once

// The full-page editor of one schedule row ("/settings/masses/add" and
// "/settings/masses/:id/edit"); it never writes the row's name.

#include <QDateTime>
#include <QSet>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/masses/presentation/state/mass_schedule_draft.h"
#include "platform/state/provider_container.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace sarvel {

class MassFormPage : public QWidget {
  Q_OBJECT
 public:
  MassFormPage(platform::state::ProviderContainer &container, std::optional<QString> scheduleId,
               QWidget *parent = nullptr);
  bool isLoading() const { return loading_; }
  // Set once a save has ended the page.
  bool closedWithTrue() const { return closed_; }

 private:
  QCoro::Task<> loadForEdit();
  QCoro::Task<> pickTime();
  QCoro::Task<> pickDate(bool start);
  QCoro::Task<> save();
  void refresh();

  platform::state::ProviderContainer &container_;
  std::optional<QString> id_;
  MassScheduleDraft draft_;
  bool loading_ = false;
  bool closed_ = false;
  QStackedWidget *body_;
  QLabel *timeLabel_;
  QLabel *timeRequired_;
  QList<QPushButton *> dayChips_;
  QPushButton *fromButton_;
  QPushButton *toButton_;
  QCheckBox *enabledSwitch_;
};

}  // namespace sarvel
