/*
 * Builds a page with two tabs, one for Mass intentions and one for certificate requests, each
 * pairing an action button with a list of entries. The lists are drawn from the vectors
 * intentions_ and requests_: a finished action inserts an entry at the front and then redraws that
 * whole list. Both actions are coroutines started from a button click, one waiting on the
 * intention form and the other on a backend call. The page can be destroyed during either wait, so
 * each coroutine holds a QPointer to it and checks that before touching members again. The
 * constructor has to create both list layouts and the requests heading before the first redraw.
 */
#include "features/parishioner/presentation/pages/parishioner_intentions_and_sacraments_page.h"

#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/layout/outlined_card.h"
#include "core/providers/supabase_provider.h"
#include "core/theme/app_theme.h"
#include "core/composition/shell_hooks.h"
#include "core/widgets/buttons/elided_label.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/parishioner/domain/services/parishioner_request_service.h"
#include "features/parishioner/presentation/dialogs/intention_request_dialog.h"
#include "features/parishioner/presentation/pages/daily_readings_page.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// Dates in the entries are formatted with this locale whatever language the interface uses, so
// month and day names in them stay Polish.
const QLocale kPolish(QLocale::Polish);

// The name becomes the card's object name; list entries pass their own so that they can be told
// apart from the header cards.
QFrame *card(QWidget *parent, const QString &name = QStringLiteral("portalCard")) { return outlinedCard(parent, name); }

QLabel *boldLabel(const QString &text, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// Builds the small rounded label that shows a state. The colours go into a style sheet on the
// label itself, so the caller picks both text and background for each state.
QLabel *statusChip(const QString &text, const QColor &fg, const QColor &bg, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setObjectName(QStringLiteral("statusChip"));
  l->setWordWrap(true);  // a long status wraps on a narrow window instead of widening the page
  l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 2px 8px; font-weight: 600; }")
                       .arg(cssColor(fg), cssColor(bg)));
  return l;
}

// Placeholder shown in place of a list that has no entries. Each list passes its own object name,
// which keeps the two placeholders distinguishable.
QWidget *emptyState(const QString &title, const QString &text, QWidget *parent, const QString &name) {
  auto *box = new QWidget(parent);
  box->setObjectName(name);
  auto *v = new QVBoxLayout(box);
  v->setContentsMargins(24, 32, 24, 32);
  auto *t = boldLabel(title, box);
  t->setAlignment(Qt::AlignCenter);
  auto *d = new QLabel(text, box);
  d->setWordWrap(true);
  d->setAlignment(Qt::AlignCenter);
  d->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(currentTheme().scheme.onSurfaceVariant)));
  v->addWidget(t);
  v->addWidget(d);
  return box;
}

// Makes the scrollable body of one tab. The scroll area is returned for addTab, while the layout
// to fill comes back through the reference, so the caller's pointer is valid only after this call.
QScrollArea *scrollingTab(QWidget *parent, QVBoxLayout *&column) {
  auto *scroll = new QScrollArea(parent);
  // Lets the body follow the width of the viewport, which is what makes the word-wrapped labels
  // inside it wrap.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *body = new QWidget(scroll);
  column = new QVBoxLayout(body);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  // QScrollArea needs the body's layout to be in place before setWidget, so this comes after the
  // layout is created. The scroll area owns the body from here on.
  scroll->setWidget(body);
  return scroll;
}

}  // namespace

// The shown name in the interface language beside the stored Polish one.
std::vector<std::pair<QString, QString>> ParishionerIntentionsAndSacramentsPage::certificateTypes() {
  // In each pair the first text is for display and the second is what a request carries. They can
  // differ even in Polish: the first type is shown as "Zaświadczenie dla chrzestnego" but stored
  // as "Zaświadczenie dla rodzica chrzestnego". The display text is translated on each call, so it
  // follows the translator installed at that moment.
  return {
      {QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Zaświadczenie dla chrzestnego"),
       QStringLiteral("Zaświadczenie dla rodzica chrzestnego")},
      {QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Zaświadczenie dla świadka bierzmowania"),
       QStringLiteral("Zaświadczenie dla świadka bierzmowania")},
      {QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Odpis aktu chrztu świętego"),
       QStringLiteral("Odpis aktu chrztu świętego")},
  };
}

