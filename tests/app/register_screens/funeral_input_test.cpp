// The funeral register's own readings, as tables: the save's date-time
// readers, the flexible readers of dictated values, the priest matched with
// his title, the split of a dictated name, the merge of a dictated map, the
// age of the preview, the filter's end day, and the CSV file's dates.

#include <gtest/gtest.h>

#include "features/sacraments/funerals/data/datasources/funeral_csv_datasource.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_filter_dialog.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_input.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_preview_dialog.h"
#include "core/error/exceptions.h"
#include "support/test_support.h"

using namespace sarvel;

namespace {

// Builds a moment on the local clock, at midnight unless a time is given. Expected values made
// this way hold in whatever time zone the tests run, as long as the code under test also reads
// text without a zone as local time.
QDateTime funeralAt(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime); }

// The two entries differ in the title on purpose: p1 has none, so his names must come out alone,
// while p2 has "ks. kan.", which must be put in front. The first name stands before the surname
// here.
const std::vector<registers::MinisterOption> kFuneralPriests = {
    {"p1", "Duva", "Rizar", std::nullopt, false},
    {"p2", "Vod", "Vuzuvazu", QStringLiteral("ks. kan."), true},
};

}  // namespace

// One table drives both readers. The optional reader gives nothing for unreadable or blank text,
// and the required one gives the fallback passed to it. Spaces around the text are tolerated, and
// a date without a time means midnight.
TEST(FuneralFormInput, TheSaveReadsTypedDatesAndTimes) {
  // No row of the table expects this moment, so a result equal to it can only be the fallback.
  const QDateTime now = funeralAt(2025, 1, 2, 3, 4);
  const struct {
    const char *text;
    std::optional<QDateTime> expected;
  } cases[] = {
      {"18.05.2024 17:30", funeralAt(2024, 5, 18, 17, 30)},
      {"2024-05-18 17:30", funeralAt(2024, 5, 18, 17, 30)},
      {"18.05.2024", funeralAt(2024, 5, 18)},
      {" 2024-05-18 ", funeralAt(2024, 5, 18)},
      {"2024-05-18T17:30:00", funeralAt(2024, 5, 18, 17, 30)},
      {"2024-05-18T17:30:00Z", QDateTime(QDate(2024, 5, 18), QTime(17, 30), Qt::UTC)},
      {"jutro wieczorem", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    // QDateTime equality compares moments, not how they are stored. The row ending in Z therefore
    // passes whether the reader returns UTC or the same instant in local time.
    EXPECT_EQ(FuneralFormInput::readDateTime(QString::fromUtf8(c.text)), c.expected);
    EXPECT_EQ(FuneralFormInput::readRequiredDate(QString::fromUtf8(c.text), now), c.expected.value_or(now));
  }
}

TEST(FuneralFormInput, DictatedDatesAndTimesAreWrittenInTheFormsPatterns) {
  // The result has two parts that are checked apart: the text to show in the field and the value,
  // which is present only when the text was understood. "po mszy" keeps its text and has no value,
  // so the dictated words are not lost. Text that is understood is rewritten with padding, as
  // 2024-5-8 7:30 becomes 08.05.2024 07:30.
  const struct {
    const char *text;
    const char *written;
    bool read;
  } cases[] = {
      {"18.05.2024 o godzinie 17:30", "18.05.2024 17:30", true},
      {"18.05.2024 o godz 17.30", "18.05.2024 17:30", true},
      {"18.05.2024 o godz. 17.30", "18.05.2024 . 17.30", false},  // the point stays: not read
      {"18.05.2024 at 9:05", "18.05.2024 09:05", true},
      {"2024-05-18T17:30", "18.05.2024 17:30", true},
      {"2024-5-8 7:30", "08.05.2024 07:30", true},
      {"18.05.2024", "18.05.2024", true},
      {"18/05/2024", "18.05.2024", true},
      {"po mszy", "po mszy", false},
      {"  ", "", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    const auto r = FuneralFormInput::parseFlexibleDateTime(QString::fromUtf8(c.text));
    EXPECT_EQ(r.text, QString::fromUtf8(c.written));
    EXPECT_EQ(r.value.has_value(), c.read);
  }
  // The reader takes a QVariant that already holds a QDateTime as well as text, and writes it in
  // the same pattern.
  EXPECT_EQ(FuneralFormInput::parseFlexibleDateTime(QVariant(funeralAt(2024, 5, 18, 17, 30))).text, "18.05.2024 17:30");
  // The day must stay as written in the text. Turning midnight UTC into local time would give
  // 14.03.1950 in a zone west of Greenwich.
  EXPECT_EQ(FuneralFormInput::parseFlexibleDate(QString("1950-03-15T00:00:00.000Z")).text, "15.03.1950");
  EXPECT_EQ(FuneralFormInput::parseFlexibleDate(QString("w marcu")).text, "w marcu") << "kept as dictated";
}

TEST(FuneralFormInput, ADictatedPriestIsMatchedAndWrittenWithHisTitle) {
  // Matching ignores letter case, the order of the two names and a title spoken in front, so "ks.
  // VOD vuzuvazu" and "Vuzuvazu Vod" both end as the listed priest with his listed title. A person
  // who is not on the list is kept as dictated, with the outer spaces trimmed.
  const struct {
    const char *dictated;
    const char *written;
  } cases[] = {
      {"Vuzuvazu Vod", "ks. kan. Vod Vuzuvazu"},
      {"ks. VOD vuzuvazu", "ks. kan. Vod Vuzuvazu"},
      {"Duva Rizar", "Duva Rizar"},  // no title: the names alone
      {"  Zedor Nowy  ", "Zedor Nowy"},
      {"Vod", "Vod"},  // one name is no match
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.dictated);
    EXPECT_EQ(FuneralFormInput::formatPriestWithTitle(QString::fromUtf8(c.dictated), kFuneralPriests), QString::fromUtf8(c.written));
  }
  // The stored priest shown in the form: the title in front once.
  EXPECT_EQ(FuneralFormInput::storedPriestText("ks.", QString("Vod Vuzuvazu")), "ks. Vod Vuzuvazu");
  // The stored name may already begin with the title. Adding it without a check would show "ks.
  // ks. Vod Vuzuvazu", and again more on each save and reopening.
  EXPECT_EQ(FuneralFormInput::storedPriestText("ks.", QString("ks. Vod Vuzuvazu")), "ks. Vod Vuzuvazu");
  EXPECT_EQ(FuneralFormInput::storedPriestText("", std::nullopt), "");
  // With no name stored the trimmed title stands alone, with no space left after it.
  EXPECT_EQ(FuneralFormInput::storedPriestText(" ks. ", std::nullopt), "ks.");
}

TEST(FuneralFormInput, ADictatedNameIsSplitIntoFirstAndLastName) {
  using O = std::optional<QString>;
  // The full name only fills what the separate parts leave open. Its last word is the surname and
  // everything before it the first names, so "Vod Ridiz Vuzuvazu" gives "Vod Ridiz" and
  // "Vuzuvazu". With the surname Rizar given, "Duva Zedor" supplies just Duva. A first name of two
  // words with nothing else is split the same way, and a single word leaves the surname absent,
  // not empty.
  const struct {
    O first, last, full;
    O wantFirst, wantLast;
  } cases[] = {
      {std::nullopt, std::nullopt, QString("Vod Ridiz Vuzuvazu"), QString("Vod Ridiz"), QString("Vuzuvazu")},
      {QString("Vavu Veruv"), std::nullopt, std::nullopt, QString("Vavu"), QString("Veruv")},
      {std::nullopt, std::nullopt, QString("Vod"), QString("Vod"), std::nullopt},
      {std::nullopt, QString("Rizar"), QString("Duva Zedor"), QString("Duva"), QString("Rizar")},
      {QString("Vod"), QString("Rizar"), QString("Inny Całkiem"), QString("Vod"), QString("Rizar")},
  };
  for (const auto &c : cases) {
    const auto names = FuneralFormInput::splitNames(c.first, c.last, c.full);
    EXPECT_EQ(names.first, c.wantFirst);
    EXPECT_EQ(names.last, c.wantLast);
  }
}

TEST(FuneralFormInput, TheMergeOverwritesTypedTextsAndFillsTheHiddenOnes) {
  // The keys here are the form's field names, while the dictated map below uses its own, such as
  // burial_place. The merge translates between them, and one dictated key may fill several fields.
  QMap<QString, QString> current{{"deceasedFirstName", "Wpisane"}, {"notes", "Wpisana notatka"}};
  QVariantMap dictated{{"name", "Vod Ridiz Vuzuvazu"},
                       {"burial_place", "Cmentarz Stary"},
                       {"priest", "Vuzuvazu Vod"},
                       {"parish", "Pelplińska"},
                       {"notes", "Zaopatrzony"},
                       {"rosary", "18.05.2024 o godzinie 17:30"},
                       {"act_number", "   "},
                       {"number", "7/2024"},
                       {"is_published_on_web", false}};
  const auto m = FuneralFormInput::merge(dictated, current, kFuneralPriests);
  EXPECT_EQ(m.texts.value("deceasedFirstName"), "Vod Ridiz") << "dictation wins over typing";
  EXPECT_EQ(m.texts.value("deceasedLastName"), "Vuzuvazu");
  EXPECT_EQ(m.texts.value("burialPlace"), "Cmentarz Stary");
  EXPECT_EQ(m.texts.value("cemeteryName"), "Cmentarz Stary") << "the place stands for the cemetery";
  EXPECT_EQ(m.texts.value("priestPerforming"), "ks. kan. Vod Vuzuvazu");
  EXPECT_EQ(m.texts.value("diocese"), "Pelplińska");
  // Notes are the exception to overwriting: the dictated text is added on a new line below what
  // was typed.
  EXPECT_EQ(m.texts.value("notes"), "Wpisana notatka\nZaopatrzony");
  EXPECT_EQ(m.texts.value("rosaryDateTime"), "18.05.2024 17:30");
  // The map also holds "number" with 7/2024, yet it is not used: act_number is present, and being
  // blank does not pass the search on to the next key.
  EXPECT_FALSE(m.texts.contains("funeralActNumber")) << "a blank first value leaves the field alone";
  // The switches are optional booleans, so a dictated "false" can be told from a switch that was
  // not mentioned, like the one checked next.
  EXPECT_EQ(m.isPublishedOnWeb, std::optional<bool>(false));
  EXPECT_FALSE(m.allowOnlineIntentions.has_value());
  EXPECT_TRUE(m.highlights.contains("diocese"));
  // The result holds only what dictation changes, not a copy of the form. An empty dictation
  // therefore gives no texts, even though the form has typed ones.
  EXPECT_TRUE(FuneralFormInput::merge({}, current, kFuneralPriests).texts.isEmpty());
  // The second hand-over of one dictation finds its notes there already.
  current["notes"] = m.texts.value("notes");
  // The comparison ignores case: "zaopatrzony" is found in the notes that already end with
  // "Zaopatrzony". The key is then missing from the result, so merging the same dictation twice
  // does not double the note.
  EXPECT_FALSE(FuneralFormInput::merge({{"notes", "zaopatrzony"}}, current, kFuneralPriests).texts.contains("notes"));
}

TEST(FuneralPreview, TheAgeCountsWholeYearsUpToTheDeath) {
  const QDateTime birth = funeralAt(1950, 3, 15);
  // A year counts only once the birthday is reached: born 15.03.1950, a death on 14.03.2024 gives
  // 73 and one on 15.03.2024 gives 74. A death before the birth gives a dash, not a negative age.
  // The remaining rows hold the Polish plurals, where 12 takes "lat" but 22 takes "lata".
  const struct {
    QDateTime death;
    const char *age;
  } cases[] = {
      {funeralAt(2024, 3, 14), "73 lata"}, {funeralAt(2024, 3, 15), "74 lata"}, {funeralAt(2024, 2, 20), "73 lata"},
      {funeralAt(1951, 3, 15), "1 rok"},   {funeralAt(1950, 3, 15), "0 lat"},   {funeralAt(1949, 1, 1), "—"},
      {funeralAt(1962, 3, 15), "12 lat"},  {funeralAt(1972, 3, 15), "22 lata"},
  };
  for (const auto &c : cases) EXPECT_EQ(FuneralPreviewDialog::formatAge(birth, c.death), QString::fromUtf8(c.age));
  // With both names empty the title falls back to the general "Akt Zgonu", and the subtitle keeps
  // the act number and the date even though the age cannot be counted.
  Funeral nameless;
  nameless.birthDate = birth;
  nameless.deathDate = funeralAt(1949, 1, 1);
  nameless.funeralActNumber = "3/2024";
  EXPECT_EQ(FuneralPreviewDialog::title(nameless), "Akt Zgonu");
  EXPECT_EQ(FuneralPreviewDialog::subtitle(nameless), QString::fromUtf8("Akt zgonu nr 3/2024 • Zmarł(a): 01.01.1949 (wiek: —)"));
}

TEST(FuneralListFilter, TheEndDayIsIncludedWholeAndThePriestIsSoughtInAnyCase) {
  Funeral noon;
  noon.funeralDate = funeralAt(2024, 9, 5, 12, 0);
  noon.priestPerforming = QString("Ks. Vod Rizar");
  // The dialog turns plain days into date-time bounds and trims the priest's name. The end bound
  // has to reach past noon of 5 September for the match below to hold.
  const FuneralFilterParams day = FuneralFilterDialog::paramsOf(QDate(2024, 9, 1), QDate(2024, 9, 5), QString("  ks. vod "));
  EXPECT_EQ(day.priest, QString("ks. vod"));
  EXPECT_TRUE(FuneralNotifier::matchesFilter(noon, day));
  // This bound is set by hand at midnight, without the dialog. The notifier compares it as it
  // stands, so widening the end day is the dialog's work, and other callers must do it themselves.
  FuneralFilterParams midnight;
  midnight.dateTo = funeralAt(2024, 9, 5);
  EXPECT_FALSE(FuneralNotifier::matchesFilter(noon, midnight)) << "bounds compare as full date-times";
  noon.funeralDate = funeralAt(2024, 9, 5);
  // A funeral exactly at the end bound still matches: the bound is inclusive.
  EXPECT_TRUE(FuneralNotifier::matchesFilter(noon, midnight));
  noon.priestPerforming.reset();
  // The date, now midnight of 5 September, is still inside the range, so the missing priest alone
  // decides the refusal.
  EXPECT_FALSE(FuneralNotifier::matchesFilter(noon, day)) << "no priest never matches a priest filter";
  EXPECT_FALSE(FuneralFilterDialog::paramsOf(std::nullopt, std::nullopt, QString("   ")).priest.has_value());
}

TEST(FuneralListFilter, TheWorkerSearchesTheJoinedNameTheNumberAndOrdersByAct) {
  const auto entry = [](const char *id, const char *act, const char *first, const char *last) {
    Funeral f;
    f.id = id;
    f.funeralActNumber = act;
    f.deceasedFirstName = first;
    f.deceasedLastName = last;
    f.funeralDate = funeralAt(2023, 6, 1);
    return f;
  };
  // All three share one funeral date, so the order expected below cannot come from the date.
  const std::vector<Funeral> list = {entry("a", "3/2023", "Vod", "Vuzuvazu"), entry("b", "12/2023", "Duva", "Rizar"),
                                     entry("c", "1/2024", "Zedor", "Kowal")};
  const auto ids = [](const std::vector<Funeral> &rows) {
    QStringList out;
    for (const auto &f : rows) out << f.id;
    return out;
  };
  // Act numbers are ordered by year and then by number, both as numbers and newest first: 1/2024,
  // 12/2023, 3/2023. Sorting them as text in descending order would put 3/2023 first and 1/2024
  // last.
  EXPECT_EQ(ids(FuneralNotifier::filterFunerals({list, "", std::nullopt})), QStringList({"c", "b", "a"}));
  // The query runs across the end of the first name into the surname, so it is found only in the
  // two joined by a space.
  EXPECT_EQ(ids(FuneralNotifier::filterFunerals({list, "vod vuz", std::nullopt})), QStringList({"a"}));
  // Entry c also has a funeral date in 2023 but is not found: the year is sought in the act
  // number, not in the date.
  EXPECT_EQ(ids(FuneralNotifier::filterFunerals({list, "2023", std::nullopt})), QStringList({"b", "a"}));
  EXPECT_EQ(ids(FuneralNotifier::filterFunerals({list, "kowal", std::nullopt})), QStringList({"c"}));
}

namespace {

// A column that is not listed is absent from the row, which differs from a listed column with an
// empty cell. The tests below use both.
CsvRow funeralCsvRow(const std::vector<std::pair<const char *, const char *>> &cells) {
  CsvRow row;
  for (const auto &[h, v] : cells) row.append({QString::fromUtf8(h), QString::fromUtf8(v)});
  return row;
}

}  // namespace

TEST(FuneralCsv, DatesFallBackAndAnUnreadableDeathOrFuneralDateRefusesTheRow) {
  // The dates filled in below are compared for exact equality with a "now" read separately, so the
  // clock must not move between the two reads. This has to stand before the first of them.
  sarvel::test::VirtualTime time;
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  const auto only = FuneralCsvDataSource::entryOf(
      funeralCsvRow({{"Numer Aktu", "1/2024"}, {"Imię Zmarłego", "Vod"}, {"Nazwisko Zmarłego", "Rizar"}}), "p1");
  EXPECT_EQ(only.deathDate, now);
  EXPECT_EQ(only.funeralDate, now);
  EXPECT_EQ(only.birthDate, funeralAt(1900, 1, 1));
  EXPECT_EQ(only.parishId, "p1");
  EXPECT_FALSE(only.id.isEmpty());

  // Supplies the act number and both names, so that a refusal below can come only from the date
  // cell a test adds.
  const auto named = [](std::initializer_list<std::pair<const char *, const char *>> more) {
    std::vector<std::pair<const char *, const char *>> cells = {
        {"Numer Aktu", "1/2024"}, {"Imię Zmarłego", "Vod"}, {"Nazwisko Zmarłego", "Rizar"}};
    cells.insert(cells.end(), more.begin(), more.end());
    return funeralCsvRow(cells);
  };
  // An empty cell counts as a missing one: the funeral takes the date of the death. The next case
  // shows the same in the other direction, and only when both are missing does the current time
  // step in.
  const auto deathOnly = FuneralCsvDataSource::entryOf(named({{"Data Śmierci", "2024-09-01"}, {"Data Pogrzebu", ""}}), "p1");
  EXPECT_EQ(deathOnly.funeralDate, funeralAt(2024, 9, 1));
  const auto funeralOnly = FuneralCsvDataSource::entryOf(named({{"Data Pogrzebu", "05.09.2024"}}), "p1");
  EXPECT_EQ(funeralOnly.deathDate, funeralAt(2024, 9, 5));
  // A birth date that is no day, or no such day, refuses the row rather than taking the stand-in.
  EXPECT_THROW(FuneralCsvDataSource::entryOf(named({{"Data Urodzenia", "dawno"}}), "p1"), FormatException);
  // The pattern is right but February has no 31st day, so the calendar is checked as well as the
  // form.
  EXPECT_THROW(FuneralCsvDataSource::entryOf(named({{"Data Urodzenia", "31.02.1950"}}), "p1"), FormatException);
  EXPECT_THROW(FuneralCsvDataSource::entryOf(named({{"Data Śmierci", "wczoraj"}}), "p1"), FormatException);
  EXPECT_THROW(FuneralCsvDataSource::entryOf(named({{"Data Pogrzebu", "31.31.2024x"}}), "p1"), FormatException);
  // Without a surname or an act number the form would not save it: neither does the file.
  EXPECT_THROW(FuneralCsvDataSource::entryOf(funeralCsvRow({{"Data Śmierci", "2024-09-01"}}), "p1"), FormatException);

  // A cell with only a time takes its day from here. 24:30 counts on past midnight and lands on 6
  // September at 00:30, while a cell with its own date ignores this day.
  const QDateTime base = funeralAt(2024, 9, 5);
  const struct {
    const char *cell;
    std::optional<QDateTime> expected;
  } times[] = {
      {"18:00", funeralAt(2024, 9, 5, 18, 0)},
      {"24:30", funeralAt(2024, 9, 6, 0, 30)},
      {"2024-09-04 17:30", funeralAt(2024, 9, 4)},
      {"2024-09-04T17:30:00", funeralAt(2024, 9, 4, 17, 30)},
      {"wieczorem", std::nullopt},
      {"", std::nullopt},
  };
  // An unreadable cell here gives an absent value and does not throw, unlike the birth, death and
  // funeral dates above, which refuse the whole row.
  for (const auto &c : times) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(FuneralCsvDataSource::parseDateTimeOrTime(funeralCsvRow({{"Różaniec", c.cell}}), "Różaniec", base), c.expected);
  }
}

