// The standard forms the data-quality scan proposes. Pure functions: the only
// state is the city lookup map, built once per process (thread-safe, since the
// scan runs them on the database worker).

#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include <QSet>

#include "features/data_quality/domain/services/data_quality_service.h"

namespace sarvel {
namespace {

// False for an empty text. The plain range keeps out the digits of other scripts, which
// QChar::isDigit would accept.
bool isAsciiDigits(const QString &s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return !s.isEmpty();
}

// Takes its own copy, so the caller's text keeps its blanks and hyphens.
QString withoutBlanksAndHyphens(QString s) {
  s.remove(QRegularExpression(QStringLiteral("[\\s-]")));
  return s;
}

}  // namespace

// The official spellings that cityLookupMap builds its keys from. A name listed twice does no harm
// there, since it yields the same keys and the same value.
const QStringList &DataQualityService::referenceCities() {
  static const char *const names[] = {
    "Warszawa", "Kraków", "Łódź", "Wrocław", "Poznań", "Gdańsk", "Szczecin", "Bydgoszcz", "Lublin",
    "Białystok", "Katowice", "Gdynia", "Częstochowa", "Radom", "Toruń", "Sosnowiec", "Rzeszów",
    "Kielce", "Gliwice", "Zabrze", "Olsztyn", "Bielsko-Biała", "Bytom", "Zielona Góra", "Rybnik",
    "Ruda Śląska", "Opole", "Tychy", "Gorzów Wielkopolski", "Dąbrowa Górnicza", "Elbląg", "Płock",
    "Wałbrzych", "Włocławek", "Tarnów", "Chorzów", "Koszalin", "Kalisz", "Legnica", "Grudziądz",
    "Jaworzno", "Słupsk", "Jastrzębie-Zdrój", "Nowy Sącz", "Jelenia Góra", "Siedlce", "Mysłowice",
    "Konin", "Piotrków Trybunalski", "Piła", "Inowrocław", "Ostrów Wielkopolski", "Suwałki",
    "Ostrołęka", "Gniezno", "Zamość", "Łomża", "Leszno", "Chełm", "Przemyśl", "Stalowa Wola",
    "Kędzierzyn-Koźle", "Mielec", "Tczew", "Ełk", "Pabianice", "Tomaszów Mazowiecki", "Bełchatów",
    "Świdnica", "Będzin", "Zgierz", "Piekary Śląskie", "Racibórz", "Legionowo",
    "Ostrowiec Świętokrzyski", "Świętochłowice", "Wejherowo", "Zawiercie", "Skierniewice",
    "Starachowice", "Wodzisław Śląski", "Starogard Gdański", "Puławy", "Tarnobrzeg", "Krosno",
    "Kołobrzeg", "Radomsko", "Dębica", "Skarżysko-Kamienna", "Otwock", "Ciechanów", "Nysa", "Sieradz",
    "Zduńska Wola", "Świnoujście", "Żory", "Rumia", "Nowa Sól", "Bochnia", "Jarosław", "Malbork",
    "Sanok", "Jasło", "Cieszyn", "Wadowice", "Zakopane", "Oświęcim", "Sopot", "Gniezno", "Kłodzko",
    "Wieliczka", "Grodzisk Mazowiecki", "Pruszków", "Piaseczno", "Wołomin", "Sochaczew", "Żyrardów",
    "Mińsk Mazowiecki", "Kraśnik", "Biłgoraj", "Iława", "Ostróda", "Giżycko", "Augustów", "Grajevo",
    "Hajnówka", "Bielsk Podlaski", "Sokółka", "Łuków", "Kwidzyn", "Chojnice", "Lębork", "Kościerzyna",
    "Bytów", "Człuchów", "Świecie", "Nakło nad Notecią", "Rypin", "Lipno", "Goleniów", "Stargard",
    "Gryfino", "Szczecinek", "Police", "Choszczno", "Świebodzin", "Międzyrzecz", "Żary",
    "Krosno Odrzańskie", "Głogów", "Lubin", "Bolesławiec", "Zgorzelec", "Jawor", "Dzierżoniów",
    "Bielawa", "Nowa Ruda", "Strzegom", "Krapkowice", "Kluczbork", "Nysa", "Prudnik", "Brzeg",
    "Namysłów", "Głubczyce", "Wodzisław", "Czerwionka-Leszczyny", "Mikołów", "Pszczyna", "Cieszyn",
    "Żywiec", "Sucha Beskidzka", "Nowy Targ", "Limanowa", "Gorlice", "Brzesko", "Dąbrowa Tarnowska",
    "Miechów", "Olkusz", "Chrzanów", "Trzebinia", "Wadowice", "Andrychów", "Kęty", "Myślenice",
    "Leżajsk", "Łańcut", "Przeworsk", "Ropczyce", "Strzyżów", "Brzozów", "Lesko", "Ustrzyki Dolne",
    "Lubaczów", "Nisko", "Janów Lubelski", "Krasnystaw", "Włodawa", "Parczew", "Radzyń Podlaski",
    "Ryki", "Opole Lubelskie", "Kozienice", "Szydłowiec", "Przysucha", "Lipsko", "Zwoleń",
    "Białobrzegi", "Grójec", "Grodzisk", "Gostynin", "Sierpc", "Płońsk", "Żuromin", "Mława",
    "Przasnysz", "Maków Mazowiecki", "Wyszków", "Węgrów", "Sokołów Podlaski", "Łosice", "Grajewo",
    "Mońki", "Zambrów", "Kolno", "Wysokie Mazowieckie", "Siemiatycze", "Sejny", "Szczytno", "Mrągowo",
    "Pisz", "Kętrzyn", "Bartoszyce", "Lidzbark Warmiński", "Braniewo", "Nowe Miasto Lubawskie",
    "Działdowo", "Nidzica", "Wąbrzeźno", "Golub-Dobrzyń", "Aleksandrów Kujawski", "Radziejów", "Żnin",
    "Mogilno", "Tuchola", "Sępólno Krajeńskie", "Czarnków", "Chodzież", "Wągrowiec", "Oborniki",
    "Szamotuły", "Nowy Tomyśl", "Grodzisk Wielkopolski", "Wolsztyn", "Kościan", "Śrem",
    "Środa Wielkopolska", "Września", "Słupca", "Pleszew", "Jarocin", "Krotoszyn", "Rawicz", "Gostyń",
    "Kępno", "Ostrzeszów", "Turek", "Koło", "Poddębice", "Zgierz", "Brzeziny", "Łęczyca", "Kutno",
    "Łowicz", "Rawa Mazowiecka", "Opoczno", "Pajęczno", "Wieluń", "Wieruszów", "Łask", "Pabianice",
    "Kamienna Góra", "Złotoryja", "Lwówek Śląski", "Lubań", "Milicz", "Trzebnica", "Wołów", "Góra",
    "Środa Śląska", "Strzelin", "Oława", "Oleśnica", "Polkowice",
  };
  static const QStringList cities = [] {
    QStringList out;
    for (const char *name : names) out << QString::fromUtf8(name);
    return out;
  }();
  return cities;
}

QString DataQualityService::stripPolishDiacritics(const QString &text) {
  // The two strings run in parallel: the letter at a position in the first becomes the letter at
  // that position in the second, so they must keep the same length and order. Other characters
  // pass through and the text's length does not change.
  static const QString from = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  static const QString to = QStringLiteral("acelnoszzACELNOSZZ");
  QString out = text;
  for (QChar &c : out) {
    const qsizetype i = from.indexOf(c);
    if (i >= 0) c = to.at(i);
  }
  return out;
}

bool DataQualityService::isRomanNumeral(const QString &word) {
  const QString w = word.trimmed();
  // The pattern below can match an empty text, as each of its parts is optional, so blanks are
  // ruled out here.
  if (w.isEmpty()) return false;
  for (QChar c : w)
    if (!QStringLiteral("IVXLCDMivxlcdm").contains(c)) return false;
  // Reads thousands, hundreds, tens and units in turn, so "xiv" passes as X and IV, while "iix"
  // fails although its letters are all Roman.
  static const QRegularExpression roman(QStringLiteral("^(M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3}))$"),
                                        QRegularExpression::CaseInsensitiveOption);
  return roman.match(w).hasMatch();
}

// Punctuation at both ends is set aside and put back, so "(jan)" becomes "(Jan)".
QString DataQualityService::capitalizeWord(const QString &word) {
  if (word.isEmpty()) return {};
  qsizetype lead = 0;
  while (lead < word.size() && !word.at(lead).isLetterOrNumber()) ++lead;
  qsizetype trail = 0;
  while (trail < word.size() - lead && !word.at(word.size() - 1 - trail).isLetterOrNumber()) ++trail;
  // The word has no letter or digit at all, such as a lone dash, and is returned as it is.
  if (lead + trail >= word.size()) return word;
  const QString core = word.mid(lead, word.size() - lead - trail);
  const QString before = word.left(lead);
  const QString after = word.right(trail);
  // Numerals go to capitals as a whole, "ii" to "II", where the general rule would give "Ii". A
  // single lower-case "i" is left alone, because it is also the Polish word for "and".
  if (isRomanNumeral(core)) return before + (core == QLatin1String("i") ? core : core.toUpper()) + after;
  return before + core.left(1).toUpper() + core.mid(1).toLower() + after;
}

QString DataQualityService::capitalizeWords(const QString &text) {
  // Empty parts between double blanks are kept, so joining restores the spacing as it was.
  QStringList parts = text.split(u' ');
  for (QString &p : parts) p = capitalizeWord(p);
  return parts.join(u' ');
}

QString DataQualityService::normalizeName(const QString &text) {
  const QString t = text.simplified();
  if (t.isEmpty()) return {};
  if (!t.contains(u'-')) return capitalizeWords(t);
  // Each side of a hyphen is capitalised separately, because capitalizeWord lowers everything
  // after a word's first letter: "kowalska-nowak" becomes "Kowalska-Nowak".
  QStringList pieces = t.split(u'-');
  for (QString &p : pieces) p = capitalizeWords(p);
  return pieces.join(u'-');
}

QString DataQualityService::normalizeStreet(const QString &text) {
  QString t = text.simplified();
  if (t.isEmpty()) return {};
  const QString lower = t.toLower();
  // The numbers skip the matched prefix with its blank: "ulica lipowa" loses six characters and
  // becomes "ul. lipowa", which the loop below capitalises.
  if (lower.startsWith(QLatin1String("ulica "))) t = QStringLiteral("ul. ") + t.mid(6);
  else if (lower.startsWith(QLatin1String("ul "))) t = QStringLiteral("ul. ") + t.mid(3);
  // The abbreviations Polish writes in lower case in an address: the street's
  // kind and the titles before a patron's name ("ul. ks. J. Popiełuszki",
  // "pl. św. Anny", "al. gen. Andersa"), and a flat's ("5 m. 3", "5 lok. 3").
  static const QSet<QString> lowerCase = {
      QStringLiteral("ul."),   QStringLiteral("al."),    QStringLiteral("pl."),   QStringLiteral("os."),
      QStringLiteral("św."),   QStringLiteral("bł."),    QStringLiteral("ks."),   QStringLiteral("bp."),
      QStringLiteral("abp."),  QStringLiteral("kard."),  QStringLiteral("gen."),  QStringLiteral("marsz."),
      QStringLiteral("płk."),  QStringLiteral("ppłk."),  QStringLiteral("mjr."),  QStringLiteral("kpt."),
      QStringLiteral("por."),  QStringLiteral("prof."),  QStringLiteral("dr."),   QStringLiteral("im."),
      QStringLiteral("hm."),   QStringLiteral("ppor.")};
  // Word by word, "ul. lipowa 5 M. 3" becomes "ul. Lipowa 5 m. 3": "M." follows a word that starts
  // with a digit and so marks a flat, while in "ul. m. kopernika" it becomes the initial "M.".
  QStringList words = t.split(u' ');
  for (qsizetype i = 0; i < words.size(); ++i) {
    QString &w = words[i];
    const QString l = w.toLower();
    // After a house number only: "M." before a name is an initial.
    const bool flat = (l == QLatin1String("m.") || l == QLatin1String("lok.")) && i > 0 &&
                      !words[i - 1].isEmpty() && words[i - 1].front().isDigit();
    if (lowerCase.contains(l) || flat)
      w = l;
    else
      w = capitalizeWord(w);
  }
  return words.join(u' ');
}

// Five digits get the hyphen after the second, so "43 300" becomes "43-300". Anything else is
// returned with just its blanks removed.
QString DataQualityService::normalizePostalCode(const QString &text) {
  QString t = text;
  t.remove(QRegularExpression(QStringLiteral("\\s")));
  if (t.size() == 5 && isAsciiDigits(t)) return t.left(2) + u'-' + t.mid(2);
  return t;
}

QString DataQualityService::normalizePhone(const QString &text) {
  QString t = text;
  t.remove(QRegularExpression(QStringLiteral("[\\s\\-()]")));
  // A number that already has its plus sign, or that holds something other than digits, gets no
  // prefix but does lose its blanks, hyphens and brackets.
  if (t.isEmpty() || t.startsWith(u'+') || !isAsciiDigits(t)) return t;
  // The length decides how the country code is added: nine digits get +48, ten with a leading 0
  // lose the 0 and get +48, and eleven starting with 48 get just the plus. "600 100 200" becomes
  // "+48600100200". Other lengths stay without a prefix.
  if (t.size() == 9) return QStringLiteral("+48") + t;
  if (t.size() == 10 && t.startsWith(u'0')) return QStringLiteral("+48") + t.mid(1);
  if (t.size() == 11 && t.startsWith(QLatin1String("48"))) return u'+' + t;
  return t;
}

// Counts the single-letter insertions, deletions and replacements that turn one text into the
// other. Letter case matters, so callers who want to ignore it lower both texts first.
int DataQualityService::levenshteinDistance(const QString &a, const QString &b) {
  if (a == b) return 0;
  if (a.isEmpty()) return int(b.size());
  if (b.isEmpty()) return int(a.size());
  // Two rows of the distance table are enough, since a cell depends on the row above and on its
  // left neighbour. For "ab" and "b" the rows are 0 1, then 1 1, then 2 1, and the answer is 1.
  std::vector<int> prev(std::size_t(b.size()) + 1), cur(std::size_t(b.size()) + 1);
  for (std::size_t j = 0; j < prev.size(); ++j) prev[j] = int(j);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    cur[0] = int(i);
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
      cur[std::size_t(j)] =
          std::min({prev[std::size_t(j)] + 1, cur[std::size_t(j - 1)] + 1, prev[std::size_t(j - 1)] + cost});
    }
    // After the swap prev holds the row just finished, which is why the result is read from prev.
    std::swap(prev, cur);
  }
  return prev[std::size_t(b.size())];
}

