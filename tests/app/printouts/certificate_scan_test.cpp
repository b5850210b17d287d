// The system's own printed certificates read back by the local OCR server:
// as the PDF it writes, as the PNG pdftoppm renders from it, and as a photo
// of the printed sheet (tilted, unevenly lit, blurred, JPEG). Each field the
// certificate prints comes back as the record's value.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTransform>

#include "certificates_fixture.h"
#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "features/printouts/presentation/services/baptism_certificate_generator.h"
#include "features/printouts/presentation/services/confirmation_certificate_generator.h"
#include "features/printouts/presentation/services/first_communion_certificate_generator.h"
#include "features/printouts/presentation/services/funeral_certificate_generator.h"
#include "features/printouts/presentation/services/marriage_certificate_generator.h"
#include "look_output.h"
#include "support/ocr_page_fixture.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Sends one document through the real client to the local server and returns the records found.
// The code tells the server which register the document belongs to. A caller that passes text also
// gets the raw recognised text, to print when a check fails.
std::vector<ParishRecordDto> scanned(const QByteArray &bytes, const QString &name, const QString &mime,
                                     const QString &code, QString *text = nullptr) {
  const QUrl server = st::localOcrServer();
  // EXPECT and not ASSERT, because gtest's fatal checks can be used only in functions returning
  // void; the scan is therefore still attempted after a failure here.
  EXPECT_TRUE(server.isValid()) << "the local OCR server did not start";
  OcrRemoteDataSourceImpl client(server.toString());
  // The parish context is left at its defaults, so the test passes no hints about the parish along
  // with the page.
  const auto response = st::await(client.processParishRecord(OcrRequest{bytes, name, mime}, ParishOcrContext{}, code));
  if (text) *text = response.rawOcr.text;
  return response.extraction.records;
}

// The PDF's first page as pdftoppm renders it.
QByteArray pdftoppm(const QByteArray &pdf, int dpi) {
  st::TempDir dir;
  QFile in(dir.file("in.pdf"));
  EXPECT_TRUE(in.open(QIODevice::WriteOnly));
  in.write(pdf);
  // Closed before the program starts, so that the bytes still buffered by QFile are on disk when
  // pdftoppm reads the file.
  in.close();
  QProcess p;
  // With -singlefile pdftoppm writes one page and adds no page number to the name, which is why
  // the result can be opened as out.png.
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), in.fileName(), dir.file("out")});
  // False when the program could not be started or took longer than 30 seconds. A run that ends
  // without producing a page is caught by the opening of out.png below.
  EXPECT_TRUE(p.waitForFinished(30000));
  QFile out(dir.file("out.png"));
  EXPECT_TRUE(out.open(QIODevice::ReadOnly)) << "pdftoppm gave no page";
  return out.readAll();
}

