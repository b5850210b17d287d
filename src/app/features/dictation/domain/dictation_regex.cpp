/*
 * Compiles the rules' patterns for PCRE on first use and keeps them for later calls. firstMatch,
 * replaceAll and contains go through rx, which translates a pattern with ecmaToPcre when the cache
 * lacks it; containsAny and plainSpaces work without patterns.
 */
#include "features/dictation/domain/dictation_regex.h"

#include <QHash>
#include <QPair>

#include "platform/system/log.h"

namespace sarvel::dictation {

namespace {

// Rewrites only a bare $ outside brackets; an escaped character passes through untouched. So
// \$[$]$ becomes \$[$]\z: the first is escaped, the second sits in a class, the third is an
// anchor.
QString ecmaToPcre(const char *pattern) {
  const QString in = QString::fromUtf8(pattern);
  QString out;
  out.reserve(in.size() + 8);
  bool escaped = false;
  int classDepth = 0;
  for (const QChar c : in) {
    if (escaped) {
      out += c;
      escaped = false;
      continue;
    }
    if (c == QLatin1Char('\\')) {
      out += c;
      escaped = true;
      continue;
    }
    if (c == QLatin1Char('[')) ++classDepth;
    if (c == QLatin1Char(']') && classDepth > 0) --classDepth;
    if (c == QLatin1Char('$') && classDepth == 0) {
      out += QStringLiteral("\\z");
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace

int &invalidPatternSlot() {
  static int count = 0;
  return count;
}

int invalidPatterns() { return invalidPatternSlot(); }

const QRegularExpression &rx(const char *pattern, Case c) {
  // Keyed by the literal's address, not its text, so a reused buffer would get the expression
  // compiled for its earlier content.
  static QHash<QPair<const void *, int>, QRegularExpression> cache;
  const auto key = qMakePair(static_cast<const void *>(pattern), int(c));
  auto it = cache.find(key);
  if (it == cache.end()) {
    QRegularExpression::PatternOptions o = QRegularExpression::NoPatternOption;
    if (c == Case::insensitive) o |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression re(ecmaToPcre(pattern), o);
    if (!re.isValid()) {
      ++invalidPatternSlot();
      platform::system::printLine(QStringLiteral("[DictationParser] invalid pattern at ") +
                                  QString::number(re.patternErrorOffset()) + QStringLiteral(": ") + re.errorString() +
                                  QStringLiteral(" in ") + re.pattern());
    }
    re.optimize();
    // An invalid expression is cached too, which keeps its count and log to one entry; it then
    // matches nothing.
    it = cache.insert(key, re);
  }
  return *it;
}

std::optional<QRegularExpressionMatch> firstMatch(const char *pattern, const QString &text, Case c) {
  auto m = rx(pattern, c).match(text);
  if (!m.hasMatch()) return std::nullopt;
  return m;
}

QString replaceAll(const QString &text, const char *pattern, const QString &with, Case c) {
  QString out = text;
  // A literal replacement: no group references.
  const QRegularExpression &re = rx(pattern, c);
  QString result;
  qsizetype last = 0;
  auto it = re.globalMatch(out);
  while (it.hasNext()) {
    const auto m = it.next();
    result += QStringView(out).mid(last, m.capturedStart() - last);
    result += with;
    last = m.capturedEnd();
  }
  // The tail after the last match, or the whole text when nothing matched.
  result += QStringView(out).mid(last);
  return result;
}

bool contains(const QString &text, const char *pattern, Case c) { return rx(pattern, c).match(text).hasMatch(); }

// Compares case-sensitively, so the words must be lower case too; an empty list gives false.
bool containsAny(const QString &lowerText, std::initializer_list<const char *> words) {
  for (const char *w : words)
    if (lowerText.contains(QString::fromUtf8(w))) return true;
  return false;
}

// Swaps one character for one, so length and positions stay the same; ASCII tabs and line ends are
// kept.
QString plainSpaces(const QString &text) {
  QString out = text;
  for (QChar &c : out)
    if (c.unicode() > 127 && c.isSpace()) c = QLatin1Char(' ');
  return out;
}

}  // namespace sarvel::dictation
