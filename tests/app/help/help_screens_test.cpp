// The help page and the support contact dialog, driven offscreen by object
// name over a data source held in memory.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include "support/widget_input.h"

#include "core/error/exceptions.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/forms/validated_text_field.h"
#include "core/parish/current_parish_provider.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/composition/shell_hooks.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/help/data/datasources/support_ticket_remote_datasource.h"
#include "features/help/presentation/pages/help_and_support_page.h"
#include "features/help/presentation/providers/support_providers.h"
#include "features/help/presentation/widgets/support_contact_dialog.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "support/render_file.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

using platform::state::ProviderContainer;
using test::processDeletionsUntil;
using test::processEventsUntil;

// Writes a picture of the widget to the help_screens folder under the system's temporary
// directory, for looking at by eye; nothing is asserted about it. mkpath also succeeds when the
// folder is already there.
void helpShot(QWidget *w, const QString &name) {
  const QString dir = QDir::temp().filePath(QStringLiteral("help_screens"));
  QDir().mkpath(dir);
  sarvel::test::saveWidgetRender(w, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Stands in for the support back end. Tests read stored directly and steer the answers through
// refuse and notice.
class MemoryTickets : public SupportTicketRemoteDatasource {
 public:
  std::vector<SupportTicket> stored;
  // While true, a send throws before anything is stored, so a refused ticket never shows up in
  // stored.
  bool refuse = false;
  // What a successful send answers. It has no effect on storing: the ticket is kept even when the
  // notice is given as failed.
  SupportNotice notice = SupportNotice::sent;
  int lists = 0;
  QCoro::Task<SupportNotice> createSupportTicket(SupportTicket ticket) override {
    // Thrown inside a coroutine, so the error travels in the task and reaches the caller at its
    // await.
    if (refuse) throw ServerException(QStringLiteral("odmowa serwera"));
    stored.push_back(std::move(ticket));
    co_return notice;
  }
  QCoro::Task<std::vector<SupportTicket>> listSupportTickets(std::optional<QString>, QString) override {
    ++lists;
    // Built from the reverse iterators, so the newest ticket comes first. Both arguments are
    // ignored: each caller gets the whole list.
    co_return std::vector<SupportTicket>(stored.rbegin(), stored.rend());
  }
};

// An account notifier that starts with a given user and can be switched to another while a page is
// open.
class HandAuth : public AuthNotifier {
 public:
  explicit HandAuth(std::optional<User> user) : user_(std::move(user)) {}
  // Returns a copy and leaves user_ as it was, so a rebuild would start again from the first user,
  // not from the one given to signIn.
  QCoro::Task<std::optional<User>> build() override { co_return std::optional<User>(user_); }
  // Sets the new state directly, without going through build or a loading state, so listeners see
  // the change during the call.
  void signIn(User user) { setData(std::optional<User>(std::move(user))); }

 private:
  std::optional<User> user_;
};

// Each test calls start first and only then opens a page or dialog, which are given the container
// made there. All widgets hang below one window, where find looks them up by object name.
class HelpScreens : public ::testing::Test {
 protected:
  std::shared_ptr<MemoryTickets> tickets = std::make_shared<MemoryTickets>();
  std::unique_ptr<ProviderContainer> container;
  // Borrowed from the provider, which owns the notifier. It is null until the provider is first
  // read, which start does, and must not be used once the container is gone.
  HandAuth *auth = nullptr;
  QWidget window;

  // Builds a container with the account, the ticket store and the parish replaced, and returns
  // when the account has loaded. An empty parish is a valid case and stands for none chosen.
  void start(std::optional<User> user, std::optional<CurrentParishInfo> parish) {
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        authNotifierProvider.overrideWith([this, user] {
          auto n = std::make_shared<HandAuth>(user);
          auth = n.get();
          return n;
        }),
        supportTicketRemoteDatasourceProvider.overrideWithValue(std::static_pointer_cast<SupportTicketRemoteDatasource>(tickets)),
        currentParishProvider.overrideWithValue(parish)});
    ProviderContainer::setGlobal(container.get());
    // The read creates the notifier, which sets auth, and the wait lets its build finish, so a
    // page opened next finds the email already there.
    processEventsUntil([&] { return !container->read(authNotifierProvider).isLoading(); }, 2000);
    window.resize(1200, 900);
    window.show();
  }
  // The order matters: first the widgets that use the container, then the global pointer to it,
  // and last the container itself.
  void TearDown() override {
    // Only direct children are deleted, since each takes its own descendants along; a recursive
    // list would hold pointers already freed by the time they were reached.
    for (QWidget *w : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) delete w;
    // Deferred deletions are sent explicitly, because processEvents alone does not handle all of
    // them here. Several rounds are made, as one deletion may post further events.
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
    // Cleared before the container is destroyed, so that no one can reach it through the global
    // pointer afterwards.
    ProviderContainer::setGlobal(nullptr);
    SarvelToast::dismiss();
    container.reset();
  }
  template <typename W = QWidget>
  W *find(const QString &name) {
    // Searches the whole tree below the window and gives null when no widget has both the name and
    // the type.
    return window.findChild<W *>(name);
  }
  // Key by key, with the character as the event's text: keyClicks only knows ASCII.
  static void typeKeys(QWidget *w, const QString &text) {
    // One event for each UTF-16 unit. That is enough for Polish letters; a character outside the
    // basic plane would be split in two.
    for (const QChar ch : text) TestInput::keyClickText(w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
  // Replaces the content of a single-line or multi-line input as a user would, so that handlers
  // for typing run, which setText would not do in the same way.
  void type(const QString &field, const QString &text) {
    QWidget *input = find(field);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_NE(input, nullptr) << field.toStdString();
    if (auto *line = qobject_cast<QLineEdit *>(input)) {
      // With all the text selected, the first key replaces it. An empty text sends no key and so
      // leaves the old content in place.
      line->selectAll();
      typeKeys(line, text);
    } else if (auto *lines = qobject_cast<QPlainTextEdit *>(input)) {
      lines->selectAll();
      typeKeys(lines, text);
    }
  }
  QString message(const QString &fieldKey) {
    auto *f = find<ValidatedTextField>(fieldKey + QStringLiteral("Field"));
    return f ? f->validationMessage() : QStringLiteral("<none>");
  }
  HelpAndSupportPage *openPage() {
    // The window is the parent and so the owner; the test must not delete the page.
    auto *page = new HelpAndSupportPage(*container, &window);
    page->resize(window.size());
    page->show();
    return page;
  }
};

TEST_F(HelpScreens, TheFormStandsBesideThePanelFrom760AndValidatesOnSend) {
  start(User{QStringLiteral("u1"), QStringLiteral("anna@parafia.pl"), QString()}, CurrentParishInfo{QStringLiteral("pa"), QStringLiteral("P"), {}, {}});
  auto *page = openPage();
  // The layout changes between 807 and 808 pixels of page width. The list ends at 420, so the
  // picture taken after the loop shows the narrow layout.
  const std::pair<int, bool> widths[] = {{760 + 48, true}, {759 + 48, false}, {1200, true}, {420, false}};
  for (const auto &[w, side] : widths) {
    page->resize(w, 900);
    EXPECT_EQ(page->sideBySide(), side) << w;
  }
  helpShot(page, QStringLiteral("help_narrow"));
  page->resize(1200, 900);
  // Gives the page time to lay itself out again before the wide picture is taken.
  TestInput::qWait(50);
  helpShot(page, QStringLiteral("help_desktop"));

  // Nothing is sent while a field is invalid.
  TestInput::mouseClick(find(QStringLiteral("helpSendButton")), Qt::LeftButton);
  EXPECT_EQ(message(QStringLiteral("helpName")), QStringLiteral("To pole jest wymagane"));
  EXPECT_EQ(message(QStringLiteral("helpSubject")), QStringLiteral("To pole jest wymagane"));
  // The last part of the address decides: "info" passes and "museum" does not, and an address with
  // no dot after the @ fails. Dots and hyphens before the @ and several parts after it are
  // allowed.
  const std::pair<const char *, bool> emails[] = {{"anna@parafia.info", true}, {"anna@parafia.museum", false},
                                                  {"anna@parafia", false},     {"an.na-x@a.b.pl", true}};
  for (const auto &[email, valid] : emails) {
    // All fields are filled in each round, because a successful send empties the form and a
    // missing subject would then stop the next one.
    type(QStringLiteral("helpName"), QStringLiteral("   "));  // spaces pass on this page
    type(QStringLiteral("helpSubject"), QStringLiteral("Temat"));
    type(QStringLiteral("helpMessage"), QStringLiteral("Treść"));
    type(QStringLiteral("helpEmail"), QString::fromUtf8(email));
    TestInput::mouseClick(find(QStringLiteral("helpSendButton")), Qt::LeftButton);
    // The message must be empty for a valid address and present for an invalid one; comparing both
    // sides covers the two cases in one line.
    EXPECT_EQ(message(QStringLiteral("helpEmail")).isEmpty(), valid) << email;
    // Lets a started send finish before the next round types into the form. After a rejected
    // address nothing is loading, so it returns at once.
    processEventsUntil([&] { return container->read(supportTicketNotifierProvider).kind != SupportTicketState::Kind::loading; }, 2000);
  }
  // Two of the four addresses are valid, so two tickets were stored and the invalid ones sent
  // nothing.
  EXPECT_EQ(tickets->stored.size(), 2u);
  EXPECT_TRUE(message(QStringLiteral("helpName")).isEmpty());
}

// The same field is written by two sources, the account and the user; once the user has typed, the
// account must no longer overwrite it.
TEST_F(HelpScreens, TheAccountsEmailFillsTheFieldUntilTheUserTypesThere) {
  start(User{QStringLiteral("u1"), QStringLiteral("stary@parafia.pl"), QString()}, std::nullopt);
  auto *page = openPage();
  auto *email = find<QLineEdit>(QStringLiteral("helpEmail"));
  EXPECT_EQ(email->text(), QStringLiteral("stary@parafia.pl"));
  auth->signIn(User{QStringLiteral("u1"), QStringLiteral("nowy@parafia.pl"), QString()});
  EXPECT_EQ(email->text(), QStringLiteral("nowy@parafia.pl")) << "one arriving before typing replaces the prefilled one";
  // Typed key by key and not set from code, because it is the user's typing that ends the
  // prefilling.
  type(QStringLiteral("helpEmail"), QStringLiteral("moj@adres.pl"));
  auth->signIn(User{QStringLiteral("u1"), QStringLiteral("inny@parafia.pl"), QString()});
  EXPECT_EQ(email->text(), QStringLiteral("moj@adres.pl"));
  // With no parish the chip shows a dash in place of the shortened id.
  EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("parishIdChip"))->text(), QStringLiteral("ID parafii: —"));
}

