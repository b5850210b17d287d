// The intentions page's geometry and redraws: the desktop header's one row
// (actions, clock, month navigation) from narrow to wide, the cards of a
// narrow window inside its width, and the grid and the day view kept when
// nothing they show has changed.

#include "intentions_page_fixture.h"
#include "support/polish_texts.h"
#include "support/contrast.h"
#include "support/applied_theme.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "core/widgets/buttons/elided_label.h"
#include "features/intentions/presentation/widgets/intention_day_view.h"
#include "core/theme/app_theme.h"
#include "l10n/generated/app_localizations.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class IntentionsPageLayout : public IntentionsPageTest {
 public:
  // Window and page are sized together, and events settle so that positions read afterwards belong
  // to the new size.
  void resizeTo(int width, int height = 900) {
    window.resize(width, height);
    page->resize(window.size());
    settleEvents();
  }
  // Page coordinates make widgets with different parents comparable. A QRect's right() is its last
  // pixel: 100 wide from 0 ends at 99.
  QRect inPage(QWidget *w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); }
  // Returns null for a day the grid does not show. The pointer is also used to tell a kept cell
  // from a new one.
  QWidget *cell(const QDate &day) {
    return page->findChild<QWidget *>(QStringLiteral("calendarDay_") + day.toString(Qt::ISODate));
  }
  // Every change of the calendar's state, counted.
  int stateChanges = 0;
  platform::state::ProviderSubscription counting;
  // Counts from this call on, so the first load in SetUp is not in the number.
  void countStateChanges() {
    counting = container->listen(intentionCalendarStateProvider,
                                 [this](const std::optional<IntentionCalendarState> &, const IntentionCalendarState &) {
                                   ++stateChanges;
                                 });
  }
};

const char *const kLayoutHeaderActions[] = {"intentionsSearch",          "intentionsPaidFilter",
                                            "intentionsPrintButton",     "intentionsDataMenuButton",
                                            "intentionsRemindersButton", "intentionsDictateButton",
                                            "intentionsAddButton"};
// The order matters: these are checked from left to right, each one beyond the right edge of the
// one before. The list of actions above may stand in any order.
const char *const kLayoutHeaderRight[] = {"intentionsPreviousMonth", "intentionsMonthTitle", "intentionsNextMonth",
                                          "intentionsToday", "undoRedoBar"};

// Takes every item's rectangle in page coordinates, checks its side of the clock, then compares
// all rectangles with each other.
TEST_F(IntentionsPageLayout, TheDesktopHeaderIsOneRowOfActionsClockAndMonthAtEveryWidth) {
  // One page goes through all widths from wide to narrow, so each layout is reached by shrinking
  // the previous one.
  for (const int width : {1400, 1000, 800, 700, 600}) {
    SCOPED_TRACE(width);
    resizeTo(width);
    ASSERT_TRUE(in<QWidget>(page, "intentionsHeader")->isVisible());
    EXPECT_LE(page->minimumSizeHint().width(), width) << "the page asks for no more than the window";
    // The clock with its icon.
    const QRect clock = inPage(in<QWidget>(page, "intentionsClock")) | inPage(in<QWidget>(page, "intentionsClockIcon"));
    const QRect actions = inPage(in<QWidget>(page, "intentionsHeaderActions"));
    // The clock goes in first, so in the overlap messages item 0 is the clock, 1 to 7 are the
    // actions and 8 to 12 the right-hand items, provided none is missing.
    QList<QRect> placed{clock};
    for (const char *name : kLayoutHeaderActions) {
      auto *w = in<QWidget>(page, name);
      // The lookup has already reported the missing widget; the remaining ones are still checked.
      if (!w) continue;
      ASSERT_TRUE(w->isVisible()) << name;
      const QRect r = inPage(w);
      EXPECT_TRUE(actions.contains(r)) << name << " stays inside the wrapping group";
      EXPECT_LT(r.right(), clock.left()) << name << " left of the clock";
      placed << r;
    }
    // The right edge reached so far. It starts at the clock and moves on with each item, which
    // proves order and separation in one comparison.
    int last = clock.right();
    for (const char *name : kLayoutHeaderRight) {
      auto *w = in<QWidget>(page, name);
      if (!w) continue;
      const QRect r = inPage(w);
      EXPECT_GT(r.left(), last) << name << " follows on the right";
      // Sharing a row means overlapping in height, not equal tops, because the items may differ in
      // height: a button from 5 to 37 is on the row of a clock from 10 to 30.
      EXPECT_TRUE(r.top() <= clock.bottom() && r.bottom() >= clock.top()) << name << " on the clock's row";
      EXPECT_LE(r.right(), page->width()) << name << " is not cut";
      last = r.right();
      placed << r;
    }
    EXPECT_TRUE(clock.top() <= actions.bottom() && clock.bottom() >= actions.top()) << "the clock sits beside the actions";
    // With b starting after a, each pair is compared once: 13 rectangles give 78 pairs.
    for (int a = 0; a < placed.size(); ++a)
      for (int b = a + 1; b < placed.size(); ++b)
        EXPECT_FALSE(placed[a].intersects(placed[b])) << "items " << a << " and " << b << " overlap";
    // The row sits above the presets, not on them.
    EXPECT_LT(actions.bottom(), inPage(in<QWidget>(page, "intentionsPresets")).top());
    // Checked only at the widest size, because the actions may wrap onto more lines in a narrower
    // window.
    if (width == 1400) {
      int rowTop = INT_MAX, rowBottom = 0;
      for (const char *name : kLayoutHeaderActions) {
        // The lowest top and the highest bottom of all actions span the whole group, so a second
        // line would add its height to the difference.
        rowTop = std::min(rowTop, inPage(in<QWidget>(page, name)).top());
        rowBottom = std::max(rowBottom, inPage(in<QWidget>(page, name)).bottom());
      }
      EXPECT_LT(rowBottom - rowTop, 60) << "wide: the actions take one line";
      // Each gap runs from the clock with its icon to the nearest neighbour on that side. Gaps of
      // 100 and 125 pass as centred, 100 and 135 do not.
      const int gapLeft = clock.left() - actions.right(), gapRight = inPage(in<QWidget>(page, "intentionsPreviousMonth")).left() - clock.right();
      EXPECT_LE(std::abs(gapLeft - gapRight), 30) << "the clock in the middle between the groups";
    }
    render(page, QStringLiteral("intentions/header_%1.png").arg(width));
  }
}