// Maps lower-case spellings to the official name, so a lookup must lower its text first. It is
// built once and then only read.
const QHash<QString, QString> &DataQualityService::cityLookupMap() {
  static const QHash<QString, QString> map = [] {
    QHash<QString, QString> m;
    for (const QString &city : referenceCities()) {
      // Each town is entered with and without Polish letters, and both again without blanks and
      // hyphens: "bielsko-biała", "bielsko-biala", "bielskobiala" and "bielskobiała" all lead to
      // "Bielsko-Biała".
      const QString l = city.toLower();
      const QString s = stripPolishDiacritics(l);
      m.insert(l, city);
      m.insert(s, city);
      m.insert(withoutBlanksAndHyphens(s), city);
      m.insert(withoutBlanksAndHyphens(l), city);
      // The nasal vowels are also entered as they are often heard and typed: "dombrowa górnicza"
      // for "Dąbrowa Górnicza", "świentochłowice" for "Świętochłowice".
      if (l.contains(u'ą')) {
        m.insert(QString(l).replace(u'ą', QStringLiteral("on")), city);
        m.insert(QString(l).replace(u'ą', QStringLiteral("om")), city);
        m.insert(QString(s).replace(u'a', QStringLiteral("on")), city);
      }
      if (l.contains(u'ę')) {
        m.insert(QString(l).replace(u'ę', QStringLiteral("en")), city);
        m.insert(QString(l).replace(u'ę', QStringLiteral("em")), city);
      }
    }
    // Added after the derived keys, so these win where a key is the same. normalizeCity looks for
    // exact keys, so a typo with a dropped letter, such as "warszwa", is mended only if it is
    // entered by hand.
    const QString gdansk = QStringLiteral("Gdańsk");
    for (const char *k : {"gdunsk", "gdaonsk", "gdańsk", "gdansk"}) m.insert(QString::fromUtf8(k), gdansk);
    m.insert(QStringLiteral("warszwa"), QStringLiteral("Warszawa"));
    m.insert(QStringLiteral("warszaw"), QStringLiteral("Warszawa"));
    m.insert(QStringLiteral("chelmo"), QStringLiteral("Chełm"));
    m.insert(QStringLiteral("krolewiec"), QStringLiteral("Królewiec"));
    return m;
  }();
  return map;
}

