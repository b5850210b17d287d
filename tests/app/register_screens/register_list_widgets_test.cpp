// The generic register screen widgets: the in-memory list query, the table
// model's row-level repaint, the table's measures and "load more", the CSV
// codec of a register (the baptism file, a Polish spreadsheet's file, the
// formula guard), the flexible date reading, the minister matching and the
// page texts.

#include <gtest/gtest.h>

#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include "support/widget_input.h"
#include <QToolButton>
#include <QWidgetAction>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QHeaderView>
#include <QTableView>

#include "core/error/exceptions.h"
#include "core/registers/ui/minister_choice.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/registers/ui/register_list_description.h"
#include "core/utils/register_form_support.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/widgets/lists/records_selection_widgets.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "core/theme/app_theme.h"
#include "core/widgets/lists/records_menu_popup.h"
#include "core/widgets/lists/records_row_actions.h"
#include "core/utils/universal_file_reader.h"
#include "features/sacraments/baptisms/data/datasources/baptism_csv_datasource.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"
#include "register_screens_fixture.h"
#include "support/applied_theme.h"
#include "support/contrast.h"

using namespace sarvel;
using namespace sarvel::registers;
namespace st = sarvel::test;

namespace {

// Turns triples of act number, last name and ISO date into records on top of the fixture's default
// fields. Ids follow the order given, id0, id1 and so on, so a test can name a record by its
// place; the fingerprint test counts on the first one being id0.
std::vector<Baptism> rows(std::initializer_list<std::tuple<const char *, const char *, const char *>> given) {
  std::vector<Baptism> out;
  int i = 0;
  for (const auto &[act, last, date] : given) {
    BaptismFields f = st::screenBaptismFields(QStringLiteral("id%1").arg(i++), "p1", QString::fromUtf8(act));
    f.baptizedLastName = QString::fromUtf8(last);
    // The dates carry no zone, so Qt reads them as local time. The filter test builds its bounds
    // from the same form, which is what lets a bound equal a row's date exactly.
    f.baptismDate = QDateTime::fromString(QString::fromUtf8(date), Qt::ISODate);
    out.emplace_back(f);
  }
  return out;
}

// Lists are compared by their act numbers in order, so a failed check prints a readable sequence
// instead of whole records.
QStringList acts(const std::vector<Baptism> &list) {
  QStringList out;
  for (const auto &b : list) out << b.baptismNumber();
  return out;
}

}  // namespace

// The dates run against the expected order on purpose: 10/2024 is dated January and 2/2024
// February, yet 10 comes first. The row with the overflowing number has the latest date of its
// year and still stands last in it, so a sort by date would fail here.
TEST(RegisterListQuery, SortsByYearThenNumberWhateverTheActNumberLooksLike) {
  const auto list = rows({{"3/2023", "A", "2023-05-01T10:00:00"},
                          {"10/2024", "B", "2024-01-01T10:00:00"},
                          {"2/2024", "C", "2024-02-01T10:00:00"},
                          {"", "D", "2022-03-01T10:00:00"},
                          {"2024/11", "E", "2024-03-01T10:00:00"},
                          {"99999999999999999999999/2024", "F", "2024-04-01T10:00:00"}});
  const auto sorted = RegisterListQuery::sort(BaptismNotifier::description(), list);
  // Year words first, then the number (an overflowing number counts as 0), no act last in its year.
  EXPECT_EQ(acts(sorted), QStringList({"2024/11", "10/2024", "2/2024", "99999999999999999999999/2024", "3/2023", ""}));
}

// Both rows must be found whichever spelling is typed. The letter ł has no Unicode decomposition
// into l and a mark, so stripping accents by normalisation alone would leave "lukasik" and
// "łukasik" apart; the folding has to map it itself.
TEST(RegisterListQuery, SearchFoldsCaseAndAccentsAndNeedsEveryWord) {
  const auto list = rows({{"12/2024", "ŁUKASIK", "2024-01-01T10:00:00"}, {"13/2024", "Lukasik", "2024-01-02T10:00:00"}});
  const auto &d = BaptismNotifier::description();
  struct Case {
    const char *search;
    // A blank search narrows nothing. The second row's act number is 13/2024, yet "12/2024" finds
    // both rows, because the search also reads other text that the fixture puts into each record;
    // "USC/12" finds both for the same reason. Words are matched one by one: "lukasik 13/2024"
    // leaves one row, and "lukasik zzz" leaves none since the second word fails.
    int count;
  } cases[] = {{"  ", 2},          {"łukasik", 2},      {"lukasik", 2},      {"ŁUKASIK", 2},  {"13/2024", 1},
               {"12/2024", 2},     {"USC/12", 2},       {"/2024", 2},        {"zzz", 0},      {" lukasik 13/2024 ", 1},
               {"lukasik zzz", 0}};
  for (const auto &c : cases)
    EXPECT_EQ(int(RegisterListQuery::narrow(d, list, {}, QString::fromUtf8(c.search)).size()), c.count) << c.search;
}

TEST(RegisterListQuery, FilterBoundsAreInclusiveAndOfficiantLooksInMinisterNames) {
  auto list = rows({{"1/2024", "A", "2024-03-10T10:00:00"}, {"2/2024", "B", "2024-03-11T10:00:00"}});
  // A record is changed by taking a copy of its fields, editing the copy and building a new record
  // from it. The second row ends up with no title and empty minister names, so an officiant filter
  // has nothing to match in it.
  BaptismFields noMinister = list[1].fields();
  noMinister.priest = baptisms::Priest(std::nullopt, QString(), QString());
  list[1] = Baptism(noMinister);
  const auto &d = BaptismNotifier::description();
  // The lower bound is the very instant of the first row, so both rows stay. The same instant as
  // the upper bound below keeps the first row and drops the one dated a day later.
  BaptismFilterParams from{QDateTime::fromString("2024-03-10T10:00:00", Qt::ISODate), std::nullopt, std::nullopt};
  EXPECT_EQ(RegisterListQuery::narrow(d, list, BaptismNotifier::filterPredicate(from), {}).size(), 2u);
  BaptismFilterParams to{std::nullopt, QDateTime::fromString("2024-03-10T10:00:00", Qt::ISODate), std::nullopt};
  EXPECT_EQ(acts(RegisterListQuery::narrow(d, list, BaptismNotifier::filterPredicate(to), {})), QStringList({"1/2024"}));
  // A part of a name in another case is enough: "NOW" finds the fixture's minister in the first
  // row, while the second row, whose minister was emptied above, drops out.
  BaptismFilterParams officiant{std::nullopt, std::nullopt, QStringLiteral("NOW")};
  EXPECT_EQ(acts(RegisterListQuery::narrow(d, list, BaptismNotifier::filterPredicate(officiant), {})),
            QStringList({"1/2024"}));
  // A filter with no bound and no officiant must let each row through, including the one without a
  // minister.
  BaptismFilterParams none{};
  EXPECT_EQ(RegisterListQuery::narrow(d, list, BaptismNotifier::filterPredicate(none), {}).size(), 2u);
}

