/*
 * Turns a free-text label into a colour, an icon and a small badge by looking for word stems in
 * it. The public methods rest on one ordered table: the first stem contained in the trimmed,
 * lower-cased label decides both colour and icon, so the two agree. Communion labels take a
 * separate path when a widget is built, and the badge combines that icon widget with the label
 * text. A label that matches nothing still gets a navy folder.
 */
#include "core/widgets/visuals/sacrament_visuals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

#include "core/theme/app_theme.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

struct Rule {
  const char *keyword;
  QColor color;
  AppIcon icon;
};

// Order is part of the meaning. "Księga chrztów" contains both "chrz" and "księg"; the water drop
// wins because its row comes first. Put a new stem above the broader ones it must beat.
const std::vector<Rule> &rules() {
  static const std::vector<Rule> r = {
      {"chrz", SacramentVisuals::navy, AppIcon::waterDrop},
      {"baptis", SacramentVisuals::navy, AppIcon::waterDrop},
      {"bierzm", SacramentVisuals::gold, AppIcon::fireDepartment},
      {"confirm", SacramentVisuals::gold, AppIcon::fireDepartment},
      {"małż", SacramentVisuals::deepBlue, AppIcon::favoriteBorder},
      {"ślub", SacramentVisuals::deepBlue, AppIcon::favoriteBorder},
      {"marr", SacramentVisuals::deepBlue, AppIcon::favoriteBorder},
      {"pogrzeb", SacramentVisuals::slate, AppIcon::church},
      {"zgon", SacramentVisuals::slate, AppIcon::church},
      {"zmarł", SacramentVisuals::slate, AppIcon::church},
      {"funeral", SacramentVisuals::slate, AppIcon::church},
      {"komuni", SacramentVisuals::gold, AppIcon::circleOutline},
      {"communion", SacramentVisuals::gold, AppIcon::circleOutline},
      {"księg", SacramentVisuals::navy, AppIcon::menuBook},
      {"kancelar", SacramentVisuals::navy, AppIcon::menuBook},
      {"book", SacramentVisuals::navy, AppIcon::menuBook},
      {"rodzin", SacramentVisuals::gold, AppIcon::familyRestroom},
      {"family", SacramentVisuals::gold, AppIcon::familyRestroom},
      {"families", SacramentVisuals::gold, AppIcon::familyRestroom},
      {"parafian", SacramentVisuals::navy, AppIcon::people},
      {"parishioner", SacramentVisuals::navy, AppIcon::people},
      {"intencj", SacramentVisuals::gold, AppIcon::calendarMonth},
      {"intention", SacramentVisuals::gold, AppIcon::calendarMonth},
  };
  return r;
}

// Returns nullptr when no stem fits, an empty label included. The pointer stays valid because the
// table is static and const.
const Rule *ruleFor(const QString &label) {
  const QString l = label.trimmed().toLower();
  for (const Rule &r : rules())
    if (l.contains(QString::fromUtf8(r.keyword))) return &r;
  return nullptr;
}

bool isCommunion(const QString &label) {
  const QString l = label.trimmed().toLower();
  return l.contains(QStringLiteral("komuni")) || l.contains(QStringLiteral("communion"));
}

QLabel *iconLabel(AppIcon icon, int size, const QColor &color, QWidget *parent) {
  auto *l = new QLabel(parent);
  l->setPixmap(iconPixmap(icon, size, color, parent ? parent->devicePixelRatioF() : 1.0));
  l->setFixedSize(size, size);
  return l;
}

}  // namespace

QColor SacramentVisuals::getColor(const QString &label) {
  const Rule *r = ruleFor(label);
  return r ? r->color : navy;
}

AppIcon SacramentVisuals::getIcon(const QString &label) {
  const Rule *r = ruleFor(label);
  return r ? r->icon : AppIcon::folder;
}

// Communion is tested before the table, so a label that also holds an earlier stem such as
// "bierzm" still gets the IHS symbol here, while getIcon gives the flame.
QWidget *SacramentVisuals::getIconWidget(const QString &label, int size, QWidget *parent) {
  if (isCommunion(label)) return firstCommunionWidget(size, gold, parent);
  QLabel *l = iconLabel(getIcon(label), size, gold, parent);
  l->setObjectName(QStringLiteral("sacramentIcon"));
  return l;
}

QWidget *SacramentVisuals::firstCommunionWidget(int size, const QColor &color, QWidget *parent) {
  // An omitted colour arrives as an invalid QColor and takes the theme's primary colour as it is
  // at this moment.
  const QColor c = color.isValid() ? color : currentTheme().scheme.primary;
  QLabel *l = iconLabel(AppIcon::ihs, size, c, parent);
  l->setObjectName(QStringLiteral("ihsIcon"));
  l->setAccessibleName(QCoreApplication::translate("SacramentVisuals", "I Komunia Święta (IHS)"));
  return l;
}

// An unmatched label counts as navy and so gets a deep blue border; a marriage label, itself deep
// blue, gets gold.
QColor SacramentVisuals::badgeBorder(const QString &label) { return getColor(label) == navy ? deepBlue : gold; }

QWidget *SacramentVisuals::buildBadge(const QString &label, bool dark, QWidget *parent) {
  const QColor c = getColor(label);
  auto *badge = new QWidget(parent);
  badge->setObjectName(QStringLiteral("sacramentBadge"));
  // Has Qt draw the sheet's background and border on a plain QWidget. The sheet's #sacramentBadge
  // selector keeps the border off the child labels.
  badge->setAttribute(Qt::WA_StyledBackground, true);
  badge->setStyleSheet(QStringLiteral("#sacramentBadge { background: %1; border: 0.8px solid %2; border-radius: 6px; }")
                           .arg(cssColor(withOpacity(c, dark ? 0.22 : 0.10)),
                                cssColor(withOpacity(badgeBorder(label), dark ? 0.5 : 0.35))));
  auto *row = new QHBoxLayout(badge);
  row->setContentsMargins(6, 2, 6, 2);
  row->setSpacing(4);
  row->addWidget(getIconWidget(label, 12, badge));
  auto *text = new QLabel(label, badge);
  text->setObjectName(QStringLiteral("sacramentBadgeText"));
  QFont f = appFont(10.5, 600);
  text->setFont(f);
  // On dark backgrounds the text turns white, as the rule colours are mostly dark; the icon stays
  // gold in both modes.
  text->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(dark ? QColor(Qt::white) : c)));
  row->addWidget(text);
  badge->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  return badge;
}

}  // namespace sarvel
