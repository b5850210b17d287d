/*
 * Draws the search palette and turns typing, keys and the mouse into provider changes or a chosen
 * action. A new query or category goes to its provider; the answer comes back through ref_ to
 * refresh(), which shows one of three pages (loading, error, results) and rebuilds the rows. The
 * field keeps the keyboard focus, and the dialog filters its key presses for arrows, Enter, Tab
 * and Esc. On the results page, results_ and the rows of list_ run in the same order and
 * selectedIndex_ counts in both. Choosing an item closes the route before the item's action runs.
 */
#include "features/spotlight/presentation/widgets/spotlight_dialog.h"
#include "l10n/generated/app_localizations.h"
#include "core/widgets/layout/wrap_layout.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/widgets/visuals/app_icons.h"
#include "features/spotlight/presentation/providers/spotlight_providers.h"
#include "platform/state/widget_ref.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// Pixel height given to each list row and used again by markSelection() to work out where a row
// lies; the two must agree or scrolling drifts from the selection.
constexpr int kRowHeight = 64;

struct Chip {
  QString label;
  std::optional<SpotlightCategory> category;
  AppIcon icon;
};

// Built when asked: the labels are in the interface's language of the moment.
std::array<Chip, 10> chipList() {
  // refresh() compares entry i with button chips_[i], so the order must be the same on each call.
  const std::array<Chip, 10> chips = {{
      {QCoreApplication::translate("SpotlightDialog", "Wszystko"), std::nullopt, AppIcon::dashboard},
      {QCoreApplication::translate("SpotlightDialog", "Akcje"), SpotlightCategory::actions, AppIcon::assistant},
      {QCoreApplication::translate("SpotlightDialog", "Chrzty"), SpotlightCategory::baptisms, AppIcon::waterDrop},
      {QCoreApplication::translate("SpotlightDialog", "I Komunie"), SpotlightCategory::firstCommunions, AppIcon::menuBook},
      {QCoreApplication::translate("SpotlightDialog", "Bierzmowania"), SpotlightCategory::confirmations, AppIcon::fireDepartment},
      {QCoreApplication::translate("SpotlightDialog", "Śluby"), SpotlightCategory::marriages, AppIcon::favoriteBorder},
      {QCoreApplication::translate("SpotlightDialog", "Zgony"), SpotlightCategory::funerals, AppIcon::church},
      {QCoreApplication::translate("SpotlightDialog", "Rodziny"), SpotlightCategory::families, AppIcon::familyRestroom},
      {QCoreApplication::translate("SpotlightDialog", "Mieszkańcy"), SpotlightCategory::parishioners, AppIcon::people},
      {QCoreApplication::translate("SpotlightDialog", "Intencje"), SpotlightCategory::intentions, AppIcon::calendarMonth},
  }};
  return chips;
}

QColor itemColor(const SpotlightItem &item) {
  return item.color ? QColor::fromRgba(*item.color) : currentTheme().scheme.primary;
}

QLabel *keyCap(const QString &text, QWidget *parent) {
  auto *cap = new QLabel(text, parent);
  cap->setObjectName(QStringLiteral("spotlightKeyCap"));
  cap->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; border-radius: 4px; padding: 1px 6px; "
                                    "font-size: 11px; color: %2; }")
                         .arg(cssColor(currentTheme().scheme.outline), cssColor(currentTheme().scheme.onSurfaceVariant)));
  return cap;
}