// A phone's photo of the printed sheet: tilted, lit from one side, softened, JPEG.
QByteArray photoOf(const QByteArray &png) {
  // Brought to one known format first, the same as that of the photo it is drawn into.
  const QImage sheet = QImage::fromData(png).convertToFormat(QImage::Format_RGB32);
  const QImage tilted = sheet.transformed(QTransform().rotate(1.6), Qt::SmoothTransformation);
  // 120 pixels larger each way, so the sheet drawn at (60, 60) has an equal margin on all sides. A
  // new QImage starts with undefined pixels, so the background has to fill the whole of it before
  // anything else is drawn.
  QImage photo(tilted.size() + QSize(120, 120), QImage::Format_RGB32);
  {
    // The painter lives in a block of its own, so it has finished with the image before the image
    // is scaled below.
    QPainter p(&photo);
    QLinearGradient light(0, 0, photo.width(), photo.height());
    light.setColorAt(0, QColor(120, 110, 100));
    light.setColorAt(1, QColor(70, 65, 60));
    p.fillRect(photo.rect(), light);
    p.drawImage(60, 60, tilted);
    // Drawn over the sheet and not under it: fully transparent at the left edge and rising to an
    // alpha of 70 out of 255 at the right, so the print loses contrast from left to right.
    QLinearGradient shade(0, 0, photo.width(), 0);
    shade.setColorAt(0, QColor(255, 250, 235, 0));
    shade.setColorAt(1, QColor(40, 30, 20, 70));
    p.fillRect(photo.rect(), shade);
  }
  // Scaling down to 80 per cent and back up loses fine detail while keeping the size, which
  // softens the letters like a slightly unfocused lens.
  const QImage soft = photo.scaled(photo.size() * 0.8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .scaled(photo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  // Quality 70 out of 100 adds the compression marks of an ordinary photo file.
  soft.save(&buffer, "JPEG", 70);
  return jpeg;
}

// Turns a missing field into a visible marker, so a comparison fails with a readable message and a
// missing field is not mistaken for an empty one.
QString v(const std::optional<QString> &s) { return s.value_or(QStringLiteral("<none>")); }

}  // namespace

// Prints the certificate once and scans it in three forms, each held to the same values. A failure
// in only one form therefore points to how that form is read and not to what was printed.
TEST(CertificateScan, TheBaptismCertificateReadsBackAsPdfAsPngAndAsAPhoto) {
  const GeneratedDocument printed =
      BaptismCertificateGenerator::generate(st::certificateBaptism(), st::certificateParish(), st::certificateContext("pl"));
  const QByteArray png = pdftoppm(printed.bytes, 300);
  // Rendered at 200 dpi where the plain PNG has 300, so the photo starts with less detail even
  // before it is tilted and blurred.
  const QByteArray photo = photoOf(pdftoppm(printed.bytes, 200));
  // The photo is kept for viewing only when a look path is given; an empty path means nothing is
  // written.
  if (const QString look = st::lookPath("baptism_certificate_photo.png"); !look.isEmpty())
    QImage::fromData(photo).save(look);
  // One way of handing in the certificate. The MIME type goes along with the bytes, and the name
  // serves both as the trace label and as the file's extension.
  struct Form {
    const char *name;
    QByteArray bytes;
    const char *mime;
  };
  for (const Form &form : {Form{"pdf", printed.bytes, "application/pdf"}, Form{"png", png, "image/png"},
                           Form{"photo", photo, "image/jpeg"}}) {
    SCOPED_TRACE(form.name);
    QString text;
    const auto records = scanned(form.bytes, QStringLiteral("swiadectwo.") + form.name, form.mime,
                                 QStringLiteral("chrzest"), &text);
    // An assert, since records[0] is read next. More than one record would mean that parts of a
    // single certificate were taken for separate acts.
    ASSERT_EQ(records.size(), 1u) << "one certificate is one act:\n" << text.toStdString();
    const ParishRecordDto &r = records[0];
    EXPECT_EQ(v(r.firstName), QStringLiteral("Zofia Łucja"));
    EXPECT_EQ(v(r.lastName), QStringLiteral("Wróblewska"));
    EXPECT_EQ(v(r.fatherName), QStringLiteral("Tomasz"));
    EXPECT_EQ(v(r.motherName), QStringLiteral("Ewa"));
    EXPECT_EQ(v(r.motherMaidenName), QStringLiteral("Nowak"));
    // Dates come back in ISO form, year first, however the certificate prints them.
    EXPECT_EQ(v(r.dateOfBirth), QStringLiteral("2024-02-03"));
    EXPECT_EQ(v(r.dateOfSacrament), QStringLiteral("2024-05-12"));
    EXPECT_EQ(v(r.placeOrParish), QStringLiteral("Kościół Mariacki"));
    EXPECT_EQ(v(r.notes), QStringLiteral("Bierzmowana w parafii Ducha Świętego"));
    EXPECT_EQ(v(r.actNumber), QStringLiteral("12/2024")) << "the act's number under \"Nr\", not the address's";
    // Must be unset, not merely empty: no name from elsewhere on the page may be put in its place.
    EXPECT_FALSE(r.priestOrBishop.has_value());
  }
}

// Takes the three other registers in turn. They share one record type, so part of what is tested
// is which field each register uses for its people, dates and places.
TEST(CertificateScan, MarriageConfirmationAndFuneralCertificatesGiveTheirRegistersFields) {
  const ParishConfiguration parish = st::certificateParish();
  const DocumentContext context = st::certificateContext("pl");
  {
    const auto records = scanned(MarriageCertificateGenerator::generate(st::certificateMarriage(), parish, context).bytes,
                                 "slub.pdf", "application/pdf", "slub");
    ASSERT_EQ(records.size(), 1u);
    const ParishRecordDto &r = records[0];
    EXPECT_EQ(v(r.actNumber), QStringLiteral("MRG-014/2024")) << "the number box's caption reads as \"w\"";
    // A marriage has two main persons but the record has one pair of name fields, which holds the
    // groom.
    EXPECT_EQ(v(r.firstName), QStringLiteral("Marek"));
    EXPECT_EQ(v(r.lastName), QStringLiteral("Dąbrowski")) << "the groom keeps his surname";
    // Holds a full name here, whereas in a baptism record the same field has the first name alone
    // and the maiden name is kept apart.
    EXPECT_EQ(v(r.motherName), QStringLiteral("Joanna Kołodziej"));
    EXPECT_EQ(v(r.husbandBirthDate), QStringLiteral("1994-07-01"));
    EXPECT_FALSE(r.wifeBirthDate.has_value()) << "a dash is no date";
    EXPECT_EQ(v(r.dateOfSacrament), QStringLiteral("2024-06-15"));
    EXPECT_EQ(v(r.placeOrParish), QStringLiteral("Parafia św. Józefa"));
    EXPECT_EQ(v(r.priestOrBishop), QStringLiteral("ks. Jan Wiśniewski"));
    // Compared as a list, so the witnesses have to be split into two names and stay in this order.
    EXPECT_EQ(r.godparentsOrWitnesses, (QStringList{QStringLiteral("Adam Król"), QStringLiteral("Ewa Sowa")}));
    EXPECT_EQ(v(r.notes), QStringLiteral("Dyspensa od zapowiedzi"));
  }
  {
    const auto records =
        scanned(ConfirmationCertificateGenerator::generate(st::certificateConfirmation(), parish, context).bytes,
                "bierzmowanie.pdf", "application/pdf", "bierzmowanie");
    ASSERT_EQ(records.size(), 1u);
    const ParishRecordDto &r = records[0];
    EXPECT_EQ(v(r.actNumber), QStringLiteral("31/2024")) << "its number box shares its line with the parish's name";
    EXPECT_EQ(v(r.bookNumber), QStringLiteral("III")) << "the book's Roman number, read as \"Ill\"";
    EXPECT_EQ(v(r.pageNumber), QStringLiteral("45"));
    // The entry's number in the book is a field of its own and must not be mixed up with the act
    // number 31/2024 or with page 45.
    EXPECT_EQ(v(r.entryNumberInBook), QStringLiteral("12"));
    EXPECT_EQ(v(r.firstName), QStringLiteral("Kacper"));
    EXPECT_EQ(v(r.lastName), QStringLiteral("Gąsior"));
    EXPECT_EQ(v(r.confirmationName), QStringLiteral("Franciszek"));
    EXPECT_EQ(v(r.dateOfSacrament), QStringLiteral("2024-04-20"));
    EXPECT_EQ(v(r.placeOrParish), QStringLiteral("Parafia św. Józefa"));
    EXPECT_EQ(v(r.priestOrBishop), QStringLiteral("bp Damian Muskus"));
    // A list of exactly one, so the witness's parish, checked next, must not be read as part of
    // the name or as a second witness.
    EXPECT_EQ(r.godparentsOrWitnesses, QStringList{QStringLiteral("Łukasz Gąsior")});
    EXPECT_EQ(v(r.witnessOriginParish), QStringLiteral("Parafia św. Floriana"));
  }
  {
    const auto records = scanned(FuneralCertificateGenerator::generate(st::certificateFuneral(), parish, context).bytes,
                                 "pogrzeb.pdf", "application/pdf", "zgon");
    ASSERT_EQ(records.size(), 1u);
    const ParishRecordDto &r = records[0];
    EXPECT_EQ(v(r.actNumber), QStringLiteral("F-9/2024")) << "the number with its letters";
    EXPECT_EQ(v(r.firstName), QStringLiteral("Stanisław"));
    EXPECT_EQ(v(r.lastName), QStringLiteral("Żuraw"));
    // Three dates stand on this certificate, and each has to reach its own field: birth, death
    // and, as the sacrament's date, the funeral.
    EXPECT_EQ(v(r.dateOfBirth), QStringLiteral("1940-01-09"));
    EXPECT_EQ(v(r.dateOfDeath), QStringLiteral("2024-03-02"));
    EXPECT_EQ(v(r.dateOfSacrament), QStringLiteral("2024-03-06"));
    EXPECT_EQ(v(r.placeOrParish), QStringLiteral("Cmentarz Rakowicki")) << "the burial place, not the birth place";
    EXPECT_EQ(v(r.priestOrBishop), QStringLiteral("ks. Paweł Nowicki"));
    EXPECT_EQ(v(r.notes), QStringLiteral("Opatrzony sakramentami"));
  }
}

// Printed in English, the certificates' captions are English over the same Latin lines.
TEST(CertificateScan, CertificatesPrintedInEnglishGiveTheSameFields) {
  const ParishConfiguration parish = st::certificateParish();
  const DocumentContext context = st::certificateContext("en");
  {
    // The register code stays "chrzest" for an English print: it names the register and not the
    // language of the page.
    const auto records = scanned(
        BaptismCertificateGenerator::generate(st::certificateBaptism(), parish, context).bytes, "baptism.pdf",
        "application/pdf", "chrzest");
    ASSERT_EQ(records.size(), 1u);
    const ParishRecordDto &r = records[0];
    EXPECT_EQ(v(r.actNumber), QStringLiteral("12/2024")) << "under \"No.\"";
    EXPECT_EQ(v(r.firstName), QStringLiteral("Zofia Łucja"));
    EXPECT_EQ(v(r.lastName), QStringLiteral("Wróblewska"));
    EXPECT_EQ(v(r.fatherName), QStringLiteral("Tomasz"));
    EXPECT_EQ(v(r.motherName), QStringLiteral("Ewa")) << "beside \"Religion\", whose Latin \"Religio\" is small print";
    EXPECT_EQ(v(r.motherMaidenName), QStringLiteral("Nowak"));
    EXPECT_EQ(v(r.dateOfBirth), QStringLiteral("2024-02-03"));
    EXPECT_EQ(v(r.dateOfSacrament), QStringLiteral("2024-05-12"));
    EXPECT_EQ(v(r.placeOrParish), QStringLiteral("Kościół Mariacki"));
    EXPECT_EQ(v(r.notes), QStringLiteral("Bierzmowana w parafii Ducha Świętego"));
  }
  {
    // The groom and the witnesses must land in the same fields as from the Polish print.
    const auto records = scanned(MarriageCertificateGenerator::generate(st::certificateMarriage(), parish, context).bytes,
                                 "marriage.pdf", "application/pdf", "slub");
    ASSERT_EQ(records.size(), 1u);
    const ParishRecordDto &r = records[0];
    EXPECT_EQ(v(r.actNumber), QStringLiteral("MRG-014/2024"));
    EXPECT_EQ(v(r.firstName), QStringLiteral("Marek"));
    EXPECT_EQ(v(r.lastName), QStringLiteral("Dąbrowski"));
    EXPECT_EQ(v(r.motherName), QStringLiteral("Joanna Kołodziej"));
    EXPECT_EQ(v(r.husbandBirthDate), QStringLiteral("1994-07-01"));
    EXPECT_EQ(v(r.dateOfSacrament), QStringLiteral("2024-06-15"));
    EXPECT_EQ(v(r.placeOrParish), QStringLiteral("Parafia św. Józefa"));
    EXPECT_EQ(v(r.priestOrBishop), QStringLiteral("ks. Jan Wiśniewski"));
    EXPECT_EQ(r.godparentsOrWitnesses, (QStringList{QStringLiteral("Adam Król"), QStringLiteral("Ewa Sowa")}));
  }
  {
    // Again three dates on one page, told apart by English captions this time.
    const auto records = scanned(FuneralCertificateGenerator::generate(st::certificateFuneral(), parish, context).bytes,
                                 "funeral.pdf", "application/pdf", "zgon");
    ASSERT_EQ(records.size(), 1u);
    const ParishRecordDto &r = records[0];
    EXPECT_EQ(v(r.actNumber), QStringLiteral("F-9/2024"));
    EXPECT_EQ(v(r.firstName), QStringLiteral("Stanisław"));
    EXPECT_EQ(v(r.lastName), QStringLiteral("Żuraw"));
    EXPECT_EQ(v(r.dateOfBirth), QStringLiteral("1940-01-09"));
    EXPECT_EQ(v(r.dateOfDeath), QStringLiteral("2024-03-02"));
    EXPECT_EQ(v(r.dateOfSacrament), QStringLiteral("2024-03-06"));
    EXPECT_EQ(v(r.placeOrParish), QStringLiteral("Cmentarz Rakowicki"));
    EXPECT_EQ(v(r.priestOrBishop), QStringLiteral("ks. Paweł Nowicki"));
  }
}

// Printed in French and in Italian: the captions of those languages name the same fields.
TEST(CertificateScan, CertificatesPrintedInFrenchAndItalianGiveTheSameFields) {
  const ParishConfiguration parish = st::certificateParish();
  // One body for both languages, with the language in the trace so that a failure tells which
  // print it came from.
  for (const char *lang : {"fr", "it"}) {
    SCOPED_TRACE(lang);
    const DocumentContext context = st::certificateContext(QString::fromLatin1(lang));
    // Shared by both scans: the second one overwrites it, so each failure message shows the text
    // of the certificate just read.
    QString text;
    const auto baptism = scanned(BaptismCertificateGenerator::generate(st::certificateBaptism(), parish, context).bytes,
                                 "bapteme.pdf", "application/pdf", "chrzest", &text);
    ASSERT_EQ(baptism.size(), 1u) << text.toStdString();
    const ParishRecordDto &b = baptism[0];
    EXPECT_EQ(v(b.actNumber), QStringLiteral("12/2024")) << text.toStdString();
    EXPECT_EQ(v(b.firstName), QStringLiteral("Zofia Łucja"));
    EXPECT_EQ(v(b.lastName), QStringLiteral("Wróblewska"));
    EXPECT_EQ(v(b.fatherName), QStringLiteral("Tomasz"));
    EXPECT_EQ(v(b.motherName), QStringLiteral("Ewa"));
    EXPECT_EQ(v(b.motherMaidenName), QStringLiteral("Nowak"));
    EXPECT_EQ(v(b.dateOfBirth), QStringLiteral("2024-02-03"));
    EXPECT_EQ(v(b.dateOfSacrament), QStringLiteral("2024-05-12"));
    // The funeral follows the baptism because its captions differ; the two together cover names,
    // parents, the dates of birth, death and sacrament, and the place.
    const auto funeral = scanned(FuneralCertificateGenerator::generate(st::certificateFuneral(), parish, context).bytes,
                                 "funerailles.pdf", "application/pdf", "zgon", &text);
    ASSERT_EQ(funeral.size(), 1u) << text.toStdString();
    const ParishRecordDto &f = funeral[0];
    EXPECT_EQ(v(f.actNumber), QStringLiteral("F-9/2024")) << text.toStdString();
    EXPECT_EQ(v(f.firstName), QStringLiteral("Stanisław"));
    EXPECT_EQ(v(f.lastName), QStringLiteral("Żuraw"));
    EXPECT_EQ(v(f.dateOfDeath), QStringLiteral("2024-03-02"));
    EXPECT_EQ(v(f.dateOfSacrament), QStringLiteral("2024-03-06"));
    EXPECT_EQ(v(f.placeOrParish), QStringLiteral("Cmentarz Rakowicki"));
  }
}

// Printed in Latin, the Latin captions are the certificate's own.
TEST(CertificateScan, AMarriageCertificatePrintedInLatinGivesItsFields) {
  // Here no modern language stands above the Latin lines, so the fields must be found from the
  // Latin captions alone.
  const auto records = scanned(MarriageCertificateGenerator::generate(st::certificateMarriage(), st::certificateParish(),
                                                                      st::certificateContext("la"))
                                   .bytes,
                               "matrimonium.pdf", "application/pdf", "slub");
  ASSERT_EQ(records.size(), 1u);
  const ParishRecordDto &r = records[0];
  EXPECT_EQ(v(r.actNumber), QStringLiteral("MRG-014/2024"));
  EXPECT_EQ(v(r.firstName), QStringLiteral("Marek"));
  EXPECT_EQ(v(r.lastName), QStringLiteral("Dąbrowski"));
  EXPECT_EQ(v(r.motherName), QStringLiteral("Joanna Kołodziej"));
  EXPECT_EQ(v(r.husbandBirthDate), QStringLiteral("1994-07-01"));
  EXPECT_EQ(v(r.dateOfSacrament), QStringLiteral("2024-06-15"));
  EXPECT_EQ(v(r.placeOrParish), QStringLiteral("Parafia św. Józefa"));
  EXPECT_EQ(v(r.priestOrBishop), QStringLiteral("ks. Jan Wiśniewski"));
  EXPECT_EQ(r.godparentsOrWitnesses, (QStringList{QStringLiteral("Adam Król"), QStringLiteral("Ewa Sowa")}));
  // The note is free text in Polish and comes back unchanged from a page with Latin captions.
  EXPECT_EQ(v(r.notes), QStringLiteral("Dyspensa od zapowiedzi"));
}

// The memento prints its values in sentences, with no captions.
TEST(CertificateScan, TheFirstCommunionMementoGivesTheChildTheDayTheChurchAndTheBaptism) {
  // Without captions the values have to be recognised from the wording around them, so the raw
  // text is kept for the failure messages.
  QString text;
  const auto records = scanned(
      FirstCommunionCertificateGenerator::generate(st::certificateCommunion(), st::certificateParish(),
                                                   st::certificateContext("pl"))
          .bytes,
      "komunia.pdf", "application/pdf", "komunia", &text);
  ASSERT_EQ(records.size(), 1u) << text.toStdString();
  const ParishRecordDto &r = records[0];
  EXPECT_EQ(v(r.firstName), QStringLiteral("Maja")) << text.toStdString();
  EXPECT_EQ(v(r.lastName), QStringLiteral("Szczęsna"));
  // Two dates are printed, and the sacrament's date must be the communion and not the baptism of 4
  // September 2016.
  EXPECT_EQ(v(r.dateOfSacrament), QStringLiteral("2024-05-12"));
  EXPECT_EQ(v(r.placeOrParish), QStringLiteral("Parafia św. Józefa"));
  // The day of baptism keeps its printed form 04.09.2016 inside the note, unlike the date fields,
  // which are turned into ISO form.
  EXPECT_EQ(v(r.notes), QStringLiteral("Ochrzczony(a) dnia 04.09.2016 w parafii: Parafia Bożego Ciała"))
      << "the parish of baptism goes to the notes";
  EXPECT_EQ(v(r.priestOrBishop), QStringLiteral("ks. Jan Wiśniewski"))
      << "the signature's name, its \"ś\" read as \"$\" and confirmed by the dictionary";
  EXPECT_FALSE(r.actNumber.has_value()) << "the memento prints none, and none is made up";
}
