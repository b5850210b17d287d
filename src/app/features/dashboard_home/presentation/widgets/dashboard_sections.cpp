/*
 * Builds the cards of the dashboard and starts the dialogs reached from them: yearly sacrament
 * figures as tiles and as a bar chart, the data quality report, the parish id, recent entries and
 * coming intentions. The cards that show provider data directly hold a ref_ whose callback is
 * their refresh() or rebuild(), and their constructors end with a first call of it, so the labels
 * and layouts it fills must exist by then. The tiles and the chart share the selected year, which
 * the chart's year menu writes. Clicks that wait for a repository or a dialog run as detached
 * coroutines that keep a QPointer to a widget, since a card can be rebuilt while they wait.
 */
#include "features/dashboard_home/presentation/widgets/dashboard_sections.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/layout/wrap_layout.h"
#include "core/printouts/sacrament_print_actions_select.h"
#include "core/providers/repository_providers.h"
#include "features/sacraments/baptisms/baptism_providers.h"
#include "features/sacraments/confirmations/confirmation_providers.h"
#include "features/sacraments/funerals/funeral_providers.h"
#include "features/sacraments/marriages/marriage_providers.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/widgets/layout/glass_container.h"
#include "core/composition/shell_hooks.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/dashboard_data/presentation/providers/dashboard_count_providers.h"
#include "features/dashboard_data/presentation/providers/dashboard_providers.h"
#include "features/dashboard_data/presentation/widgets/recent_sacrament_list_view.h"
#include "features/dashboard_home/presentation/widgets/dashboard_ui.h"
#include "features/data_quality/presentation/providers/data_quality_providers.h"
#include "features/data_quality/presentation/widgets/data_quality_repair_dialog.h"
#include "features/data_quality/presentation/widgets/data_quality_texts.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "features/intentions/presentation/widgets/intention_form_dialog.h"
#include "features/intentions/printouts/zakrystia_intentions_pdf_generator.h"
#include "features/printouts/presentation/utils/sacrament_print_actions.h"
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"
#include "features/sacraments/baptisms/presentation/pages/baptism_printable.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_form_dialog.h"
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"
#include "features/sacraments/confirmations/presentation/pages/confirmation_printable.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_form_dialog.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "features/sacraments/funerals/presentation/pages/funeral_printable.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "features/sacraments/marriages/presentation/pages/marriage_printable.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"
#include "l10n/generated/app_localizations.h"
#include "l10n/office_texts.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// The position in this array is the index into values_ and totals_, the tab number and the page
// number of the recent entries, so a new order moves them all together. First communion has no
// tile or tab here; the chart counts it through allSacramentTypes.
const std::array<SacramentType, 4> kTileTypes = {SacramentType::baptism, SacramentType::confirmation,
                                                 SacramentType::marriage, SacramentType::funeral};

// The year chip and its menu ("Rok 2026").
QString yearText(int year) { return QCoreApplication::translate("DashboardSections", "Rok %1").arg(QString::number(year)); }

// The colour is written into the style sheet when the label is made. A later change of theme or
// hover state reaches it through setLabelColor() or a new label.
QLabel *dashText(const QString &text, double size, int weight, const QColor &color, QWidget *parent = nullptr) {
  auto *l = new QLabel(text, parent);
  // Record titles and stored texts pass through here; as plain text, a title with "<b>" in it is
  // shown as typed instead of being read as markup.
  l->setTextFormat(Qt::PlainText);
  l->setFont(appFont(size, weight));
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(color)));
  return l;
}

// Wrapped text of at most two lines, the rest cut with an ellipsis.
class TwoLineText : public QLabel {
 public:
  // Sets the whole text at first, because the width is not known yet. The cut is made in
  // resizeEvent(), once the layout has given the label its size.
  TwoLineText(const QString &text, double size, int weight, const QColor &color) : full_(text) {
    setTextFormat(Qt::PlainText);
    setFont(appFont(size, weight));
    setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(color)));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Caps the label at two lines even while it still holds the whole text: a line spacing of 15
    // gives 32 pixels.
    setMaximumHeight(fontMetrics().lineSpacing() * 2 + 2);
    setText(full_);
  }

 protected:
  // Measures from full_ again at each resize, not from the text on show, so words that were cut
  // come back when the card grows wider.
  void resizeEvent(QResizeEvent *event) override {
    QLabel::resizeEvent(event);
    const QFontMetrics fm = fontMetrics();
    // With a line spacing of 15 the limit is 31 pixels: two lines pass and a third does not. It
    // stays one pixel under the maximum height, so a text that passes is not clipped.
    const int limit = fm.lineSpacing() * 2 + 1;
    const auto fits = [&](const QString &t) {
      // The very tall rectangle lets the wrapped text take the height it wants, and that height is
      // what gets compared. The width is held at 1 or more because a label can be resized to
      // nothing.
      return fm.boundingRect(QRect(0, 0, std::max(1, width()), 100000), Qt::TextWordWrap, t).height() <= limit;
    };
    QString shown = full_;
    if (!fits(shown)) {
      // Drop whole words from the end until the rest and the ellipsis fit.
      QStringList words = full_.split(u' ');
      // Stops at one word, so the first word stays whatever its length: "a b c" is tried as "a b…"
      // and then as "a…". The split is at plain spaces, so a run that breakableText() divided with
      // invisible breaks is still dropped as one word.
      while (words.size() > 1) {
        words.removeLast();
        shown = words.join(u' ') + QStringLiteral("…");
        if (fits(shown)) break;
      }
    }
    // Setting a text makes the layout ask for the size again, which can bring another resize.
    // Skipping an unchanged text ends that circle.
    if (shown != text()) setText(shown);
  }

 private:
  // The uncut text. text() may hold a shortened version, so measuring starts from this field.
  QString full_;
};

// Places to break, invisible, inside every long run without a space.
QString breakableText(const QString &text) {
  // The longest run of characters left without a place to break. A smaller number lets a card
  // become narrower but breaks ordinary words more often.
  constexpr int kLongestRun = 12;
  QString out;
  // Room for the largest possible result: at most one break is added for every 12 characters, so
  // 24 characters reserve 26.
  out.reserve(text.size() + text.size() / kLongestRun);
  int run = 0;
  for (const QChar ch : text) {
    out += ch;
    // White space is itself a place to break, so the count starts again there. A run of 25 letters
    // gets breaks after the 12th and the 24th, while "ab cd" gets none.
    run = ch.isSpace() ? 0 : run + 1;
    if (run >= kLongestRun) {
      // U+200B is the zero width space: it draws nothing, yet a line may wrap at it. The result
      // therefore differs from the stored text and is meant for display, not for saving or
      // comparing.
      out += QChar(0x200B);
      run = 0;
    }
  }
  return out;
}

// Replaces the whole style sheet, which suits a label from dashText(). A badge with its own border
// and padding would lose them here. A null label is ignored.
void setLabelColor(QLabel *l, const QColor &c) {
  if (l) l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(c)));
}

// The colour is drawn into the pixmap, so a different colour later means setting a new pixmap, as
// the hover callbacks do for their arrows.
QLabel *iconLabel(const UiIcon &icon, int size, const QColor &color, QWidget *parent = nullptr) {
  auto *l = new QLabel(parent);
  l->setPixmap(icon.pixmap(size, color, 2.0));
  l->setFixedSize(size, size);
  l->setStyleSheet(QStringLiteral("background: transparent;"));
  return l;
}

// The icon in gold on a rounded square tinted with the primary colour.
QLabel *goldBadge(const UiIcon &icon, int box, QWidget *parent = nullptr) {
  // Icon and corner follow the box in whole numbers: a box of 34 gives an icon of 17 and a radius
  // of 8, a box of 28 gives 14 and 7.
  auto *l = new QLabel(parent);
  l->setFixedSize(box, box);
  l->setAlignment(Qt::AlignCenter);
  l->setPixmap(icon.pixmap(box / 2, dashboard::gold(), 2.0));
  l->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2; border-radius: %3px;")
                       .arg(cssColor(withOpacity(currentTheme().scheme.primary, 0.12)),
                            cssColor(withOpacity(dashboard::gold(), 0.6)), QString::number(box / 4)));
  return l;
}

// The common frame of the cards. Their content layouts set their own margins to zero, so the
// padding given here is the inset seen around the content.
QWidget *glassCard(QWidget *content, double radius, int padding) {
  return new GlassContainer(content, radius, 0, 0.92, QMargins(padding, padding, padding, padding), QMargins());
}

// Asks the theme at each call, so a hover callback that runs later gets the colour of the theme
// then in force.
QColor mutedText() { return currentTheme().scheme.onSurfaceVariant; }

UiIcon sacramentIcon(SacramentType type) {
  switch (type) {
    case SacramentType::baptism: return AppIcon::waterDrop;
    case SacramentType::confirmation: return AppIcon::fireDepartment;
    case SacramentType::marriage: return AppIcon::favoriteBorder;
    case SacramentType::funeral: return AppIcon::church;
    case SacramentType::firstCommunion: return AppIcon::circleOutline;
  }
  // The switch has no default, which lets a compiler warn when a sacrament is added and not
  // handled. This return serves a value outside the enumeration.
  return AppIcon::church;
}

// These names are what dashboard::goNamed() receives from the tiles and from the link under the
// recent entries, so they must match the registered routes. A value outside the enumeration gives
// an empty name.
QString routeOf(SacramentType type) {
  switch (type) {
    case SacramentType::baptism: return QStringLiteral("baptisms");
    case SacramentType::confirmation: return QStringLiteral("confirmations");
    case SacramentType::marriage: return QStringLiteral("marriages");
    case SacramentType::funeral: return QStringLiteral("funerals");
    case SacramentType::firstCommunion: return QStringLiteral("firstCommunions");
  }
  return {};
}

// An empty result means that no count is there yet, which is not the same as a count of 0.
// yearValue() uses that difference to decide when to look elsewhere.
std::optional<int> valueOf(const platform::state::AsyncValue<int> &v) {
  if (v.valueOrNull()) return *v.valueOrNull();
  return std::nullopt;
}

// The year value of a register: its year count, else the yearly map's entry, else 0.
int yearValue(platform::state::WidgetRef &ref, SacramentType type) {
  // Both providers are watched before the first return, so the card depends on both whichever one
  // supplies the number. Moving this line below the return would drop the yearly map from the
  // dependencies while a year count exists. With no year count and 7 marriages in the map the
  // result is 7.
  const auto yearly = ref.watch(yearlySacramentCountsProvider);
  const auto count = ref.watch(yearCountProviderOf(type));
  if (const auto v = valueOf(count)) return *v;
  if (yearly.valueOrNull()) return yearly.valueOrNull()->value(type);
  return 0;
}