namespace {
// Whether a text is written as a name is: its first letter upper-case and no
// capital inside a word (not "KRAKÓW", not "kRaków", not "kraków").
bool writtenAsName(const QString &text) {
  // A capital after a blank or hyphen is fine, since the character before it is not a letter, so
  // "Bielsko-Biała" passes.
  if (text.isEmpty() || !text.front().isUpper()) return false;
  for (qsizetype i = 1; i < text.size(); ++i)
    if (text[i].isUpper() && text[i - 1].isLetter()) return false;
  return true;
}

// Must strip the same characters as withoutBlanksAndHyphens, because its result is looked up among
// the keys built with that function.
QString withoutSeparators(QString text) {
  text.remove(QRegularExpression(QStringLiteral("[\\s-]")));
  return text;
}

// A name typed without care for its letters' case, capitalised; the words
// that join a name's parts stay lower-case ("Nowe Miasto nad Pilicą").
QString capitalizedPlaceName(const QString &text) {
  QStringList words = DataQualityService::capitalizeWords(text).split(u' ');
  // Starts at the second word, so a name that begins with one of these words keeps its capital.
  for (qsizetype i = 1; i < words.size(); ++i) {
    const QString l = words[i].toLower();
    if (l == QLatin1String("nad") || l == QLatin1String("pod") || l == QLatin1String("przy")) words[i] = l;
  }
  return words.join(u' ');
}
}  // namespace

