// The baptism page of one device, driven as a user would, over the real local
// store, the outbox and the local back end: an entry added, edited and
// deleted there reaches the back end and a second device of the parish.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include "support/widget_input.h"

#include "app/data_sync/sync_fixture.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/providers/supabase_provider.h"
#include "core/parish/print_parish.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/test_environment.h"
#include "core/widgets/lists/records_menu_popup.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"
#include "features/sacraments/baptisms/presentation/pages/baptisms_list_page.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_form_dialog.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Sends key events and does not set the text, so the input reacts as it does to a user. Selecting
// all and pressing Backspace first means that the text replaces what the field held, for example a
// value proposed by the form. Each character travels as the text of its event, so no key code is
// needed for Polish letters.
void e2eTypeInto(QWidget *input, const QString &text) {
  input->setFocus();
  QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QApplication::sendEvent(input, &all);
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(input, &back);
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(input, &press);
  }
}

// Device A is the page with its own container, database and client. Device B has no page and is
// driven through its synchronisation. Both sign in as the same member but share nothing except the
// back end, so what B shows has to have travelled through it.
class BaptismTwoDevicesTest : public BackendClientTest {
 protected:
  // Declared first, so it is in force before the other members are built and until the last of
  // them is gone.
  ScopedTestEnvironmentOverride realPage{false};
  SyncFolder folder;
  QString email;
  std::shared_ptr<platform::backend::SupabaseClient> clientA;
  std::shared_ptr<data::local::AppDatabase> dbA;
  std::shared_ptr<std::optional<QString>> parishA = std::make_shared<std::optional<QString>>(QStringLiteral("p1"));
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<SyncDevice> b;
  // Parent of the page. The dialogs, menus and confirmations are looked up from here.
  QWidget window;
  BaptismsListPage *page = nullptr;

