/*
 * Builds a scrolling tab from the hub state: fundraiser cards with goal, progress and shortcode on
 * top, then the history of sent campaigns with their rates. The constructor lays out the scroll
 * area once, and refresh() empties and refills the column inside it from a fresh copy of the
 * state, so nothing built there outlives the next refresh. User actions go to
 * marketingHubProvider's notifier, and the outcome is drawn by a later refresh(). Callbacks that
 * can run after the tab is gone hold it through a QPointer, and those that need a campaign hold
 * their own copy.
 */
#include "features/marketing/presentation/widgets/marketing_campaigns_tab.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/lists/list_states.h"
#include "core/widgets/dialogs/modal_route.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "features/marketing/presentation/widgets/marketing_ui.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include "l10n/catalogues.h"

namespace sarvel {

namespace mu = marketing_ui;
using Lhe = LiquidHoverExpandButton;

namespace {

// Rounds half up to whole units: 1234.5 becomes "1235 PLN" and 1234.4 becomes "1234 PLN".
// QString::number adds no grouping and ignores the interface language.
QString pln(double v) { return QString::number(static_cast<qlonglong>(std::floor(v + 0.5))) + QStringLiteral(" PLN"); }

// Lays out icon, title and an optional widget at the right edge. The title has the only stretch,
// so it takes the spare width and pushes the trailing widget to the right. A null trailing widget
// leaves just icon and title. The result has no parent, and the caller has to put it in a layout,
// which then takes it over.
QWidget *sectionHeader(UiIcon icon, const QString &title, QWidget *trailing) {
  auto *w = new QWidget;
  auto *l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  auto *square = new QLabel;
  square->setFixedSize(32, 32);
  square->setAlignment(Qt::AlignCenter);
  square->setStyleSheet(QStringLiteral("background:#EBF0F7;border-radius:9px;"));
  square->setPixmap(icon.pixmap(18, mu::primary(), 2.0));
  l->addWidget(square);
  auto *t = mu::text(title, 12, 800);
  t->setWordWrap(true);
  l->addWidget(t, 1);
  if (trailing) l->addWidget(trailing);
  return w;
}

// A history row that opens the details when clicked.
class CampaignRow : public QWidget {
 public:
  // The callback is moved in and may be empty; the release handler tests it before the call.
  explicit CampaignRow(std::function<void()> onTap) : onTap_(std::move(onTap)) { setCursor(Qt::PointingHandCursor); }

 protected:
  // Acts on release and only if the pointer is still inside the row, so pressing and then dragging
  // off cancels the click. The load and delete buttons in the row accept their own left clicks, so
  // using them does not open the details as well.
  void mouseReleaseEvent(QMouseEvent *e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->pos()) && onTap_) onTap_();
  }

 private:
  // Kept for the life of the row, so whatever it captures must be a copy or a guarded pointer, not
  // a reference into the state refresh() worked from.
  std::function<void()> onTap_;
};

// Stacks a rate above its caption. The value is taken as a whole percentage already, with no
// scaling: 42 is shown as "42%", so a fraction such as 0.42 must be converted before the call.
QWidget *metricBadge(const QColor &colour, const QString &label, int value) {
  auto *w = new QWidget;
  auto *l = new QVBoxLayout(w);
  l->setContentsMargins(6, 2, 6, 2);
  l->setSpacing(0);
  auto *v = mu::text(QString::number(value) + QStringLiteral("%"), 11, 800, colour);
  v->setAlignment(Qt::AlignCenter);
  l->addWidget(v);
  auto *t = mu::text(label, 7.5, 600, mu::muted());
  t->setAlignment(Qt::AlignCenter);
  l->addWidget(t);
  return w;
}

}  // namespace

