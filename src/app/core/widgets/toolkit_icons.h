#pragma once

// The symbols of the shared record widgets, drawn with the painter on a
// 24-unit grid so that no icon font or image set is needed.

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QPainter;
class QRectF;

namespace sarvel {

enum class ToolkitIcon {
  undo, redo, info, checkCircle, check, errorCircle, warning, copy, shield, download, upload, print, edit, eye,
  moreVert, trash, sync, scanner, table, cloudUpload, question, close, document, expandMore, expandLess
};

void paintToolkitIcon(QPainter &painter, ToolkitIcon icon, const QRectF &rect, const QColor &color);
QPixmap toolkitPixmap(ToolkitIcon icon, int size, const QColor &color, qreal devicePixelRatio = 1.0);
QIcon toolkitIcon(ToolkitIcon icon, int size, const QColor &color);

}  // namespace sarvel
