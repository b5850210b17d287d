/*
 * Shows the assistant's panel: header, categories, conversation or templates, suggestions, error
 * banner and input bar. build() makes the widgets once, and refresh() reads the agent's state from
 * the container and puts it into them. It runs whenever a watched provider changes, the typed text
 * changes or dictation reports. User actions go the other way, to the agent's notifier, and come
 * back as a new state. The width has a provider of its own, kept in the preferences and bounded by
 * the window each time it is applied. A changed language throws the widgets away and builds them
 * anew, keeping the typed text.
 */
#include "features/agent/presentation/agent_sheet.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/widgets/sarvel_circle_logo.h"
#include "features/dictation/data/voice_dictation_service.h"
#include "core/services/platform/platform_providers.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_providers.h"
#include "core/router/app_router.h"
#include "core/widgets/elided_button.h"
#include "core/widgets/elided_label.h"
#include "core/widgets/sarvel_toast.h"
#include "features/agent/application/agent_provider.h"
#include "l10n/generated/app_localizations.h"
#include "l10n/language_texts.h"
#include "features/agent/presentation/agent_conversation_view.h"
#include "features/agent/presentation/agent_message_bubble.h"
#include "features/agent/presentation/widgets/agent_task_dialog.h"
#include "platform/router/router.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"

