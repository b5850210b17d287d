// Pages of other parishes, drawn by corpus/make_corpus.py (Pillow, other
// fonts, other wordings, some tilted and speckled), read by the local OCR
// server through the application's client. Every page must give exactly its
// number of records, and nine fields in ten must come back as the page wrote
// them; a field the page does not give must not be returned (a guess counts
// as a wrong field). The per-page table is printed for the record.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "support/ocr_page_fixture.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

namespace st = sarvel::test;

// "date_of_birth" → "dateOfBirth", the record's member names.
QString memberName(const QString &key) {
  QString out;
  bool upper = false;
  for (const QChar c : key) {
    if (c == QLatin1Char('_')) {
      upper = true;
      continue;
    }
    out += upper ? c.toUpper() : c;
    upper = false;
  }
  return out;
}

// What a record gives for a key: a text, the list, or nothing.
std::optional<QJsonValue> given(const ParishRecordDto &r, const QString &key) {
  if (key == QLatin1String("godparents_or_witnesses")) {
    if (r.godparentsOrWitnesses.isEmpty()) return std::nullopt;
    return QJsonValue(QJsonArray::fromStringList(r.godparentsOrWitnesses));
  }
  const auto member = ParishRecordDto::textField(memberName(key));
  if (!member) return std::nullopt;
  const auto &value = r.**member;
  if (!value || value->trimmed().isEmpty()) return std::nullopt;
  return QJsonValue(value->simplified());
}

// The keys a page may hold a value for; notes collect what has no field of its own.
const QStringList &checkedKeys() {
  static const QStringList keys = {
      "act_number", "date_of_sacrament", "date_of_birth", "first_name", "last_name", "father_name", "mother_name",
      "mother_maiden_name", "godparents_or_witnesses", "place_or_parish", "priest_or_bishop", "confirmation_name",
      "date_of_death", "cause_of_death", "witness_origin_parish", "book_number", "page_number",
      "entry_number_in_book", "school_name", "class_name", "husband_birth_date", "wife_birth_date"};
  return keys;
}

TEST(OcrCorpus, PagesOfOtherParishesGiveTheirRecordsAndNineFieldsInTen) {
  QFile file(QStringLiteral(SARVEL_OCR_CORPUS_DIR "/expected.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonArray pages = QJsonDocument::fromJson(file.readAll()).array();
  ASSERT_GE(pages.size(), 8);
  const QUrl server = st::localOcrServer();
  ASSERT_TRUE(server.isValid()) << "the local OCR server did not start";
  OcrRemoteDataSourceImpl client(server.toString());

  int allRight = 0, allTotal = 0, unmarked = 0;
  QStringList table, misses;
  for (const QJsonValue &p : pages) {
    const QJsonObject page = p.toObject();
    const QString name = page.value("file").toString();
    QFile scan(QStringLiteral(SARVEL_OCR_CORPUS_DIR "/") + name);
    ASSERT_TRUE(scan.open(QIODevice::ReadOnly)) << name.toStdString();
    const auto response = st::await(client.processParishRecord(
        OcrRequest{scan.readAll(), name, name.endsWith(QLatin1String(".pdf")) ? QStringLiteral("application/pdf") : QStringLiteral("image/png")}, ParishOcrContext{}, page.value("register").toString()));
    const auto &records = response.extraction.records;
    const QJsonArray wanted = page.value("records").toArray();
    EXPECT_EQ(records.size(), std::size_t(wanted.size())) << name.toStdString() << "\n" << response.rawOcr.text.toStdString();
    int right = 0, total = 0;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
      const QJsonObject want = wanted[i].toObject();
      const ParishRecordDto got = i < qsizetype(records.size()) ? records[std::size_t(i)] : ParishRecordDto();
      for (const QString &key : checkedKeys()) {
        const auto value = given(got, key);
        if (!want.contains(key)) {
          // A value the page does not give is a guess.
          if (value) {
            ++total;
            misses << QStringLiteral("%1 #%2 %3: guessed %4").arg(name).arg(i + 1).arg(key, QString::fromUtf8(QJsonDocument(QJsonArray{*value}).toJson(QJsonDocument::Compact)));
          }
          continue;
        }
        ++total;
        if (value && *value == want.value(key)) {
          ++right;
        } else {
          // A date the page gives but the server could not read is left empty and said so.
          if (!value && key.contains(QLatin1String("date")) && i < qsizetype(records.size())) {
            unmarked += got.validationWarnings.filter(QStringLiteral("Nie odczytano daty")).isEmpty() ? 1 : 0;
          }
          misses << QStringLiteral("%1 #%2 %3: want %4, got %5")
                        .arg(name)
                        .arg(i + 1)
                        .arg(key, QString::fromUtf8(QJsonDocument(QJsonArray{want.value(key)}).toJson(QJsonDocument::Compact)),
                             value ? QString::fromUtf8(QJsonDocument(QJsonArray{*value}).toJson(QJsonDocument::Compact))
                                   : QStringLiteral("nothing"));
        }
      }
    }
    table << QStringLiteral("%1 | %2 of %3 records | %4 of %5 fields")
                 .arg(name, -36)
                 .arg(records.size())
                 .arg(wanted.size())
                 .arg(right)
                 .arg(total);
    allRight += right;
    allTotal += total;
  }
  table << QStringLiteral("all: %1 of %2 fields (%3 %)").arg(allRight).arg(allTotal).arg(100.0 * allRight / std::max(1, allTotal), 0, 'f', 1);
  std::printf("%s\n", qPrintable(table.join(QLatin1Char('\n'))));
  if (!misses.isEmpty()) std::printf("misses:\n%s\n", qPrintable(misses.join(QLatin1Char('\n'))));
  EXPECT_GE(allRight * 10, allTotal * 9) << "fewer than nine fields in ten right";
  EXPECT_EQ(unmarked, 0) << "a date left unread without a warning";
}

}  // namespace
}  // namespace sarvel
