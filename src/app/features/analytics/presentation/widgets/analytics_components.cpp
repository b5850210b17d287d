/*
 * Builds the panels, figure strips, links and pair layouts of a statistics page out of plain Qt
 * widgets. ComprehensiveAnalyticsData goes through two static methods that turn it into
 * CategoryStatItem lists, and strip() puts each list under a heading as a StatStripCards inside a
 * GlassContainer. Colours are chosen from analyticsDark() during construction, so a widget keeps
 * the look it was built with. Object names given while building serve twice: as style sheet
 * selectors and as the keys by which playEntrance() finds its strips. Taps leave through the
 * onTypeChanged callback of a chart panel or through the router of a link button.
 */
#include "features/analytics/presentation/widgets/analytics_components.h"

#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>

#include "core/widgets/motion/entrance.h"
#include "core/widgets/motion/tap_scale.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/widgets/layout/glass_container.h"
#include "core/router/app_router.h"
#include "features/analytics/presentation/widgets/analytics_charts.h"
#include "platform/state/provider_container.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

using analytics_format::changeText;
using analytics_format::whole;

QWidget *accentBar(const QColor &colour, int height, QWidget *parent) {
  auto *bar = new QFrame(parent);
  bar->setFixedSize(4, height);
  bar->setStyleSheet(QStringLiteral("background:%1;border-radius:2px;").arg(colour.name()));
  return bar;
}

// The three glyphs of the chart type switch, drawn in a 24 x 24 box.
QIcon chartTypeIcon(AnalyticsChartVisualType type, const QColor &colour) {
  QIcon icon;
  // The icon gets an 18 x 18 and a 36 x 36 pixel pixmap, so screens at double density have a sharp
  // one to pick.
  for (const qreal ratio : {1.0, 2.0}) {
    QPixmap pm(int(18 * ratio), int(18 * ratio));
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The device pixel ratio already makes both pixmaps 18 logical units wide, so one factor of
    // 0.75 maps the 24 unit drawing box onto either of them.
    p.scale(18 / 24.0, 18 / 24.0);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    if (type == AnalyticsChartVisualType::bar) {
      p.drawRoundedRect(QRectF(4, 12, 4, 8), 1, 1);
      p.drawRoundedRect(QRectF(10, 5, 4, 15), 1, 1);
      p.drawRoundedRect(QRectF(16, 9, 4, 11), 1, 1);
    } else if (type == AnalyticsChartVisualType::line) {
      QPen pen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({QPointF(3, 17), QPointF(9, 10), QPointF(13, 14), QPointF(21, 6)}));
    } else {
      // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock. The slice
      // therefore starts at twelve o'clock and runs 250 degrees clockwise, which leaves a gap of
      // 110 degrees.
      p.drawPie(QRectF(3, 3, 18, 18), 90 * 16, -250 * 16);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(colour, 1.6));
      // The 1.6 wide pen straddles the outline, so insetting the circle by 0.8 makes its outer
      // edge run from 3 to 21, level with the rim of the slice.
      p.drawEllipse(QRectF(3.8, 3.8, 16.4, 16.4));
    }
    // Painting has to end before the icon takes its copy of the pixmap.
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

