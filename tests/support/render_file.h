#pragma once

// Renders of the screens, written as PNG files for a person to look at.
//
// QImage::save's PNG writer lets libpng try every row filter on every row and
// compress at zlib's default level: about 100 ms of CPU for a window's render,
// most of a shell case's time. A render is written here with no row filter at
// a low zlib level instead: the same pixels, a file of about the same size,
// a twentieth of the CPU.

#include <QImage>
#include <QString>

class QPixmap;
class QWidget;

namespace sarvel::test {

// Writes image to path as a PNG (RGB, or RGBA for an image with an alpha
// channel), whole and then renamed, so that a reader never sees half a file.
bool saveRenderPng(const QImage &image, const QString &path);
bool saveRenderPng(const QPixmap &pixmap, const QString &path);

// The widget's grab, written to path.
bool saveWidgetRender(QWidget *widget, const QString &path);

}  // namespace sarvel::test