// Empties a layout so that a card can be filled again. Widgets are hidden at once and deleted
// later, because the rebuild may be started by a click on one of the very buttons being removed,
// whose handler is then still running.
void clearLayout(QLayout *layout) {
  // takeAt(0) shifts the rest forward and returns null at the end. It also hands the item over to
  // the caller, hence the delete at the bottom of the loop.
  while (auto *item = layout->takeAt(0)) {
    if (auto *w = item->widget()) {
      w->hide();
      w->deleteLater();
    } else if (auto *l = item->layout()) {
      // The widgets of a nested layout belong to the card and not to that layout, so they would
      // stay on screen if only the layout were deleted. The nested layout is itself the item, and
      // the delete below frees it.
      clearLayout(l);
    }
    delete item;
  }
}

// The colours are taken from the theme once, when the tiles are built.
DashboardHoverTile::Look tileLook() {
  const ColorScheme &s = currentTheme().scheme;
  DashboardHoverTile::Look look;
  look.restFill = withOpacity(s.surface, 0.85);
  look.hoverFill = withOpacity(s.primary, 0.06);
  look.restBorder = withOpacity(s.outline, 0.25);
  look.hoverBorder = dashboard::gold();
  return look;
}

}  // namespace

// ---- statistics block ------------------------------------------------------

DashboardStatsGrid::DashboardStatsGrid(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { refresh(); }) {
  // The tiles are built once and kept; refresh() changes texts and leaves the widgets in place, so
  // a hover or a click in progress is not disturbed by new figures.
  setObjectName(QStringLiteral("dashboardStatsGrid"));
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto *header = new QHBoxLayout;
  title_ = dashText(QString(), 16, 700, brandInk());
  title_->setObjectName(QStringLiteral("statsHeader"));
  header->addWidget(title_, 1);
  header->addWidget(dashText(QCoreApplication::translate("DashboardSections", "Wszystkie 4 księgi parafialne"),
                             11.5, 500, mutedText()));
  column->addLayout(header);
  std::vector<QWidget *> cells;
  for (size_t i = 0; i < kTileTypes.size(); ++i) {
    const SacramentType type = kTileTypes[i];
    // The click handler gets the container by pointer and the type by value, so it does not touch
    // this grid. The container has to outlive the tiles.
    ProviderContainer *c = &container_;
    auto *tile = new DashboardHoverTile(tileLook(), [c, type] { dashboard::goNamed(*c, routeOf(type)); });
    tile->setObjectName(QStringLiteral("statTile_") + sacramentTypeName(type));
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(14, 6, 14, 6);
    row->setSpacing(10);
    row->addWidget(goldBadge(sacramentIcon(type), 34));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *line = new QHBoxLayout;
    line->setSpacing(6);
    values_[i] = dashText(QStringLiteral("0"), 22, 800, brandInk());
    values_[i]->setObjectName(QStringLiteral("statValue_") + sacramentTypeName(type));
    // The number is set in size 22 and the name beside it in 13; aligning their baselines makes
    // them read as one line.
    line->addWidget(values_[i], 0, Qt::AlignBaseline);
    QLabel *label = dashText(RecentActivityTabs::typeLabel(type), 13, 600, mutedText());
    // Without an explicit minimum a plain label asks for the width of its whole text, and a long
    // translation would widen the tile and with it the page.
    label->setMinimumWidth(10);
    line->addWidget(label, 1, Qt::AlignBaseline);
    texts->addLayout(line);
    totals_[i] = dashText(QString(), 11, 500, mutedText());
    totals_[i]->setObjectName(QStringLiteral("statTotal_") + sacramentTypeName(type));
    texts->addWidget(totals_[i]);
    row->addLayout(texts, 1);
    QLabel *arrow = iconLabel(WidgetIcon::chevronRight, 16, mutedText());
    row->addWidget(arrow);
    // The label and the arrow are captured as bare pointers. Both are children of the tile that
    // holds this callback, so they live as long as it does.
    tile->onHoverChanged([label, arrow](bool hovered) {
      const QColor c = hovered ? dashboard::gold() : mutedText();
      setLabelColor(label, c);
      arrow->setPixmap(UiIcon(WidgetIcon::chevronRight).pixmap(16, c, 2.0));
    });
    cells.push_back(tile);
  }
  column->addWidget(new DashboardResponsiveGrid(cells, 8));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(glassCard(content, 18, 12));
  refresh();
}

// Watches the year for the heading and, for each tile, the year figure and the total. The labels
// keep the order of kTileTypes.
void DashboardStatsGrid::refresh() {
  const int year = ref_.watch(selectedSacramentYearProvider);
  title_->setText(QCoreApplication::translate("DashboardSections", "Statystyki sakramentów (") +
                  QString::number(year) + u')');
  for (size_t i = 0; i < kTileTypes.size(); ++i) {
    const SacramentType type = kTileTypes[i];
    values_[i]->setText(QString::number(yearValue(ref_, type)));
    const auto total = ref_.watch(*totalCountProviderOf(type));
    // A total in error is shown as 0 even if an older value is at hand, and a total still loading
    // without a value is 0 as well. Year figures go through yearValue(), which has a second source
    // to fall back on.
    totals_[i]->setText(QCoreApplication::translate("DashboardSections", "Ogółem: %1").arg(QString::number(total.hasError() ? 0 : valueOf(total).value_or(0))));
  }
}

// Reads back the label on show, not the provider, so it answers with what the user sees. A type
// without a tile gives an empty text. Within this class the name hides the free function
// yearText(int) above.
QString DashboardStatsGrid::yearText(SacramentType type) const {
  for (size_t i = 0; i < kTileTypes.size(); ++i)
    if (kTileTypes[i] == type) return values_[i]->text();
  return {};
}

// Gives the whole line with its translated prefix, unlike yearText(), whose label holds the bare
// number.
QString DashboardStatsGrid::totalText(SacramentType type) const {
  for (size_t i = 0; i < kTileTypes.size(); ++i)
    if (kTileTypes[i] == type) return totals_[i]->text();
  return {};
}

QString DashboardStatsGrid::headerText() const { return title_->text(); }

// ---- sacraments chart ------------------------------------------------------

SacramentsAnalyticsChart::SacramentsAnalyticsChart(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sacramentsChart"));
  // Without tracking, Qt sends move events only while a button is held, and the bars would not
  // answer to a plain hover.
  setMouseTracking(true);
  setMinimumHeight(160);
}

// The first counts appear at once; later ones glide to their new heights if the chart is visible
// and motion is not reduced. hasCounts_ is needed because a first set of five zeros could not be
// told from the initial state by its values.
void SacramentsAnalyticsChart::setCounts(std::array<int, 5> counts) {
  if (hasCounts_ && counts == counts_) return;
  // Must be worked out before hasCounts_ is set below, or the first counts would be animated too.
  const bool animate = hasCounts_ && isVisible() && !motion::reduceMotion();
  counts_ = counts;
  hasCounts_ = true;
  const std::array<double, 5> target = targetShares();
  if (!animate) {
    // Without animation the progress is put at its end and the heights are set directly, so that a
    // later change starts from the heights really on screen.
    change_.jumpTo(1.0);
    shown_ = target;
    update();
    return;
  }
  // Heights move linearly from where they stand; labels and axis follow the counts.
  from_ = shown_;
  change_.jumpTo(0.0);
  // The target is captured by value because this function has returned long before the 150 ms are
  // over.
  change_.animateTo(1.0, 150, QEasingCurve::Linear, [this, target](double t) {
    // Plain interpolation by the progress t: a bar going from 0.2 to 0.6 stands at 0.4 when t is
    // 0.5. At t = 1 it is on its target.
    for (int i = 0; i < 5; ++i) shown_[i] = from_[i] + (target[i] - from_[i]) * t;
    update();
  });
}

// Turns counts into parts of the plot height. With a largest count of 20 the axis ends at 27 and
// that bar fills about 0.74 of the height; with a largest count of 3 the axis ends at 10 and the
// bar fills 0.3.
std::array<double, 5> SacramentsAnalyticsChart::targetShares() const {
  const double top = axisTop(counts_);
  std::array<double, 5> shares{};
  for (int i = 0; i < 5; ++i) shares[i] = std::min(1.0, counts_[i] / top);
  return shares;
}

// The axis reaches 35% above the largest bar and is at least 10, so a few records do not look like
// a full year: 7 gives 10, 8 gives 10.8. The result is used as a divisor, and the lower limit
// keeps it away from zero.
double SacramentsAnalyticsChart::axisTop(const std::array<int, 5> &counts) {
  const int largest = *std::max_element(counts.begin(), counts.end());
  if (largest == 0) return 10;
  return std::max(10.0, largest * 1.35);
}

// The index is the position in the counts given to setCounts(), the same as in registerLabel() and
// tooltipTitle(); changing the order in one of them means changing all three. An index outside 0
// to 4 takes the nearest colour.
QColor SacramentsAnalyticsChart::barColor(int index) {
  static const std::array<QRgb, 5> colors = {0xFF102C57, 0xFFD97706, 0xFFC5A059, 0xFF1E3E6D, 0xFF334155};
  return QColor::fromRgba(colors[std::clamp(index, 0, 4)]);
}

// The names under the bars. refresh() of the live chart fills the counts in the order of
// allSacramentTypes, so these cases must follow that order. Another index gives an empty name.
QString SacramentsAnalyticsChart::registerLabel(int index) {
  switch (index) {
    case 0: return QCoreApplication::translate("DashboardSections", "Chrzty");
    case 1: return QCoreApplication::translate("DashboardSections", "I Komunie");
    case 2: return QCoreApplication::translate("DashboardSections", "Bierzmowania");
    case 3: return QCoreApplication::translate("DashboardSections", "Śluby");
    case 4: return QCoreApplication::translate("DashboardSections", "Pogrzeby");
  }
  return {};
}

QString SacramentsAnalyticsChart::tooltipTitle(int index) {
  switch (index) {
    case 0: return QCoreApplication::translate("DashboardSections", "Chrzty");
    // The third argument tells this text apart from the same Polish words under the bar, so a
    // translation can use a longer name in the tooltip than fits below a narrow column.
    case 1: return QCoreApplication::translate("DashboardSections", "I Komunie", "First Communions");
    case 2: return QCoreApplication::translate("DashboardSections", "Bierzmowania");
    case 3: return QCoreApplication::translate("DashboardSections", "Śluby");
    case 4: return QCoreApplication::translate("DashboardSections", "Pogrzeby");
    default: return QString();
  }
}

QRectF SacramentsAnalyticsChart::plotArea() const {
  // Room above for the value labels, below for the register names.
  return QRectF(8, 22, width() - 16, height() - 22 - 26);
}

