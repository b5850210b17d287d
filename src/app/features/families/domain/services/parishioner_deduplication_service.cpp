#include "features/families/domain/services/parishioner_deduplication_service.h"

#include <array>
#include <utility>

namespace sarvel {

QString ParishionerDeduplicationService::polishPhoneticEncode(const QString &name) {
  if (name.trimmed().isEmpty()) return {};
  QString s = name.trimmed().toLower();
  // In this order: the soft syllables become their accented letters before
  // the accented letters are made plain.
  static const std::array<std::pair<const char16_t *, const char16_t *>, 16> replacements{{
      {u"rz", u"ż"}, {u"ch", u"h"}, {u"ó", u"u"}, {u"é", u"e"}, {u"si", u"ś"}, {u"ci", u"ć"},
      {u"zi", u"ź"}, {u"ni", u"ń"}, {u"ą", u"a"}, {u"ę", u"e"}, {u"ł", u"l"}, {u"ś", u"s"},
      {u"ć", u"c"},  {u"ź", u"z"},  {u"ż", u"z"}, {u"ń", u"n"},
  }};
  for (const auto &[from, to] : replacements) s.replace(QString::fromUtf16(from), QString::fromUtf16(to));
  QString out;
  out.reserve(s.size());
  for (const QChar c : s)
    if (out.isEmpty() || out.back() != c) out.append(c);
  return out;
}

}  // namespace sarvel
