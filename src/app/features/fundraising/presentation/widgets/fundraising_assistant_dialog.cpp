/*
 * Runs a modal dialog that turns a purpose, a title, a goal and a tone into a proposed
 * announcement and description, and hands the accepted result to a callback. open puts the dialog
 * on a route; show does the same and waits until that route has ended. compose checks the input,
 * holds busy_ during a short timed wait and then fills proposal_, and showProposal makes the
 * result area and the footer follow that value. Applying passes on a copy and closes, while the
 * cross and the cancel button close without calling the callback.
 */
#include "features/fundraising/presentation/widgets/fundraising_assistant_dialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config/product_hosts.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/theme/app_theme.h"
#include "core/widgets/layout/glass_container.h"
#include "core/widgets/feedback/sarvel_toast.h"

namespace sarvel {

namespace {

// QColor::name() gives no opacity, so the channels are written out: (16, 185, 129) at 0.12 becomes
// "rgba(16,185,129,0.12)".
QString assistantRgba(const QColor &c, double opacity) {
  return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(opacity);
}

// Wrapping lets a long translation grow downwards instead of forcing the dialog wider.
QLabel *assistantCaption(const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

QLineEdit *assistantField(const char *name, const QString &text, const QString &placeholder, QWidget *parent) {
  auto *field = new QLineEdit(text, parent);
  field->setObjectName(QLatin1String(name));
  field->setPlaceholderText(placeholder);
  return field;
}

}  // namespace

// Both the callback and the route may be empty, as each is tested before use; without a route,
// close only stops the timer. The labels get their language here once, whereas compose reads the
// current language again.
FundraisingAssistantDialog::FundraisingAssistantDialog(std::optional<double> goal, const QString &purpose,
                                                       const QString &title, OnApply onApply, ModalRoute *route,
                                                       QWidget *parent)
    : QFrame(parent), onApply_(std::move(onApply)), route_(route) {
  setObjectName(QLatin1StringView("fundraisingAssistantDialog"));
  const AssistantLanguage lang = currentAssistantLanguage();
  const auto text = [lang](AssistantText t) { return assistantText(t, lang); };
  const ColorScheme &scheme = currentTheme().scheme;
  setMaximumSize(750, 700);
  // The selector names this one object because QLabel is itself a QFrame: a bare QFrame rule would
  // draw the border and background around the labels and inner frames as well.
  setStyleSheet(QStringLiteral("QFrame#fundraisingAssistantDialog { background: %1; border: 1px solid %2; "
                               "border-radius: 18px; }")
                    .arg(currentTheme().dialogBackground.name(), assistantRgba(scheme.primary, 0.3)));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto *header = new QFrame(this);
  header->setObjectName(QLatin1StringView("assistantHeader"));
  // Rounded corners in a style sheet do not clip child widgets, so the header repeats the dialog's
  // radius of 18 at the top and the footer does so at the bottom. Change all three together.
  header->setStyleSheet(QStringLiteral("QFrame#assistantHeader { background: %1; border-top-left-radius: 18px; "
                                       "border-top-right-radius: 18px; }")
                            .arg(assistantRgba(scheme.primary, 0.12)));
  auto *headerRow = new QHBoxLayout(header);
  headerRow->setContentsMargins(20, 14, 12, 14);
  headerRow->addWidget(new SarvelCircleLogo(36, std::nullopt, 1.2, header));
  auto *editIcon = new QLabel(header);
  editIcon->setPixmap(UiIcon(WidgetIcon::edit).pixmap(20, scheme.onPrimary));
  editIcon->setFixedSize(36, 36);
  editIcon->setAlignment(Qt::AlignCenter);
  editIcon->setStyleSheet(QStringLiteral("background: %1; border-radius: 18px;").arg(scheme.primary.name()));
  headerRow->addWidget(editIcon);
  auto *titles = new QVBoxLayout;
  auto *heading = new QLabel(text(AssistantText::title), header);
  heading->setObjectName(QLatin1StringView("assistantTitle"));
  heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15pt;"));
  auto *subtitle = new QLabel(text(AssistantText::subtitle), header);
  subtitle->setWordWrap(true);
  titles->addWidget(heading);
  titles->addWidget(subtitle);
  headerRow->addLayout(titles, 1);
  auto *closeButton = new QToolButton(header);
  closeButton->setObjectName(QLatin1StringView("assistantClose"));
  closeButton->setIcon(UiIcon(AppIcon::close).icon(18, scheme.onSurface));
  closeButton->setAutoRaise(true);
  connect(closeButton, &QToolButton::clicked, this, [this] { close(); });
  headerRow->addWidget(closeButton, 0, Qt::AlignTop);
  layout->addWidget(header);

  // Only the body scrolls; the header and the footer lie outside this area and stay in view.
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *body = new QWidget;
  auto *column = new QVBoxLayout(body);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(12);
  auto *heading1 = new QLabel(text(AssistantText::heading1), body);
  heading1->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(scheme.primary.name()));
  column->addWidget(heading1);
  column->addWidget(assistantCaption(text(AssistantText::purposeLabel), body));
  purpose_ = assistantField("assistantPurpose", purpose, text(AssistantText::purposeHint), body);
  purpose_->addAction(UiIcon(AppIcon::volunteerActivism).icon(16, scheme.primary), QLineEdit::LeadingPosition);
  column->addWidget(purpose_);
  auto *pair = new QHBoxLayout;
  auto *titleColumn = new QVBoxLayout;
  titleColumn->addWidget(assistantCaption(text(AssistantText::titleLabel), body));
  title_ = assistantField("assistantTitleField", title, QString(), body);
  titleColumn->addWidget(title_);
  auto *goalColumn = new QVBoxLayout;
  goalColumn->addWidget(assistantCaption(text(AssistantText::goalLabel), body));
  // Only a positive goal is filled in: 5000.0 gives "5000", while a missing goal or 0 leaves the
  // field empty.
  goal_ = assistantField("assistantGoal", goal && *goal > 0 ? QString::number(*goal, 'f', 0) : QString(), QString(),
                         body);
  // This is a hint for on-screen keyboards and does not restrict what is typed. The field's raw
  // text goes to the composer.
  goal_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  goalColumn->addWidget(goal_);
  pair->addLayout(titleColumn, 1);
  pair->addLayout(goalColumn, 1);
  column->addLayout(pair);
  column->addWidget(assistantCaption(text(AssistantText::toneLabel), body));
  tone_ = new QComboBox(body);
  tone_->setObjectName(QLatin1StringView("assistantTone"));
  // The translated label is what the user sees, and the key is stored as item data. compose reads
  // the key, so the chosen tone does not depend on the language.
  for (const QString &key : assistantToneKeys())
    tone_->addItem(UiIcon(AppIcon::supportAgent).icon(16, scheme.primary), assistantToneLabel(key, lang), key);
  column->addWidget(tone_);
  compose_ = new LiquidHoverExpandButton(
      WidgetIcon::edit, text(AssistantText::composeIdle),
      [this] {
        // The button is not disabled during the wait, only relabelled, so further clicks are
        // stopped by busy_.
        if (!busy_) compose();
      },
      LiquidHoverExpandButton::Options{std::nullopt, std::nullopt, std::nullopt, true, true, std::nullopt}, body);
  compose_->setObjectName(QLatin1StringView("assistantCompose"));
  column->addWidget(compose_, 0, Qt::AlignLeft);

