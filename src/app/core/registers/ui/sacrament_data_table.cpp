/*
 * Shows a register as a table whose rows are painted rather than built from widgets. The model
 * reads counts, ids, texts and fingerprints through the source's callbacks and turns differences
 * into a reset or change signals per row, while the delegate paints cells with cached pictures the
 * table renders from hidden controls. Real controls exist for the hovered row alone, and mouse
 * events caught on the viewport become the caller's row callbacks. A new list state enters through
 * setState, which must refresh the model before it applies the selection, the columns and the
 * hover, since those look rows up in it.
 */
#include "core/registers/ui/sacrament_data_table.h"
#include "l10n/generated/app_localizations.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "core/widgets/records_selection.h"
#include "core/widgets/records_selection_widgets.h"
#include "core/theme/toolkit_metrics.h"
#include "core/widgets/records_menu_popup.h"
#include "core/widgets/records_row_actions.h"
#include "core/widgets/ui_icon.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_icons.h"
#include "core/widgets/responsive.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Side of one square button slot. Clicks on the painted picture are resolved by these slots, so it
// has to match the buttons RecordsRowActions draws.
constexpr int kDataTableActionButton = 32;
constexpr int kDataTableHoverRole = Qt::UserRole + 10;

// An already finished task, for the menu callback, which has to return one although its work is
// done synchronously.
QCoro::Task<> dataTableDone() { co_return; }

// Paints every cell of a row; rows are never widgets, so only visible ones cost anything.
class DataTableDelegate : public QStyledItemDelegate {
 public:
  DataTableDelegate(SacramentDataTable *table, QObject *parent) : QStyledItemDelegate(parent), table_(table) {}
  // Kept equal to the table's own hovered row by setHoveredRow; -1 matches no row.
  int hoveredRow = -1;
  // The row whose live controls sit over it: its own pictures are left out.
  int liveRow = -1;

  void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const ColorScheme &s = currentTheme().scheme;
    const bool selected = index.data(RegisterTableModel::kSelectedRole).toBool();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QColor bg = s.primary;
    if (selected) {
      bg.setAlphaF(0.08);
      p->fillRect(option.rect, bg);
    } else if (index.row() == hoveredRow) {
      bg.setAlphaF(0.04);
      p->fillRect(option.rect, bg);
    }
    QColor rule = s.outline;
    rule.setAlphaF(0.25);
    // The rule is the one-pixel line along the cell's bottom drawn as a filled
    // strip: a stroked line cost over ten times as much for pixels that differ
    // from these by a shade at most.
    const QRect &cell = option.rect;
    p->fillRect(QRectF(cell.left() - 0.5, cell.bottom() - 0.5, cell.width(), 1.0), rule);
    // Holds as long as the view is given the RegisterTableModel itself; a proxy model in between
    // would break this cast.
    const auto *model = static_cast<const RegisterTableModel *>(index.model());
    if (index.column() == 0) {
      if (index.row() != liveRow) {
        const QPixmap box = table_->checkboxPicture(selected);
        // Size in layout units, not device pixels: a picture 40 pixels wide at a ratio of 2 is
        // centred as 20.
        const QSizeF size = box.deviceIndependentSize();
        p->drawPixmap(QPointF(option.rect.x() + (option.rect.width() - size.width()) / 2,
                              option.rect.y() + (option.rect.height() - size.height()) / 2),
                      box);
      }
    } else if (index.column() == model->actionsColumn()) {
      if (index.row() != liveRow) {
        // Edit is the leftmost slot, so its corner is also the corner of the picture with all the
        // buttons.
        const QRect at = table_->actionRect(index.row(), RegisterRowAction::edit).translated(option.rect.topLeft());
        p->drawPixmap(at.topLeft(), table_->rowActionsPicture());
      }
    } else {
      const QString text = index.data(Qt::DisplayRole).toString();
      const QRect r = option.rect.adjusted(0, 0, -4, 0);
      if (index.data(RegisterTableModel::kBadgeRole).toBool()) {
        const QPixmap badge = table_->badgePicture(text);
        const QSizeF size = badge.deviceIndependentSize();
        // A badge is a finished picture and cannot be elided, so a long one is cut at the cell's
        // edge. The restore at the end lifts the clip.
        p->setClipRect(r);
        p->drawPixmap(QPointF(r.left(), r.y() + (r.height() - size.height()) / 2), badge);
      } else {
        QFont f = option.font;
        p->setFont(f);
        p->setPen(s.onSurface);
        const QFontMetrics fm(f);
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Text with a line break is drawn as a bold line above the middle of the cell and a
        // smaller one below it; lines after the second are not drawn. With the middle at 30 and a
        // font height of 16, the boxes start at 14 and 30.
        if (lines.size() > 1) {
          QFont bold = f;
          bold.setBold(true);
          p->setFont(bold);
          const QRect top(r.left(), r.center().y() - fm.height(), r.width(), fm.height());
          p->drawText(top, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(bold).elidedText(lines[0], Qt::ElideRight, r.width()));
          const QFont small = resizedFont(f, -2, 7);
          p->setFont(small);
          p->setPen(s.primary);
          const QRect bottom(r.left(), r.center().y(), r.width(), fm.height());
          p->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(small).elidedText(lines[1], Qt::ElideRight, r.width()));
        } else {
          p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(text, Qt::ElideRight, r.width()));
        }
      }
    }
    p->restore();
  }

 private:
  SacramentDataTable *table_;
};

}  // namespace