// The look is fixed when the row is built: a change of selection replaces the row instead of
// restyling it.
QWidget *resultRow(const SpotlightItem &item, bool selected, QWidget *parent) {
  auto *row = new QWidget(parent);
  row->setObjectName(QStringLiteral("spotlightRow"));
  const QColor colour = itemColor(item);
  const QColor primary = currentTheme().scheme.primary;
  row->setAttribute(Qt::WA_StyledBackground);
  // Both styles have a 1 pixel border, transparent on a plain row, so the contents don't move when
  // the selection arrives. The #spotlightRow selector keeps background and border off the labels
  // inside.
  row->setStyleSheet(selected ? QStringLiteral("#spotlightRow { background: %1; border: 1px solid %2; border-radius: 10px; }")
                                    .arg(cssColor(withOpacity(primary, 0.08)), cssColor(withOpacity(primary, 0.35)))
                              : QStringLiteral("#spotlightRow { background: transparent; border: 1px solid transparent; }"));
  auto *h = new QHBoxLayout(row);
  h->setContentsMargins(10, 6, 10, 6);
  auto *tile = new QLabel(row);
  tile->setFixedSize(36, 36);
  tile->setAlignment(Qt::AlignCenter);
  tile->setPixmap(iconPixmap(item.icon, 20, colour, row->devicePixelRatioF()));
  tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(cssColor(withOpacity(colour, 0.14))));
  h->addWidget(tile);
  auto *texts = new QVBoxLayout;
  texts->setSpacing(1);
  auto *title = new QLabel(row);
  title->setObjectName(QStringLiteral("spotlightRowTitle"));
  // Cut with an ellipsis at 440 pixels; uncut, a long title would demand its whole width and could
  // push the category pill out of the row.
  title->setText(title->fontMetrics().elidedText(item.title, Qt::ElideRight, 440));
  QFont f = title->font();
  f.setBold(selected);
  title->setFont(f);
  auto *subtitle = new QLabel(row);
  subtitle->setText(subtitle->fontMetrics().elidedText(item.subtitle, Qt::ElideRight, 440));
  subtitle->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(cssColor(currentTheme().scheme.onSurfaceVariant)));
  texts->addWidget(title);
  texts->addWidget(subtitle);
  h->addLayout(texts, 1);
  auto *pill = new QLabel(item.categoryLabel, row);
  pill->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 2px 8px; "
                                     "font-size: 11px; font-weight: 600; }")
                          .arg(cssColor(colour.darker(130)), cssColor(withOpacity(colour, 0.14))));
  h->addWidget(pill);
  if (selected) h->addWidget(keyCap(QStringLiteral("↵"), row));
  return row;
}

}  // namespace

