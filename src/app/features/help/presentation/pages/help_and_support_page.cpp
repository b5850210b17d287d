#include "features/help/presentation/pages/help_and_support_page.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <map>

#include "core/widgets/app_dialog.h"
#include "core/widgets/liquid_hover_expand_button.h"
#include "core/widgets/outlined_card.h"
#include "core/widgets/text_editing_controller.h"
#include "core/widgets/validated_text_field.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/composition/shell_hooks.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/help/presentation/providers/support_providers.h"
#include "features/help/presentation/widgets/support_links.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

QFrame *helpCard(QWidget *parent, const QString &name) { return outlinedCard(parent, name, 16); }

QLabel *helpTitle(const QString &text, int px, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setWordWrap(true);
  l->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: 700;").arg(px));
  return l;
}

Validator requiredNoTrim() {
  return [](const std::optional<QString> &v) -> std::optional<QString> {
    if (!v || v->isEmpty()) return tr4("To pole jest wymagane", "This field is required", "Ce champ est obligatoire", "Questo campo è obbligatorio");
    return std::nullopt;
  };
}

Validator emailRule() {
  return [](const std::optional<QString> &v) -> std::optional<QString> {
    if (!v || v->isEmpty()) return tr4("To pole jest wymagane", "This field is required", "Ce champ est obligatoire", "Questo campo è obbligatorio");
    static const QRegularExpression pattern(QStringLiteral("^[\\w.\\-]+@([\\w\\-]+\\.)+[\\w\\-]{2,4}$"));
    if (!pattern.match(*v).hasMatch()) return tr4("Proszę podać poprawny adres e-mail", "Please enter a valid e-mail address", "Veuillez saisir une adresse e-mail valide", "Inserisci un indirizzo e-mail valido");
    return std::nullopt;
  };
}

// "ID parafii: " with the current parish's identifier; a click copies it.
class HelpParishIdChip : public QLabel {
 public:
  HelpParishIdChip(const QString &id, std::function<void()> copied, QWidget *parent)
      : QLabel(parent), id_(id), copied_(std::move(copied)) {
    setObjectName(QStringLiteral("parishIdChip"));
    const QString shown = id.isEmpty() ? QStringLiteral("—") : id.size() < 18 ? id : id.left(8);
    setText(tr4("ID parafii: ", "Parish ID: ", "ID de la paroisse : ", "ID della parrocchia: ") + shown);
    if (!id.isEmpty()) {
      setToolTip(tr4("Pełne ID: ", "Full ID: ", "ID complet : ", "ID completo: ") + id + tr4("\nDotknij, aby skopiować", "\nClick to copy", "\nCliquez pour copier", "\nFai clic per copiare"));
      setCursor(Qt::PointingHandCursor);
    }
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px; padding: 4px 10px; }")
                      .arg(cssColor(withOpacity(currentTheme().scheme.primary, 0.10)), cssColor(currentTheme().scheme.primary)));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override {
    QLabel::mouseReleaseEvent(event);
    if (id_.isEmpty()) return;
    QApplication::clipboard()->setText(id_);
    if (copied_) copied_();
  }

 private:
  QString id_;
  std::function<void()> copied_;
};

struct HelpFaqEntry {
  QString question;
  QString answer;
};

