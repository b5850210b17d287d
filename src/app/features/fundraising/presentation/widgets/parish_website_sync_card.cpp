/*
 * Shows whether the parish site answers and what came in through online payments, and offers the
 * codes to place on that site. refresh() is the one place that writes the badge, the site line and
 * the two figures, from the last check's result and the watched offerings list. The first time the
 * card is shown, checkStatus() starts runCheck(), a detached coroutine that stores its result and
 * calls refresh() again. Since that coroutine can outlast the card, it holds the HTTP client
 * itself and watches the card's life through alive_. The integration dialog works from values
 * copied when it is opened.
 */
#include "features/fundraising/presentation/widgets/parish_website_sync_card.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config/product_hosts.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/fundraising/data/services/website_check.h"
#include "features/fundraising/domain/services/embed_codes.h"
#include "features/offerings/domain/entities/offering.h"
#include "features/offerings/presentation/providers/offering_providers.h"
#include "core/parish/providers/parish_context_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/backend/http_client.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

const QColor kBlue(0x02, 0x84, 0xC7);
const QColor kSyncGreen(0x10, 0xB9, 0x81);
const QColor kOrange(0xF5, 0x9E, 0x0B);

// Gives the colour as style sheets accept it, without alpha: kBlue becomes "#0284c7".
QString colourName(const QColor &c) { return c.name(QColor::HexRgb); }

// Returns the frame and hands the value label back through the pointer, which must not be null.
// The label stays empty until refresh() fills it.
QFrame *metricPill(const QString &name, const QString &label, const QColor &accent, QLabel **value, QWidget *parent) {
  auto *pill = new QFrame(parent);
  // Pills share the free width of the row but do not grow taller than their content.
  pill->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  auto *row = new QVBoxLayout(pill);
  row->setContentsMargins(10, 6, 10, 6);
  auto *caption = new QLabel(label, pill);
  caption->setWordWrap(true);
  *value = new QLabel(pill);
  (*value)->setObjectName(name);
  (*value)->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(colourName(accent)));
  row->addWidget(caption);
  row->addWidget(*value);
  // The rule names this one frame by its id. QLabel derives from QFrame, so a plain QFrame rule
  // would draw the border around the caption and the value as well. The name set on the next line
  // has to match: onlineOfferingsCount gives onlineOfferingsCountPill.
  pill->setStyleSheet(QStringLiteral("QFrame#%1Pill { border: 1px solid %2; border-radius: 10px; }").arg(name, colourName(accent)));
  pill->setObjectName(name + QStringLiteral("Pill"));
  return pill;
}

QLabel *codeText(const QString &text, const QString &name, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The text may be markup for a web page. With automatic format detection QLabel could render it
  // as rich text, and the user would not see the code to be copied.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("font-family: monospace;"));
  return label;
}

}  // namespace

// Stripe and BLIK count in every case, a bank transfer only when it carries a payment reference,
// and other methods not at all. The test is for presence: a reference that is set but empty still
// counts.
bool isOnlineOffering(const OfferingEntity &o) {
  if (o.paymentMethod == QLatin1String("stripe") || o.paymentMethod == QLatin1String("blik")) return true;
  return o.paymentMethod == QLatin1String("transfer") && o.paymentReference.has_value();
}