TEST_F(IntentionsPageLayout, NarrowWindowsKeepEveryCardInsideTheirWidth) {
  Intention longOne = intention("long-one", QDateTime(today(), QTime(0, 0), Qt::LocalTime), "08:00");
  // Twelve repeats force many lines, and the last word has no space to break at, so a label that
  // wraps only between words would push the card wider.
  longOne.description = QStringLiteral("Za śp. ") + QString(QStringLiteral("Władysława, Stanisławę i Bronisławę z rodu ")).repeated(12) +
                        QStringLiteral("Nieprzerwanywyrazbezspacjiktórysięniemieścinawetwjednejlinii");
  longOne.orderedBy = QStringLiteral("Rodzina Wiśniewskich-Grzegorzewskich z Nowego Miasta nad Pilicą");
  longOne.amount = 150;
  ASSERT_TRUE(await(repository->addIntention(longOne)).isSuccess());
  // The row is added after the page has loaded, so its card has to arrive through the page's own
  // update before anything is measured.
  ASSERT_TRUE(processEventsUntil([&] { return dayView() && dayView()->findChild<QWidget *>("intentionCard_long-one"); }));
  resizeTo(420, 1100);
  ASSERT_TRUE(in<QWidget>(page, "intentionsMobileHeader")->isVisible());
  EXPECT_LE(page->minimumSizeHint().width(), 420);
  auto *tabs = in<QTabWidget>(page, "intentionsMobileTabs");
  // Tab 0 holds the calendar with the day view, tab 1 the list. Both must show the same day's
  // cards within the same width.
  for (const int tab : {0, 1}) {
    SCOPED_TRACE(tab);
    tabs->setCurrentIndex(tab);
    settleEvents();
    QWidget *root = in<QWidget>(page, tab == 0 ? "intentionDayView" : "intentionDayList");
    ASSERT_NE(root, nullptr);
    auto *scroll = root->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    // A scroll bar's maximum is what does not fit, so 0 means the content is no wider than the
    // viewport.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways";
    const QRect viewport(scroll->viewport()->mapTo(page, QPoint(0, 0)), scroll->viewport()->size());
    EXPECT_LE(viewport.right(), page->width());
    QList<QWidget *> cards;
    // Each card has its own id in its name, and findChildren matches a name only as a whole, so
    // the prefix is compared by hand.
    for (QWidget *w : root->findChildren<QWidget *>())
      if (w->objectName().startsWith(QLatin1String("intentionCard_"))) cards << w;
    // Two seeded intentions of today and the long one. "seed-other" lies on another day and must
    // not appear.
    ASSERT_EQ(cards.size(), 3);
    for (QWidget *card : cards) {
      EXPECT_LE(inPage(card).right(), viewport.right()) << card->objectName().toStdString();
      for (QWidget *child : card->findChildren<QWidget *>()) {
        // The geometry of a hidden child says nothing about what is drawn.
        if (!child->isVisible()) continue;
        EXPECT_LE(inPage(child).right(), viewport.right())
            << card->objectName().toStdString() << " " << child->objectName().toStdString();
      }
    }
    auto *card = in<QWidget>(root, "intentionCard_long-one");
    // The cast gives null both for a missing label and for one of another class, so the assertion
    // below covers both.
    auto *description = dynamic_cast<ElidedLabel *>(card->findChild<QLabel *>("intentionDescription"));
    ASSERT_NE(description, nullptr);
    // The text needs far more than six lines, so exactly six shows that the limit was reached, and
    // isElided that the rest was cut with a mark.
    EXPECT_EQ(description->visibleLines().size(), 6) << "at most six lines on a narrow window";
    EXPECT_TRUE(description->isElided());
    auto *order = dynamic_cast<ElidedLabel *>(card->findChild<QLabel *>("intentionOrderLine"));
    ASSERT_NE(order, nullptr);
    // The order line is held to a single line, and the long family name with its town must be
    // shortened to fit.
    EXPECT_EQ(order->visibleLines().size(), 1);
    EXPECT_TRUE(order->isElided());
    render(page, QStringLiteral("intentions/cards_420_tab%1.png").arg(tab));
  }
  // The calendar tab: the grid, then a bar with the selected day and an add button, then the day view.
  tabs->setCurrentIndex(0);
  settleEvents();
  auto *bar = in<QWidget>(page, "intentionsMobileDayBar");
  ASSERT_TRUE(bar->isVisible());
  EXPECT_GE(inPage(bar).top(), inPage(in<QWidget>(page, "intentionsMonthGrid")).bottom());
  EXPECT_LE(inPage(bar).bottom(), inPage(in<QWidget>(page, "intentionDayView")).top());
  EXPECT_LE(inPage(bar).right(), page->width());
  auto *dayTitleLabel = dynamic_cast<ElidedLabel *>(in<QLabel>(bar, "intentionsMobileDayTitle"));
  ASSERT_NE(dayTitleLabel, nullptr);
  // fullText is the text as set, visibleLines what is drawn. If the drawn lines are a list of just
  // this text, it was neither wrapped nor shortened.
  const QString dayTitle = dayTitleLabel->fullText();
  EXPECT_EQ(dayTitleLabel->visibleLines(), QStringList{dayTitle}) << "shown whole on one line";
  EXPECT_EQ(dayTitle, intentionDayHeading(QDateTime(today(), QTime(0, 0), Qt::LocalTime)));
  EXPECT_TRUE(dayTitle.at(0).isUpper()) << dayTitle.toStdString();
  auto *dayAdd = in<QAbstractButton>(bar, "intentionsMobileDayAdd");
  EXPECT_EQ(dayAdd->toolTip(), QStringLiteral("Dodaj intencję"));
  // The button has to open the ordinary form, which is cancelled so that no intention is added.
  dayAdd->click();
  auto *form = waitForForm();
  ASSERT_NE(form, nullptr);
  form->cancelButton()->click();
  ASSERT_TRUE(formClosed());
  resizeTo(1280);
  // The same pointer is asked again after the resize: the bar is expected to be hidden, not
  // deleted.
  EXPECT_FALSE(bar->isVisible()) << "the bar belongs to the narrow calendar tab";
  auto *description = dynamic_cast<ElidedLabel *>(in<QWidget>(dayView(), "intentionCard_long-one")->findChild<QLabel *>("intentionDescription"));
  ASSERT_NE(description, nullptr);
  // Asks for the limit rather than the drawn lines, since on a wide window the text may need fewer
  // than eight.
  EXPECT_EQ(description->maxLines(), 8) << "eight lines on a wide window";
}