namespace sarvel {

using platform::state::ProviderContainer;

const platform::state::NotifierProvider<AgentPanelWidthNotifier> agentPanelWidthProvider("agentPanelWidthProvider");

// Starts from the saved width if it reads as a number and is not below the minimum; anything else,
// a failing read included, gives the initial width. No upper limit is checked here, as it depends
// on the window: AgentPanelGeometry::width() applies it when the panel is sized.
double AgentPanelWidthNotifier::build() {
  try {
    if (auto prefs = ref().read(preferencesProvider))
      if (const auto v = prefs->value(QString::fromLatin1(kKey))) {
        bool ok = false;
        const double stored = v->toDouble(&ok);
        if (ok && stored >= kMin) return stored;
      }
  } catch (...) {
  }
  return kInitial;
}

void AgentPanelWidthNotifier::updateWidth(double width, double maxWidth) {
  // The inner max keeps the upper bound from falling below the lower one, for which std::clamp has
  // no defined result. With less room than the minimum, the minimum wins.
  const double bounded = std::clamp(width, kMin, std::max(kMin, maxWidth));
  // An unchanged width is not set, so pulling on against a limit does not wake the watchers for
  // nothing.
  if (bounded != state()) setState(bounded);
}

// Kept apart from updateWidth() so that a drag writes to the preferences once at its end and not
// at every mouse move. If writing fails the width still holds for the running program.
void AgentPanelWidthNotifier::saveWidth() {
  try {
    if (auto prefs = ref().read(preferencesProvider)) prefs->setValue(QString::fromLatin1(kKey), state());
  } catch (...) {
  }
}

// A wide window gives the panel 62 % of its width, never under 460, while leaving 320 beside it
// where there is room and stopping at 1400. At 1200 that is 744; at 800 the 496 is cut to 480; at
// 3000 it is 1400.
double AgentPanelGeometry::maxWidth(double w) {
  if (!isWide(w)) return 420;
  // Clamped to at least 460 itself, so that the next line gets a valid range: for a width of 700
  // the 380 left over becomes 460, and so does the result.
  const double upper = std::clamp(w - 320, 460.0, 1400.0);
  return std::clamp(w * 0.62, 460.0, upper);
}

// In a window that is not wide the wanted width is ignored and the panel takes 90 %, within 280
// and 420: 400 gives 360, 300 gives 280 and 500 gives 420. In a wide one the wanted width holds as
// far as the limits allow.
double AgentPanelGeometry::width(double w, double stored) {
  if (!isWide(w)) return std::clamp(w * 0.9, 280.0, 420.0);
  return std::clamp(stored, AgentPanelWidthNotifier::kMin, maxWidth(w));
}

// Picks the next width for a double click. Within 25 pixels of the initial width it goes to the
// minimum. Otherwise a panel under 350 opens to half the window but at least 480, so 1400 gives
// 700 and 900 gives 480, and any other goes back to the initial width. The result is not bounded
// here; updateWidth() does that.
double AgentPanelGeometry::doubleTapTarget(double w, double stored) {
  if (std::abs(stored - AgentPanelWidthNotifier::kInitial) < 25) return AgentPanelWidthNotifier::kMin;
  if (stored < 350) return std::max(w * 0.5, 480.0);
  return AgentPanelWidthNotifier::kInitial;
}

namespace {

const char *const kSheetGold = "#C5A059";

QString pickAgent(const QString &lang, const char *text) { return textInLanguage(lang, "AgentSheet", text); }

// These texts are only marked for the translation tools and kept in the source language.
// pickAgent() translates them at use, which lets them be constants and still follow a language
// chosen later.
const char *const kTitle = QT_TRANSLATE_NOOP("AgentSheet", "Asystent Kancelarii");
const char *const kBadge = QT_TRANSLATE_NOOP("AgentSheet", "KPK i Kancelaria");
const char *const kClear = QT_TRANSLATE_NOOP("AgentSheet", "Wyczyść rozmowę");
const char *const kClose = QT_TRANSLATE_NOOP("AgentSheet", "Zamknij czat");
const char *const kTyping = QT_TRANSLATE_NOOP("AgentSheet", "Asystent Kancelarii odpowiada");
const char *const kEmptyTitle = QT_TRANSLATE_NOOP("AgentSheet", "W czym mogę pomóc w kancelarii?");
const char *const kEmptySubtitle = QT_TRANSLATE_NOOP("AgentSheet", "Wybierz temat lub wpisz zapytanie poniżej");
const char *const kTemplatesHeader = QT_TRANSLATE_NOOP("AgentSheet", "Szybkie szablony i zapytania:");
const char *const kHint = QT_TRANSLATE_NOOP("AgentSheet", "Wpisz pytanie do asystenta lub podyktuj…");
const char *const kHintListening = QT_TRANSLATE_NOOP("AgentSheet", "Słucham… Mów polecenie lub pytanie…");
const char *const kMicIdle = QT_TRANSLATE_NOOP("AgentSheet", "Dyktuj polecenie głosowo");
const char *const kMicOn = QT_TRANSLATE_NOOP("AgentSheet", "Zatrzymaj dyktowanie");
const char *const kSendOn = QT_TRANSLATE_NOOP("AgentSheet", "Wyślij wiadomość (Enter)");
const char *const kSendOff = QT_TRANSLATE_NOOP("AgentSheet", "Wpisz treść wiadomości");

// The count matters only when idle: with messages it picks the plural form for "%n", and without
// any the greeting is shown. An error reads here as the local mode, while its own message goes to
// the banner in refresh(). There is no default case, so a compiler can point out a status added
// later; such a status gives an empty text.
QString statusText(AgentStatus status, int count, const QString &lang) {
  switch (status) {
    case AgentStatus::idle:
      if (count > 0)
        return textInLanguage(lang, "AgentSheet", QT_TRANSLATE_N_NOOP("AgentSheet", "%n wiadomości w bieżącej rozmowie"),
                             count);
      return pickAgent(lang, QT_TRANSLATE_NOOP("AgentSheet", "Gotowy do pomocy · Prawo kanoniczne i kartoteki"));
    case AgentStatus::initializing:
      return pickAgent(lang, QT_TRANSLATE_NOOP("AgentSheet", "Inicjalizacja modułu asystenta…"));
    case AgentStatus::thinking:
      return pickAgent(lang, QT_TRANSLATE_NOOP("AgentSheet", "Przetwarzanie zapytania…"));
    case AgentStatus::error:
      return pickAgent(lang, QT_TRANSLATE_NOOP("AgentSheet", "Aktywny tryb asysty lokalnej"));
  }
  return {};
}

QString templateGlyph(const QString &icon) {
  if (icon == QLatin1String("search")) return QStringLiteral("🔍");
  if (icon == QLatin1String("print")) return QStringLiteral("🖨");
  if (icon == QLatin1String("backup") || icon == QLatin1String("cloud_sync")) return QStringLiteral("☁");
  if (icon == QLatin1String("scanner") || icon == QLatin1String("document_scanner")) return QStringLiteral("📷");
  if (icon == QLatin1String("edit_calendar") || icon == QLatin1String("calendar")) return QStringLiteral("📅");
  if (icon == QLatin1String("gavel")) return QStringLiteral("⚖");
  if (icon == QLatin1String("favorite")) return QStringLiteral("♡");
  if (icon == QLatin1String("translate")) return QStringLiteral("文");
  if (icon == QLatin1String("menu_book")) return QStringLiteral("📖");
  if (icon == QLatin1String("campaign")) return QStringLiteral("📣");
  if (icon == QLatin1String("water_drop")) return QStringLiteral("💧");
  if (icon == QLatin1String("security")) return QStringLiteral("🛡");
  if (icon == QLatin1String("people")) return QStringLiteral("👥");
  if (icon == QLatin1String("brightness_3")) return QStringLiteral("☾");
  if (icon == QLatin1String("local_fire_department")) return QStringLiteral("🔥");
  if (icon == QLatin1String("home")) return QStringLiteral("⌂");
  if (icon == QLatin1String("assignment")) return QStringLiteral("📋");
  if (icon == QLatin1String("bolt")) return QStringLiteral("⚡");
  if (icon == QLatin1String("wifi_off")) return QStringLiteral("⊘");
  if (icon == QLatin1String("folder_shared")) return QStringLiteral("🗂");
  return QStringLiteral("❓");  // also "help" and "help_outline"
}

// The strip over the panel's left edge that resizes it.
class ResizeHandle : public QWidget {
 public:
  // Lies over the panel outside its layout, so the sheet has to place it by hand whenever its
  // height changes. It draws nothing itself and shows only through its cursor.
  ResizeHandle(AgentSheet *sheet) : QWidget(sheet), sheet_(sheet) {
    setObjectName(QStringLiteral("agentResizeHandle"));
    setCursor(Qt::SizeHorCursor);
    setAttribute(Qt::WA_Hover, true);
  }

