/*
 * Fills the field map of a funeral or a confirmation from dictated text, mostly with one pattern
 * search per field, using cue words in Polish, English, Italian and French. The order of the steps
 * matters: later ones ask present() what earlier ones stored, so names fall back from strict cues
 * to looser guesses, the maiden name reaches the notes, and loose dates are shared out last, by
 * elimination. The caller hands in the dates and the place found in the text; the patterns look at
 * the text itself. The last two functions supply the funeral key lists and copy values between
 * alternative key names.
 */
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "features/dictation/domain/dictation_alias_map.h"
#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/domain/dictation_regex.h"

namespace sarvel {

using dictation::firstMatch;
using dictation::present;
using dictation::put;
using dictation::putIfAbsent;
using dictation::took;

namespace {

// Polish is the fallback: a language code other than en, it or fr, an empty one included, gets the
// pl text. The literals hold accented letters and are therefore decoded as UTF-8.
QString byLanguage(const QString &lang, const char *en, const char *it, const char *fr, const char *pl) {
  if (lang == QLatin1String("en")) return QString::fromUtf8(en);
  if (lang == QLatin1String("it")) return QString::fromUtf8(it);
  if (lang == QLatin1String("fr")) return QString::fromUtf8(fr);
  return QString::fromUtf8(pl);
}

// Runs of whitespace count as one separator and empty parts are dropped, so blank text gives an
// empty list and callers can rely on the list size alone.
QStringList splitWords(const QString &t) {
  static const QRegularExpression ws(QStringLiteral("\\s+"));
  return t.trimmed().split(ws, Qt::SkipEmptyParts);
}

// A date with an optional spoken time: the formatted date, a blank and the time.
QString dateWithTime(const QRegularExpressionMatch &m) {
  // Patterns passed here must put the date in group 1 and the time, if they look for one, in group
  // 2.
  QString v = DictationParserService::_formatDateStr(m.captured(1));
  // A time dictated with a dot is stored with a colon: 11.30 is appended as " 11:30".
  if (took(m, 2)) v += QLatin1Char(' ') + QString(m.captured(2)).replace(QLatin1Char('.'), QLatin1Char(':'));
  return v;
}

}  // namespace

// Works from names to places, notes, cemetery, clergy and finally dates. Values are often stored
// under two or three keys at once, because readers of the map may use either name. Place is
// optional and is read only after it has been tested.
void DictationParserService::_parseFuneral(const QString &text, DictationFields &f, const QStringList &dates,
                                           const Place &place, const QString &lang) {
  put(f, {"sacrament_type"}, QStringLiteral("funeral"));
  // The number may carry one further part after a slash or dash, so "akt zgonu nr 12/2024" gives
  // 12/2024. The longer cue with "nr" is needed there, since the first alternative allows just
  // blanks and colons before the digits.
  if (const auto m = firstMatch(
          R"RX((?:akt[u]?\s+(?:zgonu|pogrzebu)?|numer\s+(?:aktu|zgonu)|akt\s+zgonu\s+nr|zgon\s+nr|death\s+certificate|register\s+of\s+deaths|atto\s+di\s+morte|acte\s+de\s+décès)[:\s]*([0-9]+(?:[\/\-][0-9]+)?))RX",
          text))
    put(f, {"funeral_act_number", "act_number"}, m->captured(1).trimmed());
  // First and strictest try for the name: a cue, then a run of words made of letters, ending at a
  // comma, at a following cue such as "urodzon", or at the end of the text. The run is greedy and
  // can take in words that are no names, which is why it is filtered below.
  if (const auto m = firstMatch(
          R"RX((?:pogrzeb|zgon|akt\s+zgonu|księg[aię]\s+zmarłych|świętej\s+pamięci|ś\.?\s*p\.?|funeral|death|deceased|late|in\s+memory\s+of|death\s+certificate|register\s+of\s+deaths|funerale|decesso|morte|atto\s+di\s+morte|registro\s+dei\s+morti|fu|defunt[oa]|obsèques|obseques|enterrement|décès|deces|mort|acte\s+de\s+décès|registre\s+des\s+décès|à\s+la\s+mémoire\s+de|feu|défunt[e]?)\s*[:\s]*(?:świętej\s+pamięci\s+|ś\.?\s*p\.?\s+|feu\s+|late\s+|fu\s+)?([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻa-zà-ÿąćęłńóśźż]+(?:\s+[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻa-zà-ÿąćęłńóśźż]+)*)\s*(?:,|\s+(?:z\s+domu|urodzon|zmarł|pochowan|spoczął|w\s+wieku|przyczyn|akt|dnia|data|born|died|buried|interred|at\s+the\s+age|cause|record|nat[oa]|mort[oa]|sepolt[oa]|all'età|all\s+eta|causa|atto|né[e]?|décédé[e]?|inhumé[e]?|enterre[e]?|à\s+l'âge|a\s+l\s+age)|$))RX",
          text)) {
    // A cue may still stand at the head of the run. The lookahead demands that no letter follows
    // it, so "fu" is not cut off a name such as Fulvio.
    QString run = dictation::replaceAll(
        m->captured(1).trimmed(),
        R"RX(^(?:świętej\s+pamięci|ś\.?\s*p\.?|late|in\s+memory\s+of|fu|feu|défunt[e]?)(?![a-zA-Zà-ÿąćęłńóśźżĄĆĘŁŃÓŚŹŻ])\s*)RX",
        QString());
    // Reserved words are dropped one by one here. If none is left, nothing is stored and the
    // fallbacks below get their turn.
    QStringList words;
    for (const QString &w : splitWords(run))
      if (!_isReservedName(w)) words << w;
    // A lone word counts as the first name and the last name stays unset. The fallbacks test the
    // first name alone, so they will not run to look for a surname after this.
    if (words.size() == 1) {
      put(f, {"deceased_first_name", "first_name"}, _toNominative(words[0], lang));
    } else if (words.size() >= 2) {
      // The last word is the surname and all before it are given names: "Jan Maria Kowalski"
      // splits into "Jan Maria" and "Kowalski". Each word goes through _toNominative separately,
      // as dictated names are often inflected.
      QStringList given;
      for (int i = 0; i + 1 < words.size(); ++i) given << _toNominative(words[i], lang);
      put(f, {"deceased_first_name", "first_name"}, given.join(QLatin1Char(' ')));
      put(f, {"deceased_last_name", "last_name"}, _toNominative(words.last(), lang));
    }
  }
  // Second try, without a funeral cue: at least two words at the start of the text or after a
  // semicolon, full stop or line break, followed by a comma or a word such as "urodzon" or "died".
  // DW_WORD is pasted between the raw string pieces; as groups 1 and 2 are read by number, it must
  // not contain a capturing group.
  if (!present(f, QStringLiteral("deceased_first_name")))
    if (const auto m = firstMatch(
            R"RX((?:^|[;\.\n])\s*(?:ś\.?\s*p\.?\s+|feu\s+|late\s+|fu\s+)?()RX" DW_WORD R"RX((?:\s+)RX" DW_WORD
            R"RX()*)\s+()RX" DW_WORD
            R"RX()(?:\s*,|\s+urodzon|\s+zmarł|\s+przeżywszy|\s+born|\s+died|\s+aged|\s+nat[oa]|\s+mort[oa]|\s+né[e]?|\s+décédé[e]?))RX",
            text)) {
      const QString first = _toNominativeFullName(m->captured(1), lang);
      const QString last = _toNominative(m->captured(2), lang);
      // The words are not filtered here as they were above: a reserved first or last part rejects
      // the whole match, and the search goes on with the last fallback.
      if (!_isReservedName(first) && !_isReservedName(last)) {
        put(f, {"deceased_first_name", "first_name"}, first);
        put(f, {"deceased_last_name", "last_name"}, last);
      }
    }
  // Last resort, when neither pattern gave a first name. Either half of the result may be empty
  // and is then not written.
  if (!present(f, QStringLiteral("deceased_first_name")))
    if (const auto name = _extractLeadingFullName(text, lang)) {
      if (!name->first.isEmpty()) put(f, {"deceased_first_name", "first_name"}, name->first);
      if (!name->second.isEmpty()) put(f, {"deceased_last_name", "last_name"}, name->second);
    }
  // Takes a single word after the cue. This must run before the notes are put together, because
  // they repeat the maiden name.
  if (const auto m = firstMatch(
          R"RX((?:z\s+domu|nazwisko\s+rodowe|de\s+domo|rodowa|née|nee)[:\s]+()RX" DW_WORD ")", text))
    put(f, {"maiden_name"}, _toNominative(m->captured(1), lang));
  // Words may stand between the verb and the preposition, as in "urodzony 1.2.1950 w Krakowie",
  // where the gap skips the date. The gap may not run over a death word, a semicolon or a line
  // break; without that limit "urodzony 1.2.1950, zmarł w Łodzi" would make the place of death the
  // birth place. One or two words are taken, so a name like Nowy Sącz fits.
  if (const auto m = firstMatch(
          R"RX((?:urodzon[a-z]*(?:(?!zmarł)[^;\n])*?\s+w|miejsce\s+urodzenia|born(?:(?!died|passed)[^;\n])*?\s+in|place\s+of\s+birth|birthplace|nat[oa](?:(?!mort)[^;\n])*?\s+a|luogo\s+di\s+nascita|né[e]?(?:(?!décéd|mort)[^;\n])*?\s+à|lieu\s+de\s+naissance)[:\s]+()RX" DW_WORD
          R"RX((?:\s+)RX" DW_WORD ")?)",
          text))
    put(f, {"birth_place"}, _toNominative(m->captured(1).trimmed(), lang));
  // Mirror image of the birth place search: here the gap after the verb stops at a birth word, so
  // a birth town mentioned later is not taken for the place of death.
  if (const auto m = firstMatch(
          R"RX((?:zmarł[a-z]*(?:(?!urodzon)[^;\n])*?\s+w|zgon\s+w|miejsce\s+zgonu|miejsce\s+śmierci|died(?:(?!born)[^;\n])*?\s+in|passed\s+away\s+in|place\s+of\s+death|mort[oa](?:(?!nat[oa])[^;\n])*?\s+a|decedut[oa]\s+a|luogo\s+di\s+morte|luogo\s+del\s+decesso|mort[e]?(?:(?!né[e]?)[^;\n])*?\s+à|décédé[e]?\s+à|lieu\s+de\s+décès|lieu\s+de\s+mort)[:\s]+()RX" DW_WORD
          R"RX((?:\s+)RX" DW_WORD ")?)",
          text))
    put(f, {"death_place"}, _toNominative(m->captured(1).trimmed(), lang));
  // Takes all up to the next comma, semicolon, full stop or line break: "zmarł na zawał serca,
  // pochowany" gives "zawał serca".
  if (const auto m = firstMatch(
          R"RX((?:przyczyna\s+zgonu|przyczyna\s+śmierci|zmarł\s+na|zmarła\s+na|z\s+powodu|z\s+przyczyny|cause\s+of\s+death|died\s+of|died\s+from|due\s+to|causa\s+della\s+morte|causa\s+del\s+decesso|mort[oa]\s+per|a\s+causa\s+di|cause\s+du\s+décès|cause\s+de\s+la\s+mort|mort[e]?\s+de|décédé[e]?\s+de|en\s+raison\s+de)[:\s]+([^,;\.\n]+))RX",
          text))
    put(f, {"cause_of_death"}, m->captured(1).trimmed());

  // Remarks are gathered in a fixed order (age, sacraments, survivors, dictated notes, maiden
  // name) and joined once at the end.
  QStringList notes;
  if (const auto m = firstMatch(
          R"RX((?:w\s+wieku|przeżywszy|at\s+the\s+age\s+of|aged|all'età\s+di|all\s+eta\s+di|di\s+anni|à\s+l'âge\s+de|a\s+l\s+age\s+de|âgé[e]?\s+de)\s*[:\s]*(\d+)(?:\s*(?:lat|lata|years|anni|ans))?)RX",
          text)) {
    const QString n = m->captured(1);
    // The bare number goes to its own field and a readable phrase to the notes: "w wieku 82 lat"
    // gives age 82 and, for Polish, the note "Wiek: 82 lat".
    put(f, {"age"}, n);
    notes << byLanguage(lang, "Age: ", "Età: ", "Âge: ", "Wiek: ") + n + byLanguage(lang, " years", " anni", " ans", " lat");
  }
  if (dictation::contains(
          text,
          R"RX(zaopatrzon[a-z]*\s+(?:świętymi\s+)?sakramentami|comforted\s+by\s+the\s+sacraments|received\s+(?:the\s+)?sacraments|with\s+last\s+rites|munito\s+dei\s+conforti\s+religiosi|ricevuto\s+i\s+sacramenti|estrema\s+unzione|muni[e]?\s+des\s+sacrements|reçu\s+les\s+sacrements|derniers\s+sacrements)RX")) {
    // The wording stored is a fixed phrase chosen by language, not the words that were dictated,
    // so the same phrase serves the notes and the separate field.
    const QString s = byLanguage(lang, "Received Holy Sacraments", "Munito dei Santi Sacramenti",
                                 "Muni des Saints Sacrements", "Zaopatrzony św. sakramentami");
    notes << s;
    put(f, {"sacraments_received"}, s);
  }
  // Commas do not end the match, so a list of relatives stays whole: "pozostawił żonę, dwie córki"
  // becomes "Pozostawił(a): żonę, dwie córki".
  if (const auto m = firstMatch(
          R"RX((?:pozostawił[a]?|pozostawiając|survived\s+by|leaving\s+behind|lascia|lasciando|laisse|laissant)[:\s]+([^;\.\n]+))RX", text))
    notes << byLanguage(lang, "Survived by", "Lascia", "Laisse", "Pozostawił(a)") + QStringLiteral(": ") +
                 m->captured(1).trimmed();
  // Dictated remarks may run over several sentences: only a semicolon or a line break ends them,
  // not a full stop.
  if (const auto m = firstMatch(
          R"RX((?:uwagi|uwaga|notatki|notatka|w\s+uwagach|notes|note|remarques)\s*[:\s]+([^;\n]+))RX", text))
    notes << m->captured(1).trimmed();
  if (present(f, QStringLiteral("maiden_name"))) notes << QStringLiteral("Z domu: ") + dictation::text(f, QStringLiteral("maiden_name"));
  if (!notes.isEmpty()) {
    // Notes that were in the map before are kept in front and the new ones follow after ". ". With
    // no new remark the field is left untouched.
    const QString earlier = dictation::text(f, QStringLiteral("notes"));
    put(f, {"notes"}, earlier.isEmpty() ? notes.join(QStringLiteral(". "))
                                        : earlier + QStringLiteral(". ") + notes.join(QStringLiteral(". ")));
  }
  // A cemetery that is named fills all three keys. Otherwise the place of the entry, if there is
  // one, yields a general phrase such as "Parish cemetery in Tarnów"; that value is assumed, not
  // dictated, so it must not replace a burial place already in the map.
  if (const auto m = firstMatch(
          R"RX((?:cmentarz[a]?|nazwa\s+cmentarza|pochowan[ya]\s+na\s+cmentarzu|spoczął\s+na\s+cmentarzu|miejsce\s+pochówku|cemetery|graveyard|buried\s+in|interred\s+at|place\s+of\s+burial|cimitero|sepolt[oa]\s+nel\s+cimitero|luogo\s+di\s+sepoltura|cimetière|cimetiere|inhumé[e]?\s+au\s+cimetière|lieu\s+de\s+sépulture|lieu\s+d'inhumation)[:\s]+([^,;\.\n]+))RX",
          text)) {
    put(f, {"cemetery_name", "cemetery", "burial_place"}, m->captured(1).trimmed());
  } else if (place && !present(f, QStringLiteral("burial_place"))) {
    put(f, {"burial_place", "cemetery_name"},
        byLanguage(lang, "Parish cemetery in ", "Cimitero parrocchiale a ", "Cimetière paroissial à ",
                   "Cmentarz parafialny w ") +
            *place);
  }
  if (const auto m = firstMatch(
          R"RX((?:kwater[aęi]|kwatera|rząd|sektor|grób|nr\s+grobu|miejsce\s+na\s+cmentarzu|plot|row|section|grave|tomb|grave\s+no|settore|fila|tomba|loculo|fossa|carré|carre|rangée|rangee|concession)[:\s]+([^;\.\n]+))RX",
          text))
    put(f, {"cemetery_plot", "plot"}, m->captured(0).trimmed());
  // This pattern insists on both a date and a time. If no time can be read after the date, the
  // shorter pattern in the else branch still saves the date, so "różaniec 12.05.2024" is not lost.
  // The cue lists of the two have to be changed together.
  if (const auto m = firstMatch(
          R"RX((?:różaniec|modlitwa\s+różańcowa|różańca|rosary|vigil(?:\s+service)?|wake|veglia(?:\s+di\s+preghiera)?|chapelet|veillée\s+de\s+prière)[:\s]*(?:w\s+dniu\s+|on\s+|il\s+|le\s+)?(\d{1,2}[\.\/\-]\d{1,2}[\.\/\-]\d{2,4})\s*(?:o\s+godz(?:in[a-z\.]*)?|godz(?:in[a-z\.]*)?|o\b|at|alle\s+ore|alle|ore|à|a)?\s*(\d{1,2}[:\.]\d{2}))RX",
          text))
    put(f, {"rosary_date_time"}, dateWithTime(*m));
  else if (const auto m2 = firstMatch(
               R"RX((?:różaniec|modlitwa\s+różańcowa|różańca|rosary|vigil(?:\s+service)?|wake|veglia(?:\s+di\s+preghiera)?|chapelet|veillée\s+de\s+prière)[:\s]*(?:w\s+dniu\s+|on\s+|il\s+|le\s+)?(\d{1,2}[\.\/\-]\d{1,2}[\.\/\-]\d{2,4}))RX",
               text))
    put(f, {"rosary_date_time"}, dateWithTime(*m2));
  // The church ceremony is read in the same two tries as the rosary. The date has to follow the
  // cue directly, apart from blanks, a colon or a short word such as "on" or "w dniu", which keeps
  // other dates of the entry out.
  if (const auto m = firstMatch(
          R"RX((?:msza(?:\s+święta|\s+św\.|\s+pogrzebowa)?\s+w\s+kościele|msza\s+w\s+kościele|ceremonia\s+w\s+kościele|nabożeństwo\s+w\s+kościele|funeral\s+mass|church\s+service|requiem\s+mass|messa\s+(?:esequiale|funebre)|funerale\s+in\s+chiesa|rito\s+funebre|messe\s+(?:d'obsèques|de\s+funérailles|d'enterrement)|cérémonie\s+à\s+l'église)[:\s]*(?:w\s+dniu\s+|on\s+|il\s+|le\s+)?(\d{1,2}[\.\/\-]\d{1,2}[\.\/\-]\d{2,4})\s*(?:o\s+godz(?:in[a-z\.]*)?|godz(?:in[a-z\.]*)?|o\b|at|alle\s+ore|alle|ore|à|a)?\s*(\d{1,2}[:\.]\d{2}))RX",
          text))
    put(f, {"church_ceremony_date_time"}, dateWithTime(*m));
  else if (const auto m2 = firstMatch(
               R"RX((?:msza(?:\s+święta|\s+św\.|\s+pogrzebowa)?\s+w\s+kościele|msza\s+w\s+kościele|ceremonia\s+w\s+kościele|nabożeństwo\s+w\s+kościele|funeral\s+mass|church\s+service|requiem\s+mass|messa\s+(?:esequiale|funebre)|funerale\s+in\s+chiesa|rito\s+funebre|messe\s+(?:d'obsèques|de\s+funérailles|d'enterrement)|cérémonie\s+à\s+l'église)[:\s]*(?:w\s+dniu\s+|on\s+|il\s+|le\s+)?(\d{1,2}[\.\/\-]\d{1,2}[\.\/\-]\d{2,4}))RX",
               text))
    put(f, {"church_ceremony_date_time"}, dateWithTime(*m2));
  // A title such as "ks." in front of the name is skipped, while an office such as "proboszcz" is
  // captured along with it and passed on to _cleanPriestName. From "celebrans: ks. Jan Nowak" the
  // capture is "Jan Nowak".
  if (const auto m = firstMatch(
          R"RX((?:przewodniczył|odprawił|pochował|pochówku\s+dokonał|kapłan|celebrans|ksiądz|ks\.|celebrant|officiant|presided\s+by|rev\.|father|fr\.|pastor|priest|celebrante|officiante|presieduto\s+da|don|padre|parroco|sacerdote|célébrant|officiant|présidé\s+par|père|pere|abbé|curé|prêtre)[:\s]+(?:ks\.\s+|fr\.\s+|rev\.\s+|rev\b\s*|reverend\s+|father\s+|don\s+|padre\s+|père\s+|abbé\s+)?((?:proboszcz|wikariusz|prałat|kanonik|dziekan|pastor|vicar|curate|parroco|vicario|curé|vicaire)?\s*)RX" DW_WORD
          R"RX((?:\s+)RX" DW_WORD ")?)",
          text))
    put(f, {"priest", "priest_performing"}, _cleanPriestName(m->captured(1).trimmed(), lang));
  // Records whether at least one date came with its own cue word. That decides below whether the
  // loose dates may only fill a gap or are shared out by their order in time.
  bool cued = false;
  if (const auto m = firstMatch(
          R"RX((?:urodzon[a-z]*|ur\.|data\s+urodzenia|born|date\s+of\s+birth|birth\s+date|nat[oa]|data\s+di\s+nascita|né[e]?|date\s+de\s+naissance)[:\s]*([0-9]{1,2}[\.\/\-][0-9]{1,2}[\.\/\-][0-9]{2,4}))RX",
          text)) {
    put(f, {"birth_date"}, _formatDateStr(m->captured(1)));
    cued = true;
  }
  if (const auto m = firstMatch(
          R"RX((?:zmarł[a-z]*|data\s+zgonu|data\s+śmierci|zgon\s+dnia|zmarł\s+dnia|died|date\s+of\s+death|passed\s+away\s+on|mort[oa]|data\s+di\s+morte|data\s+del\s+decesso|mort[e]?|décédé[e]?|date\s+du\s+décès|date\s+de\s+décès)[:\s]*([0-9]{1,2}[\.\/\-][0-9]{1,2}[\.\/\-][0-9]{2,4}))RX",
          text)) {
    put(f, {"death_date"}, _formatDateStr(m->captured(1)));
    cued = true;
  }
  // The time is an optional part of this one pattern, so no second try is needed. funeral_date can
  // therefore hold a date followed by a time, which code reading it as a date must expect.
  if (const auto m = firstMatch(
          R"RX((?:pogrzeb(?:\s+odbędzie\s+się)?|data\s+pogrzebu|pochówek\s+dnia|pogrzeb\s+dnia|data\s+pochówku|funeral(?:\s+date)?|burial\s+date|interment\s+date|funerale|data\s+del\s+funerale|data\s+della\s+sepoltura|obsèques|date\s+des\s+obsèques|date\s+de\s+l'enterrement)[:\s]*([0-9]{1,2}[\.\/\-][0-9]{1,2}[\.\/\-][0-9]{2,4})(?:\s*(?:o\s+godz(?:in[a-z\.]*)?|godz(?:in[a-z\.]*)?|o\b|at|alle\s+ore|alle|ore|à|a)?\s*(\d{1,2}[:\.]\d{2}))?)RX",
          text)) {
    put(f, {"funeral_date", "event_date"}, dateWithTime(*m));
    cued = true;
  }
  if (dates.isEmpty()) return;
  // Pairs each date, for sorting, with its formatted text, for storing. Entries that cannot be
  // parsed are dropped, hence the second test for emptiness further down.
  std::vector<std::pair<QDate, QString>> candidates;
  for (const QString &d : dates)
    if (const auto date = dictation::parseDateCandidate(d)) candidates.emplace_back(*date, _formatDateStr(d));
  // Oldest first: what follows relies on birth coming before death and death before the funeral.
  // Equal dates keep the order in which they were listed.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  if (candidates.empty()) return;
  const bool hasBirth = present(f, QStringLiteral("birth_date"));
  const bool hasDeath = present(f, QStringLiteral("death_date"));
  const bool hasFuneral = present(f, QStringLiteral("funeral_date"));
  if (cued) {
    // Birth date missing, death date known: the list is sorted, so the first date before the death
    // is the earliest one. The strict comparison keeps the date of death itself from being taken.
    // With 03.04.1941 and 10.05.2024 listed and the latter known as the death, the birth becomes
    // 03.04.1941. A death date that cannot be parsed fills nothing.
    if (!hasBirth && hasDeath) {
      if (const auto death = dictation::parseDateCandidate(dictation::text(f, QStringLiteral("death_date"))))
        for (const auto &c : candidates)
          if (c.first < *death) {
            put(f, {"birth_date"}, c.second);
            break;
          }
    } else if (!hasDeath && hasFuneral) {
      if (const auto funeral = dictation::parseDateCandidate(dictation::text(f, QStringLiteral("funeral_date")))) {
        std::optional<QString> latest;
        for (const auto &c : candidates)
          if (c.first <= *funeral) latest = c.second;
        if (latest) put(f, {"death_date"}, *latest);
      }
    }
    // Once a cue has fixed one date, the guesses by position below must not run, as they could
    // overwrite it with another role.
    return;
  }
  // A single date without a cue is taken as the date of death.
  if (candidates.size() == 1) {
    put(f, {"death_date"}, candidates[0].second);
  } else if (candidates.size() == 2) {
    // The gap between two dates tells their roles. From 01.02.1950 to 10.05.2024 is about 74
    // years, hence birth and death; from 10.05.2024 to 14.05.2024 rounds to 0, hence death and
    // funeral. Because of the rounding, the switch comes at 15.5 years of 365 days, that is from
    // 5658 days on.
    const double years = double(candidates[0].first.daysTo(candidates[1].first)) / 365.0;
    if (std::round(years) > 15) {
      put(f, {"birth_date"}, candidates[0].second);
      put(f, {"death_date"}, candidates[1].second);
    } else {
      put(f, {"death_date"}, candidates[0].second);
      put(f, {"funeral_date", "event_date"}, candidates[1].second);
    }
  } else {
    // With three or more dates the three earliest are used in order of time and later ones are
    // ignored.
    put(f, {"birth_date"}, candidates[0].second);
    put(f, {"death_date"}, candidates[1].second);
    put(f, {"funeral_date", "event_date"}, candidates[2].second);
  }
}

// Reads the register numbers first, then the candidate, patron, witness and bishop, and at the end
// places and dates. The birth place has to be known before the place of confirmation, and the
// dates with cues before the loose ones.
void DictationParserService::_parseConfirmation(const QString &text, DictationFields &f, const QStringList &dates,
                                                const Place &place, const QString &lang) {
  put(f, {"sacrament_type"}, QStringLiteral("confirmation"));
  if (const auto m = firstMatch(
          R"RX((?:akt\s+(?:bierzmowania\s+)?(?:nr|numer)?|numer\s+aktu|bierzmowanie\s+(?:nr|numer)|confirmation\s+(?:certificate|act)?(?:\s+(?:no|number))?|certificate\s+(?:no|number)|atto\s+(?:di\s+cresima)?(?:\s+(?:n\.|numero))?|acte\s+(?:de\s+confirmation)?(?:\s+(?:n°|numero))?)\s*[:\s]*([0-9]+(?:[\/\-][0-9]+)?))RX",
          text))
    put(f, {"certificate_number", "act_number"}, m->captured(1).trimmed());
  // Book numbers may be Roman as well as Arabic, as in "tom IV", and so they are stored as text.
  // Page and entry accept digits only.
  if (const auto m = firstMatch(R"RX((?:księg[aię]|tom|book|volume|libro|tomo|livre|tome)\s*[:\s]*([0-9IVXLCDM]+))RX", text))
    put(f, {"book_number"}, m->captured(1));
  if (const auto m = firstMatch(R"RX((?:stron[aeyię]|str\.|page|p\.|folium|pagina|pag\.)\s*[:\s]*([0-9]+))RX", text))
    put(f, {"page_number"}, m->captured(1));
  if (const auto m = firstMatch(
          R"RX((?:pozycj[aeyię]|poz\.|wpis|entry(?:\s+no)?|item|posizione|numéro\s+d’inscription|numéro|n°)\s*[:\s]*([0-9]+))RX", text))
    put(f, {"entry_number_in_book"}, m->captured(1));
  // A full stop ends these notes, unlike those of a funeral, so a single sentence is kept.
  if (const auto m = firstMatch(
          R"RX((?:uwagi|notatk[ai]|adnotacj[ae]|notes?|remarks?|note|osservazioni|remarques?)\s*[:\s]+([^;\.\n]+))RX", text))
    put(f, {"notes"}, m->captured(1).trimmed());
  // Keeps the three name keys in step for both ways of finding the candidate. With no last name,
  // last_name is not written and candidate_name is the first name without a trailing blank.
  const auto writeCandidate = [&](const QString &first, const QString &last) {
    put(f, {"first_name"}, first);
    if (!last.isEmpty()) put(f, {"last_name"}, last);
    put(f, {"candidate_name"}, last.isEmpty() ? first : first + QLatin1Char(' ') + last);
  };
  // The run of words is lazy and so ends at the first point where a comma, another cue or the end
  // of the text can follow: "bierzmowany Jan Piotr Nowak, parafia" captures "Jan Piotr Nowak".
  auto cue = firstMatch(
      R"RX((?:sakrament\s+(?:bierzmowania\s+)?przyj[ąę][łał]*|przyj[ąę][łał]*\s+sakrament|kandydat(?:ka)?|akt\s+bierzmowania|bierzmowan(?:y|a)|candidate|confirmed|received\s+confirmation|confirmation\s+candidate|confirmation\s+record|cresimand[oa]|candidat[oa]|ha\s+ricevuto\s+la\s+cresima|atto\s+di\s+cresima|confirmand[e]?|candidat[e]?|a\s+reçu\s+la\s+confirmation|acte\s+de\s+confirmation)\s*[:\s]*()RX" DW_WORD
      R"RX((?:\s+)RX" DW_WORD
      R"RX()*?)(?:,|\bjako\b|\bpatron|\burz?\b|\bświadk|\bdata|\bparafi|\bpatron\b|\bsponsor\b|\bwitness\b|\bborn\b|\bmadrina\b|\bpadrino\b|\bparrocchia\b|\btémoin\b|\bparrain\b|\bparoisse\b|$))RX",
      text);
  // General words such as "bierzmowanie" are tried only when the specific cues fail, since they
  // also occur where no name follows.
  if (!cue)
    cue = firstMatch(
        R"RX((?:bierzmowan(?:ie|y|a)|confirmation(?:\s+(?:of|de))?|cresima(?:\s+di)?)\s*[:\s]*()RX" DW_WORD R"RX((?:\s+)RX" DW_WORD
        R"RX()*?)(?:,|\bjako\b|\bpatron|\burz?\b|\bświadk|\bdata|\bparafi|\bpatron\b|\bsponsor\b|\bwitness\b|\bborn\b|\bmadrina\b|\bpadrino\b|\bparrocchia\b|\btémoin\b|\bparrain\b|\bparoisse\b|$))RX",
        text);
  if (cue) {
    QStringList words;
    // Drops reserved words and the linking words that a cue may leave in front of a name. The
    // pattern is anchored at both ends, so "di" goes but "Diana" stays.
    for (const QString &w : splitWords(cue->captured(1)))
      if (!_isReservedName(w) && !dictation::contains(w, R"RX(^(?:di|de|of|d')$)RX")) words << w;
    if (!words.isEmpty())
      writeCandidate(_toNominative(words.first(), lang), words.size() >= 2 ? _toNominative(words.last(), lang) : QString());
  }
  // Also reached when a cue was found but all its words were filtered out. A result without a
  // first name is not used.
  if (!present(f, QStringLiteral("first_name")))
    if (const auto name = _extractLeadingFullName(text, lang); name && !name->first.isEmpty())
      writeCandidate(name->first, name->second);
  if (const auto m = firstMatch(
          R"RX((?:patron[a]?|patronka|imię\s+bierzmowania|obrał[a]?\s+św\.|obrał[a]?|jako\s+patrona\s+obrał[a]?|patronem\s+został|imię\s+patrona|confirmation\s+name|patron\s+saint|patron|chose(?:\s+as\s+patron)?|nome\s+di\s+cresima|santo\s+patrono|patron[oa]|ha\s+scelto(?:\s+come\s+patrono)?|nom\s+de\s+confirmation|saint\s+patron|patron(?:ne)?|a\s+choisi(?:\s+comme\s+patron)?)\s*(?:chrześcijańskiego\s+obrał[a]?\s*)?[:\s]+([^,;\n]+?)(?:,|$|;|\bświadek\b|\budzielił\b|\bświadk|\bsponsor\b|\bwitness\b|\btestimone\b|\btémoin\b))RX",
          text))
    put(f, {"patron_name", "confirmation_name", "patron"}, _toNominativeFullName(m->captured(1), lang));
  // A possessive, a family word and "chrzestna" may stand before the name and are skipped:
  // "świadek: jej matka chrzestna Anna Nowak" gives "Anna Nowak". Two words are required, so a
  // first name alone does not count as a witness.
  if (const auto m = firstMatch(
          R"RX((?:świadkiem\s+bierzmowania\s+był[a]?|świadkiem\s+był[a]?|świadkiem|świadek|świadkowie|świadek\s+bierzmowania|confirmation\s+sponsor|sponsor|witness|padrino|madrina|testimone(?:\s+di\s+cresima)?|parrain|marraine|témoin(?:\s+de\s+confirmation)?|temoin)[:\s]+(?:(?:jej|jego|his|her|il\s+suo|la\s+sua|son|sa)\s+)?(?:(?:matka|ojciec|brat|siostra|mother|father|brother|sister|madre|padre|fratello|sorella|mère|père|frère|soeur)\s+)?(?:chrzestn[ya]\s+)?()RX" DW_WORD
          R"RX(\s+)RX" DW_WORD ")",
          text))
    put(f, {"witness_name", "witness"}, _toNominativeFullName(m->captured(1), lang));
  if (const auto m = firstMatch(
          R"RX((?:parafia\s+świadka|świadek\s+z\s+parafii|z\s+parafii|parafii|sponsor's\s+parish|sponsor\s+from|from\s+parish|parish\s+of|parrocchia\s+del\s+padrino|parrocchia\s+della\s+madrina|della\s+parrocchia|paroisse\s+du\s+parrain|paroisse\s+de\s+la\s+marraine|de\s+la\s+paroisse)[:\s]+([^,;]+?)(?:,|$|;|\budzielił\b|\bszafarz\b|\bbiskup\b|\buwagi\b|\bdata\b|\bbishop\b|\bconferred\b|\bvescovo\b|\bévêque\b))RX",
          text))
    put(f, {"witness_parish", "witness_origin_parish"}, m->captured(1).trimmed());
  // The form of address and the title are separate optional parts, so either can stand alone:
  // "udzielił biskup Jan Nowak" captures "Jan Nowak".
  if (const auto m = firstMatch(
          R"RX((?:udzielił|biskup\s+udzielający|biskup|szafarz|sakramentu\s+udzielił|conferred\s+by|minister|bishop|administered\s+by|conferito\s+da|vescovo|ministro|conféré\s+par|confere\s+par|évêque|eveque|ministre)[:\s]+(?:Jego\s+Ekscelencja\s+|His\s+Excellency\s+|Sua\s+Eccellenza\s+|Son\s+Excellence\s+)?(?:ks\.\s+biskup\s+|ks\.\s+bp\s+|biskup\s+|bp\.\s*|bp\s+|bishop\s+|most\s+rev\.\s+|vescovo\s+|mons\.\s+|mgr\s+|évêque\s+|eveque\s+)?()RX" DW_WORD
          R"RX((?:\s+)RX" DW_WORD ")?)",
          text))
    put(f, {"bishop", "bishop_performing", "given_by"}, _cleanPriestName(m->captured(1), lang));
  if (const auto m = firstMatch(
          R"RX((?:urodzon[ya]\s+w|urodzenia|miejsce\s+urodzenia|born\s+in|birthplace|place\s+of\s+birth|nat[oa]\s+a|luogo\s+di\s+nascita|né[e]?\s+à|lieu\s+de\s+naissance)[:\s]+()RX" DW_WORD
          R"RX((?:\s+)RX" DW_WORD ")?)",
          text))
    put(f, {"birth_place"}, _toNominative(m->captured(1), lang).trimmed());
  if (const auto m = firstMatch(
          R"RX((?:miejsce\s+bierzmowania|bierzmowan[yaie]\s+w|w\s+kościele\s+w|w\s+parafii\s+w|place\s+of\s+confirmation|confirmed\s+in|in\s+church\s+in|luogo\s+della\s+cresima|cresimat[oa]\s+a|nella\s+chiesa\s+di|lieu\s+de\s+confirmation|confirmé[e]?\s+à|dans\s+l'église\s+de)[:\s]+()RX" DW_WORD
          R"RX((?:\s+)RX" DW_WORD ")?)",
          text))
    put(f, {"confirmation_place", "place_of_confirmation", "place"}, _toNominative(m->captured(1), lang));
  else if (place && !place->isEmpty() && *place != dictation::text(f, QStringLiteral("birth_place")))
    putIfAbsent(f, {"confirmation_place", "place_of_confirmation", "place"}, *place);
  if (const auto m = firstMatch(
          R"RX((?:urodzon[ya]|ur\.|data\s+urodzenia|born|date\s+of\s+birth|nat[oa]|data\s+di\s+nascita|né[e]?|date\s+de\s+naissance)[:\s]*([0-9]{1,2}[\.\/\-][0-9]{1,2}[\.\/\-][0-9]{2,4}))RX",
          text))
    put(f, {"birth_date"}, m->captured(1));
  if (const auto m = firstMatch(
          R"RX((?:bierzmowan[ya]|data\s+bierzmowania|w\s+dniu|dnia|date\s+of\s+confirmation|confirmed\s+on|data\s+della\s+cresima|date\s+de\s+confirmation)[:\s]*([0-9]{1,2}[\.\/\-][0-9]{1,2}[\.\/\-][0-9]{2,4}))RX",
          text))
    put(f, {"confirmation_date", "date_of_confirmation", "event_date"}, m->captured(1));
  // Loose dates are used only if no confirmation or event date is known. They are taken in list
  // order, without sorting: the last is the confirmation and the first, if there are at least two
  // and no birth date is set, the birth. A single date is never used twice.
  if (dates.isEmpty() || present(f, QStringLiteral("confirmation_date")) || present(f, QStringLiteral("event_date")))
    return;
  put(f, {"event_date", "confirmation_date", "date_of_confirmation"}, dates.last());
  if (dates.size() >= 2 && !present(f, QStringLiteral("birth_date"))) put(f, {"birth_date"}, dates.first());
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The initializers are matched by position, and the key names in them and in the text have to
// follow those that _parseFuneral writes.
const DictationParserService::FuneralKeys &DictationParserService::_funeralKeys() {
  static const FuneralKeys keys{
      {QStringLiteral("funeral_date"), QStringLiteral("date_of_funeral"), QStringLiteral("event_date"),
       QStringLiteral("funeral_act_number")},
      {QStringLiteral("cemetery_name"), QStringLiteral("grave_location")},
      QStringLiteral("funeral_date"),
      QStringLiteral("death_place"),
      QStringLiteral("pogrzeb - first_name, last_name, deceased_first_name, deceased_last_name"),
      QStringLiteral(
          "4. Pogrzeb: funeral_act_number/act_number, deceased_first_name/first_name, deceased_last_name/last_name, "
          "birth_date (DD.MM.RRRR), birth_place, death_date (DD.MM.RRRR), death_place, cause_of_death, funeral_date/"
          "event_date (DD.MM.RRRR), church_ceremony_date_time, rosary_date_time, burial_place, cemetery_name/"
          "cemetery, cemetery_plot/plot, priest_title, priest/priest_performing, diocese/parish, "
          "sacraments_received, notes.\n")};
  return keys;
}

// Lets readers find a value whichever of its key names was filled. The cemetery pair is evened out
// first, in both directions, so that the burial place test below can look at cemetery_name alone.
void DictationParserService::_normalizeFuneralAliases(DictationFields &fields) {
  dictation::AliasMap a{fields};
  a.fill("cemetery_name", "cemetery");
  a.fill("cemetery", "cemetery_name");
  // Burial place and cemetery stand in for each other only when one is missing. If both are
  // present they may differ and both are kept.
  if (!a.has("cemetery_name") && a.has("burial_place")) {
    a.set("cemetery_name", a.get("burial_place"));
    a.fill("cemetery", "cemetery_name");
  } else if (!a.has("burial_place") && a.has("cemetery_name")) {
    a.set("burial_place", a.get("cemetery_name"));
  }
  a.fill("cemetery_plot", "plot");
  a.fill("plot", "cemetery_plot");
  a.mutual("rosary", "rosary_date_time");
  a.mutual("church_ceremony", "church_ceremony_date_time");
  a.mutual("funeral_date", "event_date");
  // The copy goes whichever way is needed; when both keys hold a value neither is changed.
  if (!a.has("priest") && a.has("priest_performing")) {
    a.set("priest", a.get("priest_performing"));
    a.fill("priest_full_name", "priest");
  } else if (!a.has("priest_performing") && a.has("priest")) {
    a.set("priest_performing", a.get("priest"));
  }
}

}  // namespace sarvel
