#include "core/utils/json_line.h"

namespace sarvel {
namespace {

void jsonLineAppendText(QString &out, QStringView text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += QLatin1Char('"');
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    switch (u) {
      case u'"': out += QLatin1String("\\\""); break;
      case u'\\': out += QLatin1String("\\\\"); break;
      case u'\b': out += QLatin1String("\\b"); break;
      case u'\f': out += QLatin1String("\\f"); break;
      case u'\n': out += QLatin1String("\\n"); break;
      case u'\r': out += QLatin1String("\\r"); break;
      case u'\t': out += QLatin1String("\\t"); break;
      default:
        if (u < 0x20) {
          out += QLatin1String("\\u00");
          out += QLatin1Char(kHex[u >> 4]);
          out += QLatin1Char(kHex[u & 0xf]);
        } else {
          out += c;
        }
    }
  }
  out += QLatin1Char('"');
}

void jsonLineAppendMember(QString &out, bool &first, const std::pair<const char *, QString> &member) {
  if (!first) out += QLatin1Char(',');
  first = false;
  jsonLineAppendText(out, QString::fromUtf8(member.first));
  out += QLatin1Char(':');
  jsonLineAppendText(out, member.second);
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