// Events one after another, as saved edits bring them: each shown list is
// the one narrowing and sorting the event's rows afresh gives, whether the
// edit keeps the row's place, moves it, or takes it out of the search.
TEST(RegisterListQuery, EachEventOfEditedRowsShowsWhatAFreshSortShows) {
  const auto &d = BaptismNotifier::description();
  auto list = rows({{"3/2024", "Nowak", "2024-01-03T10:00:00"},
                    {"1/2024", "Kowal", "2024-01-01T10:00:00"},
                    {"2/2024", "Nowak", "2024-01-02T10:00:00"},
                    {"1/2023", "Zając", "2023-01-01T10:00:00"}});
  // Imitates a saved edit: the fields are changed and the update time moves on by one second. The
  // time matters because a fingerprint holds id, sync flag, time and revision but no name; without
  // the extra second a changed last name would leave the fingerprint as it was.
  const auto edited = [&](std::size_t at, auto change) {
    BaptismFields f = list[at].fields();
    change(f);
    f.updatedAt = f.updatedAt.addSecs(1);
    list[at] = Baptism(f);
  };
  struct Step {
    const char *name;
    const char *search;
    std::function<void()> edit;
  };
  // The edits pile up on one shared list, so the order of the steps is part of the test. For
  // example, the row raised to 9/2024 passes 3/2024 and becomes the highest number, and the next
  // step gives a second row that same number, so their dates must settle which comes first.
  const std::vector<Step> steps = {
      {"first event", "", [] {}},
      {"the same rows again", "", [] {}},
      {"a name changed in place", "", [&] { edited(1, [](BaptismFields &f) { f.baptizedLastName = "Kowalski"; }); }},
      {"an act number that moves the row", "", [&] { edited(1, [](BaptismFields &f) { f.baptismNumber = "9/2024"; }); }},
      {"a date that moves the row among equal numbers", "",
       [&] { edited(3, [](BaptismFields &f) { f.baptismNumber = "9/2024"; f.baptismDate = f.baptismDate.addYears(2); }); }},
      {"searched", "nowak", [] {}},
      {"an edit that leaves the search", "nowak", [&] { edited(0, [](BaptismFields &f) { f.baptizedLastName = "Wójcik"; }); }},
      {"an edit that joins it", "nowak", [&] { edited(3, [](BaptismFields &f) { f.baptizedLastName = "Nowakowska"; }); }},
      {"the search cleared", "", [] {}},
      {"two rows at once, one part longer", "",
       [&] {
         // The revision is written out in the fingerprint, so going from 0 to 123456 makes this
         // row's part five characters longer, and the later step with 7 shortens it again. A
         // joined fingerprint patched in place has to move the parts behind it both times; the
         // second edit in the same step keeps its part's length.
         edited(0, [](BaptismFields &f) { f.revision = 123456; });
         edited(2, [](BaptismFields &f) { f.baptizedLastName = "Nowakowa"; });
       }},
      {"a part shorter again", "", [&] { edited(0, [](BaptismFields &f) { f.revision = 7; }); }},
      {"searched for one", "kowal", [] {}},
      {"an edit of a row the search leaves out", "kowal", [&] { edited(3, [](BaptismFields &f) { f.baptizedLastName = "Zającówna"; }); }},
  };
  // The call to apply follows the previous step's call and may build on its result, while sort
  // over narrow starts from nothing. Both get the same rows and search, so a difference means that
  // something of an earlier step was kept too long.
  for (const auto &step : steps) {
    step.edit();
    const auto shown = RegisterListQuery::apply<Baptism>(d, list, {}, QString::fromUtf8(step.search));
    const auto fresh = RegisterListQuery::sort(d, RegisterListQuery::narrow<Baptism>(d, list, {}, QString::fromUtf8(step.search)));
    EXPECT_EQ(acts(shown.rows), acts(fresh)) << step.name;
    // Act numbers alone would not reveal a stale record: after a name is changed in place the
    // numbers still agree, and the old last name would go unnoticed without this second
    // comparison.
    QStringList names, freshNames;
    for (const auto &b : shown.rows) names << b.baptizedLastName();
    for (const auto &b : fresh) freshNames << b.baptizedLastName();
    EXPECT_EQ(names, freshNames) << step.name;
    EXPECT_EQ(shown.fingerprint, RegisterListQuery::fingerprint(d, fresh)) << step.name;
  }
}

// The same under a filter: an event narrowed by an equal filter keeps the
// last order, one narrowed by another filter is narrowed afresh.
TEST(RegisterListQuery, EachFilteredEventShowsWhatAFreshNarrowingShows) {
  const auto &d = BaptismNotifier::description();
  auto list = rows({{"3/2024", "Nowak", "2024-01-03T10:00:00"},
                    {"1/2024", "Kowal", "2024-01-01T10:00:00"},
                    {"2/2024", "Zając", "2024-01-02T10:00:00"}});
  // Gives a row a known minister in place of the fixture's one and moves the update time on, as a
  // saved edit does. It runs for each row before the first step, so which rows a filter keeps
  // depends on this test alone.
  const auto minister = [&](std::size_t at, const char *last) {
    BaptismFields f = list[at].fields();
    f.priest = baptisms::Priest(QStringLiteral("ks."), QStringLiteral("Jan"), QString::fromUtf8(last));
    f.updatedAt = f.updatedAt.addSecs(1);
    list[at] = Baptism(f);
  };
  minister(0, "Wójcik");
  minister(1, "Nowak");
  minister(2, "Wójcik");
  struct Step {
    const char *name;
    const char *officiant;
    std::function<void()> edit;
  };
  // Traced through: "wójcik" first keeps 3/2024 and 2/2024; once the first row's minister is Nowak
  // only 2/2024 is left; once the second row's minister is Wójcik the list is 2/2024, 1/2024. The
  // filter "nowak" then shows 3/2024, and returning to "wójcik" must bring back the former pair
  // without any edit in between.
  const std::vector<Step> steps = {
      {"first event", "wójcik", [] {}},
      {"a name changed in place", "wójcik",
       [&] {
         BaptismFields f = list[2].fields();
         f.baptizedLastName = "Zającówna";
         f.updatedAt = f.updatedAt.addSecs(1);
         list[2] = Baptism(f);
       }},
      {"an edit that leaves the filter", "wójcik", [&] { minister(0, "Nowak"); }},
      {"an edit that joins it", "wójcik", [&] { minister(1, "Wójcik"); }},
      {"another filter over the same rows", "nowak", [] {}},
      {"the first filter again", "wójcik", [] {}},
  };
  for (const auto &step : steps) {
    step.edit();
    const BaptismFilterParams params{std::nullopt, std::nullopt, QString::fromUtf8(step.officiant)};
    // A new predicate is built in each step, and two callables cannot be compared for equality.
    // The key made from the parameters is what tells apply whether this filter equals the last
    // one, so the key and the predicate must come from the same parameters.
    const auto filter = BaptismNotifier::filterPredicate(params);
    const auto shown =
        RegisterListQuery::apply<Baptism>(d, list, filter, QString(), RegisterListQuery::FilterKey::of(params));
    const auto fresh = RegisterListQuery::sort(d, RegisterListQuery::narrow<Baptism>(d, list, filter, QString()));
    EXPECT_EQ(acts(shown.rows), acts(fresh)) << step.name;
    EXPECT_EQ(shown.fingerprint, RegisterListQuery::fingerprint(d, fresh)) << step.name;
  }
}

// A list's fingerprint decides whether it counts as changed, so whatever can change in a stored
// record without moving its time needs its own place in it. Here these are the sync flag and the
// revision.
TEST(RegisterListQuery, FingerprintChangesWithTheSyncFlagAndTheRevisionWithinOneSecond) {
  auto list = rows({{"1/2024", "A", "2024-03-10T10:00:00"}});
  const QString before = BaptismNotifier::computeBaptismsHash(list);
  // The exact form is pinned for one row: id, sync flag, update time in milliseconds and revision,
  // joined by colons. A fresh record is unsynced and has revision 0, hence "false" and the ending
  // ":0".
  EXPECT_EQ(before, QStringLiteral("id0:false:") + QString::number(list[0].updatedAt().toMSecsSinceEpoch()) + ":0");
  list[0] = list[0].copyWith({.isSynced = true});
  const QString synced = BaptismNotifier::computeBaptismsHash(list);
  EXPECT_NE(synced, before);
  // A received change stored within the same second: only the revision moves.
  BaptismFields f = list[0].fields();
  f.revision = 1;
  list[0] = Baptism(f);
  EXPECT_NE(BaptismNotifier::computeBaptismsHash(list), synced);
  EXPECT_EQ(list[0].copyWith({}).revision(), 1) << "a copy keeps the revision";
  // An empty list gives an empty text. QString compares null and empty as equal, so either would
  // pass here.
  EXPECT_EQ(BaptismNotifier::computeBaptismsHash({}), QString());
}

