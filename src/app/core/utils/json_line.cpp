#include "core/utils/json_line.h"

#include <cstring>

namespace sarvel {

void appendJsonText(QString &out, QStringView text) { appendJsonText(out, QStringView(), text); }

void appendJsonText(QString &out, QStringView prefix, QStringView text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto plain = [](char16_t u) { return u >= 0x20 && u != u'"' && u != u'\\' && !QChar::isSurrogate(u); };
  const QChar *p = text.data();
  const qsizetype n = text.size();
  qsizetype first = 0;
  while (first < n && plain(p[first].unicode())) ++first;
  if (first == n) {
    // Nothing to escape, as in most texts: what goes before, the quotes
    // and the text in one write.
    const qsizetype at = out.size();
    const qsizetype k = prefix.size();
    out.resize(at + k + n + 2);
    QChar *d = out.data() + at;
    if (k) std::memcpy(d, prefix.data(), std::size_t(k) * sizeof(QChar));
    d[k] = QLatin1Char('"');
    if (n) std::memcpy(d + k + 1, p, std::size_t(n) * sizeof(QChar));
    d[k + n + 1] = QLatin1Char('"');
    return;
  }
  out.append(prefix);
  out += QLatin1Char('"');
  qsizetype run = 0;  // start of the characters not yet written
  for (qsizetype i = first; i < n; ++i) {
    const char16_t u = p[i].unicode();
    if (plain(u)) continue;
    if (QChar::isHighSurrogate(u) && i + 1 < n && p[i + 1].isLowSurrogate()) {
      ++i;
      continue;
    }
    // Runs of plain characters are written at once.
    out.append(p + run, i - run);
    run = i + 1;
    switch (u) {
      case u'"': out += QLatin1String("\\\""); break;
      case u'\\': out += QLatin1String("\\\\"); break;
      case u'\b': out += QLatin1String("\\b"); break;
      case u'\f': out += QLatin1String("\\f"); break;
      case u'\n': out += QLatin1String("\\n"); break;
      case u'\r': out += QLatin1String("\\r"); break;
      case u'\t': out += QLatin1String("\\t"); break;
      default:
        // Half of a pair: '?', as the UTF-8 form of the text (toUtf8) writes it.
        if (QChar::isSurrogate(u)) {
          out += QLatin1Char('?');
          break;
        }
        out += QLatin1String("\\u00");
        out += QLatin1Char(kHex[u >> 4]);
        out += QLatin1Char(kHex[u & 0xf]);
    }
  }
  out.append(p + run, n - run);
  out += QLatin1Char('"');
}

namespace {

void jsonLineAppendMember(QString &out, bool &first, const std::pair<const char *, QString> &member) {
  if (!first) out += QLatin1Char(',');
  first = false;
  // Keys are the program's ASCII names: written as they are unless one needs an escape.
  const QLatin1String key(member.first);
  bool plain = true;
  for (const char c : key) plain = plain && c >= 0x20 && c != '"' && c != '\\' && static_cast<unsigned char>(c) < 0x80;
  if (plain) {
    out += QLatin1Char('"');
    out += key;
    out += QLatin1Char('"');
  } else {
    appendJsonText(out, QString::fromUtf8(member.first));
  }
  out += QLatin1Char(':');
  appendJsonText(out, member.second);
}

}  // namespace

QString flatJsonLine(std::initializer_list<std::pair<const char *, QString>> members) {
  QString out;
  out.reserve(160);
  out += QLatin1Char('{');
  bool first = true;
  for (const auto &member : members) jsonLineAppendMember(out, first, member);
  out += QLatin1Char('}');
  return out;
}

QString flatJsonLine(const std::pair<const char *, QString> &firstMember,
                     std::initializer_list<std::pair<const char *, QString>> rest) {
  QString out;
  out.reserve(160);
  out += QLatin1Char('{');
  bool first = true;
  jsonLineAppendMember(out, first, firstMember);
  for (const auto &member : rest) jsonLineAppendMember(out, first, member);
  out += QLatin1Char('}');
  return out;
}

}  // namespace sarvel