// Turns the optional amounts into numbers ready to draw. With a goal of 12000 and 3000 raised,
// progress is 0.25 and percent 25. With 15000 raised, progress stops at 1.0 and percent at 100,
// while raised keeps the real 15000. A campaign without a goal is measured against 10000, and one
// without an amount counts as 0.
FundraiserFigures MarketingCampaignsTab::figuresOf(const MarketingCampaign &c) {
  FundraiserFigures f;
  f.goal = c.goalAmount.value_or(10000);
  f.raised = c.currentAmount.value_or(0);
  // The test comes before the division, so a zero or negative goal never reaches it. The clamp
  // also turns a negative amount into 0, which keeps the result inside the range that the progress
  // bar is scaled for.
  f.progress = f.goal > 0 ? std::clamp(f.raised / f.goal, 0.0, 1.0) : 0.0;
  f.percent = static_cast<int>(std::lround(f.progress * 100));
  // The title stands in only when no goal name is set at all. A name that is set but empty is kept
  // and shows as an empty heading.
  f.name = c.targetGoalName.value_or(c.title);
  f.donors = c.donorsCount.value_or(0);
  return f;
}

// Puts the campaign id between double quotes as it stands, so an id of abc gives
// [sarvel_fundraising id="abc"]. The tag name and the attribute name are what a website has to
// recognise, so changing them here also changes what newly copied codes look like.
QString MarketingCampaignsTab::shortcode(const MarketingCampaign &c) {
  return QStringLiteral("[sarvel_fundraising id=\"") + c.id + QStringLiteral("\"]");
}

// Takes the language as an argument and looks the sentence up in that catalogue, so the result
// does not depend on the language the application is running in.
QString MarketingCampaignsTab::subjectLine(const QString &code, const MarketingCampaign &c) {
  const int recipients = c.recipientsCount;
  // The recipient count is handed over as the number that selects the plural form. The subject
  // goes in last, through arg(), which does not scan inserted text again, so a "%1" written inside
  // a subject is shown as it is.
  return catalogueOf(code)
      .translate("MarketingCampaignsTab", "Temat: \"%1\" • Do %n odbiorców", nullptr, recipients)
      .arg(c.subject);
}

