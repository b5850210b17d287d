#pragma once

// The table every register page shows its entries in. A model/view table of
// rows of one fixed height: the view paints only the visible rows, a row's
// change or selection repaints that row alone, and a list of the same entries
// in the same order updates the changed rows instead of resetting the view.
// Rows are not widgets: the row checkbox, the row buttons and the status
// badge are the shared components drawn as pictures, and the row under the
// pointer carries the live checkbox and buttons (tooltips, menu, bounce).

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/registers/ui/register_record.h"

class QTableView;

namespace sarvel {

class RecordsRowActions;
class RecordsSelectAllCheckbox;
class RecordsSelectionCheckbox;
class StatusBadge;

enum class RegisterRowAction { preview, edit, print, exportRecord, deleteRecord };

// What the page supplies of its rows; the table never holds entries itself.
struct RegisterTableSource {
  std::function<int()> count;
  std::function<QString(int row)> id;
  // A text that changes whenever the row's shown cells change.
  std::function<QString(int row)> fingerprint;
  // The shown text of data column `column` (0-based, without selection and actions).
  std::function<QString(int row, int column)> text;
  // Accessibility text of a data cell; empty for none.
  std::function<QString(int row, int column)> accessibleText;
  // The cell is drawn as a neutral badge rather than plain text.
  std::function<bool(int row, int column)> isBadge;
  // Optional: a number the page raises whenever its rows or their cells
  // change. While it stays the same a refresh reads nothing, so a page of
  // thousands of rows costs nothing to refresh for a change elsewhere.
  std::function<quint64()> generation;
  // Optional, with generation: the rows whose cells may differ from what
  // generation `since` showed, when every other row is the same entry in
  // the same place; none when that is not known, and every row is read.
  std::function<std::optional<std::vector<int>>(quint64 since)> changedSince;
};

// How a page's rows moved on, for its table's generation and changedSince:
// fed each new list of rows while the one it replaces still lives, it keeps
// the places whose entry changed when all others hold the same entries.
class RegisterTableChanges {
 public:
  // More changed rows than this are read again whole.
  static constexpr std::size_t kMostRows = 64;

  template <typename Row>
  void next(const std::vector<Row> &before, const std::vector<Row> &after) {
    const quint64 from = generation_++;
    changed_.reset();
    if (before.size() != after.size()) return;
    std::vector<int> rows;
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (sharesHandle(before[i], after[i])) continue;
      if (rows.size() == kMostRows) return;
      rows.push_back(int(i));
    }
    from_ = from;
    changed_ = std::move(rows);
  }
  quint64 generation() const { return generation_; }
  std::optional<std::vector<int>> since(quint64 generation) const {
    if (!changed_ || generation != from_) return std::nullopt;
    return changed_;
  }

 private:
  quint64 generation_ = 0;
  quint64 from_ = 0;
  std::optional<std::vector<int>> changed_;
};

class RegisterTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kIdRole = Qt::UserRole + 1;
  static constexpr int kSelectedRole = Qt::UserRole + 2;
  static constexpr int kBadgeRole = Qt::UserRole + 3;

  explicit RegisterTableModel(QObject *parent = nullptr);

  // Headers of the data columns; the last one is the actions column.
  void setHeaders(const QStringList &headers);
  void setSource(RegisterTableSource source);
  // Re-reads the source: the same ids in the same order repaint only the
  // changed rows, anything else resets the model.
  void refresh();
  void setSelectedIds(const QSet<QString> &ids);
  const QSet<QString> &selectedIds() const { return selected_; }
  int rowOf(const QString &id) const;
  QString idAt(int row) const { return row >= 0 && row < int(ids_.size()) ? ids_[std::size_t(row)] : QString(); }
  int dataColumnCount() const { return int(headers_.size()) - 1; }
  int actionsColumn() const { return columnCount({}) - 1; }
  // Rows repainted by the last refresh or selection change (-1: a reset).
  int lastChangedRowCount() const { return lastChanged_; }

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  void rebuildIndex();
  // Whether the source may have changed since it was last read.
  bool sourceMoved();
  // Repaints the given rows of the same entries; false when they are not (then every row is read).
  bool refreshRows(const std::vector<int> &rows);
  QStringList headers_;
  RegisterTableSource source_;
  std::optional<quint64> readGeneration_;
  std::vector<QString> ids_;
  std::vector<QString> fingerprints_;
  // Made when first asked for after the rows changed.
  mutable QHash<QString, int> rowById_;
  mutable bool rowByIdStale_ = true;
  QSet<QString> selected_;
  int lastChanged_ = 0;
};

