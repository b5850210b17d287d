// The notices dialog and the daily reminders batch, driven as a user would.

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "features/intentions/notices/intention_notification_service.h"  // the parish record first
#include "features/intentions/notices/daily_reminders_batch_dialog.h"
#include "features/intentions/notices/intention_confirmation_sender.h"
#include "features/intentions/notices/intention_notification_dialog.h"
#include "core/composition/shell_hooks.h"
#include "core/utils/test_environment.h"
#include "platform/backend/backend_error.h"
#include "platform/state/tasks.h"
#include "schedule_screens_fixture.h"

using namespace sarvel;
using sarvel::test::insertRow;
using sarvel::test::processEventsUntil;
using Notices = sarvel::IntentionNotificationService;

namespace {

// Runs the notice dialogs without a mail server or an SMS application. Links end in opened and
// server calls in cloudCalls, while the flags below, set before a click, choose what the dialog
// gets back.
class NoticesScreensTest : public sarvel::test::ScheduleScreens {
 protected:
  QStringList opened;
  // What the link opener returns. With false the link counts as not taken, and the dialog puts the
  // text on the clipboard instead.
  bool accept = false;
  std::vector<Json> cloudCalls;
  bool cloudFails = false;
  // Answers 404 (the server does not hold the intention) until the outbox was sent.
  bool notInCloudUntilSynced = false;
  int syncRuns = 0;
  // There is no status in this answer, so the outcome comes from the state checks that follow. A
  // test that wants the mail reported as sent at once puts a status here.
  Json cloudAnswer = Json{{"ok", true}, {"id", "7f1c"}};
  // The mail worker's answers to the state checks, first to last; then "queued".
  std::vector<Json> states;

  void SetUp() override {
    // The base goes first: it opens the database and the window used below. The container it makes
    // is replaced further down by one that also holds the confirmation sender.
    ScheduleScreens::SetUp();
    Notices::setUrlLauncher([this](const QUrl &url) {
      // toEncoded keeps the percent escapes, so the tests can compare the links as they would be
      // handed over.
      opened << QString::fromUtf8(url.toEncoded());
      return accept;
    });
    ParishConfiguration::Fields f;
    f.id = "p1";
    f.name = "Parafia św. Anny";
    f.phoneNumber = "12 345 67 89";
    // The parameters are taken by value because a coroutine keeps its own copies of those, while a
    // reference could outlive the caller's object.
    auto call = [this](QString name, Json body) -> QCoro::Task<Json> {
      // State checks are answered here and not recorded, so cloudCalls.size() counts just the
      // attempts to send.
      if (name == QLatin1String("outgoingEmailStatus")) {
        const Json next = states.empty() ? Json{{"status", "queued"}} : states.front();
        if (!states.empty()) states.erase(states.begin());
        co_return next;
      }
      body["_fn"] = name.toStdString();
      // The call is recorded before it may throw, so failed attempts are counted too.
      cloudCalls.push_back(body);
      if (cloudFails) throw std::runtime_error("too many messages, try again later");
      // The first call throws the 404 and the synchronisation raises syncRuns, so the repeated
      // call falls through to the normal answer.
      if (notInCloudUntilSynced && syncRuns == 0)
        throw platform::backend::FunctionsError(QStringLiteral("the intention is not in this parish's cloud data"), 404, Json());
      co_return Json(cloudAnswer);  // a copy: a returned member would be moved out
    };
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(db),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia św. Anny", std::nullopt, std::nullopt})),
        parishConfigurationProvider.overrideWithValue(std::optional<ParishConfiguration>(ParishConfiguration(f))),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        testModeProvider.overrideWithValue(true),
        intentionConfirmationSenderProvider.overrideWithValue(sender(call)),
    });
    // The assignment above destroyed the container that the base had made global, so the new one
    // has to take its place at once.
    platform::state::ProviderContainer::setGlobal(container.get());
  }
  std::shared_ptr<IntentionConfirmationSender> sender(ServerFunctionCall call) {
    auto made = std::make_shared<IntentionConfirmationSender>(std::move(call), 3, 0);
    // Nothing is uploaded here. The count is enough, as the 404 branch of the call looks at
    // syncRuns.
    made->setSynchronise([this]() -> QCoro::Task<> {
      ++syncRuns;
      co_return;
    });
    return made;
  }
  void TearDown() override {
    // The launcher holds this fixture's this pointer and is kept outside the fixture, so it must
    // not stay set once the test is over.
    Notices::setUrlLauncher({});
    ScheduleScreens::TearDown();
  }
  // Neither the orderer nor the notes hold a telephone number, so the dialog opens with an empty
  // number field.
  static Intention booked() {
    Intention i = intention("abcdef12-0000-4000-8000-000000000001", day(2026, 12, 15), "18:00");
    i.description = "Za śp. Jana";
    i.orderedBy = "Anna Nowak";
    return i;
  }
  // A missing time or note is written as NULL. The description is built from the id, so a message
  // text tells which row it was made from.
  void add(const QString &id, const QDateTime &date, const std::optional<QString> &time, const QString &orderedBy,
           const std::optional<QString> &notes = std::nullopt) {
    insertRow(*db, "intentions",
              {{"id", id}, {"parish_id", "p1"}, {"intention_type_id", "t1"}, {"intention_date", date},
               {"time", time ? platform::sql::SqlValue(*time) : platform::sql::SqlValue()},
               {"description", "Za śp. " + id}, {"ordered_by", orderedBy}, {"amount", 0.0},
               {"notes", notes ? platform::sql::SqlValue(*notes) : platform::sql::SqlValue()}});
  }
  // With no toast on screen this gives an empty text, so a comparison fails instead of reading a
  // missing notification.
  QString toastText() {
    const auto &n = SarvelToast::activeNotification().value();
    return n ? n->message : QString();
  }
};

