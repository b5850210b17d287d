/*
 * Shows the community's prayer requests as cards under a parish line and a heading with their
 * number, and posts new ones through a dialog. The constructor builds the fixed frame once and
 * leaves the changing texts and the list empty; rebuild() fills them from the providers. The page
 * keeps no list of requests of its own: a click on a card's chip or a submitted dialog goes to the
 * notifier of communityPrayerNotifierProvider, and a change of that provider comes back through a
 * subscription that redraws the list. The back button shares goBackFromPortalPage() with the
 * readings page.
 */
#include "features/parishioner/presentation/pages/community_prayer_wall_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/layout/outlined_card.h"
#include "core/theme/app_theme.h"
#include "core/composition/shell_hooks.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/parishioner/presentation/pages/daily_readings_page.h"
#include "features/parishioner/presentation/providers/community_prayer_notifier.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

QFrame *wallCard(QWidget *parent, const QString &name) { return outlinedCard(parent, name); }

// Starts from the label's own font and changes only the weight, so family and size stay those of
// the widget.
QLabel *bold(const QString &text, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

CommunityPrayerWallPage::CommunityPrayerWallPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("CommunityPrayerWallPage"));
  // Opened over the portal's home, which stays in the page stack: the page paints its whole area.
  setAutoFillBackground(true);
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto *bar = new QHBoxLayout;
  bar->setContentsMargins(12, 8, 12, 0);
  auto *back = new QToolButton(this);
  back->setObjectName(QStringLiteral("prayerWallBack"));
  back->setText(QStringLiteral("←"));
  back->setAutoRaise(true);
  connect(back, &QToolButton::clicked, this, [this] { goBackFromPortalPage(container_); });
  bar->addWidget(back);
  auto *title = bold(QCoreApplication::translate("CommunityPrayerWallPage", "Ściana Modlitwy Wspólnoty"), this);
  title->setStyleSheet(QStringLiteral("font-size: 18px;"));
  bar->addWidget(title, 1);
  LiquidHoverExpandButton::Options look;
  look.isPrimary = true;
  look.alwaysExpanded = true;
  auto *add = new LiquidHoverExpandButton(WidgetIcon::add, QCoreApplication::translate("CommunityPrayerWallPage", "Dodaj intencję"), [this] { openAddDialog(); }, look, this);
  add->setObjectName(QStringLiteral("addPrayerButton"));
  bar->addWidget(add);
  column->addLayout(bar);

  auto *scroll = new QScrollArea(this);
  // Lets the body follow the viewport's width. Without it the body would keep its own size and the
  // wrapped labels would not adapt to the window.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *body = new QWidget(scroll);
  auto *v = new QVBoxLayout(body);
  v->setContentsMargins(16, 16, 16, 16);
  v->setSpacing(12);
  auto *header = wallCard(body, QStringLiteral("prayerWallHeader"));
  auto *h = new QVBoxLayout(header);
  // Created empty: rebuild() writes the parish name, and does so again when the visited parish
  // changes.
  parishLine_ = bold(QString(), header);
  parishLine_->setObjectName(QStringLiteral("prayerWallParish"));
  h->addWidget(parishLine_);
  auto *quote = new QLabel(QCoreApplication::translate("CommunityPrayerWallPage", "„Gdzie dwóch lub trzech gromadzi się w Moje imię, tam jestem pośród nich” (Mt 18, 20). "
                                          "Zgłaszaj własne intencje i wspieraj modlitwą innych parafian."),
                           header);
  quote->setWordWrap(true);
  h->addWidget(quote);
  v->addWidget(header);
  heading_ = bold(QString(), body);
  heading_->setObjectName(QStringLiteral("prayerWallHeading"));
  v->addWidget(heading_);
  // A nested layout without a widget of its own. It has to be added to the body's layout before
  // rebuild() runs, because rebuild() asks it for its parent widget and makes the cards children
  // of that.
  list_ = new QVBoxLayout;
  list_->setSpacing(10);
  v->addLayout(list_);
  v->addStretch(1);
  scroll->setWidget(body);
  column->addWidget(scroll, 1);

  // The callbacks hold a QPointer, not this. It turns null when the page is destroyed, so a
  // notification that arrives later does nothing.
  QPointer<CommunityPrayerWallPage> self(this);
  wallSub_ = container_.listen(communityPrayerNotifierProvider, [self](const auto &, const auto &) {
    if (self) self->rebuild();
  });
  parishSub_ = container_.listen(activeVisitedParishProvider, [self](const auto &, const auto &) {
    if (self) self->rebuild();
  });
  // Comes last, since it writes to parishLine_, heading_ and list_, which must all exist by now.
  rebuild();
}