  // Everything that appears after composing sits in this one widget, so a single call shows or
  // hides it.
  proposalArea_ = new QWidget(body);
  proposalArea_->setObjectName(QLatin1StringView("assistantProposal"));
  auto *proposalColumn = new QVBoxLayout(proposalArea_);
  proposalColumn->setContentsMargins(0, 0, 0, 0);
  auto *divider = new QFrame(proposalArea_);
  divider->setFrameShape(QFrame::HLine);
  proposalColumn->addWidget(divider);
  auto *heading2 = new QLabel(text(AssistantText::heading2), proposalArea_);
  heading2->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(scheme.primary.name()));
  proposalColumn->addWidget(heading2);

  auto *announcementPanel = new QWidget;
  auto *announcementColumn = new QVBoxLayout(announcementPanel);
  auto *announcementRow = new QHBoxLayout;
  auto *megaphone = new QLabel(announcementPanel);
  megaphone->setPixmap(UiIcon(AppIcon::markEmailRead).pixmap(20, QColor(0xF5, 0x9E, 0x0B)));
  announcementRow->addWidget(megaphone);
  auto *announcementHeading = new QLabel(text(AssistantText::announcementHeading), announcementPanel);
  announcementHeading->setStyleSheet(QStringLiteral("font-weight: bold;"));
  announcementRow->addWidget(announcementHeading, 1);
  auto *copy = new QToolButton(announcementPanel);
  copy->setObjectName(QLatin1StringView("assistantCopy"));
  copy->setIcon(UiIcon(WidgetIcon::copy).icon(18, scheme.primary));
  copy->setToolTip(text(AssistantText::copyTooltip));
  copy->setAutoRaise(true);
  connect(copy, &QToolButton::clicked, this, [this, lang] {
    // The area with this button is visible only when there is a proposal; the test keeps the
    // dereference below valid regardless.
    if (!proposal_) return;
    if (auto *clipboard = QGuiApplication::clipboard()) clipboard->setText(proposal_->announcementScript);
    SarvelToast::success(this, assistantText(AssistantText::copied, lang));
  });
  announcementRow->addWidget(copy);
  announcementColumn->addLayout(announcementRow);
  announcement_ = new QLabel(announcementPanel);
  announcement_->setObjectName(QLatin1StringView("assistantAnnouncement"));
  announcement_->setWordWrap(true);
  // The composer receives what the user typed, so its output is shown as plain text and not read
  // as markup.
  announcement_->setTextFormat(Qt::PlainText);
  announcement_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  announcementColumn->addWidget(announcement_);
  proposalColumn->addWidget(new GlassContainer(announcementPanel, 14, 0, 0.6, QMargins(8, 8, 8, 8), QMargins()));

