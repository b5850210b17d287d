/*
 * Builds the whole menu from provider state and throws it away again on change: rebuild() clears
 * the tracked rows, then creates header, scrolling list and footer anew. Each provider watched on
 * the way calls back into scheduleRebuild(), which queues one rebuild for later. A change of
 * location alone is cheaper, since setCurrentLocation() only restyles the existing rows. Taps
 * travel the other way, through onItem() or a row's own callback to go(), the shell hooks or a
 * notifier. Rows that show a selection must be in items_ or subLinks_, which hold plain pointers
 * to widgets owned by the Qt parent tree.
 */
#include "features/home/presentation/side_menu.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

#include "core/widgets/parish_logo_widget.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/shell_metrics.h"
#include "core/theme/theme_providers.h"
#include "core/router/app_router.h"
#include "core/composition/shell_hooks.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/settings/presentation/providers/logo_notifier.h"
#include "features/home/presentation/side_menu_item.h"
#include "features/home/presentation/sync_status_indicator.h"
#include "features/parish_setup/presentation/widgets/liquid_parish_selector.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace shell_m = shell_metrics;

namespace {


// A clickable row that is not a route entry (help, sign-out, sub-links, actions).
class TapRow : public QFrame {
 public:
  // The callback replaces a signal, so the class needs no Q_OBJECT. It shares the "menuItem" role
  // with SideMenuItem, so one style rule can cover both kinds of row.
  explicit TapRow(std::function<void()> onTap, QWidget *parent = nullptr) : QFrame(parent), onTap_(std::move(onTap)) {
    setProperty("role", QStringLiteral("menuItem"));
    setAttribute(Qt::WA_StyledBackground, true);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // Fires on release, and only inside the row: pressing, dragging off and letting go cancels the
  // tap. The callback comes last because it may navigate or change state that leads to a rebuild;
  // the old row outlives it, as rebuild() removes widgets with deleteLater().
  void mouseReleaseEvent(QMouseEvent *e) override {
    QFrame::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onTap_) onTap_();
  }

 private:
  std::function<void()> onTap_;
};

// `size` and `radius` are in logical pixels. With size 40 and dpr 2 the pixmap holds 80 x 80
// device pixels, while the painter still works in 40 x 40 coordinates because the ratio is set
// before painting. The transparent fill is needed as a new QPixmap has undefined content, which
// would show in the corners outside the clip.
QPixmap roundedPixmap(const QPixmap &src, int size, int radius, qreal dpr) {
  QPixmap out(QSize(size, size) * dpr);
  out.setDevicePixelRatio(dpr);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
  p.setClipPath(clip);
  p.drawPixmap(QRect(0, 0, size, size), src.scaled(QSize(size, size) * dpr, Qt::KeepAspectRatioByExpanding,
                                                     Qt::SmoothTransformation));
  return out;
}

}  // namespace

// Fills the first line greedily, then hands all remaining words to the second. For "A B C D",
// where "A B" fits and "A B C" does not, the loop stops with used = 2 and the result is "A B" over
// "C D". Runs of spaces collapse to one, and an empty name gives an empty text with a count of 1.
SideMenuNameLines sideMenuNameLines(const QFontMetrics &fm, const QString &name, int width) {
  // Whole words per line; the second line takes the rest, cut with an ellipsis.
  const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QString first;
  int used = 0;
  for (; used < words.size(); ++used) {
    const QString candidate = first.isEmpty() ? words[used] : first + QLatin1Char(' ') + words[used];
    // The first word is taken even when it is too wide. Otherwise a long first word would leave
    // line one empty; elidedText() below shortens it instead.
    if (!first.isEmpty() && fm.horizontalAdvance(candidate) > width) break;
    first = candidate;
  }
  first = fm.elidedText(first, Qt::ElideRight, width);
  // All words were used up, so there is no second line and the caller reserves the height of one.
  if (used >= words.size()) return {first, 1};
  const QString rest = fm.elidedText(words.mid(used).join(QLatin1Char(' ')), Qt::ElideRight, width);
  return {first + QLatin1Char('\n') + rest, 2};
}

