/*
 * Builds the portal's home: parish and day, Gospel, next Mass, quick actions, the first prayers of
 * the wall and a quotation. The constructor creates all the cards once and keeps pointers to the
 * parts that change. After that rebuild() fills in parish and liturgy, rebuildPrayers() the
 * prayers and rebuildMassCard() the Mass times, each called when the data behind it changes. The
 * Mass schedule comes from the back end through loadSchedule(), a coroutine that may finish after
 * the page is gone or the parish has changed, so it checks both before it touches the page.
 * layOutGrid() fits the margins and the action cards to the width.
 */
#include "features/parishioner/presentation/pages/parishioner_dashboard_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/layout/outlined_card.h"
#include "core/widgets/motion/tap_scale.h"
#include "core/providers/supabase_provider.h"
#include "core/theme/app_theme.h"
#include "core/router/app_router.h"
#include "core/composition/shell_hooks.h"
#include "core/utils/ui_language.h"
#include "core/widgets/buttons/elided_label.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "l10n/generated/app_localizations.h"
#include "features/parishioner/domain/services/daily_liturgy_service.h"
#include "features/parishioner/presentation/dialogs/intention_request_dialog.h"
#include "features/parishioner/presentation/providers/community_prayer_notifier.h"
#include "platform/router/router.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {


// The default tint is an invalid QColor, which stands for no tint; of the cards here only the one
// with the quotation passes a colour.
QFrame *homeCard(QWidget *parent, const QString &name, const QColor &tint = QColor()) {
  return outlinedCard(parent, name, 16, tint);
}

// The Ignored policy keeps the text's length out of the layout's width, so a long title cannot
// push the page wider than the window. That matters because the horizontal scroll bar is switched
// off. In return the label has no claim to width and depends on what the layout gives it.
QLabel *homeLabel(QWidget *parent, const QString &name, const QString &style = QString()) {
  auto *l = new QLabel(parent);
  l->setObjectName(name);
  if (!style.isEmpty()) l->setStyleSheet(style);
  l->setMinimumWidth(0);
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  return l;
}

QLabel *homeChip(QWidget *parent, const QString &name, const QColor &fg, const QColor &bg) {
  auto *l = new QLabel(parent);
  l->setObjectName(name);
  l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 9px; padding: 3px 9px; font-weight: 600; }")
                       .arg(cssColor(fg), cssColor(bg)));
  return l;
}

// Labels made here are the ones that setElided() may be given.
ElidedLabel *elidedLabel(QWidget *parent, const QString &name, int lines, const QString &style = QString()) {
  auto *l = new ElidedLabel(QString(), lines, parent);
  l->setObjectName(name);
  if (!style.isEmpty()) l->setStyleSheet(style);
  return l;
}

// The label must come from elidedLabel(). The cast is not checked at run time, and a plain QLabel
// here would be undefined behaviour. The tooltip carries the full text, so that a name cut short
// can still be read.
void setElided(QLabel *label, const QString &text) {
  label->setToolTip(text);
  static_cast<ElidedLabel *>(label)->setFullText(text);
}

// Gives minutes below an hour and whole hours from there on, rounded to the nearest. 59 stays 59
// min; 89 gives (89 + 30) / 60 = 1 hour and 90 gives 120 / 60 = 2.
QString countdownText(int minutes) {
  if (minutes < 60)
    return QCoreApplication::translate("ParishionerDashboardPage", "Pozostało około %1 min").arg(minutes);
  const int hours = (minutes + 30) / 60;
  return QCoreApplication::translate("ParishionerDashboardPage", "Pozostało około %1 godz.").arg(hours);
}

}  // namespace

