// The insight rules, their thresholds and texts, and the number formats.

#include <gtest/gtest.h>

#include "features/analytics/domain/services/ai_insights_engine.h"

using namespace sarvel;

namespace {

// Starts with twelve zero months and then sets the given ones, so the result is complete and in
// calendar order whatever the order of the pairs. The month must be 1 to 12, as it is used as an
// index without a check; if a month is repeated, the last count wins.
std::vector<MonthlyCount> months(std::initializer_list<std::pair<int, int>> counts) {
  std::vector<MonthlyCount> out;
  for (int m = 1; m <= 12; ++m) out.push_back({m, 0});
  for (const auto &[m, c] : counts) out[m - 1].count = c;
  return out;
}

// The four records the engine reads, empty at first. A test changes just the fields its rule
// needs, and run() evaluates the rules afresh on each call, so changes between calls take effect.
struct Inputs {
  CampaignAnalyticsData campaigns;
  IntentionAnalyticsData intentions;
  OfferingAnalyticsData offerings;
  SacramentAnalyticsData sacraments;
  // The engine gets a full year of zero months rather than an empty series, and the year is needed
  // for the texts.
  Inputs() { sacraments.year = 2024; sacraments.marriagesByMonth = months({}); }
  std::vector<AiInsightItem> run() const {
    return AiInsightsEngine::generateInsights(campaigns, intentions, offerings, sacraments);
  }
  QStringList ids() const {
    QStringList out;
    for (const auto &i : run()) out << i.id;
    return out;
  }
};

const AiInsightItem *find(const std::vector<AiInsightItem> &items, const QString &id) {
  for (const auto &i : items)
    if (i.id == id) return &i;
  return nullptr;
}

}  // namespace

TEST(AnalyticsInsights, DemographicBalance) {
  Inputs in;
  EXPECT_TRUE(in.run().empty()) << "all inputs empty";
  // A balance of 4 - 4 = 0 is neither growth nor decline, so both rules stay silent.
  in.sacraments.baptismsCount = in.sacraments.funeralsCount = 4;
  EXPECT_FALSE(in.ids().contains("demo_growth_positive"));
  EXPECT_FALSE(in.ids().contains("demo_growth_negative"));
  in.sacraments.baptismsCount = 2;
  in.sacraments.funeralsCount = 5;
  const auto items = in.run();
  const AiInsightItem *negative = find(items, "demo_growth_negative");
  ASSERT_NE(negative, nullptr);
  EXPECT_EQ(negative->title, "Ujemny bilans demograficzny (-3)");
  EXPECT_EQ(negative->metricValue, "-3 osoby");
  // The title and the metric carry the sign, while the sentence says "more funerals" and so uses
  // the plain 3.
  EXPECT_TRUE(negative->description.startsWith("W wybranym okresie roku 2024 odnotowano o 3 więcej pogrzebów"));
  EXPECT_EQ(negative->type, AiInsightType::negativeTrend);
  // Funerals are still 5 from above, so the balance is now 7 - 5 = +2.
  in.sacraments.baptismsCount = 7;
  const AiInsightItem *positive = find(in.run(), "demo_growth_positive");
  ASSERT_NE(positive, nullptr);
  EXPECT_EQ(positive->title, "Dodatni przyrost naturalny w parafii (+2)");
  EXPECT_EQ(positive->priority, 85);
}

TEST(AnalyticsInsights, SacramentCoverageThresholds) {
  struct Case {
    int funerals, withSacraments;
    const char *expected;  // "" for neither rule
    const char *metric;
  };
  // 3 of 4 is exactly 75% and already counts as high; 3 of 5 is 60% and falls between the rules.
  // No sacraments at all is low with three funerals, but two funerals are too few to judge.
  const Case cases[] = {{4, 3, "sacrament_coverage_high", "75.0%"},
                        {5, 3, "", ""},
                        {3, 0, "sacrament_coverage_low", "0.0%"},
                        {2, 0, "", ""}};
  for (const Case &c : cases) {
    Inputs in;
    in.sacraments.funeralsCount = c.funerals;
    in.sacraments.funeralsWithSacramentsCount = c.withSacraments;
    const auto items = in.run();
    // Looked up by id, not by the number of insights: baptisms stay at 0 here, so the negative
    // balance can fire as well.
    const bool high = find(items, "sacrament_coverage_high"), low = find(items, "sacrament_coverage_low");
    if (QString(c.expected).isEmpty()) {
      EXPECT_FALSE(high || low) << c.funerals << "/" << c.withSacraments;
      continue;
    }
    const AiInsightItem *item = find(items, c.expected);
    ASSERT_NE(item, nullptr) << c.expected;
    EXPECT_EQ(item->metricValue, c.metric);
  }
  Inputs in;
  in.sacraments.funeralsCount = 3;
  const AiInsightItem *low = find(in.run(), "sacrament_coverage_low");
  ASSERT_NE(low, nullptr);
  // The sentence gives the share without sacraments, 100 - 0 = 100%, the reverse of the covered
  // share of 0.0% shown as the metric.
  EXPECT_EQ(low->description, "Prawie 100% osób zmarło bez udokumentowanego przyjęcia wiatyku i namaszczenia chorych.");
}

