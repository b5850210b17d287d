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

namespace sarvel {

class SubscriberRow;
class EmptyStateView;

struct SubscriberGroupChip {
  QString key, pl, en, it, fr;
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

 private:
  void refresh();
  // Shows the filtered entries in the pooled rows: a row is made only when
  // more are needed than ever before, and a keystroke only rebinds texts.
  void rebuildList();
  SubscriberRow *rowAt(int slot);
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
  QLabel *statAll_ = nullptr;
  QLabel *statImported_ = nullptr;
  QLabel *statConsent_ = nullptr;
  QLabel *more_ = nullptr;
  int shownRows_ = 0;
  std::vector<MarketingSubscriber> lastList_;
  // Lower-cased name, e-mail and group of each entry of lastList_, made once
  // per change of the list rather than on every keystroke.
  std::vector<std::array<QString, 3>> searchKeys_;
  std::vector<SubscriberRow *> rows_;
  std::vector<QWidget *> dividers_;
  QPointer<EmptyStateView> emptyView_;
  int emptyKind_ = 0;
  bool built_ = false;
};

}  // namespace sarvel
