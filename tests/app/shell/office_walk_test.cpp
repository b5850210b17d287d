// The office walked page by page as a new user would, over a parish with its
// records: every routed page and the main dialogs at the two office screens
// (1366x768 and 1440x900) in each language. A page must fit its window, no
// label or button may cut its text, and outside Polish no fixed text may be
// Polish. Each page is drawn to build/tests/office_walk/<language>_<size>_<page>.png.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "core/widgets/motion.h"
#include "core/theme/theme_providers.h"
#include "core/widgets/sarvel_toast.h"
#include "core/widgets/zizovoruz_toast_banner.h"
#include "data/local/app_database_provider.h"
#include "features/dashboard_home/presentation/pages/dashboard_home_page.h"
#include "features/dashboard_home/presentation/widgets/dashboard_sections.h"
#include "features/families/presentation/widgets/family_edit_dialog.h"
#include "features/families/presentation/widgets/family_member_edit_dialog.h"
#include "features/offerings/domain/entities/payment_method.h"
#include "features/offerings/presentation/widgets/offering_form_dialog.h"
#include "features/spotlight/presentation/widgets/spotlight_dialog.h"
#include "core/widgets/app_dialog.h"
#include "core/widgets/modal_route.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "shell_fixture.h"
#include "support/db_rows.h"
#include "support/interface_language.h"
#include "support/polish_texts.h"
#include "support/render_file.h"
#include "support/shown_texts.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The parish's own words: its names and address, the households' names and
// what the intentions say, as the office wrote them.
const QStringList kRecords{QStringLiteral("Parafia św. Jana Chrzciciela w Krakowie"),
                           QStringLiteral("Św. Jan"),
                           QStringLiteral("biuro@parafia.pl"),
                           QStringLiteral("zł"),
                           QStringLiteral("Nowak"),
                           QStringLiteral("NOWAK"),
                           QStringLiteral("Kowalczyk"),
                           QStringLiteral("Wiśniew"),
                           QStringLiteral("Kraków"),
                           QStringLiteral("Floriańska"),
                           QStringLiteral("Stanisław"),
                           QStringLiteral("Za śp."),
                           QStringLiteral("O zdrowie"),
                           QStringLiteral("Mąż"),
                           QStringLiteral("Żona"),
                           QStringLiteral("Dziecko")};

