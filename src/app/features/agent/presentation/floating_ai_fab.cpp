/*
 * Keeps a floating button for the assistant, with an unread badge, a dot while the assistant is
 * thinking and a greeting card above it. The watched agent and locale providers lead to refresh(),
 * which updates badge and dot at once and leaves language work to a queued call. The card is a
 * sibling of the button, so the move, show and hide events must carry it along through
 * placeBubble(). Closing the card is remembered in the preferences, and the constructor reads that
 * back.
 */
#include "features/agent/presentation/floating_ai_fab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/services/platform/platform_providers.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_providers.h"
#include "core/theme/shell_metrics.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/composition/shell_hooks.h"
#include "features/agent/application/agent_provider.h"
#include "l10n/language_texts.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

QString greetingTitle() {
  // The installed localisation's, not the locale's.
  return QCoreApplication::translate("FloatingAiFab", "Asystent Kancelarii");
}

// The macro only marks the text for extraction; the lookup happens in textInLanguage. The line
// follows the given code while the title follows the installed localisation, so one card can show
// two languages.
QString greetingLine(const QString &code) {
  return textInLanguage(code, "FloatingAiFab",
                       QT_TRANSLATE_NOOP("FloatingAiFab", "Dzień dobry! Służę pomocą w prawie kanonicznym, księgach i sprawach kancelarii."));
}

class GreetingBubble : public QFrame {
 public:
  // onClose is not kept as a member: the close button's handler holds its own copy.
  GreetingBubble(QWidget *parent, std::function<void()> onOpen, std::function<void()> onClose, const QString &code)
      : QFrame(parent), onOpen_(std::move(onOpen)) {
    setObjectName(QStringLiteral("agentGreetingBubble"));
    setFixedWidth(240);
    setAttribute(Qt::WA_StyledBackground, true);
    setCursor(Qt::PointingHandCursor);
    const AppTheme &t = currentTheme();
    // The object name selector keeps the border off the child labels, which are frames too.
    setStyleSheet(QStringLiteral("#agentGreetingBubble { background: %1; border: 1px solid #C5A059; border-radius: 12px; }")
                      .arg(t.scheme.surface.name()));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(10, 8, 8, 10);
    auto *top = new QHBoxLayout();
    top->addWidget(new SarvelCircleLogo(24, std::nullopt, 1.2, this));
    // The label shows rich text, so the title is escaped to keep a "<" or "&" in a translation
    // from being read as markup.
    auto *title = new QLabel(QStringLiteral("<b>") + greetingTitle().toHtmlEscaped() + QStringLiteral("</b> <span style=\"color:#22C55E\">●</span>"), this);
    title->setObjectName(QStringLiteral("agentGreetingTitle"));
    // The longer titles ("Secrétaire de Chancellerie") take a second line in the narrow card.
    title->setWordWrap(true);
    top->addWidget(title, 1);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("agentGreetingClose"));
    close->setText(QStringLiteral("✕"));
    close->setToolTip(QCoreApplication::translate("FloatingAiFab", "Zamknij"));
    close->setAutoRaise(true);
    QObject::connect(close, &QToolButton::clicked, this, [onClose] { onClose(); });
    top->addWidget(close);
    col->addLayout(top);
    auto *line = new QLabel(greetingLine(code), this);
    line->setObjectName(QStringLiteral("agentGreetingLine"));
    line->setWordWrap(true);
    line->setStyleSheet(QStringLiteral("font-size: 9pt;"));
    col->addWidget(line);
    // placeBubble() positions the card from its width and height, so the size must be settled
    // here.
    adjustSize();
  }

 protected:
  void mouseReleaseEvent(QMouseEvent *e) override {
    if (e->button() == Qt::LeftButton && onOpen_) onOpen_();
  }

 private:
  std::function<void()> onOpen_;
};

}  // namespace

FloatingAIFab::FloatingAIFab(ProviderContainer &container, QWidget *parent)
    : QPushButton(parent), container_(&container) {
  setObjectName(QStringLiteral("floatingAIFab"));
  setProperty("role", QStringLiteral("fab"));
  setAccessibleName(assistantTitle());
  setCursor(Qt::PointingHandCursor);
  setFixedSize(shell_metrics::kFabSize, shell_metrics::kFabSize);
  setIcon(QIcon(iconPixmap(AppIcon::assistant, int(tokens().sizeMd), currentTheme().scheme.onPrimary, devicePixelRatioF())));
  setIconSize(QSize(int(tokens().sizeMd), int(tokens().sizeMd)));
  badge_ = new QLabel(this);
  badge_->setObjectName(QStringLiteral("agentUnreadBadge"));
  badge_->setAlignment(Qt::AlignCenter);
  badge_->setStyleSheet(QStringLiteral("background: #C5A059; color: #102C57; font-weight: bold; border: 1.5px solid white; "
                                       "border-radius: 11px; font-size: 8pt; padding: 0 4px;"));
  // With a radius of 11, a 22 by 22 badge is a circle; wider text stretches it into a pill.
  badge_->setMinimumSize(22, 22);
  badge_->hide();
  dot_ = new QLabel(this);
  dot_->setObjectName(QStringLiteral("agentFabThinking"));
  dot_->setFixedSize(12, 12);
  dot_->setStyleSheet(QStringLiteral("background: #C5A059; border-radius: 6px;"));
  dot_->move(width() - 14, height() - 14);
  dot_->hide();
  // A missing key counts as not dismissed. If the read throws, bubbleWanted_ keeps its initial
  // value and the button still works.
  try {
    if (auto prefs = container.read(preferencesProvider))
      bubbleWanted_ = !prefs->getBool(QString::fromLatin1(kDismissedKey)).value_or(false);
  } catch (...) {
  }
  ref_ = std::make_unique<platform::state::WidgetRef>(container, [this] { refresh(); });
  ref_->watch(agentProvider);
  ref_->watch(localeNotifierProvider);
  // Sets the first state; badge_ and dot_ must exist by now, as refresh() uses them unchecked.
  refresh();
}

