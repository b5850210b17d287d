// The register books, read back from their PDFs: the running header with
// "Strona: n / N" on every page, every entry exactly once in the natural
// order of its act number, the column header row on every page (or once, by
// option), the cells of the entries that lack data, and the failures of the
// data layer. The act-number comparator that orders books, lists and pickers.

#include <gtest/gtest.h>

#include <QThread>
#include <atomic>

#include <QBuffer>
#include <QPdfDocument>
#include <QRegularExpression>

#include "core/printouts/pdf_worker.h"
#include "certificates_fixture.h"
#include "look_output.h"
#include "core/utils/act_number_sort_utils.h"
#include "features/printouts/data/datasources/generators/register_book_generators.h"
#include "features/printouts/data/datasources/pdf_generator_data_source.h"
#include "features/printouts/data/repositories/pdf_generator_repository.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;
using namespace sarvel::test;

namespace {

// Opens a finished book from memory and gives back its text by page. The members depend on each
// other in their order: the bytes are set first, the buffer reads them and the document reads the
// buffer, and destruction runs the other way, so the document goes before its device.
struct BookReader {
  QByteArray bytes;
  QBuffer buffer;
  QPdfDocument document;
  explicit BookReader(QByteArray b) : bytes(std::move(b)) {
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    document.load(&buffer);
  }
  // Zero when the bytes did not load as a PDF, so the page-count checks in the tests also catch a
  // broken book.
  int pages() const { return document.pageCount(); }
  QString page(int i) { return document.getAllText(i).text(); }
  // The line break after each page keeps the last digits of one page from running into the first
  // of the next, which would spoil the number searches.
  QString all() {
    QString out;
    for (int i = 0; i < pages(); ++i) out += page(i) + QLatin1Char('\n');
    return out;
  }
};

// A complete certificate baptism with its number, date and name replaced, so the book's other
// cells are filled as usual. The index makes both id and first name distinct.
Baptism numberedBaptism(const QString &number, int year, int index) {
  BaptismFields f = certificateBaptism().fields();
  f.id = QStringLiteral("b") + QString::number(index);
  f.baptismNumber = number;
  // Days stay within 1 to 27, valid in March: index 26 gives 27, index 27 starts again at 1.
  f.baptismDate = certificateDay(year, 3, 1 + index % 27);
  // Padded to five digits, so index 7 becomes Dziecko00007 and a fixed-width pattern can read the
  // index back from the printed page.
  f.baptizedFirstName = QStringLiteral("Dziecko%1").arg(index, 5, 10, QLatin1Char('0'));
  return Baptism(f);
}

// Leaves burial place, cemetery and priest unset on purpose; the test of missing cells relies on
// that.
Funeral bookFuneral(int index) {
  Funeral f;
  f.id = QStringLiteral("f") + QString::number(index);
  f.funeralActNumber = QString::number(index) + QStringLiteral("/2024");
  f.deceasedFirstName = QStringLiteral("Józef");
  f.deceasedLastName = QStringLiteral("Zmarły%1").arg(index);
  f.deathDate = certificateDay(2024, 1, 2);
  f.funeralDate = certificateDay(2024, 1, 5);
  f.birthDate = certificateDay(1940, 4, 4);
  f.deathPlace = QStringLiteral("Kraków");
  return f;
}

// Passes the entries on in the order given. The parish name is mixed case here and expected in
// capitals in the page header.
BaptismsListData bookOf(std::vector<Baptism> entries) {
  RegisterBookParish parish;
  parish.parishName = QStringLiteral("Parafia św. Anny");
  return BaptismsListData(std::move(entries), parish);
}

QByteArray awaitBook(QCoro::Task<QByteArray> task) { return st::await(std::move(task)); }

}  // namespace