// Redraws everything that depends on the providers: the parish line, the number in the heading and
// the whole list. Nothing is updated in place, so one call is enough after any change, whichever
// of the two subscriptions reports it.
void CommunityPrayerWallPage::rebuild() {
  const auto parish = container_.read(activeVisitedParishProvider);
  // The text is cut to 560 pixels with an ellipsis at its end. The measure fits the drawn text
  // because the label already has its bold font here. The name is put into the sentence before
  // cutting, so the limit covers the whole line.
  parishLine_->setText(parishLine_->fontMetrics().elidedText(QCoreApplication::translate("CommunityPrayerWallPage", "Wspólnota modlitewna: %1").arg(parish.name),
                                                             Qt::ElideRight, 560));
  const std::vector<CommunityPrayerRequest> wall = container_.read(communityPrayerNotifierProvider);
  heading_->setText(QCoreApplication::translate("CommunityPrayerWallPage", "Aktualne intencje parafian (%1)").arg(wall.size()));
  // The old cards go first; otherwise every notification would append the whole wall again below
  // the cards already there. An empty wall leaves the list empty and the heading at 0.
  clearLayoutNow(list_);
  QWidget *host = list_->parentWidget();
  const QColor primary = currentTheme().scheme.primary;
  const QLocale shownIn;  // the interface's language: its month names
  for (const CommunityPrayerRequest &r : wall) {
    auto *c = wallCard(host, QStringLiteral("prayerRequestCard"));
    // The cards all carry the same object name, so the request's id is kept as a property to tell
    // them apart.
    c->setProperty("requestId", r.id);
    auto *cv = new QVBoxLayout(c);
    auto *top = new QHBoxLayout;
    auto *who = new QLabel(r.isAnonymous ? QStringLiteral("○") : QStringLiteral("●"), c);
    top->addWidget(who);
    // An anonymous request is stored with the Polish word; it is shown in the interface's language.
    top->addWidget(bold(r.isAnonymous ? QCoreApplication::translate("CommunityPrayerWallPage", "Anonimowo") : r.authorName, c));
    top->addWidget(new QLabel(QStringLiteral("• ") + shownIn.toString(r.createdAt, QStringLiteral("d MMMM, HH:mm")), c), 1);
    auto *chip = new QToolButton(c);
    chip->setObjectName(QStringLiteral("prayChip"));
    // The heart and the wording follow hasPrayed, while the number is the request's own count.
    // With 5 prayers the chip ends in 5 in both states.
    chip->setText((r.hasPrayed ? QCoreApplication::translate("CommunityPrayerWallPage", "♥ Modlę się  %1") : QCoreApplication::translate("CommunityPrayerWallPage", "♡ Pomódl się  %1"))
                      .arg(r.prayerCount));
    chip->setStyleSheet(r.hasPrayed ? QStringLiteral("QToolButton { color: %1; background: %2; border: 1px solid %1; border-radius: 10px; padding: 3px 10px; }")
                                          .arg(cssColor(primary), cssColor(withOpacity(primary, 0.12)))
                                    : QStringLiteral("QToolButton { border: 1px solid %1; border-radius: 10px; padding: 3px 10px; }")
                                          .arg(cssColor(withOpacity(currentTheme().scheme.outline, 0.5))));
    // Copied because r refers into the local vector, which is gone once rebuild() returns, long
    // before a click. The handler needs only this id and the container, and any change it causes
    // reaches the page through wallSub_.
    const QString id = r.id;
    ProviderContainer *container = &container_;
    connect(chip, &QToolButton::clicked, this, [container, id] { container->notifier(communityPrayerNotifierProvider).prayForRequest(id); });
    top->addWidget(chip);
    cv->addLayout(top);
    auto *content = new QLabel(r.content, c);
    content->setWordWrap(true);
    content->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cv->addWidget(content);
    list_->addWidget(c);
  }
}