// The object name is set only when one is given; labels without one cannot be looked up by name.
QLabel *statLabel(const QString &text, const QString &style, QWidget *parent, const QString &name = {}) {
  auto *l = new QLabel(text, parent);
  l->setStyleSheet(style);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

// The cards of one strip: one row when they have 900 pixels, else a row that scrolls.
class StatStripCards : public QScrollArea {
 public:
  StatStripCards(const std::vector<CategoryStatItem> &items, bool dark, QWidget *parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area must not size its content itself, because resizeEvent() gives content_ an explicit
    // size.
    setWidgetResizable(false);
    setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("statStripContent"));
    auto *row = new QHBoxLayout(content_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    int index = 0;
    // An equal stretch of 1 makes the cards the same share of the row, and the running index gives
    // each card of a strip its own object name.
    for (const CategoryStatItem &item : items) row->addWidget(card(item, dark, index++), 1);
    count_ = int(items.size());
    // The scroll area takes ownership of content_ here, which is why it was created without a
    // parent.
    setWidget(content_);
    // The cards are 72 high, so 14 pixels remain below them for the horizontal scroll bar.
    setFixedHeight(86);
  }
  bool oneRow() const { return oneRow_; }

 protected:
  // Chooses between the two layouts on every resize. The decision uses the width of the viewport,
  // not of the whole widget, since that is the room the cards really get.
  void resizeEvent(QResizeEvent *event) override {
    QScrollArea::resizeEvent(event);
    const int available = viewport()->width();
    oneRow_ = AnalyticsQuickStatsGrid::sharesOneRow(available);
    // The horizontal bar takes height and the vertical one is off for good, so changing this
    // policy does not alter the width that was just measured and cannot flip the decision back.
    setHorizontalScrollBarPolicy(oneRow_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // In one row the content is as wide as the viewport; otherwise each card counts for 190
    // pixels, spacing included. Five cards at a width of 800 become 950 wide and scroll, while at
    // 1000 they fill exactly 1000.
    content_->setFixedSize(oneRow_ ? available : count_ * 190, 72);
  }

 private:
  static QWidget *card(const CategoryStatItem &item, bool dark, int index) {
    auto *card = new QFrame;
    // The name must be unique within the strip and usable as a selector, because the style below
    // addresses the card by it. The tint then stays on the card and does not spread to the labels
    // inside.
    card->setObjectName(QStringLiteral("statCard_%1").arg(index));
    QColor tint = item.accent;
    tint.setAlphaF(dark ? 0.18 : 0.07);
    // The HexArgb form keeps the alpha set on the tint; the plain name() would drop it and paint
    // the card in the full accent colour.
    card->setStyleSheet(QStringLiteral("#%1{background:%2;border-radius:12px;}")
                            .arg(card->objectName(), tint.name(QColor::HexArgb)));
    auto *h = new QHBoxLayout(card);
    h->setContentsMargins(10, 8, 10, 8);
    h->setSpacing(8);
    auto *icon = new QLabel(card);
    icon->setFixedSize(32, 32);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(item.icon.pixmap(18, item.accent));
    QColor iconGround = item.accent;
    iconGround.setAlphaF(0.15);
    icon->setStyleSheet(QStringLiteral("background:%1;border-radius:8px;").arg(iconGround.name(QColor::HexArgb)));
    h->addWidget(icon, 0, Qt::AlignTop);
    auto *v = new QVBoxLayout;
    v->setSpacing(2);
    const QString text = dark ? QStringLiteral("#F1F5F9") : QStringLiteral("#102C57");
    auto *title = statLabel(item.title, QStringLiteral("font-size:11px;color:#64748B;"), card, QStringLiteral("statTitle"));
    // An explicit small minimum replaces the one derived from the text, so a long title is cut off
    // instead of forcing the card wider than its share.
    title->setMinimumWidth(10);
    v->addWidget(title);
    auto *line = new QHBoxLayout;
    line->addWidget(statLabel(item.figure, QStringLiteral("font-size:20px;font-weight:900;color:%1;").arg(text), card,
                              QStringLiteral("statFigure")));
    line->addStretch(1);
    const QString badgeColour = item.positive ? QStringLiteral("#16A34A") : QStringLiteral("#DC2626");
    auto *badge = statLabel(item.badge,
                            QStringLiteral("font-size:10px;font-weight:700;color:%1;background:%1%2;border-radius:8px;"
                                           "padding:1px 6px;")
                                .arg(badgeColour, QString()),
                            card, QStringLiteral("statBadge"));
    // The colour is split into its parts because only the background is translucent while the text
    // stays opaque: #16A34A gives rgba(22,163,74,0.12).
    badge->setStyleSheet(QStringLiteral("font-size:10px;font-weight:700;color:%1;background:rgba(%2,%3,%4,0.12);"
                                        "border-radius:8px;padding:1px 6px;")
                             .arg(badgeColour)
                             .arg(QColor(badgeColour).red())
                             .arg(QColor(badgeColour).green())
                             .arg(QColor(badgeColour).blue()));
    badge->setProperty("positive", item.positive);
    line->addWidget(badge);
    v->addLayout(line);
    h->addLayout(v, 1);
    return card;
  }
  // Owned by the scroll area; resizeEvent() is what sizes it.
  QWidget *content_;
  // Number of cards, needed for the width of the scrolling row.
  int count_ = 0;
  // Result of the last resize; false until the first one.
  bool oneRow_ = false;
};

// Wraps one heading and its cards in a panel. The name goes on the outer panel, so a lookup by
// that name yields the whole strip with its heading.
QWidget *strip(const QColor &accent, const QString &title, bool dark, const std::vector<CategoryStatItem> &items,
               const QString &name) {
  auto *content = new QWidget;
  auto *v = new QVBoxLayout(content);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(8);
  auto *head = new QHBoxLayout;
  head->addWidget(accentBar(accent, 14, content));
  head->addWidget(statLabel(title, QStringLiteral("font-size:12px;font-weight:800;color:%1;")
                                       .arg(dark ? QStringLiteral("#F1F5F9") : QStringLiteral("#102C57")),
                            content));
  head->addStretch(1);
  v->addLayout(head);
  v->addWidget(new StatStripCards(items, dark, content));
  auto *panel = new GlassContainer(content, 16, 0, 0.7, QMargins(14, 12, 14, 12), QMargins());
  panel->setObjectName(name);
  return panel;
}

}  // namespace

// Requires a chart widget in the params, since it is used further down without a null check. The
// chart becomes a child of the panel content and is destroyed with it.
AnalyticsChartContainer::AnalyticsChartContainer(Params params, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsChartContainer"));
  const bool dark = analyticsDark();
  auto *content = new QWidget;
  auto *v = new QVBoxLayout(content);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(12);
  auto *header = new QHBoxLayout;
  header->addWidget(accentBar(params.accent, 28, content));
  auto *texts = new QVBoxLayout;
  texts->setSpacing(0);
  title_ = statLabel(params.title, QStringLiteral("font-size:14px;font-weight:900;color:%1;")
                                       .arg(dark ? QStringLiteral("white") : QStringLiteral("#102C57")),
                     content, QStringLiteral("chartTitle"));
  subtitle_ = statLabel(params.subtitle, QStringLiteral("font-size:11px;color:#94A3B8;"), content,
                        QStringLiteral("chartSubtitle"));
  // Small explicit minimums let the panel become narrower than its title and subtitle texts.
  title_->setMinimumWidth(20);
  subtitle_->setMinimumWidth(20);
  texts->addWidget(title_);
  texts->addWidget(subtitle_);
  header->addLayout(texts, 1);
  // Without a callback no switch is built and typeButtons_ stays empty, so typeButton() returns
  // null for each type.
  if (params.onTypeChanged) {
    auto *group = new QFrame(content);
    QColor tint = params.accent;
    tint.setAlphaF(0.08);
    group->setStyleSheet(QStringLiteral("QFrame{background:%1;border-radius:10px;}").arg(tint.name(QColor::HexArgb)));
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(2);
    // typeButtons_ is filled in this order and typeButton() indexes it by the enum's numeric
    // value, so the rows must stay in the order of the enum.
    const std::tuple<AnalyticsChartVisualType, const char *, QString> types[] = {
        {AnalyticsChartVisualType::bar, "bar", QCoreApplication::translate("AnalyticsComponents", "Wykres słupkowy")},
        {AnalyticsChartVisualType::line, "line", QCoreApplication::translate("AnalyticsComponents", "Wykres liniowy")},
        {AnalyticsChartVisualType::pie, "pie", QCoreApplication::translate("AnalyticsComponents", "Wykres kołowy")}};
    for (const auto &[type, name, tip] : types) {
      auto *b = new QToolButton(group);
      b->setObjectName(QStringLiteral("chartType_") + QString::fromLatin1(name));
      b->setToolTip(tip);
      b->setAutoRaise(true);
      // With no currentType none of the buttons is selected, which is a valid state.
      const bool selected = params.currentType && *params.currentType == type;
      b->setCheckable(true);
      b->setChecked(selected);
      const QString fill = dark ? params.accent.name() : QStringLiteral("white");
      // The selected button has white ink on the accent in dark mode and accent ink on white in
      // light mode; the others share one grey and get no fill.
      const QString ink = selected ? (dark ? QStringLiteral("white") : params.accent.name()) : QStringLiteral("#94A3B8");
      b->setIcon(chartTypeIcon(type, QColor(ink)));
      b->setIconSize(QSize(18, 18));
      b->setStyleSheet(QStringLiteral("QToolButton{border:none;border-radius:8px;padding:2px 6px;color:%1;%2}")
                           .arg(ink, selected ? QStringLiteral("background:%1;").arg(fill) : QString()));
      // The callback and the type are copied into plain locals because the handler runs long after
      // params and the loop variables are gone. The handler merely reports the type; colours and
      // fill were fixed above from currentType, so a new selection shows once a container is built
      // with the new value.
      const auto change = params.onTypeChanged;
      const AnalyticsChartVisualType t = type;
      connect(b, &QToolButton::clicked, this, [change, t] { change(t); });
      row->addWidget(b);
      typeButtons_.push_back(b);
    }
    header->addWidget(group, 0, Qt::AlignTop);
  }
  v->addLayout(header);
  chart_ = params.chart;
  chart_->setParent(content);
  // The height is fixed because the chart sits in a vertical layout that would otherwise stretch
  // or squeeze it; Params supplies 290 when the caller sets nothing.
  chart_->setFixedHeight(params.height);
  v->addWidget(chart_);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new GlassContainer(content, 18, 0, 0.7, QMargins(16, 14, 16, 14), QMargins()));
}

