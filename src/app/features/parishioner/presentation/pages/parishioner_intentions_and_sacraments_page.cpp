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
#include "core/widgets/app_dialog.h"
#include "core/widgets/liquid_hover_expand_button.h"
#include "core/widgets/outlined_card.h"
#include "core/providers/supabase_provider.h"
#include "core/theme/app_theme.h"
#include "core/composition/shell_hooks.h"
#include "core/widgets/elided_label.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/parishioner/domain/services/parishioner_request_service.h"
#include "features/parishioner/presentation/dialogs/intention_request_dialog.h"
#include "features/parishioner/presentation/pages/daily_readings_page.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

const QLocale kPolish(QLocale::Polish);

QFrame *card(QWidget *parent, const QString &name = QStringLiteral("portalCard")) { return outlinedCard(parent, name); }

QLabel *boldLabel(const QString &text, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

QLabel *statusChip(const QString &text, const QColor &fg, const QColor &bg, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setObjectName(QStringLiteral("statusChip"));
  l->setWordWrap(true);  // a long status wraps on a narrow window instead of widening the page
  l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 2px 8px; font-weight: 600; }")
                       .arg(cssColor(fg), cssColor(bg)));
  return l;
}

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

QScrollArea *scrollingTab(QWidget *parent, QVBoxLayout *&column) {
  auto *scroll = new QScrollArea(parent);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *body = new QWidget(scroll);
  column = new QVBoxLayout(body);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  scroll->setWidget(body);
  return scroll;
}

}  // namespace

// The shown name in the interface language beside the stored Polish one.
std::vector<std::pair<QString, QString>> ParishionerIntentionsAndSacramentsPage::certificateTypes() {
  return {
      {tr4("Zaświadczenie dla chrzestnego", "Certificate for a godparent", "Certificat pour un parrain ou une marraine",
           "Certificato per il padrino o la madrina"),
       QStringLiteral("Zaświadczenie dla rodzica chrzestnego")},
      {tr4("Zaświadczenie dla świadka bierzmowania", "Certificate for a confirmation sponsor",
           "Certificat pour un parrain de confirmation", "Certificato per il padrino di cresima"),
       QStringLiteral("Zaświadczenie dla świadka bierzmowania")},
      {tr4("Odpis aktu chrztu świętego", "Copy of the baptism entry", "Extrait d'acte de baptême", "Estratto dell'atto di battesimo"),
       QStringLiteral("Odpis aktu chrztu świętego")},
  };
}