// The widgets come first and the provider watch last, since refresh() touches the chips, the pages
// and the list. container is kept by reference and has to outlive the dialog; route and
// actionContext are held as QPointer and may go earlier. actionContext is the widget that chosen
// actions act on, separate from the parent that sets the size.
SpotlightDialog::SpotlightDialog(ProviderContainer &container, ModalRoute *route, QWidget *actionContext,
                                 QWidget *parent)
    : QFrame(parent), container_(container), route_(route), actionContext_(actionContext) {
  setObjectName(QStringLiteral("spotlightDialog"));
  setAttribute(Qt::WA_StyledBackground);
  const auto &scheme = currentTheme().scheme;
  setStyleSheet(QStringLiteral("#spotlightDialog { background: %1; border: 1px solid %2; border-radius: 18px; }")
                    .arg(cssColor(withOpacity(currentTheme().dialogBackground, 0.9)), cssColor(withOpacity(scheme.outline, 0.4))));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto *bar = new QWidget(this);
  auto *barRow = new QHBoxLayout(bar);
  barRow->setContentsMargins(16, 12, 16, 12);
  barRow->addWidget(new SarvelCircleLogo(26, std::nullopt, 1.2, bar));
  auto *searchIcon = new QLabel(bar);
  searchIcon->setPixmap(UiIcon(WidgetIcon::search).pixmap(20, scheme.primary, devicePixelRatioF()));
  barRow->addWidget(searchIcon);
  field_ = new QLineEdit(bar);
  field_->setObjectName(QStringLiteral("spotlightSearchField"));
  field_->setFrame(false);
  field_->setPlaceholderText(QCoreApplication::translate("SpotlightDialog", "Szukaj w parafii lub wpisz akcję (np. Kowalski, Chrzest, Jakość bazy)..."));
  field_->installEventFilter(this);
  barRow->addWidget(field_, 1);
  clear_ = new QToolButton(bar);
  clear_->setObjectName(QStringLiteral("spotlightClear"));
  clear_->setToolTip(QCoreApplication::translate("SpotlightDialog", "Wyczyść"));
  clear_->setIcon(QIcon(iconPixmap(AppIcon::close, 16, scheme.onSurfaceVariant, devicePixelRatioF())));
  clear_->setAutoRaise(true);
  clear_->hide();
  barRow->addWidget(clear_);
  keyCap_ = keyCap(QStringLiteral("⌘K"), bar);
  barRow->addWidget(keyCap_);
  column->addWidget(bar);

  // The pages are addressed by number: 0 loading, 1 error, 2 results, in the order of the
  // addWidget() calls below. refresh() and handleKey() rely on it.
  body_ = new QStackedWidget(this);
  auto *loading = new QLabel(QCoreApplication::translate("SpotlightDialog", "Wyszukiwanie..."), body_);
  loading->setObjectName(QStringLiteral("spotlightLoading"));
  loading->setAlignment(Qt::AlignCenter);
  loading->setContentsMargins(0, 48, 0, 48);
  error_ = new QLabel(body_);
  error_->setObjectName(QStringLiteral("spotlightError"));
  error_->setWordWrap(true);
  error_->setContentsMargins(16, 16, 16, 16);
  error_->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(scheme.error)));
  auto *data = new QWidget(body_);
  auto *dataColumn = new QVBoxLayout(data);
  dataColumn->setContentsMargins(0, 0, 0, 0);
  dataColumn->setSpacing(0);

  // The categories wrap onto a second row: in a sideways scroller 42 pixels
  // high the scroll bar covered the lower half of every chip.
  categoryBar_ = new QWidget(data);
  auto *chipRow = new WrapLayout(6, 6, categoryBar_);
  chipRow->setRowsAtStart(true);
  chipRow->setContentsMargins(12, 4, 12, 4);
  const auto chips = chipList();
  for (std::size_t i = 0; i < chips.size(); ++i) {
    const Chip &chip = chips[i];
    auto *b = new QPushButton(chip.label, categoryBar_);
    b->setObjectName(QStringLiteral("spotlightChip_%1").arg(i));
    b->setIcon(QIcon(iconPixmap(chip.icon, 14, scheme.onSurfaceVariant, devicePixelRatioF())));
    b->setCheckable(true);
    // A click on a chip must not take the focus from the field, or the arrow keys and Enter would
    // stop reaching handleKey().
    b->setFocusPolicy(Qt::NoFocus);
    // Small pills, the chosen one filled, so that the ten fit on two rows.
    b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 12px; "
                                    "padding: 3px 10px; font-size: 12px; } QPushButton:checked { background: %3; color: %4; "
                                    "border-color: %3; }")
                         .arg(cssColor(scheme.onSurface), cssColor(withOpacity(scheme.outline, 0.5)), cssColor(scheme.primary),
                              cssColor(scheme.onPrimary)));
    // Copied for the lambda, because chip refers into a local array that is gone once the
    // constructor returns.
    const auto category = chip.category;
    // setChecked() in refresh() doesn't emit clicked, so marking a chip sets off no new search.
    connect(b, &QPushButton::clicked, this, [this, category] { onCategorySelected(category); });
    chips_.push_back(b);
    chipRow->addWidget(b);
  }
  dataColumn->addWidget(categoryBar_);
  list_ = new QListWidget(data);
  list_->setObjectName(QStringLiteral("spotlightResults"));
  list_->setFrameShape(QFrame::NoFrame);
  list_->setFocusPolicy(Qt::NoFocus);
  // Without mouse tracking, itemEntered would come only while a button is held down and hovering
  // would not move the selection.
  list_->setMouseTracking(true);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  // Per-pixel scrolling makes the scroll bar count in pixels, the unit markSelection() calculates
  // in.
  list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  connect(list_, &QListWidget::itemEntered, this, [this](QListWidgetItem *item) {
    const int row = list_->row(item);
    if (row != selectedIndex_) {
      selectedIndex_ = row;
      markSelection();
    }
  });
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    const int row = list_->row(item);
    if (row >= 0 && std::size_t(row) < results_.size()) executeItem(results_[std::size_t(row)]);
  });
  empty_ = new QWidget(data);
  auto *emptyColumn = new QVBoxLayout(empty_);
  auto *emptyTitle = new QLabel(QCoreApplication::translate("SpotlightDialog", "Brak wyników wyszukiwania"), empty_);
  emptyTitle->setObjectName(QStringLiteral("spotlightEmpty"));
  emptyTitle->setAlignment(Qt::AlignCenter);
  QFont bold = emptyTitle->font();
  bold.setBold(true);
  emptyTitle->setFont(bold);
  auto *emptyHint = new QLabel(QCoreApplication::translate("SpotlightDialog", "Spróbuj wpisać inne nazwisko, numer aktu, ulicę lub nazwę akcji."), empty_);
  emptyHint->setAlignment(Qt::AlignCenter);
  emptyHint->setWordWrap(true);
  emptyColumn->addStretch(1);
  emptyColumn->addWidget(emptyTitle);
  emptyColumn->addWidget(emptyHint);
  emptyColumn->addStretch(1);
  dataColumn->addWidget(list_, 1);
  dataColumn->addWidget(empty_, 1);

  auto *footer = new QWidget(data);
  auto *footerRow = new QHBoxLayout(footer);
  footerRow->setContentsMargins(16, 8, 16, 10);
  for (const auto &[key, label] : std::array<std::pair<const char *, QString>, 4>{
           {{"↑↓", QCoreApplication::translate("SpotlightDialog", "Nawigacja")}, {"↵", QCoreApplication::translate("SpotlightDialog", "Otwórz")}, {"Tab", QCoreApplication::translate("SpotlightDialog", "Kategoria")}, {"Esc", QCoreApplication::translate("SpotlightDialog", "Zamknij")}}}) {
    footerRow->addWidget(keyCap(QString::fromUtf8(key), footer));
    auto *l = new QLabel(label, footer);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(cssColor(scheme.onSurfaceVariant)));
    footerRow->addWidget(l);
    footerRow->addSpacing(8);
  }
  footerRow->addStretch(1);
  auto *brand = new QLabel(QStringLiteral("Sarvel Spotlight"), footer);
  brand->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(cssColor(scheme.onSurfaceVariant)));
  footerRow->addWidget(brand);
  dataColumn->addWidget(footer);

  body_->addWidget(loading);
  body_->addWidget(error_);
  body_->addWidget(data);
  column->addWidget(body_, 1);

  connect(field_, &QLineEdit::textChanged, this, &SpotlightDialog::onQueryChanged);
  connect(clear_, &QToolButton::clicked, this, [this] { field_->clear(); });
  // refresh() runs again when a provider it watches changes; the direct call below registers those
  // watches and fills the dialog for the first time.
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [this] { refresh(); });
  refresh();
}

