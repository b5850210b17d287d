/*
 * Decides from free text whether a religion counts as Catholic and whether a funeral's texts
 * mention the last sacraments, by searching for word stems in lower case.
 */
#include "core/registers/pastoral_rules.h"

#include <QStringList>

namespace sarvel::registers {

QString defaultReligion() { return QStringLiteral("Rzymskokatolickie"); }

bool isCatholicReligion(const QString &stored) {
  QString n = stored.trimmed().toLower();
  if (n.isEmpty()) return true;
  // Removed before the prefix test, so "rz.-kat." becomes "rzkat" and "nie katolik" becomes
  // "niekatolik".
  n.remove(QLatin1Char('-')).remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
  // Churches with "katolick" in their names that are not in communion with Rome, and the negations.
  static const QStringList others{QStringLiteral("nie"), QStringLiteral("non"), QStringLiteral("staro"),
                                  QStringLiteral("polsko"), QStringLiteral("old"), QStringLiteral("mariaw")};
  // Must precede the stem search, since "starokatolickie" contains "katol" too.
  for (const QString &prefix : others)
    if (n.startsWith(prefix)) return false;
  return n.contains(QStringLiteral("katol")) || n.contains(QStringLiteral("cathol")) ||
         n.contains(QStringLiteral("cattol")) || n == QStringLiteral("rzkat") || n == QStringLiteral("grkat");
}

bool recordsLastSacraments(const QString &notes, const QString &cause, const QString &priest) {
  const QString n = notes.toLower();
  // Stems catch inflected forms, as "opatrzon" does "opatrzony". Cause and priest are searched for
  // "sakrament" only.
  for (const char *word : {"sakrament", "wiatyk", "namaszczen", "opatrzon"})
    if (n.contains(QString::fromUtf8(word))) return true;
  return cause.toLower().contains(QStringLiteral("sakrament")) || priest.toLower().contains(QStringLiteral("sakrament"));
}

}  // namespace sarvel::registers