 protected:
  void mousePressEvent(QMouseEvent *e) override {
    // Positions are taken on the screen, not in the handle: the handle moves along with the edge
    // it drags, and its own coordinates would shift under the pointer.
    lastX_ = e->globalPosition().x();
    dragging_ = true;
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    if (!dragging_) return;
    const double x = e->globalPosition().x();
    // Passes on the step since the last event and not the whole way from the press. A move from
    // 900 to 880 is a step of -20, which widens the panel by 20.
    sheet_->dragBy(x - lastX_);
    lastX_ = x;
  }
  void mouseReleaseEvent(QMouseEvent *) override {
    if (!dragging_) return;
    dragging_ = false;
    sheet_->dragEnded();
  }
  // Qt sends press, release, double click and release. The drag flag is not set here, so the last
  // release is ignored and does not save the width a second time.
  void mouseDoubleClickEvent(QMouseEvent *) override { sheet_->doubleTapHandle(); }
  void paintEvent(QPaintEvent *) override {}

 private:
  AgentSheet *sheet_;
  double lastX_ = 0;
  bool dragging_ = false;
};

}  // namespace

// Keeps a reference to the container, which therefore has to outlive the panel. The order counts:
// the language is noted before refresh() compares it, and the widgets exist before the first
// provider is watched, as a change may call refresh() from then on.
AgentSheet::AgentSheet(ProviderContainer &container, bool docked, std::function<void()> onClose, QWidget *parent)
    : QFrame(parent), container_(container), ref_(container, [this] { refresh(); }), docked_(docked),
      onClose_(std::move(onClose)) {
  setObjectName(docked ? QStringLiteral("agentSheetDocked") : QStringLiteral("agentSheet"));
  setProperty("role", QStringLiteral("agentPanel"));
  setAttribute(Qt::WA_StyledBackground, true);
  builtLanguage_ = shownLanguage();
  build();
  ref_.watch(agentProvider);
  ref_.watch(agentPanelWidthProvider);
  // A language chosen while the panel is open: its texts follow it.
  ref_.watch(localeNotifierProvider);
  ref_.watch(appliedAppearanceProvider);
  refresh();
  // After the first frame: open the state, clear the unread count, focus the field.
  std::weak_ptr<bool> alive = alive_;
  // The timer may fire when the panel is already gone; the pointer is null by then and the lambda
  // returns.
  QPointer<AgentSheet> self(this);
  QTimer::singleShot(0, this, [self, alive] {
    if (!self || alive.expired()) return;
    auto &notifier = self->container_.notifier(agentProvider);
    // Opening runs on by itself; marking as read and taking the focus do not wait for it.
    platform::state::detach(notifier.openSheet());
    notifier.markAsRead();
    self->input_->setFocus();
    // Sized again because the panel may have been put into its window only after the constructor
    // had run, and the width depends on that window.
    self->applyWidth();
  });
}

AgentSheet::AgentSheet(bool docked, std::function<void()> onClose, QWidget *parent)
    : AgentSheet(*ProviderContainer::global(), docked, std::move(onClose), parent) {}

AgentSheet::~AgentSheet() {
  *alive_ = false;
  // Watching stops before the members go, so a provider that changes in the meantime cannot call
  // refresh() on a panel being destroyed.
  ref_.unwatchAll();
  // Only dictation that this panel counts as running is stopped.
  if (dictating_) VoiceDictationService::stopListening();
}

QString AgentSheet::lang() const { return AgentNotifier::languageCode(container_); }

// The panel's own texts read the chosen language, its bubbles the installed catalogue: both must have changed.
QString AgentSheet::shownLanguage() const { return lang() + QLatin1Char('|') + l10n().localeName(); }

// Replaces the whole content and keeps what the user has typed. It deletes widgets at once, so it
// must not run inside a signal or event of one of them; refresh() defers it with a timer for that
// reason. refresh() follows it there, as build() leaves the state's part of the content blank.
void AgentSheet::rebuildInLanguage() {
  const QString typed = input_ ? input_->toPlainText() : QString();
  // Off while the widgets are being replaced; build() puts the filter back as its last step.
  if (QWidget *w = window(); w && w != this) w->removeEventFilter(this);
  // A widget takes no second layout while it has one, so the old one goes before build() makes its
  // own.
  delete layout();
  // Direct children only: each takes its own descendants with it. A list of all descendants would
  // hold pointers already deleted by the time the loop reached them.
  for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) delete child;
  // From here on the old pointers would dangle. The null status line also tells refresh() that
  // there is nothing to fill yet.
  statusLine_ = nullptr;
  title_ = nullptr;
  badge_ = nullptr;
  avatarDot_ = nullptr;
  clearButton_ = nullptr;
  categoryBar_ = nullptr;
  scroll_ = nullptr;
  listBox_ = nullptr;
  list_ = nullptr;
  emptyState_ = nullptr;
  templates_ = nullptr;
  // The new template box is empty. Left true, refreshEmptyState() would believe the cards for this
  // category were still there and would not make them.
  templatesShown_ = false;
  suggestions_ = nullptr;
  typing_ = nullptr;
  errorBanner_ = nullptr;
  input_ = nullptr;
  mic_ = nullptr;
  sendButton_ = nullptr;
  handle_ = nullptr;
  conversation_ = nullptr;
  // The new conversation view holds nothing, so the next refreshMessages() has to count the
  // messages already in the state as growth.
  shownCount_ = 0;
  build();
  // Setting the text fires textChanged and with it a first refresh() of the new widgets.
  input_->setPlainText(typed);
  // The panel's size has not changed, so no resize event would place the new handle.
  if (handle_) handle_->setGeometry(0, 0, 10, height());
}

