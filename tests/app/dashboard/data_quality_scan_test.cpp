// The scan of one parish: which rows raise which findings, in which order,
// and the score they give.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/dashboard/data_quality_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The flag is the only field set, since the score cases vary nothing else about a finding. The
// remaining fields keep their defaults, so these findings suit dataQualityScore but carry no id
// that findIssue could look up.
DataQualityIssue issueOf(bool autoFix) {
  DataQualityIssue i;
  i.isAutoFixable = autoFix;
  return i;
}

// The fixable findings come first and the others after them, so issues(3, 2) gives five entries
// with true, true, true, false, false. Two zeros give an empty list, which is how the full-mark
// case of 10 records is built.
QList<DataQualityIssue> issues(int autoFix, int other) {
  QList<DataQualityIssue> out;
  for (int i = 0; i < autoFix; ++i) out << issueOf(true);
  for (int i = 0; i < other; ++i) out << issueOf(false);
  return out;
}

// The table pins both ends of the scale and the way findings are set against the number of
// records. With no records the score is 100.0 even though three findings are passed, so the empty
// count needs its own answer and must not lead to a division by zero. One finding among 1000
// records costs 0.5, while twenty among 10 records bring the score to 40.0. EXPECT_DOUBLE_EQ
// tolerates only 4 ULPs, so the function has to return the one-decimal value itself, such as 89.3,
// and not something merely close to it.
TEST(DataQualityScore, WeighsFindingsPerRecordWithinItsBounds) {
  struct Case {
    int records, autoFix, other;
    double score;
  };
  for (const Case c : {Case{0, 3, 0, 100.0}, Case{10, 0, 0, 100.0}, Case{10, 0, 1, 89.3}, Case{1000, 1, 0, 99.5},
                       Case{10, 20, 0, 40.0}, Case{100, 5, 5, 92.0}, Case{40, 3, 2, 90.7}})
    EXPECT_DOUBLE_EQ(dataQualityScore(c.records, issues(c.autoFix, c.other)), c.score)
        << c.records << " records, " << c.autoFix << "+" << c.other;
}

// GoogleTest builds a new fixture object for each TEST_F, so each test begins with its own
// database. That is why ids such as b1 and f1 can be reused from one test to the next without
// clashing.
class DataQualityScan : public ::testing::Test {
 protected:
  DataQualityDatabase local;
};

// The same database is scanned twice, before and after rows are added, so the second report also
// shows that the scan reads the current rows. One baptism and one household make the count of 2; a
// household without members adds only itself. Columns the family row leaves out, such as the
// street and the postal code, must not raise findings.
TEST_F(DataQualityScan, AnEmptyOrTidyParishScoresFullMarks) {
  auto report = local.scan();
  EXPECT_EQ(report.recordsScanned, 0);
  EXPECT_TRUE(report.issues.isEmpty());
  EXPECT_DOUBLE_EQ(report.score, 100.0);
  local.baptism("b1", "1/2024", "Jan", "Kowalski");
  local.add("families", {{"id", QStringLiteral("f1")}, {"family_name", QStringLiteral("Kowalscy")},
                         {"address_city", QStringLiteral("Nowa Wieś")}});
  report = local.scan();
  EXPECT_EQ(report.recordsScanned, 2);
  EXPECT_TRUE(report.issues.isEmpty()) << idsOf(report).join(", ").toStdString();
  EXPECT_DOUBLE_EQ(report.score, 100.0);
}

