#pragma once

// The document fonts of the printouts: the bundled DejaVu Sans faces
// (regular, bold, oblique; Polish glyphs, embedded in the PDF). Registered
// once on first use, on the thread that first asks (call it on the UI thread
// before drawing elsewhere); when a face cannot be registered the family of
// the system's DejaVu Sans stands in, so none of them fails.

#include <QFont>
#include <QString>

namespace sarvel {

class SafePdfFontHelper {
 public:
  static QString family();
  static QFont loadRegularFont(qreal pointSize = 10);
  static QFont loadBoldFont(qreal pointSize = 10);
  static QFont loadItalicFont(qreal pointSize = 10);
  // A font of `family` at `points` on a page whose point is `pt` device units.
  static QFont atPoints(qreal points, bool bold, qreal pt, const QString &family);
};

}  // namespace sarvel
