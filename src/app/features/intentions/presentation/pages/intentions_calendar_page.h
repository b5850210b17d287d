#pragma once

// The intention book's page ("/intentions"): the header with the month
// navigation, search, paid filter, data menu and add button; the month grid
// with per-day intention counts; the day view of the selected day.

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>
#include <qcoro/qcorotask.h>

#include "core/registers/parish_record_dto.h"
#include "features/intentions/domain/entities/intention.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"

class QMenu;
class QGridLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace sarvel {

enum class PaidFilter;
class ElidedLabel;
class IntentionDayView;
class LiquidHoverExpandButton;
class LiquidSearchField;
class SavedViewsFilterBar;
struct SavedViewPreset;

class IntentionsCalendarPage : public QWidget {
 public:
  explicit IntentionsCalendarPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~IntentionsCalendarPage() override;

  // The page's flows; public so that tests can await them.
  QCoro::Task<> exportCsv();
  QCoro::Task<> importCsv();
  QCoro::Task<> downloadTemplate();
  // Scanned book pages: each recognised record added as an intention.
  QCoro::Task<> scanIntentionsOcr();
  QCoro::Task<> togglePaid(Intention intention);
  QCoro::Task<> deleteIntention(Intention intention);
  void openForm(QDateTime day, QString time, std::optional<Intention> intention = std::nullopt,
                bool autoStartDictation = false);

  // Shared services wired later (printouts, receipts, reminders, scan,
  // notices) all arrive here; the last request is kept.
  void onSharedServiceRequested(const QString &service);
  const QString &lastServiceRequest() const { return lastServiceRequest_; }
  // The intention the receipt starts from: the one last saved or acted on
  // through its card when it is on the selected day, else the selected day's
  // only intention; none otherwise.
  std::optional<Intention> chosenIntention() const;
  // The last feedback text shown by the page.
  const QString &feedbackLine() const { return feedback_; }
  QString monthTitle() const;
  // The presets of the saved-views bar: "all", "paid", "unpaid", named for the layout.
  static std::vector<SavedViewPreset> paidPresets(bool mobile);
  // The filter menu's item names, and the pill's label: "Filtruj" while nothing is filtered.
  static QString paidFilterName(PaidFilter filter);
  static QString paidFilterLabel(PaidFilter filter);
  static QString paidFilterSubtitle();
  // The delete question with the intention it deletes: its text, day and hour
  // (the delete button's question also says it cannot be taken back).
  static QString deletionQuestion(const Intention &intention, bool fromButton);
  // A card swiped to the left: the confirmation, then the deletion with undo.
  QCoro::Task<bool> deleteBySwipe(Intention intention);

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  platform::state::ProviderContainer &container() const { return ref_.container(); }
  std::optional<QString> chosenIntentionId_;
  void rebuild();
  void rebuildGrid();
  void rebuildDay();
  void showFeedback(const QString &message, bool undo = false, bool error = false);
  QCoro::Task<> loadScheduleTimes(QDateTime day);
  static QCoro::Task<> storeScanned(QPointer<IntentionsCalendarPage> self, platform::state::ProviderContainer *container,
                                    std::weak_ptr<bool> alive, QString parishId, std::vector<ParishRecordDto> records);
  QWidget *buildHeader();
  QWidget *buildDesktopHeader(QWidget *parent);
  QWidget *buildMobileHeader(QWidget *parent);
  void stepMonth(int months);
  void goToToday();
  void addAction();
  void refreshAfterUndo();

  platform::state::WidgetRef ref_;
  platform::system::Timer clock_;
  platform::system::Timer highlightEnd_;
  QString lastServiceRequest_;
  QString feedback_;
  QLabel *clockLabel_ = nullptr;
  QLabel *monthTitle_ = nullptr;
  QLabel *testMessage_ = nullptr;
  LiquidSearchField *search_ = nullptr;
  SavedViewsFilterBar *presets_ = nullptr;
  LiquidHoverExpandButton *filter_ = nullptr;
  QMenu *filterMenu_ = nullptr;
  QWidget *desktopHeader_ = nullptr;
  QWidget *mobileHeader_ = nullptr;
  QLabel *mobileClock_ = nullptr;
  QLabel *mobileMonthTitle_ = nullptr;
  QLineEdit *mobileSearch_ = nullptr;
  QStackedWidget *body_ = nullptr;
  QWidget *loading_ = nullptr;
  QLabel *error_ = nullptr;
  QWidget *loaded_ = nullptr;
  QWidget *grid_ = nullptr;
  QGridLayout *gridLayout_ = nullptr;
  QWidget *dayHolder_ = nullptr;
  IntentionDayView *dayView_ = nullptr;
  // Narrow windows: the tabs "Kalendarz" (grid and day) and "Lista" (the day as a list).
  QTabWidget *mobileTabs_ = nullptr;
  QWidget *calendarTab_ = nullptr;
  // The "Kalendarz" tab's bar between the grid and the day view: the selected day and an add button.
  QWidget *mobileDayBar_ = nullptr;
  ElidedLabel *mobileDayTitle_ = nullptr;
  QWidget *listHolder_ = nullptr;
  IntentionDayView *dayList_ = nullptr;
  void placeForWidth();
  // What the grid and the day view were last drawn from: an unchanged one is not drawn again.
  struct GridShown {
    QDate month, selected, today;
    QHash<QDate, int> counts;
    bool mobile = false;
    QString locale;  // the weekday names
    bool operator==(const GridShown &) const = default;
  };
  struct DayShown {
    QDate day;
    std::vector<Intention> intentions;
    // Generated masses get new ids on each load: a slot is its date and time.
    QList<QPair<QDateTime, QString>> masses;
    std::optional<QStringList> scheduleTimes;
    bool scheduleLoading = false;
    std::optional<QString> highlightedId;
    bool mobile = false;
    QString locale;  // the day's heading
    bool operator==(const DayShown &) const = default;
  };
  std::optional<GridShown> gridShown_;
  std::optional<DayShown> dayShown_;
  // The schedule's times of the selected day, for the day shown.
  QDate scheduleDay_;
  std::optional<QStringList> scheduleTimes_;
  bool scheduleLoading_ = false;
  bool mobile_ = false;
};

}  // namespace sarvel
