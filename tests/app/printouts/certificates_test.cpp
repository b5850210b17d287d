// The fourteen certificates, consents and notices, the Gregorian card and the
// series receipt read back from their PDFs
// in every document language; the page model's geometry (halves, signature
// at the foot, nothing outside the sheet); long record texts that are
// dropped only with a report; the glyphs of every printed text in the
// bundled fonts; and the texts, titles and defaults they are made of.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRawFont>

#include "features/intentions/printouts/gregorian_schedule_pdf_generator.h"
#include "features/intentions/printouts/print_intention_receipt_dialog.h"
#include "features/intentions/printouts/series_receipt_pdf_generator.h"
#include "features/printouts/presentation/services/baptism_ad_sacra_generator.h"
#include "features/printouts/presentation/services/baptism_certificate_generator.h"
#include "features/printouts/presentation/services/baptism_consent_generator.h"
#include "features/printouts/presentation/services/baptism_office_card_generator.h"
#include "features/printouts/presentation/services/baptism_preparation_certificate_generator.h"
#include "features/printouts/presentation/services/confirmation_certificate_generator.h"
#include "features/printouts/presentation/services/confirmation_witness_certificate_generator.h"
#include "features/printouts/presentation/services/first_communion_certificate_generator.h"
#include "features/printouts/presentation/services/first_communion_consent_generator.h"
#include "features/printouts/presentation/services/funeral_certificate_generator.h"
#include "features/printouts/presentation/services/funeral_consent_generator.h"
#include "features/printouts/presentation/services/godparent_certificate_generator.h"
#include "features/printouts/presentation/services/marriage_certificate_generator.h"
#include "features/printouts/presentation/services/marriage_notification_generator.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "support/test_support.h"
#include "certificates_fixture.h"
#include "look_output.h"

using namespace sarvel;
using namespace sarvel::test;
using Text = std::function<QString(const QString &)>;
using platform::pdf::PlacedBox;