  auto *descriptionPanel = new QWidget;
  auto *descriptionColumn = new QVBoxLayout(descriptionPanel);
  auto *descriptionHeading = new QLabel(text(AssistantText::descriptionHeading), descriptionPanel);
  descriptionHeading->setStyleSheet(QStringLiteral("font-weight: bold;"));
  descriptionColumn->addWidget(descriptionHeading);
  description_ = new QLabel(descriptionPanel);
  description_->setObjectName(QLatin1StringView("assistantDescription"));
  description_->setWordWrap(true);
  description_->setTextFormat(Qt::PlainText);
  description_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  description_->setStyleSheet(QStringLiteral("font-size: 9pt;"));
  descriptionColumn->addWidget(description_);
  proposalColumn->addWidget(new GlassContainer(descriptionPanel, 14, 0, 0.6, QMargins(8, 8, 8, 8), QMargins()));
  column->addWidget(proposalArea_);
  column->addStretch();
  scroll->setWidget(body);
  layout->addWidget(scroll, 1);

  // Cancel sits in the footer too, so it appears only together with a proposal. Until then the
  // cross in the header is the dialog's own way out.
  footer_ = new QFrame(this);
  footer_->setObjectName(QLatin1StringView("assistantFooter"));
  footer_->setStyleSheet(QStringLiteral("QFrame#assistantFooter { background: %1; border-bottom-left-radius: 18px; "
                                        "border-bottom-right-radius: 18px; }")
                             .arg(assistantRgba(scheme.surfaceContainerHighest, 0.5)));
  auto *footerRow = new QHBoxLayout(footer_);
  footerRow->setContentsMargins(20, 10, 20, 10);
  footerRow->addStretch();
  auto *cancel = new QPushButton(text(AssistantText::cancel), footer_);
  cancel->setObjectName(QLatin1StringView("assistantCancel"));
  cancel->setFlat(true);
  connect(cancel, &QPushButton::clicked, this, [this] { close(); });
  footerRow->addWidget(cancel);
  auto *apply = new LiquidHoverExpandButton(
      WidgetIcon::check, text(AssistantText::apply),
      [this] {
        if (!proposal_) return;
        // The callback gets a copy that does not depend on proposal_. It runs before close, so the
        // values are handed over before a caller waiting in show continues.
        const FundraisingProposal chosen = *proposal_;
        if (onApply_) onApply_(chosen);
        close();
      },
      LiquidHoverExpandButton::Options{std::nullopt, std::nullopt, std::nullopt, true, true, std::nullopt}, footer_);
  apply->setObjectName(QLatin1StringView("assistantApply"));
  footerRow->addWidget(apply);
  layout->addWidget(footer_);
  // This must come last, since it uses the result area, the footer and both text labels. With no
  // proposal yet, it hides the first two.
  showProposal();
}

