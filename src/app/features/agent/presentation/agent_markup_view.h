#pragma once

// The formatted text of an answer in one widget: every block of its mark-up
// is a text layout, laid out once per width, and the table rows' frames, the
// numbers' badges, the quotations' bar and the bullets are drawn around them.
// A label per block was most of what a bubble cost to make, polish and lay
// out. What it draws is kept as a picture until the text, its width or its
// selection changes, as a scrolling list repaints it often. The text is
// selectable with the mouse across blocks and copied with the keyboard or the
// context menu; it reads out as one static text.

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QPainter;

namespace sarvel {

class AgentMarkupView : public QWidget {
  Q_OBJECT
 public:
  explicit AgentMarkupView(const QString &content, QWidget *parent = nullptr);
  ~AgentMarkupView() override;

  // The text without its mark-up, a block a line and the cells of a row
  // apart by tabs: what is read out and what "select all" copies.
  QString plainText() const;
  QString selectedText() const;
  void selectAll();
  void setSelectable(bool on);
  bool isSelectable() const { return selectable_; }
  // Where the drawn parts lie at the present width, by the names the
  // widgets they stand for had: "agentTableRow", "agentTableCell",
  // "agentNumberBadge", "agentQuote".
  QList<QRect> parts(const QString &name) const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent *event) override;
  void changeEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

 private:
  struct Run;
  struct Block;
  // A place in the text: which run, and which character in it.
  struct Spot {
    int run = 0;
    int pos = 0;
    auto operator<=>(const Spot &) const = default;
  };
  void build();
  void ensureBuilt() const;
  void arrange(int width) const;
  // Lays the text out at the present width and draws it into the picture
  // the paints show, when it changed.
  void prepare();
  void draw(QPainter &p) const;
  // The drawing kept is out of date: drawn again at the next paint.
  void redraw();
  Spot spotAt(QPointF point) const;
  void copySelection(bool toPrimary) const;
  QString textBetween(Spot from, Spot to) const;

  QString content_;
  std::vector<Block> blocks_;
  std::vector<std::unique_ptr<Run>> runs_;  // in reading order
  mutable int arrangedWidth_ = -1;
  mutable int arrangedHeight_ = 0;
  // The text as last drawn, and whether it has changed since.
  QPixmap drawn_;
  mutable bool stale_ = true;
  Spot anchor_, cursor_;
  bool built_ = false;
  bool selecting_ = false;
  bool selectable_ = false;
};

}  // namespace sarvel