std::vector<HelpFaqEntry> helpFaq() {
  return {
      {tr4("Jak wydać odpis lub świadectwo chrztu i małżeństwa?",
           "How do I issue a copy or certificate of baptism or marriage?",
           "Comment délivrer un extrait ou un certificat de baptême ou de mariage ?",
           "Come rilascio un estratto o un certificato di battesimo o di matrimonio?"),
       tr4("Otwórz księgę chrztów lub małżeństw, wyszukaj osobę i na karcie podglądu użyj przycisku drukowania lub "
           "świadectwa. Urzędowy formularz powstaje z danymi parafii i podpisem proboszcza.",
           "Open the baptism or marriage register, find the person and use the print or certificate button on the "
           "preview card. The official form is made with the parish's details and the parish priest's signature.",
           "Ouvrez le registre des baptêmes ou des mariages, recherchez la personne et utilisez le bouton d'impression "
           "ou de certificat sur la fiche d'aperçu. Le formulaire officiel reprend les données de la paroisse et la "
           "signature du curé.",
           "Apri il registro dei battesimi o dei matrimoni, cerca la persona e usa il pulsante di stampa o di "
           "certificato nella scheda di anteprima. Il modulo ufficiale riporta i dati della parrocchia e la firma del "
           "parroco.")},
      {tr4("W jaki sposób działa system w przypadku braku połączenia z internetem?",
           "How does the system work without an internet connection?",
           "Comment le système fonctionne-t-il sans connexion internet ?",
           "Come funziona il sistema senza connessione a internet?"),
       tr4("Każdy wpis zapisuje się od razu w bazie lokalnej na tym komputerze. Gdy połączenie wróci, zmiany same "
           "synchronizują się z chmurą parafii.",
           "Every entry is saved at once in the local database on this computer. When the connection is back, the "
           "changes are synchronised with the parish's cloud by themselves.",
           "Chaque saisie est enregistrée aussitôt dans la base locale de cet ordinateur. Dès que la connexion revient, "
           "les modifications se synchronisent d'elles-mêmes avec le cloud de la paroisse.",
           "Ogni voce viene salvata subito nel database locale di questo computer. Quando la connessione torna, le "
           "modifiche si sincronizzano da sole con il cloud della parrocchia.")},
      {tr4("W jaki sposób wysyłać ogłoszenia i biuletyny do parafian?",
           "How do I send announcements and newsletters to parishioners?",
           "Comment envoyer des annonces et des bulletins aux paroissiens ?",
           "Come invio avvisi e notiziari ai parrocchiani?"),
       tr4("Przez system korespondencji w module komunikacji: wybierz szablon duszpasterski, dopasuj go z pomocą "
           "asystenta i zaplanuj wysyłkę do parafian, którzy się zapisali.",
           "Through the mailing system in the communication module: choose a pastoral template, adapt it with the "
           "assistant's help and schedule the sending to the parishioners who signed up.",
           "Par la messagerie du module de communication : choisissez un modèle pastoral, adaptez-le avec l'aide de "
           "l'assistant et planifiez l'envoi aux paroissiens inscrits.",
           "Con il sistema di corrispondenza del modulo di comunicazione: scegli un modello pastorale, adattalo con "
           "l'aiuto dell'assistente e programma l'invio ai parrocchiani iscritti.")},
      {tr4("Jak wykonać i zabezpieczyć kopię zapasową bazy danych?",
           "How do I make and keep a backup of the database?",
           "Comment faire et protéger une sauvegarde de la base de données ?",
           "Come faccio e proteggo una copia di sicurezza del database?"),
       tr4("W ustawieniach, w sekcji kopii zapasowych, w każdej chwili pobierzesz zaszyfrowany plik z pełnymi księgami "
           "i konfiguracją. Chmura przechowuje też codzienne kopie przez 7 dni.",
           "In the settings, under backups, you can download at any time an encrypted file with all the registers and "
           "the configuration. The cloud also keeps daily copies for 7 days.",
           "Dans les paramètres, rubrique sauvegardes, vous téléchargez à tout moment un fichier chiffré contenant "
           "tous les registres et la configuration. Le cloud conserve aussi des copies quotidiennes pendant 7 jours.",
           "Nelle impostazioni, alla sezione copie di sicurezza, puoi scaricare in qualsiasi momento un file cifrato con "
           "tutti i registri e la configurazione. Il cloud conserva anche copie giornaliere per 7 giorni.")},
      {tr4("Gdzie generowane są raporty statystyczne KPK 535 dla Kurii Diecezjalnej?",
           "Where are the canon 535 statistical reports for the diocesan curia made?",
           "Où sont produits les rapports statistiques du canon 535 pour la curie diocésaine ?",
           "Dove vengono generati i rapporti statistici del can. 535 per la Curia diocesana?"),
       tr4("W module analiz i w zestawieniach kancelarii: tam powstaje roczne sprawozdanie duszpasterskie i z ksiąg, "
           "do wydruku lub wysłania do kurii diecezjalnej.",
           "In the analytics module and the office's summaries: there the yearly pastoral and register report is made, "
           "to print or to send to the diocesan curia.",
           "Dans le module d'analyses et les récapitulatifs du secrétariat : c'est là qu'est établi le rapport annuel "
           "pastoral et des registres, à imprimer ou à envoyer à la curie diocésaine.",
           "Nel modulo delle analisi e nei riepiloghi dell'ufficio: lì si prepara il resoconto annuale pastorale e dei "
           "registri, da stampare o inviare alla curia diocesana.")},
  };
}

