/*
 * Shows the parish's campaigns as cards under two summary figures and starts the creation and
 * detail views. The constructor builds the fixed frame with three stacked views, and refresh()
 * then fills it from the campaign provider. refresh() rebuilds the cards after a finished load,
 * layoutCards() places them in one or two columns, and fitContent() sets the height of the visible
 * view. A campaign from the wizard is stored by a detached task that can outlive the page; it then
 * invalidates the provider so that the list is loaded again.
 */
#include "features/fundraising/presentation/pages/fundraising_campaigns_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/error/exceptions.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/theme/app_theme.h"
#include "core/widgets/layout/glass_container.h"
#include "core/widgets/layout/responsive.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/fundraising/data/repositories/fundraising_repository_impl.h"
#include "features/fundraising/presentation/pages/fundraising_detail_page.h"
#include "features/fundraising/presentation/providers/fundraising_providers.h"
#include "features/fundraising/presentation/widgets/fundraising_wizard_dialog.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// The same fixed height for each card keeps the grid rows even, whatever the length of the texts.
// Five cards in two columns need 3 * 240 + 2 * 16 = 752 pixels.
constexpr int kCampaignCardHeight = 240;
constexpr int kCampaignGap = 16;

// Rounds to whole units for display, so 1249.6 reads "1250"; the stored amount is untouched.
QString campaignWhole(double amount) { return QString::number(amount, 'f', 0); }

void campaignsNotice(QWidget *context, const QString &message, SarvelToastType type) {
  SarvelToast::show(context, message, type, std::nullopt, {}, SarvelToast::kLongMs);
}

// The caller makes the value label and keeps its pointer to change the text later. Adding it to
// the column makes it a child of the panel, which then deletes it.
QWidget *statPanel(const QString &label, QLabel *value) {
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  auto *caption = new QLabel(label);
  caption->setWordWrap(true);
  // Narrow windows shrink the two panels rather than scroll sideways.
  value->setWordWrap(true);
  caption->setStyleSheet(QStringLiteral("color: %1;").arg(currentTheme().scheme.onSurfaceVariant.name()));
  column->addWidget(caption);
  column->addWidget(value);
  return new GlassContainer(content, 16, 0, 0.7, QMargins(16, 14, 16, 14), QMargins());
}

// The object name tells the two creation buttons apart, one in the title bar and one in the empty
// view.
LiquidHoverExpandButton *createButton(const QString &label, const char *name, std::function<void()> onPressed) {
  auto *button = new LiquidHoverExpandButton(
      WidgetIcon::add, label, std::move(onPressed),
      LiquidHoverExpandButton::Options{std::nullopt, std::nullopt, std::nullopt, true, true, std::nullopt});
  button->setObjectName(QLatin1String(name));
  return button;
}

}  // namespace

