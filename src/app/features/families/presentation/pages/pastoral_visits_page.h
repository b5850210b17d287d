#pragma once

// The page on which the office plans one day of pastoral visits: a street,
// an order, a day, a start, the minutes per household and the priest give
// the route with its duration and announcement; each household gets a visit
// status and a pastoral note, kept per parish and year, and an accepted
// visit is also recorded on the household's yearly card.

#include <QDateTime>
#include <QHash>
#include <QTime>
#include <QWidget>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/registers/ui/minister_choice.h"
#include "features/families/domain/entities/family.h"
#include "features/families/domain/services/koleda_route_planner.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QVBoxLayout;
class QHBoxLayout;

namespace sarvel::platform::state {
class ProviderContainer;
class WidgetRef;
}  // namespace sarvel::platform::state

namespace sarvel {

class PastoralVisitsPage : public QWidget {
  Q_OBJECT
 public:
  explicit PastoralVisitsPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~PastoralVisitsPage() override;

  // Distinct trimmed streets of the listed households, by their lower-case forms.
  static QStringList streetsOf(const std::vector<Family> &families);
  // The household as a stop of the route, with the page's status and note.
  static KoledaStop stopOf(const Family &family, const QString &chosenStreet,
                           const QHash<QString, KoledaVisitStatus> &statuses, const QHash<QString, QString> &notes);

  KoledaDayPlan plan() const;
  std::vector<KoledaStop> filteredStops() const;
  QString chosenStreet() const;
  void chooseStreet(const QString &street);
  void setStrategy(KoledaStreetStrategy strategy);
  void setDay(const QDate &day);
  void setStartTime(const QTime &time);
  void setMinutesPerFamily(int minutes);
  void setStatusFilter(std::optional<KoledaVisitStatus> status);
  const QHash<QString, KoledaVisitStatus> &statuses() const { return statuses_; }
  const QHash<QString, QString> &notes() const { return notes_; }

  QCoro::Task<> loadPersistedData(bool clear = false);
  // The signature of the plan: the parish priest (the main priest, else the
  // first of the parish's priests), the placeholder when none is recorded.
  static QString priestSignature(const std::vector<registers::MinisterOption> &priests);
  QCoro::Task<> loadParishPriest();
  QCoro::Task<> setStatus(QString familyId, KoledaVisitStatus status);
  QCoro::Task<> saveNote(QString familyId, QString text);
  QCoro::Task<> editNote(QString familyId, QString label, QString current);
  QCoro::Task<> exportCsv();
  void copyAnnouncement();

 private:
  void redraw();
  std::optional<QString> parishId() const;

  platform::state::ProviderContainer &container_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  std::optional<QString> street_;
  KoledaStreetStrategy strategy_ = KoledaStreetStrategy::oddsThenEvens;
  QDateTime day_;
  QTime start_ = QTime(16, 0);
  int minutes_ = 15;
  std::optional<KoledaVisitStatus> filter_;
  QHash<QString, KoledaVisitStatus> statuses_;
  QHash<QString, QString> notes_;
  QString signature_;

  QComboBox *streetBox_;
  QComboBox *strategyBox_;
  QLineEdit *priest_;
  QPushButton *dayButton_;
  QTimeEdit *startEdit_;
  QComboBox *minutesBox_;
  QHBoxLayout *cardsRow_;
  QLabel *familiesValue_;
  QLabel *durationValue_;
  QLabel *durationSubtitle_;
  QLabel *acceptedValue_;
  QLabel *absentValue_;
  QLabel *absentSubtitle_;
  QLabel *announcement_;
  QLineEdit *search_;
  std::vector<QPushButton *> chips_;
  QLabel *routeHeading_;
  QVBoxLayout *routeList_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