// A ticket's status as shown; the stored value stays the Polish name.
QString ticketStatusShown(TicketStatus status) {
  switch (status) {
    case TicketStatus::nowy: return tr4("Nowy", "New", "Nouveau", "Nuovo");
    case TicketStatus::wTrakcie: return tr4("W trakcie", "In progress", "En cours", "In corso");
    case TicketStatus::zamkniety: return tr4("Zamknięty", "Closed", "Fermé", "Chiuso");
  }
  return tr4("Nowy", "New", "Nouveau", "Nuovo");
}

QWidget *knowledgeBase(QWidget *parent) {
  auto *box = helpCard(parent, QStringLiteral("helpKnowledgeBase"));
  auto *v = new QVBoxLayout(box);
  v->setContentsMargins(20, 18, 20, 18);
  v->addWidget(helpTitle(tr4("Baza Wiedzy & Najczęstsze Pytania (FAQ)", "Knowledge base & frequently asked questions (FAQ)", "Base de connaissances & questions fréquentes (FAQ)", "Base di conoscenza & domande frequenti (FAQ)"), 16, box));
  auto *sub = new QLabel(tr4("Szybkie odpowiedzi na codzienne pytania dotyczące prowadzenia kancelarii", "Quick answers to everyday questions about running the parish office", "Des réponses rapides aux questions quotidiennes sur la tenue du secrétariat paroissial", "Risposte rapide alle domande quotidiane sulla gestione dell'ufficio parrocchiale"), box);
  sub->setWordWrap(true);
  v->addWidget(sub);
  auto *line = new QFrame(box);
  line->setFrameShape(QFrame::HLine);
  v->addWidget(line);
  int index = 0;
  for (const HelpFaqEntry &entry : helpFaq()) {
    auto *question = new QToolButton(box);
    question->setObjectName(QStringLiteral("faqQuestion%1").arg(index));
    question->setText(QStringLiteral("🔖 ") + entry.question);
    question->setCheckable(true);
    question->setAutoRaise(true);
    question->setToolButtonStyle(Qt::ToolButtonTextOnly);
    question->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    question->setStyleSheet(QStringLiteral("QToolButton { text-align: left; font-weight: 600; padding: 6px; }"));
    auto *answer = new QLabel(entry.answer, box);
    answer->setObjectName(QStringLiteral("faqAnswer%1").arg(index));
    answer->setWordWrap(true);
    answer->setContentsMargins(24, 0, 8, 8);
    answer->setVisible(false);
    QObject::connect(question, &QToolButton::toggled, answer, &QWidget::setVisible);
    v->addWidget(question);
    v->addWidget(answer);
    ++index;
  }
  return box;
}

}  // namespace

QStringList HelpAndSupportPage::categories() {
  return {QStringLiteral("Zgłoś błąd"), QStringLiteral("Nowa funkcja"), QStringLiteral("Rozliczenia"), QStringLiteral("Inne")};
}

