// The standard forms the data-quality scan proposes. Pure functions: the only
// state is the city lookup map, built once per process (thread-safe, since the
// scan runs them on the database worker).

#include <QRegularExpression>

#include "features/data_quality/domain/services/data_quality_service.h"

namespace sarvel {
namespace {

bool isAsciiDigits(const QString &s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return !s.isEmpty();
}

QString withoutBlanksAndHyphens(QString s) {
  s.remove(QRegularExpression(QStringLiteral("[\\s-]")));
  return s;
}

}  // namespace

const QStringList &DataQualityService::referenceCities() {
  static const QStringList cities = {
    u"Warszawa", u"Kraków", u"Łódź", u"Wrocław", u"Poznań", u"Gdańsk", u"Szczecin", u"Bydgoszcz", u"Lublin",
    u"Białystok", u"Katowice", u"Gdynia", u"Częstochowa", u"Radom", u"Toruń", u"Sosnowiec", u"Rzeszów",
    u"Kielce", u"Gliwice", u"Zabrze", u"Olsztyn", u"Bielsko-Biała", u"Bytom", u"Zielona Góra", u"Rybnik",
    u"Ruda Śląska", u"Opole", u"Tychy", u"Gorzów Wielkopolski", u"Dąbrowa Górnicza", u"Elbląg", u"Płock",
    u"Wałbrzych", u"Włocławek", u"Tarnów", u"Chorzów", u"Koszalin", u"Kalisz", u"Legnica", u"Grudziądz",
    u"Jaworzno", u"Słupsk", u"Jastrzębie-Zdrój", u"Nowy Sącz", u"Jelenia Góra", u"Siedlce", u"Mysłowice",
    u"Konin", u"Piotrków Trybunalski", u"Piła", u"Inowrocław", u"Ostrów Wielkopolski", u"Suwałki",
    u"Ostrołęka", u"Gniezno", u"Zamość", u"Łomża", u"Leszno", u"Chełm", u"Przemyśl", u"Stalowa Wola",
    u"Kędzierzyn-Koźle", u"Mielec", u"Tczew", u"Ełk", u"Pabianice", u"Tomaszów Mazowiecki", u"Bełchatów",
    u"Świdnica", u"Będzin", u"Zgierz", u"Piekary Śląskie", u"Racibórz", u"Legionowo",
    u"Ostrowiec Świętokrzyski", u"Świętochłowice", u"Wejherowo", u"Zawiercie", u"Skierniewice",
    u"Starachowice", u"Wodzisław Śląski", u"Starogard Gdański", u"Puławy", u"Tarnobrzeg", u"Krosno",
    u"Kołobrzeg", u"Radomsko", u"Dębica", u"Skarżysko-Kamienna", u"Otwock", u"Ciechanów", u"Nysa", u"Sieradz",
    u"Zduńska Wola", u"Świnoujście", u"Żory", u"Rumia", u"Nowa Sól", u"Bochnia", u"Jarosław", u"Malbork",
    u"Sanok", u"Jasło", u"Cieszyn", u"Wadowice", u"Zakopane", u"Oświęcim", u"Sopot", u"Gniezno", u"Kłodzko",
    u"Wieliczka", u"Grodzisk Mazowiecki", u"Pruszków", u"Piaseczno", u"Wołomin", u"Sochaczew", u"Żyrardów",
    u"Mińsk Mazowiecki", u"Kraśnik", u"Biłgoraj", u"Iława", u"Ostróda", u"Giżycko", u"Augustów", u"Grajevo",
    u"Hajnówka", u"Bielsk Podlaski", u"Sokółka", u"Łuków", u"Kwidzyn", u"Chojnice", u"Lębork", u"Kościerzyna",
    u"Bytów", u"Człuchów", u"Świecie", u"Nakło nad Notecią", u"Rypin", u"Lipno", u"Goleniów", u"Stargard",
    u"Gryfino", u"Szczecinek", u"Police", u"Choszczno", u"Świebodzin", u"Międzyrzecz", u"Żary",
    u"Krosno Odrzańskie", u"Głogów", u"Lubin", u"Bolesławiec", u"Zgorzelec", u"Jawor", u"Dzierżoniów",
    u"Bielawa", u"Nowa Ruda", u"Strzegom", u"Krapkowice", u"Kluczbork", u"Nysa", u"Prudnik", u"Brzeg",
    u"Namysłów", u"Głubczyce", u"Wodzisław", u"Czerwionka-Leszczyny", u"Mikołów", u"Pszczyna", u"Cieszyn",
    u"Żywiec", u"Sucha Beskidzka", u"Nowy Targ", u"Limanowa", u"Gorlice", u"Brzesko", u"Dąbrowa Tarnowska",
    u"Miechów", u"Olkusz", u"Chrzanów", u"Trzebinia", u"Wadowice", u"Andrychów", u"Kęty", u"Myślenice",
    u"Leżajsk", u"Łańcut", u"Przeworsk", u"Ropczyce", u"Strzyżów", u"Brzozów", u"Lesko", u"Ustrzyki Dolne",
    u"Lubaczów", u"Nisko", u"Janów Lubelski", u"Krasnystaw", u"Włodawa", u"Parczew", u"Radzyń Podlaski",
    u"Ryki", u"Opole Lubelskie", u"Kozienice", u"Szydłowiec", u"Przysucha", u"Lipsko", u"Zwoleń",
    u"Białobrzegi", u"Grójec", u"Grodzisk", u"Gostynin", u"Sierpc", u"Płońsk", u"Żuromin", u"Mława",
    u"Przasnysz", u"Maków Mazowiecki", u"Wyszków", u"Węgrów", u"Sokołów Podlaski", u"Łosice", u"Grajewo",
    u"Mońki", u"Zambrów", u"Kolno", u"Wysokie Mazowieckie", u"Siemiatycze", u"Sejny", u"Szczytno", u"Mrągowo",
    u"Pisz", u"Kętrzyn", u"Bartoszyce", u"Lidzbark Warmiński", u"Braniewo", u"Nowe Miasto Lubawskie",
    u"Działdowo", u"Nidzica", u"Wąbrzeźno", u"Golub-Dobrzyń", u"Aleksandrów Kujawski", u"Radziejów", u"Żnin",
    u"Mogilno", u"Tuchola", u"Sępólno Krajeńskie", u"Czarnków", u"Chodzież", u"Wągrowiec", u"Oborniki",
    u"Szamotuły", u"Nowy Tomyśl", u"Grodzisk Wielkopolski", u"Wolsztyn", u"Kościan", u"Śrem",
    u"Środa Wielkopolska", u"Września", u"Słupca", u"Pleszew", u"Jarocin", u"Krotoszyn", u"Rawicz", u"Gostyń",
    u"Kępno", u"Ostrzeszów", u"Turek", u"Koło", u"Poddębice", u"Zgierz", u"Brzeziny", u"Łęczyca", u"Kutno",
    u"Łowicz", u"Rawa Mazowiecka", u"Opoczno", u"Pajęczno", u"Wieluń", u"Wieruszów", u"Łask", u"Pabianice",
    u"Kamienna Góra", u"Złotoryja", u"Lwówek Śląski", u"Lubań", u"Milicz", u"Trzebnica", u"Wołów", u"Góra",
    u"Środa Śląska", u"Strzelin", u"Oława", u"Oleśnica", u"Polkowice",
  };
  return cities;
}

QString DataQualityService::stripPolishDiacritics(const QString &text) {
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
  if (w.isEmpty()) return false;
  for (QChar c : w)
    if (!QStringLiteral("IVXLCDMivxlcdm").contains(c)) return false;
  static const QRegularExpression roman(QStringLiteral("^(M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3}))$"),
                                        QRegularExpression::CaseInsensitiveOption);
  return roman.match(w).hasMatch();
}

QString DataQualityService::capitalizeWord(const QString &word) {
  if (word.isEmpty()) return {};
  qsizetype lead = 0;
  while (lead < word.size() && !word.at(lead).isLetterOrNumber()) ++lead;
  qsizetype trail = 0;
  while (trail < word.size() - lead && !word.at(word.size() - 1 - trail).isLetterOrNumber()) ++trail;
  if (lead + trail >= word.size()) return word;
  const QString core = word.mid(lead, word.size() - lead - trail);
  const QString before = word.left(lead);
  const QString after = word.right(trail);
  if (isRomanNumeral(core)) return before + (core == QLatin1String("i") ? core : core.toUpper()) + after;
  return before + core.left(1).toUpper() + core.mid(1).toLower() + after;
}

QString DataQualityService::capitalizeWords(const QString &text) {
  QStringList parts = text.split(u' ');
  for (QString &p : parts) p = capitalizeWord(p);
  return parts.join(u' ');
}

QString DataQualityService::normalizeName(const QString &text) {
  const QString t = text.simplified();
  if (t.isEmpty()) return {};
  if (!t.contains(u'-')) return capitalizeWords(t);
  QStringList pieces = t.split(u'-');
  for (QString &p : pieces) p = capitalizeWords(p);
  return pieces.join(u'-');
}

QString DataQualityService::normalizeStreet(const QString &text) {
  QString t = text.simplified();
  if (t.isEmpty()) return {};
  const QString lower = t.toLower();
  if (lower.startsWith(QLatin1String("ulica "))) t = QStringLiteral("ul. ") + t.mid(6);
  else if (lower.startsWith(QLatin1String("ul "))) t = QStringLiteral("ul. ") + t.mid(3);
  QStringList words = t.split(u' ');
  for (QString &w : words) {
    const QString l = w.toLower();
    if (l == QLatin1String("ul.") || l == QLatin1String("al.") || l == QLatin1String("pl.") ||
        l == QLatin1String("os."))
      w = l;
    else
      w = capitalizeWord(w);
  }
  return words.join(u' ');
}

QString DataQualityService::normalizePostalCode(const QString &text) {
  QString t = text;
  t.remove(QRegularExpression(QStringLiteral("\\s")));
  if (t.size() == 5 && isAsciiDigits(t)) return t.left(2) + u'-' + t.mid(2);
  return t;
}

QString DataQualityService::normalizePhone(const QString &text) {
  QString t = text;
  t.remove(QRegularExpression(QStringLiteral("[\\s\\-()]")));
  if (t.isEmpty() || t.startsWith(u'+') || !isAsciiDigits(t)) return t;
  if (t.size() == 9) return QStringLiteral("+48") + t;
  if (t.size() == 10 && t.startsWith(u'0')) return QStringLiteral("+48") + t.mid(1);
  if (t.size() == 11 && t.startsWith(QLatin1String("48"))) return u'+' + t;
  return t;
}

int DataQualityService::levenshteinDistance(const QString &a, const QString &b) {
  if (a == b) return 0;
  if (a.isEmpty()) return int(b.size());
  if (b.isEmpty()) return int(a.size());
  std::vector<int> prev(std::size_t(b.size()) + 1), cur(std::size_t(b.size()) + 1);
  for (std::size_t j = 0; j < prev.size(); ++j) prev[j] = int(j);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    cur[0] = int(i);
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
      cur[std::size_t(j)] =
          std::min({prev[std::size_t(j)] + 1, cur[std::size_t(j - 1)] + 1, prev[std::size_t(j - 1)] + cost});
    }
    std::swap(prev, cur);
  }
  return prev[std::size_t(b.size())];
}