// The first rebuild runs directly rather than queued, so the menu is complete when the constructor
// returns. The callback given to ref_ serves later provider changes.
SideMenu::SideMenu(platform::state::ProviderContainer &container, QWidget *parent)
    : QFrame(parent), container_(container), ref_(container, [this] { scheduleRebuild(); }) {
  setObjectName(QStringLiteral("sideMenu"));
  setProperty("role", QStringLiteral("sideMenu"));
  setAttribute(Qt::WA_StyledBackground, true);
  // The layout must exist before rebuild(), which casts layout() to QVBoxLayout without a check
  // and reuses it for the menu's whole life.
  new QVBoxLayout(this);
  layout()->setContentsMargins(0, 0, 0, 0);
  layout()->setSpacing(0);
  rebuild();
}

// Merges bursts: if locale and appearance change in the same turn of the event loop, the second
// call finds the flag set and one rebuild covers both. With `this` as context object, Qt drops the
// queued call if the menu is destroyed first.
void SideMenu::scheduleRebuild() {
  if (rebuildPending_) return;
  rebuildPending_ = true;
  // After the change has reached every listener (the new language included).
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the work, so a change reported while rebuild() runs queues another one
        // instead of being lost.
        rebuildPending_ = false;
        rebuild();
      },
      Qt::QueuedConnection);
}

// The spacing of the list and the padding of each entry are fixed when they are created, so a new
// mode needs a full rebuild. The early return spares that cost when the mode stays the same.
void SideMenu::setNarrow(bool narrow) {
  if (narrow_ == narrow) return;
  narrow_ = narrow;
  rebuild();
}

// Stores the location with its query, because the sub-links are told apart by "tab=". rebuild()
// also calls this at its end to mark freshly made rows.
void SideMenu::setCurrentLocation(const QString &location) {
  location_ = location;
  for (SideMenuItem *item : items_) item->setCurrentLocation(location);
  updateSubLinks();
}

// Reading the tile also subscribes to the providers behind it, which is why this const method
// casts ref_. Later changes to the role, parish or account therefore rebuild the menu.
SideMenu::ParishTile SideMenu::parishTile() const {
  auto &ref = const_cast<platform::state::WidgetRef &>(ref_);
  ParishTile tile;
  const bool operatorUser = ref.watch(isSuperadminUserProvider);
  const bool parishioner = ref.watch(isParishionerUserProvider);
  const QString fallback = QCoreApplication::translate("SideMenu", "Parafia");
  if (parishioner) {
    // A parishioner sees the parish being visited, not the one from currentParishProvider, and has
    // no separate short name, so tile text and tooltip are equal.
    const ParishionerHomeParishInfo info = ref.watch(activeVisitedParishProvider);
    tile.displayName = info.name;
    tile.fullName = info.name;
    tile.subtitle = info.city + QStringLiteral(" • ") + info.diocese;
    tile.badge = QCoreApplication::translate("SideMenu", "Wierny");
  } else {
    const auto parish = ref.watch(currentParishProvider);
    const QString name = parish ? parish->name : QString();
    const QString shortName = parish && parish->shortName ? parish->shortName->trimmed() : QString();
    // A short name counts only if something is left after trimming. With the name "Parafia św.
    // Anny" and a short name of two spaces, the full name is displayed; with no parish at all,
    // both the display name and the tooltip become the fallback.
    tile.displayName = !shortName.isEmpty() ? shortName : (!name.isEmpty() ? name : fallback);
    tile.fullName = !name.isEmpty() ? name : fallback;
    const auto user = signedInUser(ref.watch(authNotifierProvider));
    const QString email = user ? user->email : QString();
    tile.subtitle = !email.isEmpty() ? email : QCoreApplication::translate("SideMenu", "Połączono");
    tile.badge = QCoreApplication::translate("SideMenu", "Aktywna");
  }
  // Comes after both branches so that the operator badge replaces whichever they set. Name and
  // subtitle stay as chosen above.
  if (operatorUser) {
    tile.badge = QCoreApplication::translate("SideMenu", "Superadmin");
    tile.operatorBadge = true;
  }
  return tile;
}

