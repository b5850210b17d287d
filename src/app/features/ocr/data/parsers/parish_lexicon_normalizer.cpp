/*
 * Brings names, dates and act numbers read from a page to one stored spelling by fixed tables and
 * ending rules. First and last names share one path: a leading label is cut, the rest is split at
 * white space, and a per-word function fixes the spelling. A mother's name is split in two and
 * sent through both. Dates and act numbers go through patterns instead, with letters that stand in
 * for digits turned back. Blank dates and act numbers give no value, while a date that fits no
 * pattern comes back as it was. The tables are built on first use and only read after that.
 */
#include "features/ocr/data/parsers/parish_lexicon_normalizer.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <utility>
#include <vector>

namespace sarvel {

namespace {

// Pairs of a plain-letter stem and its Polish spelling, kept in a vector because order counts:
// normalizedSurnamePart applies the first stem found in the word and stops. A longer stem
// therefore stands before a shorter one it contains, as "dabrowsk" before "dabrow". A row with the
// same text on both sides leaves the word as it is but still ends the search.
const std::vector<std::pair<QString, QString>> &surnameReplacements() {
  static const std::vector<std::pair<QString, QString>> table = [] {
    const char *pairs[][2] = {
        {"dabrowsk", "dąbrowsk"}, {"dabrow", "dąbrow"},       {"kozlak", "koźlak"},         {"wozniak", "woźniak"},
        {"zajac", "zając"},       {"krol", "król"},           {"gora", "góra"},             {"gorsk", "górsk"},
        {"wisniewsk", "wiśniewsk"}, {"kaminsk", "kamińsk"},   {"zielinsk", "zielińsk"},     {"kozlowsk", "kozłowsk"},
        {"pawlowsk", "pawłowsk"}, {"jablonsk", "jabłońsk"},   {"stepien", "stępień"},       {"wlodarczyk", "włodarczyk"},
        {"sokolowsk", "sokołowsk"}, {"urbansk", "urbańsk"},   {"szczepansk", "szczepańsk"}, {"kolodziej", "kołodziej"},
        {"piatkowsk", "piątkowsk"}, {"szymansk", "szymańsk"}, {"jasinsk", "jasińsk"},       {"wojcik", "wójcik"},
        {"lisieck", "lisieck"},   {"brzezin", "brzeziń"},     {"brzozowsk", "brzozowsk"},   {"piotrowsk", "piotrowsk"},
        {"michalsk", "michalsk"}, {"kaczmarek", "kaczmarek"}, {"krawczyk", "krawczyk"},     {"blaszczyk", "błaszczyk"},
        {"lesniewsk", "leśniewsk"}, {"mlynarsk", "młynarsk"}, {"zoladk", "żołądk"},         {"swiatkowsk", "świątkowsk"},
        {"swidersk", "świdersk"}, {"maciejewsk", "maciejewsk"}, {"chmielewsk", "chmielewsk"}, {"rutkowsk", "rutkowsk"},
        {"sikorsk", "sikorsk"},   {"ostrowsk", "ostrowsk"},   {"barank", "barańsk"},        {"marciniak", "marciniak"},
    };
    std::vector<std::pair<QString, QString>> out;
    for (const auto &p : pairs) out.emplace_back(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]));
    return out;
  }();
  return table;
}