// Defined here, where WidgetRef is a complete type: the header only declares it, and unique_ptr
// needs the full definition to delete it.
SpotlightDialog::~SpotlightDialog() = default;

void SpotlightDialog::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  QPointer<SpotlightDialog> self(this);
  // The focus is set on the next turn of the event loop, once the show event has been handled. If
  // the dialog is deleted before then, nothing runs.
  QTimer::singleShot(0, this, [self] {
    if (self) self->field_->setFocus();
  });
}

// Measured on the parent, or on 1280 by 800 without one. A parent of 1000 by 700 gives 680 by 560,
// one of 500 by 400 gives 468 by 336; neither side goes below 200, even in a smaller parent.
QSize SpotlightDialog::sizeHint() const {
  const QSize area = parentWidget() ? parentWidget()->size() : QSize(1280, 800);
  return {std::max(200, std::min(680, area.width() - 32)), std::max(200, std::min(560, area.height() - 64))};
}

std::optional<SpotlightCategory> SpotlightDialog::nextCategory(std::optional<SpotlightCategory> current) {
  if (!current) return SpotlightCategory::actions;
  if (*current == SpotlightCategory::navigation) return std::nullopt;
  // Steps by the enum's number, so baptisms (1) leads to firstCommunions (2). This holds while the
  // enumerators are consecutive, with actions first and navigation last; a category added after
  // navigation would not be reached.
  return SpotlightCategory(int(*current) + 1);
}