void SideMenu::rebuild() {
  // Emptied first, because the widgets behind these pointers are about to be deleted; a stale
  // entry would crash the next setCurrentLocation().
  items_.clear();
  subLinks_.clear();
  auto *root = static_cast<QVBoxLayout *>(layout());
  // takeAt() hands over the layout item, which has to be deleted here, but deleting it does not
  // delete its widget. The widget goes through deleteLater(), so one that is still handling an
  // event survives until control is back in the event loop.
  while (QLayoutItem *it = root->takeAt(0)) {
    if (QWidget *w = it->widget()) w->deleteLater();
    delete it;
  }
  // The values are not used here. Watching them is what makes the menu follow a new language or
  // theme, since texts, colours and pixmaps are baked into the widgets as they are built.
  ref_.watch(localeNotifierProvider);
  ref_.watch(appliedAppearanceProvider);
  root->addWidget(buildHeader());
  auto *scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("sideMenuList"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  auto *listHost = new QWidget(scroll);
  auto *list = new QVBoxLayout(listHost);
  const SarvelTokens k = tokens();
  list->setContentsMargins(int(k.space8), 0, int(k.space8), int(k.space8));
  list->setSpacing(narrow_ ? shell_m::kEntryGapNarrow : shell_m::kEntryGapWide);
  addEntries(list);
  list->addStretch(1);
  scroll->setWidget(listHost);
  // Only the list has a stretch factor, so it takes the height left by header and footer and
  // scrolls when the entries need more.
  root->addWidget(scroll, 1);
  root->addWidget(buildFooter());
  // New rows start unselected, so without this the highlight would vanish after each rebuild. It
  // must follow buildFooter(), which adds the settings entry to items_.
  setCurrentLocation(location_);
}

// The parish tile is the delicate part: the name has to be broken into lines by hand, and its room
// depends on the width of the badge. The badge is therefore created, styled and measured before
// the name gets its text.
QWidget *SideMenu::buildHeader() {
  const AppTheme &t = currentTheme();
  const SarvelTokens k = tokens();
  auto *header = new QWidget(this);
  header->setObjectName(QStringLiteral("sideMenuHeader"));
  auto *col = new QVBoxLayout(header);
  col->setContentsMargins(shell_m::kHeaderSide, shell_m::kHeaderTop, shell_m::kHeaderSide, int(k.space8));
  col->setSpacing(int(k.space12));

  auto *markRow = new QHBoxLayout();
  markRow->setSpacing(int(k.space12));
  auto *mark = new QLabel(header);
  mark->setObjectName(QStringLiteral("sideMenuAppMark"));
  mark->setFixedSize(shell_m::kMarkSize, shell_m::kMarkSize);
  const QPixmap logo(QStringLiteral(":/images/sarvel.png"));
  // A resource that is missing or cannot be decoded gives a null pixmap; the church icon on a
  // tinted square of the same size then keeps the header's geometry.
  if (!logo.isNull()) {
    mark->setPixmap(roundedPixmap(logo, shell_m::kMarkSize, shell_m::kMarkRadius, devicePixelRatioF()));
  } else {
    mark->setAlignment(Qt::AlignCenter);
    mark->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                            .arg(cssColor(withOpacity(t.scheme.primary, 0.15)))
                            .arg(shell_m::kMarkRadius));
    mark->setPixmap(iconPixmap(AppIcon::church, shell_m::kMarkIcon, t.scheme.primary, devicePixelRatioF()));
  }
  markRow->addWidget(mark);
  auto *title = new QLabel(QStringLiteral("Sarvel"), header);
  title->setObjectName(QStringLiteral("sideMenuAppTitle"));
  title->setProperty("role", QStringLiteral("appTitle"));
  QFont tf = appFont(18, 900);
  tf.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
  title->setFont(tf);
  markRow->addWidget(title, 1);
  col->addLayout(markRow);

  auto *divider = new QFrame(header);
  divider->setProperty("role", QStringLiteral("menuDivider"));
  col->addWidget(divider);

  // Parish tile.
  const ParishTile info = parishTile();
  // Goes straight to the settings without the check in onItem(), so tapping the tile there asks
  // the router for the same location again.
  auto *tile = new TapRow([this] {
    if (closeDrawer_) closeDrawer_();
    go(QStringLiteral("/settings"));
  }, header);
  tile->setObjectName(QStringLiteral("side_menu_parish_tile"));
  auto *tileRow = new QHBoxLayout(tile);
  tileRow->setContentsMargins(int(k.space4), int(k.space4), int(k.space4), int(k.space4));
  tileRow->setSpacing(int(k.space12));
  // May be empty while no parish is set; the logo widget then receives no path, only the display
  // name.
  const auto parish = ref_.watch(currentParishProvider);
  // A new logo of the parish redraws the header.
  ref_.watch(logoNotifierProvider);
  auto *logoBox = new ParishLogoWidget(shell_m::kParishLogoSize, shell_m::kParishLogoSize, info.displayName,
                                       parish ? parish->logoPath : std::nullopt, true, tile);
  logoBox->setObjectName(QStringLiteral("sideMenuParishLogo"));
  tileRow->addWidget(logoBox);
  auto *texts = new QVBoxLayout();
  texts->setSpacing(int(k.space4));
  auto *nameRow = new QHBoxLayout();
  nameRow->setSpacing(int(k.space6));
  auto *name = new QLabel(tile);
  name->setObjectName(QStringLiteral("sideMenuParishName"));
  name->setProperty("role", QStringLiteral("parishName"));
  name->setToolTip(info.fullName);
  const QFont nameFont = appFont(t.titleSmall.size, 700);
  name->setFont(nameFont);
  // The room of the texts beside the logo in the fixed-width menu.
  const int textSpace = shell_m::kSideMenuWidth - 2 * shell_m::kHeaderSide - 2 * int(k.space4) - shell_m::kParishLogoSize -
                        int(k.space12);
  // Must measure with the very font given to the label, otherwise the line breaks and the fixed
  // height below would not match what is drawn. The text space above repeats the margins and gaps
  // of header and tile, so a change to those has to be made in both places.
  const QFontMetrics fm(nameFont);
  name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  nameRow->addWidget(name, 1);
  auto *badge = new QLabel(info.badge, tile);
  badge->setObjectName(QStringLiteral("sideMenuRoleBadge"));
  // The operator colour wins over the role colours. The same colour also gives the tint at 15% and
  // the border at 30%; only the operator badge has a text colour of its own.
  const QColor badgeColor = info.operatorBadge ? shell_m::kOperatorBadge
                            : ref_.watch(isParishionerUserProvider) ? t.scheme.secondary
                                                                    : t.scheme.primary;
  const QColor badgeText = info.operatorBadge ? shell_m::kOperatorBadgeText : badgeColor;
  badge->setFont(appFont(shell_m::kBadgeText, 700));
  badge->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 0.8px solid %3; border-radius: %4px;"
                                      " padding: 1px 6px;")
                           .arg(cssColor(withOpacity(badgeColor, 0.15)), cssColor(badgeText),
                                cssColor(withOpacity(badgeColor, 0.30)))
                           .arg(shell_m::kBadgeRadius));
  badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  texts->addLayout(nameRow);
  badge->ensurePolished();  // its padding comes from the style sheet
  // The badge stays beside a name that fits on one line with it; a longer
  // name takes the whole width and the badge goes under it.
  const int besideBadge = textSpace - badge->sizeHint().width() - int(k.space6);
  // For example, with 188 px of text space, a 60 px badge and a gap of 6, a name may be 122 px
  // wide to share the line. One of 130 px moves the badge down and then has the full 188 px, so it
  // still takes a single line.
  const bool badgeBeside = fm.horizontalAdvance(info.displayName) <= besideBadge;
  const SideMenuNameLines lines = sideMenuNameLines(fm, info.displayName, badgeBeside ? besideBadge : textSpace);
  name->setText(lines.text);
  // Laid out here, not by the label's own wrapping: inside the nested rows of
  // the tile a wrapped label got one line's height and its second line was cut.
  name->setFixedHeight(lines.count * fm.lineSpacing() + 2);
  if (badgeBeside) {
    nameRow->addWidget(badge, 0, Qt::AlignTop);
  } else {
    // No room beside a long word: the badge goes under the name.
    auto *badgeRow = new QHBoxLayout();
    // The stretch after it keeps the badge at the left edge, under the start of the name.
    badgeRow->addWidget(badge);
    badgeRow->addStretch(1);
    texts->addLayout(badgeRow);
  }
  auto *subtitle = new QLabel(info.subtitle, tile);
  subtitle->setObjectName(QStringLiteral("sideMenuParishSubtitle"));
  subtitle->setProperty("role", QStringLiteral("parishSubtitle"));
  texts->addWidget(subtitle);
  tileRow->addLayout(texts, 1);
  col->addWidget(tile);
  col->addWidget(new LiquidParishSelector(container_, header));
  // Its room is kept while it is hidden: the entries below never move.
  col->addWidget(SyncStatusIndicator::slotFor(container_, shell_m::kSideMenuWidth - 2 * shell_m::kHeaderSide, header));
  return header;
}

