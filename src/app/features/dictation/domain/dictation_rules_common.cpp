/*
 * Reads what dictated texts of different form types have in common and hands the rest to a parser
 * for the form. _clientSideParse collects the dates, then priest, town, numbers and remarks, picks
 * one form parser by type and normalises the aliases at the end. _mergeFields lays a second set of
 * values over such a result. Separately, detectExplicitCorrections looks for spoken change
 * requests and lists the field keys they concern. The registers' own person and act keys come from
 * the feature registry, so both paths depend on what is registered there.
 */
#include <QHash>
#include <QJsonValue>
#include <vector>

#include "core/composition/feature_registry.h"
#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/domain/dictation_regex.h"

namespace sarvel {

using dictation::Case;
using dictation::firstMatch;
using dictation::present;
using dictation::put;

namespace {

// Built on first use and shared afterwards; C++ runs the initialisation of a local static once,
// even with several threads. Keys are lower case, so a word must be lowered before the lookup.
const QHash<QString, QString> &monthWords() {
  static const QHash<QString, QString> months = [] {
    QHash<QString, QString> m;
    struct MonthRow {
      const char *month;
      std::initializer_list<const char *> words;
    };
    static const MonthRow rows[] = {
        {"01", {"styczeń", "stycznia", "january", "jan", "gennaio", "gen", "janvier", "janv"}},
        {"02", {"luty", "lutego", "february", "feb", "febbraio", "février", "fevrier", "févr", "fevr"}},
        {"03", {"marzec", "marca", "march", "mar", "marzo", "mars"}},
        {"04", {"kwiecień", "kwietnia", "april", "apr", "aprile", "avril", "avr"}},
        {"05", {"maj", "maja", "may", "maggio", "mag", "mai"}},
        {"06", {"czerwiec", "czerwca", "june", "jun", "giugno", "giu", "juin"}},
        {"07", {"lipiec", "lipca", "july", "jul", "luglio", "lug", "juillet", "juil"}},
        {"08", {"sierpień", "sierpnia", "august", "aug", "agosto", "ago", "août", "aout"}},
        {"09", {"wrzesień", "września", "september", "sep", "sept", "settembre", "set", "sett", "septembre"}},
        {"10", {"październik", "października", "october", "oct", "ottobre", "ott", "octobre"}},
        {"11", {"listopad", "listopada", "november", "nov", "novembre"}},
        {"12", {"grudzień", "grudnia", "december", "dec", "dicembre", "dic", "décembre", "decembre", "déc"}},
    };
    // insert replaces an earlier entry, so a word listed under two months would end up as the
    // later one; new words have to be unique across rows.
    for (const auto &[month, words] : rows)
      for (const char *w : words) m.insert(QString::fromUtf8(w), QString::fromLatin1(month));
    return m;
  }();
  return months;
}

// Pads on the left: "3" becomes "03", "12" is returned as it is, and an empty string becomes "00".
QString pad2(const QString &s) { return s.size() < 2 ? QString(2 - s.size(), QLatin1Char('0')) + s : s; }

// The registers' person keys (their first and last names' columns), in
// registration order; with its full name (the first name's key without
// "first_") when asked.
QStringList kindPersonKeys(bool first, bool last, bool full) {
  QStringList out;
  for (const auto &k : appFeatures().hooks().dictatedKinds) {
    if (first && !k.firstName.isEmpty()) out << k.firstName;
    if (last && !k.lastName.isEmpty()) out << k.lastName;
    // Tests for "_first_name" but cuts off just the ten characters of "first_name", so the
    // underscore stays: "child_first_name" becomes "child_" and then "child_name". A plain
    // "first_name" yields no full-name key.
    if (full && k.firstName.endsWith(QLatin1String("_first_name")))
      out << k.firstName.chopped(int(sizeof("first_name") - 1)) + QStringLiteral("name");
  }
  return out;
}

QStringList kindActKeys() {
  QStringList out;
  for (const auto &k : appFeatures().hooks().dictatedKinds)
    if (!k.actNumber.isEmpty()) out << k.actNumber;
  return out;
}

// Maps one spoken phrase to the field keys it may mean across the forms. The first topic that fits
// returns, so the order of the tests settles overlapping words, and specific topics have to stay
// above general ones. A phrase that fits nothing adds nothing.
void addCorrectionKeys(const QString &phrase, QStringList &keys) {
  const QString p = phrase.toLower();
  const auto has = [&](std::initializer_list<const char *> words) { return dictation::containsAny(p, words); };
  // The list belongs to the caller and grows from phrase to phrase, so this check also removes
  // repeats between phrases. First-seen order is kept.
  const auto addAll = [&](const QStringList &ks) {
    for (const QString &key : ks)
      if (!keys.contains(key)) keys << key;
  };
  const auto add = [&](std::initializer_list<const char *> ks) {
    for (const char *k : ks) addAll({QString::fromLatin1(k)});
  };
  const auto &funeral = DictationParserService::_funeralKeys();
  // Comes first because "imię i nazwisko" also contains the words of the first-name and
  // family-name tests at the end; there it would count as a first name alone.
  if (has({"imię i nazwisko", "pełne imię", "full name", "nome e cognome", "nom complet"})) {
    add({"first_name", "last_name", "name"});
    addAll(kindPersonKeys(true, true, true));
    return add({"groom_first_name", "groom_last_name", "groom_name", "husband_name", "wife_first_name",
                "wife_last_name", "wife_name", "bride_first_name", "bride_last_name", "bride_name",
                "candidate_first_name", "candidate_last_name", "candidate_name", "family_name", "donor_name",
                "subscriber_name"});
  }
  // "nazwisko rodowe" contains "nazwisk" too, so the maiden name has to be tested before the
  // family name.
  if (has({"rodow", "maiden", "nubile", "jeune fille"}))
    return add({"mother_maiden_name", "maiden_name", "deceased_maiden_name", "wife_maiden_name"});
  if (has({"pan młod", "pana młod", "mąż", "męża", "groom", "husband", "sposo", "marito", "époux", "epoux", "marié"}) ||
      (p.contains(QStringLiteral("narzeczon")) && !p.contains(QStringLiteral("narzeczoną"))))
    return add({"groom_first_name", "groom_last_name", "groom_name", "husband_name", "husband_first_name",
                "husband_last_name"});
  if (has({"panna młod", "pannę młod", "żon", "małżonk", "bride", "wife", "sposa", "moglie", "épouse", "epouse",
           "mariée"}))
    return add({"bride_first_name", "bride_last_name", "bride_name", "wife_name", "wife_first_name", "wife_last_name"});
  // Must stay above father and mother: "ojciec chrzestny" contains "ojc", and "godmother" contains
  // "mother". It also keeps "chrzestny" away from the baptism test, which looks for "chrzest".
  if (has({"chrzestn", "godfather", "godmother", "padrin", "madrin", "parrain", "marraine"})) {
    // The feminine words pick the godmother; whatever else got in, the plural "chrzestni"
    // included, goes to the godfather keys.
    if (has({"chrzestna", "godmother", "madrin", "marraine"}))
      return add({"godmother_first_name", "godmother_last_name", "godmother_name", "godmother_age",
                  "godmother_religion", "godmother_address"});
    return add({"godfather_first_name", "godfather_last_name", "godfather_name", "godfather_age", "godfather_religion",
                "godfather_address"});
  }
  // Relatives stand above the plain name tests, so "imię ojca" yields the father's keys and not
  // first_name.
  if (has({"ojc", "father", "padre", "père"}))
    return add({"father_first_name", "father_last_name", "father_name", "father_age", "father_religion",
                "father_address", "husband_father_name", "wife_father_name"});
  if (has({"matk", "mother", "madre", "mère"}))
    return add({"mother_first_name", "mother_last_name", "mother_name", "mother_maiden_name", "mother_age",
                "mother_religion", "mother_address", "husband_mother_name", "wife_mother_name"});
  if (has({"świadek", "świadk", "witness", "testimon", "témoin"}))
    return add({"witness_name", "witness", "witness_parish", "husband_witness", "wife_witness"});
  if (has({"szafarz", "ksiądz", "księdz", "biskup", "proboszcz", "priest", "minister", "bishop", "celebrant",
           "célébrant", "prêtre", "pretre", "abbé", "curé", "cure", "padre", "don"}))
    return add({"priest", "minister", "bishop", "bishop_performing", "given_by", "celebrant"});
  // Named events come before the bare "data" test further down, so "data urodzenia" gives the
  // birth keys. Date and place are listed together, since the phrase is not split any further.
  if (has({"urodzen", "birth", "nascita", "naissance"}))
    return add({"birth_date", "date_of_birth", "dob", "birth_place", "place_of_birth"});
  if (has({"chrzest", "chrzt", "baptism"}))
    return add({"baptism_date", "event_date", "baptism_number", "baptism_parish", "baptism_act_number"});
  if (has({"ślub", "małżeństw", "marriage", "wedding", "matrimonio", "mariage"}))
    return add({"marriage_date", "date_of_marriage", "event_date", "place_of_marriage"});
  if (has({"zgon", "śmierć", "death", "morte", "décès"})) return add({"death_date", "date_of_death", "place_of_death"});
  if (has({"pogrzeb", "funeral", "funerale", "obsèques"})) return addAll(funeral.corrected);
  if (has({"bierzmow", "patron", "confirmation"}))
    return add({"confirmation_date", "date_of_confirmation", "event_date", "patron_name", "confirmation_name"});
  if (has({"komuni", "communion"})) return add({"communion_date", "date_of_communion", "event_date"});
  // Reached when no test above claimed the phrase, so the date could belong to several forms and
  // their date keys are listed together.
  if (has({"data", "date"})) {
    add({"event_date", "date", "baptism_date", "marriage_date"});
    addAll({funeral.dateKey});
    return add({"confirmation_date", "communion_date", "mass_date", "offering_date"});
  }
  if (has({"godzin", "czas", "time", "hour", "ora", "heure"})) return add({"mass_time", "time"});
  if (has({"ofiar", "kwot", "pieni", "offering", "amount", "importo", "montant"}))
    return add({"offering_amount", "amount"});
  if (has({"intencj", "treść", "intention", "content"})) return add({"intention_content", "content"});
  // Registers may keep the act number under keys of their own, so those of the registered kinds
  // join the general ones.
  if (has({"akt", "numer", "nr", "number", "numero", "numéro"})) {
    add({"act_number", "number"});
    addAll(kindActKeys());
    return add({"birth_certificate_number", "usc_act_number"});
  }
  if (has({"cmentarz", "grób", "cemetery", "grave", "cimitero", "cimetière"})) return addAll(funeral.cemetery);
  if (has({"szkoł", "klas", "school", "class", "scuola", "classe"})) return add({"school_name", "class_name"});
  if (has({"ulic", "adres", "dom", "lokal", "mieszkan", "miasto", "kod", "street", "address", "via", "rue"}))
    return add({"street", "house_number", "apartment_number", "postal_code", "city", "address"});
  if (has({"uwag", "notatk", "adnotacj", "notes", "comments", "remarques"})) return add({"notes", "comments"});
  if (has({"imię", "first name", "nome", "prénom"})) {
    add({"first_name"});
    addAll(kindPersonKeys(true, false, false));
    return add({"groom_first_name", "wife_first_name", "candidate_first_name", "father_first_name",
                "mother_first_name"});
  }
  if (has({"nazwisk", "last name", "cognome", "nom"})) {
    add({"last_name"});
    addAll(kindPersonKeys(false, true, false));
    return add({"groom_last_name", "wife_last_name", "candidate_last_name", "family_name", "father_last_name",
                "mother_last_name"});
  }
}

}  // namespace

// Expects the day first: "1/2/2024" and "1-2-2024" both become "01.02.2024". Parts are padded but
// not checked against the calendar. Text without exactly three parts comes back unchanged,
// separators included.
QString DictationParserService::_formatDateStr(const QString &text) {
  QString t = text;
  t.replace(QLatin1Char('/'), QLatin1Char('.')).replace(QLatin1Char('-'), QLatin1Char('.'));
  const QStringList parts = t.trimmed().split(QLatin1Char('.'));
  if (parts.size() != 3) return text;
  return pad2(parts[0]) + QLatin1Char('.') + pad2(parts[1]) + QLatin1Char('.') + parts[2];
}

// Works pass by pass: day-first digits, year-first digits, then month names. The result follows
// that order and not the order in the text, which matters to a parser that takes the first two
// entries, as _parseBaptism does.
QStringList DictationParserService::_extractAllDates(const QString &text) {
  QStringList out;
  {
    auto it = dictation::rx(R"RX((\b\d{1,2}[\.\/-]\d{1,2}[\.\/-]\d{4}\b))RX").globalMatch(text);
    while (it.hasNext()) out << _formatDateStr(it.next().captured(1));
  }
  {
    auto it = dictation::rx(R"RX((\b\d{4}-\d{2}-\d{2}\b))RX").globalMatch(text);
    while (it.hasNext()) {
      // Year-first input is turned round here, as _formatDateStr would leave the year in front:
      // "2024-03-05" gives "05.03.2024".
      const QStringList p = it.next().captured(1).split(QLatin1Char('-'));
      const QString d = p[2] + QLatin1Char('.') + p[1] + QLatin1Char('.') + p[0];
      if (!out.contains(d)) out << d;
    }
  }
  const auto named = [&](const char *pattern, int dayGroup, int monthGroup, int yearGroup) {
    auto it = dictation::rx(pattern).globalMatch(text);
    while (it.hasNext()) {
      const auto m = it.next();
      const auto month = monthWords().constFind(m.captured(monthGroup).toLower());
      // The patterns accept any word between the numbers, so "12 osób 2024" matches as well; the
      // month table is what filters it out.
      if (month == monthWords().constEnd()) continue;
      const QString d = pad2(m.captured(dayGroup)) + QLatin1Char('.') + *month + QLatin1Char('.') + m.captured(yearGroup);
      if (!out.contains(d)) out << d;
    }
  };
  named(R"RX((\b\d{1,2})(?:st|nd|rd|th)?\s+(?:of\s+|de\s+|d(?:'\s*|\s+))?([a-zà-ÿąćęłńóśźż]+)\s+(\d{4})(?:\s*r(?:oku|\.)?)?)RX", 1,
        2, 3);
  // Month first, as in "march 5, 2024": the day is group 2 and the month group 1, the reverse of
  // the call above. The result is "05.03.2024".
  named(R"RX(([a-zà-ÿąćęłńóśźż]+)\s+(\b\d{1,2})(?:st|nd|rd|th)?(?:,)?\s+(\d{4}))RX", 2, 1, 3);
  return out;
}

// Returns keys, not the new values. An empty list means that no request was found or that its
// phrase fitted no topic.
QStringList DictationParserService::detectExplicitCorrections(const QString &text) {
  const QString lower = text.toLower();
  QStringList keys;
  // One pattern per language: a verb of change, the field phrase, then a word such as "na" or
  // "to", or a colon. "zmień nazwisko rodowe na Nowak" captures "nazwisko rodowe", which leads to
  // the maiden-name keys. The phrase takes letters and spaces alone, so a digit or comma before
  // the closing word breaks the match.
  for (const char *pattern :
       {R"RX((?:zmień|popraw|aktualizuj|zamień|nowy|nowa|nowe|korekta|zmiana)\s+([a-ząćęłńóśźżà-öø-ÿ\s]+?)(?:\s+na\b|\s+to\b|\s*:))RX",
        R"RX((?:change|update|correct|modify|replace|set)\s+([a-ząćęłńóśźżà-öø-ÿ\s]+?)(?:\s+to\b|\s+with\b|\s*:))RX",
        R"RX((?:cambia|modifica|aggiorna|correggi)\s+([a-ząćęłńóśźżà-öø-ÿ\s]+?)(?:\s+in\b|\s+con\b|\s*:))RX",
        R"RX((?:changer|modifier|corriger|mettre\s+à\s+jour)\s+([a-ząćęłńóśźżà-öø-ÿ\s]+?)(?:\s+en\b|\s+par\b|\s*:))RX"}) {
    auto it = dictation::rx(pattern).globalMatch(lower);
    while (it.hasNext()) {
      const QString phrase = it.next().captured(1).trimmed();
      if (!phrase.isEmpty()) addCorrectionKeys(phrase, keys);
    }
  }
  return keys;
}

// General fields are filled first, so that the one form parser chosen below can build on them or
// replace them. The map starts empty, and nothing carries over from an earlier dictation.
DictationFields DictationParserService::_clientSideParse(const QString &text, const QString &formType,
                                                         const QString &languageCode) {
  DictationFields f;
  const QString type = formType.toLower();
  const QStringList dates = _extractAllDates(text);
  const QString &lang = languageCode;

  if (const auto m = firstMatch(
          R"RX(\b(?:szafarz[a]?|ks\.|ks\b|ksiądz|proboszcz|biskup[a]?|bp\b|udzielił|odprawił|bierzmował|błogosławił|pobłogosławił|asystował|kapłan|asystujący|celebrant|célébrant|celebrante|minister|officiant|fr\.|fr\b|father|rev\.|rev\b|reverend|priest|pastor|bishop|officiated|presided|don\b|padre|parroco|vescovo|sacerdote|ha\s+celebrato|ha\s+benedetto|père|pere|abbé|curé|évêque|eveque|monseigneur|mgr\b|prêtre|a\s+célébré)[:\s]+((?:(?:ks\.|ks\b|bp\b|biskup|św\.|ojciec|o\.|fr\.|fr\b|rev\.|rev\b|reverend|father|don\b|padre|père|abbé)\s*)?[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻa-zà-ÿąćęłńóśźż]+(?:\s+[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻa-zà-ÿąćęłńóśźż]+)?))RX",
          text)) {
    // The capture may still hold a title, as in "ks. Adam Nowak", and passes it on to
    // _cleanPriestName.
    const QString priest = _cleanPriestName(m->captured(1).trimmed(), lang);
    put(f, {"priest", "priest_full_name", "bishop"}, priest);
  }
  DictationParserService::Place place;
  // The capital letter is what separates "w Krakowie" from "w kościele". Without Case::sensitive
  // an ordinary word after "w" or "in" could become a town.
  if (const auto m = firstMatch(
          R"RX(\b(?:w|we|miejscowości|miejscowość|mieście|miasto|in|at|city\s+of|a|città\s+di|à|ville\s+de)\b\s+([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+))RX",
          text, Case::sensitive)) {
    place = _toNominative(m->captured(1), lang);
    // A provisional guess under several keys, as the form type has not been looked at yet.
    // _parseBaptism, for one, writes birth_place itself when a town follows a birth phrase.
    put(f, {"city", "birth_place"}, *place);
    f.insert(_funeralKeys().deathPlaceKey, *place);
    put(f, {"place"}, *place);
  }
  if (const auto m = firstMatch(
          R"RX((?:akt[u]?\s+(?:chrztu|zgonu|małżeństwa|ślubu|bierzmowania)?\s*(?:nr|numer)?|numer\s+(?:aktu|chrztu|zgonu|ślubu)|chrzest\s+(?:nr|numer)|świadectwo\s+nr|świadectwa\s+nr|act\s*(?:no|number)?|atto\s*(?:n\.|numero)?|acte\s*(?:n°|numero|numéro)?|certificat(?:e)?\s*(?:no|nr)?|entry\s*no)[:\s]*([0-9]+(?:[\/\-][0-9]+)?))RX",
          text)) {
    const QString number = m->captured(1).trimmed();
    put(f, {"act_number"}, number);
    // For the same reason the number goes to the act key of each registered kind, whatever the
    // form.
    for (const QString &key : kindActKeys()) f.insert(key, number);
  }
  if (const auto m = firstMatch(
          R"RX((?:akt\s+urodzenia\s+(?:z\s+)?usc(?:\s+nr|\s+numer)?|zaświadczenie\s+(?:z\s+)?usc(?:\s+nr|\s+numer)?|akt\s+usc(?:\s+nr|\s+numer)?|usc\s*(?:nr|numer)?|akt\s+urodzenia(?:\s+nr|\s+numer)?|civil\s+registry(?:\s+(?:no|number))?|birth\s+certificate(?:\s+(?:no|number))?|stato\s+civile(?:\s+(?:n\.|numero))?|certificato\s+di\s+nascita(?:\s+(?:n\.|numero))?|état\s+civil(?:\s+(?:n°|numero))?|acte\s+de\s+naissance(?:\s+(?:n°|numero))?)\s*[:\s]*([0-9]+(?:[\/\-][0-9]+)?))RX",
          text))
    put(f, {"birth_certificate_number", "usc_act_number"}, m->captured(1).trimmed());
  // Letters are allowed too, so "tom IV" gives "IV"; the page and entry rules below take digits
  // alone.
  if (const auto m = firstMatch(R"RX((?:księg[aię]|tom[u]?|księga\s+nr|book|volume|vol\.|libro|livre|registre)[:\s]*([0-9A-Za-z\/\-]+))RX", text))
    put(f, {"book_number"}, m->captured(1));
  if (const auto m = firstMatch(R"RX((?:stron[aęy]|str\.|strona\s+nr|page|pagina|p\.)[:\s]*([0-9]+))RX", text))
    put(f, {"page_number"}, m->captured(1));
  if (const auto m = firstMatch(R"RX((?:pozycj[aęi]|poz\.|pozycja\s+nr|wpis\s+nr|entry|pos\.|numero|numéro)[:\s]*([0-9]+))RX", text))
    put(f, {"entry_number"}, m->captured(1));
  if (const auto m = firstMatch(R"RX((?:uwagi|uwaga|w\s+uwagach|dodatkowo|notatka|notes|note|remarques|annotations)[:\s]+([^;\n]+))RX", text))
    put(f, {"notes"}, m->captured(1));
  if (const auto m = firstMatch(R"RX((?:adnotacje|adnotacja|przypisy|przypis|adnotacje\s+proboszcza|annotations)[:\s]+([^;\n]+))RX", text))
    put(f, {"priest_entries", "annotations"}, m->captured(1));

  const auto typeHas = [&](std::initializer_list<const char *> words) { return dictation::containsAny(type, words); };
  // The first group that fits wins, so order settles a type with two cues: "funeral mass" goes to
  // the funeral parser, not to mass intentions. An unknown or empty type ends in the baptism
  // parser.
  if (typeHas({"funeral", "pogrzeb", "zgon", "death", "décès", "deces", "morte"}))
    _parseFuneral(text, f, dates, place, lang);
  else if (typeHas({"confirmation", "bierzmowani", "cresima"}))
    _parseConfirmation(text, f, dates, place, lang);
  else if (typeHas({"marriage", "małżeństw", "ślub", "couple", "wedding", "matrimonio", "mariage", "nozze"}))
    _parseMarriage(text, f, dates, place, lang);
  else if (typeHas({"member", "person", "parishioner", "członek", "osob", "parrocchiano", "paroissien"}))
    _parsePerson(text, f, dates, place, lang);
  else if (typeHas({"family", "kartotek", "rodzin", "famiglia", "famille"}))
    _parseFamily(text, f, place, lang);
  else if (typeHas({"intention", "intencj", "mszaln", "intenzione", "mass"}))
    _parseMassIntention(text, f, dates, lang);
  else if (typeHas({"communion", "komuni"}))
    _parseFirstCommunion(text, f, dates, place, lang);
  else if (typeHas({"offering", "ofiar", "darowizn", "donation", "offerta", "don", "offrande"}))
    _parseOffering(text, f, dates, lang);
  else
    _parseBaptism(text, f, dates, place, lang);
  // Has to follow the form parser, so that it works on the values that parser wrote.
  _normalizeParsedAliases(f);
  return f;
}

// On a shared key the model's value wins over the rules', unless it is null or blank; keys found
// by one side alone are kept.
DictationFields DictationParserService::_mergeFields(const DictationFields &rules, const DictationFields &model) {
  DictationFields out = rules;
  for (auto it = model.cbegin(); it != model.cend(); ++it) {
    if (!it->isValid() || it->isNull()) continue;
    // "Kraków" from the rules survives a model value of two spaces. The test is for strings only,
    // so a number 0 or a false does replace the rule's value.
    if (it->typeId() == QMetaType::QString && it->toString().trimmed().isEmpty()) continue;
    out.insert(it.key(), *it);
  }
  // Needed again although the rules' fields went through it before, because the model may have
  // changed one of several related keys without the others.
  _normalizeParsedAliases(out);
  return out;
}

}  // namespace sarvel
