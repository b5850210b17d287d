/*
 * Supplies office words, some looked up by language and others fixed in Polish, and builds counted
 * subtitles through the Polish plural rule.
 */
#include "l10n/office_texts.h"

#include "l10n/catalogues.h"

namespace sarvel::office_texts {

QString chancery(const QString &lang) { return catalogueOf(lang).translate("OfficeTexts", "Kancelaria"); }

QString registerWord(const QString &lang) { return catalogueOf(lang).translate("OfficeTexts", "Rejestr"); }

QString offeringsBook() { return QString::fromUtf8("Księga ofiar"); }

QString familiesFile() { return QString::fromUtf8("Kartoteka rodzin"); }

QString parishOffice() { return QStringLiteral("Kancelaria Parafialna"); }

QString polishCountWord(qint64 count, const char *one, const char *few, const char *many) {
  const qint64 n = count < 0 ? -count : count;
  if (n == 1) return QString::fromUtf8(one);
  const qint64 tens = n % 100;
  const qint64 units = n % 10;
  // The last digit decides, except in the teens: 23 has units 3 and tens 23, giving `few`, while
  // 13 has tens 13 and gives `many`. 21 also gives `many`, as only exactly 1 is singular.
  if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return QString::fromUtf8(few);
  return QString::fromUtf8(many);
}

QString entriesWord(int count) { return polishCountWord(count, "wpis", "wpisy", "wpisów"); }

QString listSubtitle(const QString &listOf, int count) {
  return listOf + QStringLiteral(" (") + QString::number(count) + QLatin1Char(' ') + entriesWord(count) + QLatin1Char(')');
}

}  // namespace sarvel::office_texts
