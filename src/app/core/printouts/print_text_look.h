#pragma once

// A text of the printouts' document family (the bundled DejaVu faces), set
// one line of the font's own height; paragraphs set their spacing over it.

#include <QColor>

#include "platform/pdf/pdf_page.h"

namespace sarvel {

platform::pdf::TextLook printTextLook(qreal size, bool bold = false, QColor colour = Qt::black,
                                      Qt::Alignment align = Qt::AlignLeft, qreal letterSpacing = 0, int maxLines = 0);

}  // namespace sarvel