TEST_F(HelpScreens, ASuccessfulSendEmptiesTheFormKeepsCategoryAndEmailAndListsByCategory) {
  start(User{QStringLiteral("u1"), QStringLiteral("anna@parafia.pl"), QString()},
        CurrentParishInfo{QStringLiteral("0123456789abcdef0123"), QStringLiteral("P"), {}, {}});
  auto *page = openPage();
  // The id has 20 characters and the chip shows the first 8; the full one is in the tooltip.
  EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("parishIdChip"))->text(), QStringLiteral("ID parafii: 01234567"));
  EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("parishIdChip"))->toolTip(),
            QStringLiteral("Pełne ID: 0123456789abcdef0123\nDotknij, aby skopiować"));
  // Fills in all but the email, which is left as prefilled, and sends. An ASSERT failing in here
  // ends only the lambda.
  const auto sendOne = [&](int category, const QString &subject) {
    find<QComboBox>(QStringLiteral("helpCategory"))->setCurrentIndex(category);
    type(QStringLiteral("helpName"), QStringLiteral("ks. Jan"));
    type(QStringLiteral("helpSubject"), subject);
    type(QStringLiteral("helpMessage"), QStringLiteral("Opis problemu"));
    const std::size_t before = tickets->stored.size();
    TestInput::mouseClick(find(QStringLiteral("helpSendButton")), Qt::LeftButton);
    // Both conditions are needed: the notice of an earlier send still begins with the same word,
    // so only the count shows that this ticket was stored, and only the notice that the page has
    // handled the answer.
    ASSERT_TRUE(processEventsUntil([&] { return tickets->stored.size() == before + 1 && page->lastNotice().startsWith(QStringLiteral("Zgłoszenie")); }, 3000));
  };
  // Category 0 is "Zgłoś błąd" and category 3 is "Inne", as the checks below show; the three sends
  // make one ticket of the first and two of the second.
  sendOne(0, QStringLiteral("Błąd wydruku"));
  EXPECT_EQ(page->lastNotice(), QStringLiteral("Zgłoszenie zostało wysłane! Dziękujemy."));
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("helpName"))->text(), QString());
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("helpSubject"))->text(), QString());
  EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("helpMessage"))->toPlainText(), QString());
  // The email survives the emptying, and the later sends rely on it, since sendOne does not type
  // it.
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("helpEmail"))->text(), QStringLiteral("anna@parafia.pl"));
  EXPECT_EQ(tickets->stored[0].category, QStringLiteral("Zgłoś błąd"));
  EXPECT_EQ(tickets->stored[0].userEmail, QStringLiteral("anna@parafia.pl"));
  EXPECT_EQ(tickets->stored[0].parishId, QStringLiteral("0123456789abcdef0123"));
  sendOne(3, QStringLiteral("Pytanie"));
  EXPECT_EQ(find<QComboBox>(QStringLiteral("helpCategory"))->currentText(), QStringLiteral("Inne")) << "the category stays";
  sendOne(3, QStringLiteral("Drugie pytanie"));
  EXPECT_GE(tickets->lists, 1) << "each success refreshes the list";

  TestInput::mouseClick(find(QStringLiteral("helpTicketsButton")), Qt::LeftButton);
  // Three tickets, but two sections: one for each category in use.
  ASSERT_TRUE(processEventsUntil([&] { return window.findChildren<QWidget *>(QStringLiteral("ticketCategorySection")).size() == 2; }, 3000));
  QStringList order;
  for (QWidget *s : window.findChildren<QWidget *>(QStringLiteral("ticketCategorySection"))) order << s->property("category").toString();
  // "Inne", which has two tickets and the latest one, stands before "Zgłoś błąd", which was sent
  // first and has one.
  EXPECT_EQ(order, (QStringList{QStringLiteral("Inne"), QStringLiteral("Zgłoś błąd")}));
  QStringList chips;
  for (QLabel *c : window.findChildren<QLabel *>(QStringLiteral("ticketChip"))) chips << c->text();
  EXPECT_TRUE(chips.contains(QStringLiteral("2 zgł."))) << chips.join(QLatin1Char('|')).toStdString();
  helpShot(&window, QStringLiteral("help_tickets_dialog"));
  TestInput::mouseClick(find(QStringLiteral("ticketsClose")), Qt::LeftButton);
  // The closed dialog must be gone from the window before the form is used again; deletions are
  // processed while waiting.
  processDeletionsUntil([&] {
    return find(QStringLiteral("ticketsBody")) == nullptr;
  }, 3000);

  // A refused send keeps what was typed.
  tickets->refuse = true;
  type(QStringLiteral("helpName"), QStringLiteral("ks. Jan"));
  type(QStringLiteral("helpSubject"), QStringLiteral("Nie dojdzie"));
  type(QStringLiteral("helpMessage"), QStringLiteral("Opis"));
  TestInput::mouseClick(find(QStringLiteral("helpSendButton")), Qt::LeftButton);
  // The last notice still begins with "Zgłoszenie" from the earlier sends, so waiting for "Błąd: "
  // cannot be satisfied too early.
  ASSERT_TRUE(processEventsUntil([&] { return page->lastNotice().startsWith(QStringLiteral("Błąd: ")); }, 3000));
  // The message of the server's error is shown to the user as it is, after the prefix.
  EXPECT_EQ(page->lastNotice(), QStringLiteral("Błąd: odmowa serwera"));
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("helpSubject"))->text(), QStringLiteral("Nie dojdzie"));
}

