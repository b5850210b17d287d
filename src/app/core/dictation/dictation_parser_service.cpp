/*
 * Turns dictated Polish text into form fields by finding known spoken phrases and taking the words
 * between one phrase and the next as the value. Longer phrases claim their characters first, then
 * the hits are put in spoken order and cut into values, with dates and personal names treated
 * specially. A parser registered for a form type replaces this rule-based path completely, so it
 * must be registered before the first text of that type is parsed. The registry is shared by the
 * whole process.
 */
#include "core/dictation/dictation_parser_service.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace sarvel {

namespace {

// A spoken field name: its key, or a person whose words fill a first and a last name.
struct ParserCue {
  // Must be lower case, because it is searched for in a lowered copy of the text, and UTF-8,
  // because it is decoded with `fromUtf8`.
  const char *words;
  // Null exactly when `personPrefix` is set; the parser checks the prefix first and reads the key
  // only without one.
  const char *key;
  const char *personPrefix;  // "father" fills father_first_name and father_last_name
};

// These are added to the cues of every form type.
const std::vector<ParserCue> &parserCommonCues() {
  static const std::vector<ParserCue> cues = {
      {"numer aktu", "act_number", nullptr},   {"akt numer", "act_number", nullptr},
      {"akt nr", "act_number", nullptr},       {"miejsce", "place", nullptr},
      {"szafarz", "priest", nullptr},          {"kapłan", "priest", nullptr},
      {"ksiądz", "priest", nullptr},           {"celebrans", "priest", nullptr},
      {"uwagi", "notes", nullptr},             {"adnotacje", "priest_entries", nullptr},
  };
  return cues;
}

// An unknown form type gets the `other` list. The tables are static because the parser keeps
// pointers to their entries while it works.
const std::vector<ParserCue> &parserCuesFor(const QString &formType) {
  // Phrases may contain one another: "numer aktu urodzenia" includes the common cue "numer aktu".
  // Their order in the table does not matter for this, as the parser sorts by length.
  static const std::vector<ParserCue> baptism = {
      {"imię dziecka", "first_name", nullptr},
      {"imię", "first_name", nullptr},
      {"nazwisko", "last_name", nullptr},
      {"ochrzczony", "baptized_name", nullptr},
      {"ochrzczona", "baptized_name", nullptr},
      {"data urodzenia", "birth_date", nullptr},
      {"urodzony", "birth_date", nullptr},
      {"urodzona", "birth_date", nullptr},
      {"data chrztu", "baptism_date", nullptr},
      {"miejsce urodzenia", "birth_place", nullptr},
      {"numer aktu urodzenia", "birth_certificate_number", nullptr},
      {"akt urodzenia", "birth_certificate_number", nullptr},
      {"ojciec chrzestny", nullptr, "godfather"},
      {"matka chrzestna", nullptr, "godmother"},
      {"ojciec", nullptr, "father"},
      {"matka", nullptr, "mother"},
      {"z domu", "mother_maiden_name", nullptr},
      {"adres ojca", "father_address", nullptr},
      {"adres matki", "mother_address", nullptr},
      {"wiek ojca", "father_age", nullptr},
      {"wiek matki", "mother_age", nullptr},
      {"wyznanie ojca", "father_religion", nullptr},
      {"wyznanie matki", "mother_religion", nullptr},
      {"związek rodziców", "parents_connection", nullptr},
      {"małżeństwo rodziców", "parents_connection", nullptr},
  };
  // There is no plain "data urodzenia" here: without "męża" or "żony" after it, the phrase is no
  // cue and stays part of the preceding value.
  static const std::vector<ParserCue> marriage = {
      {"data ślubu", "marriage_date", nullptr},
      {"data zawarcia małżeństwa", "marriage_date", nullptr},
      {"pan młody", nullptr, "groom"},
      {"narzeczony", nullptr, "groom"},
      {"mąż", nullptr, "groom"},
      {"panna młoda", nullptr, "bride"},
      {"narzeczona", nullptr, "bride"},
      {"żona", nullptr, "bride"},
      {"data urodzenia męża", "husband_birth_date", nullptr},
      {"data urodzenia żony", "wife_birth_date", nullptr},
      {"świadek męża", "husband_witness", nullptr},
      {"świadek żony", "wife_witness", nullptr},
      {"świadkowie", "witnesses", nullptr},
  };
  // The keys for "różaniec" and "msza" end in `_date_time`, not `_date`, so their values are
  // stored as spoken, without date normalisation.
  static const std::vector<ParserCue> funeral = {
      {"imię", "first_name", nullptr},
      {"nazwisko", "last_name", nullptr},
      {"zmarły", "deceased_name", nullptr},
      {"zmarła", "deceased_name", nullptr},
      {"data urodzenia", "birth_date", nullptr},
      {"miejsce urodzenia", "birth_place", nullptr},
      {"data zgonu", "death_date", nullptr},
      {"data śmierci", "death_date", nullptr},
      {"miejsce zgonu", "death_place", nullptr},
      {"miejsce śmierci", "death_place", nullptr},
      {"przyczyna zgonu", "cause_of_death", nullptr},
      {"przyczyna śmierci", "cause_of_death", nullptr},
      {"data pogrzebu", "funeral_date", nullptr},
      {"pogrzeb", "funeral_date", nullptr},
      {"różaniec", "rosary_date_time", nullptr},
      {"msza", "church_ceremony_date_time", nullptr},
      {"miejsce pochówku", "burial_place", nullptr},
      {"cmentarz", "cemetery_name", nullptr},
      {"kwatera", "cemetery_plot", nullptr},
  };
  static const std::vector<ParserCue> other = {
      {"imię", "first_name", nullptr},
      {"nazwisko", "last_name", nullptr},
      {"data urodzenia", "birth_date", nullptr},
      {"data", "event_date", nullptr},
      {"ojciec", nullptr, "father"},
      {"matka", nullptr, "mother"},
  };
  if (formType == QLatin1String("baptism")) return baptism;
  if (formType == QLatin1String("marriage")) return marriage;
  if (formType == QLatin1String("funeral")) return funeral;
  return other;
}

// Character offsets with an exclusive end; hits never overlap.
struct ParserHit {
  qsizetype start;
  qsizetype end;
  const ParserCue *cue;
  bool correction;
};

// The position gives the month number (index + 1), so the order must stay that of the calendar.
// Stems are used because the spoken names are inflected, as in "stycznia" or "maja".
const QStringList &parserMonths() {
  static const QStringList months = {"stycz", "lut", "mar", "kwie", "maj", "czerw", "lip", "sierp", "wrze", "paździer", "listop", "grud"};
  return months;
}

bool parserIsDateKey(const QString &key) { return key.endsWith(QLatin1String("_date")); }

// Created on first use, so another source file can register a parser during static initialisation
// without depending on the order in which files are initialised.
QHash<QString, DictationFormParser> &parserFormParsers() {
  static QHash<QString, DictationFormParser> parsers;
  return parsers;
}

}  // namespace