namespace sarvel::test {

// Page sizes in points, 72 to the inch: A4 is 210 x 297 mm, and 210 / 25.4 * 72 gives 595.28. A5
// has half its area, so its height is the width of A4.
const QSizeF kA4(595.28, 841.89);
const QSizeF kA5(419.53, 595.28);

namespace {

// Thirty days from All Saints 2024 at the Masses of a schedule: Sundays 09:30, other days 18:00.
std::vector<GregorianDayEntry> certificateGregorianDays() {
  // 1 November 2024 is a Friday, so i = 2 gives the first Sunday, the 3rd, at 09:30. The 10th,
  // 17th and 24th follow, and i = 29 ends the series on Saturday the 30th at 18:00.
  std::vector<GregorianDayEntry> days;
  for (int i = 0; i < 30; ++i) {
    GregorianDayEntry d;
    d.dayNumber = i + 1;
    // The day is stored at midnight and the hour of the Mass goes separately into `time` as text,
    // so the two have to be set together for each entry.
    d.date = QDateTime(QDate(2024, 11, 1).addDays(i), QTime(0, 0), Qt::LocalTime);
    d.isSunday = d.date.date().dayOfWeek() == Qt::Sunday;
    d.time = d.isSunday ? QStringLiteral("09:30") : QStringLiteral("18:00");
    days.push_back(d);
  }
  return days;
}

// Most tests pass an empty function to mean "leave the texts as they are". Calling an empty
// std::function throws std::bad_function_call, so it is checked here first.
QString certificateText(const Text &t, const QString &v) { return t ? t(v) : v; }

printouts::IntentionReceiptData certificateReceipt(const Text &t) {
  printouts::IntentionReceiptData data;
  data.seriesType = IntentionSeriesType::gregorian;
  data.content = certificateText(t, QStringLiteral("Za śp. Wincentego Żółkiewskiego"));
  data.donor = certificateText(t, QStringLiteral("Janina Kowalska"));
  data.stipend = 1500;
  // The dates come from the dialog's own generator rather than a list written by hand, so the
  // receipt is tested with the dates that function really yields for a daily series from 1
  // November at 18:00.
  data.dates = PrintIntentionReceiptDialog::generateDates(IntentionSeriesType::gregorian, ScheduleFrequency::daily,
                                                          QDate(2024, 11, 1), QStringLiteral("18:00"));
  return data;
}

}  // namespace

// The order of the entries is part of the contract: several tests pick documents by position (0,
// 2, 3, 4, 5, 6, 10 and 11). Add new documents at the end, or adjust those numbers too. Each
// lambda captures the parish by value, because the default argument is a temporary that is gone by
// the time `make` is called.
std::vector<CertificateCase> certificateCases(const ParishConfiguration &p) {
  return {
      {"baptism_certificate", "Testimonium Baptismatis", "ŚWIADECTWO CHRZTU ŚWIĘTEGO", "Wróblewska", "12/2024", kA4, 1,
       [p](const DocumentContext &c, const Text &t) { return BaptismCertificateGenerator::generate(certificateBaptism(t), p, c); }},
      {"baptism_office_card", "Charta Officii Baptismatis", "KANCELARYJNA KARTA CHRZTU ŚWIĘTEGO", "Wróblewska", "12/2024", kA5, 1,
       [p](const DocumentContext &c, const Text &t) { return BaptismOfficeCardGenerator::generate(certificateBaptism(t), p, c); }},
      {"baptism_ad_sacra", "Extractum ex Libro Baptizatorum (Ad Sacra)", "WYCIĄG Z AKTU CHRZTU (AD SACRA)", "Wróblewska", "12/2024", kA4, 1,
       [p](const DocumentContext &c, const Text &t) { return BaptismAdSacraGenerator::generate(certificateBaptism(t), p, c); }},
      {"godparent_certificate", "Testimonium Matrinae", "ŚWIADECTWO MATKI CHRZESTNEJ", "Zięba", "", kA4, 1,
       [p](const DocumentContext &c, const Text &t) { return GodparentCertificateGenerator::generate(certificateBaptism(t), p, c); }},
      {"baptism_preparation", "Testimonium Praeparationis ad Baptismum", "PRZYGOTOWANIE DO CHRZTU ŚWIĘTEGO", "Zięba", "", kA4, 2,
       [p](const DocumentContext &c, const Text &t) {
         return BaptismPreparationCertificateGenerator::generate(certificateBaptism(t), p, c);
       }},
      {"baptism_consent", "Licentia Baptizandi Extra Paroeciam", "ZGODA NA CHRZEST POZA PARAFIĄ", "Wróblewska", "", kA4, 1,
       [p](const DocumentContext &c, const Text &t) { return BaptismConsentGenerator::generate(certificateBaptism(t), p, c); }},
      {"marriage_certificate", "Testimonium Matrimonii", "ŚWIADECTWO ŚLUBU", "Kołodziej", "MRG-014/2024", kA4, 1,
       [p](const DocumentContext &c, const Text &t) { return MarriageCertificateGenerator::generate(certificateMarriage(t), p, c); }},
      {"marriage_notification", "Notificatio de Matrimonio Contracto (can. 1122 CIC)",
       "ZAWIADOMIENIE O ZAWARCIU MAŁŻEŃSTWA", "Kołodziej", "MRG-014/2024", kA4, 1,
       [p](const DocumentContext &c, const Text &t) { return MarriageNotificationGenerator::generate(certificateMarriage(t), p, c); }},
      {"confirmation_certificate", "Testimonium Confirmationis", "ŚWIADECTWO BIERZMOWANIA", "Gąsior", "31/2024", kA4, 1,
       [p](const DocumentContext &c, const Text &t) {
         // The record holds the bare number "31" while the case expects "31/2024", so the year has
         // to be added while the document is made.
         return ConfirmationCertificateGenerator::generate(certificateConfirmation(t), p, c);
       }},
      {"confirmation_witness", "Testimonium Testis Confirmationis", "ŚWIADECTWO ŚWIADKA BIERZMOWANIA", "Łukasz", "", kA4, 1,
       [p](const DocumentContext &c, const Text &t) {
         // The case looks for the first name "Łukasz" because the witness and the confirmed person
         // share the surname Gąsior; the surname alone would not show that the witness is printed.
         return ConfirmationWitnessCertificateGenerator::generate(certificateConfirmation(t), p, c);
       }},
      {"funeral_certificate", "Testimonium Mortis", "ŚWIADECTWO POGRZEBU", "Żuraw", "F-9/2024", kA4, 1,
       [p](const DocumentContext &c, const Text &t) { return FuneralCertificateGenerator::generate(certificateFuneral(t), p, c); }},
      {"funeral_consent", "Licentia Sepulturae Extra Paroeciam", "ZGODA NA POGRZEB POZA PARAFIĄ", "Żuraw", "", kA4, 1,
       [p](const DocumentContext &c, const Text &t) { return FuneralConsentGenerator::generate(certificateFuneral(t), p, c); }},
      {"first_communion_certificate", "Testimonium Primae Communionis Sanctae", "PAMIĄTKA PIERWSZEJ KOMUNII ŚWIĘTEJ",
       "Szczęsna", "", kA4, 1,
       [p](const DocumentContext &c, const Text &t) {
         return FirstCommunionCertificateGenerator::generate(certificateCommunion(t), p, c);
       }},
      {"first_communion_consent", "Licentia Primae Communionis Extra Paroeciam", "ZGODA NA PIERWSZĄ KOMUNIĘ POZA PARAFIĄ",
       "Szczęsna", "45/2016", kA4, 1,
       [p](const DocumentContext &c, const Text &t) {
         return FirstCommunionConsentGenerator::generate(certificateCommunionConsent(t), p, c);
       }},
      {"gregorian_schedule", "Tabula Missarum Gregorianarum (30 dies)", "HARMONOGRAM 30 MSZY GREGORIAŃSKICH",
       "Żółkiewski", "GREG-2024-0042", kA4, 1,
       [p](const DocumentContext &c, const Text &t) {
         // The two texts wrapped in certificateText follow the test's transformation. The priest
         // and the schedule number are fixed, so the number can be searched for unchanged as the
         // act.
         return printouts::GregorianSchedulePdfGenerator::generateDocument(
             certificateText(t, QStringLiteral("Wincenty Żółkiewski")), certificateText(t, QStringLiteral("Żona z dziećmi")), p,
             QStringLiteral("ks. Jan Nowak"), certificateGregorianDays(), QStringLiteral("GREG-2024-0042"), c);
       },
       {"pl", "la"}},
      {"series_receipt", "Receptum Intentionis Missae", "POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ", "Kowalska", "", kA4,
       1,
       [p](const DocumentContext &c, const Text &t) {
         return printouts::IntentionReceiptPdfGenerator::generateDocument(p, certificateReceipt(t), c);
       },
       {"pl", "la"}},
  };
}

}  // namespace sarvel::test

