/*
 * Builds one message as a finished row of widgets in the constructor and does not follow later
 * changes of that message: a new state needs a new bubble. The role picks one of two builders,
 * which fill the row layout the constructor has just made. Clicks go out through the callbacks
 * handed in, apart from copying, which is done here. Pictures of emoji come from a cache shared by
 * the bubbles, which prepareMark() can fill beforehand. The bubble's greatest width follows the
 * window and is set again on show and on resize.
 */
#include "features/agent/presentation/agent_message_bubble.h"

#include <QClipboard>
#include <QDialog>
#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/theme/app_theme.h"
#include "core/widgets/buttons/elided_button.h"
#include "core/widgets/layout/flow_layout.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/agent/domain/agent_proposals.h"
#include "features/agent/domain/agent_task_model.h"
#include "features/agent/presentation/agent_markup_view.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

const char *const kBubbleGold = "#C5A059";
const char *const kBubbleNavy = "#102C57";

// A selectable label takes a text document of its own; the user's text
// becomes selectable once the pointer reaches its bubble, which is before
// anyone can select. An answer's text selects in its own widget at no cost.
const char *const kSelectable = "agentSelectable";

// The icon name decides first and the action's type second. An action without an icon, or with a
// name not listed, gets the clipboard if its type is "copy" and the arrow otherwise, so the result
// is never empty.
QString iconGlyph(const AgentAction &a) {
  const QString icon = a.icon.value_or(QString());
  if (icon == QLatin1String("calendar")) return QStringLiteral("📅");
  if (icon == QLatin1String("water_drop")) return QStringLiteral("💧");
  if (icon == QLatin1String("favorite")) return QStringLiteral("♡");
  if (icon == QLatin1String("church")) return QStringLiteral("⛪");
  if (icon == QLatin1String("brightness_3")) return QStringLiteral("☾");
  if (icon == QLatin1String("people")) return QStringLiteral("👥");
  if (icon == QLatin1String("print")) return QStringLiteral("🖨");
  if (icon == QLatin1String("content_copy")) return QStringLiteral("📋");
  if (icon == QLatin1String("translate")) return QStringLiteral("文");
  if (icon == QLatin1String("gavel")) return QStringLiteral("⚖");
  if (icon == QLatin1String("campaign")) return QStringLiteral("📣");
  if (icon == QLatin1String("task_alt")) return QStringLiteral("✔");
  return a.type == QLatin1String("copy") ? QStringLiteral("📋") : QStringLiteral("↗");
}

// A colour emoji is slow to lay out (its picture is decoded whenever its
// metrics are read), so the marks every bubble shows are drawn once into
// pictures and reused.
QHash<QString, QPixmap> &glyphsMade() {
  // Created at the first call rather than at program start, as pixmaps need the running
  // application. The reference leads to the one cache for the process. It has no lock and belongs
  // to the GUI thread, and its entries stay until the program ends.
  static QHash<QString, QPixmap> made;
  return made;
}

// The pixel ratio is part of the key, so screens of different scaling keep pictures of their own.
// The clock mark at 10 pixels on a 1.5 screen is kept under "⏱:10:1.5".
QString glyphKey(const QString &glyph, int pixelSize, qreal dpr) {
  return glyph + QLatin1Char(':') + QString::number(pixelSize) + QLatin1Char(':') + QString::number(dpr);
}

bool glyphDrawn(const QString &glyph, int pixelSize, qreal dpr) { return glyphsMade().contains(glyphKey(glyph, pixelSize, dpr)); }

// Gives the cached picture, or draws and keeps it on the first request. The size counts in logical
// pixels: a glyph 16 wide and 18 high at ratio 1.5 makes a pixmap of 24 by 27 device pixels that
// still lays out as 16 by 18. The copy returned shares its pixels with the cached one, so handing
// it out costs little.
QPixmap glyphPixmap(const QString &glyph, int pixelSize, qreal dpr) {
  QHash<QString, QPixmap> &made = glyphsMade();
  const QString key = glyphKey(glyph, pixelSize, dpr);
  if (const auto it = made.constFind(key); it != made.constEnd()) return *it;
  QFont f = QApplication::font();
  f.setPixelSize(pixelSize);
  const QFontMetrics fm(f);
  // At least one pixel each way: a font that reports no width for the glyph would otherwise give a
  // null pixmap, on which no painter can begin.
  const QSize size(std::max(1, fm.horizontalAdvance(glyph)), std::max(1, fm.height()));
  QPixmap pm(size * dpr);
  // Set before the painter starts, so that it draws in logical coordinates and the rectangle below
  // fills the whole picture.
  pm.setDevicePixelRatio(dpr);
  // A new pixmap holds undefined pixels, so it is cleared before the glyph goes on it.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setFont(f);
  p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, glyph);
  // The painter lets go of the pixmap before it is copied into the cache; copying a pixmap that is
  // still painted on forces a deep copy.
  p.end();
  made.insert(key, pm);
  return pm;
}

