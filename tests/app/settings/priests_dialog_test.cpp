/*
 * Runs the priests dialog against a repository in memory and a mailer that records what it is
 * given, so each action can be checked in the stored rows and in the notices sent. The form goes
 * through fill() and submit(), while card actions such as editing, naming a pastor, deleting and
 * dropping call the dialog's own methods. Results are read after settle(), because saving and
 * reloading the list finish later than the click. The last test turns from behaviour to layout and
 * measures the dialog in two languages.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/parish_data/parish_data_fixture.h"
#include "app/parish_logic/memory_priests.h"
#include "app/parish_logic/parish_logic_fixture.h"
#include "core/widgets/app_dialog.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "features/parish_setup/presentation/providers/parish_usecase_providers.h"
#include "features/parish_setup/presentation/providers/priest_list_notifier.h"
#include "features/security/presentation/providers/session_email_provider.h"
#include "features/settings/presentation/dialogs/priests_management_dialog.h"
#include "platform/state/tasks.h"
#include "settings_test_support.h"
#include "support/interface_language.h"
#include "support/shown_texts.h"
#include "support/widget_bounds.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

struct PriestsDialogTest : ParishLogicFixture {
  // One repository stands behind all four use cases, so what a test puts into rows is what the
  // dialog lists, and what the dialog saves can be read back from rows.
  std::shared_ptr<MemoryPriests> repo = std::make_shared<MemoryPriests>();
  std::shared_ptr<RecordingListmonk> mailer = std::make_shared<RecordingListmonk>();
  std::optional<QString> email = QStringLiteral("kancelaria@parafia.pl");
  std::unique_ptr<DialogWindow> w;
  PriestsManagementDialog *dialog = nullptr;
  // The interface's language when not Polish.
  QString language;

  // Rows and language have to be set before this call: the list is loaded and the locale chosen
  // while the dialog is being opened.
  void open() {
    start(std::nullopt,
          {listPriestsProvider.overrideWithValue(std::make_shared<ListPriests>(repo)),
           addPriestProvider.overrideWithValue(std::make_shared<AddPriest>(repo)),
           updatePriestProvider.overrideWithValue(std::make_shared<UpdatePriest>(repo)),
           deletePriestProvider.overrideWithValue(std::make_shared<DeletePriest>(repo)),
           parishConfigurationProvider.overrideWith(
               [](const platform::state::Ref &) { return std::optional<ParishConfiguration>(configuration("p1")); }),
           sessionEmailProvider.overrideWith([this](const platform::state::Ref &) -> SessionEmailLookup {
             // The provider gives a function, not an address, so the e-mail member is read when
             // the lookup is called.
             return [this] { return email; };
           }),
           listmonkServiceProvider.overrideWithValue(std::static_pointer_cast<ListmonkService>(mailer))});
    w = std::make_unique<DialogWindow>();
    // Set before the dialog is built, so its widgets are created under this locale.
    if (!language.isEmpty()) QLocale::setDefault(QLocale(language));
    platform::state::detach(PriestsManagementDialog::present(&w->window, *container));
    dialog = w->waitFor<PriestsManagementDialog>("priestsManagementDialog");
    ASSERT_NE(dialog, nullptr);
    settle();
  }
  void TearDown() override {
    // Destroys the dialog, and with it whatever the dialog pointer refers to, before the base
    // fixture takes its own parts down.
    w.reset();
    ParishLogicFixture::TearDown();
  }
  // Waits until the list is loaded and drawn.
  void settle() {
    until([&] { return !container->read(priestListNotifierProvider).isLoading; });
    processEventsUntil([] { return false; }, 30);
  }
  QLineEdit *field(const char *name) { return dialog->findChild<QLineEdit *>(name); }
  void fill(const QString &title, const QString &first, const QString &last) {
    field("priestTitleField")->setText(title);
    field("priestFirstNameField")->setText(first);
    field("priestLastNameField")->setText(last);
  }
  void submit() {
    dialog->findChild<QPushButton *>("priestSubmit")->click();
    settle();
  }
  // Last names in the order of the provider's list, so it shows both the result of a move and that
  // of a deletion.
  QStringList names() {
    QStringList out;
    for (const auto &p : container->read(priestListNotifierProvider).priests) out << p.lastName();
    return out;
  }
  // The card appears some events after the action that asks for it. The result is null if it did
  // not come, so callers check it before they click.
  ConfirmDialogCard *confirmCard() {
    processEventsUntil([&] { return w->find<ConfirmDialogCard>() != nullptr; });
    return w->find<ConfirmDialogCard>();
  }
};

}  // namespace

TEST_F(PriestsDialogTest, TheRoleSelectorChangesOnlyThePlainTitles) {
  open();
  struct Case {
    QString title;
    bool pastor;
    QString expected;
  };
  // Choosing pastor fills in "ks. proboszcz" only over "ks." or an empty title, and choosing vicar
  // turns only "ks. proboszcz" back into "ks.". Titles that say more, such as "ks. dr" or "ks.
  // kanonik", stay as typed in both directions.
  const Case cases[] = {{"ks.", true, "ks. proboszcz"}, {"", true, "ks. proboszcz"}, {"ks. dr", true, "ks. dr"},
                        {"ks. proboszcz", false, "ks."}, {"ks. kanonik", false, "ks. kanonik"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.title.toStdString());
    // The title is set before the click, because the click is what rewrites it. The dialog is
    // shared by all rows, so the second row clicks a role that is already chosen and the title
    // must still be filled in.
    field("priestTitleField")->setText(c.title);
    dialog->findChild<QPushButton *>(c.pastor ? "rolePastor" : "roleVicar")->click();
    EXPECT_EQ(field("priestTitleField")->text(), c.expected);
    EXPECT_EQ(dialog->isMain(), c.pastor);
  }
}

TEST_F(PriestsDialogTest, ABlankNameIsRequiredAndAnEmptyTitleIsSavedAsKs) {
  open();
  fill("ks.", "   ", "Nowak");
  submit();
  // Asks whether the label is hidden within the dialog, whatever the state of the window around
  // it.
  EXPECT_TRUE(dialog->findChild<QLabel *>("priestFirstNameFieldError")->isVisibleTo(dialog));
  EXPECT_TRUE(repo->rows.empty());

  // Surrounding spaces are cut from the names, and a title of spaces alone counts as empty and
  // becomes "ks.".
  fill("  ", " Jan ", " Nowak ");
  submit();
  ASSERT_EQ(repo->rows.size(), 1u);
  EXPECT_EQ(repo->rows[0].title(), std::optional<QString>("ks."));
  EXPECT_EQ(repo->rows[0].firstName(), "Jan");
  ASSERT_EQ(mailer->sent.size(), 1u);
  // Adding a priest who is not the pastor sends a single mail, with template 14, to the signed-in
  // address.
  EXPECT_EQ(mailer->sent[0].templateId, 14);
  EXPECT_EQ(mailer->sent[0].email, "kancelaria@parafia.pl");
  EXPECT_EQ(json::stringOr(mailer->sent[0].data, "priest_name"), "ks. Jan Nowak");
  EXPECT_EQ(json::stringOr(mailer->sent[0].data, "parish_name"), "Kancelaria Parafialna");
  EXPECT_EQ(field("priestTitleField")->text(), "ks.");  // the form is cleared
  EXPECT_EQ(dialog->findChild<QLabel *>("priestListHeading")->text(), "Lista kapłanów (1)");
  renderSettings(dialog, "priests_dialog");
}

TEST_F(PriestsDialogTest, PastorChangesSendTheirNotice) {
  repo->rows = {test::priest("A", "p1", "Stary", true), test::priest("B", "p1", "Wikary")};
  open();
  // Adding a pastor while another one leads the parish: one pastor, the fixed previous name.
  dialog->findChild<QPushButton *>("rolePastor")->click();
  fill("ks. proboszcz", "Piotr", "Nowy");
  submit();
  int pastors = 0;
  // The seeded pastor must have lost the role when the new one was saved; otherwise this would
  // count two.
  for (const auto &p : repo->rows) pastors += p.isMain() ? 1 : 0;
  EXPECT_EQ(pastors, 1);
  ASSERT_EQ(mailer->sent.size(), 1u);
  // A new pastor brings template 16 in place of the 14 for an ordinary priest, not in addition to
  // it: one mail was sent.
  EXPECT_EQ(mailer->sent[0].templateId, 16);
  EXPECT_EQ(json::stringOr(mailer->sent[0].data, "previous_pastor_name"), "Poprzedni zarządca");
  EXPECT_EQ(json::stringOr(mailer->sent[0].data, "decree_number"), "Rejestracja w panelu kancelarii");

  // Editing the vicar into the pastor names the pastor it replaces and keeps the record's identity.
  mailer->sent.clear();
  // A copy, not a reference, because the save changes the repository's rows and the creation time
  // is compared with the old one afterwards.
  const Priest vicar = repo->rows[1];
  dialog->editPriest(vicar);
  dialog->findChild<QPushButton *>("rolePastor")->click();
  submit();
  ASSERT_EQ(mailer->sent.size(), 1u);
  EXPECT_EQ(json::stringOr(mailer->sent[0].data, "previous_pastor_name"), "ks. proboszcz Piotr Nowy");
  EXPECT_EQ(json::stringOr(mailer->sent[0].data, "decree_number"), "Aktualizacja urzędu w panelu Sarvel");
  // Looked up by id, so the check does not depend on where the save leaves the row.
  const auto edited = std::find_if(repo->rows.begin(), repo->rows.end(), [](const Priest &p) { return p.id() == "B"; });
  ASSERT_NE(edited, repo->rows.end());
  EXPECT_TRUE(edited->isMain());
  EXPECT_EQ(edited->createdAt(), vicar.createdAt());

  // Editing the pastor's names sends nothing.
  mailer->sent.clear();
  // The iterator is read here, before submit() writes to the repository. It should not be used
  // after that, since the rows may have moved.
  dialog->editPriest(*edited);
  field("priestLastNameField")->setText("Wikariusz");
  submit();
  EXPECT_TRUE(mailer->sent.empty());
}

TEST_F(PriestsDialogTest, NamingAPastorFromTheListAndDeletingAskFirst) {
  repo->rows = {test::priest("A", "p1", "Stary", true), test::priest("B", "p1", "Wikary")};
  open();
  // Detached because the task waits for the answer on the card; awaiting it here would stop the
  // test before it could click.
  platform::state::detach(dialog->makePastor(repo->rows[1]));
  auto *card = confirmCard();
  ASSERT_NE(card, nullptr);
  card->confirmButton()->click();
  // The click only lets the task go on. The notice goes out once the change is saved, so its
  // arrival is the sign to wait for.
  ASSERT_TRUE(until([&] { return !mailer->sent.empty(); }));
  EXPECT_EQ(mailer->sent[0].templateId, 16);
  EXPECT_EQ(json::stringOr(mailer->sent[0].data, "previous_pastor_name"), "ks. Jan Stary");
  EXPECT_EQ(json::stringOr(mailer->sent[0].data, "new_pastor_name"), "ks. Jan Wikary");
  // Lets the list reload, since the next step takes the new pastor from the provider and not from
  // the repository.
  settle();

  // The pastor's deletion warns; after it, notice 15 goes out.
  mailer->sent.clear();
  // Copied out of a temporary list. Position 1 still holds the priest just promoted, so the
  // promotion did not reorder the list, and the assertion below confirms the role.
  const Priest pastor = container->read(priestListNotifierProvider).priests.at(1);
  ASSERT_TRUE(pastor.isMain());
  platform::state::detach(dialog->confirmDelete(pastor));
  card = confirmCard();
  ASSERT_NE(card, nullptr);
  QStringList texts;
  for (auto *l : card->findChildren<QLabel *>()) texts << l->text();
  EXPECT_TRUE(texts.join("|").contains("Ten ksiądz jest obecnie oznaczony jako proboszcz parafii."));
  // Until this click the deletion is only a question; the notice is expected after the answer.
  card->confirmButton()->click();
  ASSERT_TRUE(until([&] { return !mailer->sent.empty(); }));
  EXPECT_EQ(mailer->sent[0].templateId, 15);
  EXPECT_EQ(json::stringOr(mailer->sent[0].data, "operator_name"), "kancelaria@parafia.pl");
  EXPECT_EQ(names(), QStringList{"Stary"});
}

TEST_F(PriestsDialogTest, DroppingACardMovesItAndNoSignedInAddressSendsNothing) {
  repo->rows = {test::priest("A", "p1", "Pierwszy"), test::priest("B", "p1", "Drugi"), test::priest("C", "p1", "Trzeci")};
  email = std::nullopt;
  open();
  // The second number is a gap in the list as it stood before the move, so 3 means after the last
  // of three cards.
  dialog->moveByDrop(0, 3);
  EXPECT_EQ(names(), (QStringList{"Drugi", "Trzeci", "Pierwszy"}));
  dialog->moveByDrop(2, 0);
  // The move before this one restored the first order. Gap 2 lies before "Trzeci", and once the
  // card has left place 0 it lands at place 1, not 2: "Drugi", "Pierwszy", "Trzeci".
  dialog->moveByDrop(0, 2);
  EXPECT_EQ(names(), (QStringList{"Drugi", "Pierwszy", "Trzeci"}));

  fill("o.", "Paweł", "Zakonnik");
  // Without an address the priest is still saved, which makes four rows; only the notice is left
  // out.
  submit();
  EXPECT_EQ(repo->rows.size(), 4u);
  EXPECT_TRUE(mailer->sent.empty());
}

// The dialog at its own size over an office screen, its list holding a pastor
// and a vicar with a long name and title being edited, in Polish and in
// English: nothing stands out of the dialog or the panel it sits in, no text
// is cut, and the chosen role and title, drawn bold, keep room for it.
TEST_F(PriestsDialogTest, EveryPartLiesInsideTheDialogAtItsOwnSize) {
  for (const char *code : {"pl", "en"}) {
    SCOPED_TRACE(code);
    language = QString::fromLatin1(code);
    // Lives for one round of the loop, so the first language is given up before the second is set.
    // The language member beside it is what open() uses for the locale.
    InterfaceLanguage shown{language};
    repo->rows = {test::priest(QStringLiteral("A"), QStringLiteral("p1"), QStringLiteral("Stary"), true),
                  Priest({.id = QStringLiteral("B"), .parishId = QStringLiteral("p1"),
                          .firstName = QStringLiteral("Maksymilian"), .lastName = QStringLiteral("Wiśniewski-Zakrzewski"),
                          .title = QStringLiteral("ks. kanonik"), .createdAt = test::kCreated,
                          .updatedAt = test::kCreated})};
    open();
    w->window.resize(1366, 768);
    // The new window size has to be laid out before the form is filled and measured.
    settle();
    dialog->editPriest(repo->rows[1]);
    settle();
    // Both helpers return the offending widgets as text, so a failure lists them all at once.
    const QStringList out = widgetsOutOf(dialog);
    EXPECT_TRUE(out.isEmpty()) << out.join(QLatin1Char('\n')).toStdString();
    const QStringList cut = cutTextsIn(dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    for (const QPushButton *b : dialog->findChildren<QPushButton *>()) {
      // Only buttons that are chosen and on screen matter, because the bold weight is what their
      // text is drawn in.
      if (!b->isChecked() || !b->isVisible()) continue;
      QFont bold = b->font();
      bold.setWeight(QFont::ExtraBold);
      // Measured with the bold font rather than the button's own. For a text 60 wide with an icon
      // of 16 this gives 60 + 16 + 4 = 80, and the contents must then be at least 80 + 16 = 96
      // wide.
      const int text = QFontMetrics(bold).horizontalAdvance(b->text()) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
      EXPECT_GE(b->contentsRect().width(), text + 16) << b->text().toStdString() << " has no room for its bold text";
    }
    EXPECT_LE(dialog->width(), w->window.width());
    renderSettings(dialog, QStringLiteral("priests_dialog_bounds_%1").arg(language));
    w.reset();
    // Called by hand so that the next open() starts from a fresh fixture. The test framework calls
    // it again after the test, so it has to bear being run more than once.
    TearDown();
  }
}
