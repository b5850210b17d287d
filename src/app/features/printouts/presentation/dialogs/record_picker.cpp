/*
 * Draws two ways to pick a register record, a searchable list of cards and a drop-down, both fed
 * by a source callback that returns a snapshot of rows. A refresh reads the snapshot through the
 * widget's ref and shows the error, loading or record view to match; the ref's callback leads back
 * to refresh, so a change in the watched data redraws the widget. A choice is reported as an index
 * into the snapshot's rows, not as a record. In the list the query narrows the rows, so the model
 * keeps a map from shown position to row index; the drop-down shows every row and keeps the chosen
 * key instead, to find its entry again after a rebuild.
 */
#include "features/printouts/presentation/dialogs/record_picker.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/sarvel_circle_logo.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include <QCoreApplication>

namespace sarvel {

// The shown rows with the index of each in the snapshot.
class RecordPickerModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  // Both vectors change inside one model reset, since the numbers in shown index into rows and
  // would point at wrong records if only one were replaced. Every number in shown must be a valid
  // index of rows; row() does not check it.
  void setRows(std::vector<RecordPickerRow> rows, std::vector<int> shown) {
    beginResetModel();
    rows_ = std::move(rows);
    shown_ = std::move(shown);
    endResetModel();
  }
  // The list is flat: a valid parent is a row, and rows have no children.
  int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(shown_.size()); }
  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= int(shown_.size())) return {};
    const RecordPickerRow &r = row(index.row());
    if (role == Qt::DisplayRole) return r.firstLine;
    // The painted second line may be cut to the width, so the tooltip gives it in full.
    if (role == Qt::ToolTipRole) return r.secondLine;
    return {};
  }
  const RecordPickerRow &row(int position) const { return rows_[std::size_t(shown_[std::size_t(position)])]; }
  // Turns a shown position into the index in the snapshot. With five rows of which the query keeps
  // 1 and 4, shown_ is {1, 4} and position 1 gives 4. The caller checks the range.
  int source(int position) const { return shown_[std::size_t(position)]; }

 private:
  // The whole snapshot, including rows the query hides.
  std::vector<RecordPickerRow> rows_;
  std::vector<int> shown_;
};