// A small parish: three households with their members, the day's intentions
// at the schedule's hours, a baptism and two offerings.
void seedParish(ProviderContainer &c) {
  // Writes straight to the tables through the container's database provider. Rows go in the order
  // their ids refer to each other: the parish first, families before members, the intention type
  // before the intentions.
  auto db = c.read(appDatabaseProvider);
  const QDateTime today(platform::system::nowUtc().toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
  // 13:55 local time, as 13 * 3600 + 55 * 60 = 50100 seconds after midnight. An intention's date
  // column so carries a time of day that differs from its time column, 18:00 for i1.
  const QDateTime written = today.addSecs(13 * 3600 + 55 * 60);
  // The harness's database outlives a case: each starts from the same parish.
  for (const char *table : {"offerings", "intentions", "intention_types", "family_members", "families", "mass_schedules",
                            "baptisms", "parish_configurations"})
    await(db->customStatement(QStringLiteral("DELETE FROM ") + QLatin1String(table)));
  // parishes is not among the cleared tables, so p1 may still be there from an earlier case; a
  // plain INSERT would then fail on the id. An existing row is left as it is.
  await(db->customStatement(QStringLiteral("INSERT OR IGNORE INTO parishes (id, name, city, postal_code, created_at, "
                                           "updated_at) VALUES ('p1', ?, 'Kraków', '31-019', 0, 0)"),
                            {QStringLiteral("Parafia św. Jana Chrzciciela w Krakowie")}));
  // Both hours run on all seven days from 2020 on, so the intentions below, at 18:00 today and
  // 07:00 tomorrow, fall on a scheduled hour whatever day the test runs.
  for (const auto &[id, time] : {std::pair{"s1", "07:00"}, std::pair{"s2", "18:00"}})
    insertRow(*db, "mass_schedules", {{"id", id}, {"parish_id", "p1"}, {"time", time}, {"days_of_week", "[0,1,2,3,4,5,6]"},
                                      {"valid_from", QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime)}});
  // The names are UTF-8 and are converted with fromUtf8 on insertion. /families/f1 in kPages and
  // the stored-household dialog depend on the id f1.
  const struct {
    const char *id, *name, *house;
  } families[] = {{"f1", "Nowak", "3"}, {"f2", "Kowalczyk", "5"}, {"f3", "Wiśniewscy", "7"}};
  for (const auto &f : families)
    insertRow(*db, "families", {{"id", f.id}, {"parish_id", "p1"}, {"family_name", QString::fromUtf8(f.name)},
                                {"address_street", QStringLiteral("Floriańska")},
                                {"address_house_number", f.house}, {"address_city", QStringLiteral("Kraków")},
                                {"address_postal_code", "31-019"}});
  // Household f1 gets two parents and two children, the others one parent each. All six share one
  // birth date, so function and member_role are what tells a child from a parent.
  const struct {
    const char *id, *family, *first, *last, *function;
    const char *role;
  } members[] = {{"m1", "f1", "Stanisław", "Nowak", "Mąż", "parent"},     {"m2", "f1", "Anna", "Nowak", "Żona", "parent"},
                 {"m3", "f1", "Piotr", "Nowak", "Dziecko", "child"},      {"m6", "f1", "Zofia", "Nowak", "Dziecko", "child"},
                 {"m4", "f2", "Maria", "Kowalczyk", "Żona", "parent"},    {"m5", "f3", "Stanisława", "Wiśniewska", "Żona", "parent"}};
  for (const auto &m : members)
    insertRow(*db, "family_members", {{"id", m.id}, {"parish_id", "p1"}, {"family_id", m.family},
                                      {"first_name", QString::fromUtf8(m.first)}, {"last_name", QString::fromUtf8(m.last)},
                                      {"function", QString::fromUtf8(m.function)}, {"member_role", m.role},
                                      {"date_of_birth", QDateTime(QDate(1980, 5, 1), QTime(0, 0), Qt::LocalTime)}});
  insertRow(*db, "intention_types", {{"id", "t1"}, {"parish_id", "p1"}, {"name", QStringLiteral("Za zmarłych")}});
  insertRow(*db, "intentions", {{"id", "i1"}, {"intention_type_id", "t1"}, {"parish_id", "p1"}, {"intention_date", written}, {"time", "18:00"},
                                {"description", QStringLiteral("Za śp. Stanisława Nowaka")},
                                {"ordered_by", QStringLiteral("Anna Nowak")}, {"amount", 50.0}});
  // Tomorrow at the other scheduled hour, with an amount of zero, so the pages also meet an
  // intention nothing was paid for.
  insertRow(*db, "intentions", {{"id", "i2"}, {"intention_type_id", "t1"}, {"parish_id", "p1"}, {"intention_date", written.addDays(1)},
                                {"time", "07:00"}, {"description", QStringLiteral("O zdrowie dla Marii Kowalczyk")},
                                {"ordered_by", QStringLiteral("Maria Kowalczyk")}, {"amount", 0.0}});
  insertRow(*db, "offerings", {{"id", "o1"}, {"parish_id", "p1"}, {"donor_name", QStringLiteral("Anna Nowak")}, {"amount", 100.0},
                               {"offering_date", today}, {"payment_method", "cash"}});
  insertRow(*db, "offerings", {{"id", "o2"}, {"parish_id", "p1"}, {"donor_name", QStringLiteral("Maria Kowalczyk")},
                               {"amount", 40.0}, {"offering_date", today}, {"payment_method", "transfer"}});
  // Repeats the Nowak household's names without referring to its ids; the date, three days back,
  // keeps the record recent on any day of the run.
  insertRow(*db, "baptisms", {{"id", "b1"}, {"parish_id", "p1"}, {"baptism_number", "12/2026"},
                              {"baptized_first_name", QStringLiteral("Piotr")}, {"baptized_last_name", QStringLiteral("Nowak")},
                              {"baptism_date", today.addDays(-3)}, {"birth_place", QStringLiteral("Kraków")},
                              {"father_first_name", QStringLiteral("Stanisław")}, {"father_last_name", QStringLiteral("Nowak")},
                              {"mother_first_name", QStringLiteral("Anna")}, {"mother_last_name", QStringLiteral("Nowak")},
                              {"created_at", today.addDays(-3)}, {"updated_at", today.addDays(-3)}});
  // The parish's configuration: the printouts show their catalogue only for a parish set up.
  insertRow(*db, "parish_configurations", {{"id", "p1"}, {"user_id", "u1"},
                                           {"name", QStringLiteral("Parafia św. Jana Chrzciciela w Krakowie")},
                                           {"address_city", QStringLiteral("Kraków")},
                                           {"created_at", today}, {"updated_at", today}});
}

