// Support tickets: the row and its reading, the send and the list against the
// local back end with its row rules, and the notice to the support staff.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <cstdlib>

#include "core/parish/current_parish_provider.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/help/data/datasources/support_ticket_remote_datasource.h"
#include "features/help/presentation/providers/support_providers.h"
#include "platform/backend/client_fixture.h"
#include "platform/state/provider_container.h"
#include "features/help/presentation/widgets/support_contact_dialog.h"
#include "platform/state/tasks.h"
#include "support/mailing_stand_in.h"
#include "support/widget_input.h"

namespace sarvel {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// SupportTicketState; inside the unnamed namespace below it would not be found and a failed
// comparison would print raw bytes. The kind and the notice appear as the numbers of their
// enumerators.
void PrintTo(const SupportTicketState &state, std::ostream *os) {
  *os << "kind " << int(state.kind) << ", notice " << int(state.notice) << ", message \"" << state.message.toStdString() << '"';
}

namespace {

using platform::state::ProviderContainer;
using test::await;
using test::processEventsUntil;

// Reading is lenient and writing is strict. Case, the separator (underscore, space or none) and
// the Polish diacritic may all vary in what is read, and unknown or empty text counts as nowy.
TEST(SupportTicketRow, StatusParsingIgnoresCaseAndFallsBackToNew) {
  const std::pair<const char *, TicketStatus> cases[] = {
      {"W_TRAKCIE", TicketStatus::wTrakcie}, {"w trakcie", TicketStatus::wTrakcie}, {"WTrakcie", TicketStatus::wTrakcie},
      {"Zamkniety", TicketStatus::zamkniety}, {"ZAMKNIĘTY", TicketStatus::zamkniety}, {"nowy", TicketStatus::nowy},
      {"otwarty", TicketStatus::nowy},       {"", TicketStatus::nowy}};
  for (const auto &[text, status] : cases) EXPECT_EQ(parseTicketStatus(QString::fromUtf8(text)), status) << text;
  // Whatever spelling was read, exactly one is written back, with the diacritic and the space.
  // "Zamkniety" is therefore read as closed but stored as "zamknięty".
  EXPECT_EQ(ticketStatusStored(TicketStatus::zamkniety), QStringLiteral("zamknięty"));
  EXPECT_EQ(ticketStatusStored(TicketStatus::wTrakcie), QStringLiteral("w trakcie"));
}

// The id key is left out altogether rather than sent as null, while the optional fields are
// present as nulls. The e-mail is not optional here: unset, it becomes empty text.
TEST(SupportTicketRow, ANewTicketHasNoIdAndNullsForWhatItLacks) {
  SupportTicket t;
  t.userId = QStringLiteral("u1");
  t.category = QStringLiteral("Inne");
  t.subject = QStringLiteral("Temat");
  t.message = QStringLiteral("Treść");
  // The 89 milliseconds are there to catch lost precision and padding: they must come out as
  // .089000, six digits, followed by the Z of UTC.
  t.createdAt = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC);
  const Json row = t.toMap();
  EXPECT_FALSE(row.contains("id"));
  EXPECT_EQ(row["user_email"], "");
  EXPECT_TRUE(row["user_name"].is_null());
  EXPECT_TRUE(row["parish_id"].is_null());
  EXPECT_TRUE(row["reporter_name"].is_null());
  EXPECT_EQ(row["status"], "nowy");
  EXPECT_EQ(row["created_at"], "2026-03-04T05:06:07.089000Z") << "an instant, not a zone-less local text";
  std::vector<std::string> keys;
  for (auto it = row.begin(); it != row.end(); ++it) keys.push_back(it.key());
  // The expected names are not in alphabetical order, so this holds only while Json keeps
  // insertion order and toMap writes the keys in this sequence. A new column has to be added here
  // at its own position.
  EXPECT_EQ(keys, (std::vector<std::string>{"user_id", "user_email", "user_name", "parish_id", "category", "subject", "message",
                                            "status", "created_at", "reporter_name"}));
  // The notice is a second form of the same ticket, with camelCase keys but the same treatment of
  // an empty e-mail and a missing name. Its size is pinned at eight, so a field added to
  // announcement() shows up here.
  const Json notice = SupportTicketRemoteDatasourceImpl::announcement(t);
  EXPECT_EQ(notice["userEmail"], "");
  EXPECT_TRUE(notice["userName"].is_null());
  EXPECT_EQ(notice.size(), 8u);

