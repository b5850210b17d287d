// The statistics of a parish whose counts are known: period ranges at month
// and year edges and across the change to summer time, the classification
// tables, the counts of every register, the families and the comparison.

#include <gtest/gtest.h>

#include "app/analytics/analytics_fixture.h"
#include "features/analytics/domain/services/analytics_calculator_service.h"
#include "features/offerings/domain/entities/payment_method.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Checks the parish statistics against registers filled by hand, where each expected number can be
// counted from the rows above it. The rule functions are tested first with plain values; the
// database tests then write rows into an AnalyticsParish, build a calculator over its database and
// compare the results field by field. Results that depend on the present moment, such as pending
// intentions, ages or the current year, need the clock set through VirtualTime before the
// calculation. Most rows that must not count, whether deleted, of another parish or of another
// year, stand next to those that do.
QString local(const QDateTime &t) { return t.toLocalTime().toString("yyyy-MM-dd HH:mm:ss.zzz"); }

AnalyticsCalculatorService service(AnalyticsParish &p) { return AnalyticsCalculatorService(p.db); }

}  // namespace

// The time zone has to be set before the first range is worked out, since the start, the end and
// the printed text are all in local time.
TEST(AnalyticsRanges, PeriodsCoverWholeDaysInLocalTimeAcrossSummerTime) {
  useWarsawTime();
  struct Case {
    int year;
    AnalyticsPeriodType period;
    const char *start;
    const char *end;
    int startOffset;
    int endOffset;
  };
  // Both the wall clock and the offset from UTC are given, 3600 s in winter and 7200 s in summer.
  // Adding days of 86400 s would go wrong here: 31 such days from 1 March 2025 end at 01:00 on 1
  // April, as one day of that month has 23 hours. The end is the last millisecond of the period
  // itself, not the start of the next one.
  const Case cases[] = {
      {2024, AnalyticsPeriodType::fullYear, "2024-01-01 00:00:00.000", "2024-12-31 23:59:59.999", 3600, 3600},
      {2024, AnalyticsPeriodType::q1, "2024-01-01 00:00:00.000", "2024-03-31 23:59:59.999", 3600, 7200},
      {2024, AnalyticsPeriodType::q2, "2024-04-01 00:00:00.000", "2024-06-30 23:59:59.999", 7200, 7200},
      {2024, AnalyticsPeriodType::q3, "2024-07-01 00:00:00.000", "2024-09-30 23:59:59.999", 7200, 7200},
      {2024, AnalyticsPeriodType::q4, "2024-10-01 00:00:00.000", "2024-12-31 23:59:59.999", 7200, 3600},
      {2024, AnalyticsPeriodType::february, "2024-02-01 00:00:00.000", "2024-02-29 23:59:59.999", 3600, 3600},
      {2025, AnalyticsPeriodType::february, "2025-02-01 00:00:00.000", "2025-02-28 23:59:59.999", 3600, 3600},
      // The clocks go forward on 30 March and back on 26 October 2025.
      {2025, AnalyticsPeriodType::march, "2025-03-01 00:00:00.000", "2025-03-31 23:59:59.999", 3600, 7200},
      {2025, AnalyticsPeriodType::october, "2025-10-01 00:00:00.000", "2025-10-31 23:59:59.999", 7200, 3600},
      {2025, AnalyticsPeriodType::december, "2025-12-01 00:00:00.000", "2025-12-31 23:59:59.999", 3600, 3600},
  };
  for (const Case &c : cases) {
    const auto [start, end] = AnalyticsCalculatorService::resolveDateRange(c.year, c.period);
    EXPECT_EQ(local(start), c.start) << c.year << " " << int(c.period);
    EXPECT_EQ(local(end), c.end) << c.year << " " << int(c.period);
    EXPECT_EQ(start.offsetFromUtc(), c.startOffset) << c.start;
    EXPECT_EQ(end.offsetFromUtc(), c.endOffset) << c.end;
  }
  // The previous range is the same period a year earlier, so the third quarter is compared with a
  // third quarter and not with the second.
  EXPECT_EQ(AnalyticsCalculatorService::resolvePreviousDateRange(2025, AnalyticsPeriodType::q3),
            AnalyticsCalculatorService::resolveDateRange(2024, AnalyticsPeriodType::q3));
  // Months are counted from 1 here, while the monthly lists in the tests below are indexed from 0.
  EXPECT_EQ(monthPeriod(10), AnalyticsPeriodType::october);
}

