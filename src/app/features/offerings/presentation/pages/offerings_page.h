#pragma once

// "/offerings": the book of offerings of the current month with its
// dashboard (running totals, payment channels, purposes) and its list
// (search, source chips, purpose filter, counter, table), the form, undo
// and redo, the CSV export, template and import, the PDF report.

#include <QHash>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/widgets/lists/records_data_menu_button.h"
#include "features/offerings/domain/entities/offering.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QTableWidget;
class QTabWidget;
class QVBoxLayout;

namespace sarvel {
namespace platform::state {
class ProviderContainer;
class WidgetRef;
}

enum class OfferingSourceFilter { all, online, intentions, cash, synced };

// Online: card or BLIK, or a transfer with a payment reference.
bool offeringIsOnline(const OfferingEntity &offering);
// Linked to an intention, or described as one.
bool offeringIsIntention(const OfferingEntity &offering);
// "1 234,56 PLN".
QString offeringMoney(double amount);

class OfferingsPage : public QWidget {
  Q_OBJECT

 public:
  explicit OfferingsPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~OfferingsPage() override;

  // Opens the form for a new gift (or the given one); the figures are recomputed when it closes.
  // A new offering's form listens at once with dictate.
  void openForm(std::optional<OfferingEntity> edited = std::nullopt, bool dictate = false);
  void exportCsv();
  // The report of the month in the system print dialog.
  void printReport();
  void downloadTemplate();
  void importCsv();
  void scanOfferings();
  void clearFilters();
  // What the data menu's entry does.
  void runDataMenuAction(RecordsDataMenuAction action);
  // The book as a table (wide windows only) or as cards.
  void setTableMode(bool on);
  bool showsCards() const;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void refresh();
  void refreshDashboard();
  void refreshList();
  void fillCards(const QHash<QString, QString> &categoryNames, bool build);
  std::vector<OfferingEntity> filtered(const std::vector<OfferingEntity> &all) const;

  platform::state::ProviderContainer &container_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  QTabWidget *tabs_;
  QLabel *tiles_[4];
  QVBoxLayout *methodRows_;
  QVBoxLayout *categoryRows_;
  QLineEdit *search_;
  std::vector<QPushButton *> chips_;
  QComboBox *category_;
  QLabel *counter_;
  QTableWidget *table_;
  QWidget *empty_;
  QScrollArea *cards_;
  QWidget *cardsBody_;
  QToolButton *tableModeButton_;
  QToolButton *cardsModeButton_;
  bool tableMode_ = true;
  bool wideShown_ = true;
  QLabel *emptyTitle_;
  QPushButton *emptyAction_;
  OfferingSourceFilter source_ = OfferingSourceFilter::all;
  std::vector<OfferingEntity> shown_;
  // What the list was last made from.
  struct ListInputs {
    std::vector<OfferingEntity> all;
    QHash<QString, QString> categoryNames;
    QString needle;
    QString category;
    OfferingSourceFilter source;
    bool tableMode;
    bool wide;
    bool operator==(const ListInputs &) const = default;
  };
  std::optional<ListInputs> listFrom_;
  // The gifts and category names the table's rows hold.
  std::vector<OfferingEntity> tableRows_;
  QHash<QString, QString> tableNames_;
};

}  // namespace sarvel