  // Reading back: values through their text form; a missing time is now.
  const SupportTicket read = SupportTicket::fromMap(Json{{"id", 12}, {"user_id", "u1"}, {"status", "W_TRAKCIE"},
                                                         {"created_at", "2026-03-04T05:06:07.089+00:00"}});
  // The row carries the id as the number 12 and the ticket holds it as text, so numeric and
  // textual ids read alike.
  EXPECT_EQ(read.id, QStringLiteral("12"));
  EXPECT_EQ(read.status, TicketStatus::wTrakcie);
  // The text read back has three fractional digits and the offset +00:00, where toMap writes six
  // digits and Z. Both spell the same instant.
  EXPECT_EQ(read.createdAt.toUTC(), t.createdAt);
  EXPECT_FALSE(read.userName.has_value());
  // Text that cannot be parsed as a time is treated like an absent one. The clock moves on between
  // the reading and this check, hence a tolerance of under five seconds instead of equality.
  const SupportTicket undated = SupportTicket::fromMap(Json{{"created_at", "not a time"}});
  EXPECT_LT(std::abs(undated.createdAt.secsTo(QDateTime::currentDateTimeUtc())), 5);
}

// Stands in for the sign-in with an answer fixed at construction; std::nullopt means nobody is
// signed in. The build is still a coroutine, so a container using it can report loading at first,
// and tests wait for that to end before they act.
class FixedSupportAuth : public AuthNotifier {
 public:
  explicit FixedSupportAuth(std::optional<User> user) : user_(std::move(user)) {}
  QCoro::Task<std::optional<User>> build() override { co_return std::optional<User>(user_); }