// The model owns no rows: it pulls them through callbacks from two vectors that the test edits
// behind its back. The stamps play the part of the content's version, so a new stamp under an
// unchanged id means the same entry with other content.
TEST(RegisterTable, AChangeOfOneRowRepaintsThatRowAndASelectionOnlyItsRows) {
  std::vector<QString> ids = {"a", "b", "c"};
  std::vector<QString> stamps = {"1", "1", "1"};
  RegisterTableModel model;
  model.setHeaders({"A", "B", "Akcje"});
  RegisterTableSource source;
  source.count = [&] { return int(ids.size()); };
  source.id = [&](int r) { return ids[std::size_t(r)]; };
  source.fingerprint = [&](int r) { return stamps[std::size_t(r)]; };
  source.text = [&](int r, int c) { return ids[std::size_t(r)] + QString::number(c); };
  model.setSource(source);
  // The spies are attached after the source is set, so signals from that first fill are not
  // counted below.
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

  stamps[1] = "2";
  model.refresh();
  ASSERT_EQ(changed.count(), 1);
  // The two arguments of dataChanged are the top left and bottom right cells. Both being in row 1
  // proves that the repainted range does not reach the neighbours.
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
  EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 1);
  EXPECT_EQ(reset.count(), 0);

  changed.clear();
  // Nothing was selected before, so the one row whose look changes is c in row 2. Its selection is
  // then read back through the model's own role, in the first column.
  model.setSelectedIds({"c"});
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 2);
  EXPECT_TRUE(model.data(model.index(2, 0), RegisterTableModel::kSelectedRole).toBool());

  // With b gone the ids no longer match row for row, so repainting single rows would be wrong and
  // the model resets once. The stamps may stay three long, since rows at or past the count are not
  // read.
  ids = {"a", "c"};  // another list: a reset
  model.refresh();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowCount(), 2);
}

// A page that counts its changes is read only when the count moved: a
// refresh for a change elsewhere (a keystroke, a loading state) reads no row.
TEST(RegisterTable, ASourceWithAGenerationIsReadOnlyWhenItMoved) {
  std::vector<QString> ids = {"a", "b", "c"};
  std::vector<QString> stamps = {"1", "1", "1"};
  quint64 generation = 1;
  // Counts the calls of the id callback, as a measure of whether a refresh touched the rows at
  // all.
  int reads = 0;
  RegisterTableModel model;
  model.setHeaders({"A", "Akcje"});
  RegisterTableSource source;
  source.count = [&] { return int(ids.size()); };
  source.id = [&](int r) {
    ++reads;
    return ids[std::size_t(r)];
  };
  source.fingerprint = [&](int r) { return stamps[std::size_t(r)]; };
  source.text = [&](int r, int) { return ids[std::size_t(r)]; };
  source.generation = [&] { return generation; };
  model.setSource(source);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

  // Setting the source has already read the ids, so the counter starts again here and covers the
  // refreshes alone.
  reads = 0;
  // The content changes but the generation stays at 1, so the refresh must trust the generation
  // and not notice. The duty lies with the page: it has to raise its generation with each change,
  // or the table keeps showing the old content.
  stamps[1] = "2";
  model.refresh();
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(changed.count(), 0) << "the page said nothing changed";
  ++generation;
  model.refresh();
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);

  // The same entries in another order still count as another list. After the reset the lookup by
  // id must be rebuilt too: a moves from row 0 to row 1, and b, which left, gives -1. The
  // selection below depends on that lookup.
  ids = {"c", "a"};
  ++generation;
  model.refresh();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowOf("a"), 1) << "the rows by id follow a reset";
  EXPECT_EQ(model.rowOf("b"), -1);
  model.setSelectedIds({"a"});
  EXPECT_TRUE(model.data(model.index(1, 0), RegisterTableModel::kSelectedRole).toBool());
}

// A page that knows which rows an event changed has only those read; a
// stale or wrong answer (another generation, a row of another entry) falls
// back to reading every row, so no change is ever missed.
TEST(RegisterTable, ChangedRowsFromThePageAreReadAloneAndAWrongAnswerReadsAll) {
  std::vector<QString> ids = {"a", "b", "c", "d"};
  std::vector<QString> stamps = {"1", "1", "1", "1"};
  quint64 generation = 1;
  // The generation from which the page knows its changes. While it is empty it equals no number,
  // so changedSince answers with nullopt and the model has to compare each row itself.
  std::optional<quint64> knownFrom;
  std::vector<int> told;
  std::vector<int> fingerprintReads;
  RegisterTableModel model;
  model.setHeaders({"A", "Akcje"});
  RegisterTableSource source;
  source.count = [&] { return int(ids.size()); };
  source.id = [&](int r) { return ids[std::size_t(r)]; };
  source.fingerprint = [&](int r) {
    // Notes which rows had their content compared, so the tests below can tell a targeted read
    // from a full one.
    fingerprintReads.push_back(r);
    return stamps[std::size_t(r)];
  };
  source.text = [&](int r, int) { return ids[std::size_t(r)]; };
  source.generation = [&] { return generation; };
  source.changedSince = [&](quint64 since) -> std::optional<std::vector<int>> {
    if (knownFrom != since) return std::nullopt;
    return told;
  };
  model.setSource(source);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  // Acts as a page handling one event: it remembers the generation the model last saw, raises it,
  // and names the changed rows. The first step goes from 1 to 2 with knownFrom at 1, so the
  // model's question about 1 is answered. The records of reads and signals are cleared before the
  // refresh, so they cover this event alone.
  const auto step = [&](std::vector<int> rows) {
    knownFrom = generation++;
    told = std::move(rows);
    fingerprintReads.clear();
    changed.clear();
    model.refresh();
  };

  stamps[2] = "2";
  step({2});
  EXPECT_EQ(fingerprintReads, std::vector<int>({2}));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 2);
  EXPECT_EQ(model.lastChangedRowCount(), 1);

  // The page knew a change between other generations only: every row is compared.
  stamps[0] = "2";
  // The generation is 2 here, so the page claims to know changes from 7 while the model asks about
  // 2. It gets no answer, compares all four rows and still finds the change in row 0.
  knownFrom = generation + 5;
  ++generation;
  fingerprintReads.clear();
  changed.clear();
  model.refresh();
  EXPECT_EQ(fingerprintReads.size(), 4u);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);

  // A told row that holds another entry now: the rows are read again, and reset.
  ids[3] = "e";
  step({3});
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowOf("e"), 3);
  EXPECT_EQ(model.rowOf("d"), -1);

  // Another length than the model holds is never taken from the page.
  ids.push_back("f");
  // The stamps have to grow together with the ids, because reading all five rows asks for the
  // fifth stamp as well. The page then names no changed row, which alone would suggest that
  // nothing happened; the new length must outweigh it.
  stamps.push_back("1");
  step({});
  EXPECT_EQ(reset.count(), 2);
  EXPECT_EQ(model.rowCount(), 5);
}