// The container is held by reference and must outlive the card. The HTTP client is shared so that
// a check still under way can keep it alive after the card is gone.
ParishWebsiteSyncCard::ParishWebsiteSyncCard(platform::state::ProviderContainer &container, bool wideLayout,
                                             QWidget *parent, int checkTimeoutMs)
    : QWidget(parent),
      container_(container),
      http_(std::make_shared<platform::backend::HttpClient>()),
      wide_(wideLayout),
      checkTimeoutMs_(checkTimeoutMs) {
  setObjectName(QLatin1StringView("parishWebsiteSyncCard"));
  auto *layout = new QVBoxLayout(this);

  auto *top = new QHBoxLayout;
  auto *globe = new QLabel(this);
  globe->setPixmap(UiIcon(AppIcon::dns).pixmap(28, kBlue));
  top->addWidget(globe);
  auto *texts = new QVBoxLayout;
  auto *titleRow = new QHBoxLayout;
  auto *title = new QLabel(QCoreApplication::translate("ParishWebsiteSyncCard", "Synchronizacja ze stroną parafialną"), this);
  title->setStyleSheet(QStringLiteral("font-weight: bold;"));
  titleRow->addWidget(title);
  badge_ = new QLabel(this);
  badge_->setObjectName(QLatin1StringView("websiteStatusBadge"));
  titleRow->addWidget(badge_);
  titleRow->addStretch();
  texts->addLayout(titleRow);
  siteLine_ = new QLabel(this);
  siteLine_->setObjectName(QLatin1StringView("websiteSiteLine"));
  siteLine_->setWordWrap(true);
  siteLine_->setStyleSheet(QStringLiteral("color: palette(mid);"));
  texts->addWidget(siteLine_);
  top->addLayout(texts, 1);
  // A wide card has labelled buttons beside the title; a narrow one gets icon buttons at the end
  // of the figures row instead. Both sets lead to the same two methods.
  if (wide_) {
    auto *check = new LiquidHoverExpandButton(
        WidgetIcon::refresh, QCoreApplication::translate("ParishWebsiteSyncCard", "Sprawdź stan"), [this] { if (!checking_) checkStatus(); },
        LiquidHoverExpandButton::Options{QCoreApplication::translate("ParishWebsiteSyncCard", "Sprawdź odpowiedź witryny"), {}, {}, false, false, {}}, this);
    check->setObjectName(QLatin1StringView("websiteCheckButton"));
    auto *site = new LiquidHoverExpandButton(
        AppIcon::dns, QCoreApplication::translate("ParishWebsiteSyncCard", "Strona parafii"), [this] { showIntegrationDialog(); },
        LiquidHoverExpandButton::Options{QCoreApplication::translate("ParishWebsiteSyncCard", "Instrukcja oraz kody instalacji na stronie parafii"), {}, {},
                                         false, false, {}},
        this);
    site->setObjectName(QLatin1StringView("websiteIntegrationButton"));
    top->addWidget(check);
    top->addWidget(site);
  }
  layout->addLayout(top);

  auto *divider = new QFrame(this);
  divider->setFrameShape(QFrame::HLine);
  layout->addWidget(divider);

  auto *metrics = new QHBoxLayout;
  // The addresses of the members are passed so that metricPill can fill them in. This must happen
  // before the first refresh(), which writes to both labels.
  metrics->addWidget(metricPill(QStringLiteral("onlineOfferingsCount"), QCoreApplication::translate("ParishWebsiteSyncCard", "Ofiary online w tym miesiącu:"),
                                kBlue, &onlineCount_, this));
  metrics->addWidget(metricPill(QStringLiteral("onlineOfferingsSum"), QCoreApplication::translate("ParishWebsiteSyncCard", "Wpływy internetowe:"), kSyncGreen,
                                &onlineSum_, this));
  if (!wide_) {
    auto *refresh = new QToolButton(this);
    refresh->setObjectName(QLatin1StringView("websiteCheckIcon"));
    refresh->setIcon(UiIcon(WidgetIcon::refresh).icon(20, kBlue));
    connect(refresh, &QToolButton::clicked, this, [this] { checkStatus(); });
    auto *code = new QToolButton(this);
    code->setObjectName(QLatin1StringView("websiteIntegrationIcon"));
    code->setIcon(UiIcon(WidgetIcon::document).icon(20, kBlue));
    connect(code, &QToolButton::clicked, this, [this] { showIntegrationDialog(); });
    metrics->addWidget(refresh);
    metrics->addWidget(code);
  }
  layout->addLayout(metrics);

  // Has to come after all the labels and before the first refresh(), because refresh() writes to
  // the labels and watches the offerings through ref_. That first call also sets up the watch,
  // after which a change of the list runs refresh() again.
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [this] { refresh(); });
  refresh();
}

// runCheck() holds only a weak reference to alive_, which expires when the card's members are
// destroyed. A check that is still waiting then ends without using its card pointer.
ParishWebsiteSyncCard::~ParishWebsiteSyncCard() { *alive_ = false; }

// None means either that no configuration is available or that it names no website. Callers treat
// both alike and fall back to the product host.
std::optional<QString> ParishWebsiteSyncCard::parishWebsite() const {
  const auto configuration = container_.read(parishConfigurationProvider);
  if (!configuration) return std::nullopt;
  return configuration->website();
}

// An address of nothing but spaces counts as missing, so the site line always has the product host
// to fall back on.
QString ParishWebsiteSyncCard::shownSite() const {
  const QString site = parishWebsite().value_or(QString()).trimmed();
  return site.isEmpty() ? productWebHost() : site;
}

// The check waits for the first show because runCheck() drops a result that arrives while the card
// is not visible. The flag keeps later shows, such as a return to the tab, from sending further
// requests.
void ParishWebsiteSyncCard::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  checkStatus();
}

