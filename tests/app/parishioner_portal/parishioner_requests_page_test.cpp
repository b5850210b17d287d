// The parishioner's intentions and certificate requests page, driven
// offscreen by object name, with its requests stored on the local back end.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include "support/widget_input.h"

#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/providers/supabase_provider.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "core/parish/current_parish_provider.h"
#include "features/parishioner/presentation/pages/parishioner_intentions_and_sacraments_page.h"
#include "features/parishioner/presentation/pages/parishioner_requests_office_page.h"
#include "platform/backend/client_fixture.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "support/render_file.h"

namespace sarvel {
namespace {

using platform::state::ProviderContainer;
using Page = ParishionerIntentionsAndSacramentsPage;
using test::await;
using test::processEventsUntil;

// Saves a picture under the temporary directory for a person to look at. It takes any widget,
// because the office page is pictured as well as the parishioner's; no check reads the result.
void portalShot(QWidget *w, const QString &name) {
  const QString dir = QDir::temp().filePath(QStringLiteral("parishioner_portal"));
  QDir().mkpath(dir);
  sarvel::test::saveWidgetRender(w, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Each test calls open() first, which signs a parishioner in on the local back end and builds the
// page on a container holding that client. The tests then act through widgets found by object name
// and compare three things: what the page lists, what it announces and what the database really
// holds.
class ParishionerRequestsPage : public test::BackendClientTest {
 protected:
  std::shared_ptr<platform::backend::SupabaseClient> client;
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  Page *page = nullptr;

  // A parishioner of `memberOf`, looking at the page of `homeParish`.
  void open(const QString &memberOf, const QString &homeParish) {
    // Both parishes are created whichever one is asked for, since the tests also need a second
    // parish to be refused from.
    makeParish(QStringLiteral("pa"));
    makeParish(QStringLiteral("pb"));
    // The account is created with an empty parish; its tie to a parish is the membership row
    // inserted next. That row uses memberOf while the page shows homeParish, so open("pb", "pa")
    // gives a signed-in person whom the server does not know in the parish on screen.
    auto anna = member(QStringLiteral("anna"), QString());
    backend().sql(QStringLiteral("INSERT INTO public.parishioner_memberships (user_id, parish_id) VALUES ('%1', '%2')")
                      .arg(anna.userId, memberOf));
    // Kept so that the tests can check that stored requests carry the id of the person signed in.
    annaId = anna.userId;
    client = std::move(anna.client);
    platform::router::RouterConfig cfg;
    auto blank = [](const platform::router::RouteState &) -> QWidget * { return new QWidget; };
    cfg.routes.push_back(platform::router::TopRoute::plain({QStringLiteral("/"), QStringLiteral("home"), blank, {}}));
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        routerProvider.overrideWithValue(std::make_shared<platform::router::Router>(std::move(cfg))),
        supabaseProvider.overrideWithValue(client),
        activeVisitedParishProvider.overrideWithValue(
            ParishionerHomeParishInfo{homeParish, QStringLiteral("Parafia św. Jakuba"), QStringLiteral("Toruń"),
                                      QStringLiteral("Diecezja Toruńska")})});
    // Set before the page is constructed and cleared in TearDown() before the container is
    // destroyed.
    ProviderContainer::setGlobal(container.get());
    window.resize(1100, 760);
    page = new Page(*container, &window);
    page->resize(window.size());
    window.show();
    page->show();
  }
  void TearDown() override {
    // The page goes first because it was built on the container. Deleting a null page is harmless
    // if open() stopped early.
    delete page;
    // Runs the deletions put off with deleteLater() while the container is still alive; one round
    // may post work for the next.
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
    ProviderContainer::setGlobal(nullptr);
    SarvelToast::dismiss();
    container.reset();
    // The base class ends last, once the page and the container built on its back end are gone.
    BackendClientTest::TearDown();
  }
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    // Waits up to five seconds for a widget that exists and is visible. On a timeout it returns
    // the last thing found: null if there is no such widget, but a hidden widget if it exists and
    // never showed. A caller that cares about visibility still has to check it.
    W *found = nullptr;
    processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr && found->isVisible(); }, 5000);
    return found;
  }
  bool dialogOpen() {
    // A dialog that was never created and one that is hidden both count as closed.
    QWidget *d = window.findChild<QWidget *>(QStringLiteral("certificateRequestDialog"));
    return d && d->isVisible();
  }
  // Opens the dialog, chooses the type and types the name, then presses "Złóż wniosek".
  void fileRequest(int typeIndex, const QString &name) {
    // The button for a new request is on the second tab, and waitFor() wants it visible, so the
    // tab is switched first.
    page->tabs()->setCurrentIndex(1);
    TestInput::mouseClick(waitFor<LiquidHoverExpandButton>(QStringLiteral("newCertificateRequestButton")), Qt::LeftButton);
    auto *type = waitFor<QComboBox>(QStringLiteral("certificateTypeCombo"));
    // Returns from this helper only; the calling test goes on and fails at its own wait.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->currentIndex(), 0) << "each opening starts with the first type";
    // A name left over from the previous request would be joined to the one typed below.
    EXPECT_TRUE(waitFor<QLineEdit>(QStringLiteral("candidateNameField"))->text().isEmpty());
    type->setCurrentIndex(typeIndex);
    TestInput::keyClicks(waitFor<QLineEdit>(QStringLiteral("candidateNameField")), name);
    // The helper does not wait for the answer, because callers expect different ones: a stored
    // request, a refusal, or nothing at all.
    TestInput::mouseClick(waitFor<LiquidHoverExpandButton>(QStringLiteral("submitCertificateRequestButton")), Qt::LeftButton);
  }
  QString heading() { return window.findChild<QLabel *>(QStringLiteral("certificateRequestsHeading"))->text(); }

  QString annaId;
};

