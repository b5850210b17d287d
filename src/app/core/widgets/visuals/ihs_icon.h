#pragma once

// The painted IHS monogram that stands for first communion.

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <optional>

namespace sarvel {

class IhsIcon : public QWidget {
  Q_OBJECT
 public:
  // An ancestor widget sets this property (a QColor) to give the icons inside it their colour.
  static inline const char *kIconColorProperty = "iconThemeColor";

  explicit IhsIcon(double size, std::optional<QColor> color = std::nullopt, QWidget *parent = nullptr);
  // The given colour, else the ambient icon colour, else the theme's icon or primary colour.
  QColor effectiveColor() const;
  // Draws the monogram's strokes into a w x h box.
  static void paintMonogram(QPainter &p, double w, double h, const QColor &color);

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  double size_;
  std::optional<QColor> color_;
  QPixmap cache_;
  QColor cachedColor_;
};

}  // namespace sarvel