// Creates the widgets first, then subscribes, then fills them. The callbacks and the filling
// methods use the labels and layouts without a null test, so a new part has to be created above
// the first subscription.
ParishionerDashboardPage::ParishionerDashboardPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("ParishionerDashboardPage"));
  const QColor primary = currentTheme().scheme.primary;
  const QColor green(0x10, 0xB9, 0x81);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // With no way to scroll sideways, the content has to fit the width. The labels that ignore their
  // text's width and the grid's changing number of columns see to that.
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  outer->addWidget(scroll);
  auto *body = new QWidget(scroll);
  column_ = new QVBoxLayout(body);
  column_->setSpacing(16);
  scroll->setWidget(body);

  // Header.
  auto *header = homeCard(body, QStringLiteral("portalHeaderCard"));
  auto *hv = new QVBoxLayout(header);
  hv->setContentsMargins(18, 16, 18, 16);
  auto *top = new QHBoxLayout;
  auto *names = new QVBoxLayout;
  // The ElidedLabel is held here as a plain label pointer; rebuild() casts it back through
  // setElided().
  parishName_ = elidedLabel(header, QStringLiteral("portalParishName"), 1, QStringLiteral("font-size: 18px; font-weight: 700;"));
  parishPlace_ = elidedLabel(header, QStringLiteral("portalParishPlace"), 1);
  names->addWidget(parishName_);
  names->addWidget(parishPlace_);
  top->addWidget(new QLabel(QStringLiteral("⛪"), header));
  top->addLayout(names, 1);
  // Text and colours are fixed; rebuild() only decides whether the chip is seen.
  visitedChip_ = homeChip(header, QStringLiteral("visitedParishChip"), QColor(0x92, 0x40, 0x0E), QColor(0xFE, 0xF3, 0xC7));
  visitedChip_->setText(QCoreApplication::translate("ParishionerDashboardPage", "Parafia odwiedzana"));
  top->addWidget(visitedChip_, 0, Qt::AlignTop);
  hv->addLayout(top);
  auto *line = new QFrame(header);
  line->setFrameShape(QFrame::HLine);
  hv->addWidget(line);
  auto *dateRow = new QHBoxLayout;
  date_ = homeLabel(header, QStringLiteral("portalDate"));
  dateRow->addWidget(date_, 1);
  colour_ = homeChip(header, QStringLiteral("vestmentsChip"), primary, withOpacity(primary, 0.12));
  dateRow->addWidget(colour_);
  hv->addLayout(dateRow);
  dayTitle_ = homeLabel(header, QStringLiteral("portalDayTitle"), QStringLiteral("color: %1; font-weight: 600;").arg(cssColor(primary)));
  dayTitle_->setWordWrap(true);
  hv->addWidget(dayTitle_);
  column_->addWidget(header);

  // Gospel.
  auto *gospel = homeCard(body, QStringLiteral("portalGospelCard"));
  auto *gv = new QVBoxLayout(gospel);
  gv->setContentsMargins(18, 16, 18, 16);
  auto *gTop = new QHBoxLayout;
  auto *gTexts = new QVBoxLayout;
  gTexts->addWidget(new QLabel(QCoreApplication::translate("ParishionerDashboardPage", "Słowo Boże na dziś"), gospel));
  gospelReference_ = homeLabel(gospel, QStringLiteral("portalGospelReference"), QStringLiteral("font-weight: 700;"));
  gTexts->addWidget(gospelReference_);
  gTop->addLayout(gTexts, 1);
  auto *readings = new QPushButton(QCoreApplication::translate("ParishionerDashboardPage", "Wszystkie czytania"), gospel);
  readings->setObjectName(QStringLiteral("allReadingsButton"));
  readings->setFlat(false);
  connect(readings, &QPushButton::clicked, this, [this] { go(QStringLiteral("/parishioner/readings")); });
  gTop->addWidget(readings, 0, Qt::AlignTop);
  gv->addLayout(gTop);
  gospelText_ = elidedLabel(gospel, QStringLiteral("portalGospelText"), 4);
  gv->addWidget(gospelText_);
  column_->addWidget(gospel);

  // Next Mass and confession, from the parish's schedule.
  auto *mass = homeCard(body, QStringLiteral("portalMassCard"));
  auto *mv = new QVBoxLayout(mass);
  mv->setContentsMargins(18, 16, 18, 16);
  auto *mTitle = new QLabel(QStringLiteral("🕒 ") + QCoreApplication::translate("ParishionerDashboardPage", "Najbliższa Msza Święta i Spowiedź"),
                            mass);
  mTitle->setStyleSheet(QStringLiteral("font-weight: 700;"));
  mTitle->setWordWrap(true);
  mv->addWidget(mTitle);
  auto *cols = new QHBoxLayout;
  auto *left = new QVBoxLayout;
  left->addWidget(new QLabel(QCoreApplication::translate("ParishionerDashboardPage", "Najbliższa Msza"), mass));
  massTime_ = homeLabel(mass, QStringLiteral("portalMassTime"), QStringLiteral("font-weight: 700; color: %1;").arg(cssColor(primary)));
  massTime_->setWordWrap(true);
  massCountdown_ = homeLabel(mass, QStringLiteral("portalMassCountdown"), QStringLiteral("color: %1;").arg(cssColor(green.darker(130))));
  massCountdown_->setWordWrap(true);
  left->addWidget(massTime_);
  left->addWidget(massCountdown_);
  auto *right = new QVBoxLayout;
  right->addWidget(new QLabel(QCoreApplication::translate("ParishionerDashboardPage", "Spowiedź Święta"), mass));
  confessionTime_ = homeLabel(mass, QStringLiteral("portalConfessionTime"), QStringLiteral("font-weight: 700;"));
  confessionNote_ = homeLabel(mass, QStringLiteral("portalConfessionNote"));
  confessionNote_->setWordWrap(true);
  right->addWidget(confessionTime_);
  right->addWidget(confessionNote_);
  cols->addLayout(left, 1);
  cols->addLayout(right, 1);
  mv->addLayout(cols);
  column_->addWidget(mass);

  // Quick actions.
  auto *section = new QLabel(QCoreApplication::translate("ParishionerDashboardPage", "Szybkie sprawy parafialne"),
                             body);
  section->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700;"));
  column_->addWidget(section);
  grid_ = new QWidget(body);
  grid_->setObjectName(QStringLiteral("portalQuickActions"));
  gridLayout_ = new QGridLayout(grid_);
  gridLayout_->setContentsMargins(0, 0, 0, 0);
  gridLayout_->setSpacing(12);
  struct Action {
    const char *name, *glyph;
    QString title, subtitle;
    std::function<void()> run;
  };
  // The actions may run long after this constructor, so they hold a QPointer and test it before
  // using the page.
  QPointer<ParishionerDashboardPage> self(this);
  const std::vector<Action> actions = {
      {"quickOrderIntention", "📅", QCoreApplication::translate("ParishionerDashboardPage", "Zamów intencję"),
       QCoreApplication::translate("ParishionerDashboardPage", "Msza święta"),
       [self] {
         if (!self) return;
         // The lambda captures nothing on purpose to its lifetime: page and container come in as
         // parameters, which a coroutine copies into its own frame. Captures would live in the
         // lambda object, and that is gone as soon as the click handler returns, while the
         // coroutine is still waiting for the dialog.
         auto order = [](QPointer<ParishionerDashboardPage> page, ProviderContainer *c) -> QCoro::Task<> {
           auto opening = showIntentionRequestDialog(page, *c);
           const auto stored = co_await opening;
           // The page is tested again, because it can be destroyed while the dialog is open. A
           // dialog closed without a request gives none, and then no notice is shown.
           if (page && stored)
             if (const auto &toast = shellHooks().showToast)
               toast(ToastKind::success,
                     QCoreApplication::translate("ParishionerDashboardPage", "Prośba o intencję trafiła do kancelarii parafialnej."),
                     4000);
         };
         // A click handler cannot wait for the dialog, so the task is left to run by itself.
         platform::state::detach(order(self, &self->container_));
       }},
      {"quickPrayerWall", "♡", QCoreApplication::translate("ParishionerDashboardPage", "Ściana modlitwy"),
       QCoreApplication::translate("ParishionerDashboardPage", "Dołącz do intencji"),
       [self] {
         if (self) self->go(QStringLiteral("/parishioner/prayer-wall"));
       }},
      {"quickSacraments", "📄", QCoreApplication::translate("ParishionerDashboardPage", "Moje sakramenty"),
       QCoreApplication::translate("ParishionerDashboardPage", "Zaświadczenia"),
       [self] {
         if (self) self->go(QStringLiteral("/parishioner/sacraments"));
       }},
      // The offerings page is the office's book of offerings, not a way to give.
      {"quickOffering", "🤲", QCoreApplication::translate("ParishionerDashboardPage", "Wirtualna taca"),
       QCoreApplication::translate("ParishionerDashboardPage", "Wsparcie parafii"),
       [self] {
         if (!self) return;
         // The text is kept on the page before the hook is tested, so it is recorded even when no
         // toast can be shown.
         self->lastNotice_ = QCoreApplication::translate("ParishionerDashboardPage", "Ofiarę na rzecz parafii złożysz w kancelarii parafialnej lub przelewem na konto parafii.");
         if (const auto &toast = shellHooks().showToast) toast(ToastKind::info, self->lastNotice_, 5000);
       }},
  };
  for (const Action &a : actions) {
    auto *card = homeCard(nullptr, QStringLiteral("quickActionCard"));
    auto *cv = new QVBoxLayout(card);
    cv->setContentsMargins(14, 12, 14, 12);
    // The glyphs are several bytes long in UTF-8 and have to be decoded as such, while the object
    // names below are plain ASCII, for which Latin-1 is enough.
    cv->addWidget(new QLabel(QString::fromUtf8(a.glyph), card));
    auto *t = homeLabel(card, QStringLiteral("quickActionTitle"), QStringLiteral("font-weight: 700;"));
    t->setText(a.title);
    auto *s = homeLabel(card, QStringLiteral("quickActionSubtitle"), QStringLiteral("font-size: 11px;"));
    s->setText(a.subtitle);
    cv->addWidget(t);
    cv->addWidget(s);
    cv->addStretch(1);
    // Gets its own copy of the function, as the list of actions ends with the constructor. The
    // card is made without a parent and handed over here.
    auto *tap = new TapScale(card, a.run, TapScale::kDefaultPressedScale, grid_);
    tap->setObjectName(QString::fromLatin1(a.name));
    // The order in this list is the order on the grid. The cards are not placed yet; layOutGrid()
    // does that.
    actions_.push_back(tap);
  }
  column_->addWidget(grid_);

  // The prayer wall's first two.
  auto *wall = homeCard(body, QStringLiteral("portalPrayerSection"));
  auto *wv = new QVBoxLayout(wall);
  wv->setContentsMargins(18, 16, 18, 16);
  auto *wTop = new QHBoxLayout;
  auto *wTitle = new QLabel(QStringLiteral("♥ ") + QCoreApplication::translate("ParishionerDashboardPage", "Ściana modlitwy wspólnoty"),
                            wall);
  wTitle->setStyleSheet(QStringLiteral("font-weight: 700;"));
  wTitle->setWordWrap(true);
  wTop->addWidget(wTitle, 1);
  auto *all = new QToolButton(wall);
  all->setObjectName(QStringLiteral("allPrayersButton"));
  all->setText(QCoreApplication::translate("ParishionerDashboardPage", "Wszystkie intencje"));
  all->setAutoRaise(true);
  connect(all, &QToolButton::clicked, this, [this] { go(QStringLiteral("/parishioner/prayer-wall")); });
  wTop->addWidget(all);
  wv->addLayout(wTop);
  // Has to hang in the wall card's layout before rebuildPrayers() runs, which takes the parent for
  // its rows from it.
  prayers_ = new QVBoxLayout;
  wv->addLayout(prayers_);
  column_->addWidget(wall);

  // Thought of the day.
  auto *thought = homeCard(body, QStringLiteral("portalThoughtCard"), primary);
  auto *tv = new QVBoxLayout(thought);
  tv->setContentsMargins(18, 16, 18, 16);
  auto *mark = new QLabel(QStringLiteral("❝"), thought);
  mark->setStyleSheet(QStringLiteral("font-size: 28px; color: %1;").arg(cssColor(primary)));
  tv->addWidget(mark);
  quote_ = homeLabel(thought, QStringLiteral("portalQuote"), QStringLiteral("font-style: italic;"));
  quote_->setWordWrap(true);
  quoteAuthor_ = homeLabel(thought, QStringLiteral("portalQuoteAuthor"), QStringLiteral("color: %1;").arg(cssColor(primary)));
  tv->addWidget(quote_);
  tv->addWidget(quoteAuthor_);
  column_->addWidget(thought);
  column_->addStretch(1);

  // The wall affects only the prayer rows, so the rest of the page is left alone when someone
  // prays or posts.
  wallSub_ = container_.listen(communityPrayerNotifierProvider, [self](const auto &, const auto &) {
    if (self) self->rebuildPrayers();
  });
  // Another parish has other Mass times, so the schedule is asked for again as well. The name and
  // place do not wait for the answer.
  parishSub_ = container_.listen(activeVisitedParishProvider, [self](const auto &, const auto &) {
    if (self) {
      self->rebuild();
      self->loadSchedule();
    }
  });
  liturgySub_ = container_.listen(todayLiturgyProvider, [self](const auto &, const auto &) {
    if (self) self->rebuild();
  });
  // At this point schedule_ is still unset, so the Mass card first says that the times are
  // loading. loadSchedule() comes after it and replaces that text when the answer arrives.
  rebuild();
  rebuildPrayers();
  loadSchedule();
  layOutGrid();
}

void ParishionerDashboardPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  layOutGrid();
}

// Sets the side margins at every call, and arranges the cards only when the number of columns
// changes. The number must be at least 1, since it is used as a divisor below.
void ParishionerDashboardPage::layOutGrid() {
  const int margin = sideMarginFor(width());
  column_->setContentsMargins(margin, 20, margin, 24);
  const int columns = gridColumnsFor(width() - 2 * margin);
  // False on the first call, when the grid is still empty. Without this test a first column count
  // equal to the initial columns_ would leave the cards unplaced.
  const bool placed = gridLayout_->count() == int(actions_.size());
  if (placed && columns == columns_) return;
  columns_ = columns;
  // Takes the cards out of the layout without deleting them; they remain children of the grid and
  // are added again at their new places.
  for (QWidget *a : actions_) gridLayout_->removeWidget(a);
  // Fills row by row. With four actions in three columns the last one, index 3, goes to row 1,
  // column 0.
  for (int i = 0; i < int(actions_.size()); ++i) gridLayout_->addWidget(actions_[i], i / columns, i % columns);
  // Columns no longer in use must go back to 0. A QGridLayout keeps its columns after they are
  // emptied, and after a change from four to two the old stretch would still claim half the width.
  for (int c = 0; c < 4; ++c) gridLayout_->setColumnStretch(c, c < columns ? 1 : 0);
  // Cards 1.35 times as wide as high.
  const int cardWidth = ((width() - 2 * margin) - 12 * (columns - 1)) / columns;
  // The 12 in the width above is the spacing set on the grid in the constructor, so the two change
  // together. With 360 pixels between the margins and two columns, a card is (360 - 12) / 2 = 174
  // wide and at least 128 high. Cards narrower than 98 pixels stop at 72.
  for (QWidget *a : actions_) a->setMinimumHeight(qMax(72, int(cardWidth / 1.35)));
}