// The harness's database outlives a case: a case that seeds the parish
// leaves the next ones (of other rooms) the tables as it found them, empty.
struct SeededUntilTheEnd {
  // Held by reference, so this object must be declared after the harness that owns the container:
  // locals go in reverse order and the destructor still needs the database.
  ProviderContainer &container;
  // Runs on a failed ASSERT too, which a clean-up at the end of the case would miss. The parishes
  // row stays, as seedParish tolerates it.
  ~SeededUntilTheEnd() {
    auto db = container.read(appDatabaseProvider);
    for (const char *table : {"offerings", "intentions", "intention_types", "family_members", "families",
                              "mass_schedules", "baptisms", "parish_configurations"})
      await(db->customStatement(QStringLiteral("DELETE FROM ") + QLatin1String(table)));
  }
};

// The office's routed pages (the operator's, the developer's and the
// parishioner's portal are not the office's).
const std::pair<const char *, const char *> kPages[] = {
    {"/", "dashboard"},
    {"/intentions", "intentions"},
    {"/analytics", "analytics"},
    {"/printouts", "printouts"},
    {"/baptisms", "baptisms"},
    {"/first-communions", "first_communions"},
    {"/confirmations", "confirmations"},
    {"/marriages", "marriages"},
    {"/funerals", "funerals"},
    {"/families", "families"},
    {"/families/analytics", "family_analytics"},
    {"/families/pastoral-visits", "pastoral_visits"},
    {"/families/f1", "family_card"},
    {"/parish/parishioners", "parishioners"},
    {"/parish/requests", "parishioner_requests"},
    {"/offerings", "offerings"},
    {"/fundraising", "fundraising"},
    {"/marketing", "marketing"},
    {"/newsletter-editor", "newsletter_editor"},
    {"/help", "help"},
    {"/settings", "settings"},
    {"/settings/audit-logs", "audit_logs"},
    {"/settings/masses", "masses"},
    {"/settings/masses/add", "mass_form"},
    {"/security/settings", "security"},
    {"/parish-setup", "parish_setup"},
};

// The smaller screen comes first: harnesses start at kScreens[0], and the dialogs are checked at
// that size alone.
const QSize kScreens[] = {QSize(1366, 768), QSize(1440, 900)};

