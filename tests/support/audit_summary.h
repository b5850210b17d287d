#pragma once

// The register's summary members of the audit values in a text (each JSON
// object in it cut before its first column key, a key with "_"): the
// summary a test states, without the record's columns that follow it.

#include <QString>

#include "platform/json/json.h"

namespace sarvel::test {

inline QString auditSummary(const QString &text) {
  QString out;
  qsizetype i = 0;
  while (i < text.size()) {
    const qsizetype open = text.indexOf(QStringLiteral("{\""), i);
    if (open < 0) {
      out += text.mid(i);
      break;
    }
    qsizetype end = open;
    bool quoted = false;
    int depth = 0;
    for (; end < text.size(); ++end) {
      const QChar c = text[end];
      if (quoted) {
        if (c == u'\\') ++end;
        else if (c == u'"') quoted = false;
      } else if (c == u'"') {
        quoted = true;
      } else if (c == u'{') {
        ++depth;
      } else if (c == u'}' && --depth == 0) {
        break;
      }
    }
    out += text.mid(i, open - i);
    const QString object = text.mid(open, end - open + 1);
    const auto parsed = json::tryParse(object.toUtf8());
    if (!parsed || !parsed->is_object()) {
      out += object;
    } else {
      Json kept = Json::object();
      for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        if (it.key().find('_') != std::string::npos) break;
        kept[it.key()] = it.value();
      }
      out += json::dump(kept);
    }
    i = end + 1;
  }
  return out;
}

inline QStringList auditSummaries(const QStringList &texts) {
  QStringList out;
  for (const auto &t : texts) out << auditSummary(t);
  return out;
}

}  // namespace sarvel::test