// Gives the width the limits are reckoned from. If the panel is a window itself, it falls back on
// its own width.
double AgentSheet::windowWidth() const {
  const QWidget *w = window();
  // The dialog is sized from the window it opens over, not from itself.
  if (const auto *dialog = qobject_cast<const QDialog *>(w); dialog && dialog->parentWidget())
    w = dialog->parentWidget()->window();
  return w && w != this ? w->width() : width();
}

double AgentSheet::maxWidthNow() const { return AgentPanelGeometry::maxWidth(windowWidth()); }

// The wanted width is read and bounded afresh each time and is not written back. A panel narrowed
// by a small window therefore returns to the chosen width once the window grows. Fractions are cut
// off: 360.9 becomes 360.
void AgentSheet::applyWidth() {
  const int w = int(AgentPanelGeometry::width(windowWidth(), container_.read(agentPanelWidthProvider)));
  // Runs at every refresh and window resize, so a width already fixed is left alone to spare a new
  // layout.
  if (minimumWidth() != w || maximumWidth() != w) setFixedWidth(w);
}

// The step is taken off the width in the provider, so 400 and a step of -20 give 420. The panel is
// not resized here: the changed provider calls refresh(), and that applies the width.
void AgentSheet::dragBy(double dx) {
  auto &n = container_.notifier(agentPanelWidthProvider);
  // Dragging the handle to the left widens the panel.
  n.updateWidth(container_.read(agentPanelWidthProvider) - dx, maxWidthNow());
}

void AgentSheet::dragEnded() { container_.notifier(agentPanelWidthProvider).saveWidth(); }

// The target may exceed what the window allows, so it goes through updateWidth(). It is saved
// straight away, as no end of a drag follows to do it.
void AgentSheet::doubleTapHandle() {
  auto &n = container_.notifier(agentPanelWidthProvider);
  n.updateWidth(AgentPanelGeometry::doubleTapTarget(windowWidth(), container_.read(agentPanelWidthProvider)), maxWidthNow());
  n.saveWidth();
}

void AgentSheet::resizeEvent(QResizeEvent *event) {
  QFrame::resizeEvent(event);
  // The handle is in no layout and has to be stretched by hand. It does not exist in a narrow
  // dialog, nor for a moment during a rebuild.
  if (handle_) handle_->setGeometry(0, 0, 10, height());
}

