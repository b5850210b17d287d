// The intention book of two desks of one parish against the local back end:
// desk A adds an intention at a free time through the form, edits it, marks it
// paid and deletes it (and takes the deletion back); after each step the back
// end's row is checked and desk B's open calendar shows the change (the new
// intention by the live stream; later changes by it or by B's next pull). A
// change of the mass schedule on A reaches B's calendar by the synchronisation.

#include "app/register_e2e/register_e2e_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/widgets/buttons/undo_redo_bar.h"

#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/intentions/data/services/intention_types.h"
#include "features/intentions/presentation/pages/intentions_calendar_page.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "features/intentions/presentation/widgets/intention_form_dialog.h"
#include "data/local/tables/mass_schedules_table.h"
#include "features/masses/data/services/mass_schedule_store.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class IntentionsTwoDesks : public RegisterE2eTest {
 protected:
  IntentionsCalendarPage *pageA = nullptr;
  IntentionsCalendarPage *pageB = nullptr;
  QString eveningId;

  void SetUp() override {
    RegisterE2eTest::SetUp();
    if (HasFatalFailure()) return;
    backend().sql("INSERT INTO public.parish_configurations (id, name) VALUES ('p1', 'Parafia p1')");
    // Both desks first take the parish down; the daily schedule is then
    // written on A and reaches B by the synchronisation.
    fullSync(*a);
    fullSync(*b);
    MassScheduleStore store(a->db);
    MassScheduleFields fields;
    fields.parishId = QStringLiteral("p1");
    fields.weekdays = {0, 1, 2, 3, 4, 5, 6};
    fields.validFrom = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime);
    fields.time = QStringLiteral("08:00");
    await(store.insert(fields));
    fields.time = QStringLiteral("18:00");
    eveningId = await(store.insert(fields));
    // Each desk seeds the parish's intention kinds itself: an intention
    // written on A must name a kind that B holds too.
    await(IntentionTypes::listForParish(a->db, QStringLiteral("p1")));
    await(IntentionTypes::listForParish(b->db, QStringLiteral("p1")));
    fullSync(*a);
    fullSync(*b);
    ASSERT_EQ(remote("mass_schedules", eveningId, "time"), "18:00");
    ASSERT_EQ(await(IntentionTypes::listForParish(b->db, QStringLiteral("p1"))).size(),
              await(IntentionTypes::listForParish(a->db, QStringLiteral("p1"))).size());
    ASSERT_EQ(localText(*b, "SELECT group_concat(id) FROM (SELECT id FROM intention_types ORDER BY id)"),
              localText(*a, "SELECT group_concat(id) FROM (SELECT id FROM intention_types ORDER BY id)"))
        << "both desks hold the same kinds";
  }
  void TearDown() override {
    IntentionRepositoryImpl::stopRemoteStream();
    RegisterE2eTest::TearDown();
  }

  // One run of the synchronisation that also sends rows written without an outbox entry.
  static void fullSync(RegisterE2eDevice &desk) {
    auto engine = desk.container->read(improvedSyncServiceProvider);
    await(engine->synchronizeAll(true), 60000);
  }
  static QString localText(RegisterE2eDevice &desk, const char *query) {
    const auto rows = await(desk.db->customSelect(QString::fromLatin1(query), {}));
    return rows.rowCount() ? rows.row(0).at(0).debugText() : QString();
  }
  static QString localRow(RegisterE2eDevice &desk, const QString &id) {
    const auto rows = await(desk.db->customSelect(
        QStringLiteral("SELECT description || '|' || is_synced || '|' || is_paid || '|' || is_deleted || '|' || updated_at FROM intentions WHERE id = ?"), {id}));
    return rows.rowCount() ? rows.row(0).at(0).debugText() : QStringLiteral("none");
  }
  // B's open calendar shows a change of A: by the live stream, else after B's next pull.
  // The stream answers within tens of milliseconds; a deletion leaves its filter, so
  // only the pull brings that one, and a long wait for the stream only delays it.
  bool reachesB(const std::function<bool()> &shownOnB) {
    if (processEventsUntil(shownOnB, 1000)) return true;
    fullSync(*b);
    return processEventsUntil(shownOnB, 10000);
  }
  void undoOnA() {
    for (auto *bar : pageA->findChildren<UndoRedoBar *>())
      if (bar->isVisible()) {
        ASSERT_TRUE(processEventsUntil([&] { return bar->undoButton()->isEnabled(); }));
        bar->undoButton()->click();
        return;
      }
    FAIL() << "no undo button shown";
  }
  static QDate today() { return platform::system::nowUtc().toLocalTime().date(); }
  // The calendar of a desk, loaded, with the schedule's times of its day in.
  static IntentionsCalendarPage *openCalendar(RegisterE2eDevice &desk) {
    auto *page = desk.openPage<IntentionsCalendarPage>(QStringLiteral("IntentionsPage"), QStringLiteral("/intentions"));
    if (!page) return nullptr;
    const bool ready = processEventsUntil(
        [&] {
          auto *day = page->findChild<QWidget *>(QStringLiteral("intentionDayView"));
          return desk.container->read(intentionCalendarStateProvider).isLoaded() && day &&
                 day->findChild<QWidget *>(QStringLiteral("dayViewScheduleTimes"));
        },
        15000);
    return ready ? page : nullptr;
  }
  // The card of the intention on a desk's day view.
  static QWidget *card(IntentionsCalendarPage *page, const QString &id) {
    auto *day = page->findChild<QWidget *>(QStringLiteral("intentionDayView"));
    return day ? day->findChild<QWidget *>(QStringLiteral("intentionCard_") + id) : nullptr;
  }
  static std::optional<Intention> shown(RegisterE2eDevice &desk, const QString &id) {
    for (const auto &i : desk.container->read(intentionCalendarStateProvider).intentions)
      if (i.id == id) return i;
    return std::nullopt;
  }
  // Desk A drives: the dialogs it opens look up the global container.
  void driveA() { platform::state::ProviderContainer::setGlobal(a->container.get()); }
  QString badge(IntentionsCalendarPage *page, const QDate &day) {
    auto *label = page->findChild<QLabel *>(QStringLiteral("calendarBadge_") + day.toString(Qt::ISODate));
    return label ? label->text() : QString();
  }
  static void type(QWidget *root, const char *name, const QString &text) {
    auto *field = root->findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    eraseField(field);
    typeInto(field, text);
  }
  IntentionFormDialog *form() {
    auto *f = a->waitFor<IntentionFormDialog>(QStringLiteral("intentionFormDialog"));
    if (f) processEventsUntil([&] { return f->isInitialised(); });
    settleEvents();
    return f;
  }
  bool formGone() { return a->gone(QStringLiteral("intentionFormDialog")); }
};

}  // namespace

