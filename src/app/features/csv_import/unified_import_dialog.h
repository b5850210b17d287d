#pragma once

// The progress dialog of a CSV import: the phase (reading, inserting, done),
// the percentage and the record counter. The import run rebuilds it whenever
// its progress changes and closes it itself; it has no buttons.

#include <QFrame>
#include <optional>

#include "core/widgets/motion/motion.h"
#include "features/csv_import/import_dialog_model.h"

class QLabel;
class QGraphicsOpacityEffect;

namespace sarvel {

class ImportProgressBar;
class StatusIcon;

class UnifiedImportDialog : public QFrame {
  Q_OBJECT

 public:
  struct Params {
    double progress = 0;
    int processed = 0;
    int total = 0;
    QString registerName;
    std::optional<QString> statusMessage;
  };

  explicit UnifiedImportDialog(Params params, QWidget *parent = nullptr);
  // Rebuilds the dialog for new progress.
  void setParams(Params params);
  const Params &params() const { return params_; }
  ImportProgressView::Phase phase() const { return ImportProgressView::phase(params_.processed, params_.total); }
  // The "do not close" line's opacity, 1 until done.
  double noticeOpacity() const { return noticeFade_.value(); }
  ImportProgressBar *bar() const { return bar_; }

 private:
  void rebuild(bool animate);

  Params params_;
  QString lang_;
  StatusIcon *status_ = nullptr;
  QLabel *title_ = nullptr;
  QLabel *subtitle_ = nullptr;
  ImportProgressBar *bar_ = nullptr;
  QLabel *percent_ = nullptr;
  QLabel *counter_ = nullptr;
  QLabel *notice_ = nullptr;
  QGraphicsOpacityEffect *noticeEffect_ = nullptr;
  std::optional<ImportProgressView::Phase> shownPhase_;
  Tween noticeFade_{1.0};
};

// The bar: indeterminate while reading, else the value animating to its target.
class ImportProgressBar : public QWidget {
  Q_OBJECT

 public:
  explicit ImportProgressBar(QWidget *parent = nullptr);
  void setState(bool indeterminate, double value, const QColor &colour, bool animate);
  bool indeterminate() const { return indeterminate_; }
  double value() const { return value_.value(); }
  QColor colour() const { return colour_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  bool indeterminate_ = true;
  QColor colour_;
  Tween value_{0.0};
  Ticker ticker_;
  qint64 elapsed_ = 0;
};

}  // namespace sarvel