namespace {

// Row height in pixels. The card takes 64 of it, after the 4 pixel margins above and below.
constexpr int kPickerRowHeight = 72;

// One row as a card: the icon tile, the bold first line with the act badge,
// the second line cut to the width, and a chevron.
class RecordPickerDelegate : public QStyledItemDelegate {
 public:
  // Keeps a plain pointer to the model, because painting needs the badge, which data() does not
  // hand out. The model must live as long as the delegate, and the view must use that same model.
  RecordPickerDelegate(const RecordPickerModel *model, UiIcon icon, QObject *parent)
      : QStyledItemDelegate(parent), model_(model), icon_(icon) {}
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override {
    return {option.rect.width(), kPickerRowHeight};
  }
  void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const RecordPickerRow &row = model_->row(index.row());
    const auto &scheme = currentTheme().scheme;
    const SarvelTokens t = tokens();
    // The painter is shared by the rows of the view, so its pen, brush, font and hints are put
    // back at the end.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect).adjusted(2, 4, -2, -4);
    const bool hover = option.state & QStyle::State_MouseOver;
    p->setPen(QPen(withOpacity(scheme.outline, hover ? 0.6 : 0.3), 1));
    p->setBrush(hover ? withOpacity(t.gold, 0.08) : scheme.surface);
    p->drawRoundedRect(card, 12, 12);
    const QRectF tile(card.left() + 12, card.center().y() - 20, 40, 40);
    p->setPen(Qt::NoPen);
    p->setBrush(withOpacity(t.gold, 0.15));
    p->drawRoundedRect(tile, 10, 10);
    icon_.paint(*p, tile.adjusted(10, 10, -10, -10), t.gold);
    const qreal left = tile.right() + 14;
    // The text stops 36 pixels before the card's edge; the chevron begins at 30, which leaves a
    // gap of 6.
    const qreal right = card.right() - 36;
    QFont bold = resizedFont(option.font, 1);
    bold.setBold(true);
    const QFont small = resizedFont(option.font, -1);
    const QFontMetricsF boldMetrics(bold), smallMetrics(small);
    qreal badgeWidth = 0;
    // The 16 extra pixels are 8 of padding on each side of the centred badge text.
    if (!row.badge.isEmpty()) badgeWidth = smallMetrics.horizontalAdvance(row.badge) + 16;
    // The first line gives up the badge's width plus a gap of 8 before it is cut, so a long name
    // cannot push the badge under the chevron. With 500 pixels free and a badge text 30 wide, the
    // badge takes 46 and the name gets 446. On a very narrow row the width stops at 0.
    const qreal firstWidth = qMax<qreal>(0, right - left - (badgeWidth > 0 ? badgeWidth + 8 : 0));
    const QString first = boldMetrics.elidedText(row.firstLine, Qt::ElideRight, firstWidth);
    const qreal firstTop = card.top() + 12;
    p->setFont(bold);
    p->setPen(scheme.onSurface);
    p->drawText(QRectF(left, firstTop, firstWidth, boldMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, first);
    if (badgeWidth > 0) {
      // Placed after the measured width of the cut text, so the badge follows a short name
      // directly and does not sit at the far right.
      const QRectF badge(left + boldMetrics.horizontalAdvance(first) + 8, firstTop + 1, badgeWidth,
                         boldMetrics.height() - 2);
      p->setPen(Qt::NoPen);
      p->setBrush(withOpacity(t.navy, 0.08));
      p->drawRoundedRect(badge, 6, 6);
      p->setFont(small);
      p->setPen(t.navy);
      p->drawText(badge, Qt::AlignCenter, row.badge);
    }
    p->setFont(small);
    p->setPen(scheme.onSurfaceVariant);
    p->drawText(QRectF(left, firstTop + boldMetrics.height() + 6, right - left, smallMetrics.height()),
                Qt::AlignLeft | Qt::AlignVCenter, smallMetrics.elidedText(row.secondLine, Qt::ElideRight, right - left));
    UiIcon(WidgetIcon::chevronRight).paint(*p, QRectF(card.right() - 30, card.center().y() - 9, 18, 18),
                                           scheme.onSurfaceVariant);
    p->restore();
  }