// Only the frame is made here: scroll area, transparent host and the empty column. The callback
// given to ref_ uses column_, and the subscription starts with the watch() inside refresh(), so
// the first refresh() has to come after column_ is set.
MarketingCampaignsTab::MarketingCampaignsTab(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("marketingCampaignsTab"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea;
  // Lets the host follow the width of the viewport, so the cards stretch with the tab instead of
  // staying at their preferred size.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  outer->addWidget(scroll);
  auto *host = new QWidget;
  host->setStyleSheet(QStringLiteral("background:transparent;"));
  scroll->setWidget(host);
  column_ = new QVBoxLayout(host);
  column_->setContentsMargins(0, 4, 4, 8);
  column_->setSpacing(10);
  refresh();
}

// Rebuilds the whole column instead of updating single widgets. Pointers to cards, rows or buttons
// must therefore not be kept between calls. Lambdas made here outlive the local state copy, which
// is why they capture campaigns by value.
void MarketingCampaignsTab::refresh() {
  // watch(), not read(): it ties the tab to the provider, so a later change of the hub state calls
  // refresh() again through the callback given to ref_.
  const MarketingHubState s = ref_.watch(marketingHubProvider);
  // The old widgets go before new ones are added; without this each refresh would append a second
  // set of cards under the first.
  mu::clearLayout(column_);
  const QString code = mu::lang();

  auto *gateway = mu::text(QStringLiteral("⚡ ") + QCoreApplication::translate("MarketingCampaignsTab", "Bramka BLIK Aktywna"),
                           8.5, 700, mu::green());
  gateway->setStyleSheet(QStringLiteral("color:%1;background:#E3F4EA;border-radius:9px;padding:2px 8px;").arg(mu::green().name()));
  column_->addWidget(sectionHeader(AppIcon::volunteerActivism,
                                   QCoreApplication::translate("MarketingCampaignsTab", "Aktywne Cele Finansowe i Zbiórki Online"),
                                   gateway));
  // Counts the cards drawn, not the campaigns sent. It stays 0 when campaigns exist but none of
  // them collects money, and then the hint card further down appears.
  int fundraisers = 0;
  for (const MarketingCampaign &c : s.sentCampaigns) {
    // Only the two types that collect money get a card. The other campaigns are passed over here
    // and appear in the history alone.
    if (c.type != MarketingCampaignType::fundraising && c.type != MarketingCampaignType::recurringSupport) continue;
    ++fundraisers;
    const FundraiserFigures f = figuresOf(c);
    auto *card = mu::card();
    // Leaves the id on the widget as a dynamic property, so a card can be matched to its campaign
    // from outside without a member that maps them.
    card->setProperty("campaignId", c.id);
    card->setObjectName(QStringLiteral("fundraiserCard"));
    // The selector names the card, so its border and white background do not spread to the labels
    // inside it, as a bare rule on a parent would.
    card->setStyleSheet(QStringLiteral("#fundraiserCard{background:white;border:1px solid #E2E8F0;border-radius:14px;}"));
    auto *l = new QVBoxLayout(card);
    l->setContentsMargins(14, 12, 14, 12);
    auto *top = new QHBoxLayout;
    auto *flame = new QLabel;
    flame->setFixedSize(34, 34);
    flame->setAlignment(Qt::AlignCenter);
    flame->setStyleSheet(QStringLiteral("background:#FDEDE4;border-radius:9px;"));
    flame->setPixmap(UiIcon(AppIcon::fireDepartment).pixmap(18, QColor(0xC0, 0x56, 0x21), 2.0));
    top->addWidget(flame);
    auto *names = new QVBoxLayout;
    auto *name = mu::text(f.name, 11, 800);
    name->setObjectName(QStringLiteral("fundraiserName"));
    names->addWidget(name);
    names->addWidget(mu::text(QCoreApplication::translate("MarketingCampaignsTab", "Wspólny cel parafialny • Płatności online BLIK/Karta"),
                              8.5, 400, mu::muted()));
    top->addLayout(names, 1);
    auto *amounts = new QVBoxLayout;
    auto *raised = mu::text(pln(f.raised), 14, 800, mu::primary());
    raised->setObjectName(QStringLiteral("fundraiserRaised"));
    raised->setAlignment(Qt::AlignRight);
    amounts->addWidget(raised);
    // Gives for example "/ 12000 PLN (25%)". The percentage is the capped one, so a fundraiser
    // past its goal reads 100% next to a raised amount larger than the goal.
    auto *ofGoal = mu::text(QStringLiteral("/ ") + pln(f.goal) + QStringLiteral(" (") + QString::number(f.percent) + QStringLiteral("%)"),
                            8.5, 500, mu::muted());
    ofGoal->setObjectName(QStringLiteral("fundraiserGoal"));
    ofGoal->setAlignment(Qt::AlignRight);
    amounts->addWidget(ofGoal);
    top->addLayout(amounts);
    l->addLayout(top);
    auto *bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("fundraiserProgress"));
    bar->setRange(0, 1000);
    // A range of 1000 gives steps of a tenth of a percent. The cast cuts off while the label
    // rounds: progress 0.2537 sets the bar to 253 and shows 25%, and 0.9996 sets it to 999 and
    // shows 100%.
    bar->setValue(static_cast<int>(f.progress * 1000));
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    bar->setStyleSheet(QStringLiteral("QProgressBar{background:#E2E8F0;border:none;border-radius:4px;}"
                                      "QProgressBar::chunk{background:#6B46C1;border-radius:4px;}"));
    l->addWidget(bar);
    auto *bottom = new QHBoxLayout;
    auto *donors = mu::text(QStringLiteral("👥 ") + QString::number(f.donors) + QLatin1Char(' ') +
                                QCoreApplication::translate("MarketingCampaignsTab", "ofiarodawców"),
                            9, 500, mu::muted());
    donors->setObjectName(QStringLiteral("fundraiserDonors"));
    bottom->addWidget(donors);
    bottom->addStretch();
    QPointer<MarketingCampaignsTab> self(this);
    // Worked out now and captured as a string, because the loop variable refers into the state
    // copy that ends with this refresh().
    const QString code2 = shortcode(c);
    auto *copy = new Lhe(WidgetIcon::copy, QCoreApplication::translate("MarketingCampaignsTab", "Kopiuj kod"),
                         [self, code2] {
                           // The copy needs nothing from the tab and goes first; only the notice
                           // needs a living tab to appear on.
                           QApplication::clipboard()->setText(code2);
                           if (self)
                             mu::notice(self, QCoreApplication::translate("MarketingCampaignsTab", "Skopiowano kod zbiórki na stronę parafii!"));
                         },
                         Lhe::Options{.tooltip = QCoreApplication::translate("MarketingCampaignsTab", "Kopiuj kod zbiórki na stronę internetową parafii")});
    copy->setObjectName(QStringLiteral("copyShortcode"));
    bottom->addWidget(copy);
    l->addLayout(bottom);
    column_->addWidget(card);
  }
  // Stands in for the cards, so the section is not left as a bare header.
  if (fundraisers == 0) {
    auto *card = mu::card();
    auto *l = new QVBoxLayout(card);
    l->setContentsMargins(14, 18, 14, 18);
    auto *icon = new QLabel;
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(UiIcon(AppIcon::volunteerActivism).pixmap(30, mu::muted(), 2.0));
    l->addWidget(icon);
    auto *a = mu::text(QCoreApplication::translate("MarketingCampaignsTab", "Brak aktywnych zbiórek celowych."),
                       10.5, 700, QColor(0x2D, 0x37, 0x48));
    a->setObjectName(QStringLiteral("noFundraisers"));
    a->setAlignment(Qt::AlignCenter);
    l->addWidget(a);
    auto *b = mu::text(QCoreApplication::translate("MarketingCampaignsTab", "Uruchom cel lub zbiórkę celową w generatorze biuletynów."),
                       9, 400, mu::muted());
    b->setAlignment(Qt::AlignCenter);
    l->addWidget(b);
    column_->addWidget(card);
  }
  column_->addSpacing(20);

  // The spinner takes the place of the refresh button while a sync is running, so a second one
  // cannot be started from this tab in the meantime. The header gets whichever of the two was
  // made.
  QWidget *trailing = nullptr;
  if (s.isSyncing) {
    auto *spinner = new QProgressBar;
    spinner->setObjectName(QStringLiteral("campaignsSyncing"));
    // Equal minimum and maximum put a QProgressBar into its busy state, which shows activity
    // without a known amount.
    spinner->setRange(0, 0);
    spinner->setFixedSize(16, 16);
    spinner->setTextVisible(false);
    trailing = spinner;
  } else {
    QPointer<MarketingCampaignsTab> self(this);
    auto *refreshButton = new Lhe(WidgetIcon::sync, QCoreApplication::translate("MarketingCampaignsTab", "Odśwież"),
                                  [self] {
                                    if (!self) return;
                                    platform::state::detach(self->ref_.notifier(marketingHubProvider).refreshAnalytics());
                                    mu::notice(self, QCoreApplication::translate("MarketingCampaignsTab", "Zsynchronizowano statystyki z systemu mailingowego Sarvel."));
                                  },
                                  Lhe::Options{.tooltip = QCoreApplication::translate("MarketingCampaignsTab", "Odśwież statystyki z serwera mailingowego Sarvel")});
    refreshButton->setObjectName(QStringLiteral("campaignsRefresh"));
    trailing = refreshButton;
  }
  column_->addWidget(sectionHeader(AppIcon::markEmailRead,
                                   QCoreApplication::translate("MarketingCampaignsTab", "Historia Wysłanych Kampanii i Statystyki Otwieralności"),
                                   trailing));
  auto *history = mu::card();
  auto *hl = new QVBoxLayout(history);
  hl->setContentsMargins(6, 6, 6, 6);
  hl->setSpacing(0);
  // With no campaigns the loop below adds nothing, so this view is the only content of the history
  // card.
  if (s.sentCampaigns.empty()) {
    hl->addWidget(new EmptyStateView(AppIcon::markEmailRead,
                                     QCoreApplication::translate("MarketingCampaignsTab", "Brak wysłanych kampanii"),
                                     QCoreApplication::translate("MarketingCampaignsTab", "Wysłane biuletyny parafialne i apele duszpasterskie pojawią się w tym miejscu wraz ze statystykami otwarć i kliknięć.")));
  }
  // Puts the divider in front of each row but the first, so three campaigns get two dividers and
  // none hangs at the top or bottom edge.
  bool first = true;
  // Goes over the full list again without a type test, so a fundraiser that has a card above gets
  // a history row too.
  for (const MarketingCampaign &c : s.sentCampaigns) {
    if (!first) {
      auto *divider = new QFrame;
      divider->setFrameShape(QFrame::HLine);
      divider->setFixedHeight(1);
      divider->setStyleSheet(QStringLiteral("color:#EDF2F7;background:#EDF2F7;"));
      hl->addWidget(divider);
    }
    first = false;
    QPointer<MarketingCampaignsTab> self(this);
    // The campaign is copied into the row's callback. The details then show the figures that were
    // in the row when it was built, even if the state has changed since.
    auto *row = new CampaignRow([self, c] {
      if (self) self->showCampaignDetailsDialog(c);
    });
    row->setObjectName(QStringLiteral("historyRow"));
    row->setProperty("campaignId", c.id);
    auto *r = new QHBoxLayout(row);
    r->setContentsMargins(8, 8, 8, 8);
    auto *icon = new QLabel;
    icon->setFixedSize(32, 32);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("background:#EBF0F7;border-radius:8px;"));
    icon->setPixmap(UiIcon(AppIcon::markEmailRead).pixmap(16, mu::primary(), 2.0));
    r->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(mu::text(c.title, 10.5, 700));
    auto *subject = mu::text(subjectLine(code, c), 8.5, 400, mu::muted());
    subject->setObjectName(QStringLiteral("historySubject"));
    // An explicit minimum replaces the one the label derives from its text, so a long subject can
    // be cut off instead of forcing the row wider than the tab.
    subject->setMinimumWidth(40);
    texts->addWidget(subject);
    r->addLayout(texts, 1);
    r->addWidget(metricBadge(QColor(0x2B, 0x6C, 0xB0), QCoreApplication::translate("MarketingCampaignsTab", "Otwarcia"), c.openRatePercent));
    r->addWidget(metricBadge(mu::green(), QCoreApplication::translate("MarketingCampaignsTab", "Kliknięcia"), c.clickRatePercent));
    auto *load = new QToolButton;
    load->setObjectName(QStringLiteral("historyLoad"));
    load->setText(QStringLiteral("✎"));
    load->setToolTip(QCoreApplication::translate("MarketingCampaignsTab", "Wczytaj do edytora generatora"));
    load->setStyleSheet(QStringLiteral("QToolButton{border:none;font-size:15px;color:%1;padding:4px;}").arg(mu::primary().name()));
    // Passing this as the context object ends the connection together with the tab, so the plain
    // this pointer in the lambda is enough here, without a QPointer.
    connect(load, &QToolButton::clicked, this, [this, c] {
      ref_.notifier(marketingHubProvider).duplicateCampaignAsDraft(c);
      mu::notice(this, QCoreApplication::translate("MarketingCampaignsTab", "Wczytano treść kampanii do edytora generatora."),
                 mu::success);
    });
    r->addWidget(load);
    auto *del = new QToolButton;
    del->setObjectName(QStringLiteral("historyDelete"));
    del->setText(QStringLiteral("🗑"));
    del->setToolTip(QCoreApplication::translate("MarketingCampaignsTab", "Usuń kampanię z historii"));
    del->setStyleSheet(QStringLiteral("QToolButton{border:none;font-size:15px;color:%1;padding:4px;}").arg(mu::danger().name()));
    // Hands over a reference to the copy held by this connection. handleDeleteCampaign() copies it
    // once more before it waits, since the row can be rebuilt while the question is open.
    connect(del, &QToolButton::clicked, this, [this, c] { handleDeleteCampaign(c); });
    r->addWidget(del);
    hl->addWidget(row);
  }
  column_->addWidget(history);
  // Takes up the spare height, so the cards keep their own size at the top when there is little to
  // show.
  column_->addStretch();
}

