#pragma once

// A kind's payload written straight as JSON text, member by member, with the
// bytes the JSON library writes for the same values (kindjson::put): an import
// queues thousands of payloads and skips building a document for each.

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <optional>

namespace sarvel::registers::kindjson {

// `"key":` after a comma unless it is the object's first member.
void appendKey(QString &out, QLatin1String key);

void appendMember(QString &out, QLatin1String key, const QString &value);
void appendMember(QString &out, QLatin1String key, const std::optional<QString> &value);
void appendMember(QString &out, QLatin1String key, const QDateTime &value);
void appendMember(QString &out, QLatin1String key, const std::optional<QDateTime> &value);
void appendMember(QString &out, QLatin1String key, bool value);
void appendMember(QString &out, QLatin1String key, qint64 value);
void appendMember(QString &out, QLatin1String key, const std::optional<qint64> &value);

}  // namespace sarvel::registers::kindjson