 private:
  std::optional<User> user_;
};

class SupportTickets : public test::BackendClientTest {
 protected:
  // The back end's reset between cases leaves its private tables: another
  // case's notices (ticket ids start again at 1) would count here or stand in
  // for this case's.
  void SetUp() override {
    BackendClientTest::SetUp();
    backend().sql(QStringLiteral("DELETE FROM private.support_notices"));
  }
  // The member order matters. The data source inside the container keeps a raw pointer to the
  // member's client, and members are destroyed in reverse order, so the container goes before the
  // client it uses.
  struct Desk {
    Member member;
    std::unique_ptr<ProviderContainer> container;
  };
  // A signed-in account with its own container; `parish` is the current parish.
  // noticeChecks: how often the notice's mail is asked for, 50 ms apart;
  // claimedEmail: the address the client believes the account has.
  Desk desk(const QString &name, const QString &parish, const QString &currentParish, int noticeChecks = 0,
            const QString &claimedEmail = {}) {
    // The parish given to member() belongs to the account on the back end, while currentParish
    // only sets what the client believes. They are separate so that a case can make them disagree,
    // for example an account of "pa" working in "pb".
    Desk d{member(name, parish), nullptr};
    // The raw pointer stays valid when the Desk is returned or moved, because moving the member
    // hands over ownership of the client without relocating the client itself.
    auto *client = d.member.client.get();
    const User user{d.member.userId, claimedEmail.isEmpty() ? d.member.email : claimedEmail, QString()};
    SupabasePostgrestApi::DeviceIdReader device = []() -> QCoro::Task<QString> { co_return QStringLiteral("desk"); };
    auto api = std::make_shared<SupabasePostgrestApi>(client, device);
    // Only the user, the data source and the current parish are replaced; the notifiers under test
    // are the real ones. An empty currentParish becomes an absent value, not a parish with an
    // empty id, which is what leads to a null parish_id in the row.
    std::vector<platform::state::Override> o{
        authNotifierProvider.overrideWith([user] { return std::make_shared<FixedSupportAuth>(user); }),
        supportTicketRemoteDatasourceProvider.overrideWithValue(
            std::static_pointer_cast<SupportTicketRemoteDatasource>(
                std::make_shared<SupportTicketRemoteDatasourceImpl>(api, client, noticeChecks, 50))),
        currentParishProvider.overrideWithValue(currentParish.isEmpty()
                                                    ? std::optional<CurrentParishInfo>()
                                                    : std::optional<CurrentParishInfo>(CurrentParishInfo{currentParish, QStringLiteral("P"), {}, {}}))};
    d.container = std::make_unique<ProviderContainer>(std::move(o));
    // The first read starts the build of the user. Waiting here means that a test's first send or
    // list meets a settled user instead of a loading one.
    processEventsUntil([&] { return !d.container->read(authNotifierProvider).isLoading(); }, 2000);
    return d;
  }
  // The outcome is taken from the notifier's state once the call has finished, as a widget would
  // see it. The message text is the same for each ticket, so cases tell their tickets apart by
  // subject.
  SupportTicketState send(Desk &d, const QString &category, const QString &subject, const QString &name = {}) {
    await(d.container->notifier(supportTicketNotifierProvider).createTicket(category, subject, QStringLiteral("Opis"), name));
    return d.container->read(supportTicketNotifierProvider);
  }
  // Looks at the kind alone. A ticket whose notice failed still counts as stored, which matters
  // for desks made with no notice checks.
  static bool stored(const SupportTicketState &state) { return state.kind == SupportTicketState::Kind::success; }
  // Refreshes before reading, so the rows come from the back end and not from an earlier state. On
  // an error it records a failure and returns an empty list, which the callers' size checks then
  // catch before they index into it.
  std::vector<SupportTicket> list(Desk &d) {
    auto &n = d.container->notifier(supportTicketsListProvider);
    await(n.refresh());
    const SupportTicketsList state = d.container->read(supportTicketsListProvider);
    EXPECT_FALSE(state.hasError()) << state.errorText().toStdString();
    return state.valueOrNull().value_or(std::vector<SupportTicket>{});
  }
};

TEST_F(SupportTickets, StoredUnderTheAuthorReadOnlyByThemAndAnnouncedWithTheTokensIdentity) {
  makeParish(QStringLiteral("pa"));
  Desk anna = desk(QStringLiteral("anna"), QStringLiteral("pa"), QStringLiteral("pa"));
  Desk ben = desk(QStringLiteral("ben"), QStringLiteral("pa"), QStringLiteral("pa"));
  EXPECT_TRUE(stored(send(anna, QStringLiteral("Zgłoś błąd"), QStringLiteral("Pierwszy"))));
  // Puts Anna's two tickets into different seconds, so that "newest first" has only one right
  // answer below.
  test::waitForNextSecond();
  EXPECT_TRUE(stored(send(anna, QStringLiteral("Inne"), QStringLiteral("Drugi"))));
  EXPECT_TRUE(stored(send(ben, QStringLiteral("Inne"), QStringLiteral("Bena"))));

  const Json rows = backend().sql(QStringLiteral("SELECT user_id, user_email, parish_id, status FROM support_tickets WHERE subject = 'Pierwszy'"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (Json{{"user_id", anna.member.userId.toStdString()}, {"user_email", anna.member.email.toStdString()},
                           {"parish_id", "pa"}, {"status", "nowy"}}));
  // A colleague of the same parish does not see Anna's tickets; she sees hers, newest first.
  const auto annas = list(anna);
  ASSERT_EQ(annas.size(), 2u);
  EXPECT_EQ(annas[0].subject, QStringLiteral("Drugi"));
  const auto bens = list(ben);
  ASSERT_EQ(bens.size(), 1u);
  EXPECT_EQ(bens[0].subject, QStringLiteral("Bena"));
  // Asks the table directly with Ben's own client and no filter. The single row shows that the
  // back end itself hides Anna's tickets, and not merely the query that the list sends.
  const Json seenByBen = await(ben.member.client->from(QStringLiteral("support_tickets")).select().execute()).data;
  EXPECT_EQ(seenByBen.size(), 1u) << seenByBen.dump();

  // Each stored ticket queued one notice, in the name the token carries.
  const Json notices = backend().sql(QStringLiteral("SELECT user_id, user_email, subject FROM private.support_notices ORDER BY subject"));
  // Sorted by subject the notices are Bena, Drugi and Pierwszy, so index 0 is Ben's.
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_EQ(notices[0]["user_email"], ben.member.email.toStdString());

  // The function names no other account's ticket, whatever the body says.
  const Json other = Json{{"subject", "Pierwszy"}, {"userEmail", anna.member.email.toStdString()}, {"userId", anna.member.userId.toStdString()}};
  // The body describes a real ticket of Anna's with her true id and address, but the call goes out
  // with Ben's token. Since the subject exists, the refusal can only come from whose ticket it is.
  EXPECT_ANY_THROW(await(ben.member.client->functions().invoke(QStringLiteral("send_support_email"), other)));
}

// The category picked in the dialog's list, by keys as a user picks it, is
// the one stored, for each of the five.
TEST_F(SupportTickets, TheDialogStoresTheCategoryThatWasPicked) {
  makeParish(QStringLiteral("pa"));
  Desk anna = desk(QStringLiteral("anna"), QStringLiteral("pa"), QStringLiteral("pa"));
  // The dialog is driven through real widgets, so the container is also made the global one for
  // the length of the test.
  ProviderContainer::setGlobal(anna.container.get());
  QWidget window;
  window.resize(1100, 900);
  window.show();
  // The order must match the dialog's list, because the index serves both as the expected label
  // and as the number of Down presses.
  const QStringList shown = {QStringLiteral("Zgłoś błąd"), QStringLiteral("Nowa funkcja"), QStringLiteral("Problem z synchronizacją"),
                             QStringLiteral("Rozliczenia i Licencja"), QStringLiteral("Inne zapytanie")};
  for (int pick = 0; pick < shown.size(); ++pick) {
    // The task is detached rather than awaited, so the test can go on to fill in the dialog while
    // the task is still running.
    platform::state::detach(showSupportContactDialog(&window, *anna.container));
    ASSERT_TRUE(processEventsUntil([&] { return window.findChild<SupportContactDialog *>() != nullptr; }, 3000));
    auto *dialog = window.findChild<SupportContactDialog *>();
    dialog->findChild<QCheckBox *>(QStringLiteral("supportSnapshot"))->setChecked(false);
    // Each character is sent as text with no key code, which also works for letters and signs that
    // have no key of their own. The ASSERT inside leaves only this lambda, which therefore has to
    // return nothing.
    const auto typeInto = [&](const char *name, const QString &text) {
      QWidget *input = dialog->findChild<QWidget *>(QLatin1String(name));
      ASSERT_NE(input, nullptr) << name;
      input->setFocus();
      for (const QChar ch : text) TestInput::keyClickText(input, Qt::Key_unknown, QString(ch));
    };
    typeInto("supportName", QStringLiteral("ks. Jan Nowak"));
    typeInto("supportSubject", QStringLiteral("Kategoria %1").arg(pick));
    typeInto("supportMessage", QStringLiteral("Opis"));
    auto *category = dialog->findChild<QComboBox *>(QStringLiteral("supportCategory"));
    ASSERT_NE(category, nullptr);
    TestInput::mouseClick(category, Qt::LeftButton);
    // The keys go to the popup's view, so it has to be visible first. Each round opens a new
    // dialog and counts from the first entry: with pick 2, two Downs and Return give "Problem z
    // synchronizacją".
    ASSERT_TRUE(processEventsUntil([&] { return category->view()->isVisible(); }, 2000));
    for (int i = 0; i < pick; ++i) TestInput::keyClick(category->view(), Qt::Key_Down);
    TestInput::keyClick(category->view(), Qt::Key_Return);
    ASSERT_EQ(category->currentText(), shown[pick]);
    TestInput::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("supportSend")), Qt::LeftButton);
    // The dialog leaving the window is the sign that the send has finished, so the row can be
    // looked up afterwards. From here on the dialog and category pointers must not be used.
    ASSERT_TRUE(processEventsUntil([&] { return window.findChild<SupportContactDialog *>() == nullptr; }, 8000)) << pick;
    const Json row = backend().sql(QStringLiteral("SELECT category FROM support_tickets WHERE subject = 'Kategoria %1'").arg(pick));
    ASSERT_EQ(row.size(), 1u) << pick;
    EXPECT_EQ(row[0]["category"], shown[pick].toStdString());
  }
  // The global pointer refers to a container owned by anna, which is destroyed when the test
  // returns, so it is cleared first.
  ProviderContainer::setGlobal(nullptr);
}