TEST_F(DataQualityScan, HouseholdsAndTheirMembers) {
  local.add("families", {{"id", QStringLiteral("f1")},
                         {"family_name", QStringLiteral("kowalscy")},
                         {"address_city", QStringLiteral("Krakow")},
                         {"address_postal_code", QStringLiteral("00950")},
                         {"address_street", QStringLiteral("ulica mickiewicza 5")}});
  // This household has no name, which raises no finding of its own but changes its label to the
  // first six characters of the id: x1b2c3d4-e5 is shown as x1b2c3. The blank after the city is
  // enough for a finding. The postal code ends in the letter O instead of a zero, and the expected
  // list has no postal finding for it, so the scan must not turn it into a guessed code.
  local.add("families", {{"id", QStringLiteral("x1b2c3d4-e5")},
                         {"address_city", QStringLiteral("Kraków ")},
                         {"address_postal_code", QStringLiteral("00-95O")}});
  local.add("families", {{"id", QStringLiteral("gone")}, {"is_deleted", qint64(1)}});
  local.add("families", {{"id", QStringLiteral("other")}}, QStringLiteral("p2"));
  // The contact is optional so that a member without one gets no contact_info column at all, which
  // is a different input from an empty string. The texts go through fromUtf8 because the names
  // hold Polish letters.
  auto member = [&](const char *id, const char *family, const char *first, const char *last,
                    std::optional<QString> contact = std::nullopt) {
    RowValues v{{"id", QString::fromUtf8(id)},
                {"family_id", QString::fromUtf8(family)},
                {"first_name", QString::fromUtf8(first)},
                {"last_name", QString::fromUtf8(last)}};
    if (contact) v.emplace_back(QStringLiteral("contact_info"), *contact);
    local.add("family_members", v);
  };
  // Members m1 and m2 differ in the case of the first name and in Ł against L, yet have to be
  // paired as duplicates, so the comparison ignores both. The e-mail address of m2 is left alone
  // where the phone number of m1 is rewritten. The two rows named Anna with an empty last name
  // must not be paired, because half a name is not enough to call two people the same. m7 and m8
  // bear the name of m1 but belong to households outside this scan.
  member("m1", "f1", "Jan", "Łukasik", QStringLiteral("601 234 567"));
  member("m2", "f1", "jan", "Lukasik", QStringLiteral("jan@example.org"));
  member("m3", "f1", "Piotr", "Łukasik");
  member("m4", "f1", "   ", "Nowak");
  member("m5", "f1", "Anna", "");
  member("m6", "f1", "Anna", "");
  member("m7", "gone", "jan", "łukasik");
  member("m8", "other", "jan", "łukasik");

  const auto report = local.scan();
  // Families: f1, the nameless one; members of the deleted and of the other
  // parish's household are neither checked nor counted.
  EXPECT_EQ(report.recordsScanned, 2 + 6);
  QStringList ids = idsOf(report);
  // Order is checked on the list as the scan returned it, and only then is the list sorted to
  // compare the full set of ids. Within f1 the city comes before the postal code and the street
  // before the family name. The duplicate pair is last because it comes after the findings of the
  // rows themselves.
  EXPECT_LT(ids.indexOf("family_city_f1"), ids.indexOf("family_postal_f1"));
  EXPECT_LT(ids.indexOf("family_street_f1"), ids.indexOf("family_name_f1"));
  EXPECT_EQ(ids.last(), "dup_m1_m2");
  ids.sort();
  EXPECT_EQ(ids, QStringList({"dup_m1_m2", "family_city_f1", "family_city_x1b2c3d4-e5", "family_name_f1",
                              "family_postal_f1", "family_street_f1", "member_first_name_m2", "member_first_name_m4",
                              "member_phone_m1"}));
  const auto *city = findIssue(report, "family_city_f1");
  ASSERT_TRUE(city);
  EXPECT_EQ(city->currentSuggestion, QStringLiteral("Kraków"));
  EXPECT_TRUE(city->isAutoFixable);
  EXPECT_EQ(city->targetLabel, QStringLiteral("Rodzina kowalscy"));
  EXPECT_EQ(findIssue(report, "family_postal_f1")->currentSuggestion, QStringLiteral("00-950"));
  EXPECT_EQ(findIssue(report, "family_street_f1")->currentSuggestion, QStringLiteral("ul. Mickiewicza 5"));
  EXPECT_EQ(findIssue(report, "family_city_x1b2c3d4-e5")->targetLabel, QStringLiteral("Rodzina (ID: x1b2c3)"));
  EXPECT_EQ(findIssue(report, "member_phone_m1")->currentSuggestion, QStringLiteral("+48601234567"));
  // A first name made only of blanks is reported, but there is nothing to derive a correction
  // from, so the suggestion stays empty.
  EXPECT_EQ(findIssue(report, "member_first_name_m4")->currentSuggestion, QString());
  // The finding is attached to the later row of the pair, m2, while the suggestion names the
  // earlier one, m1, as the record to merge with. The label keeps both names as they were typed.
  // It must not be fixable automatically, since a merge is for a person to decide.
  const auto *dup = findIssue(report, "dup_m1_m2");
  EXPECT_EQ(dup->targetId, QStringLiteral("m2"));
  EXPECT_EQ(dup->targetLabel, QStringLiteral("Jan Łukasik / jan Lukasik"));
  EXPECT_EQ(dup->currentSuggestion, QStringLiteral("Weryfikacja scalenia z: Jan Łukasik"));
  EXPECT_FALSE(dup->isAutoFixable);
  EXPECT_EQ(dup->category, DataQualityIssueCategory::duplicateCandidate);
}