FundraisingCampaignsPage::FundraisingCampaignsPage(ProviderContainer &container, QWidget *parent, PushDetail pushDetail)
    : QWidget(parent), container_(container), pushDetail_(std::move(pushDetail)) {
  setObjectName(QLatin1StringView("FundraisingCampaignsPage"));
  const ColorScheme &scheme = currentTheme().scheme;
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // With the bar off, the body has to fit the width of the view, which is why the longer labels
  // here wrap.
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto *body = new QWidget;
  auto *column = new QVBoxLayout(body);
  column->setContentsMargins(24, 16, 24, 24);
  column->setSpacing(16);

  auto *bar = new QHBoxLayout;
  auto *title = new QLabel(QCoreApplication::translate("FundraisingCampaignsPage", "Zbiórki parafialne"));
  title->setWordWrap(true);
  title->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
  bar->addWidget(title, 1);
  // parishId() runs at the click, not now, so the wizard gets the parish that is active at that
  // moment.
  bar->addWidget(createButton(QCoreApplication::translate("FundraisingCampaignsPage", "Nowa zbiórka"), "newCampaignButton", [this] { openWizard(parishId()); }));
  column->addLayout(bar);

  auto *stats = new QHBoxLayout;
  stats->setSpacing(16);
  // These starting figures stay until the first load has ended, because refresh() leaves them
  // alone while loading.
  activeCount_ = new QLabel(QStringLiteral("0"));
  activeCount_->setObjectName(QLatin1StringView("activeCampaignsCount"));
  activeCount_->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: %1;").arg(scheme.primary.name()));
  collectedSum_ = new QLabel(QStringLiteral("0 PLN"));
  collectedSum_->setObjectName(QLatin1StringView("campaignsCollectedSum"));
  collectedSum_->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: #10B981;"));
  stats->addWidget(statPanel(QCoreApplication::translate("FundraisingCampaignsPage", "Aktywne zbiórki"), activeCount_), 1);
  stats->addWidget(statPanel(QCoreApplication::translate("FundraisingCampaignsPage", "Łącznie zebrano (PLN)"), collectedSum_), 1);
  column->addLayout(stats);

  auto *heading = new QLabel(QCoreApplication::translate("FundraisingCampaignsPage", "Wszystkie Zbiórki i Inwestycje"));
  heading->setWordWrap(true);
  heading->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
  column->addWidget(heading);

  // The order in which views are added fixes their index, on which refresh() relies: 0 loading, 1
  // empty, 2 grid.
  content_ = new QStackedWidget;
  content_->setObjectName(QLatin1StringView("campaignsContent"));
  auto *loading = new QProgressBar;
  loading->setObjectName(QLatin1StringView("campaignsLoading"));
  // An empty range turns the bar into a busy indicator, as the length of the load is not known.
  loading->setRange(0, 0);
  loading->setTextVisible(false);
  loading->setMaximumWidth(200);
  auto *loadingBox = new QWidget;
  auto *loadingLayout = new QVBoxLayout(loadingBox);
  loadingLayout->addWidget(loading, 0, Qt::AlignHCenter | Qt::AlignTop);
  content_->addWidget(loadingBox);

  auto *empty = new QWidget;
  empty->setObjectName(QLatin1StringView("campaignsEmpty"));
  auto *emptyColumn = new QVBoxLayout(empty);
  emptyColumn->setSpacing(10);
  auto *emptyIcon = new QLabel;
  emptyIcon->setPixmap(UiIcon(AppIcon::volunteerActivism).pixmap(56, scheme.primary));
  emptyColumn->addWidget(emptyIcon, 0, Qt::AlignHCenter);
  auto *emptyTitle = new QLabel(QCoreApplication::translate("FundraisingCampaignsPage", "Brak aktywnych zbiórek parafialnych."));
  emptyTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
  emptyColumn->addWidget(emptyTitle, 0, Qt::AlignHCenter);
  auto *emptyText =
      new QLabel(QCoreApplication::translate("FundraisingCampaignsPage", "Utwórz pierwszą celową zbiórkę parafialną, aby wierni mogli składać ofiary online."));
  emptyText->setAlignment(Qt::AlignCenter);
  emptyText->setWordWrap(true);
  emptyText->setStyleSheet(QStringLiteral("color: grey;"));
  emptyColumn->addWidget(emptyText);
  emptyColumn->addWidget(createButton(QCoreApplication::translate("FundraisingCampaignsPage", "Utwórz zbiórkę"), "createFirstCampaignButton",
                                      [this] { openWizard(parishId()); }),
                         0, Qt::AlignHCenter);
  emptyColumn->addStretch();
  content_->addWidget(empty);

  grid_ = new QWidget;
  grid_->setObjectName(QLatin1StringView("campaignsGrid"));
  gridLayout_ = new QGridLayout(grid_);
  gridLayout_->setContentsMargins(0, 0, 0, 0);
  gridLayout_->setSpacing(kCampaignGap);
  content_->addWidget(grid_);
  column->addWidget(content_);
  column->addStretch();
  scroll->setWidget(body);
  outer->addWidget(scroll);

  // Comes after the widgets are built, since refresh() writes to the labels, the stack and the
  // grid. The direct call that follows fills the page the first time and sets up the watches.
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [this] { refresh(); });
  refresh();
}

