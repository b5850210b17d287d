// Recognised records as JSON, and the passes every recognised record goes
// through: the lexicon normaliser, the dual-pass verifier and the segmenter.

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <cctype>

#include "features/ocr/data/models/ocr_models.h"
#include "features/ocr/data/parsers/dual_pass_ocr_verifier.h"
#include "features/ocr/data/parsers/handwritten_parish_record_segmenter.h"
#include "features/ocr/data/parsers/parish_lexicon_normalizer.h"

namespace sarvel {
namespace {

// Checks how recognised text and JSON become finished records, and how a bulk edit changes them,
// mostly as tables of input and expected output. Model JSON is read into records, the normaliser
// mends single words, the verifier weighs a whole record against the parish context, and the
// segmenter cuts raw text into acts. The tests call static functions and share no state, so their
// order does not matter. Confidence is followed through these steps: it starts at a default, and
// the expected figures show what each finding takes away.
Json parsed(const char *text) { return json::parse(QByteArray(text)); }

TEST(OcrRecordJson, ReadsEveryKeyFamilyAndFailsOnWrongTypes) {
  const ParishRecordDto empty = parishRecordFromJson(Json::object());
  EXPECT_EQ(empty.sacramentType, "chrzest");
  EXPECT_FALSE(empty.firstName.has_value());
  EXPECT_DOUBLE_EQ(empty.confidence, 0.9);

  // The keys mix snake case, camel case and short names. Plain numbers are taken where text is
  // expected, so 34 becomes "34" and the 5 in the list becomes "5", and a whole 1 is read as
  // confidence 1.0. For the maiden name three keys compete: the first is null, so the second gives
  // "Lis" and the third is passed over.
  const ParishRecordDto r = parishRecordFromJson(parsed(
      R"({"act_number":34,"confidence":1,"mother_maiden_name":null,"maiden_name":"Lis","rodowe":"Kot",
          "placeOrParish":"Kraków","priest":"ks. A","patron":"Jan","godparents_or_witnesses":["A",5]})"));
  EXPECT_EQ(r.actNumber, "34");
  EXPECT_DOUBLE_EQ(r.confidence, 1.0);
  EXPECT_EQ(r.motherMaidenName, "Lis") << "null counts as absent; the next key wins";
  EXPECT_EQ(r.placeOrParish, "Kraków");
  EXPECT_EQ(r.priestOrBishop, "ks. A");
  EXPECT_EQ(r.confirmationName, "Jan");
  EXPECT_EQ(r.godparentsOrWitnesses, (QStringList{"A", "5"}));
  EXPECT_EQ(parishRecordFromJson(parsed(R"({"rodowe":"Kot"})")).motherMaidenName, "Kot");

  const Json written = parishRecordToJson(r);
  EXPECT_EQ(written.size(), 28u);
  EXPECT_TRUE(written.contains("place_or_parish"));
  EXPECT_EQ(parishRecordFromJson(written), r) << "writing and reading gives every field back";

  // Numbers may become text, but not the other way round: a word as confidence throws. A list
  // written as one string throws too and is not split at its comma.
  EXPECT_THROW(parishRecordFromJson(parsed(R"({"confidence":"high"})")), OcrTypeError);
  EXPECT_THROW(parishRecordFromJson(parsed(R"({"godparents_or_witnesses":"A, B"})")), OcrTypeError);
}

TEST(OcrRecordJson, AnswersWithAndWithoutTheirParts) {
  const auto noExtraction = ProcessParishRecordResponseDto::fromJson(parsed(R"({"raw_ocr":{"text":"x"}})"));
  EXPECT_EQ(noExtraction.rawOcr.text, "x");
  EXPECT_TRUE(noExtraction.extraction.records.empty());
  // The raw text part is required, while a missing extraction simply means no records. A part that
  // is there with the wrong type is an error, such as an object in place of the list.
  EXPECT_THROW(ProcessParishRecordResponseDto::fromJson(parsed(R"({"extraction":{}})")), OcrTypeError);
  EXPECT_THROW(ProcessParishRecordResponseDto::fromJson(parsed(R"({"raw_ocr":{},"extraction":{"records":{}}})")),
               OcrTypeError);
  EXPECT_THROW(ProcessParishRecordResponseDto::fromJson(parsed(R"({"raw_ocr":{"page_count":"2"}})")), OcrTypeError);

  // A key that is missing and a key that is null both take the default, here 640 and true. A value
  // of the wrong type is not replaced by a default but throws.
  const OcrServiceInfo info = OcrServiceInfo::fromJson(parsed(R"({"backend":"x","crop_mode":null})"));
  EXPECT_EQ(info.imageSize, 640);
  EXPECT_TRUE(info.cropMode);
  EXPECT_THROW(OcrServiceInfo::fromJson(parsed(R"({"max_upload_bytes":"big"})")), OcrTypeError);
}

TEST(ParishLexiconNormalizer, TablesOfCases) {
  using N = ParishLexiconNormalizer;
  // The names arrive in the inflected forms of register sentences and leave in the nominative. A
  // leading "syn" (son) is dropped, punctuation is removed and each word is treated on its own, so
  // "jana, Paweł." gives two names. "Franciszka" could also be a woman's name; the table settles
  // on the man's. Latin "Joannes" and a blank text come back unchanged.
  const std::pair<const char *, const char *> firstNames[] = {
      {"syn stanisława", "Stanisław"}, {"MARIANNY", "Marianna"}, {"Joannes", "Joannes"},
      {"jana, Paweł.", "Jan Paweł"},   {"Franciszka", "Franciszek"}, {"wojciech", "Wojciech"},
      {"   ", "   "},                 {"katarzyny", "Katarzyna"},
  };
  for (const auto &[in, out] : firstNames) EXPECT_EQ(N::normalizeFirstName(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
  // Endings for daughters and wives are taken back to the family's surname, but the adjectival
  // kind keeps its feminine form: "Nowakówna" gives "Nowak" and "Kowalskówna" gives "Kowalska". A
  // leading "z d." is dropped, and "Dabrowska" gets its lost letter back.
  const std::pair<const char *, const char *> lastNames[] = {
      {"Nowakówna", "Nowak"},          {"Kowalskówna", "Kowalska"},   {"Pawlanka", "Pawlak"},
      {"z d. Dabrowska", "Dąbrowska"}, {"Kowalskiego", "Kowalski"},   {"Wisniewskiej", "Wiśniewska"},
      {"Zawadzkiego", "Zawadzki"},     {"Nowak-Kowalska", "Nowak-kowalska"}, {"Wojcik", "Wójcik"},
  };
  for (const auto &[in, out] : lastNames) EXPECT_EQ(N::normalizeLastName(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
  EXPECT_EQ(N::normalizeMotherName(QStringLiteral("anna maria z d. kowalskiej")), QStringLiteral("Anna Maria z domu Kowalska"));
  EXPECT_EQ(N::normalizeMotherName(QStringLiteral("Marianny")), QStringLiteral("Marianna"));
  EXPECT_EQ(N::normalizeMotherName(QStringLiteral("Katarzyny Wojcik")), QStringLiteral("Katarzyna Wójcik"));

  // Roman months are read with dots or slashes (V is 5, XI is 11), and a year in front is
  // accepted. Letters misread for digits are mended first, so "l2.O5.l985" is read as 12.05.1985.
  // A year alone becomes its first of January, and a date with the month's name passes through
  // unchanged.
  const std::pair<const char *, const char *> dates[] = {
      {"14.V.1924", "1924-05-14"}, {"3/XI/1912", "1912-11-03"}, {"12.05.1985", "1985-05-12"},
      {"1985.4.2", "1985-04-02"},  {"l2.O5.l985", "1985-05-12"}, {"1924", "1924-01-01"},
      {"14 maja 1924", "14 maja 1924"}, {"31.13.2000", "2000-13-31"},
  };
  for (const auto &[in, out] : dates) EXPECT_EQ(N::normalizeDate(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
  EXPECT_FALSE(N::normalizeDate(QString()).has_value());
  EXPECT_FALSE(N::normalizeDate(std::nullopt).has_value());

  EXPECT_EQ(N::normalizeActNumber(QStringLiteral("Nr 34/2016")), "34/2016");
  EXPECT_EQ(N::normalizeActNumber(QStringLiteral("Akt: l4/2OI6")), "14/2016");
  // When nothing is left after the label, the input comes back as it was, while a blank input
  // gives no value at all.
  EXPECT_EQ(N::normalizeActNumber(QStringLiteral("Nr:")), "Nr:");
  EXPECT_FALSE(N::normalizeActNumber(QStringLiteral("   ")).has_value());
}

// Gives a record with both names, so that the verifier has no missing name to warn about. Its
// confidence stays at the default 0.9, from which the expected products below are worked out.
ParishRecordDto namedRecord() {
  ParishRecordDto r;
  r.firstName = QStringLiteral("Jan");
  r.lastName = QStringLiteral("Nowak");
  return r;
}

// Common Polish given names written with Polish letters, as a scan without
// them reads ("Boleslaw"): the normaliser gives each its letters back. Each
// name of the list is first checked to be a word of Debian's Polish
// dictionary (hunspell-pl), so the list itself is real Polish.
TEST(ParishLexiconNormalizer, CommonPolishGivenNamesGetTheirLettersBack) {
  QFile dic(QStringLiteral("/usr/share/hunspell/pl_PL.dic"));
  if (!dic.open(QIODevice::ReadOnly)) GTEST_SKIP() << "hunspell-pl is needed";
  // The dictionary is in ISO 8859-2 (its .aff says SET ISO8859-2); each line a word, then "/" and its flags.
  QSet<QString> words;
  for (const QByteArray &line : dic.readAll().split('\n')) {
    const QByteArray word = line.left(line.indexOf('/') < 0 ? line.size() : line.indexOf('/')).trimmed();
    // The cast is needed because std::islower is undefined for negative values, and bytes from
    // 0x80 up are negative where char is signed. In the default C locale such bytes are not lower
    // case, so words beginning with them are kept.
    if (word.isEmpty() || std::islower(static_cast<unsigned char>(word[0]))) continue;  // names are capitalised
    QString text;
    static const char16_t high[] = {
        u'\u0104', u'\u02D8', u'\u0141', u'\u00A4', u'\u013D', u'\u015A', u'\u00A7', u'\u00A8', u'\u0160', u'\u015E',
        u'\u0164', u'\u0179', u'\u00AD', u'\u017D', u'\u017B', u'\u00B0', u'\u0105', u'\u02DB', u'\u0142', u'\u00B4',
        u'\u013E', u'\u015B', u'\u02C7', u'\u00B8', u'\u0161', u'\u015F', u'\u0165', u'\u017A', u'\u02DD', u'\u017E',
        u'\u017C', u'\u0154', u'\u00C1', u'\u00C2', u'\u0102', u'\u00C4', u'\u0139', u'\u0106', u'\u00C7', u'\u010C',
        u'\u00C9', u'\u0118', u'\u00CB', u'\u011A', u'\u00CD', u'\u00CE', u'\u010E', u'\u0110', u'\u0143', u'\u0147',
        u'\u00D3', u'\u00D4', u'\u0150', u'\u00D6', u'\u00D7', u'\u0158', u'\u016E', u'\u00DA', u'\u0170', u'\u00DC',
        u'\u00DD', u'\u0162', u'\u00DF', u'\u0155', u'\u00E1', u'\u00E2', u'\u0103', u'\u00E4', u'\u013A', u'\u0107',
        u'\u00E7', u'\u010D', u'\u00E9', u'\u0119', u'\u00EB', u'\u011B', u'\u00ED', u'\u00EE', u'\u010F', u'\u0111',
        u'\u0144', u'\u0148', u'\u00F3', u'\u00F4', u'\u0151', u'\u00F6', u'\u00F7', u'\u0159', u'\u016F', u'\u00FA',
        u'\u0171', u'\u00FC', u'\u00FD', u'\u0163', u'\u02D9'};
    for (const char c : word) {
      const auto b = static_cast<unsigned char>(c);
      // Bytes below 0xA1 are their own code points; the rest index the table, which has 95 entries
      // for 0xA1 to 0xFF. Byte 0xB3, for example, takes entry 0xB3 - 0xA1 = 18, which is U+0142.
      // Leaving out or moving an entry would shift the letters after it.
      text += b < 0xA1 ? QChar(b) : QChar(high[b - 0xA1]);
    }
    words.insert(text);
  }
  ASSERT_TRUE(words.contains(QStringLiteral("Stanisław"))) << "the dictionary was read";
  const QStringList names = {
      "Stanisław", "Władysław", "Józef", "Michał", "Łukasz", "Bolesław", "Czesław", "Bronisław", "Mirosław",
      "Zdzisław", "Mieczysław", "Wiesław", "Bogusław", "Jarosław", "Przemysław", "Radosław", "Wacław", "Rafał",
      "Paweł", "Błażej", "Bartłomiej", "Mikołaj", "Sławomir", "Jędrzej", "Łucjan", "Włodzimierz", "Bogumił",
      "Małgorzata", "Elżbieta", "Łucja", "Bożena", "Grażyna", "Ludmiła", "Róża", "Bogumiła",
  };
  for (const QString &name : names) {
    EXPECT_TRUE(words.contains(name)) << name.toStdString() << " is no word of the Polish dictionary";
    EXPECT_EQ(ParishLexiconNormalizer::normalizeFirstName(ParishLexiconNormalizer::folded(name)), name) << name.toStdString();
  }
}

TEST(DualPassOcrVerifier, DateOrderPriestPlaceAndConfidence) {
  ParishOcrContext pl;
  ParishRecordDto swapped = namedRecord();
  swapped.dateOfBirth = QStringLiteral("2016-05-10");
  swapped.dateOfSacrament = QStringLiteral("2016-04-02");
  // A birth after the baptism is taken for two exchanged dates: they are swapped back and the
  // confidence falls to 0.9 * 0.9 = 0.81. The confirmation register below keeps both dates as
  // written, adds a warning and goes down to 0.9 * 0.85 = 0.765.
  auto out = DualPassOcrVerifier::verifyAndRefineList({swapped}, pl, QStringLiteral("chrzest"));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].dateOfSacrament, "2016-05-10");
  EXPECT_EQ(out[0].dateOfBirth, "2016-04-02");
  EXPECT_NEAR(out[0].confidence, 0.81, 1e-9);
  EXPECT_TRUE(out[0].validationWarnings.front().startsWith(QStringLiteral("Wykryto i skorygowano")));

  out = DualPassOcrVerifier::verifyAndRefineList({swapped}, pl, QStringLiteral("bierzmowanie"));
  EXPECT_EQ(out[0].dateOfSacrament, "2016-04-02");
  EXPECT_NEAR(out[0].confidence, 0.765, 1e-9);
  EXPECT_EQ(out[0].validationWarnings, QStringList{QStringLiteral("Uwaga: Data wydarzenia wyprzedza datę urodzenia.")});

  out = DualPassOcrVerifier::verifyAndRefineList({swapped}, pl.copyWith(QStringLiteral("it")), QStringLiteral("chrzest"));
  EXPECT_TRUE(out[0].validationWarnings.front().startsWith(QStringLiteral("Detected and resolved")));

  // A record without findings is lifted to 0.95, not raised by a fixed step: 0.9 gives 0.95 here
  // and 0.3 gives the same further down, while 1.0 stays 1.0 even with an earlier warning.
  EXPECT_DOUBLE_EQ(DualPassOcrVerifier::verifyAndRefineList({namedRecord()}, pl, "chrzest")[0].confidence, 0.95);
  ParishRecordDto sure = namedRecord();
  sure.confidence = 1.0;
  sure.validationWarnings = {QStringLiteral("model")};
  EXPECT_DOUBLE_EQ(DualPassOcrVerifier::verifyAndRefineList({sure}, pl, "chrzest")[0].confidence, 1.0);

  ParishOcrContext parish;
  parish.knownPriests = {QStringLiteral("ks. Jan Malinowski")};
  parish.parishName = QStringLiteral("Parafia św. Józefa w Gdańsku");
  ParishRecordDto low = namedRecord();
  low.confidence = 0.3;
  low.notes = QStringLiteral("chrzcił Jan Malinowski proboszcz");
  // The page has the town in the nominative and the parish name has it inflected, "w Gdańsku", so
  // a plain search for one text in the other would find nothing.
  low.placeOrParish = QStringLiteral("Gdańsk");
  out = DualPassOcrVerifier::verifyAndRefineList({low}, parish, "chrzest");
  EXPECT_EQ(out[0].priestOrBishop, "ks. Jan Malinowski") << "a name found only in the notes sets the priest";
  EXPECT_DOUBLE_EQ(out[0].confidence, 0.95);
  EXPECT_EQ(out[0].placeOrParish, parish.parishName) << "the page names this parish's town";
  // Another parish or town the page names stays as the page wrote it, and a page naming none is given none.
  for (const char *place : {"Gdynia", "Parafia Wniebowzięcia NMP w Lipnicy", "Cmentarz komunalny w Zagórzu"}) {
    ParishRecordDto kept = namedRecord();
    kept.placeOrParish = QString::fromUtf8(place);
    EXPECT_EQ(DualPassOcrVerifier::verifyAndRefineList({kept}, parish, "chrzest")[0].placeOrParish, QString::fromUtf8(place));
  }
  EXPECT_FALSE(DualPassOcrVerifier::verifyAndRefineList({namedRecord()}, parish, "zgon")[0].placeOrParish.has_value());
  ParishRecordDto ours = namedRecord();
  ours.placeOrParish = QStringLiteral("parafia św. józefa w gdańsku");
  EXPECT_EQ(DualPassOcrVerifier::verifyAndRefineList({ours}, parish, "chrzest")[0].placeOrParish, parish.parishName);
}

TEST(DualPassOcrVerifier, MissingNamesByRegisterAndForeignLanguages) {
  ParishOcrContext pl;
  ParishRecordDto intention;
  intention.firstName = QStringLiteral("  za śp.   jana  ");
  auto out = DualPassOcrVerifier::verifyAndRefineList({intention}, pl, QStringLiteral("intencja"));
  EXPECT_TRUE(out[0].validationWarnings.isEmpty());
  EXPECT_EQ(out[0].firstName, "za śp. jana") << "an intention's text is only cleaned";

  // Both names are missing and this register needs them: two warnings, each taking a fifth off, so
  // 0.9 * 0.8 * 0.8 = 0.576. The intention above lacks a surname and gets no warning.
  out = DualPassOcrVerifier::verifyAndRefineList({ParishRecordDto{}}, pl, QStringLiteral("rodzina"));
  EXPECT_EQ(out[0].validationWarnings.size(), 2);
  EXPECT_NEAR(out[0].confidence, 0.9 * 0.8 * 0.8, 1e-9);

  ParishOcrContext fr = pl.copyWith(QStringLiteral("fr"));
  fr.parishId = QStringLiteral("p1");
  ParishRecordDto mother = namedRecord();
  // With a French context "née" marks the maiden name, which is copied to its own field and also
  // stays in the full name. Foreign names lose their extra spaces but are not recased, as the
  // godparent shows.
  mother.motherName = QStringLiteral("Marie  Dubois née Martin");
  mother.godparentsOrWitnesses = {QStringLiteral(" jean   pierre ")};
  out = DualPassOcrVerifier::verifyAndRefineList({mother}, fr, QStringLiteral("chrzest"));
  EXPECT_EQ(out[0].motherMaidenName, "Martin");
  EXPECT_EQ(out[0].motherName, "Marie Dubois née Martin");
  EXPECT_EQ(out[0].godparentsOrWitnesses, QStringList{QStringLiteral("jean pierre")});
  EXPECT_EQ(out[0].parishId, "p1");
  EXPECT_TRUE(DualPassOcrVerifier::verifyAndRefineList({}, pl, "chrzest").empty());
}

TEST(HandwrittenParishRecordSegmenter, BlocksAndRegisterLayouts) {
  using S = HandwrittenParishRecordSegmenter;
  const QString twoActs = QStringLiteral(
      "Akt 1 Dnia 3 maja 1950 ochrzczono dziecię: Jan Kowalski, ojciec Piotr Kowalski\n"
      "Akt 2 Ochrzczono: Zofia Nowak 12.03.1950 01.03.1950 matka Anna z d. Lis\nchrzestni: Adam Kos i Ewa Kos\n");
  EXPECT_EQ(S::splitIntoActBlocks(twoActs).size(), 2);
  // Windows line ends and lone carriage returns must split the text just as "\n" does. The text is
  // copied first because QString::replace changes the string it is called on, and twoActs is
  // const.
  EXPECT_EQ(S::segmentAndParse(QString(twoActs).replace(QLatin1Char('\n'), QStringLiteral("\r\n")), 8, "chrzest").size(), 2u);
  EXPECT_EQ(S::segmentAndParse(QString(twoActs).replace(QLatin1Char('\n'), QLatin1Char('\r')), 8, "chrzest").size(), 2u);
  EXPECT_EQ(S::splitIntoActBlocks(QStringLiteral("Akt 1 Jan Nowak\nAkt 2 Ewa Nowak\n")).size(), 1)
      << "an act start after 50 characters or fewer stays in the block";
  EXPECT_EQ(S::splitIntoActBlocks(QStringLiteral("Jan Nowak\n-----\nEwa Nowak\n--\n")).size(), 2);

  auto records = S::segmentAndParse(twoActs, 8, QStringLiteral("CHRZEST"));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].actNumber, "1");
  // The segmenter turns the month's name into a number itself; normalizeDate, tested above,
  // returns such a date unchanged.
  EXPECT_EQ(records[0].dateOfSacrament, "1950-05-03");
  EXPECT_EQ(records[0].firstName, "Jan");
  EXPECT_EQ(records[0].fatherName, "Piotr Kowalski");
  // This act has two dates and no captions for them. The first, which is also the later, is taken
  // for the baptism and the other for the birth.
  EXPECT_EQ(records[1].dateOfSacrament, "1950-03-12");
  EXPECT_EQ(records[1].dateOfBirth, "1950-03-01");
  EXPECT_EQ(records[1].motherName, "Anna (z d. Lis)");
  EXPECT_EQ(records[1].godparentsOrWitnesses, (QStringList{"Adam Kos", "Ewa Kos"}));
  EXPECT_EQ(S::segmentAndParse(twoActs, 1, "chrzest").size(), 1u);
  EXPECT_TRUE(S::segmentAndParse(QStringLiteral("   "), 8, "chrzest").empty());

  struct Case {
    const char *code;
    const char *block;
    const char *notes;
    double confidence;
  };
  // A null note means that the notes are not checked, while an empty one means that they must be
  // empty or absent. The confidence depends on what was found: the offering with a donor gets 0.88
  // and the one without a name 0.73. The last two rows are written as differences to show the
  // deduction. The decimal comma of "100,50" becomes a point.
  const Case cases[] = {
      {"zgon", "Zmarł: Jan Nowak dnia 3 maja 1950 przeżywszy 80", "Wiek: 80 lat.", 0.9},
      {"ofiara", "Ofiarodawca: Jan Nowak 200 zł uwagi: na remont dachu", "Kwota: 200 zł. na remont dachu", 0.88},
      {"ofiara", "wpłata bez nazwiska 12.03.2024", "", 0.73},
      {"intencja", "Za zmarłych z rodziny 100,50 zł o 18:00", "Stypendium: 100.50 zł", 0.88},
      {"slub", "Kawaler: Jan Nowak zawarł związek 12.03.1950", nullptr, 0.87 - 0.2},
      {"chrzest", "jakiś tekst bez imienia ani daty", nullptr, 0.73 - 0.08},
  };
  for (const Case &c : cases) {
    const auto got = S::segmentAndParse(QString::fromUtf8(c.block), 8, QString::fromUtf8(c.code));
    ASSERT_EQ(got.size(), 1u) << c.block;
    if (c.notes) {
      EXPECT_EQ(got[0].notes.value_or(QString()), QString::fromUtf8(c.notes)) << c.block;
    }
    EXPECT_NEAR(got[0].confidence, c.confidence, 1e-12) << c.block;
  }
  const auto intention = S::segmentAndParse(QStringLiteral("Za zmarłych z rodziny 100,50 zł o 18:00"), 8, "intencja");
  EXPECT_EQ(intention[0].placeOrParish, "18:00");
  const auto generic = S::segmentAndParse(QStringLiteral("Lista: Jan Nowak uwagi: brak"), 8, "kartoteka");
  EXPECT_EQ(generic[0].sacramentType, "kartoteka");
}

}  // namespace
}  // namespace sarvel

#include "features/ocr/presentation/dialogs/batch_ocr_review_dialog.h"

namespace sarvel {
namespace {

TEST(BatchOcrReview, TheBulkYearReachesOnlyDatesWithoutAYear) {
  struct Case {
    const char *date;  // nullptr: absent
    const char *expected;
  };
  // The dot is added when it is missing, so "12.03" and "12.03." give the same date. An absent or
  // empty date becomes the year alone, and a year found anywhere in the text, as in "3 maja 1949",
  // keeps the date as it is.
  const Case cases[] = {
      {nullptr, "1950"}, {"", "1950"}, {"12.03.", "12.03.1950"}, {"12.03", "12.03.1950"},
      {"1949-03-12", "1949-03-12"}, {"12.03.1949", "12.03.1949"}, {"3 maja 1949", "3 maja 1949"},
  };
  BulkFormulaResult year;
  year.year = QStringLiteral("1950");
  for (const Case &c : cases) {
    ParishRecordDto r;
    if (c.date) r.dateOfSacrament = QString::fromUtf8(c.date);
    EXPECT_EQ(BatchOcrReviewDialog::applyBulkFormula(r, year).dateOfSacrament, QString::fromUtf8(c.expected))
        << (c.date ? c.date : "(absent)");
  }
  ParishRecordDto noted;
  noted.notes = QStringLiteral("stara");
  noted.confidence = 0.5;
  BulkFormulaResult all{QStringLiteral("ks. A"), QStringLiteral("Kraków"), std::nullopt, QStringLiteral("Formuła")};
  const ParishRecordDto out = BatchOcrReviewDialog::applyBulkFormula(noted, all);
  EXPECT_EQ(out.notes, "stara; Szafarz: ks. A; Formuła");
  EXPECT_EQ(out.priestOrBishop, "ks. A");
  EXPECT_EQ(out.placeOrParish, "Kraków");
  EXPECT_DOUBLE_EQ(out.confidence, 0.5);
  EXPECT_EQ(BatchOcrReviewDialog::csvFileName("zgon", QDateTime(QDate(2026, 1, 2), QTime(9, 5))),
            "skan_ocr_zgon_20260102_0905.csv");
  ParishRecordDto doubtful;
  doubtful.confidence = 0.7;
  EXPECT_TRUE(BatchOcrReviewDialog::needsChecking(doubtful));
  // A default record has no date, yet it passes this check at confidence 0.9. A missing date is
  // counted by the open dialog's warningsCount, not here.
  EXPECT_FALSE(BatchOcrReviewDialog::needsChecking(ParishRecordDto{}));
}

}  // namespace
}  // namespace sarvel