TEST(AnalyticsRules, ClassificationTables) {
  using namespace analytics_rules;
  // The name is trimmed and read without regard to case. A final "a" marks a girl's name, with
  // Kuba, Barnaba and Bonawentura as men's names that end the same way. An empty name is no
  // girl's, so in the counts it falls to the boys.
  const std::pair<const char *, bool> names[] = {{"Anna", true},      {"  ANNA  ", true}, {"Kuba", false},
                                                 {"BARNABA", false},  {"Jan Maria", true}, {"", false},
                                                 {"Bonawentura", false}, {"Marek", false}};
  for (const auto &[name, girl] : names) EXPECT_EQ(isGirlName(QString::fromUtf8(name)), girl) << name;

  // The first text holds the words for two forms, and the dispensation wins over the canonical
  // form. The second argument is the place, whose note "tylko kościelny" can decide when the first
  // says nothing; with neither, the marriage is a concordat one.
  EXPECT_EQ(marriageForm("ślub mieszany, kanoniczny", ""), "dispensation");
  EXPECT_EQ(marriageForm("Dyspensa biskupa", ""), "dispensation");
  EXPECT_EQ(marriageForm("forma kanoniczna", ""), "canonical");
  EXPECT_EQ(marriageForm("", "Kraków (tylko kościelny)"), "canonical");
  EXPECT_EQ(marriageForm("", "Kraków (tylko koscielny)"), "concordat") << "diacritics compared as written";
  EXPECT_EQ(marriageForm("", ""), "concordat");

  // The rules run in order and the first match decides. A Gregorian Mass for a dead father fits
  // two of them and is filed with the dead; the same type with a text that says nothing stays
  // Gregorian. A text that no rule knows ends in "Inne".
  EXPECT_EQ(intentionCategory("msza gregoriańska", "za zmarłego ojca"), "Za zmarłych") << "rule 1 wins";
  EXPECT_EQ(intentionCategory("", "+ś.p. Jana"), "Za zmarłych");
  EXPECT_EQ(intentionCategory("Gregoriańska", "x"), "Gregoriańska");
  EXPECT_EQ(intentionCategory("", "w 50. rocznicę ślubu"), "Jubileuszowa");
  EXPECT_EQ(intentionCategory("", "Dziękczynna za łaski"), "Dziękczynno-błagalna");
  EXPECT_EQ(intentionCategory("", "o zdrowie"), "Inne");

  // The words of the description are tried before the category, so "taca" outweighs the repair
  // fund.
  EXPECT_EQ(offeringCategory("fundusz remontowy", "taca", false, false), "Taca niedzielna");
  EXPECT_EQ(offeringCategory("", "wizyta kolędowa", false, false), "Kolęda duszpasterska");
  EXPECT_EQ(offeringCategory("", "nowa inwestycja", false, false), "Fundusz remontowy");
  // The two flags count when the words decide nothing. With both set, the first one wins and the
  // gift is a Mass intention; the second alone makes it a collection.
  EXPECT_EQ(offeringCategory("ogólne", "", true, true), "Intencje mszalne");
  EXPECT_EQ(offeringCategory("Caritas", "", false, false), "Zbiórki celowe / Charytatywne");
  EXPECT_EQ(offeringCategory("", "", false, true), "Zbiórki celowe / Charytatywne");
  EXPECT_EQ(offeringCategory("", "", false, false), "Inne ofiary");

  // Every stored method in the class the figures file it under, and older free texts by their words.
  const std::pair<const char *, const char *> methods[] = {
      {"cash", "Gotówka"},          {"stripe", "Terminal / Płatność online"}, {"transfer", "Przelew bankowy"},
      {"blik", "Terminal / Płatność online"}, {"other", "Inna forma wpłaty"},   {"", "Gotówka"},
      {"przelew", "Przelew bankowy"}, {"karta płatnicza", "Terminal / Płatność online"}, {"Inna", "Inna forma wpłaty"}};
  for (const auto &[stored, shown] : methods) EXPECT_EQ(paymentMethod(stored), QString::fromUtf8(shown)) << stored;
  EXPECT_EQ(PaymentMethods::all().size(), std::size_t(5)) << "a new method needs its row above";

  // The word for a married man contains the word for a wife, so the husband must be tested first
  // or he would be counted as one.
  EXPECT_EQ(familyRole("Żonaty", ""), "Głowa rodziny / Mąż") << "although it holds \"żona\"";
  // The written role wins over the relation code: "Matka" with "child" is a mother, "córka" with
  // "parent" a child. The code decides only where the word says nothing, as with "Członek".
  EXPECT_EQ(familyRole("Matka", "child"), "Żona / Matka");
  EXPECT_EQ(familyRole("Członek", "child"), "Dziecko");
  EXPECT_EQ(familyRole("córka", "parent"), "Dziecko");
  EXPECT_EQ(familyRole("Babcia", ""), "Inny domownik");

  // The upper limits belong to their group: 18, 35 and 60 are the last ages before the next one
  // begins.
  const std::pair<int, const char *> ages[] = {{0, "0-18"},   {18, "0-18"},  {19, "19-35"}, {35, "19-35"},
                                               {36, "36-60"}, {60, "36-60"}, {61, "60+"}};
  for (const auto &[age, group] : ages) EXPECT_EQ(ageGroup(age), group) << age;
  // A household without recorded members is filed with the single persons, so that the sizes add
  // up to the number of families.
  const std::pair<int, const char *> sizes[] = {{0, "1 osoba"},   {1, "1 osoba"},   {2, "2 osoby"},
                                                {4, "3-4 osoby"}, {5, "5+ osób"}};
  for (const auto &[members, size] : sizes) EXPECT_EQ(householdSize(members), size) << members;
  // Age is counted in completed years, so it changes on the birthday itself and not the day
  // before.
  EXPECT_EQ(ageOn(QDate(2006, 3, 15), QDate(2024, 3, 14)), 17);
  EXPECT_EQ(ageOn(QDate(2006, 3, 15), QDate(2024, 3, 15)), 18);
  EXPECT_EQ(ageOn(QDate(2030, 1, 1), QDate(2024, 3, 15)), 0) << "a birth in the future is age 0";
}