// Defined here, where widget_ref.h is included: destroying a std::unique_ptr member needs the
// complete type.
FundraisingCampaignsPage::~FundraisingCampaignsPage() = default;

// Turns "no active parish" into an empty string, which openWizard() refuses with a notice.
QString FundraisingCampaignsPage::parishId() const {
  return container_.read(activeParishIdProvider).value_or(QString());
}

void FundraisingCampaignsPage::refresh() {
  ref_->watch(activeParishIdProvider);
  const auto campaigns = ref_->watch(parishCampaignsProvider);
  const bool loading = campaigns.isLoading();
  // During a reload the figures keep the list last shown.
  if (!loading) {
    // A load that ended without a value counts as an empty list: the figures go to 0 and the empty
    // view appears.
    shown_ = campaigns.hasValue() ? campaigns.requireValue() : std::vector<FundraisingCampaign>{};
    int active = 0;
    double collected = 0;
    for (const auto &c : shown_) {
      // The count takes active campaigns only, while the sum takes those of every status. One
      // active campaign with 300 and one of another status with 200 give "1" and "500 PLN".
      if (c.status == CampaignStatus::active) ++active;
      collected += c.currentAmount;
    }
    activeCount_->setText(QString::number(active));
    collectedSum_->setText(campaignWhole(collected) + QStringLiteral(" PLN"));

    // Deleting a card also takes it out of the grid layout. It happens at once, not through
    // deleteLater(), so the click handler of a card's button must not lead back here while it is
    // running.
    for (QWidget *card : cards_) delete card;
    cards_.clear();
    for (const auto &c : shown_) {
      auto *content = new QWidget;
      auto *cardColumn = new QVBoxLayout(content);
      auto *titleRow = new QHBoxLayout;
      auto *church = new QLabel;
      const QColor primary = currentTheme().scheme.primary;
      church->setPixmap(UiIcon(AppIcon::church).pixmap(20, primary));
      church->setFixedSize(36, 36);
      church->setAlignment(Qt::AlignCenter);
      church->setStyleSheet(QStringLiteral("background: rgba(%1,%2,%3,0.12); border-radius: 10px;")
                                .arg(primary.red())
                                .arg(primary.green())
                                .arg(primary.blue()));
      titleRow->addWidget(church, 0, Qt::AlignTop);
      auto *cardTitle = new QLabel;
      cardTitle->setObjectName(QLatin1StringView("campaignCardTitle"));
      // Plain text keeps QLabel from rendering markup that a title may contain; by default it
      // guesses the format from the text. The description below gets the same setting.
      cardTitle->setTextFormat(Qt::PlainText);
      cardTitle->setWordWrap(true);
      cardTitle->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
      // Room for two lines and a small margin: a line spacing of 20 pixels gives 46. A longer
      // title is cut, so it cannot push the amounts out of the fixed card height.
      cardTitle->setMaximumHeight(cardTitle->fontMetrics().lineSpacing() * 2 + 6);
      cardTitle->setText(c.title);
      titleRow->addWidget(cardTitle, 1);
      cardColumn->addLayout(titleRow);
      auto *description = new QLabel(c.description.value_or(QString()));
      description->setObjectName(QLatin1StringView("campaignCardDescription"));
      description->setTextFormat(Qt::PlainText);
      description->setWordWrap(true);
      description->setStyleSheet(QStringLiteral("font-size: 9pt;"));
      description->setMaximumHeight(description->fontMetrics().lineSpacing() * 2 + 4);
      cardColumn->addWidget(description);
      cardColumn->addStretch();
      auto *amounts = new QHBoxLayout;
      // Left in QLabel's automatic format so that the bold tags take effect; only formatted
      // numbers are put into the text.
      auto *amount = new QLabel(QCoreApplication::translate("FundraisingCampaignsPage", "<b>%1</b> PLN z <b>%2</b> PLN")
                                    .arg(campaignWhole(c.currentAmount), campaignWhole(c.goalAmount)));
      amount->setObjectName(QLatin1StringView("campaignCardAmounts"));
      amounts->addWidget(amount, 1);
      auto *percent = new QLabel(campaignProgressPercentText(c) + QStringLiteral("%"));
      percent->setObjectName(QLatin1StringView("campaignCardPercent"));
      percent->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(primary.name()));
      amounts->addWidget(percent);
      cardColumn->addLayout(amounts);
      auto *bar = new QProgressBar;
      bar->setObjectName(QLatin1StringView("campaignCardProgress"));
      bar->setRange(0, 1000);
      // The share is shown in steps of a tenth of a percent, so 0.256 becomes 256. QProgressBar
      // ignores a value outside its range, so the share has to lie between 0 and 1.
      bar->setValue(int(std::lround(campaignProgress(c) * 1000)));
      bar->setTextVisible(false);
      bar->setFixedHeight(10);
      bar->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 5px; background: rgba(%1,%2,%3,0.15); }"
                                        "QProgressBar::chunk { border-radius: 5px; background: %4; }")
                             .arg(primary.red())
                             .arg(primary.green())
                             .arg(primary.blue())
                             .arg(primary.name()));
      cardColumn->addWidget(bar);
      auto *details = new QPushButton(UiIcon(WidgetIcon::eye).icon(16, primary), QCoreApplication::translate("FundraisingCampaignsPage", "Szczegóły i kod WWW"));
      details->setObjectName(QLatin1StringView("campaignDetailsButton"));
      details->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 10px; padding: 6px; }")
                                 .arg(primary.name()));
      // The button needs a copy of its own: c refers into shown_, which the next finished load
      // replaces.
      const FundraisingCampaign shownCampaign = c;
      connect(details, &QPushButton::clicked, this, [this, shownCampaign] { openDetails(shownCampaign); });
      cardColumn->addWidget(details);
      auto *card = new GlassContainer(content, 18, 0, 0.7, QMargins(16, 14, 16, 14), QMargins());
      card->setObjectName(QLatin1StringView("campaignCard"));
      card->setFixedHeight(kCampaignCardHeight);
      cards_.push_back(card);
    }
    // Forces layoutCards() to place the new cards. With the old number left in, an unchanged
    // column count would make it return early and the cards would never enter the grid.
    columns_ = 0;
    layoutCards();
  }
  // While a reload runs, the loading view covers the grid, but the old cards and shown_ are kept.
  content_->setCurrentIndex(loading ? 0 : (shown_.empty() ? 1 : 2));
  // Needed even after layoutCards(), which measured the view that was visible before the switch
  // above.
  fitContent();
}