RegisterTableModel::RegisterTableModel(QObject *parent) : QAbstractTableModel(parent) {}

// The column count follows from the headers, so another list needs a full reset; an equal one
// costs nothing.
void RegisterTableModel::setHeaders(const QStringList &headers) {
  if (headers == headers_) return;
  beginResetModel();
  headers_ = headers;
  endResetModel();
}

void RegisterTableModel::setSource(RegisterTableSource source) {
  source_ = std::move(source);
  // Generations of two sources are not comparable: an equal number from the old source would hide
  // the change. Emptied first, the value is then set to the new source's generation by
  // sourceMoved, so a refresh right after this finds nothing to do.
  readGeneration_.reset();
  sourceMoved();
  beginResetModel();
  rebuildIndex();
  endResetModel();
  // -1 stands for a reset, as opposed to a count of changed rows; setState tests for it.
  lastChanged_ = -1;
}

// Not a plain question: it also stores the generation it reads, so a second call without a change
// in between answers false. A source without a generation always counts as moved, and its rows are
// compared at every refresh.
bool RegisterTableModel::sourceMoved() {
  if (!source_.generation) return true;
  const quint64 now = source_.generation();
  if (readGeneration_ == now) return false;
  readGeneration_ = now;
  return true;
}

// Must run between beginResetModel and endResetModel, because rowCount is the size of ids_. Ids
// and fingerprints keep the same length, one of each per row. A source without fingerprints leaves
// them empty, and refresh then notices only changes in the ids, their number or their order.
void RegisterTableModel::rebuildIndex() {
  const int n = source_.count ? source_.count() : 0;
  ids_.assign(std::size_t(n), QString());
  fingerprints_.assign(std::size_t(n), QString());
  // The map is only marked here and built at the first rowOf, so a reset pays for no hashing that
  // nobody asks for.
  rowByIdStale_ = true;
  for (int i = 0; i < n; ++i) {
    ids_[std::size_t(i)] = source_.id(i);
    fingerprints_[std::size_t(i)] = source_.fingerprint ? source_.fingerprint(i) : QString();
  }
}

