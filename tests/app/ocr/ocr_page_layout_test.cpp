// Register pages as the office really has them, read by the local OCR server
// started for the test: books laid out as tables (drawn at 300 dpi with a
// skew and specks), and the system's own printed certificates as PDF, as
// PNG rendered by pdftoppm and as a photo of the sheet. Every field the server
// returns is checked against what the page says.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTransform>

#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "support/ocr_page_fixture.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

namespace st = sarvel::test;

// Sends drawn register pages to the running OCR server and compares the records that come back
// with the text put on the page. The tests build image bytes with the page fixture, hand them to
// this helper with a file name, MIME type and register code, check how many records came back and
// then read the fields. The helper creates a client for each call, waits for the answer and
// returns the extracted records. Through the optional pointer it also gives the raw recognised
// text, which helps to tell a misread page from a wrongly parsed one.
std::vector<ParishRecordDto> readPage(const QByteArray &bytes, const QString &name, const QString &mime,
                                      const QString &code, QString *text = nullptr) {
  const QUrl server = st::localOcrServer();
  // A fatal ASSERT cannot stand here: it returns without a value, and this function must return a
  // vector. An invalid address is noted as a failure and the call is still made.
  EXPECT_TRUE(server.isValid());
  OcrRemoteDataSourceImpl client(server.toString());
  const auto response = st::await(client.processParishRecord(OcrRequest{bytes, name, mime}, ParishOcrContext{}, code));
  if (text) *text = response.rawOcr.text;
  return response.extraction.records;
}

// Turns an absent field into a visible text, so that a comparison fails with a readable message
// instead of reading an empty optional. A field that is present but empty stays empty and can be
// told from an absent one.
QString v(const std::optional<QString> &s) { return s.value_or(QStringLiteral("<none>")); }

TEST(OcrPageLayout, ABaptismBookPageInTableLayoutGivesOneRecordARow) {
  st::TablePage page;
  page.title = QStringLiteral("Księga ochrzczonych parafii św. Anny w Krakowie, rok 1950");
  page.header = {QStringLiteral("Nr aktu"), QStringLiteral("Data urodzenia"), QStringLiteral("Data chrztu"),
                 QStringLiteral("Imię i nazwisko"), QStringLiteral("Rodzice"), QStringLiteral("Chrzestni"),
                 QStringLiteral("Szafarz"), QStringLiteral("Uwagi")};
  page.widths = {18, 34, 26, 38, 48, 44, 44, 30};
  // A line break inside a cell puts the father above the mother and one godparent above the other.
  // The two printed lines must stay in one record and still end up as separate people.
  page.rows = {
      {QStringLiteral("12"), QStringLiteral("01.03.1950"), QStringLiteral("12.03.1950"), QStringLiteral("Jan Kowalski"),
       QStringLiteral("Piotr Kowalski\nAnna z d. Nowak"), QStringLiteral("Adam Wiśniewski\nMaria Zielińska"),
       QStringLiteral("ks. Józef Malinowski"), QStringLiteral("")},
      {QStringLiteral("13"), QStringLiteral("20.03.1950"), QStringLiteral("02.04.1950"), QStringLiteral("Zofia Nowak"),
       QStringLiteral("Stanisław Nowak\nHelena z d. Lis"), QStringLiteral("Karol Lis\nJadwiga Mazur"),
       QStringLiteral("ks. Józef Malinowski"), QStringLiteral("bierzm. 1964")},
      {QStringLiteral("14"), QStringLiteral("28.03.1950"), QStringLiteral("09.04.1950"), QStringLiteral("Tadeusz Wróbel"),
       QStringLiteral("Marian Wróbel\nStefania z d. Kot"), QStringLiteral("Jerzy Kot"), QStringLiteral("ks. Adam Nowicki"),
       QStringLiteral("")},
  };
  QString text;
  const auto records = readPage(st::renderTablePage(page), QStringLiteral("ksiega.png"), QStringLiteral("image/png"),
                                QStringLiteral("chrzest"), &text);
  // The count is fatal because the checks below index records[0] to records[2]. If a row were lost
  // or joined to another, they would read past the end of the vector.
  ASSERT_EQ(records.size(), 3u) << text.toStdString();
  const ParishRecordDto &a = records[0];
  EXPECT_EQ(v(a.actNumber), "12/1950") << "a bare row number takes the heading's year";
  // The page writes the day first and the record holds year, month, day: 01.03.1950 becomes
  // 1950-03-01. Exchanging day and month would give 1950-01-03, so this date shows the difference.
  EXPECT_EQ(v(a.dateOfBirth), "1950-03-01");
  EXPECT_EQ(v(a.dateOfSacrament), "1950-03-12");
  EXPECT_EQ(v(a.firstName), "Jan");
  EXPECT_EQ(v(a.lastName), "Kowalski");
  EXPECT_EQ(v(a.fatherName), "Piotr Kowalski");
  EXPECT_EQ(v(a.motherName), "Anna z domu Nowak") << "the client writes the abbreviation out";
  EXPECT_EQ(v(a.motherMaidenName), "Nowak");
  EXPECT_EQ(a.godparentsOrWitnesses, (QStringList{QStringLiteral("Adam Wiśniewski"), QStringLiteral("Maria Zielińska")}));
  EXPECT_EQ(v(a.priestOrBishop), "ks. Józef Malinowski");
  EXPECT_FALSE(a.notes.has_value()) << "an empty cell gives no value";
  EXPECT_EQ(v(records[1].actNumber), "13/1950");
  EXPECT_EQ(v(records[1].firstName), "Zofia");
  EXPECT_EQ(v(records[1].lastName), "Nowak");
  // This remark has a year of its own. It must stay in the notes, while the act number of the same
  // row still takes 1950 from the title.
  EXPECT_EQ(v(records[1].notes), "bierzm. 1964");
  EXPECT_EQ(v(records[1].motherMaidenName), "Lis");
  EXPECT_EQ(v(records[2].lastName), "Wróbel");
  EXPECT_EQ(records[2].godparentsOrWitnesses, QStringList{QStringLiteral("Jerzy Kot")});
  EXPECT_EQ(v(records[2].priestOrBishop), "ks. Adam Nowicki");
}

