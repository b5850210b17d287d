/*
 * Finds the day and the hour a message names by regular expressions, and strips such phrases from
 * the text. Both finders try their forms in a fixed order, and the first form that fits settles
 * the answer. The stripper shares only the month names with them; it has patterns of its own and
 * isn't told what the finders found. Most patterns are compiled once, but namedDay builds those
 * for day words and weekdays on each call.
 */
#include "features/agent/domain/agent_day_phrases.h"

#include <QRegularExpression>

namespace sarvel::agent_day_phrases {

namespace {

using RE = QRegularExpression;
constexpr auto kOptions = RE::CaseInsensitiveOption | RE::UseUnicodePropertiesOption;

RE re(const QString &pattern) { return RE(pattern, kOptions); }

// Each month's genitive Polish name, then its English one.
const char *const kMonths[12] = {"stycznia|january",  "lutego|february", "marca|march",       "kwietnia|april",
                                 "maja|may",          "czerwca|june",     "lipca|july",        "sierpnia|august",
                                 "września|wrzesnia|september", "października|pazdziernika|october",
                                 "listopada|november", "grudnia|december"};

// Compares whole names without regard to case, so "Stycznia" gives 1 while "styczeń" gives 0. Zero
// stands for no month, which lets callers test the result directly.
int monthOf(const QString &word) {
  const QString w = word.toLower();
  for (int m = 0; m < 12; ++m)
    if (QString::fromUtf8(kMonths[m]).split(QLatin1Char('|')).contains(w)) return m + 1;
  return 0;
}

QString monthWords() {
  QStringList all;
  for (const char *m : kMonths) all << QString::fromUtf8(m);
  return QStringLiteral("(?:") + all.join(QLatin1Char('|')) + QLatin1Char(')');
}

const QString kWordStart = QStringLiteral("(?<!\\p{L})");
const QString kWordEnd = QStringLiteral("(?!\\p{L})");

// Weekday stems, Monday 1 to Sunday 7.
const std::pair<const char *, int> kWeekdays[] = {
    {"poniedziałek|poniedzialek|monday", 1}, {"wtorek|tuesday", 2},           {"środ|srod|wednesday", 3},
    {"czwartek|thursday", 4},                 {"piątek|piatek|friday", 5},     {"sobot|saturday", 6},
    {"niedziel|sunday", 7}};

// With no year given, a day already past moves to the next year: on 10 March 2027, 8 January
// becomes 2028-01-08, while 10 March stays today. A given year is kept even when the day is past.
// Days that don't exist, such as 31 April, give none.
std::optional<QDate> dated(int year, int month, int day, bool yearGiven, const QDate &today) {
  QDate d(year, month, day);
  if (!d.isValid()) return std::nullopt;
  if (!yearGiven && d < today) d = QDate(year + 1, month, day);
  return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

}  // namespace

std::optional<QDate> namedDay(const QString &text, const QDate &today) {
  static const RE iso = re(QStringLiteral("(\\d{4})-(\\d{1,2})-(\\d{1,2})"));
  static const RE numeric = re(QStringLiteral("(?<![\\d.])(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})(?!\\d)"));
  static const RE dayMonth = re(QStringLiteral("(?<!\\d)(\\d{1,2})(?:st|nd|rd|th)?\\.?\\s+(\\p{L}+)(?:\\s+(\\d{4}))?"));
  static const RE monthDay = re(QStringLiteral("(\\p{L}+)\\s+(\\d{1,2})(?:st|nd|rd|th)?,?(?:\\s+(\\d{4}))?(?!\\d)"));
  // A written date settles the answer as soon as its form matches: "2027-02-30" returns none, and
  // the later forms are not tried.
  if (const auto m = iso.match(text); m.hasMatch())
    return dated(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), true, today);
  if (const auto m = numeric.match(text); m.hasMatch())
    return dated(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(), true, today);
  // Any number followed by a word fits this pattern, so matches are tried until the word is a
  // month: in "2 osoby, 8 stycznia" the first is passed over.
  for (auto it = dayMonth.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    if (const int month = monthOf(m.captured(2))) {
      const bool yearGiven = !m.captured(3).isEmpty();
      return dated(yearGiven ? m.captured(3).toInt() : today.year(), month, m.captured(1).toInt(), yearGiven, today);
    }
  }
  for (auto it = monthDay.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    if (const int month = monthOf(m.captured(1))) {
      const bool yearGiven = !m.captured(3).isEmpty();
      return dated(yearGiven ? m.captured(3).toInt() : today.year(), month, m.captured(2).toInt(), yearGiven, today);
    }
  }
  const auto has = [&](const QString &words) {
    return re(kWordStart + QStringLiteral("(?:") + words + QStringLiteral(")") + kWordEnd).match(text).hasMatch();
  };
  if (has(QStringLiteral("dzisiaj|dziś|dzis|today"))) return today;
  // Has to come before "tomorrow", which is also a whole word inside "day after tomorrow".
  if (has(QStringLiteral("pojutrze|day after tomorrow"))) return today.addDays(2);
  if (has(QStringLiteral("jutro|tomorrow"))) return today.addDays(1);
  // Stems are matched without a word end, so "sobotę" and "soboty" both count. The sum gives 1 to
  // 7 days: from a Wednesday (3), Friday (5) is (5 - 3 + 6) % 7 + 1 = 2 days on, and Wednesday is
  // 7. When several weekdays are named, the order of the table decides.
  for (const auto &[stems, weekday] : kWeekdays)
    if (re(kWordStart + QStringLiteral("(?:") + QString::fromUtf8(stems) + QLatin1Char(')')).match(text).hasMatch())
      return today.addDays((weekday - today.dayOfWeek() + 6) % 7 + 1);
  return std::nullopt;
}

std::optional<QString> namedTime(const QString &text) {
  static const RE led = re(QStringLiteral("(?:godz\\.?|godzinie|(?<!\\p{L})o|(?<!\\p{L})at)\\s*(\\d{1,2})[:.](\\d{2})(?!\\d)"));
  static const RE colon = re(QStringLiteral("(?<![\\d.:])(\\d{1,2}):(\\d{2})(?!\\d)"));
  static const RE bare = re(QStringLiteral("(?<!\\p{L})o(?:\\s+godz\\.?|\\s+godzinie)?\\s+([6-9]|1[0-9]|2[01])(?![\\d:.])"));
  QString hour;
  QString minute;
  if (auto m = led.match(text); m.hasMatch()) hour = m.captured(1), minute = m.captured(2);
  else if (auto c = colon.match(text); c.hasMatch()) hour = c.captured(1), minute = c.captured(2);
  else if (auto b = bare.match(text); b.hasMatch()) hour = b.captured(1), minute = QStringLiteral("00");
  // The empty check is needed because an empty text converts to 0, a valid hour. An hour out of
  // range, as in "25:10", gives none without trying another form.
  if (hour.isEmpty() || hour.toInt() > 23 || minute.toInt() > 59) return std::nullopt;
  return hour.rightJustified(2, QLatin1Char('0')) + QLatin1Char(':') + minute;
}

// Removes every match of each pattern, so phrases beyond the one namedDay used go too. "w piątek o
// 18:00 za zmarłych" loses "o 18:00", then "w piątek", and trimming the blanks left over gives "za
// zmarłych".
QString withoutDayAndTime(const QString &text) {
  static const QString lead = QStringLiteral(
      "(?<!\\S)(?:(?:w|we|na|dnia|w dniu|on|for)\\s+)?(?:(?:najbliższ\\p{L}*|przyszł\\p{L}*|next|this)\\s+)?");
  static const QString tail = QStringLiteral("(?=$|[\\s,.;:!?])");
  static const QString months = monthWords();
  static const RE patterns[] = {
      // Written dates, before the hours: "8.01.2027" holds what reads as one.
      re(lead + QStringLiteral("\\d{4}-\\d{1,2}-\\d{1,2}") + tail),
      re(lead + QStringLiteral("\\d{1,2}\\.\\d{1,2}\\.\\d{4}") + tail),
      re(lead + QStringLiteral("\\d{1,2}(?:st|nd|rd|th)?\\.?\\s+") + months + QStringLiteral("(?:\\s+\\d{4})?") + tail),
      re(lead + months + QStringLiteral("\\s+\\d{1,2}(?:st|nd|rd|th)?,?(?:\\s+\\d{4})?") + tail),
      re(QStringLiteral("(?<!\\S)(?:(?:o\\s+godz(?:inie|\\.)?|godz\\.?|o|at)\\s*)?\\d{1,2}[:.]\\d{2}") + tail),
      re(QStringLiteral("(?<!\\S)o(?:\\s+godz\\.?|\\s+godzinie)?\\s+(?:[6-9]|1[0-9]|2[01])") + tail),
      re(lead + QStringLiteral("(?:poniedziałek|poniedzialek|wtorek|środ[aęy]|srod[aey]|czwartek|pi[aą]tek|sobot[aęy]|"
                               "niedziel[aęy]|monday|tuesday|wednesday|thursday|friday|saturday|sunday)") +
         tail),
      re(QStringLiteral("(?<!\\S)(?:dzisiaj|dziś|jutro|pojutrze|today|tomorrow|the day after tomorrow)") + tail),
  };
  QString s = text;
  for (const RE &p : patterns) s.replace(p, QString());
  static const RE spaces(QStringLiteral("[ \\t]{2,}"));
  static const RE beforeMark(QStringLiteral("[ \\t]+(?=[,.;:!?])"));
  s.replace(spaces, QStringLiteral(" "));
  s.replace(beforeMark, QString());
  return s.trimmed();
}

}  // namespace sarvel::agent_day_phrases
