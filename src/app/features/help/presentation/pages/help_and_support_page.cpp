/*
 * Builds the help page: a contact form, a panel with contact links and the ticket history, and a
 * list of common questions. Sending goes through the ticket provider and its outcome comes back
 * through a subscription, not as a return value, so a send started elsewhere also updates the
 * button and the form. The account's address is followed in the same way until the user edits the
 * field. Form and panel share one box layout that is turned when the width changes. The ticket
 * history is a dialog with its own subscription to the list provider.
 */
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

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/layout/outlined_card.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_text_field.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/composition/shell_hooks.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/help/presentation/providers/support_providers.h"
#include "features/help/presentation/widgets/support_links.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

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

// Rejects an absent or zero-length text; the text is not trimmed, so a single space counts as
// filled.
Validator requiredNoTrim() {
  return [](const std::optional<QString> &v) -> std::optional<QString> {
    if (!v || v->isEmpty()) return QCoreApplication::translate("HelpAndSupportPage", "To pole jest wymagane");
    return std::nullopt;
  };
}

Validator emailRule() {
  return [](const std::optional<QString> &v) -> std::optional<QString> {
    if (!v || v->isEmpty()) return QCoreApplication::translate("HelpAndSupportPage", "To pole jest wymagane");
    // Static, so the pattern is built once for all calls. The domain needs at least one dot and an
    // ending of 2 to 4 characters: in parafia.pl the repeated group takes "parafia." and the
    // ending is "pl", while parafia alone has no dot and fails.
    static const QRegularExpression pattern(QStringLiteral("^[\\w.\\-]+@([\\w\\-]+\\.)+[\\w\\-]{2,4}$"));
    if (!pattern.match(*v).hasMatch()) return QCoreApplication::translate("HelpAndSupportPage", "Proszę podać poprawny adres e-mail");
    return std::nullopt;
  };
}

