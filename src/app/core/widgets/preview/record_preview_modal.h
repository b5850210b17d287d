#pragma once

// The read-only parchment card in which every register shows one record
// before it is edited or printed: head with the emblem, the record symbol,
// title and badges; the sections in a scrolling body; the actions in the foot.

#include <QFrame>
#include <functional>
#include <optional>
#include <utility>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/widgets/visuals/ui_icon.h"

class QPushButton;

namespace sarvel {

class ModalRoute;

class RecordPreviewModal : public QFrame {
  Q_OBJECT
 public:
  struct Params {
    QString title;
    QString subtitle;
    UiIcon icon;
    QWidget *leading = nullptr;  // takes the icon's place
    QColor accent;
    std::vector<QWidget *> badges;
    std::vector<QWidget *> sections;
    std::function<void()> onPrimary;
    QString primaryLabel;
    UiIcon primaryIcon;
    std::function<void()> onPrint;
    std::optional<QString> printLabel;
    std::vector<QWidget *> extraActions;
    // (table, record id): a "Historia zmian" action opens the record's history.
    std::optional<std::pair<QString, QString>> history;
  };

  // narrow: the window is less than 600 wide.
  RecordPreviewModal(Params params, bool narrow, ModalRoute *route, QWidget *parent = nullptr);

  // Opens the card on the root navigator; completes when it is closed.
  static QCoro::Task<> show(QWidget *context, Params params);
  static ModalRoute *open(QWidget *context, Params params);
  // The title when none is given, by the localisation class.
  static QString defaultTitle();
  // The card's largest size in a window of this size.
  static QSize maxSizeFor(QSize window);

  bool isNarrow() const { return narrow_; }
  QString shownTitle() const { return title_; }

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  bool narrow_;
  QString title_;
  QWidget *head_ = nullptr;
  QWidget *foot_ = nullptr;
};

}  // namespace sarvel