TEST(ActNumberOrder, NaturalComparisonOfActTexts) {
  struct Case {
    const char *a;
    const char *b;
    int sign;
  };
  // Runs of digits compare as numbers, so 2 comes before 10 and 007 equals 7. Letter case is
  // ignored, empty text comes first, and a text comes before a longer one that begins with it. The
  // 20-digit number exceeds what 64 bits can hold, and must still rank above 2.
  const Case cases[] = {{"2/2024", "10/2024", -1}, {"10/2024", "9/2024", 1},  {"12a", "12b", -1},
                        {"A-3", "a-3", 0},        {"007", "7", 0},           {"", "1", -1},
                        {"1/2024", "1/2024/b", -1}, {"99999999999999999999", "2", 1}};
  for (const Case &c : cases) {
    const int got = ActNumberSortUtils::compareNatural(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
    // The comparator promises a sign, not a size, so the result is reduced to -1, 0 or 1 first: a
    // 5 becomes 1 - 0 = 1.
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
  }
}

TEST(ActNumberOrder, BookOrderIsLatestYearThenNaturalNumber) {
  const std::vector<Baptism> entries{numberedBaptism("10/2024", 2024, 1), numberedBaptism("3/2023", 2023, 2),
                                     numberedBaptism("2/2024", 2024, 3), numberedBaptism("1/2023", 2023, 4)};
  // Takes the number and the year through separate functions. The years fall, 2024 before 2023,
  // while the numbers rise within a year: 2 before 10, which a plain text sort would reverse.
  const auto sorted = ActNumberSortUtils::sortForBook(
      entries, [](const Baptism &b) { return b.baptismNumber(); }, [](const Baptism &b) { return b.baptismDate().date().year(); });
  QStringList order;
  for (const Baptism &b : sorted) order << b.baptismNumber();
  EXPECT_EQ(order, QStringList({"2/2024", "10/2024", "1/2023", "3/2023"}));

  // The page sorts on a worker: the same order, and no key read on the interface thread.
  auto readOn = std::make_shared<std::atomic<bool>>(false);
  // Runs for each number read and records whether that happened on the application's thread. The
  // flag is atomic because a worker may write it, and shared because copies of this function hold
  // it too.
  const auto act = [readOn](const Baptism &b) {
    if (QThread::currentThread() == qApp->thread()) readOn->store(true);
    return b.baptismNumber();
  };
  const std::vector<Baptism> viaWorker = sarvel::test::await(sortForBookOnWorker(
      entries, act, [](const Baptism &b) { return b.baptismDate().date().year(); }));
  QStringList workerOrder;
  for (const Baptism &b : viaWorker) workerOrder << b.baptismNumber();
  EXPECT_EQ(workerOrder, order);
  // Still false means that no act number was read on the interface thread.
  EXPECT_FALSE(readOn->load());
}

TEST(RegisterBookInputs, ComparedByValueWithATextForm) {
  // Built separately from the next one, so their equality must come from the values and not from a
  // shared object.
  const BaptismsListData a = bookOf({certificateBaptism(), certificateBaptism(), certificateBaptism()});
  BaptismsListData b = bookOf({certificateBaptism(), certificateBaptism(), certificateBaptism()});
  EXPECT_EQ(a, b);
  // A single differing field is enough to make them unequal.
  b.parishEmail = QStringLiteral("a@b.pl");
  EXPECT_NE(a, b);
  // The text form gives the number of baptisms instead of listing them, and writes unset dates as
  // null.
  EXPECT_TRUE(toString(a).startsWith(QStringLiteral("BaptismsListData(baptisms: 3, fromDate: null, toDate: null")));
  EXPECT_TRUE(toString(FuneralsListData()).endsWith(QStringLiteral("parishName: )")));
}

TEST(RegisterBooks, BaptismsBookKeepsEveryRowInOrderWithARunningHeaderOnEveryPage) {
  std::vector<Baptism> entries;
  // Enough entries to fill several pages, numbered in the same order as their name indexes, so
  // both can be checked against 1 to 300.
  for (int i = 1; i <= 300; ++i) entries.push_back(numberedBaptism(QString::number(i) + QStringLiteral("/2024"), 2024, i));
  PdfGeneratorDataSourceImpl source;
  BookReader book(awaitBook(source.generateBaptismsBook(bookOf(entries), PdfStyle::classic())));
  st::saveLook(QStringLiteral("baptisms_book.pdf"), book.bytes);
  // Stops the test here if the book is short or unreadable; otherwise the loop over its pages
  // could pass without checking anything.
  ASSERT_GT(book.pages(), 3);
  for (int p = 0; p < book.pages(); ++p) {
    const QString text = book.page(p);
    EXPECT_TRUE(text.contains(QStringLiteral("PARAFIA: PARAFIA ŚW. ANNY"))) << p;
    EXPECT_TRUE(text.contains(QStringLiteral("KSIĘGA OCHRZCZONYCH"))) << p;
    // Pages are counted from 0 here and from 1 in print, and the total must already be right on
    // the first page.
    EXPECT_TRUE(text.contains(QStringLiteral("Strona: %1 / %2").arg(p + 1).arg(book.pages()))) << p;
    EXPECT_TRUE(text.contains(QStringLiteral("Chrzestni:"))) << "header row on page " << p;
    EXPECT_TRUE(text.contains(QStringLiteral("Cyfrowa Kancelaria Parafialna"))) << p;
  }
  // Every entry once, in the order given.
  const QString all = book.all();
  QRegularExpression names(QStringLiteral("Dziecko(\\d{5})"));
  std::vector<int> seen;
  // Matches come in text order and repeats are kept. A size of 300 together with the values 1 to
  // 300 in sequence therefore rules out a lost, doubled or moved row.
  for (auto it = names.globalMatch(all); it.hasNext();) seen.push_back(it.next().captured(1).toInt());
  ASSERT_EQ(seen.size(), 300u);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(seen[std::size_t(i)], i + 1);
  // Act numbers and the first column's title are never split across lines ("1/20" over "24").
  QRegularExpression acts(QStringLiteral("(?<![\\d/])(\\d+)/2024(?![\\d])"));
  // The pattern may not begin after a digit or a slash, so "12/2024" gives 12 and never 2. A
  // number broken as "12/20" and "24" does not match at all, and the count falls below 300.
  std::vector<int> numbers;
  for (auto it = acts.globalMatch(all); it.hasNext();) numbers.push_back(it.next().captured(1).toInt());
  ASSERT_EQ(numbers.size(), 300u);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(numbers[std::size_t(i)], i + 1);
  // The word must be found whole, so a title broken inside it would fail.
  EXPECT_TRUE(book.page(0).contains(QStringLiteral("bieżący")));
}

TEST(RegisterBooks, TheActNumberColumnWidensToItsLongestNumberWithinTheTable) {
  // A parish's own long form of number, and one too long for any column: the first stays whole, the book still prints.
  std::vector<Baptism> entries{numberedBaptism(QStringLiteral("1/2024"), 2024, 1),
                               numberedBaptism(QStringLiteral("1234/2024/A"), 2024, 2),
                               numberedBaptism(QString(120, QLatin1Char('7')), 2024, 3)};
  PdfGeneratorDataSourceImpl source;
  BookReader book(awaitBook(source.generateBaptismsBook(bookOf(entries), PdfStyle::classic())));
  st::saveLook(QStringLiteral("baptisms_book_long_numbers.pdf"), book.bytes);
  const QString all = book.all();
  // Found as one piece, which it would not be if the cell had wrapped it.
  EXPECT_TRUE(all.contains(QStringLiteral("1234/2024/A")));
  // The third entry has a number of 120 digits; its name shows that the row was still printed.
  EXPECT_TRUE(all.contains(QStringLiteral("Dziecko00003")));
  // An oversized number must not push the three rows onto further pages.
  EXPECT_EQ(book.pages(), 1);
}

TEST(RegisterBooks, HeaderRowOnceIsTheOtherOption) {
  std::vector<Baptism> entries;
  for (int i = 1; i <= 120; ++i) entries.push_back(numberedBaptism(QString::number(i), 2024, i));
  PdfGeneratorDataSourceImpl source;
  // A setting of the source and not of the book's data, so it is made before the book is asked
  // for.
  source.setRepeatHeaderRow(false);
  BookReader book(awaitBook(source.generateBaptismsBook(bookOf(entries), PdfStyle::classic())));
  // With a single page the loop below would have nothing to check.
  ASSERT_GE(book.pages(), 2);
  // This word stands in the column titles and not in the rows, so finding it on a page means that
  // the header row is there.
  EXPECT_TRUE(book.page(0).contains(QStringLiteral("Chrzestni:")));
  for (int p = 1; p < book.pages(); ++p) EXPECT_FALSE(book.page(p).contains(QStringLiteral("Chrzestni:"))) << p;
}

TEST(RegisterBooks, EmptyBookIsOnePageWithTheHeaderRowAndAnyStylePrintsTheSame) {
  PdfGeneratorDataSourceImpl source;
  BookReader classic(awaitBook(source.generateFuneralsBook(FuneralsListData({bookFuneral(1)}, {}), PdfStyle::classic())));
  st::saveLook(QStringLiteral("funerals_book.pdf"), classic.bytes);
  // The same data under another style. What is compared is the extracted text, so the test speaks
  // for the wording and its order, not for the look.
  BookReader minimalist(
      awaitBook(source.generateFuneralsBook(FuneralsListData({bookFuneral(1)}, {}), PdfStyle::minimalist())));
  EXPECT_EQ(classic.all(), minimalist.all());
  // No entries and no parish data: the book still has a page with column titles and a page count,
  // instead of an empty document.
  BookReader empty(awaitBook(source.generateFuneralsBook(FuneralsListData(), PdfStyle::classic())));
  EXPECT_EQ(empty.pages(), 1);
  EXPECT_TRUE(empty.page(0).contains(QStringLiteral("Cmentarz i Szafarz")));
  EXPECT_TRUE(empty.page(0).contains(QStringLiteral("Strona: 1 / 1")));
}

TEST(RegisterBooks, CellsOfEntriesWithoutTheirData) {
  // A funeral without burial place or priest, a mother without maiden name.
  const QStringList funeral = FuneralsBookGenerator::row(bookFuneral(1));
  // The labels stay when their values are missing.
  EXPECT_EQ(funeral[6], QStringLiteral("Cmentarz: \nSzafarz: "));
  EXPECT_EQ(funeral[7], QString());
  BaptismFields f = certificateBaptism().fields();
  // The fourth value, the maiden name, is the one left out... its brackets are still printed,
  // empty, as the cell below shows.
  f.mother = Parent(QStringLiteral("Ewa"), QStringLiteral("Nowak"), std::nullopt, 30, QStringLiteral("rz.-kat."), {});
  f.birthDate.reset();
  const QStringList baptism = BaptismsBookGenerator::row(Baptism(f));
  EXPECT_TRUE(baptism[4].contains(QStringLiteral("M: Ewa Nowak (), rz.-kat.")));
  // No birth date: an empty birth cell; the record's place stands with the baptism's date.
  EXPECT_EQ(baptism[1], QString());
  EXPECT_EQ(baptism[2], certificateBaptism().birthPlace() + QStringLiteral("\n12.05.2024"));
  EXPECT_EQ(BaptismsBookGenerator::headers()[2], QStringLiteral("Miejsce i data chrztu"));
  Marriage m;
  // A marriage with nothing filled in keeps the numbering of its two witnesses.
  EXPECT_EQ(MarriagesBookGenerator::row(m)[4], QStringLiteral("1. \n2. "));
  // First communions: the position stands in for the numbers, "-" for what is missing.
  FirstCommunion e;
  e.firstName = QStringLiteral("Ola");
  // The 3 is the entry's position in the book, printed because this communion has no number of its
  // own.
  const QStringList communion = FirstCommunionsBookGenerator::row(e, 3);
  EXPECT_EQ(communion[0], QStringLiteral("3"));
  for (int column : {4, 5, 6, 7}) EXPECT_EQ(communion[column], QStringLiteral("-")) << column;
  // Once set, the book number takes the place of the position, which is again passed as 3.
  e.bookNumber = QStringLiteral("K-7");
  EXPECT_EQ(FirstCommunionsBookGenerator::row(e, 3)[0], QStringLiteral("K-7"));
  // Unlike first communions, a confirmation prints its position even when it has an entry number:
  // 2 is expected, not E-1.
  Confirmation c;
  c.entryNumberInBook = QStringLiteral("E-1");
  c.witnessOriginParish = QStringLiteral("Parafia NMP");
  const QStringList confirmation = ConfirmationsBookGenerator::row(c, 2);
  EXPECT_EQ(confirmation[0], QStringLiteral("2"));  // never the entry number
  // The missing witness becomes "-", yet the known parish is kept after it.
  EXPECT_EQ(confirmation[4], QStringLiteral("- (Parafia NMP)"));
}

TEST(RegisterBooks, MissingFontAndUnexpectedErrorsBecomeFailures) {
  // One font path exists and the other does not. Creating the source raises nothing; the error
  // comes when a book is generated, and the repository turns it into a failure result instead of
  // letting it out.
  auto source = std::make_shared<PdfGeneratorDataSourceImpl>(QStringLiteral(":/fonts/DejaVuSans.ttf"),
                                                             QStringLiteral(":/fonts/missing-bold.ttf"));
  PdfGeneratorRepositoryImpl repository(source);
  const Result<QByteArray> failed = st::await(repository.generateBaptismsBook(bookOf({}), PdfStyle::classic()));
  ASSERT_TRUE(failed.isFailure());
  // Both the kind of failure and the message's beginning are checked. The beginning names the
  // book; what follows it is the cause and is left open.
  EXPECT_TRUE(failed.failure().is<PdfGenerationFailure>());
  EXPECT_TRUE(failed.failure().message().startsWith(QStringLiteral("Błąd generowania księgi chrztów: ")))
      << failed.failure().message().toStdString();
  // The use case is given a pointer to the repository method it should call, so one type can serve
  // different books.
  GenerateFuneralsBookUseCase useCase(std::make_shared<PdfGeneratorRepositoryImpl>(source),
                                      &PdfGeneratorRepository::generateFuneralsBook);
  const Result<QByteArray> funerals = st::await(useCase.call(FuneralsListData(), PdfStyle::classic(), QStringLiteral("/logo.png")));
  ASSERT_TRUE(funerals.isFailure());
  EXPECT_TRUE(funerals.failure().message().startsWith(QStringLiteral("Błąd generowania księgi zmarłych: ")));
  // The family card through the same layer: a missing font, and a value of a wrong kind with every font there.
  const Result<QByteArray> card = st::await(repository.generateFamilyCard(QVariantMap(), PdfStyle::classic()));
  // An empty map is enough here, since the missing font already stops the card.
  ASSERT_TRUE(card.isFailure());
  EXPECT_TRUE(card.failure().message().startsWith(QStringLiteral("Błąd generowania kartoteki rodziny: ")))
      << card.failure().message().toStdString();
  // The default fonts are all present, so the failure below can only come from the data.
  PdfGeneratorRepositoryImpl fonts(std::make_shared<PdfGeneratorDataSourceImpl>());
  // "couples" holds a text where a list is expected. This must end as a failure as well, not as a
  // card that silently lacks the couples.
  const Result<QByteArray> wrong =
      st::await(fonts.generateFamilyCard(QVariantMap{{"couples", QStringLiteral("nie lista")}}, PdfStyle::classic()));
  ASSERT_TRUE(wrong.isFailure());
  EXPECT_TRUE(wrong.failure().message().startsWith(QStringLiteral("Błąd generowania kartoteki rodziny: ")));
  // The counterpart: a map with no couples at all still prints. An absent value is allowed, a
  // value of the wrong kind is not.
  EXPECT_FALSE(st::await(fonts.generateFamilyCard(QVariantMap{{"surname", "Rizar"}}, PdfStyle::classic())).isFailure());
}

TEST(RegisterBooks, TwoBooksLaidOutAtOnce) {
  PdfGeneratorDataSourceImpl source;
  std::vector<Baptism> entries;
  for (int i = 1; i <= 60; ++i) entries.push_back(numberedBaptism(QString::number(i), 2024, i));
  // Both tasks are started before either is awaited, so their layouts can overlap. They share one
  // source, and each book must still come out with its own content.
  auto first = source.generateBaptismsBook(bookOf(entries), PdfStyle::classic());
  auto second = source.generateFuneralsBook(FuneralsListData({bookFuneral(1), bookFuneral(2)}, {}), PdfStyle::classic());
  // Awaiting consumes the task, hence the move.
  BookReader b(st::await(std::move(first)));
  BookReader f(st::await(std::move(second)));
  EXPECT_TRUE(b.all().contains(QStringLiteral("Dziecko00060")));
  EXPECT_TRUE(f.all().contains(QStringLiteral("KSIĘGA ZMARŁYCH")));
}

TEST(RegisterBooks, ConfirmationAndFirstCommunionBooksCarryTheirOwnFooter) {
  PdfGeneratorDataSourceImpl source;
  Confirmation c = certificateConfirmation();
  // These two books are asked for without a style, unlike those for baptisms, funerals and
  // marriages.
  BookReader confirmations(st::await(source.generateConfirmationsBook(ConfirmationsListData({c}, {}))));
  st::saveLook(QStringLiteral("confirmations_book.pdf"), confirmations.bytes);
  EXPECT_TRUE(confirmations.page(0).contains(QStringLiteral("KSIĘGA BIERZMOWANYCH")));
  EXPECT_TRUE(confirmations.page(0).contains(QStringLiteral("Wydrukowano: ")));
  // Just the names and the date are set, so the page is also laid out with the remaining cells
  // lacking data.
  FirstCommunion e;
  e.firstName = QStringLiteral("Ola");
  e.lastName = QStringLiteral("Łęcka");
  e.communionDate = certificateDay(2024, 5, 12);
  BookReader communions(st::await(source.generateFirstCommunionsBook(FirstCommunionsListData({e}, {}))));
  st::saveLook(QStringLiteral("first_communions_book.pdf"), communions.bytes);
  EXPECT_TRUE(communions.page(0).contains(QStringLiteral("LIBER PRIMOCOMMUNICANTIUM")));
  EXPECT_TRUE(communions.page(0).contains(QStringLiteral("Ola Łęcka")));
}

TEST(RegisterBooks, TheMarriagesBookCarriesBothSpousesAndTheirWitnesses) {
  PdfGeneratorDataSourceImpl source;
  const Marriage m = certificateMarriage();
  BookReader book(awaitBook(source.generateMarriagesBook(MarriagesListData({m}, {}), PdfStyle::classic())));
  st::saveLook(QStringLiteral("marriages_book.pdf"), book.bytes);
  const QString all = book.all();
  // The whole text is printed on a failure, since a name broken across lines would be missed by
  // this search and is easiest to spot there.
  EXPECT_TRUE(all.contains(m.husbandLastName)) << all.toStdString();
  EXPECT_TRUE(all.contains(m.wifeLastName)) << all.toStdString();
  // The witnesses' names are optional; value() throws if the sample marriage has none, so the test
  // cannot pass without them.
  EXPECT_TRUE(all.contains(m.husbandWitnessName.value())) << all.toStdString();
  EXPECT_TRUE(all.contains(m.wifeWitnessName.value())) << all.toStdString();
  EXPECT_TRUE(book.page(0).contains(QStringLiteral("Strona: 1 / 1")));
}