// Widget identity is the evidence: a guarded pointer turns null when its widget is deleted, so the
// same address means kept and null means drawn anew. The steps build on each other's rows, so
// their order cannot be changed freely.
TEST_F(IntentionsPageLayout, TheGridAndTheDayAreRedrawnOnlyWhenWhatTheyShowChanges) {
  countStateChanges();
  QPointer<QWidget> todayCell = cell(today());
  QPointer<QWidget> otherCell = cell(otherDay());
  QPointer<QWidget> day = dayView();
  ASSERT_TRUE(todayCell && otherCell && day);

  // A reload that finds the same rows, and a test message: new states, the same widgets.
  await(container->notifier(intentionCalendarStateProvider).refreshData());
  // Changes a provider with nothing to show in the grid or the day view, so neither may be rebuilt
  // for it.
  container->notifier(intentionsTestMessageProvider).set(QStringLiteral("x"));
  settleEvents();
  // Without at least one new state the kept widgets below would prove nothing.
  EXPECT_GE(stateChanges, 1);
  EXPECT_EQ(cell(today()), todayCell.data());
  EXPECT_EQ(dayView(), day.data());

  // A row of another month changes nothing on the page.
  const int before = stateChanges;
  // Three months ahead is beyond any day the grid of the current month shows.
  const QDate elsewhere = today().addMonths(3);
  ASSERT_TRUE(await(repository->addIntention(intention("elsewhere", QDateTime(elsewhere, QTime(0, 0), Qt::LocalTime), "08:00")))
                  .isSuccess());
  await(container->notifier(intentionCalendarStateProvider).refreshData());
  settleEvents();
  // The reload did reach the state, so the widgets were kept although the list had changed.
  EXPECT_GT(stateChanges, before);
  EXPECT_EQ(cell(today()), todayCell.data());
  EXPECT_EQ(dayView(), day.data());

  // Another day of the shown month: the grid shows its new count, the selected day stays.
  ASSERT_TRUE(await(repository->addIntention(intention("second-other", QDateTime(otherDay(), QTime(0, 0), Qt::LocalTime), "18:00")))
                  .isSuccess());
  // "seed-other" at 08:00 and the new one at 18:00 make two. The wait is needed because the page
  // learns of the row by itself; no refresh is asked for here.
  ASSERT_TRUE(processEventsUntil([&] { return badge(otherDay()) == "2"; }));
  settleEvents();
  // The grid is replaced as a whole: today's cell is gone although only the other day's count
  // changed.
  EXPECT_TRUE(todayCell.isNull()) << "the grid was drawn anew";
  EXPECT_EQ(dayView(), day.data()) << "the selected day did not change";

  // The selected day gains an intention: its view shows it.
  ASSERT_TRUE(await(repository->addIntention(intention("today-morning", QDateTime(today(), QTime(0, 0), Qt::LocalTime), "08:00")))
                  .isSuccess());
  ASSERT_TRUE(processEventsUntil([&] { return dayView() && dayView()->findChild<QWidget *>("intentionCard_today-morning"); }));
  settleEvents();
  // A new card means a new day view, unlike the changed field below, for which the view stays.
  EXPECT_TRUE(day.isNull());
  // A changed field of a shown intention is a change too (the card's actions carry the row):
  // that card alone is replaced.
  QPointer<QWidget> now = dayView();
  QPointer<QWidget> changedCard = now->findChild<QWidget *>("intentionCard_seed-paid");
  QPointer<QWidget> keptCard = now->findChild<QWidget *>("intentionCard_seed-untimed");
  // The first row is only a starting value; the loop then finds "seed-paid" by its id, because the
  // order of the list is not relied on.
  Intention paid = container->read(intentionCalendarStateProvider).intentions.front();
  for (const auto &i : container->read(intentionCalendarStateProvider).intentions)
    if (i.id == QLatin1String("seed-paid")) paid = i;
  paid.notes = QStringLiteral("nowa notatka");
  ASSERT_TRUE(await(repository->updateIntention(paid)).isSuccess());
  // Waits for the new note on the card itself. The old and the new card have the same object name,
  // so finding a card by name would not show that it was replaced.
  ASSERT_TRUE(processEventsUntil([&] {
    auto *card = dayView() ? dayView()->findChild<IntentionCard *>("intentionCard_seed-paid") : nullptr;
    return card && card->intention().notes == QStringLiteral("nowa notatka");
  }));
  settleEvents();
  // The view is the same object, the changed card is a new one and its neighbour was left alone.
  EXPECT_EQ(dayView(), now.data());
  EXPECT_TRUE(changedCard.isNull());
  EXPECT_EQ(now->findChild<QWidget *>("intentionCard_seed-untimed"), keptCard.data());
  // Exactly one card of that name: the old one was removed, not left beside its replacement.
  EXPECT_EQ(now->findChildren<QWidget *>("intentionCard_seed-paid").size(), 1);

  // The paid mark from the card itself: the new card shows it, still under its mass.
  in<QAbstractButton>(now, "intentionPaid_seed-paid")->click();
  // The seeded intention is paid, so the click turns the mark off. The condition reads the card,
  // not the repository, so the change must have come back to the page.
  ASSERT_TRUE(processEventsUntil([&] {
    auto *card = dayView() ? dayView()->findChild<IntentionCard *>("intentionCard_seed-paid") : nullptr;
    return card && !card->intention().isPaid;
  }));
  // Searched inside the 18:00 slot, as the replaced card could otherwise turn up in another place
  // of the view.
  EXPECT_NE(in<QWidget>(dayView(), "massSlot_18:00")->findChild<QWidget *>("intentionCard_seed-paid"), nullptr);

  // The selection moves: both are drawn for it.
  QPointer<QWidget> grid = cell(today());
  // Selecting another day changes no data. The day view is rebuilt for its rows, and the grid
  // because it marks the selected day.
  in<QAbstractButton>(page, QStringLiteral("calendarDay_") + otherDay().toString(Qt::ISODate))->click();
  ASSERT_TRUE(processEventsUntil([&] {
    return dayView() && dayView()->findChild<QWidget *>("intentionCard_second-other");
  }));
  settleEvents();
  EXPECT_TRUE(grid.isNull());
}

}  // namespace