// The rectangle of a bar as it stands now, taken from shown_ and therefore right in the middle of
// an animation too. In a chart 300 wide the plot is 284 wide and a column 56.8, so the bar with
// index 2 is centred at 8 + 2.5 × 56.8 = 150.
QRectF SacramentsAnalyticsChart::barRect(int index) const {
  const QRectF area = plotArea();
  const double slot = area.width() / 5;
  const double top = axisTop(counts_);
  const bool touched = index == touched_;
  // The touched bar rises by half a record on the axis: with a count of 4 and an axis of 10 the
  // share goes from 0.40 to 0.45. The limit of 1.0 below keeps it inside the plot.
  const double share = shown_[std::clamp(index, 0, 4)] + (touched ? 0.5 / top : 0.0);
  const double w = touched ? 20 : 15;
  const double h = area.height() * std::min(1.0, share);
  const double cx = area.left() + slot * (index + 0.5);
  return QRectF(cx - w / 2, area.bottom() - h, w, h);
}

// Finds the column under the pointer, or -1. With a width of 300, x = 150 falls in column 2
// exactly at its centre and hits; x = 120 falls in column 1, but 26.8 pixels from its centre at
// 93.2, and misses.
int SacramentsAnalyticsChart::barAt(const QPointF &point) const {
  const QRectF area = plotArea();
  // The test spans the full height of the widget, so the value above a bar and the name below it
  // react as well.
  if (!QRectF(area.left(), 0, area.width(), height()).contains(point)) return -1;
  const int index = int((point.x() - area.left()) / (area.width() / 5));
  // The right edge of the plot belongs to the rectangle but divides to 5, one past the last
  // column.
  if (index < 0 || index > 4) return -1;
  // The whole track of a column counts, as its background bar shows it.
  const double cx = area.left() + area.width() / 5 * (index + 0.5);
  // The 16 pixels on each side are more than half of a track, normal or widened. The widening on
  // touch therefore does not change what is hit, and the bar does not flicker at its edge.
  return std::abs(point.x() - cx) <= 16 ? index : -1;
}

void SacramentsAnalyticsChart::mouseMoveEvent(QMouseEvent *event) {
  const int index = barAt(event->position());
  // Repaints when the pointer changes column, not at each move inside one.
  if (index != touched_) {
    touched_ = index;
    update();
  }
}

// No move event follows once the pointer is outside, so the tooltip and the widened bar have to be
// taken back here.
void SacramentsAnalyticsChart::leaveEvent(QEvent *) {
  if (touched_ != -1) {
    touched_ = -1;
    update();
  }
}

// Draws the columns from left to right, each with its pale track, bar, value and name, and the
// tooltip after all of them, because it may lie over neighbouring columns.
void SacramentsAnalyticsChart::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF area = plotArea();
  const double slot = area.width() / 5;
  for (int i = 0; i < 5; ++i) {
    const QColor color = barColor(i);
    const double cx = area.left() + slot * (i + 0.5);
    const double w = i == touched_ ? 20 : 15;
    QPainterPath track;
    track.addRoundedRect(QRectF(cx - w / 2, area.top(), w, area.height()), 8, 8);
    p.fillPath(track, withOpacity(color, 0.10));
    const QRectF bar = barRect(i);
    // A bar under half a pixel is left out, so a register with no entries shows its track and the
    // figure 0 at the foot.
    if (bar.height() > 0.5) {
      QPainterPath path;
      // For a bar lower than 8 pixels the radius shrinks to its height; otherwise the rectangle
      // added for the square lower part would get a negative height.
      const double r = std::min(8.0, bar.height());
      path.addRoundedRect(bar, r, r);
      // Only the top corners are round.
      path.addRect(QRectF(bar.left(), bar.top() + r, bar.width(), bar.height() - r));
      // The rounded shape and the rectangle overlap. The default odd-even rule would leave that
      // overlap empty; the winding rule fills it.
      path.setFillRule(Qt::WindingFill);
      p.fillPath(path.simplified(), color);
    }
    p.setPen(color);
    p.setFont(appFont(12, 700));
    // The figure is the final count even while the bar is still moving. It starts 20 pixels above
    // the bar, and the 22 pixels that plotArea() keeps free at the top hold it when a bar has its
    // full height.
    p.drawText(QRectF(cx - slot / 2, bar.top() - 20, slot, 18), Qt::AlignCenter, QString::number(counts_[i]));
    p.setPen(currentTheme().scheme.onSurface);
    p.setFont(appFont(10.5, 600));
    // The name takes 20 pixels starting 4 below the plot, within the 26 kept free there. It is cut
    // to the width of its column, so long translations do not run into each other.
    p.drawText(QRectF(cx - slot / 2, area.bottom() + 4, slot, 20), Qt::AlignCenter | Qt::TextSingleLine,
               p.fontMetrics().elidedText(registerLabel(i), Qt::ElideRight, int(slot)));
  }
  if (touched_ >= 0) {
    const QRectF bar = barRect(touched_);
    const QString first = tooltipTitle(touched_);
    const int count = counts_[touched_];
    // Passing the count lets Qt choose the plural form of the current language and put the number
    // in place of %n.
    const QString second = QCoreApplication::translate("DashboardSections", "%n wpisów", nullptr, count);
    // Set before measuring, since the width of the tooltip is computed from the font in use and
    // both lines are drawn in it.
    p.setFont(appFont(12, 700));
    // The longer of the two lines plus 20 pixels of room, up to 120: a line of 60 gives 80, a line
    // of 110 gives the full 120.
    const double w = std::min(120.0, double(std::max(p.fontMetrics().horizontalAdvance(first),
                                                     p.fontMetrics().horizontalAdvance(second)) + 20));
    const double h = 44;
    // Centred over the bar, then pushed inwards at the first and last columns, because nothing can
    // be drawn outside the widget.
    double x = std::clamp(bar.center().x() - w / 2, 0.0, width() - w);
    // The gap of 24 leaves the figure above the bar readable. For a tall bar there is no such
    // room: with its top at 22 the sum is -46, so the tooltip sits at 0 and covers the upper part
    // of the bar.
    double y = std::max(0.0, bar.top() - h - 24);
    const QRectF tip(x, y, w, h);
    QPainterPath path;
    path.addRoundedRect(tip, 16, 16);
    p.fillPath(path, currentTheme().isDark() ? QColor(20, 20, 24) : QColor(Qt::white));
    p.setPen(QPen(withOpacity(currentTheme().scheme.outline, 0.4), 1));
    p.drawPath(path);
    p.setPen(currentTheme().scheme.onSurface);
    p.drawText(tip.adjusted(4, 4, -4, -h / 2), Qt::AlignCenter, first);
    p.setPen(barColor(touched_));
    p.drawText(tip.adjusted(4, h / 2 - 4, -4, -4), Qt::AlignCenter, second);
  }
}

SacramentsAnalyticsLiveChart::SacramentsAnalyticsLiveChart(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { refresh(); }) {
  // The frame, the year chip and the chart are built once. After that refresh() changes the text
  // of the chip and hands new counts to the chart, which can then animate from the old ones.
  setObjectName(QStringLiteral("sacramentsLiveChart"));
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  auto *header = new QHBoxLayout;
  header->addWidget(iconLabel(WidgetIcon::table, 20, dashboard::gold()));
  QLabel *title = dashText(QCoreApplication::translate("DashboardSections", "Statystyki sakramentów"),
                           15, 700, brandInk());
  title->setMinimumWidth(20);
  header->addWidget(title, 1);
  chip_ = new QToolButton;
  chip_->setObjectName(QStringLiteral("yearChip"));
  chip_->setCursor(Qt::PointingHandCursor);
  chip_->setToolTip(QCoreApplication::translate("DashboardSections", "Wybierz rocznik"));
  chip_->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border: 1px solid %3; border-radius: 12px;"
                                      " padding: 3px 10px; font-weight: 600; }")
                           .arg(cssColor(withOpacity(dashboard::gold(), 0.16)), cssColor(brandInk()),
                                cssColor(withOpacity(dashboard::gold(), 0.6))));
  ProviderContainer *c = &container_;
  QPointer<QToolButton> chip(chip_);
  connect(chip_, &QToolButton::clicked, this, [c, chip] {
    if (!chip) return;
    // The menu is made anew at each click, so its years and its check mark fit the moment of
    // opening. It deletes itself on closing, and as a child of the chip it also goes if the chip
    // goes first.
    auto *menu = new QMenu(chip);
    menu->setObjectName(QStringLiteral("yearMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(QStringLiteral("QMenu { background: %1; border: 1px solid %2; border-radius: 10px; }")
                            .arg(currentTheme().isDark() ? QStringLiteral("#0D1B2A") : QStringLiteral("white"),
                                 cssColor(dashboard::gold())));
    // A single look is enough while the menu is built. The chip itself follows the year through
    // refresh(). A selected year outside the ten listed simply has no entry checked.
    const int selected = c->read(selectedSacramentYearProvider);
    for (const int year : menuYears()) {
      QAction *a = menu->addAction(yearText(year));
      a->setCheckable(true);
      a->setChecked(year == selected);
      if (year == selected) {
        QFont f = a->font();
        f.setBold(true);
        a->setFont(f);
      }
      // Writing the year is all that is done here: the tiles and the chart both watch this
      // provider and redraw from it.
      QObject::connect(a, &QAction::triggered, menu, [c, year] { c->notifier(selectedSacramentYearProvider).setState(year); });
    }
    // popup() returns at once, so no nested event loop runs inside the click. This is also why the
    // menu lives on the heap and not in a local variable.
    menu->popup(chip->mapToGlobal(QPoint(0, 30)));
  });
  header->addWidget(chip_);
  column->addLayout(header);
  chart_ = new SacramentsAnalyticsChart;
  // Overrides the minimum of 160 that the chart sets for itself.
  chart_->setMinimumHeight(205);
  column->addWidget(chart_, 1);
  auto *more = new QPushButton(QCoreApplication::translate("DashboardSections", "Wszystkie statystyki") +
                               QStringLiteral(" →"));
  more->setObjectName(QStringLiteral("chartAnalyticsLink"));
  more->setFlat(true);
  more->setCursor(Qt::PointingHandCursor);
  more->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: 600; border: none; text-align: left; background: transparent; }")
                          .arg(cssColor(currentTheme().scheme.primary)));
  connect(more, &QPushButton::clicked, this, [c] { dashboard::goNamed(*c, QStringLiteral("analytics")); });
  column->addWidget(more, 0, Qt::AlignLeft);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(glassCard(content, 24, 16));
  refresh();
}

// The current year first and the nine before it: in 2026 the list runs from 2026 down to 2017. The
// year is taken after the change to local time, so in the first hours of January it is the one on
// the user's calendar.
std::vector<int> SacramentsAnalyticsLiveChart::menuYears() {
  const int now = platform::system::nowUtc().toLocalTime().date().year();
  std::vector<int> years;
  for (int i = 0; i < 10; ++i) years.push_back(now - i);
  return years;
}