QString AnalyticsChartContainer::title() const { return title_->text(); }
QString AnalyticsChartContainer::subtitle() const { return subtitle_->text(); }

// Looks the button up by the enum's value as an index. The bounds test covers the panel without a
// switch, where the list is empty.
QToolButton *AnalyticsChartContainer::typeButton(AnalyticsChartVisualType type) const {
  const int i = int(type);
  return i < int(typeButtons_.size()) ? typeButtons_[i] : nullptr;
}

// Keeps a pointer to the container, not a copy, so the container must outlive the button.
AnalyticsZizovoruzLinkButton::AnalyticsZizovoruzLinkButton(platform::state::ProviderContainer &container,
                                                           QString label, QString route, UiIcon icon, QColor accent,
                                                           QWidget *parent)
    : QWidget(parent), container_(&container), route_(std::move(route)) {
  // Reads route_ because the parameter has already been moved from. The first character is
  // dropped, so a route "/example" gives the name "analyticsLink_example".
  setObjectName(QStringLiteral("analyticsLink_") + route_.mid(1));
  const bool dark = analyticsDark();
  auto *pill = new QFrame;
  pill->setObjectName(QStringLiteral("analyticsLinkPill"));
  QColor tint = accent;
  tint.setAlphaF(dark ? 0.3 : 0.1);
  pill->setStyleSheet(QStringLiteral("#analyticsLinkPill{background:%1;border-radius:14px;}").arg(tint.name(QColor::HexArgb)));
  auto *h = new QHBoxLayout(pill);
  h->setContentsMargins(10, 5, 10, 5);
  h->setSpacing(6);
  auto *i = new QLabel(pill);
  i->setPixmap(icon.pixmap(14, dark ? QColor(Qt::white) : accent));
  h->addWidget(i);
  h->addWidget(statLabel(label, QStringLiteral("font-size:11px;font-weight:700;color:%1;")
                                    .arg(dark ? QStringLiteral("white") : accent.name()),
                         pill, QStringLiteral("linkLabel")));
  h->addWidget(statLabel(QStringLiteral("›"), QStringLiteral("color:%1;").arg(accent.name()), pill));
  auto *outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // The handler captures this, which holds because the TapScale is a child of the button and goes
  // away with it.
  outer->addWidget(new TapScale(pill, [this] { open(); }, TapScale::kDefaultPressedScale, this));
}