TEST_F(NoticesScreensTest, ReminderTabCopiesAndHandsTheLinks) {
  // The task belongs to a dialog that is still open, so it is detached; waiting for it here would
  // keep the test from clicking anything.
  platform::state::detach(showIntentionNotificationDialog(&window, *container, booked()));
  auto *dialog = waitFor<IntentionNotificationDialog>("intentionNotificationDialog");
  ASSERT_NE(dialog, nullptr);
  const QString sms = waitFor<QPlainTextEdit>("noticeSmsPreview")->toPlainText();
  EXPECT_TRUE(sms.startsWith("Szczęść Boże! Przypominamy, że w wtorek, 15 grudnia 2026 o godz. 18:00 w Parafia św. Anny"));
  EXPECT_EQ(waitFor<QLineEdit>("noticePhone")->text(), "");
  look("intention_notification_dialog.png");

  click("noticeCopySms");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), sms);
  // The blanks and the dash are dropped in both links. WhatsApp also loses the plus and gets
  // 48600100200, while the SMS link keeps +48600100200.
  type("noticePhone", "+48 600-100 200");
  click("noticeWhatsApp");
  // The earlier copy put the same text on the clipboard. Without clearing it, the last comparison
  // would pass even if the SMS button copied nothing.
  QGuiApplication::clipboard()->clear();
  click("noticeSendSms");  // no SMS application: the text goes to the clipboard
  ASSERT_EQ(opened.size(), 2);
  // The two links encode differently: a blank is %20 for WhatsApp and + for SMS.
  EXPECT_TRUE(opened[0].startsWith("https://wa.me/48600100200?text=%F0%9F%95%8A%EF%B8%8F%20*Przypomnienie"));
  EXPECT_TRUE(opened[1].startsWith("sms:+48600100200?body=Szcz%C4%99%C5%9B%C4%87+Bo%C5%BCe%21"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), sms);
  click("noticeClose");
}

