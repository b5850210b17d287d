// The first communion register page of one desk against the local back end: an
// entry added, edited and deleted with the bulk bar (and brought back by the
// undo) reaches the back end, and the second desk's page shows the result.

#include "app/register_e2e/register_e2e_fixture.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "features/sacraments/first_communions/data/repositories/first_communion_repository_impl.h"
#include "features/sacraments/first_communions/presentation/pages/first_communions_list_page.h"
#include "features/sacraments/first_communions/presentation/widgets/first_communion_form_dialog.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class FirstCommunionsE2eTest : public RegisterE2eTest {
 protected:
  void TearDown() override {
    FirstCommunionRepositoryImpl::closeRealtimeStream();
    RegisterE2eTest::TearDown();
  }
  static void type(QWidget *root, const char *name, const QString &text) {
    QWidget *field = root->findChild<QPlainTextEdit *>(QString::fromLatin1(name));
    if (!field) field = root->findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    eraseField(field);
    typeInto(field, text);
  }
  static std::optional<FirstCommunion> shown(FirstCommunionsListPage *page, const QString &lastName) {
    for (const auto &row : page->shownRows())
      if (row.lastName == lastName) return row;
    return std::nullopt;
  }
};

}  // namespace

TEST_F(FirstCommunionsE2eTest, AddEditAndBulkDeleteWithUndoReachTheBackEndAndTheSecondDesk) {
  auto *page = a->openPage<FirstCommunionsListPage>(QStringLiteral("FirstCommunionsListPage"), QStringLiteral("/first-communions"));
  ASSERT_NE(page, nullptr);
  processEventsUntil([] { return false; }, 300);

  // Two entries through the form.
  const std::pair<const char *, const char *> people[] = {{"Łucja", "Żak"}, {"Ola", "Nowak"}};
  int act = 0;
  for (const auto &[first, last] : people) {
    ASSERT_TRUE(a->gone(QStringLiteral("firstCommunionFormDialog")));
    find<QAbstractButton>(page, QStringLiteral("firstCommunionAddButton"))->click();
    auto *form = a->waitFor<FirstCommunionFormDialog>(QStringLiteral("firstCommunionFormDialog"));
    ASSERT_NE(form, nullptr);
    type(form, "firstName", QString::fromUtf8(first));
    type(form, "lastName", QString::fromUtf8(last));
    type(form, "schoolName", QStringLiteral("SP 3 w Toruniu"));
    form->fields().setText("communionDate", "12.05.2024");
    type(form, "certificateNumber", QStringLiteral("%1/2024").arg(++act));
    form->saveButton()->click();
    ASSERT_TRUE(a->gone(QStringLiteral("firstCommunionFormDialog")));
  }
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 2; }, 10000));
  const FirstCommunion zak = *shown(page, QString::fromUtf8("Żak"));
  const FirstCommunion nowak = *shown(page, QStringLiteral("Nowak"));
  ASSERT_TRUE(waitRemote("first_communions", zak.id, "is_deleted", "false")) << "the back end took the entry";
  ASSERT_TRUE(waitRemote("first_communions", nowak.id, "is_deleted", "false"));
  EXPECT_EQ(remote("first_communions", zak.id, "parish_id"), "p1");
  EXPECT_TRUE(waitRemoteHas("first_communions", zak.id, QStringLiteral("SP 3 w Toruniu"))) << remoteRow("first_communions", zak.id);

  // An edit of the class.
  platform::state::detach(page->editEntry(zak));
  auto *edit = a->waitFor<FirstCommunionFormDialog>(QStringLiteral("firstCommunionFormDialog"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->fields().text("lastName"), QString::fromUtf8("Żak"));
  EXPECT_TRUE(edit->isEdit());
  type(edit, "className", QStringLiteral("IV B"));
  edit->saveButton()->click();
  ASSERT_TRUE(a->gone(QStringLiteral("firstCommunionFormDialog")));
  EXPECT_TRUE(waitRemoteHas("first_communions", zak.id, QStringLiteral("IV B"))) << remoteRow("first_communions", zak.id);

  // The bulk bar deletes the second entry; the undo brings it back everywhere.
  a->bulkDelete(page, nowak.id);
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 1; }, 10000));
  EXPECT_TRUE(waitRemote("first_communions", nowak.id, "is_deleted", "true")) << "the deletion reached the back end";
  a->undo();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 2; }, 10000));
  a->synchronise();  // the restore waits in the outbox for the next run
  EXPECT_TRUE(waitRemote("first_communions", nowak.id, "is_deleted", "false")) << "the undo reached the back end";

  // And deleted for good: the second desk must not show it.
  a->bulkDelete(page, nowak.id);
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 1; }, 10000));
  ASSERT_TRUE(waitRemote("first_communions", nowak.id, "is_deleted", "true"));
  a->closePage();
  FirstCommunionRepositoryImpl::closeRealtimeStream();

  // The second desk pulls what the first wrote and shows it.
  auto *there = b->openPage<FirstCommunionsListPage>(QStringLiteral("FirstCommunionsListPage"), QStringLiteral("/first-communions"));
  ASSERT_NE(there, nullptr);
  ASSERT_TRUE(processEventsUntil([&] { return shown(there, QString::fromUtf8("Żak")).has_value(); }, 15000));
  processEventsUntil([] { return false; }, 500);
  const FirstCommunion received = *shown(there, QString::fromUtf8("Żak"));
  EXPECT_EQ(received.id, zak.id);
  EXPECT_EQ(received.firstName, QString::fromUtf8("Łucja"));
  EXPECT_EQ(received.className, QString("IV B"));
  EXPECT_EQ(received.schoolName, QString("SP 3 w Toruniu"));
  EXPECT_EQ(received.communionDate.date(), QDate(2024, 5, 12));
  EXPECT_EQ(received.certificateNumber, "1/2024");
  EXPECT_FALSE(shown(there, QStringLiteral("Nowak")).has_value()) << "the deleted entry stays deleted";
  EXPECT_EQ(there->shownRows().size(), 1u);
  b->render(QStringLiteral("register_e2e/first_communions_desk_b.png"));

  // A later change on the first desk reaches the open page through its live stream
  // (a second on: the stores keep the time of a change to the second, and the
  // same second is no newer).
  processEventsUntil([] { return false; }, 1100);
  auto repository = a->container->read(firstCommunionScreenRepositoryProvider);
  FirstCommunion later = await(repository->getFirstCommunion(zak.id)).value();
  later.notes = QString::fromUtf8("Przystąpił w innej grupie");
  ASSERT_TRUE(await(repository->updateFirstCommunion(later)).isSuccess());
  EXPECT_TRUE(processEventsUntil([&] {
    const auto now = shown(there, QString::fromUtf8("Żak"));
    return now && now->notes == later.notes;
  }, 15000)) << "the second desk's page follows the live stream";
}