TEST_F(ParishionerRequestsPage, ARequestIsListedAndAnnouncedOnlyOnceTheBackEndStoredIt) {
  open(QStringLiteral("pa"), QStringLiteral("pa"));
  // The label is found even while its tab is not the current one, so the heading can be read
  // before switching.
  EXPECT_EQ(heading(), QStringLiteral("Złożone wnioski (0)"));
  EXPECT_NE(window.findChild<QWidget *>(QStringLiteral("requestsEmpty")), nullptr);
  portalShot(&window, QStringLiteral("sacraments_empty_desktop"));

  fileRequest(0, QStringLiteral("  Jan Kowalski  "));
  // The list is the signal that the back end has answered; the dialog may close a little later and
  // gets its own wait.
  ASSERT_TRUE(processEventsUntil([&] { return !page->requests().empty(); }, 5000));
  EXPECT_TRUE(processEventsUntil([&] { return !dialogOpen(); }, 3000));
  EXPECT_EQ(page->lastNotice(), QStringLiteral("Wniosek został złożony pomyślnie. Kancelaria parafialna przygotuje dokument."));
  // Read directly from the database, so the check does not rest on what the page believes was
  // stored.
  const Json stored = backend().sql(
      QStringLiteral("SELECT parish_id, user_id, kind, request_type, candidate_name, status FROM parishioner_requests"));
  ASSERT_EQ(stored.size(), 1u);
  // The name was typed with two spaces on each side and is stored as "Jan Kowalski", so it is
  // trimmed on the way. Type index 0 arrives as the text of the certificate and not as a number.
  EXPECT_EQ(stored[0], (Json{{"parish_id", "pa"}, {"user_id", annaId.toStdString()}, {"kind", "certificate"},
                             {"request_type", "Zaświadczenie dla rodzica chrzestnego"}, {"candidate_name", "Jan Kowalski"},
                             {"status", "pending"}}));

  // A second one goes on top and the heading counts both.
  fileRequest(2, QStringLiteral("Maria Nowak"));
  ASSERT_TRUE(processEventsUntil([&] { return page->requests().size() == 2; }, 5000));
  // Index 2 of the type list, in the newest request, which comes first.
  EXPECT_EQ(page->requests()[0].type, QStringLiteral("Odpis aktu chrztu świętego"));
  EXPECT_EQ(page->requests()[0].candidateName, QStringLiteral("Maria Nowak"));
  EXPECT_EQ(page->requests()[1].candidateName, QStringLiteral("Jan Kowalski"));
  // The stored "pending" appears to the parishioner as this sentence.
  for (const auto &r : page->requests()) EXPECT_EQ(r.status, QStringLiteral("Oczekuje na przygotowanie w kancelarii"));
  EXPECT_EQ(heading(), QStringLiteral("Złożone wnioski (2)"));
  // Only keeps the closing dialog out of the picture, so the result is not checked.
  processEventsUntil([&] { return !dialogOpen(); }, 3000);
  portalShot(&window, QStringLiteral("sacraments_requests_desktop"));
  window.resize(420, 760);
  // The window has no layout, so the page does not follow its size and has to be resized by hand.
  page->resize(window.size());
  TestInput::qWait(100);  // the new width laid out before the picture
  EXPECT_LE(page->minimumSizeHint().width(), 420) << "the page fits a narrow window without scrolling sideways";
  portalShot(&window, QStringLiteral("sacraments_requests_narrow"));
}

