// Two desks of one account against the local back end: the idle sign-out and
// the ordinary one end the leaving desk's session only, the sign-in page says
// why it is shown, and an open window is not dropped without asking.

#include "auth_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QLabel>

#include "features/auth/presentation/pages/sign_in_page.h"
#include "features/auth/presentation/providers/last_sign_in_identifier.h"
#include "features/security/presentation/providers/session_timeout_providers.h"
#include "platform/backend/backend_error.h"
#include "support/render_file.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

constexpr char kPassword[] = "haslo-biurko-1";

template <typename T>
T *findShown(const QString &name) {
  for (QWidget *w : QApplication::topLevelWidgets())
    for (T *t : w->findChildren<T *>(name))
      if (t->isVisible()) return t;
  return nullptr;
}

class TwoDesks : public AuthTest {
 protected:
  // The other desk: its own client and session of the same account.
  std::shared_ptr<platform::backend::SupabaseClient> otherDesk(const QString &email) {
    platform::backend::SupabaseClientOptions options;
    options.autoRefreshToken = false;
    auto desk = std::make_shared<platform::backend::SupabaseClient>(backend().url(), backend().anonKey(), options);
    await(desk->auth().signInWithPassword(email, QString::fromLatin1(kPassword)));
    return desk;
  }
  // This desk signed in through the application's own notifier.
  QString signInHere() {
    const QString email = uniqueEmail("biurko");
    userId = backend().createUser(email, QString::fromLatin1(kPassword));
    makeContainer();
    startNotifier();
    await(notifier().signIn(email, QString::fromLatin1(kPassword)));
    EXPECT_TRUE(settleUntil([&] { return user().has_value(); }));
    return email;
  }
  // Whether the back end still knows a desk's session: its refresh token is taken.
  static bool stillSignedIn(platform::backend::SupabaseClient &desk) {
    try {
      await(desk.auth().refreshSession());
      await(desk.auth().getUser());
      return true;
    } catch (const platform::backend::AuthError &) {
      return false;
    }
  }
  int sessionsAtTheBackEnd() {
    const Json rows = backend().sql(QStringLiteral("SELECT count(*)::int AS n FROM auth.sessions WHERE user_id = '%1'").arg(userId));
    return rows[0]["n"].get<int>();
  }
  QString userId;
};

}  // namespace

TEST_F(TwoDesks, AnIdleDeskSignsOutItselfOnlyAndTheSignInPageSaysWhy) {
  const QString email = signInHere();
  auto other = otherDesk(email);
  ASSERT_EQ(sessionsAtTheBackEnd(), 2);

  VirtualTime time;
  time.source().setNow(QDateTime::currentDateTimeUtc());
  auto monitor = container->read(sessionIdleMonitorProvider);
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(monitor->minutes(), 5);
  time.advance(4 * 60 * 1000);
  settle();
  EXPECT_TRUE(user().has_value()) << "four idle minutes keep the session";
  time.advance(60 * 1000 + 500);
  ASSERT_TRUE(settleUntil([&] { return !user().has_value(); }));

  // The other desk works on; the leaving desk's own session is over at the back end.
  EXPECT_EQ(sessionsAtTheBackEnd(), 1);
  EXPECT_TRUE(stillSignedIn(*other)) << "the idle desk signed out every desk of the account";

  const QString notice = container->read(signInNoticeProvider);
  EXPECT_TRUE(notice.contains("Wylogowano automatycznie po 5 min bezczynności")) << notice.toStdString();
  SignInPage page(*container);
  page.resize(900, 800);
  page.show();
  settle();
  auto *shown = page.findChild<QLabel *>("signInNotice");
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->text(), notice);
  saveWidgetRender(&page, QDir::temp().filePath(QStringLiteral("i96-sign-in-after-idle.png")));

  // Signing in again clears the reason; the ordinary sign-out also ends this desk only.
  await(notifier().signIn(email, QString::fromLatin1(kPassword)));
  ASSERT_TRUE(settleUntil([&] { return user().has_value(); }));
  settle();
  EXPECT_FALSE(shown->isVisible());
  await(notifier().signOut());
  ASSERT_TRUE(settleUntil([&] { return !user().has_value(); }));
  EXPECT_TRUE(container->read(signInNoticeProvider).isEmpty()) << "the user's own sign-out needs no reason";
  EXPECT_TRUE(stillSignedIn(*other));
}

TEST_F(TwoDesks, ASessionEndedElsewhereIsExplainedOnTheSignInPage) {
  const QString email = signInHere();
  auto other = otherDesk(email);
  // Signing out everywhere is the other desk's own choice.
  await(other->auth().signOut(platform::backend::AuthClient::SignOutScope::global));
  // This desk learns of it at its next renewal.
  EXPECT_ANY_THROW(await(client->auth().refreshSession()));
  ASSERT_TRUE(settleUntil([&] { return !user().has_value(); }));
  EXPECT_TRUE(container->read(signInNoticeProvider).contains("Sesja została zakończona"));
}

TEST_F(TwoDesks, AnOpenWindowIsNotDroppedWithoutAsking) {
  signInHere();
  VirtualTime time;
  time.source().setNow(QDateTime::currentDateTimeUtc());
  ASSERT_NE(container->read(sessionIdleMonitorProvider), nullptr);
  // A form the office left open, as a scan review or a register form.
  QDialog form;
  form.setObjectName("openForm");
  form.resize(600, 400);
  form.show();
  settle();

  time.advance(5 * 60 * 1000 + 500);
  ASSERT_TRUE(settleUntil([] { return findShown<QWidget>("confirmDialog") != nullptr; }));
  settle();
  EXPECT_TRUE(user().has_value()) << "signed out under an open window";
  EXPECT_TRUE(form.isVisible());
  auto *question = findShown<QWidget>("confirmDialog");
  EXPECT_TRUE(question->findChild<QLabel *>("confirmDialogBody")->text().contains("niezapisane dane"));
  // Staying keeps the window and starts a new stretch.
  auto *stay = question->findChild<QAbstractButton *>("confirmDialogCancel");
  EXPECT_EQ(stay->text(), "Pozostań zalogowany");
  stay->click();
  settleUntil([] { return findShown<QWidget>("confirmDialog") == nullptr; });
  time.advance(4 * 60 * 1000);
  settle();
  EXPECT_TRUE(user().has_value());
  EXPECT_EQ(findShown<QWidget>("confirmDialog"), nullptr);

  // Asked again after the next idle stretch, the user chooses to sign out.
  time.advance(60 * 1000 + 500);
  ASSERT_TRUE(settleUntil([] { return findShown<QWidget>("confirmDialog") != nullptr; }));
  findShown<QWidget>("confirmDialog")->findChild<QAbstractButton *>("confirmDialogConfirm")->click();
  ASSERT_TRUE(settleUntil([&] { return !user().has_value(); }));
}
