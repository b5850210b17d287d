#pragma once

// The fixed texts of the register pages in four languages, chosen by the
// language code of the current locale ("en", "it", "fr", else Polish).

#include <QLocale>
#include <QString>
#include <QStringList>

namespace sarvel {

class ZizovoruzI18n {
 public:
  // The page kinds (not the register kinds of the act-number rules).
  enum class SacramentType { baptisms, confirmations, marriages, funerals, firstCommunions, families };

  static QString title(const QLocale &locale, SacramentType type);
  static QString subtitle(const QLocale &locale, SacramentType type);
  static QString addLabel(const QLocale &locale, SacramentType type);
  static QString filterLabel(const QLocale &locale);
  static QString searchHint(const QLocale &locale);
  static QString dictateLabel(const QLocale &locale);
  static QString dictateTooltip(const QLocale &locale);
  static QString printLabel(const QLocale &locale);
  static QString showAllLabel(const QLocale &locale);
  static QString sortLabel(const QLocale &locale);
  static QString sortTooltip(const QLocale &locale);
  static QString presetAll(const QLocale &locale);
  static QString presetMissingActNo(const QLocale &locale);
  static QString presetHasNotes(const QLocale &locale);
  static QString presetNoNotes(const QLocale &locale);
  static QString presetNoBirthPlace(const QLocale &locale);
  static QString presetHasWitness(const QLocale &locale);
  static QString presetHasPatronName(const QLocale &locale);
  static QString presetHasSchool(const QLocale &locale);
  static QString presetThisYear(const QLocale &locale);
  static QString presetNoBurialPlace(const QLocale &locale);
  static QString emptyTitle(const QLocale &locale, SacramentType type, bool filtered);
  static QString emptyMessage(const QLocale &locale, bool filtered);
  static QStringList tableHeaders(const QLocale &locale, SacramentType type, bool compact);
  // The lower-case language code the texts are chosen by.
  static QString langOf(const QLocale &locale);
};

}  // namespace sarvel