// The label is created without a parent; addWidget() gives it to the widget that owns the list's
// layout, which then deletes it. addItem() and the unparented rows below rely on the same.
void SideMenu::addCategory(QVBoxLayout *list, const QString &text) {
  auto *label = new QLabel(text);
  label->setObjectName(QStringLiteral("sideMenuCategory"));
  label->setProperty("role", QStringLiteral("categoryHeader"));
  QFont f = appFont(currentTheme().labelSmall.size, 700);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
  label->setFont(f);
  list->addWidget(label);
}

// Besides placing the entry, this registers it in items_. An entry missing there would never be
// highlighted, as setCurrentLocation() goes through that vector only.
SideMenuItem *SideMenu::addItem(QVBoxLayout *list, const SideMenuItemEntry &entry) {
  auto *item = new SideMenuItem(entry, narrow_);
  connect(item, &SideMenuItem::activated, this, &SideMenu::onItem);
  list->addWidget(item);
  items_.push_back(item);
  return item;
}

// Both roles are watched before the first branch, so a change of either rebuilds the list. The
// parishioner branch returns early, so the office sections and the administration section are
// reached only by other users.
void SideMenu::addEntries(QVBoxLayout *list) {
  const bool parishioner = ref_.watch(isParishionerUserProvider);
  const bool operatorUser = ref_.watch(isSuperadminUserProvider);
#ifdef Q_OS_MACOS
  const QString hint = QStringLiteral("(⌘K)");
#else
  // The hint names the macOS command key, which this platform does not have.
  const QString hint;
#endif
  if (parishioner) {
    addItem(list, {"dashboard", QCoreApplication::translate("SideMenu", "Pulpit wiernego"),
                   hint, AppIcon::home, false, "dashboard", "/", false});
    addCategory(list, QCoreApplication::translate("SideMenu", "PARAFIA"));
    addItem(list, {"intentions", QCoreApplication::translate("SideMenu", "Księga intencji"),
                   "", AppIcon::editCalendar, false, "intentions", "/intentions", false});
    addItem(list, {"offerings", QCoreApplication::translate("SideMenu", "Ofiary"), "", AppIcon::wallet, false,
                   "offerings", "/offerings", false});
    auto *self = this;
    // An action rather than a page, so it stays out of items_ and is never marked as selected. If
    // the shell has set no hook, the tap just closes the drawer.
    auto *row = new TapRow([self] {
      if (self->closeDrawer_) self->closeDrawer_();
      if (const auto &open = shellHooks().openNewIntentionForm) open(self);
    });
    row->setObjectName(QStringLiteral("side_menu_quick_intention_button"));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(shell_m::kEntryPad, shell_m::kEntryPadVWide, shell_m::kEntryPad, shell_m::kEntryPadVWide);
    h->setSpacing(shell_m::kEntryPad);
    auto *ic = new QLabel(row);
    ic->setPixmap(iconPixmap(AppIcon::addCircle, shell_m::kTileIcon, currentTheme().scheme.primary, devicePixelRatioF()));
    h->addWidget(ic);
    auto *text = new QLabel(QCoreApplication::translate("SideMenu", "Zamów intencję"), row);
    text->setFont(appFont(shell_m::kEntryTitle, 600));
    text->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(currentTheme().scheme.primary)));
    h->addWidget(text, 1);
    list->addWidget(row);
    return;
  }
  addCategory(list, QCoreApplication::translate("SideMenu", "Kancelaria"));
  addItem(list, {"dashboard", QCoreApplication::translate("SideMenu", "Pulpit"), hint, AppIcon::dashboard, false,
                 "dashboard", "/", false});
  addItem(list, {"intentions", QCoreApplication::translate("SideMenu", "Intencje"), "", AppIcon::editCalendar,
                 false, "intentions", "/intentions", false});
  addItem(list, {"printouts", QCoreApplication::translate("SideMenu", "Wydruki"), "", AppIcon::print, false,
                 "printouts", "/printouts", false});
  addItem(list, {"analytics", QCoreApplication::translate("SideMenu", "Statystyki"), "", AppIcon::barChart, false,
                 "analytics", "/analytics", false});
  addCategory(list, QCoreApplication::translate("SideMenu", "Kartoteki"));
  addItem(list, {"families", QCoreApplication::translate("SideMenu", "Rodziny"), "", AppIcon::familyRestroom, false,
                 "families", "/families", true});
  addItem(list, {"baptisms", QCoreApplication::translate("SideMenu", "Chrzty"), "", AppIcon::waterDrop, false, "baptisms",
                 "/baptisms", true});
  // Has no icon of its own; the flag after it makes SideMenuItem draw the "ihs" icon instead of
  // falling back to the folder.
  addItem(list, {"first_communions", QCoreApplication::translate("SideMenu", "I Komunie"), "",
                 std::nullopt, true, "firstCommunions", "/first-communions", true});
  addItem(list, {"confirmations", QCoreApplication::translate("SideMenu", "Bierzmowania"), "",
                 AppIcon::fireDepartment, false, "confirmations", "/confirmations", true});
  addItem(list, {"marriages", QCoreApplication::translate("SideMenu", "Śluby"), "", AppIcon::favoriteBorder, false,
                 "marriages", "/marriages", true});
  addItem(list, {"funerals", QCoreApplication::translate("SideMenu", "Pogrzeby"), "", AppIcon::church, false, "funerals",
                 "/funerals", true});
  addCategory(list, QCoreApplication::translate("SideMenu", "Komunikacja"));
  addItem(list, {"marketing", QCoreApplication::translate("SideMenu", "Newslettery"), "",
                 AppIcon::markEmailRead, false, "marketing", "/marketing", false});
  addCategory(list, QCoreApplication::translate("SideMenu", "Finanse i ofiary"));
  addItem(list, {"offerings", QCoreApplication::translate("SideMenu", "Ofiary"), "", AppIcon::wallet, false,
                 "offerings", "/offerings", false});
  addItem(list, {"fundraising", QCoreApplication::translate("SideMenu", "Zbiórki i inwestycje"),
                 "", AppIcon::volunteerActivism, false, "fundraising", "/fundraising", false});
  // Everything below belongs to the operator. For other users subLinks_ stays empty and
  // updateSubLinks() has nothing to do.
  if (!operatorUser) return;
  const AppLocalizations &l = l10n();
  addCategory(list, l.administrationCategory());
  addItem(list, {"superadmin", l.dashboard(), "", AppIcon::dns, false, "adminCore", "/admin/core", true});
  const std::pair<QString, AppIcon> subs[] = {{l.dioceses(), AppIcon::accountBalance},
                                              {l.parishes(), AppIcon::church},
                                              {l.accountsManagement(), AppIcon::people},
                                              {l.finances(), AppIcon::creditCard},
                                              {l.backups(), AppIcon::security}};
  // The bound has to match the length of `subs`; a new sub-link needs both changed.
  for (int i = 0; i < 5; ++i) {
    // Tabs of the sub-links start at 1, because the entry above stands for the page without a tab
    // or with tab 0. The first row, dioceses, thus opens "/admin/core?tab=1".
    const int tab = i + 1;
    auto *self = this;
    auto *row = new TapRow([self, tab] {
      if (self->closeDrawer_) self->closeDrawer_();
      self->go(QStringLiteral("/admin/core?tab=") + QString::number(tab));
    });
    row->setObjectName(QStringLiteral("side_menu_admin_tab_") + QString::number(tab));
    row->setContentsMargins(shell_m::kEntryIndent, 0, 0, 0);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(shell_m::kEntryPad, shell_m::kEntryPadVWide, shell_m::kEntryPad, shell_m::kEntryPadVWide);
    h->setSpacing(shell_m::kEntryPad);
    auto *ic = new QLabel(row);
    ic->setObjectName(QStringLiteral("subLinkIcon"));
    // The label gets no pixmap yet. The icon's id is kept as a property so that updateSubLinks()
    // can draw it in the colour of the current state, which happens at the end of rebuild().
    ic->setProperty("iconId", static_cast<int>(subs[i].second));
    h->addWidget(ic);
    auto *text = new QLabel(subs[i].first, row);
    text->setProperty("role", QStringLiteral("menuItemTitle"));
    text->setFont(appFont(shell_m::kSubLinkTitle, 500));
    h->addWidget(text, 1);
    list->addWidget(row);
    // The tab number is stored beside the row because updateSubLinks() compares it with the
    // location.
    subLinks_.push_back({row, tab});
  }
}

