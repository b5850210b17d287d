// The funeral register page of one desk against the local back end: an
// entry added, edited and deleted with the bulk bar (and brought back by the
// undo) reaches the back end, and the second desk's page shows the result.

#include "app/register_e2e/register_e2e_fixture.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "features/sacraments/funerals/presentation/pages/funerals_list_page.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class FuneralsE2eTest : public RegisterE2eTest {
 protected:
  void TearDown() override {
    FuneralRepositoryImpl::closeRealtimeSubscription();
    RegisterE2eTest::TearDown();
  }
  static FuneralFormDialog *form(RegisterE2eDevice &d) {
    auto *f = d.waitFor<FuneralFormDialog>(QStringLiteral("funeralFormDialog"));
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
  static std::optional<Funeral> shown(FuneralsListPage *page, const QString &lastName) {
    for (const auto &row : page->shownRows())
      if (row.deceasedLastName == lastName) return row;
    return std::nullopt;
  }
};

}  // namespace

TEST_F(FuneralsE2eTest, AddEditAndBulkDeleteWithUndoReachTheBackEndAndTheSecondDesk) {
  auto *page = a->openPage<FuneralsListPage>(QStringLiteral("FuneralsListPage"), QStringLiteral("/funerals"));
  ASSERT_NE(page, nullptr);
  processEventsUntil([] { return false; }, 300);

  // Two entries through the form.
  for (const auto &[first, last] : {std::pair{"Marek", "Zając"}, std::pair{"Adam", "Kos"}}) {
    ASSERT_TRUE(a->gone(QStringLiteral("funeralFormDialog")));
    find<QAbstractButton>(page, QStringLiteral("funeralAddButton"))->click();
    auto *f = form(*a);
    ASSERT_NE(f, nullptr);
    type(f, "deceasedFirstName", QString::fromUtf8(first));
    type(f, "deceasedLastName", QString::fromUtf8(last));
    type(f, "cemeteryName", QStringLiteral("Cmentarz parafialny"));
    f->controller("funeralDate")->setText(QStringLiteral("20.05.2024"));
    f->saveButton()->click();
    ASSERT_TRUE(a->gone(QStringLiteral("funeralFormDialog")));
  }
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 2; }, 10000));
  const Funeral zajac = *shown(page, QString::fromUtf8("Zając"));
  const Funeral kos = *shown(page, QStringLiteral("Kos"));
  ASSERT_TRUE(waitRemote("funerals", zajac.id, "is_deleted", "false")) << "the back end took the entry";
  ASSERT_TRUE(waitRemote("funerals", kos.id, "is_deleted", "false"));
  EXPECT_EQ(remote("funerals", zajac.id, "parish_id"), "p1");
  EXPECT_EQ(remote("funerals", zajac.id, "updated_by"), "desk-A");

  // An edit of the notes.
  platform::state::detach(page->editEntry(zajac));
  auto *edit = form(*a);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->controller("deceasedLastName")->text(), QString::fromUtf8("Zając"));
  type(edit, "notes", QString::fromUtf8("Pochowany obok żony"));
  edit->saveButton()->click();
  ASSERT_TRUE(a->gone(QStringLiteral("funeralFormDialog")));
  EXPECT_TRUE(waitRemoteHas("funerals", zajac.id, QString::fromUtf8("Pochowany obok żony"))) << remoteRow("funerals", zajac.id);

  // The bulk bar deletes the second entry; the undo brings it back everywhere.
  a->bulkDelete(page, kos.id);
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 1; }, 10000));
  EXPECT_TRUE(waitRemote("funerals", kos.id, "is_deleted", "true")) << "the deletion reached the back end";
  a->undo();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 2; }, 10000));
  // The restore waits in the outbox for the next run of the synchronisation.
  a->synchronise();
  EXPECT_TRUE(waitRemote("funerals", kos.id, "is_deleted", "false")) << "the undo reached the back end";

  // And deleted for good: the second desk must not show it.
  a->bulkDelete(page, kos.id);
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 1; }, 10000));
  ASSERT_TRUE(waitRemote("funerals", kos.id, "is_deleted", "true"));
  a->closePage();
  FuneralRepositoryImpl::closeRealtimeSubscription();

  // The second desk pulls what the first wrote and shows it.
  auto *there = b->openPage<FuneralsListPage>(QStringLiteral("FuneralsListPage"), QStringLiteral("/funerals"));
  ASSERT_NE(there, nullptr);
  ASSERT_TRUE(processEventsUntil([&] { return shown(there, QString::fromUtf8("Zając")).has_value(); }, 15000));
  processEventsUntil([] { return false; }, 500);
  const Funeral received = *shown(there, QString::fromUtf8("Zając"));
  EXPECT_EQ(received.id, zajac.id);
  EXPECT_EQ(received.deceasedFirstName, "Marek");
  EXPECT_EQ(received.notes, QString::fromUtf8("Pochowany obok żony"));
  EXPECT_EQ(received.cemeteryName, QString("Cmentarz parafialny"));
  EXPECT_EQ(received.funeralDate.date(), QDate(2024, 5, 20));
  EXPECT_EQ(received.funeralActNumber, zajac.funeralActNumber);
  EXPECT_FALSE(shown(there, QStringLiteral("Kos")).has_value()) << "the deleted entry stays deleted";
  EXPECT_EQ(there->shownRows().size(), 1u);
  b->render(QStringLiteral("register_e2e/funerals_desk_b.png"));

  // A later change on the first desk reaches the open page through its live stream
  // (a second on: the stores keep the time of a change to the second, and the
  // same second is no newer).
  processEventsUntil([] { return false; }, 1100);
  auto repository = a->container->read(funeralScreenRepositoryProvider);
  Funeral later = *await(repository->getFuneral(zajac.id)).value();
  later.notes = QString::fromUtf8("Pogrzeb przeniesiony na sobotę");
  ASSERT_TRUE(await(repository->updateFuneral(later)).isSuccess());
  EXPECT_TRUE(processEventsUntil([&] {
    const auto now = shown(there, QString::fromUtf8("Zając"));
    return now && now->notes == later.notes;
  }, 15000)) << "the second desk's page follows the live stream";
}
