#pragma once

// The round application emblem of dialog and page headers.

#include <QColor>
#include <QWidget>
#include <optional>

namespace sarvel {

class SarvelCircleLogo : public QWidget {
  Q_OBJECT
 public:
  SarvelCircleLogo(double diameter, std::optional<QColor> borderColor = std::nullopt, double borderWidth = 1.2,
                   QWidget *parent = nullptr);
  double diameter() const { return diameter_; }
  // The border as drawn: the given colour, else gold at 65 %.
  QColor effectiveBorderColor() const;
  // Which picture the emblem shows: the clean emblem, the full one, or none (church icon).
  static QString emblemAsset();

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  double diameter_;
  std::optional<QColor> borderColor_;
  double borderWidth_;
};

}  // namespace sarvel
