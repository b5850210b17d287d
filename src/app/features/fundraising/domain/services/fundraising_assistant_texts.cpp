/*
 * Composes the appeal for a collection from Polish source texts, which also serve as the keys of
 * their translations. A locale name is first reduced to an AssistantLanguage, in which
 * assistantPick() then looks texts up. composeFundraisingProposal() chooses its templates by the
 * tone key, fills in the purpose and web host, and derives the milestone amounts from the goal.
 * The label tables are read by position, so their order has to follow the AssistantText
 * enumerators and assistantToneKeys().
 */
#include "features/fundraising/domain/services/fundraising_assistant_texts.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "l10n/language_texts.h"

namespace sarvel {

namespace {

// Must stay equal to the context written out in each QT_TRANSLATE_NOOP below. The macro needs a
// literal, because lupdate collects the texts from the source; with a different name here the
// look-up would search another context.
constexpr auto kContext = "FundraisingAssistantTexts";

QString codeOf(AssistantLanguage lang) {
  // Polish leaves the switch and shares the final return, which also answers for a value outside
  // the enumerators. With no default label, compilers can warn when a new language lacks its case.
  switch (lang) {
    case AssistantLanguage::en: return QStringLiteral("en");
    case AssistantLanguage::it: return QStringLiteral("it");
    case AssistantLanguage::fr: return QStringLiteral("fr");
    case AssistantLanguage::de: return QStringLiteral("de");
    case AssistantLanguage::pl: break;
  }
  return QStringLiteral("pl");
}

QString assistantPick(const char *text, AssistantLanguage lang) { return textInLanguage(codeOf(lang), kContext, text); }

// One entry for each AssistantText enumerator, in the same order: index 0 is title, index 18 is
// titlePrefix. An entry inserted here but not in the enum shifts the labels after it.
const char *const kAssistantTexts[] = {
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Treść apelu zbiórki"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Inteligentny moduł redagowania apelu, opisu i ogłoszeń"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "1. Informacje o celu zbiórki"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Cel zbiórki (np. Remont zabytkowych organów / dach)"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Opisz krótko na co zbieramy fundusze..."),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Proponowany tytuł (opcjonalnie)"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Kwota docelowa (PLN)"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Styl wypowiedzi duszpasterskiej"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Zredaguj apel duszpasterski"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Redagowanie..."),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "2. Przygotowane propozycje tekstów"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Tekst na ogłoszenia z ambony"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Kopiuj tekst"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Skopiowano tekst ogłoszeń!"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Opis zbiórki na stronę internetową"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Anuluj"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Zastosuj treści"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Wpisz cel zbiórki, aby przygotować treść."),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Zbiórka parafialna na %1"),
};

// Position i belongs to key i of assistantToneKeys(), so index 1 is the label of "urgent_repair".
const char *const kToneLabels[] = {
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Ciepły, duszpasterski i życzliwy"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Pilny apel o pomoc (remont / awaria)"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Dziękczynny, podsumowujący owoce wsparcia"),
    QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Wspólnotowy (młodzież / Caritas / festyn)"),
};

// The templates: %1 is the purpose, %2 the product's web host where a template names it.
const char *const kUrgentAnnouncement = QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Drodzy Parafianie! Stajemy przed pilną potrzebą wykonania niezbędnych prac: %1. Wyrażam głęboką wdzięczność za dotychczasową życzliwość i bardzo proszę o wsparcie tej pilnej inicjatywy podczas dzisiejszej tacy oraz w płatnościach online na %2. Bóg zapłać!");

const char *const kUrgentDescription = QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Zwracamy się z gorącą prośbą o pomoc w realizacji pilnego celu: %1. Niezbędne prace wymagają nakładów finansowych, których parafia nie jest w stanie pokryć z bieżących środków. Zapraszamy do wspólnego podjęcia tego wyzwania za pośrednictwem bezpiecznych płatności elektronicznych.");

const char *const kGratitudeAnnouncement = QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Drodzy Siostry i Bracia! Z całego serca dziękuję za Waszą stałą troskę o naszą świątynię i wspólnotę. Dzięki Waszemu wsparciu realizujemy cel: %1. Niech Pan Bóg wynagrodzi Waszą hojność swoim błogosławieństwem. Bóg zapłać!");

const char *const kGratitudeDescription = QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Składamy serdeczne podziękowania wszystkim ofiarodawcom wspierającym cel: %1. Dzięki Waszej ofiarności i otwartym sercom to dzieło staje się rzeczywistością.");

const char *const kGeneralAnnouncement = QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Drodzy Siostry i Bracia! Rozpoczynamy nową zbiórkę parafialną z przeznaczeniem na: %1. Każdy gest otwartego serca buduje naszą wspólnotę. Ofiary można składać do puszek, na tacę oraz bezpiecznie przez internet na %2. Bóg zapłać!");