// "ID parafii: " with the current parish's identifier; a click copies it.
class HelpParishIdChip : public QLabel {
 public:
  HelpParishIdChip(const QString &id, std::function<void()> copied, QWidget *parent)
      : QLabel(parent), id_(id), copied_(std::move(copied)) {
    setObjectName(QStringLiteral("parishIdChip"));
    // An id of 17 characters is shown whole, one of 18 or more by its first 8. The tooltip and the
    // copy use the full id.
    const QString shown = id.isEmpty() ? QStringLiteral("—") : id.size() < 18 ? id : id.left(8);
    setText(QCoreApplication::translate("HelpAndSupportPage", "ID parafii: %1").arg(shown));
    // Without an id there is nothing to copy, so the hint and the hand cursor are left out, in
    // step with the early return on a click.
    if (!id.isEmpty()) {
      setToolTip(QCoreApplication::translate("HelpAndSupportPage", "Pełne ID: %1").arg(id) + QCoreApplication::translate("HelpAndSupportPage", "\nDotknij, aby skopiować"));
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
    // Copies the stored id, not the label's text, which may be shortened and carries a prefix.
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

// Built anew at each call, so the texts are translated with the language in force at that time.
// The order of the entries decides the numbers in the widgets' object names.
std::vector<HelpFaqEntry> helpFaq() {
  return {
      {QCoreApplication::translate("HelpAndSupportPage", "Jak wydać odpis lub świadectwo chrztu i małżeństwa?"),
       QCoreApplication::translate("HelpAndSupportPage", "Otwórz księgę chrztów lub małżeństw, wyszukaj osobę i na karcie podglądu użyj przycisku drukowania lub "
           "świadectwa. Urzędowy formularz powstaje z danymi parafii i podpisem proboszcza.")},
      {QCoreApplication::translate("HelpAndSupportPage", "W jaki sposób działa system w przypadku braku połączenia z internetem?"),
       QCoreApplication::translate("HelpAndSupportPage", "Każdy wpis zapisuje się od razu w bazie lokalnej na tym komputerze. Gdy połączenie wróci, zmiany same "
           "synchronizują się z chmurą parafii.")},
      {QCoreApplication::translate("HelpAndSupportPage", "W jaki sposób wysyłać ogłoszenia i biuletyny do parafian?"),
       QCoreApplication::translate("HelpAndSupportPage", "Przez system korespondencji w module komunikacji: wybierz szablon duszpasterski, dopasuj go z pomocą "
           "asystenta i zaplanuj wysyłkę do parafian, którzy się zapisali.")},
      {QCoreApplication::translate("HelpAndSupportPage", "Jak wykonać i zabezpieczyć kopię zapasową bazy danych?"),
       QCoreApplication::translate("HelpAndSupportPage", "W ustawieniach, w sekcji kopii zapasowych, w każdej chwili pobierzesz zaszyfrowany plik z pełnymi księgami "
           "i konfiguracją. Chmura przechowuje też codzienne kopie przez 7 dni.")},
      {QCoreApplication::translate("HelpAndSupportPage", "Gdzie generowane są raporty statystyczne KPK 535 dla Kurii Diecezjalnej?"),
       QCoreApplication::translate("HelpAndSupportPage", "W module analiz i w zestawieniach kancelarii: tam powstaje roczne sprawozdanie duszpasterskie i z ksiąg, "
           "do wydruku lub wysłania do kurii diecezjalnej.")},
  };
}

// A ticket's status as shown; the stored value stays the Polish name.
QString ticketStatusShown(TicketStatus status) {
  // For display only; what is stored comes from ticketStatusStored and must not pass through the
  // translation.
  switch (status) {
    case TicketStatus::nowy: return QCoreApplication::translate("HelpAndSupportPage", "Nowy");
    case TicketStatus::wTrakcie: return QCoreApplication::translate("HelpAndSupportPage", "W trakcie");
    case TicketStatus::zamkniety: return QCoreApplication::translate("HelpAndSupportPage", "Zamknięty");
  }
  return QCoreApplication::translate("HelpAndSupportPage", "Nowy");
}

QWidget *knowledgeBase(QWidget *parent) {
  auto *box = helpCard(parent, QStringLiteral("helpKnowledgeBase"));
  auto *v = new QVBoxLayout(box);
  v->setContentsMargins(20, 18, 20, 18);
  v->addWidget(helpTitle(QCoreApplication::translate("HelpAndSupportPage", "Baza Wiedzy & Najczęstsze Pytania (FAQ)"), 16, box));
  auto *sub = new QLabel(QCoreApplication::translate("HelpAndSupportPage", "Szybkie odpowiedzi na codzienne pytania dotyczące prowadzenia kancelarii"), box);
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
    // Being checkable makes the button keep an open or closed state and send it with toggled,
    // which goes straight to the answer's setVisible. The entries are not grouped, so several
    // answers can be open together.
    question->setCheckable(true);
    question->setAutoRaise(true);
    question->setToolButtonStyle(Qt::ToolButtonTextOnly);
    question->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    question->setStyleSheet(QStringLiteral("QToolButton { text-align: left; font-weight: 600; padding: 6px; }"));
    auto *answer = new QLabel(entry.answer, box);
    answer->setObjectName(QStringLiteral("faqAnswer%1").arg(index));
    answer->setWordWrap(true);
    answer->setContentsMargins(24, 0, 8, 8);
    // Matches the button's unchecked start; with a visible answer the first press would change
    // nothing.
    answer->setVisible(false);
    QObject::connect(question, &QToolButton::toggled, answer, &QWidget::setVisible);
    v->addWidget(question);
    v->addWidget(answer);
    ++index;
  }
  return box;
}

}  // namespace

// Left untranslated because these texts are what a ticket stores. The first entry is the one
// selected when the form opens.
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

  column->addWidget(helpTitle(QCoreApplication::translate("HelpAndSupportPage", "Wsparcie IT"), 26, body));
  auto *intro = new QLabel(QCoreApplication::translate("HelpAndSupportPage", "Masz pytania lub potrzebujesz pomocy? Wypełnij formularz, a my skontaktujemy się z "
                                          "Tobą najszybciej, jak to możliwe."),
                           body);
  intro->setWordWrap(true);
  column->addWidget(intro);
  // The id of the parish the frame names, as on the dashboard's chip.
  const auto parish = container_.read(currentParishProvider);
  // The callbacks below can outlive the page, so they hold this guarded pointer and test it before
  // use.
  QPointer<HelpAndSupportPage> self(this);
  // The id is taken once, when the page is built; with no current parish the chip gets an empty id
  // and shows a dash.
  column->addWidget(new HelpParishIdChip(parish ? parish->id : QString(),
                                         [self] {
                                           if (self) self->notify(true, QCoreApplication::translate("HelpAndSupportPage", "Skopiowano ID parafii do schowka"));
                                         },
                                         body));