namespace {

// Counts the layout requests that reach a widget.
class LayoutLayoutRequests : public QObject {
 public:
  int count = 0;
  // Returns false so that every event goes on to its widget: the filter only counts and leaves the
  // layout as it would be.
  bool eventFilter(QObject *, QEvent *event) override {
    // Qt sends this event to a widget when a child's size hint has changed. A clock that only
    // repaints causes none.
    if (event->type() == QEvent::LayoutRequest) ++count;
    return false;
  }
};

}  // namespace

TEST_F(IntentionsPageLayout, TheClocksSecondRepaintsItWithoutLayingOutTheHeaderAgain) {
  // The wide and the narrow header each have a clock of their own, so both are watched.
  for (const int width : {1280, 420}) {
    SCOPED_TRACE(width);
    resizeTo(width);
    auto *clock = in<QLabel>(page, width < 600 ? "intentionsMobileClock" : "intentionsClock");
    ASSERT_TRUE(clock->isVisible());
    // A fresh counter for each width. Qt drops an event filter when the filter object is
    // destroyed, so none has to be removed at the end of the round.
    LayoutLayoutRequests requests;
    // Every widget between the clock and the page is watched, and the page itself below, because a
    // layout request climbs from parent to parent.
    for (QWidget *w = clock->parentWidget(); w && w != page; w = w->parentWidget()) w->installEventFilter(&requests);
    page->installEventFilter(&requests);
    const QString before = clock->text();
    // The clock shows seconds, so 2.5 seconds hold at least two ticks, and a slow event loop does
    // not miss the change.
    ASSERT_TRUE(processEventsUntil([&] { return clock->text() != before; }, 2500)) << "the clock ticks";
    settleEvents();
    EXPECT_EQ(requests.count, 0) << "a new second laid out the header again";
    // The widest time still fits.
    EXPECT_GE(clock->width(), clock->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")));
  }
}

namespace {

// The seeded records' own words: priests and the stored intention kinds are not fixed texts.
QStringList intentionFormRecordWords() {
  // These words come from the stored data and stay Polish in the English form, so the search for
  // leftover Polish is told to pass over them.
  return {QStringLiteral("Parafia św. Anny"), QStringLiteral("Za zmarłych"), QStringLiteral("Błagalna"),
          QStringLiteral("Dziękczynn")};
}

// The new-intention form in the window sizes of an office screen, in Polish
// and in English: every field keeps a readable height and the form scrolls
// instead of squeezing them.
TEST_F(IntentionsPageLayout, TheNewIntentionFormFitsOfficeScreensInBothLanguages) {
  struct Size {
    int width, height;
  };
  // As the application shows it: its palette, style sheet and font, whose large filled buttons once made the
  // rows wider than the dialog.
  const sarvel::test::ScopedAppTheme look(lightTheme());
  // The font belongs to the whole application and is kept here to be put back at the end.
  const QFont plainFont = QApplication::font();
  QApplication::setFont(appFont(lightTheme().bodyMedium));
  for (const char *lang : {"pl", "en"}) {
    // The interface texts and the locale for dates and day names are two separate settings, and
    // both have to change for a language.
    AppLocalizations::install(lookupAppLocalizations(QString::fromLatin1(lang)));
    QLocale::setDefault(QLocale(QString::fromLatin1(lang) == "en" ? QLocale::English : QLocale::Polish));
    for (const Size size : {Size{1366, 768}, Size{1440, 900}, Size{1366, 740}}) {
      SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(lang).arg(size.width).arg(size.height).toStdString());
      resizeTo(size.width, size.height);
      // Looked up anew in every round, since a resize or a closed form may have left another day
      // view in place.
      auto *add = dayView()->findChild<QAbstractButton *>(QStringLiteral("massSlotAdd_08:00"));
      ASSERT_NE(add, nullptr);
      add->click();
      auto *form = waitForForm();
      ASSERT_NE(form, nullptr);
      auto *frame = window.findChild<QWidget *>("intentionFormFrame");
      ASSERT_NE(frame, nullptr);
      // Sizes are read only when the dialog is fully open.
      if (ModalRoute *route = ModalRoute::of(frame)) processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
      settleEvents();
      EXPECT_LE(frame->height(), size.height) << "the form fits the window";
      for (const char *name : {"descriptionField", "orderedByField"}) {
        auto *field = form->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        // The size hint is the height a field asks for to show its text, so anything less means
        // the form squeezed it instead of scrolling.
        EXPECT_GE(field->height(), field->sizeHint().height()) << name << " keeps its height";
      }
      for (auto *label : form->findChildren<QLabel *>()) {
        // Hidden and empty labels have nothing to cut, and a label that wraps may be narrower than
        // its hint without losing text.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
        EXPECT_GE(label->width(), label->sizeHint().width())
            << "cut: " << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
        EXPECT_GE(label->height(), label->minimumSizeHint().height())
            << "squeezed: " << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
      }
      auto *scroll = form->findChild<QScrollArea *>(QStringLiteral("intentionFormScroll"));
      ASSERT_NE(scroll, nullptr);
      const QWidget *viewport = scroll->viewport();
      // Inside the scroll area only the controls a user works with are measured: buttons, line
      // edits and combo boxes.
      for (auto *w : scroll->widget()->findChildren<QWidget *>()) {
        if (!w->isVisible() || (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLineEdit *>(w) &&
                                !qobject_cast<QComboBox *>(w)))
          continue;
        const QRect shown(w->mapTo(viewport, QPoint(0, 0)), w->size());
        // Only the right edge is checked. Below the viewport a control can still be scrolled to,
        // but beyond the side it would be cut.
        EXPECT_LE(shown.right(), viewport->width()) << "beyond the dialog's edge: " << w->objectName().toStdString();
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty()) {
          // A button's size hint includes its text, so a narrower button cuts it. Buttons without
          // text are left out.
          EXPECT_GE(b->width(), b->sizeHint().width()) << "cut: \"" << b->text().toStdString() << "\"";
        }
      }
      render(frame, QStringLiteral("intentions/form_%1_%2x%3.png").arg(lang).arg(size.width).arg(size.height));
      // In English no fixed text of the form is left in Polish: labels, hints, buttons, choices.
      if (QString::fromLatin1(lang) == "en") {
        // Searches the dialog's whole frame, so the title and the buttons around the form count
        // too.
        const QStringList polish = sarvel::test::polishTextsIn(frame, intentionFormRecordWords());
        EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
      }
      form->cancelButton()->click();
      // The next round must not find this form when it waits for its own.
      ASSERT_TRUE(formClosed());
    }
  }
  // The texts and the locale belong to the process and would otherwise stay English for the tests
  // that follow.
  AppLocalizations::install(nullptr);
  QLocale::setDefault(QLocale(QLocale::Polish));
  QApplication::setFont(plainFont);
}

}  // namespace