// Gives -1 for an id that no row has. Should an id occur twice, the later row wins: for a, b, a
// the answer for a is 2.
int RegisterTableModel::rowOf(const QString &id) const {
  if (rowByIdStale_) {
    rowById_.clear();
    rowById_.reserve(qsizetype(ids_.size()));
    for (std::size_t i = 0; i < ids_.size(); ++i) rowById_.insert(ids_[i], int(i));
    rowByIdStale_ = false;
  }
  return rowById_.value(id, -1);
}

// Tries the cheapest way first: an unmoved generation ends it, then the rows the source names are
// checked, and only then are all ids and fingerprints compared.
void RegisterTableModel::refresh() {
  // Copied before sourceMoved overwrites it, since changedSince needs the old number: held at 5
  // with the source now at 7, the question is what changed since 5.
  const std::optional<quint64> read = readGeneration_;
  if (!sourceMoved()) {
    lastChanged_ = 0;
    return;
  }
  // If the source cannot name the rows, or refreshRows refuses them, the full comparison below
  // takes over.
  if (read && source_.changedSince)
    if (const auto rows = source_.changedSince(*read); rows && refreshRows(*rows)) return;
  const int n = source_.count ? source_.count() : 0;
  // Texts shared with the held ones are equal without reading their characters.
  const auto same = [](const QString &a, const QString &b) { return a.constData() == b.constData() || a == b; };
  // A different count, id or order means a reset: a, b turning into b, a is one, even with the
  // same entries. Only when all ids stand where they were can rows be signalled one by one.
  bool sameRows = n == int(ids_.size());
  for (int i = 0; sameRows && i < n; ++i) sameRows = same(source_.id(i), ids_[std::size_t(i)]);
  if (!sameRows) {
    beginResetModel();
    rebuildIndex();
    endResetModel();
    lastChanged_ = -1;
    return;
  }
  lastChanged_ = 0;
  const int last = columnCount() - 1;
  for (int i = 0; i < n; ++i) {
    QString fp = source_.fingerprint ? source_.fingerprint(i) : QString();
    if (same(fp, fingerprints_[std::size_t(i)])) continue;
    fingerprints_[std::size_t(i)] = std::move(fp);
    ++lastChanged_;
    emit dataChanged(index(i, 0), index(i, last));
  }
}

// Checks all the named rows before it touches any, so an answer of false leaves the model as it
// was for the full comparison. Rows not named are not looked at, so changedSince has to name each
// one that changed. A row named twice is signalled once, as its fingerprint is equal the second
// time.
bool RegisterTableModel::refreshRows(const std::vector<int> &rows) {
  const int n = source_.count ? source_.count() : 0;
  if (n != int(ids_.size())) return false;
  for (const int r : rows)
    if (r < 0 || r >= n || source_.id(r) != ids_[std::size_t(r)]) return false;
  lastChanged_ = 0;
  const int last = columnCount() - 1;
  for (const int r : rows) {
    QString fp = source_.fingerprint ? source_.fingerprint(r) : QString();
    if (fp == fingerprints_[std::size_t(r)]) continue;
    fingerprints_[std::size_t(r)] = std::move(fp);
    ++lastChanged_;
    emit dataChanged(index(r, 0), index(r, last));
  }
  return true;
}

// Signals only the rows whose tick flips: going from a, b to b, c touches a and c. Ids without a
// row are kept, so a row that arrives later shows its tick at once.
void RegisterTableModel::setSelectedIds(const QSet<QString> &ids) {
  if (ids == selected_) return;
  QSet<QString> changed = ids;
  changed.unite(selected_);
  for (const auto &id : ids)
    if (selected_.contains(id)) changed.remove(id);
  selected_ = ids;
  // Replaces the count left by refresh, so whoever needs that one must read it before this call.
  lastChanged_ = 0;
  const int last = columnCount() - 1;
  for (const auto &id : changed) {
    const int row = rowOf(id);
    if (row < 0) continue;
    ++lastChanged_;
    emit dataChanged(index(row, 0), index(row, last));
  }
}

int RegisterTableModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : int(ids_.size());
}

