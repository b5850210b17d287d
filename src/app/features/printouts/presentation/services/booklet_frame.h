#pragma once

// The page frame of the booklets read in church: portrait A4 pages that the
// body flows over (a block that does not fit moves whole to the next page,
// none is dropped), the same running header on every page and a footer with
// the system line and "Strona n z N".

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/pdf/pdf_page.h"

namespace sarvel::booklet {

struct BookletBlock {
  platform::pdf::BoxPtr box;
  // Moves to the next page together with the block after it.
  bool keepWithNext = false;
};

struct BookletDocument {
  QByteArray bytes;
  int pages = 0;
};

// `header` is drawn at the top of every page within `headerHeight` points.
BookletDocument render(const QString &title, qreal margin, platform::pdf::BoxPtr header, qreal headerHeight,
                       const std::vector<BookletBlock> &body);

// The booklets' colours.
inline const QColor kDarkSlate = QColor(0x1E, 0x29, 0x3B);
inline const QColor kDarkerSlate = QColor(0x0F, 0x17, 0x2A);
inline const QColor kSlate = QColor(0x33, 0x41, 0x55);
inline const QColor kGrey75 = QColor(0x75, 0x75, 0x75);
inline const QColor kGrey61 = QColor(0x61, 0x61, 0x61);
inline const QColor kGrey9E = QColor(0x9E, 0x9E, 0x9E);
inline const QColor kPaleFill = QColor(0xF8, 0xFA, 0xFC);
inline const QColor kPaleBorder = QColor(0xCB, 0xD5, 0xE1);
inline const QColor kGroupFill = QColor(0xF1, 0xF5, 0xF9);
inline const QColor kGrid = QColor(0xE2, 0xE8, 0xF0);

platform::pdf::TextLook italic(qreal size, QColor colour = Qt::black, Qt::Alignment align = Qt::AlignLeft);
// The centred framed text of an empty booklet.
platform::pdf::BoxPtr emptyNotice(const QString &text);

}  // namespace sarvel::booklet