// Collects the five year figures and passes them on in one call. With equal counts setCounts()
// returns early, so a refresh without new figures does not restart the animation.
void SacramentsAnalyticsLiveChart::refresh() {
  const int year = ref_.watch(selectedSacramentYearProvider);
  chip_->setText(yearText(year) + QStringLiteral(" ▾"));
  std::array<int, 5> counts{};
  for (int i = 0; i < 5; ++i) counts[i] = yearValue(ref_, allSacramentTypes[i]);
  chart_->setCounts(counts);
}

// ---- database health card --------------------------------------------------

DatabaseHealthCard::DatabaseHealthCard(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { rebuild(); }) {
  // Only layout_ is emptied and filled by rebuild(); the glass frame around it is made once here
  // and stays.
  setObjectName(QStringLiteral("databaseHealthCard"));
  auto *content = new QWidget;
  layout_ = new QVBoxLayout(content);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(10);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // Asks the active window, as the card may not have been placed in its own window while it is
  // constructed. With no active window the wider padding is used. It is decided once.
  const int padding = QApplication::activeWindow() && QApplication::activeWindow()->width() < 600 ? 12 : 16;
  outer->addWidget(glassCard(content, 24, padding));
  rebuild();
}

// Both limits belong to the better tone: 95 is green and 94.9 amber, 80 is amber and 79.9 red.
DatabaseHealthCard::Tone DatabaseHealthCard::toneOf(double score) {
  if (score >= 95) return Tone::green;
  if (score >= 80) return Tone::amber;
  return Tone::red;
}

// The numbers are the values of an issue's targetType, which issuePreview() casts to int.
// Reordering that enumeration would therefore put wrong book names on the issues. An unknown
// number gives an empty name.
QString DatabaseHealthCard::bookName(int targetType) {
  switch (targetType) {
    case 0: return QCoreApplication::translate("DashboardSections", "Kartoteka Rodziny");
    case 1: return QCoreApplication::translate("DashboardSections", "Kartoteka Parafianina");
    case 2: return QCoreApplication::translate("DashboardSections", "Księga Chrztów");
    case 3: return QCoreApplication::translate("DashboardSections", "Księga Małżeństw");
    case 4: return QCoreApplication::translate("DashboardSections", "Księga Zmarłych");
    case 5: return QCoreApplication::translate("DashboardSections", "Księga Bierzmowanych");
    case 6: return QCoreApplication::translate("DashboardSections", "Księga I Komunii Świętej");
    case 7: return QCoreApplication::translate("DashboardSections", "Księga Intencji Mszalnych");
    case 8: return QCoreApplication::translate("DashboardSections", "Kasa i Ofiary");
    default: return QString();
  }
}

namespace {

QColor toneColor(DatabaseHealthCard::Tone tone) {
  switch (tone) {
    case DatabaseHealthCard::Tone::green: return QColor::fromRgba(0xFF10B981);
    case DatabaseHealthCard::Tone::amber: return QColor::fromRgba(0xFFF59E0B);
    case DatabaseHealthCard::Tone::red: return QColor::fromRgba(0xFFEF4444);
  }
  return QColor::fromRgba(0xFF10B981);
}

QString healthTitle() {
  return QCoreApplication::translate("DashboardSections", "Jakość bazy");
}

// One issue in short: where it is, in which book, and the stored value with an arrow to the
// suggested one.
QWidget *issuePreview(const DataQualityIssue &issue) {
  auto *tile = new QFrame;
  tile->setObjectName(QStringLiteral("healthIssue"));
  // The style is tied to the object name because QLabel is a QFrame too; a rule for every QFrame
  // would draw a border around each label inside the tile.
  tile->setStyleSheet(QStringLiteral("QFrame#healthIssue { background: %1; border: 1px solid %2; border-radius: 12px; }")
                          .arg(cssColor(withOpacity(currentTheme().scheme.surfaceContainerHighest, 0.5)),
                               cssColor(withOpacity(currentTheme().scheme.outline, 0.2))));
  auto *row = new QHBoxLayout(tile);
  row->setContentsMargins(10, 6, 10, 6);
  row->setSpacing(8);
  row->addWidget(iconLabel(categoryIcon(issue.category), 18, dashboard::gold()));
  auto *texts = new QVBoxLayout;
  texts->setSpacing(1);
  auto *top = new QHBoxLayout;
  QLabel *label = dashText(issue.targetLabel + QStringLiteral(" · ") + dataQualityShown(issue.fieldLabel), 12, 600, brandInk());
  label->setMinimumWidth(20);
  label->setWordWrap(true);
  top->addWidget(label, 1);
  QLabel *book = dashText(DatabaseHealthCard::bookName(int(issue.targetType)), 10, 600, currentTheme().scheme.primary);
  book->setObjectName(QStringLiteral("healthIssueBook"));
  top->addWidget(book);
  texts->addLayout(top);
  // A missing value and an empty one are treated alike and shown as a struck out word, so that the
  // arrow does not start from nothing.
  const bool stored = issue.originalValue && !issue.originalValue->isEmpty();
  // The breaks go in first and the escaping comes after. The other way round, a break could land
  // inside an entity such as &amp; and spoil it. The escaping is needed because the label shows
  // rich text and the value may hold "<" or "&".
  const QString from = stored ? breakableText(*issue.originalValue).toHtmlEscaped()
                              : QStringLiteral("<s>") + QCoreApplication::translate("DashboardSections", "brak") + QStringLiteral("</s>");
  // Green marks a suggestion that can be applied automatically, amber one that a person has to
  // complete.
  const QColor suggestion = issue.isAutoFixable ? QColor::fromRgba(0xFF16A34A) : QColor::fromRgba(0xFFD97706);
  // All four texts go into one arg() call, which fills the places in a single pass. With chained
  // calls a "%3" inside a stored value would be taken for a place to fill.
  auto *change = new QLabel(QStringLiteral("<span style='color:%1'>%2</span> → <span style='color:%3; font-weight:600'>%4</span>")
                                .arg(cssColor(mutedText()), from, cssColor(suggestion),
                                     breakableText(dataQualityShown(issue.currentSuggestion)).toHtmlEscaped()));
  change->setObjectName(QStringLiteral("healthIssueChange"));
  change->setTextFormat(Qt::RichText);
  // A long stored value (an intention's text) wraps inside the card instead of widening the dashboard.
  change->setWordWrap(true);
  change->setStyleSheet(QStringLiteral("background: transparent;"));
  change->setFont(appFont(11, 500));
  texts->addWidget(change);
  row->addLayout(texts, 1);
  return tile;
}

}  // namespace