 private:
  const RecordPickerModel *model_;
  UiIcon icon_;
};

QLabel *recordPickerLabel(const QString &text, qreal pointSize, bool bold, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  QFont f = label->font();
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  label->setFont(f);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// Builds the widgets once; refresh() later only switches between them and fills them. The close
// callback is not kept as a member, it lives in the close button's handler.
RecordPickerView::RecordPickerView(platform::state::ProviderContainer &container, RecordPickerTexts texts,
                                   Source source, std::function<void(int)> choose, std::function<void()> close,
                                   QWidget *parent)
    : QWidget(parent),
      ref_(container, [this] { refresh(); }),
      texts_(std::move(texts)),
      source_(std::move(source)),
      choose_(std::move(choose)) {
  setObjectName(QStringLiteral("recordPicker"));
  setFixedSize(620, 700);
  const auto &scheme = currentTheme().scheme;
  const SarvelTokens t = tokens();
  // A QWidget subclass does not paint a style sheet background without this attribute. The id
  // selector below keeps the background off the child widgets.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#recordPicker { background: %1; border-radius: 20px; }").arg(cssColor(scheme.surface)));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(24, 22, 24, 20);
  column->setSpacing(14);

  auto *header = new QHBoxLayout;
  header->setSpacing(12);
  header->addWidget(new SarvelCircleLogo(34, std::nullopt, 1.2, this));
  auto *tile = new QLabel(this);
  tile->setFixedSize(40, 40);
  tile->setAlignment(Qt::AlignCenter);
  tile->setPixmap(texts_.headerIcon.pixmap(22, t.gold, devicePixelRatioF()));
  tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(cssColor(withOpacity(t.gold, 0.15))));
  header->addWidget(tile);
  auto *titles = new QVBoxLayout;
  titles->setSpacing(2);
  auto *title = recordPickerLabel(texts_.title, 16, true, this);
  title->setObjectName(QStringLiteral("recordPickerTitle"));
  auto *subtitle = recordPickerLabel(texts_.subtitle, 9.5, false, this);
  subtitle->setObjectName(QStringLiteral("recordPickerSubtitle"));
  subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(scheme.onSurfaceVariant)));
  titles->addWidget(title);
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  auto *closeButton = new QToolButton(this);
  closeButton->setObjectName(QStringLiteral("recordPickerClose"));
  closeButton->setIcon(UiIcon(AppIcon::close).icon(18, scheme.onSurface));
  closeButton->setToolTip(texts_.closeTooltip);
  closeButton->setAutoRaise(true);
  connect(closeButton, &QToolButton::clicked, this, [close] {
    if (close) close();
  });
  header->addWidget(closeButton, 0, Qt::AlignTop);
  column->addLayout(header);

  auto *searchRow = new QHBoxLayout;
  searchRow->setSpacing(0);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("recordPickerSearch"));
  search_->setPlaceholderText(texts_.searchHint);
  search_->addAction(UiIcon(WidgetIcon::search).icon(16, scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
  search_->setFocusPolicy(Qt::ClickFocus);  // does not take the keyboard as the dialog opens
  search_->setMinimumHeight(40);
  clear_ = new QToolButton(this);
  clear_->setObjectName(QStringLiteral("recordPickerClear"));
  clear_->setIcon(UiIcon(AppIcon::close).icon(14, scheme.onSurfaceVariant));
  clear_->setAutoRaise(true);
  clear_->setVisible(false);
  connect(clear_, &QToolButton::clicked, this, [this] { search_->clear(); });
  // Typing and the clear button both arrive here, as clear() also changes the text. The query is
  // lower-cased because filter() lowers only the keys: " Anna " becomes "anna". Text of spaces
  // alone gives an empty query, which shows all rows.
  connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) {
    query_ = text.trimmed().toLower();
    refresh();
  });
  searchRow->addWidget(search_, 1);
  searchRow->addWidget(clear_);
  column->addLayout(searchRow);

  // Holds the four views of the area below the search field, one visible at a time; refresh()
  // picks which.
  area_ = new QStackedLayout;
  loading_ = new QWidget(this);
  loading_->setObjectName(QStringLiteral("recordPickerLoading"));
  auto *loadingColumn = new QVBoxLayout(loading_);
  auto *spinner = new QProgressBar(loading_);
  // An equal minimum and maximum of 0 turns the bar into a busy indicator without a percentage.
  spinner->setRange(0, 0);
  spinner->setTextVisible(false);
  spinner->setFixedSize(120, 6);
  loadingColumn->addStretch(1);
  loadingColumn->addWidget(spinner, 0, Qt::AlignHCenter);
  loadingColumn->addStretch(1);
  error_ = recordPickerLabel(QString(), 10.5, false, this);
  error_->setObjectName(QStringLiteral("recordPickerError"));
  error_->setAlignment(Qt::AlignCenter);
  error_->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(scheme.error)));
  empty_ = new QWidget(this);
  empty_->setObjectName(QStringLiteral("recordPickerEmpty"));
  auto *emptyColumn = new QVBoxLayout(empty_);
  auto *emptyIcon = new QLabel(empty_);
  emptyIcon->setFixedSize(64, 64);
  emptyIcon->setAlignment(Qt::AlignCenter);
  emptyIcon->setPixmap(UiIcon(WidgetIcon::search).pixmap(28, scheme.onSurfaceVariant, devicePixelRatioF()));
  emptyIcon->setStyleSheet(QStringLiteral("background: %1; border-radius: 32px;")
                               .arg(cssColor(withOpacity(scheme.onSurfaceVariant, 0.1))));
  emptyTitle_ = recordPickerLabel(QString(), 12, true, empty_);
  emptyTitle_->setObjectName(QStringLiteral("recordPickerEmptyTitle"));
  emptyTitle_->setAlignment(Qt::AlignCenter);
  emptyHint_ = recordPickerLabel(QString(), 9.5, false, empty_);
  emptyHint_->setObjectName(QStringLiteral("recordPickerEmptyHint"));
  emptyHint_->setAlignment(Qt::AlignCenter);
  emptyHint_->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(scheme.onSurfaceVariant)));
  emptyColumn->addStretch(1);
  emptyColumn->addWidget(emptyIcon, 0, Qt::AlignHCenter);
  emptyColumn->addWidget(emptyTitle_);
  emptyColumn->addWidget(emptyHint_);
  emptyColumn->addStretch(1);
  list_ = new QListView(this);
  list_->setObjectName(QStringLiteral("recordPickerList"));
  // The list owns both the model and the delegate, so the delegate's pointer to the model goes
  // away with the same parent.
  model_ = new RecordPickerModel(list_);
  list_->setModel(model_);
  list_->setItemDelegate(new RecordPickerDelegate(model_, texts_.rowIcon, list_));
  list_->setUniformItemSizes(true);  // rows are painted only as they come into view
  list_->setMouseTracking(true);
  list_->setFrameShape(QFrame::NoFrame);
  // A click chooses at once, so no row stays selected.
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  list_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
  connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) { chooseShown(index.row()); });
  area_->addWidget(loading_);
  area_->addWidget(error_);
  area_->addWidget(empty_);
  area_->addWidget(list_);
  column->addLayout(area_, 1);
  // Has to come last: it uses the clear button, the model and all four views. It also makes the
  // first read of the source.
  refresh();
}