class SacramentDataTable : public QWidget {
  Q_OBJECT
 public:
  struct Params {
    QStringList headers;
    RegisterTableSource source;
    bool hasMore = false;
    std::function<void()> onLoadMore;
    std::function<void(int row)> onRowTap;
    std::function<void(int row)> onToggleSelect;
    std::function<void()> onToggleAll;
    std::function<void(int row, RegisterRowAction action)> onRowAction;
  };

  explicit SacramentDataTable(Params params, QWidget *parent = nullptr);

  // The page's state changed: new rows, selection or "more" flag.
  void setState(bool hasMore, const QSet<QString> &selectedIds, bool allSelected);
  void setHeaders(const QStringList &headers);

  RegisterTableModel *model() const { return model_; }
  QTableView *view() const { return view_; }
  RecordsSelectAllCheckbox *headerCheckbox() const { return headerBox_; }
  // The live controls of the row under the pointer (none while no row is).
  RecordsSelectionCheckbox *hoveredRowCheckbox() const;
  RecordsRowActions *hoveredRowActions() const;
  int hoveredRow() const { return hoveredRow_; }
  // Pictures of the shared components the rows are drawn with.
  QPixmap checkboxPicture(bool ticked);
  QPixmap rowActionsPicture();
  QPixmap badgePicture(const QString &label);
  bool loadMoreRequested() const { return loadMoreRequested_; }
  // Where a row action's button sits inside the actions cell (for tests).
  QRect actionRect(int row, RegisterRowAction action) const;
  static int selectionColumnWidth(bool narrow) { return narrow ? 36 : 44; }
  static int rowHeight(bool narrow) { return narrow ? 56 : 60; }
  static int horizontalPadding(bool narrow) { return narrow ? 12 : 16; }
  // (headers + 1) x 80 + both paddings.
  static int minimumTableWidth(int headerCount, bool narrow) {
    return (headerCount + 1) * 80 + 2 * horizontalPadding(narrow);
  }

 protected:
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void layoutColumns();
  void onScrolled();
  void onClicked(const QModelIndex &index, const QPoint &pos);
  void openMoreMenu(int row);
  bool narrow() const;
  void setHoveredRow(int row);
  // Puts the live controls over the hovered row, made anew for another entry.
  void placeHoverControls();
  void runRowAction(const QString &id, RegisterRowAction action);
  void dropPicturesOfAnotherLook();

  Params params_;
  RegisterTableModel *model_;
  QTableView *view_;
  RecordsSelectAllCheckbox *headerBox_;
  bool hasMore_ = false;
  bool loadMoreRequested_ = false;
  int lastCount_ = 0;
  int hoveredRow_ = -1;
  QString hoverId_;
  QPointer<RecordsSelectionCheckbox> hoverCheck_;
  QPointer<RecordsRowActions> hoverActions_;
  RecordsSelectionCheckbox *tickedStamp_;
  RecordsSelectionCheckbox *untickedStamp_;
  RecordsRowActions *actionsStamp_;
  StatusBadge *badgeStamp_;
  QHash<QString, QPixmap> pictures_;
  QString picturesLook_;
};

}  // namespace sarvel