HelpAndSupportPage::HelpAndSupportPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent),
      container_(container),
      name_(new TextEditingController(QString(), this)),
      email_(new TextEditingController(QString(), this)),
      subject_(new TextEditingController(QString(), this)),
      message_(new TextEditingController(QString(), this)) {
  setObjectName(QStringLiteral("HelpAndSupportPage"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("helpScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  outer->addWidget(scroll);
  auto *body = new QWidget(scroll);
  auto *column = new QVBoxLayout(body);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(16);
  scroll->setWidget(body);

  column->addWidget(helpTitle(tr4("Wsparcie IT", "IT support", "Assistance informatique", "Assistenza informatica"), 26, body));
  auto *intro = new QLabel(tr4("Masz pytania lub potrzebujesz pomocy? Wypełnij formularz, a my skontaktujemy się z "
                                          "Tobą najszybciej, jak to możliwe.",
                                          "Questions or need help? Fill in the form and we will get back to you as soon as we can.",
                                          "Des questions ou besoin d'aide ? Remplissez le formulaire et nous vous répondrons au plus vite.",
                                          "Hai domande o ti serve aiuto? Compila il modulo e ti ricontatteremo il prima possibile."),
                           body);
  intro->setWordWrap(true);
  column->addWidget(intro);
  const auto parish = container_.read(currentParishProvider);
  QPointer<HelpAndSupportPage> self(this);
  column->addWidget(new HelpParishIdChip(parish ? parish->id : QString(),
                                         [self] {
                                           if (self) self->notify(true, tr4("Skopiowano ID parafii do schowka", "The parish ID was copied to the clipboard", "L'ID de la paroisse a été copié dans le presse-papiers", "L'ID della parrocchia è stato copiato negli appunti"));
                                         },
                                         body));

  // The contact form.
  form_ = helpCard(body, QStringLiteral("helpContactForm"));
  auto *fv = new QVBoxLayout(form_);
  fv->setContentsMargins(20, 18, 20, 18);
  fv->setSpacing(10);
  fv->addWidget(new ValidatedTextField(QStringLiteral("helpName"), tr4("Imię i nazwisko", "Full name", "Nom et prénom", "Nome e cognome"), name_,
                                       {requiredNoTrim(), KeyboardKind::text, 1, std::nullopt, {}}, form_));
  fv->addWidget(new ValidatedTextField(QStringLiteral("helpEmail"), tr4("Adres e-mail", "E-mail address", "Adresse e-mail", "Indirizzo e-mail"), email_,
                                       {emailRule(), KeyboardKind::text, 1, std::nullopt, {}}, form_));
  connect(email_, &TextEditingController::textChanged, this, [this] {
    if (!pageWrites_) emailTypedByUser_ = true;
  });
  fv->addWidget(new QLabel(tr4("Kategoria", "Category", "Catégorie", "Categoria"), form_));
  category_ = new QComboBox(form_);
  category_->setObjectName(QStringLiteral("helpCategory"));
  // The stored category stays Polish; the box shows it in the interface language.
  for (const QString &value : categories()) category_->addItem(helpCategoryShown(value), value);
  fv->addWidget(category_);
  fv->addWidget(new ValidatedTextField(QStringLiteral("helpSubject"), tr4("Temat", "Subject", "Objet", "Oggetto"), subject_,
                                       {requiredNoTrim(), KeyboardKind::text, 1, std::nullopt, {}}, form_));
  fv->addWidget(new ValidatedTextField(QStringLiteral("helpMessage"), tr4("Wiadomość", "Message", "Message", "Messaggio"), message_,
                                       {requiredNoTrim(), KeyboardKind::text, 5, std::nullopt, {}}, form_));
  LiquidHoverExpandButton::Options sendLook;
  sendLook.isPrimary = true;
  sendLook.alwaysExpanded = true;
  sendLook.tooltip = tr4("Wyślij zgłoszenie do zespołu wsparcia Sarvel", "Send the ticket to the Sarvel support team", "Envoyer la demande à l'équipe d'assistance Sarvel", "Invia la richiesta al team di assistenza Sarvel");
  send_ = new LiquidHoverExpandButton(WidgetIcon::send, tr4("Wyślij wiadomość", "Send message", "Envoyer le message", "Invia messaggio"), [this] { submitTicket(); }, sendLook,
                                      form_);
  send_->setObjectName(QStringLiteral("helpSendButton"));
  fv->addWidget(send_, 0, Qt::AlignLeft);

  // The contact panel.
  panel_ = helpCard(body, QStringLiteral("helpContactPanel"));
  auto *pv = new QVBoxLayout(panel_);
  pv->setContentsMargins(20, 18, 20, 18);
  pv->setSpacing(10);
  pv->addWidget(helpTitle(tr4("Informacje kontaktowe", "Contact details", "Coordonnées", "Recapiti"), 16, panel_));
  auto *mail = supportContactCard(WidgetIcon::email, tr4("Email", "E-mail", "E-mail", "E-mail"), supportEmailAddress(),
                                  [self] {
                                    if (self) self->launchUrl(supportMailLink().toString());
                                  },
                                  panel_);
  mail->setObjectName(QStringLiteral("helpEmailRow"));
  pv->addWidget(mail);
  auto *phone = supportContactCard(WidgetIcon::info, tr4("Telefon", "Phone", "Téléphone", "Telefono"), supportPhoneNumber(),
                                   [self] {
                                     if (self) self->launchUrl(supportPhoneLink().toString());
                                   },
                                   panel_);
  phone->setObjectName(QStringLiteral("helpPhoneRow"));
  pv->addWidget(phone);
  LiquidHoverExpandButton::Options ticketsLook;
  ticketsLook.alwaysExpanded = true;
  ticketsLook.tooltip = tr4("Przeglądaj historię zgłoszeń serwisowych", "Browse the history of your support tickets", "Parcourir l'historique de vos demandes d'assistance", "Sfoglia lo storico delle richieste di assistenza");
  auto *tickets = new LiquidHoverExpandButton(WidgetIcon::account, tr4("Twoje zgłoszenia", "Your tickets", "Vos demandes", "Le tue richieste"),
                                              [this] { openTicketsDialog(); }, ticketsLook, panel_);
  tickets->setObjectName(QStringLiteral("helpTicketsButton"));
  pv->addWidget(tickets, 0, Qt::AlignLeft);
  pv->addStretch(1);

  split_ = new QBoxLayout(QBoxLayout::LeftToRight);
  split_->setSpacing(32);
  split_->addWidget(form_, 2);
  split_->addWidget(panel_, 1);
  column->addLayout(split_);
  column->addWidget(knowledgeBase(body));
  column->addStretch(1);

  // The account's e-mail fills the field until the user types there.
  if (const auto user = signedInUser(container_.read(authNotifierProvider))) applyEmail(user->email);
  authSub_ = container_.listen(authNotifierProvider, [self](const auto &, const AuthState &state) {
    if (!self) return;
    if (const auto user = signedInUser(state)) self->applyEmail(user->email);
  });
  sendSub_ = container_.listen(supportTicketNotifierProvider, [self](const auto &, const SupportTicketState &state) {
    if (self) self->onSendState(state);
  });
  // A send in flight from the contact dialog disables the button; only a
  // change into success or error is announced.
  applySendButton(container_.read(supportTicketNotifierProvider));
  layOut(width());
}

HelpAndSupportPage::~HelpAndSupportPage() = default;

void HelpAndSupportPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  layOut(event->size().width());
}

void HelpAndSupportPage::layOut(int width) {
  // The content width: the page less the column's side margins.
  const bool wide = width - 48 >= kSideBySideWidth;
  if (wide == sideBySide_ && split_->direction() == (wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom)) return;
  sideBySide_ = wide;
  split_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  split_->setStretch(0, wide ? 2 : 0);
  split_->setStretch(1, wide ? 1 : 0);
}

void HelpAndSupportPage::applyEmail(const QString &email) {
  if (email.isEmpty() || emailTypedByUser_) return;
  if (email_->text() == email) return;
  pageWrites_ = true;
  email_->setText(email);
  pageWrites_ = false;
}

void HelpAndSupportPage::submitTicket() {
  if (!validateFields(form_)) return;
  auto &notifier = container_.notifier(supportTicketNotifierProvider);
  platform::state::detach(notifier.createTicket(category_->currentData().toString(), subject_->text(), message_->text()));
}

void HelpAndSupportPage::applySendButton(const SupportTicketState &state) {
  const bool loading = state.kind == SupportTicketState::Kind::loading;
  send_->setEnabled(!loading);
  send_->setLabel(loading ? tr4("Wysyłanie...", "Sending...", "Envoi...", "Invio in corso...") : tr4("Wyślij wiadomość", "Send message", "Envoyer le message", "Invia messaggio"));
}

void HelpAndSupportPage::onSendState(const SupportTicketState &state) {
  using Kind = SupportTicketState::Kind;
  applySendButton(state);
  if (state.kind == Kind::success) {
    notify(true, tr4("Zgłoszenie zostało wysłane! Dziękujemy.", "The ticket was sent. Thank you!", "La demande a été envoyée. Merci !", "La richiesta è stata inviata. Grazie!"));
    // The form reset: the messages of the last validation go.
    for (auto *label : form_->findChildren<QLabel *>()) {
      if (!label->objectName().endsWith(QLatin1String("ValidationError"))) continue;
      label->hide();
      label->clear();
    }
    for (auto *field : form_->findChildren<ValidatedTextField *>()) {
      QWidget *input = field->input();
      input->setProperty("invalid", false);
      input->style()->unpolish(input);
      input->style()->polish(input);
    }
    name_->clear();
    subject_->clear();
    message_->clear();
    platform::state::detach(container_.notifier(supportTicketsListProvider).refresh());
  } else if (state.kind == Kind::error) {
    notify(false, tr4("Błąd: ", "Error: ", "Erreur : ", "Errore: ") + state.message);
  }
}

void HelpAndSupportPage::notify(bool success, const QString &text) {
  lastNotice_ = text;
  if (const auto &toast = shellHooks().showToast) toast(success ? ToastKind::success : ToastKind::error, text, 4000);
}

void HelpAndSupportPage::launchUrl(const QString &link) {
  if (!openSupportLink(container_, QUrl(link), launcher_)) notify(false, tr4("Nie można otworzyć ", "Cannot open ", "Impossible d'ouvrir ", "Impossibile aprire ") + link);
}

namespace {

QString ticketCount(std::size_t n) { return QString::number(n) + tr4(" zgł.", " tickets", " demandes", " richieste"); }

void openTicketMessage(QWidget *context, const SupportTicket &ticket) {
  openPremiumDialog(
      context,
      [ticket](ModalRoute *route) -> QWidget * {
        auto *text = new QLabel(ticket.message);
        text->setObjectName(QStringLiteral("ticketMessage"));
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        LiquidHoverExpandButton::Options look;
        look.isPrimary = true;
        look.alwaysExpanded = true;
        auto *close = new LiquidHoverExpandButton(WidgetIcon::check, tr4("Zamknij", "Close", "Fermer", "Chiudi"), [route] { route->pop(); }, look);
        close->setObjectName(QStringLiteral("ticketMessageClose"));
        AppDialog::Params p;
        p.title = ticket.subject;
        p.content = text;
        p.actions = std::vector<QWidget *>{close};
        p.width = 560;
        return new AppDialog(std::move(p));
      },
      QStringLiteral("ticketMessageDialog"));
}

// The body of the tickets dialog for one state of the list.
void fillTicketsBody(QVBoxLayout *v, QWidget *host, const SupportTicketsList &list) {
  clearLayoutNow(v);
  const auto centred = [&](const QString &text, const QString &name) {
    auto *l = new QLabel(text, host);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    v->addStretch(1);
    v->addWidget(l);
    v->addStretch(1);
  };
  if (list.hasError()) {
    centred(tr4("Błąd wczytywania zgłoszeń: ", "Loading the tickets failed: ", "Échec du chargement des demandes : ", "Caricamento delle richieste non riuscito: ") + list.errorText(), QStringLiteral("ticketsError"));
    return;
  }
  if (!list.hasValue()) {
    centred(tr4("Wczytywanie…", "Loading…", "Chargement…", "Caricamento…"), QStringLiteral("ticketsLoading"));
    return;
  }
  const std::vector<SupportTicket> &tickets = *list.valueOrNull();
  if (tickets.empty()) {
    centred(tr4("Brak zgłoszeń.", "No tickets.", "Aucune demande.", "Nessuna richiesta."), QStringLiteral("ticketsEmpty"));
    return;
  }
  // Grouped by category in ascending character order, each group newest first.
  std::map<QString, std::vector<const SupportTicket *>> groups;
  for (const SupportTicket &t : tickets) groups[t.category].push_back(&t);
  for (const auto &[category, items] : groups) {
    auto *section = helpCard(host, QStringLiteral("ticketCategorySection"));
    section->setProperty("category", category);
    auto *sv = new QVBoxLayout(section);
    auto *chips = new QHBoxLayout;
    for (const QString &chip : {category, ticketCount(items.size())}) {
      auto *c = new QLabel(chip, section);
      c->setObjectName(QStringLiteral("ticketChip"));
      c->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 8px; padding: 2px 8px; font-weight: 600; }")
                           .arg(cssColor(withOpacity(currentTheme().scheme.primary, 0.12))));
      chips->addWidget(c);
    }
    chips->addStretch(1);
    sv->addLayout(chips);
    for (const SupportTicket *t : items) {
      auto *row = new QToolButton(section);
      row->setObjectName(QStringLiteral("ticketRow"));
      row->setAutoRaise(true);
      row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
      const QString when = t->createdAt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
      const QString subject = row->fontMetrics().elidedText(t->subject, Qt::ElideRight, 520);
      row->setText(subject + QStringLiteral("\n") + ticketStatusShown(t->status) + QStringLiteral(" • ") + when +
                   QStringLiteral("  ›"));
      row->setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding: 6px; }"));
      const SupportTicket copy = *t;
      QObject::connect(row, &QToolButton::clicked, row, [row, copy] { openTicketMessage(row, copy); });
      sv->addWidget(row);
    }
    v->addWidget(section);
  }
  v->addStretch(1);
}

}  // namespace