// Finds the date anywhere in the text and drops what surrounds it: "dnia 5/3/1990 r." gives
// "5.3.1990". Day and month digits are kept as given, without zero padding.
QString DictationParserService::normaliseSpokenDate(const QString &text) {
  const QString t = text.trimmed();
  static const QRegularExpression numeric(QStringLiteral("(\\d{1,2})[./-](\\d{1,2})[./-](\\d{4})"));
  if (const auto m = numeric.match(t); m.hasMatch())
    return m.captured(1) + QLatin1Char('.') + m.captured(2) + QLatin1Char('.') + m.captured(3);
  static const QRegularExpression worded(QStringLiteral("(\\d{1,2})\\s+([\\p{L}]+)\\s+(\\d{4})"),
                                         QRegularExpression::UseUnicodePropertiesOption);
  if (const auto m = worded.match(t); m.hasMatch()) {
    // "maj" must not catch "marca": the longer stems come first in the check.
    const QString word = m.captured(2).toLower();
    int month = 0;
    // No stem is the beginning of another, so at most one can match: "marca" starts with "mar" at
    // index 2, which gives month 3, and "5 marca 1990" becomes "5.3.1990".
    for (int i = 0; i < parserMonths().size(); ++i) {
      if (word.startsWith(parserMonths()[i])) {
        month = i + 1;
        break;
      }
    }
    if (month > 0) return m.captured(1) + QLatin1Char('.') + QString::number(month) + QLatin1Char('.') + m.captured(3);
  }
  // Text without a recognised date, or with an unknown month word, comes back trimmed, so the
  // dictated words are not lost.
  return t;
}

// Registering a form type again replaces its earlier parser. An empty parser counts as none, and
// the rules apply.
void DictationParserService::registerFormParser(const QString &formType, DictationFormParser parser) {
  parserFormParsers().insert(formType, std::move(parser));
}