// What a page tells its table: the places whose entry is not the same one,
// known only from the generation just before and for a few of them.
TEST(RegisterTable, ChangesKnowTheReplacedEntriesOfTheLastStepOnly) {
  auto list = rows({{"1/2024", "A", "2024-01-01T10:00:00"},
                    {"2/2024", "B", "2024-01-02T10:00:00"},
                    {"3/2024", "C", "2024-01-03T10:00:00"}});
  RegisterTableChanges changes;
  std::vector<Baptism> next = list;  // copies share their records
  next[1] = next[1].copyWith({.baptizedLastName = QStringLiteral("Bis")});
  // Takes the list before and after an event, moves the generation on and notes the places whose
  // record is another one. Only the second entry was rebuilt, so the step leading to the
  // generation read below is known as row 1. Asking from the current generation gives no answer,
  // as no step starts there yet.
  changes.next(list, next);
  const quint64 at = changes.generation();
  EXPECT_EQ(changes.since(at - 1), std::optional<std::vector<int>>(std::vector<int>{1}));
  EXPECT_EQ(changes.since(at), std::nullopt);
  std::vector<Baptism> same = next;
  same[0] = Baptism(next[0].fields());  // equal values, another record: read again
  changes.next(next, same);
  EXPECT_EQ(changes.since(at), std::optional<std::vector<int>>(std::vector<int>{0}));
  EXPECT_EQ(changes.since(at - 1), std::nullopt) << "an older generation is not known";
  // A list that lost its last row cannot be described by changed places, so the step stays unknown
  // and the table has to read everything.
  changes.next(same, std::vector<Baptism>(same.begin(), same.begin() + 2));
  EXPECT_EQ(changes.since(changes.generation() - 1), std::nullopt) << "a shorter list";
  std::vector<Baptism> many, renamed;
  // The loop runs up to and including the limit, which gives one row too many, with the three
  // entries repeated in turn. Each row is then copied into a record of its own, so all of them
  // count as replaced.
  for (std::size_t i = 0; i <= RegisterTableChanges::kMostRows; ++i) many.push_back(list[i % list.size()]);
  for (const auto &b : many) renamed.push_back(b.copyWith({}));
  changes.next(many, renamed);
  EXPECT_EQ(changes.since(changes.generation() - 1), std::nullopt) << "too many to read alone";

  // The page's records of an event keep those of the shared entries.
  const RegisterRecords records = registerRecordsOf(list);
  // The first argument is the list the old records were made from, which lets entries be compared
  // place by place. Unchanged ones keep their handle and the changed one gets a new handle, so
  // work grows with the change and not with the list.
  const RegisterRecords after = registerRecordsAfter(list, records, next);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_TRUE(sharesHandle(after[0], records[0]));
  EXPECT_FALSE(sharesHandle(after[1], records[1]));
  EXPECT_EQ(after[1].as<Baptism>().baptizedLastName(), QStringLiteral("Bis"));
  EXPECT_TRUE(sharesHandle(after[2], records[2]));
}

TEST(RegisterTable, MeasuresFollowTheWindowClass) {
  // These are fixed numbers that layouts build on, not lower limits of a range. With the flag off,
  // six columns ask for 7 * 80 + 32 = 592 pixels; the flag also picks the row height, 56 when set
  // and 60 when not.
  EXPECT_EQ(SacramentDataTable::minimumTableWidth(7, true), 664);
  EXPECT_EQ(SacramentDataTable::minimumTableWidth(6, false), 7 * 80 + 32);
  EXPECT_EQ(SacramentDataTable::rowHeight(true), 56);
  EXPECT_EQ(SacramentDataTable::rowHeight(false), 60);
}

// The page loads in steps, and scrolling emits many value changes near the bottom. One request per
// list length is the rule; without it each small scroll would ask for the same rows again.
TEST(RegisterTable, LoadMoreIsAskedOnceNearTheEndUntilTheLengthChanges) {
  std::vector<QString> ids;
  for (int i = 0; i < 200; ++i) ids.push_back(QString::number(i));
  int asked = 0;
  SacramentDataTable::Params p;
  p.headers = {"A", "Akcje"};
  p.source.count = [&] { return int(ids.size()); };
  p.source.id = [&](int r) { return ids[std::size_t(r)]; };
  p.source.text = [&](int r, int) { return ids[std::size_t(r)]; };
  p.onLoadMore = [&] { ++asked; };
  SacramentDataTable table(p);
  table.resize(900, 500);
  table.show();
  table.setState(true, {}, false);
  // Runs the pending layout so that the scroll bar has its real range. At the top of 200 rows the
  // end is far away, so nothing may be asked yet.
  QCoreApplication::processEvents();
  EXPECT_EQ(asked, 0);
  QScrollBar *bar = table.view()->verticalScrollBar();
  // Two moves, both close to the end of the same 200 rows, must add up to a single request.
  bar->setValue(bar->maximum() - 100);
  bar->setValue(bar->maximum());
  EXPECT_EQ(asked, 1);
  table.setState(true, {}, false);  // same length: no new request
  bar->setValue(bar->maximum() - 150);
  EXPECT_EQ(asked, 1);
  // Sixty more rows arrive, as after a finished load. The length differs from the one asked for,
  // which allows the next request once the end is reached again.
  for (int i = 200; i < 260; ++i) ids.push_back(QString::number(i));
  table.setState(true, {}, false);
  bar->setValue(bar->maximum());
  EXPECT_EQ(asked, 2);
  // Only visible rows are ever painted: the view asks the model for a screenful, not 260 rows.
  EXPECT_LT(table.view()->rowAt(table.view()->viewport()->height() - 1) - table.view()->rowAt(0), 20);
}