void HelpAndSupportPage::openTicketsDialog() {
  ProviderContainer *container = &container_;
  openPremiumDialog(
      this,
      [container](ModalRoute *route) -> QWidget * {
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFixedHeight(520);
        auto *body = new QWidget(scroll);
        body->setObjectName(QStringLiteral("ticketsBody"));
        auto *v = new QVBoxLayout(body);
        v->setSpacing(8);
        scroll->setWidget(body);
        fillTicketsBody(v, body, container->read(supportTicketsListProvider));
        auto sub = std::make_shared<platform::state::ProviderSubscription>();
        QPointer<QWidget> guard(body);
        *sub = container->listen(supportTicketsListProvider, [guard, v](const auto &, const SupportTicketsList &list) {
          if (guard) fillTicketsBody(v, guard, list);
        });
        QObject::connect(body, &QObject::destroyed, [sub] { sub->cancel(); });
        LiquidHoverExpandButton::Options look;
        look.isPrimary = true;
        look.alwaysExpanded = true;
        auto *close = new LiquidHoverExpandButton(WidgetIcon::check, tr4("Zamknij", "Close", "Fermer", "Chiudi"), [route] { route->pop(); }, look);
        close->setObjectName(QStringLiteral("ticketsClose"));
        AppDialog::Params p;
        p.title = tr4("Twoje zgłoszenia", "Your tickets", "Vos demandes", "Le tue richieste");
        p.content = scroll;
        p.actions = std::vector<QWidget *>{close};
        p.width = 720;
        return new AppDialog(std::move(p));
      },
      QStringLiteral("ticketsDialog"));
}

}  // namespace sarvel