// Draws one of three states, loading, failed or report, into the emptied layout and notes which
// one in stateKey_. The first two return early, so each state must add everything it needs,
// including its own stretch.
void DatabaseHealthCard::rebuild() {
  clearLayout(layout_);
  const auto report = ref_.watch(dataQualityReportProvider);
  // Under 600 pixels the two buttons at the bottom are not kept expanded. The width is read again
  // at each rebuild.
  const bool narrow = window() && window()->width() < 600;
  ProviderContainer *c = &container_;
  // The handlers below may run when the card is already gone, so they hold this guarded pointer
  // and not a bare this.
  QPointer<DatabaseHealthCard> self(this);
  // The waiting view is for a first load with nothing to show. During a rescan the previous report
  // is still there, so the card keeps it on screen instead of going blank.
  if (report.isLoading() && !report.hasValue() && !report.hasError()) {
    stateKey_ = QStringLiteral("loading");
    auto *top = new QHBoxLayout;
    auto *spin = new QProgressBar;
    // An equal minimum and maximum of 0 makes Qt show a busy indicator without a percentage, as
    // the length of the scan is not known.
    spin->setRange(0, 0);
    spin->setFixedSize(18, 18);
    spin->setTextVisible(false);
    top->addWidget(spin);
    top->addWidget(dashText(healthTitle(), 15, 700, brandInk()), 1);
    layout_->addLayout(top);
    layout_->addWidget(dashText(QCoreApplication::translate("DashboardSections", "Skanowanie spójności wpisów metrykalnych..."),
                                12, 500, mutedText()));
    auto *bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setFixedHeight(4);
    bar->setTextVisible(false);
    bar->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: #10B981; }"));
    layout_->addWidget(bar);
    layout_->addStretch(1);
    return;
  }
  // A failed report that is being loaded again does not count as an error here, so the message
  // goes away once the retry has started.
  if (report.hasError() && !report.isLoading()) {
    stateKey_ = QStringLiteral("error");
    auto *row = new QHBoxLayout;
    row->addWidget(iconLabel(WidgetIcon::errorOutline, 22, QColor::fromRgba(0xFFEF4444)));
    QLabel *text = dashText(QCoreApplication::translate("DashboardSections", "Nie udało się pobrać raportu jakości bazy."),
                            13, 600, brandInk());
    text->setWordWrap(true);
    row->addWidget(text, 1);
    layout_->addLayout(row);
    // Retrying drops the provider's result, and the rebuild that follows removes this very button.
    // That is why clearLayout() deletes its widgets later and not at once.
    auto *retry = new LiquidHoverExpandButton(WidgetIcon::refresh, QCoreApplication::translate("DashboardSections", "Odśwież"),
                                              [c] { c->invalidate(dataQualityReportProvider); });
    retry->setObjectName(QStringLiteral("healthRetry"));
    layout_->addWidget(retry, 0, Qt::AlignLeft);
    layout_->addStretch(1);
    return;
  }
  const auto &value = report.valueOrNull();
  if (!value) return;
  stateKey_ = QStringLiteral("data");
  const DataQualityReport &r = *value;
  const Tone tone = toneOf(r.score);
  const QColor toneC = toneColor(tone);
  // This flag, not the score, chooses the icon, the sentence, the body and the main button. The
  // score chooses the colour alone, so a report can be amber and still list no issues.
  const bool issues = !r.issues.isEmpty();
  auto *header = new QHBoxLayout;
  header->setSpacing(10);
  header->addWidget(iconLabel(issues ? WidgetIcon::shield : WidgetIcon::checkCircle, 26, toneC));
  auto *titles = new QVBoxLayout;
  titles->setSpacing(0);
  titles->addWidget(dashText(healthTitle(), 15, 700, brandInk()));
  const QString records = QString::number(r.recordsScanned);
  const QString count = QString::number(r.issues.size());
  QString line;
  if (!issues)
    line = QCoreApplication::translate("DashboardSections", "Wszystkie rekordy są w 100% poprawne");
  else
    line = QCoreApplication::translate("DashboardSections", "Przeanalizowano %1 wpisów • %2 do optymalizacji").arg(records, count);
  // Two lines beside the score badge, whose French text is long.
  QLabel *summary = new TwoLineText(line, 11.5, 500, mutedText());
  summary->setObjectName(QStringLiteral("healthSummary"));
  summary->setMinimumWidth(20);
  titles->addWidget(summary);
  header->addLayout(titles, 1);
  // One decimal, so 98 is shown as 98.0. The tone is taken from the unrounded score: 94.96 is
  // written as 95.0 but is still amber.
  const QString score = QString::number(r.score, 'f', 1);
  const QString badgeText = QCoreApplication::translate("DashboardSections", "%1% spójności").arg(score);
  QLabel *badge = dashText(badgeText, 12, 800, toneC);
  badge->setObjectName(QStringLiteral("healthScore"));
  // Replaces the style set by dashText(), so the text colour has to be given again. %1 stands in
  // two places, for the text and for the border, and both are filled by the same argument.
  badge->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid %1; border-radius: 10px; padding: 3px 8px;")
                           .arg(cssColor(toneC), cssColor(withOpacity(toneC, 0.12))));
  header->addWidget(badge);
  layout_->addLayout(header);
  auto *body = new QWidget;
  body->setObjectName(QStringLiteral("healthBody"));
  auto *bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->setSpacing(6);
  if (issues) {
    auto *counts = new QHBoxLayout;
    counts->addWidget(dashText(QCoreApplication::translate("DashboardSections", "Ostatnie pozycje do poprawy"),
                               12, 700, brandInk()), 1);
    QLabel *split = dashText(QString::number(r.autoFixableCount()) + QStringLiteral(" auto • ") +
                                 QCoreApplication::translate("DashboardSections", "%1 do uzupełnienia").arg(QString::number(r.manualReviewCount())),
                             11, 600, mutedText());
    split->setObjectName(QStringLiteral("healthCounts"));
    counts->addWidget(split);
    bodyLayout->addLayout(counts);
    // At most three issues are previewed; the count on the review button is that of all of them.
    // The template argument brings the literal 3 and the size of the list to one type, which
    // std::min needs.
    for (int i = 0; i < std::min<qsizetype>(3, r.issues.size()); ++i) bodyLayout->addWidget(issuePreview(r.issues[i]));
  } else {
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("healthClean"));
    panel->setStyleSheet(QStringLiteral("QFrame#healthClean { background: rgba(16,185,129,0.08); border-radius: 14px; }"));
    auto *p = new QVBoxLayout(panel);
    auto *top = new QHBoxLayout;
    top->addWidget(iconLabel(WidgetIcon::checkCircle, 22, QColor::fromRgba(0xFF10B981)));
    top->addWidget(dashText(QCoreApplication::translate("DashboardSections", "Baza spójna i zoptymalizowana"),
                            13, 700, QColor::fromRgba(0xFF047857)),
                   1);
    p->addLayout(top);
    QLabel *description = new TwoLineText(
        QCoreApplication::translate("DashboardSections", "Baza danych parafii jest w doskonałym stanie. Brak wykrytych literówek w nazwach miast, błędów formatowania kodów "
            "pocztowych ani braków w numerach aktów."),
        11.5, 500, mutedText());
    description->setObjectName(QStringLiteral("healthDescription"));
    p->addWidget(description);
    // The checks wrap on a narrow card rather than widen the page.
    auto *chips = new WrapLayout(8, 2);
    // Rows of chips begin at the leading edge, so a wrapped last row lines up with the one above.
    chips->setRowsAtStart(true);
    const QString checks[] = {
        QCoreApplication::translate("DashboardSections", "Chronologia aktów"),
        QCoreApplication::translate("DashboardSections", "Format PESEL / USC"),
        QCoreApplication::translate("DashboardSections", "Adnotacje kanoniczne"),
        QCoreApplication::translate("DashboardSections", "Standaryzacja miast")};
    for (const QString &chip : checks) {
      QLabel *l = dashText(QStringLiteral("✓ ") + chip, 10.5, 600, QColor::fromRgba(0xFF047857));
      l->setObjectName(QStringLiteral("healthChip"));
      chips->addWidget(l);
    }
    p->addLayout(chips);
    bodyLayout->addWidget(panel);
  }
  bodyLayout->addStretch(1);
  // Gives the body the same least height with issues and without, so the card does not collapse
  // when the last issue is repaired.
  body->setMinimumHeight(180);
  layout_->addWidget(body, 1);
  auto *buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  LiquidHoverExpandButton::Options reviewLook;
  // The review button is the prominent one while there is something to repair. For a clean report
  // it is an ordinary button that opens the same dialog.
  reviewLook.isPrimary = issues;
  reviewLook.alwaysExpanded = !narrow;
  const QString reviewLabel =
      issues ? QCoreApplication::translate("DashboardSections", "Uporządkuj wpisy (") +
                   count + u')'
             : QCoreApplication::translate("DashboardSections", "Szczegóły bazy");
  auto *review = new LiquidHoverExpandButton(issues ? WidgetIcon::sparkle : WidgetIcon::check, reviewLabel,
                                             [c, self] {
                                               // The dialog is opened on the window and not on the
                                               // card, whose content may be rebuilt while repairs
                                               // change the report.
                                               if (self) DataQualityRepairDialog::show(*c, self->window());
                                             },
                                             reviewLook);
  review->setObjectName(QStringLiteral("healthReview"));
  buttons->addWidget(review);
  LiquidHoverExpandButton::Options scanLook;
  scanLook.alwaysExpanded = !narrow;
  scanLook.tooltip = QCoreApplication::translate("DashboardSections", "Przeskanuj bazę ponownie");
  auto *scan = new LiquidHoverExpandButton(
      WidgetIcon::refresh, QCoreApplication::translate("DashboardSections", "Skanuj bazę"),
      [c] {
        // The rescan runs detached and its result is not awaited here: the card learns of it by
        // watching the same provider, and until then goes on showing the old report.
        auto &notifier = c->notifier(dataQualityReportProvider);
        platform::state::detach(notifier.refreshReport(false));
      },
      scanLook);
  scan->setObjectName(QStringLiteral("healthRescan"));
  buttons->addWidget(scan);
  buttons->addStretch(1);
  layout_->addLayout(buttons);
}

// ---- parish id chip --------------------------------------------------------

ParishIdChip::ParishIdChip(ProviderContainer &container, QWidget *parent)
    : QLabel(parent), container_(container), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("parishIdChip"));
  setTextFormat(Qt::PlainText);
  // The chip may shrink but does not grow beyond its text, so it stays a small badge in a wide
  // row.
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px; padding: 3px 9px; }")
                    .arg(cssColor(withOpacity(currentTheme().scheme.primary, 0.10)), cssColor(currentTheme().scheme.primary)));
  refresh();
}

// An id of up to 17 characters is shown whole and a longer one by its first 8, so a UUID of 36
// characters appears as its first group. The tooltip and the clipboard get the full id.
QString ParishIdChip::shownId(const QString &id) {
  if (id.isEmpty()) return QStringLiteral("—");
  return id.size() > 17 ? id.left(8) : id;
}