// Typed text and the clear button both arrive here through textChanged. The provider is set last,
// so that a refresh it sets off finds the selection already back on the first row.
void SpotlightDialog::onQueryChanged(const QString &text) {
  selectedIndex_ = 0;
  clear_->setVisible(!text.isEmpty());
  keyCap_->setVisible(text.isEmpty());
  container_.notifier(spotlightQueryProvider).set(text);
}

void SpotlightDialog::onCategorySelected(std::optional<SpotlightCategory> category) {
  selectedIndex_ = 0;
  container_.notifier(spotlightCategoryFilterProvider).set(category);
}

// Both providers are watched before any early return, so that a change of category marks its chip
// even while a search is loading or has failed.
void SpotlightDialog::refresh() {
  const auto results = ref_->watch(spotlightResultsProvider);
  const auto category = ref_->watch(spotlightCategoryFilterProvider);
  for (std::size_t i = 0; i < chips_.size(); ++i) {
    // Two empty optionals are equal, so with no filter the first chip is the marked one.
    const bool marked = chipList()[i].category == category;
    chips_[i]->setChecked(marked);
    QFont f = chips_[i]->font();
    f.setBold(marked);
    chips_[i]->setFont(f);
  }
  // While loading, results_ and the old rows stay as they are, merely covered by the loading page.
  if (results.isLoading()) {
    body_->setCurrentIndex(0);
    return;
  }
  if (results.hasError()) {
    // No stale list under an error.
    results_.clear();
    error_->setText(QCoreApplication::translate("SpotlightDialog", "Wystąpił błąd wyszukiwania: %1").arg(results.errorText()));
    body_->setCurrentIndex(1);
    return;
  }
  results_ = results.valueOrNull().value_or(std::vector<SpotlightItem>{});
  // A shorter list pulls the selection back to its last row: index 8 with 5 results becomes 4. An
  // empty list is left out, as it would give -1.
  if (!results_.empty() && std::size_t(selectedIndex_) >= results_.size()) selectedIndex_ = int(results_.size()) - 1;
  body_->setCurrentIndex(2);
  rebuildResults();
}

void SpotlightDialog::rebuildResults() {
  // The row widgets go later; hidden now, so that none is drawn over the new rows.
  for (int i = 0; i < list_->count(); ++i)
    if (QWidget *old = list_->itemWidget(list_->item(i))) old->hide();
  list_->clear();
  list_->setVisible(!results_.empty());
  empty_->setVisible(results_.empty());
  for (std::size_t i = 0; i < results_.size(); ++i) {
    auto *item = new QListWidgetItem(list_);
    item->setSizeHint(QSize(0, kRowHeight));
    item->setData(Qt::UserRole, results_[i].id);
    list_->setItemWidget(item, resultRow(results_[i], int(i) == selectedIndex_, list_));
  }
}