namespace {

// Counts the paints of a widget.
struct PaintCount : QObject {
  int paints = 0;
  // Returning false passes each event on, so the watched widget still paints; the filter merely
  // counts.
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

TEST(RegisterTable, OtherRowsAreDrawnOnceNotAgainByTheViewsLaterLayout) {
  // A search's answer of other households resets the model: the view's own
  // delayed layout after it once repainted every visible row a second time.
  std::vector<QString> ids;
  for (int i = 0; i < 300; ++i) ids.push_back(QStringLiteral("a%1").arg(i));
  SacramentDataTable::Params p;
  p.headers = {"A", "B", "Akcje"};
  p.source.count = [&] { return int(ids.size()); };
  p.source.id = [&](int r) { return ids[std::size_t(r)]; };
  p.source.text = [&](int r, int c) { return ids[std::size_t(r)] + QString::number(c); };
  SacramentDataTable table(p);
  table.resize(900, 500);
  table.show();
  table.setState(false, {}, false);
  // The window's opening paints must be over before counting starts, or they would be taken for
  // paints of the new rows.
  TestInput::qWait(50);
  PaintCount count;
  // A table view draws its cells on its viewport, so a filter on the view itself would miss the
  // paints that matter.
  table.view()->viewport()->installEventFilter(&count);
  // The first round changes the length from 300 to 120 and the second goes back to 300. The size
  // is part of each id, so no id survives from one round to the next and both rounds replace the
  // whole list.
  for (const int size : {120, 300}) {
    ids.clear();
    for (int i = 0; i < size; ++i) ids.push_back(QStringLiteral("b%1-%2").arg(size).arg(i));
    count.paints = 0;
    table.setState(false, {}, false);
    EXPECT_TRUE(st::processEventsUntil([&] { return count.paints > 0; }));
    // The first paint ends the wait above, and a second one would come from a delayed layout
    // shortly after. Without this pause the count would be read while it is still 1 and the check
    // could not fail.
    TestInput::qWait(50);
    EXPECT_EQ(count.paints, 1) << size << " rows";
    EXPECT_EQ(table.model()->idAt(0), ids[0]);
  }
}

TEST(RegisterTable, ColumnTitlesAreReadableOnTheirHeaderUnderTheApplicationsLook) {
  // The application's palette fills the header sections with its dark blue; its style sheet's dark text
  // once stood on it.
  const sarvel::test::ScopedAppTheme look(lightTheme());
  SacramentDataTable::Params p;
  p.headers = {"Numer Aktu", "Ochrzczony", "Akcje"};
  p.source.count = [] { return 1; };
  p.source.id = [](int) { return QStringLiteral("a"); };
  p.source.text = [](int, int) { return QStringLiteral("1/2026"); };
  SacramentDataTable table(p);
  table.resize(900, 400);
  table.show();
  table.setState(true, {}, false);
  QCoreApplication::processEvents();
  QHeaderView *header = table.view()->horizontalHeader();
  const QImage shot = header->grab().toImage();
  // Section 0 has no title from the list, so section 1 shows the first header and section 2 the
  // second, hence the index minus one in the message. The contrast is measured in the drawn
  // picture, which catches a palette and a style sheet that disagree, where reading either one
  // alone would not.
  for (int section = 1; section <= 2; ++section) {
    const QRect r(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
    EXPECT_GE(sarvel::test::contrastInside(shot, r), 3.0) << p.headers[section - 1].toStdString();
  }
}

namespace {

// Three rows a, b, c; what the table reports is written down.
struct RowsTable {
  // The table's callbacks hold a pointer to this object and read the ids from it, so it has to
  // stay where it was built. Moving it would leave them pointing at the old place.
  std::vector<QString> ids{"a", "b", "c"};
  QSet<QString> selected;
  QStringList calls;
  std::unique_ptr<SacramentDataTable> table;

  RowsTable() {
    SacramentDataTable::Params p;
    p.headers = {"A", "B", "Akcje"};
    p.source.count = [this] { return int(ids.size()); };
    p.source.id = [this](int r) { return ids[std::size_t(r)]; };
    p.source.text = [this](int r, int c) { return ids[std::size_t(r)] + QString::number(c); };
    p.source.isBadge = [](int r, int c) { return r == 1 && c == 1; };
    // Plays the page's part: the table reports a wish to toggle, the owner changes its set and
    // hands the result back through setState. Removing returns false when the id was not there,
    // and then it is inserted. The table pointer is still empty when this is written, which is
    // fine because it runs on a click.
    p.onToggleSelect = [this](int r) {
      calls << "toggle:" + ids[std::size_t(r)];
      const QString id = ids[std::size_t(r)];
      if (!selected.remove(id)) selected.insert(id);
      table->setState(false, selected, false);
    };
    p.onRowAction = [this](int r, RegisterRowAction a) {
      // The action's numeric value is the index here, so the names must stand in the order of the
      // enum; a reordered enum would make the recorded calls lie.
      static const char *names[] = {"preview", "edit", "print", "export", "delete"};
      calls << QString::fromLatin1(names[int(a)]) + ":" + ids[std::size_t(r)];
    };
    table = std::make_unique<SacramentDataTable>(p);
    table->resize(900, 400);
    table->show();
    table->setState(false, {}, false);
    QCoreApplication::processEvents();
  }
  QWidget *viewport() const { return table->view()->viewport(); }
  // The result is in viewport coordinates, so events using it must be sent to the viewport and not
  // to the table. It needs the layout to have run, which the constructor's event processing takes
  // care of.
  QPoint cellCentre(int row, int column) const {
    return table->view()->visualRect(table->model()->index(row, column)).center();
  }
  // The pointer moves over a row, as the view's mouse tracking reports it.
  void hover(int row) const {
    // No button is down, so this counts as hovering and not as a drag. The point lies in column 1,
    // away from the row's checkbox and buttons. Sending the event directly delivers it before the
    // call returns, so the row's controls can be looked up right after it.
    QMouseEvent move(QEvent::MouseMove, QPointF(cellCentre(row, 1)), viewport()->mapToGlobal(QPointF(cellCentre(row, 1))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &move);
  }
  // The live buttons belong to the hovered row, so without one the answer is null. Look a button
  // up again after the pointer moves instead of keeping the pointer.
  QToolButton *button(const char *name) const {
    RecordsRowActions *actions = table->hoveredRowActions();
    return actions ? actions->findChild<QToolButton *>(QString::fromLatin1(name)) : nullptr;
  }
};

// The menu may appear only after events have run, so the search is repeated until it is found; if
// it does not appear in time the result is null. It takes the first match by name, so an earlier
// menu has to be gone first.
RecordsMenuPopup *openedRowMenu(QWidget *root) {
  RecordsMenuPopup *menu = nullptr;
  st::processEventsUntil([&] { return (menu = root->findChild<RecordsMenuPopup *>("recordsMenuPopup")) != nullptr; });
  return menu;
}

// How many pixels of the picture are drawn in about this colour.
int pixelsOfColour(const QPixmap &picture, const QColor &colour) {
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 0 && std::abs(c.red() - colour.red()) < 12 && std::abs(c.green() - colour.green()) < 12 &&
          std::abs(c.blue() - colour.blue()) < 12)
        ++n;
    }
  return n;
}

}  // namespace

TEST(RegisterTable, TheRowUnderThePointerCarriesTheSharedCheckboxAndRowButtons) {
  RowsTable t;
  EXPECT_EQ(t.table->hoveredRowCheckbox(), nullptr) << "no row is under the pointer yet";
  t.hover(1);
  RecordsSelectionCheckbox *box = t.table->hoveredRowCheckbox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->toolTip(), QStringLiteral("Zaznacz wpis"));
  EXPECT_TRUE(t.viewport()->rect().contains(box->geometry().center()));
  EXPECT_EQ(t.table->view()->rowAt(box->geometry().center().y()), 1);
  ASSERT_NE(t.button("rowEdit"), nullptr);
  EXPECT_EQ(t.button("rowEdit")->toolTip(), QStringLiteral("Edytuj"));
  EXPECT_EQ(t.button("rowPrint")->toolTip(), QStringLiteral("Drukuj"));
  EXPECT_EQ(t.button("rowMore")->toolTip(), QStringLiteral("Więcej"));

  // Ticking: the page's new value comes back, the box bounces and says it unticks now.
  box->click();
  EXPECT_EQ(t.calls, QStringList{"toggle:b"});
  EXPECT_EQ(box->toolTip(), QStringLiteral("Odznacz wpis"));
  EXPECT_TRUE(box->isBouncing());
  // Another row and back: a row shown ticked does not bounce.
  t.hover(2);
  EXPECT_FALSE(t.table->hoveredRowCheckbox()->value());
  t.hover(1);
  EXPECT_TRUE(t.table->hoveredRowCheckbox()->value());
  EXPECT_FALSE(t.table->hoveredRowCheckbox()->isBouncing());