TEST_F(NoticesScreensTest, CloudSendNeedsAnAddressAndClosesOnceSent) {
  platform::state::detach(showIntentionNotificationDialog(&window, *container, booked()));
  ASSERT_NE(waitFor<IntentionNotificationDialog>("intentionNotificationDialog"), nullptr);
  EXPECT_TRUE(waitFor<QLabel>("noticeEmailPreviewLabel")->text().startsWith(
      "Temat: Potwierdzenie przyjęcia intencji mszalnej – Parafia św. Anny (15.12.2026)"));
  // The address field is still empty, so the click must not reach the server.
  click("noticeCloudSend");
  EXPECT_TRUE(cloudCalls.empty());
  type("noticeEmail", " anna@example.org ");
  cloudFails = true;
  click("noticeCloudSend");
  ASSERT_TRUE(processEventsUntil([&] { return cloudCalls.size() == 1; }));
  // The call is recorded before it fails, so the failure still has to travel back to the dialog
  // before its toast can be read.
  settle();
  EXPECT_TRUE(toastText().startsWith("Nie udało się wysłać potwierdzenia: "));
  // After a failure the dialog stays open with the address in place, and the next click sends from
  // the same dialog.
  EXPECT_NE(window.findChild<QWidget *>("intentionNotificationDialog"), nullptr);
  cloudFails = false;
  // The success notices as the office sees them (tests silence them otherwise).
  ScopedTestEnvironmentOverride outside(false);
  QStringList notices;
  // The hook refers to the local list, so it has to be emptied before the test returns.
  shellHooks().showToast = [&notices](ToastKind, const QString &message, int) { notices << message; };
  click("noticeCloudSend");
  // The failed attempt is already in the list, so the successful one is number two, at index 1.
  ASSERT_TRUE(processEventsUntil([&] { return cloudCalls.size() == 2; }));
  EXPECT_EQ(cloudCalls[1]["_fn"], "sendIntentionConfirmation");
  // The address was typed with blanks around it and goes out trimmed.
  EXPECT_EQ(cloudCalls[1]["to"], "anna@example.org");
  EXPECT_EQ(cloudCalls[1]["parishId"], "p1");
  EXPECT_EQ(cloudCalls[1]["intentionId"], "abcdef12-0000-4000-8000-000000000001");
  EXPECT_TRUE(gone("intentionNotificationDialog"));
  // Taken into the back end's queue is not sent, and the office is told so.
  EXPECT_EQ(notices, QStringList{QStringLiteral(
                         "Potwierdzenie intencji czeka w Chmurze Sarvel na wysłanie na adres anna@example.org.")});

  // Only an answer that says it was sent is reported as sent.
  notices.clear();
  // The states list is empty, so a state check would answer "queued". The notice about a sent mail
  // can therefore come from this answer alone.
  cloudAnswer = Json{{"ok", true}, {"status", "sent"}};
  platform::state::detach(showIntentionNotificationDialog(&window, *container, booked()));
  ASSERT_NE(waitFor<IntentionNotificationDialog>("intentionNotificationDialog"), nullptr);
  type("noticeEmail", "anna@example.org");
  click("noticeCloudSend");
  ASSERT_TRUE(gone("intentionNotificationDialog"));
  EXPECT_EQ(notices, QStringList{QStringLiteral(
                         "Potwierdzenie intencji zostało pomyślnie wysłane przez Chmurę Sarvel na adres anna@example.org.")});
  shellHooks().showToast = {};
}

TEST_F(NoticesScreensTest, AnIntentionTheServerDoesNotHoldYetGoesUpFirst) {
  notInCloudUntilSynced = true;
  ScopedTestEnvironmentOverride outside(false);
  QStringList notices;
  shellHooks().showToast = [&notices](ToastKind, const QString &message, int) { notices << message; };
  platform::state::detach(showIntentionNotificationDialog(&window, *container, booked()));
  ASSERT_NE(waitFor<IntentionNotificationDialog>("intentionNotificationDialog"), nullptr);
  type("noticeEmail", "anna@example.org");
  click("noticeCloudSend");
  ASSERT_TRUE(gone("intentionNotificationDialog"));
  // The course is: the first call gets 404, one synchronisation runs, the second call is accepted,
  // and the state checks say "queued", hence the notice that the mail is waiting.
  EXPECT_EQ(syncRuns, 1);
  ASSERT_EQ(cloudCalls.size(), 2u);
  // The repeated request must be the same as the refused one, with the same recipient and
  // intention.
  EXPECT_EQ(cloudCalls[0], cloudCalls[1]);
  EXPECT_EQ(notices, QStringList{QStringLiteral(
                         "Potwierdzenie intencji czeka w Chmurze Sarvel na wysłanie na adres anna@example.org.")});
  shellHooks().showToast = {};
}