// The page scrolls as a whole: the shown part takes its full height.
void FundraisingCampaignsPage::fitContent() {
  // A stacked widget asks for the size of its largest view, so without a fixed height a short view
  // would leave blank space to scroll through. Activating the layout first brings the size hints
  // up to date with the cards just added or moved.
  QWidget *shown = content_->currentWidget();
  if (shown->layout()) shown->layout()->activate();
  content_->setFixedHeight(std::max(shown->sizeHint().height(), shown->minimumSizeHint().height()));
}

void FundraisingCampaignsPage::layoutCards() {
  const int columns = isDesktop(this) ? 2 : 1;
  // Most of the work is skipped while the window keeps its column count, as resizeEvent() calls
  // this on each change of size.
  if (columns == columns_) return;
  columns_ = columns;
  // The cards leave their old cells first, since adding a widget again would otherwise leave a
  // second entry for it in the layout.
  for (QWidget *card : cards_) gridLayout_->removeWidget(card);
  // QGridLayout does not drop a column once it has been used. After a change from two columns to
  // one, the second would keep its stretch and take half of the width.
  for (int c = 0; c < gridLayout_->columnCount(); ++c) gridLayout_->setColumnStretch(c, 0);
  for (std::size_t i = 0; i < cards_.size(); ++i)
  {
    // Fills row by row: with two columns, card 4 goes to row 2, column 0.
    gridLayout_->addWidget(cards_[i], int(i) / columns, int(i) % columns);
    // A layout reserves no room for a hidden widget, so the cards must be shown before
    // fitContent() measures the grid.
    cards_[i]->show();
  }
  for (int c = 0; c < columns; ++c) gridLayout_->setColumnStretch(c, 1);
  fitContent();
}

void FundraisingCampaignsPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  layoutCards();
}

// Returns the route of the opened wizard, or nullptr when there is no parish to create a campaign
// for.
ModalRoute *FundraisingCampaignsPage::openWizard(const QString &parishId) {
  if (parishId.isEmpty()) {
    campaignsNotice(this, QCoreApplication::translate("FundraisingCampaignsPage", "Najpierw wybierz lub skonfiguruj parafię."), SarvelToastType::error);
    return nullptr;
  }
  // The QPointer turns null when the page is destroyed, and the task checks it before each notice.
  // The container is held by a plain pointer and must therefore outlive the task.
  QPointer<FundraisingCampaignsPage> self(this);
  ProviderContainer *container = &container_;
  // The wizard hands the campaign over and closes; storing it goes on even
  // when the page is left meanwhile.
  auto created = [self, container](const FundraisingCampaign &campaign) {
    // The lambda captures nothing and takes its data as parameters, because a coroutine copies
    // parameters into its frame. Captures would live in the temporary lambda object, which is gone
    // once this statement ends while the task may still be waiting.
    platform::state::detach([](QPointer<FundraisingCampaignsPage> self, ProviderContainer *container,
                               FundraisingCampaign campaign) -> QCoro::Task<> {
      // A failure, also of reading the repository, is caught here rather than through attempt().
      std::optional<FundraisingCampaign> stored;
      std::exception_ptr error;
      try {
        // Read only when the wizard hands over a campaign, not when it opens.
        auto repository = container->read(fundraisingRepositoryProvider);
        auto creating = repository->createCampaign(campaign);
        stored = co_await creating;
      } catch (...) {
        error = std::current_exception();
      }
      // A failed creation ends here without invalidating the provider, so the list stays as it
      // was.
      if (error) {
        if (self)
          campaignsNotice(self, QCoreApplication::translate("FundraisingCampaignsPage", "Błąd zapisu zbiórki w bazie: %1").arg(describeError(error)),
                          SarvelToastType::error);
        co_return;
      }
      // Stands before the check of the page, so the list is marked as outdated even when this page
      // is gone and a later one shows it. A campaign with a provisional id takes this path too.
      container->invalidate(parishCampaignsProvider);
      if (!self) co_return;
      // "Published" only when the back end took it; a campaign kept on this
      // device says so.
      if (isProvisionalCampaignId(stored.value().id))
        campaignsNotice(self,
                        QCoreApplication::translate("FundraisingCampaignsPage", "Zbiórka zapisana na tym komputerze. Zostanie opublikowana po połączeniu z serwerem."),
                        SarvelToastType::warning);
      else
        campaignsNotice(self, QCoreApplication::translate("FundraisingCampaignsPage", "Pomyślnie utworzono i opublikowano nową zbiórkę celową!"),
                        SarvelToastType::success);
    }(self, container, campaign));
  };
  return FundraisingWizardDialog::open(this, parishId, created);
}

// The detail page is created without a parent and handed either to the callback or to the router.
// With a callback, backRequested is not connected here, so going back is up to whoever supplied
// it.
void FundraisingCampaignsPage::openDetails(const FundraisingCampaign &campaign) {
  auto *detail = new FundraisingDetailPage(campaign);
  if (pushDetail_) {
    pushDetail_(detail);
    return;
  }
  const auto router = container_.read(routerProvider);
  QPointer<platform::router::Router> guard(router.get());
  // The connection is bound to the detail page and does not use this one, so going back works even
  // after the campaign page was destroyed. The guard covers a router that is gone by then.
  connect(detail, &FundraisingDetailPage::backRequested, detail, [guard] {
    if (guard) guard->pop();
  });
  router->pushPage(detail, QStringLiteral("fundraisingDetail"));
}

}  // namespace sarvel