void AnalyticsZizovoruzLinkButton::open() {
  // The router is read at the moment of the tap; when there is none, the tap does nothing.
  if (auto router = container_->read(routerProvider)) router->go(route_);
}

// Five cards in a fixed order: baptisms, confirmations, marriages, funerals and the balance of
// baptisms against funerals.
std::vector<CategoryStatItem> AnalyticsQuickStatsGrid::firstStrip(const ComprehensiveAnalyticsData &data) {
  const SacramentAnalyticsData &s = data.sacraments;
  std::vector<CategoryStatItem> items;
  // Percentage change against the previous count, or nothing when that count is missing or zero,
  // which also keeps the division defined. The cast to double prevents integer division: 45 after
  // 50 gives -5.0 / 50 * 100 = -10.
  const auto change = [](int current, const std::optional<int> &previous) -> std::optional<double> {
    if (!previous || *previous == 0) return std::nullopt;
    return double(current - *previous) / *previous * 100.0;
  };
  const int boys = int(s.boysCount), girls = int(s.girlsCount);
  // Without a usable previous count the badge shows the split into boys and girls instead, and the
  // card counts as positive.
  const auto baptismChange = change(s.baptismsCount, s.previousBaptismsCount);
  items.push_back({QCoreApplication::translate("AnalyticsComponents", "Chrzty święte"), QString::number(s.baptismsCount),
                   baptismChange ? changeText(*baptismChange)
                                 : QCoreApplication::translate("AnalyticsComponents", "%n chłopców", nullptr, boys) +
                                       QStringLiteral(", ") +
                                       QCoreApplication::translate("AnalyticsComponents", "%n dziewczynek", nullptr, girls),
                   !baptismChange || *baptismChange >= 0, AnalyticsThemeColors::navy, AppIcon::waterDrop});
  items.push_back({QCoreApplication::translate("AnalyticsComponents", "Bierzmowania"), QString::number(s.confirmationsCount),
                   s.confirmationsCount == 0 ? QCoreApplication::translate("AnalyticsComponents", "Brak w tym roku") : QCoreApplication::translate("AnalyticsComponents", "Szafarz: Biskup"),
                   true, AnalyticsThemeColors::gold, AppIcon::fireDepartment});
  // Used just for the colour of the badge; its text comes from getMarriageDeltaText(), which
  // applies the same test for a missing or zero previous count. Both tests must change together,
  // or colour and text would disagree.
  const auto marriageChange = change(s.marriagesCount, s.previousMarriagesCount);
  items.push_back({QCoreApplication::translate("AnalyticsComponents", "Śluby"), QString::number(s.marriagesCount), getMarriageDeltaText(s),
                   !marriageChange || *marriageChange >= 0, AnalyticsThemeColors::deepBlue, AppIcon::favoriteBorder});
  // A year without funerals is handled first, so the coverage is neither shown nor judged when
  // there is nothing to cover. Otherwise 75 percent is the lowest value with a positive badge.
  items.push_back({QCoreApplication::translate("AnalyticsComponents", "Pogrzeby"), QString::number(s.funeralsCount),
                   s.funeralsCount == 0 ? QCoreApplication::translate("AnalyticsComponents", "Brak zgonów")
                                        : whole(s.sacramentCoveragePercent()) + QCoreApplication::translate("AnalyticsComponents", "% z sakramentami"),
                   s.funeralsCount == 0 || s.sacramentCoveragePercent() >= 75, AnalyticsThemeColors::slate,
                   AppIcon::circleOutline});
  // 12 baptisms and 15 funerals give -3, shown in red as a loss. Zero falls on the growth side and
  // reads "+0", since the sign is added from zero upwards and negative numbers bring their own.
  const int balance = s.baptismsCount - s.funeralsCount;
  items.push_back({QCoreApplication::translate("AnalyticsComponents", "Bilans naturalny"),
                   (balance >= 0 ? QStringLiteral("+") : QString()) + QString::number(balance),
                   balance >= 0 ? QCoreApplication::translate("AnalyticsComponents", "Przyrost") : QCoreApplication::translate("AnalyticsComponents", "Ubytek"), balance >= 0,
                   balance >= 0 ? AnalyticsThemeColors::green : AnalyticsThemeColors::red, AppIcon::accountBalance});
  return items;
}