TEST(AnalyticsInsights, SeasonsCampaignsIntentionsAndOfferings) {
  Inputs in;
  in.sacraments.marriagesCount = 2;
  in.sacraments.marriagesByMonth = months({{5, 1}, {9, 1}});
  EXPECT_FALSE(in.ids().contains("marriages_seasonality")) << "two marriages are too few";
  in.sacraments.marriagesCount = 5;
  // May and September tie at 2, so both are named, in calendar order although September is given
  // first. January with 1 is below the peak and left out.
  in.sacraments.marriagesByMonth = months({{9, 2}, {5, 2}, {1, 1}});
  const AiInsightItem *season = find(in.run(), "marriages_seasonality");
  ASSERT_NE(season, nullptr);
  EXPECT_EQ(season->title, "Szczyt zawarcia małżeństw w miesiącach: Maj, Wrz");
  EXPECT_EQ(season->metricValue, "2 ślubów/mies.");

  Inputs mail;
  // An open rate of 50% is enough for the rule, as the second half shows, but not while the
  // recipient total is 0.
  mail.campaigns.averageOpenRatePercent = 50;
  mail.campaigns.campaignsCount = 2;
  EXPECT_FALSE(mail.ids().contains("marketing_high_open_rate")) << "no campaign had recipients";
  mail.campaigns.totalRecipients = 10;
  const AiInsightItem *open = find(mail.run(), "marketing_high_open_rate");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->metricValue, "50.0% otwarć");

  // With a goal of 100 the amount is also the percentage: the rule holds from 70 inclusive up to,
  // but not including, 100, since a reached goal is no longer near completion.
  const std::pair<double, bool> progress[] = {{100, false}, {69.9, false}, {70, true}, {99.9, true}};
  for (const auto &[collected, fires] : progress) {
    Inputs fund;
    fund.campaigns.totalGoal = 100;
    fund.campaigns.totalCollected = collected;
    EXPECT_EQ(fund.ids().contains("fundraising_near_completion"), fires) << collected;
  }
  Inputs fund;
  fund.campaigns.totalGoal = 12000;
  // Each amount is rounded by itself: 9000.5 becomes 9001 and the missing 2999.5 becomes 3000, so
  // the two printed figures add up to 12001 and not to 12000.
  fund.campaigns.totalCollected = 9000.5;
  EXPECT_EQ(find(fund.run(), "fundraising_near_completion")->description,
            "Zebrano łącznie 9001 zł z założonych 12000 zł. Do celu brakuje 3000 zł.");

  Inputs masses;
  // All nine are for the deceased, a share of 100%, so it is the number of intentions that holds
  // the rule back. With ten, 8 of 10 gives the 80% in the title.
  masses.intentions.intentionsCount = 9;
  masses.intentions.byCategory.set("Za zmarłych", 9);
  EXPECT_FALSE(masses.ids().contains("intentions_structure_deceased")) << "nine never fire";
  masses.intentions.intentionsCount = 10;
  masses.intentions.byCategory.set("Za zmarłych", 8);
  const AiInsightItem *dead = find(masses.run(), "intentions_structure_deceased");
  ASSERT_NE(dead, nullptr);
  EXPECT_EQ(dead->title, "Przewaga intencji za zmarłych (80%)");

  Inputs cash;
  // The total must exceed 500, so exactly 500 does not fire. No payment method is filled in, which
  // makes the cashless share 0.0%.
  cash.offerings.totalAmount = 500;
  EXPECT_FALSE(cash.ids().contains("offering_online_potential"));
  cash.offerings.totalAmount = 501;
  const AiInsightItem *online = find(cash.run(), "offering_online_potential");
  ASSERT_NE(online, nullptr);
  EXPECT_EQ(online->metricValue, "0.0%");
}