TEST_F(IntentionsTwoDesks, AddEditPaidAndDeleteWithUndoReachTheBackEndAndTheOtherDesksCalendar) {
  pageA = openCalendar(*a);
  ASSERT_NE(pageA, nullptr);
  // B opens last, so the live stream writes into B's database.
  pageB = openCalendar(*b);
  ASSERT_NE(pageB, nullptr);
  ASSERT_NE(pageB->findChild<QWidget *>(QStringLiteral("massSlot_18:00")), nullptr) << "B has the schedule";
  driveA();

  // At a free time: the evening mass of today, through the form.
  auto *slotAdd = pageA->findChild<QAbstractButton *>(QStringLiteral("massSlotAdd_18:00"));
  ASSERT_NE(slotAdd, nullptr);
  slotAdd->click();
  auto *add = form();
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->findChild<QComboBox *>(QStringLiteral("massTimeField"))->currentText(), "18:00");
  type(add, "descriptionField", QString::fromUtf8("Za śp. Łucję Żółtowską"));
  type(add, "orderedByField", QString::fromUtf8("Córka Małgorzata"));
  add->saveButton()->click();
  ASSERT_TRUE(formGone());
  QString id;
  ASSERT_TRUE(processEventsUntil([&] {
    for (const auto &i : a->container->read(intentionCalendarStateProvider).intentions)
      if (i.orderedBy == QString::fromUtf8("Córka Małgorzata")) id = i.id;
    return !id.isEmpty();
  }));
  ASSERT_TRUE(waitRemote("intentions", id, "is_deleted", "false")) << "the back end took it";
  EXPECT_EQ(remote("intentions", id, "time"), "18:00");
  EXPECT_EQ(remote("intentions", id, "parish_id"), "p1");
  EXPECT_EQ(remote("intentions", id, "ordered_by"), "Córka Małgorzata");
  ASSERT_TRUE(processEventsUntil([&] { return card(pageB, id) != nullptr; }, 15000)) << "B's open calendar shows it";
  EXPECT_EQ(badge(pageB, today()), "1");
  EXPECT_NE(pageB->findChild<QWidget *>(QStringLiteral("massSlot_18:00"))->findChild<QWidget *>(QStringLiteral("intentionCard_") + id),
            nullptr)
      << "under its mass";

  // An edit of the text.
  waitForNextSecond();  // the stores keep a change's time to the second
  ASSERT_TRUE(processEventsUntil([&] { return card(pageA, id) != nullptr; }));
  card(pageA, id)->findChild<QAbstractButton *>(QStringLiteral("intentionEdit_") + id)->click();
  auto *edit = form();
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(edit->isEditMode());
  type(edit, "descriptionField", QString::fromUtf8("Za śp. Łucję Żółtowską w 10. rocznicę"));
  edit->saveButton()->click();
  ASSERT_TRUE(formGone());
  EXPECT_TRUE(waitRemoteHas("intentions", id, QString::fromUtf8("w 10. rocznicę"))) << remoteRow("intentions", id);
  EXPECT_TRUE(reachesB([&] {
    const auto i = shown(*b, id);
    return i && i->description.endsWith(QString::fromUtf8("w 10. rocznicę")) &&
           card(pageB, id) != nullptr;
  })) << "B follows the edit: " << localRow(*b, id).toStdString();

  // Paid.
  waitForNextSecond();
  ASSERT_TRUE(processEventsUntil([&] { return card(pageA, id) && card(pageA, id)->findChild<QAbstractButton *>(QStringLiteral("intentionPaid_") + id); }));
  card(pageA, id)->findChild<QAbstractButton *>(QStringLiteral("intentionPaid_") + id)->click();
  EXPECT_TRUE(waitRemote("intentions", id, "is_paid", "true"));
  EXPECT_TRUE(reachesB([&] {
    const auto i = shown(*b, id);
    return i && i->isPaid;
  })) << "B shows it paid: " << localRow(*b, id).toStdString();

  // Deleted from its card, then taken back.
  waitForNextSecond();
  ASSERT_TRUE(processEventsUntil([&] { return card(pageA, id) && card(pageA, id)->findChild<QAbstractButton *>(QStringLiteral("intentionDelete_") + id); }));
  card(pageA, id)->findChild<QAbstractButton *>(QStringLiteral("intentionDelete_") + id)->click();
  a->confirm();
  EXPECT_TRUE(waitRemote("intentions", id, "is_deleted", "true")) << "the deletion reached the back end";
  EXPECT_TRUE(reachesB([&] { return !shown(*b, id) && card(pageB, id) == nullptr; }))
      << "B's calendar drops it: " << localRow(*b, id).toStdString();
  EXPECT_TRUE(badge(pageB, today()).isEmpty());
  // Both runs of A in between: its deletion delivered and pulled back.
  fullSync(*a);
  fullSync(*a);
  EXPECT_EQ(localText(*a, ("SELECT is_deleted FROM intentions WHERE id = '" + id + "'").toUtf8().constData()), "1")
      << "the row stays while the deletion can be undone";
  const qint64 deletion = std::stoll(remote("intentions", id, "revision"));
  waitForNextSecond();
  undoOnA();
  ASSERT_TRUE(processEventsUntil([&] { return shown(*a, id).has_value(); }, 10000)) << "back on A";
  EXPECT_GT(localText(*a, ("SELECT revision FROM intentions WHERE id = '" + id + "'").toUtf8().constData()).toLongLong(),
            deletion)
      << "the re-add outranks the deletion";
  if (!processEventsUntil([&] { return remote("intentions", id, "is_deleted") == "false"; }, 5000))
    fullSync(*a);  // a restore that waits in the outbox goes with the next run
  EXPECT_TRUE(waitRemote("intentions", id, "is_deleted", "false")) << "the undo reached the back end";
  EXPECT_GT(std::stoll(remote("intentions", id, "revision")), deletion);
  EXPECT_TRUE(reachesB([&] { return card(pageB, id) != nullptr; })) << "and B shows it again: "
                                                                  << localRow(*b, id).toStdString();
  const auto back = shown(*b, id);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(back->isPaid);
  EXPECT_EQ(back->description, QString::fromUtf8("Za śp. Łucję Żółtowską w 10. rocznicę"));
  b->render(QStringLiteral("intention_e2e/desk_b.png"));
}

