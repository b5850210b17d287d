#include <QRegularExpression>

#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/domain/dictation_regex.h"

namespace sarvel {

using dictation::Case;
using dictation::firstMatch;
using dictation::present;
using dictation::put;

namespace {

QString byLang(const QString &lang, const char *en, const char *it, const char *fr, const char *pl) {
  if (lang == QLatin1String("en")) return QString::fromUtf8(en);
  if (lang == QLatin1String("it")) return QString::fromUtf8(it);
  if (lang == QLatin1String("fr")) return QString::fromUtf8(fr);
  return QString::fromUtf8(pl);
}

#define DP_LETTERS "[A-ZĄĆĘŁŃÓŚŹŻÀ-ÖØ-öø-ÿa-ząćęłńóśźżà-öø-ÿ]"

}  // namespace

void DictationParserService::_parsePerson(const QString &text, DictationFields &f, const QStringList &dates,
                                          const Place &place, const QString &lang) {
  if (const auto m = firstMatch(
          R"RX((?:osoba|parafianin|członek(?:\s+rodziny)?|imię\s+i\s+nazwisko|pan|pani|person|parishioner|family\s+member|member|mr|mrs|ms|name|persona|parrocchiano|membro(?:\s+della\s+famiglia)?|signor|signora|nome\s+e\s+cognome|personne|paroissien|membre(?:\s+de\s+la\s+famille)?|monsieur|madame|nom\s+et\s+prénom)[:\s]+()RX" DN_WORD
          R"RX()\s+()RX" DN_WORD ")",
          text)) {
    const QString first = _toNominative(m->captured(1), lang);
    const QString last = _toNominative(m->captured(2), lang);
    if (!_isReservedName(first) && !_isReservedName(last)) {
      put(f, {"first_name"}, first);
      put(f, {"last_name"}, last);
    }
  }
  if (!present(f, QStringLiteral("first_name")))
    if (const auto name = _extractLeadingFullName(text, lang); name && !name->first.isEmpty()) {
      put(f, {"first_name"}, name->first);
      if (!name->second.isEmpty()) put(f, {"last_name"}, name->second);
    }
  if (const auto m = firstMatch(
          R"RX((?:urodzon[aeygoej]*|ur\.|data\s+urodzenia|born|birth\s+date|date\s+of\s+birth|nat[oa]|data\s+di\s+nascita|n[eé][e]?|date\s+de\s+naissance)[:\s]*(\d{1,2}[\.\/\-]\d{1,2}[\.\/\-]\d{4}))RX",
          text))
    put(f, {"birth_date"}, _formatDateStr(m->captured(1)));
  else if (!dates.isEmpty())
    put(f, {"birth_date"}, dates[0]);
  if (const auto m = firstMatch(
          R"RX((?:data\s+ślubu|ślub|małżeństwo|zawarcie\s+małżeństwa|wedding(?:\s+date)?|marriage(?:\s+date)?|data\s+del\s+matrimonio|matrimonio|nozze|date\s+du\s+mariage|mariage)[:\s]*(\d{1,2}[\.\/\-]\d{1,2}[\.\/\-]\d{4}))RX",
          text))
    put(f, {"wedding_date"}, _formatDateStr(m->captured(1)));
  else if (dates.size() >= 2)
    put(f, {"wedding_date"}, dates[1]);
  if (const auto m = firstMatch(
          R"RX((?:zmarł[aeygoej]*|data\s+zgonu|śmierć|died|death(?:\s+date)?|passed\s+away|decedut[oa]|mort[oa]|data\s+di\s+morte|décédé[e]?|mort[e]?|date\s+de\s+décès)[:\s]*(\d{1,2}[\.\/\-]\d{1,2}[\.\/\-]\d{4}))RX",
          text))
    put(f, {"death_date"}, _formatDateStr(m->captured(1)));
  if (const auto m = firstMatch(
          R"RX((?:urodzon[aeygoej]*\s+w|miejsce\s+urodzenia|born\s+in|place\s+of\s+birth|nat[oa]\s+(?:a|in)|luogo\s+di\s+nascita|n[eé][e]?\s+à|lieu\s+de\s+naissance)[:\s]+()RX" DN_WORD ")",
          text))
    put(f, {"birth_place"}, _toNominative(m->captured(1), lang));
  else if (place)
    put(f, {"birth_place"}, *place);

  const QString lower = text.toLower();
  if (const auto m = firstMatch(R"RX(\b(?:rola|grupa|role|ruolo|rôle)[:\s]+([a-ząćęłńóśźżà-öø-ÿ]+))RX", text)) {
    put(f, {"role"}, m->captured(1).trimmed().toLower());
  } else {
    QString parents = lower;
    for (const char *w : {"grandfather", "grand-père", "grandmother", "grand-mère"}) parents.remove(QString::fromUtf8(w));
    struct RoleRow {
      const QString &in;
      std::initializer_list<const char *> words;
      const char *role;
      const char *en, *it, *fr, *pl;
    };
    const RoleRow rows[] = {
        {parents, {"ojciec", "tata", "father", "dad", "padre", "papà", "père", "papa"}, "parent", "Father", "Padre", "Père", "Ojciec"},
        {parents, {"matka", "mama", "mother", "mom", "madre", "mamma", "mère", "maman"}, "parent", "Mother", "Madre", "Mère", "Matka"},
        {lower, {"syn", "son", "figlio", "fils"}, "child", "Son", "Figlio", "Fils", "Syn"},
        {lower, {"córka", "daughter", "figlia", "fille"}, "child", "Daughter", "Figlia", "Fille", "Córka"},
        {lower, {"dziadek", "grandfather", "grandpa", "nonno", "grand-père", "papy"}, "grandparent", "Grandfather", "Nonno", "Grand-père", "Dziadek"},
        {lower, {"babcia", "grandmother", "grandma", "nonna", "grand-mère", "mamie"}, "grandparent", "Grandmother", "Nonna", "Grand-mère", "Babcia"},
    };
    for (const auto &r : rows)
      if (dictation::containsAny(r.in, r.words)) {
        put(f, {"role"}, QString::fromLatin1(r.role));
        put(f, {"function"}, byLang(lang, r.en, r.it, r.fr, r.pl));
        break;
      }
  }
  if (const auto m = firstMatch(
          R"RX(\b(?:funkcja|zawód|occupation|profession|job|funzione|mestiere|professions)[:\s]+()RX" DP_LETTERS "+)", text))
    put(f, {"function"}, m->captured(1).trimmed());
  if (const auto m = firstMatch(
          R"RX((?:tel\.|telefon|nr\s+tel\.|kontakt|phone|telephone|mobile|contact|telefono|cellulare|téléphone|portable)[:\s]*([0-9\s\-+]{9,15}))RX",
          text))
    put(f, {"contact_info", "phone"}, m->captured(1).trimmed());
  {
    auto m = firstMatch(R"RX((?:pesel|ssn|id|codice\s+fiscale|sécurité\s+sociale)[:\s]*([0-9]{11}|[A-Za-z0-9]{16}))RX", text);
    if (!m) m = firstMatch(R"RX(\b(\d{11})\b)RX", text, Case::sensitive);
    if (m) put(f, {"pesel"}, m->captured(1).trimmed());
  }
  if (dictation::containsAny(lower, {"żonaty", "mężatka", "małżeństw", "married", "sposat", "marié"}))
    put(f, {"marital_status"}, byLang(lang, "Married", "Sposato/a", "Marié(e)", "Żonaty/Mężatka"));
  else if (dictation::containsAny(lower, {"kawaler", "panna", "stan wolny", "single", "celibe", "nubile", "célibataire"}))
    put(f, {"marital_status"}, byLang(lang, "Single", "Celibe/Nubile", "Célibataire", "Kawaler/Panna"));
  else if (dictation::containsAny(lower, {"wdowiec", "wdowa", "widowed", "vedov", "veuf", "veuve"}))
    put(f, {"marital_status"}, byLang(lang, "Widowed", "Vedovo/a", "Veuf/Veuve", "Wdowiec/Wdowa"));
  if (dictation::containsAny(lower, {"chrzest", "ochrzczon", "baptized", "battezzat", "baptisé"}))
    put(f, {"is_baptized", "has_baptism", "baptism"}, true);
  if (dictation::containsAny(lower, {"bierzmow", "confirmed", "cresimat", "confirmé"}))
    put(f, {"is_confirmed", "has_confirmation", "confirmation"}, true);
  if (dictation::containsAny(lower, {"ślub", "małżeństw", "married", "sposat", "marié"}))
    put(f, {"is_married", "has_marriage", "marriage"}, true);
  if (const auto m = firstMatch(
          R"RX((?:uwagi|notatk[ai]|adnotacj[ae]|notes?|remarks?|note|osservazioni|remarques?)\s*[:\s]+([^;\.\n]+))RX", text))
    put(f, {"notes"}, m->captured(1).trimmed());
}

void DictationParserService::_parseFamily(const QString &text, DictationFields &f, const Place &place,
                                          const QString &lang) {
  if (const auto m = firstMatch(R"RX((?:rodzina|rodziny|państwo|family|the|famiglia|famille)\s+()RX" DN_WORD ")", text)) {
    put(f, {"family_name"}, _toNominative(m->captured(1), lang));
  } else if (const auto p = firstMatch(
                 R"RX(^\s*()RX" DN_WORD R"RX((?:scy|ccy|dzcy|owie|s))\b)RX", text.trimmed())) {
    QString name = p->captured(1);
    if (lang == QLatin1String("en") && name.endsWith(QLatin1Char('s')) && name.size() >= 4) name.chop(1);
    put(f, {"family_name"}, _toNominative(name, lang));
  } else if (const auto name = _extractLeadingFullName(text, lang); name && !name->first.isEmpty()) {
    if (!name->second.isEmpty()) {
      put(f, {"family_name", "husband_last_name"}, name->second);
      put(f, {"husband_name"}, name->first + QLatin1Char(' ') + name->second);
      put(f, {"husband_first_name"}, name->first);
    } else {
      put(f, {"family_name"}, name->first);
    }
  }
  QString street;
  QString house;
  if (const auto m = firstMatch(
          R"RX((?:residing\s+at|living\s+at|résidant\s+au|résidant\s+à|habitant\s+au|habitant\s+à|residente\s+in|zamieszkali\s+pod\s+adresem|residing\s+in)?\s*(\d+[a-zA-Z]?)\s*,?\s+(?:ul\.|street|st\.|ave\.|avenue|via|rue|boulevard|bd)\s+([A-ZĄĆĘŁŃÓŚŹŻÀ-ÖØ-öø-ÿa-ząćęłńóśźżà-öø-ÿ\s\.\-]+?)(?:,|\.|\bapt\b|\bapp\b|\bapartment\b|\bflat\b|\bm\b|\blokal\b|\bint\b|\bremarques\b|\buwagi\b|\bnotes\b|$))RX",
          text)) {
    house = m->captured(1).trimmed();
    street = m->captured(2);
  } else if (const auto m2 = firstMatch(
                 R"RX((?:ul\.|ulica|zamieszkali\s+przy\s+ul\.|ulicy|street|st\.|st\b|ave\.|avenue|road|rd\.|living\s+at|residing\s+at|via|corso|viale|piazza|residente\s+in\s+via|rue|boulevard|bd|résidant\s+rue|habitant\s+rue)\s+([A-ZĄĆĘŁŃÓŚŹŻÀ-ÖØ-öø-ÿa-ząćęłńóśźżà-öø-ÿ\s\.\-]+?)\s+(\d+[a-zA-Z]?))RX",
                 text)) {
    street = m2->captured(1);
    house = m2->captured(2).trimmed();
  }
  if (!house.isEmpty()) {
    put(f, {"house_number"}, house);
    street = dictation::replaceAll(street.trimmed(), R"RX(^(?:ul\.|ulica|st\.|via|rue)\s*)RX", QString());
    street = dictation::replaceAll(street, R"RX(\s+(?:apt|app|flat|m|int)\.?$)RX", QString());
    put(f, {"street"}, byLang(lang, "St. ", "Via ", "rue ", "ul. ") + street);
  }
  if (const auto m = firstMatch(
          R"RX((?:m\b\.?|lokal|mieszkania|apt\b\.?|apartment|flat|unit|int\b\.?|interno|appartamento|app\b\.?|porte)\s*(\d+))RX", text))
    put(f, {"apartment_number"}, m->captured(1).trimmed());
  if (const auto m = firstMatch(R"RX((\d{2}-\d{3}|\b\d{5}\b|[A-Z]{1,2}\d[A-Z\d]?\s*\d[A-Z]{2}))RX", text))
    put(f, {"postal_code"}, m->captured(1));
  if (place) put(f, {"city"}, *place);
  if (const auto m = firstMatch(
          R"RX((?:tel\.|telefon|nr\s+tel\.|phone|telephone|mobile|telefono|cellulare|téléphone|portable)[:\s]*([0-9\s\-+]{9,15}))RX", text))
    put(f, {"phone"}, m->captured(1).trimmed());
  if (const auto m = firstMatch(R"RX(([a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}))RX", text, Case::sensitive))
    put(f, {"email"}, m->captured(1).trimmed());
}

}  // namespace sarvel