void ParishIdChip::refresh() {
  // The id of the parish the frame names, none before one is current.
  const auto parish = ref_.watch(currentParishProvider);
  // Holds the full id, as the click copies from here and not from the shortened text. Empty stands
  // for no current parish and switches off the tooltip, the hand cursor and the copying.
  id_ = parish ? parish->id : QString();
  setText(QCoreApplication::translate("DashboardSections", "ID parafii: %1").arg(shownId(id_)));
  // The plus signs bind more tightly than the conditional operator, so both sentences belong to
  // the case with an id and an empty id gives no tooltip at all.
  setToolTip(id_.isEmpty() ? QString()
                           : QCoreApplication::translate("DashboardSections", "Pełne ID: %1").arg(id_) +
                                 QCoreApplication::translate("DashboardSections", "\nDotknij, aby skopiować"));
  setCursor(id_.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

// Copies the full id on release. With no current parish it leaves the clipboard alone, so an
// earlier copy is not wiped out by an empty text.
void ParishIdChip::mouseReleaseEvent(QMouseEvent *event) {
  QLabel::mouseReleaseEvent(event);
  if (id_.isEmpty()) return;
  QApplication::clipboard()->setText(id_);
  // The copy has already been made at this point; a hidden chip merely skips the message, which
  // needs a visible widget to appear over.
  if (isVisible()) SarvelToast::info(this, QStringLiteral("Skopiowano ID parafii do schowka"), SarvelToast::kLongMs);
}

// ---- recent activity -------------------------------------------------------

QString RecentActivityTabs::typeLabel(SacramentType type) {
  // These names serve the statistics tiles, the tabs and the preview dialog, so a change here
  // shows in all three.
  switch (type) {
    case SacramentType::baptism: return QCoreApplication::translate("DashboardSections", "Chrzty");
    case SacramentType::firstCommunion: return QCoreApplication::translate("DashboardSections", "I Komunie");
    case SacramentType::confirmation: return QCoreApplication::translate("DashboardSections", "Bierzmowania");
    case SacramentType::marriage: return QCoreApplication::translate("DashboardSections", "Śluby");
    case SacramentType::funeral: return QCoreApplication::translate("DashboardSections", "Pogrzeby");
  }
  return {};
}

// Maps a tab to its register through kTileTypes, the array the tabs were made from. A tab bar
// without a current tab reports -1, which gives an empty route that the caller ignores.
QString RecentActivityTabs::routeForTab(int index) {
  if (index < 0 || index >= int(kTileTypes.size())) return {};
  // The cast comes after the range check, because -1 as a size_t would be a huge index.
  return routeOf(kTileTypes[size_t(index)]);
}

namespace {

// Stays silent when the row has been deleted or hidden in the meantime or when the shell has set
// no toast hook, so callers may call it without checking first.
void showActionError(QWidget *context, const QString &message) {
  if (!context || !context->isVisible()) return;
  if (const auto &toast = shellHooks().showToast)
    toast(ToastKind::error, QCoreApplication::translate("DashboardSections", "Błąd pobierania: %1").arg(message),
          4000);
}

// With no active parish this is an empty text, which is passed on to the reload calls as it is.
QString parishNow(ProviderContainer &c) {
  return c.read(activeParishIdProvider).value_or(QString());
}

// The record, then its edit dialog; the register's list reloads whatever the dialog answered.
QCoro::Task<> editEntry(QPointer<QWidget> row, ProviderContainer *c, SacramentInfo entry) {
  // Each case takes the same path: read the record, open its dialog, reload the list. After every
  // wait the row is tested again, because the list may have replaced its rows meanwhile. The
  // parameters are copies kept in the coroutine's frame; references would point into a click
  // handler that has already returned.
  switch (entry.type) {
    case SacramentType::baptism: {
      auto repository = c->read(baptismRepositoryProvider);
      auto reading = repository->getBaptism(entry.id);
      const auto result = co_await reading;
      if (!row) co_return;
      if (result.isFailure()) {
        showActionError(row, result.failure().message());
        co_return;
      }
      // The first field is the record to edit; openAddForm() leaves it empty to get a blank form.
      // The row is the dialog's context, so it must still exist at this point.
      auto opening = BaptismFormDialog::show(row, *c, {result.value(), std::nullopt, false});
      // The answer of the dialog is not looked at. Reloading in every case is simpler than telling
      // a saved change from a cancelled one, and costs one read.
      co_await opening;
      if (!row) co_return;
      // The baptism and funeral lists are loaded for a given parish, so its id is passed; the
      // reload calls of the other two take none.
      auto reload = c->notifier(baptismNotifierProvider).getBaptisms(parishNow(*c));
      co_await reload;
      co_return;
    }
    case SacramentType::confirmation: {
      auto repository = c->read(confirmationRepositoryProvider);
      auto reading = repository->getConfirmation(entry.id);
      const auto result = co_await reading;
      if (!row) co_return;
      if (result.isFailure()) {
        showActionError(row, result.failure().message());
        co_return;
      }
      auto opening = ConfirmationFormDialog::show(row, *c, {result.value(), std::nullopt, false});
      co_await opening;
      if (!row) co_return;
      auto reload = c->notifier(confirmationNotifierProvider).reload();
      co_await reload;
      co_return;
    }
    case SacramentType::marriage: {
      auto repository = c->read(marriageRepositoryProvider);
      auto reading = repository->getMarriage(entry.id);
      const auto result = co_await reading;
      if (!row) co_return;
      if (result.isFailure()) {
        showActionError(row, result.failure().message());
        co_return;
      }
      auto opening = MarriageEditDialog::show(row, *c, {result.value(), std::nullopt, false});
      co_await opening;
      if (!row) co_return;
      auto reload = c->notifier(marriageNotifierProvider).reload();
      co_await reload;
      co_return;
    }
    case SacramentType::funeral: {
      auto repository = c->read(funeralRepositoryProvider);
      auto reading = repository->getFuneral(entry.id);
      const auto result = co_await reading;
      if (!row) co_return;
      if (result.isFailure()) {
        showActionError(row, result.failure().message());
        co_return;
      }
      // A funeral deleted meanwhile is reported, never opened as a new one.
      if (!result.value()) {
        showActionError(row, QStringLiteral("Funeral not found"));
        co_return;
      }
      auto opening = FuneralFormDialog::show(row, *c, {result.value(), std::nullopt, false});
      co_await opening;
      if (!row) co_return;
      auto reload = c->notifier(funeralNotifierProvider).reload(parishNow(*c));
      co_await reload;
      co_return;
    }
    // No form is opened for first communions here, and the tabs do not offer that type.
    case SacramentType::firstCommunion: co_return;
  }
}

// What the print chooser needs: the documents on offer and the heading above them. Both are empty
// for first communion, which printEntry() turns away before asking.
struct PrintChoice {
  std::vector<SacramentPrintDefinition> definitions;
  QString title;
};

PrintChoice printChoiceOf(SacramentType type) {
  switch (type) {
    case SacramentType::baptism:
      return {SacramentPrintActions::baptisms(), QCoreApplication::translate("DashboardSections", "Wybierz wydruk chrztu")};
    case SacramentType::confirmation:
      return {SacramentPrintActions::confirmations(),
              QCoreApplication::translate("DashboardSections", "Wybierz wydruk bierzmowania")};
    case SacramentType::marriage:
      return {SacramentPrintActions::marriages(), QCoreApplication::translate("DashboardSections", "Wybierz wydruk małżeństwa")};
    case SacramentType::funeral:
      return {SacramentPrintActions::funerals(), QCoreApplication::translate("DashboardSections", "Wybierz wydruk pogrzebu")};
    case SacramentType::firstCommunion: return {};
  }
  return {};
}

// The record as its documents take it; none when it could not be read (the error is shown).
QCoro::Task<std::optional<std::optional<PrintableRecord>>> printableOf(QPointer<QWidget> row, ProviderContainer *c,
                                                                      SacramentInfo entry) {
  using Out = std::optional<std::optional<PrintableRecord>>;
  // The two optionals say different things. An empty outer one means stop, as the row is gone or
  // the error has been shown. A set outer one around an empty inner one means that the reading
  // worked but there is no record, and printEntry() passes that on to the print handler.
  switch (entry.type) {
    case SacramentType::baptism: {
      auto reading = c->read(baptismRepositoryProvider)->getBaptism(entry.id);
      const auto result = co_await reading;
      if (!row) co_return Out{};
      if (result.isFailure()) {
        showActionError(row, result.failure().message());
        co_return Out{};
      }
      co_return Out{baptismPrintable(result.value())};
    }
    case SacramentType::confirmation: {
      auto reading = c->read(confirmationRepositoryProvider)->getConfirmation(entry.id);
      const auto result = co_await reading;
      if (!row) co_return Out{};
      if (result.isFailure()) {
        showActionError(row, result.failure().message());
        co_return Out{};
      }
      co_return Out{confirmationPrintable(result.value())};
    }
    case SacramentType::marriage: {
      auto reading = c->read(marriageRepositoryProvider)->getMarriage(entry.id);
      const auto result = co_await reading;
      if (!row) co_return Out{};
      if (result.isFailure()) {
        showActionError(row, result.failure().message());
        co_return Out{};
      }
      co_return Out{marriagePrintable(result.value())};
    }
    case SacramentType::funeral: {
      auto reading = c->read(funeralRepositoryProvider)->getFuneral(entry.id);
      const auto result = co_await reading;
      if (!row) co_return Out{};
      if (result.isFailure()) {
        showActionError(row, result.failure().message());
        co_return Out{};
      }
      // The inner empty optional is spelled out, because a plain Out{} would be the outer empty
      // one and end the printing without a word.
      if (!result.value()) co_return Out{std::optional<PrintableRecord>{}};
      co_return Out{funeralPrintable(*result.value())};
    }
    case SacramentType::firstCommunion: co_return Out{};
  }
  co_return Out{};
}

// Reads the record, lets the user choose a document and then runs its handler. The reading comes
// first, so a record that cannot be read is reported before a choice has been made for nothing.
QCoro::Task<> printEntry(QPointer<QWidget> row, ProviderContainer *c, SacramentInfo entry) {
  if (entry.type == SacramentType::firstCommunion) co_return;
  auto reading = printableOf(row, c, entry);
  const auto record = co_await reading;
  if (!row || !record) co_return;
  // Kept as a local in the coroutine's frame, so the definitions and the title stay alive while
  // the chooser is open.
  PrintChoice choice = printChoiceOf(entry.type);
  auto choosing = SacramentPrintActionsSelect::selectDefinition(row, choice.definitions, choice.title);
  const auto picked = co_await choosing;
  // Ends quietly when the chooser was cancelled, the row has gone or the chosen document has no
  // handler. picked must be tested first, since the last condition looks inside it.
  if (!picked || !row || !picked->handler) co_return;
  // *record is the inner optional, so the handler may receive no record and has to deal with that
  // case itself.
  auto generating = picked->handler(row, *c, PrintFeedback{}, *record);
  co_await generating;
}

// Shows what the list entry already carries and reads nothing from the repository. The date
// arrives as text, formatted by the row, so the two read the same.
void previewEntry(QWidget *context, const SacramentInfo &entry, const QString &date) {
  const QString typeText = RecentActivityTabs::typeLabel(entry.type);
  // The builder captures copies, so the dialog does not depend on the list entry, which may be
  // replaced while the preview is open.
  openPremiumDialog(context, [entry, date, typeText](ModalRoute *route) -> QWidget * {
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(dashText(QCoreApplication::translate("DashboardSections", "Data") + QStringLiteral(": ") + date, 13, 500, brandInk()));
    column->addWidget(dashText(QCoreApplication::translate("DashboardSections", "Typ") + QStringLiteral(": ") + typeText, 13, 500, brandInk()));
    column->addWidget(dashText(QCoreApplication::translate("DashboardSections", "ID") + QStringLiteral(": ") + entry.id, 13, 500, brandInk()));
    auto *close = new QPushButton(QCoreApplication::translate("DashboardSections", "Zamknij"));
    close->setObjectName(QStringLiteral("recentPreviewClose"));
    close->setProperty("role", QStringLiteral("filled"));
    QObject::connect(close, &QPushButton::clicked, close, [route] { route->pop(); });
    AppDialog::Params params;
    params.title = entry.title;
    params.subtitle = typeText;
    params.icon = WidgetIcon::history;
    params.content = body;
    params.actions = std::vector<QWidget *>{close};
    params.width = 480;
    auto *dialog = new AppDialog(params);
    dialog->setObjectName(QStringLiteral("recentPreview"));
    return dialog;
  });
}

// RecentSacramentListView calls this through the callback given in the constructor below, once for
// an entry, and supplies the date format. The row carries its own copy of the entry for its three
// buttons.
QWidget *activityRow(ProviderContainer *c, const SacramentInfo &entry, const QString &format) {
  auto *row = new QFrame;
  row->setObjectName(QStringLiteral("recentRow"));
  row->setStyleSheet(QStringLiteral("QFrame#recentRow { background: %1; border: 1px solid %2; border-radius: 12px; }")
                         .arg(cssColor(withOpacity(currentTheme().scheme.surfaceContainerHighest, 0.45)),
                              cssColor(withOpacity(currentTheme().scheme.outline, 0.18))));
  auto *h = new QHBoxLayout(row);
  h->setContentsMargins(10, 5, 6, 5);
  h->setSpacing(8);
  h->addWidget(goldBadge(AppIcon::people, 28));
  auto *texts = new QVBoxLayout;
  texts->setSpacing(0);
  QLabel *title = dashText(entry.title, 12.5, 600, brandInk());
  title->setMinimumWidth(10);
  texts->addWidget(title);
  // The dash stays when the date is not valid: the row is still listed and can be opened, and the
  // problem goes to the log.
  QString date = QStringLiteral("—");
  if (entry.date.isValid()) {
    // The day is taken in local time: 23:30 UTC on 1 March is shown as 2 March where clocks are an
    // hour ahead.
    date = QLocale().toString(entry.date.toLocalTime().date(), format);
  } else {
    platform::system::printLine(QStringLiteral("[Dashboard] recent item date format error (type=") + toString(entry.type) +
                                QStringLiteral("): invalid date"));
  }
  texts->addWidget(dashText(date, 11, 500, mutedText()));
  h->addLayout(texts, 1);
  // A reload of the list can delete this row while one of its dialogs is open. The three handlers
  // therefore hold a guarded pointer, which turns null when that happens.
  QPointer<QWidget> guard(row);
  // Captures by reference, which works because it is called only within this function. What
  // outlives the function is the action, moved into the connection below.
  auto button = [&](WidgetIcon icon, const QString &tip, const QString &name, std::function<void()> action) {
    auto *b = new QToolButton;
    b->setObjectName(name);
    b->setIcon(UiIcon(icon).icon(16, currentTheme().scheme.primary));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    // With the button itself as context the connection ends when the button is deleted.
    QObject::connect(b, &QToolButton::clicked, b, std::move(action));
    h->addWidget(b);
  };
  button(WidgetIcon::eye, QCoreApplication::translate("DashboardSections", "Podgląd"), QStringLiteral("recentPreviewButton"),
         [guard, entry, date] {
           if (guard) previewEntry(guard, entry, date);
         });
  // A click handler cannot wait, so editing and printing run on as detached tasks, with copies of
  // the entry and of the guard.
  button(WidgetIcon::edit, QCoreApplication::translate("DashboardSections", "Edytuj"), QStringLiteral("recentEditButton"),
         [guard, c, entry] { platform::state::detach(editEntry(guard, c, entry)); });
  button(WidgetIcon::document, QCoreApplication::translate("DashboardSections", "Drukuj"), QStringLiteral("recentPrintButton"),
         [guard, c, entry] { platform::state::detach(printEntry(guard, c, entry)); });
  return row;
}

}  // namespace

RecentActivityTabs::RecentActivityTabs(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  // This card watches nothing itself: each list view gets the container and looks after its own
  // data, so there is no rebuild and the chosen tab is kept when entries change.
  setObjectName(QStringLiteral("recentActivityTabs"));
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto *header = new QHBoxLayout;
  header->addWidget(iconLabel(WidgetIcon::history, 20, dashboard::gold()));
  header->addWidget(dashText(QCoreApplication::translate("DashboardSections", "Ostatnie wpisy"), 15,
                             700, brandInk()),
                    1);
  QLabel *badge = dashText(QCoreApplication::translate("DashboardSections", "3 ostatnie pozycje"),
                           10.5, 600, currentTheme().scheme.primary);
  badge->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 9px; padding: 2px 8px;")
                           .arg(cssColor(currentTheme().scheme.primary), cssColor(withOpacity(currentTheme().scheme.primary, 0.08))));
  header->addWidget(badge);
  column->addLayout(header);
  tabs_ = new QTabBar;
  tabs_->setObjectName(QStringLiteral("recentTabs"));
  tabs_->setExpanding(true);
  tabs_->setDrawBase(false);
  tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 6px 4px; color: %1; border: none; background: transparent; }"
                                      "QTabBar::tab:selected { color: %2; border-bottom: 2px solid %2; font-weight: 600; }")
                           .arg(cssColor(mutedText()), cssColor(currentTheme().scheme.primary)));
  views_ = new QStackedWidget;
  ProviderContainer *c = &container_;
  // Adding a tab and its page in the same turn keeps their numbers equal. The connection below and
  // routeForTab() both rely on it.
  for (const SacramentType type : kTileTypes) {
    tabs_->addTab(typeLabel(type));
    views_->addWidget(new RecentSacramentListView(container_, type, [c](const SacramentInfo &entry, const QString &format) {
      return activityRow(c, entry, format);
    }));
  }
  // The first tab and the first page are already current by now, so connecting after the loop
  // misses nothing.
  connect(tabs_, &QTabBar::currentChanged, views_, &QStackedWidget::setCurrentIndex);
  column->addWidget(tabs_);
  views_->setMinimumHeight(220);
  column->addWidget(views_, 1);
  auto *link = new QPushButton(QCoreApplication::translate("DashboardSections", "Zobacz wszystkie księgi") +
                               QStringLiteral(" →"));
  link->setObjectName(QStringLiteral("recentAllLink"));
  link->setFlat(true);
  link->setCursor(Qt::PointingHandCursor);
  link->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: 600; border: none; text-align: left; background: transparent; }")
                          .arg(cssColor(currentTheme().scheme.primary)));
  QPointer<QTabBar> tabs(tabs_);
  connect(link, &QPushButton::clicked, this, [c, tabs] {
    // The link goes to the register of the tab open at the moment of the click, so the index is
    // read here and not when the link is made.
    if (!tabs) return;
    const QString route = routeForTab(tabs->currentIndex());
    if (!route.isEmpty()) dashboard::goNamed(*c, route);
  });
  column->addWidget(link, 0, Qt::AlignLeft);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(glassCard(content, 24, 16));
}

