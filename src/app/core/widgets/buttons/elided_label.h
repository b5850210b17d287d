#pragma once

// A word-wrapped label cut to a number of lines, the last ending in an
// ellipsis when the text is longer.

#include <QLabel>
#include <optional>

namespace sarvel {

class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  ElidedLabel(const QString &text, int maxLines, QWidget *parent = nullptr);

  void setFullText(const QString &text);
  // Drawn in this colour whatever the style sheet says.
  void setTextColour(const QColor &colour);
  QColor textColour() const;
  QString fullText() const { return full_; }
  int maxLines() const { return maxLines_; }
  // The lines shown at the current width.
  QStringList visibleLines() const;
  bool isElided() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QStringList linesFor(int width, bool *elided = nullptr) const;

  QString full_;
  int maxLines_;
  std::optional<QColor> colour_;
};

}  // namespace sarvel
