#pragma once

// The notices to the person who ordered an intention: the booking
// confirmation e-mail, the SMS and WhatsApp reminders, and the links that
// hand them to the mail, SMS and WhatsApp applications.

#include <QString>
#include <QUrl>
#include <functional>

// The parish record first: the intention's namespace-level qHash would hide
// the one its inline helpers call.
#include "core/parish/domain/entities/parish_configuration.h"
#include "features/intentions/domain/entities/intention.h"

namespace sarvel {

struct NoticeEmail {
  QString body;
  QString subject;
};

class IntentionNotificationService {
 public:
  static NoticeEmail generateBookingConfirmationEmail(const Intention &intention, const ParishConfiguration &parish);
  static QString generateReminderSms(const Intention &intention, const ParishConfiguration &parish);
  static QString generateWhatsAppMessage(const Intention &intention, const ParishConfiguration &parish);

  // The links as handed to the applications.
  static QString emailLink(const QString &body, const QString &recipient, const QString &subject);
  static QString smsLink(const QString &text, const QString &phone);
  static QString whatsAppLink(const QString &text, const QString &phone);
  // Form encoding (a blank is "+") and the URI-component encoding (a blank is "%20").
  static QString formEncode(const QString &text);
  static QString componentEncode(const QString &text);

  // True when an application took the link.
  static bool launchEmail(const QString &body, const QString &recipient, const QString &subject);
  static bool launchSms(const QString &text, const QString &phone);
  static bool launchWhatsApp(const QString &text, const QString &phone);
  static void copyToClipboard(const QString &text);

  // The platform's opener; tests put a recorder in its place (empty restores it).
  using UrlLauncher = std::function<bool(const QUrl &)>;
  static void setUrlLauncher(UrlLauncher launcher);

  static QString longDate(const QDateTime &date);
  static QString shortDate(const QDateTime &date);
};

// The telephone number in the orderer's text and the notes ("" when none).
QString extractReminderPhoneNumber(const Intention &intention);

}  // namespace sarvel
