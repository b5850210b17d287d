#pragma once

// The reminders of one day's intentions: for each, the SMS application with
// the reminder and the number found in the orderer's text or the notes, or
// the text copied.

#include <QDateTime>
#include <QWidget>
#include <qcoro/qcorotask.h>
#include <vector>

#include "platform/state/provider_container.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace sarvel {

// Declared only: a header with the intention record before the parish record
// breaks the latter's hashing helpers (see the notification service header).
struct Intention;

class DailyRemindersBatchDialog : public QWidget {
  Q_OBJECT
 public:
  DailyRemindersBatchDialog(platform::state::ProviderContainer &container, QDateTime day, QWidget *parent = nullptr);
  ~DailyRemindersBatchDialog() override;

  const QDateTime &selectedDate() const { return selectedDate_; }
  void setSelectedDate(const QDateTime &date);
  const std::vector<Intention> &shownIntentions() const { return intentions_; }
  bool isFetching() const { return fetching_; }

 private:
  void rebuild();
  QCoro::Task<> fetch();
  void showList();
  QString smsFor(const Intention &intention) const;
  QCoro::Task<> pickOtherDate();

  platform::state::ProviderContainer &container_;
  QDateTime selectedDate_;
  std::vector<Intention> intentions_;
  bool fetching_ = false;
  int generation_ = 0;
  QLabel *dateLabel_;
  QPushButton *today_;
  QPushButton *tomorrow_;
  QVBoxLayout *list_;
  std::vector<platform::state::ProviderSubscription> listens_;
};

QCoro::Task<> showDailyRemindersBatchDialog(QWidget *context, platform::state::ProviderContainer &container,
                                            QDateTime day);

}  // namespace sarvel