TEST(FuneralCsv, AFileIsReadWithItsSeparatorAndItsBadRowsAreSkipped) {
  // The byte order mark must be dropped, or the first header would not equal "Numer Aktu". The
  // semicolon has to be recognised as the separator, so the comma in "Kwatera 1, rząd 2" stays
  // inside its cell.
  const QString text = QString::fromUtf8(
      "\xEF\xBB\xBFNumer Aktu;Imię Zmarłego;Nazwisko Zmarłego;Data Śmierci;Data Pogrzebu;Kwatera\r\n"
      "1/2024;Vod;Rizar;2024-09-01;2024-09-05;Kwatera 1, rząd 2\r\n"
      ";;;;;\r\n"
      "2/2024;Duva;Zedor;nie wiem;2024-09-06;\r\n");
  QStringList rowErrors;
  const auto entries = FuneralCsvDataSource::parseCsvString(text, "p1", &rowErrors);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(rowErrors, QStringList({QString::fromUtf8("Wiersz 4: Nieprawidłowy format daty w kolumnie \"Data Śmierci\": \"nie wiem\". Oczekiwano np. DD.MM.YYYY lub RRRR-MM-DD.")}))
      << "the file line, past the blank one";
  EXPECT_EQ(entries[0].cemeteryPlot, QString::fromUtf8("Kwatera 1, rząd 2"));
  // A missing required column fails the whole file with an exception instead of a row error. The
  // try block is there to compare the message, which names all the missing headers at once.
  try {
    FuneralCsvDataSource::parseCsvString("Numer Aktu,Imię Zmarłego\n1,Vod\n", "p1");
    ADD_FAILURE();
  } catch (const FormatException &e) {
    EXPECT_EQ(e.message(),
              QString::fromUtf8("Brakujące wymagane nagłówki: Nazwisko Zmarłego, Data Śmierci, Data Pogrzebu"));
  }
  EXPECT_THROW(FuneralCsvDataSource::parseCsvString("Numer Aktu\n", "p1"), FormatException);
  const QString tmpl = FuneralCsvDataSource::generateEmptyTemplate();
  EXPECT_TRUE(tmpl.contains(QString::fromUtf8("\"Kwatera 45N, rząd 1, grób 12\"")));
  // Despite its name the template carries two sample rows, and they must remain valid for the
  // parser.
  EXPECT_EQ(FuneralCsvDataSource::parseCsvString(tmpl, "p1").size(), 2u) << "the template reads back";
}