// The marks every bubble shows: the user's avatar, the measured time's clock
// and the copy button's.
const std::pair<QString, int> kMarks[] = {{QStringLiteral("👤"), 13}, {QStringLiteral("⏱"), 10}, {QStringLiteral("📋"), 12}};

// Size and border are shared by prepareMark() and buildAssistant(): the emblem drawn ahead has to
// be the very one the bubbles show.
constexpr int kEmblemSize = 24;
constexpr double kEmblemBorder = 0.9;

// As the assistant's answers write amounts: "100,00 zł" in Polish, "100.00 PLN" elsewhere.
QString moneyText(double v) {
  // The catalogue gives the decimal mark and the unit: "%1,%2 zł" in Polish.
  const QString fixed = QString::number(v, 'f', 2);
  // QString::number writes a point whatever the system's language, so the search finds it. 1250.5
  // becomes "1250.50", is cut at index 4 into "1250" and "50", and the Polish pattern makes
  // "1250,50 zł" of them. Thousands are not grouped.
  const qsizetype dot = fixed.indexOf(QLatin1Char('.'));
  return QCoreApplication::translate("AgentMessageBubble", "%1,%2 zł").arg(fixed.left(dot), fixed.mid(dot + 1));
}

}  // namespace

// The text depends on the theme of the moment. The constructor compares it whole with the parent's
// sheet, so a parent carrying a sheet made under an earlier theme no longer matches and the bubble
// sets its own. The parts are found by object name and by the properties "proposalState" and
// "agentChip"; renaming one in the builders loses its look without any error.
QString AgentMessageBubble::styleSheet() {
  // One sheet for every part of a bubble, parsed once where the bubbles'
  // parent carries it: a sheet of their own for each part was parsed and
  // polished again for every bubble made.
  const AppTheme &t = currentTheme();
  // The colours go in by place: %1 navy, %2 gold, %3 the surface and %4 the outline at 40 %
  // opacity. The outline is written with its alpha in front (#AARRGGBB), which is how a Qt style
  // sheet reads eight digits.
  return QStringLiteral(
             "#agentUserBubble { background: qlineargradient(x1:0,y1:0,x2:1,y2:1, stop:0 %1, stop:1 #1E3A6E); "
             "border-radius: 14px; border-bottom-right-radius: 3px; }"
             "#agentUserBubble QLabel#agentBubbleText { color: white; }"
             "#agentUserBubble QLabel#agentMessageTime { color: rgba(255,255,255,0.7); font-size: 9pt; }"
             "QLabel#agentUserAvatar { background: %2; color: white; border-radius: 12px; }"
             "#agentAssistantBubble { background: %3; border: 1px solid %4; border-radius: 14px; border-top-left-radius: 3px; }"
             "#agentAssistantBubble QLabel#agentMessageTime, QLabel#agentMetadata { color: gray; font-size: 8pt; }"
             "QFrame[proposalState=\"proposed\"], QFrame[proposalState=\"executed\"], QFrame[proposalState=\"rejected\"] "
             "{ border: 1px solid %2; border-radius: 10px; background: rgba(197,160,89,0.08); }"
             "QLabel#agentProposalNote { color: %2; font-size: 9pt; }"
             "QPushButton#agentProposalSave { background: %1; color: white; border-radius: 6px; padding: 4px 14px; }"
             "QPushButton#agentProposalSave:disabled { background: #9AA3B2; }"
             "QToolButton[agentChip=\"true\"] { border: 1px solid rgba(197,160,89,0.7); border-radius: 11px; padding: 3px 9px; "
             "font-weight: bold; font-size: 9pt; }")
      .arg(QLatin1String(kBubbleNavy), QLatin1String(kBubbleGold), t.scheme.surface.name(),
           withOpacity(t.scheme.outline, 0.4).name(QColor::HexArgb));
}