const char *const kGeneralDescription = QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Drodzy Parafianie i Przyjaciele naszej parafii! Pragniemy wspólnie zrealizować ważne dzieło dla naszej świątyni: %1. Wierzymy, że połączone siły i otwartość serc pozwolą osiągnąć ten cel.");

struct AssistantMilestoneRow {
  double share;
  const char *title;
  const char *reward;
};

// The shares are fractions of the goal, and the proposal lists its milestones in the order of
// these rows.
const AssistantMilestoneRow kAssistantMilestones[] = {
    {0.25, QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Pierwsza ćwierć celu"),
     QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Uroczysta msza św. w intencji darczyńców zbiórki")},
    {0.5, QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Półmetek zbiórki"),
     QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Wieczór uwielbienia i adoracja dziękczynna")},
    {1.0, QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Pełny sukces zbiórki"),
     QT_TRANSLATE_NOOP("FundraisingAssistantTexts", "Uroczyste poświęcenie dzieła i spotkanie wspólnotowe")},
};

// The test for %2 looks at the translated text, since that is what gets filled. Without the
// branch, a template that names no host would make QString::arg() log a warning about the spare
// argument.
QString fillAssistantTemplate(const char *text, AssistantLanguage lang, const QString &purpose, const QString &webHost) {
  const QString t = assistantPick(text, lang);
  // One pass: a purpose holding "%2" stays as typed.
  return t.contains(QLatin1String("%2")) ? t.arg(purpose, webHost) : t.arg(purpose);
}

}  // namespace

AssistantLanguage assistantLanguageFor(const QString &localeName) {
  // Keeps what stands before the first underscore or hyphen: "de_AT" gives "de" and "EN-gb" gives
  // "en", while "C" gives "c" and falls through to Polish.
  const QString code = localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
  if (code == QLatin1String("en")) return AssistantLanguage::en;
  if (code == QLatin1String("it")) return AssistantLanguage::it;
  if (code == QLatin1String("fr")) return AssistantLanguage::fr;
  if (code == QLatin1String("de")) return AssistantLanguage::de;
  return AssistantLanguage::pl;
}

AssistantLanguage currentAssistantLanguage() { return assistantLanguageFor(QLocale().name()); }

// The enumerator is the index, with no range check. titlePrefix comes back with its %1 still in
// place for the caller to fill.
QString assistantText(AssistantText text, AssistantLanguage lang) {
  return assistantPick(kAssistantTexts[static_cast<int>(text)], lang);
}

// composeFundraisingProposal() compares the tone with "urgent_repair" and "gratitude_focused" as
// literals of its own, so renaming either key only here would move that tone to the general
// templates.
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
  // A run of digits too long for a double, such as 400 nines, has the right form and is turned
  // away here.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

FundraisingProposal composeFundraisingProposal(AssistantLanguage lang, const QString &purposeText,
                                               const QString &titleText, const QString &goalText, const QString &tone,
                                               const QString &webHost) {
  const QString purpose = purposeText.trimmed();
  const QString title = titleText.trimmed();
  FundraisingProposal p;
  // A typed title wins; otherwise the purpose "dach" gives "Zbiórka parafialna na dach" in Polish.
  p.titleSuggestion = title.isEmpty() ? assistantText(AssistantText::titlePrefix, lang).arg(purpose) : title;
  const std::optional<double> goal = plainDecimal(goalText.trimmed());

  // "pastoral", "youth_project" and an unknown key set neither flag and share the general
  // templates.
  const bool urgent = tone == QLatin1String("urgent_repair");
  const bool grateful = tone == QLatin1String("gratitude_focused");
  const char *announcement =
      urgent ? kUrgentAnnouncement : (grateful ? kGratitudeAnnouncement : kGeneralAnnouncement);
  const char *description =
      urgent ? kUrgentDescription : (grateful ? kGratitudeDescription : kGeneralDescription);
  p.description = fillAssistantTemplate(description, lang, purpose, webHost);
  p.announcementScript = fillAssistantTemplate(announcement, lang, purpose, webHost);
  // Put together without a translation, so the post is the same in each language. U+FE0F asks for
  // the emoji form of the symbol before it.
  p.socialMediaPost = urgent ? QString::fromUtf8("\u26A0\uFE0F ") + purpose + QStringLiteral(" - ") + webHost +
                                   QString::fromUtf8(" \u26EA")
                             : QString::fromUtf8("\u271D\uFE0F ") + purpose + QStringLiteral(" - ") + webHost;

  // A goal that is empty or not a plain decimal counts as 10000. The goal "20000" gives milestones
  // of 5000, 10000 and 20000; an empty one gives 2500, 5000 and 10000.
  const double base = goal.value_or(10000);
  for (const auto &m : kAssistantMilestones)
    p.suggestedMilestones.push_back({base * m.share, assistantPick(m.title, lang), assistantPick(m.reward, lang)});
  return p;
}

}  // namespace sarvel
