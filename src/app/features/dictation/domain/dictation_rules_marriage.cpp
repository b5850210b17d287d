#include <QRegularExpression>

#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/domain/dictation_regex.h"

namespace sarvel {

using dictation::firstMatch;
using dictation::present;
using dictation::put;
using dictation::putIfAbsent;
using dictation::took;
using P = DictationParserService;

namespace {

QString joinName(const QString &given, const QString &family) {
  return family.isEmpty() ? given : given + QLatin1Char(' ') + family;
}

void writeCouple(DictationFields &f, const P::Name &groom, const P::Name &bride) {
  put(f, {"groom_first_name", "husband_first_name"}, groom.first);
  if (!groom.second.isEmpty()) put(f, {"groom_last_name", "husband_last_name"}, groom.second);
  put(f, {"groom_name", "husband_name"}, joinName(groom.first, groom.second));
  put(f, {"bride_first_name", "wife_first_name"}, bride.first);
  if (!bride.second.isEmpty()) put(f, {"bride_last_name", "wife_last_name"}, bride.second);
  put(f, {"bride_name", "wife_name"}, joinName(bride.first, bride.second));
}

QStringList nameWords(const QString &captured) {
  static const QRegularExpression ws(QStringLiteral("\\s+"));
  QStringList out;
  for (const QString &w : captured.trimmed().split(ws, Qt::SkipEmptyParts))
    if (!P::_isReservedName(w)) out << w;
  return out;
}

}  // namespace

void DictationParserService::_parseMarriage(const QString &text, DictationFields &f, const QStringList &dates,
                                            const Place &place, const QString &lang) {
  put(f, {"sacrament_type"}, QStringLiteral("marriage"));
  if (const auto m = firstMatch(
          R"RX((?:akt\s+(?:małżeństwa|ślubu)?\s*(?:nr|numer)?|numer\s+(?:aktu|ślubu)|ślub\s+(?:nr|numer)|wedding\s+(?:certificate|act)?(?:\s+(?:no|number))?|marriage\s+(?:certificate|act)?(?:\s+(?:no|number))?|certificate\s+(?:no|number)|atto\s+(?:di\s+matrimonio)?(?:\s+(?:n\.|numero))?|acte\s+(?:de\s+mariage)?(?:\s+(?:n°|numero))?)\s*[:\s]*([0-9]+(?:[\/\-][0-9]+)?))RX",
          text))
    put(f, {"certificate_number", "act_number"}, m->captured(1).trimmed());
  if (const auto m = firstMatch(
          R"RX((?:udzielił(?:\s+ślubu)?|pobłogosławił|ślubu\s+udzielił|kapłan|szafarz|officiant|officiated\s+by|celebrant|minister|married\s+by|celebrato\s+da|celebrante|sacerdote|célébré\s+par|celebre\s+par|célébrant|pretre|prêtre)[:\s]+(?:ks\.\s*|ksiądz\s+|proboszcz\s+|fr\.\s*|father\s+|rev\.\s*|reverend\s+|don\s+|padre\s+|abbé\s+|père\s+)?()RX" DW_WORD
          R"RX((?:\s+)RX" DW_WORD ")?)",
          text))
    put(f, {"priest", "celebrant", "given_by"}, _cleanPriestName(m->captured(1), lang));
  if (const auto m = firstMatch(
          R"RX((?:uwagi|notatk[ai]|adnotacj[ae]|zapowiedzi|dyspens[ayie]|notes?|remarks?|banns|dispensation|note|osservazioni|pubblicazioni|dispensa|remarques?|bans|dispense)\s*[:\s]+([^;\.\n]+))RX",
          text))
    put(f, {"notes"}, m->captured(1).trimmed());
  if (const auto couple = _extractLeadingCouple(text, lang)) writeCouple(f, couple->first, couple->second);

  const auto g = firstMatch(
      R"RX((?:narzeczony|pan\s+młody|mąż|małżonek|groom|husband|fiancé|fiance|sposo|marito|fidanzato|marié|marie|époux|epoux)[:\s]+()RX" DW_WORD
      R"RX()\s+()RX" DW_WORD ")",
      text);
  const auto b = firstMatch(
      R"RX((?:narzeczona|panna\s+młoda|żona|małżonka|bride|wife|fiancée|fiancee|sposa|moglie|fidanzata|mariée|mariee|épouse|epouse)[:\s]+()RX" DW_WORD
      R"RX()\s+()RX" DW_WORD ")",
      text);
  if (g && b) {
    const Name groom{_toNominative(g->captured(1), lang), _toNominative(g->captured(2), lang)};
    const Name bride{_toNominative(b->captured(1), lang), _toNominative(b->captured(2), lang)};
    if (!_isReservedName(groom.first) && !_isReservedName(bride.first)) writeCouple(f, groom, bride);
  } else if (!present(f, QStringLiteral("groom_first_name"))) {
    const auto man = firstMatch(
        R"RX(\b(?:pomiędzy|między|panem\s+młodym|narzeczonym|panem|mąż|mężczyzną|between|tra|fra|entre)\b\s+([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻa-zà-ÿąćęłńóśźż\s]+?)(?:,|\bzamieszkał|\ba\s+pann|\ba\s+narzeczon|\ba\b|\boraz\b|\bi\b|\band\b|\be\b|\bed\b|\bet\b|$))RX",
        text);
    const auto woman = firstMatch(
        R"RX(\b(?:a|oraz|i|and|e|ed|et)\b\s+(?:panną\s+młodą|panną|narzeczoną|panią|żona|kobietą|bride|wife|sposa|moglie|mariée|épouse)?\s*([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻa-zà-ÿąćęłńóśźż\s]+?)(?:,|\bzamieszkał|\bz\s+[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ]|\bświadk|\bdata|\bliving|\bwitness|\btestimoni|\btémoins|$))RX",
        text);
    if (man && woman) {
      const QStringList mw = nameWords(man->captured(1));
      const QStringList ww = nameWords(woman->captured(1));
      if (!mw.isEmpty() && !ww.isEmpty()) {
        const Name groom{_toNominative(mw.first(), lang), mw.size() >= 2 ? _toNominative(mw.last(), lang) : QString()};
        const Name bride{_toNominative(ww.first(), lang), ww.size() >= 2 ? _toNominative(ww.last(), lang) : QString()};
        writeCouple(f, groom, bride);
      }
    } else if (const auto w = firstMatch(
                   R"RX((?:ślub|małżeństwo|związek\s+małżeński|wedding(?:\s+of)?|marriage(?:\s+of)?|matrimonio(?:\s+di)?|nozze|mariage(?:\s+de)?)\s+()RX" DW_WORD
                   R"RX()\s+()RX" DW_WORD R"RX()(?:\s+(?:z|with|con|avec|da|de|from)\s+[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻa-zà-ÿąćęłńóśźż]+)?\s+(?:i|and|e|ed|et)\s+()RX" DW_WORD
                   R"RX()\s+()RX" DW_WORD ")",
                   text)) {
      const Name groom{_toNominative(w->captured(1), lang), _toNominative(w->captured(2), lang)};
      const Name bride{_toNominative(w->captured(3), lang), _toNominative(w->captured(4), lang)};
      if (!_isReservedName(groom.first) && !_isReservedName(bride.first)) writeCouple(f, groom, bride);
    }
  }
  if (!present(f, QStringLiteral("groom_first_name"))) {
    if (const auto name = _extractLeadingFullName(text, lang); name && !name->first.isEmpty()) {
      put(f, {"groom_first_name", "husband_first_name"}, name->first);
      if (!name->second.isEmpty()) put(f, {"groom_last_name", "husband_last_name"}, name->second);
      put(f, {"groom_name", "husband_name"}, joinName(name->first, name->second));
    }
  }
  if (const auto m = firstMatch(
          R"RX((?:pan\s+młody|narzeczony|mąż|groom|husband|sposo|marito|marié|époux).*?(?:urodzon[aeygoej]*|born|nato|né).*?\s+(?:w|in|a|à)\s+()RX" DW_WORD ")",
          text))
    put(f, {"groom_birth_place", "husband_birth_place"}, _toNominative(m->captured(1), lang));
  if (const auto m = firstMatch(
          R"RX((?:panna\s+młoda|narzeczona|żona|bride|wife|sposa|moglie|mariée|épouse).*?(?:urodzon[aeygoej]*|born|nata|née).*?\s+(?:w|in|a|à)\s+()RX" DW_WORD ")",
          text))
    put(f, {"bride_birth_place", "wife_birth_place"}, _toNominative(m->captured(1), lang));
  if (const auto m = firstMatch(
          R"RX((?:miejsce\s+ślubu|ślub\s+w|małżeństwo\s+zawarte\s+w|w\s+kościele(?:\s+parafialnym)?\s+w|w\s+parafii(?:\s+pw\.[^,;\n]+)?\s+w|miejsce|place\s+of\s+marriage|wedding\s+in|married\s+in|in\s+church\s+in|luogo\s+del\s+matrimonio|sposati\s+a|lieu\s+du\s+mariage|mariés\s+à)[:\s]+([^,;\.\n]+))RX",
          text))
    put(f, {"wedding_place", "event_place", "place", "marriage_place"}, _toNominative(m->captured(1).trimmed(), lang));
  else if (place)
    put(f, {"wedding_place", "event_place", "place", "marriage_place"}, *place);
  if (dictation::containsAny(text.toLower(), {"rzymskokatolickie", "katolik", "katolickie", "catholic", "cattolic",
                                              "catholique"}))
    putIfAbsent(f, {"groom_religion", "husband_religion", "bride_religion", "wife_religion"},
                lang == QLatin1String("pl") ? QStringLiteral("rzymskokatolickie") : QStringLiteral("Roman Catholic"));
  if (const auto m = firstMatch(
          R"RX((?:świadek\s+(?:pana\s+młodego|męża|narzeczonego|pierwszy|1)|pierwszy\s+świadek|best\s+man|groom's\s+witness|testimone\s+dello\s+sposo|témoin\s+du\s+marié)[:\s]+()RX" DW_WORD
          R"RX(\s+)RX" DW_WORD ")",
          text))
    put(f, {"husband_witness"}, _toNominativeFullName(m->captured(1), lang));
  if (const auto m = firstMatch(
          R"RX((?:świadek\s+(?:panny\s+młodej|żony|narzeczonej|drugi|2)|drugi\s+świadek|maid\s+of\s+honor|bride's\s+witness|testimone\s+della\s+sposa|témoin\s+de\s+la\s+mariée)[:\s]+()RX" DW_WORD
          R"RX(\s+)RX" DW_WORD ")",
          text))
    put(f, {"wife_witness"}, _toNominativeFullName(m->captured(1), lang));
  if (const auto m = firstMatch(
          R"RX((?:świadkowie|świadkami|witnesses|testimoni|témoins)[:\s]+()RX" DW_WORD R"RX(\s+)RX" DW_WORD
          R"RX()\s+(?:i|oraz|and|e|ed|et)\s+()RX" DW_WORD R"RX()\s+()RX" DW_WORD ")",
          text)) {
    const QString first = _toNominativeFullName(m->captured(1), lang);
    const QString second = _toNominative(m->captured(2), lang) + QLatin1Char(' ') + _toNominative(m->captured(3), lang);
    putIfAbsent(f, {"husband_witness"}, first);
    putIfAbsent(f, {"wife_witness"}, second);
    put(f, {"witnesses"}, first + QStringLiteral(", ") + second);
  }
  if (const auto m = firstMatch(
          R"RX((?:ślub\s+zawarty(?:\s+dnia)?|ślub\s+w\s+dniu|data\s+ślubu|dnia|ślub|wedding\s+date|date\s+of\s+marriage|data\s+del\s+matrimonio|date\s+du\s+mariage)\s*[:\s]*(\d{1,2}[\.\/\-]\d{1,2}[\.\/\-]\d{4}))RX",
          text))
    put(f, {"event_date", "wedding_date", "marriage_date"}, _formatDateStr(m->captured(1)));
  if (const auto m = firstMatch(
          R"RX((?:pan\s+młody|narzeczony|mąż|groom|husband|sposo|marié)[^:]*?(?:urodzony|ur\.|born|nato|né)\s*[:\s]*(\d{1,2}[\.\/\-]\d{1,2}[\.\/\-]\d{4}))RX",
          text))
    put(f, {"groom_birth_date", "husband_dob", "husband_birth_date"}, _formatDateStr(m->captured(1)));
  if (const auto m = firstMatch(
          R"RX((?:panna\s+młoda|narzeczona|żona|bride|wife|sposa|mariée)[^:]*?(?:urodzona|ur\.|born|nata|née)\s*[:\s]*(\d{1,2}[\.\/\-]\d{1,2}[\.\/\-]\d{4}))RX",
          text))
    put(f, {"bride_birth_date", "wife_dob", "wife_birth_date"}, _formatDateStr(m->captured(1)));
  if (!dates.isEmpty()) {
    if (!present(f, QStringLiteral("event_date"))) put(f, {"event_date", "wedding_date", "marriage_date"}, dates[0]);
    if (!present(f, QStringLiteral("groom_birth_date")) && dates.size() >= 2)
      put(f, {"groom_birth_date", "husband_birth_date"}, dates[1]);
    if (!present(f, QStringLiteral("bride_birth_date")) && dates.size() >= 3)
      put(f, {"bride_birth_date", "wife_birth_date"}, dates[2]);
  }
}

void DictationParserService::_parseFirstCommunion(const QString &text, DictationFields &f, const QStringList &dates,
                                                  const Place &place, const QString &lang) {
  put(f, {"sacrament_type"}, QStringLiteral("first_communion"));
  if (const auto m = firstMatch(
          R"RX((?:udzielił(?:\s+komunii)?|komunii\s+udzielił|szafarz|celebrant|minister|administered\s+by|celebrato\s+da|celebrante|conféré\s+par|célébré\s+par|célébrant|pretre|prêtre)[:\s]+(?:ks\.\s*|ksiądz\s+|proboszcz\s+|fr\.\s*|father\s+|rev\.\s*|reverend\s+|don\s+|padre\s+|abbé\s+|père\s+)?()RX" DW_WORD
          R"RX((?:\s+)RX" DW_WORD ")?)",
          text))
    put(f, {"celebrant_name", "celebrant", "priest", "priest_full_name"}, _cleanPriestName(m->captured(1), lang));
  if (const auto m = firstMatch(
          R"RX((?:akt\s+(?:komunii|pierwszej\s+komunii)?\s*(?:nr|numer)?|numer\s+aktu|communion\s+(?:certificate|act)?(?:\s+(?:no|number))?|certificate\s+(?:no|number)|atto\s+(?:di\s+prima\s+comunione)?(?:\s+(?:n\.|numero))?|acte\s+(?:de\s+première\s+communion)?(?:\s+(?:n°|numero))?)\s*[:\s]*([0-9]+(?:[\/\-][0-9]+)?))RX",
          text))
    put(f, {"certificate_number", "act_number"}, m->captured(1).trimmed());
  if (const auto m = firstMatch(R"RX((?:księg[aię]|tom|book|volume|libro|tomo|livre|tome)\s*[:\s]*([0-9IVXLCDM]+))RX", text))
    put(f, {"book_number"}, m->captured(1).trimmed());
  if (const auto m = firstMatch(R"RX((?:stron[aeyię]|str\.|page|p\.|folium|pagina|pag\.)\s*[:\s]*([0-9]+))RX", text))
    put(f, {"page_number"}, m->captured(1).trimmed());
  if (const auto m = firstMatch(
          R"RX((?:pozycj[aeyię]|poz\.|wpis|entry(?:\s+no)?|item|posizione|numéro\s+d’inscription|numéro|n°)\s*[:\s]*([0-9]+))RX", text))
    put(f, {"entry_number_in_book"}, m->captured(1).trimmed());
  if (const auto m = firstMatch(
          R"RX((?:miejsce\s+komunii|komunia\s+w|w\s+kościele\s+w|w\s+parafii\s+w|place\s+of\s+communion|in\s+church\s+in|luogo\s+della\s+comunione|nella\s+chiesa\s+di|lieu\s+de\s+communion|dans\s+l'église\s+de)[:\s]+()RX" DW_WORD
          R"RX((?:\s+)RX" DW_WORD ")?)",
          text))
    put(f, {"place_of_communion", "communion_place", "place"}, _toNominative(m->captured(1).trimmed(), lang));
  if (const auto m = firstMatch(
          R"RX((?:uwagi|notatk[ai]|adnotacj[ae]|notes?|remarks?|note|osservazioni|remarques?)\s*[:\s]+([^;\.\n]+))RX", text))
    put(f, {"notes"}, m->captured(1).trimmed());
  const auto writeChild = [&](const QString &first, const QString &last) {
    put(f, {"first_name"}, first);
    if (!last.isEmpty()) put(f, {"last_name"}, last);
    put(f, {"candidate_name"}, last.isEmpty() ? first : first + QLatin1Char(' ') + last);
  };
  if (const auto name = _extractLeadingFullName(text, lang); name && !name->first.isEmpty())
    writeChild(name->first, name->second);
  if (!present(f, QStringLiteral("first_name"))) {
    if (const auto m = firstMatch(
            R"RX((?:i\s+komunia(?:\s+święta)?(?:\s+dziecka)?|komunia(?:\s+święta)?(?:\s+dziecka)?|dziecko|dziecka|kandydat(?:ka)?|pierwsza\s+komunia(?:\s+święta)?(?:\s+dziecka)?|przyj[ąę][łał]*\s+komuni[ęe]|do\s+komunii\s+przyst[ąa]pi[łla]*|first\s+communion|communion|child|communicant|candidate|prima\s+comunione|bambin[oa]|comunicand[oa]|première\s+communion|premiere\s+communion|enfant|communiant[e]?)\s*[:\s]*()RX" DW_WORD
            R"RX((?:\s+)RX" DW_WORD R"RX()*?)(?:,|\bsyn\b|\bcórk\b|\burodzon|\bchrzest|\bszkoł|\bklas|\bdata|\bson\b|\bdaughter\b|\bborn\b|\bbaptism\b|\bschool\b|\bfigli[oa]\b|\bnat[oa]\b|\bbattesimo\b|\bscuola\b|\bfils\b|\bfille\b|\bné[e]?\b|\bbaptême\b|\bécole\b|$))RX",
            text)) {
      const QStringList words = nameWords(m->captured(1));
      if (!words.isEmpty())
        writeChild(_toNominative(words.first(), lang), words.size() >= 2 ? _toNominative(words.last(), lang) : QString());
    }
  }
  if (const auto m = firstMatch(
          R"RX((?:syn(?:a)?|córk[aię]|rodzice|rodziców|dziecko|son\s+of|daughter\s+of|child\s+of|parents|figli[oa]\s+di|genitori|fils\s+de|fille\s+de|enfant\s+de)(?:\s+\bto\b)?\s+(?:\b(?:inżynier|pan|doktor|lekarka|lek|mgr|pani|mr|mrs|sig\.|signora|m\.|mme)\b\s+)?()RX" DW_WORD
          R"RX((?:\s+)RX" DW_WORD R"RX()?)\s+(?:i|oraz|and|e|ed|et)\s+(?:\b(?:inżynier|pan|doktor|lekarka|lek|mgr|pani|mr|mrs|sig\.|signora|m\.|mme)\b\s+)?()RX" DW_WORD
          R"RX()(?:\s+(?:z\s+domu|de\s+domo|née|nee|born|da\s+nubile|nom\s+de\s+jeune\s+fille)\s+()RX" DW_WORD "))?",
          text)) {
    const QString father = _toNominativeFullName(m->captured(1), lang);
    const QString mother = _toNominativeFullName(m->captured(2), lang);
    if (!_isReservedName(father)) put(f, {"father_name", "father_first_name"}, father);
    if (!_isReservedName(mother)) put(f, {"mother_name", "mother_first_name"}, mother);
    if (took(*m, 3)) put(f, {"mother_maiden_name"}, _toNominative(m->captured(3), lang));
  }
  if (!present(f, QStringLiteral("father_name")))
    if (const auto m = firstMatch(
            R"RX((?:ojciec|ojca|syn\s+ojca|córka\s+ojca|ojciec\s+dziecka|father|father's\s+name|padre|père|pere)[:\s]+()RX" DW_WORD
            R"RX((?:\s+)RX" DW_WORD ")?)",
            text)) {
      const QString father = _toNominativeFullName(m->captured(1), lang);
      if (!_isReservedName(father)) put(f, {"father_name", "father_first_name"}, father);
    }
  if (!present(f, QStringLiteral("mother_name")))
    if (const auto m = firstMatch(
            R"RX((?:matka|matki|i\s+matki|oraz\s+matki|matka\s+dziecka|mother|mother's\s+name|madre|mère|mere)[:\s]+()RX" DW_WORD
            R"RX((?:\s+)RX" DW_WORD ")?)",
            text)) {
      const QString mother = _toNominativeFullName(m->captured(1), lang);
      if (!_isReservedName(mother)) put(f, {"mother_name", "mother_first_name"}, mother);
    }
  if (!present(f, QStringLiteral("mother_maiden_name")))
    if (const auto m = firstMatch(
            R"RX((?:z\s+domu|nazwisko\s+panieńskie|panieńskie|de\s+domo|maiden\s+name|née|nee|da\s+nubile|cognome\s+da\s+nubile|nom\s+de\s+jeune\s+fille)[:\s]+()RX" DW_WORD ")",
            text))
      put(f, {"mother_maiden_name"}, _toNominative(m->captured(1), lang));
  if (const auto m = firstMatch(R"RX((?:klas[ayię]|oddział[u]?|class|grade|sezione|classe|niveau)\s*[:\s]*([0-9][\s]*[A-Za-z]?))RX", text)) {
    QString c = m->captured(1);
    c.remove(QLatin1Char(' '));
    put(f, {"class_name"}, c.toUpper());
  }
  if (const auto m = firstMatch(
          R"RX((?:(?:szkoł[ayię](?:\s+podstawow[ayej])?|sp|school|scuola|école|ecole)\s*[:\s]+)?(szkoła\s+podstawow[aey]\s+(?:nr\s*)?[^,;\.\n]+|sp\s*(?:nr\s*)?[0-9]+[^,;\.\n]*|primary\s+school\s+[^,;\.\n]+|elementary\s+school\s+[^,;\.\n]+|scuola\s+primaria\s+[^,;\.\n]+|école\s+primaire\s+[^,;\.\n]+))RX",
          text)) {
    const QString v = m->captured(1).trimmed();
    put(f, {"school_name"}, v.toLower().startsWith(QLatin1String("sp")) ? QStringLiteral("SP") + v.mid(2) : _toTitleCase(v));
  } else if (const auto m2 = firstMatch(
                 R"RX((?:szkoł[ayię](?:\s+podstawow[ayej])?|sp(?:\s+nr)?|szkoła\s+nr|school|scuola|école|ecole)\s*[:\s]*([^,;\.\n]+))RX", text)) {
    QString v = m2->captured(1).trimmed();
    if (v.toLower().startsWith(QLatin1String("nr ")) || (!v.isEmpty() && v[0].isDigit() && v[0].unicode() < 128)) {
      const QString prefix = lang == QLatin1String("en")   ? QStringLiteral("School No. ")
                             : lang == QLatin1String("it") ? QStringLiteral("Scuola n. ")
                             : lang == QLatin1String("fr") ? QStringLiteral("École n° ")
                                                           : QStringLiteral("Szkoła Podstawowa ");
      v = prefix + v;
    }
    put(f, {"school_name"}, _toTitleCase(v));
  }
  if (const auto m = firstMatch(
          R"RX((?:chrzest\s+w|ochrzczon[aey]\s+w|parafia\s+chrztu|baptized\s+in|baptism\s+in|parish\s+of\s+baptism|battezzat[oa]\s+a|parrocchia\s+del\s+battesimo|baptisé[e]?\s+à|paroisse\s+du\s+baptême)[:\s]+([^,;]+?)(?:,|$|;|\bakt\b|\bnr\b|\bdata\b|\bszafarz\b|\bksiądz\b|\bks\b|\bact\b|\bcertificate\b|\batto\b|\bacte\b))RX",
          text)) {
    const QString parish = dictation::replaceAll(m->captured(1).trimmed(), R"RX(\s+akt.*$)RX", QString()).trimmed();
    if (!parish.isEmpty()) put(f, {"baptism_parish"}, parish);
  }
  if (const auto m = firstMatch(
          R"RX((?:akt\s+chrztu(?:\s+nr)?|nr\s+aktu\s+chrztu|baptism\s+act(?:\s+no)?|baptism\s+certificate\s+no|atto\s+di\s+battesimo(?:\s+n)?|acte\s+de\s+baptême(?:\s+n°)?|numéro\s+d'acte)[:\s]*([0-9]+(?:[\/\-][0-9]+)?))RX",
          text))
    put(f, {"baptism_act_number"}, m->captured(1).trimmed());
  if (!dates.isEmpty()) {
    putIfAbsent(f, {"communion_date", "event_date"}, dates[0]);
    if (dates.size() >= 2) putIfAbsent(f, {"birth_date"}, dates[1]);
    if (dates.size() >= 3) putIfAbsent(f, {"baptism_date"}, dates[2]);
  }
  if (const auto m = firstMatch(
          R"RX((?:urodzon[egoaąyej]*\s+(?:dnia\s+[0-9\.\/\-]+\s+)?w|miejsce\s+urodzenia|born(?:\s+on|\s+[0-9\.\/\-]+)?\s+in|place\s+of\s+birth|nat[oa]\s+a|luogo\s+di\s+nascita|né[e]?\s+à|lieu\s+de\s+naissance)[:\s]+()RX" DW_WORD ")",
          text))
    put(f, {"birth_place"}, _toNominative(m->captured(1).trimmed(), lang));
  else if (place)
    put(f, {"birth_place"}, *place);
  if (place) putIfAbsent(f, {"place_of_communion"}, *place);
}

}  // namespace sarvel