// ---- upcoming intentions ---------------------------------------------------

namespace {

// The input is taken by value, because it has to outlast the click handler that built it. A
// context that is already gone ends the task without a form.
QCoro::Task<> showIntentionForm(QPointer<QWidget> context, ProviderContainer *c, IntentionFormDialog::Input input) {
  if (!context) co_return;
  auto opening = IntentionFormDialog::show(context, *c, input);
  co_await opening;
}

// One slot for the whole process, made at its first use. While it is empty printSchedule() uses
// the real generator.
UpcomingIntentionsList::Printer &printerSlot() {
  static UpcomingIntentionsList::Printer printer;
  return printer;
}

// The intention's moment: its day at its mass time. The stored date's own
// time of day is when the form was filled in, not the mass, so it shows only
// for an intention without a mass time.
QDateTime shownMoment(const Intention &intention) {
  // The change to local time comes first, so the mass time is set on the local day. A stored
  // moment of 10 May 14:22 with the time " 07:30 " gives 10 May 07:30.
  QDateTime moment = intention.intentionDate.toLocalTime();
  if (intention.time) {
    const QTime t = QTime::fromString(intention.time->trimmed(), QStringLiteral("HH:mm"));
    // A time that cannot be read as hours and minutes is passed over, and the moment keeps its own
    // time of day.
    if (t.isValid()) moment.setTime(t);
  }
  return moment;
}

}  // namespace

// The replacement stays in force for every list until another is set; an empty printer brings back
// the real one.
void UpcomingIntentionsList::setPrinterForTests(Printer printer) { printerSlot() = std::move(printer); }

// lastShown_ is created here in the initialiser list because rebuild(), called at the end of the
// body, writes through the pointer. It holds the rows last drawn, for printing at a time when the
// provider has no value.
UpcomingIntentionsList::UpcomingIntentionsList(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { rebuild(); }),
      lastShown_(std::make_shared<std::vector<Intention>>()) {
  setObjectName(QStringLiteral("upcomingIntentionsList"));
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto *header = new QHBoxLayout;
  header->addWidget(iconLabel(WidgetIcon::calendar, 20, dashboard::gold()));
  QLabel *title = dashText(QCoreApplication::translate("DashboardSections", "Bieżące intencje mszalne"),
                           15, 700, brandInk());
  title->setMinimumWidth(20);
  // Beside the print button a narrow card breaks the title rather than cutting it.
  title->setWordWrap(true);
  header->addWidget(title, 1);
  auto *print = new QToolButton;
  print->setObjectName(QStringLiteral("upcomingPrint"));
  print->setText(QCoreApplication::translate("DashboardSections", "Drukuj grafik (PDF)"));
  print->setIcon(UiIcon(AppIcon::print).icon(16, currentTheme().scheme.primary));
  print->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  print->setAutoRaise(true);
  print->setCursor(Qt::PointingHandCursor);
  connect(print, &QToolButton::clicked, this, &UpcomingIntentionsList::printSchedule);
  header->addWidget(print);
  column->addLayout(header);
  auto *bodyWidget = new QWidget;
  body_ = new QVBoxLayout(bodyWidget);
  body_->setContentsMargins(0, 0, 0, 0);
  body_->setSpacing(8);
  // The same least height for the waiting line, the empty notice and the rows, so the card does
  // not jump when the data arrives.
  bodyWidget->setMinimumHeight(185);
  column->addWidget(bodyWidget, 1);
  auto *link = new QPushButton(QCoreApplication::translate("DashboardSections", "Zobacz wszystkie intencje") +
                               QStringLiteral(" →"));
  link->setObjectName(QStringLiteral("upcomingAllLink"));
  link->setFlat(true);
  link->setCursor(Qt::PointingHandCursor);
  link->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: 600; border: none; text-align: left; background: transparent; }")
                          .arg(cssColor(currentTheme().scheme.primary)));
  ProviderContainer *c = &container_;
  connect(link, &QPushButton::clicked, this, [c] { dashboard::goNamed(*c, QStringLiteral("intentions")); });
  column->addWidget(link, 0, Qt::AlignLeft);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(glassCard(content, 24, 16));
  rebuild();
}

// Draws the message, the busy line, the empty notice or up to three rows into the emptied body. It
// also watches the id of the last saved intention, so that saving one moves the highlight.
void UpcomingIntentionsList::rebuild() {
  clearLayout(body_);
  const auto value = ref_.watch(upcomingIntentionsUiProvider);
  const auto highlighted = ref_.watch(lastSavedIntentionIdProvider);
  ProviderContainer *c = &container_;
  QPointer<UpcomingIntentionsList> self(this);
  // An error counts here only if there is no value: after a failed reload the intentions already
  // known stay on screen.
  if (!value.hasValue() && value.hasError()) {
    QLabel *error = dashText(QCoreApplication::translate("DashboardSections", "Nie udało się załadować intencji."),
                             12.5, 500, mutedText());
    error->setAlignment(Qt::AlignCenter);
    body_->addWidget(error, 1);
    return;
  }
  if (!value.hasValue()) {
    auto *spin = new QProgressBar;
    spin->setRange(0, 0);
    spin->setFixedHeight(4);
    spin->setTextVisible(false);
    body_->addWidget(spin);
    body_->addStretch(1);
    return;
  }
  // A copy, because it is cut to three below and the provider's own list must stay whole.
  std::vector<Intention> list = *value.valueOrNull();
  if (list.size() > 3) list.resize(3);
  *lastShown_ = list;
  // By this point lastShown_ has been replaced as well, so an empty list also clears what printing
  // would fall back on.
  if (list.empty()) {
    auto *empty = new QVBoxLayout;
    empty->setAlignment(Qt::AlignCenter);
    empty->addWidget(iconLabel(WidgetIcon::calendar, 28, mutedText()), 0, Qt::AlignHCenter);
    QLabel *text = dashText(QCoreApplication::translate("DashboardSections", "Brak nadchodzących intencji."),
                            12.5, 500, mutedText());
    text->setObjectName(QStringLiteral("upcomingEmpty"));
    empty->addWidget(text, 0, Qt::AlignHCenter);
    auto *add = new QPushButton(QStringLiteral("+ ") +
                                QCoreApplication::translate("DashboardSections", "Dodaj intencję"));
    add->setObjectName(QStringLiteral("upcomingAdd"));
    add->setCursor(Qt::PointingHandCursor);
    connect(add, &QPushButton::clicked, this, [c, self] {
      if (self) openNewIntentionForm(self, *c);
    });
    empty->addWidget(add, 0, Qt::AlignHCenter);
    body_->addLayout(empty);
    body_->addStretch(1);
    return;
  }
  for (const Intention &intention : list) {
    // No saved id means no highlight. If the saved intention is not among the three shown, no row
    // is lit either.
    const bool lit = highlighted && *highlighted == intention.id;
    const ColorScheme &s = currentTheme().scheme;
    DashboardHoverTile::Look look;
    look.radius = 12;
    look.restFill = lit ? withOpacity(s.primary, 0.10) : withOpacity(s.surfaceContainerHighest, 0.45);
    look.hoverFill = withOpacity(s.primary, 0.08);
    look.restBorder = lit ? s.primary : withOpacity(s.outline, 0.2);
    look.hoverBorder = lit ? s.primary : withOpacity(s.primary, 0.4);
    // A lit row has the same border at rest and under the pointer, so hovering does not hide which
    // entry was just saved.
    look.restBorderWidth = lit ? 1.5 : 1;
    look.hoverBorderWidth = lit ? 1.5 : 1;
    look.shadowOnHover = false;
    const QDateTime moment = shownMoment(intention);
    // The handler copies the intention and its moment, as the list they come from is local to this
    // rebuild.
    auto *row = new DashboardHoverTile(look, [c, self, intention, moment] {
      if (!self) return;
      IntentionFormDialog::Input input;
      // Day and time both come from the moment shown in the row, so the form opens with the values
      // the user has just clicked on.
      input.selectedDay = moment;
      input.initialTime = moment.toString(QStringLiteral("HH:mm"));
      input.intention = intention;
      // The context is the whole list and not the row: saving changes the watched providers, and
      // the rebuild that follows deletes the rows.
      platform::state::detach(showIntentionForm(QPointer<QWidget>(self.data()), c, input));
    });
    row->setObjectName(QStringLiteral("upcomingRow_") + intention.id);
    row->setProperty("highlighted", lit);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(12, 7, 12, 7);
    h->addWidget(iconLabel(WidgetIcon::calendar, 18, s.primary));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    QLabel *when = dashText(QLocale().toString(moment, QStringLiteral("dd.MM.yyyy, HH:mm")), 12.5, 700, s.primary);
    when->setObjectName(QStringLiteral("upcomingWhen"));
    texts->addWidget(when);
    // Two lines at most, ending in an ellipsis; a run without a space (an
    // address) breaks like words, so that no text widens the card.
    QLabel *what = new TwoLineText(breakableText(intention.description), 12, 500, brandInk());
    what->setObjectName(QStringLiteral("upcomingWhat"));
    texts->addWidget(what);
    h->addLayout(texts, 1);
    h->addWidget(iconLabel(WidgetIcon::edit, 14, withOpacity(mutedText(), 0.6)));
    body_->addWidget(row);
  }
  body_->addStretch(1);
}