  // The contact form.
  form_ = helpCard(body, QStringLiteral("helpContactForm"));
  auto *fv = new QVBoxLayout(form_);
  fv->setContentsMargins(20, 18, 20, 18);
  fv->setSpacing(10);
  fv->addWidget(new ValidatedTextField(QStringLiteral("helpName"), QCoreApplication::translate("HelpAndSupportPage", "Imię i nazwisko"), name_,
                                       {requiredNoTrim(), KeyboardKind::text, 1, std::nullopt, {}}, form_));
  fv->addWidget(new ValidatedTextField(QStringLiteral("helpEmail"), QCoreApplication::translate("HelpAndSupportPage", "Adres e-mail"), email_,
                                       {emailRule(), KeyboardKind::text, 1, std::nullopt, {}}, form_));
  // Tells the user's typing from the page's own writing: applyEmail raises pageWrites_ around its
  // setText. The mark set here is not taken back when the form is reset.
  connect(email_, &TextEditingController::textChanged, this, [this] {
    if (!pageWrites_) emailTypedByUser_ = true;
  });
  fv->addWidget(new QLabel(QCoreApplication::translate("HelpAndSupportPage", "Kategoria"), form_));
  // Each item has two texts, the translated one to show and the Polish one as its data;
  // submitTicket reads the data.
  category_ = new QComboBox(form_);
  category_->setObjectName(QStringLiteral("helpCategory"));
  // The stored category stays Polish; the box shows it in the interface language.
  for (const QString &value : categories()) category_->addItem(helpCategoryShown(value), value);
  fv->addWidget(category_);
  fv->addWidget(new ValidatedTextField(QStringLiteral("helpSubject"), QCoreApplication::translate("HelpAndSupportPage", "Temat"), subject_,
                                       {requiredNoTrim(), KeyboardKind::text, 1, std::nullopt, {}}, form_));
  fv->addWidget(new ValidatedTextField(QStringLiteral("helpMessage"), QCoreApplication::translate("HelpAndSupportPage", "Wiadomość"), message_,
                                       {requiredNoTrim(), KeyboardKind::text, 5, std::nullopt, {}}, form_));
  LiquidHoverExpandButton::Options sendLook;
  sendLook.isPrimary = true;
  sendLook.alwaysExpanded = true;
  sendLook.tooltip = QCoreApplication::translate("HelpAndSupportPage", "Wyślij zgłoszenie do zespołu wsparcia Sarvel");
  // A plain this is enough in the callback: the button sits inside the form and is destroyed with
  // the page.
  send_ = new LiquidHoverExpandButton(WidgetIcon::send, QCoreApplication::translate("HelpAndSupportPage", "Wyślij wiadomość"), [this] { submitTicket(); }, sendLook,
                                      form_);
  send_->setObjectName(QStringLiteral("helpSendButton"));
  fv->addWidget(send_, 0, Qt::AlignLeft);

  // The contact panel.
  panel_ = helpCard(body, QStringLiteral("helpContactPanel"));
  auto *pv = new QVBoxLayout(panel_);
  pv->setContentsMargins(20, 18, 20, 18);
  pv->setSpacing(10);
  pv->addWidget(helpTitle(QCoreApplication::translate("HelpAndSupportPage", "Informacje kontaktowe"), 16, panel_));
  auto *mail = supportContactCard(WidgetIcon::email, QCoreApplication::translate("HelpAndSupportPage", "Email"), supportEmailAddress(),
                                  [self] {
                                    if (self) self->launchUrl(supportMailLink().toString());
                                  },
                                  panel_);
  mail->setObjectName(QStringLiteral("helpEmailRow"));
  pv->addWidget(mail);
  auto *phone = supportContactCard(WidgetIcon::info, QCoreApplication::translate("HelpAndSupportPage", "Telefon"), supportPhoneNumber(),
                                   [self] {
                                     if (self) self->launchUrl(supportPhoneLink().toString());
                                   },
                                   panel_);
  phone->setObjectName(QStringLiteral("helpPhoneRow"));
  pv->addWidget(phone);
  LiquidHoverExpandButton::Options ticketsLook;
  ticketsLook.alwaysExpanded = true;
  ticketsLook.tooltip = QCoreApplication::translate("HelpAndSupportPage", "Przeglądaj historię zgłoszeń serwisowych");
  auto *tickets = new LiquidHoverExpandButton(WidgetIcon::account, QCoreApplication::translate("HelpAndSupportPage", "Twoje zgłoszenia"),
                                              [this] { openTicketsDialog(); }, ticketsLook, panel_);
  tickets->setObjectName(QStringLiteral("helpTicketsButton"));
  pv->addWidget(tickets, 0, Qt::AlignLeft);
  pv->addStretch(1);

