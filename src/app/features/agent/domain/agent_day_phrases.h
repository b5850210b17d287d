#pragma once

// The day and the hour a message to the assistant names, in the forms the
// office writes them ("w piątek", "8 stycznia 2027", "8.01.2027", "jutro o 7",
// "on Friday", "3 January 2027"), and the message without them, so that an
// intention's text is the intention alone.

#include <QDate>
#include <QString>
#include <optional>

namespace sarvel::agent_day_phrases {

// A written date first, then "dziś", "pojutrze", "jutro" (and their English),
// then a weekday, which is the next such day (today's weekday is a week
// later). A date without a year is the next such day. None otherwise.
std::optional<QDate> namedDay(const QString &text, const QDate &today);
// "HH:mm" of "18:00", "godz. 18.00", "at 7:30" or "o 7" (a bare hour from 6 to 21 after "o").
std::optional<QString> namedTime(const QString &text);
// The text without those phrases and the little words that lead them in.
QString withoutDayAndTime(const QString &text);

}  // namespace sarvel::agent_day_phrases