// "where: why" for each part of a page that does not fit its window: the page
// itself, or a panel that scrolls sideways (a table's columns may).
QStringList tooWideIn(QWidget *page, const QWidget *window) {
  QStringList found;
  // Delivers layout requests still in the queue, so the sizes read below are those of the finished
  // layout.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QRect shown(page->mapTo(window, QPoint(0, 0)), page->size());
  // QRect::right() is the last pixel inside, left + width - 1. A page over the whole of a 1366 px
  // window has 1365 and fits; with 1366 it is reported as ending at 1367 of 1366.
  if (shown.right() >= window->width())
    found << QStringLiteral("page: ends at %1 of %2").arg(shown.right() + 1).arg(window->width());
  // A page can be squeezed below what its contents need without running past the window, so this
  // is checked apart from the edge.
  if (page->minimumSizeHint().width() > page->width())
    found << QStringLiteral("page: needs %1 of its %2").arg(page->minimumSizeHint().width()).arg(page->width());
  for (const QAbstractScrollArea *area : page->findChildren<QAbstractScrollArea *>()) {
    // Item views are the tables that may scroll sideways; a hidden area, such as one on an
    // unselected tab, is not on screen.
    if (qobject_cast<const QAbstractItemView *>(area) || !area->isVisibleTo(window)) continue;
    // A bar may be shown with nothing to scroll, so its range counts as well: a maximum of 0 means
    // the contents fit.
    if (area->horizontalScrollBar()->isVisible() && area->horizontalScrollBar()->maximum() > 0)
      found << (area->objectName().isEmpty() ? QString::fromLatin1(area->metaObject()->className()) : area->objectName()) +
                   QStringLiteral(": scrolls sideways by %1").arg(area->horizontalScrollBar()->maximum());
  }
  return found;
}

// EXPECT is used throughout, so one page can report width, cut and language faults in the same
// run. kRecords names the texts that may stay Polish, because they are data from the seeded parish
// and not the interface's own.
void expectFitsAndReads(QWidget *root, const QWidget *window, const char *language) {
  const QStringList wide = tooWideIn(root, window);
  EXPECT_TRUE(wide.isEmpty()) << "too wide:\n" << wide.join(QLatin1Char('\n')).toStdString();
  const QStringList cut = cutTextsIn(root);
  EXPECT_TRUE(cut.isEmpty()) << "cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
  // Wrapped in QLatin1String to compare the characters; == on two const char pointers would
  // compare addresses.
  if (QLatin1String(language) != QLatin1String("pl")) {
    const QStringList polish = polishTextsIn(root, kRecords);
    EXPECT_TRUE(polish.isEmpty()) << "Polish:\n" << polish.join(QLatin1Char('\n')).toStdString();
  }
}

QString renderTo(QWidget *w, const QString &name) {
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/office_walk");
  QDir().mkpath(dir);
  const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
  saveWidgetRender(w, file);
  return file;
}

// Gives a plain TEST what SetUp and TearDown give OfficeWalkIn. nullopt takes the override off
// rather than forcing motion on.
struct ReducedMotionScope {
  ReducedMotionScope() { motion::setReduceMotion(true); }
  ~ReducedMotionScope() { motion::setReduceMotion(std::nullopt); }
  ReducedMotionScope(const ReducedMotionScope &) = delete;
  ReducedMotionScope &operator=(const ReducedMotionScope &) = delete;
};

// The parameter is a language code. Animations are reduced so that pages are measured in their
// final place rather than on the way to it.
class OfficeWalkIn : public ::testing::TestWithParam<const char *> {
 protected:
  void SetUp() override { motion::setReduceMotion(true); }
  void TearDown() override { motion::setReduceMotion(std::nullopt); }
};
INSTANTIATE_TEST_SUITE_P(Languages, OfficeWalkIn, ::testing::ValuesIn(kTestedLanguages),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

}  // namespace