const QHash<QString, QString> &DataQualityService::cityLookupMap() {
  static const QHash<QString, QString> map = [] {
    QHash<QString, QString> m;
    for (const QString &city : referenceCities()) {
      const QString l = city.toLower();
      const QString s = stripPolishDiacritics(l);
      m.insert(l, city);
      m.insert(s, city);
      m.insert(withoutBlanksAndHyphens(s), city);
      m.insert(withoutBlanksAndHyphens(l), city);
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

DataQualityService::CityMatch DataQualityService::matchCity(const QString &text) {
  const QString t = text.simplified();
  if (t.isEmpty()) return {};
  const auto &map = cityLookupMap();
  const QString k = t.toLower();
  if (auto it = map.constFind(k); it != map.cend()) return {*it, false};
  const QString d = stripPolishDiacritics(k);
  if (auto it = map.constFind(d); it != map.cend()) return {*it, false};
  if (k.contains(QLatin1String("on")) || k.contains(QLatin1String("om"))) {
    const QString a = QString(k).replace(QStringLiteral("on"), QStringLiteral("ą")).replace(QStringLiteral("om"),
                                                                                             QStringLiteral("ą"));
    if (auto it = map.constFind(a); it != map.cend()) return {*it, false};
    if (auto it = map.constFind(stripPolishDiacritics(a)); it != map.cend()) return {*it, false};
  }
  if (k.size() >= 4) {
    const int tolerance = d.size() > 6 ? 2 : 1;
    int best = 999;
    const QString *kept = nullptr;
    for (const QString &city : referenceCities()) {
      const int distance = levenshteinDistance(d, stripPolishDiacritics(city.toLower()));
      if (distance <= tolerance && distance < best) {
        best = distance;
        kept = &city;
      }
    }
    if (kept) return {*kept, true};
  }
  return {capitalizeWords(t), false};
}

QString DataQualityService::normalizeCity(const QString &text) { return matchCity(text).value; }

QString DataQualityService::normalizeTimeFormat(const QString &text) {
  QString t = text.trimmed();
  t.replace(u'.', u':');
  static const QRegularExpression time(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
  const auto m = time.match(t);
  if (m.hasMatch()) {
    bool ok = false;
    const int hour = m.captured(1).toInt(&ok);
    if (ok && hour >= 0 && hour <= 23 && isAsciiDigits(m.captured(1)) && isAsciiDigits(m.captured(2)))
      return QStringLiteral("%1:%2").arg(hour, 2, 10, QChar(u'0')).arg(m.captured(2));
  }
  return t;
}

}  // namespace sarvel