  split_ = new QBoxLayout(QBoxLayout::LeftToRight);
  split_->setSpacing(32);
  // The order matters: layOut sets the stretch by position, 0 for the form and 1 for the panel.
  split_->addWidget(form_, 2);
  split_->addWidget(panel_, 1);
  column->addLayout(split_);
  column->addWidget(knowledgeBase(body));
  column->addStretch(1);

  // The account's e-mail fills the field until the user types there.
  if (const auto user = signedInUser(container_.read(authNotifierProvider))) applyEmail(user->email);
  // The read above covers an account that is already signed in, this subscription a sign-in or a
  // change of account while the page is open. Signing out leaves the address in the field as it
  // is.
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
  // Sets a first arrangement from the width at construction; resizeEvent corrects it once the page
  // gets its real size.
  layOut(width());
}

HelpAndSupportPage::~HelpAndSupportPage() = default;

void HelpAndSupportPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  layOut(event->size().width());
}

// Picks between two columns and one. The 48 is the 24 px margin on both sides, so for a page 1000
// px wide, 952 is compared with kSideBySideWidth.
void HelpAndSupportPage::layOut(int width) {
  // The content width: the page less the column's side margins.
  const bool wide = width - 48 >= kSideBySideWidth;
  // Skips the work while the arrangement stays the same, as during most steps of a resize. The
  // direction is compared too, because before the first run the flag need not agree with how the
  // layout was built.
  if (wide == sideBySide_ && split_->direction() == (wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom)) return;
  sideBySide_ = wide;
  split_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  // Side by side, 952 px less the spacing of 32 leaves 920, which 2 to 1 splits into about 613 and
  // 307 if the widgets' size limits allow it. Stacked, the stretch would act on heights, so it is
  // set to 0.
  split_->setStretch(0, wide ? 2 : 0);
  split_->setStretch(1, wide ? 1 : 0);
}

// Fills in the account's address unless it is empty or the user has already edited the field, so a
// late change of the sign-in state cannot overwrite typed text.
void HelpAndSupportPage::applyEmail(const QString &email) {
  if (email.isEmpty() || emailTypedByUser_) return;
  if (email_->text() == email) return;
  // The flag has to be up before setText and down after it, because the textChanged handler runs
  // inside that call and reads it.
  pageWrites_ = true;
  email_->setText(email);
  pageWrites_ = false;
}

void HelpAndSupportPage::submitTicket() {
  // Nothing is sent while a field of the form is invalid.
  if (!validateFields(form_)) return;
  auto &notifier = container_.notifier(supportTicketNotifierProvider);
  // Detached, as a click handler cannot wait. Progress and outcome arrive at onSendState through
  // the provider's state.
  platform::state::detach(
      notifier.createTicket(category_->currentData().toString(), subject_->text(), message_->text(), name_->text()));
}

// Disables the button and changes its label while a send is loading, so a second press cannot
// store the same ticket twice; any other state enables it again.
void HelpAndSupportPage::applySendButton(const SupportTicketState &state) {
  const bool loading = state.kind == SupportTicketState::Kind::loading;
  send_->setEnabled(!loading);
  send_->setLabel(loading ? QCoreApplication::translate("HelpAndSupportPage", "Wysyłanie...") : QCoreApplication::translate("HelpAndSupportPage", "Wyślij wiadomość"));
}

