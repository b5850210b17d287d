/*
 * Fills a text look from the arguments, with the font family taken from SafePdfFontHelper and the
 * line height fixed at 1.0, so callers cannot vary either here.
 */
#include "core/printouts/print_text_look.h"

#include "core/printouts/safe_pdf_font_helper.h"

namespace sarvel {

platform::pdf::TextLook printTextLook(qreal size, bool bold, QColor colour, Qt::Alignment align, qreal letterSpacing,
                                      int maxLines) {
  platform::pdf::TextLook l;
  l.family = SafePdfFontHelper::family();
  l.pointSize = size;
  l.bold = bold;
  l.colour = colour;
  l.align = align;
  l.letterSpacing = letterSpacing;
  l.maxLines = maxLines;
  l.lineHeight = 1.0;
  return l;
}

}  // namespace sarvel