TEST(IntentionFormTitle, AFormWithoutAnHourNamesNone) {
  const QDateTime day(QDate(2026, 12, 16), QTime(0, 0), Qt::LocalTime);
  EXPECT_EQ(IntentionFormDialog::subtitleFor(day, ""), QStringLiteral("środa, 16 grudnia 2026 r."));
  // The hour is trimmed before use: " 07:00 " is shown as 07:00. An empty one, as above, drops the
  // whole "godz." part.
  EXPECT_EQ(IntentionFormDialog::subtitleFor(day, " 07:00 "), QStringLiteral("środa, 16 grudnia 2026 r., godz. 07:00"));
}

// The delete question names what it deletes; a long text by its beginning,
// an intention without an hour or text by what it has.
TEST(IntentionDeletionQuestion, NamesTheIntentionByItsTextDayAndHour) {
  Intention i;
  i.intentionDate = QDateTime(QDate(2026, 12, 25), QTime(0, 0), Qt::LocalTime);
  // The line break becomes a space and the outer spaces go, so the quoted text stays on one line.
  // The hour is trimmed in the same way.
  i.description = QStringLiteral("  Za śp. Jana\nKowalskiego ");
  i.time = QStringLiteral(" 07:00 ");
  EXPECT_EQ(IntentionsCalendarPage::deletionQuestion(i, false),
            QStringLiteral("Czy na pewno chcesz usunąć tę intencję?\n\n„Za śp. Jana Kowalskiego” (25.12.2026, 07:00)"));
  // With true as the second argument the question warns that the deletion cannot be undone, ahead
  // of the blank line and the intention's name.
  EXPECT_TRUE(IntentionsCalendarPage::deletionQuestion(i, true).startsWith(
      QStringLiteral("Czy na pewno chcesz usunąć tę intencję? Tego nie można cofnąć.\n\n")));
  // Without an hour its comma goes too, and only the date is left in the brackets.
  i.time.reset();
  EXPECT_TRUE(IntentionsCalendarPage::deletionQuestion(i, false).endsWith(QStringLiteral("” (25.12.2026)")));
  i.description = QString(300, QLatin1Char('a'));
  const QString longOne = IntentionsCalendarPage::deletionQuestion(i, false);
  // Of the 300 letters the quote keeps a beginning: 119 letters stand right before the ellipsis,
  // followed by the date as usual.
  EXPECT_TRUE(longOne.contains(QString(119, QLatin1Char('a')) + QStringLiteral("…” (25.12.2026)"))) << longOne.toStdString();
  // With neither text nor hour the date stands alone, without quotes or brackets.
  i.description.clear();
  EXPECT_TRUE(IntentionsCalendarPage::deletionQuestion(i, false).endsWith(QStringLiteral("?\n\n25.12.2026")));
}

