// The one register list page over a description written by hand for a kind
// that is no sacrament (no act numbers, hydration, search or filters): the
// defaults fill what it leaves out, its records reach the table, the presets
// and the selection, and a record of another entity type is refused.

#include <gtest/gtest.h>

#include <QTableView>

#include "core/registers/ui/register_list_page.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/utils/test_environment.h"
#include "platform/state/provider_container.h"
#include "register_screens_fixture.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

struct Note {
  QString id;
  QString title;
  bool pinned = false;
};

// A kind's list kept by the test; the page reads it through the description.
struct NoteList {
  std::vector<Note> notes;
  int reloads = 0;

  RegisterListView view() const {
    RegisterListView v;
    v.status = RegisterListStatus::loaded;
    v.entries = std::make_shared<const RegisterRecords>(registerRecordsOf(notes));
    return v;
  }
};

RegisterListDescription noteDescription(const std::shared_ptr<NoteList> &list) {
  RegisterListDescription d;
  d.pageName = QStringLiteral("NotesPage");
  d.prefix = QStringLiteral("note");
  d.idOf = [](const RegisterRecord &r) { return r.as<Note>().id; };
  d.cellText = [](const RegisterRecord &r, int column, bool) {
    const Note &n = r.as<Note>();
    return column == 0 ? n.title : (n.pinned ? QStringLiteral("tak") : QStringLiteral("nie"));
  };
  d.texts.headers = [](bool) { return QStringList{QStringLiteral("Tytuł"), QStringLiteral("Przypięta"), QStringLiteral("Akcje")}; };
  d.read = [list](platform::state::ProviderContainer &) { return list->view(); };
  d.watch = [list](platform::state::WidgetRef &) { return list->view(); };
  d.reload = [list](platform::state::ProviderContainer &, QString) -> QCoro::Task<> {
    ++list->reloads;
    co_return;
  };
  d.filterRows = [](const RegisterRecords &rows, const QString &preset) {
    if (preset != QLatin1String("pinned")) return rows;
    RegisterRecords out;
    for (const auto &r : rows)
      if (r.as<Note>().pinned) out.push_back(r);
    return out;
  };
  return d;
}

class RegisterListPageTest : public ::testing::Test {
 protected:
  ScopedTestEnvironmentOverride testPage{true};
  platform::state::ProviderContainer container;
  std::shared_ptr<NoteList> list = std::make_shared<NoteList>();
  QWidget window;

  void SetUp() override {
    list->notes = {{"n1", "Zakupy", false}, {"n2", "Remont plebanii", true}, {"n3", "Kolęda", true}};
    window.resize(1000, 700);
  }
  void TearDown() override { st::settleEvents(); }
};

TEST_F(RegisterListPageTest, AKindDescribedByHandShowsItsRecordsPresetsAndSelection) {
  auto *page = new RegisterListPage(container, noteDescription(list), &window);
  page->resize(window.size());
  window.show();
  st::settleEvents();
  EXPECT_EQ(page->objectName(), "NotesPage");
  ASSERT_NE(page->table(), nullptr) << "the records' table, not the placeholder or the empty view";
  EXPECT_EQ(page->table()->objectName(), "noteTable");
  QAbstractItemModel *model = page->table()->view()->model();
  ASSERT_EQ(model->rowCount(), 3);
  EXPECT_EQ(model->index(1, 1).data().toString(), "Remont plebanii");
  EXPECT_EQ(model->index(1, 2).data().toString(), "tak");
  EXPECT_EQ(model->index(1, 1).data(Qt::AccessibleTextRole).toString(), "Remont plebanii")
      << "read out as shown by default";
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Tytuł");

  page->toggleAll();
  EXPECT_EQ(page->selection(), (QStringList{"n1", "n2", "n3"}));
  page->setPreset(QStringLiteral("pinned"));
  EXPECT_TRUE(page->selection().isEmpty()) << "a preset change empties the selection";
  ASSERT_EQ(page->shownRecords().size(), 2u);
  EXPECT_EQ(page->shownRecords()[0].as<Note>().id, "n2");

  // A changed list is read again at the next rebuild, not the records seen before.
  list->notes.push_back({"n4", "Odpust", true});
  page->setPreset(QStringLiteral("all"));
  EXPECT_EQ(page->shownRecords().size(), 4u);
  delete page;
}

TEST(RegisterRecordTest, ARecordGivesBackOnlyItsOwnEntityAndCopiesShareIt) {
  const RegisterRecord record(Note{"n1", "Zakupy", false});
  const RegisterRecord copy = record;  // NOLINT(performance-unnecessary-copy-initialization)
  EXPECT_EQ(&record.as<Note>(), &copy.as<Note>()) << "a copy of a list copies no entity";
  EXPECT_THROW(record.as<QString>(), std::bad_cast);
  EXPECT_THROW(RegisterRecord().as<Note>(), std::bad_cast);
}

}  // namespace