// Does at most one slow drawing per call, so that a caller can spread the work over several turns
// of the event loop. From an empty cache the first three calls draw the marks, the fourth draws
// the emblem, and the fifth finds nothing to do and returns true. Call it again until it does.
bool AgentMessageBubble::prepareMark(qreal dpr) {
  for (const auto &[glyph, size] : kMarks) {
    if (glyphDrawn(glyph, size, dpr)) continue;
    glyphPixmap(glyph, size, dpr);
    return false;
  }
  // Last the assistant's emblem, which keeps its picture once drawn.
  static bool emblemDrawn = false;
  // The flag is kept once for the process and not per pixel ratio: a call with a second ratio
  // draws the three marks anew but not the emblem.
  if (!emblemDrawn) {
    SarvelCircleLogo logo(kEmblemSize, std::nullopt, kEmblemBorder);
    QPixmap picture(logo.size() * dpr);
    picture.setDevicePixelRatio(dpr);
    // The picture itself is thrown away; rendering the logo once is what makes it draw its own.
    logo.render(&picture);
    emblemDrawn = true;
    return false;
  }
  return true;
}

// One measured value is enough for a text, and missing ones count as zero: 300 tokens in, 50 out
// and no time give "0.0s · 350 tok". Tokens in and out are added together. The empty result tells
// buildAssistant() to leave out the clock and the figures.
QString AgentMessageBubble::metadataText(const AgentMessage &m) {
  const int in = m.inputTokens.value_or(0), out = m.outputTokens.value_or(0), ms = m.latencyMs.value_or(0);
  if (in <= 0 && out <= 0 && ms < 1) return {};
  return QString::number(ms / 1000.0, 'f', 1) + QStringLiteral("s · ") + QString::number(in + out) + QStringLiteral(" tok");
}

// A tool not listed is shown by its raw name, so a new tool still appears in the row before it has
// a label here.
QString AgentMessageBubble::humanizeToolName(const QString &name) {
  if (name == QLatin1String("list_recent_records")) return QCoreApplication::translate("AgentMessageBubble", "Lista rekordów");
  if (name == QLatin1String("search_records")) return QCoreApplication::translate("AgentMessageBubble", "Wyszukiwanie");
  if (name == QLatin1String("get_parish_stats")) return QCoreApplication::translate("AgentMessageBubble", "Statystyki");
  if (name == QLatin1String("get_dashboard_summary")) return QCoreApplication::translate("AgentMessageBubble", "Podsumowanie");
  return name;
}

AgentMessageBubble::AgentMessageBubble(const AgentMessage &message, AgentBubbleCallbacks callbacks, QWidget *parent)
    : QFrame(parent), callbacks_(std::move(callbacks)) {
  setObjectName(QStringLiteral("agentMessage_") + message.id);
  setProperty("role", roleName(message.role));
  const QString sheet = styleSheet();
  // The same sheet on the parent already reaches this widget, and setting it again would have it
  // parsed once more. Without a parent, or under one with another sheet, the bubble has to carry
  // it.
  if (!parent || parent->styleSheet() != sheet) setStyleSheet(sheet);
  // Made before the builders run: both fetch it back through layout() and cast it without a check.
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(4, 3, 4, 3);
  row->setSpacing(8);
  // Only the user's role is drawn at the right. Any other role is built like an answer.
  if (message.role == AgentMessageRole::user) buildUser(message);
  else buildAssistant(message);
}

