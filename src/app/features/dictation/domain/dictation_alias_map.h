/*
 * Fills related keys of one dictated field map from each other. The map is held by reference, so a
 * write changes the caller's map at once and later rules see it, which makes their order matter.
 * fill, fillEach and mutual leave a present value alone, while set and writeFirst overwrite it.
 */
#pragma once

// A dictated field map seen as aliases: the general rules and a kind's own
// rules fill one key from another through it.

#include <QRegularExpression>

#include "features/dictation/domain/dictation_parser_service.h"

namespace sarvel::dictation {

struct AliasMap {
  DictationFields &f;

  bool has(const char *k) const { return dictation::present(f, QString::fromLatin1(k)); }
  bool has(const QString &k) const { return dictation::present(f, k); }
  QVariant get(const char *k) const { return f.value(QString::fromLatin1(k)); }
  QString str(const char *k) const { return text(f, QString::fromLatin1(k)); }
  void set(const char *k, const QVariant &v) { f.insert(QString::fromLatin1(k), v); }

  // A gets B's value when A is absent and B present.
  void fill(const char *a, const char *b) {
    if (!has(a) && has(b)) set(a, get(b));
  }
  void fill(const QString &a, const QString &b) {
    if (!has(a) && has(b)) f.insert(a, f.value(b));
  }
  void fillEach(std::initializer_list<const char *> targets, const char *from) {
    for (const char *t : targets) fill(t, from);
  }
  // Two present values that differ both stay as they are.
  void mutual(const char *a, const char *b) {
    if (has(a) && !has(b)) set(b, get(a));
    else if (has(b) && !has(a)) set(a, get(b));
  }
  std::optional<QVariant> firstPresent(std::initializer_list<const char *> keys) const {
    for (const char *k : keys)
      if (has(k)) return get(k);
    return std::nullopt;
  }
  // The order of `from` is the precedence: the first present value also replaces differing values
  // in the targets.
  void writeFirst(std::initializer_list<const char *> from, std::initializer_list<const char *> into) {
    if (const auto v = firstPresent(from))
      for (const char *k : into) set(k, *v);
  }
  // The first word is the given name and the rest the family name: "Anna Maria Lis" gives "Anna"
  // and "Maria Lis". The join the other way needs the full name to be absent.
  void splitPerson(const char *full, const char *first, const char *last) {
    static const QRegularExpression ws(QStringLiteral("\\s+"));
    if (has(full) && !has(first)) {
      const QStringList words = str(full).trimmed().split(ws, Qt::SkipEmptyParts);
      set(first, words.value(0));
      if (words.size() >= 2 && !has(last)) set(last, words.mid(1).join(QLatin1Char(' ')));
    } else if (has(first) && !has(full)) {
      set(full, has(last) ? str(first) + QLatin1Char(' ') + str(last) : str(first));
    }
  }
};

}  // namespace sarvel::dictation
