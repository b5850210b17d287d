/*
 * Turns one intention and its parish record into Polish notice texts and opens them in the mail,
 * SMS or WhatsApp application through links. The text generators only read their arguments and
 * return strings. The link builders percent-encode such a text into a mailto, sms or wa.me
 * address, and each launch function passes its link to noticeOpen, which parses it and opens it.
 * The only state that can change is the process-wide launcher, which replaces the desktop's opener
 * while it is set. Finding a telephone number in an intention's free text is a separate step, so
 * the caller passes the number on to the link itself.
 */
#include "features/intentions/notices/intention_notification_service.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>

#include "core/utils/product_info.h"

namespace sarvel {

namespace {

const QString kNoticeRule = QString(50, QLatin1Char('-'));
const QString kNoticeWhatsAppHost = QStringLiteral("wa.me");

// Holds the one launcher of the process. It is returned by reference so that setUrlLauncher can
// assign to it; while it holds an empty function, noticeOpen falls back to QDesktopServices.
IntentionNotificationService::UrlLauncher &noticeLauncher() {
  static IntentionNotificationService::UrlLauncher launcher;
  return launcher;
}

// The link is already percent-encoded, so it is parsed as encoded text. Strict mode rejects a
// malformed link instead of repairing it, and the result is then false without any application
// being asked.
bool noticeOpen(const QString &link) {
  const QUrl url = QUrl::fromEncoded(link.toUtf8(), QUrl::StrictMode);
  if (!url.isValid()) return false;
  if (const auto &launcher = noticeLauncher()) return launcher(url);
  return QDesktopServices::openUrl(url);
}

QString noticeParishNameEmail(const ParishConfiguration &p) {
  return p.name().isEmpty() ? QStringLiteral("Parafia") : p.name();
}
// The fallback is the inflected form because the SMS and WhatsApp texts put the name after "w" ("w
// Parafii").
QString noticeParishNameShort(const ParishConfiguration &p) {
  return p.name().isEmpty() ? QStringLiteral("Parafii") : p.name();
}
// An orderer made of blanks alone counts as missing and gets the general word.
QString noticeOrderer(const Intention &i) {
  const QString trimmed = i.orderedBy.trimmed();
  return trimmed.isEmpty() ? QStringLiteral("Parafianin") : trimmed;
}
// The first eight characters of the id, in capitals: "3f2a9c10-77de" gives "3F2A9C10". A shorter
// id is used whole.
QString noticeRecordNumber(const Intention &i) { return i.id.left(8).toUpper(); }
// The time may be absent or present but empty, and both mean that no hour is known. The generators
// dereference the time only after this has returned true.
bool noticeHasTime(const Intention &i) { return i.time && !i.time->isEmpty(); }
// Folds an absent value into an empty one, so that a single isEmpty test also guards the
// dereference that follows it in the generators.
QString noticeOpt(const std::optional<QString> &v) { return v.value_or(QString()); }

}  // namespace

// The locale is fixed to Polish because the notices are Polish whatever language the program runs
// in. The date is taken after conversion to local time: 23:30 UTC on 8 March 2025 is already
// "niedziela, 9 marca 2025" in Poland.
QString IntentionNotificationService::longDate(const QDateTime &date) {
  static const QLocale polish(QLocale::Polish, QLocale::Poland);
  return polish.toString(date.toLocalTime().date(), QStringLiteral("dddd, d MMMM yyyy"));
}

// Takes the same local calendar day as longDate, in figures: "09.03.2025".
QString IntentionNotificationService::shortDate(const QDateTime &date) {
  return date.toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"));
}

// The body is gathered as a list and joined with line feeds at the end, so an empty QString in the
// list becomes a blank line.
NoticeEmail IntentionNotificationService::generateBookingConfirmationEmail(const Intention &intention,
                                                                          const ParishConfiguration &parish) {
  const QString name = noticeParishNameEmail(parish);
  NoticeEmail out;
  out.subject = QStringLiteral("Potwierdzenie przyjęcia intencji mszalnej – ") + name + QStringLiteral(" (") +
                shortDate(intention.intentionDate) + QStringLiteral(")");
  QStringList lines;
  lines << QStringLiteral("Szczęść Boże,") << QString()
        << QStringLiteral("Dziękujemy za zamówienie intencji mszalnej w ") + name + QStringLiteral(".")
        << QStringLiteral("Poniżej przesyłamy szczegółowe potwierdzenie rezerwacji terminu:") << QString()
        << kNoticeRule << QStringLiteral("SZCZEGÓŁY INTENCJI MSZALNEJ:") << kNoticeRule;
  const QString timeText = noticeHasTime(intention) ? QStringLiteral("godz. ") + *intention.time
                                                    : QStringLiteral("Godzina do potwierdzenia");
  lines << QStringLiteral("• Termin: ") + longDate(intention.intentionDate) + QStringLiteral(" (") + timeText +
               QStringLiteral(")")
        << QStringLiteral("• Treść intencji: ") + intention.description.trimmed()
        << QStringLiteral("• Zamawiający: ") + noticeOrderer(intention)
        << QStringLiteral("• Numer ewidencyjny: ") + noticeRecordNumber(intention) << QString()
        << QStringLiteral("PODSUMOWANIE OFIARY (STYPENDIUM):");
  // A positive amount is printed with two decimals and a point, whatever the locale: 50 gives
  // "50.00 PLN" with the paid or unpaid note. At zero or below no sum is named, only the status of
  // the offering.
  if (intention.amount > 0) {
    lines << QStringLiteral("• Kwota stypendium: ") + QString::number(intention.amount, 'f', 2) +
                 QStringLiteral(" PLN (") +
                 (intention.isPaid ? QStringLiteral("OPŁACONA")
                                   : QStringLiteral("DO UREGULOWANIA W KANCELARII/ZAKRYSTII")) +
                 QStringLiteral(")");
  } else {
    lines << QStringLiteral("• Status stypendium: ") +
                 (intention.isPaid ? QStringLiteral("Złożona ofiara") : QStringLiteral("Dobrowolna ofiara"));
  }
  lines << kNoticeRule << QString() << QStringLiteral("SŁOWO DUSZPASTERSKIE I ZACHĘTA DO MODLITWY:")
        << QStringLiteral(
               "Ofiara Mszy Świętej jest najwspanialszym darem duchowym, jaki możemy ofiarować za naszych bliskich – "
               "zarówno żyjących (z okazji jubileuszy, urodzin, rocznic ślubu, o zdrowie i błogosławieństwo Boże), "
               "jak i za zmarłych (o dar życia wiecznego).")
        << QString()
        << QStringLiteral(
               "Zachęcamy do regularnego polecania swoich intencji, a także do zamawiania wypominków i intencji "
               "dziękczynnych w ważnych chwilach życia rodziny.")
        << QString()
        << QStringLiteral(
               "W razie potrzeby zmiany terminu lub dodatkowych pytań prosimy o kontakt z kancelarią parafialną:");
  // Each contact line appears only when the parish record has that value.
  if (!noticeOpt(parish.phoneNumber()).isEmpty()) lines << QStringLiteral("• Telefon: ") + *parish.phoneNumber();
  if (!noticeOpt(parish.email()).isEmpty()) lines << QStringLiteral("• E-mail: ") + *parish.email();
  if (!noticeOpt(parish.website()).isEmpty()) lines << QStringLiteral("• Strona WWW: ") + *parish.website();
  lines << QString() << QStringLiteral("Z modlitwą i pasterskim błogosławieństwem,")
        << QStringLiteral("Duszpasterze ") + name << QString() << kNoticeRule
        << QStringLiteral("Wiadomość wygenerowana przez Sarvel (") + productWebsite() +
               QStringLiteral(") na zlecenie Parafii pw. ") + name + QStringLiteral(".")
        << QStringLiteral("Odpowiedzi na tę wiadomość trafiają bezpośrednio do kancelarii parafialnej.");
  out.body = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
  return out;
}

QString IntentionNotificationService::generateReminderSms(const Intention &intention,
                                                          const ParishConfiguration &parish) {
  const QString timePart = noticeHasTime(intention) ? QStringLiteral("o godz. ") + *intention.time : QString();
  return QStringLiteral("Szczęść Boże! Przypominamy, że w ") + longDate(intention.intentionDate) +
         QLatin1Char(' ') + timePart + QStringLiteral(" w ") + noticeParishNameShort(parish) + QLatin1Char(' ') +
         QStringLiteral("zostanie odprawiona Msza Święta w zamówionej intencji:\n") + QLatin1Char('"') +
         intention.description.trimmed() + QStringLiteral("\".\n") +
         QStringLiteral("Serdecznie zapraszamy do wspólnej modlitwy i uczestnictwa w Eucharystii.");
}

// The asterisks and underscores are WhatsApp's own marks for bold and italic, so they belong to
// the message and must stay in pairs around the inserted values.
QString IntentionNotificationService::generateWhatsAppMessage(const Intention &intention,
                                                              const ParishConfiguration &parish) {
  const QString timePart =
      noticeHasTime(intention) ? QStringLiteral("o godz. *") + *intention.time + QLatin1Char('*') : QString();
  QStringList lines;
  lines << QString::fromUtf8("\U0001F54A\uFE0F") + QStringLiteral(" *Przypomnienie o Mszy Świętej*")
        << QStringLiteral("Szczęść Boże!") << QString()
        << QStringLiteral("Przypominamy, że w *") + longDate(intention.intentionDate) + QStringLiteral("* ") +
               timePart + QStringLiteral(" w *") + noticeParishNameShort(parish) +
               QStringLiteral("* zostanie odprawiona Msza Święta w zamówionej przez Pana/Panią intencji:")
        << QString() << QString::fromUtf8("\U0001F4DC") + QStringLiteral(" *Intencja:*")
        << QLatin1Char('_') + intention.description.trimmed() + QLatin1Char('_') << QString();
  // The city decides whether the place line appears at all; the postal code and the street are
  // filled in as empty when absent.
  if (!noticeOpt(parish.addressCity()).isEmpty())
    lines << QString::fromUtf8("\U0001F4CD") + QStringLiteral(" *Miejsce:* ") + noticeOpt(parish.addressPostalCode()) +
                 QLatin1Char(' ') + *parish.addressCity() + QStringLiteral(", ") + noticeOpt(parish.addressStreet());
  lines << QString()
        << QStringLiteral("Serdecznie zapraszamy do wspólnej modlitwy i przyjęcia Komunii Świętej w tej intencji.");
  if (!noticeOpt(parish.phoneNumber()).isEmpty())
    lines << QString::fromUtf8("\U0001F4DE") + QStringLiteral(" Kontakt do kancelarii: ") + *parish.phoneNumber();
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Blanks are kept out of the percent-encoding and turned into "+" afterwards. A plus sign of the
// text is "%2B" by then, so the two cannot be confused: "a + b" gives "a+%2B+b".
QString IntentionNotificationService::formEncode(const QString &text) {
  return QString::fromLatin1(text.toUtf8().toPercentEncoding(" ")).replace(QLatin1Char(' '), QLatin1Char('+'));
}

// Besides letters, digits and "-._~", which Qt leaves alone, these five signs stay as they are,
// which matches JavaScript's encodeURIComponent. "*a b*" gives "*a%20b*".
QString IntentionNotificationService::componentEncode(const QString &text) {
  return QString::fromLatin1(text.toUtf8().toPercentEncoding("!*'()"));
}

QString IntentionNotificationService::emailLink(const QString &body, const QString &recipient,
                                                const QString &subject) {
  // The address is encoded too, so that it cannot add headers or recipients.
  const QString address = QString::fromLatin1(recipient.trimmed().toUtf8().toPercentEncoding("@"));
  return QStringLiteral("mailto:") + address + QStringLiteral("?subject=") + formEncode(subject) +
         QStringLiteral("&body=") + formEncode(body);
}

// Only digits and plus signs of the number are kept: "+48 600-100-200" gives "sms:+48600100200".
QString IntentionNotificationService::smsLink(const QString &text, const QString &phone) {
  QString number;
  for (const QChar c : phone)
    if (c.isDigit() || c == QLatin1Char('+')) number.append(c);
  return QStringLiteral("sms:") + number +
         QStringLiteral("?body=") + formEncode(text);
}

// The plus sign is dropped here as well, since wa.me takes the international number as bare
// digits: "+48 600 100 200" gives "48600100200".
QString IntentionNotificationService::whatsAppLink(const QString &text, const QString &phone) {
  QString digits;
  for (const QChar c : phone)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits.append(c);
  return QStringLiteral("https://") + kNoticeWhatsAppHost + QLatin1Char('/') + digits + QStringLiteral("?text=") +
         componentEncode(text);
}

bool IntentionNotificationService::launchEmail(const QString &body, const QString &recipient,
                                               const QString &subject) {
  return noticeOpen(emailLink(body, recipient, subject));
}

bool IntentionNotificationService::launchSms(const QString &text, const QString &phone) {
  return noticeOpen(smsLink(text, phone));
}

bool IntentionNotificationService::launchWhatsApp(const QString &text, const QString &phone) {
  return noticeOpen(whatsAppLink(text, phone));
}

void IntentionNotificationService::copyToClipboard(const QString &text) {
  if (auto *clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void IntentionNotificationService::setUrlLauncher(UrlLauncher launcher) { noticeLauncher() = std::move(launcher); }

// Looks for nine digits in groups of three, the first not zero, with an optional blank or hyphen
// between groups and an optional 48 or +48 in front. The orderer's text comes before the notes, so
// a number there wins.
QString extractReminderPhoneNumber(const Intention &intention) {
  static const QRegularExpression pattern(QStringLiteral(R"((\+?48)?\s*([1-9]\d{2}[\s-]?\d{3}[\s-]?\d{3}))"));
  const QString haystack = intention.orderedBy + QLatin1Char(' ') + intention.notes.value_or(QString());
  const auto match = pattern.match(haystack);
  if (!match.hasMatch()) return QString();
  QString out = match.captured(0);
  // The whole match is used, so a country prefix is kept; blanks and hyphens go, including a blank
  // matched before the first digit. "tel. +48 600-100-200" gives "+48600100200".
  out.remove(QRegularExpression(QStringLiteral(R"([\s-])")));
  return out;
}

}  // namespace sarvel
