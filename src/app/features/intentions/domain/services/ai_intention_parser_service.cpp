/*
 * Picks the offering, time, day and orderer out of a Polish sentence and makes the description
 * from what remains. Each part is matched on its own against the whole trimmed text, so the parts
 * may come in different orders. Only the description depends on an earlier result, the orderer.
 * Recognition and removal use separate patterns that have to be kept in step, since a form that is
 * recognised but not removed stays in the description. Compiled patterns are shared through a
 * cache held per thread.
 */
#include "features/intentions/domain/services/ai_intention_parser_service.h"

#include <QRegularExpression>

#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using RE = QRegularExpression;

// The returned reference points into the hash, and a later insert may move its entries, so use it
// at once, as the callers here do, and do not store it.
const RE &parserRe(const QString &pattern, bool caseInsensitive) {
  // Patterns are compiled once; the set is small and fixed.
  static thread_local QHash<QString, RE> cache[2];
  // Each case mode has its own hash, because the same pattern text compiles to a different
  // expression in each.
  auto &c = cache[caseInsensitive ? 1 : 0];
  auto it = c.find(pattern);
  if (it == c.end())
    it = c.insert(pattern, RE(pattern, caseInsensitive ? RE::CaseInsensitiveOption : RE::NoPatternOption));
  return *it;
}

// After a keyword the currency is optional and the number lands in group 1, as in "ofiara 50";
// without a keyword the currency is required and the number lands in group 2, as in "50 pln".
const QString kParserAmountCapture = QStringLiteral(
    "(?:(?:ofiara|kwota|stypendium)\\s*:?\\s*(\\d+(?:[.,]\\d{1,2})?)\\s*(?:zł|pln|złotych)?|\\b(\\d+(?:[.,]\\d{1,2})?)"
    "\\s*(?:zł|pln|złotych)\\b)");
// Mirrors the capture pattern without its groups and serves the removal; change both together.
const QString kParserAmountPlain = QStringLiteral(
    "(?:(?:ofiara|kwota|stypendium)\\s*:?\\s*\\d+(?:[.,]\\d{1,2})?\\s*(?:zł|pln|złotych)?|\\b\\d+(?:[.,]\\d{1,2})?\\s*"
    "(?:zł|pln|złotych)\\b)");
const QString kParserTime = QStringLiteral("\\b(?:o\\s+)?([01]?[0-9]|2[0-3])[:.]([0-5][0-9])\\b");
// A bare hour counts only after "o" and from 6 to 21. The lookahead leaves "o 18:30" to the full
// time pattern.
const QString kParserBareHour = QStringLiteral("\\bo\\s+([6-9]|1[0-9]|2[0-1])(?!\\d|[:.])\\b");
// The capture is lazy and stops at the first point where an offering, a number or hour after a
// comma, a semicolon or the end follows: "od rodziny, ofiara 50 zł" gives "rodziny".
const QString kParserOrderer = QStringLiteral(
    "\\b(?:od|zamawia|zamawiający|przez)\\s+([a-zA-ZąćęłńóśźżĄĆĘŁŃÓŚŹŻ\\s\\-\\.]+?)(?=(?:,\\s*(?:ofiara|kwota|\\d|godz)|;"
    "\\s*|\\s+(?:ofiara|kwota)\\b|\\s*\\d+\\s*(?:zł|pln)|$))");

QString parserPad2(const QString &n) { return n.length() < 2 ? QStringLiteral("0") + n : n; }

QDateTime parserMidnight(const QDate &d) { return QDateTime(d, QTime(0, 0), Qt::LocalTime); }

QString parserRemove(QString text, const QString &pattern, bool caseInsensitive = true) {
  return text.remove(parserRe(pattern, caseInsensitive));
}
// The patterns passed here also consume the separator before the word, so a space is put back;
// extractDescription collapses surplus spaces at its end.
QString parserSpace(QString text, const QString &pattern) {
  return text.replace(parserRe(pattern, true), QStringLiteral(" "));
}

}  // namespace