// A Gregorian series at 07:00 from a Friday where 07:00 is said Monday to
// Saturday: its Sundays are named before the series is saved, with what
// becomes of them, and Christmas on a weekday is named as a feast.
TEST(IntentionSeriesMassNote, NamesTheDaysWithoutAMassAtTheHourAndTheFeasts) {
  // A Friday start puts the first Sunday at the third date. The 30 days run to 16.01.2027 and hold
  // four Sundays: 20 and 27 December, 3 and 10 January.
  const QDateTime friday(QDate(2026, 12, 18), QTime(0, 0), Qt::LocalTime);
  const auto dates = calculateSeriesDates(friday, FormSeriesType::gregorian, FormFrequency::daily);
  ASSERT_EQ(dates.size(), 30);
  std::vector<Mass> masses;
  // Every weekday gets its 07:00 mass, 26 in all, so only Sundays can be missing from the hour.
  for (const auto &d : dates)
    if (d.date().dayOfWeek() != Qt::Sunday) {
      Mass m;
      m.parishId = "p1";
      m.massDate = d;
      m.massTime = "07:00";
      masses.push_back(m);
    }
  // The Sundays have their own masses, but the last one has none known at all.
  for (const auto &d : dates)
    if (d.date().dayOfWeek() == Qt::Sunday && d.date() != QDate(2027, 1, 10))
      for (const char *time : {"18:00", "09:30", "11:00"}) {
        Mass m;
        m.parishId = "p1";
        m.massDate = d;
        m.massTime = time;
        masses.push_back(m);
      }
  // The note is worked out from the dates, the hour and the masses alone, so neither a form nor a
  // database is needed.
  const QString note = IntentionFormDialog::seriesMassNote(dates, "07:00", masses);
  // Three Sundays have other masses, and each moves to 09:30, which is 2.5 hours away against 4
  // for 11:00 and 11 for 18:00.
  EXPECT_TRUE(note.contains(QStringLiteral("Bez Mszy o 07:00 w porządku nabożeństw (3 dni): 20.12.2026 (niedziela) → 09:30, "
                                           "27.12.2026 (niedziela) → 09:30, 03.01.2027 (niedziela) → 09:30. W te dni "
                                           "intencja zostanie zapisana na najbliższą Mszę tego dnia.")))
      << note.toStdString();
  // 10 January has no mass to move to. It is listed apart from the three others and keeps the
  // asked hour.
  EXPECT_TRUE(note.contains(QStringLiteral("Bez żadnej Mszy w porządku nabożeństw (1 dni): 10.01.2027 (niedziela). Te "
                                           "intencje zostaną zapisane na 07:00")));
  // The hours stand in the order of the dates: entry 2 belongs to 18 December plus two days, entry
  // 23 to 10 January.
  const QStringList times = IntentionFormDialog::seriesMassTimes(dates, "07:00", masses);
  ASSERT_EQ(times.size(), 30);
  EXPECT_EQ(times[0], "07:00");
  EXPECT_EQ(times[2], "09:30") << "20.12.2026, a Sunday: its nearest mass";
  EXPECT_EQ(times[23], "07:00") << "10.01.2027: no mass known, the asked hour stays";
  // 06:30 and 07:30 are both 30 minutes away, and the earlier one wins.
  EXPECT_EQ(nearestMassTime({"06:30", "07:30", "18:00"}, "07:00"), "06:30") << "the earlier of two equally near";
  // Hours are compared as times, not as text: "7:00" equals " 07:00 ", and the result is spelled
  // as in the day's list.
  EXPECT_EQ(nearestMassTime({"18:00", "7:00"}, " 07:00 "), "7:00") << "the day's own text of the hour";
  // With no mass to choose from, the asked hour comes back.
  EXPECT_EQ(nearestMassTime({}, "07:00"), "07:00");
  // Christmas falls on a Friday that has its 07:00 mass, so feasts are named even on days where no
  // mass is missing.
  EXPECT_TRUE(note.contains(QStringLiteral("25.12.2026 (piątek) – Boże Narodzenie")));
  EXPECT_TRUE(note.contains(QStringLiteral("06.01.2027 (środa) – Objawienie Pańskie")));
  EXPECT_TRUE(note.contains(QStringLiteral("01.01.2027 (piątek) – Świętej Bożej Rodzicielki")));

  // Every day with its mass and no feast: nothing to say.
  const QDateTime march(QDate(2026, 3, 2), QTime(0, 0), Qt::LocalTime);
  // A start on Monday 2 March 2026 with weekdays only gives dates that each get an 18:00 mass
  // below.
  const auto weekdays = calculateSeriesDates(march, FormSeriesType::supplicatory, FormFrequency::weekdays);
  std::vector<Mass> all;
  for (const auto &d : weekdays) {
    Mass m;
    m.massDate = d;
    m.massTime = "18:00";
    all.push_back(m);
  }
  // An empty note means there is nothing to tell the user about the series.
  EXPECT_TRUE(IntentionFormDialog::seriesMassNote(weekdays, "18:00", all).isEmpty());
}

