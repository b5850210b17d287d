/*
 * Shows the marketing hub as a title, a strip of three tab buttons and a stack holding their
 * bodies. The constructor builds everything once; after that, refresh follows the hub state for
 * labels and counts, and relayout follows the width. The generator tab is the one body rebuilt in
 * place: it holds either the idea input or the chat and preview pair, as the state's
 * isWorkspaceOpen says. workspaceOpen_ remembers which of the two was last asked for, so a state
 * change that leaves it alone does not rebuild the tab.
 */
#include "features/marketing/presentation/pages/marketing_hub_page.h"

#include <QBoxLayout>
#include <cmath>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/layout/responsive.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "features/marketing/presentation/widgets/marketing_ai_chat_panel.h"
#include "features/marketing/presentation/widgets/marketing_campaigns_tab.h"
#include "features/marketing/presentation/widgets/marketing_canva_preview.h"
#include "features/marketing/presentation/widgets/marketing_subscribers_tab.h"
#include "features/marketing/presentation/widgets/marketing_ui.h"
#include "features/marketing/presentation/widgets/newsletter_hero_input_view.h"
#include "features/marketing/presentation/widgets/newsletter_templates_dialog.h"
#include <QCoreApplication>
#include "l10n/catalogues.h"

namespace sarvel {

namespace mu = marketing_ui;
using Lhe = LiquidHoverExpandButton;

// Looks the text up in the catalogue of the given language code, then fills in the count: 12 gives
// "Odbiorcy (12)" in Polish.
QString MarketingHubPage::mktTab1(const QString &code, int count) {
  return catalogueOf(code).translate("MarketingHubPage", "Odbiorcy (%1)").arg(count);
}

QString MarketingHubPage::mktTab2(const QString &code, int count) {
  return catalogueOf(code).translate("MarketingHubPage", "Historia & Zbiórki (%1)").arg(count);
}

// Keeps a pointer to the container for later rebuilds, so the container must outlive the page.
MarketingHubPage::MarketingHubPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { refresh(); }), container_(&container) {
  setObjectName(QStringLiteral("marketingHubPage"));
  setAttribute(Qt::WA_StyledBackground, true);
  // The id selector limits the background to the page itself; a plain rule would pass to the child
  // widgets.
  setStyleSheet(QStringLiteral("#marketingHubPage{background:#F7F8FA;}"));
  auto *outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  body_ = new QWidget;
  outer->addWidget(body_);
  auto *col = new QVBoxLayout(body_);
  col->setSpacing(12);

  title_ = mu::text(QCoreApplication::translate("MarketingHubPage", "Newslettery"), 20, 800);
  title_->setObjectName(QStringLiteral("marketingTitle"));
  col->addWidget(title_);
  subtitle_ = mu::text(QCoreApplication::translate("MarketingHubPage", "Twórz biuletyny, zbiórki celowe i wysyłaj wiadomości do parafian"),
                       10.5, 400, mu::muted());
  subtitle_->setObjectName(QStringLiteral("marketingSubtitle"));
  // An explicit minimum overrides the label's own minimum in the layout; the long sentence then
  // cannot hold a narrow window open.
  subtitle_->setMinimumWidth(40);
  col->addWidget(subtitle_);

  auto *strip = new QWidget;
  strip->setObjectName(QStringLiteral("marketingTabStrip"));
  strip->setAttribute(Qt::WA_StyledBackground, true);
  strip->setStyleSheet(QStringLiteral("#marketingTabStrip{background:#E9EDF2;border-radius:14px;}"));
  auto *sl = new QHBoxLayout(strip);
  sl->setContentsMargins(4, 4, 4, 4);
  sl->setSpacing(4);
  // The button index is also the page index in the stack below, so the buttons and the addWidget
  // calls must stay in one order.
  for (int i = 0; i < 3; ++i) {
    tabs_[i] = new QPushButton;
    tabs_[i]->setObjectName(QStringLiteral("marketingTab%1").arg(i));
    tabs_[i]->setCursor(Qt::PointingHandCursor);
    tabs_[i]->setMinimumHeight(36);
    connect(tabs_[i], &QPushButton::clicked, this, [this, i] { selectTab(i); });
    sl->addWidget(tabs_[i], 1);
  }
  col->addWidget(strip);

  auto *stackHost = new QWidget;
  stack_ = new QStackedLayout(stackHost);
  generator_ = new QWidget;
  // Installed by its parent argument; buildGeneratorTab casts the layout back to QVBoxLayout, so
  // the type must stay.
  new QVBoxLayout(generator_);
  generator_->layout()->setContentsMargins(0, 0, 0, 0);
  stack_->addWidget(generator_);
  stack_->addWidget(new MarketingSubscribersTab(container));
  stack_->addWidget(new MarketingCampaignsTab(container));
  col->addWidget(stackHost, 1);

  // Read before the first build, so that refresh finds no difference and does not queue a second
  // one.
  workspaceOpen_ = ref_.read(marketingHubProvider).isWorkspaceOpen;
  buildGeneratorTab();
  refresh();
  // buildGeneratorTab ends with relayout in the workspace case but not for the idea input, so the
  // margins are set here.
  relayout();
}

void MarketingHubPage::selectTab(int index) {
  // Out-of-range values are pulled in: -1 selects tab 0 and 5 selects tab 2.
  selectedTab_ = std::clamp(index, 0, 2);
  stack_->setCurrentIndex(selectedTab_);
  refresh();
}