// One harness serves both sizes and all 26 pages, which gives 52 pictures for a language. Pages
// are reached through the router in the order of kPages, and each is drawn after the one before
// has been torn down.
TEST_P(OfficeWalkIn, EveryPageAndTheMainDialogsFitAndReadAtBothOfficeScreens) {
  const char *language = GetParam();
  ShellOptions o;
  o.drawOnceSettled = true;
  o.storedLanguage = QString::fromLatin1(language);
  ShellHarness h(o);
  SarvelApp &app = h.start(kScreens[0]);
  seedParish(h.container());
  for (const QSize &screen : kScreens) {
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    SCOPED_TRACE(size.toStdString());
    app.resize(screen);
    for (const auto &[route, name] : kPages) {
      SCOPED_TRACE(route);
      h.router().go(QString::fromLatin1(route));
      h.settle();
      // The page left goes by deleteLater, which the settling's bare event
      // processing leaves posted: gone before the new one is drawn.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      h.settle();
      QWidget *shown = h.router().currentPage();
      ASSERT_NE(shown, nullptr);
      // The dashboard shows its numbers once its warm-up has read the parish.
      if (auto *home = shown->findChild<DashboardHomePage *>(); home || (home = qobject_cast<DashboardHomePage *>(shown))) {
        // An EXPECT, so a dashboard still loading after 5000 ms is reported and the walk goes on
        // to the other pages. The settle after it lets the loaded numbers be laid out.
        EXPECT_TRUE(processEventsUntil([&] { return home->viewKey() != "loading"; }, 5000));
        h.settle();
      }
      expectFitsAndReads(shown, &app, language);
      // The name puts language, size and page together, as in it_1366x768_family_card; without the
      // size both screens would share one file name.
      renderTo(&app, QStringLiteral("%1_%2_%3").arg(QLatin1String(language), size, QLatin1String(name)));
    }
  }
}

