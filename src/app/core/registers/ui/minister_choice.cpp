/*
 * Goes both ways between a list of priests and text: it orders, words and preselects entries, and
 * it matches typed or stored names back to an entry or splits them into title, first and last
 * name. findMatchingPriest and parsePriestNameAndTitle share the words of titleWords, the former
 * removing them anywhere in the text, the latter only at its start. defaultPriest and matchPriest
 * settle ties by list order, so the order of the list passed in matters.
 */
#include "core/registers/ui/minister_choice.h"

#include <QRegularExpression>
#include <algorithm>

#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel::registers {

namespace {
QString ministerLow(const QString &s) { return s.trimmed().toLower(); }
}  // namespace

// "ks." has to stand before "ks": findMatchingPriest removes the words in this order, and removing
// "ks" first would leave a lone dot, so that a text holding only the title would no longer come
// out empty.
const QStringList &MinisterChoice::titleWords() {
  static const QStringList words = {
      QStringLiteral("ks."),    QStringLiteral("ks"),    QStringLiteral("ksiądz"),     QStringLiteral("o."),
      QStringLiteral("ojciec"), QStringLiteral("bp"),    QStringLiteral("biskup"),     QStringLiteral("abp"),
      QStringLiteral("arcybiskup"), QStringLiteral("fr."), QStringLiteral("rev."),      QStringLiteral("don"),
      QStringLiteral("padre"),  QStringLiteral("père")};
  return words;
}