// Fills in what depends on the parish or the day. It ends with the Mass card, whose texts are
// worked out against the clock at that moment.
void ParishionerDashboardPage::rebuild() {
  const auto home = container_.read(parishionerHomeParishProvider);
  const auto visited = container_.read(activeVisitedParishProvider);
  setElided(parishName_, visited.name);
  setElided(parishPlace_, visited.city + QStringLiteral(" • ") + visited.diocese);
  visitedChip_->setVisible(visited.name != home.name);
  const DailyLiturgyContent day = container_.read(todayLiturgyProvider);
  // Follows the interface's language, unlike the date on the readings page, which is always
  // Polish.
  const QLocale locale(l10n().localeName());
  date_->setText(locale.toString(platform::system::nowUtc().toLocalTime().date(), QStringLiteral("dddd, d MMMM yyyy")));
  colour_->setText(QCoreApplication::translate("ParishionerDashboardPage", "Szaty: %1").arg(day.colorName));
  dayTitle_->setText(day.dayTitle);
  gospelReference_->setText(day.gospelReference);
  // Set directly and not through setElided(), which would put the whole passage into a tooltip.
  static_cast<ElidedLabel *>(gospelText_)->setFullText(day.gospelText);
  quote_->setText(day.quoteText);
  quoteAuthor_->setText(day.quoteAuthor);
  rebuildMassCard();
}