TEST(AnalyticsCalculator, SacramentCountsOfAKnownParish) {
  AnalyticsParish p;
  // Times are kept in whole seconds, so a day is 86400 of them and ages can be set by subtraction.
  const qint64 day = 86400;
  const qint64 lastSecond = at(2024, 12, 31, 23, 59, 59);
  // The three ages sit at the limits: 365 days is still an infant, 366 a child, and 2556, which is
  // 7 × 365 + 1, an adult. The first row also stands on the last second of the year.
  p.baptism(lastSecond, "  ANNA  ", lastSecond - 365 * day);             // infant, girl, December
  p.baptism(at(2024, 6, 10), "Kuba", at(2024, 6, 10) - 366 * day);        // child, boy
  p.baptism(at(2024, 6, 20), "Jan Maria", at(2024, 6, 20) - 2556 * day);  // adult, girl
  p.baptism(at(2024, 3, 5), "");                                          // infant without birth date, boy
  p.baptism(at(2025, 1, 1, 0, 0, 0), "Ola");                              // the next year
  p.baptism(at(2024, 5, 1), "Ewa", std::nullopt, "p1", true);             // deleted
  p.baptism(at(2024, 5, 2), "Zofia", std::nullopt, "p2");                 // another parish
  p.baptism(at(2023, 5, 2), "Piotr");                                     // the year before
  p.confirmation(at(2024, 5, 12));
  p.confirmation(at(2024, 5, 13));
  const qint64 wedding = at(2024, 9, 7);
  // Ages at marriage are built from years of 365.25 days, here 30 for the groom and 28 for the
  // bride. The other two weddings have grooms outside the accepted ages and no bride's birth date,
  // so the averages rest on this couple alone.
  p.marriage(wedding, "mieszany; kanoniczny", "", wedding - qint64(30 * 365.25 * day), wedding - qint64(28 * 365.25 * day));
  p.marriage(at(2024, 5, 4), "", "Kościół (tylko kościelny)", at(2024, 5, 4) - qint64(15.9 * 365.25 * day));
  p.marriage(at(2024, 9, 14), "", "", at(2024, 9, 14) - qint64(110 * 365.25 + 1) * day);
  const qint64 burial = at(2024, 11, 5);
  // The extra day makes up for the cut to whole days: 18 × 365.25 + 1 is 6575.5, cut to 6575,
  // which is just over the 6574.5 days of 18 years. The sacraments are noted in a different field
  // in the first two rows, and either one counts.
  p.funeral(burial, burial - qint64(18 * 365.25 + 1) * day, burial, "opatrzony sakramentami");
  p.funeral(burial, burial - qint64(65 * 365.25 + 1) * day, burial, "", "", "ks. z sakramentem");
  p.funeral(burial, burial - qint64(10 * 365.25 * day), burial);

  auto calc = service(p);
  const SacramentAnalyticsData d = await(calc.calculateSacramentStats("p1", 2024));
  EXPECT_EQ(d.year, 2024);
  // Eight rows were written; the deleted one, the one of another parish and those of 2023 and 2025
  // drop out.
  EXPECT_EQ(d.baptismsCount, 4);
  // "ANNA" and "Jan Maria" are the girls; "Kuba" and the empty name make up the boys, so the two
  // counts always add up to the total.
  EXPECT_EQ(d.girlsCount, 2);
  EXPECT_EQ(d.boysCount, 2);
  // The second infant is the row without a birth date, which is taken as an infant baptism.
  EXPECT_EQ(d.infantBaptismsCount, 2);
  EXPECT_EQ(d.childBaptismsCount, 1);
  EXPECT_EQ(d.adultBaptismsCount, 1);
  ASSERT_EQ(d.baptismsByMonth.size(), 12u);
  EXPECT_EQ(d.baptismsByMonth[11].count, 1) << "31 December 23:59:59 belongs to the year";
  EXPECT_EQ(d.baptismsByMonth[5].count, 2);
  EXPECT_EQ(d.previousBaptismsCount, 1);
  EXPECT_EQ(d.confirmationsCount, 2);
  EXPECT_EQ(d.confirmationsByMonth[4].count, 2);
  EXPECT_EQ(d.previousConfirmationsCount, 0) << "none before but some now";
  EXPECT_EQ(d.marriagesCount, 3);
  EXPECT_EQ(d.dispensationMarriagesCount, 1);
  EXPECT_EQ(d.canonicalMarriagesCount, 1);
  EXPECT_EQ(d.concordatMarriagesCount, 1);
  EXPECT_NEAR(d.averageGroomAge, 30, 0.01) << "15.9 and 110 are left out";
  EXPECT_NEAR(d.averageBrideAge, 28, 0.01);
  EXPECT_EQ(d.funeralsCount, 3);
  EXPECT_EQ(d.adultFuneralsCount, 1) << "exactly 18 is an adult";
  EXPECT_EQ(d.seniorFuneralsCount, 1) << "exactly 65 is a senior";
  EXPECT_EQ(d.childFuneralsCount, 1);
  EXPECT_EQ(d.funeralsWithSacramentsCount, 2);
  EXPECT_EQ(d.previousFuneralsCount, 0);

  // The December baptism alone lies in this quarter. The comparison uses the fourth quarter of
  // 2023, so Piotr's baptism in May 2023 is not found.
  const SacramentAnalyticsData q4 = await(calc.calculateSacramentStats("p1", 2024, AnalyticsPeriodType::q4));
  EXPECT_EQ(q4.baptismsCount, 1);
  EXPECT_EQ(q4.previousBaptismsCount, 0) << "none in the fourth quarter before, one now";
  const SacramentAnalyticsData all = await(calc.calculateSacramentStats("default_parish", 2024));
  // The 4 of p1 and Zofia of p2 make 5; Ewa's deleted row stays out here as well.
  EXPECT_EQ(all.baptismsCount, 5) << "the placeholder parish counts every parish";
  const SacramentAnalyticsData empty = await(calc.calculateSacramentStats("p1", 2010));
  EXPECT_EQ(empty.baptismsCount, 0);
  // With nothing in either year there is no earlier value at all, which differs from the 0 given
  // when there are rows now and none before.
  EXPECT_EQ(empty.previousBaptismsCount, std::nullopt);
  // The monthly list keeps its twelve places without any rows, so it can be read by month without
  // a check of its length.
  EXPECT_EQ(empty.funeralsByMonth.size(), 12u);
  // No known age gives an average of 0 and not a division by zero.
  EXPECT_EQ(empty.averageGroomAge, 0);
}

