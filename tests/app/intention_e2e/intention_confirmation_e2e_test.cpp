// The booking confirmation from the notices dialog through the local back end
// to the mail API's stand-in: an intention booked on the desk (its outbox not
// yet sent) is confirmed to the orderer typed in the dialog; the back end
// sends it under the parish's name with the parish's address to reply to, and
// the dialog says it went. A second address for the same intention is refused.

#include "app/register_e2e/register_e2e_fixture.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "core/composition/shell_hooks.h"
#include "features/intentions/data/services/intention_types.h"
#include "features/intentions/domain/entities/intention.h"
#include "core/providers/repository_providers.h"
#include "features/intentions/intention_providers.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/intentions/notices/intention_notification_dialog.h"
#include "platform/state/tasks.h"
#include "support/mailing_stand_in.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class IntentionConfirmationE2e : public RegisterE2eTest {
 protected:
  ResendStandIn resend{QStringLiteral("re_e2e_key")};

  void SetUp() override {
    RegisterE2eTest::SetUp();
    if (HasFatalFailure()) return;
    backend().sql("DELETE FROM private.outgoing_emails");
    backend().sql("INSERT INTO public.parish_configurations (id, name, email) "
                  "VALUES ('p1', 'Parafia p1', 'kancelaria@p1.example')");
    control("mail_sender", Json{{"url", resend.url().toString().toStdString()}, {"key", "re_e2e_key"},
                                {"from", "Sarvel <powiadomienia@sarvel.example>"}});
  }
  void TearDown() override {
    control("mail_sender", Json::object());
    shellHooks().showToast = {};
    RegisterE2eTest::TearDown();
  }
  // A control of the back end, with the service key.
  Json control(const char *name, const Json &body) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(backend().url() + QStringLiteral("/_test/") + QLatin1String(name)));
    request.setRawHeader("apikey", backend().serviceKey().toLatin1());
    request.setRawHeader("Authorization", "Bearer " + backend().serviceKey().toLatin1());
    request.setRawHeader("Content-Type", "application/json");
    QNetworkReply *reply = network.post(request, json::dumpUtf8(body));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const Json answer = json::tryParse(reply->readAll()).value_or(Json());
    reply->deleteLater();
    return answer;
  }
  int queuedFor(const QString &intention) {
    return backend()
        .sql(QStringLiteral("SELECT count(*)::int AS n FROM private.outgoing_emails WHERE intention_id = '%1'").arg(intention))
        .at(0)
        .value("n", -1);
  }
  // The desk opens the dialog of the intention and sends it to the address through the cloud.
  void sendFromDialog(const Intention &intention, const QString &address) {
    platform::state::ProviderContainer::setGlobal(a->container.get());
    platform::state::detach(showIntentionNotificationDialog(a->window.get(), *a->container, intention));
    auto *dialog = a->waitFor<IntentionNotificationDialog>(QStringLiteral("intentionNotificationDialog"));
    ASSERT_NE(dialog, nullptr);
    auto *field = a->waitFor<QLineEdit>(QStringLiteral("noticeEmail"));
    ASSERT_NE(field, nullptr);
    typeInto(field, address);
    // On the confirmation's tab.
    auto *send = dialog->findChild<QAbstractButton *>(QStringLiteral("noticeCloudSend"));
    ASSERT_NE(send, nullptr);
    send->click();
  }
};

TEST_F(IntentionConfirmationE2e, TheDialogsConfirmationReachesTheOrdererUnderTheParishsName) {
  a->window = std::make_unique<QWidget>();
  a->window->resize(1280, 860);
  a->window->show();
  // The desk takes the parish down first, as after its sign-in.
  await(a->container->read(improvedSyncServiceProvider)->synchronizeAll(true), 60000);
  const auto types = await(IntentionTypes::listForParish(a->db, QStringLiteral("p1")));
  ASSERT_FALSE(types.empty());
  Intention booked;
  booked.id = QStringLiteral("e2e-confirmed-1");
  booked.parishId = QStringLiteral("p1");
  booked.intentionTypeId = types.front().id;
  booked.intentionDate = QDateTime(QDate::currentDate().addDays(3), QTime(0, 0), Qt::LocalTime);
  booked.time = QStringLiteral("18:00");
  booked.description = QString::fromUtf8("Za śp. Łucję Żółtowską");
  booked.orderedBy = QString::fromUtf8("Córka Małgorzata");
  booked.amount = 50;
  booked.createdAt = QDateTime::currentDateTime();
  booked.updatedAt = booked.createdAt;
  auto repository = a->container->read(intentionRepositoryProvider);
  const auto added = await(repository->addIntention(booked));
  ASSERT_TRUE(added.isSuccess()) << added.failure().message().toStdString();

  QStringList notices;
  shellHooks().showToast = [&notices](ToastKind, const QString &message, int) { notices << message; };
  sendFromDialog(booked, QStringLiteral("malgorzata@example.org"));
  // Once it is queued, the back end's worker sends it while the dialog asks.
  ASSERT_TRUE(processEventsUntil([&] { return queuedFor(booked.id) == 1; }, 60000));
  EXPECT_EQ(remote("intentions", booked.id, "parish_id"), "p1") << "the intention went up first";
  EXPECT_EQ(control("send_mail", Json::object()).value("sent", -1), 1);
  ASSERT_TRUE(a->gone(QStringLiteral("intentionNotificationDialog")));
  EXPECT_EQ(notices, QStringList{QStringLiteral("Potwierdzenie intencji zostało pomyślnie wysłane przez Chmurę Sarvel "
                                                "na adres malgorzata@example.org.")});
  ASSERT_EQ(resend.requests().size(), 1);
  const Json mail = json::tryParse(resend.requests()[0].body).value_or(Json());
  EXPECT_EQ(mail["to"], Json::array({"malgorzata@example.org"}));
  EXPECT_EQ(mail["from"], "\"Parafia p1 przez Sarvel\" <powiadomienia@sarvel.example>");
  EXPECT_EQ(mail["reply_to"], "kancelaria@p1.example");
  EXPECT_NE(mail.value("subject", std::string()).find("Potwierdzenie przyjęcia intencji mszalnej – Parafia p1"),
            std::string::npos)
      << mail.dump();
  EXPECT_NE(mail.value("text", std::string()).find("Za śp. Łucję Żółtowską"), std::string::npos);
  EXPECT_TRUE(resend.problems().isEmpty()) << resend.problems().join(QLatin1Char('\n')).toStdString();

  // Another address for the same intention: the dialog says why and stays.
  notices.clear();
  sendFromDialog(booked, QStringLiteral("ktos.inny@example.org"));
  ASSERT_TRUE(processEventsUntil([&] {
    const auto &n = SarvelToast::activeNotification().value();
    return n && n->message.startsWith(QStringLiteral("Nie udało się wysłać potwierdzenia: "));
  }, 15000));
  EXPECT_NE(SarvelToast::activeNotification().value()->message.indexOf(QStringLiteral("malgorzata@example.org")), -1);
  EXPECT_NE(a->window->findChild<QWidget *>(QStringLiteral("intentionNotificationDialog")), nullptr);
  a->render(QStringLiteral("intention_confirmation_refused.png"));
  EXPECT_EQ(queuedFor(booked.id), 1);
  EXPECT_EQ(resend.requests().size(), 1);
}

}  // namespace