// Scans that overlap on the worker each keep their own families and findings.
TEST_F(DataQualityScan, OverlappingScansOfTwoParishesStayApart) {
  local.add("families", {{"id", QStringLiteral("f1")}, {"family_name", QStringLiteral("kowalscy")}});
  local.add("families", {{"id", QStringLiteral("f2")}, {"family_name", QStringLiteral("nowakowie")}},
            QStringLiteral("p2"));
  local.add("family_members", {{"id", QStringLiteral("m1")}, {"family_id", QStringLiteral("f1")},
                               {"first_name", QStringLiteral("jan")}, {"last_name", QStringLiteral("Kowalski")}});
  local.add("family_members", {{"id", QStringLiteral("m2")}, {"family_id", QStringLiteral("f2")},
                               {"first_name", QStringLiteral("anna")}, {"last_name", QStringLiteral("Nowak")}});
  DataQualityService service(local.db);
  // A QCoro task starts running when it is created, so both scans are under way on one service
  // before either is awaited. Awaiting the first before creating the second would run them one
  // after the other and would no longer test the overlap.
  auto first = service.scanParishData(QStringLiteral("p1"));
  auto second = service.scanParishData(QStringLiteral("p2"));
  // The tasks are taken by value so that they live in the coroutine's own frame until both have
  // finished. The lambda captures nothing, so the running coroutine does not depend on the closure
  // object, which goes away at the end of this function.
  auto both = [](QCoro::Task<DataQualityReport> a,
                 QCoro::Task<DataQualityReport> b) -> QCoro::Task<std::pair<DataQualityReport, DataQualityReport>> {
    auto one = co_await a;
    auto two = co_await b;
    co_return std::pair{std::move(one), std::move(two)};
  };
  const auto [p1, p2] = await(both(std::move(first), std::move(second)));
  // Each report holds one family and one member of its own parish, hence two records and two
  // findings. A household or a finding that leaked between the scans would show up as a foreign id
  // or a wrong count. The score of p1 is also compared with a scan of p1 run alone.
  EXPECT_EQ(idsOf(p1), QStringList({"family_name_f1", "member_first_name_m1"}));
  EXPECT_EQ(idsOf(p2), QStringList({"family_name_f2", "member_first_name_m2"}));
  EXPECT_EQ(p1.recordsScanned, 2);
  EXPECT_EQ(p2.recordsScanned, 2);
  EXPECT_DOUBLE_EQ(p1.score, local.scan(QStringLiteral("p1")).score);
  EXPECT_LT(p2.score, 100.0);
}

// Two real towns a letter or two apart: neither is proposed for the other.
TEST_F(DataQualityScan, ATownIsNeverGuessedIntoAnotherByHowNearItsNameIs) {
  local.add("families", {{"id", QStringLiteral("f1")}, {"family_name", QStringLiteral("Nowakowie")},
                         {"address_city", QStringLiteral("Kostrzyn")}});
  // Stryków is two letters away from Strzyżów, and this one has a real fault, its small first
  // letter. The scan may therefore propose a change here, but only to the case. The family name is
  // the same in both rows and must not raise a duplicate finding.
  local.add("families", {{"id", QStringLiteral("f2")}, {"family_name", QStringLiteral("Nowakowie")},
                         {"address_city", QStringLiteral("stryków")}});
  const auto report = local.scan();
  ASSERT_EQ(report.issues.size(), 1) << idsOf(report).join(", ").toStdString();
  EXPECT_EQ(report.issues[0].id, QStringLiteral("family_city_f2"));
  EXPECT_EQ(report.issues[0].currentSuggestion, QStringLiteral("Stryków")) << "its capital only";
}