  // Forgets the toggle, so the final list holds just what the buttons and the menu report. Opening
  // the menu adds no entry of its own.
  t.calls.clear();
  t.button("rowEdit")->click();
  t.button("rowPrint")->click();
  t.button("rowMore")->click();
  RecordsMenuPopup *menu = openedRowMenu(t.table.get());
  ASSERT_NE(menu, nullptr);
  // Preview, export, the divider and the red delete last.
  EXPECT_EQ(menu->layoutKeys(), (QStringList{"preview", "export", "", "delete"}));
  auto *remove = menu->findChild<QWidget *>("menuEntry_delete");
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(remove->findChild<QWidget *>("menuEntryText")->property("colour").toString(),
            currentTheme().scheme.error.name());
  menu->choose(QStringLiteral("delete"));
  EXPECT_EQ(t.calls, (QStringList{"edit:b", "print:b", "delete:b"}));
}

TEST(RegisterTable, AClickOnARowsMoreButtonOpensTheSharedMenuForThatRow) {
  RowsTable t;
  const QModelIndex actions = t.table->model()->index(0, t.table->model()->actionsColumn());
  // The action's rectangle is relative to its cell, so the cell's corner is added. Preview has no
  // button of its own in the row; its rectangle is where the "more" button is drawn, and a click
  // there opens the menu. No hover came first, so this hits the painted picture and not a live
  // button.
  const QPoint at = t.table->view()->visualRect(actions).topLeft() + t.table->actionRect(0, RegisterRowAction::preview).center();
  TestInput::mouseClick(t.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  RecordsMenuPopup *menu = openedRowMenu(t.table.get());
  ASSERT_NE(menu, nullptr);
  menu->choose(QStringLiteral("export"));
  // Ordinary event processing may leave an object that waits for deleteLater alive. The closed
  // menu would then still be found by name, and the next search could return it instead of the new
  // one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The row now carries its live buttons: the "more" one opens the same menu.
  ASSERT_EQ(t.table->hoveredRow(), 0);
  ASSERT_NE(t.button("rowMore"), nullptr);
  t.button("rowMore")->click();
  menu = openedRowMenu(t.table.get());
  ASSERT_NE(menu, nullptr);
  menu->choose(QStringLiteral("preview"));
  EXPECT_EQ(t.calls, (QStringList{"export:a", "preview:a"}));
  // The other rows keep the shared controls' look as pictures.
  const ColorScheme &s = currentTheme().scheme;
  EXPECT_GT(pixelsOfColour(t.table->checkboxPicture(true), s.primary), 100) << "a ticked box is filled";
  // Exactly zero is expected: the primary colour marks a ticked box, so a trace of it in an empty
  // one would confuse the two states.
  EXPECT_EQ(pixelsOfColour(t.table->checkboxPicture(false), s.primary), 0);
  EXPECT_GT(pixelsOfColour(t.table->rowActionsPicture(), s.primary), 20) << "the three icons are drawn";
  const QPixmap badge = t.table->badgePicture(QStringLiteral("Brak miejsca"));
  EXPECT_GT(pixelsOfColour(badge, StatusBadge::colorsFor(BadgeType::neutral).text), 10) << "the badge's label is drawn";
  // The longer label must give a wider badge, so its width follows the text. Sizes are compared
  // without the screen's scale factor.
  EXPECT_GT(badge.deviceIndependentSize().width(), t.table->badgePicture(QStringLiteral("Brak")).deviceIndependentSize().width());
}

TEST(SavedViewsFilterBar, NarrowWindowsGetOneDropDownAndWideOnesAScrollingRowOfCountedChips) {
  // The four presets cover both kinds: three with a count and one with none, which must show its
  // label with no number rather than a zero.
  const std::vector<SavedViewPreset> presets{{"all", "Wszystkie", {}, 4}, {"hasNotes", "Z notatkami", {}, 2},
                                             {"noNotes", "Bez notatek", {}, 2}, {"plain", "Bez liczby", {}, std::nullopt}};
  QStringList chosen;
  std::optional<int> chosenCount;
  QWidget window;
  window.resize(500, 200);
  // The handler gets the whole preset, so the test can note both the id and the count that the bar
  // held at the moment of the press.
  auto *bar = new SavedViewsFilterBar("hasNotes", presets, [&](const SavedViewPreset &p) {
    chosen << p.id;
    chosenCount = p.count;
  }, &window);
  bar->resize(480, SavedViewsFilterBar::kHeight);
  window.show();
  st::settleEvents();
  ASSERT_FALSE(bar->showsChips());
  QAbstractButton *button = bar->dropdownButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Z notatkami (2)"));
  EXPECT_EQ(button->toolTip(), QStringLiteral("Wybierz widok"));
  button->click();
  QMenu *menu = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (menu = bar->findChild<QMenu *>("presetMenu")) != nullptr; }));
  QStringList entries;
  for (QAction *a : menu->actions()) entries << a->objectName();
  EXPECT_EQ(entries, (QStringList{"preset_all", "preset_hasNotes", "preset_noNotes", "preset_plain"}));
  for (QAction *a : menu->actions())
    EXPECT_EQ(static_cast<QWidgetAction *>(a)->defaultWidget()->height(), SavedViewsFilterBar::kMenuRowHeight);
  // A click on an entry's row chooses it.
  QWidget *row = static_cast<QWidgetAction *>(menu->actions()[2])->defaultWidget();
  TestInput::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
  EXPECT_EQ(chosen, QStringList{"noNotes"});
  // An id no preset has shows the first; a preset without a count shows its label alone.
  bar->setPresets("nope", presets);
  EXPECT_EQ(bar->dropdownButton()->text(), QStringLiteral("Wszystkie (4)"));
  bar->setPresets("plain", presets);
  EXPECT_EQ(bar->dropdownButton()->text(), QStringLiteral("Bez liczby"));
  std::vector<SavedViewPreset> recounted = presets;
  recounted[3].count = 9;
  bar->setPresets("plain", recounted);
  EXPECT_EQ(bar->dropdownButton()->text(), QStringLiteral("Bez liczby (9)")) << "a new count alone";
  bar->setPresets("plain", presets);

  // Wide: a chip per preset with its count, in a row that scrolls to the chosen one.
  window.resize(1000, 200);
  std::vector<SavedViewPreset> many = presets;
  for (int i = 0; i < 12; ++i) many.push_back({QStringLiteral("x%1").arg(i), QStringLiteral("Widok numer %1").arg(i), {}, i});
  bar->setPresets("x11", many);
  bar->resize(400, SavedViewsFilterBar::kHeight);
  st::settleEvents();
  ASSERT_TRUE(bar->showsChips());
  ASSERT_NE(bar->chipRow(), nullptr);
  EXPECT_EQ(bar->chip("hasNotes")->text(), QStringLiteral("Z notatkami  2"));
  EXPECT_EQ(bar->chip("plain")->text(), QStringLiteral("Bez liczby"));
  EXPECT_TRUE(bar->chip("x11")->isChecked());
  EXPECT_FALSE(bar->chip("all")->isChecked());
  // Sixteen chips do not fit into 400 pixels, so the row has a range to scroll. The chosen x11 is
  // the last one, and the bar has to scroll away from the start to bring it into sight.
  QScrollBar *scroll = bar->chipRow()->horizontalScrollBar();
  EXPECT_GT(scroll->maximum(), 0) << "the chips are wider than the bar";
  EXPECT_TRUE(st::processEventsUntil([&] { return scroll->value() > 0; })) << "the chosen chip is scrolled into view";
  bar->chip("noNotes")->click();
  EXPECT_EQ(chosen, (QStringList{"noNotes", "noNotes"}));

  // New counts alone (a search's answer) keep the chips; a press hands the count as it stands.
  QAbstractButton *before = bar->chip("noNotes");
  many[2].count = 7;
  bar->setPresets("x11", many);
  EXPECT_EQ(bar->chip("noNotes"), before);
  EXPECT_EQ(bar->chip("noNotes")->text(), QStringLiteral("Bez notatek  7"));
  bar->chip("noNotes")->click();
  EXPECT_EQ(chosenCount, 7);
  // A list's loading state ("all" alone, no count yet) hides the other chips and keeps them; the answer
  // shows them again with its counts.
  QAbstractButton *all = bar->chip("all");
  bar->setPresets("x11", {{"all", "Wszystkie", {}, 0}});
  EXPECT_EQ(bar->chip("all"), all);
  EXPECT_EQ(all->text(), QStringLiteral("Wszystkie  0"));
  EXPECT_EQ(bar->chip("noNotes"), nullptr);
  EXPECT_FALSE(before->isVisible());
  // A copy takes the new count, so the first list keeps its 7; the last check of this test reads
  // that 7 again.
  std::vector<SavedViewPreset> answered = many;
  answered[2].count = 5;
  bar->setPresets("x11", answered);
  EXPECT_EQ(bar->chip("noNotes"), before);
  EXPECT_TRUE(before->isVisible());
  EXPECT_EQ(before->text(), QStringLiteral("Bez notatek  5"));
  {
    // A chip draws each of its looks once: a count that comes back shows as drawn, another one anew, as
    // a chip made for it shows it.
    st::settleEvents();
    const QImage five = before->grab().toImage();
    answered[2].count = 8;
    bar->setPresets("x11", answered);
    st::settleEvents();
    const QImage eight = before->grab().toImage();
    EXPECT_NE(eight, five);
    // The reference bar sits in the same window and so takes the chip form too. A chip made from
    // the start with 8 must look exactly like the one updated to 8, which shows that a reused
    // drawing leaves no remains of the old count.
    SavedViewsFilterBar fresh("x11", answered, {}, &window);
    fresh.resize(1000, SavedViewsFilterBar::kHeight);
    fresh.show();
    st::settleEvents();
    ASSERT_NE(fresh.chip("noNotes"), nullptr);
    EXPECT_EQ(fresh.chip("noNotes")->grab().toImage(), eight);
    // Going back to 5 must give the first picture again, pixel for pixel, even though another
    // count was drawn in between.
    answered[2].count = 5;
    bar->setPresets("x11", answered);
    st::settleEvents();
    EXPECT_EQ(before->grab().toImage(), five);
  }
  // Another label is another bar.
  many[2].label = QStringLiteral("Inne");
  // A changed label may alter the chip's width, so this is no mere recount. The chip is looked up
  // by id again instead of through the older pointer.
  bar->setPresets("x11", many);
  st::settleEvents();
  EXPECT_EQ(bar->chip("noNotes")->text(), QStringLiteral("Inne  7"));
}