TEST_F(SupportTickets, TheServerRefusesTicketsInAnothersNameOrStateAndOfForeignParishes) {
  makeParish(QStringLiteral("pa"));
  makeParish(QStringLiteral("pb"));
  Desk anna = desk(QStringLiteral("anna"), QStringLiteral("pa"), QString());
  Desk ben = desk(QStringLiteral("ben"), QStringLiteral("pa"), QString());
  // Writes to the table with Anna's client, past the notifier, because the notifier would not
  // build rows like these. attempt() turns a refusal into a result, so each case yields a plain
  // yes or no.
  const auto insert = [&](Json row) {
    auto q = anna.member.client->from(QStringLiteral("support_tickets"));
    q.insert(std::move(row));
    return await(platform::state::attempt(q.execute())).ok();
  };
  const std::string annaId = anna.member.userId.toStdString();
  // Besides the subject, each refused row differs from the accepted one in a single point: the
  // user, the status or the parish. A wrong answer thus names the rule that failed.
  struct Case {
    const char *what;
    Json row;
    bool stored;
  } cases[] = {
      {"own, no parish", {{"user_id", annaId}, {"subject", "a"}, {"status", "nowy"}}, true},
      {"in another's name", {{"user_id", ben.member.userId.toStdString()}, {"subject", "b"}, {"status", "nowy"}}, false},
      {"already closed", {{"user_id", annaId}, {"subject", "c"}, {"status", "zamknięty"}}, false},
      {"of a parish not hers", {{"user_id", annaId}, {"subject", "d"}, {"status", "nowy"}, {"parish_id", "pb"}}, false},
  };
  for (const Case &c : cases) EXPECT_EQ(insert(c.row), c.stored) << c.what;

  // A ticket sent with no parish chosen has no parish; the notice can fail without failing the send.
  backend().sql(QStringLiteral("INSERT INTO private.support_notices (ticket_id, user_id) SELECT 'x' || g, '%1' FROM generate_series(1, 10) g")
                    .arg(anna.member.userId));
  // Ten notices, x1 to x10, already stand under Anna's id, and with them the next one is turned
  // down. The ticket itself is still stored, so the state is a success that carries a failed
  // notice.
  EXPECT_EQ(send(anna, QStringLiteral("Inne"), QStringLiteral("Bez parafii")), SupportTicketState::success(SupportNotice::failed));
  const Json row = backend().sql(QStringLiteral("SELECT parish_id FROM support_tickets WHERE subject = 'Bez parafii'"));
  ASSERT_EQ(row.size(), 1u);
  EXPECT_TRUE(row[0]["parish_id"].is_null());
  // No notice row exists for this ticket, so the failure happened at queueing and not later at
  // mailing.
  EXPECT_EQ(backend().sql(QStringLiteral("SELECT 1 FROM private.support_notices WHERE subject = 'Bez parafii'")).size(), 0u);
}