// Given names keyed by their folded form, so "stanislaw" leads to "Stanisław". A name missing
// here, such as "Jan", is not lost: normalizedGivenName capitalises it instead.
const QHash<QString, QString> &canonicalNames() {
  static const QHash<QString, QString> table = [] {
    // The literals join into one string that is split at spaces, so a line needs its closing
    // space; without it the last name of that line and the first of the next would fuse into one
    // key.
    const char *names =
        "Stanisław Władysław Józef Michał Wojciech Łukasz Mateusz Tadeusz Krzysztof Tomasz Paweł Piotr Błażej Czesław "
        "Bronisław Mirosław Zdzisław Mieczysław Wiesław Bogusław Kazimierz Zygmunt Ignacy Franciszek Antoni Maciej Jakub "
        "Bartłomiej Szymon Andrzej Grzegorz Marcin Rafał Marek Dariusz Mariusz Jarosław Przemysław Radosław Włodzimierz "
        "Arkadiusz Bogdan Bogumił Leszek Zbigniew Henryk Edward Aleksander Klemens Szczepan Wacław Feliks Stefan Wincenty "
        "Julian Juliusz Konrad Kajetan Dominik Damian Kamil Adrian Artur Bolesław Kacper Krystian Seweryn Florian "
        "Marian Ksawery Nikodem Hubert Maksymilian Norbert Olaf Patryk Robert Sebastian Witold Waldemar Walerian "
        "Wawrzyniec Zenon Zygfryd Remigiusz Łucjan Mikołaj Sławomir Jędrzej "
        "Maria Marianna Anna Katarzyna Małgorzata Agnieszka Krystyna Barbara Teresa Elżbieta Zofia Helena Jadwiga Danuta "
        "Halina Janina Irena Stefania Genowefa Antonina Wiktoria Weronika Łucja Lucyna Bożena Bogumiła Wiesława Mirosława "
        "Grażyna Cecylia Apolonia Rozalia Pelagia Wanda Magdalena Monika Dorota Beata Joanna Natalia Karolina Paulina "
        "Justyna Ewa Agata Urszula Emilia Alicja Kinga Klara Faustyna Lidia Marta Julia Zuzanna Otylia Sybilla Waleria "
        "Leokadia Salomea Marcela Marcelina Ludmiła Róża";
    QHash<QString, QString> out;
    for (const QString &name : QString::fromUtf8(names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      out.insert(ParishLexiconNormalizer::folded(name), name);
    return out;
  }();
  return table;
}

// Keys are lower case but not folded, unlike those of canonicalNames, which is why a form appears
// both with and without its Polish letters ("pawla" and "pawła"). A new form needs both spellings
// to be found either way.
const QHash<QString, QString> &inflectedToNominative() {
  static const QHash<QString, QString> table = [] {
    // Each line: the nominative, then its inflected and Latin forms.
    const char *rows[] = {
        "Stanisław stanislawa stanisława stanislai stanislaum", "Władysław wladyslawa władysława wladislai",
        "Józef jozefa józefa josephi josephum", "Tadeusz tadeusza", "Michał michala michała michaelis michaëlem",
        "Wojciech wojciecha adalberti adalbertum", "Łukasz lukasza łukasza", "Mateusz mateusza",
        "Krzysztof krzysztofa", "Tomasz tomasza thomae thomam", "Paweł pawla pawła pauli paulum",
        "Piotr piotra petri petrum", "Jan jana joannis joannem", "Adam adama adami adamum",
        "Błażej blazeja błażeja blasii", "Czesław czeslawa czesława", "Bronisław bronislawa bronisława",
        "Kazimierz kazimierza casimiri casimirum", "Zygmunt zygmunta", "Ignacy ignacego ignatii",
        "Franciszek franciszka francisci franciscum", "Antoni antoniego antonii antonium",
        "Maciej macieja mathiae mathiam", "Jakub jakuba jacobi jacobum", "Bartłomiej bartlomieja bartłomieja bartholomaei",
        "Szymon szymona", "Andrzej andrzeja", "Grzegorz grzegorza gregory gregorii", "Marcin marcina martini martinum",
        "Rafał rafala rafała", "Marek marka", "Dariusz dariusza", "Mariusz mariusza", "Jarosław jaroslawa jarosława",
        "Włodzimierz wlodzimierza włodzimierza", "Stefan stefana stephani stephanum", "Feliks feliksa", "Henryk henryka",
        "Edward edwarda", "Aleksander aleksandra", "Klemens klemensa", "Szczepan szczepana", "Wacław waclawa wacława",
        "Wincenty wincentego", "Dominik dominika", "Damian damiana", "Kamil kamila", "Adrian adriana", "Artur artura",
        "Bolesław boleslawa bolesława", "Kacper kacpra kaspra", "Florian floriańskiego floriana",
        "Maksymilian maksymiliana", "Mikołaj nicolai nicolavum", "Wawrzyniec laurentii",
        "Marianna marianny mariannę mariannae", "Anna anny annę annae", "Katarzyna katarzyny katarzynę catharinae",
        "Małgorzata malgorzaty małgorzaty małgorzatę", "Agnieszka agnieszki agnieszkę agnetis", "Krystyna krystyny krystynę",
        "Barbara barbary barbarę barbarae", "Teresa teresy teresę theresiae",
        "Elżbieta elzbiety elżbiety elżbietę elisabethae", "Zofia zofii zofię sophiae", "Helena heleny helenę helenae",
        "Jadwiga jadwigi jadwigę hedvigis", "Franciszka franciszki franciszkę franciscae", "Antonina antoniny antoninę",
        "Stefania stefanii", "Genowefa genowefy", "Rozalia rozalii", "Wanda wandy wandyę", "Cecylia cecylii",
        "Pelagia pelagii", "Apolonia apolonii", "Magdalena magdaleny magdalenae", "Monika moniki", "Dorota doroty",
        "Beata beaty", "Joanna joanny joannae", "Natalia natalii", "Karolina karoliny", "Paulina pauliny",
        "Justyna justyny", "Ewa ewy", "Agata agaty", "Urszula urszuli", "Emilia emilii", "Alicja alicji",
        "Łucja lucji łucji luciae", "Maria mariae",
    };
    QHash<QString, QString> out;
    for (const char *row : rows) {
      const QStringList words = QString::fromUtf8(row).split(QLatin1Char(' '), Qt::SkipEmptyParts);
      // Starts at 1 because word 0 is the value. The nominative itself gets no key here and is
      // left to canonicalNames. If two rows list the same form, the earlier row keeps it.
      for (qsizetype i = 1; i < words.size(); ++i)
        if (!out.contains(words[i])) out.insert(words[i], words[0]);
    }
    return out;
  }();
  return table;
}

// Tries the exact inflected form, then the folded nominative, then plain capitalisation. "Petri"
// is found in the first table and gives "Piotr"; "WLADYSLAW" misses it, folds to "wladyslaw" and
// gives "Władysław".
QString normalizedGivenName(const QString &part) {
  const QString lower = part.toLower();
  // The inflected table is asked first, so a form listed there is taken as an inflection even if
  // it could also be read as a name of its own.
  if (auto it = inflectedToNominative().constFind(lower); it != inflectedToNominative().constEnd()) return *it;
  if (auto it = canonicalNames().constFind(ParishLexiconNormalizer::folded(lower)); it != canonicalNames().constEnd())
    return *it;
  return ParishLexiconNormalizer::capitalize(part);
}

// Works in three steps on the lower-case word: a maiden ending is cut, one stem gets its Polish
// letters, and a genitive ending becomes a nominative one. "Dabrowskiego" turns into
// "dąbrowskiego", then "dąbrowski", and comes out as "Dąbrowski".
QString normalizedSurnamePart(const QString &part) {
  QString w = part.toLower();
  // Both spellings of the ending are four characters long, so one chop serves them. "nowakówna"
  // leaves "nowak", while "kowalskówna" leaves "kowalsk", a bare adjective stem that takes an "a"
  // to become "kowalska".
  if (w.endsWith(QStringLiteral("ówna")) || w.endsWith(QLatin1String("owna"))) {
    w.chop(4);
    if (w.endsWith(QLatin1String("sk")) || w.endsWith(QLatin1String("ck")) || w.endsWith(QLatin1String("dzk")))
      w += QLatin1Char('a');
  } else if (w.endsWith(QLatin1String("anka"))) {
    w.chop(4);
    w += QLatin1String("ak");
  }
  // Stems are sought anywhere in the word, not just at its start. A word already written with its
  // Polish letters does not contain the plain stem and passes unchanged.
  for (const auto &[key, value] : surnameReplacements()) {
    if (w.contains(key)) {
      w.replace(key, value);
      break;
    }
  }
  // The "-iej" forms lead to the feminine nominative and the "-iego" forms to the masculine one:
  // "zawadzkiej" gives "zawadzka", "zawadzkiego" gives "zawadzki".
  static const std::pair<const char *, const char *> endings[] = {{"skiej", "ska"},   {"ckiej", "cka"},
                                                                  {"dzkiej", "dzka"}, {"skiego", "ski"},
                                                                  {"ckiego", "cki"},  {"dzkiego", "dzki"}};
  for (const auto &[ending, replacement] : endings) {
    if (w.endsWith(QLatin1String(ending))) {
      // qstrlen counts bytes, which equals the number of characters only because the endings are
      // plain ASCII. An ending with a Polish letter would cut too much here.
      w.chop(qsizetype(qstrlen(ending)));
      w += QLatin1String(replacement);
      break;
    }
  }
  return ParishLexiconNormalizer::capitalize(w);
}

// The shared path of first and last names: label is the pattern cut from the front, and one is
// applied to each word in turn. "Ochrzczono: Jan, Adam" loses its label, splits into "Jan," and
// "Adam", drops the comma and is joined again as "Jan Adam".
QString normalizedParts(const QString &text, const QRegularExpression &label, bool stripPunctuation,
                        QString (*one)(const QString &)) {
  QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return text;
  trimmed.remove(label);
  trimmed = trimmed.trimmed();
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  QStringList out;
  for (QString part : trimmed.split(spaces, Qt::SkipEmptyParts)) {
    // Asked for by given names alone; surnames keep their punctuation. A part made of nothing but
    // these marks becomes empty and is skipped below.
    if (stripPunctuation) part.remove(QRegularExpression(QStringLiteral("[,;.]")));
    part = part.trimmed();
    if (part.isEmpty()) continue;
    out << one(part);
  }
  // With no word left, as for "syn:" where the label was the whole text, the caller gets the
  // original text back and not an empty string.
  return out.isEmpty() ? text : out.join(QLatin1Char(' '));
}

}  // namespace

QString ParishLexiconNormalizer::capitalize(const QString &word) {
  if (word.isEmpty()) return word;
  return word.left(1).toUpper() + word.mid(1).toLower();
}

// Lower-casing comes first, so the letter list needs no capitals. The two strings are matched by
// position and must stay equally long, since the loop runs over one and indexes the other.
QString ParishLexiconNormalizer::folded(const QString &word) {
  QString out = word.toLower();
  static const QString from = QStringLiteral("ąćęłńóśźż");
  static const QString to = QStringLiteral("acelnoszz");
  for (qsizetype i = 0; i < from.size(); ++i) out.replace(from[i], to[i]);
  return out;
}

// A label counts only if a colon or white space follows it, so a name that merely begins with the
// same letters is kept whole. "Natus Petri" is cut to "Petri" and gives "Piotr".
QString ParishLexiconNormalizer::normalizeFirstName(const QString &text) {
  static const QRegularExpression label(
      QStringLiteral("^(?:imię|ochrzczono|natus|baptisatus|dziecko|syn|córka|filia|filius|bierzmowany|zmarły|obiit)[:\\s]+"),
      QRegularExpression::CaseInsensitiveOption);
  return normalizedParts(text, label, true, &normalizedGivenName);
}

// "z domu Kowalskiej" loses its label and gives "Kowalska". The separator after the label is
// required here too, so a surname beginning with "Vel" is not cut.
QString ParishLexiconNormalizer::normalizeLastName(const QString &text) {
  static const QRegularExpression label(QStringLiteral("^(?:z\\s*domu|de\\s*domo|z\\s*d\\.|v\\.|vel|rodowe)[:\\s]+"),
                                        QRegularExpression::CaseInsensitiveOption);
  return normalizedParts(text, label, false, &normalizedSurnamePart);
}

QString ParishLexiconNormalizer::normalizeMotherName(const QString &text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return text;
  // The first group is lazy, so the split falls at the earliest marker. "Anny z domu Kowalskiej"
  // gives "Anny" and "Kowalskiej", which become "Anna z domu Kowalska"; the other markers are
  // rewritten to "z domu" as well.
  static const QRegularExpression maiden(
      QStringLiteral("^(.*?)(?:\\s+(?:z\\s*domu|de\\s*domo|z\\s*d\\.|v\\.|vel)\\s+)(.*)$"),
      QRegularExpression::CaseInsensitiveOption);
  if (const auto m = maiden.match(trimmed); m.hasMatch())
    return normalizeFirstName(m.captured(1).trimmed()) + QStringLiteral(" z domu ") +
           normalizeLastName(m.captured(2).trimmed());
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  const QStringList parts = trimmed.split(spaces, Qt::SkipEmptyParts);
  // Without a marker the first word is taken as the given name and the rest as the surname: "Anny
  // Kowalskiej" becomes "Anna Kowalska". A single word is treated as a given name.
  if (parts.size() == 1) return normalizeFirstName(parts.front());
  return normalizeFirstName(parts.front()) + QLatin1Char(' ') + normalizeLastName(parts.mid(1).join(QLatin1Char(' ')));
}

std::optional<QString> ParishLexiconNormalizer::normalizeDate(const std::optional<QString> &input) {
  if (!input || input->trimmed().isEmpty()) return std::nullopt;
  const QString text = input->trimmed();
  static const QRegularExpression roman(QStringLiteral("^(\\d{1,2})[\\.\\-\\s/]+([xviXVI]+)[\\.\\-\\s/]+(\\d{4})$"));
  static const QStringList months = {QStringLiteral("i"),   QStringLiteral("ii"),  QStringLiteral("iii"),
                                     QStringLiteral("iv"),  QStringLiteral("v"),   QStringLiteral("vi"),
                                     QStringLiteral("vii"), QStringLiteral("viii"), QStringLiteral("ix"),
                                     QStringLiteral("x"),   QStringLiteral("xi"),  QStringLiteral("xii")};
  if (const auto m = roman.match(text); m.hasMatch()) {
    // The pattern accepts any run of the letters x, v and i, so the list decides whether it is a
    // month. A run such as "iiii" is not found and falls through to the numeric patterns.
    const qsizetype month = months.indexOf(m.captured(2).toLower());
    if (month >= 0)
      return QStringLiteral("%1-%2-%3").arg(m.captured(3), QString::number(month + 1).rightJustified(2, u'0'),
                                             m.captured(1).rightJustified(2, u'0'));
  }
  // The repair works on a copy, so the input can still be returned untouched. "O3/l2/188S" becomes
  // "03-12-1885", which the day-first pattern turns into "1885-12-03".
  QString t = text;
  t.replace(QLatin1Char('O'), QLatin1Char('0')).replace(QLatin1Char('o'), QLatin1Char('0'));
  t.replace(QLatin1Char('l'), QLatin1Char('1')).replace(QLatin1Char('I'), QLatin1Char('1')).replace(QLatin1Char('i'), QLatin1Char('1'));
  t.replace(QLatin1Char('S'), QLatin1Char('5')).replace(QLatin1Char('s'), QLatin1Char('5'));
  t.replace(QLatin1Char('B'), QLatin1Char('8'));
  t.replace(QLatin1Char('.'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
  static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{4})$"));
  static const QRegularExpression ymd(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
  static const QRegularExpression year(QStringLiteral("^(\\d{4})$"));
  if (const auto m = dmy.match(t); m.hasMatch())
    return QStringLiteral("%1-%2-%3").arg(m.captured(3), m.captured(2).rightJustified(2, u'0'),
                                           m.captured(1).rightJustified(2, u'0'));
  if (const auto m = ymd.match(t); m.hasMatch())
    return QStringLiteral("%1-%2-%3").arg(m.captured(1), m.captured(2).rightJustified(2, u'0'),
                                           m.captured(3).rightJustified(2, u'0'));
  // A year alone is stored as its first day, so "1885" gives "1885-01-01" and can't be told apart
  // later from a true 1 January.
  if (const auto m = year.match(t); m.hasMatch()) return m.captured(1) + QStringLiteral("-01-01");
  return input;
}

std::optional<QString> ParishLexiconNormalizer::normalizeActNumber(const std::optional<QString> &input) {
  if (!input || input->trimmed().isEmpty()) return std::nullopt;
  static const QRegularExpression label(QStringLiteral("^(?:akt|nr|n\\.|l\\.p\\.|poz\\.|pozycja|numer)[:\\s]*"),
                                        QRegularExpression::CaseInsensitiveOption);
  // The label has to go before letters become digits: "l.p." would otherwise turn into "1.p." and
  // no longer match. "Nr 1O4" is cut to "1O4" and gives "104".
  QString t = input->trimmed();
  t.remove(label);
  t = t.trimmed();
  t.replace(QLatin1Char('O'), QLatin1Char('0')).replace(QLatin1Char('o'), QLatin1Char('0'));
  t.replace(QLatin1Char('l'), QLatin1Char('1')).replace(QLatin1Char('I'), QLatin1Char('1'));
  // Input that was nothing but a label comes back as it was.
  return t.isEmpty() ? input : std::optional<QString>(t);
}

}  // namespace sarvel
