#pragma once

// The page of "/families": the households of the active parish with their
// search, sort, presets, selection and bulk deletion, the add and edit
// dialogs, the preview, and the CSV export, template and import.

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/widgets/lists/saved_view_preset.h"
#include "features/families/domain/entities/family.h"
#include "features/families/presentation/pages/families_list_body.h"

class QComboBox;
class QLineEdit;

namespace sarvel::platform::state {
class ProviderContainer;
class WidgetRef;
}  // namespace sarvel::platform::state

namespace sarvel {

class RecordsBulkActionsBar;
struct FamilyState;
class SacramentDataTable;
class SacramentListPageTemplate;
class SavedViewsFilterBar;

class FamiliesListPage : public QWidget {
  Q_OBJECT
 public:
  explicit FamiliesListPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~FamiliesListPage() override;

  // The page's parish: the active one, "test_parish" under the test runner.
  QString parishId() const;
  // The name the exported files are named after, as the registers' are.
  std::optional<QString> parishName() const;
  // The shown households in their order, copied from the list state when first asked for.
  const std::vector<Family> &shownFamilies() const;
  const QSet<QString> &selectedIds() const { return selected_; }
  QString presetId() const { return presetId_; }
  FamiliesSort sort() const { return sort_; }

  void onSearchChanged(const QString &text);
  void setPreset(const QString &presetId);
  void setSort(FamiliesSort sort);
  void toggleSelected(const QString &id);
  void toggleAll();
  void showAll();

  QCoro::Task<> openAddFamily(QString parishId, bool dictate = false);
  QCoro::Task<> openEditFamily(Family family);
  QCoro::Task<> openPreview(Family family);
  QCoro::Task<> deleteOne(Family family);
  QCoro::Task<> bulkDeleteSelected();
  QCoro::Task<> exportFamiliesToCsv();
  QCoro::Task<> bulkExportSelected();
  QCoro::Task<> importFamiliesFromCsv();
  QCoro::Task<> downloadTemplate();
  QCoro::Task<> printList();
  QCoro::Task<> printOne(Family family);
  QCoro::Task<> bulkPrintSelected();
  QCoro::Task<> scanRecords();

  // The five printed cells of a household: name, street, number, city, "Tak" for notes.
  static QStringList printedRow(const Family &family);
  static QStringList printHeaders();

 private:
  void refresh();
  // The body for the shown list; the table's rows are read again only when they changed.
  void rebuildBody(const FamilyState &state);
  // The bar is brought up to date once the event loop has run what it was
  // doing: a load answered at once (a narrowed search) goes from loading to
  // loaded in one turn, and the bar would be made twice for nothing.
  void showPresets(std::vector<SavedViewPreset> presets);
  int shownCount() const { return int(shownAt_.size()); }
  // The household of a shown row, as the list state holds it now.
  const Family &shownAt(int row) const { return (*list_)[std::size_t(shownAt_[std::size_t(row)])]; }
  // Its keys and cells.
  const FamiliesListIndex::Row &shownRow(int row) const { return index_.row(shownAt_[std::size_t(row)]); }

  platform::state::ProviderContainer &container_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  SacramentListPageTemplate *frame_ = nullptr;
  QLineEdit *search_ = nullptr;
  QComboBox *sortBox_ = nullptr;
  SavedViewsFilterBar *presets_ = nullptr;
  SacramentDataTable *table_ = nullptr;
  QPointer<RecordsBulkActionsBar> bulk_;
  QSet<QString> selected_;
  QString presetId_ = QStringLiteral("all");
  FamiliesSort sort_ = FamiliesSort::surnameAsc;
  // The answer the index last took, and the shown households' places in it.
  std::shared_ptr<const std::vector<Family>> list_;
  std::vector<int> shownAt_;
  mutable std::optional<std::vector<Family>> shownCopy_;
  // The serials of the shown households' keys and cells, in the shown order.
  std::vector<quint64> shownSerials_;
  // Raised whenever a shown row or its cells change; the table reads its rows again only then.
  quint64 shownGeneration_ = 0;
  FamiliesListIndex index_;
  std::optional<std::vector<SavedViewPreset>> pendingPresets_;
  QString bodyKind_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
