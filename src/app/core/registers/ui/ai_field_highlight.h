#pragma once

// Wraps a form field; while lit it draws a green rounded frame around it and
// a small badge at its top right (a sparkle and the badge text), fading in.

#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace sarvel {

class AiFieldHighlight : public QWidget {
  Q_OBJECT
 public:
  // "Uzupełniono z dyktowania" in the interface's language.
  static QString defaultBadge();
  // "Uzupełniono ze skanu": the badge of a field filled from a scanned record.
  static QString scanBadge();

  // While one lives, a field lit (a form taking a recognised record) says it came from a scan.
  class ScanFill {
   public:
    ScanFill();
    ~ScanFill();
    ScanFill(const ScanFill &) = delete;
    ScanFill &operator=(const ScanFill &) = delete;
  };

  explicit AiFieldHighlight(QWidget *child, const QString &badgeText = defaultBadge(), QWidget *parent = nullptr);

  void setLit(bool lit);
  bool isLit() const { return lit_; }
  QWidget *child() const { return child_; }
  QLabel *badge() const { return badge_; }

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void placeBadge();
  QWidget *child_;
  QLabel *badge_;
  QVariantAnimation *fade_;
  QString badgeText_;
  qreal opacity_ = 0;
  bool lit_ = false;
};

}  // namespace sarvel