// The route back to the draft from the details dialog; the pencil button in a history row makes
// the same notifier call itself. The last argument of translate() is a disambiguation for
// translators and is not shown.
void MarketingCampaignsTab::loadIntoGenerator(const MarketingCampaign &c) {
  ref_.notifier(marketingHubProvider).duplicateCampaignAsDraft(c);
  mu::notice(this, QCoreApplication::translate("MarketingCampaignsTab", "Wczytano treść kampanii do edytora generatora.", "Campaign loaded into bulletin generator."),
             mu::success);
}

// Builds the content first and then opens the dialog around it. Nothing is fetched: the figures
// and text come from the campaign passed in.
void MarketingCampaignsTab::showCampaignDetailsDialog(const MarketingCampaign &c) {
  auto *content = new QWidget;
  auto *l = new QVBoxLayout(content);
  l->setContentsMargins(0, 0, 0, 0);
  auto *box = mu::card(nullptr, QStringLiteral("#F4F7FB"));
  auto *bl = new QVBoxLayout(box);
  // Captures by reference, which holds because it is called only while this function runs. Each
  // call adds one row with the label on the left and the value on the right.
  auto line = [&](const QString &label, const QString &value, QColor colour) {
    auto *row = new QHBoxLayout;
    row->addWidget(mu::text(label, 9.5, 500, mu::muted()));
    row->addStretch();
    row->addWidget(mu::text(value, 10, 800, colour));
    bl->addLayout(row);
  };
  line(QCoreApplication::translate("MarketingCampaignsTab", "Wysłano do:"),
       QString::number(c.recipientsCount) + QLatin1Char(' ') + QCoreApplication::translate("MarketingCampaignsTab", "parafian"),
       QColor(0x1A, 0x20, 0x2C));
  line(QCoreApplication::translate("MarketingCampaignsTab", "Wskaźnik otwarć (Open Rate):"),
       QString::number(c.openRatePercent) + QStringLiteral("%"), mu::primary());
  line(QCoreApplication::translate("MarketingCampaignsTab", "Kliknięcia (Click Rate):"),
       QString::number(c.clickRatePercent) + QStringLiteral("%"), mu::green());
  l->addWidget(box);
  l->addWidget(mu::text(QCoreApplication::translate("MarketingCampaignsTab", "Podgląd treści:"), 10, 700));
  auto *scroll = new QScrollArea;
  // Caps the preview, so a long bulletin scrolls inside its frame and does not push the dialog's
  // buttons away.
  scroll->setMaximumHeight(160);
  scroll->setWidgetResizable(true);
  scroll->setStyleSheet(QStringLiteral("QScrollArea{border:1px solid #E2E8F0;border-radius:8px;background:white;}"));
  auto *body = mu::text(c.content, 9.5, 400, QColor(0x2D, 0x37, 0x48));
  body->setWordWrap(true);
  body->setContentsMargins(8, 6, 8, 6);
  scroll->setWidget(body);
  l->addWidget(scroll);
  QPointer<MarketingCampaignsTab> self(this);
  // Inside this function the name hides the static method subjectLine(). It is a translated
  // pattern, and the quoted subject is filled in when the dialog is built.
  const QString subjectLine = QCoreApplication::translate("MarketingCampaignsTab", "Temat: %1");
  // The [=] builder copies the campaign itself although c is a reference parameter, so it does not
  // matter how long the caller's object lives. The content widget is captured as a pointer to one
  // instance, so the builder can serve one dialog only.
  openPremiumDialog(
      this,
      [=](ModalRoute *route) {
        AppDialog::Params p;
        p.title = c.title;
        p.subtitle = subjectLine.arg(QLatin1Char('"') + c.subject + QLatin1Char('"'));
        p.icon = AppIcon::markEmailRead;
        p.content = content;
        p.width = 560;
        auto *close = new QPushButton(QCoreApplication::translate("MarketingCampaignsTab", "Zamknij"));
        QObject::connect(close, &QPushButton::clicked, route, [route] { route->pop(); });
        auto *load = new QPushButton(QStringLiteral("✎ ") + QCoreApplication::translate("MarketingCampaignsTab", "Wczytaj do Generatora"));
        load->setObjectName(QStringLiteral("detailsLoad"));
        load->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:10px;padding:8px 14px;font-weight:700;}")
                                .arg(mu::primary().name()));
        QObject::connect(load, &QPushButton::clicked, route, [route, self, c] {
          // Closes the dialog before the draft is loaded, so the notice from loadIntoGenerator()
          // appears on the tab and not behind an open dialog.
          route->pop();
          if (self) self->loadIntoGenerator(c);
        });
        p.actions = std::vector<QWidget *>{close, load};
        auto *d = new AppDialog(p);
        d->setObjectName(QStringLiteral("campaignDetailsDialog"));
        return d;
      },
      QStringLiteral("campaignDetails"));
}