TEST_F(SupportTickets, NobodySignedInIsAnErrorAndARefusedRowIsTheServersText) {
  // The data source gets a null api and a null client, so both calls have to stop at the missing
  // user before any request is made. Sending and listing report this with different texts.
  ProviderContainer nobody({authNotifierProvider.overrideWith([] { return std::make_shared<FixedSupportAuth>(std::nullopt); }),
                            supportTicketRemoteDatasourceProvider.overrideWithValue(std::static_pointer_cast<SupportTicketRemoteDatasource>(
                                std::make_shared<SupportTicketRemoteDatasourceImpl>(nullptr, nullptr)))});
  processEventsUntil([&] { return !nobody.read(authNotifierProvider).isLoading(); }, 2000);
  await(nobody.notifier(supportTicketNotifierProvider).createTicket(QStringLiteral("Inne"), QStringLiteral("a"), QStringLiteral("b")));
  EXPECT_EQ(nobody.read(supportTicketNotifierProvider), SupportTicketState::error(QStringLiteral("Użytkownik nie jest zalogowany.")));
  await(nobody.notifier(supportTicketsListProvider).refresh());
  EXPECT_EQ(nobody.read(supportTicketsListProvider).errorText(), QStringLiteral("Brak zalogowanego użytkownika"));

  // The current parish is one the account has no right to: the back end refuses the row.
  makeParish(QStringLiteral("pa"));
  makeParish(QStringLiteral("pb"));
  // The account belongs to "pa" while the client works in "pb", so the refusal comes from the
  // server and not from a check of the user. Its wording is the server's own, so the test asks
  // only that some text arrives.
  Desk anna = desk(QStringLiteral("anna"), QStringLiteral("pa"), QStringLiteral("pb"));
  const SupportTicketState refused = send(anna, QStringLiteral("Inne"), QStringLiteral("Obca parafia"));
  EXPECT_EQ(refused.kind, SupportTicketState::Kind::error);
  EXPECT_FALSE(refused.message.isEmpty());
  EXPECT_TRUE(backend().sql(QStringLiteral("SELECT 1 FROM support_tickets")).empty());
}