// The arguments are copied into the builder, so it does not depend on the caller's references, and
// the route reaches the dialog through the builder's parameter.
ModalRoute *FundraisingAssistantDialog::open(QWidget *context, std::optional<double> goal, const QString &purpose,
                                             const QString &title, OnApply onApply) {
  return openPremiumDialog(
      context,
      [goal, purpose, title, onApply](ModalRoute *route) -> QWidget * {
        return new FundraisingAssistantDialog(goal, purpose, title, onApply, route);
      },
      QStringLiteral("fundraisingAssistant"));
}

// The strings are taken by value so that the coroutine owns them. The task carries no result: it
// ends the same way after applying and after cancelling, and only onApply tells the two apart.
QCoro::Task<> FundraisingAssistantDialog::show(QWidget *context, std::optional<double> goal, QString purpose,
                                               QString title, OnApply onApply) {
  ModalRoute *route = open(context, goal, purpose, title, std::move(onApply));
  RouteOutcomeAwaiter closed{route->outcome()};
  co_await closed;
}

void FundraisingAssistantDialog::compose() {
  if (busy_) return;
  const AssistantLanguage lang = currentAssistantLanguage();
  // Only the purpose is required; an empty title or goal goes to the composer as it is. Trimming
  // serves this test alone, so a purpose of spaces is refused, but an accepted one is passed on
  // untrimmed.
  if (purpose_->text().trimmed().isEmpty()) {
    SarvelToast::warning(this, assistantText(AssistantText::emptyPurpose, lang));
    return;
  }
  // Set only after the check has passed, so a refused attempt leaves the button ready for the next
  // one.
  busy_ = true;
  compose_->setLabel(assistantText(AssistantText::composeBusy, lang));
  // The timer goes with the dialog: one closed during the wait composes nothing.
  wait_.startSingleShot(kComposeDelayMs, [this] {
    // The dialog can still exist while its route is closing. busy_ then stays set, which also
    // blocks another start on a dialog that is going away.
    if (route_ && route_->isClosing()) return;
    const AssistantLanguage now = currentAssistantLanguage();
    // The fields are read when the timer fires and not at the click, so a tone changed during the
    // wait is the one used. A new result replaces the earlier proposal.
    proposal_ = composeFundraisingProposal(now, purpose_->text(), title_->text(), goal_->text(),
                                           tone_->currentData().toString(), productWebHost());
    busy_ = false;
    compose_->setLabel(assistantText(AssistantText::composeIdle, now));
    showProposal();
  });
}

// Has to be called after proposal_ changes, since nothing else links the widgets to it. The
// visibility is set before the early return, so the empty state is handled as well.
void FundraisingAssistantDialog::showProposal() {
  proposalArea_->setVisible(proposal_.has_value());
  footer_->setVisible(proposal_.has_value());
  if (!proposal_) return;
  announcement_->setText(proposal_->announcementScript);
  description_->setText(proposal_->description);
}

// Hides QWidget::close for calls within this class, so the buttons end the dialog through its
// route. The timer is stopped first, so that no proposal is composed while the route is closing.
void FundraisingAssistantDialog::close() {
  wait_.stop();
  if (route_) route_->pop();
}

}  // namespace sarvel
