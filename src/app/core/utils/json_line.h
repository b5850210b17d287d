#pragma once

// One flat JSON object of text values, written as the JSON library writes it
// (keys in the given order, the same escapes), without building a document:
// the import writes one such log line per record.

#include <QString>
#include <initializer_list>
#include <utility>

namespace sarvel {

// Appends `text` as a JSON string, quotes included, with the JSON library's escapes.
void appendJsonText(QString &out, QStringView text);
// Appends `prefix` as it stands (a key and its colon, say), then `text` as above.
void appendJsonText(QString &out, QStringView prefix, QStringView text);

QString flatJsonLine(std::initializer_list<std::pair<const char *, QString>> members);
// The first member, then the rest.
QString flatJsonLine(const std::pair<const char *, QString> &first,
                     std::initializer_list<std::pair<const char *, QString>> rest);

}  // namespace sarvel