void AgentMessageBubble::buildUser(const AgentMessage &m) {
  auto *row = static_cast<QHBoxLayout *>(layout());
  // The stretch comes first and takes the spare width, which pushes the bubble and the avatar to
  // the right edge.
  row->addStretch(1);
  auto *bubble = new QFrame(this);
  bubble->setObjectName(QStringLiteral("agentUserBubble"));
  auto *col = new QVBoxLayout(bubble);
  col->setContentsMargins(12, 8, 12, 6);
  auto *text = new QLabel(m.content, bubble);  // the user's own words take no mark-up
  text->setObjectName(QStringLiteral("agentBubbleText"));
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  // Only a mark for enterEvent(), which switches the selection on for the labels that carry it.
  text->setProperty(kSelectable, true);
  col->addWidget(text);
  auto *time = new QLabel(timeText(m), bubble);
  time->setObjectName(QStringLiteral("agentMessageTime"));
  time->setAlignment(Qt::AlignRight);
  col->addWidget(time);
  bubble_ = bubble;
  row->addWidget(bubble, 0, Qt::AlignTop);
  auto *avatar = new QLabel(this);
  avatar->setPixmap(glyphPixmap(kMarks[0].first, kMarks[0].second, devicePixelRatioF()));
  avatar->setFixedSize(24, 24);
  avatar->setAlignment(Qt::AlignCenter);
  avatar->setObjectName(QStringLiteral("agentUserAvatar"));
  row->addWidget(avatar, 0, Qt::AlignTop);
}

QWidget *AgentMessageBubble::formattedText(const QString &content) {
  auto *text = new AgentMarkupView(content, this);
  text->setObjectName(QStringLiteral("agentBubbleText"));
  text->setSelectable(true);
  return text;
}

