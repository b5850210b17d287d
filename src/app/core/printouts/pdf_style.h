#pragma once

// The three looks a parish can choose for its printouts (margins, title
// sizes, running header and footer, colours). The parish configuration keeps
// the choice as a text; fromString reads it, whatever the user wrote.

#include <QColor>
#include <QString>
#include <cstddef>

namespace sarvel {

enum class PdfStyleType { classic, modern, minimalist };

// "PdfStyleType." and the member name.
QString toString(PdfStyleType type);

struct PdfStyle {
  PdfStyleType type = PdfStyleType::modern;
  QString name;
  QString description;
  qreal bodyFontSize = 11;
  qreal titleFontSize = 16;
  qreal headerFontSize = 13;
  qreal lineHeight = 1.4;
  qreal marginTop = 15;
  qreal marginBottom = 15;
  qreal marginLeft = 20;
  qreal marginRight = 20;
  bool showHeaderDivider = false;
  bool showHeader = true;
  bool showFooter = false;
  QString primaryColor;
  QString backgroundColor;
  QString accentColor;

  friend bool operator==(const PdfStyle &, const PdfStyle &) = default;

  static PdfStyle classic();
  static PdfStyle modern();
  static PdfStyle minimalist();
  // "classic"/"klasyczny", "modern"/"nowoczesny", "minimalist"/"minimalistyczny"
  // in any case; anything else (also with blanks around) is modern.
  static PdfStyle fromString(const QString &text);
  // The parish's stored preference; none or empty is modern.
  static PdfStyle forPreference(const QString *preference);
};

size_t qHash(const PdfStyle &style, size_t seed = 0);

// "#RRGGBB" (any case, every "#" removed) as a colour; any other length is black.
QColor hexToColor(const QString &text);

}  // namespace sarvel