// Sets the clock to a Wednesday at 10:00 and puts intentions a minute to either side of it, then
// follows gifts through the year totals, the classes and the growth.
TEST(AnalyticsCalculator, IntentionsAndOfferings) {
  AnalyticsParish p;
  VirtualTime time;
  // Must be set before the calculation, since the present moment divides celebrated from pending
  // intentions.
  time.source().setNow(QDateTime(QDate(2024, 6, 12), QTime(10, 0), Qt::LocalTime).toUTC());
  const qint64 now = at(2024, 6, 12, 10, 0);
  p.intentionType("t-dead", "Za zmarłych");
  p.intentionType("t-greg", "Msza gregoriańska");
  p.intentionType("t-gone", "Jubileuszowa", true);
  p.priest("pr1", "Jan", "Kowalski");
  p.priest("pr2", "Adam", "Nowak", true);
  p.intention(now - 60, "t-greg", "za zmarłą matkę", 100, "pr1");  // Wednesday, celebrated, rule 1
  p.intention(now + 60, "t-greg", "w intencji", 50, "pr2");        // pending, deleted priest
  p.intention(at(2024, 6, 16), "t-gone", "o zdrowie", 30);         // Sunday, type deleted: "Inne"
  p.intention(at(2024, 1, 1), "t-dead", "", 20);
  auto calc = service(p);
  const IntentionAnalyticsData i = await(calc.calculateIntentionStats("p1", 2024));
  EXPECT_EQ(i.intentionsCount, 4);
  EXPECT_EQ(i.celebratedCount, 2) << "a minute ago and in January";
  EXPECT_EQ(i.pendingCount, 2) << "in a minute and next Sunday";
  // 100 + 50 + 30 + 20; pending intentions are included in the sum and in the average of 200 / 4.
  EXPECT_DOUBLE_EQ(i.totalStipends, 200);
  EXPECT_DOUBLE_EQ(i.averageStipend, 50);
  // One by its text, although its type is Gregorian, and one by its type, as it has no text.
  EXPECT_EQ(i.byCategory.value("Za zmarłych"), 2);
  EXPECT_EQ(i.byCategory.value("Gregoriańska"), 1);
  EXPECT_EQ(i.byCategory.value("Inne"), 1);
  // The classes without an intention keep their place with 0, so there are six although three are
  // in use.
  EXPECT_EQ(i.byCategory.size(), 6u);
  EXPECT_EQ(i.byPriest.value("Jan Kowalski"), 1);
  // The shared name gathers the row of the deleted priest and the two rows that name no priest.
  EXPECT_EQ(i.byPriest.value("Duszpasterze"), 3);
  EXPECT_EQ(i.byWeekday.value("Śr"), 2);
  EXPECT_EQ(i.byWeekday.value("Niedz"), 1);
  EXPECT_EQ(i.byWeekday.value("Pon"), 1) << "1 January 2024 was a Monday";
  EXPECT_EQ(i.byMonth[5].count, 3);

  p.category("cat-rem", "Fundusz remontowy");
  p.category("cat-neutral", "Ogólne");
  // The description "taca" files this gift with the Sunday collection in spite of its repair fund
  // category. The next row has a category that says nothing and both flags set, so it becomes a
  // Mass intention.
  p.offering(at(2024, 3, 3), 100, "cat-rem", "cash", "taca");
  p.offering(at(2024, 3, 10), 300, "cat-neutral", "przelew", {}, true, true);
  p.offering(at(2024, 4, 1), 600, {}, "blik");
  p.offering(at(2023, 4, 1), 500);
  const OfferingAnalyticsData o = await(calc.calculateOfferingStats("p1", 2024));
  EXPECT_DOUBLE_EQ(o.totalAmount, 1000);
  EXPECT_EQ(o.offeringsCount, 3);
  EXPECT_NEAR(o.averageAmount, 333.333, 0.001);
  EXPECT_EQ(o.previousPeriodTotal, 500.0);
  // From 500 to 1000 is a growth of (1000 - 500) / 500, or 100 percent.
  EXPECT_EQ(o.yoyGrowthPercent(), 100.0);
  EXPECT_DOUBLE_EQ(o.byCategory.value("Taca niedzielna"), 100);
  EXPECT_DOUBLE_EQ(o.byCategory.value("Intencje mszalne"), 300);
  EXPECT_DOUBLE_EQ(o.byCategory.value("Inne ofiary"), 600);
  EXPECT_DOUBLE_EQ(o.byPaymentMethod.value("Gotówka"), 100);
  EXPECT_DOUBLE_EQ(o.byPaymentMethod.value("Przelew bankowy"), 300);
  EXPECT_DOUBLE_EQ(o.byPaymentMethod.value("Terminal / Płatność online"), 600);
  EXPECT_DOUBLE_EQ(o.byMonth[2].amount, 400);
  // One gift of each method, of amounts that tell the classes apart.
  p.offering(at(2024, 9, 1), 20000, {}, "stripe");
  p.offering(at(2024, 9, 2), 50000, {}, "other");
  const OfferingAnalyticsData all = await(calc.calculateOfferingStats("p1", 2024));
  EXPECT_DOUBLE_EQ(all.byPaymentMethod.value("Gotówka"), 100) << "a card payment is no cash";
  // The 600 paid by blik and the 20000 by stripe fall in one class. The amounts differ so much
  // that a gift in the wrong class could be recognised from the sum.
  EXPECT_DOUBLE_EQ(all.byPaymentMethod.value("Terminal / Płatność online"), 20600);
  EXPECT_DOUBLE_EQ(all.byPaymentMethod.value("Inna forma wpłaty"), 50000);
  EXPECT_EQ(all.byPaymentMethod.size(), 4u);
  const OfferingAnalyticsData q2023 = await(calc.calculateOfferingStats("p1", 2023));
  // 2023 has a gift and 2022 has none. For offerings this leaves the earlier total empty, where
  // the sacrament counts give 0, and without it no growth is worked out.
  EXPECT_EQ(q2023.previousPeriodTotal, std::nullopt);
  EXPECT_EQ(q2023.yoyGrowthPercent(), std::nullopt);
}

