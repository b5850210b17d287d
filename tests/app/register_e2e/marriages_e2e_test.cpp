// The marriage register page of one desk against the local back end: an
// entry added, edited and deleted with the bulk bar (and brought back by the
// undo) reaches the back end, and the second desk's page shows the result.

#include "app/register_e2e/register_e2e_fixture.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "features/sacraments/marriages/presentation/pages/marriages_list_page.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class MarriagesE2eTest : public RegisterE2eTest {
 protected:
  void TearDown() override {
    MarriageRepositoryImpl::cancelLiveSubscription();
    RegisterE2eTest::TearDown();
  }
  static MarriageEditDialog *form(RegisterE2eDevice &d) {
    auto *f = d.waitFor<MarriageEditDialog>(QStringLiteral("marriageEditDialog"));
    if (f) processEventsUntil([&] { return f->isCompleted(); });
    return f;
  }
  static void type(QWidget *root, const char *name, const QString &text) {
    QWidget *field = root->findChild<QPlainTextEdit *>(QString::fromLatin1(name));
    if (!field) field = root->findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    eraseField(field);
    typeInto(field, text);
  }
  static std::optional<Marriage> shown(MarriagesListPage *page, const QString &lastName) {
    for (const auto &row : page->shownRows())
      if (row.marriage.husbandLastName == lastName) return row.marriage;
    return std::nullopt;
  }
};

}  // namespace

TEST_F(MarriagesE2eTest, AddEditAndBulkDeleteWithUndoReachTheBackEndAndTheSecondDesk) {
  auto *page = a->openPage<MarriagesListPage>(QStringLiteral("MarriagesListPage"), QStringLiteral("/marriages"));
  ASSERT_NE(page, nullptr);
  processEventsUntil([] { return false; }, 300);

  // Two entries through the form.
  for (const auto &[husband, wife] : {std::pair{"Marek Zając", "Zofia Lis"}, std::pair{"Adam Kos", "Ewa Wrona"}}) {
    ASSERT_TRUE(a->gone(QStringLiteral("marriageEditDialog")));
    find<QAbstractButton>(page, QStringLiteral("marriageAddButton"))->click();
    auto *f = form(*a);
    ASSERT_NE(f, nullptr);
    type(f, "husbandName", QString::fromUtf8(husband));
    type(f, "wifeName", QString::fromUtf8(wife));
    type(f, "husbandWitness", QStringLiteral("Adam Nowicki"));
    f->saveButton()->click();
    ASSERT_TRUE(a->gone(QStringLiteral("marriageEditDialog")));
  }
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 2; }, 10000));
  const Marriage zajac = *shown(page, QString::fromUtf8("Zając"));
  const Marriage kos = *shown(page, QStringLiteral("Kos"));
  ASSERT_TRUE(waitRemote("marriages", zajac.id, "is_deleted", "false")) << "the back end took the entry";
  ASSERT_TRUE(waitRemote("marriages", kos.id, "is_deleted", "false"));
  EXPECT_EQ(remote("marriages", zajac.id, "parish_id"), "p1");
  EXPECT_EQ(remote("marriages", zajac.id, "updated_by"), "desk-A");

  // An edit of the witness of the bride.
  platform::state::detach(page->editEntry(zajac));
  auto *edit = form(*a);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->controller("husbandName")->text(), QString::fromUtf8("Marek Zając"));
  type(edit, "wifeWitness", QString::fromUtf8("Maria Wójcik"));
  edit->saveButton()->click();
  ASSERT_TRUE(a->gone(QStringLiteral("marriageEditDialog")));
  EXPECT_TRUE(waitRemoteHas("marriages", zajac.id, QString::fromUtf8("Maria Wójcik"))) << remoteRow("marriages", zajac.id);

  // The bulk bar deletes the second entry; the undo brings it back everywhere.
  a->bulkDelete(page, kos.id);
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 1; }, 10000));
  EXPECT_TRUE(waitRemote("marriages", kos.id, "is_deleted", "true")) << "the deletion reached the back end";
  a->undo();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 2; }, 10000));
  // The restore waits in the outbox for the next run of the synchronisation.
  a->synchronise();
  EXPECT_TRUE(waitRemote("marriages", kos.id, "is_deleted", "false")) << "the undo reached the back end";

  // And deleted for good: the second desk must not show it.
  a->bulkDelete(page, kos.id);
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 1; }, 10000));
  ASSERT_TRUE(waitRemote("marriages", kos.id, "is_deleted", "true"));
  a->closePage();
  MarriageRepositoryImpl::cancelLiveSubscription();

  // The second desk pulls what the first wrote and shows it.
  auto *there = b->openPage<MarriagesListPage>(QStringLiteral("MarriagesListPage"), QStringLiteral("/marriages"));
  ASSERT_NE(there, nullptr);
  ASSERT_TRUE(processEventsUntil([&] { return shown(there, QString::fromUtf8("Zając")).has_value(); }, 15000));
  processEventsUntil([] { return false; }, 500);
  const Marriage received = *shown(there, QString::fromUtf8("Zając"));
  EXPECT_EQ(received.id, zajac.id);
  EXPECT_EQ(received.wifeWitnessName, QString::fromUtf8("Maria Wójcik"));
  EXPECT_EQ(received.husbandWitnessName, QString("Adam Nowicki"));
  EXPECT_EQ(received.certificateNumber, zajac.certificateNumber);
  EXPECT_FALSE(shown(there, QStringLiteral("Kos")).has_value()) << "the deleted entry stays deleted";
  EXPECT_EQ(there->shownRows().size(), 1u);
  b->render(QStringLiteral("register_e2e/marriages_desk_b.png"));

  // A later change on the first desk reaches the open page through its live stream
  // (a second on: the stores keep the time of a change to the second, and the
  // same second is no newer).
  processEventsUntil([] { return false; }, 1100);
  auto repository = a->container->read(marriageScreenRepositoryProvider);
  Marriage later = await(repository->getMarriage(zajac.id)).value();
  later.notes = QString::fromUtf8("Ślub przeniesiony");
  ASSERT_TRUE(await(repository->updateMarriage(later)).isSuccess());
  EXPECT_TRUE(processEventsUntil([&] {
    const auto now = shown(there, QString::fromUtf8("Zając"));
    return now && now->notes == later.notes;
  }, 15000)) << "the second desk's page follows the live stream";
}