// Shows what a writing action would store and, while it is still proposed, the buttons to accept
// or refuse it. The entries are read from the action's parameters by the reader for its type; its
// error text takes the place of the list and keeps "save" off. The card does not change its own
// state: accepting or refusing calls out, and a rebuilt card shows the outcome.
QWidget *AgentMessageBubble::proposalCard(const AgentMessage &m, const AgentAction &a) {
  auto *card = new QFrame(this);
  card->setObjectName(QStringLiteral("agentProposal_") + a.id);
  // The style sheet's frame rules match on this property, so it is set before the card is first
  // shown; a property changed after that would need the style applied anew.
  card->setProperty("proposalState", a.state == AgentActionState::executed   ? QStringLiteral("executed")
                                     : a.state == AgentActionState::rejected ? QStringLiteral("rejected")
                                                                             : QStringLiteral("proposed"));
  auto *col = new QVBoxLayout(card);
  col->setContentsMargins(10, 8, 10, 8);
  col->setSpacing(4);
  // This label is read as rich text because of its bold tags, so the label from the answer is
  // escaped; a "<" in it would otherwise be taken for a tag.
  auto *title = new QLabel(QStringLiteral("<b>") + a.label.toHtmlEscaped() + QStringLiteral("</b>"), card);
  title->setWordWrap(true);
  col->addWidget(title);
  // Missing parameters become an empty object, so the readers need no case of their own for them.
  const Json params = a.params.value_or(Json::object());
  QStringList lines;
  QString problem;
  if (a.type == QLatin1String("create_intentions")) {
    const auto p = readIntentionProposal(params, platform::system::nowUtc().toLocalTime());
    problem = p.error;
    // All six texts go into a single arg() call, which fills the places in one pass. A description
    // containing "%5" therefore stays as written; chained calls would put a later value into it.
    for (const auto &e : p.entries)
      lines << QStringLiteral("%1, %2 · %3 · %4 · %5 · %6")
                   .arg(e.date.date().toString(QStringLiteral("dd.MM.yyyy")), e.time, e.description, e.orderedBy,
                        moneyText(e.amount), e.isPaid ? QCoreApplication::translate("AgentMessageBubble", "opłacona") : QCoreApplication::translate("AgentMessageBubble", "nieopłacona"));
  } else if (a.type == QLatin1String("create_offering")) {
    const auto p = readOfferingProposal(params);
    problem = p.error;
    for (const auto &e : p.entries)
      lines << QStringLiteral("%1 · %2 · %3").arg(e.description, moneyText(e.amount), e.donor.value_or(QStringLiteral("—")));
  } else if (a.type == QLatin1String("create_newsletter")) {
    const auto p = readNewsletterProposal(params);
    problem = p.error;
    for (const auto &e : p.entries) lines << QCoreApplication::translate("AgentMessageBubble", "Biuletyn: %1 · temat: %2").arg(e.title, e.subject);
  } else {
    // The last branch takes every other writing type, not just tasks by name. A new type needs a
    // branch of its own above, or its parameters are read as a task's.
    const auto p = readTaskProposal(params);
    problem = p.error;
    for (const auto &t : p.entries) lines << QStringLiteral("%1 · %2").arg(t.title, priorityLabel(t.priority));
  }
  auto *list = new QLabel(card);
  list->setObjectName(QStringLiteral("agentProposalEntries"));
  list->setWordWrap(true);
  list->setTextFormat(Qt::PlainText);
  // Either the entries or the problem, never both: a proposal with a problem does not list the
  // entries that were read.
  list->setText(problem.isEmpty() ? lines.join(QLatin1Char('\n')) : QStringLiteral("⚠️ ") + problem);
  QFont small = list->font();
  small.setPointSizeF(9);
  list->setFont(small);
  col->addWidget(list);
  auto *buttons = new QHBoxLayout();
  buttons->addStretch(1);
  if (a.state == AgentActionState::proposed) {
    // The note takes its own line so that both buttons keep their room in a narrow panel.
    auto *note = new QLabel(QCoreApplication::translate("AgentMessageBubble", "Przygotowano do zapisu"), card);
    note->setObjectName(QStringLiteral("agentProposalNote"));
    note->setWordWrap(true);
    col->addWidget(note);
    auto *reject = new QPushButton(QCoreApplication::translate("AgentMessageBubble", "Odrzuć"), card);
    reject->setObjectName(QStringLiteral("agentProposalReject"));
    auto *save = new QPushButton(QCoreApplication::translate("AgentMessageBubble", "Zapisz"), card);
    save->setObjectName(QStringLiteral("agentProposalSave"));
    // Without an isRunning callback the action counts as idle. While it runs both buttons are off,
    // so a card rebuilt in the meantime cannot start it a second time.
    const bool busy = callbacks_.isRunning && callbacks_.isRunning(m.id, a.id);
    save->setEnabled(problem.isEmpty() && !busy);
    reject->setEnabled(!busy);
    // The ids and callbacks are copied because the message and the action are references that need
    // not outlive the building, while the click comes later. With the card as context the
    // connections end when it is deleted.
    const QString messageId = m.id, actionId = a.id;
    auto confirm = callbacks_.onConfirm;
    auto decline = callbacks_.onReject;
    connect(save, &QPushButton::clicked, card, [save, reject, confirm, messageId, actionId] {
      // One tap runs it; the button stays off until the outcome rebuilds the card.
      save->setEnabled(false);
      reject->setEnabled(false);
      if (confirm) confirm(messageId, actionId);
    });
    connect(reject, &QPushButton::clicked, card, [decline, messageId, actionId] {
      if (decline) decline(messageId, actionId);
    });
    buttons->addWidget(reject);
    buttons->addWidget(save);
  } else {
    // A settled proposal shows its outcome as a disabled button with nothing connected to it.
    // Being executed is the first text, and the state left over is the refusal.
    auto *done = new QPushButton(a.state == AgentActionState::executed ? QCoreApplication::translate("AgentMessageBubble", "✓ Zapisano")
                                                                       : QCoreApplication::translate("AgentMessageBubble", "Odrzucono"),
                                 card);
    done->setObjectName(QStringLiteral("agentProposalDone"));
    done->setEnabled(false);
    buttons->addWidget(done);
  }
  col->addLayout(buttons);
  return card;
}

// Carries out a chip's click by the action's type; an unknown type does nothing, and so does a
// callback that was not given. Writing actions do not come here, as actionChips() makes cards of
// them.
void AgentMessageBubble::tapAction(const AgentMessage &m, const AgentAction &a) {
  if (a.type == QLatin1String("navigate")) {
    // Only the register pages an answer may open; anything else does nothing.
    if (a.target && isAllowedNavigationTarget(*a.target) && callbacks_.onNavigate) callbacks_.onNavigate(*a.target);
  } else if (a.type == QLatin1String("copy")) {
    // Copies the message's content as received, mark-up included, and not the chip's label.
    QGuiApplication::clipboard()->setText(m.content);
    SarvelToast::info(this, QCoreApplication::translate("AgentMessageBubble", "Skopiowano treść do schowka"), 2000);
  } else if (a.type == QLatin1String("dialog")) {
    if (a.target == QStringLiteral("tasks") && callbacks_.onOpenTasks) callbacks_.onOpenTasks();
  } else if (a.type == QLatin1String("prompt")) {
    // The parameters may have any shape, so each level is tested before it is read: an object,
    // holding "prompt", which is a string. A number under "prompt" is skipped instead of failing
    // in the conversion.
    if (a.params && a.params->is_object()) {
      const auto it = a.params->find("prompt");
      if (it != a.params->end() && it->is_string() && callbacks_.onPrompt) callbacks_.onPrompt(it->get<QString>());
    }
  }
}