TEST_F(ParishionerRequestsPage, ARefusedOrEmptyRequestAddsNothingAndKeepsTheDialog) {
  // Signed in, but the server records no membership of the parish shown.
  open(QStringLiteral("pb"), QStringLiteral("pa"));
  // Three spaces get past a plain test for emptiness, so this shows that the name is judged after
  // trimming.
  fileRequest(1, QStringLiteral("   "));
  // A fixed wait, because the expected result is that nothing happens and there is no condition to
  // wait for.
  TestInput::qWait(200);
  EXPECT_TRUE(dialogOpen()) << "a name of spaces only is refused without a message";
  EXPECT_TRUE(page->lastNotice().isEmpty());

  // Typed into the field that still holds the three spaces, which is why the check further down
  // trims the text before comparing.
  TestInput::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("candidateNameField")), QStringLiteral("Jan Kowalski"));
  TestInput::mouseClick(window.findChild<LiquidHoverExpandButton *>(QStringLiteral("submitCertificateRequestButton")), Qt::LeftButton);
  // The notice was empty just before this click, so one that appears now belongs to this attempt.
  ASSERT_TRUE(processEventsUntil([&] { return !page->lastNotice().isEmpty(); }, 5000));
  EXPECT_TRUE(page->lastNotice().startsWith(QStringLiteral("Nie udało się złożyć wniosku"))) << page->lastNotice().toStdString();
  EXPECT_TRUE(page->requests().empty());
  EXPECT_EQ(heading(), QStringLiteral("Złożone wnioski (0)"));
  EXPECT_TRUE(dialogOpen());
  EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("candidateNameField"))->text().trimmed(), QStringLiteral("Jan Kowalski")) << "what was typed stays";
  // The refusal has to hold in the database too, not only in the list on the page.
  EXPECT_TRUE(backend().sql(QStringLiteral("SELECT 1 FROM parishioner_requests")).empty());
  TestInput::mouseClick(window.findChild<LiquidHoverExpandButton *>(QStringLiteral("cancelCertificateRequestButton")), Qt::LeftButton);
  EXPECT_TRUE(processEventsUntil([&] { return !dialogOpen(); }, 3000));
}