int RegisterTableModel::columnCount(const QModelIndex &parent) const {
  // One column for the checkbox, which has no header of its own, and one for each header.
  return parent.isValid() ? 0 : int(headers_.size()) + 1;
}

// Ids come from the model's own copy, but texts and badges are asked of the source each time by
// row number. After the source changes, refresh therefore has to run before the next paint for the
// two to agree.
QVariant RegisterTableModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= int(ids_.size())) return {};
  const int row = index.row();
  // View column 1 is the source's column 0. The checkbox column becomes -1, which the checks below
  // turn away.
  const int column = index.column() - 1;
  switch (role) {
    case kIdRole: return ids_[std::size_t(row)];
    case kSelectedRole: return selected_.contains(ids_[std::size_t(row)]);
    case kBadgeRole:
      return column >= 0 && column < dataColumnCount() && source_.isBadge && source_.isBadge(row, column);
    case Qt::DisplayRole:
      if (column >= 0 && column < dataColumnCount() && source_.text) return source_.text(row, column);
      return {};
    case Qt::AccessibleTextRole:
      if (column >= 0 && column < dataColumnCount() && source_.accessibleText) return source_.accessibleText(row, column);
      return {};
    default: return {};
  }
}

QVariant RegisterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  // The sections are drawn in the application's button colour: their titles take the text colour meant for
  // it, not the style sheet's dark text (black on dark blue).
  if (role == Qt::ForegroundRole) return QGuiApplication::palette().color(QPalette::ButtonText);
  if (role != Qt::DisplayRole) return {};
  // Section 0 is the checkbox column and has no title; section 1 takes the first header.
  if (section <= 0 || section > int(headers_.size())) return {};
  return headers_[section - 1];
}