// Keeps the actions in the message's order. Neighbouring chips share one flowing box, and a
// proposal card ends it: chip, chip, proposal, chip becomes a box of two, a card and a second box
// of one.
QWidget *AgentMessageBubble::actionChips(const AgentMessage &m) {
  auto *box = new QWidget(this);
  box->setObjectName(QStringLiteral("agentActions"));
  auto *col = new QVBoxLayout(box);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(5);
  FlowLayout *chips = nullptr;
  for (const AgentAction &a : m.actions) {
    if (a.isWriting()) {
      col->addWidget(proposalCard(m, a));
      // Forgetting the box makes the next chip open a new one below the card; without this it
      // would join the chips above it.
      chips = nullptr;
      continue;
    }
    if (!chips) {
      auto *chipBox = new QWidget(box);
      chipBox->setObjectName(QStringLiteral("agentActionChips"));
      chips = new FlowLayout(chipBox, 5, 5, Qt::AlignLeft);
      col->addWidget(chipBox);
    }
    // One line per chip; a label longer than the bubble ends in an ellipsis.
    auto *chip = new ElidedToolButton(box);
    chip->setObjectName(QStringLiteral("agentAction_") + a.id);
    chip->setProperty("actionType", a.type);
    chip->setProperty("agentChip", true);
    chip->setText(iconGlyph(a) + QLatin1Char(' ') + a.label);
    chip->setToolButtonStyle(Qt::ToolButtonTextOnly);
    chip->setCursor(Qt::PointingHandCursor);
    // The click can come long after the message passed in is gone, so the lambda holds its own
    // copies of the message and the action.
    const AgentMessage message = m;
    connect(chip, &QToolButton::clicked, this, [this, message, a] { tapAction(message, a); });
    // The full label, for when the chip has had to cut it.
    chip->setToolTip(a.label);
    chips->addWidget(chip);
  }
  return box;
}