// Three campaigns that differ in what they lack: one is complete, one has neither a goal nor
// recipients, one is no fundraiser.
TEST(AnalyticsCalculator, CampaignStatistics) {
  // Without campaigns the map still holds each type, so a chart has its full set of labels.
  EXPECT_EQ(AnalyticsCalculatorService::calculateCampaignStats({}).campaignsByType.size(), 5u);
  MarketingCampaign withGoal{"a", "Dach", "", "", MarketingCampaignType::fundraising, MarketingCampaignStatus::active,
                             QString("Nowy dach"), 1000.0, 800.0, 12, 100, 60, 10, QDateTime()};
  MarketingCampaign noGoal{"b", "Organy", "", "", MarketingCampaignType::fundraising, MarketingCampaignStatus::completed,
                           std::nullopt, std::nullopt, 50.0, 3, 0, 0, 0, QDateTime()};
  MarketingCampaign letter{"c", "List", "", "", MarketingCampaignType::newsletter, MarketingCampaignStatus::draft,
                           std::nullopt, std::nullopt, std::nullopt, std::nullopt, 300, 40, 6, QDateTime()};
  const CampaignAnalyticsData c = AnalyticsCalculatorService::calculateCampaignStats({withGoal, noGoal, letter});
  EXPECT_EQ(c.campaignsCount, 3);
  EXPECT_EQ(c.activeCount, 1);
  EXPECT_EQ(c.completedCount, 1);
  EXPECT_EQ(c.totalRecipients, 400);
  // The rates are averaged per campaign: 60 and 40 give 50. The second campaign would pull this to
  // 33.3 if it counted, and weighting by the 100 and 300 recipients would give 45.
  EXPECT_DOUBLE_EQ(c.averageOpenRatePercent, 50) << "a campaign without recipients does not lower it";
  EXPECT_DOUBLE_EQ(c.averageClickRatePercent, 8);
  // A fundraiser without a goal is left out of this list and of the sums below, so its 50
  // collected and 3 donors are missing from 800 and 12. It still counts by its type, which is why
  // that shows 2.
  ASSERT_EQ(c.fundraisingCampaigns.size(), 1u);
  // The fundraiser's own title is shown, not the campaign title "Dach".
  EXPECT_EQ(c.fundraisingCampaigns[0].title, "Nowy dach");
  EXPECT_EQ(c.fundraisingCampaigns[0].status, "active");
  EXPECT_DOUBLE_EQ(c.totalGoal, 1000);
  EXPECT_DOUBLE_EQ(c.totalCollected, 800);
  EXPECT_EQ(c.totalDonors, 12);
  EXPECT_EQ(c.campaignsByType.value("Zbiórka celowa"), 2);
  EXPECT_DOUBLE_EQ(c.overallFundraisingProgressPercent(), 80);
}

