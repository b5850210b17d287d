#pragma once

// The recipients of the parish newsletter: search and group filter, adding,
// editing and removing a recipient, a test send, the import of addresses
// found in the families register and the CSV copy of the whole list.

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

#include "features/marketing/domain/entities/marketing_campaign.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLineEdit;
class QVBoxLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;

namespace sarvel {

class SubscriberRow;
class SubscriberRowsCanvas;
class EmptyStateView;

// A group: its key, its Polish label (the catalogue's source) and the English
// word a stored entry's group may hold instead.
struct SubscriberGroupChip {
  const char *key, *pl, *en;
};

class MarketingSubscribersTab : public QWidget {
  Q_OBJECT
 public:
  explicit MarketingSubscribersTab(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  static const std::vector<SubscriberGroupChip> &groups();
  static QString groupLabel(const QString &languageCode, const SubscriberGroupChip &group);
  // The entries the query and the group chip show, in list order.
  static std::vector<MarketingSubscriber> filtered(const std::vector<MarketingSubscriber> &all, const QString &query,
                                                   const QString &groupKey);
  // The whole list as CSV text, every cell through the formula guard.
  static QString csvText(const std::vector<MarketingSubscriber> &all);

  void setGroup(const QString &key);
  QLineEdit *searchField() const { return search_; }
  int shownRows() const { return shownRows_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void refresh();
  // Filters on a keystroke: the canvas takes the height of every entry
  // shown, and only the rows in view are bound (placeRows).
  void rebuildList();
  // Binds and places the pooled rows over the entries the scroll area's
  // viewport shows; a row is made only when more are in view than ever
  // before, so the pool stays the size of the viewport.
  void placeRows();
  SubscriberRow *makeRow();
  void showAddSubscriberDialog();
  void showEditSubscriberDialog(const MarketingSubscriber &entry);
  void handleDeleteSubscriber(const MarketingSubscriber &entry);
  void handleSendTest(const QString &email);
  void handleImportFromParishioners();
  void exportCsv();

  platform::state::WidgetRef ref_;
  QString searchQuery_;
  QString selectedGroup_ = QStringLiteral("all");
  QLineEdit *search_ = nullptr;
  QHBoxLayout *chips_ = nullptr;
  QVBoxLayout *list_ = nullptr;
  QScrollArea *scroll_ = nullptr;
  SubscriberRowsCanvas *canvas_ = nullptr;
  QLabel *statAll_ = nullptr;
  QLabel *statImported_ = nullptr;
  QLabel *statConsent_ = nullptr;
  int shownRows_ = 0;
  std::vector<MarketingSubscriber> lastList_;
  // Lower-cased name, e-mail and group of each entry of lastList_, made once
  // per change of the list rather than on every keystroke.
  std::vector<std::array<QString, 3>> searchKeys_;
  // Positions in lastList_ of the entries the filter shows, in list order.
  std::vector<int> shown_;
  std::vector<SubscriberRow *> rows_;
  // Every row has the same height; the canvas leaves a divider between two.
  int rowHeight_ = 0;
  QString sourceWord_, todayWord_;
  QPointer<EmptyStateView> emptyView_;
  int emptyKind_ = 0;
  bool built_ = false;
};

}  // namespace sarvel
