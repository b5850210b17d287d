#pragma once

// The three-step booking of a Gregorian series: the intention's data, the
// planned thirty days with their collisions, and the saved summary.

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/intentions/gregorian/gregorian_series_scheduler.h"
#include "platform/state/provider_container.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace sarvel {

struct GregorianPriestChoice {
  QString id;
  QString label;  // title (or "ks."), first name, last name
};

class GregorianSeriesWizardDialog : public QWidget {
  Q_OBJECT
 public:
  GregorianSeriesWizardDialog(platform::state::ProviderContainer &container, std::optional<QDateTime> startDate,
                              QWidget *parent = nullptr);

  int step() const { return step_; }
  bool isSaved() const { return saved_; }
  bool isWorking() const { return working_; }
  const QString &seriesId() const { return seriesId_; }
  const QDateTime &startDate() const { return startDate_; }
  const std::vector<GregorianDayEntry> &plannedDays() const { return days_; }
  const std::vector<GregorianPriestChoice> &priests() const { return priests_; }

  // What "Drukuj kartę" hands the series to (the shared printouts take it
  // from here); tests put a recorder in its place.
  using PrintHook = std::function<void(GregorianSeriesWizardDialog &)>;
  static PrintHook &printHook();

  static QString newSeriesId();
  // "Średnie stypendium: ..." for a stipend text ("," read as ".").
  static QString stipendHelperText(const QString &stipend);
  static double stipendValue(const QString &stipend);
  static QString dayLabel(const QDate &day);

 private:
  QWidget *buildStep1Form();
  QWidget *buildStep2Schedule();
  QWidget *buildStep3Summary();
  void refresh();
  void refreshStepper();
  void refreshStart();
  void refreshTimes();
  void rebuildSchedule();
  void refreshSummary();
  bool validateForm();
  void closeDialog();
  void back();
  void forward();

  void watchPriests();
  // The hour chips of both panels: the parish's schedule's times from the
  // start day (weekdays; Sundays and the feasts that keep their order), the
  // usual hours when the parish has no schedule.
  QCoro::Task<> loadScheduleChips();
  void setChips(bool sunday, const QStringList &hours);
  QCoro::Task<> changeStartDate();
  QCoro::Task<> pickTimeModal(bool sunday);
  QCoro::Task<> pickSingleDayTime(int index);
  QCoro::Task<> changePriestForDay(int index);
  QCoro::Task<> generateSchedule();
  QCoro::Task<> resolveCollisions();
  QCoro::Task<> saveAllIntentions();
  void openPdfPreview();
  void resetForNewSeries();
  std::optional<QString> parishId() const;

  platform::state::ProviderContainer &container_;
  int step_ = 0;
  QDateTime startDate_;
  QString seriesId_;
  QString weekdayTime_ = QStringLiteral("07:00");
  QString sundayTime_ = QStringLiteral("08:00");
  std::optional<QString> celebrantId_;
  std::optional<QString> celebrantLabel_;
  bool paid_ = false;
  std::vector<GregorianDayEntry> days_;
  std::vector<GregorianPriestChoice> priests_;
  platform::state::Subscription priestsWatch_;
  bool working_ = false;
  bool saved_ = false;

  QLabel *seriesChip_;
  std::vector<QLabel *> stepChips_;
  QStackedWidget *pages_;
  QLineEdit *deceased_;
  QLineEdit *orderedBy_;
  QLabel *deceasedError_;
  QLabel *orderedByError_;
  QLabel *startLabel_;
  QLabel *endLabel_;
  QPushButton *weekdayTimeButton_;
  QPushButton *sundayTimeButton_;
  std::vector<QPushButton *> weekdayChips_;
  std::vector<QPushButton *> sundayChips_;
  QWidget *weekdayChipBox_ = nullptr;
  QWidget *sundayChipBox_ = nullptr;
  QComboBox *celebrant_;
  QLineEdit *stipend_;
  QLabel *stipendHint_;
  QCheckBox *paidBox_;
  QLabel *collisionSummary_;
  QPushButton *resolveButton_;
  QVBoxLayout *daysLayout_;
  QLabel *summary_;
  QPushButton *backButton_;
  QPushButton *cancelButton_;
  QPushButton *forwardButton_;
};

// Opens the wizard modally for the start date (tomorrow when none); true
// once a series has been saved.
QCoro::Task<bool> openGregorianSeriesWizard(QWidget *context, platform::state::ProviderContainer &container,
                                            std::optional<QDateTime> startDate = std::nullopt);

}  // namespace sarvel