namespace {

const QStringList kCertificateLanguages{"pl", "la", "en", "fr", "it"};

// The caption under the signature that every document prints in its language.
QString certificateSignatureLine(const QString &lang) { return PrintoutI18n::getPlaceAndDateLabel(lang); }

// Polish words and letters of the documents' own texts; a document in English,
// French or Italian made from a record and a parish without Polish letters
// shows none of them.
bool holdsPolishText(const QString &text, QString *found) {
  // Lower-case stems rather than whole words, because the text is lowered before the search and
  // Polish endings vary: "miejsc" finds both "miejsce" and "miejscowość".
  static const QStringList words{"podpis", "miejsc", "nazwisk", "urodzen", "probosz", "uwagi", "prosimy", "rodzic",
                                 "zgoda", "imię", "imiona", "dnia", "pieczęć", "księg", "świadectw", "wyciąg", "chrztu",
                                 "ślubu", "zaświadcz", "przyniesienie", "godz.", "rok i numer", "adnotacje"};
  const QString lower = text.toLower();
  for (const QString &w : words)
    if (lower.contains(w)) {
      // The position is found in the lowered copy but the excerpt is cut from the original, so the
      // failure message shows the text as printed. A match at 100 gives 70 characters from 70 on;
      // a match at 12 starts at 0 instead of a negative position.
      const qsizetype at = lower.indexOf(w);
      *found = text.mid(std::max<qsizetype>(0, at - 30), 70);
      return true;
    }
  // The letters come after the words, so a known word gives the longer excerpt and a single letter
  // is the fallback for words not on the list. The letter ó is not among them and does not count
  // by itself.
  for (const QChar ch : QStringLiteral("ąćęłńśźż"))
    if (lower.contains(ch)) {
      const qsizetype at = lower.indexOf(ch);
      *found = text.mid(std::max<qsizetype>(0, at - 20), 40);
      return true;
    }
  return false;
}

QString withoutPolishLetters(QString s) {
  // The two strings are read in parallel, so they must keep the same length and order: the letter
  // at index i becomes the one at the same index below. "Żółkiewski" becomes "Zolkiewski".
  const QString from = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  const QString to = QStringLiteral("acelnoszzACELNOSZZ");
  for (qsizetype i = 0; i < from.size(); ++i) s.replace(from[i], to[i]);
  return s;
}

}  // namespace