// The main dialogs over the same parish, opened over the office as its
// pages open them, at the smaller screen.
TEST_P(OfficeWalkIn, TheMainDialogsFitAndRead) {
  const char *language = GetParam();
  ShellOptions o;
  o.drawOnceSettled = true;
  o.storedLanguage = QString::fromLatin1(language);
  ShellHarness h(o);
  SarvelApp &app = h.start(kScreens[0]);
  seedParish(h.container());
  h.router().go(QStringLiteral("/families"));
  h.settle();
  ProviderContainer &c = h.container();
  const Family household = Family::initial(QStringLiteral("p1"));
  FamilyMember child = FamilyMember::initial(QStringLiteral("f1"));
  child.function = QStringLiteral("child");
  // Builders instead of ready dialogs, since each constructor needs the ModalRoute it will live
  // in. household and child are captured by value, c and app by reference, which holds as both
  // outlive this list.
  const std::vector<std::pair<std::function<QWidget *(ModalRoute *)>, const char *>> dialogs{
      {[&c, household](ModalRoute *route) -> QWidget * { return new FamilyEditDialog(c, household, true, route); },
       "family_edit"},
      // A stored household with its parents and a child: the rows of its members.
      {[&c](ModalRoute *route) -> QWidget * {
         // The id is that of the seeded Nowak household, the key under which its four members are
         // stored.
         Family stored = Family::initial(QStringLiteral("p1"));
         stored.id = QStringLiteral("f1");
         stored.familyName = QStringLiteral("Nowak");
         return new FamilyEditDialog(c, stored, false, route);
       },
       "family_edit_stored"},
      // The search palette with its categories, actions and places.
      {[&c, &app](ModalRoute *route) -> QWidget * { return new SpotlightDialog(c, route, &app); }, "palette"},
      {[child](ModalRoute *route) -> QWidget * {
         return new FamilyMemberEditDialog(QStringLiteral("f1"), child, nullptr, route);
       },
       "family_member_edit"},
  };
  for (const auto &[build, name] : dialogs) {
    SCOPED_TRACE(name);
    // showPremiumDialog finishes when the dialog is closed, so awaiting it here would stop the
    // test before it could look; the task is detached and runs beside it. The lambda takes page
    // and builder as parameters and captures nothing: a coroutine keeps its parameters in its own
    // frame, while captures would die with the temporary lambda at the end of this statement.
    platform::state::detach([](QWidget *over, std::function<QWidget *(ModalRoute *)> b) -> QCoro::Task<> {
      auto showing = showPremiumDialog<bool>(over, std::move(b));
      co_await showing;
    }(h.router().currentPage(), build));
    h.settle();
    ModalRoute *route = nullptr;
    // Takes the last route found and waits until its opening has run to the end, progress 1.0;
    // before that its place and size may not be final. route stays set for the checks that follow.
    ASSERT_TRUE(processEventsUntil([&] {
      const auto routes = app.findChildren<ModalRoute *>();
      route = routes.isEmpty() ? nullptr : routes.last();
      return route && route->progress() >= 1.0;
    }));
    h.settle();
    const QStringList cut = cutTextsIn(route);
    EXPECT_TRUE(cut.isEmpty()) << "cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
    for (const QAbstractScrollArea *area : route->findChildren<QAbstractScrollArea *>())
      if (!qobject_cast<const QAbstractItemView *>(area) && area->isVisible()) {
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible() && area->horizontalScrollBar()->maximum() > 0)
            << "scrolls sideways: " << area->objectName().toStdString();
      }
    if (QLatin1String(language) != QLatin1String("pl")) {
      // Words of the family forms the common list lacks.
      const QStringList polish = polishTextsIn(route, kRecords, {QStringLiteral("Grupa"), QStringLiteral("Inni"),
                                                                 QStringLiteral("Dzieci"), QStringLiteral("Rodzice")});
      EXPECT_TRUE(polish.isEmpty()) << "Polish:\n" << polish.join(QLatin1Char('\n')).toStdString();
    }
    renderTo(&app, QStringLiteral("%1_%2").arg(QLatin1String(language), QLatin1String(name)));
    // And its end, where a household's children are listed.
    for (QAbstractScrollArea *area : route->findChildren<QAbstractScrollArea *>())
      if (!qobject_cast<QAbstractItemView *>(area)) area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    h.settle();
    renderTo(&app, QStringLiteral("%1_%2_end").arg(QLatin1String(language), QLatin1String(name)));
    route->pop();
    h.settle();
    // The popped route must be gone from the object tree before the next round, where findChildren
    // takes the last ModalRoute it finds and could pick this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The offering form, opened from the offerings page as the office opens it.
  h.router().go(QStringLiteral("/offerings"));
  h.settle();
  auto *add = h.find<QPushButton>(QStringLiteral("addOfferingButton"));
  ASSERT_NE(add, nullptr);
  add->click();
  OfferingFormDialog *form = nullptr;
  // The form may appear only after events have run, so the predicate both looks for it and stores
  // it in form for the checks below.
  ASSERT_TRUE(processEventsUntil([&] { return (form = app.findChild<OfferingFormDialog *>()) != nullptr; }));
  h.settle();
  const QStringList cut = cutTextsIn(form);
  EXPECT_TRUE(cut.isEmpty()) << "offering form cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
  if (QLatin1String(language) != QLatin1String("pl")) {
    // The categories are the parish's stored rows, named as its book names them.
    QStringList records = kRecords;
    // Added to a copy of kRecords, so the category names are excused in this form alone.
    for (const auto &category : systemOfferingCategories()) records << category.name;
    const QStringList polish = polishTextsIn(form, records);
    EXPECT_TRUE(polish.isEmpty()) << "offering form Polish:\n" << polish.join(QLatin1Char('\n')).toStdString();
    // The title belongs to the window frame, not to a label or button inside, so it is checked on
    // its own.
    EXPECT_NE(form->windowTitle(), QStringLiteral("Nowa ofiara"));
  }
  // Draws the form alone and not the whole window. The folder is there already, made by renderTo
  // in the loop above.
  saveWidgetRender(form, QCoreApplication::applicationDirPath() + QStringLiteral("/office_walk/") +
                             QLatin1String(language) + QStringLiteral("_offering_form.png"));
  form->reject();
  h.settle();
}