QString ParsedIntentionResult::toString() const {
  // The arguments go in through one arg call, so a "%2" inside the description is printed as it
  // stands and not filled in.
  return QStringLiteral("ParsedIntentionResult(desc: \"%1\", date: %2, time: %3, orderedBy: \"%4\", amount: %5, "
                        "isDeceased: %6)")
      .arg(description, date ? date->toString(Qt::ISODate) : QStringLiteral("null"),
           time.value_or(QStringLiteral("null")), orderedBy.value_or(QString()),
           amount ? QString::number(*amount) : QStringLiteral("null"),
           isDeceased ? QStringLiteral("true") : QStringLiteral("false"));
}

ParsedIntentionResult AIIntentionParserService::parse(const QString &input, std::optional<QDateTime> referenceDate) {
  ParsedIntentionResult out;
  const QString text = input.trimmed();
  if (text.isEmpty()) return out;
  const QDateTime reference = referenceDate.value_or(platform::system::nowUtc().toLocalTime());

  const auto amountMatch = parserRe(kParserAmountCapture, true).match(text);
  if (amountMatch.hasMatch()) {
    QString number = amountMatch.captured(1);
    // Group 1 is empty when the form without a keyword matched.
    if (number.isEmpty()) number = amountMatch.captured(2);
    bool ok = false;
    const double value = number.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // An amount of 0 or above 50000 is ignored, which leaves amount absent and isPaid false.
    if (ok && value > 0 && value <= 50000) {
      out.amount = value;
      out.isPaid = true;
    }
  }

  // A full time wins over a bare hour: "o 7:30" gives "07:30", and "o 18" gives "18:00".
  const auto timeMatch = parserRe(kParserTime, true).match(text);
  if (timeMatch.hasMatch()) {
    out.time = parserPad2(timeMatch.captured(1)) + QLatin1Char(':') + timeMatch.captured(2);
  } else {
    const auto hourMatch = parserRe(kParserBareHour, true).match(text);
    if (hourMatch.hasMatch()) out.time = parserPad2(hourMatch.captured(1)) + QStringLiteral(":00");
  }

  // Without a recognised day the reference itself is used, with its time of day.
  out.date = extractDate(text, reference).value_or(reference);

  const auto ordererMatch = parserRe(kParserOrderer, true).match(text);
  if (ordererMatch.hasMatch()) {
    const QString who = ordererMatch.captured(1).trimmed();
    if (who.length() >= 3) out.orderedBy = who;
  }

  const QString lower = text.toLower();
  out.isDeceased = lower.contains(QStringLiteral("śp.")) || lower.contains(QStringLiteral("sp.")) ||
                   lower.contains(QStringLiteral("zmarł")) || lower.contains(QStringLiteral("ś.p."));
  out.description = extractDescription(text, out.orderedBy);
  return out;
}

// The first rule that hits decides: relative words, then weekdays, then numeric dates, then month
// names.
std::optional<QDateTime> AIIntentionParserService::extractDate(const QString &text, const QDateTime &reference) {
  const QString lower = text.toLower();
  const QDate today = reference.date();
  if (lower.contains(QStringLiteral("dzisiaj")) || lower.contains(QStringLiteral("dziś"))) return parserMidnight(today);
  // This test must come before the one for "jutro", because "pojutrze" contains that word.
  if (lower.contains(QStringLiteral("pojutrze"))) return parserMidnight(today.addDays(2));
  if (lower.contains(QStringLiteral("jutro"))) return parserMidnight(today.addDays(1));

  static const std::pair<const char *, int> weekdays[] = {
      {"poniedziałek", 1}, {"wtorek", 2}, {"środ", 3},      {"środę", 3},  {"środa", 3},
      {"czwartek", 4},     {"piątek", 5}, {"piatek", 5},    {"sobotę", 6}, {"sobota", 6},
      {"niedzielę", 7},    {"niedziela", 7}};
  for (const auto &[word, number] : weekdays) {
    if (!lower.contains(QString::fromUtf8(word))) continue;
    // Qt counts Monday as 1 and Sunday as 7. The result lies 1 to 7 days ahead: on a Wednesday,
    // "piątek" gives 5 - 3 = 2, "poniedziałek" gives 1 - 3 + 7 = 5, and "środa" gives a full week.
    int days = number - today.dayOfWeek();
    if (days < 1) days += 7;
    if (lower.contains(QStringLiteral("za 2 tygodnie")) || lower.contains(QStringLiteral("za dwa tygodnie"))) days += 7;
    return parserMidnight(today.addDays(days));
  }

  const auto numeric = parserRe(QStringLiteral("\\b(\\d{1,2})[.\\-/](\\d{1,2})(?:[.\\-/](\\d{4}))?\\b"), false).match(lower);
  // Numbers out of range, such as 40.15, do not end the search; the month names are still tried.
  if (numeric.hasMatch()) {
    const int day = numeric.captured(1).toInt();
    const int month = numeric.captured(2).toInt();
    const int year = numeric.captured(3).isEmpty() ? today.year() : numeric.captured(3).toInt();
    // A day past the month's end rolls into the next month.
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31) return parserMidnight(QDate(year, month, 1).addDays(day - 1));
  }

  static const char *const months[] = {"stycznia", "lutego",   "marca",    "kwietnia", "maja",        "czerwca",
                                        "lipca",    "sierpnia", "września", "października", "listopada", "grudnia"};
  for (int m = 0; m < 12; ++m) {
    const auto match = parserRe(QStringLiteral("\\b(\\d{1,2})\\s+") + QString::fromUtf8(months[m]), true).match(lower);
    if (!match.hasMatch()) continue;
    const int day = match.captured(1).toInt();
    if (day < 1 || day > 31) continue;
    return parserMidnight(QDate(today.year(), m + 1, 1).addDays(day - 1));
  }
  return std::nullopt;
}

