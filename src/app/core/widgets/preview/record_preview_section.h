#pragma once

// The building blocks of the record preview: a section of labelled fields,
// one field, a badge pill and the notes box.

#include <QFrame>
#include <functional>
#include <optional>
#include <vector>

#include "core/widgets/motion/motion.h"
#include "core/widgets/visuals/ui_icon.h"
#include "platform/system/time_source.h"

class QGridLayout;
class QLabel;

namespace sarvel {

// The accents of the parchment card: gold in the dark theme, navy in the light.
QColor recordPreviewAccent();

class RecordPreviewField : public QFrame {
  Q_OBJECT
 public:
  RecordPreviewField(const QString &label, std::optional<QString> value, UiIcon icon, bool copyable = false,
                     bool highlighted = false, QWidget *parent = nullptr);
  // The value as shown: trimmed, or "—" when absent or blank.
  QString shownValue() const { return shown_; }
  bool isTappable() const { return tappable_; }
  bool isEmptyValue() const { return empty_; }

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  QString shown_;
  bool empty_ = true;
  bool tappable_ = false;
};

class RecordPreviewNotes : public QFrame {
  Q_OBJECT
 public:
  RecordPreviewNotes(std::optional<QString> notes, const QString &heading, UiIcon icon, QWidget *parent = nullptr);
  QString shownText() const;

 private:
  QLabel *text_ = nullptr;
};

class RecordBadgePill : public QFrame {
  Q_OBJECT
 public:
  struct Params {
    QString label;
    UiIcon icon;
    QColor colour;
    std::function<void()> onTap;
    std::optional<QString> tooltip;
    bool busy = false;
  };
  explicit RecordBadgePill(Params params, QWidget *parent = nullptr);
  bool isTappable() const { return bool(params_.onTap); }
  bool busy() const { return params_.busy; }
  bool showsSyncSymbol() const { return syncSymbol_ != nullptr; }
  bool showsSpinner() const { return spinner_ != nullptr; }
  // The tooltip is up (after the pointer rested 300 ms).
  bool tooltipShown() const { return tooltipShown_; }

 protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  Params params_;
  QWidget *spinner_ = nullptr;
  QWidget *syncSymbol_ = nullptr;
  bool hovered_ = false;
  bool pressed_ = false;
  bool tooltipShown_ = false;
  platform::system::Timer tooltipTimer_;
};

class RecordPreviewSection : public QFrame {
  Q_OBJECT
 public:
  RecordPreviewSection(const QString &title, UiIcon icon, const QColor &accent, std::vector<QWidget *> fields,
                       int columns = 2, QWidget *parent = nullptr);
  bool isTwoColumns() const { return twoColumns_; }
  // Rows of the grid as laid out now (stacked: one per field).
  int rowCount() const;
  // Whether the last row has an empty right cell.
  bool lastRowHasEmptyCell() const;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void arrange(bool twoColumns);

  std::vector<QWidget *> fields_;
  int columns_;
  bool twoColumns_ = false;
  bool arranged_ = false;
  QWidget *grid_ = nullptr;
  QGridLayout *gridLayout_ = nullptr;
};

}  // namespace sarvel