TEST_F(ParishionerRequestsPage, OnlyAStoredIntentionRequestGoesIntoTheHistory) {
  open(QStringLiteral("pa"), QStringLiteral("pa"));
  std::optional<ParishionerRequest> answer;
  // Stands in for the form. The lambda holds a reference to answer, so assigning answer later
  // changes what the next click receives. An empty optional means that the form was cancelled.
  page->setIntentionFormOpener([&answer](QWidget *) -> QCoro::Task<std::optional<ParishionerRequest>> { co_return answer; });
  auto *order = waitFor<LiquidHoverExpandButton>(QStringLiteral("orderMassButton"));
  TestInput::mouseClick(order, Qt::LeftButton);  // cancelled
  // Cancelling should change nothing, so the test gives it a moment and then looks.
  TestInput::qWait(50);
  EXPECT_TRUE(page->intentions().empty());
  EXPECT_NE(window.findChild<QWidget *>(QStringLiteral("intentionsEmpty")), nullptr);
  ParishionerRequest stored;
  stored.kind = QStringLiteral("intention");
  stored.intentionText = QStringLiteral("Za śp. Jana");
  stored.requestedDate = QDate(2026, 12, 24);
  stored.requestedTime = QStringLiteral("07:00");
  // From here the same button gets a stored request, and that alone adds an entry to the history.
  answer = stored;
  TestInput::mouseClick(order, Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] { return page->intentions().size() == 1; }, 3000));
  const auto &entry = page->intentions().front();
  EXPECT_FALSE(entry.isConfirmed);
  EXPECT_EQ(entry.statusText, QStringLiteral("Oczekuje na weryfikację w kancelarii"));
  // The entry puts the requested date and time in front of the text: 2026-12-24 and "07:00" become
  // "24 grudnia 2026, godz. 07:00: ".
  EXPECT_EQ(entry.intentionText, QStringLiteral("24 grudnia 2026, godz. 07:00: Za śp. Jana"));
  EXPECT_TRUE(entry.dateText.contains(QStringLiteral(" o "))) << entry.dateText.toStdString();
  // Waits until the entry is on screen before the picture; the widget itself is not needed.
  waitFor(QStringLiteral("intentionEntry"));
  portalShot(&window, QStringLiteral("sacraments_intentions_desktop"));
}