void HelpAndSupportPage::onSendState(const SupportTicketState &state) {
  using Kind = SupportTicketState::Kind;
  // Done for every state; initial and loading need nothing more than this.
  applySendButton(state);
  if (state.kind == Kind::success) {
    // A stored ticket is a success even if the staff notice is queued or failed, so the thanks for
    // sending are kept for sent and the other two get their own wording.
    notify(true, state.notice == SupportNotice::sent
                     ? QCoreApplication::translate("HelpAndSupportPage", "Zgłoszenie zostało wysłane! Dziękujemy.")
                     : supportNoticeText(state.notice));
    // The form reset: the messages of the last validation go.
    for (auto *label : form_->findChildren<QLabel *>()) {
      // The message labels are recognised by the ending of their object name, so a label named
      // otherwise, such as the category caption, is left alone.
      if (!label->objectName().endsWith(QLatin1String("ValidationError"))) continue;
      label->hide();
      label->clear();
    }
    for (auto *field : form_->findChildren<ValidatedTextField *>()) {
      QWidget *input = field->input();
      // A style sheet does not follow a change of a dynamic property by itself; the unpolish and
      // polish pair makes Qt apply the rules again, which removes the invalid look.
      input->setProperty("invalid", false);
      input->style()->unpolish(input);
      input->style()->polish(input);
    }
    // The e-mail and the category are kept for a next ticket.
    name_->clear();
    subject_->clear();
    message_->clear();
    // Reloads the list so that the history includes the new ticket; an open tickets dialog is
    // refilled by its subscription.
    platform::state::detach(container_.notifier(supportTicketsListProvider).refresh());
  } else if (state.kind == Kind::error) {
    // The fields are left filled, so the user can try again without retyping.
    notify(false, QCoreApplication::translate("HelpAndSupportPage", "Błąd: %1").arg(state.message));
  }
}

void HelpAndSupportPage::notify(bool success, const QString &text) {
  // Kept even when no toast hook is installed, so the last message can still be read from the
  // page.
  lastNotice_ = text;
  if (const auto &toast = shellHooks().showToast) toast(success ? ToastKind::success : ToastKind::error, text, 4000);
}

void HelpAndSupportPage::launchUrl(const QString &link) {
  // A false result means the link was not opened; the notice then names the link, so the user can
  // still see the address or number.
  if (!openSupportLink(container_, QUrl(link), launcher_)) notify(false, QCoreApplication::translate("HelpAndSupportPage", "Nie można otworzyć %1").arg(link));
}

namespace {

QString ticketCount(std::size_t n) { return QCoreApplication::translate("HelpAndSupportPage", "%1 zgł.").arg(QString::number(n)); }

void openTicketMessage(QWidget *context, const SupportTicket &ticket) {
  // The ticket is captured by value because the builder and the dialog must not depend on the list
  // the ticket came from.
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
        auto *close = new LiquidHoverExpandButton(WidgetIcon::check, QCoreApplication::translate("HelpAndSupportPage", "Zamknij"), [route] { route->pop(); }, look);
        close->setObjectName(QStringLiteral("ticketMessageClose"));
        AppDialog::Params p;
        p.title = ticket.subject;
        // The label and the button are created without a parent and reach the dialog through these
        // parameters.
        p.content = text;
        p.actions = std::vector<QWidget *>{close};
        p.width = 560;
        return new AppDialog(std::move(p));
      },
      QStringLiteral("ticketMessageDialog"));
}