TEST(AnalyticsCalculator, FamiliesOfTheRegister) {
  AnalyticsParish p;
  auto calc = service(p);
  // Asked before any family is written: the groups and sizes must already be there, with 0 in
  // them.
  const FamilyDemographicAnalyticsData none = await(calc.calculateDemographicStats("p1"));
  EXPECT_EQ(none.familiesCount, 0);
  EXPECT_EQ(none.ageGroups.size(), 5u);
  EXPECT_EQ(none.householdSizes.value("1 osoba"), 0);
  EXPECT_TRUE(none.topStreets.empty());

  VirtualTime time;
  // Ages are worked out on this day, one day before the first member turns 18.
  time.source().setNow(QDateTime(QDate(2024, 3, 14), QTime(12, 0), Qt::LocalTime).toUTC());
  // The street has spaces around it here and none in the second family; both must end up as one
  // street.
  const QString a = p.family(" Słoneczna ", true);
  p.member(a, "Mąż", at(2006, 3, 15));  // 17 on 14 March 2024
  p.member(a, "Żona", at(1963, 1, 1), true);
  const QString b = p.family("Słoneczna");
  for (int k = 0; k < 5; ++k) p.member(b, "Syn", at(2000, 1, 1));
  p.member(b, "Córka", std::nullopt, false, {}, true);  // deleted member
  p.family("   ");                                      // no members, blank street
  const QString gone = p.family("Zapomniana", false, "p1", true);
  p.member(gone, "Mąż");
  p.family("Obca", false, "p2");
  const FamilyDemographicAnalyticsData d = await(calc.calculateDemographicStats("p1"));
  EXPECT_EQ(d.familiesCount, 3);
  EXPECT_EQ(d.membersCount, 7);
  // The dead stay in the count of members, in the age groups and in the household size. The wife
  // born in 1963 is the one person in "60+", and with her the first family has 2 members.
  EXPECT_EQ(d.livingMembersCount, 6);
  EXPECT_EQ(d.deceasedMembersCount, 1);
  EXPECT_EQ(d.attentionFamiliesCount, 1);
  EXPECT_EQ(d.ageGroups.value("0-18"), 1);
  EXPECT_EQ(d.ageGroups.value("19-35"), 5);
  EXPECT_EQ(d.ageGroups.value("60+"), 1);
  EXPECT_EQ(d.householdSizes.value("2 osoby"), 1);
  EXPECT_EQ(d.householdSizes.value("5+ osób"), 1);
  // The family with the blank street has nobody recorded. It counts as a family and as a household
  // of one but adds no street.
  EXPECT_EQ(d.householdSizes.value("1 osoba"), 1) << "a family without members";
  EXPECT_EQ(d.familyRoles.value("Dziecko"), 5);
  ASSERT_EQ(d.topStreets.size(), 1u);
  // Two families and seven members under the trimmed name. The deleted daughter, the deleted
  // family and the one of another parish are not in these numbers.
  EXPECT_EQ(d.topStreets[0], (StreetStat{"Słoneczna", 2, 7}));
}