// Chooses the address before the coroutine starts and passes it by value, so a later change of
// configuration does not affect a check under way.
void ParishWebsiteSyncCard::checkStatus() {
  const QString address = websiteCheckAddress(parishWebsite(), productWebHost());
  checking_ = true;
  ++checksStarted_;
  refresh();
  // Nobody awaits the result, so the coroutine must own what it needs. It is given the shared
  // client, a weak form of alive_ and copies of the address and the timeout, and it reaches the
  // card only through the guarded pointer.
  platform::state::detach(runCheck(this, http_, alive_, address, checkTimeoutMs_));
}

// The card's state is touched only while the card is alive and on screen.
QCoro::Task<> ParishWebsiteSyncCard::runCheck(ParishWebsiteSyncCard *card,
                                              std::shared_ptr<platform::backend::HttpClient> http,
                                              std::weak_ptr<bool> alive, QString address, int timeoutMs) {
  const WebsiteCheckOptions options{timeoutMs, 3};
  auto checking = checkWebsiteOnline(*http, address, options);
  // Control returns to the event loop here, and the card may be hidden or destroyed before the
  // answer comes. The parameters live in the coroutine's frame, so the client and the address stay
  // valid meanwhile, but the card pointer must be checked again afterwards.
  const bool answered = co_await checking;
  // A check that ends after the card has left the screen changes nothing.
  if (alive.expired() || !card->isVisible()) co_return;
  // There is no further co_await from here on, so the check just made holds for all of these
  // writes.
  card->online_ = answered;
  // Stamped whether or not the site answered, so the line tells when the last completed check took
  // place, not when the site was last reachable.
  card->lastCheck_ = QDateTime::currentDateTime();
  card->checking_ = false;
  card->refresh();
}

// Until a first result is stored, online_ is empty and the badge reads the same as for a site that
// gave no answer, in orange.
void ParishWebsiteSyncCard::refresh() {
  const bool connected = online_.value_or(false);
  badge_->setText(QStringLiteral("● ") + (connected ? QCoreApplication::translate("ParishWebsiteSyncCard", "Połączono") : QCoreApplication::translate("ParishWebsiteSyncCard", "Brak odpowiedzi")));
  badge_->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colourName(connected ? kSyncGreen : kOrange)));
  QString line = QCoreApplication::translate("ParishWebsiteSyncCard", "Witryna: %1 · Kanały: BLIK, szybkie przelewy, karty płatnicze").arg(shownSite());
  // The time is left out until a check has completed.
  if (lastCheck_) line += QStringLiteral(" · ") + QCoreApplication::translate("ParishWebsiteSyncCard", "Ostatni test: %1").arg(lastCheck_->toString(QStringLiteral("HH:mm")));
  siteLine_->setText(line);

  // Watched rather than read, so a new or changed offering brings the figures up to date without a
  // click.
  const auto offerings = ref_->watch(offeringsListProvider);
  int count = 0;
  double sum = 0;
  // While the list is loading or has failed there is no value, and both figures show zero.
  if (offerings.hasValue()) {
    for (const auto &o : offerings.requireValue()) {
      // Skips what did not come in online. With 50 by Stripe, 30 by BLIK and 20 by a transfer
      // without a reference, the count is 2 and the sum 80.
      if (!isOnlineOffering(o)) continue;
      ++count;
      sum += o.amount;
    }
  }
  // The count is passed as the %n argument, so the translation can choose the right plural form;
  // Polish has several.
  onlineCount_->setText(QCoreApplication::translate("ParishWebsiteSyncCard", "%n transakcji", nullptr, count));
  // The amount keeps Polish formatting whatever the interface language: 80 is shown as "80,00
  // PLN".
  onlineSum_->setText(QLocale(QLocale::Polish, QLocale::Poland).toCurrencyString(sum, QStringLiteral("PLN"), 2));
}