TEST(Certificates, EveryDocumentInEveryLanguageHoldsItsTitleItsActItsRecordAndTheSignatureLine) {
  for (const auto &doc : certificateCases()) {
    for (const QString &lang : kCertificateLanguages) {
      SCOPED_TRACE((doc.name + " " + lang).toStdString());
      const GeneratedDocument out = doc.make(certificateContext(lang), {});
      // Handed over before the first assertion, so a document that fails the checks below has
      // still been passed on for viewing.
      saveLook(doc.name + "_" + lang + ".pdf", out.bytes);
      CertificateReader reader(out.bytes);
      // An assertion and not an expectation, since the loop below asks for the size of each
      // expected page. When it fails the whole test ends, and the remaining documents and
      // languages are not checked.
      ASSERT_EQ(reader.document.pageCount(), doc.pages);
      for (int page = 0; page < doc.pages; ++page) {
        const QSizeF size = reader.document.pagePointSize(page);
        EXPECT_NEAR(size.width(), doc.pageSize.width(), 1) << "page " << page;
        EXPECT_NEAR(size.height(), doc.pageSize.height(), 1) << "page " << page;
      }
      // Both sides of each comparison are squeezed. Otherwise a letter-spaced title, or a name
      // wrapped onto a second line, would not be found although it is printed.
      const QString text = certificateSqueezed(reader.text());
      // titles() yields the main title first and the line under it second. Only the main one is
      // checked here; the pair is checked against written-out texts in the test of the titles.
      const QString title = PrintoutHeaderStyles::titles(lang, doc.latinTitle, doc.polishTitle).first;
      EXPECT_TRUE(text.contains(certificateSqueezed(title))) << title.toStdString() << " in " << text.left(160).toStdString();
      EXPECT_TRUE(text.contains(certificateSqueezed(doc.recordText)));
      if (!doc.act.isEmpty()) {
        EXPECT_TRUE(text.contains(certificateSqueezed(doc.act))) << doc.act.toStdString();
      }
      EXPECT_TRUE(text.contains(certificateSqueezed(certificateSignatureLine(lang))));
      EXPECT_TRUE(text.contains(certificateSqueezed(PrintoutI18n::getOfficialFooter(lang))));
      // Nothing cut: no box lost a line, no page ran over.
      EXPECT_FALSE(out.model.overflowed()) << "by " << (out.model.overflows.empty() ? 0 : out.model.overflows[0].by);
      EXPECT_TRUE(out.model.dropped.empty()) << (out.model.dropped.empty() ? "" : out.model.dropped[0].id.toStdString());
    }
  }
}

TEST(Certificates, ADocumentInEnglishFrenchOrItalianPrintsNoPolishText) {
  // The record's texts lose their Polish letters before printing, so whatever holdsPolishText
  // finds comes from the document's own labels and sentences and not from names such as
  // "Wróblewska".
  const Text plain = [](const QString &v) { return withoutPolishLetters(v); };
  ParishConfiguration::Fields f;
  f.id = QStringLiteral("p1");
  f.name = QStringLiteral("Sancti Iosephi");
  f.addressStreet = QStringLiteral("Via Longa 1");
  f.addressCity = QStringLiteral("Cracovia");
  const ParishConfiguration parish(f);
  // The parish is passed in place of the default, whose name "Parafia św. Józefa" and address "ul.
  // Długa 1" contain Polish letters and would fail every document that prints them.
  for (const auto &doc : certificateCases(parish)) {
    for (const QString lang : {"en", "fr", "it"}) {
      // The schedule and the receipt list only "pl" and "la" as their own languages, so they are
      // skipped for all three languages here. The other documents leave the list empty and are
      // checked in each.
      if (!doc.ownLanguages.isEmpty() && !doc.ownLanguages.contains(lang)) continue;
      SCOPED_TRACE((doc.name + " " + lang).toStdString());
      // The record's own texts without Polish letters, and a parish named in Latin.
      const QString text = CertificateReader(doc.make(certificateContext(lang), plain).bytes).text();
      QString found;
      EXPECT_FALSE(holdsPolishText(text, &found)) << found.toStdString();
    }
  }
}

// A parish name of real length (72 characters) stands whole as the place of
// baptism, and the extract carries the register's marginal notes, never the
// office's remarks.
TEST(Certificates, TheAdSacraExtractKeepsALongParishNameWholeAndItsMarginalNotes) {
  ParishConfiguration::Fields f;
  f.id = QStringLiteral("p1");
  f.name = QStringLiteral("Parafia Rzymskokatolicka pw. Najświętszego Serca Pana Jezusa w Krakowie.");
  // Guards the test itself: with a shorter name it would still pass, but would no longer show that
  // a long one fits.
  ASSERT_EQ(f.name.size(), 72);
  f.addressCity = QStringLiteral("Kraków");
  BaptismFields b = certificateBaptism().fields();
  // With this field empty, the parish name has to stand as the place of baptism, which is what
  // brings the long name into the row under test.
  b.birthPlace.clear();
  b.priestEntries = QStringLiteral("Bierzmowany 20.04.2024 w parafii Ducha Świętego; ślub 15.06.2030 w Tarnowie");
  for (const QString lang : {"pl", "la", "en"}) {
    SCOPED_TRACE(lang.toStdString());
    const GeneratedDocument out = BaptismAdSacraGenerator::generate(Baptism(b), ParishConfiguration(f), certificateContext(lang));
    const QString text = certificateSqueezed(CertificateReader(out.bytes).text());
    // The extract puts the date first and the place second, in all three languages. The baptism
    // certificate has them the other way round, as the test of the baptism place shows.
    EXPECT_TRUE(text.contains(certificateSqueezed(QStringLiteral("12.05.2024, ") + f.name)));
    EXPECT_TRUE(text.contains(certificateSqueezed(*b.priestEntries)));
    // The remark is still the fixture's, copied with the other fields. The dereference relies on
    // the fixture setting it, and an unset value would be undefined behaviour.
    EXPECT_FALSE(text.contains(certificateSqueezed(*b.notes)));
    EXPECT_TRUE(out.model.dropped.empty());
    EXPECT_FALSE(out.model.overflowed());
  }
}

