#include "features/fundraising/domain/services/fundraising_assistant_texts.h"

#include <QLocale>
#include <QRegularExpression>
#include <array>
#include <cmath>

namespace sarvel {

namespace {

// Rows in the order en, it, fr, de, pl.
using AssistantRow = std::array<const char *, 5>;

int assistantIndex(AssistantLanguage lang) { return static_cast<int>(lang); }

QString assistantPick(const AssistantRow &row, AssistantLanguage lang) {
  return QString::fromUtf8(row[std::size_t(assistantIndex(lang))]);
}

const AssistantRow kAssistantTexts[] = {
    {"Fundraiser Appeal Content", "Testo dell'appello della raccolta", "Texte de l'appel de collecte",
     "Text des Spendenaufrufs", "Treść apelu zbiórki"},
    {"Smart assistant for appeals, descriptions, and pulpit announcements",
     "Modulo intelligente per redigere appelli, descrizioni e annunci",
     "Module intelligent de rédaction d'appels, de descriptions et d'annonces",
     "Intelligentes Modul zum Verfassen von Aufrufen, Beschreibungen und Vermeldungen",
     "Inteligentny moduł redagowania apelu, opisu i ogłoszeń"},
    {"1. Fundraiser information", "1. Dettagli della raccolta", "1. Informations sur la collecte",
     "1. Angaben zum Spendenzweck", "1. Informacje o celu zbiórki"},
    {"Fundraiser purpose (e.g. Historic organ restoration / roof)",
     "Scopo della raccolta (es. Restauro organo storico / tetto)",
     "Objet de la collecte (p. ex. rénovation de l'orgue historique / toiture)",
     "Spendenzweck (z.B. Renovierung der Orgel / Dach)", "Cel zbiórki (np. Remont zabytkowych organów / dach)"},
    {"Briefly describe what funds are being raised for...", "Descrivi brevemente per cosa si raccolgono i fondi...",
     "Décrivez brièvement le but de la collecte...", "Beschreiben Sie kurz, wofür Spenden gesammelt werden...",
     "Opisz krótko na co zbieramy fundusze..."},
    {"Proposed title (optional)", "Titolo proposto (opzionale)", "Titre proposé (facultatif)",
     "Vorgeschlagener Titel (optional)", "Proponowany tytuł (opcjonalnie)"},
    {"Target amount", "Importo obiettivo", "Montant cible", "Zielbetrag", "Kwota docelowa (PLN)"},
    {"Pastoral tone of voice", "Stile della comunicazione pastorale", "Ton pastoral", "Pastoraler Sprachstil",
     "Styl wypowiedzi duszpasterskiej"},
    {"Draft pastoral appeal", "Redigi appello pastorale", "Rédiger l'appel pastoral", "Pastoralen Aufruf verfassen",
     "Zredaguj apel duszpasterski"},
    {"Drafting...", "Redazione in corso...", "Rédaction en cours...", "Wird verfasst...", "Redagowanie..."},
    {"2. Prepared draft proposals", "2. Proposte di testo preparate", "2. Propositions de textes préparées",
     "2. Vorbereitete Textvorschläge", "2. Przygotowane propozycje tekstów"},
    {"Pulpit announcement text", "Testo per gli annunci dal pulpito", "Texte des annonces en chaire",
     "Text für Kanzelbekanntmachungen", "Tekst na ogłoszenia z ambony"},
    {"Copy text", "Copia testo", "Copier le texte", "Text kopieren", "Kopiuj tekst"},
    {"Announcement text copied!", "Testo degli annunci copiato!", "Texte des annonces copié !",
     "Text der Vermeldungen kopiert!", "Skopiowano tekst ogłoszeń!"},
    {"Fundraiser description for website", "Descrizione della raccolta per il sito web",
     "Description de la collecte pour le site web", "Spendenbeschreibung für die Website",
     "Opis zbiórki na stronę internetową"},
    {"Cancel", "Annulla", "Annuler", "Abbrechen", "Anuluj"},
    {"Apply content", "Applica testi", "Appliquer les textes", "Inhalte übernehmen", "Zastosuj treści"},
    {"Enter the purpose of the fundraiser to prepare content.",
     "Inserisci lo scopo della raccolta per preparare il testo.",
     "Saisissez l'objet de la collecte pour préparer le texte.",
     "Geben Sie den Spendenzweck ein, um den Text vorzubereiten.", "Wpisz cel zbiórki, aby przygotować treść."},
    {"Parish collection for ", "Raccolta parrocchiale per ", "Collecte paroissiale pour ", "Pfarreispende für ",
     "Zbiórka parafialna na "},
};

const AssistantRow kToneLabels[] = {
    {"Warm, pastoral, and welcoming", "Caloroso, pastorale e benevolo", "Chaleureux, pastoral et bienveillant",
     "Herzlich, pastoral und wohlwollend", "Ciepły, duszpasterski i życzliwy"},
    {"Urgent appeal for help (repairs / breakdown)", "Appello urgente di aiuto (restauro / guasto)",
     "Appel urgent à l'aide (rénovation / panne)", "Dringender Hilferuf (Renovierung / Notfall)",
     "Pilny apel o pomoc (remont / awaria)"},
    {"Thanksgiving, summarizing fruits of support", "Di ringraziamento, frutti del sostegno",
     "Action de grâce, fruits du soutien", "Dankbar, Zusammenfassung der Früchte der Hilfe",
     "Dziękczynny, podsumowujący owoce wsparcia"},
    {"Community & parish life (youth / Caritas / festival)", "Comunitario (giovani / Caritas / festa)",
     "Communautaire (jeunes / Caritas / kermesse)", "Gemeinschaftlich (Jugend / Caritas / Fest)",
     "Wspólnotowy (młodzież / Caritas / festyn)"},
};

// A template: the text before the purpose, the text after it, and, where the
// template names the product's web host, the text after the host.
struct AssistantTemplate {
  const char *before;
  const char *after;
  const char *afterHost;  // null: the host is not named
};
using AssistantTemplateRow = std::array<AssistantTemplate, 5>;

const AssistantTemplateRow kUrgentAnnouncement = {{
    {"Dear Parishioners! We are faced with an urgent need for essential work: ",
     ". We express deep gratitude for your kindness and kindly ask for your support during today's collection and via "
     "online donations at ",
     ". God bless you!"},
    {"Cari Parrocchiani! Siamo di fronte alla necessità urgente di realizzare: ",
     ". Ringraziamo di cuore per la vostra vicinanza e chiediamo sostegno durante la questua odierna e online su ",
     ". Dio vi benedica!"},
    {"Chers Paroissiens ! Nous sommes confrontés à un besoin urgent : ",
     ". Nous vous remercions chaleureusement pour votre générosité et sollicitons votre soutien lors de la quête et en "
     "ligne sur ",
     ". Que Dieu vous bénisse !"},
    {"Liebe Gemeindemitglieder! Wir stehen vor der dringenden Notwendigkeit: ",
     ". Wir danken Ihnen herzlich fur Ihre Unterstützung bei der heutigen Kollekte sowie online unter ",
     ". Vergelt's Gott!"},
    {"Drodzy Parafianie! Stajemy przed pilną potrzebą wykonania niezbędnych prac: ",
     ". Wyrażam głęboką wdzięczność za dotychczasową życzliwość i bardzo proszę o wsparcie tej pilnej inicjatywy "
     "podczas dzisiejszej tacy oraz w płatnościach online na ",
     ". Bóg zapłać!"},
}};

const AssistantTemplateRow kUrgentDescription = {{
    {"We earnestly ask for your help in achieving an urgent parish goal: ",
     ". These works require funds beyond our current budget. You are warmly invited to support this effort securely "
     "via electronic contributions.",
     nullptr},
    {"Chiediamo con fiducia il vostro aiuto per realizzare un obiettivo urgente: ",
     ". I lavori necessari richiedono risorse straordinarie. Vi invitiamo a contribuire con donazioni elettroniche "
     "sicure.",
     nullptr},
    {"Nous sollicitons chaleureusement votre aide pour réaliser un projet paroissial urgent : ",
     ". Les travaux nécessaires dépassent le budget ordinaire. Nous vous invitons à participer en ligne en toute "
     "sécurité.",
     nullptr},
    {"Wir bitten herzlich um Ihre Unterstutzung für ein dringendes Vorhaben: ",
     ". Die notwendigen Maßnahmen erfordern erhebliche Mittel. Wir laden Sie ein, dieses Vorhaben sicher online zu "
     "unterstützen.",
     nullptr},
    {"Zwracamy się z gorącą prośbą o pomoc w realizacji pilnego celu: ",
     ". Niezbędne prace wymagają nakładów finansowych, których parafia nie jest w stanie pokryć z bieżących środków. "
     "Zapraszamy do wspólnego podjęcia tego wyzwania za pośrednictwem bezpiecznych płatności elektronicznych.",
     nullptr},
}};

const AssistantTemplateRow kGratitudeAnnouncement = {{
    {"Dear Brothers and Sisters! We thank you from the bottom of our hearts for your continuous care for our parish. "
     "Thanks to your support, we are accomplishing: ",
     ". May the Lord reward your generosity. God bless you!", nullptr},
    {"Cari Fratelli e Sorelle! Vi ringraziamo di cuore per la vostra costante cura verso la nostra comunità. Grazie al "
     "vostro sostegno stiamo realizzando: ",
     ". Il Signore ricompensi la vostra generosità. Dio vi benedica!", nullptr},
    {"Chers frères et sœurs ! Nous vous remercions de tout cœur pour votre dévouement envers notre communauté. Grâce "
     "à votre soutien, nous réalisons : ",
     ". Que le Seigneur récompense votre générosité. Que Dieu vous bénisse !", nullptr},
    {"Liebe Schwestern und Bruder! Wir danken Ihnen von Herzen fur Ihre treue Fursorge fur unsere Pfarrei. Dank Ihrer "
     "Hilfe verwirklichen wir: ",
     ". Moge Gott Ihre Großzügigkeit vergelten. Vergelt's Gott!", nullptr},
    {"Drodzy Siostry i Bracia! Z całego serca dziękuję za Waszą stałą troskę o naszą świątynię i wspólnotę. Dzięki "
     "Waszemu wsparciu realizujemy cel: ",
     ". Niech Pan Bóg wynagrodzi Waszą hojność swoim błogosławieństwem. Bóg zapłać!", nullptr},
}};

const AssistantTemplateRow kGratitudeDescription = {{
    {"We express our sincere gratitude to all donors supporting: ",
     ". Thanks to your generosity, this work is becoming a reality.", nullptr},
    {"Esprimiamo la nostra viva gratitudine a tutti i benefattori che sostengono: ",
     ". Grazie alla vostra generosità questo progetto diventa realtà.", nullptr},
    {"Nous exprimons notre profonde gratitude à tous les donateurs qui soutiennent : ",
     ". Grâce à votre générosité, cette œuvre devient réalité.", nullptr},
    {"Wir danken allen Wohltätern herzlich, die das Vorhaben ",
     " unterstützen. Dank Ihrer Opferbereitschaft wird dieses Werk Wirklichkeit.", nullptr},
    {"Składamy serdeczne podziękowania wszystkim ofiarodawcom wspierającym cel: ",
     ". Dzięki Waszej ofiarności i otwartym sercom to dzieło staje się rzeczywistością.", nullptr},
}};

const AssistantTemplateRow kGeneralAnnouncement = {{
    {"Dear Brothers and Sisters! We are launching a new parish initiative dedicated to: ",
     ". Every open-hearted gesture strengthens our community. Donations can be made in church and online at ",
     ". God bless you!"},
    {"Cari Fratelli e Sorelle! Avviamo una nuova raccolta parrocchiale destinata a: ",
     ". Ogni gesto di generosità edifica la nostra comunità. Donazioni disponibili in chiesa e online su ",
     ". Dio vi benedica!"},
    {"Chers frères et sœurs ! Nous lançons une nouvelle collecte paroissiale pour : ",
     ". Chaque geste de générosité renforce notre communauté. Dons possibles à l'église et en ligne sur ",
     ". Que Dieu vous bénisse !"},
    {"Liebe Schwestern und Bruder! Wir beginnen eine neue Spendenaktion für: ",
     ". Jede Unterstutzung stärkt unsere Pfarrgemeinde. Spenden sind in der Kirche und online unter ",
     " möglich. Vergelt's Gott!"},
    {"Drodzy Siostry i Bracia! Rozpoczynamy nową zbiórkę parafialną z przeznaczeniem na: ",
     ". Każdy gest otwartego serca buduje naszą wspólnotę. Ofiary można składać do puszek, na tacę oraz bezpiecznie "
     "przez internet na ",
     ". Bóg zapłać!"},
}};

const AssistantTemplateRow kGeneralDescription = {{
    {"Dear Parishioners and Friends of our parish! We wish to accomplish an important work together: ",
     ". We believe that united hearts will enable us to reach this goal.", nullptr},
    {"Cari parrocchiani e amici della nostra comunità! Desideriamo realizzare insieme un'opera importante: ",
     ". Crediamo che l'unione dei cuori renderà possibile questo traguardo.", nullptr},
    {"Chers paroissiens et amis de notre paroisse ! Nous souhaitons réaliser ensemble un projet important : ",
     ". Nous croyons que l'union de nos cœurs permettra d'atteindre cet objectif.", nullptr},
    {"Liebe Gemeindemitglieder und Freunde unserer Pfarrei! Wir möchten gemeinsam ein wichtiges Werk verwirklichen: ",
     ". Wir vertrauen darauf, dass gemeinsamer Einsatz dieses Ziel ermöglicht.", nullptr},
    {"Drodzy Parafianie i Przyjaciele naszej parafii! Pragniemy wspólnie zrealizować ważne dzieło dla naszej świątyni: ",
     ". Wierzymy, że połączone siły i otwartość serc pozwolą osiągnąć ten cel.", nullptr},
}};

struct AssistantMilestoneRow {
  double share;
  AssistantRow title;
  AssistantRow reward;
};

const AssistantMilestoneRow kAssistantMilestones[] = {
    {0.25,
     {"First quarter of the goal", "Primo quarto dell'obiettivo", "Premier quart de l'objectif",
      "Erstes Viertel des Ziels", "Pierwsza ćwierć celu"},
     {"Solemn Holy Mass for fundraiser donors", "Santa Messa solenne per i benefattori della raccolta",
      "Messe solennelle aux intentions des donateurs", "Feierliche Heilige Messe fur die Spender",
      "Uroczysta msza św. w intencji darczyńców zbiórki"}},
    {0.5,
     {"Halfway mark", "Metà della raccolta", "Mi-parcours de la collecte", "Halbzeit der Spendenaktion",
      "Półmetek zbiórki"},
     {"Evening of worship and thanksgiving adoration", "Serata di lode e adorazione di ringraziamento",
      "Soirée de louange et adoration d'action de grâce", "Lobpreisabend und Danksagungsanbetung",
      "Wieczór uwielbienia i adoracja dziękczynna"}},
    {1.0,
     {"Full completion of the goal", "Pieno successo della raccolta", "Plein succès de la collecte",
      "Voller Erfolg des Spendenziels", "Pełny sukces zbiórki"},
     {"Solemn blessing of the work and parish community gathering",
      "Benedizione solenne dell'opera e incontro comunitario",
      "Bénédiction solennelle de l'œuvre et rencontre communautaire", "Feierliche Einweihung und Gemeindetreffen",
      "Uroczyste poświęcenie dzieła i spotkanie wspólnotowe"}},
};

QString fillAssistantTemplate(const AssistantTemplateRow &row, AssistantLanguage lang, const QString &purpose,
                              const QString &webHost) {
  const AssistantTemplate &t = row[std::size_t(assistantIndex(lang))];
  QString out = QString::fromUtf8(t.before) + purpose + QString::fromUtf8(t.after);
  if (t.afterHost) out += webHost + QString::fromUtf8(t.afterHost);
  return out;
}

}  // namespace

AssistantLanguage assistantLanguageFor(const QString &localeName) {
  const QString code = localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
  if (code == QLatin1String("en")) return AssistantLanguage::en;
  if (code == QLatin1String("it")) return AssistantLanguage::it;
  if (code == QLatin1String("fr")) return AssistantLanguage::fr;
  if (code == QLatin1String("de")) return AssistantLanguage::de;
  return AssistantLanguage::pl;
}

AssistantLanguage currentAssistantLanguage() { return assistantLanguageFor(QLocale().name()); }

QString assistantText(AssistantText text, AssistantLanguage lang) {
  return assistantPick(kAssistantTexts[static_cast<int>(text)], lang);
}

const std::vector<QString> &assistantToneKeys() {
  static const std::vector<QString> keys{QStringLiteral("pastoral"), QStringLiteral("urgent_repair"),
                                         QStringLiteral("gratitude_focused"), QStringLiteral("youth_project")};
  return keys;
}

QString assistantToneLabel(const QString &key, AssistantLanguage lang) {
  const auto &keys = assistantToneKeys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return assistantPick(kToneLabels[i], lang);
  return key;
}

std::optional<double> plainDecimal(const QString &text) {
  static const QRegularExpression pattern(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
  if (!pattern.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

FundraisingProposal composeFundraisingProposal(AssistantLanguage lang, const QString &purposeText,
                                               const QString &titleText, const QString &goalText, const QString &tone,
                                               const QString &webHost) {
  const QString purpose = purposeText.trimmed();
  const QString title = titleText.trimmed();
  FundraisingProposal p;
  p.titleSuggestion = title.isEmpty() ? assistantText(AssistantText::titlePrefix, lang) + purpose : title;
  const std::optional<double> goal = plainDecimal(goalText.trimmed());

  const bool urgent = tone == QLatin1String("urgent_repair");
  const bool grateful = tone == QLatin1String("gratitude_focused");
  const AssistantTemplateRow &announcement =
      urgent ? kUrgentAnnouncement : (grateful ? kGratitudeAnnouncement : kGeneralAnnouncement);
  const AssistantTemplateRow &description =
      urgent ? kUrgentDescription : (grateful ? kGratitudeDescription : kGeneralDescription);
  p.description = fillAssistantTemplate(description, lang, purpose, webHost);
  p.announcementScript = fillAssistantTemplate(announcement, lang, purpose, webHost);
  p.socialMediaPost = urgent ? QString::fromUtf8("\u26A0\uFE0F ") + purpose + QStringLiteral(" - ") + webHost +
                                   QString::fromUtf8(" \u26EA")
                             : QString::fromUtf8("\u271D\uFE0F ") + purpose + QStringLiteral(" - ") + webHost;

  const double base = goal.value_or(10000);
  for (const auto &m : kAssistantMilestones)
    p.suggestedMilestones.push_back({base * m.share, assistantPick(m.title, lang), assistantPick(m.reward, lang)});
  return p;
}

}  // namespace sarvel