FloatingAIFab::FloatingAIFab(QWidget *parent) : FloatingAIFab(*ProviderContainer::global(), parent) {}

// The card belongs to the parent widget and would not go away with the button, so it is deleted
// here.
FloatingAIFab::~FloatingAIFab() {
  if (ref_) ref_->unwatchAll();
  if (bubble_) bubble_->deleteLater();
}

// Zero or less gives an empty text, which refresh() takes as "hide the badge"; 9 gives "9", 10
// gives "9+".
QString FloatingAIFab::badgeText(int unread) {
  if (unread <= 0) return {};
  return unread >= 10 ? QStringLiteral("9+") : QString::number(unread);
}

// Joins the language of the title and that of the line, so a change in either one makes the card
// outdated.
QString FloatingAIFab::bubbleLanguage() const {
  return l10n().localeName() + QLatin1Char('/') + AgentNotifier::languageCode(*container_);
}

void FloatingAIFab::refresh() {
  // The greeting in the language now shown, once the change has reached
  // every listener (the installed localisation included).
  QMetaObject::invokeMethod(
      this,
      [this] {
        setAccessibleName(assistantTitle());
        // Clearing bubble_ makes placeBubble() build a new card. If the greeting was dismissed or
        // the button is hidden, the old card goes and none replaces it yet.
        if (bubble_ && bubbleLanguage_ != bubbleLanguage()) {
          bubble_->deleteLater();
          bubble_ = nullptr;
          placeBubble();
        }
      },
      Qt::QueuedConnection);
  const AgentState s = container_->read(agentProvider);
  const QString badge = badgeText(s.unreadCount);
  badge_->setText(badge);
  badge_->adjustSize();
  // Right-aligned, so it must follow adjustSize(): "9+" may be wider than "9".
  badge_->move(width() - badge_->width(), 0);
  badge_->setVisible(!badge.isEmpty());
  dot_->setVisible(s.status == AgentStatus::thinking);
}

// The card is only hidden, since this runs inside its own click handler.
void FloatingAIFab::dismissBubble() {
  bubbleWanted_ = false;
  if (bubble_) bubble_->hide();
  try {
    if (auto prefs = container_->read(preferencesProvider)) prefs->setBool(QString::fromLatin1(kDismissedKey), true);
  } catch (...) {
    // The bubble is hidden for this run and comes back at the next start.
  }
}

void FloatingAIFab::openFromBubble() {
  QWidget *w = window();
  // From kDesktopFrom upwards the notifier opens the panel; below that the shell hook does, and
  // without a hook nothing happens.
  if (w && w->width() >= shell_metrics::kDesktopFrom) platform::state::detach(container_->notifier(agentProvider).openSheet());
  else if (const auto &show = shellHooks().showAgentSheet) show(this);
}

void FloatingAIFab::placeBubble() {
  if (!bubbleWanted_ || !parentWidget() || !isVisible()) {
    if (bubble_) bubble_->hide();
    return;
  }
  if (!bubble_) {
    // The card can outlive the button until its deferred deletion runs, so its callbacks check a
    // guarded pointer.
    QPointer<FloatingAIFab> self(this);
    bubble_ = new GreetingBubble(
        parentWidget(), [self] { if (self) self->openFromBubble(); }, [self] { if (self) self->dismissBubble(); },
        AgentNotifier::languageCode(*container_));
    bubbleLanguage_ = bubbleLanguage();
  }
  // Right edges line up with a gap of 6. For a button 56 wide at (700, 500) and a card 240 by 100,
  // x is 700 + 56 - 240 = 516 and y is 500 - 100 - 6 = 394.
  bubble_->move(x() + width() - bubble_->width(), y() - bubble_->height() - 6);
  bubble_->show();
  bubble_->raise();
}

void FloatingAIFab::moveEvent(QMoveEvent *event) {
  QPushButton::moveEvent(event);
  placeBubble();
}

void FloatingAIFab::showEvent(QShowEvent *event) {
  QPushButton::showEvent(event);
  placeBubble();
}

// bubbleWanted_ stays as it is, so the next show event brings the card back.
void FloatingAIFab::hideEvent(QHideEvent *event) {
  QPushButton::hideEvent(event);
  if (bubble_) bubble_->hide();
}

}  // namespace sarvel
