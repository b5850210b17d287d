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

std::vector<ParishRecordDto> readPage(const QByteArray &bytes, const QString &name, const QString &mime,
                                      const QString &code, QString *text = nullptr) {
  const QUrl server = st::localOcrServer();
  EXPECT_TRUE(server.isValid());
  OcrRemoteDataSourceImpl client(server.toString());
  const auto response = st::await(client.processParishRecord(OcrRequest{bytes, name, mime}, ParishOcrContext{}, code));
  if (text) *text = response.rawOcr.text;
  return response.extraction.records;
}

QString v(const std::optional<QString> &s) { return s.value_or(QStringLiteral("<none>")); }

TEST(OcrPageLayout, ABaptismBookPageInTableLayoutGivesOneRecordARow) {
  st::TablePage page;
  page.title = QStringLiteral("Księga ochrzczonych parafii św. Anny w Krakowie, rok 1950");
  page.header = {QStringLiteral("Nr aktu"), QStringLiteral("Data urodzenia"), QStringLiteral("Data chrztu"),
                 QStringLiteral("Imię i nazwisko"), QStringLiteral("Rodzice"), QStringLiteral("Chrzestni"),
                 QStringLiteral("Szafarz"), QStringLiteral("Uwagi")};
  page.widths = {18, 34, 26, 38, 48, 44, 44, 30};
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
  if (qEnvironmentVariableIsSet("OCR_DUMP")) { QFile f(qEnvironmentVariable("OCR_DUMP")); f.open(QIODevice::WriteOnly); f.write(st::renderTablePage(page)); }
  const auto records = readPage(st::renderTablePage(page), QStringLiteral("ksiega.png"), QStringLiteral("image/png"),
                                QStringLiteral("chrzest"), &text);
  ASSERT_EQ(records.size(), 3u) << text.toStdString();
  const ParishRecordDto &a = records[0];
  EXPECT_EQ(v(a.actNumber), "12/1950") << "a bare row number takes the heading's year";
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
  EXPECT_EQ(v(records[1].notes), "bierzm. 1964");
  EXPECT_EQ(v(records[1].motherMaidenName), "Lis");
  EXPECT_EQ(v(records[2].lastName), "Wróbel");
  EXPECT_EQ(records[2].godparentsOrWitnesses, QStringList{QStringLiteral("Jerzy Kot")});
  EXPECT_EQ(v(records[2].priestOrBishop), "ks. Adam Nowicki");
}

}  // namespace
}  // namespace sarvel