TEST_F(HelpScreens, TheContactDialogSendsTrimmedTextWithOrWithoutTheSnapshot) {
  // Below 720 the dialog takes 95 percent of the width, so 700 gives 665. At 720 it has its full
  // width and not 684, and it grows no further.
  EXPECT_EQ(SupportContactDialog::widthFor(700), 665);
  EXPECT_EQ(SupportContactDialog::widthFor(720), 720);
  EXPECT_EQ(SupportContactDialog::widthFor(1600), 720);
  // With an empty snapshot the outer spaces go and one line break is added; nothing marks the
  // place of the snapshot.
  EXPECT_EQ(SupportContactDialog::composeMessage(QStringLiteral("  Tekst  "), QString()), QStringLiteral("Tekst\n"));
  start(User{QStringLiteral("u1"), QStringLiteral("anna@parafia.pl"), QString()}, std::nullopt);
  const QString snapshot = SupportContactDialog::buildSystemSnapshot(*container);
  // Without a parish each line is still there with a word for "none", so the snapshot keeps its
  // shape.
  EXPECT_TRUE(snapshot.contains(QStringLiteral("  ID parafii: brak\n  Nazwa: brak\n  Nazwa skrócona: nie ustawiono\n  Diecezja: brak\n")))
      << snapshot.toStdString();
  EXPECT_TRUE(snapshot.contains(QStringLiteral("  Email: anna@parafia.pl\n")));
  // Only the text up to the date is compared, as the date itself changes.
  EXPECT_TRUE(snapshot.startsWith(QStringLiteral("--- ZRZUT KONFIGURACJI SYSTEMU SARVEL ---\nData: ")));

  // Detached and not awaited, because the test has to go on and work the dialog itself.
  platform::state::detach(showSupportContactDialog(&window, *container));
  ASSERT_TRUE(processEventsUntil([&] { return find(QStringLiteral("supportContactDialog")) != nullptr; }, 3000));
  TestInput::qWait(400);
  helpShot(&window, QStringLiteral("support_contact_dialog"));
  type(QStringLiteral("supportName"), QStringLiteral("ks. Jan"));
  // Spaces alone are refused for the subject here, while the help page lets them pass for the
  // name.
  type(QStringLiteral("supportSubject"), QStringLiteral("   "));
  type(QStringLiteral("supportMessage"), QStringLiteral("  Nie działa wydruk  "));
  TestInput::mouseClick(find(QStringLiteral("supportSend")), Qt::LeftButton);
  EXPECT_EQ(message(QStringLiteral("supportSubject")), QStringLiteral("To pole jest wymagane"));
  EXPECT_TRUE(tickets->stored.empty());
  // Only the subject is typed again: a failed validation leaves the other fields filled.
  type(QStringLiteral("supportSubject"), QStringLiteral("  Wydruk  "));
  TestInput::mouseClick(find(QStringLiteral("supportSend")), Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] { return find(QStringLiteral("supportContactDialog")) == nullptr; }, 3000)) << "success closes it";
  ASSERT_EQ(tickets->stored.size(), 1u);
  EXPECT_EQ(tickets->stored[0].subject, QStringLiteral("Wydruk"));
  EXPECT_EQ(tickets->stored[0].category, QStringLiteral("Zgłoś błąd"));
  // The message is trimmed before the snapshot is joined on, with one blank line between them.
  EXPECT_TRUE(tickets->stored[0].message.startsWith(QStringLiteral("Nie działa wydruk\n\n--- ZRZUT")));
  EXPECT_TRUE(tickets->stored[0].message.endsWith(QStringLiteral("--- KONIEC ZRZUTU ---\n\n")));

  // Without the snapshot: the trimmed text and one line break; a failure keeps the dialog open.
  platform::state::detach(showSupportContactDialog(&window, *container));
  ASSERT_TRUE(processEventsUntil([&] { return find(QStringLiteral("supportContactDialog")) != nullptr; }, 3000));
  find<QCheckBox>(QStringLiteral("supportSnapshot"))->setChecked(false);
  type(QStringLiteral("supportName"), QStringLiteral("ks. Jan"));
  type(QStringLiteral("supportSubject"), QStringLiteral("Drugie"));
  type(QStringLiteral("supportMessage"), QStringLiteral("  Krótko "));
  tickets->refuse = true;
  TestInput::mouseClick(find(QStringLiteral("supportSend")), Qt::LeftButton);
  // Waits for the error state, not for a ticket, since a refused send stores none.
  ASSERT_TRUE(processEventsUntil([&] { return container->read(supportTicketNotifierProvider).kind == SupportTicketState::Kind::error; }, 3000));
  // A little more time, so that a dialog that wrongly closed on an error would be gone when it is
  // looked for.
  TestInput::qWait(50);
  auto *dialog = find<SupportContactDialog>(QStringLiteral("supportContactDialog"));
  ASSERT_NE(dialog, nullptr) << "an error leaves it open";
  // While sending stayed true, the retry below could not be expected to work.
  EXPECT_FALSE(dialog->sending());
  tickets->refuse = false;
  // Sent again without typing, so the stored text also proves that the dialog kept its fields.
  TestInput::mouseClick(find(QStringLiteral("supportSend")), Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] { return tickets->stored.size() == 2; }, 3000));
  EXPECT_EQ(tickets->stored[1].message, QStringLiteral("Krótko\n"));
  // Lets the dialog close before TearDown deletes the widgets; the result is not checked, because
  // closing on success is covered above.
  processEventsUntil([&] { return find(QStringLiteral("supportContactDialog")) == nullptr; }, 3000);
}

