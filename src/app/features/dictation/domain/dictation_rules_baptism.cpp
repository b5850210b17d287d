/*
 * Turns the dictated text of a baptism entry into form fields, using regular expressions that take
 * Polish, English, Italian and French wording. _parseBaptism goes through the text by subject:
 * numbers, child, birthplace, parents, godparents, minister, dates, remarks. Names pass through
 * the nominative helpers on their way into the shared field map f. Order matters, because later
 * rules look in that map: parents borrow the child's family name, and the single-person rules run
 * only for people the pair rules left out.
 */
#include <QRegularExpression>

#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/domain/dictation_regex.h"

namespace sarvel {

using dictation::Case;
using dictation::firstMatch;
using dictation::group;
using dictation::present;
using dictation::put;
using dictation::putIfAbsent;
using dictation::took;
using P = DictationParserService;

namespace {

// The ^ and $ make this a whole-word test: "little" matches, but a longer name that merely begins
// with it does not.
bool isInfantWord(const QString &w) {
  return dictation::contains(
      w,
      R"RX(^(?:mał[yaeiąe]|małego|małej|święt[yaeiąe]|świętego|świętej|nowonarodzon[yaeiąe]|nowonarodzonego|nowonarodzonej|little|infant|piccol[oa]|neonat[oa]|petit[e]?|nouveau-n[eé])$)RX");
}

// Name acceptance of the child rules; true when the child was written.
bool acceptChild(const QRegularExpressionMatch &m, DictationFields &f, const QString &lang) {
  // Groups 1, 2 and 3 are first name, optional middle word and family name in all three child
  // patterns. DN_WORD has to stay free of capturing groups, or these numbers shift.
  QString first = P::_toNominative(m.captured(1), lang);
  std::optional<QString> second;
  if (took(m, 2)) second = P::_toNominative(m.captured(2), lang);
  const QString last = P::_toNominative(m.captured(3), lang);
  // The captures "little", "Jan", "Kowalski" move up one place, so "Jan" becomes the first name
  // and the middle slot is emptied. With just "little" and "Kowalski" no given name is left and
  // the match is refused.
  if (isInfantWord(first)) {
    if (!second) return false;
    first = *second;
    second.reset();
  }
  if (second && isInfantWord(*second)) second.reset();
  // Checked after the shift above, so it sees the names that would be stored. Each refusal returns
  // before the first put, which leaves the map untouched for the next candidate.
  if (P::_isReservedName(first) || (second && P::_isReservedName(*second)) || P::_isReservedName(last)) return false;
  const QString given = second ? first + QLatin1Char(' ') + *second : first;
  put(f, {"first_name", "baptized_first_name"}, given);
  put(f, {"last_name", "baptized_last_name"}, last);
  put(f, {"baptized_name"}, given + QLatin1Char(' ') + last);
  return true;
}

// Walks the matches from left to right and stops at the first one acceptChild takes, so a refused
// phrase early in the text does not hide a real name later on. Matches do not overlap: words used
// up by a refused match are not tried again.
void childRule(const char *pattern, const QString &text, DictationFields &f, const QString &lang) {
  auto it = dictation::rx(pattern).globalMatch(text);
  while (it.hasNext())
    if (acceptChild(it.next(), f, lang)) return;
}

// One parent or godparent alone: the first name, then the family name or the child's.
void personAlone(const char *pattern, const QString &text, DictationFields &f, const QString &lang, const char *firstKey,
                 const char *lastKey, bool childSurname) {
  // Just the first match counts here; unlike in childRule, a reserved name ends the attempt with
  // nothing written.
  const auto m = firstMatch(pattern, text);
  if (!m) return;
  const QString first = P::_toNominative(m->captured(1), lang);
  if (P::_isReservedName(first)) return;
  put(f, {firstKey}, first);
  // A spoken family name wins. Otherwise childSurname allows the child's to be copied: "ojciec
  // Jan" with last_name "Kowalski" gives father_last_name "Kowalski". The child rules must have
  // run by then.
  if (took(*m, 2)) put(f, {lastKey}, P::_toNominative(m->captured(2), lang));
  else if (childSurname && present(f, QStringLiteral("last_name"))) put(f, {lastKey}, f.value(QStringLiteral("last_name")));
}

// Tries b only if a has no match at all; a match of a that trims to empty still ends the search.
// Callers test isEmpty before they write.
QString firstOf(const char *a, const char *b, const QString &text) {
  if (const auto m = firstMatch(a, text)) return m->captured(1).trimmed();
  if (const auto m = firstMatch(b, text)) return m->captured(1).trimmed();
  return QString();
}

}  // namespace

void DictationParserService::_parseBaptism(const QString &text, DictationFields &f, const QStringList &dates,
                                           const Place &place, const QString &lang) {
  // The general pass may already have stored act_number, hence putIfAbsent. One further part after
  // a slash or hyphen is kept: "akt chrztu nr 12/2024" gives "12/2024".
  if (const auto m = firstMatch(
          R"RX((?:akt[u]?\s+(?:chrztu)?\s*(?:nr|numer)?|numer\s+(?:aktu|chrztu)|chrzest\s+(?:nr|numer)|act\s*(?:no|number)?|atto\s*(?:n\.|numero)?|acte\s*(?:n°|numero)?)\s*[:\s]*([0-9]+(?:[\/\-][0-9]+)?))RX",
          text))
    putIfAbsent(f, {"baptism_number", "act_number"}, m->captured(1).trimmed());
  if (const auto m = firstMatch(
          R"RX((?:akt\s+urodzenia\s+(?:z\s+)?usc(?:\s+nr|\s+numer)?|zaświadczenie\s+(?:z\s+)?usc(?:\s+nr|\s+numer)?|akt\s+usc(?:\s+nr|\s+numer)?|usc\s*(?:nr|numer)?|akt\s+urodzenia(?:\s+nr|\s+numer)?|civil\s+registry(?:\s+(?:no|number))?|birth\s+certificate(?:\s+(?:no|number))?|stato\s+civile(?:\s+(?:n\.|numero))?|certificato\s+di\s+nascita(?:\s+(?:n\.|numero))?|état\s+civil(?:\s+(?:n°|numero))?|acte\s+de\s+naissance(?:\s+(?:n°|numero))?)\s*[:\s]*([0-9]+(?:[\/\-][0-9]+)?))RX",
          text))
    putIfAbsent(f, {"birth_certificate_number", "usc_act_number"}, m->captured(1).trimmed());

  // The child patterns run from the strongest cue to the weakest, the later ones only while
  // first_name is unset. With a cue in front, "dziecko: Jan Adam Kowalski" gives first_name "Jan
  // Adam" and last_name "Kowalski". The middle word is taken greedily, so a word following a
  // two-part name can land in group 3; the reserved-name check in acceptChild can then refuse the
  // match.
  childRule(
      R"RX((?:chrzest(?:\s+dziecka)?|dziecko|dziecka|ochrzczon[aeygoej]*|imię\s+dziecka|nowonarodzon[egoaąyej]*|baptism(?:\s+of)?|christening|baptized|child|infant|battesimo(?:\s+di)?|battezzat[oa]|bambin[oa]|baptême(?:\s+de)?|bapteme|baptisé[e]?|enfant)\s*[:\s]+(?:\b(?:mał[egoaąyej]*|święt[egoaąyej]*|nowonarodzon[egoaąyej]*|little|infant|piccol[oa]|neonat[oa]|petit[e]?|nouveau-n[eé])\b\s+)?()RX" DN_WORD
      R"RX()(?:\s+()RX" DN_WORD R"RX())?\s+()RX" DN_WORD ")",
      text, f, lang);
  if (!present(f, QStringLiteral("first_name")))
    childRule(
        R"RX((?:\b(?:mał[egoaąyej]*|nowonarodzon[egoaąyej]*|little|infant|piccol[oa]|neonat[oa]|petit[e]?|nouveau-n[eé])\b\s+)()RX" DN_WORD
        R"RX()(?:\s+()RX" DN_WORD R"RX())?\s+()RX" DN_WORD ")",
        text, f, lang);
  // With no introducing word required, the name has to open the text or a clause and be followed
  // by a comma or a word of birth or descent, as in "Jan Kowalski, urodzony". Without that ending,
  // the first words of an ordinary sentence could pass as a child.
  if (!present(f, QStringLiteral("first_name")))
    childRule(
        R"RX((?:^|[;\.\n])\s*(?:(?:chrzest(?:\s+dziecka)?|baptism|battesimo|baptême)\s+)?()RX" DN_WORD
        R"RX()(?:\s+()RX" DN_WORD R"RX())?\s+()RX" DN_WORD
        R"RX()(?:\s*,|\s+urodzon|\s+syn\b|\s+córk\b|\s+born\b|\s+son\b|\s+daughter\b|\s+nato\b|\s+nata\b|\s+figlio\b|\s+figlia\b|\s+n[eé]\b|\s+fils\b|\s+fille\b))RX",
        text, f, lang);
  if (!present(f, QStringLiteral("first_name"))) {
    // Last resort. A lone first name is accepted here, unlike in the patterns above, and
    // baptized_name then holds just that name.
    if (const auto name = _extractLeadingFullName(text, lang); name && !name->first.isEmpty()) {
      put(f, {"first_name", "baptized_first_name"}, name->first);
      if (!name->second.isEmpty()) {
        put(f, {"last_name", "baptized_last_name"}, name->second);
        put(f, {"baptized_name"}, name->first + QLatin1Char(' ') + name->second);
      } else {
        put(f, {"baptized_name"}, name->first);
      }
    }
  }
  // A town spoken right after a birth phrase describes the birth itself, so it comes before the
  // general place, which was found without regard to what happened there.
  if (const auto m = firstMatch(
          R"RX((?:urodzon[egoaąyej]*\s+(?:dnia\s+[0-9\.\/\-]+\s+)?w|miejsce\s+urodzenia|w\s+szpitalu\s+w|w\s+miejscowości|born\s+(?:on\s+[0-9\.\/\-]+\s+)?in|place\s+of\s+birth|birthplace|at\s+the\s+hospital\s+in|nat[oa]\s+(?:il\s+[0-9\.\/\-]+\s+)?(?:a|in)|luogo\s+di\s+nascita|in\s+ospedale\s+a|n[eé][e]?\s+(?:le\s+[0-9\.\/\-]+\s+)?(?:à|a|en)|lieu\s+de\s+naissance|à\s+l'hôpital\s+de)[:\s]+()RX" DN_WORD ")",
          text))
    put(f, {"birth_place"}, _toNominative(m->captured(1), lang).trimmed());
  else if (place)
    put(f, {"birth_place"}, *place);

  // Parents as a pair.
  if (const auto m = firstMatch(
          R"RX((?:syn(?:a)?|córk[aię]|rodzice|rodziców|ojciec|matka|son(?:\s+of)?|daughter(?:\s+of)?|parents|father|mother|figli[oa](?:\s+di)?|genitori|padre|madre|fils(?:\s+de)?|fille(?:\s+de)?|père|pere|mère|mere)(?:\s+\b(?:to|are|sono|sont)\b)?\s+(?:\b(?:inżynier|pan|doktor|lekarka|lek|mgr|pani|mr|mrs|ms|dr|ing|sig|sig\.ra|m\.|mme)\b\s+)?()RX" DN_WORD
          R"RX()(?:\s+()RX" DN_WORD R"RX())?\s+(?:i|oraz|and|e|ed|et)\s+(?:\b(?:inżynier|pan|doktor|lekarka|lek|mgr|pani|mr|mrs|ms|dr|ing|sig|sig\.ra|m\.|mme)\b\s+)?()RX" DN_WORD
          R"RX()(?:\s+()RX" DN_WORD R"RX())?(?:\s+(?:z\s+domu|née|nee|da\s+nubile|maiden\s+name|nom\s+de\s+jeune\s+fille)\s+()RX" DN_WORD "))?",
          text)) {
    // Position decides the role: the person before the conjunction is stored as father, the one
    // after it as mother. Groups 1 and 2 are his names, 3 and 4 hers, 5 the maiden name, so
    // further parentheses in the pattern must be non-capturing.
    put(f, {"father_first_name"}, _toNominative(m->captured(1), lang));
    // In "syn Jana i Anny" groups 2 and 4 are missing, and both parents get the child's last_name
    // if one was found above.
    if (took(*m, 2)) put(f, {"father_last_name"}, _toNominative(m->captured(2), lang));
    else if (present(f, QStringLiteral("last_name"))) put(f, {"father_last_name"}, f.value(QStringLiteral("last_name")));
    put(f, {"mother_first_name"}, _toNominative(m->captured(3), lang));
    if (took(*m, 4)) put(f, {"mother_last_name"}, _toNominative(m->captured(4), lang));
    else if (present(f, QStringLiteral("last_name"))) put(f, {"mother_last_name"}, f.value(QStringLiteral("last_name")));
    if (took(*m, 5)) put(f, {"mother_maiden_name"}, _toNominative(m->captured(5), lang));
  }
  if (!present(f, QStringLiteral("father_first_name")))
    personAlone(R"RX((?:ojciec|ojca|father|dad|padre|père|pere)[:\s]+(?:\b(?:pan|mr|sig|m\.)\b\s+)?()RX" DN_WORD
                R"RX()(?:\s+()RX" DN_WORD "))?",
                text, f, lang, "father_first_name", "father_last_name", true);
  if (!present(f, QStringLiteral("mother_first_name")))
    personAlone(R"RX((?:matka|matki|mother|mom|madre|mère|mere)[:\s]+(?:\b(?:pani|mrs|ms|sig\.ra|mme)\b\s+)?()RX" DN_WORD
                R"RX()(?:\s+()RX" DN_WORD "))?",
                text, f, lang, "mother_first_name", "mother_last_name", true);
  // The pair pattern accepts a maiden name only directly after the mother; this one finds the
  // phrase anywhere in the text.
  if (!present(f, QStringLiteral("mother_maiden_name")))
    if (const auto m = firstMatch(
            R"RX((?:z\s+domu|née|nee|da\s+nubile|maiden\s+name|nom\s+de\s+jeune\s+fille)[:\s]+()RX" DN_WORD ")", text))
      put(f, {"mother_maiden_name"}, _toNominative(m->captured(1), lang));

  // The gap between person and age cannot cross a comma, period, semicolon or line break, so an
  // age from the next clause is not credited to the father. "ojciec Jan Kowalski lat 35" gives
  // "35", kept as text.
  if (const auto m = firstMatch(
          R"RX((?:ojciec|ojca|father|padre|père|pere)\b[^,\.;\n]*?\b(?:lat|w\s+wieku|age|aged|di\s+anni|anni|âgé\s+de|age\s+de|ans)\s*(\d+))RX",
          text))
    put(f, {"father_age"}, m->captured(1));
  if (const auto m = firstMatch(
          R"RX((?:matka|matki|mother|madre|mère|mere)\b[^,\.;\n]*?\b(?:lat|w\s+wieku|age|aged|di\s+anni|anni|âgée\s+de|age\s+de|ans)\s*(\d+))RX",
          text))
    put(f, {"mother_age"}, m->captured(1));
  const QString lower = text.toLower();
  // One such word anywhere in the text counts for both parents, and the stored value is the Polish
  // term whatever the dictation language.
  if (dictation::containsAny(lower, {"rzymskokatolickie", "katolic", "catholic", "cattolic"}))
    putIfAbsent(f, {"father_religion", "mother_religion"}, QStringLiteral("rzymskokatolickie"));
  {
    // The first pattern lets a period end the address only when a section word such as "chrzestn"
    // or "szafarz" comes next, so the period in "ul." stays inside it.
    const QString shared = firstOf(
        R"RX((?:rodzice\s+zamieszkali\s+w|rodziców\s+zamieszkałych\s+w|adres\s+rodziców|zamieszkali\s+w)[:\s]+([^;\n]+?)(?=(?:\.\s*(?:chrzestn|szafarz|świadk|uwagi|wpisy|akt\b)|[;\n]|$)))RX",
        R"RX((?:rodzice\s+zamieszkali\s+w|rodziców\s+zamieszkałych\s+w|adres\s+rodziców|zamieszkali\s+w)[:\s]+([^,;\.\n]+(?:,\s*[^,;\.\n]+)?))RX",
        text);
    if (!shared.isEmpty()) putIfAbsent(f, {"father_address", "mother_address"}, shared);
  }
  // Here the gap before the address phrase may cross commas and periods, but not a semicolon or
  // line break. A period followed by "matka" is among the endings, which keeps the mother's
  // details out of the father's address.
  if (const QString a = firstOf(
          R"RX((?:ojciec|ojca|father|padre|père|pere)\b[^;\n]*?\b(?:zamieszkał[yaego]*\s+w|adres(?:\s+ojca)?[:\s]+|residing\s+in|living\s+in|residente\s+a|résidant\s+à)\s*([^;\n]+?)(?=(?:\.\s*(?:matka|chrzestn|szafarz|świadk|uwagi|wpisy|akt\b)|[;\n]|$)))RX",
          R"RX((?:ojciec|ojca|father|padre|père|pere)\b[^;\n]*?\b(?:zamieszkał[yaego]*\s+w|adres(?:\s+ojca)?[:\s]+|residing\s+in|living\s+in|residente\s+a|résidant\s+à)\s*([^;\.\n]+))RX",
          text);
      !a.isEmpty())
    put(f, {"father_address"}, a);
  if (const QString a = firstOf(
          R"RX((?:matka|matki|mother|madre|mère|mere)\b[^;\n]*?\b(?:zamieszkał[aeyej]*\s+w|adres(?:\s+matki)?[:\s]+|residing\s+in|living\s+in|residente\s+a|résidant\s+à)\s*([^;\n]+?)(?=(?:\.\s*(?:chrzestn|szafarz|świadk|uwagi|wpisy|akt\b)|[;\n]|$)))RX",
          R"RX((?:matka|matki|mother|madre|mère|mere)\b[^;\n]*?\b(?:zamieszkał[aeyej]*\s+w|adres(?:\s+matki)?[:\s]+|residing\s+in|living\s+in|residente\s+a|résidant\s+à)\s*([^;\.\n]+))RX",
          text);
      !a.isEmpty())
    put(f, {"mother_address"}, a);

  // Godparents.
  if (const auto m = firstMatch(
          R"RX((?:chrzestni|rodzice\s+chrzestni|świadkami\s+chrztu|świadkowie\s+chrztu|godparents|godfather\s+and\s+godmother|sponsors|padrini|padrino\s+e\s+madrina|testimoni\s+di\s+battesimo|parrains|parrain\s+et\s+marraine|témoins\s+de\s+baptême)[:\s]+(?:\b(?:zostali|to|are|sono|sont)\b\s+)?(?:\b(?:pan|pani|mr|mrs|ms|sig|sig\.ra|m\.|mme)\b\s+)?()RX" DN_WORD
          R"RX(\s+)RX" DN_WORD R"RX()\s+(?:i|oraz|and|e|ed|et)\s+(?:\b(?:pan|pani|mr|mrs|ms|sig|sig\.ra|m\.|mme)\b\s+)?()RX" DN_WORD
          R"RX(\s+)RX" DN_WORD ")",
          text)) {
    const QString godfather = _toNominativeFullName(m->captured(1), lang);
    const QString godmother = _toNominativeFullName(m->captured(2), lang);
    // Splits at the first space: "Piotr Nowak" gives "Piotr" and "Nowak", and further words stay
    // in the family name. A single word writes no family name.
    const auto write = [&](const QString &whole, const char *first, const char *last) {
      const QStringList w = whole.split(QLatin1Char(' '));
      put(f, {first}, w.value(0));
      if (w.size() > 1) put(f, {last}, w.mid(1).join(QLatin1Char(' ')));
    };
    write(godfather, "godfather_first_name", "godfather_last_name");
    write(godmother, "godmother_first_name", "godmother_last_name");
    put(f, {"godparents"}, godfather + QStringLiteral(", ") + godmother);
  }
  // The closing false matters: a godparent named without a family name must not inherit the
  // child's, so that field stays unset.
  if (!present(f, QStringLiteral("godfather_first_name")))
    personAlone(R"RX((?:chrzestny|ojciec\s+chrzestny|godfather|padrino|parrain)[:\s]+(?:\b(?:pan|mr|sig|m\.)\b\s+)?()RX" DN_WORD
                R"RX()(?:\s+()RX" DN_WORD "))?",
                text, f, lang, "godfather_first_name", "godfather_last_name", false);
  if (!present(f, QStringLiteral("godmother_first_name")))
    personAlone(R"RX((?:chrzestna|matka\s+chrzestna|godmother|madrina|marraine)[:\s]+(?:\b(?:pani|mrs|ms|sig\.ra|mme)\b\s+)?()RX" DN_WORD
                R"RX()(?:\s+()RX" DN_WORD "))?",
                text, f, lang, "godmother_first_name", "godmother_last_name", false);
  if (const auto m = firstMatch(
          R"RX((?:chrzestny|ojciec\s+chrzestny|godfather|padrino|parrain)\b[^,\.;\n]*?\b(?:lat|w\s+wieku|age|aged|di\s+anni|anni|âgé\s+de|age\s+de|ans)\s*(\d+))RX",
          text))
    put(f, {"godfather_age"}, m->captured(1));
  if (const auto m = firstMatch(
          R"RX((?:chrzestna|matka\s+chrzestna|godmother|madrina|marraine)\b[^,\.;\n]*?\b(?:lat|w\s+wieku|age|aged|di\s+anni|anni|âgée\s+de|age\s+de|ans)\s*(\d+))RX",
          text))
    put(f, {"godmother_age"}, m->captured(1));
  // Unlike the parents, a godparent gets a religion only after being named, so the field does not
  // turn up for someone the text never mentioned.
  if (dictation::containsAny(lower, {"katolic", "rzymskokatolickie"})) {
    if (present(f, QStringLiteral("godfather_first_name")))
      putIfAbsent(f, {"godfather_religion"}, QStringLiteral("rzymskokatolickie"));
    if (present(f, QStringLiteral("godmother_first_name")))
      putIfAbsent(f, {"godmother_religion"}, QStringLiteral("rzymskokatolickie"));
  }
  // The cue may be a residence or a parish, and the one capture is stored as both: "chrzestny
  // Piotr Nowak z parafii św. Anny;" puts "św. Anny" in the address and the parish.
  if (const QString a = firstOf(
          R"RX((?:chrzestny|ojciec\s+chrzestny|godfather|padrino|parrain)\b[^;\n]*?\b(?:zamieszkał[yaego]*\s+w|adres(?:\s+chrzestnego)?[:\s]+|z\s+parafii|from\s+parish|residing\s+in|living\s+in|residente\s+a|résidant\s+à)\s*([^;\n]+?)(?=(?:\.\s*(?:chrzestna|szafarz|świadk|uwagi|wpisy|akt\b)|[;\n]|$)))RX",
          R"RX((?:chrzestny|ojciec\s+chrzestny|godfather|padrino|parrain)\b[^;\n]*?\b(?:zamieszkał[yaego]*\s+w|adres(?:\s+chrzestnego)?[:\s]+|z\s+parafii|from\s+parish|residing\s+in|living\s+in|residente\s+a|résidant\s+à)\s*([^;\.\n]+))RX",
          text);
      !a.isEmpty())
    put(f, {"godfather_address", "godfather_parish"}, a);
  if (const QString a = firstOf(
          R"RX((?:chrzestna|matka\s+chrzestna|godmother|madrina|marraine)\b[^;\n]*?\b(?:zamieszkał[aeyej]*\s+w|adres(?:\s+chrzestnej)?[:\s]+|z\s+parafii|from\s+parish|residing\s+in|living\s+in|residente\s+a|résidant\s+à)\s*([^;\n]+?)(?=(?:\.\s*(?:szafarz|świadk|uwagi|wpisy|akt\b)|[;\n]|$)))RX",
          R"RX((?:chrzestna|matka\s+chrzestna|godmother|madrina|marraine)\b[^;\n]*?\b(?:zamieszkał[aeyej]*\s+w|adres(?:\s+chrzestnej)?[:\s]+|z\s+parafii|from\s+parish|residing\s+in|living\s+in|residente\s+a|résidant\s+à)\s*([^;\.\n]+))RX",
          text);
      !a.isEmpty())
    put(f, {"godmother_address", "godmother_parish"}, a);

  // A run of titles is skipped outside the group: "szafarz: ks. proboszcz Adam Nowak" captures
  // "Adam Nowak".
  if (const auto m = firstMatch(
          R"RX((?:chrzcił|ochrzcił|szafarz|celebrans|baptized\s+by|minister|officiant|battezzato\s+da|celebrante|baptisé\s+par|célébrant)\s*[:\s]+(?:(?:ks\.|ks\b|ksiądz\b|father\b|fr\.|rev\.|rev\b|reverend\b|pastor\b|pastore\b|pasteur\b|don\b|padre\b|père\b|abbé\b|curé\b|vicar\b|vicario\b|vicaire\b|bishop\b|vescovo\b|évêque\b|bp\b|proboszcz\b)\s*)*()RX" DN_WORD
          R"RX((?:\s+)RX" DN_WORD ")?)",
          text)) {
    const QString priest = _cleanPriestName(m->captured(1), lang);
    // A title with no name behind it can end up in the capture. Dropping it keeps a bare title
    // from taking the place of the priest found by the general pass.
    if (!priest.isEmpty() && !dictation::contains(priest, R"RX(^(?:ks|ksiądz|fr|father|rev|reverend)$)RX"))
      put(f, {"minister", "priest", "priest_full_name", "celebrant"}, priest);
  }

  if (!dates.isEmpty()) {
    if (const auto m = firstMatch(
            R"RX((?:urodzon[egoaąyej]*|ur\.|born|birth\s+date|date\s+of\s+birth|nat[oa]|data\s+di\s+nascita|n[eé][e]?|date\s+de\s+naissance)\s*[:\s]+(\d{1,2}[\.\/\-]\d{1,2}[\.\/\-]\d{4}))RX",
            text)) {
      // Brought into the same dd.mm.yyyy form as the list; otherwise the comparison below would
      // take "1/2/2024" and "01.02.2024" for two different days.
      const QString birth = _formatDateStr(m->captured(1));
      // Starts as the birth date, which stands if the list holds no other day. With 01.02.2024
      // spoken as the birth and 10.03.2024 also listed, the loop picks 10.03.2024 for the baptism.
      QString event = birth;
      for (const QString &d : dates)
        if (d != birth) {
          event = d;
          break;
        }
      put(f, {"birth_date"}, birth);
      put(f, {"event_date", "baptism_date"}, event);
    } else if (dates.size() == 1) {
      if (dictation::contains(text, R"RX(urodzon|born|nat[oa]|n[eé])RX")) put(f, {"birth_date"}, dates[0]);
      else put(f, {"event_date", "baptism_date"}, dates[0]);
    } else {
      // Only the first two dates are weighed, and the earlier one becomes the birth: 10.03.2024
      // followed by 01.02.2024 is swapped. If either cannot be parsed, list order is kept.
      const auto a = dictation::parseDateCandidate(dates[0]);
      const auto b = dictation::parseDateCandidate(dates[1]);
      if (!a || !b || *a < *b) {
        put(f, {"birth_date"}, dates[0]);
        put(f, {"event_date", "baptism_date"}, dates[1]);
      } else {
        put(f, {"birth_date"}, dates[1]);
        put(f, {"event_date", "baptism_date"}, dates[0]);
      }
    }
  }
  // Stops before a period followed by a notes word: "wpisy: ślub cywilny. uwagi: brak" gives "ślub
  // cywilny" here and leaves "brak" to the rule below.
  if (const QString e = firstOf(
          R"RX((?:wpisy\s+proboszcza|wpisy|adnotacje|adnotacja|priest\s+entries|annotations|annotazioni|mentions)\s*[:\s]+([^;\n]+?)(?=(?:\.\s*(?:uwagi|notes|note|remarques)|[;\n]|$)))RX",
          R"RX((?:wpisy\s+proboszcza|wpisy|adnotacje|adnotacja|priest\s+entries|annotations|annotazioni|mentions)\s*[:\s]+([^;\n]+))RX",
          text);
      !e.isEmpty())
    put(f, {"priest_entries"}, e);
  if (const auto m = firstMatch(R"RX((?:uwagi|uwaga|notatka|notatki|notes|note|remarques|osservazioni)\s*[:\s]+([^;\n]+))RX", text))
    put(f, {"notes"}, m->captured(1).trimmed());
}

}  // namespace sarvel
