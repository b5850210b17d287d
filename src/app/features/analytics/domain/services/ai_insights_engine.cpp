#include "features/analytics/domain/services/ai_insights_engine.h"

#include <algorithm>
#include <cstdlib>

namespace sarvel {

namespace {

using analytics_format::fixed;

QString insightNumber(int value) { return QString::number(value); }

}  // namespace

std::vector<AiInsightItem> AiInsightsEngine::generateInsights(const CampaignAnalyticsData &campaigns,
                                                              const IntentionAnalyticsData &intentions,
                                                              const OfferingAnalyticsData &offerings,
                                                              const SacramentAnalyticsData &sacraments) {
  std::vector<AiInsightItem> out;
  const int y = sacraments.year;
  const int b = sacraments.baptismsCount;
  const int f = sacraments.funeralsCount;
  const int d = b - f;

  if (b > 0 || f > 0) {
    if (d > 0) {
      out.push_back({QStringLiteral("demo_growth_positive"),
                     QStringLiteral("Dodatni przyrost naturalny w parafii (+") + insightNumber(d) + QStringLiteral(")"),
                     QStringLiteral("W wybranym okresie roku ") + insightNumber(y) + QStringLiteral(" liczba chrztów (") + insightNumber(b) +
                         QStringLiteral(") przewyższyła liczbę pogrzebów (") + insightNumber(f) +
                         QStringLiteral("). Stanowi to pozytywny impuls demograficzny dla wspólnoty parafialnej."),
                     QStringLiteral("Demografia i sakramenty"), AiInsightType::positiveTrend, 85,
                     QStringLiteral("Warto rozwijać duszpasterstwo rodzin oraz przygotować propozycje grup "
                                    "formacyjnych dla młodych rodziców."),
                     QStringLiteral("+") + insightNumber(d) + QStringLiteral(" osób")});
    } else if (d < 0) {
      out.push_back({QStringLiteral("demo_growth_negative"),
                     QStringLiteral("Ujemny bilans demograficzny (") + insightNumber(d) + QStringLiteral(")"),
                     QStringLiteral("W wybranym okresie roku ") + insightNumber(y) + QStringLiteral(" odnotowano o ") +
                         insightNumber(std::abs(d)) +
                         QStringLiteral(" więcej pogrzebów niż chrztów. Odzwierciedla to ogólnopolską tendencję "
                                        "zmian demograficznych."),
                     QStringLiteral("Demografia"), AiInsightType::negativeTrend, 80,
                     QStringLiteral("Wskazane jest wzmocnienie troski duszpasterskiej o seniorów i chorych "
                                    "(odwiedziny w pierwsze piątki, parafialny Caritas) oraz inicjatywy integrujące "
                                    "nowe rodziny sprowadzające się do parafii."),
                     insightNumber(d) + QStringLiteral(" osób")});
    }
  }

  const double c = sacraments.sacramentCoveragePercent();
  const int s = sacraments.funeralsWithSacramentsCount;
  if (c >= 75 && f > 0 && s > 0) {
    out.push_back({QStringLiteral("sacrament_coverage_high"),
                   QStringLiteral("Wysoka troska o sakramenty chorych (") + fixed(c, 1) + QStringLiteral("%)"),
                   QStringLiteral("Aż ") + insightNumber(s) + QStringLiteral(" na ") + insightNumber(f) +
                       QStringLiteral(" zmarłych zostało zaopatrzonych świętymi sakramentami przed przejściem do "
                                      "wieczności."),
                   QStringLiteral("Sakramenty"), AiInsightType::positiveTrend, 90,
                   QStringLiteral("Bardzo dobry wynik duszpasterski świadczący o wrażliwości duchowej rodzin i "
                                  "szafarzy."),
                   fixed(c, 1) + QStringLiteral("%")});
  } else if (c < 60 && f >= 3) {
    out.push_back({QStringLiteral("sacrament_coverage_low"),
                   QStringLiteral("Niski odsetek namaszczenia chorych (") + fixed(c, 1) + QStringLiteral("%)"),
                   QStringLiteral("Prawie ") + fixed(100 - c, 0) +
                       QStringLiteral("% osób zmarło bez udokumentowanego przyjęcia wiatyku i namaszczenia chorych."),
                   QStringLiteral("Sakramenty"), AiInsightType::anomaly, 80,
                   QStringLiteral("Warto w ogłoszeniach niedzielnych przypominać wiernym, że sakrament namaszczenia "
                                  "chorych jest sakramentem umocnienia i uzdrowienia, do którego należy wzywać kapłana "
                                  "odpowiednio wcześnie."),
                   fixed(c, 1) + QStringLiteral("%")});
  }

  int peak = 0;
  for (const MonthlyCount &m : sacraments.marriagesByMonth) peak = std::max(peak, m.count);
  if (peak > 0 && sacraments.marriagesCount >= 3) {
    QStringList months;
    for (const MonthlyCount &m : sacraments.marriagesByMonth)
      if (m.count == peak) months << m.monthShortName();
    const QString joined = months.join(QStringLiteral(", "));
    out.push_back({QStringLiteral("marriages_seasonality"),
                   QStringLiteral("Szczyt zawarcia małżeństw w miesiącach: ") + joined,
                   QStringLiteral("Największe natężenie zawierania sakramentu małżeństwa koncentruje się w miesiącach (") +
                       joined + QStringLiteral(")."),
                   QStringLiteral("Sakramenty"), AiInsightType::opportunity, 60,
                   QStringLiteral("Warto zaplanować katechezy przedmałżeńskie i spotkania w poradni rodzinnej z "
                                  "odpowiednim wyprzedzeniem (np. wczesną wiosną)."),
                   insightNumber(peak) + QStringLiteral(" ślubów/mies.")});
  }

  const double o = campaigns.averageOpenRatePercent;
  if (o >= 50 && campaigns.campaignsCount > 0 && campaigns.totalRecipients > 0) {
    out.push_back({QStringLiteral("marketing_high_open_rate"),
                   QStringLiteral("Wysoka czytelność ogłoszeń parafialnych (") + fixed(o, 1) + QStringLiteral("%)"),
                   QStringLiteral("Wskaźnik otwarć wiadomości wynosi ") + fixed(o, 1) +
                       QStringLiteral("%. Parafianie bardzo chętnie czytają oficjalne ogłoszenia i wiadomości "
                                      "duszpasterskie."),
                   QStringLiteral("Komunikacja"), AiInsightType::positiveTrend, 80,
                   QStringLiteral("Zaleca się utrzymanie stałego rytmu wysyłki (np. w piątkowy wieczór) oraz "
                                  "dołączanie krótkiego słowa duszpasterskiego."),
                   fixed(o, 1) + QStringLiteral("% otwarć")});
  }

  const double g = campaigns.totalGoal;
  const double k = campaigns.totalCollected;
  const double r = campaigns.overallFundraisingProgressPercent();
  if (g > 0 && r >= 70 && r < 100) {
    out.push_back({QStringLiteral("fundraising_near_completion"),
                   QStringLiteral("Zbiórki celowe na ukończeniu (") + fixed(r, 1) + QStringLiteral("%)"),
                   QStringLiteral("Zebrano łącznie ") + fixed(k, 0) + QStringLiteral(" zł z założonych ") +
                       fixed(g, 0) + QStringLiteral(" zł. Do celu brakuje ") + fixed(g - k, 0) +
                       QStringLiteral(" zł."),
                   QStringLiteral("Finanse i ofiary"), AiInsightType::opportunity, 90,
                   QStringLiteral("Warto przedstawić parafianom krótkie podziękowanie za dotychczasowe ofiary wraz z "
                                  "informacją o końcowym etapie prac."),
                   fixed(r, 1) + QStringLiteral("%")});
  }

  const int total = intentions.intentionsCount;
  if (total >= 10) {
    const double h = double(intentions.byCategory.value(QStringLiteral("Za zmarłych"), 0)) / total * 100.0;
    if (h > 70) {
      out.push_back({QStringLiteral("intentions_structure_deceased"),
                     QStringLiteral("Przewaga intencji za zmarłych (") + fixed(h, 0) + QStringLiteral("%)"),
                     QStringLiteral("Większość zamówionych Mszy świętych stanowią intencje za zmarłych. Stosunkowo "
                                    "rzadziej zamawiane są intencje dziękczynne i jubileuszowe."),
                     QStringLiteral("Intencje mszalne"), AiInsightType::pastoralRecommendation, 70,
                     QStringLiteral("Warto przypominać parafianom o modlitwie dziękczynnej z okazji rocznic ślubu, "
                                    "urodzin, chrztu czy pomyślności w pracy i nauce."),
                     fixed(h, 0) + QStringLiteral("%")});
    }
  }

  const double t = offerings.totalAmount;
  if (t > 500) {
    const double q = offerings.byPaymentMethod.value(QStringLiteral("Terminal / Płatność online"), 0.0) / t * 100.0;
    if (q < 15) {
      out.push_back({QStringLiteral("offering_online_potential"),
                     QStringLiteral("Potencjał ofiar bezgotówkowych (") + fixed(q, 1) + QStringLiteral("%)"),
                     QStringLiteral("Ofiary wpłacane elektronicznie stanowią obecnie ") + fixed(q, 1) +
                         QStringLiteral("% sumy wpływów. Dostępność płatności bezgotówkowych (terminal, ofiaromat, "
                                        "BLIK) ułatwia wsparcie parafii młodszym wiernym."),
                     QStringLiteral("Finanse i ofiary"), AiInsightType::opportunity, 70,
                     QStringLiteral("Warto udostępnić kod QR do szybkich ofiar w gablotce ogłoszeń, biuletynie "
                                    "parafialnym i na stronie internetowej parafii."),
                     fixed(q, 1) + QStringLiteral("%")});
    }
  }
  return out;
}

}  // namespace sarvel