// Picks the first text the data can support: the change against last year, then the average ages,
// then the number of concordat marriages. With 8 marriages after 10 the change is -20 percent and
// the ages are not looked at.
QString AnalyticsQuickStatsGrid::getMarriageDeltaText(const SacramentAnalyticsData &s) {
  if (s.previousMarriagesCount && *s.previousMarriagesCount != 0)
    return changeText(double(s.marriagesCount - *s.previousMarriagesCount) / *s.previousMarriagesCount * 100.0);
  // Both averages must be above zero; a single known age is not shown alone and falls through to
  // the count.
  if (s.averageGroomAge > 0 && s.averageBrideAge > 0)
    return QCoreApplication::translate("AnalyticsComponents", "Średnia %1").arg(whole(s.averageGroomAge)) + QStringLiteral(" / ") + QCoreApplication::translate("AnalyticsComponents", "%1 lat").arg(whole(s.averageBrideAge));
  const int concordat = int(s.concordatMarriagesCount);
  return QCoreApplication::translate("AnalyticsComponents", "%n konkordatowych", nullptr, concordat);
}

// Four cards in a fixed order: families, offerings, intentions and mailings.
std::vector<CategoryStatItem> AnalyticsQuickStatsGrid::secondStrip(const ComprehensiveAnalyticsData &data) {
  std::vector<CategoryStatItem> items;
  items.push_back({QCoreApplication::translate("AnalyticsComponents", "Rodziny i parafianie"), QString::number(data.demographics.familiesCount),
                   QCoreApplication::translate("AnalyticsComponents", "%n mieszkańców", nullptr, data.demographics.membersCount), true,
                   AnalyticsThemeColors::gold, AppIcon::people});
  // The growth may be absent; the badge then shows the number of payments and counts as positive.
  // From zero upwards a plus sign is put in front of the figure.
  const auto growth = data.offerings.yoyGrowthPercent();
  items.push_back({QCoreApplication::translate("AnalyticsComponents", "Ofiary i darowizny"), QCoreApplication::translate("AnalyticsComponents", "%1 zł").arg(whole(data.offerings.totalAmount)),
                   growth ? (*growth >= 0 ? QStringLiteral("+") : QString()) + whole(*growth) + QStringLiteral("% r/r")
                          : QCoreApplication::translate("AnalyticsComponents", "%n wpłat", nullptr, data.offerings.offeringsCount),
                   !growth || *growth >= 0, AnalyticsThemeColors::gold, AppIcon::wallet});
  const IntentionAnalyticsData &i = data.intentions;
  // The fulfilment rate is asked for only when there are intentions, and the badge stays positive
  // whatever the rate is.
  items.push_back({QCoreApplication::translate("AnalyticsComponents", "Intencje mszalne"), QString::number(i.intentionsCount),
                   i.intentionsCount == 0 ? QCoreApplication::translate("AnalyticsComponents", "Brak intencji")
                                          : whole(i.fulfillmentRatePercent()) + QCoreApplication::translate("AnalyticsComponents", "% odprawionych"),
                   true, AnalyticsThemeColors::gold, AppIcon::calendarMonth});
  const CampaignAnalyticsData &c = data.campaigns;
  // The figure is the open rate, not the number of mailings, which goes into the badge. With no
  // mailings it is a bare "0" without a percent sign, and the card stays positive although the
  // rate is under the threshold of 40.
  items.push_back({QCoreApplication::translate("AnalyticsComponents", "Wiadomości i biuletyn"),
                   c.campaignsCount == 0 ? QStringLiteral("0") : whole(c.averageOpenRatePercent) + QStringLiteral("%"),
                   c.campaignsCount == 0 ? QCoreApplication::translate("AnalyticsComponents", "Brak wysyłek")
                                         : QCoreApplication::translate("AnalyticsComponents", "Wskaźnik otwarć (") + QCoreApplication::translate("AnalyticsComponents", "%1 wysyłek)").arg(QString::number(c.campaignsCount)),
                   c.campaignsCount == 0 || c.averageOpenRatePercent >= 40, AnalyticsThemeColors::navy,
                   AppIcon::markEmailRead});
  return items;
}