// A toast over a register's list lies over the page's title: the toolbar and
// the rows stay where the pointer is, so the next click lands where it was aimed.
TEST(OfficeWalk, AToastOverTheFamiliesMovesNeitherTheToolbarNorTheRows) {
  ReducedMotionScope still;
  ShellOptions o;
  o.drawOnceSettled = true;
  ShellHarness h(o);
  SarvelApp &app = h.start(kScreens[0]);
  seedParish(h.container());
  const SeededUntilTheEnd emptied{h.container()};
  h.router().go(QStringLiteral("/families"));
  h.settle();
  auto *add = h.find<QWidget>(QStringLiteral("familiesAdd"));
  auto *rows = h.find<QWidget>(QStringLiteral("sacramentDataTableView"));
  ASSERT_NE(add, nullptr);
  ASSERT_NE(rows, nullptr);
  // Both places are taken in the window's coordinates before the toast, so a shift of any
  // container between the window and the widget shows in the comparison afterwards.
  const QPoint addAt = add->mapTo(&app, QPoint(0, 0));
  const QPoint rowsAt = rows->mapTo(&app, QPoint(0, 0));
  SarvelToast::success(h.router().currentPage(), QStringLiteral("Zapisano rodzinę Nowak"));
  // Waits for a banner that has real height. Compared earlier, the places would match because
  // nothing was there yet to push them.
  ASSERT_TRUE(processEventsUntil([&] {
    auto *banner = app.findChild<ZizovoruzToastBanner *>();
    return banner && banner->displayed() && banner->height() > 20;
  }));
  h.settle();
  EXPECT_EQ(add->mapTo(&app, QPoint(0, 0)), addAt);
  EXPECT_EQ(rows->mapTo(&app, QPoint(0, 0)), rowsAt);
  renderTo(&app, QStringLiteral("families_toast_1366x768"));
  SarvelToast::dismiss();
}