// The default "Zamów Mszę": the parish's Mass times of the day, the request
// stored for the office, which lists it and answers it.
TEST_F(ParishionerRequestsPage, AnIntentionRequestOffersTheParishTimesAndReachesTheOffice) {
  open(QStringLiteral("pa"), QStringLiteral("pa"));
  // Four rows, of which two may be offered: s1 at 07:00 and s2 at 18:30. s3 is disabled and s4
  // belongs to the other parish. Each row covers all seven days, so the choice of day does not
  // change the times.
  backend().sql(QStringLiteral("INSERT INTO public.mass_schedules (id, parish_id, \"time\", days_of_week, is_enabled) VALUES "
                               "('s1', 'pa', '07:00', '[0,1,2,3,4,5,6]', true), ('s2', 'pa', '18:30', '[0,1,2,3,4,5,6]', true), "
                               "('s3', 'pa', '12:00', '[0,1,2,3,4,5,6]', false), ('s4', 'pb', '09:00', '[0,1,2,3,4,5,6]', true)"));
  TestInput::mouseClick(waitFor<LiquidHoverExpandButton>(QStringLiteral("orderMassButton")), Qt::LeftButton);
  auto *time = waitFor<QComboBox>(QStringLiteral("intentionRequestTime"));
  ASSERT_NE(time, nullptr);
  // The times come from the back end after the form opens, so the list has to be waited for before
  // an entry is chosen.
  ASSERT_TRUE(processEventsUntil([&] { return time->count() == 2; }, 5000)) << "enabled times of this parish only";
  EXPECT_EQ(time->itemText(0), QStringLiteral("07:00"));
  EXPECT_EQ(time->itemText(1), QStringLiteral("18:30"));
  auto *day = waitFor<QDateEdit>(QStringLiteral("intentionRequestDay"));
  // A day other than the one the form proposes, so the stored date proves that the choice was
  // used.
  day->setDate(day->date().addDays(1));
  const QDate chosenDay = day->date();  // the form is gone once the request is stored
  time->setCurrentIndex(1);
  TestInput::mouseClick(waitFor<LiquidHoverExpandButton>(QStringLiteral("intentionRequestSubmit")), Qt::LeftButton);
  // waitFor() may return a hidden label after its timeout, so visibility is checked as well.
  EXPECT_TRUE(waitFor<QLabel>(QStringLiteral("intentionRequestProblem"))->isVisible()) << "an empty text is refused";
  TestInput::keyClicks(waitFor<QPlainTextEdit>(QStringLiteral("intentionRequestText")), QStringLiteral("O zdrowie dla Marii"));
  TestInput::mouseClick(waitFor<LiquidHoverExpandButton>(QStringLiteral("intentionRequestSubmit")), Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] { return page->intentions().size() == 1; }, 5000));
  // The date is cast to text so that it can be compared with the ISO form of the chosen day, such
  // as "2026-12-24".
  const Json stored = backend().sql(QStringLiteral("SELECT kind, intention_text, requested_time, requested_date::text AS day, user_id, status "
                                                   "FROM parishioner_requests"));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["kind"], "intention");
  EXPECT_EQ(stored[0]["intention_text"], "O zdrowie dla Marii");
  EXPECT_EQ(stored[0]["requested_time"], "18:30");
  EXPECT_EQ(stored[0]["day"], chosenDay.toString(Qt::ISODate).toStdString());
  EXPECT_EQ(stored[0]["user_id"], annaId.toStdString());

  // The parish's office sees it and accepts it; another parish's office sees nothing.
  auto office = member(QStringLiteral("office"), QStringLiteral("pa"));
  auto other = member(QStringLiteral("other"), QStringLiteral("pb"));
  // Reading another parish's requests gives an empty list and no error, while changing one throws.
  // The two refusals look different to a caller.
  EXPECT_TRUE(await(listParishionerRequests(other.client.get(), QStringLiteral("pa"))).empty());
  EXPECT_THROW(await(setParishionerRequestStatus(other.client.get(), QString::fromStdString(backend().sql(
                                                     QStringLiteral("SELECT id FROM parishioner_requests"))[0]["id"].get<std::string>()),
                                                 QStringLiteral("done"))),
               std::exception);
  std::shared_ptr<platform::backend::SupabaseClient> officeClient = std::move(office.client);
  // A second container for the office's session, with its own client and parish. The global
  // container stays the parishioner's, so the office page has to work from the one it is given.
  ProviderContainer desk({supabaseProvider.overrideWithValue(officeClient),
                          currentParishProvider.overrideWithValue(
                              std::optional<CurrentParishInfo>(CurrentParishInfo{QStringLiteral("pa"), QStringLiteral("P"), {}, {}}))});
  // A child of the same window, so waitFor() can find its buttons.
  auto *list = new ParishionerRequestsOfficePage(desk, &window);
  list->resize(420, 760);
  list->show();
  ASSERT_TRUE(processEventsUntil([&] { return list->loaded(); }, 5000));
  ASSERT_EQ(list->requests().size(), 1u);
  EXPECT_EQ(list->requests()[0].request.intentionText, QStringLiteral("O zdrowie dla Marii"));
  portalShot(list, QStringLiteral("office_requests_narrow"));
  // Matches object names that end in "Request", such as "acceptRequest" and "rejectRequest". It
  // searches anew on each call because the set of buttons changes with the status.
  const auto answerButtons = [&] { return list->findChildren<QToolButton *>(QRegularExpression(QStringLiteral("Request$"))); };
  TestInput::mouseClick(waitFor<QToolButton>(QStringLiteral("acceptRequest")), Qt::LeftButton);
  // Checked straight after the click, with no wait, to catch the moment before the answer is back.
  // All three buttons are still there, but disabled.
  ASSERT_EQ(answerButtons().size(), 3);
  for (QToolButton *b : answerButtons()) EXPECT_FALSE(b->isEnabled()) << "answered once while the answer is on its way: " << b->objectName().toStdString();
  // The check for an empty list comes first, so that a list being reloaded is not indexed.
  ASSERT_TRUE(processEventsUntil([&] { return !list->requests().empty() && list->requests()[0].status == QLatin1String("accepted"); }, 5000))
      << list->lastNotice().toStdString();
  EXPECT_EQ(backend().sql(QStringLiteral("SELECT status FROM parishioner_requests"))[0]["status"], "accepted");
  // An accepted request cannot be accepted again: that button goes and two remain, enabled once
  // more.
  EXPECT_EQ(list->findChild<QWidget *>(QStringLiteral("acceptRequest")), nullptr);
  ASSERT_EQ(answerButtons().size(), 2);
  for (QToolButton *b : answerButtons()) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

  // An answer the server refuses leaves the card as it was, answerable. The refusal comes from the back end
  // itself: a row deleted under the page would also reach it as a live change and race the click.
  backend().failNext(QStringLiteral("/rest/v1/parishioner_requests"), 403,
                     Json{{"code", "42501"}, {"message", "new row violates row-level security policy"}});
  // The back end has been told to answer the next call on this path with 403, so this click is the
  // one refused.
  TestInput::mouseClick(list->findChild<QToolButton *>(QStringLiteral("rejectRequest")), Qt::LeftButton);
  // The refusal is a round trip to a back end that other suites keep busy: a loaded run once needed more than 5 s.
  ASSERT_TRUE(processEventsUntil([&] { return list->lastNotice().startsWith(QStringLiteral("Nie udało się zmienić wniosku")); }, 15000))
      << list->lastNotice().toStdString();
  // The status keeps the last value the server confirmed, and the buttons come back so that the
  // office can try again.
  EXPECT_EQ(list->requests()[0].status, QStringLiteral("accepted"));
  for (QToolButton *b : answerButtons()) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  // Deleted here because desk is a local and ends with the test, while the window would keep the
  // page until TearDown().
  delete list;
}