// Only spellings of the list's own towns are mended: the case, the Polish
// letters, the blanks and hyphens. No name is guessed by how near it is to
// one of them: most of Poland's towns and villages are not in the list, and
// a guess turned real ones into others (Stryków into Strzyżów).
QString DataQualityService::normalizeCity(const QString &text) {
  // Lookups run from the closest spelling to the loosest, and the first hit wins. "BIELSKO BIALA"
  // is found in the third, as "bielskobiala".
  const QString t = text.simplified();
  if (t.isEmpty()) return {};
  const auto &map = cityLookupMap();
  const QString k = t.toLower();
  if (auto it = map.constFind(k); it != map.cend()) return *it;
  const QString d = stripPolishDiacritics(k);
  if (auto it = map.constFind(d); it != map.cend()) return *it;
  if (auto it = map.constFind(withoutSeparators(d)); it != map.cend()) return *it;
  if (k.contains(QLatin1String("on")) || k.contains(QLatin1String("om"))) {
    // Turns the typed sound back into the letter: "dombrowa gornicza" becomes "dąbrowa gornicza",
    // and without Polish letters "dabrowa gornicza", which is a key of "Dąbrowa Górnicza".
    const QString a = QString(k).replace(QStringLiteral("on"), QStringLiteral("ą")).replace(QStringLiteral("om"),
                                                                                             QStringLiteral("ą"));
    if (auto it = map.constFind(a); it != map.cend()) return *it;
    if (auto it = map.constFind(stripPolishDiacritics(a)); it != map.cend()) return *it;
  }
  // A name written as names are written is kept as it stands.
  if (writtenAsName(t)) return t;
  return capitalizedPlaceName(t);
}

QString DataQualityService::normalizeTimeFormat(const QString &text) {
  QString t = text.trimmed();
  // A dot is accepted as the separator, so "7.30" becomes "07:30".
  t.replace(u'.', u':');
  static const QRegularExpression time(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
  const auto m = time.match(t);
  if (m.hasMatch()) {
    bool ok = false;
    const int hour = m.captured(1).toInt(&ok);
    // An hour past 23 is not reformatted: "24.00" comes back as "24:00", with just its dot
    // replaced.
    if (ok && hour >= 0 && hour <= 23 && isAsciiDigits(m.captured(1)) && isAsciiDigits(m.captured(2)))
      return QStringLiteral("%1:%2").arg(hour, 2, 10, QChar(u'0')).arg(m.captured(2));
  }
  return t;
}

}  // namespace sarvel