TEST(FuneralCsv, AnExportedFileReadsBackAsTheSameEntries) {
  Funeral f;
  f.id = "11111111-1111-4111-8111-111111111111";
  f.parishId = "p1";
  f.funeralActNumber = "5/2024";
  f.deceasedFirstName = QString::fromUtf8("Łucja");
  // The comma in the surname, and the quotes and line break in the notes below, come back whole
  // only if the writer quotes such cells and the reader undoes it.
  f.deceasedLastName = "Rizar, z d. Vod";
  f.birthDate = QDateTime(QDate(1940, 1, 2), QTime(0, 0), Qt::UTC);
  f.deathDate = QDateTime(QDate(2024, 9, 1), QTime(6, 0), Qt::UTC);
  f.funeralDate = QDateTime(QDate(2024, 9, 5), QTime(11, 0), Qt::UTC);
  f.rosaryDateTime = QDateTime(QDate(2024, 9, 4), QTime(18, 0), Qt::UTC);
  f.priestTitle = "ks.";
  f.priestPerforming = QString("ks. Vod Vuzuvazu");
  f.notes = QString("=1+1 \"cytat\"\nnowa linia");
  f.allowOnlineIntentions = false;
  f.isPublishedOnWeb = false;
  // The second argument is a parish other than the entry's own. The parish written in the file
  // must win over it, as the check for "p1" below shows.
  const auto back = FuneralCsvDataSource::parseCsvString(FuneralCsvDataSource::buildCsvString({f}), "other");
  ASSERT_EQ(back.size(), 1u);
  const Funeral &r = back[0];
  EXPECT_EQ(r.id, f.id);
  EXPECT_EQ(r.parishId, "p1");
  EXPECT_EQ(r.deceasedLastName, f.deceasedLastName);
  // Compared as a moment, so the hour must survive the file too, not just the day; the same goes
  // for the rosary.
  EXPECT_EQ(r.funeralDate, f.funeralDate);
  EXPECT_EQ(r.rosaryDateTime, f.rosaryDateTime);
  EXPECT_EQ(r.priestTitle, "ks.");
  EXPECT_EQ(r.priestPerforming, f.priestPerforming);
  // Only the end of the notes is checked, which proves that the line break inside the cell did not
  // cut the row in two.
  EXPECT_TRUE(r.notes->endsWith("nowa linia"));
  EXPECT_FALSE(r.burialPlace.has_value()) << "an empty optional text becomes absent";
  EXPECT_TRUE(r.allowOnlineIntentions && r.isPublishedOnWeb) << "the file does not carry them";
}