TEST(Certificates, TitlesFollowTheLanguageWithTheirLatinOrPolishLineUnder) {
  struct Row {
    // Position in the list returned by certificateCases().
    int doc;
    const char *lang;
    const char *title;
    const char *under;
  };
  const auto cases = certificateCases();
  // Polish and the three modern languages have the Latin title underneath; a Latin document has
  // the Polish one there instead. The search is case-sensitive, so the "la" row also requires its
  // main title in capitals, although the case spells it "Testimonium Baptismatis".
  const Row rows[] = {
      {0, "pl", "ŚWIADECTWO CHRZTU ŚWIĘTEGO", "Testimonium Baptismatis"},
      {0, "la", "TESTIMONIUM BAPTISMATIS", "ŚWIADECTWO CHRZTU ŚWIĘTEGO"},
      {0, "fr", "CERTIFICAT DE BAPTÊME", "Testimonium Baptismatis"},
      {2, "en", "EXTRACT FROM BAPTISM REGISTER", "Extractum ex Libro Baptizatorum (Ad Sacra)"},
      // The consents' titles spell "PARAFIĄ", as the table's keys do.
      {5, "it", "AUTORIZZAZIONE AL BATTESIMO EXTRA-PARROCCHIALE", "Licentia Baptizandi Extra Paroeciam"},
      {11, "en", "PERMISSION FOR FUNERAL OUTSIDE PARISH", "Licentia Sepulturae Extra Paroeciam"},
      {10, "en", "CERTIFICATE OF FUNERAL", "Testimonium Mortis"},
      {6, "it", "CERTIFICATO DI MATRIMONIO", "Testimonium Matrimonii"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(cases[size_t(r.doc)].name.toStdString() + " " + r.lang);
    const QString text = certificateSqueezed(CertificateReader(cases[size_t(r.doc)].make(certificateContext(r.lang), {}).bytes).text());
    EXPECT_TRUE(text.contains(certificateSqueezed(QString::fromUtf8(r.title))));
    EXPECT_TRUE(text.contains(certificateSqueezed(QString::fromUtf8(r.under))));
  }
}

TEST(Certificates, TheSignatureStandsAtTheFootAndNothingLeavesTheSheet) {
  for (const auto &doc : certificateCases()) {
    SCOPED_TRACE(doc.name.toStdString());
    const GeneratedDocument out = doc.make(certificateContext("pl"), {});
    // Checked first because the page number of every placed box is used below as an index into the
    // sheets.
    ASSERT_EQ(out.model.sheets.size(), size_t(doc.pages));
    for (const auto &placed : out.model.placed) {
      const QSizeF sheet = out.model.sheets[size_t(placed.page)];
      // The sheet is widened by 0.5 on each side, so a box that touches the edge does not fail
      // through rounding, while one that really sticks out does.
      EXPECT_TRUE(QRectF(QPointF(0, 0), sheet).adjusted(-0.5, -0.5, 0.5, 0.5).contains(placed.rect))
          << placed.id.toStdString();
    }
    const PlacedBox *frame = out.model.find("frame");
    // Documents printed as two halves have no box called "frame". For them the upper half takes
    // its place, and the foot meant below is the foot of that half, not of the sheet.
    if (!frame) frame = out.model.find("half:0");
    const PlacedBox *signature = out.model.find("signature");
    const PlacedBox *footer = out.model.find("footer");
    // find() may return null, and all three pointers are dereferenced from here on.
    ASSERT_TRUE(frame && signature && footer);
    // Pushed down by the flexible space: the footer closes the frame, the signature is just above it.
    EXPECT_NEAR(footer->rect.bottom(), frame->rect.bottom(), 25);
    EXPECT_LT(signature->rect.bottom(), footer->rect.top());
    if (doc.name == "marriage_notification") continue;  // signed above its tear-off slip
    // The y axis runs downwards, so the footer's top minus the signature's bottom is the gap
    // between them. Together with the check above, it has to be more than 0 and less than 15.
    EXPECT_LT(footer->rect.top() - signature->rect.bottom(), 15);
    // The distance to the footer alone would also be small if both stood high on the page; this
    // requires the signature to start in the lower half of the frame.
    EXPECT_GT(signature->rect.top(), frame->rect.top() + frame->rect.height() / 2);
  }
}

TEST(Certificates, TheHalvesOfOneSheetAreEqualAndTheScissorLineIsInTheMiddle) {
  // The godparent certificate and the preparation certificate. The second has two pages, and each
  // page must have its own two halves and scissor line.
  for (int doc : {3, 4}) {
    const GeneratedDocument out = certificateCases()[size_t(doc)].make(certificateContext("pl"), {});
    for (size_t page = 0; page < out.model.sheets.size(); ++page) {
      const PlacedBox *upper = nullptr;
      const PlacedBox *lower = nullptr;
      const PlacedBox *scissors = nullptr;
      // The boxes of all pages lie in one list, so they are filtered by page before the ids are
      // compared. The pointers refer into `out.model` and stay valid as long as `out` does.
      for (const auto &p : out.model.placed) {
        if (size_t(p.page) != page) continue;
        if (p.id == "half:0") upper = &p;
        if (p.id == "half:1") lower = &p;
        if (p.id == "scissors") scissors = &p;
      }
      ASSERT_TRUE(upper && lower && scissors);
      EXPECT_NEAR(upper->rect.height(), lower->rect.height(), 0.5);
      // On a sheet 841.89 high the middle is 420.95, so the centre of the scissor line may lie
      // between about 419.9 and 421.9.
      EXPECT_NEAR(scissors->rect.center().y(), out.model.sheets[page].height() / 2, 1);
      // The halves leave 28 of the sheet's width free: on a sheet 595.28 wide they measure 567.28.
      EXPECT_NEAR(upper->rect.width(), out.model.sheets[page].width() - 28, 0.5);
    }
  }
}

TEST(Certificates, FourHundredCharacterTextsAreDroppedOnlyWithAReportNeverSilently) {
  const QString filler = QStringLiteral("Długi tekst z księgi ");
  // The filler has 21 characters; twenty repeats give 420, cut to exactly 400. The original value
  // stays in front, so "Wróblewska" grows to 10 + 1 + 400 = 411 characters and is still
  // recognisable in the print.
  const Text longer = [&filler](const QString &v) { return v + QLatin1Char(' ') + filler.repeated(20).left(400); };
  for (const auto &doc : certificateCases()) {
    SCOPED_TRACE(doc.name.toStdString());
    const GeneratedDocument out = doc.make(certificateContext("pl"), longer);
    const QString text = certificateSqueezed(CertificateReader(out.bytes).text());
    // Looks for the lengthened text in one unbroken piece. Line breaks inside it do not matter
    // after squeezing, but one missing letter makes it incomplete.
    const bool whole = text.contains(certificateSqueezed(longer(doc.recordText)));
    EXPECT_TRUE(whole || !out.model.dropped.empty() || out.model.overflowed());
    if (!whole) {
      // What was left out is named (its box, or the page that overflowed).
      bool named = out.model.overflowed();
      // An entry in the list is not enough: at least one must report a line count above zero,
      // unless the page itself reports that it overflowed.
      for (const auto &d : out.model.dropped) named = named || d.linesDropped > 0;
      EXPECT_TRUE(named);
    }
  }
}

TEST(Certificates, RecordTextsPrintAsPlainTextAndTheNotesAreCutAtFourLines) {
  const ParishConfiguration p = certificateParish();
  BaptismFields f = certificateBaptism().fields();
  // If the name were read as rich text, the tag would be taken as an image and vanish from the
  // print. Finding it letter for letter shows that it is treated as plain text.
  f.baptizedFirstName = QStringLiteral("<img src=x>");
  // Nine lines against a limit of four, so five must be reported as dropped. The line break at the
  // very end does not count as a tenth line.
  f.priestEntries = QStringLiteral("Linia\n").repeated(9);
  const GeneratedDocument out = BaptismCertificateGenerator::generate(Baptism(f), p, certificateContext("pl"));
  EXPECT_TRUE(CertificateReader(out.bytes).text().contains(QStringLiteral("<img src=x>")));

  // Exactly one entry: the notes are cut and nothing else is, the odd first name included. It also
  // protects the index 0 used below.
  ASSERT_EQ(out.model.dropped.size(), 1u);
  // The ids of the boxes are built from the printed label, "value:" for the text and "field:" for
  // the whole row. Changing the Polish label, or making the document in another language, would
  // change them.
  EXPECT_EQ(out.model.dropped[0].id, QStringLiteral("value:Uwagi z księgi parafialnej"));
  EXPECT_EQ(out.model.dropped[0].linesDropped, 5);

  const GeneratedDocument without =
      BaptismCertificateGenerator::generate(Baptism(f), p, certificateContext("pl"), false);
  // The last argument, false, leaves out the row together with its label, though the record still
  // holds the nine lines. The signature must remain.
  EXPECT_EQ(without.model.find("field:Uwagi z księgi parafialnej"), nullptr);
  EXPECT_NE(without.model.find("signature"), nullptr);
}

TEST(Certificates, EveryPrintedCharacterHasItsGlyphInTheBundledFonts) {
  // Two sources are joined: the complete table of translations, which includes texts these records
  // may not bring up, and the text read back from each document in every language.
  QStringList texts = PrintoutI18n::allTexts();
  for (const auto &doc : certificateCases())
    for (const QString &lang : kCertificateLanguages) texts << CertificateReader(doc.make(certificateContext(lang), {}).bytes).text();
  // Every text is checked against all three faces, whichever of them prints it. A character that
  // one face lacks therefore fails the test, and a text may move to bold or oblique without losing
  // glyphs.
  for (const char *face : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSans-Oblique.ttf"}) {
    QFile file(QString::fromLatin1(face));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The size of 10 plays no part in the result; whether a font supports a character does not
    // depend on it.
    const QRawFont font(file.readAll(), 10);
    ASSERT_TRUE(font.isValid());
    // Collects each missing character once per face, so the message is a short list and not one
    // failure for every occurrence.
    QString missing;
    for (const QString &t : texts)
      for (const QChar ch : t)
        // The reader marks some glyph runs with non-characters of its own.
        if (!ch.isSpace() && !ch.isNonCharacter() && !font.supportsCharacter(ch) && !missing.contains(ch))
          missing += ch;
    EXPECT_TRUE(missing.isEmpty()) << face << ": " << missing.toStdString();
  }
}

TEST(Certificates, TheBaptismPlaceIsNeverPrintedAsABirthPlace) {
  const ParishConfiguration p = certificateParish();
  // The baptism certificate and the ad sacra extract. Both print the record's `birthPlace` as the
  // place of baptism, so neither may put it under a label that speaks of birth.
  for (int doc : {0, 2}) {
    const QString text = CertificateReader(certificateCases()[size_t(doc)].make(certificateContext("pl"), {}).bytes).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Kościół Mariacki"))) << doc;
    // Both word orders of the label are ruled out, here and in the next line.
    EXPECT_FALSE(text.contains(QStringLiteral("Miejsce i data urodzenia"))) << doc;
    EXPECT_FALSE(text.contains(QStringLiteral("Data i miejsce urodzenia"))) << doc;
    // The register's annotation is printed; the office's remark is not.
    EXPECT_TRUE(text.contains(QStringLiteral("Bierzmowana w parafii Ducha Świętego"))) << doc;
    EXPECT_FALSE(text.contains(QStringLiteral("Zadzwonić"))) << doc;
  }
  BaptismFields f = certificateBaptism().fields();
  // With the field empty, the certificate must name the parish instead, followed by the date:
  // "Parafia św. Józefa, 12.05.2024".
  f.birthPlace.clear();
  const QString text = certificateSqueezed(
      CertificateReader(BaptismCertificateGenerator::generate(Baptism(f), p, certificateContext("pl")).bytes).text());
  EXPECT_TRUE(text.contains(certificateSqueezed(QStringLiteral("Parafia św. Józefa, 12.05.2024"))));
}

TEST(Certificates, TheConsentNamesTheParentsOwnAddress) {
  struct Row {
    const char *father;
    const char *mother;
    bool same;
    const char *shown;
  };
  // The cases in order: two different addresses are joined by a slash; equal ones are printed
  // once; with the flag set the father's address counts for both, even if the mother has another;
  // a missing father's address gives way to the mother's; with neither, a dash is printed.
  const Row rows[] = {
      {"ul. Lipowa 4", "ul. Polna 9", false, "ul. Lipowa 4 / ul. Polna 9"},
      {"ul. Lipowa 4", "ul. Lipowa 4", false, "ul. Lipowa 4"},
      {"ul. Lipowa 4", "ul. Polna 9", true, "ul. Lipowa 4"},
      {"", "ul. Polna 9", false, "ul. Polna 9"},
      {"", "", false, "—"},
  };
  for (const Row &r : rows) {
    BaptismFields f = certificateBaptism().fields();
    f.father = Parent("Tomasz", "Wróblewski", std::nullopt, 35, "", QString::fromUtf8(r.father));
    f.mother = Parent("Ewa", "Wróblewska", std::nullopt, 33, "", QString::fromUtf8(r.mother));
    f.isMotherAddressSameAsFather = r.same;
    const GeneratedDocument out =
        BaptismConsentGenerator::generate(Baptism(f), certificateParish(), certificateContext("pl"));
    const QString text = CertificateReader(out.bytes).text();
    SCOPED_TRACE(r.shown);
    // Cuts the text so that it starts at the label. Section 0 is then the label's own line, and
    // the value is looked for in the lines that follow.
    const QString after = text.mid(text.indexOf(QStringLiteral("Adres zamieszkania rodziców")));
    EXPECT_TRUE(after.section(QLatin1Char('\n'), 2, 2).trimmed() == QString::fromUtf8(r.shown) ||
                after.section(QLatin1Char('\n'), 1, 3).contains(QString::fromUtf8(r.shown)));
    // The parish's address must not stand in for that of the parents. It is tied to the line that
    // follows it, so the same address elsewhere in the document, such as beside the parish name,
    // does not fail the test.
    EXPECT_FALSE(text.contains(QStringLiteral("ul. Długa 1, 30-001 Kraków\nParafia sprawowania")));
  }
}

// The certificate's death, burial and priest fields, and the consent's residence, each take their own value.
TEST(Certificates, TheFuneralDocumentsPrintEachFieldOfTheDeathInItsPlace) {
  Funeral f = certificateFuneral();
  // Captures the record by reference and makes the document anew on each call. Changes to `f`
  // therefore show in the next call, while a `text` fetched earlier stays as it was.
  const auto certificate = [&f] {
    return certificateSqueezed(
        CertificateReader(FuneralCertificateGenerator::generate(f, certificateParish(), certificateContext("pl")).bytes)
            .text());
  };
  // What follows a label, up to its value.
  const auto after = [](const QString &text, const char *label) {
    // The window of 100 characters starts with the label itself and is counted after squeezing. It
    // ties a value to its label, since "Kraków" anywhere else in the document would prove nothing.
    return text.mid(text.indexOf(certificateSqueezed(QString::fromUtf8(label))), 100);
  };
  // A missing cause of death removes the row with its label, unlike the place of burial and the
  // priest, whose rows stay when they are unset.
  EXPECT_FALSE(certificate().contains(certificateSqueezed(QStringLiteral("Przyczyna śmierci")))) << "no cause, no row";
  f.causeOfDeath = QStringLiteral("Niewydolność serca");
  QString text = certificate();
  EXPECT_TRUE(after(text, "Przyczyna śmierci").contains(certificateSqueezed(QStringLiteral("Niewydolność serca"))));
  EXPECT_TRUE(after(text, "Miejsce śmierci").contains(QStringLiteral("Kraków")));
  EXPECT_TRUE(after(text, "Miejsce pochówku").contains(QStringLiteral("CmentarzRakowicki")));
  EXPECT_TRUE(after(text, "Kapłan odprawiający").contains(QStringLiteral("ks.PawełNowicki")));
  // The cemetery and the grave the register holds are part of the place of burial, each once.
  f.cemeteryName = QStringLiteral("cmentarz rakowicki");
  f.cemeteryPlot = QStringLiteral("Kwatera B, rząd 2, grób 15");
  saveLook(QStringLiteral("funeral_certificate_cemetery.pdf"),
           FuneralCertificateGenerator::generate(f, certificateParish(), certificateContext("pl")).bytes);
  text = certificate();
  EXPECT_TRUE(after(text, "Miejsce pochówku").contains(certificateSqueezed(QStringLiteral("Cmentarz Rakowicki, Kwatera B, rząd 2, grób 15"))))
      << after(text, "Miejsce pochówku").toStdString();
  // Both are cleared before the burial place, so that nothing is left in the record to fill that
  // row.
  f.cemeteryName.reset();
  f.cemeteryPlot.reset();
  // An unset burial place and priest print the dash.
  f.burialPlace.reset();
  f.priestPerforming.reset();
  text = certificate();
  EXPECT_FALSE(text.contains(QStringLiteral("Rakowicki")));
  EXPECT_FALSE(text.contains(QStringLiteral("Nowicki")));

  // The label is searched in the raw text, and the 80 characters from there on are squeezed
  // afterwards. Like `certificate`, it makes the document again on each call.
  const auto residence = [&f] {
    const QString consent =
        CertificateReader(FuneralConsentGenerator::generate(f, certificateParish(), certificateContext("pl")).bytes).text();
    return certificateSqueezed(consent.mid(consent.indexOf(QStringLiteral("Ostatnie miejsce zamieszkania"))).left(80));
  };
  EXPECT_TRUE(residence().contains(QStringLiteral("Kraków")));
  // The first value, Kraków, is also the city of the parish and would appear even if the wrong
  // field were printed. Changing the place of death to Wieliczka shows that the row follows the
  // record.
  f.deathPlace = QStringLiteral("Wieliczka");
  EXPECT_TRUE(residence().contains(QStringLiteral("Wieliczka")));
}

TEST(Certificates, ProducesThePagesToLookAt) {
  const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("png/certificates");
  QDir().mkpath(dir);
  // The other tests run without a watermark; here the default logo is added, so that the pages can
  // be judged as a whole by eye.
  DocumentContext withMark = certificateContext("pl");
  withMark.assets.watermark = PrintoutAssetsLoader::defaultLogo();
  // Without this check a logo that failed to load would go unnoticed, and the pages would simply
  // be written without their mark.
  ASSERT_FALSE(withMark.assets.watermark.isNull());
  for (const auto &doc : certificateCases())
    for (const QString &lang : kCertificateLanguages) {
      // A fresh copy for each document, so that the shared context keeps its language and the logo
      // is loaded once.
      DocumentContext c = withMark;
      c.language = lang;
      // The name joins document and language, as in "baptism_certificate_pl.pdf". A later run
      // overwrites the files of the one before.
      QFile out(dir + "/" + doc.name + "_" + lang + ".pdf");
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(doc.make(c, {}).bytes);
    }
}
