#pragma once

// The two forms of the first communion documents: the memorial certificate
// (FirstCommunionDialog: the child, the day, the parish, the celebrant and
// the baptism, typed in or taken from a baptism record) and the consent to
// first communion in another parish (FirstCommunionConsentDialog: typed in or
// taken from a first communion or a baptism record). Each closes with its
// data on Generate and with none otherwise; neither generates anything.

#include <QDate>
#include <QDateTime>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/printouts/domain/first_communion_print_data.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"
#include "platform/state/provider_container.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sarvel {

class RecordChooserField;

class FirstCommunionConsentDialog : public QWidget {
  Q_OBJECT
 public:
  FirstCommunionConsentDialog(platform::state::ProviderContainer &container, std::optional<FirstCommunion> record,
                              std::function<void(std::optional<FirstCommunionConsentData>)> done,
                              QWidget *parent = nullptr);
  static QCoro::Task<std::optional<FirstCommunionConsentData>> open(QWidget *context,
                                                                    platform::state::ProviderContainer &container,
                                                                    std::optional<FirstCommunion> record);

  // 0 typed by hand, 1 from the first communion register, 2 from the baptism register.
  int source() const { return source_; }
  void selectSource(int source);
  void onFirstCommunionSelected(const std::optional<FirstCommunion> &record);
  void onBaptismSelected(const std::optional<Baptism> &record);
  void submit();
  std::optional<QDate> birthDate() const { return birthDate_; }
  std::optional<QDate> baptismDate() const { return baptismDate_; }
  // Where the date pickers open.
  static QDate birthDateProposal(const std::optional<QDate> &date);
  static QDate baptismDateProposal(const std::optional<QDate> &date);

 private:
  void pickDate(bool birth);
  void showDates();
  platform::state::ProviderContainer &container_;
  std::function<void(std::optional<FirstCommunionConsentData>)> done_;
  QString language_;
  int source_ = 0;
  std::optional<QDate> birthDate_;
  std::optional<QDate> baptismDate_;
  std::vector<QAbstractButton *> sources_;
  RecordChooserField *communionChooser_;
  RecordChooserField *baptismChooser_;
  QLineEdit *childName_;
  QLabel *nameError_;
  QPushButton *birthDateButton_;
  QLineEdit *birthPlace_;
  QLineEdit *father_;
  QLineEdit *mother_;
  QLineEdit *address_;
  QPushButton *baptismDateButton_;
  QLineEdit *baptismParish_;
  QLineEdit *actNumber_;
  QLineEdit *destination_;
};

class FirstCommunionDialog : public QWidget {
  Q_OBJECT
 public:
  FirstCommunionDialog(platform::state::ProviderContainer &container,
                       std::function<void(std::optional<FirstCommunionData>)> done, QWidget *parent = nullptr);
  static QCoro::Task<std::optional<FirstCommunionData>> open(QWidget *context,
                                                             platform::state::ProviderContainer &container);

  void setRegisterMode(bool on);
  bool registerMode() const { return registerMode_; }
  void onBaptismSelected(const std::optional<Baptism> &record);
  void submit();
  const QDateTime &communionDate() const { return communionDate_; }
  std::optional<QDate> baptismDate() const { return baptismDate_; }
  // Where the baptism date picker opens: the date held, else 1 May nine years
  // before the communion's year, always within 1 January 1990 and today.
  static QDate baptismDateProposal(const std::optional<QDate> &date, const QDateTime &communion, const QDate &today);

 private:
  void pickCommunionDate();
  void pickBaptismDate();
  void showDates();
  platform::state::ProviderContainer &container_;
  std::function<void(std::optional<FirstCommunionData>)> done_;
  QString language_;
  bool registerMode_ = false;
  QDateTime communionDate_;
  std::optional<QDate> baptismDate_;
  QCheckBox *registerSwitch_;
  RecordChooserField *baptismChooser_;
  QLineEdit *childName_;
  QLabel *nameError_;
  QPushButton *communionDateButton_;
  QLineEdit *parish_;
  QLabel *parishError_;
  QLineEdit *celebrant_;
  QLineEdit *baptismPlace_;
  QPushButton *baptismDateButton_;
  QAbstractButton *baptismDateClear_;
};

}  // namespace sarvel