// Watches three objects: the window for its width, the title for the room beside it and the input
// for Enter. All but Enter passes through to its receiver.
bool AgentSheet::eventFilter(QObject *watched, QEvent *event) {
  if (watched == window() && event->type() == QEvent::Resize) applyWidth();
  if (watched == title_ && event->type() == QEvent::Resize) {
    // In a narrow panel the badge gives way before the title is cut.
    const int fullTitle = QFontMetrics(title_->font()).horizontalAdvance(title_->fullText()) + 2;
    if (!badge_->isHidden() && title_->isElided()) badge_->hide();
    else if (badge_->isHidden() && title_->width() >= fullTitle + badge_->sizeHint().width() + 8)
      badge_->show();
  }
  if (watched == input_ && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    // Both the main Enter key and the one on the number pad count.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
      // Enter sends; it never inserts a line break. Shift+Enter does.
      if (input_->isEnabled() && !input_->toPlainText().trimmed().isEmpty()) send();
      // Swallowed even when nothing is sent, so Enter in an empty field adds no blank line.
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

// Makes the widgets from top to bottom, for the constructor and for rebuildInLanguage(). It
// expects a panel without a layout. What depends on the state, such as the status text, the
// template cards and which parts are visible, is left to refresh().
void AgentSheet::build() {
  const AppTheme &theme = currentTheme();
  // Bound to the panel's own object name, so the border is not inherited by the widgets inside.
  setStyleSheet(QStringLiteral("#%1 { border-left: 1px solid %2; }").arg(objectName(), QLatin1String(kSheetGold)));
  auto *col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(0);

  // Header.
  auto *header = new QWidget(this);
  header->setObjectName(QStringLiteral("agentHeader"));
  auto *h = new QHBoxLayout(header);
  h->setContentsMargins(14, 10, 8, 8);
  auto *avatar = new QWidget(header);
  avatar->setFixedSize(34, 34);
  new SarvelCircleLogo(32, withOpacity(QColor(QLatin1String(kSheetGold)), 0.5), 1.2, avatar);
  avatarDot_ = new QLabel(avatar);
  avatarDot_->setObjectName(QStringLiteral("agentThinkingDot"));
  // Placed by hand over the logo, at its lower right corner: from 23 it runs 10 pixels to 33,
  // inside the 34 of the box.
  avatarDot_->setGeometry(23, 23, 10, 10);
  avatarDot_->setStyleSheet(QStringLiteral("background: %1; border: 1.5px solid white; border-radius: 5px;").arg(QLatin1String(kSheetGold)));
  h->addWidget(avatar);
  auto *titles = new QVBoxLayout();
  titles->setSpacing(0);
  auto *titleRow = new QHBoxLayout();
  // Title and status give way with an ellipsis in a narrow panel.
  auto *title = new ElidedLabel(pickAgent(lang(), kTitle), 1, header);
  title_ = title;
  // Lets eventFilter() decide about the badge whenever the title's width changes.
  title->installEventFilter(this);
  title->setObjectName(QStringLiteral("agentTitle"));
  QFont titleFont = title->font();
  titleFont.setBold(true);
  title->setFont(titleFont);
  titleRow->addWidget(title, 1);
  auto *badge = new QLabel(pickAgent(lang(), kBadge), header);
  badge_ = badge;
  badge->setObjectName(QStringLiteral("agentKpkBadge"));
  badge->setStyleSheet(QStringLiteral("background: rgba(197,160,89,0.18); color: #8A6A2E; border-radius: 6px; padding: 1px 6px; font-size: 8pt;"));
  titleRow->addWidget(badge);
  titleRow->addStretch(0);
  titles->addLayout(titleRow);
  statusLine_ = new ElidedLabel(QString(), 1, header);
  statusLine_->setObjectName(QStringLiteral("agentStatusText"));
  statusLine_->setStyleSheet(QStringLiteral("color: %1; font-size: 9pt;").arg(withOpacity(theme.scheme.onSurface, 0.65).name(QColor::HexArgb)));
  titles->addWidget(statusLine_);
  h->addLayout(titles, 1);
  clearButton_ = new QToolButton(header);
  clearButton_->setObjectName(QStringLiteral("agentClear"));
  clearButton_->setText(QStringLiteral("🧹"));
  clearButton_->setToolTip(pickAgent(lang(), kClear));
  clearButton_->setAutoRaise(true);
  connect(clearButton_, &QToolButton::clicked, this, [this] { container_.notifier(agentProvider).clearHistory(); });
  h->addWidget(clearButton_);
  auto *closeButton = new QToolButton(header);
  closeButton->setObjectName(QStringLiteral("agentSheetClose"));
  closeButton->setText(QStringLiteral("✕"));
  closeButton->setToolTip(pickAgent(lang(), kClose));
  closeButton->setAccessibleName(pickAgent(lang(), kClose));
  closeButton->setAutoRaise(true);
  // This is the panel's own close() below, which also tells the agent's state; hiding the widget
  // alone would leave that open.
  connect(closeButton, &QToolButton::clicked, this, [this] { close(); });
  h->addWidget(closeButton);
  col->addWidget(header);

  // Categories.
  auto *catScroll = new QScrollArea(this);
  catScroll->setFrameShape(QFrame::NoFrame);
  catScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  catScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  catScroll->setFixedHeight(44);
  catScroll->setWidgetResizable(true);
  categoryBar_ = new QWidget(catScroll);
  categoryBar_->setObjectName(QStringLiteral("agentCategoryBar"));
  auto *cats = new QHBoxLayout(categoryBar_);
  cats->setContentsMargins(10, 4, 10, 4);
  cats->setSpacing(6);
  for (AgentCategory c : kAgentCategories) {
    auto *chip = new QToolButton(categoryBar_);
    // refreshCategories() finds the chip again by this name, so the two patterns have to stay the
    // same.
    chip->setObjectName(QStringLiteral("agentCategory_%1").arg(int(c)));
    // A button reads "&" as its shortcut mark ("Registers & Books").
    chip->setText(localizedLabel(c, lang()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    chip->setCheckable(true);
    // The click changes only the state. The look of the chips follows when refresh() reads the
    // selected category back.
    connect(chip, &QToolButton::clicked, this, [this, c] { container_.notifier(agentProvider).setSelectedCategory(c); });
    cats->addWidget(chip);
  }
  cats->addStretch(1);
  catScroll->setWidget(categoryBar_);
  col->addWidget(catScroll);
  auto *divider = new QFrame(this);
  divider->setFrameShape(QFrame::HLine);
  divider->setStyleSheet(QStringLiteral("color: rgba(120,120,120,0.25);"));
  col->addWidget(divider);

  // Conversation or templates.
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("agentMessageList"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listBox_ = new QWidget(scroll_);
  list_ = new QVBoxLayout(listBox_);
  list_->setContentsMargins(8, 8, 8, 8);
  list_->setSpacing(4);
  // Empty state, conversation and typing indicator share one scrolled column. refresh() shows and
  // hides the first and the last according to the state.
  emptyState_ = new QWidget(listBox_);
  emptyState_->setObjectName(QStringLiteral("agentEmptyState"));
  auto *empty = new QVBoxLayout(emptyState_);
  empty->setContentsMargins(6, 10, 6, 6);
  auto *emblem = new QLabel(QStringLiteral("⛪"), emptyState_);
  emblem->setAlignment(Qt::AlignCenter);
  emblem->setStyleSheet(QStringLiteral("font-size: 28pt;"));
  empty->addWidget(emblem);
  auto *emptyTitle = new QLabel(QStringLiteral("<b>") + pickAgent(lang(), kEmptyTitle) + QStringLiteral("</b>"), emptyState_);
  emptyTitle->setAlignment(Qt::AlignCenter);
  emptyTitle->setWordWrap(true);
  empty->addWidget(emptyTitle);
  auto *emptySub = new QLabel(pickAgent(lang(), kEmptySubtitle), emptyState_);
  emptySub->setAlignment(Qt::AlignCenter);
  emptySub->setWordWrap(true);
  emptySub->setStyleSheet(QStringLiteral("color: gray;"));
  empty->addWidget(emptySub);
  auto *templatesHeader = new QLabel(QStringLiteral("<b>") + pickAgent(lang(), kTemplatesHeader) + QStringLiteral("</b>"), emptyState_);
  templatesHeader->setWordWrap(true);
  empty->addSpacing(8);
  empty->addWidget(templatesHeader);
  // Filled by refreshEmptyState(), as the cards depend on the chosen category.
  templates_ = new QVBoxLayout();
  templates_->setSpacing(6);
  empty->addLayout(templates_);
  list_->addWidget(emptyState_);
  conversation_ = new AgentConversationView(scroll_, listBox_);
  list_->addWidget(conversation_);
  typing_ = new QLabel(listBox_);
  typing_->setObjectName(QStringLiteral("agentTypingIndicator"));
  typing_->setText(pickAgent(lang(), kTyping) + QStringLiteral(" <span style=\"color:%1\">● ● ●</span>").arg(QLatin1String(kSheetGold)));
  typing_->setStyleSheet(QStringLiteral("background: rgba(197,160,89,0.12); border-radius: 10px; padding: 5px 10px;"));
  typing_->setWordWrap(true);
  typing_->hide();
  list_->addWidget(typing_, 0, Qt::AlignLeft);
  // Takes the spare height, so that a short conversation stays at the top instead of being spread
  // over the area.
  list_->addStretch(1);
  scroll_->setWidget(listBox_);
  col->addWidget(scroll_, 1);

  // Quick suggestions.
  auto *sugScroll = new QScrollArea(this);
  sugScroll->setFrameShape(QFrame::NoFrame);
  sugScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sugScroll->setFixedHeight(40);
  sugScroll->setWidgetResizable(true);
  auto *sugBox = new QWidget(sugScroll);
  sugBox->setObjectName(QStringLiteral("agentQuickSuggestions"));
  auto *sug = new QHBoxLayout(sugBox);
  sug->setContentsMargins(8, 3, 8, 3);
  sug->setSpacing(5);
  int index = 0;
  for (const QString &text : agentQuickPrompts(lang())) {
    auto *chip = new QToolButton(sugBox);
    chip->setObjectName(QStringLiteral("agentSuggestion_%1").arg(index++));
    chip->setText(text + QStringLiteral(" ↗"));
    chip->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid rgba(197,160,89,0.6); border-radius: 10px; padding: 2px 8px; font-size: 8.5pt; }"));
    // Sends the bare text, without the arrow that the chip adds for show.
    connect(chip, &QToolButton::clicked, this, [this, text] { sendText(text); });
    sug->addWidget(chip);
  }
  sugScroll->setWidget(sugBox);
  // The scroll area is kept and not the box inside it: hiding it removes the whole strip of 40
  // pixels, where hiding the box would leave the strip standing empty.
  suggestions_ = sugScroll;
  col->addWidget(suggestions_);

  errorBanner_ = new QLabel(this);
  errorBanner_->setObjectName(QStringLiteral("agentErrorBanner"));
  errorBanner_->setWordWrap(true);
  errorBanner_->setStyleSheet(QStringLiteral("background: rgba(211,47,47,0.10); border: 1px solid rgba(211,47,47,0.30); "
                                             "border-radius: 8px; color: #D32F2F; font-size: 10pt; padding: 6px; margin: 4px 8px;"));
  errorBanner_->hide();
  col->addWidget(errorBanner_);

  // Input bar.
  auto *bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("agentInputBar"));
  bar->setStyleSheet(QStringLiteral("#agentInputBar { border-top: 1px solid rgba(197,160,89,0.5); }"));
  auto *b = new QHBoxLayout(bar);
  b->setContentsMargins(10, 8, 10, 10);
  b->setSpacing(6);
  input_ = new QPlainTextEdit(bar);
  input_->setObjectName(QStringLiteral("agentInput"));
  input_->setPlaceholderText(pickAgent(lang(), kHint));
  input_->setFixedHeight(56);
  // Tab moves on to the buttons instead of being typed, so the keyboard can leave the field.
  input_->setTabChangesFocus(true);
  input_->installEventFilter(this);
  b->addWidget(input_, 1);
  mic_ = new QToolButton(bar);
  mic_->setObjectName(QStringLiteral("agentMic"));
  mic_->setText(QStringLiteral("🎤"));
  mic_->setFixedSize(36, 36);
  mic_->setToolTip(pickAgent(lang(), kMicIdle));
  connect(mic_, &QToolButton::clicked, this, [this] { toggleDictation(); });
  b->addWidget(mic_);
  sendButton_ = new QToolButton(bar);
  sendButton_->setObjectName(QStringLiteral("agentSend"));
  sendButton_->setText(QStringLiteral("➤"));
  sendButton_->setFixedSize(36, 36);
  sendButton_->setStyleSheet(QStringLiteral("QToolButton { background: #102C57; color: %1; border-radius: 18px; border: 1px solid %1; }"
                                            "QToolButton:disabled { background: rgba(120,120,120,0.2); color: gray; border: none; }")
                                 .arg(QLatin1String(kSheetGold)));
  connect(sendButton_, &QToolButton::clicked, this, [this] { send(); });
  // The send button depends on whether there is text, so each change refreshes. It is connected
  // this late because refresh() touches widgets from the whole panel, and they all exist by now.
  connect(input_, &QPlainTextEdit::textChanged, this, [this] { refresh(); });
  b->addWidget(sendButton_);
  col->addWidget(bar);

  // A panel opened over a narrow window gets its width from that window alone, so dragging would
  // have no effect and the handle is left out.
  if (docked_ || AgentPanelGeometry::isWide(windowWidth())) {
    handle_ = new ResizeHandle(this);
    // Above the widgets of the layout, which cover the same edge and would take the mouse from it.
    handle_->raise();
  }
  // The limits depend on the window's width, so its resizes have to reach eventFilter(). A panel
  // that is its own window needs no filter.
  if (QWidget *w = window(); w && w != this) w->installEventFilter(this);
}

void AgentSheet::refreshCategories(const AgentState &s) {
  for (AgentCategory c : kAgentCategories) {
    auto *chip = categoryBar_->findChild<QToolButton *>(QStringLiteral("agentCategory_%1").arg(int(c)));
    if (!chip) continue;
    const bool on = c == s.selectedCategory;
    // A checkable button flips itself when clicked; setting it from the state makes the shown
    // choice agree with the stored one.
    chip->setChecked(on);
    chip->setStyleSheet(on ? QStringLiteral("QToolButton { background: #102C57; color: white; font-weight: bold; border: 1px solid %1; border-radius: 12px; padding: 3px 10px; }").arg(QLatin1String(kSheetGold))
                           : QStringLiteral("QToolButton { border: 1px solid rgba(120,120,120,0.35); border-radius: 12px; padding: 3px 10px; }"));
  }
}

// Cards are made only while there are no messages, and made again only for another category.
// refresh() runs at every key typed, and without this test each one would replace all the cards.
void AgentSheet::refreshEmptyState(const AgentState &s) {
  const bool empty = s.messages.empty();
  emptyState_->setVisible(empty);
  if (!empty || (templatesShown_ && shownCategory_ == s.selectedCategory)) return;
  templatesShown_ = true;
  shownCategory_ = s.selectedCategory;
  while (QLayoutItem *item = templates_->takeAt(0)) {
    // Deleted later, not now: the refresh may have been set off by the click of one of these very
    // cards. The layout item has no such tie, and after takeAt() it belongs to the caller, so it
    // is deleted at once.
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  int index = 0;
  for (const AgentPromptTemplate &t : container_.notifier(agentProvider).getPromptTemplates(s.selectedCategory)) {
    auto *card = new ElidedPushButton(emptyState_);
    card->setObjectName(QStringLiteral("agentTemplate_%1").arg(index++));
    // A button reads "&" as a shortcut mark ("Offline mode & sync" drew "_sync").
    auto plain = [](QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); };
    card->setText(templateGlyph(t.icon) + QStringLiteral("   ") + plain(t.localizedTitle(lang())) + QLatin1Char('\n') +
                  plain(t.localizedPrompt(lang())) + QStringLiteral("   ›"));
    card->setKeptEnding(QStringLiteral("   ›"));
    // The whole prompt in the chosen language, as the card may have to shorten it.
    card->setToolTip(t.localizedPrompt(lang()));
    card->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: 1px solid rgba(197,160,89,0.45); border-radius: 10px; padding: 8px 10px; }"));
    const QString prompt = t.prompt;  // always sent in Polish
    connect(card, &QPushButton::clicked, this, [this, prompt] { sendText(prompt); });
    templates_->addWidget(card);
  }
}

void AgentSheet::refreshMessages(const AgentState &s) {
  // Tells the view whether messages were added since the last refresh: from 3 to 4 is growth,
  // while an equal count, with a changed text for instance, or a cleared conversation is not.
  const bool grew = s.messages.size() > shownCount_;
  shownCount_ = s.messages.size();
  AgentBubbleCallbacks callbacks;
  auto *container = &container_;
  // Callbacks that need the panel hold it by a guarded pointer and do nothing once it is gone.
  // Those that need only the container hold that directly, so it has to outlive the bubbles too.
  QPointer<AgentSheet> self(this);
  callbacks.onPrompt = [self](const QString &text) {
    if (self) self->sendText(text);
  };
  callbacks.onConfirm = [container](const QString &m, const QString &a) {
    platform::state::detach(container->notifier(agentProvider).executeAction(m, a));
  };
  callbacks.onReject = [container](const QString &m, const QString &a) { container->notifier(agentProvider).rejectAction(m, a); };
  // Asked by a proposal card while it is built, to decide whether its buttons start disabled.
  callbacks.isRunning = [container](const QString &m, const QString &a) { return container->notifier(agentProvider).isRunning(m, a); };
  callbacks.onNavigate = [container, self](const QString &route) {
    if (auto router = container->read(routerProvider)) router->go(route);
  };
  callbacks.onOpenTasks = [container, self] {
    if (self) AgentTaskDialog::show(self, *container);
  };
  conversation_->setMessages(s.messages, std::move(callbacks), grew);
}

// Brings the whole panel in line with the state. It may be called at any time and as often as
// wanted: it does nothing before the widgets exist, and the dear parts check for themselves
// whether anything has changed.
void AgentSheet::refresh() {
  if (!statusLine_) return;
  if (const QString shown = shownLanguage(); shown != builtLanguage_) {
    // Noted now and not in the timer, so further refreshes before it fires do not order a second
    // rebuild. The rest of this call still fills the old widgets, and the timer dies with the
    // panel.
    builtLanguage_ = shown;
    // After the event that told of it: a refresh may come from one of the widgets the rebuild replaces.
    QTimer::singleShot(0, this, [this] {
      rebuildInLanguage();
      refresh();
    });
  }
  // One copy serves all the parts below, so they show the same moment even if something here sets
  // the state again.
  const AgentState s = container_.read(agentProvider);
  const QString language = lang();
  const bool thinking = s.status == AgentStatus::thinking;
  statusLine_->setFullText(statusText(s.status, int(s.messages.size()), language));
  avatarDot_->setVisible(thinking);
  clearButton_->setVisible(!s.messages.empty());
  refreshCategories(s);
  refreshEmptyState(s);
  refreshMessages(s);
  typing_->setVisible(thinking);
  suggestions_->setVisible(!s.messages.empty());
  errorBanner_->setVisible(s.errorMessage.has_value());
  if (s.errorMessage) errorBanner_->setText(QStringLiteral("⚠ ") + *s.errorMessage);
  // A disabled field also stops send() and Enter, which both ask it, so nothing typed is sent
  // while an answer is on its way.
  input_->setEnabled(!thinking);
  mic_->setEnabled(!thinking);
  // While dictating an empty field may be sent too: send() stops the dictation first, and that
  // brings the words in.
  const bool canSend = !thinking && (!input_->toPlainText().trimmed().isEmpty() || dictating_);
  sendButton_->setEnabled(canSend);
  sendButton_->setToolTip(pickAgent(language, canSend ? kSendOn : kSendOff));
  // A changed width provider arrives through this same method, and this is the step that makes a
  // drag visible.
  applyWidth();
}

// The common way out for typed text, suggestions, templates and the prompts of answers. Blank text
// is dropped before anything is touched. Otherwise the field is emptied whatever the text's
// source, and sending runs on without being waited for.
void AgentSheet::sendText(const QString &text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return;
  input_->clear();
  platform::state::detach(container_.notifier(agentProvider).sendMessage(trimmed));
}

void AgentSheet::send() {
  if (!input_->isEnabled()) return;
  if (dictating_) {
    // Stopping hands the final words to the field first.
    VoiceDictationService::stopListening();
    dictating_ = false;
  }
  // Read only now, after dictation has stopped, so that the words it added last are included.
  sendText(input_->toPlainText());
}

void AgentSheet::toggleDictation() {
  if (dictating_) {
    VoiceDictationService::stopListening();
    dictating_ = false;
  } else {
    // The service can report after the panel has been closed, so its three callbacks hold a
    // guarded pointer and check it before use.
    QPointer<AgentSheet> self(this);
    VoiceDictationService::startListening(
        [self](const QString &text) {
          if (!self) return;
          // The recognised text replaces the whole content of the field; it is not added to it.
          self->input_->setPlainText(text);
          // Setting the text puts the cursor at the start; at the end the user can go on typing
          // after the dictated words.
          self->input_->moveCursor(QTextCursor::End);
        },
        [self](const QString &status) {
          if (!self) return;
          // The service has the last word on the flag: it may stop by itself, without a click on
          // the microphone. Other statuses leave the flag alone and only refresh.
          if (status == QLatin1String("listening")) self->dictating_ = true;
          if (status == QLatin1String("stopped")) self->dictating_ = false;
          self->refresh();
        },
        [self](const QString &error) {
          if (!self) return;
          self->dictating_ = false;
          SarvelToast::error(self, error);
          self->refresh();
        });
    dictating_ = true;
  }
  input_->setPlaceholderText(pickAgent(lang(), dictating_ ? kHintListening : kHint));
  mic_->setToolTip(pickAgent(lang(), dictating_ ? kMicOn : kMicIdle));
  mic_->setStyleSheet(dictating_ ? QStringLiteral("QToolButton { background: #D32F2F; color: white; border-radius: 18px; }") : QString());
  refresh();
}

// Tells the agent's state first, then takes the panel away. An owner that gave a callback does the
// hiding itself; without one, a panel that is not docked rejects the dialog around it. A docked
// panel without a callback changes nothing but the state.
void AgentSheet::close() {
  container_.notifier(agentProvider).closeSheet();
  if (onClose_) onClose_();
  else if (!docked_)
    if (auto *dialog = qobject_cast<QDialog *>(window())) dialog->reject();
}

// Opens the panel in a modal dialog along the right side of the window and returns at once,
// without waiting for it to close. The dialog owns the panel and deletes itself when closed; the
// container has to outlive both.
void showAgentSheet(QWidget *context, ProviderContainer &container) {
  QWidget *host = context ? context->window() : nullptr;
  auto *dialog = new QDialog(host);
  dialog->setObjectName(QStringLiteral("agentSheetDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(true);
  dialog->setAccessibleName(QCoreApplication::translate("AgentSheet", "Zamknij asystenta"));
  auto *layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  // The empty callback leads close() to its other branch, which rejects this dialog.
  auto *sheet = new AgentSheet(container, false, {}, dialog);
  layout->addWidget(sheet);
  // Without a window to open over, a frame of 900 by 700 stands in, so that width and position can
  // still be reckoned.
  const QRect frame = host ? host->geometry() : QRect(0, 0, 900, 700);
  // The same formula that applyWidth() uses, so the dialog opens at the width the panel then fixes
  // for itself.
  const int w = int(AgentPanelGeometry::width(frame.width(), container.read(agentPanelWidthProvider)));
  dialog->setGeometry(frame.right() - w, frame.top(), w, frame.height());
  auto *c = &container;
  // Covers the ways out that do not pass through the panel's close(), such as Escape. After the
  // close button closeSheet() runs twice: once from close() and once from here.
  QObject::connect(dialog, &QDialog::finished, dialog, [c] { c->notifier(agentProvider).closeSheet(); });
  dialog->show();
}

}  // namespace sarvel