// Days are numbered from Monday as 0 to Sunday as 6. The last two fields of an entry are the first
// and last dates on which it applies, and an empty one sets no limit.
TEST(ParishMassSchedule, TheNextMassOfTheDayFollowsTheScheduleAndItsDates) {
  const std::vector<ParishMassScheduleEntry> schedule = {
      {QStringLiteral("18:00"), QStringLiteral("[0,1,2,3,4]"), {}, {}},    // weekdays
      {QStringLiteral("09:30"), QStringLiteral("[6]"), {}, {}},            // Sunday
      {QStringLiteral("07:00"), QStringLiteral("[0,1,2,3,4,5,6]"), QDate(2026, 12, 20), {}},
      {QStringLiteral("20:00"), QStringLiteral("[3]"), {}, QDate(2026, 12, 1)},  // ended
  };
  const QDate thursday(2026, 12, 17);
  // Thursday is day 3, which three entries list. The 07:00 one starts on 20 December and the 20:00
  // one ended on 1 December, so only 18:00 is left.
  EXPECT_EQ(massTimesOn(schedule, thursday), QStringList{QStringLiteral("18:00")});
  // The start date itself counts, so 07:00 applies on this Sunday. The result is ordered by time,
  // although 09:30 stands earlier in the schedule.
  EXPECT_EQ(massTimesOn(schedule, QDate(2026, 12, 20)), (QStringList{QStringLiteral("07:00"), QStringLiteral("09:30")}));
  EXPECT_EQ(nextMassOn(schedule, QDateTime(thursday, QTime(10, 0))), QTime(18, 0));
  // After 18:00 the search does not run on into Friday, although that day has a Mass at 18:00 as
  // well.
  EXPECT_EQ(nextMassOn(schedule, QDateTime(thursday, QTime(18, 30))), std::nullopt) << "after the last one, none today";
  // Saturday is day 5, found only in the 07:00 entry, which begins one day later.
  EXPECT_EQ(nextMassOn(schedule, QDateTime(QDate(2026, 12, 19), QTime(8, 0))), std::nullopt) << "Saturday has none";
}

}  // namespace
}  // namespace sarvel