DictationFields DictationParserService::parseRuleBased(const QString &text, const QString &formType) {
  // A registered parser gets no current values on this path; `parseDictationTwoPhase` passes them
  // on.
  if (const auto it = parserFormParsers().constFind(formType); it != parserFormParsers().constEnd() && *it)
    return (*it)(text, {});
  DictationFields out;
  const QString lower = text.toLower();
  std::vector<const ParserCue *> cues;
  for (const auto &c : parserCuesFor(formType)) cues.push_back(&c);
  for (const auto &c : parserCommonCues()) cues.push_back(&c);
  // Longer names first, so "ojciec chrzestny" wins over "ojciec".
  std::stable_sort(cues.begin(), cues.end(), [](const ParserCue *a, const ParserCue *b) {
    // Compares decoded characters, not bytes, since letters such as "ą" take two bytes in UTF-8.
    return QString::fromUtf8(a->words).size() > QString::fromUtf8(b->words).size();
  });
  std::vector<ParserHit> hits;
  // One flag per character of the text. In "ojciec chrzestny jan" the longer cue claims 0 to 16,
  // so "ojciec" at 0 to 6 is refused afterwards.
  std::vector<bool> taken(std::size_t(lower.size()), false);
  for (const ParserCue *cue : cues) {
    const QString words = QString::fromUtf8(cue->words);
    // The look-arounds demand that no letter touches the phrase, so "matka" is not found inside
    // "matkami". Words within a phrase must be separated by exactly one space.
    const QRegularExpression re(QStringLiteral("(?<![\\p{L}])") + QRegularExpression::escape(words) +
                                    QStringLiteral("(?![\\p{L}])"),
                                QRegularExpression::UseUnicodePropertiesOption);
    auto it = re.globalMatch(lower);
    while (it.hasNext()) {
      const auto m = it.next();
      const qsizetype s = m.capturedStart();
      const qsizetype e = m.capturedEnd();
      if (std::any_of(taken.begin() + s, taken.begin() + e, [](bool b) { return b; })) continue;
      std::fill(taken.begin() + s, taken.begin() + e, true);
      // A correction marker counts only right before the cue, with nothing but white space
      // between: "poprawka nazwisko Nowak" marks the last name as corrected.
      const QString before = lower.left(s).trimmed();
      const bool correction = before.endsWith(QLatin1String("popraw")) || before.endsWith(QLatin1String("poprawka")) ||
                              before.endsWith(QLatin1String("korekta"));
      hits.push_back({s, e, cue, correction});
    }
  }
  // Hits were collected by phrase length, but each value ends where the next hit starts, so they
  // must be in text order before cutting.
  std::sort(hits.begin(), hits.end(), [](const ParserHit &a, const ParserHit &b) { return a.start < b.start; });
  static const QRegularExpression edge(QStringLiteral("^[\\s,.;:\\-–]+|[\\s,.;:\\-–]+$"));
  static const QRegularExpression trailingCue(QStringLiteral("\\s*(popraw|poprawka|korekta)$"),
                                              QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  QStringList corrected;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const qsizetype from = hits[i].end;
    // The last cue takes everything up to the end; words before the first cue are ignored. The
    // value is cut from the original text, which keeps the capitals of names.
    const qsizetype to = i + 1 < hits.size() ? hits[i + 1].start : text.size();
    QString value = text.mid(from, to - from).trimmed();
    // A marker spoken for the next cue sits at the end of this value. It goes before the edge
    // clean-up: "Jan, poprawka" first becomes "Jan," and then "Jan".
    value.remove(trailingCue);
    value.remove(edge);
    value = value.simplified();
    // Drops the filler in "imię to Jan".
    if (value.startsWith(QLatin1String("to "))) value = value.mid(3);
    // A cue with nothing after it writes no field. This also guarantees at least one word for
    // `words.front()` below.
    if (value.isEmpty()) continue;
    const ParserCue &cue = *hits[i].cue;
    QStringList keys;
    if (cue.personPrefix) {
      const QString prefix = QString::fromUtf8(cue.personPrefix);
      const QStringList words = value.split(spaces, Qt::SkipEmptyParts);
      // The first word is the first name and all the rest the last name: "ojciec Jan Maria
      // Kowalski" gives "Jan" and "Maria Kowalski". A single word writes no last name.
      out.insert(prefix + QStringLiteral("_first_name"), words.front());
      keys << prefix + QStringLiteral("_first_name");
      if (words.size() > 1) {
        out.insert(prefix + QStringLiteral("_last_name"), words.mid(1).join(QLatin1Char(' ')));
        keys << prefix + QStringLiteral("_last_name");
      }
    } else {
      const QString key = QString::fromUtf8(cue.key);
      out.insert(key, parserIsDateKey(key) ? normaliseSpokenDate(value) : value);
      keys << key;
    }
    // Lists only keys written for this hit, so a corrected person given by one word reports just
    // the first name.
    if (hits[i].correction) corrected << keys;
  }
  // The list travels in the same map as the fields, under a reserved key that is absent when
  // nothing was corrected.
  if (!corrected.isEmpty()) out.insert(DictationFormBinder::kExplicitCorrections, corrected);
  return out;
}

// The registry is checked here as well, because going through `parseRuleBased` would lose
// `currentValues`. The built-in rules do not use those values.
DictationParseResult DictationParserService::parseDictationTwoPhase(const QString &text, const QString &formType,
                                                                    const QVariantMap &currentValues) {
  DictationParseResult result;
  if (const auto it = parserFormParsers().constFind(formType); it != parserFormParsers().constEnd() && *it) {
    result.quick = (*it)(text, currentValues);
    return result;
  }
  result.quick = parseRuleBased(text, formType);
  return result;
}

}  // namespace sarvel