// Takes over the list and clears an earlier failure. An empty list counts as an answer: the card
// then refers to the parish office and no longer says that it is loading.
void ParishionerDashboardPage::setMassSchedule(std::vector<ParishMassScheduleEntry> schedule) {
  schedule_ = std::move(schedule);
  scheduleFailed_ = false;
  rebuildMassCard();
}

// Starts loading the visited parish's schedule and returns at once. The result is applied later,
// by setMassSchedule() or, on failure, through scheduleFailed_.
void ParishionerDashboardPage::loadSchedule() {
  QPointer<ParishionerDashboardPage> self(this);
  // As with the order action, everything the coroutine needs is a parameter. The parish id is a
  // copy of the one asked for, so it can be compared when the answer arrives.
  auto load = [](QPointer<ParishionerDashboardPage> page, ProviderContainer *c, QString parishId) -> QCoro::Task<> {
    std::vector<ParishMassScheduleEntry> schedule;
    bool failed = false;
    try {
      // This shared pointer stays in the coroutine's frame during the wait and keeps alive the
      // client whose raw pointer the loader was given.
      std::shared_ptr<platform::backend::SupabaseClient> client = c->read(supabaseProvider);
      auto loading = loadParishMassSchedule(client.get(), parishId);
      schedule = co_await loading;
    } catch (...) {
      // Any exception ends here as a flag, so nothing is thrown out of the detached task.
      failed = true;
    }
    // The page is tested first, and the container is read only if it still lives. The second test
    // drops late answers: if the user moves from parish A to B while A's schedule is loading, A's
    // answer finds B's id and is discarded, and B's own request fills the card.
    if (!page || c->read(activeVisitedParishProvider).parishId != parishId) co_return;
    if (failed) {
      page->scheduleFailed_ = true;
      page->rebuildMassCard();
    } else {
      page->setMassSchedule(std::move(schedule));
    }
  };
  // The id is read here, before the task starts, and so belongs to the parish visited at the time
  // of the call.
  platform::state::detach(load(self, &container_, container_.read(activeVisitedParishProvider).parishId));
}

