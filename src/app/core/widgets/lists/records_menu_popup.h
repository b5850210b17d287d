#pragma once

// The popup menu of the register list controls: rows of an icon and a text,
// 48 high, with dividers, anchored under the control that opened it. It only
// reports the key of the chosen entry; closing it without a choice reports nothing.

#include <QColor>
#include <QMenu>
#include <functional>
#include <optional>
#include <vector>

#include "core/widgets/visuals/ui_icon.h"

namespace sarvel {

struct RecordsMenuEntry {
  QString key;
  QString text;
  UiIcon icon;
  std::optional<QColor> colour;  // icon (and text, when textInColour) colour; the primary colour otherwise
  bool dividerBefore = false;
  bool textInColour = false;
};

class RecordsMenuPopup : public QMenu {
  Q_OBJECT
 public:
  RecordsMenuPopup(const std::vector<RecordsMenuEntry> &entries, std::function<void(const QString &key)> onChosen,
                   QWidget *parent = nullptr);
  // Opens under the anchor's rectangle and deletes itself when closed.
  static RecordsMenuPopup *open(QWidget *anchor, const std::vector<RecordsMenuEntry> &entries,
                                std::function<void(const QString &key)> onChosen);
  // The keys in order; empty strings for dividers.
  QStringList layoutKeys() const;
  // Chooses an entry as a click on its row would.
  void choose(const QString &key);
};

}  // namespace sarvel