TEST_F(NoticesScreensTest, TheDialogSaysWhatTheMailWorkerDid) {
  // The back end queues the mail; its state is asked for until it settles.
  QStringList notices;
  shellHooks().showToast = [&notices](ToastKind, const QString &message, int) { notices << message; };
  struct Case {
    std::vector<Json> states;
    QString said;
    bool closes;
  };
  // In the first case the checks read "queued" and then "failed", and the dialog stays open with a
  // message of its own. In the second "sent" comes second and the dialog closes. In the last one
  // the list is empty, so the checks keep answering "queued" and the dialog closes with the
  // waiting notice.
  const std::vector<Case> cases = {
      // The server's text, whatever it says, is not the office's to read.
      {{Json{{"status", "queued"}}, Json{{"status", "failed"}, {"error", "HTTP 422: Invalid `to` field."}}},
       QStringLiteral("Serwer poczty nie przyjął potwierdzenia dla anna@example.org."), false},
      {{Json{{"status", "queued"}}, Json{{"status", "sent"}}},
       QStringLiteral("Potwierdzenie intencji zostało pomyślnie wysłane przez Chmurę Sarvel na adres anna@example.org."), true},
      {{}, QStringLiteral("Potwierdzenie intencji czeka w Chmurze Sarvel na wysłanie na adres anna@example.org."), true},
  };
  for (const Case &c : cases) {
    states = c.states;
    notices.clear();
    // Success notices as the office sees them; errors show as the toast.
    std::optional<ScopedTestEnvironmentOverride> outside;
    // The override lives for one round: the optional is destroyed at the end of the loop body, so
    // the next case starts in the normal test environment again.
    if (c.closes) outside.emplace(false);
    platform::state::detach(showIntentionNotificationDialog(&window, *container, booked()));
    ASSERT_NE(waitFor<IntentionNotificationDialog>("intentionNotificationDialog"), nullptr);
    type("noticeEmail", "anna@example.org");
    click("noticeCloudSend");
    // A success arrives through the hook and an error as the toast, so the wait watches for either
    // one.
    ASSERT_TRUE(processEventsUntil([&] { return !notices.isEmpty() || (!c.closes && toastText() == c.said); }))
        << c.said.toStdString() << " | " << notices.join(QLatin1Char('|')).toStdString();
    if (c.closes) {
      EXPECT_TRUE(gone("intentionNotificationDialog"));
      EXPECT_EQ(notices, QStringList{c.said});
    } else {
      EXPECT_EQ(toastText(), c.said);
      EXPECT_NE(window.findChild<QWidget *>("intentionNotificationDialog"), nullptr);
      // The failed send leaves the dialog open. It is closed by hand, or the next round would find
      // this old dialog and type into it.
      if (auto *route = ModalRoute::of(window.findChild<QWidget *>("intentionNotificationDialog"))) route->pop();
      ASSERT_TRUE(gone("intentionNotificationDialog"));
    }
  }
  shellHooks().showToast = {};
}

TEST_F(NoticesScreensTest, TheBatchListsTheDayAndSendsToTheFoundNumber) {
  const QDateTime tomorrow = platform::system::nowUtc().toLocalTime().addSecs(24 * 3600);
  const QDate d = tomorrow.date();
  // The two rows of the chosen day keep their number in different places, one in the orderer and
  // one in the notes. The third row lies a day later and must not be listed.
  add("b", QDateTime(d, QTime(0, 0), Qt::LocalTime), "18:00", "Jan 600 100 200");
  add("a", QDateTime(d, QTime(0, 0), Qt::LocalTime), std::nullopt, "", QStringLiteral("tel. +48 512-345-678"));
  add("c", QDateTime(d.addDays(1), QTime(0, 0), Qt::LocalTime), "07:00", "Inny dzień");
  platform::state::detach(showDailyRemindersBatchDialog(&window, *container, tomorrow));
  auto *dialog = waitFor<DailyRemindersBatchDialog>("dailyRemindersBatchDialog");
  ASSERT_NE(dialog, nullptr);
  // Both conditions are needed: the dialog may not be fetching before its rows are in, so the
  // count shows that the result has arrived.
  ASSERT_TRUE(processEventsUntil([&] { return !dialog->isFetching() && dialog->shownIntentions().size() == 2; }));
  settle();
  EXPECT_TRUE(waitFor<QAbstractButton>("remindersTomorrow")->isChecked());
  EXPECT_FALSE(waitFor<QAbstractButton>("remindersToday")->isChecked());
  // The row has no time, and the card shows a dash in its place.
  EXPECT_EQ(label("reminderTime", waitFor<QWidget>("reminderCard_a")), "—");
  look("daily_reminders_batch_dialog.png");

  // No SMS application: each text also goes to the clipboard (the toasts
  // stay silent under tests).
  click("reminderSend", waitFor<QWidget>("reminderCard_a"));
  click("reminderSend", waitFor<QWidget>("reminderCard_b"));
  ASSERT_EQ(opened.size(), 2);
  // The prefix is kept as it was found: +48 for the number from the notes, none for the one from
  // the orderer.
  EXPECT_TRUE(opened[0].startsWith("sms:+48512345678?body="));
  EXPECT_TRUE(opened[1].startsWith("sms:600100200?body="));
  // Both sends copied their text and the one for "b" came last, so that text is on the clipboard
  // until the copy button of "a" replaces it.
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\"Za śp. b\"."));
  click("reminderCopy", waitFor<QWidget>("reminderCard_a"));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\"Za śp. a\"."));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("w Parafia św. Anny zostanie"));

  // The rows are for tomorrow and the day after, so today's list has to come back empty and show
  // its own label.
  click("remindersToday");
  ASSERT_TRUE(processEventsUntil([&] { return !dialog->isFetching(); }));
  EXPECT_TRUE(dialog->shownIntentions().empty());
  EXPECT_NE(waitFor<QLabel>("remindersEmpty"), nullptr);
  click("remindersClose");
}

}  // namespace
