/*
 * Builds the assistant chat of the marketing hub: topic chips, the conversation, a progress row,
 * style chips and an input field. The panel keeps no messages of its own. Chips and the send
 * button pass a prompt to the hub notifier's sendUserPrompt, and refresh() draws the chat messages
 * and the thinking flag from the hub's state. The fixed widgets are created once in the
 * constructor, while the message rows are rebuilt on each refresh. Chip texts come from the
 * catalogue of the language code given, with labels and prompts matched by position.
 */
#include "features/marketing/presentation/widgets/marketing_ai_chat_panel.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "features/marketing/presentation/widgets/marketing_ui.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include "l10n/catalogues.h"

namespace sarvel {

namespace mu = marketing_ui;

namespace {

// N is deduced from both arrays, so a label without its prompt does not compile. `icons` is a
// run-time list outside that check and must hold at least N entries, because at() requires a valid
// index.
template <std::size_t N>
std::vector<PromptEntry> entries(const QString &code, const QStringList &icons, const char *const (&labels)[N],
                                 const char *const (&prompts)[N]) {
  const Catalogue texts = catalogueOf(code);
  std::vector<PromptEntry> out;
  for (std::size_t i = 0; i < N; ++i)
    out.push_back({icons.at(qsizetype(i)), texts.translate("MarketingAiChatPanel", labels[i]),
                   texts.translate("MarketingAiChatPanel", prompts[i])});
  return out;
}

// Returns a scroll area without a parent; the caller's layout takes it over when it is added. The
// scroll area in turn owns `host` and the chips in it. The row scrolls sideways when the chips
// need more width than the panel has, so they do not force the panel wider.
QWidget *chipRow(const std::vector<PromptEntry> &items, int spacing, const QString &name,
                 const std::function<void(const QString &)> &onTap) {
  auto *host = new QWidget;
  host->setStyleSheet(QStringLiteral("background:transparent;"));
  auto *row = new QHBoxLayout(host);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(spacing);
  for (const PromptEntry &e : items) {
    auto *b = mu::chip(e.icon + QLatin1Char(' ') + e.label, false);
    b->setObjectName(name);
    const QString prompt = e.prompt;
    // The lambda holds its own copies of the callback and the prompt, because `items` and `onTap`
    // are references that need not outlive this call. The chip shows only the icon and label; the
    // click sends the longer prompt.
    QObject::connect(b, &QPushButton::clicked, b, [onTap, prompt] { onTap(prompt); });
    row->addWidget(b);
  }
  // The stretch takes the spare width, so a few chips stay at the left at their own size.
  row->addStretch();
  auto *scroll = new QScrollArea;
  scroll->setWidget(host);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll->setFixedHeight(44);
  scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  return scroll;
}

}  // namespace

// Icons, labels and prompts belong together by index: entry 2 joins the church icon, the label
// "Remont dachu" and the prompt for a roof collection. An entry must be added, removed or moved in
// all three lists at once.
std::vector<PromptEntry> MarketingAiChatPanel::quickPromptChips(const QString &code) {
  const QStringList icons = {QStringLiteral("🔥"), QStringLiteral("📰"), QStringLiteral("⛪"), QString::fromUtf8("\u2600\uFE0F"),
                             QStringLiteral("🏡"), QString::fromUtf8("\u2764\uFE0F"), QStringLiteral("✨")};
  // QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it untranslated.
  // The lookup happens in entries(), whose context string must match the one used here.
  static const char *const labels[] = {
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Ogrzewanie kościoła"),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Biuletyn niedzielny"),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Remont dachu"),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Fotowoltaika"),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Wizyta duszpasterska"),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Paczka Caritas"),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Rekolekcje parafialne"),
  };
  static const char *const prompts[] = {
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Zbieram na ogrzewanie kościoła na zimę, przygotuj apel duszpasterski, cel zbiórki i newsletter."),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Potrzebuję biuletynu na tę niedzielę ze słowem proboszcza i ogłoszeniami duszpasterskimi."),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Przygotuj zbiórkę celową na pilny remont dachu i renowację świątyni."),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Przygotuj zbiórkę na instalację paneli fotowoltaicznych na kościele."),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Przygotuj plan i zapowiedź wizyty duszpasterskiej (kolędy) w domach parafian."),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Stwórz apel o wsparcie świątecznej paczki Caritas dla potrzebujących rodzin."),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Napisz serdeczne zaproszenie dla parafian na nadchodzące rekolekcje parafialne."),
  };
  return entries(code, icons, labels, prompts);
}

