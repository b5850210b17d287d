#pragma once

// The print style of a document: sizes, margins, ornaments and colours, in
// three presets. A document is laid out in the style the user chose in the
// preview, the parish's preference when none was chosen.

#include <QString>
#include <QtGlobal>

namespace sarvel {

enum class PdfStyleType { classic, modern, minimalist };

// "classic", "modern", "minimalist".
QString pdfStyleTypeName(PdfStyleType type);
// "PdfStyleType." and the value's name.
QString pdfStyleTypeText(PdfStyleType type);

struct PdfStyle {
  PdfStyleType type = PdfStyleType::modern;
  QString name;
  QString description;
  double bodyFontSize = 11;
  double titleFontSize = 16;
  double headingFontSize = 13;
  double lineHeight = 1.4;
  double marginTop = 15;
  double marginBottom = 15;
  double marginLeft = 20;
  double marginRight = 20;
  bool useDecorations = false;
  bool showHeader = true;
  bool showFooter = false;
  QString primaryColor;
  QString backgroundColor;
  QString accentColor;

  bool operator==(const PdfStyle &) const = default;

  static PdfStyle classic();
  static PdfStyle modern();
  static PdfStyle minimalist();
  static PdfStyle ofType(PdfStyleType type);
  // "classic"/"klasyczny", "modern"/"nowoczesny", "minimalist"/"minimalistyczny"
  // in any case; anything else is the modern preset.
  static PdfStyle fromString(const QString &text);
};

size_t qHash(const PdfStyle &style, size_t seed = 0);

}  // namespace sarvel