// The body of the tickets dialog for one state of the list.
void fillTicketsBody(QVBoxLayout *v, QWidget *host, const SupportTicketsList &list) {
  // The same layout is filled again on every change of the list, so the widgets of the former
  // state go first.
  clearLayoutNow(v);
  // Stretches above and below the label keep a lone message in the middle of the dialog's height.
  const auto centred = [&](const QString &text, const QString &name) {
    auto *l = new QLabel(text, host);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    v->addStretch(1);
    v->addWidget(l);
    v->addStretch(1);
  };
  // The error is tested before the value, so a state with an error shows it whatever else it
  // holds.
  if (list.hasError()) {
    centred(QCoreApplication::translate("HelpAndSupportPage", "Błąd wczytywania zgłoszeń: %1").arg(list.errorText()), QStringLiteral("ticketsError"));
    return;
  }
  // Neither an error nor a value: the list is still on its way.
  if (!list.hasValue()) {
    centred(QCoreApplication::translate("HelpAndSupportPage", "Wczytywanie…"), QStringLiteral("ticketsLoading"));
    return;
  }
  const std::vector<SupportTicket> &tickets = *list.valueOrNull();
  if (tickets.empty()) {
    centred(QCoreApplication::translate("HelpAndSupportPage", "Brak zgłoszeń."), QStringLiteral("ticketsEmpty"));
    return;
  }
  // Grouped by category in ascending character order, each group newest first.
  std::map<QString, std::vector<const SupportTicket *>> groups;
  // Adding in list order keeps the newest-first order inside a group: tickets A (Inne), B (Zgłoś
  // błąd), C (Inne) give Inne with A and C, then Zgłoś błąd with B. The pointers lead into the
  // list and serve only during this call.
  for (const SupportTicket &t : tickets) groups[t.category].push_back(&t);
  for (const auto &[category, items] : groups) {
    auto *section = helpCard(host, QStringLiteral("ticketCategorySection"));
    // Lets a section be told apart from the others, which share its object name.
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
      // A tool button does not wrap its text, so a long subject is cut to 520 px with an ellipsis;
      // the message dialog has it in full as its title.
      const QString subject = row->fontMetrics().elidedText(t->subject, Qt::ElideRight, 520);
      row->setText(subject + QStringLiteral("\n") + ticketStatusShown(t->status) + QStringLiteral(" • ") + when +
                   QStringLiteral("  ›"));
      row->setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding: 6px; }"));
      // The handler needs a ticket of its own, as the pointer in the group may not outlast this
      // call.
      const SupportTicket copy = *t;
      // With the row as the context object, the connection ends when a refill deletes the row.
      QObject::connect(row, &QToolButton::clicked, row, [row, copy] { openTicketMessage(row, copy); });
      sv->addWidget(row);
    }
    v->addWidget(section);
  }
  // Takes up the spare height, so that a few sections stay at the top instead of being spread out.
  v->addStretch(1);
}

}  // namespace

void HelpAndSupportPage::openTicketsDialog() {
  // The dialog's closures capture the container and not the page, so they do not need the page to
  // stay alive; the container has to outlive the dialog.
  ProviderContainer *container = &container_;
  openPremiumDialog(
      this,
      [container](ModalRoute *route) -> QWidget * {
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // A fixed height keeps the dialog's size steady while it changes between loading, empty
        // and filled.
        scroll->setFixedHeight(520);
        auto *body = new QWidget(scroll);
        body->setObjectName(QStringLiteral("ticketsBody"));
        auto *v = new QVBoxLayout(body);
        v->setSpacing(8);
        scroll->setWidget(body);
        // Shows the present state at once; the subscription below then brings the changes.
        fillTicketsBody(v, body, container->read(supportTicketsListProvider));
        // Held through a shared pointer so that the destroyed handler can own the subscription
        // beyond this builder and cancel it.
        auto sub = std::make_shared<platform::state::ProviderSubscription>();
        // The layout belongs to the body, so testing the body is enough before either of them is
        // used.
        QPointer<QWidget> guard(body);
        *sub = container->listen(supportTicketsListProvider, [guard, v](const auto &, const SupportTicketsList &list) {
          if (guard) fillTicketsBody(v, guard, list);
        });
        // Ends the listening together with the dialog's body; otherwise the provider would go on
        // calling a listener that has nothing left to fill.
        QObject::connect(body, &QObject::destroyed, [sub] { sub->cancel(); });
        LiquidHoverExpandButton::Options look;
        look.isPrimary = true;
        look.alwaysExpanded = true;
        auto *close = new LiquidHoverExpandButton(WidgetIcon::check, QCoreApplication::translate("HelpAndSupportPage", "Zamknij"), [route] { route->pop(); }, look);
        close->setObjectName(QStringLiteral("ticketsClose"));
        AppDialog::Params p;
        p.title = QCoreApplication::translate("HelpAndSupportPage", "Twoje zgłoszenia");
        p.content = scroll;
        p.actions = std::vector<QWidget *>{close};
        p.width = 720;
        return new AppDialog(std::move(p));
      },
      QStringLiteral("ticketsDialog"));
}

}  // namespace sarvel
