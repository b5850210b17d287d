// The notice texts, their two link encodings, the telephone number search
// and the day's intentions of the reminders batch.

#include "features/intentions/notices/intention_notification_service.h"  // the parish record first
#include "features/intentions/notices/daily_reminders.h"
#include "../intention_data/intention_fixture.h"

using namespace sarvel;
using sarvel::test::await;
using Notices = sarvel::IntentionNotificationService;

namespace {

// An empty name brings out the texts' fallback words, and city = false leaves out all three
// address fields.
ParishConfiguration noticeParish(const QString &name = QStringLiteral("Parafia św. Anny"), bool city = true) {
  ParishConfiguration::Fields f;
  f.id = "p1";
  f.name = name;
  f.phoneNumber = "12 345 67 89";
  f.email = "kancelaria@anna.pl";
  if (city) {
    f.addressCity = "Kraków";
    f.addressPostalCode = "30-001";
    f.addressStreet = "ul. Długa 1";
  }
  return ParishConfiguration(f);
}

// The description has outer blanks, which the texts are expected to trim. Passing nullopt gives an
// intention without an hour.
Intention noticeIntention(std::optional<QString> time = QStringLiteral("18:00")) {
  Intention i;
  i.id = "abcdef12-3456-4789-8abc-def012345678";
  i.intentionDate = QDateTime(QDate(2026, 12, 15), QTime(0, 0), Qt::LocalTime);  // a Tuesday
  i.time = time;
  i.description = "  Za śp. Jana  ";
  i.orderedBy = "Rodzina";
  i.amount = 50;
  return i;
}

TEST(NoticeTexts, ConfirmationEmail) {
  const auto mail = Notices::generateBookingConfirmationEmail(noticeIntention(), noticeParish());
  EXPECT_EQ(mail.subject, "Potwierdzenie przyjęcia intencji mszalnej – Parafia św. Anny (15.12.2026)");
  // Lines are checked by index, so a line added or removed higher up in the mail moves the ones
  // below and fails here.
  const QStringList lines = mail.body.split('\n');
  EXPECT_TRUE(mail.body.endsWith("kancelarii parafialnej.\n"));
  EXPECT_EQ(lines[0], "Szczęść Boże,");
  EXPECT_EQ(lines[5], QString(50, '-'));
  EXPECT_EQ(lines[8], "• Termin: wtorek, 15 grudnia 2026 (godz. 18:00)");
  EXPECT_EQ(lines[9], "• Treść intencji: Za śp. Jana");
  // The reference number is the first eight characters of the id in capitals: abcdef12-3456-…
  // gives ABCDEF12.
  EXPECT_EQ(lines[11], "• Numer ewidencyjny: ABCDEF12");
  // An unpaid offering is printed with two decimals and a note that it is still to be settled.
  EXPECT_EQ(lines[14], "• Kwota stypendium: 50.00 PLN (DO UREGULOWANIA W KANCELARII/ZAKRYSTII)");
  EXPECT_TRUE(lines.contains("• Telefon: 12 345 67 89"));
  EXPECT_TRUE(lines.contains("• E-mail: kancelaria@anna.pl"));
  // The parish has no website set, so that line is left out altogether.
  EXPECT_FALSE(mail.body.contains("Strona WWW"));
  EXPECT_TRUE(lines.contains("Duszpasterze Parafia św. Anny"));

  // No time, no name, a paid offering of 0, an orderer of blanks.
  Intention bare = noticeIntention(std::nullopt);
  bare.amount = 0;
  bare.isPaid = true;
  bare.orderedBy = "   ";
  // Each gap has its own wording: a paid offering of 0 shows a status instead of an amount, an
  // orderer of blanks becomes "Parafianin", and an unnamed parish is called "Parafia".
  const auto plain = Notices::generateBookingConfirmationEmail(bare, noticeParish(""));
  EXPECT_TRUE(plain.subject.endsWith("– Parafia (15.12.2026)"));
  EXPECT_TRUE(plain.body.contains("(Godzina do potwierdzenia)\n"));
  EXPECT_TRUE(plain.body.contains("\n• Status stypendium: Złożona ofiara\n"));
  EXPECT_TRUE(plain.body.contains("\n• Zamawiający: Parafianin\n"));
  EXPECT_TRUE(plain.body.contains("\nDuszpasterze Parafia\n"));
}

TEST(NoticeTexts, SmsAndWhatsApp) {
  EXPECT_EQ(Notices::generateReminderSms(noticeIntention(), noticeParish()),
            "Szczęść Boże! Przypominamy, że w wtorek, 15 grudnia 2026 o godz. 18:00 w Parafia św. Anny zostanie "
            "odprawiona Msza Święta w zamówionej intencji:\n\"Za śp. Jana\".\nSerdecznie zapraszamy do wspólnej "
            "modlitwy i uczestnictwa w Eucharystii.");
  // Without a time its phrase drops out and the blanks on both sides stay, hence two in a row. The
  // fallback name is "Parafii" here, not the "Parafia" of the mail.
  EXPECT_TRUE(Notices::generateReminderSms(noticeIntention(std::nullopt), noticeParish(""))
                  .contains("2026  w Parafii zostanie"));

  const QString wa = Notices::generateWhatsAppMessage(noticeIntention(), noticeParish());
  const QStringList lines = wa.split('\n');
  EXPECT_EQ(lines[0], QString::fromUtf8("\U0001F54A\uFE0F *Przypomnienie o Mszy Świętej*"));
  EXPECT_EQ(lines[3], "Przypominamy, że w *wtorek, 15 grudnia 2026* o godz. *18:00* w *Parafia św. Anny* zostanie "
                      "odprawiona Msza Święta w zamówionej przez Pana/Panią intencji:");
  EXPECT_EQ(lines[6], "_Za śp. Jana_");
  // The place is put together as postal code, city, then street.
  EXPECT_EQ(lines[8], QString::fromUtf8("\U0001F4CD *Miejsce:* 30-001 Kraków, ul. Długa 1"));
  EXPECT_EQ(lines[11], QString::fromUtf8("\U0001F4DE Kontakt do kancelarii: 12 345 67 89"));
  EXPECT_TRUE(wa.endsWith('\n'));

  // With no city the whole place line is missing, and the empty lines around it now follow each
  // other.
  const QString noCity = Notices::generateWhatsAppMessage(noticeIntention(std::nullopt), noticeParish("x", false));
  EXPECT_TRUE(noCity.contains("2026*  w *x*"));
  EXPECT_TRUE(noCity.contains("_Za śp. Jana_\n\n\nSerdecznie"));
}

TEST(NoticeLinks, TwoEncodingsAndTheNumbers) {
  // Form encoding turns a blank into + and escapes "!", while - . _ ~ stay. Other letters are
  // escaped byte by byte in UTF-8, so "ż" becomes %C5%BC.
  EXPECT_EQ(Notices::formEncode("Ala ma kota\nżółw~-._!"), "Ala+ma+kota%0A%C5%BC%C3%B3%C5%82w~-._%21");
  // Component encoding writes a blank as %20 and leaves ( ) ! * ' ~ as they are.
  EXPECT_EQ(Notices::componentEncode("Ala ma\n(kota)!*'~"), "Ala%20ma%0A(kota)!*'~");
  // The mail link uses the form encoding, so the "&" in the subject becomes %26 and does not start
  // a new parameter. Blanks around the address are trimmed.
  EXPECT_EQ(Notices::emailLink("Szczęść Boże", " jan@x.pl ", "Temat a&b"),
            "mailto:jan@x.pl?subject=Temat+a%26b&body=Szcz%C4%99%C5%9B%C4%87+Bo%C5%BCe");
  // An address cannot smuggle in more recipients or headers.
  EXPECT_EQ(Notices::emailLink("b", "a@x.pl?bcc=evil@y.pl&", "s"), "mailto:a@x.pl%3Fbcc%3Devil@y.pl%26?subject=s&body=b");
  EXPECT_EQ(Notices::smsLink("Do zobaczenia", "+48 600-100 200"), "sms:+48600100200?body=Do+zobaczenia");
  EXPECT_EQ(Notices::whatsAppLink("Do zobaczenia", "+48 600-100 200"),
            "https://wa.me/48600100200?text=Do%20zobaczenia");
  // An empty number still gives a usable link, one that names no recipient.
  EXPECT_EQ(Notices::whatsAppLink("x", ""), "https://wa.me/?text=x");
}

TEST(NoticeLinks, LaunchersHandTheLinkToTheOpener) {
  QStringList opened;
  bool accept = true;
  Notices::setUrlLauncher([&](const QUrl &url) {
    opened << QString::fromUtf8(url.toEncoded());
    return accept;
  });
  // The launchers pass on the opener's answer: true here, false after accept is changed.
  EXPECT_TRUE(Notices::launchSms("a b", "600 100 200"));
  accept = false;
  EXPECT_FALSE(Notices::launchWhatsApp("a b", "600 100 200"));
  Notices::setUrlLauncher({});
  // The refused link is in the list as well, since the opener notes a link before it answers.
  EXPECT_EQ(opened, (QStringList{"sms:600100200?body=a+b", "https://wa.me/600100200?text=a%20b"}));
}

TEST(ReminderPhone, FoundInTheOrdererAndTheNotes) {
  struct Case {
    QString orderedBy;
    std::optional<QString> notes;
    QString expected;
  };
  // Digits may stand together or in groups of three split by blanks or dashes, so "60 01 00 20 0"
  // gives nothing. In 48012345678 the digits after 48 start with 0, so 48 is not taken as a prefix
  // and the first nine digits, 480123456, are the number. In 0600100200 the leading 0 is skipped.
  const std::vector<Case> cases{
      {"Jan Nowak 600 100 200", std::nullopt, "600100200"},
      {"Jan +48 600-100-200", std::nullopt, "+48600100200"},
      {"48600100200", std::nullopt, "48600100200"},
      {"48012345678", std::nullopt, "480123456"},
      {"Kowalska 600-100 200", std::nullopt, "600100200"},
      {"Kowalska 60 01 00 20 0", std::nullopt, ""},
      {"0600100200", std::nullopt, "600100200"},
      {"Rodzina", QStringLiteral("tel. 512 345 678"), "512345678"},
      {"Rodzina", std::nullopt, ""},
  };
  for (const auto &c : cases) {
    Intention i = noticeIntention();
    i.orderedBy = c.orderedBy;
    i.notes = c.notes;
    i.description = "kontakt 700 800 900";  // never searched
    EXPECT_EQ(extractReminderPhoneNumber(i), c.expected) << c.orderedBy.toStdString();
  }
}

class RemindersFetch : public sarvel::test::IntentionDatabase {};

TEST_F(RemindersFetch, TheDaysLiveIntentionsByTime) {
  // The base fixture already holds p1. The second parish gets its own record so that the intention
  // "other" has one to belong to.
  addParish("p2");
  auto add = [&](const QString &id, const QDateTime &date, const std::optional<QString> &time,
                 const QString &parish = "p1", bool deleted = false) {
    sarvel::test::insertRow(*db, "intentions",
                            {{"id", id}, {"parish_id", parish}, {"intention_type_id", "t1"}, {"intention_date", date},
                             {"time", time ? platform::sql::SqlValue(*time) : platform::sql::SqlValue()},
                             {"description", id}, {"ordered_by", "x"}, {"amount", 0.0}, {"is_deleted", deleted},
                             {"is_recorded", true}});
  };
  // The last second of the day, 23:59:59, still belongs to it.
  add("late", day(2026, 3, 10, 23, 59).addSecs(59), "18:00");
  add("none", day(2026, 3, 10), std::nullopt);
  add("early", day(2026, 3, 10), "07:00");
  // The following midnight is already outside, although this row has the earliest hour of all.
  add("next", day(2026, 3, 11), "06:00");
  add("gone", day(2026, 3, 10), "08:00", "p1", true);
  add("other", day(2026, 3, 10), "09:00", "p2");
  // The day is asked for at 15:00, yet rows from midnight on are found: its date counts and not
  // its hour.
  const auto list = await(fetchReminderIntentions(db, "p1", day(2026, 3, 10, 15)));
  QStringList ids;
  for (const auto &i : list) {
    ids << i.id;
    // The rows are stored with is_recorded true, but the fetched intentions do not carry that
    // mark.
    EXPECT_FALSE(i.isRecorded);
  }
  // The order follows the time text and not the order of adding; an intention without a time comes
  // first.
  EXPECT_EQ(ids, (QStringList{"none", "early", "late"}));
  // Without a parish id the result is an empty list, even though the day has rows.
  EXPECT_TRUE(await(fetchReminderIntentions(db, "", day(2026, 3, 10))).empty());
}

}  // namespace