// Opens the form for a new request. The builder passed to openPremiumDialog() receives the route,
// which both buttons use to close the dialog. The form's fields are local to the builder and
// captured by the submit handler, so the page holds no pointer to them.
void CommunityPrayerWallPage::openAddDialog() {
  QPointer<CommunityPrayerWallPage> self(this);
  openPremiumDialog(
      this,
      [self](ModalRoute *route) -> QWidget * {
        // Created without a parent, because the dialog it belongs to is only made at the end of
        // the builder and receives it through the params.
        auto *content = new QWidget;
        auto *v = new QVBoxLayout(content);
        v->setContentsMargins(0, 0, 0, 0);
        auto *about = new QLabel(QCoreApplication::translate("CommunityPrayerWallPage", "Twoja intencja pojawi się na ścianie modlitwy i inni parafianie będą mogli "
                                                "wspierać Cię swoją modlitwą."),
                                 content);
        about->setWordWrap(true);
        v->addWidget(about);
        v->addWidget(new QLabel(QCoreApplication::translate("CommunityPrayerWallPage", "Treść intencji modlitewnej"), content));
        auto *text = new QPlainTextEdit(content);
        text->setObjectName(QStringLiteral("prayerContentField"));
        text->setPlaceholderText(QCoreApplication::translate("CommunityPrayerWallPage", "Wpisz treść prośby lub dziękczynienia..."));
        // Three lines of text plus 16 pixels: with a line spacing of 17 the field is 67 pixels
        // high. Longer text scrolls inside it.
        text->setFixedHeight(text->fontMetrics().lineSpacing() * 3 + 16);
        v->addWidget(text);
        auto *anonymous = new QCheckBox(QCoreApplication::translate("CommunityPrayerWallPage", "Zgłoś intencję anonimowo"), content);
        anonymous->setObjectName(QStringLiteral("prayerAnonymousBox"));
        v->addWidget(anonymous);
        auto *nameBox = new QWidget(content);
        auto *nv = new QVBoxLayout(nameBox);
        nv->setContentsMargins(0, 0, 0, 0);
        nv->addWidget(new QLabel(QCoreApplication::translate("CommunityPrayerWallPage", "Twoje imię"), nameBox));
        auto *name = new QLineEdit(nameBox);
        name->setObjectName(QStringLiteral("prayerNameField"));
        name->setPlaceholderText(QCoreApplication::translate("CommunityPrayerWallPage", "Na przykład: Anna, Tomasz"));
        nv->addWidget(name);
        v->addWidget(nameBox);
        // Only the visibility changes. The field keeps what was typed, so clearing the tick brings
        // the name back.
        QObject::connect(anonymous, &QCheckBox::toggled, nameBox, [nameBox](bool on) { nameBox->setVisible(!on); });

        auto *cancel = new LiquidHoverExpandButton(WidgetIcon::cancel, QCoreApplication::translate("CommunityPrayerWallPage", "Anuluj"), [route] { route->pop(); });
        cancel->setObjectName(QStringLiteral("cancelPrayerButton"));
        LiquidHoverExpandButton::Options look;
        look.isPrimary = true;
        look.alwaysExpanded = true;
        auto *submit = new LiquidHoverExpandButton(
            WidgetIcon::check, QCoreApplication::translate("CommunityPrayerWallPage", "Dodaj intencję"),
            [self, route, text, name, anonymous] {
              // Text made only of spaces or line breaks trims to nothing; the click then has no
              // effect and the dialog stays open. The same happens when the page is gone, as the
              // notifier is reached through it.
              const QString body = text->toPlainText().trimmed();
              if (!self || body.isEmpty()) return;
              // The fields are read before the route is popped, while the form is still open.
              self->container_.notifier(communityPrayerNotifierProvider)
                  .addPrayerRequest(name->text().trimmed(), body, anonymous->isChecked());
              route->pop();
              // Stored before the toast hook is looked at, so lastNotice() has the text even when
              // no hook is set.
              self->lastNotice_ = QCoreApplication::translate("CommunityPrayerWallPage", "Intencja została dodana do modlitwy wspólnoty.");
              if (const auto &toast = shellHooks().showToast) toast(ToastKind::success, self->lastNotice_, 4000);
            },
            look);
        submit->setObjectName(QStringLiteral("submitPrayerButton"));

        AppDialog::Params params;
        params.title = QCoreApplication::translate("CommunityPrayerWallPage", "Intencja modlitewna");
        params.subtitle = QCoreApplication::translate("CommunityPrayerWallPage", "Wspólna modlitwa parafian na ścianie próśb");
        params.icon = WidgetIcon::sparkle;
        params.content = content;
        params.actions = std::vector<QWidget *>{cancel, submit};
        params.width = 500;
        auto *dialog = new AppDialog(std::move(params));
        dialog->setObjectName(QStringLiteral("prayerAddDialog"));
        return dialog;
      },
      QStringLiteral("prayerAddDialog"));
}

}  // namespace sarvel