SacramentDataTable::SacramentDataTable(Params params, QWidget *parent)
    : QWidget(parent), params_(std::move(params)), model_(new RegisterTableModel(this)), view_(new QTableView(this)) {
  setObjectName(QStringLiteral("sacramentDataTable"));
  model_->setHeaders(params_.headers);
  model_->setSource(params_.source);
  lastCount_ = model_->rowCount();
  view_->setObjectName(QStringLiteral("sacramentDataTableView"));
  view_->setModel(model_);
  // The hover methods cast the view's delegate back to this type, so it must not be replaced by
  // another kind.
  view_->setItemDelegate(new DataTableDelegate(this, view_));
  view_->setShowGrid(false);
  view_->setSelectionMode(QAbstractItemView::NoSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setFocusPolicy(Qt::NoFocus);
  // Without tracking, moves arrive only while a button is held, and hovering would go unnoticed.
  view_->setMouseTracking(true);
  view_->setWordWrap(false);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view_->verticalHeader()->hide();
  // One fixed height: the view never measures rows.
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  view_->horizontalHeader()->setHighlightSections(false);
  view_->horizontalHeader()->setSectionsClickable(false);
  // The view's mouse events go to its viewport, so the table listens there rather than in handlers
  // of its own.
  view_->viewport()->installEventFilter(this);
  // The header box is silent: there are no haptics to stand in for.
  headerBox_ = new RecordsSelectAllCheckbox([this] {
    if (params_.onToggleAll) params_.onToggleAll();
  }, view_->horizontalHeader());
  // Controls that are only rendered into pictures, so a painted row looks like the live controls
  // laid over it. Their callbacks are empty because they are never shown.
  tickedStamp_ = new RecordsSelectionCheckbox(true, {}, this);
  untickedStamp_ = new RecordsSelectionCheckbox(false, {}, this);
  actionsStamp_ = new RecordsRowActions({}, {}, this);
  badgeStamp_ = new StatusBadge(QString(), BadgeType::neutral, this);
  for (QWidget *stamp : {static_cast<QWidget *>(tickedStamp_), static_cast<QWidget *>(untickedStamp_),
                         static_cast<QWidget *>(actionsStamp_), static_cast<QWidget *>(badgeStamp_)}) {
    // Without this, children of the table would appear along with it. Emptying the name keeps a
    // lookup by name from finding one of these instead of a live control.
    stamp->hide();
    stamp->setObjectName(QString());
  }
  headerBox_->setObjectName(QStringLiteral("tableSelectAll"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    onScrolled();
    placeHoverControls();
  });
  // The range also changes when rows are added or the view is resized, and a list that fits the
  // view has no scrolling to ask for its next page.
  connect(view_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { onScrolled(); });
  // Brings the header box and the columns into a first state; with hasMore false it cannot ask for
  // a page from within the constructor.
  setState(false, {}, false);
}

bool SacramentDataTable::narrow() const { return isMobile(screenWidth(this)); }

void SacramentDataTable::setHeaders(const QStringList &headers) {
  model_->setHeaders(headers);
  layoutColumns();
}

void SacramentDataTable::setState(bool hasMore, const QSet<QString> &selectedIds, bool allSelected) {
  hasMore_ = hasMore;
  model_->refresh();
  // Other rows reset the model. Laid out now, the view draws them once, not
  // again when its own delayed layout runs after the first paint.
  if (model_->lastChangedRowCount() < 0) view_->doItemsLayout();
  // After refresh, so ids are looked up among the new rows, and after the test above, because it
  // overwrites the changed row count.
  model_->setSelectedIds(selectedIds);
  const int count = model_->rowCount();
  // Another count is taken as the answer to the last request and allows the next one. While the
  // count stays the same, no second request goes out.
  if (count != lastCount_) loadMoreRequested_ = false;
  lastCount_ = count;
  const auto state = allSelected ? RecordsSelection::HeaderState::All
                     : !selectedIds.isEmpty() ? RecordsSelection::HeaderState::Partial
                                              : RecordsSelection::HeaderState::None;
  headerBox_->setState(state, allSelected ? QCoreApplication::translate("SacramentDataTable", "Odznacz wszystkie")
                                              : QCoreApplication::translate("SacramentDataTable", "Zaznacz wszystkie"));
  layoutColumns();
  // Asked again after the layout, as a short new page may still leave the end of the list in view.
  onScrolled();
  // The hovered entry may have moved, gone or been ticked.
  if (!hoverId_.isEmpty()) setHoveredRow(model_->rowOf(hoverId_));
}

// Shares the width left by the paddings and the checkbox column equally among the other columns,
// at least 40 each. With a width of 1000, a padding of 16, a checkbox column of 48 and five
// headers, each gets (1000 - 32 - 48) / 5 = 184.
void SacramentDataTable::layoutColumns() {
  const bool n = narrow();
  const int pad = horizontalPadding(n);
  const int headers = std::max(1, int(model_->dataColumnCount() + 1));
  const int available = view_->viewport()->width();
  // A viewport below the minimum does not squeeze the columns further; the table grows past it and
  // scrolls sideways.
  const int width = std::max(available, minimumTableWidth(headers, n));
  const int sel = selectionColumnWidth(n);
  const int each = std::max(40, (width - 2 * pad - sel) / headers);
  // The left padding is part of the first column, so the box has to be centred past it; the right
  // padding is simply left unfilled.
  view_->setColumnWidth(0, sel + pad);
  for (int c = 1; c < model_->columnCount(); ++c) view_->setColumnWidth(c, each);
  // Setting it walks every row's section, even to the size it has.
  if (view_->verticalHeader()->defaultSectionSize() != rowHeight(n))
    view_->verticalHeader()->setDefaultSectionSize(rowHeight(n));
  const int h = window() ? window()->height() : 800;
  const int vpad = n ? 6 : h < 600 ? 10 : h < 800 ? 8 : h < 1000 ? 7 : 6;
  QFont hf = appFont(n ? 11 : 13, 600);
  view_->horizontalHeader()->setFont(hf);
  view_->horizontalHeader()->setFixedHeight(QFontMetrics(hf).height() + 2 * vpad + 8);
  headerBox_->resize(headerBox_->sizeHint());
  headerBox_->move(pad + (sel - headerBox_->width()) / 2,
                   (view_->horizontalHeader()->height() - headerBox_->height()) / 2);
  headerBox_->raise();
}

// Relative to the top left of the actions cell, so callers add or subtract that corner. The row
// does not matter because all rows are equally high. In a row 52 high, print lies at x 32 and y
// 10. Preview, export and delete share the third slot, the "more" button.
QRect SacramentDataTable::actionRect(int row, RegisterRowAction action) const {
  Q_UNUSED(row);
  // Where RecordsRowActions puts its edit, print and "more" buttons, side by side.
  const int h = rowHeight(narrow());
  int slot = 0;
  if (action == RegisterRowAction::print) slot = 1;
  else if (action != RegisterRowAction::edit) slot = 2;
  return QRect(slot * kDataTableActionButton, (h - kDataTableActionButton) / 2, kDataTableActionButton,
               kDataTableActionButton);
}

RecordsSelectionCheckbox *SacramentDataTable::hoveredRowCheckbox() const {
  // The controls outlive their showing: once the row scrolls away they are hidden but kept, and
  // must not count as hovered.
  return hoverCheck_ && hoverCheck_->isVisible() ? hoverCheck_.data() : nullptr;
}

RecordsRowActions *SacramentDataTable::hoveredRowActions() const {
  return hoverActions_ && hoverActions_->isVisible() ? hoverActions_.data() : nullptr;
}

// Called first by each picture method, so a change of theme or a move to a screen of another pixel
// ratio empties the cache at the next paint, with no signal to listen for.
void SacramentDataTable::dropPicturesOfAnotherLook() {
  const ColorScheme &s = currentTheme().scheme;
  const QString look = s.primary.name(QColor::HexArgb) + s.surface.name(QColor::HexArgb) +
                       QString::number(devicePixelRatioF());
  if (look == picturesLook_) return;
  picturesLook_ = look;
  pictures_.clear();
}

QPixmap SacramentDataTable::checkboxPicture(bool ticked) {
  dropPicturesOfAnotherLook();
  const QString key = ticked ? QStringLiteral("check:1") : QStringLiteral("check:0");
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    RecordsSelectionCheckbox *stamp = ticked ? tickedStamp_ : untickedStamp_;
    // Made in device pixels and then given the ratio, so it stays sharp and still draws at the
    // control's size: 20 at a ratio of 1.5 is 30 pixels.
    QPixmap picture(stamp->size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    // A new pixmap holds undefined pixels. Rendering without the window background then keeps the
    // rest clear, and the row's tint shows through.
    picture.fill(Qt::transparent);
    stamp->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    it = pictures_.insert(key, picture);
  }
  return *it;
}

QPixmap SacramentDataTable::rowActionsPicture() {
  dropPicturesOfAnotherLook();
  const QString key = QStringLiteral("actions");
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    // A hidden control is not laid out by itself, so it takes its size here, before the pixmap is
    // measured by it.
    actionsStamp_->adjustSize();
    QPixmap picture(actionsStamp_->size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    actionsStamp_->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    it = pictures_.insert(key, picture);
  }
  return *it;
}

QPixmap SacramentDataTable::badgePicture(const QString &label) {
  dropPicturesOfAnotherLook();
  // One picture per distinct label. The prefix keeps a label such as "actions" from meeting
  // another picture's key.
  const QString key = QStringLiteral("badge:") + label;
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    // The one stamp is reused for every label, so the text has to be set before its size is taken.
    badgeStamp_->setLabel(label);
    badgeStamp_->adjustSize();
    QPixmap picture(badgeStamp_->size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    badgeStamp_->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    it = pictures_.insert(key, picture);
  }
  return *it;
}

// Takes -1 for no row.
void SacramentDataTable::setHoveredRow(int row) {
  auto *delegate = static_cast<DataTableDelegate *>(view_->itemDelegate());
  if (row != hoveredRow_) {
    const int old = hoveredRow_;
    hoveredRow_ = delegate->hoveredRow = row;
    // Only the two rows involved repaint.
    for (int r : {old, row})
      if (r >= 0 && r < model_->rowCount())
        view_->viewport()->update(QRect(0, view_->rowViewportPosition(r), view_->viewport()->width(), view_->rowHeight(r)));
  }
  // Also for an unchanged row: setState passes the same number when the entry there was ticked or
  // replaced.
  placeHoverControls();
}

// Brings the live controls in line with the hovered row. They belong to an entry's id, not to a
// row number, so they can follow an entry that moves from row 3 to row 5.
void SacramentDataTable::placeHoverControls() {
  auto *delegate = static_cast<DataTableDelegate *>(view_->itemDelegate());
  const QString id = model_->idAt(hoveredRow_);
  const auto hide = [&] {
    if (hoverCheck_) hoverCheck_->hide();
    if (hoverActions_) hoverActions_->hide();
    delegate->liveRow = -1;
  };
  if (id.isEmpty()) {
    hide();
    hoverId_.clear();
    return;
  }
  const bool ticked = model_->selectedIds().contains(id);
  if (id != hoverId_ || !hoverCheck_ || !hoverActions_) {
    // Another entry: new controls, whose value counts as seen (no bounce).
    if (hoverCheck_) hoverCheck_->deleteLater();
    // Not deleted at once, because this can run inside the control's own callback, when a tick
    // leads the caller back into setState.
    if (hoverActions_) hoverActions_->deleteLater();
    hoverId_ = id;
    hoverCheck_ = new RecordsSelectionCheckbox(
        ticked,
        [this, id](bool) {
          // Looked up at the press, not when the control was made, since the list may have changed
          // in between.
          const int r = model_->rowOf(id);
          if (r >= 0 && params_.onToggleSelect) params_.onToggleSelect(r);
        },
        view_->viewport());
    hoverCheck_->setObjectName(QStringLiteral("rowSelectionCheckbox"));
    hoverActions_ = new RecordsRowActions(
        [this, id] { runRowAction(id, RegisterRowAction::preview); },
        [this, id](RecordsRowMenuAction a) {
          // Any action not named here ends as deleteRecord, so a new entry in the menu needs a
          // case of its own.
          runRowAction(id, a == RecordsRowMenuAction::edit           ? RegisterRowAction::edit
                           : a == RecordsRowMenuAction::print        ? RegisterRowAction::print
                           : a == RecordsRowMenuAction::exportRecord ? RegisterRowAction::exportRecord
                                                                     : RegisterRowAction::deleteRecord);
          return dataTableDone();
        },
        view_->viewport());
  } else if (hoverCheck_->value() != ticked) {
    hoverCheck_->setValue(ticked);
  }
  const QRect box = view_->visualRect(model_->index(hoveredRow_, 0));
  const QRect actions = view_->visualRect(model_->index(hoveredRow_, model_->actionsColumn()));
  // Scrolled out of sight, the controls are hidden while the id stays, so scrolling back shows the
  // same ones again.
  if (!box.isValid() || !view_->viewport()->rect().intersects(box)) {
    hide();
    return;
  }
  hoverCheck_->move(box.x() + (box.width() - hoverCheck_->width()) / 2,
                    box.y() + (box.height() - hoverCheck_->height()) / 2);
  hoverActions_->adjustSize();
  // The same corner at which the delegate paints the picture, so nothing shifts when the live
  // buttons take over.
  hoverActions_->move(actions.topLeft() + actionRect(hoveredRow_, RegisterRowAction::edit).topLeft());
  hoverCheck_->show();
  hoverActions_->show();
  hoverCheck_->raise();
  hoverActions_->raise();
  if (delegate->liveRow != hoveredRow_) {
    delegate->liveRow = hoveredRow_;
    // The whole viewport, as the row left behind needs its pictures back and the new one must lose
    // them.
    view_->viewport()->update();
  }
}

void SacramentDataTable::runRowAction(const QString &id, RegisterRowAction action) {
  const int r = model_->rowOf(id);
  // An entry that has left the list since its controls were made is passed over.
  if (r >= 0 && params_.onRowAction) params_.onRowAction(r, action);
}

void SacramentDataTable::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  layoutColumns();
}