// Marks the sub-link whose tab is in the location: "/admin/core?tab=3" selects the third row. At
// such a location SideMenuItem::isSelectedAt() rejects the parent entry, so the two are not
// highlighted together.
void SideMenu::updateSubLinks() {
  const AppTheme &t = currentTheme();
  for (auto &[row, tab] : subLinks_) {
    const bool on = location_.startsWith(QStringLiteral("/admin/core")) &&
                    location_.contains(QStringLiteral("tab=") + QString::number(tab));
    row->setProperty("selected", on);
    // Qt does not re-evaluate style sheet rules when a dynamic property changes. Taking the style
    // off and applying it again makes a rule on "selected" take effect.
    row->style()->unpolish(row);
    row->style()->polish(row);
    // A row holds two labels, told apart by object name: the icon is redrawn in the new colour,
    // the text gets the property and a bolder or lighter font.
    for (QLabel *l : row->findChildren<QLabel *>()) {
      if (l->objectName() == QLatin1String("subLinkIcon")) {
        l->setPixmap(iconPixmap(static_cast<AppIcon>(l->property("iconId").toInt()), shell_m::kSubLinkIcon,
                                on ? t.scheme.primary : t.scheme.onSurfaceVariant, devicePixelRatioF()));
      } else {
        l->setProperty("selected", on);
        l->setFont(appFont(shell_m::kSubLinkTitle, on ? 700 : 500));
        l->style()->unpolish(l);
        l->style()->polish(l);
      }
    }
  }
}