// Ends the watches before the members are destroyed, so that a change in the register cannot call
// refresh() on a half-destroyed view.
RecordPickerView::~RecordPickerView() { ref_.unwatchAll(); }

// The query must already be lower-case. An empty one keeps each row, even a row without search
// keys. Keys are tested one at a time, so "anna nowak" does not match a row whose keys are "Anna"
// and "Nowak", but does match the key "Anna Nowak".
std::vector<int> RecordPickerView::filter(const std::vector<RecordPickerRow> &rows, const QString &query) {
  std::vector<int> shown;
  shown.reserve(rows.size());
  for (int i = 0; i < int(rows.size()); ++i) {
    bool found = query.isEmpty();
    for (const QString &key : rows[std::size_t(i)].searchKeys) {
      if (found) break;
      found = key.toLower().contains(query);
    }
    if (found) shown.push_back(i);
  }
  return shown;
}

int RecordPickerView::shownCount() const { return model_->rowCount({}); }

// The position counts shown rows and is translated to the snapshot's index before it is handed on.
// Positions out of range are ignored.
void RecordPickerView::chooseShown(int position) {
  if (position < 0 || position >= shownCount()) return;
  if (choose_) choose_(model_->source(position));
}

// Runs for each query change and each change of the watched data, and reads the source anew each
// time. An error wins over loading when a snapshot carries both.
void RecordPickerView::refresh() {
  clear_->setVisible(!query_.isEmpty());
  RecordPickerSnapshot snapshot = source_(ref_);
  if (snapshot.error) {
    error_->setText(QCoreApplication::translate("RecordPicker", "Błąd ładowania danych: %1").arg(*snapshot.error));
    area_->setCurrentWidget(error_);
    return;
  }
  if (snapshot.loading) {
    area_->setCurrentWidget(loading_);
    return;
  }
  std::vector<int> shown = filter(snapshot.rows, query_);
  // Taken before shown is moved into the model, after which the vector's content can no longer be
  // relied on.
  const bool none = shown.empty();
  model_->setRows(std::move(snapshot.rows), std::move(shown));
  if (none) {
    // An empty query means the register itself has no records; otherwise the records exist but
    // none matches, which needs the other texts.
    emptyTitle_->setText(query_.isEmpty() ? texts_.emptyTitle : texts_.noMatchTitle);
    emptyHint_->setText(query_.isEmpty() ? texts_.emptyHint : texts_.noMatchHint);
    area_->setCurrentWidget(empty_);
    return;
  }
  area_->setCurrentWidget(list_);
}

