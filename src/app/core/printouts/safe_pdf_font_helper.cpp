/*
 * Gives fonts of one family name, found once and kept in a static; the bold and italic loaders
 * start from the regular font and set one flag.
 */
#include "core/printouts/safe_pdf_font_helper.h"

#include <algorithm>

#include "core/printouts/generate_sacrament_list_use_case.h"
#include "platform/pdf/pdf_layout.h"

namespace sarvel {

// The initialiser runs once even when several threads ask together. The oblique face is registered
// for loadItalicFont(), but the name returned is the regular face's.
QString SafePdfFontHelper::family() {
  static const QString name = [] {
    // The list generator registers the regular and bold faces.
    const QString regular = SacramentListPdfGenerator::fontFamily();
    platform::pdf::PdfLayout::registerFont(QStringLiteral(":/fonts/DejaVuSans-Oblique.ttf"));
    return regular;
  }();
  return name;
}

QFont SafePdfFontHelper::loadRegularFont(qreal pointSize) {
  QFont f(family());
  f.setPointSizeF(pointSize);
  return f;
}

QFont SafePdfFontHelper::loadBoldFont(qreal pointSize) {
  QFont f = loadRegularFont(pointSize);
  f.setBold(true);
  return f;
}

QFont SafePdfFontHelper::loadItalicFont(qreal pointSize) {
  QFont f = loadRegularFont(pointSize);
  f.setItalic(true);
  return f;
}

QFont SafePdfFontHelper::atPoints(qreal points, bool bold, qreal pt, const QString &family) {
  QFont f(family);
  // The size is cut to whole pixels: 9 points at 2.5 units give 22.5, so 22. The floor of 1 is
  // there because Qt rejects a pixel size of zero.
  f.setPixelSize(std::max(1, int(points * pt)));
  f.setBold(bold);
  return f;
}

}  // namespace sarvel