// Stacks the optional parts over the text and its metadata row: reasoning, tool calls, text,
// actions. Parts with nothing to show are not made at all, so they leave no gap in the column.
void AgentMessageBubble::buildAssistant(const AgentMessage &m) {
  auto *row = static_cast<QHBoxLayout *>(layout());
  row->addWidget(new SarvelCircleLogo(kEmblemSize, std::nullopt, kEmblemBorder, this), 0, Qt::AlignTop);
  auto *bubble = new QFrame(this);
  bubble_ = bubble;
  bubble->setObjectName(QStringLiteral("agentAssistantBubble"));
  auto *col = new QVBoxLayout(bubble);
  col->setContentsMargins(12, 8, 12, 6);
  col->setSpacing(4);
  if (m.reasoning && !m.reasoning->trimmed().isEmpty()) {
    auto *toggle = new ElidedToolButton(bubble);
    toggle->setObjectName(QStringLiteral("agentReasoningToggle"));
    toggle->setText(QCoreApplication::translate("AgentMessageBubble", "📖 Podstawa kanoniczna i analiza ▾"));
    toggle->setAutoRaise(true);
    auto *reasoning = new QLabel(*m.reasoning, bubble);
    reasoning->setObjectName(QStringLiteral("agentReasoningText"));
    reasoning->setWordWrap(true);
    reasoning->setTextFormat(Qt::PlainText);
    QFont mono(QStringLiteral("monospace"));
    mono.setPointSize(8);
    reasoning->setFont(mono);
    // Starts folded, in step with the downward arrow the button was given.
    reasoning->hide();
    connect(toggle, &QToolButton::clicked, bubble, [toggle, reasoning] {
      // The visibility is changed first and read again for the arrow, so the two cannot drift
      // apart.
      reasoning->setVisible(!reasoning->isVisible());
      toggle->setText(reasoning->isVisible() ? QCoreApplication::translate("AgentMessageBubble", "📖 Podstawa kanoniczna i analiza ▴")
                                             : QCoreApplication::translate("AgentMessageBubble", "📖 Podstawa kanoniczna i analiza ▾"));
    });
    col->addWidget(toggle);
    col->addWidget(reasoning);
  }
  if (!m.toolCalls.empty()) {
    QStringList names;
    for (const auto &c : m.toolCalls) names << QStringLiteral("🔍 ") + humanizeToolName(c.name);
    auto *tools = new QLabel(names.join(QStringLiteral("   ")), bubble);
    tools->setObjectName(QStringLiteral("agentToolCalls"));
    tools->setWordWrap(true);
    col->addWidget(tools);
  }
  col->addWidget(formattedText(m.content));
  if (!m.actions.empty()) col->addWidget(actionChips(m));
  auto *meta = new QHBoxLayout();
  const QString measured = metadataText(m);
  if (!measured.isEmpty()) {
    auto *clock = new QLabel(bubble);
    clock->setPixmap(glyphPixmap(kMarks[1].first, kMarks[1].second, devicePixelRatioF()));
    meta->addWidget(clock);
    auto *figures = new QLabel(measured, bubble);
    figures->setObjectName(QStringLiteral("agentMetadata"));
    figures->setWordWrap(true);
    meta->addWidget(figures, 1);
  } else {
    meta->addStretch(1);
  }
  auto *copy = new QToolButton(bubble);
  copy->setObjectName(QStringLiteral("agentCopyMessage"));
  copy->setIcon(QIcon(glyphPixmap(kMarks[2].first, kMarks[2].second, devicePixelRatioF())));
  copy->setIconSize(QSize(12, 12));
  copy->setText(QCoreApplication::translate("AgentMessageBubble", "Kopiuj"));
  copy->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  copy->setAutoRaise(true);
  // The lambda needs just the text, so it copies that and not the whole message. The text is
  // copied with its mark-up, unlike a selection made in the bubble.
  const QString content = m.content;
  connect(copy, &QToolButton::clicked, this, [this, content] {
    QGuiApplication::clipboard()->setText(content);
    SarvelToast::info(this, QCoreApplication::translate("AgentMessageBubble", "Skopiowano treść wiadomości"), 2000);
  });
  meta->addWidget(copy);
  auto *time = new QLabel(timeText(m), bubble);
  time->setObjectName(QStringLiteral("agentMessageTime"));
  meta->addWidget(time);
  col->addLayout(meta);
  // The stretch gives the bubble the row's width, up to the maximum that fitToWindow() sets.
  row->addWidget(bubble, 1);
  row->addStretch(0);
}

void AgentMessageBubble::fitToWindow() {
  if (!bubble_) return;
  // A bubble takes at most 82 % of the application window; the row it sits
  // in bounds it further. A dialog counts by the window it was opened over.
  const QWidget *host = window();
  // The bubble is its own window while it has no parent. Measuring by itself would tie its limit
  // to its own width, so nothing is set until it sits in a window.
  if (host == this) return;
  if (const auto *dialog = qobject_cast<const QDialog *>(host); dialog && dialog->parentWidget())
    host = dialog->parentWidget()->window();
  // A window 1000 wide allows 820. The lower bound keeps the limit at one pixel for a window that
  // has no width yet.
  const int limit = std::max(1, int(host->width() * 0.82));
  // This runs at each resize, and a new maximum sets the layout going again, so it is touched only
  // when the number differs.
  if (bubble_->maximumWidth() != limit) bubble_->setMaximumWidth(limit);
}

void AgentMessageBubble::resizeEvent(QResizeEvent *event) {
  QFrame::resizeEvent(event);
  fitToWindow();
}

void AgentMessageBubble::enterEvent(QEnterEvent *event) {
  QFrame::enterEvent(event);
  // Once is enough: the labels are all made in the constructor, and selection stays on after the
  // pointer has left. In an answer the loop finds no marked label.
  if (selectable_) return;
  selectable_ = true;
  for (QLabel *l : findChildren<QLabel *>())
    if (l->property(kSelectable).toBool()) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// The window may have been another one, or none, when the bubble was made, and showing it need not
// bring a resize, so the limit is reckoned here as well.
void AgentMessageBubble::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  fitToWindow();
}

}  // namespace sarvel