// Chooses between three states: no times known, a Mass still to come today, or none left today.
// Each branch sets all four labels, so nothing from an earlier state stays behind; a new branch
// has to do the same.
void ParishionerDashboardPage::rebuildMassCard() {
  const QString note = QCoreApplication::translate("ParishionerDashboardPage", "30 minut przed Mszą");
  if (!schedule_ || schedule_->empty()) {
    // Unset without a failure means that the answer is still awaited. Unset after a failure and an
    // empty schedule share the other text, which sends the reader to the parish office.
    massTime_->setText(!schedule_ && !scheduleFailed_
                           ? QCoreApplication::translate("ParishionerDashboardPage", "Wczytywanie godzin Mszy…")
                           : QCoreApplication::translate("ParishionerDashboardPage", "Godziny Mszy poda kancelaria parafii"));
    massCountdown_->clear();
    confessionTime_->setText(QStringLiteral("—"));
    confessionNote_->setText(note);
    return;
  }
  // Read once, so that the search for the next Mass and the countdown work from the same moment.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  if (const auto next = nextMassOn(*schedule_, now)) {
    const QString at = next->toString(QStringLiteral("HH:mm"));
    massTime_->setText(QCoreApplication::translate("ParishionerDashboardPage", "Dzisiaj o %1").arg(at));
    // Whole minutes, with the seconds cut off: at 17:30:30 a Mass at 18:00 is 1770 seconds away
    // and shows as 29 min. At 14:20:30 it is 219 minutes away, which countdownText() rounds to 4
    // hours. The lower limit of 0 keeps a negative number off the card.
    massCountdown_->setText(countdownText(qMax(0, int(now.time().secsTo(*next) / 60))));
    // The confession time is not taken from the schedule but counted back from the Mass: for 18:00
    // the card shows 17:30 to 18:00. The note above names the same 30 minutes, so both have to
    // change together.
    const QString from = next->addSecs(-30 * 60).toString(QStringLiteral("HH:mm"));
    confessionTime_->setText(QCoreApplication::translate("ParishionerDashboardPage", "%1 do %2").arg(from, at));
    confessionNote_->setText(note);
    return;
  }
  massTime_->setText(QCoreApplication::translate("ParishionerDashboardPage", "Dzisiaj nie ma już Mszy"));
  // Looks one day ahead and no further. The first entry may only be taken from a list that is not
  // empty; otherwise the line stays blank.
  const QStringList tomorrow = massTimesOn(*schedule_, now.date().addDays(1));
  massCountdown_->setText(tomorrow.isEmpty() ? QString()
                                             : QCoreApplication::translate("ParishionerDashboardPage", "Jutro o %1").arg(tomorrow.first()));
  confessionTime_->setText(QStringLiteral("—"));
  confessionNote_->setText(note);
}