// Works like quickPromptChips(), but these prompts ask for a change to existing text, such as a
// shorter or more solemn version, rather than naming a new topic.
std::vector<PromptEntry> MarketingAiChatPanel::aiStyleModifiers(const QString &code) {
  const QStringList icons = {QStringLiteral("📖"), QStringLiteral("🙏"), QString::fromUtf8("\u23F1\uFE0F"),
                             QString::fromUtf8("\u2764\uFE0F")};
  static const char *const labels[] = {
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "+ Cytat z Pisma Św."),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Uroczysty ton"),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Skróć do punktów"),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Podziękowania dla ofiarodawców"),
  };
  static const char *const prompts[] = {
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Dodaj do treści pasujący krótki cytat z Ewangelii lub Pisma Świętego."),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Przepisz treść, aby miała bardziej uroczysty, głęboki i duszpasterski charakter."),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Skróć treść do 3-4 zwięzłych, przejrzystych punktów z najważniejszymi informacjami."),
      QT_TRANSLATE_NOOP("MarketingAiChatPanel", "Dodaj ciepłe słowa podziękowania za dotychczasowe ofiary i zaangażowanie parafian."),
  };
  return entries(code, icons, labels, prompts);
}

// `ref_` is created with refresh() as its callback, before the widgets that refresh() uses exist.
// The constructor therefore fills in `messages_` and `working_` and makes its own first call to
// refresh() at the end.
MarketingAiChatPanel::MarketingAiChatPanel(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("marketingAiChatPanel"));
  // A QWidget subclass paints a style sheet background only with this attribute. The id selector
  // in the sheet keeps the border and radius off the child widgets.
  setAttribute(Qt::WA_StyledBackground, true);
  setStyleSheet(QStringLiteral("#marketingAiChatPanel{background:#FFFFFF;border:1px solid #E2E8F0;border-radius:18px;}"));
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(14, 12, 14, 12);
  root->setSpacing(8);

  auto *header = new QHBoxLayout;
  auto *emblem = new QLabel;
  emblem->setFixedSize(34, 34);
  emblem->setAlignment(Qt::AlignCenter);
  emblem->setStyleSheet(QStringLiteral("background:#EBF0F7;border-radius:17px;"));
  emblem->setPixmap(UiIcon(WidgetIcon::sparkle).pixmap(18, mu::primary(), 2.0));
  header->addWidget(emblem);
  auto *titles = new QVBoxLayout;
  titles->setSpacing(0);
  auto *title = mu::text(QCoreApplication::translate("MarketingAiChatPanel", "Inteligentny Asystent Biuletynu"),
                         11.5, 800);
  // It wraps in a narrow panel instead of holding the page wider than its window.
  title->setWordWrap(true);
  titles->addWidget(title);
  auto *sub = mu::text(QCoreApplication::translate("MarketingAiChatPanel", "Wpisz własną intencję lub skorzystaj z szybkich tematów"),
                       9, 400, mu::muted());
  sub->setWordWrap(true);
  titles->addWidget(sub);
  // The stretch of 1 gives the titles the width left between the emblem and the pill.
  header->addLayout(titles, 1);
  auto *pill = mu::text(QStringLiteral("● ") + QCoreApplication::translate("MarketingAiChatPanel", "Kancelaria"),
                        8.5, 700, mu::green());
  pill->setStyleSheet(QStringLiteral("color:%1;background:#E8F5EE;border-radius:10px;padding:3px 9px;").arg(mu::green().name()));
  header->addWidget(pill, 0, Qt::AlignTop);
  root->addLayout(header);

  // Both chip rows keep copies of `send`, so it holds a guarded pointer and does nothing once the
  // panel is gone. The task is detached because a click handler cannot wait for the reply;
  // progress shows through the hub's state instead.
  QPointer<MarketingAiChatPanel> self(this);
  auto send = [self](const QString &prompt) {
    if (self) platform::state::detach(self->ref_.notifier(marketingHubProvider).sendUserPrompt(prompt));
  };
  root->addWidget(chipRow(quickPromptChips(mu::lang()), 8, QStringLiteral("quickPromptChip"), send));
  auto *divider = new QFrame;
  divider->setFrameShape(QFrame::HLine);
  divider->setStyleSheet(QStringLiteral("color:#E2E8F0;"));
  root->addWidget(divider);

  auto *messagesHost = new QWidget;
  messagesHost->setStyleSheet(QStringLiteral("background:transparent;"));
  messages_ = new QVBoxLayout(messagesHost);
  messages_->setContentsMargins(0, 4, 6, 4);
  messages_->setSpacing(8);
  scroll_ = new QScrollArea;
  scroll_->setObjectName(QStringLiteral("chatConversation"));
  scroll_->setWidget(messagesHost);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  // Without sideways scrolling, and with a resizable host, the message rows follow the width of
  // the view and long texts wrap.
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  // The only stretch in the column: the conversation takes the spare height, and the other rows
  // keep theirs.
  root->addWidget(scroll_, 1);

  working_ = new QWidget;
  working_->setObjectName(QStringLiteral("chatWorking"));
  auto *w = new QHBoxLayout(working_);
  w->setContentsMargins(0, 0, 0, 0);
  auto *spinner = new QProgressBar;
  // A range of 0 to 0 turns the bar into a busy indicator without a percentage.
  spinner->setRange(0, 0);
  spinner->setFixedSize(40, 5);
  spinner->setTextVisible(false);
  w->addWidget(spinner);
  w->addWidget(mu::text(QCoreApplication::translate("MarketingAiChatPanel", "Trwa redagowanie treści komunikatu..."), 9, 600, mu::primary()));
  w->addStretch();
  root->addWidget(working_);

  root->addWidget(chipRow(aiStyleModifiers(mu::lang()), 6, QStringLiteral("styleModifierChip"), send));

  auto *inputRow = new QHBoxLayout;
  input_ = new QPlainTextEdit;
  input_->setObjectName(QStringLiteral("chatInput"));
  input_->setPlaceholderText(QCoreApplication::translate("MarketingAiChatPanel", "Wpisz instrukcję lub treść (np. dodaj cel 10 000 zł i cytat)..."));
  const int line = input_->fontMetrics().lineSpacing();
  // Until the first key release the field may be one to three lines high, with 18 px added for
  // padding and frame. eventFilter() uses the same 18 and the same limit of three, so these
  // numbers have to change together.
  input_->setMinimumHeight(line + 18);
  input_->setMaximumHeight(line * 3 + 18);
  input_->setStyleSheet(QStringLiteral("QPlainTextEdit{border:1px solid #D5DCE5;border-radius:12px;padding:4px 8px;background:white;}"));
  // Lets eventFilter() see the field's key events without subclassing QPlainTextEdit.
  input_->installEventFilter(this);
  inputRow->addWidget(input_, 1);
  auto *sendButton = new QPushButton(QStringLiteral("↑"));
  sendButton->setObjectName(QStringLiteral("chatSend"));
  sendButton->setFixedSize(40, 40);
  sendButton->setCursor(Qt::PointingHandCursor);
  sendButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:20px;font-size:18px;font-weight:800;}")
                                .arg(mu::primary().name()));
  connect(sendButton, &QPushButton::clicked, this, [this] { handleSubmit(); });
  inputRow->addWidget(sendButton, 0, Qt::AlignBottom);
  root->addLayout(inputRow);

  // Draws the present state at once; otherwise the progress row would stay visible and the
  // conversation empty until the next change.
  refresh();
}