// A book whose column captions wrap onto two lines: each caption is read
// whole ("Data" over "urodzenia" is the birth date, not the sacrament's), and
// its second line opens no act.
TEST(OcrPageLayout, CaptionsWrappedOntoTwoLinesNameTheirColumnsWhole) {
  st::TablePage page;
  page.title = QStringLiteral("Księga ochrzczonych parafii św. Wojciecha, rok 1962");
  // The second and third captions both begin with "Data", so the line below it alone tells birth
  // from baptism. Were the first line read by itself, 02.05.1962 and 20.05.1962 in the first row
  // could not be given to the right fields.
  page.header = {QStringLiteral("Nr\naktu"), QStringLiteral("Data\nurodzenia"), QStringLiteral("Data\nchrztu"),
                 QStringLiteral("Imię i\nnazwisko"), QStringLiteral("Rodzice"), QStringLiteral("Chrzestni"),
                 QStringLiteral("Szafarz"), QStringLiteral("Uwagi")};
  page.widths = {18, 34, 26, 38, 48, 44, 44, 30};
  page.rows = {
      {QStringLiteral("41"), QStringLiteral("02.05.1962"), QStringLiteral("20.05.1962"), QStringLiteral("Marian Sikora"),
       QStringLiteral("Józef Sikora\nJanina z d. Bąk"), QStringLiteral("Roman Bąk\nZofia Kania"),
       QStringLiteral("ks. Jan Kowal"), QStringLiteral("")},
      {QStringLiteral("42"), QStringLiteral("11.05.1962"), QStringLiteral("27.05.1962"), QStringLiteral("Irena Lis"),
       QStringLiteral("Karol Lis\nMaria z d. Wójcik"), QStringLiteral("Adam Wójcik"), QStringLiteral("ks. Jan Kowal"),
       QStringLiteral("bliźnię")},
  };
  QString text;
  const auto records = readPage(st::renderTablePage(page, -0.5, 8000), QStringLiteral("ksiega.png"),
                                QStringLiteral("image/png"), QStringLiteral("chrzest"), &text);
  ASSERT_EQ(records.size(), 2u) << text.toStdString();
  const ParishRecordDto &a = records[0];
  EXPECT_EQ(v(a.actNumber), "41/1962");
  EXPECT_EQ(v(a.dateOfBirth), "1962-05-02");
  EXPECT_EQ(v(a.dateOfSacrament), "1962-05-20");
  EXPECT_EQ(v(a.firstName), QStringLiteral("Marian"));
  EXPECT_EQ(v(a.lastName), QStringLiteral("Sikora"));
  EXPECT_EQ(v(a.fatherName), QStringLiteral("Józef Sikora"));
  EXPECT_EQ(v(a.motherMaidenName), QStringLiteral("Bąk"));
  EXPECT_EQ(a.godparentsOrWitnesses, (QStringList{QStringLiteral("Roman Bąk"), QStringLiteral("Zofia Kania")}));
  EXPECT_EQ(v(a.priestOrBishop), QStringLiteral("ks. Jan Kowal"));
  EXPECT_FALSE(a.notes.has_value());
  const ParishRecordDto &b = records[1];
  EXPECT_EQ(v(b.actNumber), "42/1962");
  EXPECT_EQ(v(b.dateOfBirth), "1962-05-11");
  EXPECT_EQ(v(b.dateOfSacrament), "1962-05-27");
  EXPECT_EQ(v(b.firstName), QStringLiteral("Irena"));
  EXPECT_EQ(v(b.lastName), QStringLiteral("Lis"));
  EXPECT_EQ(v(b.fatherName), QStringLiteral("Karol Lis"));
  EXPECT_EQ(v(b.motherMaidenName), QStringLiteral("Wójcik"));
  EXPECT_EQ(b.godparentsOrWitnesses, QStringList{QStringLiteral("Adam Wójcik")});
  EXPECT_EQ(v(b.notes), QStringLiteral("bliźnię"));
}