TEST_F(IntentionsTwoDesks, AScheduleEditOnOneDeskReachesTheOtherDesksCalendar) {
  pageB = openCalendar(*b);
  ASSERT_NE(pageB, nullptr);
  ASSERT_NE(pageB->findChild<QWidget *>(QStringLiteral("massSlot_18:00")), nullptr);

  MassScheduleStore store(a->db);
  auto row = await(store.load(eveningId));
  ASSERT_TRUE(row.has_value());
  MassScheduleFields fields;
  fields.parishId = QStringLiteral("p1");
  fields.time = QStringLiteral("19:30");
  fields.weekdays = {0, 1, 2, 3, 4, 5, 6};
  fields.validFrom = row->validFrom;
  fields.writeName = false;
  ASSERT_EQ(await(store.update(eveningId, fields)), 1);
  fullSync(*a);
  EXPECT_EQ(remote("mass_schedules", eveningId, "time"), "19:30");
  fullSync(*b);

  // B's user opens the day again: its masses follow the schedule.
  const QString key = today().toString(Qt::ISODate);
  const QDate other = today().day() == 1 ? today().addDays(1) : today().addDays(-1);
  pageB->findChild<QAbstractButton *>(QStringLiteral("calendarDay_") + other.toString(Qt::ISODate))->click();
  processEventsUntil([&] { return b->container->read(intentionCalendarStateProvider).selectedDay.date() == other; });
  ASSERT_TRUE(processEventsUntil([&] {
    auto *day = pageB->findChild<QAbstractButton *>(QStringLiteral("calendarDay_") + key);
    if (day && b->container->read(intentionCalendarStateProvider).selectedDay.date() != today()) day->click();
    return pageB->findChild<QWidget *>(QStringLiteral("massSlot_19:30")) != nullptr;
  }, 15000)) << "the edited time on B";
  EXPECT_EQ(pageB->findChild<QWidget *>(QStringLiteral("massSlot_18:00")), nullptr) << "the old time is gone";
  EXPECT_NE(pageB->findChild<QWidget *>(QStringLiteral("massSlot_08:00")), nullptr);
}
