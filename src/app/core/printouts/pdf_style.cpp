/*
 * Builds the three print presets and finds one by enum value or by text. Both lookups end at
 * modern() when nothing else matches, so a caller gets a complete style for any input. The hash at
 * the end goes with the struct's own equality.
 */
#include "core/printouts/pdf_style.h"

#include <QHashFunctions>

namespace sarvel {

QString pdfStyleTypeName(PdfStyleType type) {
  switch (type) {
    case PdfStyleType::classic: return QStringLiteral("classic");
    case PdfStyleType::modern: return QStringLiteral("modern");
    case PdfStyleType::minimalist: return QStringLiteral("minimalist");
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return QStringLiteral("modern");
}

QString pdfStyleTypeText(PdfStyleType type) { return QStringLiteral("PdfStyleType.") + pdfStyleTypeName(type); }

PdfStyle PdfStyle::classic() {
  // The values are matched to PdfStyle's fields by position, so a field inserted or moved there
  // must be followed in all three presets. Here 12, 18, 14 are the body, title and heading sizes,
  // 1.2 the line height, 20, 20, 25, 25 the top, bottom, left and right margins, and the three
  // flags stand for ornaments, header and footer.
  return {PdfStyleType::classic, QStringLiteral("Klasyczny"), QStringLiteral("Tradycyjny styl z ozdobnymi elementami"),
          12, 18, 14, 1.2, 20, 20, 25, 25, true, true, true, QStringLiteral("#102C57"), QStringLiteral("#EADBC8"),
          QStringLiteral("#DAC0A3")};
}

PdfStyle PdfStyle::modern() {
  return {PdfStyleType::modern, QStringLiteral("Nowoczesny"), QStringLiteral("Czysty i minimalistyczny design"),
          11, 16, 13, 1.4, 15, 15, 20, 20, false, true, false, QStringLiteral("#102C57"), QStringLiteral("#FEFAF6"),
          QStringLiteral("#DAC0A3")};
}

PdfStyle PdfStyle::minimalist() {
  return {PdfStyleType::minimalist, QStringLiteral("Minimalistyczny"), QStringLiteral("Maksymalna prostota i czytelność"),
          10, 14, 12, 1.6, 10, 10, 15, 15, false, false, false, QStringLiteral("#000000"), QStringLiteral("#FFFFFF"),
          QStringLiteral("#666666")};
}

PdfStyle PdfStyle::ofType(PdfStyleType type) {
  switch (type) {
    case PdfStyleType::classic: return classic();
    case PdfStyleType::minimalist: return minimalist();
    case PdfStyleType::modern: break;
  }
  return modern();
}

PdfStyle PdfStyle::fromString(const QString &text) {
  // Lower-cased once, so "Klasyczny" and "CLASSIC" both match; the modern names need no test
  // because they fall through to the last return.
  const QString key = text.toLower();
  if (key == QLatin1String("classic") || key == QLatin1String("klasyczny")) return classic();
  if (key == QLatin1String("minimalist") || key == QLatin1String("minimalistyczny")) return minimalist();
  return modern();
}

size_t qHash(const PdfStyle &s, size_t seed) {
  // Takes in the same fields as the defaulted operator==, so equal styles hash alike and a changed
  // margin alone still alters the input.
  return qHashMulti(seed, int(s.type), s.name, s.description, s.bodyFontSize, s.titleFontSize, s.headingFontSize,
                    s.lineHeight, s.marginTop, s.marginBottom, s.marginLeft, s.marginRight, s.useDecorations,
                    s.showHeader, s.showFooter, s.primaryColor, s.backgroundColor, s.accentColor);
}

}  // namespace sarvel