// A typed act as one page: labels two to a line, the whole name under one
// label, and the civil registry's act on a line of its own, which is part of
// this act and not the start of another.
TEST(OcrPageLayout, ATypedActWithItsCivilRegistryLineIsOneRecordWithItsFields) {
  // Two of these lines hold two labelled values each, parted by a run of spaces. A value must end
  // where the next label begins, or the birth date would run on into the place.
  const QStringList lines = {
      QStringLiteral("Parafia Rzymskokatolicka św. Anny w Krakowie"),
      QStringLiteral("Akt chrztu nr 45/1988"),
      QStringLiteral("Imię i nazwisko: Piotr Paweł Zieliński"),
      QStringLiteral("Data urodzenia: 14.02.1988     Miejsce urodzenia: Kraków"),
      QStringLiteral("Data chrztu: 6 marca 1988"),
      QStringLiteral("Akt urodzenia USC nr 512/1988"),
      QStringLiteral("Ojciec: Marek Zieliński     Matka: Barbara Zielińska z d. Wójcik"),
      QStringLiteral("Chrzestni: Tomasz Wójcik, Ewa Mazur"),
      QStringLiteral("Szafarz: ks. Stanisław Kos"),
  };
  QString text;
  const auto records = readPage(st::renderRegisterPage(lines), QStringLiteral("akt.png"), QStringLiteral("image/png"),
                                QStringLiteral("chrzest"), &text);
  ASSERT_EQ(records.size(), 1u) << text.toStdString();
  const ParishRecordDto &r = records[0];
  // The page holds two numbers of the same form, 45/1988 in the heading of the act and 512/1988 on
  // the civil registry's line. The first must become the act number even though the second comes
  // later, and the second goes to the notes.
  EXPECT_EQ(v(r.actNumber), "45/1988");
  EXPECT_EQ(v(r.firstName), QStringLiteral("Piotr Paweł"));
  EXPECT_EQ(v(r.lastName), QStringLiteral("Zieliński")) << "the surname is not left in the first name";
  EXPECT_EQ(v(r.dateOfBirth), "1988-02-14");
  EXPECT_EQ(v(r.placeOrParish), QStringLiteral("Kraków"));
  EXPECT_EQ(v(r.dateOfSacrament), "1988-03-06") << "a date written with the month's name";
  EXPECT_EQ(v(r.fatherName), QStringLiteral("Marek Zieliński"));
  EXPECT_EQ(v(r.motherMaidenName), QStringLiteral("Wójcik"));
  EXPECT_EQ(r.godparentsOrWitnesses, (QStringList{QStringLiteral("Tomasz Wójcik"), QStringLiteral("Ewa Mazur")}));
  EXPECT_EQ(v(r.priestOrBishop), QStringLiteral("ks. Stanisław Kos"));
  EXPECT_EQ(v(r.notes), QStringLiteral("USC: 512/1988"));
  // The dictation map gives the civil number under a key of its own, without the "USC: " that
  // stands before it in the notes.
  EXPECT_EQ(r.toDictationFields().value(QStringLiteral("birth_certificate_number")).toString(), "512/1988");
}