TEST(AnalyticsFormats, RoundingHalfAwayFromZeroAndCompactValues) {
  using namespace analytics_format;
  // 2.675 and 1.005 are stored slightly below their written value, so plain formatting would give
  // 2.67 and 1.00; the results here follow the decimal as written. Ties go away from zero, 2.5 to
  // 3 and not to the even 2, and a small negative keeps its sign as "-0".
  const std::tuple<double, int, const char *> cases[] = {
      {2.5, 0, "3"},     {-2.5, 0, "-3"},   {0.25, 1, "0.3"},  {1234.5, 0, "1235"}, {2.675, 2, "2.68"},
      {-0.4, 0, "-0"},   {0.4, 0, "0"},     {39.6, 0, "40"},   {0, 2, "0.00"},      {1.005, 2, "1.01"}};
  for (const auto &[value, decimals, text] : cases) EXPECT_EQ(fixed(value, decimals), text) << value;
  // A fraction shows one decimal unless more are asked for, and a whole number shows none.
  EXPECT_EQ(compact(1234.5), "1234.5");
  EXPECT_EQ(compact(1234.5, 2), "1234.50");
  EXPECT_EQ(compact(1200), "1200");
  EXPECT_EQ(changeText(20), "+20% r/r");
  EXPECT_EQ(changeText(-10), "-10% r/r");
  // No change still gets a plus sign.
  EXPECT_EQ(changeText(0), "+0% r/r");
  // 15 characters are cut to the first ten plus two dots, which makes 12; a label of 12 is kept
  // whole. The limit counts characters, not UTF-8 bytes, so Polish letters count once.
  EXPECT_EQ(shortLabel("Ulica Słoneczna"), "Ulica Słon..");
  EXPECT_EQ(shortLabel("Ulica Leśna1"), "Ulica Leśna1");
  EXPECT_EQ(monthShortName(10), "Paź");
  // Outside 1 to 12 there is no name, and the number itself is returned as text.
  EXPECT_EQ(monthShortName(0), "0");
  EXPECT_EQ(monthShortName(13), "13");
}

TEST(AnalyticsRecords, GettersAndFilterCopies) {
  SacramentAnalyticsData s;
  // An empty record has a zero divisor in these percentages and must give 0.
  EXPECT_EQ(s.sacramentCoveragePercent(), 0);
  IntentionAnalyticsData i;
  EXPECT_EQ(i.fulfillmentRatePercent(), 0);
  CampaignAnalyticsData c;
  EXPECT_EQ(c.overallFundraisingProgressPercent(), 0);
  c.totalGoal = 100;
  c.totalCollected = 150;
  // 150 of 100 would be 150%, but progress stops at 100.
  EXPECT_EQ(c.overallFundraisingProgressPercent(), 100);
  OfferingAnalyticsData o;
  o.totalAmount = 1500;
  EXPECT_EQ(o.yoyGrowthPercent(), std::nullopt);
  o.previousPeriodTotal = 0.0;
  // Growth from zero has no percentage, so a previous total of 0 gives no value, just like a
  // missing one.
  EXPECT_EQ(o.yoyGrowthPercent(), std::nullopt);
  o.previousPeriodTotal = 1000.0;
  // (1500 - 1000) / 1000 is 50%; below, (800 - 1000) / 1000 is -20%.
  EXPECT_EQ(o.yoyGrowthPercent(), 50.0);
  o.totalAmount = 800;
  EXPECT_EQ(o.yoyGrowthPercent(), -20.0);

  AnalyticsFilter f;
  f.chartType = AnalyticsChartVisualType::pie;
  const AnalyticsFilter copy = f.copyWith({.selectedYear = 2020});
  EXPECT_EQ(copy.selectedYear, 2020);
  // The chart type of f is not carried over: the argument leaves it unset, and the copy has bar
  // although f has pie.
  EXPECT_EQ(copy.chartType, AnalyticsChartVisualType::bar);
  EXPECT_EQ(copy.metricUnit, AnalyticsMetricUnit::absolute);
}