// The notices against the back end's mail worker and a stand-in of the
// e-mail API: the worker's passes are asked for while the client waits to
// hear what became of the notice.
class SupportNotices : public SupportTickets {
 protected:
  void SetUp() override {
    SupportTickets::SetUp();
    backend().sql(QStringLiteral("DELETE FROM private.outgoing_emails"));
    backend().sql(QStringLiteral("DELETE FROM private.mail_settings"));
    control(QStringLiteral("mail_sender"), Json{{"url", resend.url().toString().toStdString()}, {"key", "re_support_key"},
                                                {"from", "Sarvel <powiadomienia@sarvel.example>"}});
    // pass turns null once its reply has been deleted, so a tick during a running pass does
    // nothing and passes started here never overlap.
    passes.callOnTimeout([this] {
      if (!pass) pass = post(QStringLiteral("send_mail"), Json::object());
    });
    passes.start(40);
  }
  // The timer stops first so that no new pass begins, then the running one is waited for. Only
  // after that is the sender setting blanked and the base fixture taken down.
  void TearDown() override {
    passes.stop();
    processEventsUntil([&] { return !pass; }, 5000);
    control(QStringLiteral("mail_sender"), Json::object());
    SupportTickets::TearDown();
  }
  // The reply deletes itself after finishing, and the returned QPointer then becomes null. Callers
  // use that as the sign of completion, which needs a running event loop; it says that the request
  // ended, not that it succeeded.
  QPointer<QNetworkReply> post(const QString &action, const Json &body) {
    QNetworkRequest request(QUrl(backend().url() + QStringLiteral("/_test/") + action));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("apikey", backend().serviceKey().toLatin1());
    request.setRawHeader("Authorization", "Bearer " + backend().serviceKey().toLatin1());
    QNetworkReply *reply = network.post(request, json::dumpUtf8(body));
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    return reply;
  }
  void control(const QString &action, const Json &body) {
    QPointer<QNetworkReply> reply = post(action, body);
    ASSERT_TRUE(processEventsUntil([&] { return !reply; }, 5000)) << action.toStdString();
  }
  // The index must be below the number of requests received, so callers check the count first. A
  // body that is not JSON gives a null value, and the comparisons then fail.
  Json sentBody(int i) { return json::tryParse(resend.requests().at(i).body).value_or(Json()); }