// Follows the years from the rows that exist to the comparison built on them, with the clock in
// 2026 so that the current year has no rows of its own.
TEST(AnalyticsCalculator, AvailableYearsAndComparison) {
  AnalyticsParish p;
  VirtualTime time;
  time.source().setNow(QDateTime(QDate(2026, 2, 1), QTime(12, 0), Qt::LocalTime).toUTC());
  auto calc = service(p);
  EXPECT_EQ(await(calc.getAvailableYears("p1")), (std::vector<int>{2026})) << "the current year alone";
  // Half past midnight in Warsaw is 23:30 on 31 December 2019 in UTC, so the year must be taken
  // from the local time.
  p.baptism(at(2020, 1, 1, 0, 30), "Jan");  // still 2019 in UTC
  p.baptism(at(2023, 4, 4), "Jan");
  p.baptism(at(2023, 4, 5), "Jan");
  p.funeral(at(2023, 6, 6), at(1950, 1, 1), at(2023, 6, 1));
  p.offering(at(2024, 1, 1, 0, 0, 0), 1234.5);
  p.category("c", "x");
  // Newest first and each year once, although 2023 has three rows. The current year stands in only
  // when there are no rows, so 2026 is gone now, and a category alone adds no year.
  EXPECT_EQ(await(calc.getAvailableYears("p1")), (std::vector<int>{2024, 2023, 2020}));

  const ComparativeAnalyticsData c = await(calc.calculateMultiYearComparison("p1", {2024, 2023}));
  // The years were passed newest first. They come back in ascending order, and the earliest
  // becomes the base of the comparison.
  EXPECT_EQ(c.years, (std::vector<int>{2023, 2024}));
  EXPECT_EQ(c.baseYear, 2023);
  ASSERT_EQ(c.snapshots.size(), 2u);
  EXPECT_EQ(c.snapshots[0], (YearMetricSnapshot{2023, 2, 0, 1, 0, 0, 0}));
  EXPECT_EQ(c.snapshots[1], (YearMetricSnapshot{2024, 0, 0, 0, 0, 0, 1234.5}));
  ASSERT_EQ(c.rows.size(), 7u);
  EXPECT_EQ(c.rows[0].label, "Liczba Chrztów");
  // From 2 baptisms to none is (0 - 2) / 2, or -100 percent. The default of 1.0 is a value no
  // expected change has, so a missing year fails the check instead of passing.
  EXPECT_EQ(c.rows[0].changePercentByYear.value(2024, 1.0), -100.0);
  EXPECT_EQ(c.rows[0].changePercentByYear.value(2023, 1.0), 0.0);
  EXPECT_EQ(c.rows[4].label, "Przyrost Naturalny Parafii");
  // Natural growth is baptisms less funerals, 2 - 1 for this year.
  EXPECT_EQ(c.rows[4].valuesByYear.value(2023), 1);
  EXPECT_EQ(c.rows[6].unit, "PLN");
  // Here the entry must exist and be empty: a missing one would give the default 1.0.
  EXPECT_EQ(c.rows[6].changePercentByYear.value(2024, 1.0), std::nullopt) << "a base of 0 gives no change";

  // The grouped counts agree with the full statistics of each year.
  const SacramentAnalyticsData year2020 = await(calc.calculateSacramentStats("p1", 2020));
  // A year compared alone. Its count must equal that of the full statistics, also for the baptism
  // just after midnight on 1 January.
  const ComparativeAnalyticsData single = await(calc.calculateMultiYearComparison("p1", {2020}));
  EXPECT_EQ(single.snapshots[0].baptismsCount, 1);
  EXPECT_EQ(single.snapshots[0].baptismsCount, year2020.baptismsCount);

  const ComparativeAnalyticsData empty = await(calc.calculateMultiYearComparison("p1", {}));
  // Without years to choose from, the base falls back to the current year of the set clock.
  EXPECT_EQ(empty.baseYear, 2026);
  EXPECT_TRUE(empty.snapshots.empty());
  // The rows with their labels are there even without a single year, so a table can be drawn with
  // no values in it.
  ASSERT_EQ(empty.rows.size(), 7u);
  EXPECT_TRUE(empty.rows[0].valuesByYear.isEmpty());
}