// The data is turned into cards once and not kept, so new figures need a new grid.
AnalyticsQuickStatsGrid::AnalyticsQuickStatsGrid(const ComprehensiveAnalyticsData &data, QWidget *parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsQuickStatsGrid"));
  const bool dark = analyticsDark();
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(12);
  v->addWidget(strip(AnalyticsThemeColors::navy, QCoreApplication::translate("AnalyticsComponents", "Ruch sakramentalny i bilans naturalny"), dark,
                     firstStrip(data), QStringLiteral("statStripSacraments")));
  v->addWidget(strip(AnalyticsThemeColors::deepBlue, QCoreApplication::translate("AnalyticsComponents", "Duszpasterstwo, finanse i wspólnota parafialna"),
                     dark, secondStrip(data), QStringLiteral("statStripParish")));
}

void AnalyticsQuickStatsGrid::playEntrance() {
  // The names must match those given to strip() in the constructor. The sarvel:: prefix is
  // required, because inside this class the plain name finds the member, which hides the free
  // function.
  sarvel::playEntrance(findChild<QWidget *>(QStringLiteral("statStripSacraments")), 380, 16);
  sarvel::playEntrance(findChild<QWidget *>(QStringLiteral("statStripParish")), 380, 16, 140);
}

// The links are handed over: the layout makes them children of the scrolling row, so the panel
// destroys them with itself.
QWidget *analyticsLinkPanel(const QString &heading, const std::vector<QWidget *> &links, QWidget *parent) {
  auto *content = new QWidget;
  auto *v = new QVBoxLayout(content);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(8);
  v->addWidget(statLabel(heading, QStringLiteral("font-size:11px;font-weight:900;letter-spacing:1px;color:#64748B;"),
                         content, QStringLiteral("linkHeading")));
  auto *scroll = new QScrollArea(content);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Here the area may size its content: the row fills the viewport when there is room, but is not
  // squeezed below its minimum width, and from there on it scrolls.
  scroll->setWidgetResizable(true);
  scroll->setFixedHeight(44);
  scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  auto *row = new QWidget;
  auto *h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(6);
  for (QWidget *link : links) h->addWidget(link);
  // Takes up the spare width, so that a few links stay together on the left at their own size.
  h->addStretch(1);
  scroll->setWidget(row);
  v->addWidget(scroll);
  auto *panel = new GlassContainer(content, 16, 0, 0.7, QMargins(14, 10, 14, 6), QMargins(), parent);
  panel->setObjectName(QStringLiteral("analyticsLinkPanel"));
  return panel;
}

// Returns a widget without a parent, so the caller has to place it in a layout or give it one.
// Both panels become its children.
QWidget *analyticsPair(QWidget *first, QWidget *second, bool sideBySide, int firstShare, int secondShare) {
  auto *pair = new QWidget;
  // The casts give both branches one pointer type; the two layout classes are siblings and the
  // conditional would not compile without them.
  QBoxLayout *box = sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout(pair))
                               : static_cast<QBoxLayout *>(new QVBoxLayout(pair));
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(16);
  // Side by side, the shares divide the width and the top alignment lets each panel keep its own
  // height. With shares of 3 and 2, a width of 1016 less the gap of 16 splits into 600 and 400, as
  // far as the minimum sizes allow. Stacked, the shares are ignored and both panels take the full
  // width.
  box->addWidget(first, sideBySide ? firstShare : 0, sideBySide ? Qt::AlignTop : Qt::Alignment());
  box->addWidget(second, sideBySide ? secondShare : 0, sideBySide ? Qt::AlignTop : Qt::Alignment());
  return pair;
}

}  // namespace sarvel
