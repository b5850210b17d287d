#pragma once

// The search palette: a search field, category chips, the results and the
// key hints, floating over the current page.

#include <QFrame>
#include <QPointer>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/spotlight/domain/models/spotlight_item.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace sarvel {

namespace platform::state {
class ProviderContainer;
class WidgetRef;
}  // namespace platform::state

class ModalRoute;

class SpotlightDialog : public QFrame {
  Q_OBJECT
 public:
  SpotlightDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *actionContext,
                  QWidget *parent = nullptr);
  ~SpotlightDialog() override;

  int selectedIndex() const { return selectedIndex_; }
  const std::vector<SpotlightItem> &shownResults() const { return results_; }

  // The next category of the Tab cycle: all, then every category in order.
  static std::optional<SpotlightCategory> nextCategory(std::optional<SpotlightCategory> current);
  // 680 by at most 560, kept 16 from the window's sides and 32 from its top and bottom.
  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void onQueryChanged(const QString &text);
  void onCategorySelected(std::optional<SpotlightCategory> category);
  void refresh();
  void rebuildResults();
  void markSelection();
  void executeItem(const SpotlightItem &item);
  bool handleKey(int key);

  platform::state::ProviderContainer &container_;
  QPointer<ModalRoute> route_;
  QPointer<QWidget> actionContext_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  QLineEdit *field_ = nullptr;
  QToolButton *clear_ = nullptr;
  QLabel *keyCap_ = nullptr;
  QStackedWidget *body_ = nullptr;
  QLabel *error_ = nullptr;
  QWidget *categoryBar_ = nullptr;
  std::vector<QPushButton *> chips_;
  QListWidget *list_ = nullptr;
  QWidget *empty_ = nullptr;
  std::vector<SpotlightItem> results_;
  int selectedIndex_ = 0;
};

// Opens the palette and completes when it closes.
QCoro::Task<> showSarvelSpotlight(QWidget *context, platform::state::ProviderContainer &container);

}  // namespace sarvel
