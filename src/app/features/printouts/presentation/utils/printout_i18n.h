#pragma once

// The texts every document shares, in its language ("pl", "la", "en", "fr",
// "it"; any other code prints Polish): titles, field labels with the Latin
// line under them, the place-and-date caption, the priest's role under the
// signature, the empty-notes text, the generated-by footer and the values
// a document prints when its record holds none. The language always comes
// with the call: two documents made at once in two languages never mix.

#include <QString>
#include <QStringList>

namespace sarvel {

class ParishConfiguration;

class PrintoutI18n {
 public:
  // "pl" returns the title as given; otherwise the translation of the longest
  // key that equals the title or stands in it as whole words (both in capitals),
  // else the title as given.
  static QString getTitle(const QString &title, const QString &lang);
  static QString getFieldLabel(const QString &label, const QString &lang);
  static QString getFieldSubLabel(const QString &label, const QString &subLabel, const QString &lang);
  static QString getPlaceAndDateLabel(const QString &lang);
  // The role itself unless absent, blank or the Polish default caption.
  static QString getPriestRoleLabel(const QString *role, const QString &lang);
  static QString getEmptyNotesText(const QString &lang);
  // The generated-by line, " • " and the product's web address.
  static QString getOfficialFooter(const QString &lang);
  static QString formatCityAndDate(const QString &city, const QString &date, const QString &lang);

  // Every fixed text of the tables in every language (for the glyph check of the fonts).
  static QStringList allTexts();
};

// What a document prints where its record holds nothing; printed only where
// the document asks for it.
class DocumentDefaults {
 public:
  static QString religion(const QString &lang);
  static QString placeHolderCity() { return QStringLiteral("Miejscowość"); }
  static QString noName() { return QStringLiteral("—"); }
  static QString noValue() { return QStringLiteral("-"); }
  // The writing line of a value filled in by hand.
  static QString writingLine(int dots) { return QString(dots, QLatin1Char('.')); }
};

class PrintoutFormatter {
 public:
  // Street, ", ", postal code and city; parts that are blank are left out.
  static QString formatParishAddress(const ParishConfiguration &configuration);
  // "Tel: ", "Email: ", "www: " items joined with " • ".
  static QString formatParishContacts(const ParishConfiguration &configuration);
};

}  // namespace sarvel
