/*
 * Sends queued mails through an HTTP e-mail API and records in the database what became of each. A
 * pass in runOnce claims the due mails, hands them to post one by one, and stores each outcome
 * before going on to the next. The database answers with the mail's new status, and that status is
 * what gets counted. The settings are shared under mutex_ and copied at the start of a pass, so a
 * later configure does not touch a pass under way; passMutex_ keeps passes from overlapping.
 */
#include "mail_sender.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "database.h"

namespace sarvel::local_backend {

namespace {

// Escaping has to come before the line breaks are inserted; the other way round, the break tags
// themselves would be escaped and show up as text.
QString htmlOf(const QString &text) {
  QString escaped = text.toHtmlEscaped();
  escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
  return QStringLiteral("<div style=\"font-family:sans-serif;white-space:normal\">") + escaped +
         QStringLiteral("</div>");
}

// The address of the configured sender ("Name <address>" or an address).
QString senderAddress(const QString &from) {
  // Searching from the end skips a bracket inside the display name. With Desk, a space and abc in
  // angle brackets, open is 5 and close is 9, so mid(6, 3) gives abc.
  const int open = from.lastIndexOf(QLatin1Char('<'));
  const int close = from.lastIndexOf(QLatin1Char('>'));
  return open >= 0 && close > open ? from.mid(open + 1, close - open - 1).trimmed() : from.trimmed();
}

}  // namespace

QString MailSenderSettings::fromFor(const QString &name) const {
  // The name was made safe for a header by the database; quoted all the same.
  if (name.trimmed().isEmpty()) return from;
  return QLatin1Char('"') + name.trimmed() + QStringLiteral("\" <") + senderAddress(from) + QLatin1Char('>');
}

MailSenderSettings MailSenderSettings::fromEnvironment() {
  MailSenderSettings s;
  const QString url = qEnvironmentVariable("RESEND_API_URL");
  s.apiUrl = QUrl(url.isEmpty() ? QStringLiteral("https://api.resend.com") : url);
  // Trimming drops a trailing newline, which must not get into the Authorization header; a key of
  // blanks alone counts as not configured.
  s.key = qgetenv("RESEND_API_KEY").trimmed();
  s.from = qEnvironmentVariable("RESEND_FROM_EMAIL").trimmed();
  return s;
}

void MailSender::configure(MailSenderSettings settings) {
  std::lock_guard lock(mutex_);
  settings_ = std::move(settings);
}

bool MailSender::configured() const {
  std::lock_guard lock(mutex_);
  return settings_.configured();
}

// Blocks the calling thread until the request ends. An outcome with neither sent nor retry set is
// a final refusal, as for a mail without a recipient.
MailSender::Outcome MailSender::post(const MailSenderSettings &settings, const Json &mail) {
  Outcome out;
  const QString to = json::stringOr(mail, "to").trimmed();
  if (to.isEmpty()) {
    out.error = QStringLiteral("no recipient address");
    return out;
  }
  QUrl url = settings.apiUrl;
  // An empty path becomes /emails, and both /v1 and /v1/ become /v1/emails.
  url.setPath(url.path().endsWith(QLatin1Char('/')) ? url.path() + QStringLiteral("emails")
                                                     : url.path() + QStringLiteral("/emails"));
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
  request.setRawHeader("Authorization", "Bearer " + settings.key);
  // The same key on every attempt: a retry after a lost answer sends nothing twice.
  request.setRawHeader("Idempotency-Key", "sarvel-mail/" + json::stringOr(mail, "id").toUtf8());
  // A stalled transfer is aborted, which also emits finished and so ends the event loop below.
  request.setTransferTimeout(settings.timeoutMs);
  const QString body = json::stringOr(mail, "body");
  Json payload{{"from", settings.fromFor(json::stringOr(mail, "from_name")).toStdString()},
               {"to", Json::array({to.toStdString()})},
               {"subject", json::stringOr(mail, "subject").toStdString()},
               {"text", body.toStdString()},
               {"html", htmlOf(body).toStdString()}};
  if (const QString replyTo = json::stringOr(mail, "reply_to").trimmed(); !replyTo.isEmpty())
    payload["reply_to"] = replyTo.toStdString();
  // Made anew for each call because a network manager must be used on the thread it lives in, and
  // a pass runs on whichever thread calls it.
  QNetworkAccessManager network;
  QNetworkReply *reply = network.post(request, json::dumpUtf8(payload));
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  // Without an HTTP answer the attribute is invalid and toInt gives 0, which selects the retry
  // branch below.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QByteArray answer = reply->readAll();
  const auto parsed = json::tryParse(answer);
  if (status >= 200 && status < 300) {
    out.sent = true;
    // An unreadable body does not undo a 2xx status: the mail counts as sent, just without a
    // provider id.
    if (parsed && parsed->is_object()) out.providerId = json::stringOr(*parsed, "id");
  } else if (status == 0) {
    out.retry = true;
    out.error = QStringLiteral("no answer from the e-mail API (%1)").arg(reply->errorString());
  } else {
    // Too many requests and the API's own faults pass; a refused mail stays refused.
    out.retry = status == 429 || status >= 500;
    const QString message = parsed && parsed->is_object() ? json::stringOr(*parsed, "message") : QString();
    out.error = QStringLiteral("HTTP %1%2").arg(status).arg(message.isEmpty() ? QString() : QStringLiteral(": ") + message);
  }
  reply->deleteLater();
  return out;
}

Json MailSender::runOnce() {
  MailSenderSettings settings;
  {
    std::lock_guard lock(mutex_);
    settings = settings_;
  }
  Json counts{{"sent", 0}, {"retrying", 0}, {"failed", 0}};
  // Returns before anything is claimed, so mails stay untouched while no sender is configured.
  if (!settings.configured()) return counts;
  std::lock_guard pass(passMutex_);
  // A connection only for each statement: while a post waits for the mail
  // API, no connection (and no control waiting for all of them) waits too.
  Json due;
  {
    Database::Lease lease(db_);
    due = db_.connection().queryJson(QStringLiteral("SELECT private.claim_outgoing_emails(20)::text"));
  }
  if (!due.is_array()) return counts;
  for (const Json &mail : due) {
    const Outcome o = post(settings, mail);
    Json status;
    {
      Database::Lease lease(db_);
      status = db_.connection().query(
          QStringLiteral("SELECT private.finish_outgoing_email($1::uuid, $2::boolean, $3::boolean, $4, $5) AS status"),
          {json::stringOr(mail, "id").toUtf8(), QByteArray(o.sent ? "true" : "false"), QByteArray(o.retry ? "true" : "false"),
           o.error.toUtf8(), o.providerId.toUtf8()});
    }
    const std::string now = status.is_array() && !status.empty() ? status[0].value("status", std::string()) : std::string();
    // The stored status decides, not the post's outcome: a 503 sets retry, yet counts as failed if
    // the database does not answer "queued". An empty result counts as failed too.
    const char *key = now == "sent" ? "sent" : now == "queued" ? "retrying" : "failed";
    counts[key] = counts[key].get<int>() + 1;
  }
  return counts;
}

}  // namespace sarvel::local_backend
