#pragma once

// The dialog in which the office writes a mass intention: a new one, the
// correction of one, or a series of 7 or 30 beginning on the dialog's day.

#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/ui/dictation_form_binder.h"
#include "data/local/tables/intention_types_table.h"
#include "features/intentions/data/services/intention_collision_detector.h"
#include "features/intentions/domain/entities/intention.h"
#include "features/intentions/domain/services/intention_series.h"
#include "features/masses/domain/entities/mass.h"
#include "platform/state/widget_ref.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace sarvel {

class AiFieldHighlight;
class InlineDictationButton;
class ModalRoute;

class IntentionFormDialog : public QWidget {
 public:
  struct Input {
    QDateTime selectedDay;
    QString initialTime;
    std::optional<Intention> intention;
    bool autoStartDictation = false;
  };

  IntentionFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                      QWidget *parent = nullptr);
  ~IntentionFormDialog() override;

  // Opens the dialog; true after a save, none when cancelled.
  static QCoro::Task<std::optional<bool>> show(QWidget *context, platform::state::ProviderContainer &container,
                                               Input input);

  bool isEditMode() const { return input_.intention.has_value(); }
  bool isInitialised() const { return initialised_; }
  QPushButton *saveButton() const { return save_; }
  QPushButton *cancelButton() const { return cancel_; }
  // Shared services that are wired later (dictation, scan, assistant, the
  // Gregorian wizard, the schedule form) all arrive here; the last request is kept.
  void onSharedServiceRequested(const QString &service);
  const QString &lastServiceRequest() const { return lastServiceRequest_; }
  // The text of the series summary, empty for a single intention.
  QString seriesSummary() const;
  IntentionCollisionResult lastCollision() const { return collision_; }

  // Dictation and scan deliver a field map; applying one remembers the form
  // as it was before the first of them, and one undo returns to it.
  void applyDictatedFields(const DictationFields &fields);
  void undoDictation();
  const QSet<QString> &dictatedKeys() const { return dictatedKeys_; }
  bool hasDictationSnapshot() const { return snapshot_.has_value(); }
  InlineDictationButton *dictationButton() const { return dictation_; }
  // The scan button: one recognised record fills the form as dictation does.
  QCoro::Task<> openOcrSheet();
  // "Autouzupełnianie": one sentence fills the form, without an undo.
  QCoro::Task<> showAiParserDialog();
  QCoro::Task<> openLiturgicalAssistant();

  static QString subtitleFor(const QDateTime &day, const QString &time);
  // The hour of each date of a series: its hour where a mass (stored or from
  // the schedules: the masses given) is said at it, else that day's nearest
  // mass; its hour on a day without any mass.
  static QStringList seriesMassTimes(const QList<QDateTime> &dates, const QString &time, const std::vector<Mass> &masses);
  // What the series' confirmation says of its days that have no mass at its
  // hour, the mass each goes to instead, and of the feast days among them,
  // whose order of masses may differ from the schedule's; empty when there
  // are none. A day without any mass keeps the hour and shows among the
  // intentions without a matching mass.
  static QString seriesMassNote(const QList<QDateTime> &dates, const QString &time, const std::vector<Mass> &masses);

 private:
  platform::state::ProviderContainer &container() const { return ref_.container(); }
  void initialise();
  void refresh();
  void rebuildTimes();
  void rebuildTypes();
  void rebuildPriests();
  void refreshCollision();
  void clearBanner();
  void refreshSeries();
  QCoro::Task<> loadDay();
  QCoro::Task<> checkCollision(QString time);
  QCoro::Task<> loadTypes();
  QCoro::Task<> saveCustomType();
  QCoro::Task<> onSave();
  void saveDictationSnapshot();
  void refreshHighlights();
  AiFieldHighlight *highlight(QWidget *child, QStringList keys, QWidget *parent);

  platform::state::WidgetRef ref_;
  ModalRoute *route_;
  Input input_;
  bool initialised_ = false;
  bool filling_ = false;
  bool seriesRunning_ = false;
  FormSeriesType seriesType_ = FormSeriesType::single;
  FormFrequency frequency_ = FormFrequency::daily;
  QString lastServiceRequest_;
  QSet<QString> dictatedKeys_;
  std::optional<QVariantMap> snapshot_;
  std::vector<std::pair<AiFieldHighlight *, QStringList>> highlights_;
  InlineDictationButton *dictation_ = nullptr;

  // The day's times: schedule and stored masses, those taken, the schedule's alone.
  std::optional<QStringList> combined_;
  QSet<QString> occupied_;
  QStringList schedule_;
  std::optional<QString> timesError_;
  IntentionCollisionResult collision_;
  QString collisionFor_;
  QString refusedTime_;  // a taken time the user chose, refused until another choice
  std::optional<std::vector<data::local::IntentionType>> types_;
  std::optional<QString> typesError_;
  bool customTypeOpen_ = false;

  QWidget *body_ = nullptr;
  QLabel *massInfo_ = nullptr;
  QComboBox *times_ = nullptr;
  QLabel *timesInfo_ = nullptr;
  QPushButton *addSchedule_ = nullptr;
  QWidget *banner_ = nullptr;
  QVBoxLayout *bannerLayout_ = nullptr;
  QLineEdit *description_ = nullptr;
  QLineEdit *orderedBy_ = nullptr;
  QLineEdit *amount_ = nullptr;
  QCheckBox *paid_ = nullptr;
  QCheckBox *recorded_ = nullptr;
  QComboBox *types_Box_ = nullptr;
  QLabel *typesError_Label_ = nullptr;
  QWidget *customType_ = nullptr;
  QLineEdit *customName_ = nullptr;
  QLabel *customError_ = nullptr;
  QComboBox *priests_ = nullptr;
  QWidget *series_ = nullptr;
  QWidget *frequencies_ = nullptr;
  QLabel *summary_ = nullptr;
  QPushButton *gregorianWizard_ = nullptr;
  QLabel *error_ = nullptr;
  QPushButton *save_ = nullptr;
  QPushButton *cancel_ = nullptr;
  std::vector<std::pair<QAbstractButton *, FormSeriesType>> seriesButtons_;
  std::vector<std::pair<QAbstractButton *, FormFrequency>> frequencyButtons_;
};

}  // namespace sarvel