namespace {

// The characters of a text that no installed font can draw (shown as boxes).
QString intentionLayoutMissingGlyphs(const QWidget *w, const QString &text) {
  // Kept between calls, because asking every installed family is slow. It holds only the answer
  // for all families together; the widget's own font is asked each time, as it can differ between
  // widgets.
  static QHash<char32_t, bool> drawable;
  QString missing;
  const QFontMetrics own(w->font());
  // Whole code points are checked, so a symbol outside the 16-bit range counts as one character
  // and not as two halves.
  for (const char32_t c : text.toUcs4()) {
    if (QChar::isSpace(c) || own.inFontUcs4(c)) continue;
    auto it = drawable.find(c);
    if (it == drawable.end()) {
      bool any = false;
      // A character missing from the widget's font is still drawn if another family has it,
      // because Qt falls back to that one. The first family found is enough.
      for (const QString &family : QFontDatabase::families())
        if ((any = QFontMetrics(QFont(family)).inFontUcs4(c))) break;
      it = drawable.insert(c, any);
    }
    if (!*it) missing += QString::fromUcs4(&c, 1);
  }
  return missing;
}

// Goes through the visible buttons and labels below root; hidden ones are passed over because
// their text is not drawn.
void expectEveryGlyphDrawable(QWidget *root) {
  for (auto *b : root->findChildren<QAbstractButton *>()) {
    if (!b->isVisible()) continue;
    // Compared with an empty text instead of a plain yes or no, so a failure prints the very
    // characters that are missing.
    EXPECT_EQ(intentionLayoutMissingGlyphs(b, b->text()), QString()) << b->objectName().toStdString();
  }
  for (auto *l : root->findChildren<QLabel *>()) {
    if (!l->isVisible()) continue;
    EXPECT_EQ(intentionLayoutMissingGlyphs(l, l->text()), QString()) << l->objectName().toStdString();
  }
}

}  // namespace

// The page is checked before the form opens, then the form by itself, each from its own root.
TEST_F(IntentionsPageLayout, ThePageAndTheFormDrawEveryCharacterTheyShow) {
  resizeTo(1440, 900);
  expectEveryGlyphDrawable(page);
  auto *add = dayView()->findChild<QAbstractButton *>(QStringLiteral("massSlotAdd_08:00"));
  ASSERT_NE(add, nullptr);
  add->click();
  auto *form = waitForForm();
  ASSERT_NE(form, nullptr);
  expectEveryGlyphDrawable(form);
  form->cancelButton()->click();
  ASSERT_TRUE(formClosed());
}