TEST(BaptismCsv, ExportGuardsFormulaCellsButNeverHeadersAndTheTemplateIsUnguarded) {
  BaptismFields f = st::screenBaptismFields("id1", "p1", "1/2024");
  // Both values start with a sign that a spreadsheet would take for a formula. The apostrophe put
  // in front makes it plain text; the note also holds quotes, so the guarded value is quoted
  // afterwards and its inner quotes are doubled.
  f.notes = QStringLiteral("=HYPERLINK(\"x\")");
  f.baptizedFirstName = QStringLiteral("+48");
  f.priest = baptisms::Priest(std::nullopt, QStringLiteral("Jan"), QStringLiteral("Nowak"));
  f.mother = Parent("Ewa", "Kowalska", std::nullopt, std::nullopt, "", "");
  const QString csv = BaptismCsvDataSource::buildCsvString({Baptism(f)});
  const QStringList lines = csv.split("\r\n");
  // One header line and one record, split at the line ends, give two parts, so the file ends
  // without a line break. A trailing one would show up as a third, empty part.
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], BaptismCsvDataSource::headers().join(","));
  EXPECT_TRUE(lines[1].contains("'+48"));
  EXPECT_TRUE(lines[1].contains("\"'=HYPERLINK(\"\"x\"\")\""));
  // No title, no maiden name: empty cells.
  EXPECT_TRUE(lines[1].contains(",Jan,Nowak,,"));
  // No records still give a valid file with its header line, which can be filled in and imported.
  EXPECT_EQ(BaptismCsvDataSource::buildCsvString({}), BaptismCsvDataSource::headers().join(","));
  EXPECT_EQ(BaptismCsvDataSource::generateEmptyTemplate().split("\r\n").size(), 3);
  EXPECT_FALSE(BaptismCsvDataSource::generateEmptyTemplate().contains("'"));
}

TEST(BaptismCsv, APolishSpreadsheetFileReadsWithItsLettersInBothEncodings) {
  const QString text = QStringLiteral(
      "Numer Chrztu;Imię Ochrzczonego;Nazwisko Ochrzczonego;Data Chrztu;Notatki;Zesynchronizowane;Typ Związku Rodziców;"
      "Numer Metryki Urodzenia\r\n"
      "5/2024;Żaneta;Łęcka;15.01.2024;\"Pierwsza linia\r\ndruga linia\";1;CATHOLICMARRIAGE;USC-5\r\n"
      ";;;;;;;\r\n"
      "6/2024;Józef;Gęś;;;;;USC-6\r\n"
      "7/2024;Zofia;Ćwik;2024-02-10T12:00:00.000Z;;TAK;noMarriage;USC-7\r\n");
  QStringEncoder utf8(QStringEncoder::Utf8);
  QByteArray bom = QByteArray("\xEF\xBB\xBF") + QByteArray(utf8(text));
  QStringEncoder cp1250("windows-1250");
  // Not each Qt build can encode by this name. An invalid encoder leaves the bytes empty, and the
  // loop then runs over the UTF-8 file with its byte order mark alone.
  QByteArray windows = cp1250.isValid() ? QByteArray(cp1250(text)) : QByteArray();
  std::vector<QByteArray> files = {bom};
  if (!windows.isEmpty()) files.push_back(windows);
  for (const auto &bytes : files) {
    EXPECT_FALSE(RegisterCsvCodec::looksBinary(bytes));
    // A new capture for each file, so the warning looked for at the end cannot come from the
    // previous encoding.
    st::LogCapture log;
    const auto read = st::await(BaptismCsvDataSource::importBaptismsFromCsv("parish-x", UniversalFileReader::decodeText(bytes)));
    ASSERT_EQ(read.size(), 2u);  // the blank row skipped, the dateless row skipped with its line
    EXPECT_EQ(read[0].baptizedFirstName(), QStringLiteral("Żaneta"));
    EXPECT_EQ(read[0].baptizedLastName(), QStringLiteral("Łęcka"));
    EXPECT_EQ(read[0].notes(), QStringLiteral("Pierwsza linia\ndruga linia"));
    EXPECT_EQ(read[0].parishId(), QStringLiteral("parish-x"));
    // The cell spells the value in capitals, which matches no name, so the result is the married
    // type; the other row's exact "noMarriage" is recognised.
    EXPECT_EQ(read[0].parentsConnection(), ParentsConnectionType::married) << "names are compared with their case";
    EXPECT_EQ(read[1].parentsConnection(), ParentsConnectionType::noMarriage);
    EXPECT_EQ(read[1].baptizedLastName(), QStringLiteral("Ćwik"));
    // Whatever the file says, an imported record is a local change.
    EXPECT_FALSE(read[0].isSynced());
    EXPECT_FALSE(read[0].id().isEmpty());
    // The number counts records, with the header as 1: act 5/2024 is 2, the blank row 3 and the
    // dateless 6/2024 is 4. Text lines would give 5, because the note before it covers two.
    // Skipped blank rows must keep their number, or users would be sent to the wrong row.
    EXPECT_TRUE(log.contains("Błąd parsowania wiersza chrztu 4: "));
  }
}

TEST(BaptismCsv, HeadersAreComparedAfterNormalisationAndMissingOnesAreNamed) {
  // Case is ignored and an underscore stands for a space, so "data_chrztu" is taken as Data
  // Chrztu. The comma works as a separator here just as the semicolon did above.
  const QString lower = QStringLiteral(
      "numer chrztu,imię ochrzczonego,NAZWISKO OCHRZCZONEGO,data_chrztu,numer metryki urodzenia\r\n1/2024,Jan,Nowak,2024-01-01,U-1\r\n");
  EXPECT_EQ(BaptismCsvDataSource::parseCsvString(lower, "p").size(), 1u);
  try {
    BaptismCsvDataSource::parseCsvString("Numer Chrztu,Inne\r\n1/2024,x\r\n", "p");
    FAIL() << "missing headers accepted";
  } catch (const FormatException &e) {
    // Missing headers are named in their full spelling and in a fixed order, all at once. The
    // birth record's number is absent from this file too, yet it is not listed, so that column may
    // be left out.
    EXPECT_EQ(e.message(), QStringLiteral("Brakujące wymagane nagłówki w pliku CSV: Imię Ochrzczonego, "
                                          "Nazwisko Ochrzczonego, Data Chrztu"));
  }
  EXPECT_THROW(BaptismCsvDataSource::parseCsvString("Numer Chrztu\r\n", "p"), FormatException);
}