ParishionerIntentionsAndSacramentsPage::ParishionerIntentionsAndSacramentsPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("ParishionerIntentionsAndSacramentsPage"));
  // Opened over the portal's home, which stays in the page stack: the page paints its whole area.
  setAutoFillBackground(true);
  openIntentionForm_ = [this](QWidget *context) { return showIntentionRequestDialog(context, container_); };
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
  auto *title = boldLabel(tr4("Moje Intencje i Sakramenty", "My Intentions and Sacraments", "Mes intentions et sacrements", "Le mie intenzioni e sacramenti"), this);
  title->setStyleSheet(QStringLiteral("font-size: 18px;"));
  bar->addWidget(title, 1);
  column->addLayout(bar);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("sacramentsTabs"));
  tabs_->setElideMode(Qt::ElideRight);
  tabs_->setUsesScrollButtons(true);
  column->addWidget(tabs_, 1);

  // Intentions.
  QVBoxLayout *intentions = nullptr;
  tabs_->addTab(scrollingTab(tabs_, intentions), tr4("Zamówione intencje", "Requested intentions", "Intentions demandées", "Intenzioni richieste"));
  auto *header = card(tabs_);
  auto *h = new QHBoxLayout(header);
  auto *texts = new QVBoxLayout;
  texts->addWidget(boldLabel(tr4("Zamów intencję w parafii", "Request an intention in the parish", "Demander une intention à la paroisse", "Richiedi un'intenzione in parrocchia"), header));
  // One line, cut to the width the window leaves.
  auto *parish = new ElidedLabel(parishName, 1, header);
  parish->setObjectName(QStringLiteral("sacramentsParishName"));
  parish->setToolTip(parishName);
  texts->addWidget(parish);
  h->addLayout(texts, 1);
  LiquidHoverExpandButton::Options primaryLook;
  primaryLook.isPrimary = true;
  primaryLook.alwaysExpanded = true;
  auto orderLook = primaryLook;
  orderLook.tooltip = tr4("Zamów intencję mszalną w tej parafii", "Request a Mass intention in this parish", "Demander une intention de messe dans cette paroisse", "Richiedi un'intenzione di Messa in questa parrocchia");
  auto *order = new LiquidHoverExpandButton(WidgetIcon::add, tr4("Zamów Mszę", "Request a Mass", "Demander une messe", "Richiedi una Messa"), [this] { platform::state::detach(orderIntention()); },
                                            orderLook, header);
  order->setObjectName(QStringLiteral("orderMassButton"));
  h->addWidget(order);
  intentions->addWidget(header);
  intentions->addWidget(boldLabel(tr4("Historia Twoich intencji mszalnych", "Your Mass intentions history", "Historique de vos intentions de messe", "Cronologia delle tue intenzioni di Messa"), tabs_));
  intentionList_ = new QVBoxLayout;
  intentions->addLayout(intentionList_);
  intentions->addStretch(1);

  // Certificates.
  QVBoxLayout *certificates = nullptr;
  tabs_->addTab(scrollingTab(tabs_, certificates), tr4("Zaświadczenia kancelaryjne", "Office certificates", "Certificats du secrétariat", "Certificati della segreteria"));
  auto *reqHeader = card(tabs_);
  auto *rv = new QVBoxLayout(reqHeader);
  rv->addWidget(boldLabel(tr4("Wnioski o zaświadczenia sakramentalne", "Requests for sacramental certificates", "Demandes de certificats sacramentels", "Richieste di certificati sacramentali"), reqHeader));
  auto *about = new QLabel(tr4("Złóż wniosek o zaświadczenie do chrztu lub bierzmowania bez stania w kolejce w "
                                          "kancelarii. Dokument zostanie przygotowany przez kancelarię.",
                               "Request a baptism or confirmation certificate without queueing at the office. The office will "
                               "prepare the document.",
                               "Demandez un certificat de baptême ou de confirmation sans faire la queue au secrétariat. Le "
                               "secrétariat préparera le document.",
                               "Richiedi un certificato di battesimo o di cresima senza fare la fila in segreteria. La "
                               "segreteria preparerà il documento."),
                           reqHeader);
  about->setWordWrap(true);
  rv->addWidget(about);
  auto newLook = primaryLook;
  newLook.tooltip = tr4("Złóż wniosek o zaświadczenie sakramentalne", "Request a sacramental certificate", "Demander un certificat sacramentel", "Richiedi un certificato sacramentale");
  auto *newRequest = new LiquidHoverExpandButton(WidgetIcon::add, tr4("Złóż nowy wniosek", "New request", "Nouvelle demande", "Nuova richiesta"),
                                                 [this] { openRequestDialog(); }, newLook, reqHeader);
  newRequest->setObjectName(QStringLiteral("newCertificateRequestButton"));
  rv->addWidget(newRequest, 0, Qt::AlignLeft);
  certificates->addWidget(reqHeader);
  requestsHeading_ = boldLabel(QString(), tabs_);
  requestsHeading_->setObjectName(QStringLiteral("certificateRequestsHeading"));
  certificates->addWidget(requestsHeading_);
  requestList_ = new QVBoxLayout;
  certificates->addLayout(requestList_);
  certificates->addStretch(1);

  rebuildIntentions();
  rebuildRequests();
}

void ParishionerIntentionsAndSacramentsPage::rebuildIntentions() {
  clearLayoutNow(intentionList_);
  QWidget *host = intentionList_->parentWidget();
  if (intentions_.empty()) {
    intentionList_->addWidget(emptyState(tr4("Brak zamówionych intencji w tej parafii", "No intentions requested in this parish", "Aucune intention demandée dans cette paroisse", "Nessuna intenzione richiesta in questa parrocchia"),
                                         tr4("Twoje zamówione i opłacone intencje mszalne pojawią się tutaj wraz "
                                                        "ze statusem ich zatwierdzenia przez kancelarię.",
                                         "Your requested and paid Mass intentions appear here with the status of their approval by "
                                         "the office.",
                                         "Vos intentions de messe demandées et réglées apparaîtront ici avec leur statut de validation "
                                         "par le secrétariat.",
                                         "Le tue intenzioni di Messa richieste e pagate compariranno qui con lo stato della loro "
                                         "approvazione da parte della segreteria."),
                                         host, QStringLiteral("intentionsEmpty")));
    return;
  }
  for (const IntentionEntry &e : intentions_) {
    auto *c = card(host, QStringLiteral("intentionEntry"));
    auto *v = new QVBoxLayout(c);
    auto *top = new QHBoxLayout;
    auto *date = boldLabel(e.dateText, c);
    date->setWordWrap(true);
    top->addWidget(date, 1);
    const QColor green(0x10, 0xB9, 0x81);
    top->addWidget(e.isConfirmed ? statusChip(tr4("Potwierdzona", "Confirmed", "Confirmée", "Confermata"), green, withOpacity(green, 0.15), c)
                                 : statusChip(tr4("Weryfikacja", "Being checked", "En vérification", "In verifica"), QColor(0xB4, 0x53, 0x09), QColor(0xFE, 0xF3, 0xC7), c));
    v->addLayout(top);
    auto *text = new QLabel(e.intentionText, c);
    text->setWordWrap(true);
    v->addWidget(text);
    auto *status = new QLabel(tr4("Status: ", "Status: ", "Statut : ", "Stato: ") + e.statusText, c);
    status->setStyleSheet(QStringLiteral("font-size: 11px;"));
    v->addWidget(status);
    intentionList_->addWidget(c);
  }
}

