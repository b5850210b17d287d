/*
 * Checks the record preview card and the parts it is built from: fields, sections, notes and
 * badges. The parts are created directly and asked for their state, while the card is opened over
 * the fixture's window and found again as its child. The interface language is shared state: it is
 * Polish before each test and put back afterwards, since the expected texts depend on it. Delays
 * run on the virtual clock, so toast and tooltip limits are tested to the millisecond or at their
 * end without real waiting.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/buttons/elided_label.h"
#include "core/widgets/preview/record_preview_modal.h"
#include "core/widgets/preview/record_preview_section.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "l10n/generated/app_localizations.h"
#include "toolkit_ui_util.h"
#include "support/widget_input.h"

using namespace sarvel;

namespace {

struct RecordPreviewTest : ::testing::Test {
  test::VirtualTime time;
  QWidget window;
  void SetUp() override {
    AppLocalizations::install(lookupAppLocalizations("pl"));
    window.resize(1000, 800);
    test::activate(window);
  }
  void TearDown() override {
    AppLocalizations::install(lookupAppLocalizations("pl"));
    SarvelToast::dismiss();
  }
  // Delivers pending deletions first, so a card that was closed earlier is not returned in place
  // of the current one. Gives null when no card is open.
  RecordPreviewModal *modal() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChild<RecordPreviewModal *>();
  }
  // Five is odd, so a layout in pairs has to leave one cell empty. The fields are created without
  // a parent and handed to the section.
  static std::vector<QWidget *> fiveFields() {
    std::vector<QWidget *> f;
    for (int i = 0; i < 5; ++i) f.push_back(new RecordPreviewField(QString("Pole %1").arg(i), QString("Wartość"), {}));
    return f;
  }
};

}  // namespace

TEST_F(RecordPreviewTest, DefaultTitleFollowsTheLocalisationClass) {
  EXPECT_EQ(RecordPreviewModal::defaultTitle(), "Podgląd wpisu");
  // German passes through the language resolver and ends up as English, whereas Italian and French
  // below are installed directly.
  AppLocalizations::install(lookupAppLocalizations(resolveInterfaceLanguage(QString("de"), {})));
  EXPECT_EQ(RecordPreviewModal::defaultTitle(), "Record preview");
  AppLocalizations::install(lookupAppLocalizations("it"));
  EXPECT_EQ(RecordPreviewModal::defaultTitle(), "Anteprima dell'atto");
  AppLocalizations::install(lookupAppLocalizations("fr"));
  RecordPreviewModal::open(&window, {});
  test::settle();
  EXPECT_EQ(modal()->shownTitle(), "Aperçu de l'acte");
  auto *tile = modal()->findChild<QLabel *>("recordPreviewTile");
  ASSERT_TRUE(tile) << "the accent tile stays without icon or leading component";
  EXPECT_TRUE(tile->pixmap().isNull());
  EXPECT_FALSE(modal()->findChild<ElidedLabel *>("recordPreviewSubtitle")) << "an empty subtitle is left out";
  EXPECT_EQ(modal()->findChild<QPushButton *>("recordPreviewCloseIcon")->toolTip(), "Fermer") << "the close button speaks the interface language";
}

TEST_F(RecordPreviewTest, SectionPairsFieldsWhenWideAndStacksWhenNarrow) {
  RecordPreviewSection section("Dane", {}, Qt::blue, fiveFields(), 2);
  section.resize(700, 400);
  section.show();
  test::settle();
  EXPECT_TRUE(section.isTwoColumns());
  // Five fields in two columns need three rows, which is six cells with one left over. Stacked,
  // the same fields take five rows.
  EXPECT_EQ(section.rowCount(), 3);
  EXPECT_TRUE(section.lastRowHasEmptyCell());
  section.resize(400, 600);
  test::settle();
  EXPECT_FALSE(section.isTwoColumns());
  EXPECT_EQ(section.rowCount(), 5);
  // 900 is wider than the 700 that gave two columns above, so the width alone does not decide; the
  // requested column count is an upper limit.
  RecordPreviewSection one("Dane", {}, Qt::blue, fiveFields(), 1);
  one.resize(900, 600);
  one.show();
  test::settle();
  EXPECT_FALSE(one.isTwoColumns()) << "a column count of 1 always stacks";
}

TEST_F(RecordPreviewTest, FieldsShowDashesAndCopyTheirValue) {
  // The value is only spaces, so it counts as missing: a dash is shown, and the copy flag has no
  // effect because there is nothing to copy.
  RecordPreviewField blank("Chrzestny", QString("   "), {}, true);
  EXPECT_EQ(blank.shownValue(), "—");
  EXPECT_FALSE(blank.isTappable());
  EXPECT_FALSE(blank.findChild<QLabel *>("recordFieldCopy"));
  RecordPreviewField absent("Uwagi", std::nullopt, {});
  EXPECT_EQ(absent.shownValue(), "—");
  EXPECT_EQ(absent.findChild<QLabel *>("recordFieldValue")->property("weight").toInt(), 400);
  // The last flag is the highlight; it raises the value's weight from 400 to 700.
  RecordPreviewField highlighted("Imię", QString(" Jan "), {}, false, true);
  EXPECT_EQ(highlighted.findChild<QLabel *>("recordFieldValue")->property("weight").toInt(), 700);

  // Spaces are trimmed before the value reaches the clipboard and the toast, so "  12/2024 "
  // becomes "12/2024" in both.
  auto *copyable = new RecordPreviewField("Numer aktu", QString("  12/2024 "), {}, true, false, &window);
  copyable->show();
  EXPECT_TRUE(copyable->isTappable());
  TestInput::mouseClick(copyable, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "12/2024");
  ASSERT_TRUE(SarvelToast::activeNotification().value());
  EXPECT_EQ(SarvelToast::activeNotification().value()->message, "Skopiowano: 12/2024");
  EXPECT_EQ(SarvelToast::activeNotification().value()->type, SarvelToastType::success);
  time.advance(2000);
  EXPECT_FALSE(SarvelToast::activeNotification().value()) << "shown for 2 seconds";

  // Notes follow the same rule as fields: blank text gives the placeholder sentence, and other
  // text is trimmed.
  RecordPreviewNotes none(QString("  "), "Adnotacje", {});
  EXPECT_EQ(none.shownText(), "Brak dodatkowych uwag w rejestrze.");
  RecordPreviewNotes some(QString(" Do bierzmowania. "), "Adnotacje", {});
  EXPECT_EQ(some.shownText(), "Do bierzmowania.");
}

TEST_F(RecordPreviewTest, BadgesTapWhenIdleAndWaitWhenBusy) {
  int taps = 0;
  auto *idle = new RecordBadgePill({"Do synchronizacji", {}, Qt::red, [&] { ++taps; }, QString("Kliknij, aby wysłać"), false},
                                   &window);
  // Has a tap callback like the idle badge, but the busy flag wins: the click is swallowed, and
  // the spinner takes the place of the sync symbol.
  auto *busy = new RecordBadgePill({"Synchronizacja", {}, Qt::red, [&] { ++taps; }, {}, true}, &window);
  // Without a callback and not busy, the badge is a mere label and shows no sync symbol.
  auto *plain = new RecordBadgePill({"2024", {}, Qt::gray, {}, {}, false}, &window);
  idle->show();
  busy->show();
  plain->show();
  EXPECT_TRUE(idle->showsSyncSymbol());
  EXPECT_FALSE(idle->showsSpinner());
  EXPECT_TRUE(busy->showsSpinner());
  EXPECT_FALSE(busy->showsSyncSymbol());
  EXPECT_EQ(busy->cursor().shape(), Qt::WaitCursor);
  EXPECT_FALSE(plain->showsSyncSymbol());
  TestInput::mouseClick(busy, Qt::LeftButton);
  EXPECT_EQ(taps, 0);
  TestInput::mouseClick(idle, Qt::LeftButton);
  EXPECT_EQ(taps, 1);
  // The enter event is sent by hand, so hovering does not depend on where the real pointer is. The
  // tooltip is still hidden after 299 ms and appears at 300 ms.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QCoreApplication::sendEvent(idle, &enter);
  time.advance(299);
  EXPECT_FALSE(idle->tooltipShown());
  time.advance(1);
  EXPECT_TRUE(idle->tooltipShown());
}

TEST_F(RecordPreviewTest, NarrowWindowStacksTheFootWithoutExtraActions) {
  struct Case {
    // Two widths on either side of the breakpoint: 500 must give the narrow card, at most 480
    // wide, and 1000 the wide one, at most 780.
    int width;
    bool narrow;
  } cases[] = {{500, true}, {1000, false}};
  for (const Case &c : cases) {
    window.resize(c.width, 800);
    int edits = 0, prints = 0;
    RecordPreviewModal::Params p;
    p.primaryLabel = "Edytuj chrzest";
    p.onPrimary = [&] { ++edits; };
    p.onPrint = [&] { ++prints; };
    auto *extra = new QPushButton("Rodzina");
    extra->setObjectName("extraAction");
    p.extraActions = {extra};
    bool closed = false;
    // The counters, the parameters and the closed flag live for one pass of the loop and are
    // captured by reference, so the card has to be closed before the pass ends.
    auto run = [&]() -> QCoro::Task<> {
      co_await RecordPreviewModal::show(&window, p);
      closed = true;
    };
    auto running = run();
    test::settle();
    RecordPreviewModal *m = modal();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->isNarrow(), c.narrow);
    EXPECT_LE(m->width(), c.narrow ? 480 : 780);
    // A dropped extra button may only be scheduled for deletion, so the queue is flushed before
    // checking that the narrow card no longer holds it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m->findChild<QPushButton *>("extraAction") != nullptr, !c.narrow);
    m->findChild<QPushButton *>("recordPreviewPrimary")->click();
    m->findChild<QPushButton *>("recordPreviewPrint")->click();
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(m->findChild<QPushButton *>("recordPreviewPrint")->text(), "Drukuj");
    EXPECT_FALSE(closed) << "the actions leave the card open";
    m->findChild<QPushButton *>("recordPreviewClose")->click();
    ASSERT_TRUE(test::processEventsUntil([&] { return closed; }));
    // Lets the closed card finish and be destroyed, so the next pass starts with an empty window.
    time.advance(500);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
