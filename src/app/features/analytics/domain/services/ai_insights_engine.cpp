#include "features/analytics/domain/services/ai_insights_engine.h"

#include <algorithm>
#include <cstdlib>

#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

using analytics_format::fixed;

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
                     tr4("Dodatni przyrost naturalny w parafii (+%1)", "Positive natural growth in the parish (+%1)",
                         "Solde naturel positif dans la paroisse (+%1)", "Saldo naturale positivo in parrocchia (+%1)")
                         .arg(d),
                     tr4("W wybranym okresie roku %1 liczba chrztów (%2) przewyższyła liczbę pogrzebów (%3). Stanowi to "
                         "pozytywny impuls demograficzny dla wspólnoty parafialnej.",
                         "In the chosen period of %1 the baptisms (%2) outnumbered the funerals (%3). This is a positive "
                         "demographic impulse for the parish community.",
                         "Sur la période choisie de %1, les baptêmes (%2) ont dépassé les obsèques (%3). C'est un élan "
                         "démographique positif pour la communauté paroissiale.",
                         "Nel periodo scelto del %1 i battesimi (%2) hanno superato i funerali (%3). È un impulso "
                         "demografico positivo per la comunità parrocchiale.")
                         .arg(y)
                         .arg(b)
                         .arg(f),
                     tr4("Demografia i sakramenty", "Demography and sacraments", "Démographie et sacrements",
                         "Demografia e sacramenti"),
                     AiInsightType::positiveTrend, 85,
                     tr4("Warto rozwijać duszpasterstwo rodzin oraz przygotować propozycje grup formacyjnych dla młodych "
                         "rodziców.",
                         "It is worth developing family ministry and preparing formation groups for young parents.",
                         "Il vaut la peine de développer la pastorale familiale et de proposer des groupes de formation "
                         "aux jeunes parents.",
                         "Vale la pena sviluppare la pastorale familiare e proporre gruppi di formazione per i giovani "
                         "genitori."),
                     tr4("+%1 osób", "+%1 people", "+%1 personnes", "+%1 persone").arg(d)});
    } else if (d < 0) {
      out.push_back({QStringLiteral("demo_growth_negative"),
                     tr4("Ujemny bilans demograficzny (%1)", "Negative demographic balance (%1)",
                         "Solde démographique négatif (%1)", "Saldo demografico negativo (%1)")
                         .arg(d),
                     tr4("W wybranym okresie roku %1 odnotowano o %2 więcej pogrzebów niż chrztów. Odzwierciedla to "
                         "ogólnopolską tendencję zmian demograficznych.",
                         "In the chosen period of %1 there were %2 more funerals than baptisms. This reflects the "
                         "nationwide demographic trend.",
                         "Sur la période choisie de %1, on compte %2 obsèques de plus que de baptêmes. Cela reflète la "
                         "tendance démographique nationale.",
                         "Nel periodo scelto del %1 si sono avuti %2 funerali più dei battesimi. Riflette la tendenza "
                         "demografica nazionale.")
                         .arg(y)
                         .arg(std::abs(d)),
                     tr4("Demografia", "Demography", "Démographie", "Demografia"), AiInsightType::negativeTrend, 80,
                     tr4("Wskazane jest wzmocnienie troski duszpasterskiej o seniorów i chorych (odwiedziny w pierwsze "
                         "piątki, parafialny Caritas) oraz inicjatywy integrujące nowe rodziny sprowadzające się do "
                         "parafii.",
                         "Stronger pastoral care for the elderly and the sick is advisable (first-Friday visits, the "
                         "parish Caritas), as are initiatives welcoming new families moving into the parish.",
                         "Il est conseillé de renforcer l'accompagnement pastoral des aînés et des malades (visites des "
                         "premiers vendredis, Caritas paroissiale) et d'accueillir les nouvelles familles qui "
                         "s'installent dans la paroisse.",
                         "Si consiglia di rafforzare la cura pastorale di anziani e malati (visite dei primi venerdì, "
                         "Caritas parrocchiale) e le iniziative di accoglienza delle nuove famiglie che arrivano in "
                         "parrocchia."),
                     QStringLiteral("-") + tr4("%1 osób", "%1 people", "%1 personnes", "%1 persone").arg(-d)});
    }
  }

  const double c = sacraments.sacramentCoveragePercent();
  const int s = sacraments.funeralsWithSacramentsCount;
  if (c >= 75 && f > 0 && s > 0) {
    out.push_back({QStringLiteral("sacrament_coverage_high"),
                   tr4("Wysoka troska o sakramenty chorych (%1%)", "Strong care for the sacraments of the sick (%1%)",
                       "Grand soin des sacrements des malades (%1 %)", "Grande cura dei sacramenti degli infermi (%1%)")
                       .arg(fixed(c, 1)),
                   tr4("Aż %1 na %2 zmarłych zostało zaopatrzonych świętymi sakramentami przed przejściem do wieczności.",
                       "As many as %1 of %2 deceased received the holy sacraments before passing into eternity.",
                       "Pas moins de %1 défunts sur %2 ont reçu les saints sacrements avant de passer à l'éternité.",
                       "Ben %1 defunti su %2 hanno ricevuto i santi sacramenti prima del passaggio all'eternità.")
                       .arg(s)
                       .arg(f),
                   tr4("Sakramenty", "Sacraments", "Sacrements", "Sacramenti"), AiInsightType::positiveTrend, 90,
                   tr4("Bardzo dobry wynik duszpasterski świadczący o wrażliwości duchowej rodzin i szafarzy.",
                       "A very good pastoral result, showing the spiritual sensitivity of families and ministers.",
                       "Un très bon résultat pastoral, signe de la sensibilité spirituelle des familles et des ministres.",
                       "Un ottimo risultato pastorale, segno della sensibilità spirituale di famiglie e ministri."),
                   fixed(c, 1) + QStringLiteral("%")});
  } else if (c < 60 && f >= 3) {
    out.push_back({QStringLiteral("sacrament_coverage_low"),
                   tr4("Niski odsetek namaszczenia chorych (%1%)", "Low share of anointing of the sick (%1%)",
                       "Faible part d'onction des malades (%1 %)", "Bassa quota di unzione degli infermi (%1%)")
                       .arg(fixed(c, 1)),
                   tr4("Prawie %1% osób zmarło bez udokumentowanego przyjęcia wiatyku i namaszczenia chorych.",
                       "Almost %1% of people died without a recorded viaticum and anointing of the sick.",
                       "Près de %1 % des personnes sont décédées sans viatique ni onction des malades consignés.",
                       "Quasi il %1% delle persone è morto senza viatico e unzione degli infermi documentati.")
                       .arg(fixed(100 - c, 0)),
                   tr4("Sakramenty", "Sacraments", "Sacrements", "Sacramenti"), AiInsightType::anomaly, 80,
                   tr4("Warto w ogłoszeniach niedzielnych przypominać wiernym, że sakrament namaszczenia chorych jest "
                       "sakramentem umocnienia i uzdrowienia, do którego należy wzywać kapłana odpowiednio wcześnie.",
                       "It is worth reminding the faithful in the Sunday announcements that the anointing of the sick is "
                       "a sacrament of strength and healing, for which a priest should be called in good time.",
                       "Il est bon de rappeler aux fidèles dans les annonces dominicales que l'onction des malades est un "
                       "sacrement de réconfort et de guérison, pour lequel il faut appeler le prêtre à temps.",
                       "È bene ricordare ai fedeli negli avvisi domenicali che l'unzione degli infermi è un sacramento di "
                       "conforto e guarigione, per cui occorre chiamare il sacerdote per tempo."),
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
                   tr4("Szczyt zawarcia małżeństw w miesiącach: %1", "Peak of weddings in the months: %1",
                       "Pic des mariages aux mois de : %1", "Picco dei matrimoni nei mesi: %1")
                       .arg(joined),
                   tr4("Największe natężenie zawierania sakramentu małżeństwa koncentruje się w miesiącach (%1).",
                       "Most marriages are celebrated in the months (%1).",
                       "La plupart des mariages sont célébrés aux mois de (%1).",
                       "La maggior parte dei matrimoni si celebra nei mesi (%1).")
                       .arg(joined),
                   tr4("Sakramenty", "Sacraments", "Sacrements", "Sacramenti"), AiInsightType::opportunity, 60,
                   tr4("Warto zaplanować katechezy przedmałżeńskie i spotkania w poradni rodzinnej z odpowiednim "
                       "wyprzedzeniem (np. wczesną wiosną).",
                       "It is worth planning marriage preparation and family counselling meetings well ahead (e.g. in "
                       "early spring).",
                       "Il est utile de planifier la préparation au mariage et les rencontres de conseil familial bien à "
                       "l'avance (p. ex. au début du printemps).",
                       "Conviene programmare per tempo i corsi prematrimoniali e gli incontri nel consultorio familiare "
                       "(ad es. all'inizio della primavera)."),
                   tr4("%1 ślubów/mies.", "%1 weddings/month", "%1 mariages/mois", "%1 matrimoni/mese").arg(peak)});
  }

  const double o = campaigns.averageOpenRatePercent;
  if (o >= 50 && campaigns.campaignsCount > 0 && campaigns.totalRecipients > 0) {
    out.push_back({QStringLiteral("marketing_high_open_rate"),
                   tr4("Wysoka czytelność ogłoszeń parafialnych (%1%)", "Parish announcements are widely read (%1%)",
                       "Les annonces paroissiales sont très lues (%1 %)", "Gli avvisi parrocchiali sono molto letti (%1%)")
                       .arg(fixed(o, 1)),
                   tr4("Wskaźnik otwarć wiadomości wynosi %1%. Parafianie bardzo chętnie czytają oficjalne ogłoszenia i "
                       "wiadomości duszpasterskie.",
                       "The open rate of messages is %1%. Parishioners gladly read the official announcements and "
                       "pastoral messages.",
                       "Le taux d'ouverture des messages est de %1 %. Les paroissiens lisent volontiers les annonces "
                       "officielles et les messages pastoraux.",
                       "Il tasso di apertura dei messaggi è del %1%. I parrocchiani leggono volentieri gli avvisi "
                       "ufficiali e i messaggi pastorali.")
                       .arg(fixed(o, 1)),
                   tr4("Komunikacja", "Communication", "Communication", "Comunicazione"), AiInsightType::positiveTrend, 80,
                   tr4("Zaleca się utrzymanie stałego rytmu wysyłki (np. w piątkowy wieczór) oraz dołączanie krótkiego "
                       "słowa duszpasterskiego.",
                       "Keep a regular sending rhythm (e.g. on Friday evening) and add a short pastoral word.",
                       "Gardez un rythme d'envoi régulier (p. ex. le vendredi soir) et ajoutez un court mot pastoral.",
                       "Mantieni un ritmo di invio regolare (ad es. il venerdì sera) e aggiungi una breve parola "
                       "pastorale."),
                   tr4("%1% otwarć", "%1% opened", "%1 % d'ouvertures", "%1% di aperture").arg(fixed(o, 1))});
  }

  const double g = campaigns.totalGoal;
  const double k = campaigns.totalCollected;
  const double r = campaigns.overallFundraisingProgressPercent();
  if (g > 0 && r >= 70 && r < 100) {
    out.push_back({QStringLiteral("fundraising_near_completion"),
                   tr4("Zbiórki celowe na ukończeniu (%1%)", "Fundraisers nearly complete (%1%)",
                       "Collectes presque terminées (%1 %)", "Raccolte quasi completate (%1%)")
                       .arg(fixed(r, 1)),
                   tr4("Zebrano łącznie %1 zł z założonych %2 zł. Do celu brakuje %3 zł.",
                       "%1 zł of the planned %2 zł has been collected. %3 zł is still missing.",
                       "%1 zł ont été collectés sur les %2 zł prévus. Il manque encore %3 zł.",
                       "Sono stati raccolti %1 zł sui %2 zł previsti. Mancano ancora %3 zł.")
                       .arg(fixed(k, 0), fixed(g, 0), fixed(g - k, 0)),
                   tr4("Finanse i ofiary", "Finances and offerings", "Finances et offrandes", "Finanze e offerte"),
                   AiInsightType::opportunity, 90,
                   tr4("Warto przedstawić parafianom krótkie podziękowanie za dotychczasowe ofiary wraz z informacją o "
                       "końcowym etapie prac.",
                       "It is worth giving parishioners a short thank-you for their offerings so far, with news of the "
                       "final stage of the work.",
                       "Il est bon de remercier brièvement les paroissiens pour leurs dons, en les informant de la "
                       "dernière étape des travaux.",
                       "È bene ringraziare brevemente i parrocchiani per le offerte finora, informandoli sulla fase "
                       "finale dei lavori."),
                   fixed(r, 1) + QStringLiteral("%")});
  }

  const int total = intentions.intentionsCount;
  if (total >= 10) {
    const double h = double(intentions.byCategory.value(QStringLiteral("Za zmarłych"), 0)) / total * 100.0;
    if (h > 70) {
      out.push_back({QStringLiteral("intentions_structure_deceased"),
                     tr4("Przewaga intencji za zmarłych (%1%)", "Most intentions are for the deceased (%1%)",
                         "Prédominance des intentions pour les défunts (%1 %)",
                         "Prevalenza delle intenzioni per i defunti (%1%)")
                         .arg(fixed(h, 0)),
                     tr4("Większość zamówionych Mszy świętych stanowią intencje za zmarłych. Stosunkowo rzadziej "
                         "zamawiane są intencje dziękczynne i jubileuszowe.",
                         "Most Masses requested are for the deceased. Thanksgiving and jubilee intentions are requested "
                         "less often.",
                         "La plupart des messes demandées le sont pour des défunts. Les intentions d'action de grâce et "
                         "de jubilé sont plus rares.",
                         "La maggior parte delle messe richieste è per i defunti. Le intenzioni di ringraziamento e "
                         "giubilari sono più rare."),
                     tr4("Intencje mszalne", "Mass intentions", "Intentions de messe", "Intenzioni di messa"),
                     AiInsightType::pastoralRecommendation, 70,
                     tr4("Warto przypominać parafianom o modlitwie dziękczynnej z okazji rocznic ślubu, urodzin, chrztu "
                         "czy pomyślności w pracy i nauce.",
                         "It is worth reminding parishioners of thanksgiving prayer for wedding anniversaries, birthdays, "
                         "baptisms or success at work and school.",
                         "Il est bon de rappeler aux paroissiens la prière d'action de grâce pour les anniversaires de "
                         "mariage, de naissance, de baptême ou la réussite au travail et dans les études.",
                         "È bene ricordare ai parrocchiani la preghiera di ringraziamento per anniversari di matrimonio, "
                         "compleanni, battesimi o successi nel lavoro e nello studio."),
                     fixed(h, 0) + QStringLiteral("%")});
    }
  }

  const double t = offerings.totalAmount;
  if (t > 500) {
    const double q = offerings.byPaymentMethod.value(QStringLiteral("Terminal / Płatność online"), 0.0) / t * 100.0;
    if (q < 15) {
      out.push_back({QStringLiteral("offering_online_potential"),
                     tr4("Potencjał ofiar bezgotówkowych (%1%)", "Potential of cashless offerings (%1%)",
                         "Potentiel des dons sans espèces (%1 %)", "Potenziale delle offerte elettroniche (%1%)")
                         .arg(fixed(q, 1)),
                     tr4("Ofiary wpłacane elektronicznie stanowią obecnie %1% sumy wpływów. Dostępność płatności "
                         "bezgotówkowych (terminal, ofiaromat, BLIK) ułatwia wsparcie parafii młodszym wiernym.",
                         "Electronic offerings now make up %1% of the income. Cashless payment (card terminal, offering "
                         "kiosk, BLIK) makes it easier for younger faithful to support the parish.",
                         "Les dons électroniques représentent aujourd'hui %1 % des recettes. Le paiement sans espèces "
                         "(terminal, borne de dons, BLIK) aide les jeunes fidèles à soutenir la paroisse.",
                         "Le offerte elettroniche sono oggi il %1% delle entrate. I pagamenti elettronici (terminale, "
                         "totem per offerte, BLIK) aiutano i fedeli più giovani a sostenere la parrocchia.")
                         .arg(fixed(q, 1)),
                     tr4("Finanse i ofiary", "Finances and offerings", "Finances et offrandes", "Finanze e offerte"),
                     AiInsightType::opportunity, 70,
                     tr4("Warto udostępnić kod QR do szybkich ofiar w gablotce ogłoszeń, biuletynie parafialnym i na "
                         "stronie internetowej parafii.",
                         "Consider offering a QR code for quick donations on the notice board, in the parish newsletter "
                         "and on the parish website.",
                         "Pensez à proposer un code QR pour les dons rapides sur le panneau d'affichage, dans le bulletin "
                         "et sur le site web de la paroisse.",
                         "Valuta di mettere un codice QR per offerte rapide nella bacheca, nel notiziario e sul sito "
                         "della parrocchia."),
                     fixed(q, 1) + QStringLiteral("%")});
    }
  }
  return out;
}

}  // namespace sarvel
