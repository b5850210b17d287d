#pragma once

// The printed parish card of one household: an A4 form with the head table,
// the wife and the husband, six rows of children, the annotations with the
// visit date, two rows of other residents and a footer line; one page per
// couple. It reads a map of plain values, so that it knows no entity.

#include <QColor>
#include <QVariantMap>

#include "core/printouts/pdf_style.h"
#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

class FamilyParishCardGenerator {
 public:
  // Throws std::runtime_error for a value of a wrong kind or a colour that is
  // not six hexadecimal digits.
  static GeneratedDocument generate(const QVariantMap &card, const PdfStyle &style);
  // The title colour: six hexadecimal digits after every "#" is removed,
  // black for any other length.
  static QColor titleColour(const QString &hex);
  // The mark under annotations that do not fit their box.
  static QString notesCutMark() { return QStringLiteral("[…] dalsza część uwag nie mieści się na karcie"); }
};

// The printouts' own failure text around an error of the generator.
QString familyCardGenerationErrorText(const QString &error);

}  // namespace sarvel