// The page follows the interface language: in English nothing of its
// header, calendar, day view or cards is left in Polish (the records' own
// words aside), wide and narrow.
TEST_F(IntentionsPageLayout, ThePageSpeaksTheInterfaceLanguage) {
  // Parts of the seeded texts, which stay as stored in either language and so must not count as
  // untranslated.
  const QStringList recordWords{QStringLiteral("Kowalski"), QStringLiteral("Marii"), QStringLiteral("Parafia św. Anny"),
                                QStringLiteral("Ordered by: Rodzina")};  // who ordered it, as stored
  for (const char *lang : {"en", "pl"}) {
    AppLocalizations::install(lookupAppLocalizations(QString::fromLatin1(lang)));
    QLocale::setDefault(QLocale(QString::fromLatin1(lang) == "en" ? QLocale::English : QLocale::Polish));
    // Built again after the language is installed, so every text is asked for in that language.
    // The container stays, and with it the loaded state.
    delete page;
    page = new IntentionsCalendarPage(*container, &window);
    for (const auto size : {QSize(1366, 768), QSize(420, 900)}) {
      SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(lang).arg(size.width()).arg(size.height()).toStdString());
      resizeTo(size.width(), size.height());
      // A child created while its parent is already visible stays hidden until it is shown.
      page->show();
      ASSERT_TRUE(processEventsUntil([&] { return dayView() && dayView()->findChild<QWidget *>("dayViewScheduleTimes"); }));
      settleEvents();
      // The listed words are searched for as well. Several, such as "Lista" or "Nowa", have no
      // Polish letter, so their spelling alone would not give them away.
      const QStringList polish = sarvel::test::polishTextsIn(
          page, recordWords,
          {"Wydruki", "Przypomnienia", "Dyktuj", "Nowa", "Filtruj", "Godziny", "Kalendarz", "Lista", "Dziś",
           "Zamówiona", "Stypendium", "Wszystkie", "Opłacone", "Nieopłacone", "Poprzedni", "Następny", "Grafik",
           "Potwierdzenie", "Importuj", "Eksportuj", "Pobierz", "Wczytaj", "Harmonogram"});
      // The Polish round checks the search itself: if it found nothing on a Polish page, an empty
      // result in English would prove nothing.
      if (QString::fromLatin1(lang) == "en") EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
      else EXPECT_FALSE(polish.isEmpty()) << "the Polish page keeps its Polish texts";
      render(page, QStringLiteral("intentions/page_%1_%2x%3.png").arg(lang).arg(size.width()).arg(size.height()));
    }
  }
  // Puts back the texts and the locale the fixture works with.
  AppLocalizations::install(nullptr);
  QLocale::setDefault(QLocale(QLocale::Polish));
}

namespace {

// The theme reaches the widgets by three ways, the current theme, the palette and the style sheet,
// and all are set together so that they agree. Without the sheet an empty one is set, which also
// takes off an earlier one.
void intentionLayoutApplyTheme(const AppTheme &theme, bool withSheet) {
  setCurrentTheme(theme);
  qApp->setPalette(paletteFor(theme));
  qApp->setStyleSheet(withSheet ? styleSheetFor(theme) : QString());
}

}  // namespace

// In both themes, with the application's own look, the page's buttons, hour
// chips, headings and calendar days are drawn readable: none of them is
// text in its background's colour (the dark theme's navy once swallowed
// the navy ink and left the buttons light on light).
TEST_F(IntentionsPageLayout, BothThemesDrawTheToolbarTheCalendarAndTheChipsReadably) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    // Applied before the page is built, so colours that widgets read while they are created are
    // the new theme's.
    intentionLayoutApplyTheme(dark ? darkTheme() : lightTheme(), true);
    delete page;
    page = new IntentionsCalendarPage(*container, &window);
    resizeTo(1366, 768);
    page->show();
    ASSERT_TRUE(processEventsUntil([&] { return dayView() && dayView()->findChild<QWidget *>("dayViewScheduleTimes"); }));
    settleEvents();
    // One picture serves all the checks; the rectangles below are in page coordinates to match it.
    const QImage shot = page->grab().toImage();
    QList<QWidget *> checked;
    for (const char *name : {"intentionsTitle", "intentionsPrintButton", "intentionsDataMenuButton",
                             "intentionsRemindersButton", "intentionsDictateButton", "intentionsAddButton",
                             "intentionsPreviousMonth", "intentionsNextMonth", "intentionsToday", "intentionsClock",
                             "intentionsMonthTitle", "dayViewHeading", "massSlotTitle"})
      checked << in<QWidget>(page, name);
    // Seven days after the other day is the 8th or the 9th, so it is in the shown month whatever
    // today is.
    checked << page->findChild<QWidget *>(QStringLiteral("calendarDay_") + otherDay().addDays(7).toString(Qt::ISODate));
    // The hour chips share one name, so all of them are collected, however many the day has.
    for (auto *chip : dayView()->findChildren<QPushButton *>(QStringLiteral("timeChip"))) checked << chip;
    for (QWidget *w : checked) {
      // Lookups that failed were put in the list as null and are stopped here, before their size
      // is asked.
      ASSERT_NE(w, nullptr);
      const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
      // Measured on the drawn pixels, so palette and style sheet count together, as a user sees
      // them.
      EXPECT_GE(contrastInside(shot, r), 3.0) << w->objectName().toStdString() << " is unreadable";
    }
    render(page, QStringLiteral("intentions/page_theme_%1.png").arg(dark ? "dark" : "light"));
  }
  // Leaves the light theme without a style sheet for the tests that follow.
  intentionLayoutApplyTheme(lightTheme(), false);
}