void MarketingHubPage::buildGeneratorTab() {
  auto *layout = static_cast<QVBoxLayout *>(generator_->layout());
  mu::clearLayout(layout);
  // These pointed into the layout just cleared. relayout tests workspaceLayout_, which must be
  // null while the idea input is shown.
  hero_ = workspace_ = chat_ = preview_ = nullptr;
  workspaceLayout_ = nullptr;
  if (!workspaceOpen_) {
    hero_ = new NewsletterHeroInputView(*container_);
    layout->addWidget(hero_);
    return;
  }
  auto *toolbar = new QHBoxLayout;
  platform::state::ProviderContainer *c = container_;
  auto *back = new Lhe(WidgetIcon::undo, QCoreApplication::translate("MarketingHubPage", "Nowy pomysł"),
                       [c] { c->notifier(marketingHubProvider).returnToHero(); },
                       Lhe::Options{.tooltip = QCoreApplication::translate("MarketingHubPage", "Wróć do ekranu głównego newslettera")});
  back->setObjectName(QStringLiteral("newIdeaButton"));
  toolbar->addWidget(back);
  QPointer<MarketingHubPage> self(this);
  auto *templates = new Lhe(AppIcon::menuBook, QCoreApplication::translate("MarketingHubPage", "Baza newsletterów"),
                            [self, c] {
                              if (!self) return;
                              // The dialog may outlast the page or the container. self covers the
                              // page when the button is pressed; the weak pointer lets the chosen
                              // template be dropped if the container has gone by then.
                              std::weak_ptr<bool> alive = c->lifetime();
                              showNewsletterTemplatesDialog(self, [c, alive](const MarketingTemplate &t) {
                                if (!alive.expired()) c->notifier(marketingHubProvider).startDraftFromTemplate(t);
                              });
                            },
                            Lhe::Options{.tooltip = QCoreApplication::translate("MarketingHubPage", "Otwórz bazę gotowych newsletterów parafialnych")});
  templates->setObjectName(QStringLiteral("templatesButton"));
  toolbar->addWidget(templates);
  toolbar->addStretch();
  auto *studio = mu::text(QStringLiteral("✦ ") + QCoreApplication::translate("MarketingHubPage", "Studio Newslettera Sarvel"),
                          9, 700, mu::primary());
  studio->setStyleSheet(QStringLiteral("color:%1;background:#E6EDF6;border-radius:11px;padding:4px 10px;").arg(mu::primary().name()));
  toolbar->addWidget(studio);
  layout->addLayout(toolbar);
  workspace_ = new QWidget;
  workspaceLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, workspace_);
  workspaceLayout_->setContentsMargins(0, 0, 0, 0);
  chat_ = new MarketingAiChatPanel(*container_);
  preview_ = new MarketingCanvaPreview(*container_);
  workspaceLayout_->addWidget(chat_, 44);
  workspaceLayout_->addWidget(preview_, 56);
  layout->addWidget(workspace_, 1);
  // The new layout has no wide or narrow arrangement yet, and no resize event need follow.
  relayout();
}

void MarketingHubPage::relayout() {
  const double width = screenWidth(this);
  const QMarginsF pad = responsivePagePadding(width);
  body_->layout()->setContentsMargins(static_cast<int>(pad.left()), static_cast<int>(pad.top()), static_cast<int>(pad.right()),
                                      static_cast<int>(pad.bottom()));
  const double limit = maxContentWidth(width);
  // An infinite limit means no cap; converting infinity to int would be undefined.
  body_->setMaximumWidth(std::isinf(limit) ? QWIDGETSIZE_MAX : static_cast<int>(limit));
  subtitle_->setVisible(!isMobile(width));
  if (workspaceLayout_) {
    const bool wide = isDesktop(width);
    workspaceLayout_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    workspaceLayout_->setSpacing(wide ? 14 : 8);
    // Item 0 is the chat, item 1 the preview: 44 to 56 side by side, equal shares when stacked.
    workspaceLayout_->setStretch(0, wide ? 44 : 1);
    workspaceLayout_->setStretch(1, wide ? 56 : 1);
  }
}

void MarketingHubPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  relayout();
}

void MarketingHubPage::refresh() {
  const MarketingHubState s = ref_.watch(marketingHubProvider);
  const QString code = mu::lang();
  const QString labels[3] = {QStringLiteral("✎  ") + QCoreApplication::translate("MarketingHubPage", "Biuletyn & Generator"),
                             QStringLiteral("👥  ") + mktTab1(code, static_cast<int>(s.subscribers.size())),
                             QStringLiteral("🕘  ") + mktTab2(code, static_cast<int>(s.sentCampaigns.size()))};
  for (int i = 0; i < 3; ++i) {
    // A button reads "&" as its shortcut mark: doubled, it shows as written.
    tabs_[i]->setText(QString(labels[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
    tabs_[i]->setStyleSheet(i == selectedTab_
                                ? QStringLiteral("QPushButton{background:white;color:%1;border:none;border-radius:11px;font-weight:800;padding:6px;}")
                                      .arg(mu::primary().name())
                                : QStringLiteral("QPushButton{background:transparent;color:#4A5568;border:none;border-radius:11px;padding:6px;}"));
  }
  if (s.isWorkspaceOpen != workspaceOpen_) {
    // Recorded before queuing, so another refresh in the meantime queues nothing new. The rebuild
    // waits for the event loop because the change can come from a click on the back button, which
    // sits in the layout being cleared.
    workspaceOpen_ = s.isWorkspaceOpen;
    QMetaObject::invokeMethod(this, [this] { buildGeneratorTab(); }, Qt::QueuedConnection);
  }
}

}  // namespace sarvel