RecordChooserField::RecordChooserField(platform::state::ProviderContainer &container, QString label,
                                       QString errorText, RecordPickerView::Source source,
                                       std::function<void(int)> choose, QWidget *parent)
    : QWidget(parent),
      ref_(container, [this] { refresh(); }),
      source_(std::move(source)),
      choose_(std::move(choose)),
      errorText_(std::move(errorText)) {
  const auto &scheme = currentTheme().scheme;
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto *bar = new QProgressBar(this);
  bar->setRange(0, 0);
  bar->setTextVisible(false);
  bar->setFixedHeight(4);
  loading_ = bar;
  loading_->setObjectName(QStringLiteral("recordChooserLoading"));
  error_ = recordPickerLabel(QString(), 9.5, false, this);
  error_->setObjectName(QStringLiteral("recordChooserError"));
  error_->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(scheme.error)));
  field_ = new QWidget(this);
  auto *fieldColumn = new QVBoxLayout(field_);
  fieldColumn->setContentsMargins(0, 0, 0, 0);
  fieldColumn->setSpacing(4);
  auto *caption = recordPickerLabel(label, 9.5, false, field_);
  caption->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(scheme.onSurfaceVariant)));
  combo_ = new QComboBox(field_);
  combo_->setObjectName(QStringLiteral("recordChooserCombo"));
  // Visible while the current index is -1, that is while no entry is chosen.
  combo_->setPlaceholderText(label);
  // The width follows the 20 characters set below, not the longest entry, so a long name cannot
  // stretch the form.
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo_->setMinimumContentsLength(20);
  combo_->setMinimumHeight(36);
  fieldColumn->addWidget(caption);
  fieldColumn->addWidget(combo_);
  // The activated signal comes only from the user's pick, not from clear() or setCurrentIndex(),
  // so rebuilding the entries in refresh() does not report a choice.
  connect(combo_, &QComboBox::activated, this, [this](int position) { chooseEntry(position); });
  column->addWidget(loading_);
  column->addWidget(error_);
  column->addWidget(field_);
  refresh();
}

RecordChooserField::~RecordChooserField() { ref_.unwatchAll(); }

int RecordChooserField::entryCount() const { return combo_->count(); }

// Entries stand one per row in the snapshot's order, so the position is also the row index and
// needs no translation. The key is stored before choose_ runs, so a refresh set off by the
// callback still finds the entry.
void RecordChooserField::chooseEntry(int position) {
  if (position < 0 || position >= int(keys_.size())) return;
  chosenKey_ = keys_[std::size_t(position)];
  // Needed when the call comes from code; after a pick in the drop-down the index already matches.
  if (combo_->currentIndex() != position) combo_->setCurrentIndex(position);
  if (choose_) choose_(position);
}

// Changes only what is displayed and does not call choose_. A key set while the records are still
// loading is kept and takes effect at the refresh that brings them.
void RecordChooserField::showChosen(const QString &key) {
  chosenKey_ = key;
  refresh();
}

// Exactly one of the bar, the error line and the field is visible, the error again coming before
// loading.
void RecordChooserField::refresh() {
  const RecordPickerSnapshot snapshot = source_(ref_);
  loading_->setVisible(!snapshot.error && snapshot.loading);
  error_->setVisible(snapshot.error.has_value());
  field_->setVisible(!snapshot.error && !snapshot.loading);
  if (snapshot.error) {
    // arg() returns a new string, so errorText_ keeps its %1 for the next failure.
    error_->setText(QString(errorText_).arg(*snapshot.error));
    return;
  }
  if (snapshot.loading) return;
  // Rebuilding loses the current index, and a new list may hold the record elsewhere, so it is
  // looked up by key. With "b" chosen, rows a, b, c give position 1; after z arrives in front, the
  // same key gives 2.
  combo_->clear();
  keys_.clear();
  int chosen = -1;
  for (const RecordPickerRow &row : snapshot.rows) {
    // An empty chosenKey_ means nothing is chosen and must not match a row whose key is empty too.
    if (!chosenKey_.isEmpty() && row.key == chosenKey_) chosen = int(keys_.size());
    keys_.push_back(row.key);
    combo_->addItem(row.firstLine);
  }
  // Stays -1 when nothing is chosen or the record is not among the rows, which brings back the
  // placeholder. chosenKey_ is kept, so the entry is chosen again if the record returns.
  combo_->setCurrentIndex(chosen);
}

}  // namespace sarvel