// Stays outside the scroll area, so language, settings, help and sign-out remain in view however
// long the list is. The help and sign-out rows are plain TapRows and take no part in the
// selection.
QWidget *SideMenu::buildFooter() {
  const SarvelTokens k = tokens();
  auto *footer = new QWidget(this);
  footer->setObjectName(QStringLiteral("sideMenuFooter"));
  auto *col = new QVBoxLayout(footer);
  col->setContentsMargins(shell_m::kFooterSide, shell_m::kFooterVertical, shell_m::kFooterSide, shell_m::kFooterVertical);
  col->setSpacing(int(k.space6));
  auto *divider = new QFrame(footer);
  divider->setProperty("role", QStringLiteral("menuDivider"));
  col->addWidget(divider);

  // Language selector.
  auto *selector = new QFrame(footer);
  selector->setObjectName(QStringLiteral("side_menu_language_selector"));
  selector->setProperty("role", QStringLiteral("languageSelector"));
  selector->setAttribute(Qt::WA_StyledBackground, true);
  auto *segs = new QHBoxLayout(selector);
  segs->setContentsMargins(int(k.space2) + 1, int(k.space2) + 1, int(k.space2) + 1, int(k.space2) + 1);
  segs->setSpacing(int(k.space2));
  // Without an explicit choice the language actually in use is marked. A stored choice is first
  // brought to its canonical code, because the segments are compared with the codes of the
  // language list.
  const std::optional<QString> chosen = ref_.watch(localeNotifierProvider);
  const QString current = chosen ? canonicalLanguageCode(*chosen) : l10n().localeName();
  const QFont segFont = appFont(12, 600);
  // A single probe decides for all segments: if the font lacks this character, they show just the
  // code, such as "PL". The UCS-4 call is needed because the code point does not fit into one
  // QChar.
  const bool flags = QFontMetrics(segFont).inFontUcs4(0x1F1F5);
  for (const auto &language : interfaceLanguages()) {
    const QString c = QString::fromLatin1(language.code);
    // Takes the part before the first space, so the entries of the language list have to begin
    // with the flag followed by a space.
    const QString flag = QString::fromUtf8(language.name).section(QLatin1Char(' '), 0, 0);  // the name's flag
    auto *b = new QPushButton(footer);
    b->setObjectName(QStringLiteral("side_menu_lang_") + c);
    b->setProperty("role", QStringLiteral("languageSegment"));
    b->setProperty("selected", c == current);
    b->setCursor(Qt::PointingHandCursor);
    b->setText((flags ? flag + QLatin1Char(' ') : QString()) + c.toUpper());
    b->setFont(appFont(12, c == current ? 700 : 600));
    auto *container = &container_;
    // Captures the container and a copy of the code, nothing of the button. The locale is watched
    // by rebuild(), so a click ends in this button being replaced; as that rebuild is queued, the
    // click is finished first.
    connect(b, &QPushButton::clicked, this, [container, c] { container->notifier(localeNotifierProvider).setLocale(c); });
    segs->addWidget(b, 1);
  }
  col->addWidget(selector);

  const AppLocalizations &l = l10n();
  // Does by hand what addItem() does for the list: the signal must be connected and the entry
  // added to items_, or it would neither navigate nor be highlighted.
  auto *settings = new SideMenuItem({"settings", l.settings(), "", AppIcon::settings, false, "settings", "/settings", false},
                                    narrow_, footer);
  connect(settings, &SideMenuItem::activated, this, &SideMenu::onItem);
  items_.push_back(settings);
  col->addWidget(settings);

  auto *self = this;
  // The drawer closes before the dialog opens. The menu itself is passed to the hook, not the row,
  // which a rebuild may delete.
  auto *help = new TapRow([self] {
    if (self->closeDrawer_) self->closeDrawer_();
    if (const auto &open = shellHooks().showSupportContactDialog) open(self);
  }, footer);
  help->setObjectName(QStringLiteral("side_menu_help"));
  auto *hh = new QHBoxLayout(help);
  hh->setContentsMargins(shell_m::kEntryPad, shell_m::kEntryPadVWide, shell_m::kEntryPad, shell_m::kEntryPadVWide);
  hh->setSpacing(shell_m::kEntryPad);
  auto *hi = new QLabel(help);
  hi->setPixmap(iconPixmap(AppIcon::supportAgent, shell_m::kTileIcon, currentTheme().scheme.onSurfaceVariant, devicePixelRatioF()));
  hh->addWidget(hi);
  auto *ht = new QLabel(l.help(), help);
  ht->setProperty("role", QStringLiteral("menuItemTitle"));
  ht->setFont(appFont(shell_m::kEntryTitle, 500));
  hh->addWidget(ht, 1);
  col->addWidget(help);

  auto *container = &container_;
  // Needs only the container, which the menu holds by reference and which therefore has to outlive
  // it. Unlike the help row, this one leaves the drawer alone.
  auto *logout = new TapRow([container] { container->notifier(authNotifierProvider).signOut(); }, footer);
  logout->setObjectName(QStringLiteral("side_menu_logout"));
  auto *lh = new QHBoxLayout(logout);
  lh->setContentsMargins(shell_m::kEntryPad, shell_m::kEntryPadVWide, shell_m::kEntryPad, shell_m::kEntryPadVWide);
  lh->setSpacing(shell_m::kEntryPad);
  auto *li = new QLabel(logout);
  li->setPixmap(iconPixmap(AppIcon::logout, shell_m::kTileIcon, currentTheme().scheme.onSurfaceVariant, devicePixelRatioF()));
  lh->addWidget(li);
  auto *lt = new QLabel(l.logout(), logout);
  lt->setProperty("role", QStringLiteral("menuItemTitle"));
  lt->setFont(appFont(shell_m::kEntryTitle, 500));
  lh->addWidget(lt, 1);
  col->addWidget(logout);
  return footer;
}