// Takes the ids from the provider's present value, in its order, and from the rows last shown
// while there is none. It has no effect on the card.
std::vector<QString> UpcomingIntentionsList::printedIds() const {
  std::vector<QString> ids;
  const auto value = container_.read(upcomingIntentionsUiProvider);
  const std::vector<Intention> &list = value.valueOrNull() ? *value.valueOrNull() : *lastShown_;
  for (const Intention &i : list) ids.push_back(i.id);
  return ids;
}

// Reads the provider at the moment of the click, with the rows last shown as a fallback, and cuts
// the list to three as rebuild() does. With no current parish the sheet gets an empty parish name.
void UpcomingIntentionsList::printSchedule() {
  const auto parish = container_.read(currentParishProvider);
  const QString parishName = parish ? parish->name : QString();
  const auto value = container_.read(upcomingIntentionsUiProvider);
  std::vector<Intention> list = value.valueOrNull() ? *value.valueOrNull() : *lastShown_;
  if (list.size() > 3) list.resize(3);
  // With nothing to print the user gets a note, and the generator is not started for an empty
  // sheet.
  if (list.empty()) {
    if (const auto &toast = shellHooks().showToast)
      toast(ToastKind::info, QCoreApplication::translate("DashboardSections", "Brak intencji mszalnych do wydruku."),
            4000);
    return;
  }
  // This runs as a slot, and an exception must not pass through Qt's event loop, so a failure of
  // the generator ends here as a message.
  try {
    // The printer set for tests comes first and gets the same three arguments as the real
    // generator.
    if (printerSlot()) printerSlot()(this, list, parishName);
    else ZakrystiaIntentionsPdfGenerator::printZakrystiaSheet(this, list, parishName);
  } catch (const std::exception &e) {
    if (const auto &toast = shellHooks().showToast)
      toast(ToastKind::error, QCoreApplication::translate("DashboardSections", "Błąd podczas generowania grafiku: %1").arg(QString::fromUtf8(e.what())),
            4000);
  }
}

// ---- add-sacrament chooser -------------------------------------------------

namespace {

// Opens the form for a new entry and ends when it closes. Nothing touches the guard after the
// wait, so unlike editEntry() it needs no second check; it does not reload a list either.
QCoro::Task<> openAddForm(QPointer<QWidget> guard, ProviderContainer *c, SacramentType type) {
    if (!guard) co_return;
    switch (type) {
      case SacramentType::baptism: {
        // The empty first field makes this a new entry; editEntry() puts the record to change in
        // the same place.
        auto opening = BaptismFormDialog::show(guard, *c, {std::nullopt, std::nullopt, false});
        co_await opening;
        break;
      }
      case SacramentType::confirmation: {
        auto opening = ConfirmationFormDialog::show(guard, *c, {std::nullopt, std::nullopt, false});
        co_await opening;
        break;
      }
      case SacramentType::marriage: {
        auto opening = MarriageEditDialog::show(guard, *c, {std::nullopt, std::nullopt, false});
        co_await opening;
        break;
      }
      case SacramentType::funeral: {
        auto opening = FuneralFormDialog::show(guard, *c, {std::nullopt, std::nullopt, false});
        co_await opening;
        break;
      }
      case SacramentType::firstCommunion: break;
    }
}

}  // namespace

// Returns at once, while the form goes on in a detached task. The context is guarded, the
// container is not and has to outlive the form.
void openNewSacramentForm(QWidget *context, ProviderContainer &container, SacramentType type) {
  platform::state::detach(openAddForm(QPointer<QWidget>(context), &container, type));
}

// Offers the four registers; a click closes the chooser and then opens the form of that register.
void showAddSacramentModal(QWidget *context, ProviderContainer &container) {
  ProviderContainer *c = &container;
  // The chooser may still be open when the dashboard is replaced, so the later form looks for its
  // parent through this guarded pointer.
  QPointer<QWidget> dashboardContext(context);
  openPremiumDialog(context, [c, dashboardContext](ModalRoute *route) -> QWidget * {
    struct Choice {
      SacramentType type;
      QString title, subtitle;
    };
    // The extra argument of the book names tells translators which sense is meant and keeps these
    // texts apart from the same words in bookName(), which may be translated differently.
    const std::vector<Choice> choices = {
        {SacramentType::baptism,
         QCoreApplication::translate("DashboardSections", "Księga Chrztów", "Book of Baptisms"),
         QCoreApplication::translate("DashboardSections", "Wpis nowego aktu chrztu świętego")},
        {SacramentType::confirmation,
         QCoreApplication::translate("DashboardSections", "Księga Bierzmowanych", "Book of Confirmations"),
         QCoreApplication::translate("DashboardSections", "Wpis do księgi sakramentu bierzmowania")},
        {SacramentType::marriage,
         QCoreApplication::translate("DashboardSections", "Księga Małżeństw", "Book of Marriages"),
         QCoreApplication::translate("DashboardSections", "Protokół przedślubny i akt ślubu")},
        {SacramentType::funeral,
         QCoreApplication::translate("DashboardSections", "Księga Zmarłych", "Book of Deaths"),
         QCoreApplication::translate("DashboardSections", "Rejestracja pogrzebu i aktu zgonu")}};
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const ColorScheme &s = currentTheme().scheme;
    for (const Choice &choice : choices) {
      DashboardHoverTile::Look look;
      look.restFill = withOpacity(s.surface, 0.0);
      look.hoverFill = withOpacity(s.primary, 0.06);
      look.restBorder = withOpacity(s.outline, 0.25);
      look.hoverBorder = withOpacity(s.primary, 0.40);
      look.hoverBorderWidth = 1;
      look.shadowOnHover = false;
      // Copied out of the loop, because the handler runs after the list of choices is gone.
      const SacramentType type = choice.type;
      auto *tile = new DashboardHoverTile(look, [route, c, dashboardContext, type] {
        // Closing comes first, so the chooser is not left lying between the dashboard and the new
        // form.
        route->pop();
        // The form opens over the dashboard, not over the closing chooser.
        if (dashboardContext) openNewSacramentForm(dashboardContext, *c, type);
      });
      tile->setObjectName(QStringLiteral("chooser_") + sacramentTypeName(type));
      auto *h = new QHBoxLayout(tile);
      h->setContentsMargins(12, 8, 12, 8);
      h->setSpacing(12);
      auto *icon = new QLabel;
      icon->setFixedSize(40, 40);
      icon->setAlignment(Qt::AlignCenter);
      icon->setPixmap(sacramentIcon(type).pixmap(20, dashboard::gold(), 2.0));
      icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(cssColor(withOpacity(s.primary, 0.12))));
      h->addWidget(icon);
      auto *texts = new QVBoxLayout;
      texts->setSpacing(1);
      QLabel *title = dashText(choice.title, 13.5, 700, brandInk());
      texts->addWidget(title);
      texts->addWidget(dashText(choice.subtitle, 11, 500, mutedText()));
      h->addLayout(texts, 1);
      QLabel *arrow = iconLabel(WidgetIcon::chevronRight, 16, mutedText());
      h->addWidget(arrow);
      // Asks for the theme inside the callback and not through the reference s above, which is a
      // local of the builder.
      tile->onHoverChanged([title, arrow](bool hovered) {
        setLabelColor(title, hovered ? currentTheme().scheme.primary : brandInk());
        arrow->setPixmap(
            UiIcon(WidgetIcon::chevronRight).pixmap(16, hovered ? currentTheme().scheme.primary : mutedText(), 2.0));
      });
      tile->setMinimumHeight(60);
      column->addWidget(tile);
    }
    AppDialog::Params params;
    params.title = QCoreApplication::translate("DashboardSections", "Nowy wpis w księgach parafialnych");
    params.icon = WidgetIcon::document;
    params.content = body;
    params.width = 520;
    auto *dialog = new AppDialog(params);
    dialog->setObjectName(QStringLiteral("addSacramentChooser"));
    return dialog;
  });
}

// Suggests today in local time at 18:00. The intention field is left unset, which is what
// separates a new entry from the editing that a click on a row starts.
void openNewIntentionForm(QWidget *context, ProviderContainer &container) {
  ProviderContainer *c = &container;
  QPointer<QWidget> guard(context);
  IntentionFormDialog::Input input;
  // The clock gives UTC; without the change to local time the suggested day would be wrong around
  // midnight.
  input.selectedDay = platform::system::nowUtc().toLocalTime();
  input.initialTime = QStringLiteral("18:00");
  input.autoStartDictation = false;
  platform::state::detach(showIntentionForm(guard, c, input));
}

}  // namespace sarvel