// Reads the id and the configuration once, at opening, and prepares both codes before the dialog
// is built, so an open dialog does not follow later changes.
void ParishWebsiteSyncCard::showIntegrationDialog() {
  const std::optional<QString> parishId = container_.read(activeParishIdProvider);
  const auto configuration = container_.read(parishConfigurationProvider);
  // The parish's own site is named only when an id, a configuration and a website are all present;
  // otherwise the product host stands in.
  const QString target = parishId && configuration && configuration->website() ? *configuration->website() : productWebHost();
  const auto shortCode = parishOfferingShortCode(parishId);
  const auto component = universalDonationComponent(parishId, productWebHost());

  // The builder takes copies of the codes and the target, so it does not depend on the local
  // variables of this method or on the card itself.
  openPremiumDialog(this, [shortCode, component, target](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *safe = new QLabel(QCoreApplication::translate("ParishWebsiteSyncCard", "Bezpieczne ofiary od parafian bez ręcznego sprawdzania wyciągów. Środki trafiają bezpośrednio na "
                                "rachunek parafii, a wpisy w Sarvel tworzą się samoczynnie."));
    safe->setWordWrap(true);
    safe->setStyleSheet(QStringLiteral("background: rgba(16,185,129,0.12); border-radius: 8px; padding: 10px;"));
    column->addWidget(safe);

    auto *box = new QFrame;
    box->setFrameShape(QFrame::StyledPanel);
    auto *codes = new QVBoxLayout(box);
    // Adds one heading, copy button and code text to the box. It captures by reference, which is
    // sound because it is called only while the builder runs. The name serves the code label, and
    // with "Copy" added the button: parishShortCode and parishShortCodeCopy.
    const auto codeBlock = [&](const QString &heading, const std::optional<QString> &code, const QString &copied,
                               const QString &name) {
      auto *row = new QHBoxLayout;
      auto *label = new QLabel(heading);
      label->setStyleSheet(QStringLiteral("font-weight: bold;"));
      row->addWidget(label);
      row->addStretch();
      auto *copy = new QPushButton(UiIcon(WidgetIcon::copy).icon(16, kBlue), QCoreApplication::translate("ParishWebsiteSyncCard", "Kopiuj"));
      copy->setObjectName(name + QStringLiteral("Copy"));
      copy->setFlat(true);
      // Without a code there is nothing to copy, so the button stays visible but cannot be
      // pressed.
      copy->setEnabled(code.has_value());
      // The click comes after the builder has returned, so the handler holds copies of the code
      // and the message. The button is also the context object, which ends the connection when the
      // button is destroyed.
      QObject::connect(copy, &QPushButton::clicked, copy, [copy, code, copied] {
        if (!code) return;
        if (auto *clipboard = QGuiApplication::clipboard()) clipboard->setText(*code);
        SarvelToast::success(copy, copied);
      });
      row->addWidget(copy);
      codes->addLayout(row);
      // No code is shown for an identifier or host that is not of the expected form.
      codes->addWidget(codeText(code.value_or(QString()), name, box));
    };
    codeBlock(QCoreApplication::translate("ParishWebsiteSyncCard", "1. Gotowy kod na stronę parafii:"), shortCode,
              QCoreApplication::translate("ParishWebsiteSyncCard", "Skopiowano kod na stronę parafii"), QStringLiteral("parishShortCode"));
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    codes->addWidget(divider);
    codeBlock(QCoreApplication::translate("ParishWebsiteSyncCard", "2. Uniwersalny kod na stronę:"), component, QCoreApplication::translate("ParishWebsiteSyncCard", "Skopiowano kod na stronę"),
              QStringLiteral("universalComponent"));
    column->addWidget(box);

    auto *site = new QLabel(QCoreApplication::translate("ParishWebsiteSyncCard", "Witryna docelowa: %1 · Zgodność z bankowym standardem szyfrowania SSL").arg(target));
    site->setObjectName(QLatin1StringView("integrationTarget"));
    // The address comes from the parish configuration, so it is shown as it was entered, and any
    // markup in it is not rendered.
    site->setTextFormat(Qt::PlainText);
    site->setWordWrap(true);
    column->addWidget(site);

    auto *close = new QPushButton(UiIcon(WidgetIcon::check).icon(16, Qt::white), QCoreApplication::translate("ParishWebsiteSyncCard", "Zamknij"));
    close->setObjectName(QLatin1StringView("integrationClose"));
    // The route is the context object here, so the handler cannot run after the route has been
    // destroyed.
    QObject::connect(close, &QPushButton::clicked, route, [route] { route->pop(); });
    AppDialog::Params params;
    params.title = QCoreApplication::translate("ParishWebsiteSyncCard", "Integracja ze stroną parafii");
    params.subtitle = QCoreApplication::translate("ParishWebsiteSyncCard", "Bezpieczny moduł ofiar online dla witryny parafialnej");
    params.icon = AppIcon::dns;
    // The content was made without a parent and goes to AppDialog through the parameters, together
    // with the close button.
    params.content = content;
    params.actions = std::vector<QWidget *>{close};
    params.width = 620;
    return new AppDialog(params);
  }, QStringLiteral("parishIntegration"));
}

}  // namespace sarvel