// Shows the first two requests in the provider's order; the button in the card's header leads to
// the rest. An empty wall leaves the card with its header only.
void ParishionerDashboardPage::rebuildPrayers() {
  // The old rows are removed first, or each change of the wall would add two more.
  clearLayoutNow(prayers_);
  const std::vector<CommunityPrayerRequest> wall = container_.read(communityPrayerNotifierProvider);
  QWidget *host = prayers_->parentWidget();
  const QColor primary = currentTheme().scheme.primary;
  for (std::size_t i = 0; i < wall.size() && i < 2; ++i) {
    const CommunityPrayerRequest &r = wall[i];
    auto *row = new QWidget(host);
    row->setObjectName(QStringLiteral("portalPrayer"));
    auto *rv = new QVBoxLayout(row);
    rv->setContentsMargins(0, 6, 0, 6);
    auto *top = new QHBoxLayout;
    auto *who = homeLabel(row, QStringLiteral("portalPrayerAuthor"), QStringLiteral("font-weight: 700;"));
    who->setText(r.isAnonymous ? QCoreApplication::translate("ParishionerDashboardPage", "Anonimowo") : r.authorName);
    top->addWidget(who, 1);
    auto *chip = new QToolButton(row);
    chip->setObjectName(QStringLiteral("portalPrayChip"));
    chip->setAutoRaise(true);
    const int praying = r.prayerCount;
    // The count is passed as the number for %n, which Qt both inserts and uses to choose the
    // plural form in a loaded translation.
    chip->setText((r.hasPrayed ? QStringLiteral("♥ ") : QStringLiteral("♡ ")) +
                  QCoreApplication::translate("ParishionerDashboardPage", "%n osób modli się", nullptr, praying));
    chip->setStyleSheet(QStringLiteral("QToolButton { color: %1; }").arg(cssColor(r.hasPrayed ? primary : QColor(0x6B, 0x72, 0x80))));
    // A copy, since r points into a vector that ends with this method while the click comes later.
    const QString id = r.id;
    ProviderContainer *c = &container_;
    connect(chip, &QToolButton::clicked, this, [c, id] { c->notifier(communityPrayerNotifierProvider).prayForRequest(id); });
    top->addWidget(chip);
    rv->addLayout(top);
    auto *text = new QLabel(r.content, row);
    text->setWordWrap(true);
    rv->addWidget(text);
    prayers_->addWidget(row);
  }
}

// Does nothing when there is no router, so the buttons and actions can call it without a test of
// their own.
void ParishionerDashboardPage::go(const QString &location) {
  if (auto router = container_.read(routerProvider)) router->go(location);
}

}  // namespace sarvel