// Qt's own dialogs speak the interface's language and follow its change: the
// file dialog's "Look in:", the print dialog's "Print to File (PDF)".
TEST(OfficeWalk, QtsOwnTextsFollowTheInterfaceLanguage) {
  ShellOptions o;
  o.storedLanguage = QStringLiteral("pl");
  ShellHarness h(o);
  h.start(kScreens[0]);
  // Polish comes first and last to prove the way back. English follows Italian and is Qt's source
  // text, so it passes only when the earlier language's translation no longer answers.
  struct Case {
    const char *language, *lookIn, *printToFile;
  } cases[] = {
      {"pl", "Szukaj w:", "Drukuj do pliku (PDF)"},
      {"fr", "Voir dans :", "Imprimer dans un fichier (PDF)"},
      {"it", "Cerca in:", "Stampa su file (PDF)"},
      {"en", "Look in:", "Print to File (PDF)"},
      {"pl", "Szukaj w:", "Drukuj do pliku (PDF)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.language);
    h.container().notifier(localeNotifierProvider).setLocale(QString::fromLatin1(c.language));
    h.settle();
    // Asks the installed translators under Qt's own class names as context, so no dialog has to be
    // opened.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(c.lookIn));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"), QString::fromUtf8(c.printToFile));
  }
}

// The dashboard once the book holds intentions as the office writes them:
// long, with long names and an address that has no place to break. The window keeps
// the office screen's width; the texts break or end with an ellipsis.
TEST(OfficeWalk, TheDashboardWithLongIntentionsFitsBothOfficeScreens) {
  ReducedMotionScope still;
  ShellOptions o;
  o.drawOnceSettled = true;
  ShellHarness h(o);
  SarvelApp &app = h.start(kScreens[0]);
  seedParish(h.container());
  auto db = h.container().read(appDatabaseProvider);
  // The short intentions of the seed go, so the upcoming list holds the three long ones; their
  // type t1 stays for the new rows to refer to.
  await(db->customStatement(QStringLiteral("DELETE FROM intentions")));
  const QDateTime today(platform::system::nowUtc().toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
  const QString texts[] = {
      QStringLiteral("Za śp. Stanisława Nowaka w 10. rocznicę śmierci, za zmarłych z rodzin Nowaków, Kowalczyków i "
                     "Wiśniewskich oraz o łaskę zdrowia i Boże błogosławieństwo dla żyjących członków tych rodzin"),
      QStringLiteral("Dziękczynna w 50. rocznicę ślubu, zamówiona przez "
                     "zamowienia.intencji.parafii.sw.jana.chrzciciela.w.krakowie@archidiecezja.krakow.pl"),
      QStringLiteral("O zdrowie i potrzebne łaski dla Zofii Wiśniewskiej-Kowalczyk z okazji urodzin, od córki z rodziną "
                     "oraz od wnuków, z prośbą o opiekę Matki Bożej Nieustającej Pomocy")};
  // The harness's database outlives the case: the next ones do not meet these rows.
  const SeededUntilTheEnd emptied{h.container()};
  int n = 0;
  for (const QString &text : texts) {
    // n gives both the id and the day: long0 falls tomorrow, long1 and long2 on the two days
    // after. The ids come back in the row names upcomingRow_long0 to upcomingRow_long2 looked up
    // below.
    insertRow(*db, "intentions", {{"id", QStringLiteral("long%1").arg(n)}, {"intention_type_id", "t1"}, {"parish_id", "p1"},
                                  {"intention_date", today.addDays(n + 1).addSecs(7 * 3600)}, {"time", "18:00"},
                                  {"description", text},
                                  {"ordered_by", QStringLiteral("Rodzina Wiśniewskich-Kowalczyków z ul. Floriańskiej w Krakowie")},
                                  {"amount", 100.0}});
    ++n;
  }
  for (const QSize &screen : kScreens) {
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    SCOPED_TRACE(size.toStdString());
    app.resize(screen);
    // Leaving the dashboard and coming back makes it a page opened after the rows were written and
    // at the current size.
    h.router().go(QStringLiteral("/intentions"));
    h.settle();
    h.router().go(QStringLiteral("/"));
    h.settle();
    // Removes the page left behind, so the lookups by type on app below find the widgets of the
    // new dashboard.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *shown = h.router().currentPage();
    ASSERT_NE(shown, nullptr);
    auto *home = shown->findChild<DashboardHomePage *>();
    // findChild looks below an object and not at the object itself, so the page is tried on its
    // own as well.
    if (!home) home = qobject_cast<DashboardHomePage *>(shown);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return home->viewKey() != "loading"; }, 5000));
    // The view can leave loading before the list has its rows, so the first long row is awaited
    // separately.
    ASSERT_TRUE(processEventsUntil([&] { return app.findChild<QWidget *>(QStringLiteral("upcomingRow_long0")) != nullptr; }, 5000));
    h.settle();
    // Qt does not make a window smaller than its minimum, so a text that widens the layout shows
    // here as a width other than the one asked for. The next two checks look for the same pressure
    // in the hint and in the set minimum.
    EXPECT_EQ(app.width(), screen.width());
    EXPECT_LE(app.minimumSizeHint().width(), screen.width()) << "the window would grow past the screen";
    EXPECT_LE(app.minimumWidth(), screen.width());
    const QStringList wide = tooWideIn(shown, &app);
    EXPECT_TRUE(wide.isEmpty()) << "too wide:\n" << wide.join(QLatin1Char('\n')).toStdString();
    // The lower section's two columns share its width equally, whatever the texts.
    auto *chart = app.findChild<SacramentsAnalyticsLiveChart *>();
    auto *upcoming = app.findChild<UpcomingIntentionsList *>();
    ASSERT_TRUE(chart && upcoming);
    // One pixel of difference is allowed, as an odd width cannot be halved: 1001 gives 500 and
    // 501.
    EXPECT_NEAR(chart->width(), upcoming->width(), 1) << "a long text took room from the chart";
    auto *health = app.findChild<DatabaseHealthCard *>();
    auto *recent = app.findChild<RecentActivityTabs *>();
    ASSERT_TRUE(health && recent);
    EXPECT_NEAR(health->width(), recent->width(), 1) << "a long stored value took room from the recent entries";
    for (const char *row : {"upcomingRow_long0", "upcomingRow_long1", "upcomingRow_long2"}) {
      auto *r = app.findChild<QWidget *>(QString::fromLatin1(row));
      ASSERT_NE(r, nullptr) << row;
      // x = width() is one past the row's last pixel, so a row that ends exactly at the edge gives
      // 1366 in a 1366 px window and passes; hence LE and not LT.
      EXPECT_LE(r->mapTo(&app, QPoint(r->width(), 0)).x(), app.width()) << row << " runs out of the window";
    }
    renderTo(&app, QStringLiteral("dashboard_long_intentions_%1").arg(size));
  }
}