ParishionerIntentionsAndSacramentsPage::ParishionerIntentionsAndSacramentsPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("ParishionerIntentionsAndSacramentsPage"));
  // Opened over the portal's home, which stays in the page stack: the page paints its whole area.
  setAutoFillBackground(true);
  // The form is reached through a member rather than called directly, so orderIntention works with
  // whatever function is held here, provided it yields an optional request.
  openIntentionForm_ = [this](QWidget *context) { return showIntentionRequestDialog(context, container_); };
  // Read once for the header below; the label keeps the name that was active when the page was
  // built.
  const QString parishName = container_.read(activeVisitedParishProvider).name;

  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto *bar = new QHBoxLayout;
  bar->setContentsMargins(12, 8, 12, 0);
  auto *back = new QToolButton(this);
  back->setObjectName(QStringLiteral("sacramentsBack"));
  back->setText(QStringLiteral("←"));
  back->setAutoRaise(true);
  connect(back, &QToolButton::clicked, this, [this] { goBackFromPortalPage(container_); });
  bar->addWidget(back);
  auto *title = boldLabel(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Moje Intencje i Sakramenty"), this);
  title->setStyleSheet(QStringLiteral("font-size: 18px;"));
  bar->addWidget(title, 1);
  column->addLayout(bar);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("sacramentsTabs"));
  // Long tab titles are cut at the end, and scroll buttons appear when the tabs still do not fit,
  // so the tab bar does not force a minimum width on the page.
  tabs_->setElideMode(Qt::ElideRight);
  tabs_->setUsesScrollButtons(true);
  column->addWidget(tabs_, 1);

  // Intentions.
  QVBoxLayout *intentions = nullptr;
  tabs_->addTab(scrollingTab(tabs_, intentions), QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Zamówione intencje"));
  // The parent given here is provisional: adding the card to the tab's layout further down moves
  // it into the scrolling body.
  auto *header = card(tabs_);
  auto *h = new QHBoxLayout(header);
  auto *texts = new QVBoxLayout;
  texts->addWidget(boldLabel(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Zamów intencję w parafii"), header));
  // One line, cut to the width the window leaves.
  auto *parish = new ElidedLabel(parishName, 1, header);
  parish->setObjectName(QStringLiteral("sacramentsParishName"));
  // The full name stays readable here when the label has to cut it.
  parish->setToolTip(parishName);
  texts->addWidget(parish);
  h->addLayout(texts, 1);
  LiquidHoverExpandButton::Options primaryLook;
  primaryLook.isPrimary = true;
  primaryLook.alwaysExpanded = true;
  // Each button takes its own copy of the shared look, so setting a tooltip on one leaves the
  // other unchanged.
  auto orderLook = primaryLook;
  orderLook.tooltip = QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Zamów intencję mszalną w tej parafii");
  // The click handler cannot wait for a coroutine, so the task is detached and runs on after the
  // handler returns.
  auto *order = new LiquidHoverExpandButton(WidgetIcon::add, QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Zamów Mszę"), [this] { platform::state::detach(orderIntention()); },
                                            orderLook, header);
  order->setObjectName(QStringLiteral("orderMassButton"));
  h->addWidget(order);
  intentions->addWidget(header);
  intentions->addWidget(boldLabel(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Historia Twoich intencji mszalnych"), tabs_));
  // The entries get a nested layout of their own. A redraw can then empty it without removing the
  // header card, the title or the stretch around it.
  intentionList_ = new QVBoxLayout;
  intentions->addLayout(intentionList_);
  // Takes up the spare height, so a short list stays at the top of the tab.
  intentions->addStretch(1);

  // Certificates.
  QVBoxLayout *certificates = nullptr;
  tabs_->addTab(scrollingTab(tabs_, certificates), QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Zaświadczenia kancelaryjne"));
  auto *reqHeader = card(tabs_);
  auto *rv = new QVBoxLayout(reqHeader);
  rv->addWidget(boldLabel(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Wnioski o zaświadczenia sakramentalne"), reqHeader));
  auto *about = new QLabel(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Złóż wniosek o zaświadczenie do chrztu lub bierzmowania bez stania w kolejce w "
                                          "kancelarii. Dokument zostanie przygotowany przez kancelarię."),
                           reqHeader);
  about->setWordWrap(true);
  rv->addWidget(about);
  auto newLook = primaryLook;
  newLook.tooltip = QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Złóż wniosek o zaświadczenie sakramentalne");
  auto *newRequest = new LiquidHoverExpandButton(WidgetIcon::add, QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Złóż nowy wniosek"),
                                                 [this] { openRequestDialog(); }, newLook, reqHeader);
  newRequest->setObjectName(QStringLiteral("newCertificateRequestButton"));
  rv->addWidget(newRequest, 0, Qt::AlignLeft);
  certificates->addWidget(reqHeader);
  // Left empty because rebuildRequests writes the text, which includes the number of requests.
  requestsHeading_ = boldLabel(QString(), tabs_);
  requestsHeading_->setObjectName(QStringLiteral("certificateRequestsHeading"));
  certificates->addWidget(requestsHeading_);
  requestList_ = new QVBoxLayout;
  certificates->addLayout(requestList_);
  certificates->addStretch(1);

  // Comes last: both calls use the list layouts made above and take the parent for their widgets
  // from them, which works only once those layouts sit inside a tab body.
  rebuildIntentions();
  rebuildRequests();
}

// Redraws the whole intention list from intentions_. Call it after any change to that vector,
// since nothing else updates the widgets.
void ParishionerIntentionsAndSacramentsPage::rebuildIntentions() {
  // The old rows, or the placeholder, go first; otherwise each redraw would add a second copy
  // below them.
  clearLayoutNow(intentionList_);
  // For a nested layout this gives the widget that holds the outer layout, here the tab's
  // scrolling body, so new cards are created with their final parent.
  QWidget *host = intentionList_->parentWidget();
  if (intentions_.empty()) {
    intentionList_->addWidget(emptyState(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Brak zamówionych intencji w tej parafii"),
                                         QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Twoje zamówione i opłacone intencje mszalne pojawią się tutaj wraz "
                                                        "ze statusem ich zatwierdzenia przez kancelarię."),
                                         host, QStringLiteral("intentionsEmpty")));
    return;
  }
  // Vector order is screen order, and new entries are inserted at the front, so the latest one is
  // on top.
  for (const IntentionEntry &e : intentions_) {
    auto *c = card(host, QStringLiteral("intentionEntry"));
    auto *v = new QVBoxLayout(c);
    auto *top = new QHBoxLayout;
    auto *date = boldLabel(e.dateText, c);
    date->setWordWrap(true);
    top->addWidget(date, 1);
    const QColor green(0x10, 0xB9, 0x81);
    // A confirmed entry gets a green chip and any other an amber one. An entry from orderIntention
    // starts with the flag false, so it first shows "Weryfikacja".
    top->addWidget(e.isConfirmed ? statusChip(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Potwierdzona"), green, withOpacity(green, 0.15), c)
                                 : statusChip(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Weryfikacja"), QColor(0xB4, 0x53, 0x09), QColor(0xFE, 0xF3, 0xC7), c));
    v->addLayout(top);
    auto *text = new QLabel(e.intentionText, c);
    text->setWordWrap(true);
    v->addWidget(text);
    auto *status = new QLabel(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Status: %1").arg(e.statusText), c);
    status->setStyleSheet(QStringLiteral("font-size: 11px;"));
    v->addWidget(status);
    intentionList_->addWidget(c);
  }
}

// Redraws the certificate list and its heading from requests_, in the same way as
// rebuildIntentions.
void ParishionerIntentionsAndSacramentsPage::rebuildRequests() {
  clearLayoutNow(requestList_);
  // Set before the empty check so that the count is right in both cases: "(0)" above the
  // placeholder, "(2)" above two cards.
  requestsHeading_->setText(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Złożone wnioski (%1)").arg(requests_.size()));
  QWidget *host = requestList_->parentWidget();
  if (requests_.empty()) {
    requestList_->addWidget(emptyState(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Brak złożonych wniosków"),
                                       QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Złożone przez Ciebie wnioski o odpisy aktów i zaświadczenia do "
                                                      "chrztu/bierzmowania pojawią się na tej liście."),
                                       host, QStringLiteral("requestsEmpty")));
    return;
  }
  const QColor green(0x10, 0xB9, 0x81);
  for (const CertificateEntry &e : requests_) {
    auto *c = card(host, QStringLiteral("certificateEntry"));
    auto *v = new QVBoxLayout(c);
    auto *top = new QHBoxLayout;
    auto *type = boldLabel(e.type, c);
    type->setWordWrap(true);  // a narrow window wraps it rather than widening the page
    top->addWidget(type, 1);
    top->addWidget(statusChip(e.status, green, withOpacity(green, 0.15), c));
    v->addLayout(top);
    // Both values go into one arg call, which fills the places in a single pass. With two chained
    // calls, a "%2" typed in the name would be taken for the place of the date.
    auto *who = new QLabel(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Dla: %1 • Złożono: %2").arg(e.candidateName, e.date), c);
    who->setWordWrap(true);
    v->addWidget(who);
    requestList_->addWidget(c);
  }
}

// The text is kept in lastNotice_ even when no toast hook is installed, so the last message can
// still be read without a visible toast.
void ParishionerIntentionsAndSacramentsPage::notify(bool success, const QString &text, int durationMs) {
  lastNotice_ = text;
  if (const auto &toast = shellHooks().showToast) toast(success ? ToastKind::success : ToastKind::error, text, durationMs);
}

QCoro::Task<> ParishionerIntentionsAndSacramentsPage::orderIntention() {
  // The form can stay open for a long time, and the page may be gone when it closes.
  QPointer<ParishionerIntentionsAndSacramentsPage> self(this);
  auto opening = openIntentionForm_(this);
  const std::optional<ParishionerRequest> stored = co_await opening;
  // The page is checked first, because everything below uses its members. An empty result means
  // there is no request to list, so the list stays as it was.
  if (!self || !stored) co_return;
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  // The entry names what was asked for: the day and time, then the text.
  QString asked = kPolish.toString(stored->requestedDate, QStringLiteral("d MMMM yyyy"));
  // The time is optional. With 5 March 2025 and "18:00" the text becomes "5 marca 2025, godz.
  // 18:00"; without a time it stays "5 marca 2025".
  if (!stored->requestedTime.isEmpty()) asked += QStringLiteral(", godz. ") + stored->requestedTime;
  // The entry's date line is the local moment of ordering, not the day asked for, which is part of
  // the intention text. The final false marks it as not yet confirmed.
  intentions_.insert(intentions_.begin(),
                     IntentionEntry{kPolish.toString(now, QStringLiteral("dddd, d MMMM yyyy 'o' HH:mm")),
                                    asked + QStringLiteral(": ") + stored->intentionText,
                                    QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Oczekuje na weryfikację w kancelarii"), false});
  rebuildIntentions();
}

// Opens the certificate form. The dialog only collects input: the submit button hands its fields
// to submitRequest, which also closes the dialog on success.
void ParishionerIntentionsAndSacramentsPage::openRequestDialog() {
  // The callbacks below can run after the page has been destroyed, so they capture this guarded
  // pointer instead of the page itself.
  QPointer<ParishionerIntentionsAndSacramentsPage> self(this);
  openPremiumDialog(
      this,
      [self](ModalRoute *route) -> QWidget * {
        auto *content = new QWidget;
        auto *v = new QVBoxLayout(content);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(new QLabel(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Rodzaj zaświadczenia"), content));
        auto *type = new QComboBox(content);
        type->setObjectName(QStringLiteral("certificateTypeCombo"));
        // The translated text is what the user sees, and the stored Polish text travels as item
        // data, which submitRequest reads. The request is therefore the same in every interface
        // language.
        for (const auto &[shown, stored] : certificateTypes()) type->addItem(shown, stored);
        type->setCurrentIndex(0);
        v->addWidget(type);
        v->addWidget(new QLabel(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Imię i nazwisko osoby przyjmującej sakrament"), content));
        auto *name = new QLineEdit(content);
        name->setObjectName(QStringLiteral("candidateNameField"));
        name->setPlaceholderText(QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Na przykład: Jan Kowalski"));
        v->addWidget(name);

        auto *cancel = new LiquidHoverExpandButton(WidgetIcon::cancel, QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Anuluj"), [route] { route->pop(); });
        cancel->setObjectName(QStringLiteral("cancelCertificateRequestButton"));
        LiquidHoverExpandButton::Options look;
        look.isPrimary = true;
        look.alwaysExpanded = true;
        // The action is left empty because the handler needs the button's own pointer, which
        // exists only after construction; it is connected below.
        auto *submit = new LiquidHoverExpandButton(WidgetIcon::send, QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Złóż wniosek"), {}, look);
        submit->setObjectName(QStringLiteral("submitCertificateRequestButton"));
        // Submitting outlives the click, and the dialog may be closed in the meantime. The guarded
        // pointer then turns null instead of dangling.
        QPointer<ModalRoute> guardedRoute(route);
        // With the button as context object, the connection ends when the button is destroyed, so
        // the captured field pointers are not used by a later click.
        QObject::connect(submit, &QAbstractButton::clicked, submit, [self, guardedRoute, type, name, submit] {
          if (self) platform::state::detach(self->submitRequest(guardedRoute, type, name, submit));
        });
        submit->setEnabled(true);

        AppDialog::Params params;
        params.title = QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Wniosek o zaświadczenie");
        params.subtitle = QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Elektroniczne zgłoszenie do kancelarii parafialnej");
        params.icon = WidgetIcon::document;
        params.content = content;
        params.actions = std::vector<QWidget *>{cancel, submit};
        params.width = 500;
        auto *dialog = new AppDialog(std::move(params));
        dialog->setObjectName(QStringLiteral("certificateRequestDialog"));
        return dialog;
      },
      QStringLiteral("certificateRequestDialog"));
}

// Sends one certificate request and lists it once the backend call succeeds. The two field
// pointers are unguarded, so they may be read only before the co_await; the route and button are
// needed after it and are held in QPointers.
QCoro::Task<> ParishionerIntentionsAndSacramentsPage::submitRequest(QPointer<ModalRoute> route, QComboBox *type, QLineEdit *name,
                                                                    QWidget *button) {
  // A name of spaces only trims to nothing and is ignored without a message. A submission that
  // starts while another is running is dropped too.
  const QString candidate = name->text().trimmed();
  if (candidate.isEmpty() || submitting_) co_return;
  QPointer<ParishionerIntentionsAndSacramentsPage> self(this);
  QPointer<QWidget> guardedButton(button);
  const QDateTime now = platform::system::nowUtc();
  ParishionerRequest request;
  // The id comes from the UTC clock in milliseconds: at 1700000000000 it is "cert-1700000000000".
  // The list entry reuses the same id.
  request.id = QStringLiteral("cert-%1").arg(now.toMSecsSinceEpoch());
  request.parishId = container_.read(activeVisitedParishProvider).parishId;
  request.kind = QStringLiteral("certificate");
  request.requestType = type->currentData().toString();
  request.candidateName = candidate;
  // Set before the wait, so a second click during the call is stopped both by the flag and by the
  // disabled button.
  submitting_ = true;
  button->setEnabled(false);
  // The exception is stored rather than handled in the catch block, so success and failure share
  // the same page check and the same reset below.
  std::exception_ptr failure;
  try {
    // The local shared_ptr lives in the coroutine frame and keeps the client alive during the
    // wait, while the call itself receives only a raw pointer.
    std::shared_ptr<platform::backend::SupabaseClient> client = container_.read(supabaseProvider);
    co_await submitParishionerRequest(client.get(), request);
  } catch (...) {
    failure = std::current_exception();
  }
  // Nothing below may run without the page, since even clearing the flag writes to one of its
  // members.
  if (!self) co_return;
  // Reset after success and failure alike; otherwise one failed attempt would block every later
  // one. The button is checked separately because the dialog can disappear while the page remains.
  submitting_ = false;
  if (guardedButton) guardedButton->setEnabled(true);
  if (failure) {
    // The dialog stays open with what was typed, so the user can try again.
    notify(false, QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Nie udało się złożyć wniosku: %1").arg(describeError(failure)), 6000);
    co_return;
  }
  // The date is the local day on which sending began. For example, 23:30 UTC on 4 March 2025 in a
  // UTC+1 zone is listed as "5 marca 2025".
  requests_.insert(requests_.begin(),
                   CertificateEntry{request.id, request.requestType, candidate, QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Oczekuje na przygotowanie w kancelarii"),
                                    kPolish.toString(now.toLocalTime().date(), QStringLiteral("d MMMM yyyy"))});
  rebuildRequests();
  // If the dialog was closed during the call, there is no route left to pop, yet the request still
  // appears in the list and the notice is still given.
  if (route) route->pop();
  notify(true, QCoreApplication::translate("ParishionerIntentionsAndSacramentsPage", "Wniosek został złożony pomyślnie. Kancelaria parafialna przygotuje dokument."), 4000);
}

}  // namespace sarvel