  void SetUp() override {
    BackendClientTest::SetUp();
    // An earlier test in the same process may have left the shared live subscription open for p1,
    // and it would feed another store than the one opened below.
    BaptismRepositoryImpl::closeLiveSubscription();
    // Set before any widget exists, because a QLocale takes the default when it is constructed.
    QLocale::setDefault(QLocale(QLocale::Polish));
    makeParish("p1");
    backend().sql("INSERT INTO public.parish_configurations (id, name, address_city) VALUES ('p1', 'Parafia p1', 'Toruń')");
    auto anna = member("anna", "p1");
    // Copied before the client is moved out of the member; device B signs in with this address
    // further down.
    email = anna.email;
    clientA = std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client));

    dbA = data::local::openAppDatabase(QStringLiteral("devA"));
    auto api = std::make_shared<SupabasePostgrestApi>(
        clientA.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("devA"); }, 5000);
    // A local copy, so that the provider's function holds the shared value itself and does not
    // depend on the fixture.
    auto selected = parishA;
    // A fixed parish text and one priest, so that opening the form does not wait for the back end
    // or depend on other registers.
    RegisterFormContextLoader loader = []() -> QCoro::Task<registers::RegisterFormContext> {
      registers::RegisterFormContext ctx;
      ctx.parishText = QStringLiteral("Parafia p1, ul. Długa 1, 87-100 Toruń");
      ctx.priests = {{"pr1", "Piotr", "Nowak", QStringLiteral("ks."), true}};
      co_return ctx;
    };
    // Both client providers get the same object, so the page and the synchronisation work in one
    // signed-in session. The database and the REST service are likewise the ones made above.
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(dbA),
        postgrestApiProvider.overrideWithValue(std::static_pointer_cast<PostgrestApi>(api)),
        sync::supabaseProvider.overrideWithValue(clientA),
        supabaseProvider.overrideWithValue(clientA),
        selectedParishIdProvider.overrideWith([selected] { return std::make_shared<TestSelectedParish>(selected); }),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia p1", std::nullopt, std::nullopt})),
        registerFormContextProvider.overrideWithValue(loader),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        testModeProvider.overrideWithValue(false),
    });
    // Stored as a plain pointer, so TearDown has to clear it before the container is destroyed.
    ProviderContainer::setGlobal(container.get());

    std::shared_ptr<platform::backend::SupabaseClient> clientB(newClient());
    // The second client has a session of its own and has to sign in itself before device B can
    // read the parish.
    await(clientB->auth().signInWithPassword(email, kPassword));
    auto apiB = std::make_shared<SupabasePostgrestApi>(
        clientB.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("devB"); }, 5000);
    b = std::make_unique<SyncDevice>(QStringLiteral("devB"), apiB, clientB);
    b->selectParish("p1");

    window.resize(1280, 860);
    page = new BaptismsListPage(*container, &window);
    page->resize(window.size());
    window.show();
    // Qt gives keyboard focus only within the active window, and the typing helper sets the focus
    // before it sends its keys.
    QApplication::setActiveWindow(&window);
    // Waits for the add button, because the tests click it without looking whether it is there.
    ASSERT_TRUE(processEventsUntil([&] { return page->findChild<QAbstractButton *>("baptismAddButton") != nullptr; }));
  }
  void TearDown() override {
    // The page holds a reference to the container, so it has to go first, while the container and
    // the database are still open.
    delete page;
    // Objects released with deleteLater need their deletion event delivered explicitly here.
    // Destroying one may post further events, so this is done several times.
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SarvelToast::dismiss();
    // The subscription feeds the local store, so it is closed before that store and its database
    // go away.
    BaptismRepositoryImpl::closeLiveSubscription();
    ProviderContainer::setGlobal(nullptr);
    b.reset();
    container.reset();
    // The database may be missing if the setup stopped early, so this is checked before it is
    // closed.
    if (dbA && !dbA->isClosed()) await(dbA->close());
    // Comes last, since both devices use the back end until they are gone.
    BackendClientTest::TearDown();
  }

  // Waits in two steps, first for the dialog to exist and then for it to be completed, as typing
  // earlier could meet fields that are not filled yet. The result is null if no dialog appears, so
  // callers check it before use.
  BaptismFormDialog *waitForForm() {
    BaptismFormDialog *form = nullptr;
    processEventsUntil([&] { return (form = window.findChild<BaptismFormDialog *>("baptismFormDialog")) != nullptr; });
    if (form) processEventsUntil([&] { return form->isCompleted(); });
    return form;
  }
  // The form counts as closed once it is gone from the window and not merely hidden. The next
  // waitForForm searches by the same name and would otherwise find the old one.
  bool formClosed() {
    return processDeletionsUntil([&] {
      return window.findChild<BaptismFormDialog *>("baptismFormDialog") == nullptr;
    });
  }
  // The same name may belong to a text area or to a single line, and the text area is tried first.
  // A failed assertion in a helper returns from the helper only; the calling test goes on with its
  // next line.
  void type(QWidget *root, const char *name, const QString &text) {
    if (auto *lines = root->findChild<QPlainTextEdit *>(QString::fromLatin1(name))) {
      e2eTypeInto(lines, text);
      return;
    }
    auto *line = root->findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_NE(line, nullptr) << name;
    e2eTypeInto(line, text);
  }
  // A click on a row's action button, where the user sees it.
  void clickRowAction(int row, RegisterRowAction action) {
    SacramentDataTable *table = page->table();
    ASSERT_NE(table, nullptr);
    QTableView *view = table->view();
    const QModelIndex cell = view->model()->index(row, table->model()->actionsColumn());
    // The action's rectangle is relative to its cell, while the click needs a point in the
    // viewport. With the cell at (900, 40) and the centre of the button at (20, 15), the click
    // lands at (920, 55).
    const QPoint at = view->visualRect(cell).topLeft() + table->actionRect(row, action).center();
    TestInput::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
  // Takes the container as an argument, so the same call drives either device, and returns only
  // when the whole run has ended.
  static SyncResult sync(ProviderContainer &c) {
    auto engine = c.read(improvedSyncServiceProvider);
    return await(engine->synchronizeAll(), 60000);
  }
  Json remote(const QString &id) {
    const auto rows = backend().sql(
        "SELECT document_number, baptized_first_name, baptized_last_name, is_deleted FROM public.baptisms WHERE id = '" + id + "'");
    // A null value stands for no such row, which lets the test tell an entry that has not arrived
    // from one that arrived with other content.
    return rows.empty() ? Json() : rows[0];
  }
};

}  // namespace