// The ticket is stored whatever became of its notice; the dialog says which,
// and the name typed travels with the ticket.
TEST_F(HelpScreens, TheContactDialogSaysWhetherTheNoticeWentAndSendsTheTypedName) {
  start(User{QStringLiteral("u1"), QStringLiteral("anna@parafia.pl"), QString()}, std::nullopt);
  std::vector<std::pair<ToastKind, QString>> toasts;
  // The hook is shared by the whole program. It is saved here and put back at the end, because the
  // replacement refers to a local list that ends with the test.
  auto saved = shellHooks().showToast;
  shellHooks().showToast = [&](ToastKind kind, const QString &text, int) { toasts.emplace_back(kind, text); };
  // One row for each outcome: a failed notice gives a warning, a waiting one an information, a
  // sent one a success. In all three the text tells the user that the ticket itself went through.
  const struct {
    SupportNotice notice;
    ToastKind kind;
    const char *text;
  } cases[] = {
      {SupportNotice::failed, ToastKind::warning,
       "Zgłoszenie zostało zapisane, ale powiadomienia do zespołu technicznego Sarvel nie udało się wysłać."},
      {SupportNotice::queued, ToastKind::info,
       "Zgłoszenie zostało zapisane. Powiadomienie zespołu technicznego Sarvel czeka jeszcze na wysłanie."},
      {SupportNotice::sent, ToastKind::success,
       "Zgłoszenie zostało pomyślnie wysłane do zespołu technicznego Sarvel! Dziękujemy."},
  };
  for (const auto &c : cases) {
    tickets->notice = c.notice;
    // Emptied for each round, so that the count of 1 below refers to this dialog alone.
    toasts.clear();
    platform::state::detach(showSupportContactDialog(&window, *container));
    // Waits until the button can be seen, not just found, since a click is about to be sent to it.
    ASSERT_TRUE(processEventsUntil([&] {
      QWidget *send = find(QStringLiteral("supportSend"));
      return send && send->isVisible();
    }, 3000));
    type(QStringLiteral("supportName"), QStringLiteral("  ks. Józef Wiśniewski "));
    type(QStringLiteral("supportSubject"), QStringLiteral("Temat"));
    type(QStringLiteral("supportMessage"), QStringLiteral("Opis"));
    const std::size_t before = tickets->stored.size();
    TestInput::mouseClick(find(QStringLiteral("supportSend")), Qt::LeftButton);
    // Checked straight after the click: the ticket reaches the store while the click is being
    // handled.
    ASSERT_EQ(tickets->stored.size(), before + 1) << c.text;
    // The old dialog must really be deleted, not just hidden; the next round looks up the same
    // names and could otherwise type into it.
    ASSERT_TRUE(processDeletionsUntil([&] { return find(QStringLiteral("supportContactDialog")) == nullptr; }, 3000))
        << "a stored ticket closes it: " << c.text;
    ASSERT_EQ(toasts.size(), 1u) << c.text;
    EXPECT_EQ(toasts[0].first, c.kind) << c.text;
    EXPECT_EQ(toasts[0].second, QString::fromUtf8(c.text));
  }
  // Put back before the list of toasts goes out of scope, since later toasts would otherwise be
  // written to it.
  shellHooks().showToast = saved;
  ASSERT_EQ(tickets->stored.size(), 3u);
  // The name is trimmed as well, and it comes from the field; the email comes from the account, as
  // nobody typed one.
  EXPECT_EQ(tickets->stored[0].reporterName, QStringLiteral("ks. Józef Wiśniewski"));
  EXPECT_EQ(tickets->stored[0].userEmail, QStringLiteral("anna@parafia.pl"));
}

}  // namespace
}  // namespace sarvel