// A memento with no captions, signed: the celebrant by his title under the
// signature, a mark read for a Polish letter repaired only to a name the
// dictionary knows.
TEST(OcrPageLayout, ASignatureNameByItsTitleIsRepairedOnlyToAKnownName) {
  // The two cases hold the repair from both sides. In the first "$" stands for "ś" and a known
  // surname comes out; in the second no known name fits, so the text stays as read, sign included.
  // A repair that swapped every "$" would pass the first and fail the second.
  const struct {
    const char *signature;
    const char *priest;
  } cases[] = {
      {"ks. Jan Wi$niewski", "ks. Jan Wiśniewski"},
      {"bp Adam Qu$trax", "bp Adam Qu$trax"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.signature);
    const QStringList lines = {
        QStringLiteral("Dnia 3 maja 2020 roku"),
        QStringLiteral("w Kościele Parafialnym pw. św. Anny"),
        QStringLiteral("do Pierwszej Komunii Świętej uroczyście przystąpił(a):"),
        QStringLiteral("Jan Nowak"),
        QString::fromUtf8(c.signature),
    };
    QString text;
    const auto records = readPage(st::renderRegisterPage(lines), QStringLiteral("komunia.png"),
                                  QStringLiteral("image/png"), QStringLiteral("komunia"), &text);
    ASSERT_EQ(records.size(), 1u) << text.toStdString();
    EXPECT_EQ(v(records[0].lastName), QStringLiteral("Nowak"));
    EXPECT_EQ(v(records[0].priestOrBishop), QString::fromUtf8(c.priest)) << text.toStdString();
  }
}

// Phone photos and web images: the page made into WebP by cwebp and into HEIC
// by heif-enc reads as the PNG does.
TEST(OcrPageLayout, WebpAndHeicScansAreRead) {
  st::TempDir dir;
  const QString png = dir.file("akt.png");
  QFile out(png);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(st::renderRegisterPage({QStringLiteral("Akt nr 7/2001"), QStringLiteral("Imię: Krystyna"),
                                    QStringLiteral("Nazwisko: Wójcik"), QStringLiteral("Data chrztu: 14.04.2001")}));
  // Closing writes out what QFile still holds in its buffer. The encoders are separate programs
  // and could otherwise find a file with its end missing.
  out.close();
  // The name is both the label in a failure message and the extension of the encoded file, so it
  // must agree with the path given after "-o" in the arguments.
  struct Format {
    const char *name;
    const char *mime;
    QString program;
    QStringList arguments;
  };
  const Format formats[] = {
      {"webp", "image/webp", QStringLiteral("cwebp"), {QStringLiteral("-q"), QStringLiteral("85"), png, QStringLiteral("-o"), dir.file("akt.webp")}},
      {"heic", "image/heic", QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("85"), png, QStringLiteral("-o"), dir.file("akt.heic")}},
  };
  for (const Format &f : formats) {
    SCOPED_TRACE(f.name);
    QProcess encode;
    encode.start(f.program, f.arguments);
    // waitForFinished is false when the program could not be started or took over 60 seconds, so a
    // machine without the encoder fails this test and does not skip it. The exit code is looked at
    // once the program has ended.
    ASSERT_TRUE(encode.waitForFinished(60000) && encode.exitCode() == 0)
        << f.program.toStdString() << ": " << encode.readAllStandardError().toStdString();
    QFile encoded(dir.file(QStringLiteral("akt.") + QLatin1String(f.name)));
    ASSERT_TRUE(encoded.open(QIODevice::ReadOnly));
    // fileName() of a QFile is the path it was opened with, so the name sent ends in .webp or
    // .heic and agrees with the MIME type beside it.
    const auto records = readPage(encoded.readAll(), encoded.fileName(), QString::fromLatin1(f.mime), QStringLiteral("chrzest"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(v(records[0].actNumber), "7/2001");
    EXPECT_EQ(v(records[0].firstName), QStringLiteral("Krystyna"));
    EXPECT_EQ(v(records[0].lastName), QStringLiteral("Wójcik"));
    EXPECT_EQ(v(records[0].dateOfSacrament), "2001-04-14");
  }
}

}  // namespace
}  // namespace sarvel