void SacramentDataTable::onScrolled() {
  if (!hasMore_ || !params_.onLoadMore || loadMoreRequested_) return;
  const QScrollBar *bar = view_->verticalScrollBar();
  // Asks 200 pixels before the end: with a maximum of 1000, from 800 on. When everything fits, the
  // maximum is 0 and the test passes at once.
  if (bar->value() >= bar->maximum() - 200) {
    // Set before the call, as the callback may come straight back through setState; set
    // afterwards, it would undo a reset made there.
    loadMoreRequested_ = true;
    params_.onLoadMore();
  }
}

bool SacramentDataTable::eventFilter(QObject *watched, QEvent *event) {
  if (watched == view_->viewport()) {
    if (event->type() == QEvent::Resize) {
      // The viewport also changes width when a scroll bar comes or goes, with the table's own size
      // unchanged.
      layoutColumns();
    } else if (event->type() == QEvent::MouseMove) {
      const auto *me = static_cast<QMouseEvent *>(event);
      // Below the last row this is -1, which takes the hover away.
      setHoveredRow(view_->rowAt(me->position().toPoint().y()));
    } else if (event->type() == QEvent::Leave) {
      // The pointer on the row's own controls is still over the row.
      QWidget *under = QApplication::widgetAt(QCursor::pos());
      const auto onControl = [under](QWidget *control) {
        return under && control && (under == control || control->isAncestorOf(under));
      };
      if (!onControl(hoverCheck_) && !onControl(hoverActions_)) setHoveredRow(-1);
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto *me = static_cast<QMouseEvent *>(event);
      if (me->button() == Qt::LeftButton) {
        const QPoint pos = me->position().toPoint();
        const QModelIndex index = view_->indexAt(pos);
        if (index.isValid()) onClicked(index, pos);
        // The release ends here and does not reach the view, even where no row was hit.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Serves clicks on painted cells; the live controls are viewport children lying on top and take
// their own.
void SacramentDataTable::onClicked(const QModelIndex &index, const QPoint &pos) {
  const int row = index.row();
  if (index.column() == 0) {
    if (params_.onToggleSelect) params_.onToggleSelect(row);
    return;
  }
  if (index.column() == model_->actionsColumn()) {
    const QRect cell = view_->visualRect(index);
    const QPoint local = pos - cell.topLeft();
    // Preview stands for the third slot, the "more" button: a click at x 70 falls in 64 to 95 and
    // opens the menu. A click in this cell beside the buttons goes on and counts as a tap on the
    // row.
    for (auto a : {RegisterRowAction::edit, RegisterRowAction::print, RegisterRowAction::preview}) {
      if (!actionRect(row, a).contains(local)) continue;
      if (a == RegisterRowAction::preview) openMoreMenu(row);
      else if (params_.onRowAction) params_.onRowAction(row, a);
      return;
    }
  }
  if (params_.onRowTap) params_.onRowTap(row);
}

// The row's "more" menu opens under its live button, as a press on it does.
void SacramentDataTable::openMoreMenu(int row) {
  // A row that was only painted gets its live controls here, so the menu has a real button to open
  // from.
  setHoveredRow(row);
  if (hoverActions_) hoverActions_->openMoreMenu();
}

}  // namespace sarvel