bool MarketingAiChatPanel::eventFilter(QObject *watched, QEvent *event) {
  // Enter starts a new line; the field grows up to three lines.
  if (watched == input_ && event->type() == QEvent::KeyRelease) {
    // Blocks are paragraphs, so line breaks count and wrapped rows do not. With a line spacing of
    // 16, one block gives 34 px, two give 50, and three or more give 66.
    const int lines = std::clamp(static_cast<int>(input_->document()->blockCount()), 1, 3);
    input_->setFixedHeight(input_->fontMetrics().lineSpacing() * lines + 18);
  }
  // The event is observed and not consumed, so typing in the field works as usual.
  return QWidget::eventFilter(watched, event);
}

// Sends the trimmed input and then scrolls the conversation down. Text made only of spaces or line
// breaks is not sent and stays in the field.
void MarketingAiChatPanel::handleSubmit() {
  const QString text = input_->toPlainText().trimmed();
  if (text.isEmpty()) return;
  // The text was copied out above, so the field can be emptied before the send starts.
  input_->clear();
  platform::state::detach(ref_.notifier(marketingHubProvider).sendUserPrompt(text));
  QPointer<QScrollArea> scroll = scroll_;
  // The timer is allocated on its own, not as a member, so every submit gets a separate one and it
  // can outlast the panel. The callback therefore captures a guarded pointer to the scroll area
  // instead of `this`.
  auto *timer = new platform::system::Timer;
  // The 120 ms give the new message time to reach refresh() and be laid out. The scroll bar's
  // maximum is read when the timer fires, since at submit time it would still describe the old
  // conversation.
  timer->startSingleShot(120, [scroll, timer] {
    if (scroll && scroll->isVisible()) {
      auto *bar = scroll->verticalScrollBar();
      // With no start value set, the animation begins at the bar's current position. The bar is
      // its parent, so it goes away with the conversation view.
      auto *anim = new QPropertyAnimation(bar, "value", bar);
      anim->setDuration(250);
      anim->setEasingCurve(QEasingCurve::OutCubic);
      anim->setEndValue(bar->maximum());
      anim->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // Deleting the timer here directly would destroy the callback while it runs. The queued call
    // deletes it from the event loop afterwards, and qApp as the context keeps that working when
    // the panel no longer exists.
    QMetaObject::invokeMethod(qApp, [timer] { delete timer; }, Qt::QueuedConnection);
  });
}

// Rebuilds the conversation from the hub's state instead of patching single bubbles. Clearing
// `messages_` first keeps old rows and the old closing stretch from piling up; with no messages,
// only a new stretch is added.
void MarketingAiChatPanel::refresh() {
  const MarketingHubState s = ref_.watch(marketingHubProvider);
  working_->setVisible(s.isAiThinking);
  mu::clearLayout(messages_);
  for (const MarketingChatMessage &m : s.chatMessages) {
    // Anything not sent by the user is drawn as the assistant's: grey, on the left and with an
    // avatar.
    const bool mine = m.sender == MarketingMessageSender::user;
    auto *row = new QHBoxLayout;
    auto *bubble = new QWidget;
    bubble->setObjectName(QStringLiteral("chatBubble"));
    bubble->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector limits the fill and the rounded corners to the bubble, so the text and badge
    // labels inside do not inherit them.
    bubble->setStyleSheet(mine ? QStringLiteral("#chatBubble{background:%1;border-radius:14px;}").arg(mu::primary().name())
                               : QStringLiteral("#chatBubble{background:#F1F4F8;border-radius:14px;}"));
    auto *b = new QVBoxLayout(bubble);
    b->setContentsMargins(12, 8, 12, 8);
    auto *t = mu::text(m.text, 10, 400, mine ? QColor(Qt::white) : QColor(0x1A, 0x20, 0x2C));
    t->setObjectName(QStringLiteral("chatMessageText"));
    t->setWordWrap(true);
    t->setTextInteractionFlags(Qt::TextSelectableByMouse);
    b->addWidget(t);
    // The badge is optional. It sits in a row of its own with a stretch, so the pill keeps its
    // natural width instead of filling the bubble.
    if (m.badge) {
      auto *badge = mu::text(*m.badge, 8, 700, mu::green());
      badge->setObjectName(QStringLiteral("chatBadge"));
      badge->setStyleSheet(QStringLiteral("color:%1;background:#E3F4EA;border-radius:7px;padding:1px 7px;").arg(mu::green().name()));
      auto *br = new QHBoxLayout;
      br->addWidget(badge);
      br->addStretch();
      b->addLayout(br);
    }
    // Caps the line length in a wide panel. The stretch in the row takes up what is left, which
    // pushes the user's bubble to the right and the assistant's to the left.
    bubble->setMaximumWidth(520);
    if (mine) {
      row->addStretch();
      row->addWidget(bubble, 4);
    } else {
      auto *avatar = new QLabel;
      avatar->setFixedSize(28, 28);
      avatar->setAlignment(Qt::AlignCenter);
      avatar->setStyleSheet(QStringLiteral("background:#EBF0F7;border-radius:14px;"));
      avatar->setPixmap(UiIcon(AppIcon::church).pixmap(15, mu::primary(), 2.0));
      row->addWidget(avatar, 0, Qt::AlignTop);
      row->addWidget(bubble, 4);
      row->addStretch();
    }
    messages_->addLayout(row);
  }
  // Keeps a short conversation at the top instead of spreading its rows over the whole height.
  messages_->addStretch();
}

}  // namespace sarvel
