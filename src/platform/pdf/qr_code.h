#pragma once

// A QR code as a square matrix of modules, encoded by libqrencode, and its
// drawing as filled squares (vector shapes, so a PDF keeps it sharp).

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace sarvel::platform::pdf {

class QrCode {
 public:
  enum class Level { low, medium, quartile, high };

  QrCode() = default;
  // The UTF-8 bytes of the text in byte mode, at the smallest version that
  // holds them; a null code when the text does not fit any version.
  static QrCode encode(const QString &text, Level level = Level::medium);

  bool isNull() const { return size_ == 0; }
  // Modules per side.
  int size() const { return size_; }
  bool isDark(int x, int y) const;
  bool operator==(const QrCode &) const = default;

  // The modules over the whole square of `area` (no quiet zone is added).
  void paint(QPainter &painter, const QRectF &area, const QColor &ink = Qt::black) const;

 private:
  int size_ = 0;
  std::vector<bool> modules_;
};

}  // namespace sarvel::platform::pdf
