#pragma once

// A kind's payload written straight as JSON text, member by member, with the
// bytes the JSON library writes for the same values (kindjson::put): an import
// queues thousands of payloads and skips building a document for each.

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

namespace sarvel::registers::kindjson {

// `keyText` is the member's key as it is written, its comma included where
// it follows another member: `"id":`, `,"notes":`.
void appendMember(QString &out, QStringView keyText, const QString &value);
void appendMember(QString &out, QStringView keyText, const std::optional<QString> &value);
void appendMember(QString &out, QStringView keyText, const QDateTime &value);
void appendMember(QString &out, QStringView keyText, const std::optional<QDateTime> &value);
void appendMember(QString &out, QStringView keyText, bool value);
void appendMember(QString &out, QStringView keyText, qint64 value);
void appendMember(QString &out, QStringView keyText, const std::optional<qint64> &value);

}  // namespace sarvel::registers::kindjson