// Asks first and deletes only after a clear yes. The function returns as soon as the question is
// open, and the rest runs as a detached task.
void MarketingCampaignsTab::handleDeleteCampaign(const MarketingCampaign &c) {
  QPointer<MarketingCampaignsTab> self(this);
  // The coroutine lambda captures nothing and takes its data as parameters. Parameters are copied
  // into the coroutine frame, while captures would stay in the lambda object, which is gone once
  // this statement ends and the task is still waiting.
  platform::state::detach([](QPointer<MarketingCampaignsTab> view, MarketingCampaign campaign) -> QCoro::Task<> {
    // Taken before the wait, so the closing message uses the language the question was asked in.
    const QString code = mu::lang();
    ConfirmDialogOptions o;
    const QString quoted = QLatin1Char('"') + campaign.title + QLatin1Char('"');
    o.content = QCoreApplication::translate(
                    "MarketingCampaignsTab",
                    "Czy na pewno chcesz usunąć %1 z historii wysyłek? Statystyki tej kampanii zostaną usunięte z widoku.")
                    .arg(quoted);
    o.confirmText = QCoreApplication::translate("MarketingCampaignsTab", "Usuń kampanię");
    o.cancelText = QCoreApplication::translate("MarketingCampaignsTab", "Anuluj");
    o.isDestructive = true;
    auto asking = showCustomConfirmDialog(view, QCoreApplication::translate("MarketingCampaignsTab", "Usunąć kampanię z historii?"),
                                          o);
    const std::optional<bool> answer = co_await asking;
    // An answer that is missing differs from true just like a plain no, so closing the dialog
    // without choosing deletes nothing. The view is tested again because the tab may have been
    // destroyed during the wait.
    if (answer != true || !view) co_return;
    // Deletes by id. The message after it uses the title quoted before the question, so it does
    // not need the campaign to be still in the list.
    view->ref_.notifier(marketingHubProvider).deleteCampaign(campaign.id);
    mu::notice(view, catalogueOf(code).translate("MarketingCampaignsTab", "Usunięto kampanię %1.").arg(quoted));
  }(self, c));
}

}  // namespace sarvel