TEST_F(BaptismTwoDevicesTest, AnEntryAddedEditedAndDeletedOnThePageReachesTheBackEndAndTheOtherDevice) {
  // Both devices start level with the back end, so the later runs have only the changes made on
  // the page to carry.
  ASSERT_TRUE(sync(*container).success) << "the first run pulls the parish";
  ASSERT_TRUE(sync(*b->container).success);

  // Add: the form proposes the number; the user fills the rest and saves.
  page->findChild<QAbstractButton *>("baptismAddButton")->click();
  BaptismFormDialog *form = waitForForm();
  ASSERT_NE(form, nullptr);
  // The number is proposed by the form, so it is kept here to be compared with what the back end
  // stores.
  const QString act = form->controller("baptismNumber")->text();
  EXPECT_FALSE(act.isEmpty());
  type(form, "baptizedFirstName", "Zofia");
  type(form, "baptizedLastName", "Nowicka");
  type(form, "birthCertificateNumber", "USC/7/2024");
  type(form, "fatherFirstName", "Jan");
  type(form, "fatherLastName", "Nowicki");
  type(form, "fatherAddress", "ul. Polna 5, Toruń");
  // Stands in for typing the mother's address, which is why no address is entered for her below.
  form->motherSameAddress()->click();
  type(form, "motherFirstName", "Maria");
  type(form, "motherLastName", "Nowicka");
  type(form, "godfatherFirstName", "Piotr");
  type(form, "godfatherLastName", "Zając");
  type(form, "godfatherAddress", "ul. Leśna 2, Toruń");
  type(form, "godmotherFirstName", "Anna");
  type(form, "godmotherLastName", "Wrona");
  type(form, "godmotherAddress", "ul. Łąkowa 3, Toruń");
  form->saveButton()->click();
  ASSERT_TRUE(formClosed());
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().size() == 1; }, 10000));
  // The identifier is made when the form is saved, so it is taken from the row shown and then used
  // to find the entry on the back end and on the other device.
  const QString id = page->shownRows().front().id();
  EXPECT_FALSE(page->shownRows().front().isSynced()) << "stored locally, queued";

  // The outbox takes it to the back end; the other device pulls it.
  const SyncResult pushed = sync(*container);
  EXPECT_TRUE(pushed.success);
  Json there = remote(id);
  ASSERT_FALSE(there.is_null()) << "the back end has the entry";
  EXPECT_EQ(QString::fromStdString(there["document_number"].get<std::string>()), act);
  EXPECT_EQ(QString::fromStdString(there["baptized_last_name"].get<std::string>()), QStringLiteral("Nowicka"));
  ASSERT_TRUE(sync(*b->container).success);
  EXPECT_EQ(b->text("SELECT baptized_last_name FROM baptisms WHERE id = ?", {id}), QStringLiteral("Nowicka"));
  EXPECT_EQ(b->number("SELECT COUNT(*) FROM sync_outbox WHERE record_id = ?", {id}), 0) << "never queued back";
  // Nothing reloads the page here: the mark set by the synchronisation has to reach the shown rows
  // through the page's own watching.
  ASSERT_TRUE(processEventsUntil([&] { return !page->shownRows().empty() && page->shownRows().front().isSynced(); }, 10000))
      << "the page shows the entry as synchronised";

  // Edit from the row's edit button.
  clickRowAction(0, RegisterRowAction::edit);
  form = waitForForm();
  ASSERT_NE(form, nullptr);
  // Shows that the form was opened with the stored entry and is not a new one, before a single
  // field is changed.
  EXPECT_EQ(form->controller("baptizedLastName")->text(), QStringLiteral("Nowicka"));
  type(form, "baptizedFirstName", "Zuzanna");
  form->saveButton()->click();
  ASSERT_TRUE(formClosed());
  ASSERT_TRUE(processEventsUntil(
      [&] { return !page->shownRows().empty() && page->shownRows().front().baptizedFirstName() == "Zuzanna"; }, 10000));
  ASSERT_TRUE(sync(*container).success);
  there = remote(id);
  EXPECT_EQ(QString::fromStdString(there["baptized_first_name"].get<std::string>()), QStringLiteral("Zuzanna"));
  ASSERT_TRUE(sync(*b->container).success);
  EXPECT_EQ(b->text("SELECT baptized_first_name FROM baptisms WHERE id = ?", {id}), QStringLiteral("Zuzanna"));

  // Delete from the row's menu: asked, then gone here, on the back end and there.
  clickRowAction(0, RegisterRowAction::preview);
  RecordsMenuPopup *menu = nullptr;
  ASSERT_TRUE(processEventsUntil([&] { return (menu = window.findChild<RecordsMenuPopup *>("recordsMenuPopup")) != nullptr; }));
  menu->choose(QStringLiteral("delete"));
  QAbstractButton *yes = nullptr;
  ASSERT_TRUE(processEventsUntil([&] { return (yes = window.findChild<QAbstractButton *>("confirmDialogConfirm")) != nullptr; }));
  yes->click();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownRows().empty(); }, 10000));
  // No synchronisation has run since the confirmation, so the mark can only come from the page's
  // own deletion. While the back end has no mark, the comparison is false and the wait goes on.
  ASSERT_TRUE(processEventsUntil([&] { return remote(id)["is_deleted"] == true; }, 10000))
      << "a deletion goes to the back end at once";
  ASSERT_TRUE(sync(*container).success);
  ASSERT_TRUE(sync(*b->container).success);
  // Counts only entries without the deletion mark, so the test holds whether the other device
  // keeps the row marked or drops it.
  EXPECT_EQ(b->number("SELECT COUNT(*) FROM baptisms WHERE id = ? AND is_deleted = 0", {id}), 0)
      << "the other device no longer lists it";
}