  test::ResendStandIn resend{QStringLiteral("re_support_key")};
  QNetworkAccessManager network;
  QTimer passes;
  QPointer<QNetworkReply> pass;
};

TEST_F(SupportNotices, TheSendSaysWhetherTheNoticeWasMailedAndTheMailNamesTheTypedNameAndTheAccount) {
  makeParish(QStringLiteral("pa"));
  // The client believes in another address than the account's; the server's counts.
  Desk anna = desk(QStringLiteral("anna"), QStringLiteral("pa"), QStringLiteral("pa"), 60, QStringLiteral("udaje@example.org"));
  const std::string annasEmail = anna.member.email.toStdString();

  // No support address: the notice cannot go, and the send says so.
  EXPECT_EQ(send(anna, QStringLiteral("Zgłoś błąd"), QStringLiteral("Bez adresu"), QStringLiteral("ks. Jan Nowak")),
            SupportTicketState::success(SupportNotice::failed));
  EXPECT_TRUE(resend.requests().isEmpty());

  // With the address that the launcher sets, it is mailed there.
  backend().sql(QStringLiteral("INSERT INTO private.mail_settings (name, value) VALUES ('support_recipient', 'pomoc@sarvel.example')"));
  EXPECT_EQ(send(anna, QStringLiteral("Zgłoś błąd"), QStringLiteral("Wydruk"), QStringLiteral("  ks. Jan Nowak  ")),
            SupportTicketState::success(SupportNotice::sent));
  // A name that tries to add a line or pose as an address stays one line of words.
  EXPECT_EQ(send(anna, QStringLiteral("Inne"), QStringLiteral("Skaner"), QStringLiteral("Jan\r\nBcc: <zly@example.org>")),
            SupportTicketState::success(SupportNotice::sent));
  // Three tickets were sent but only two requests arrived, since the one without a recipient never
  // reached the e-mail API.
  ASSERT_EQ(resend.requests().size(), 2);
  EXPECT_TRUE(resend.problems().isEmpty()) << resend.problems().join(QLatin1Char('\n')).toStdString();
  const Json first = sentBody(0);
  EXPECT_EQ(first["to"], Json::array({"pomoc@sarvel.example"}));
  EXPECT_EQ(first.value("reply_to", std::string()), annasEmail);
  EXPECT_EQ(first.value("subject", std::string()), "[Sarvel] Zgłoś błąd: Wydruk");
  // rfind with position 0 can match only at the very start, so this is a "begins with" check. The
  // spaces typed around the name are gone, and the address beside it is the account's.
  EXPECT_EQ(first.value("text", std::string()).rfind("Od: ks. Jan Nowak <" + annasEmail + ">\nParafia: pa\n", 0), 0u)
      << first.dump();
  EXPECT_EQ(first.value("text", std::string()).find("udaje@"), std::string::npos);
  EXPECT_EQ(sentBody(1).value("text", std::string()).rfind("Od: Jan Bcc: zly example.org <" + annasEmail + ">\n", 0), 0u)
      << sentBody(1).dump();

  // The name has its own column; the account's e-mail is the one the server knows.
  const Json rows = backend().sql(QStringLiteral("SELECT subject, reporter_name, user_email, user_name FROM support_tickets ORDER BY subject"));
  // Sorted by subject the rows are Bez adresu, Skaner and Wydruk. In the last one user_name, too,
  // holds the account's address and not the one the client claimed.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2], (Json{{"subject", "Wydruk"}, {"reporter_name", "ks. Jan Nowak"}, {"user_email", annasEmail},
                           {"user_name", annasEmail}}));
  EXPECT_EQ(rows[1]["reporter_name"], "Jan Bcc: zly example.org");
  const auto listed = list(anna);
  ASSERT_EQ(listed.size(), 3u);
  // Skaner was sent last, so it leads the list, and its cleaned name comes back through the
  // reading as well.
  EXPECT_EQ(listed[0].reporterName, QStringLiteral("Jan Bcc: zly example.org"));
}

}  // namespace
}  // namespace sarvel
