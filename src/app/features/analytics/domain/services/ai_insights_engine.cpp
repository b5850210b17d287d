/*
 * Turns the computed figures of a period into a list of ready-to-show Polish insights by testing
 * them against fixed thresholds. The checks run one after another: baptisms against funerals,
 * sacraments before death, the peak months of marriages, campaign open rates, fundraising
 * progress, the share of intentions for the dead and the share of online offerings. They are
 * independent of one another, and each adds at most one item. Percentages come from the records'
 * own methods or are worked out here, and the number formats are those of analytics_format.
 */
#include "features/analytics/domain/services/ai_insights_engine.h"

#include <algorithm>
#include <cstdlib>

#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

using analytics_format::fixed;

}  // namespace

// Keeps no state between calls and changes none of its inputs. Records left at their defaults pass
// none of the thresholds, so a period without data gives an empty list.
std::vector<AiInsightItem> AiInsightsEngine::generateInsights(const CampaignAnalyticsData &campaigns,
                                                              const IntentionAnalyticsData &intentions,
                                                              const OfferingAnalyticsData &offerings,
                                                              const SacramentAnalyticsData &sacraments) {
  std::vector<AiInsightItem> out;
  const int y = sacraments.year;
  const int b = sacraments.baptismsCount;
  const int f = sacraments.funeralsCount;
  const int d = b - f;

  // With neither baptisms nor funerals there is nothing to compare. Equal counts give no item
  // either, as both branches below need a difference: 12 baptisms and 9 funerals give +3, while 9
  // and 9 give nothing.
  if (b > 0 || f > 0) {
    if (d > 0) {
      // The id is a plain literal outside translation, so it stays the same when the displayed
      // texts change with the language. The last field repeats the key figure as a short text of
      // its own.
      out.push_back({QStringLiteral("demo_growth_positive"),
                     QCoreApplication::translate("AiInsightsEngine", "Dodatni przyrost naturalny w parafii (+%1)")
                         .arg(d),
                     QCoreApplication::translate("AiInsightsEngine", "W wybranym okresie roku %1 liczba chrztów (%2) przewyższyła liczbę pogrzebów (%3). Stanowi to "
                         "pozytywny impuls demograficzny dla wspólnoty parafialnej.")
                         .arg(y)
                         .arg(b)
                         .arg(f),
                     QCoreApplication::translate("AiInsightsEngine", "Demografia i sakramenty"),
                     AiInsightType::positiveTrend, 85,
                     QCoreApplication::translate("AiInsightsEngine", "Warto rozwijać duszpasterstwo rodzin oraz przygotować propozycje grup formacyjnych dla młodych "
                         "rodziców."),
                     QCoreApplication::translate("AiInsightsEngine", "+%n osób", nullptr, d)});
    } else if (d < 0) {
      // The title shows the difference with its own minus sign, while the description needs the
      // bare amount because its wording already says "more". The metric passes a positive number
      // to %n, which picks the plural form, and puts the minus in front by hand: 5 baptisms and 8
      // funerals give -3, 3 and -3.
      out.push_back({QStringLiteral("demo_growth_negative"),
                     QCoreApplication::translate("AiInsightsEngine", "Ujemny bilans demograficzny (%1)")
                         .arg(d),
                     QCoreApplication::translate("AiInsightsEngine", "W wybranym okresie roku %1 odnotowano o %2 więcej pogrzebów niż chrztów. Odzwierciedla to "
                         "ogólnopolską tendencję zmian demograficznych.")
                         .arg(y)
                         .arg(std::abs(d)),
                     QCoreApplication::translate("AiInsightsEngine", "Demografia"), AiInsightType::negativeTrend, 80,
                     QCoreApplication::translate("AiInsightsEngine", "Wskazane jest wzmocnienie troski duszpasterskiej o seniorów i chorych (odwiedziny w pierwsze "
                         "piątki, parafialny Caritas) oraz inicjatywy integrujące nowe rodziny sprowadzające się do "
                         "parafii."),
                     QStringLiteral("-") + QCoreApplication::translate("AiInsightsEngine", "%n osób", nullptr, -d)});
    }
  }

  // The coverage is 0 when there were no funerals, so the percentage alone cannot tell "nobody
  // received the sacraments" from "nobody died". The conditions below therefore look at the
  // funeral count as well.
  const double c = sacraments.sacramentCoveragePercent();
  const int s = sacraments.funeralsWithSacramentsCount;
  // 3 of 4 funerals is exactly 75 and counts as high. A coverage from 60 up to 75 falls between
  // the two branches and gives no item. The low branch waits for at least three funerals, so 1 of
  // 2 raises nothing although it is 50%.
  if (c >= 75 && f > 0 && s > 0) {
    out.push_back({QStringLiteral("sacrament_coverage_high"),
                   QCoreApplication::translate("AiInsightsEngine", "Wysoka troska o sakramenty chorych (%1%)")
                       .arg(fixed(c, 1)),
                   QCoreApplication::translate("AiInsightsEngine", "Aż %1 na %2 zmarłych zostało zaopatrzonych świętymi sakramentami przed przejściem do wieczności.")
                       .arg(s)
                       .arg(f),
                   QCoreApplication::translate("AiInsightsEngine", "Sakramenty"), AiInsightType::positiveTrend, 90,
                   QCoreApplication::translate("AiInsightsEngine", "Bardzo dobry wynik duszpasterski świadczący o wrażliwości duchowej rodzin i szafarzy."),
                   fixed(c, 1) + QStringLiteral("%")});
  } else if (c < 60 && f >= 3) {
    // The title gives the share with the sacraments, the description the remaining share rounded
    // to a whole number: 1 of 3 funerals reads 33.3% in the title and 67% in the text.
    out.push_back({QStringLiteral("sacrament_coverage_low"),
                   QCoreApplication::translate("AiInsightsEngine", "Niski odsetek namaszczenia chorych (%1%)")
                       .arg(fixed(c, 1)),
                   QCoreApplication::translate("AiInsightsEngine", "Prawie %1% osób zmarło bez udokumentowanego przyjęcia wiatyku i namaszczenia chorych.")
                       .arg(fixed(100 - c, 0)),
                   QCoreApplication::translate("AiInsightsEngine", "Sakramenty"), AiInsightType::anomaly, 80,
                   QCoreApplication::translate("AiInsightsEngine", "Warto w ogłoszeniach niedzielnych przypominać wiernym, że sakrament namaszczenia chorych jest "
                       "sakramentem umocnienia i uzdrowienia, do którego należy wzywać kapłana odpowiednio wcześnie."),
                   fixed(c, 1) + QStringLiteral("%")});
  }

  // Starting from 0 keeps an empty month list, or one holding only zeros, from producing a peak.
  int peak = 0;
  for (const MonthlyCount &m : sacraments.marriagesByMonth) peak = std::max(peak, m.count);
  if (peak > 0 && sacraments.marriagesCount >= 3) {
    QStringList months;
    // A second pass is needed because several months can share the peak. With 4 marriages in both
    // June and August the two are listed together, in the order of the month list.
    for (const MonthlyCount &m : sacraments.marriagesByMonth)
      if (m.count == peak) months << m.monthShortName();
    const QString joined = months.join(QStringLiteral(", "));
    out.push_back({QStringLiteral("marriages_seasonality"),
                   QCoreApplication::translate("AiInsightsEngine", "Szczyt zawarcia małżeństw w miesiącach: %1")
                       .arg(joined),
                   QCoreApplication::translate("AiInsightsEngine", "Największe natężenie zawierania sakramentu małżeństwa koncentruje się w miesiącach (%1).")
                       .arg(joined),
                   QCoreApplication::translate("AiInsightsEngine", "Sakramenty"), AiInsightType::opportunity, 60,
                   QCoreApplication::translate("AiInsightsEngine", "Warto zaplanować katechezy przedmałżeńskie i spotkania w poradni rodzinnej z odpowiednim "
                       "wyprzedzeniem (np. wczesną wiosną)."),
                   QCoreApplication::translate("AiInsightsEngine", "%1 ślubów/mies.").arg(peak)});
  }

  const double o = campaigns.averageOpenRatePercent;
  // The average counts only when there are both campaigns and recipients behind it.
  if (o >= 50 && campaigns.campaignsCount > 0 && campaigns.totalRecipients > 0) {
    out.push_back({QStringLiteral("marketing_high_open_rate"),
                   QCoreApplication::translate("AiInsightsEngine", "Wysoka czytelność ogłoszeń parafialnych (%1%)")
                       .arg(fixed(o, 1)),
                   QCoreApplication::translate("AiInsightsEngine", "Wskaźnik otwarć wiadomości wynosi %1%. Parafianie bardzo chętnie czytają oficjalne ogłoszenia i "
                       "wiadomości duszpasterskie.")
                       .arg(fixed(o, 1)),
                   QCoreApplication::translate("AiInsightsEngine", "Komunikacja"), AiInsightType::positiveTrend, 80,
                   QCoreApplication::translate("AiInsightsEngine", "Zaleca się utrzymanie stałego rytmu wysyłki (np. w piątkowy wieczór) oraz dołączanie krótkiego "
                       "słowa duszpasterskiego."),
                   QCoreApplication::translate("AiInsightsEngine", "%1% otwarć").arg(fixed(o, 1))});
  }

  const double g = campaigns.totalGoal;
  const double k = campaigns.totalCollected;
  const double r = campaigns.overallFundraisingProgressPercent();
  // Progress is capped at 100, so the upper bound drops campaigns that reached or passed their
  // goal in total. This also keeps the missing amount in the text positive: 8000 collected of
  // 10000 is 80%, with 2000 to go.
  if (g > 0 && r >= 70 && r < 100) {
    out.push_back({QStringLiteral("fundraising_near_completion"),
                   QCoreApplication::translate("AiInsightsEngine", "Zbiórki celowe na ukończeniu (%1%)")
                       .arg(fixed(r, 1)),
                   QCoreApplication::translate("AiInsightsEngine", "Zebrano łącznie %1 zł z założonych %2 zł. Do celu brakuje %3 zł.")
                       .arg(fixed(k, 0), fixed(g, 0), fixed(g - k, 0)),
                   QCoreApplication::translate("AiInsightsEngine", "Finanse i ofiary"),
                   AiInsightType::opportunity, 90,
                   QCoreApplication::translate("AiInsightsEngine", "Warto przedstawić parafianom krótkie podziękowanie za dotychczasowe ofiary wraz z informacją o "
                       "końcowym etapie prac."),
                   fixed(r, 1) + QStringLiteral("%")});
  }

  const int total = intentions.intentionsCount;
  // Below ten intentions a few entries would swing the share too much to speak of a majority.
  if (total >= 10) {
    // The key must match the category label in the map exactly; an absent label counts as 0 and
    // gives no item. The cast comes before the division, since 8 / 10 in integers would be 0
    // instead of 80%.
    const double h = double(intentions.byCategory.value(QStringLiteral("Za zmarłych"), 0)) / total * 100.0;
    if (h > 70) {
      out.push_back({QStringLiteral("intentions_structure_deceased"),
                     QCoreApplication::translate("AiInsightsEngine", "Przewaga intencji za zmarłych (%1%)")
                         .arg(fixed(h, 0)),
                     QCoreApplication::translate("AiInsightsEngine", "Większość zamówionych Mszy świętych stanowią intencje za zmarłych. Stosunkowo rzadziej "
                         "zamawiane są intencje dziękczynne i jubileuszowe."),
                     QCoreApplication::translate("AiInsightsEngine", "Intencje mszalne"),
                     AiInsightType::pastoralRecommendation, 70,
                     QCoreApplication::translate("AiInsightsEngine", "Warto przypominać parafianom o modlitwie dziękczynnej z okazji rocznic ślubu, urodzin, chrztu "
                         "czy pomyślności w pracy i nauce."),
                     fixed(h, 0) + QStringLiteral("%")});
    }
  }

  const double t = offerings.totalAmount;
  // The minimum total also keeps the division below away from zero.
  if (t > 500) {
    // Here an absent key works the other way round than for the intentions: it gives a share of 0,
    // which is under 15 and raises the item. With 250 of 2000 paid online the share is 12.5%.
    const double q = offerings.byPaymentMethod.value(QStringLiteral("Terminal / Płatność online"), 0.0) / t * 100.0;
    if (q < 15) {
      out.push_back({QStringLiteral("offering_online_potential"),
                     QCoreApplication::translate("AiInsightsEngine", "Potencjał ofiar bezgotówkowych (%1%)")
                         .arg(fixed(q, 1)),
                     QCoreApplication::translate("AiInsightsEngine", "Ofiary wpłacane elektronicznie stanowią obecnie %1% sumy wpływów. Dostępność płatności "
                         "bezgotówkowych (terminal, ofiaromat, BLIK) ułatwia wsparcie parafii młodszym wiernym.")
                         .arg(fixed(q, 1)),
                     QCoreApplication::translate("AiInsightsEngine", "Finanse i ofiary"),
                     AiInsightType::opportunity, 70,
                     QCoreApplication::translate("AiInsightsEngine", "Warto udostępnić kod QR do szybkich ofiar w gablotce ogłoszeń, biuletynie parafialnym i na "
                         "stronie internetowej parafii."),
                     fixed(q, 1) + QStringLiteral("%")});
    }
  }
  // Items leave in the order of the checks, not by their priority value.
  return out;
}

}  // namespace sarvel