TEST(BaptismCsv, ANonTextFileIsRecognised) {
  // The length is passed because the bytes contain zeros: taken as a C string, the array would end
  // at the first of them.
  QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  EXPECT_TRUE(RegisterCsvCodec::looksBinary(png));
  EXPECT_FALSE(RegisterCsvCodec::looksBinary("a;b\r\n1;2\r\n"));
}

TEST(RegisterFormSupport, FlexibleDatesReadTheFourFormsAndNeverCarryOver) {
  struct Case {
    const char *text;
    const char *date;  // yyyy-MM-dd, or "" for none
    // The text to put back into the field: a date that was read is rewritten as dd.MM.yyyy, and
    // anything else is kept as typed, without the spaces around it.
    const char *display;
  } cases[] = {{"5.3.2024", "2024-03-05", "05.03.2024"},   {"2024-3-5T10:00:00", "2024-03-05", "05.03.2024"},
               {"05/03/2024", "2024-03-05", "05.03.2024"}, {"5-3-2024", "2024-03-05", "05.03.2024"},
               // No such day: no date, and the text stays as typed.
               {"31.02.2021", "", "31.02.2021"},           {"0.1.2021", "", "0.1.2021"},
               {"15.3.80", "1980-03-15", "15.03.1980"},    {"1980", "", "1980"},
               {"20240305", "2024-03-05", "05.03.2024"},   {" wczoraj ", "", "wczoraj"},
               {"", "", ""}};
  for (const auto &c : cases) {
    const auto r = RegisterFormSupport::parseFlexibleDate(QString::fromUtf8(c.text));
    // A missing date becomes an empty text, so one comparison covers both outcomes without
    // touching an empty optional.
    EXPECT_EQ(r.date ? r.date->date().toString("yyyy-MM-dd") : QString(), QString::fromUtf8(c.date)) << c.text;
    EXPECT_EQ(r.display, QString::fromUtf8(c.display)) << c.text;
  }
}

TEST(MinisterChoice, ListOrderMatchingAndSplitting) {
  // The flag marks the parish priest. He comes first in the sorted list although Adam Zet was
  // given first, his item text says so, and he is the default even when the list is not sorted.
  const std::vector<MinisterOption> two = {{"1", "Adam", "Zet", std::nullopt, false}, {"2", "Piotr", "Nowak", std::nullopt, true}};
  const auto sorted = MinisterChoice::sorted(two);
  EXPECT_EQ(sorted.front().id, "2");
  EXPECT_EQ(MinisterChoice::itemText(sorted.front()), QStringLiteral("Piotr Nowak (proboszcz)"));
  EXPECT_EQ(MinisterChoice::defaultPriest(two)->id, "2");

  // Names are compared without regard to case, so both namesakes fit and the title decides: "ks."
  // picks the second. In the next list neither has that title, and the first of the two is taken
  // rather than none. Without a first name there is no match at all.
  const std::vector<MinisterOption> titled = {{"o", "Jan", "Nowak", "o.", false}, {"k", "Jan", "Nowak", "ks.", false}};
  EXPECT_EQ(MinisterChoice::matchPriest(titled, "jan", "NOWAK", "ks.")->id, "k");
  const std::vector<MinisterOption> others = {{"o", "Jan", "Nowak", "o.", false}, {"b", "Jan", "Nowak", "bp", false}};
  EXPECT_EQ(MinisterChoice::matchPriest(others, "Jan", "Nowak", "ks.")->id, "o");
  EXPECT_FALSE(MinisterChoice::matchPriest(others, "", "Nowak", std::nullopt));

  struct Split {
    // After a known title the first word is the first name and all the rest is the last name, so
    // "Jan Paweł Nowak" gives Jan and Paweł Nowak. The title keeps its typed case. A single word
    // becomes the first name, even when it is a title, because a title needs a name behind it.
    const char *text, *title, *first, *last;
  } splits[] = {{"o. Jan Paweł Nowak", "o.", "Jan", "Paweł Nowak"}, {"Kowalski", "", "Kowalski", ""},
                {"KS. Piotr Nowak", "KS.", "Piotr", "Nowak"},      {"ksiądz", "", "ksiądz", ""}};
  for (const auto &s : splits)
    EXPECT_EQ(MinisterChoice::parsePriestNameAndTitle(QString::fromUtf8(s.text)),
              (ParsedMinister{QString::fromUtf8(s.title), QString::fromUtf8(s.first), QString::fromUtf8(s.last)}))
        << s.text;

  const std::vector<MinisterOption> parish = {{"1", "Jan", "Kowalski", "ks.", false}, {"2", "Adam", "Nowak", "ks.", true}};
  // Free text is matched more loosely: a title and a last name are enough when one person has that
  // name, and the two names may come in either order.
  EXPECT_EQ(MinisterChoice::findMatchingPriest("ksiądz Nowak", parish)->id, "2");
  EXPECT_EQ(MinisterChoice::findMatchingPriest("ks. Kowalski Jan", parish)->id, "1");
  const std::vector<MinisterOption> same = {{"1", "Jan", "Nowak", std::nullopt, false}, {"2", "Adam", "Nowak", std::nullopt, false}};
  // Two people named Nowak fit equally well, so no one is chosen; a wrong minister in a record
  // would be worse than an empty choice. A title with no name gives nothing either.
  EXPECT_FALSE(MinisterChoice::findMatchingPriest("ksiądz Nowak", same));
  EXPECT_FALSE(MinisterChoice::findMatchingPriest("ks.", parish));

  // The parts are trimmed and joined with commas, except that the postal code and the city share
  // one part. Empty parts leave neither a comma nor a space behind, as the city on its own shows.
  EXPECT_EQ(MinisterChoice::formatParish(" Parafia św. Anny ", "ul. Długa 1", "30-001", "Kraków"),
            QStringLiteral("Parafia św. Anny, ul. Długa 1, 30-001 Kraków"));
  EXPECT_EQ(MinisterChoice::formatParish("", "", "", "Kraków"), QStringLiteral("Kraków"));
}

TEST(RegisterPageTexts, LanguageByCodeAndTheTableHeaderSets) {
  using T = ZizovoruzI18n::SacramentType;
  // German gets the Polish title and French its own, so a language without texts falls back to
  // Polish instead of showing nothing.
  EXPECT_EQ(ZizovoruzI18n::title(QLocale("de"), T::baptisms), QStringLiteral("Chrzty"));
  EXPECT_EQ(ZizovoruzI18n::title(QLocale("fr"), T::confirmations), QStringLiteral("Confirmations"));
  // Tables are built from these lists, so their lengths fix the number of columns: 6 for baptisms,
  // 7 for marriages and 4 for families. With the last argument true, confirmations and baptisms
  // share the same set.
  EXPECT_EQ(ZizovoruzI18n::tableHeaders(QLocale("pl"), T::baptisms, false).size(), 6);
  EXPECT_EQ(ZizovoruzI18n::tableHeaders(QLocale("pl"), T::marriages, false).size(), 7);
  EXPECT_EQ(ZizovoruzI18n::tableHeaders(QLocale("pl"), T::families, false).size(), 4);
  EXPECT_EQ(ZizovoruzI18n::tableHeaders(QLocale("en"), T::confirmations, true),
            ZizovoruzI18n::tableHeaders(QLocale("en"), T::baptisms, true));
  EXPECT_EQ(ZizovoruzI18n::emptyTitle(QLocale("it"), T::families, true),
            QStringLiteral("Nessun atto corrispondente trovato"));
  // The same fallback as in the bar, checked without a widget: an unknown id shows the first
  // preset with its count.
  EXPECT_EQ(SavedViewsFilterBar::dropdownText("nope", {{"all", "Wszystkie", {}, 4}, {"x", "X", {}, 1}}),
            QStringLiteral("Wszystkie (4)"));
}
