/*
 * Turns dictated speech into normalised text by running ordered tables of regular expressions over
 * it. clean() is the full path: it settles one language through detectLanguage(), drops filler
 * phrases, shortens register words, writes spoken years and then day numbers as digits, and
 * finally joins number pairs with a slash. The tables are picked by a two-letter code and fall
 * back to Polish, so they need the code detectLanguage() returns, not a raw locale name. Order
 * carries meaning: each step reads the output of the one before, and in the year and day tables a
 * compound stands before the shorter phrase it contains.
 */
#include "features/dictation/domain/multilang_speech_sanitizer.h"

#include <vector>

#include "features/dictation/domain/dictation_regex.h"

namespace sarvel {

using dictation::Case;
using dictation::replaceAll;

namespace {

// Both pointers refer to string literals, so a rule owns nothing and copies cheaply. Replacements
// hold accented and special characters such as "św." and "n°", which is why the loops below decode
// them with QString::fromUtf8; reading them as Latin-1 would garble them.
struct SanitizerRule {
  const char *pattern;
  const char *replacement;
};

// Returns one alternation per language. The regex engine takes the first alternative that matches,
// so a longer phrase has to stand before its own beginning: with "please write" ahead of "please
// write down", the word "down" would be left in the text. The word boundaries around the group
// keep short fillers from matching inside longer words, so "um" does not touch "number".
const char *sanitizerFillers(const QString &lang) {
  if (lang == QLatin1String("fr"))
    return R"RX(\b(euh|hein|bah|bon|c’est-à-dire|c\s*est\s*a\s*dire|veuillez\s+inscrire|veuillez\s+entrer|ajoute|inscris\s+que|enregistre)\b)RX";
  if (lang == QLatin1String("it"))
    return R"RX(\b(ehm|eh|ah|cioè|allora|diciamo|per\s+favore\s+scrivi|inserisci|registra|scrivi\s+che|aggiungi|dopodicché)\b)RX";
  if (lang == QLatin1String("en"))
    return R"RX(\b(uh|um|erm|ah|well|like|you\s+know|i\s+mean|please\s+write\s+down|please\s+write|please\s+enter|write\s+down\s+that|write\s+down|enter\s+that|record\s+that|add\s+that)\b)RX";
  return R"RX(\b(yyy|eee|hmm|aha|znaczy\s+się|to\s+znaczy|proszę\s+wpisać\s+że|proszę\s+wpisać|wpisz\s+że|wpisz|dopisz|proszę\s+o\s+zapis|dodaj\s+że)\b)RX";
}

// The four tables are function-local statics: the first call, whatever its language, builds all of
// them, and the returned reference stays valid until the program ends. clean() applies the rules
// from top to bottom, so a later rule sees what an earlier one wrote.
const std::vector<SanitizerRule> &sanitizerAbbreviations(const QString &lang) {
  // Optional endings let one rule cover several case forms: "ulica" and "ulicy" both become "ul.",
  // and "numer", "numeru" and "numerze" become "nr".
  static const std::vector<SanitizerRule> pl = {
      {R"RX(\bulic[ayęi]\b)RX", "ul."},
      {R"RX(\bplac[ue]?\b)RX", "pl."},
      {R"RX(\bświęt(?:ego|ej|emu|ym|ych|a|y)\b)RX", "św."},
      {R"RX(\bpod\s+wezwaniem\b)RX", "pw."},
      {R"RX(\bksiądz|księdza|księdzu|księdzem\b)RX", "ks."},
      {R"RX(\burząd\s+stanu\s+cywilnego\b)RX", "USC"},
      {R"RX(\bnumer(?:ze|u)?\b)RX", "nr"},
      {R"RX(\broku\b)RX", "r."},
  };
  static const std::vector<SanitizerRule> fr = {
      {R"RX(\bavenue\b)RX", "Av."},
      {R"RX(\bboulevard\b)RX", "Bd."},
      {R"RX(\bsaint|sainte(?=\s+[A-Z]))RX", "St."},
      {R"RX(\babbé|abbe(?=\s+[A-Z]))RX", "Abbé"},
      {R"RX(\bpère|pere(?=\s+[A-Z]))RX", "P."},
      {R"RX(\bévêque|eveque(?=\s+[A-Z]))RX", "Mgr"},
      {R"RX(\bnuméro|numero\b)RX", "n°"},
      {R"RX(\bannée|annee\b)RX", "an"},
      {R"RX(\bappartement\b)RX", "Appt"},
  };
  static const std::vector<SanitizerRule> it = {
      {R"RX(\bviale\b)RX", "v.le"},
      {R"RX(\bpiazza\b)RX", "p.za"},
      {R"RX(\bsanto|santa|san(?=\s+[A-Z]))RX", "S."},
      {R"RX(\bpadre(?=\s+[A-Z]))RX", "P."},
      {R"RX(\bvescovo(?=\s+[A-Z]))RX", "Mons."},
      {R"RX(\bnumero\b)RX", "n."},
      {R"RX(\banno\b)RX", "a."},
      {R"RX(\binterno\b)RX", "int."},
  };
  // The lookahead in the "father" and "bishop" rules demands a blank and a letter after the title
  // without consuming them, so a following name stays in the text and a title at the very end is
  // left as it is.
  static const std::vector<SanitizerRule> en = {
      {R"RX(\bstreet\b)RX", "St."},
      {R"RX(\bavenue\b)RX", "Ave."},
      {R"RX(\bboulevard\b)RX", "Blvd."},
      {R"RX(\bsaint\b)RX", "St."},
      {R"RX(\bfather(?=\s+[A-Z]))RX", "Fr."},
      {R"RX(\breverend\b)RX", "Rev."},
      {R"RX(\bbishop(?=\s+[A-Z]))RX", "Bp."},
      {R"RX(\bnumber\b)RX", "No."},
      {R"RX(\byear\b)RX", "yr."},
      {R"RX(\bapartment\b)RX", "Apt."},
  };
  // A code other than these three gets the Polish table, the same default that detectLanguage()
  // ends with. A new language needs a branch in each of the table functions as well as there.
  if (lang == QLatin1String("fr")) return fr;
  if (lang == QLatin1String("it")) return it;
  if (lang == QLatin1String("en")) return en;
  return pl;
}

// Rules for whole spoken years, used by _convertSpokenNumbers() before the day table. Had the days
// gone first, "dwa tysiące" would turn into "2 tysiące" and no year rule could match it any more.
const std::vector<SanitizerRule> &sanitizerYears(const QString &lang) {
  // The bare 2020 rule has to follow 2021 to 2026, and 2000 has to come last. Otherwise "dwa
  // tysiące dwudziestego czwartego" would match the 2020 rule first and leave "2020 czwartego",
  // which the day table would then make "2020 4".
  static const std::vector<SanitizerRule> pl = {
      {R"RX(\bdwa\s+tysiące\s+dwudziest(?:ego|ym)?\s+czwart(?:ego|ym)?\b)RX", "2024"},
      {R"RX(\bdwa\s+tysiące\s+dwudziest(?:ego|ym)?\s+piąt(?:ego|ym)?\b)RX", "2025"},
      {R"RX(\bdwa\s+tysiące\s+dwudziest(?:ego|ym)?\s+szóst(?:ego|ym)?\b)RX", "2026"},
      {R"RX(\bdwa\s+tysiące\s+dwudziest(?:ego|ym)?\s+trzeci(?:ego|m)?\b)RX", "2023"},
      {R"RX(\bdwa\s+tysiące\s+dwudziest(?:ego|ym)?\s+drugi(?:ego|m)?\b)RX", "2022"},
      {R"RX(\bdwa\s+tysiące\s+dwudziest(?:ego|ym)?\s+pierwsz(?:ego|ym)?\b)RX", "2021"},
      {R"RX(\bdwa\s+tysiące\s+dwudziest(?:ego|ym)?\b)RX", "2020"},
      {R"RX(\bdwa\s+tysiące\s+dziewiętnast(?:ego|ym)?\b)RX", "2019"},
      {R"RX(\bdwa\s+tysiące\s+osiemnast(?:ego|ym)?\b)RX", "2018"},
      {R"RX(\bdwa\s+tysiące\s+siedemnast(?:ego|ym)?\b)RX", "2017"},
      {R"RX(\bdwa\s+tysiące\s+szesnast(?:ego|ym)?\b)RX", "2016"},
      {R"RX(\bdwa\s+tysiące\s+piętnast(?:ego|ym)?\b)RX", "2015"},
      {R"RX(\bdwa\s+tysiące\s+dziesiąt(?:ego|ym)?\b)RX", "2010"},
      {R"RX(\bdwa\s+tysiące\b)RX", "2000"},
  };
  // The class [- ] accepts either a hyphen or one blank, so "vingt-quatre" and "vingt quatre" give
  // the same year. As in the Polish table, the shorter "deux mille vingt" and "deux mille" come
  // after the phrases that begin with them.
  static const std::vector<SanitizerRule> fr = {
      {R"RX(\bdeux\s+mille\s+vingt[- ]quatre\b)RX", "2024"},
      {R"RX(\bdeux\s+mille\s+vingt[- ]cinq\b)RX", "2025"},
      {R"RX(\bdeux\s+mille\s+vingt[- ]six\b)RX", "2026"},
      {R"RX(\bdeux\s+mille\s+vingt[- ]trois\b)RX", "2023"},
      {R"RX(\bdeux\s+mille\s+vingt[- ]deux\b)RX", "2022"},
      {R"RX(\bdeux\s+mille\s+vingt\s+et\s+un\b)RX", "2021"},
      {R"RX(\bdeux\s+mille\s+vingt\b)RX", "2020"},
      {R"RX(\bdeux\s+mille\b)RX", "2000"},
  };
  // Because \s* also matches nothing, the first alternative accepts "due mila venti", "duemila
  // venti" and "duemilaventi" alike. The closing word boundary keeps the 2020 rule from biting
  // into "duemilaventiquattro".
  static const std::vector<SanitizerRule> it = {
      {R"RX(\b(?:due\s*mila\s*ventiquattro|duemilaventiquattro)\b)RX", "2024"},
      {R"RX(\b(?:due\s*mila\s*venticinque|duemilaventicinque)\b)RX", "2025"},
      {R"RX(\b(?:due\s*mila\s*ventisei|duemilaventisei)\b)RX", "2026"},
      {R"RX(\b(?:due\s*mila\s*ventitre|duemilaventitre)\b)RX", "2023"},
      {R"RX(\b(?:due\s*mila\s*ventidue|duemilaventidue)\b)RX", "2022"},
      {R"RX(\b(?:due\s*mila\s*ventuno|duemilaventuno)\b)RX", "2021"},
      {R"RX(\b(?:due\s*mila\s*venti|duemilaventi)\b)RX", "2020"},
      {R"RX(\b(?:due\s*mila|duemila)\b)RX", "2000"},
  };
  // Two ways of saying a year share a rule: "two thousand twenty four" and "twenty twenty four"
  // both give 2024. If the 2020 rule stood higher, its "twenty twenty" would take the front of the
  // second form and leave "2020 four".
  static const std::vector<SanitizerRule> en = {
      {R"RX(\b(?:two\s+thousand\s+twenty\s+four|twenty\s+twenty\s+four)\b)RX", "2024"},
      {R"RX(\b(?:two\s+thousand\s+twenty\s+five|twenty\s+twenty\s+five)\b)RX", "2025"},
      {R"RX(\b(?:two\s+thousand\s+twenty\s+six|twenty\s+twenty\s+six)\b)RX", "2026"},
      {R"RX(\b(?:two\s+thousand\s+twenty\s+three|twenty\s+twenty\s+three)\b)RX", "2023"},
      {R"RX(\b(?:two\s+thousand\s+twenty\s+two|twenty\s+twenty\s+two)\b)RX", "2022"},
      {R"RX(\b(?:two\s+thousand\s+twenty\s+one|twenty\s+twenty\s+one)\b)RX", "2021"},
      {R"RX(\b(?:two\s+thousand\s+twenty|twenty\s+twenty)\b)RX", "2020"},
      {R"RX(\b(?:two\s+thousand\s+nineteen|twenty\s+nineteen)\b)RX", "2019"},
      {R"RX(\b(?:two\s+thousand\s+eighteen|twenty\s+eighteen)\b)RX", "2018"},
      {R"RX(\b(?:two\s+thousand\s+seventeen|twenty\s+seventeen)\b)RX", "2017"},
      {R"RX(\b(?:two\s+thousand\s+sixteen|twenty\s+sixteen)\b)RX", "2016"},
      {R"RX(\b(?:two\s+thousand\s+fifteen|twenty\s+fifteen)\b)RX", "2015"},
      {R"RX(\btwo\s+thousand\b)RX", "2000"},
  };
  if (lang == QLatin1String("fr")) return fr;
  if (lang == QLatin1String("it")) return it;
  if (lang == QLatin1String("en")) return en;
  return pl;
}

// Day rules from 31 down to 1: compound numbers go before their parts.
const std::vector<const char *> &sanitizerDays(const QString &lang) {
  // The position in the list is the value: entry i stands for day 31 - i, so each language needs
  // exactly 31 entries in falling order, and one inserted or removed shifts the days after it.
  // Most entries accept both the counting and the ordinal form; "dwadzieścia pięć" and
  // "dwudziestego piątego" are both entry 6, day 25.
  static const std::vector<const char *> pl = {
      R"RX(\btrzy(?:dzieści|dziestego)\s+pierwsz(?:ego|y)?\b)RX",
      R"RX(\btrzy(?:dzieści|dziestego)\b)RX",
      R"RX(\bdwadzieścia\s+dziewięć|\bdwudziest(?:ego|ym)?\s+dziewiąt(?:ego|y)?\b)RX",
      R"RX(\bdwadzieścia\s+osiem|\bdwudziest(?:ego|ym)?\s+ósm(?:ego|y)?\b)RX",
      R"RX(\bdwadzieścia\s+siedem|\bdwudziest(?:ego|ym)?\s+siódm(?:ego|y)?\b)RX",
      R"RX(\bdwadzieścia\s+sześć|\bdwudziest(?:ego|ym)?\s+szóst(?:ego|y)?\b)RX",
      R"RX(\bdwadzieścia\s+pięć|\bdwudziest(?:ego|ym)?\s+piąt(?:ego|y)?\b)RX",
      R"RX(\bdwadzieścia\s+cztery|\bdwudziest(?:ego|ym)?\s+czwart(?:ego|y)?\b)RX",
      R"RX(\bdwadzieścia\s+trzy|\bdwudziest(?:ego|ym)?\s+trzeci(?:ego|y)?\b)RX",
      R"RX(\bdwadzieścia\s+dwa|\bdwudziest(?:ego|ym)?\s+drugi(?:ego|y)?\b)RX",
      R"RX(\bdwadzieścia\s+jeden|\bdwudziest(?:ego|ym)?\s+pierwsz(?:ego|y)?\b)RX",
      R"RX(\bdwudziest(?:ego|y)?|\bdwadzieścia\b)RX",
      R"RX(\bdziewiętnast(?:ego|y)?|\bdziewiętnaście\b)RX",
      R"RX(\bosiemnast(?:ego|y)?|\bosiemnaście\b)RX",
      R"RX(\bsiedemnast(?:ego|y)?|\bsiedemnaście\b)RX",
      R"RX(\bszesnast(?:ego|y)?|\bszesnaście\b)RX",
      R"RX(\bpiętnast(?:ego|y)?|\bpiętnaście\b)RX",
      R"RX(\bczternast(?:ego|y)?|\bczternaście\b)RX",
      R"RX(\btrzynast(?:ego|y)?|\btrzynaście\b)RX",
      R"RX(\bdwunast(?:ego|y)?|\bdwanaście\b)RX",
      R"RX(\bjedenast(?:ego|y)?|\bjedenaście\b)RX",
      R"RX(\bdziesiąt(?:ego|y)?|\bdziesięć\b)RX",
      R"RX(\bdziewiąt(?:ego|y)?|\bdziewięć\b)RX",
      R"RX(\bósm(?:ego|y)?|\bosiem\b)RX",
      R"RX(\bsiódm(?:ego|y)?|\bsiedem\b)RX",
      R"RX(\bszóst(?:ego|y)?|\bsześć\b)RX",
      R"RX(\bpiąt(?:ego|y)?|\bpięć\b)RX",
      R"RX(\bczwart(?:ego|y)?|\bcztery\b)RX",
      R"RX(\btrzeci(?:ego|y)?|\btrzy\b)RX",
      R"RX(\bdrugi(?:ego|y)?|\bdwa\b)RX",
      R"RX(\bpierwsz(?:ego|y)?|\bjeden\b)RX",
  };
  // Read across the rows, not down the columns: "vingt" is entry 11 and so means 20. A hyphen
  // counts as a word boundary, so "neuf" also matches inside "dix-neuf"; tried earlier, it would
  // leave "dix-9".
  static const std::vector<const char *> fr = {
      R"RX(\btrente\s+et\s+un\b)RX", R"RX(\btrente\b)RX",        R"RX(\bvingt[- ]neuf\b)RX",
      R"RX(\bvingt[- ]huit\b)RX",    R"RX(\bvingt[- ]sept\b)RX", R"RX(\bvingt[- ]six\b)RX",
      R"RX(\bvingt[- ]cinq\b)RX",    R"RX(\bvingt[- ]quatre\b)RX", R"RX(\bvingt[- ]trois\b)RX",
      R"RX(\bvingt[- ]deux\b)RX",    R"RX(\bvingt\s+et\s+un\b)RX", R"RX(\bvingt\b)RX",
      R"RX(\bdix[- ]neuf\b)RX",      R"RX(\bdix[- ]huit\b)RX",   R"RX(\bdix[- ]sept\b)RX",
      R"RX(\bseize\b)RX",            R"RX(\bquinze\b)RX",        R"RX(\bquatorze\b)RX",
      R"RX(\btreize\b)RX",           R"RX(\bdouze\b)RX",         R"RX(\bonze\b)RX",
      R"RX(\bdix\b)RX",              R"RX(\bneuf\b)RX",          R"RX(\bhuit\b)RX",
      R"RX(\bsept\b)RX",             R"RX(\bsix\b)RX",           R"RX(\bcinq\b)RX",
      R"RX(\bquatre\b)RX",           R"RX(\btrois\b)RX",         R"RX(\bdeux\b)RX",
      R"RX(\bpremier|1er\b)RX",
  };
  // Compounds are single words here, so the word boundaries already keep "venti" out of
  // "venticinque"; the order serves to give each entry its value. Day one is matched as the
  // ordinal "primo", the others as plain counting words.
  static const std::vector<const char *> it = {
      R"RX(\btrentuno\b)RX",     R"RX(\btrenta\b)RX",       R"RX(\bventinove\b)RX",   R"RX(\bventotto\b)RX",
      R"RX(\bventisette\b)RX",   R"RX(\bventisei\b)RX",     R"RX(\bventicinque\b)RX", R"RX(\bventiquattro\b)RX",
      R"RX(\bventitre\b)RX",     R"RX(\bventidue\b)RX",     R"RX(\bventuno\b)RX",     R"RX(\bventi\b)RX",
      R"RX(\bdiciannove\b)RX",   R"RX(\bdiciotto\b)RX",     R"RX(\bdiciassette\b)RX", R"RX(\bsedici\b)RX",
      R"RX(\bquindici\b)RX",     R"RX(\bquattordici\b)RX",  R"RX(\btredici\b)RX",     R"RX(\bdodici\b)RX",
      R"RX(\bundici\b)RX",       R"RX(\bdieci\b)RX",        R"RX(\bnove\b)RX",        R"RX(\botto\b)RX",
      R"RX(\bsette\b)RX",        R"RX(\bsei\b)RX",          R"RX(\bcinque\b)RX",      R"RX(\bquattro\b)RX",
      R"RX(\btre\b)RX",          R"RX(\bdue\b)RX",          R"RX(\bprimo\b)RX",
  };
  // Ordinals only: "twenty-fifth" becomes 25, while a counting word such as "five" stays a word.
  // The compounds still have to lead, since "fifth" alone would turn "twenty-fifth" into
  // "twenty-5".
  static const std::vector<const char *> en = {
      R"RX(\bthirty[- ]first\b)RX",   R"RX(\bthirtieth\b)RX",       R"RX(\btwenty[- ]ninth\b)RX",
      R"RX(\btwenty[- ]eighth\b)RX",  R"RX(\btwenty[- ]seventh\b)RX", R"RX(\btwenty[- ]sixth\b)RX",
      R"RX(\btwenty[- ]fifth\b)RX",   R"RX(\btwenty[- ]fourth\b)RX", R"RX(\btwenty[- ]third\b)RX",
      R"RX(\btwenty[- ]second\b)RX",  R"RX(\btwenty[- ]first\b)RX", R"RX(\btwentieth\b)RX",
      R"RX(\bnineteenth\b)RX",        R"RX(\beighteenth\b)RX",      R"RX(\bseventeenth\b)RX",
      R"RX(\bsixteenth\b)RX",         R"RX(\bfifteenth\b)RX",       R"RX(\bfourteenth\b)RX",
      R"RX(\bthirteenth\b)RX",        R"RX(\btwelfth\b)RX",         R"RX(\beleventh\b)RX",
      R"RX(\btenth\b)RX",             R"RX(\bninth\b)RX",           R"RX(\beighth\b)RX",
      R"RX(\bseventh\b)RX",           R"RX(\bsixth\b)RX",           R"RX(\bfifth\b)RX",
      R"RX(\bfourth\b)RX",            R"RX(\bthird\b)RX",           R"RX(\bsecond\b)RX",
      R"RX(\bfirst\b)RX",
  };
  if (lang == QLatin1String("fr")) return fr;
  if (lang == QLatin1String("it")) return it;
  if (lang == QLatin1String("en")) return en;
  return pl;
}

}  // namespace

// Uses the hint first, then telltale words in the text, then Polish. The result is always one of
// the four codes the tables know, whatever locale string came in.
QString MultiLangSpeechSanitizer::detectLanguage(const QString &text, const QString &languageCode) {
  const QString hint = languageCode.trimmed().toLower();
  if (!hint.isEmpty()) {
    // Comparing the beginning accepts full locale names: " en-US " is trimmed and lowered to
    // "en-us" and gives "en". A hint with another beginning, such as "de", is not an error; the
    // text then decides.
    for (const char *code : {"en", "it", "fr", "pl"})
      if (hint.startsWith(QLatin1String(code))) return QString::fromLatin1(code);
  }
  // Lowering the text once is what lets the word lists below match case-sensitively. They are
  // tried in the order French, Italian, English and the first hit wins, so a text with both
  // "enfant" and "confirmation" counts as French although the second word is on the English list.
  const QString lower = text.toLower();
  if (dictation::contains(lower,
                          R"RX(\b(baptême|bapteme|obsèques|obseques|funérailles|funerailles|mariage|paroisse|enfant|défunt|defunt|témoin|temoin|parrain|marraine|virement|offrande)\b)RX",
                          Case::sensitive))
    return QStringLiteral("fr");
  if (dictation::contains(lower,
                          R"RX(\b(battesimo|cresima|funerale|matrimonio|parrocchia|comunione|sposo|sposa|padrino|madrina|testimone|defunto|donazione|bonifico|contanti)\b)RX",
                          Case::sensitive))
    return QStringLiteral("it");
  if (dictation::contains(lower,
                          R"RX(\b(baptism|confirmation|funeral|wedding|marriage|parish|church|father|mother|sponsor|witness|deceased|buried|cemetery|offering|stipend|born|died)\b)RX",
                          Case::sensitive))
    return QStringLiteral("en");
  // Polish has no word list of its own; it is the answer when nothing else matched, and so also
  // for empty text without a usable hint.
  return QStringLiteral("pl");
}

// Expects a bare code as detectLanguage() returns it. The tables compare it exactly, so "en-US"
// would select the Polish rules.
QString MultiLangSpeechSanitizer::_convertSpokenNumbers(const QString &text, const QString &languageCode) {
  QString out = text;
  for (const auto &r : sanitizerYears(languageCode)) out = replaceAll(out, r.pattern, QString::fromUtf8(r.replacement));
  const auto &days = sanitizerDays(languageCode);
  // Entry 0 becomes "31" and entry 30 becomes "1". A match is replaced wherever it stands, not
  // just next to a month name.
  for (std::size_t i = 0; i < days.size(); ++i) out = replaceAll(out, days[i], QString::number(31 - int(i)));
  return out;
}

// Traced for Polish: "numer dwanaście przez dwa tysiące dwudziestego czwartego" becomes "nr
// dwanaście przez ..." with the abbreviations, "nr 12 przez 2024" with the numbers, and "nr
// 12/2024" with the slash rule.
QString MultiLangSpeechSanitizer::clean(const QString &text, const QString &languageCode) {
  // Blank input comes back exactly as given, without trimming.
  if (text.trimmed().isEmpty()) return text;
  QString out = dictation::plainSpaces(text);
  const QString lang = detectLanguage(out, languageCode);
  // The filler gives way to a blank rather than to nothing, so the words on either side cannot run
  // together; surplus blanks are collapsed at the end.
  out = replaceAll(out, sanitizerFillers(lang), QStringLiteral(" "));
  for (const auto &r : sanitizerAbbreviations(lang)) out = replaceAll(out, r.pattern, QString::fromUtf8(r.replacement));
  out = _convertSpokenNumbers(out, lang);
  // Needs digits on both sides, so it has to run after the number conversion. The separators of
  // all four languages sit in one pattern that applies whatever language was chosen. Being static,
  // it is compiled once.
  static const QRegularExpression slash(
      QStringLiteral(R"RX((\d+)\s+(?:przez|łamane\s+przez|łamane\s+na|ukośnik|slash|over|barra|barre)\s+(\d+))RX"),
      QRegularExpression::CaseInsensitiveOption);
  out.replace(slash, QStringLiteral("\\1/\\2"));
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  // Runs last because the steps above can leave double blanks, and it turns tabs and line breaks
  // into single blanks too.
  out.replace(spaces, QStringLiteral(" "));
  return out.trimmed();
}

}  // namespace sarvel