std::vector<MinisterOption> MinisterChoice::sorted(std::vector<MinisterOption> priests) {
  // Ordered through indices: moving the entries themselves trips a false warning of g++ 12.
  std::vector<std::size_t> order(priests.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Main priests come first, then last name and first name. QString compares by character code,
  // not by Polish collation, so "Ł" sorts after "Z". Entries equal in all three keep their given
  // order.
  std::stable_sort(order.begin(), order.end(), [&priests](std::size_t ia, std::size_t ib) {
    const MinisterOption &a = priests[ia], &b = priests[ib];
    if (a.isMain != b.isMain) return a.isMain;
    if (a.lastName != b.lastName) return a.lastName < b.lastName;
    return a.firstName < b.firstName;
  });
  std::vector<MinisterOption> out;
  out.reserve(priests.size());
  for (std::size_t i : order) out.push_back(priests[i]);
  return out;
}

QString MinisterChoice::fullName(const MinisterOption &p) {
  QStringList parts;
  for (const QString &s : {p.title.value_or(QString()), p.firstName, p.lastName})
    if (!s.trimmed().isEmpty()) parts << s.trimmed();
  return parts.join(QLatin1Char(' '));
}

QString MinisterChoice::itemText(const MinisterOption &p) {
  QString text;
  if (p.title && !p.title->isEmpty()) text = *p.title + QLatin1Char(' ');
  text += p.firstName + QLatin1Char(' ') + p.lastName;
  if (p.isMain) text += QLatin1Char(' ') + QCoreApplication::translate("MinisterChoice", "(proboszcz)");
  return text;
}

// Falls back to the first entry when none is main, and yields nothing only for an empty list.
std::optional<MinisterOption> MinisterChoice::defaultPriest(const std::vector<MinisterOption> &priests) {
  for (const auto &p : priests)
    if (p.isMain) return p;
  if (priests.empty()) return std::nullopt;
  return priests.front();
}

// Both names must be given and must agree apart from case and outer spaces. The title only chooses
// among namesakes: if they are listed as "ks." and "bp", asking for "bp" returns the second, while
// asking for "abp" or for no title returns the first.
std::optional<MinisterOption> MinisterChoice::matchPriest(const std::vector<MinisterOption> &priests,
                                                          const QString &firstName, const QString &lastName,
                                                          const std::optional<QString> &title) {
  const QString f = ministerLow(firstName), l = ministerLow(lastName), t = ministerLow(title.value_or(QString()));
  if (f.isEmpty() || l.isEmpty()) return std::nullopt;
  std::optional<MinisterOption> first;
  for (const auto &p : priests) {
    if (ministerLow(p.firstName) != f || ministerLow(p.lastName) != l) continue;
    if (!first) first = p;
    if (t.isEmpty()) return p;
    if (ministerLow(p.title.value_or(QString())) == t) return p;
  }
  return first;
}

std::optional<MinisterOption> MinisterChoice::findMatchingPriest(const QString &text,
                                                                 const std::vector<MinisterOption> &priests) {
  if (text.trimmed().isEmpty() || priests.empty()) return std::nullopt;
  QString rest = text.toLower();
  // The boundaries keep "don" inside "gordon" intact. A word ending in a dot needs no boundary
  // after it, so "ks.jan" is reduced to "jan".
  for (const auto &w : titleWords()) {
    // Word boundaries of ASCII word characters only.
    const QRegularExpression re(QStringLiteral("(?<![A-Za-z0-9_])") + QRegularExpression::escape(w) +
                                (w.back().isLetterOrNumber() ? QStringLiteral("(?![A-Za-z0-9_])") : QString()));
    rest.remove(re);
  }
  rest = rest.simplified();
  if (rest.isEmpty()) return std::nullopt;
  for (const auto &p : priests) {
    const QString f = ministerLow(p.firstName), l = ministerLow(p.lastName);
    const QString fl = f + QLatin1Char(' ') + l, lf = l + QLatin1Char(' ') + f;
    // Either order of the names is accepted, and other words may surround them. The earliest entry
    // that fits wins.
    if (rest == fl || rest == lf || rest.contains(fl) || rest.contains(lf)) return p;
  }
  std::vector<MinisterOption> byLast;
  for (const auto &p : priests) {
    const QString l = ministerLow(p.lastName);
    if (!l.isEmpty() && rest.contains(l)) byLast.push_back(p);
  }
  // The last name alone is enough only if it points to a single entry; with two priests of the
  // same last name, nothing is returned rather than a guess.
  if (byLast.size() == 1) return byLast.front();
  return std::nullopt;
}

ParsedMinister MinisterChoice::parsePriestNameAndTitle(const QString &text) {
  const QString t = text.trimmed();
  ParsedMinister out;
  QString name = t;
  for (const auto &w : titleWords()) {
    // White space must follow the title, so "Donald" does not lose "don", and "ks.Jan" stays
    // whole. The size test comes first because at() needs a valid index.
    if (t.size() > w.size() && t.left(w.size()).compare(w, Qt::CaseInsensitive) == 0 && t.at(w.size()).isSpace()) {
      // Taken from the text, not from the word list, so the user's capitals are kept.
      out.title = t.left(w.size());
      name = t.mid(w.size()).trimmed();
      break;
    }
  }
  const QStringList words = name.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  if (!words.isEmpty()) out.firstName = words.front();
  // "Ks. Jan Maria Nowak" gives the title "Ks.", the first name "Jan" and the last name "Maria
  // Nowak". A single word becomes the first name only.
  if (words.size() >= 2) out.lastName = words.mid(1).join(QLatin1Char(' '));
  return out;
}

// Blank parts are dropped before joining, so no stray separators appear: name "A", street "B 1",
// no postal code and city "C" give "A, B 1, C".
QString MinisterChoice::formatParish(const QString &name, const QString &street, const QString &postalCode,
                                     const QString &city) {
  QStringList address;
  if (!street.trimmed().isEmpty()) address << street.trimmed();
  QStringList place;
  if (!postalCode.trimmed().isEmpty()) place << postalCode.trimmed();
  if (!city.trimmed().isEmpty()) place << city.trimmed();
  if (!place.isEmpty()) address << place.join(QLatin1Char(' '));
  QStringList all;
  if (!name.trimmed().isEmpty()) all << name.trimmed();
  if (!address.isEmpty()) all << address.join(QStringLiteral(", "));
  return all.join(QStringLiteral(", "));
}

}  // namespace sarvel::registers
