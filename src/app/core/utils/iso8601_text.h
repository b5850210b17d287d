#pragma once

// The ISO 8601 text of register records, their back-end rows and their CSV
// files: "yyyy-MM-ddTHH:mm:ss.zzz", with "Z" only for a date-time held in UTC.
// A local date-time is written as held, without an offset; reading gives UTC
// for a text with a zone designator and local time for one without.

#include <QDateTime>
#include <QString>
#include <optional>

namespace sarvel {

QString toIso8601Text(const QDateTime &value);
// The same text appended to `out` (nothing for an invalid value).
void appendIso8601Text(QString &out, const QDateTime &value);
// None for an empty or unreadable text. Accepts a date alone, a blank in
// place of the "T", any number of fraction digits and "Z" or "+hh:mm".
std::optional<QDateTime> parseIso8601Text(const QString &text);

}  // namespace sarvel