void ParishionerIntentionsAndSacramentsPage::rebuildRequests() {
  clearLayoutNow(requestList_);
  requestsHeading_->setText(tr4("Złożone wnioski (%1)", "Submitted requests (%1)", "Demandes déposées (%1)", "Richieste inviate (%1)").arg(requests_.size()));
  QWidget *host = requestList_->parentWidget();
  if (requests_.empty()) {
    requestList_->addWidget(emptyState(tr4("Brak złożonych wniosków", "No requests submitted", "Aucune demande déposée", "Nessuna richiesta inviata"),
                                       tr4("Złożone przez Ciebie wnioski o odpisy aktów i zaświadczenia do "
                                                      "chrztu/bierzmowania pojawią się na tej liście.",
                                       "Your requests for copies of entries and baptism/confirmation certificates appear in this list.",
                                       "Vos demandes de copies d'actes et de certificats de baptême/confirmation apparaîtront dans "
                                       "cette liste.",
                                       "Le tue richieste di copie degli atti e di certificati di battesimo/cresima compariranno in "
                                       "questo elenco."),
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
    auto *who = new QLabel(tr4("Dla: ", "For: ", "Pour : ", "Per: ") + e.candidateName + tr4(" • Złożono: ", " • Submitted: ", " • Déposée le : ", " • Inviata: ") + e.date, c);
    who->setWordWrap(true);
    v->addWidget(who);
    requestList_->addWidget(c);
  }
}

void ParishionerIntentionsAndSacramentsPage::notify(bool success, const QString &text, int durationMs) {
  lastNotice_ = text;
  if (const auto &toast = shellHooks().showToast) toast(success ? ToastKind::success : ToastKind::error, text, durationMs);
}

QCoro::Task<> ParishionerIntentionsAndSacramentsPage::orderIntention() {
  QPointer<ParishionerIntentionsAndSacramentsPage> self(this);
  auto opening = openIntentionForm_(this);
  const std::optional<ParishionerRequest> stored = co_await opening;
  if (!self || !stored) co_return;
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  // The entry names what was asked for: the day and time, then the text.
  QString asked = kPolish.toString(stored->requestedDate, QStringLiteral("d MMMM yyyy"));
  if (!stored->requestedTime.isEmpty()) asked += QStringLiteral(", godz. ") + stored->requestedTime;
  intentions_.insert(intentions_.begin(),
                     IntentionEntry{kPolish.toString(now, QStringLiteral("dddd, d MMMM yyyy 'o' HH:mm")),
                                    asked + QStringLiteral(": ") + stored->intentionText,
                                    tr4("Oczekuje na weryfikację w kancelarii", "Waiting to be checked by the office", "En attente de vérification par le secrétariat", "In attesa di verifica da parte della segreteria"), false});
  rebuildIntentions();
}

void ParishionerIntentionsAndSacramentsPage::openRequestDialog() {
  QPointer<ParishionerIntentionsAndSacramentsPage> self(this);
  openPremiumDialog(
      this,
      [self](ModalRoute *route) -> QWidget * {
        auto *content = new QWidget;
        auto *v = new QVBoxLayout(content);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(new QLabel(tr4("Rodzaj zaświadczenia", "Type of certificate", "Type de certificat", "Tipo di certificato"), content));
        auto *type = new QComboBox(content);
        type->setObjectName(QStringLiteral("certificateTypeCombo"));
        for (const auto &[shown, stored] : certificateTypes()) type->addItem(shown, stored);
        type->setCurrentIndex(0);
        v->addWidget(type);
        v->addWidget(new QLabel(tr4("Imię i nazwisko osoby przyjmującej sakrament", "Full name of the person receiving the sacrament", "Nom complet de la personne recevant le sacrement", "Nome e cognome di chi riceve il sacramento"), content));
        auto *name = new QLineEdit(content);
        name->setObjectName(QStringLiteral("candidateNameField"));
        name->setPlaceholderText(tr4("Na przykład: Jan Kowalski", "For example: John Smith", "Par exemple : Jean Dupont", "Ad esempio: Mario Rossi"));
        v->addWidget(name);

        auto *cancel = new LiquidHoverExpandButton(WidgetIcon::cancel, tr4("Anuluj", "Cancel", "Annuler", "Annulla"), [route] { route->pop(); });
        cancel->setObjectName(QStringLiteral("cancelCertificateRequestButton"));
        LiquidHoverExpandButton::Options look;
        look.isPrimary = true;
        look.alwaysExpanded = true;
        auto *submit = new LiquidHoverExpandButton(WidgetIcon::send, tr4("Złóż wniosek", "Submit request", "Envoyer la demande", "Invia la richiesta"), {}, look);
        submit->setObjectName(QStringLiteral("submitCertificateRequestButton"));
        QPointer<ModalRoute> guardedRoute(route);
        QObject::connect(submit, &QAbstractButton::clicked, submit, [self, guardedRoute, type, name, submit] {
          if (self) platform::state::detach(self->submitRequest(guardedRoute, type, name, submit));
        });
        submit->setEnabled(true);

        AppDialog::Params params;
        params.title = tr4("Wniosek o zaświadczenie", "Certificate request", "Demande de certificat", "Richiesta di certificato");
        params.subtitle = tr4("Elektroniczne zgłoszenie do kancelarii parafialnej", "An electronic request to the parish office", "Demande électronique au secrétariat paroissial", "Richiesta elettronica alla segreteria parrocchiale");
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

QCoro::Task<> ParishionerIntentionsAndSacramentsPage::submitRequest(QPointer<ModalRoute> route, QComboBox *type, QLineEdit *name,
                                                                    QWidget *button) {
  const QString candidate = name->text().trimmed();
  if (candidate.isEmpty() || submitting_) co_return;
  QPointer<ParishionerIntentionsAndSacramentsPage> self(this);
  QPointer<QWidget> guardedButton(button);
  const QDateTime now = platform::system::nowUtc();
  ParishionerRequest request;
  request.id = QStringLiteral("cert-%1").arg(now.toMSecsSinceEpoch());
  request.parishId = container_.read(activeVisitedParishProvider).parishId;
  request.kind = QStringLiteral("certificate");
  request.requestType = type->currentData().toString();
  request.candidateName = candidate;
  submitting_ = true;
  button->setEnabled(false);
  std::exception_ptr failure;
  try {
    std::shared_ptr<platform::backend::SupabaseClient> client = container_.read(supabaseProvider);
    co_await submitParishionerRequest(client.get(), request);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  submitting_ = false;
  if (guardedButton) guardedButton->setEnabled(true);
  if (failure) {
    // The dialog stays open with what was typed, so the user can try again.
    notify(false, tr4("Nie udało się złożyć wniosku: ", "Could not submit the request: ", "Impossible d'envoyer la demande : ", "Impossibile inviare la richiesta: ") + describeError(failure), 6000);
    co_return;
  }
  requests_.insert(requests_.begin(),
                   CertificateEntry{request.id, request.requestType, candidate, tr4("Oczekuje na przygotowanie w kancelarii", "Waiting to be prepared by the office", "En attente de préparation par le secrétariat", "In attesa di preparazione da parte della segreteria"),
                                    kPolish.toString(now.toLocalTime().date(), QStringLiteral("d MMMM yyyy"))});
  rebuildRequests();
  if (route) route->pop();
  notify(true, tr4("Wniosek został złożony pomyślnie. Kancelaria parafialna przygotuje dokument.", "The request was submitted. The parish office will prepare the document.", "La demande a été envoyée. Le secrétariat paroissial préparera le document.", "La richiesta è stata inviata. La segreteria parrocchiale preparerà il documento."), 4000);
}

}  // namespace sarvel