// Real towns and villages (from the Polish spelling dictionary of Debian's
// hunspell-pl) with addresses as Polish writes them: nothing to repair. The
// same towns typed in capitals only get their capitals mended, never another
// town's name.
TEST_F(DataQualityScan, RealTownsAndAddressesWrittenAsPolishWritesThemAreLeftAsTheyAre) {
  // The word list is located from the path of this source file, so the test does not depend on the
  // working directory it is started from.
  QFile file(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("miejscowosci.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
  const QStringList towns = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // A short or badly decoded list would let the loops below pass with little or nothing examined.
  // The size check and the two neighbouring names with Polish letters make sure that the real list
  // was read as UTF-8.
  ASSERT_GT(towns.size(), 2000);
  ASSERT_TRUE(towns.contains(QStringLiteral("Stryków")) && towns.contains(QStringLiteral("Strzyżów")));
  const QStringList streets = {QStringLiteral("ul. św. Anny 12"),
                               QStringLiteral("ul. ks. Jerzego Popiełuszki 3/5"),
                               QStringLiteral("al. Jana Pawła II 44"),
                               QStringLiteral("pl. gen. Józefa Bema 2"),
                               QStringLiteral("os. bł. Karoliny 7 m. 12"),
                               QStringLiteral("ul. kard. Stefana Wyszyńskiego 1 lok. 4"),
                               QStringLiteral("ul. marsz. Józefa Piłsudskiego 15"),
                               QStringLiteral("ul. płk. Witolda Pileckiego 4a"),
                               QStringLiteral("ul. prof. Romana Ingardena 6"),
                               QStringLiteral("ul. M. Konopnickiej 9"),
                               QStringLiteral("ul. 3 Maja 5")};
  // Each town gives two households. The t row has the town as spelt plus one of the eleven
  // streets, taken in turn, so row 11 uses the first street again. The upper row has the town in
  // capitals and no street, so the city is the only address field there that can be questioned.
  for (qsizetype i = 0; i < towns.size(); ++i) {
    local.add("families", {{"id", QStringLiteral("t%1").arg(i)},
                           {"family_name", QStringLiteral("Nowakowie")},
                           {"address_city", towns[i]},
                           {"address_street", streets[i % streets.size()]}});
    local.add("families", {{"id", QStringLiteral("upper%1").arg(i)},
                           {"family_name", QStringLiteral("Nowakowie")},
                           {"address_city", towns[i].toUpper()}});
  }
  const auto report = local.scan();
  QStringList changed, other;
  for (const auto &issue : report.issues) {
    const QString was = issue.originalValue.value_or(QString());
    // The id prefix tells which rule applies. For a t row any finding at all is a failure. For an
    // upper row a finding passes only if it concerns the city and its suggestion, put back into
    // capitals, equals the stored text: STRYKÓW to Stryków passes, STRYKÓW to Strzyżów would be
    // collected in other.
    if (!issue.targetId.startsWith(QLatin1String("upper")))
      changed << was + QStringLiteral(" → ") + issue.currentSuggestion;
    else if (issue.fieldKey != QLatin1String("address_city") || issue.currentSuggestion.toUpper() != was)
      other << was + QStringLiteral(" → ") + issue.currentSuggestion;
  }
  // At most twenty of the changes are printed, since a rule that goes wrong could fail for
  // thousands of rows; the full count is shown in front of them.
  EXPECT_TRUE(changed.isEmpty()) << changed.size() << ": " << changed.mid(0, 20).join(", ").toStdString();
  // In capitals: the same name, capitalised, is all that is proposed.
  EXPECT_TRUE(other.isEmpty()) << other.size() << ": " << other.mid(0, 20).join(", ").toStdString();
}

// The rows are arranged so that each part of the key matters. b2 repeats the number of b1 apart
// from the blanks around it, so numbers are compared trimmed. b4 has the same text but a baptism
// in 2023, so the year comes from the date of the act and not from the number. b7 has the same
// number and year in another parish, and the scan of every parish must still keep it apart. b5 and
// b6 have no names and must not be taken for one person.
TEST_F(DataQualityScan, DuplicateActsAreKeyedByParishNumberAndYearAndNeverFixedUnseen) {
  local.baptism("b1", "12/2024", "Jan", "Kowalski");
  local.baptism("b2", " 12/2024 ", "Piotr", "Nowak");
  local.baptism("b3", "13/2024", "Jan", "Kowalski");  // same person and birth date as b1
  // Another year; marked as a received clash, as only such a copy may share a live number.
  local.baptism("b4", "12/2024", "Adam", "Wiśniewski", localSeconds(2023, 4, 4), {{"act_number_clash", qint64(1)}});
  local.baptism("b5", "20/2024", "", "");
  local.baptism("b6", "21/2024", "", "");
  local.add("baptisms", {{"id", QStringLiteral("b7")}, {"baptism_number", QStringLiteral("12/2024")},
                         {"baptized_first_name", QStringLiteral("Ewa")}, {"baptized_last_name", QStringLiteral("Lis")},
                         {"baptism_date", localSeconds(2024, 5, 5)}, {"birth_certificate_number", QStringLiteral("x")},
                         {"birth_place", QStringLiteral("Kraków")}},
            QStringLiteral("p2"));
  const auto report = local.scan(QString());  // every parish
  EXPECT_EQ(idsOf(report), QStringList({"baptism_dup_num_b2", "baptism_dup_person_b3"}));
  const auto &number = report.issues[0];
  EXPECT_EQ(number.targetId, QStringLiteral("b2"));
  EXPECT_EQ(number.relatedId, QStringLiteral("b1"));
  EXPECT_EQ(number.originalValue, QStringLiteral(" 12/2024 ")) << "the stored number, never the finding's label";
  EXPECT_EQ(number.currentSuggestion, QStringLiteral("Usunięcie zduplikowanego aktu"));
  // The two blanks before the bracket are intended: the first belongs to the stored number "
  // 12/2024 ", which is quoted untrimmed, and the second to the sentence. The description of b3
  // further down quotes the number of b1, which has no blanks.
  EXPECT_EQ(number.description,
            QStringLiteral("Wykryto zduplikowany numer aktu # 12/2024  (powiązany z wcześniejszym aktem dla: Jan Kowalski)"));
  EXPECT_FALSE(number.isAutoFixable);
  EXPECT_EQ(report.issues[1].description,
            QStringLiteral("Wykryto zduplikowany akt dla tej samej osoby (Jan Kowalski, powiązany z aktem #12/2024)"));
  EXPECT_EQ(report.issues[1].relatedId, QStringLiteral("b1"));
}

TEST_F(DataQualityScan, RegisterChecks) {
  // The future dates and the ages below are offsets from this moment, so it has to agree with the
  // day that the scan takes as today. Moving one without the other would change which of b3 to b7
  // raise findings.
  const qint64 now = localSeconds(2026, 6, 15);
  // Baptisms: missing civil act, a city spelt plainly, lower-case names, a
  // baptism before birth, one in the future, and a missing annotation.
  local.baptism("b1", "1/2024", "jan", "KOWALSKI", localSeconds(2024, 5, 5),
                {{"birth_certificate_number", QStringLiteral(" ")}, {"birth_place", QStringLiteral("krakow")}});
  local.baptism("b2", "2/2024", "Ewa", "Lis", localSeconds(2024, 5, 5), {{"birth_date", localSeconds(2024, 6, 1)}});
  local.baptism("b3", "3/2026", "Ewa", "Sowa", now + 2 * 86400);
  local.baptism("b4", "4/2026", "Ewa", "Kruk", now + 3600);  // later today: not in the future
  // The baptism lies 5100 days back, after each of the three births at 5110, 5111 and 6000 days,
  // so these rows raise no date mismatch and only the annotation check is left to tell them apart.
  const qint64 youth = now - 5100LL * 86400;
  // b5 and b6 mark the two sides of the age limit: born 5111 days ago without notes raises the
  // annotation finding, born 5110 days ago does not. b7 is older than both, but its notes are
  // filled in, which satisfies the check.
  local.baptism("b5", "5/2000", "Jan", "Stary", youth,
                {{"birth_date", now - 5111LL * 86400}, {"priest_last_name", QStringLiteral("nowak")}});
  local.baptism("b6", "6/2000", "Jan", "Młody", youth,
                {{"birth_date", now - 5110LL * 86400}});
  local.baptism("b7", "7/2000", "Jan", "Opisany", youth,
                {{"birth_date", now - 6000LL * 86400}, {"notes", QStringLiteral("ślub 2020")}});
  // Marriages: empty numbers and the same couple on the same date.
  RowValues couple{{"husband_first_name", QStringLiteral("Jan")}, {"husband_last_name", QStringLiteral("nowak")},
                   {"wife_first_name", QStringLiteral("Anna")},   {"wife_last_name", QStringLiteral("Lis")},
                   {"date_of_marriage", localSeconds(2025, 8, 2)}, {"certificate_number", QStringLiteral("")}};
  // The row is taken by value, so the id is added to a copy and the shared couple can be used for
  // a second marriage with the same contents.
  auto withId = [](RowValues v, const char *id) {
    v.emplace_back(QStringLiteral("id"), QString::fromLatin1(id));
    return v;
  };
  local.add("marriages", withId(couple, "s1"));
  // The second row repeats names and date, so it alone gets the couple finding, as the earlier row
  // is the one referred to. Both have an empty certificate number, which is reported on each as
  // missing but never as a duplicate number.
  local.add("marriages", withId(couple, "s2"));
  // Funerals: a burial place of blanks, a funeral before the death.
  local.add("funerals", {{"id", QStringLiteral("z1")}, {"funeral_act_number", QStringLiteral("1/2025")},
                         {"deceased_first_name", QStringLiteral("Jan")}, {"deceased_last_name", QStringLiteral("Kos")},
                         {"death_date", localSeconds(2025, 3, 3)}, {"funeral_date", localSeconds(2025, 3, 1)},
                         {"burial_place", QStringLiteral("  ")}});
  // Confirmations: no patron name.
  local.add("confirmations", {{"id", QStringLiteral("c1")}, {"certificate_number", QStringLiteral("1/2025")},
                              {"first_name", QStringLiteral("Ola")}, {"last_name", QStringLiteral("Wrona")},
                              {"date_of_confirmation", localSeconds(2025, 5, 1)}});
  // First communions: a school in lower case, a communion before birth.
  local.add("first_communions", {{"id", QStringLiteral("k1")}, {"certificate_number", QStringLiteral("1/2025")},
                                 {"first_name", QStringLiteral("Ola")}, {"last_name", QStringLiteral("Wrona")},
                                 {"communion_date", localSeconds(2015, 5, 1)}, {"birth_date", localSeconds(2016, 1, 1)},
                                 {"school_name", QStringLiteral("szkoła podstawowa nr 3")}});
  // Intentions: a two-letter text, a dotted time, a negative offering; a
  // time with a trailing blank is in form once trimmed.
  local.add("intentions", {{"id", QStringLiteral("i1")}, {"intention_type_id", QStringLiteral("t1")},
                           {"intention_date", localSeconds(2026, 7, 1)}, {"time", QStringLiteral("18.00")},
                           {"description", QStringLiteral("ab")}, {"ordered_by", QStringLiteral("Rodzina")},
                           {"amount", -5.0}});
  local.add("intentions", {{"id", QStringLiteral("i2")}, {"intention_type_id", QStringLiteral("t1")},
                           {"intention_date", localSeconds(2026, 7, 1)}, {"time", QStringLiteral("18:00 ")},
                           {"description", QStringLiteral("Za śp. Jana")}, {"ordered_by", QStringLiteral("Rodzina")}});
  // Offerings: a negative amount and a plain zero.
  local.add("offerings", {{"id", QStringLiteral("o1")}, {"amount", -50.0}, {"currency", QStringLiteral("PLN")},
                          {"offering_date", localSeconds(2026, 6, 1)}, {"donor_name", QStringLiteral("jan kos")}});
  // Zero is an allowed amount, and an absent donor name is no fault either, so this row counts as
  // a record but raises nothing.
  local.add("offerings", {{"id", QStringLiteral("o2")}, {"amount", 0.0}, {"currency", QStringLiteral("PLN")},
                          {"offering_date", localSeconds(2026, 6, 1)}});

  const auto report = local.scan();
  // The terms follow the registers in the order they were filled: baptisms, marriages, funerals,
  // confirmations, first communions, intentions and offerings, 16 records in all. Rows without
  // findings are counted too.
  EXPECT_EQ(report.recordsScanned, 7 + 2 + 1 + 1 + 1 + 2 + 2);
  // Rows come in the order of the query; within a row, checks in their order.
  auto sorted = [](QStringList l) {
    l.sort();
    return l;
  };
  const QStringList ids = idsOf(report);
  EXPECT_LT(ids.indexOf("baptism_usc_b1"), ids.indexOf("baptism_place_b1"));
  EXPECT_LT(ids.indexOf("baptism_place_b1"), ids.indexOf("baptism_first_name_b1"));
  EXPECT_LT(ids.indexOf("marriage_dup_couple_s2"), ids.indexOf("marriage_cert_s2"));
  EXPECT_LT(ids.indexOf("baptism_priest_last_b5"), ids.indexOf("baptism_annotation_b5"));
  EXPECT_LT(ids.indexOf("offering_amount_negative_o1"), ids.indexOf("offering_donor_o1"));
  // Both sides are sorted, so this compares the complete set of findings, including the absence of
  // any for b4, b6, b7, i2 and o2. Order is covered only by the pairs above.
  EXPECT_EQ(sorted(ids),
            sorted({"baptism_usc_b1", "baptism_place_b1", "baptism_first_name_b1", "baptism_last_name_b1",
                         "baptism_date_mismatch_b2", "baptism_future_date_b3", "baptism_priest_last_b5",
                         "baptism_annotation_b5", "marriage_cert_s1", "marriage_husband_s1", "marriage_dup_couple_s2",
                         "marriage_cert_s2", "marriage_husband_s2", "funeral_burial_z1", "funeral_date_mismatch_z1",
                         "confirmation_patron_c1", "first_communion_school_k1", "first_communion_birth_mismatch_k1",
                         "intention_desc_empty_i1", "intention_amount_negative_i1", "intention_time_i1",
                         "offering_amount_negative_o1", "offering_donor_o1"}));
  EXPECT_EQ(findIssue(report, "baptism_place_b1")->currentSuggestion, QStringLiteral("Kraków"));
  // The original value is the date of the baptism, the field under question, while the birth date
  // it is compared with appears only in the description.
  EXPECT_EQ(findIssue(report, "baptism_date_mismatch_b2")->originalValue, QStringLiteral("2024-05-05"));
  EXPECT_EQ(findIssue(report, "baptism_date_mismatch_b2")->description,
            QStringLiteral("Data chrztu jest wcześniejsza niż data urodzenia dziecka (2024-06-01)"));
  // A missing annotation has no stored value to show, so the optional is empty instead of holding
  // an empty string.
  EXPECT_FALSE(findIssue(report, "baptism_annotation_b5")->originalValue);
  EXPECT_EQ(findIssue(report, "first_communion_school_k1")->currentSuggestion, QStringLiteral("Szkoła Podstawowa Nr 3"));
  EXPECT_EQ(findIssue(report, "first_communion_school_k1")->targetLabel,
            QStringLiteral("I Komunia Święta (Ola Wrona - 2015)"));
  EXPECT_EQ(findIssue(report, "intention_desc_empty_i1")->originalValue, QStringLiteral("ab"));
  EXPECT_EQ(findIssue(report, "intention_time_i1")->currentSuggestion, QStringLiteral("18:00"));
  // Amounts are shown with two decimals and keep their sign, so the stored -5.0 reads -5.00.
  EXPECT_EQ(findIssue(report, "intention_amount_negative_i1")->originalValue, QStringLiteral("-5.00"));
  const auto *offering = findIssue(report, "offering_amount_negative_o1");
  EXPECT_EQ(offering->originalValue, QStringLiteral("-50.00"));
  EXPECT_EQ(offering->currentSuggestion, QStringLiteral("0.00"));
  EXPECT_EQ(offering->targetLabel, QStringLiteral("Ofiara (2026-06-01 - -50.00 PLN)"));
  EXPECT_EQ(report.score, dataQualityScore(report.recordsScanned, report.issues));
}

// Stands in for the language model: answers for whatever it was asked.
struct ScriptedAssistant : DataQualityAssistant {
  // Each call overwrites this list, so it holds the most recent batch only. It is filled before
  // the failure is thrown, so a failed request is recorded as well.
  QList<QHash<QString, QString>> asked;
  QHash<QString, AssistantSuggestion> answer;
  bool fail = false;
  QCoro::Task<QHash<QString, AssistantSuggestion>> analyzeFieldsBatch(QList<QHash<QString, QString>> items) override {
    asked = items;
    // Because this is a coroutine, the exception is stored in the task and reaches the scan when
    // it awaits the answer, not at the call itself.
    if (fail) throw std::runtime_error("offline");
    co_return QHash<QString, AssistantSuggestion>(answer);
  }
};

TEST_F(DataQualityScan, AModelIsAskedOnlyAboutTextFindingsAndItsAnswersWaitForAPerson) {
  local.baptism("b1", "1/2024", "jan", "Kowalski", localSeconds(2024, 5, 5),
                {{"birth_certificate_number", QStringLiteral("")}});
  local.add("offerings", {{"id", QStringLiteral("o1")}, {"amount", -50.0}, {"currency", QStringLiteral("PLN")},
                          {"offering_date", localSeconds(2026, 6, 1)}});
  auto model = std::make_shared<ScriptedAssistant>();
  model->answer.insert(QStringLiteral("1"), {QStringLiteral("Janusz"), QStringLiteral("Pełne imię")});
  // Not asked about: answers under numbers that were never sent change nothing.
  model->answer.insert(QStringLiteral("2"), {QStringLiteral("50"), QStringLiteral("x")});
  model->answer.insert(QStringLiteral("offering_amount_negative_o1"), {QStringLiteral("50"), QStringLiteral("x")});
  // The scan without a model gives the baseline for the comparisons of score and of the failed run
  // below.
  const auto plain = local.scan();
  const auto report = local.scan(QStringLiteral("p1"), true, model);
  // The rows raise a name finding, a missing civil act number and a negative amount, but only the
  // name is sent. The other two have fixed suggestions, which must survive the answers scripted
  // under "2" and under a finding's id.
  ASSERT_EQ(model->asked.size(), 1);
  // A number of this request, never the record's own id.
  EXPECT_EQ(model->asked[0].value(QStringLiteral("id")), QStringLiteral("1"));
  EXPECT_EQ(model->asked[0].value(QStringLiteral("original_value")), QStringLiteral("jan"));
  const auto *name = findIssue(report, "baptism_first_name_b1");
  EXPECT_EQ(name->currentSuggestion, QStringLiteral("Janusz"));
  EXPECT_EQ(name->assistantExplanation, QStringLiteral("Pełne imię"));
  EXPECT_TRUE(name->fromAssistant);
  EXPECT_EQ(findIssue(report, "offering_amount_negative_o1")->currentSuggestion, QStringLiteral("0.00"));
  EXPECT_EQ(findIssue(report, "baptism_usc_b1")->currentSuggestion, QStringLiteral("[Wymaga uzupełnienia]"));
  // The model may replace a suggestion and its explanation, but the weight of the findings stays
  // as the rules set it.
  EXPECT_DOUBLE_EQ(report.score, plain.score);

  model->fail = true;
  // The whole report is compared, so a failed request must leave no trace: the suggestions made by
  // the rules stand and the scan itself does not fail.
  EXPECT_EQ(local.scan(QStringLiteral("p1"), true, model), plain);
}

TEST_F(DataQualityScan, TheModelGetsNoContactDetailsAndNoHouseNumbers) {
  local.add("families", {{"id", QStringLiteral("f1")},
                         {"family_name", QStringLiteral("kowalscy")},
                         {"address_street", QStringLiteral("ulica mickiewicza 15a/3")}});
  local.add("family_members", {{"id", QStringLiteral("m1")}, {"family_id", QStringLiteral("f1")},
                               {"first_name", QStringLiteral("Jan")}, {"last_name", QStringLiteral("Łukasik")},
                               {"contact_info", QStringLiteral("601 234 567")}});
  auto model = std::make_shared<ScriptedAssistant>();
  // The scripted numbers rely on the order of the findings within the household: the street is
  // checked before the family name, so "1" answers the street and "2" the name.
  model->answer.insert(QStringLiteral("1"), {QStringLiteral("ul. Adama Mickiewicza"), QStringLiteral("Pełna nazwa")});
  model->answer.insert(QStringLiteral("2"), {QStringLiteral("Kowalscy"), QStringLiteral("Wielka litera")});
  const auto report = local.scan(QStringLiteral("p1"), true, model);
  ASSERT_FALSE(model->asked.isEmpty());
  QStringList keys;
  for (const auto &item : model->asked) {
    keys << item.value(QStringLiteral("field_key"));
    // Iterating over a QHash yields its values, so each text that would leave the program is
    // searched, whatever its key. The fragments cover the house number, the phone number and both
    // record ids.
    for (const QString &value : item) {
      EXPECT_FALSE(value.contains(QStringLiteral("15a")) || value.contains(QStringLiteral("601")) ||
                   value.contains(QStringLiteral("f1")) || value.contains(QStringLiteral("m1")))
          << value.toStdString();
    }
  }
  EXPECT_FALSE(keys.contains(QStringLiteral("contact_info")));
  // value(0) gives an empty string for an empty list where an index would be out of range. The
  // assertion stops the test here if the street is not first, since the next check reads the first
  // item as the street.
  ASSERT_EQ(keys.value(0), QStringLiteral("address_street"));
  EXPECT_EQ(model->asked[0].value(QStringLiteral("original_value")), QStringLiteral("ulica mickiewicza"));
  // The house number comes back with the model's street.
  EXPECT_EQ(findIssue(report, "family_street_f1")->currentSuggestion, QStringLiteral("ul. Adama Mickiewicza 15a/3"));
  // The phone finding is still in the report with the correction made by the rules; it is only
  // kept out of the request.
  EXPECT_EQ(findIssue(report, "member_phone_m1")->currentSuggestion, QStringLiteral("+48601234567"));
  EXPECT_FALSE(findIssue(report, "member_phone_m1")->fromAssistant);
}

}  // namespace