QString AIIntentionParserService::extractDescription(const QString &text, const std::optional<QString> &orderedBy) {
  QString s = text;
  // The orderer is cut first, while the text still holds it exactly as captured. Escaping makes
  // the dots and hyphens in it literal.
  if (orderedBy)
    s = parserRemove(s, QStringLiteral("\\b(?:od|zamawia(?:jący)?|przez)\\s+") + RE::escape(*orderedBy));
  s = parserRemove(s, kParserAmountPlain);
  s = parserRemove(s, QStringLiteral("\\b(?:o\\s+godz(?:inie|\\.)?\\s*|o\\s+)?(?:[01]?[0-9]|2[0-3])[:.][0-5][0-9]\\b"));
  s = parserRemove(s, QStringLiteral("\\bo\\s+(?:[6-9]|1[0-9]|2[0-1])(?!\\d|[:.])\\b"));
  s = parserSpace(s, QStringLiteral("(?:^|[\\s,;])(?:w\\s+)?(?:najbliższ[ąa]|przyszł[ąa]|t[ęą])?\\s*(?:poniedziałek|wtorek|"
                                    "środ[aę]|czwartek|pi[aą]tek|sobot[aę]|niedziel[aę])(?=[\\s,;]|$)"));
  s = parserSpace(s, QStringLiteral("(?:^|[\\s,;])(?:dzisiaj|dziś|jutro|pojutrze)(?=[\\s,;]|$)"));
  s = parserSpace(s, QStringLiteral("(?:^|[\\s,;])(?:za\\s+(?:2|dwa)\\s+tygodnie)(?=[\\s,;]|$)"));
  s = parserRemove(s, QStringLiteral("\\b\\d{1,2}\\s+(?:stycznia|lutego|marca|kwietnia|maja|czerwca|lipca|sierpnia|"
                                     "września|października|listopada|grudnia)(?:\\s+\\d{4})?\\b"));
  s = parserRemove(s, QStringLiteral("\\b\\d{1,2}[.\\-/]\\d{1,2}(?:[.\\-/]\\d{4})?\\b"), false);
  // Cutting parts out leaves stray separators at both ends, so these go before the inner spaces
  // are collapsed.
  s = parserRemove(s, QStringLiteral("[,;:\\s\\-]+$"), false);
  s = parserRemove(s, QStringLiteral("^[,;:\\s\\-]+"), false);
  s = s.replace(parserRe(QStringLiteral("\\s{2,}"), false), QStringLiteral(" ")).trimmed();
  // A sentence made only of recognised parts, such as "jutro o 18:00", leaves nothing, so the
  // whole sentence becomes the description.
  if (s.length() < 3) return text.trimmed();
  return s.left(1).toUpper() + s.mid(1);
}

}  // namespace sarvel