// Closes the drawer in every case, even when the tapped entry is already shown and no navigation
// follows.
void SideMenu::onItem(SideMenuItem *item) {
  if (closeDrawer_) closeDrawer_();
  // The entry of the page shown does nothing; on a page under it (a family's
  // card under the families) it leads back to its list.
  const QString path = location_.section(QLatin1Char('?'), 0, 0);
  // Compares the path without its query. "/" and "/dashboard" are two names of one page, so the
  // dashboard entry accepts either.
  const bool shown = path == item->target() || (item->target() == QLatin1String("/") && path == QLatin1String("/dashboard"));
  // Both conditions are needed. At "/families/12" the entry is selected but not shown, so the tap
  // leads to "/families". At "/admin/core?tab=3" the path matches but the entry is not selected,
  // so the tap leads back to the page without a tab.
  if (item->isSelected() && shown) return;
  // Reached only when the page is really about to change; a tap on the entry already shown leaves
  // the message on screen.
  if (const auto &hide = shellHooks().hideCurrentSnackBar) hide();
  go(item->target());
}

// Uses read(), not watch(), so the menu does not subscribe to the router. The highlight does not
// change here either; it waits for setCurrentLocation().
void SideMenu::go(const QString &location) { container_.read(routerProvider)->go(location); }

}  // namespace sarvel