// Swaps each row widget for one built with the new selection, without touching the items. It
// expects one list item per result, as rebuildResults() leaves them, because row i is drawn from
// results_[i].
void SpotlightDialog::markSelection() {
  for (int i = 0; i < list_->count(); ++i) {
    auto *item = list_->item(i);
    if (QWidget *old = list_->itemWidget(item)) old->hide();
    list_->setItemWidget(item, resultRow(results_[std::size_t(i)], i == selectedIndex_, list_));
  }
  // Keeps the selected row in view, rows taken as 64 high.
  auto *scroll = list_->verticalScrollBar();
  // With row 7 selected and 320 pixels in view from 0, the row spans 448 to 512, so the bar moves
  // to 512 - 320 = 192 and the row sits at the bottom edge. A row above the view goes to the top
  // edge; one fully in view moves nothing.
  const int top = selectedIndex_ * kRowHeight;
  const int visible = list_->viewport()->height();
  if (top < scroll->value()) scroll->setValue(std::clamp(top, scroll->minimum(), scroll->maximum()));
  else if (top + kRowHeight > scroll->value() + visible)
    scroll->setValue(std::clamp(top + kRowHeight - visible, scroll->minimum(), scroll->maximum()));
}

// Returns true when the key is used up. The palette's own keys are claimed even when they have
// nothing to do, such as Enter on an empty list, so that the field doesn't act on them; other keys
// go on to the field as typing.
bool SpotlightDialog::handleKey(int key) {
  // While a search loads or has failed the list is out of sight, so arrows, Enter and Tab change
  // nothing.
  const bool data = body_->currentIndex() == 2;
  switch (key) {
    case Qt::Key_Down:
      if (data && !results_.empty()) {
        selectedIndex_ = std::min(selectedIndex_ + 1, int(results_.size()) - 1);
        markSelection();
      }
      return true;
    case Qt::Key_Up:
      if (data && !results_.empty()) {
        selectedIndex_ = std::max(selectedIndex_ - 1, 0);
        markSelection();
      }
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (data && std::size_t(selectedIndex_) < results_.size()) executeItem(results_[std::size_t(selectedIndex_)]);
      return true;
    case Qt::Key_Escape:
      if (route_) route_->pop();
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (data) onCategorySelected(nextCategory(container_.read(spotlightCategoryFilterProvider)));
      return true;
    default:
      return false;
  }
}

bool SpotlightDialog::eventFilter(QObject *watched, QEvent *event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    // Auto-repeats of a held key are not taken here but passed on, so holding Down moves one row.
    if (!key->isAutoRepeat() && handleKey(key->key())) return true;
  }
  return QFrame::eventFilter(watched, event);
}

// item refers into results_, so it, the context and the container are taken into locals before
// pop(), in case closing clears the list or deletes the dialog. Nothing after that call touches
// the dialog's members.
void SpotlightDialog::executeItem(const SpotlightItem &item) {
  // Closes first; the action runs while the palette fades out.
  const SpotlightItem chosen = item;
  QPointer<QWidget> context = actionContext_;
  ProviderContainer *container = &container_;
  if (route_) route_->pop();
  if (chosen.action && context) chosen.action(context, *container);
}

// The dialog becomes a child of the window that holds context, so sizeHint() measures that window.
QCoro::Task<> showSarvelSpotlight(QWidget *context, ProviderContainer &container) {
  ModalRoute::Style style;
  style.barrier = QColor(0, 0, 0, 115);
  style.durationMs = 180;
  style.blur = true;
  style.blurRadius = 12;
  style.startScale = 0.96;
  style.name = QStringLiteral("Spotlight");
  auto *route = new ModalRoute(style);
  QWidget *window = context ? context->window() : nullptr;
  auto *dialog = new SpotlightDialog(container, route, window);
  // Route and dialog refer to each other: the dialog got the route in its constructor to close
  // itself, and the route must have the dialog before it opens.
  route->setDialog(dialog);
  route->open(context);
  RouteOutcomeAwaiter awaiter{route->outcome()};
  co_await awaiter;
}

}  // namespace sarvel
