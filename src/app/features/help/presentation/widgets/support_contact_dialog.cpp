/*
 * Builds the modal support dialog: contact cards, a ticket form with an optional diagnostic
 * snapshot, and a footer with cancel and send. Submitting validates the form, marks the dialog as
 * sending and starts createTicket on the shared ticket notifier without waiting for it. The
 * outcome comes back through the subscription to that notifier, where success shows a toast and
 * closes the route, while an error leaves the dialog open. Since the notifier's state is shared
 * with another page, the sending flag decides whether a state change concerns this dialog.
 * showSupportContactDialog opens the route and completes once the route has an outcome.
 */
#include "features/help/presentation/widgets/support_contact_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_text_field.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/composition/shell_hooks.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/data_sync/application/app_health.h"
#include "features/help/presentation/providers/support_providers.h"
#include "features/help/presentation/widgets/support_links.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// Returns the error text for a missing or blank-only value and nullopt for an accepted one. The
// value itself is not changed, so submitForm trims again before sending.
Validator requiredTrimmed() {
  return [](const std::optional<QString> &v) -> std::optional<QString> {
    if (!v || v->trimmed().isEmpty()) return QCoreApplication::translate("SupportContactDialog", "To pole jest wymagane");
    return std::nullopt;
  };
}

}  // namespace

// These strings are untranslated on purpose of use: they are stored as combo box data and sent as
// the ticket's category. Rewording one changes what is submitted, not just what is shown.
QStringList SupportContactDialog::categories() {
  return {QStringLiteral("Zgłoś błąd"), QStringLiteral("Nowa funkcja"), QStringLiteral("Problem z synchronizacją"),
          QStringLiteral("Rozliczenia i Licencja"), QStringLiteral("Inne zapytanie")};
}

// Below 720 the dialog takes 95% of the screen, truncated to a whole number: 719 gives 683. From
// 720 upwards it stays at 720.
int SupportContactDialog::widthFor(int screenWidth) { return screenWidth < 720 ? int(screenWidth * 0.95) : 720; }

// The text ends with one newline, and a snapshot follows after a blank line: " Hi " with "S"
// becomes "Hi\n\nS\n", and with an empty snapshot just "Hi\n".
QString SupportContactDialog::composeMessage(const QString &text, const QString &snapshot) {
  QString message = text.trimmed() + QLatin1Char('\n');
  if (!snapshot.isEmpty()) message += QLatin1Char('\n') + snapshot + QLatin1Char('\n');
  return message;
}

// Collects user, parish and health data from the container as they stand at the time of the call.
// Absent values are written out as a word rather than left blank, so the layout of the report
// stays the same whether or not someone is signed in or a parish is chosen.
QString SupportContactDialog::buildSystemSnapshot(ProviderContainer &container) {
  const auto parish = container.read(currentParishProvider);
  const auto configuration = container.read(parishConfigurationProvider);
  const std::optional<User> user = signedInUser(container.read(authNotifierProvider));
  const AppHealth health = container.read(appHealthProvider);
  const QString none = QStringLiteral("brak");
  std::optional<QString> diocese;
  // The configuration comes from a different provider than the parish and may belong to another
  // one. Comparing the ids keeps a foreign diocese from being printed under this parish.
  if (parish && configuration && configuration->id() == parish->id) diocese = configuration->diocese();
  QStringList lines;
  lines << QStringLiteral("--- ZRZUT KONFIGURACJI SYSTEMU SARVEL ---")
        << QStringLiteral("Data: ") + platform::system::nowUtc().toLocalTime().toString(Qt::ISODate).left(19)
        << QStringLiteral("Platforma: Desktop/Mobile") << QString() << QStringLiteral("[UŻYTKOWNIK]")
        << QStringLiteral("  ID: ") + (user ? user->id : none)
        << QStringLiteral("  Email: ") + (user && !user->email.isEmpty() ? user->email : none) << QString()
        << QStringLiteral("[KONFIGURACJA PARAFII]") << QStringLiteral("  ID parafii: ") + (parish ? parish->id : none)
        << QStringLiteral("  Nazwa: ") + (parish ? parish->name : none)
        << QStringLiteral("  Nazwa skrócona: ") +
               (parish && parish->shortName && !parish->shortName->isEmpty() ? *parish->shortName
                                                                              : QStringLiteral("nie ustawiono"))
        << QStringLiteral("  Diecezja: ") + (diocese && !diocese->isEmpty() ? *diocese : none) << QString()
        << QStringLiteral("[STAN APLIKACJI]") << QStringLiteral("  Ogólny: ") + healthLevelName(health.level).toUpper()
        << QStringLiteral("  Online: ") + (health.isOnline ? QStringLiteral("Tak") : QStringLiteral("Nie"))
        << QStringLiteral("  Kolejka outbox: %1 oczekujących, %2 błędów").arg(health.outboxQueued).arg(health.outboxErrors)
        << QString() << QStringLiteral("[STATUS KARTOTEK]");
  // Adds one line per module in the form "  title: LEVEL — message"; with no modules the section
  // heading stands alone.
  for (const ModuleHealthStatus &m : health.modules)
    lines << QStringLiteral("  ") + m.title + QStringLiteral(": ") + healthLevelName(m.level).toUpper() +
                 QStringLiteral(" — ") + m.message;
  lines << QString() << QStringLiteral("--- KONIEC ZRZUTU ---");
  // join() puts newlines only between the lines, so the last one is added by hand. composeMessage
  // appends another, so a message with this snapshot ends in two.
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The controllers are created before the body runs because the fields below are built on them, and
// they are parented to the dialog so that Qt deletes them with it. The route may be null, in which
// case closing and cancelling do nothing.
SupportContactDialog::SupportContactDialog(ProviderContainer &container, ModalRoute *route, QWidget *parent)
    : QFrame(parent),
      container_(container),
      route_(route),
      name_(new TextEditingController(QString(), this)),
      subject_(new TextEditingController(QString(), this)),
      message_(new TextEditingController(QString(), this)) {
  setObjectName(QStringLiteral("supportContactDialog"));
  // The id selector limits the style to this frame. A bare property list would cascade to the
  // child widgets and give them the background and rounded corners as well.
  setStyleSheet(QStringLiteral("#supportContactDialog { background: %1; border-radius: 20px; }").arg(cssColor(currentTheme().cardColor)));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(24, 20, 24, 20);
  outer->setSpacing(12);

  // Header.
  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(48, std::nullopt, 1.2, this));
  auto *titles = new QVBoxLayout;
  auto *title = new QLabel(QCoreApplication::translate("SupportContactDialog", "Wsparcie Techniczne Sarvel"), this);
  title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700;"));
  auto *subtitle = new QLabel(QCoreApplication::translate("SupportContactDialog", "Bezpośredni kontakt z inżynierami i dyżurnym administratorem systemu"), this);
  subtitle->setWordWrap(true);
  titles->addWidget(title);
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  auto *close = new QToolButton(this);
  close->setObjectName(QStringLiteral("supportClose"));
  close->setText(QStringLiteral("✕"));
  close->setToolTip(QCoreApplication::translate("SupportContactDialog", "Zamknij"));
  close->setAutoRaise(true);
  connect(close, &QToolButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  header->addWidget(close, 0, Qt::AlignTop);
  outer->addLayout(header);

  // The scrolling middle.
  auto *scroll = new QScrollArea(this);
  // Lets the content follow the width of the viewport, so labels wrap. This matters because the
  // horizontal scroll bar is switched off and wider content could not be reached.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto *middle = new QWidget(scroll);
  middle->setObjectName(QStringLiteral("supportMiddle"));
  auto *mv = new QVBoxLayout(middle);
  mv->setContentsMargins(0, 0, 0, 0);
  mv->setSpacing(12);
  scroll->setWidget(middle);
  outer->addWidget(scroll, 1);

  // The button and listener callbacks below capture this guarded pointer instead of a raw one. It
  // turns null when the dialog is destroyed, so a callback that fires later does nothing.
  QPointer<SupportContactDialog> self(this);
  auto *cards = new QHBoxLayout;
  // The link and launcher_ are looked up on the click, not here, so a launcher set after
  // construction is still used.
  auto *mail = supportContactCard(WidgetIcon::email, QCoreApplication::translate("SupportContactDialog", "Oficjalny E-mail"), supportEmailAddress(),
                                  [self] {
                                    if (self) openSupportLink(self->container_, supportMailLink(), self->launcher_);
                                  },
                                  middle);
  mail->setObjectName(QStringLiteral("supportMailCard"));
  auto *phone = supportContactCard(WidgetIcon::info, QCoreApplication::translate("SupportContactDialog", "Infolinia Techniczna"), supportPhoneNumber(),
                                   [self] {
                                     if (self) openSupportLink(self->container_, supportPhoneLink(), self->launcher_);
                                   },
                                   middle);
  phone->setObjectName(QStringLiteral("supportPhoneCard"));
  cards->addWidget(mail, 1);
  cards->addWidget(phone, 1);
  mv->addLayout(cards);
  auto *separator = new QLabel(QCoreApplication::translate("SupportContactDialog", "LUB WYŚLIJ ZGŁOSZENIE Z APLIKACJI"), middle);
  separator->setAlignment(Qt::AlignCenter);
  separator->setStyleSheet(QStringLiteral("font-size: 11px; letter-spacing: 1px; color: %1; border-top: 1px solid %2; padding-top: 8px;")
                               .arg(cssColor(currentTheme().scheme.onSurfaceVariant), cssColor(withOpacity(currentTheme().scheme.outline, 0.4))));
  mv->addWidget(separator);

  // The input fields sit in a widget of their own because submitForm hands exactly this widget to
  // validateFields. A new field that needs checking belongs under it.
  form_ = new QWidget(middle);
  auto *fv = new QVBoxLayout(form_);
  fv->setContentsMargins(0, 0, 0, 0);
  fv->setSpacing(10);
  fv->addWidget(new ValidatedTextField(QStringLiteral("supportName"), QCoreApplication::translate("SupportContactDialog", "Imię i nazwisko osoby zgłaszającej"), name_,
                                       {requiredTrimmed(), KeyboardKind::text, 1, QCoreApplication::translate("SupportContactDialog", "np. ks. Jan Kowalski"), {}}, form_));
  fv->addWidget(new QLabel(QCoreApplication::translate("SupportContactDialog", "Kategoria zgłoszenia"), form_));
  category_ = new QComboBox(form_);
  category_->setObjectName(QStringLiteral("supportCategory"));
  // The visible label comes from helpCategoryShown, while the raw value goes into the item data.
  // submitForm reads the data, so the label can vary without affecting the ticket.
  for (const QString &value : categories()) category_->addItem(helpCategoryShown(value), value);
  fv->addWidget(category_);
  fv->addWidget(new ValidatedTextField(QStringLiteral("supportSubject"), QCoreApplication::translate("SupportContactDialog", "Temat zgłoszenia"), subject_,
                                       {requiredTrimmed(), KeyboardKind::text, 1,
                                        QCoreApplication::translate("SupportContactDialog", "Krótki opis, np. Pytanie o eksport do Kurii"), {}},
                                       form_));
  fv->addWidget(new ValidatedTextField(QStringLiteral("supportMessage"), QCoreApplication::translate("SupportContactDialog", "Treść wiadomości / opis problemu"),
                                       message_,
                                       {requiredTrimmed(), KeyboardKind::text, 4,
                                        QCoreApplication::translate("SupportContactDialog", "Opisz szczegółowo sytuację lub pytanie..."), {}},
                                       form_));
  auto *box = new QFrame(form_);
  box->setObjectName(QStringLiteral("supportSnapshotBox"));
  box->setStyleSheet(QStringLiteral("#supportSnapshotBox { border: 1px solid %1; border-radius: 10px; }")
                         .arg(cssColor(withOpacity(currentTheme().scheme.outline, 0.4))));
  auto *bv = new QVBoxLayout(box);
  snapshot_ = new QCheckBox(QCoreApplication::translate("SupportContactDialog", "Dołącz bezpieczny zrzut diagnostyczny konfiguracji"), box);
  snapshot_->setObjectName(QStringLiteral("supportSnapshot"));
  // On by default: the snapshot goes along unless the user clears the box.
  snapshot_->setChecked(true);
  bv->addWidget(snapshot_);
  auto *note = new QLabel(QCoreApplication::translate("SupportContactDialog", "Do wiadomości zostanie dołączony stan techniczny aplikacji (wersja, status bazy lokalnej, nazwa parafii), co pozwala inżynierom błyskawicznie rozwiązać problem."),
                          box);
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("font-size: 11px;"));
  bv->addWidget(note);
  fv->addWidget(box);
  mv->addWidget(form_);
  mv->addStretch(1);

  // Footer.
  auto *footer = new QHBoxLayout;
  auto *team = new QLabel(QCoreApplication::translate("SupportContactDialog", "Zgłoszenie trafi bezpośrednio do dyżurnego zespołu Sarvel (%1).")
                              .arg(supportEmailAddress()),
                          this);
  team->setWordWrap(true);
  team->setStyleSheet(QStringLiteral("font-size: 11px;"));
  footer->addWidget(team, 1);
  cancel_ = new LiquidHoverExpandButton(WidgetIcon::cancel, QCoreApplication::translate("SupportContactDialog", "Anuluj"),
                                        [self] {
                                          if (self && self->route_) self->route_->pop();
                                        },
                                        this);
  cancel_->setObjectName(QStringLiteral("supportCancel"));
  LiquidHoverExpandButton::Options look;
  look.isPrimary = true;
  look.alwaysExpanded = true;
  send_ = new LiquidHoverExpandButton(WidgetIcon::send, QCoreApplication::translate("SupportContactDialog", "Wyślij zgłoszenie"),
                                      [self] {
                                        if (self) self->submitForm();
                                      },
                                      look, this);
  send_->setObjectName(QStringLiteral("supportSend"));
  footer->addWidget(cancel_);
  footer->addWidget(send_);
  outer->addLayout(footer);

  // Subscribed last, when the buttons that onSendState changes through setSending already exist.
  sendSub_ = container_.listen(supportTicketNotifierProvider, [self](const auto &, const SupportTicketState &state) {
    if (self) self->onSendState(state);
  });
}

SupportContactDialog::~SupportContactDialog() = default;

// Fixes the width but merely caps the height at 92% of the screen, so 1000 allows 920. When the
// content needs more, the scrolling middle gives way while header and footer stay visible.
void SupportContactDialog::fitToScreen(const QSize &screen) {
  // QSize::isEmpty is true when either side is zero or less; going on would fix the dialog at a
  // useless width.
  if (screen.isEmpty()) return;
  setFixedWidth(widthFor(screen.width()));
  setMaximumHeight(int(screen.height() * 0.92));
}

void SupportContactDialog::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  // Measured on show, when the dialog is placed in its host. Inside a modal route the route's size
  // counts, otherwise that of the top-level window.
  QWidget *host = ModalRoute::of(this);
  fitToScreen(host ? host->size() : window()->size());
}

void SupportContactDialog::setSending(bool sending) {
  // The flag has two jobs: it blocks a second submit, and it tells onSendState that the next
  // result belongs to this dialog. Set it together with the buttons, so go through this method
  // rather than assigning it directly.
  sending_ = sending;
  send_->setEnabled(!sending);
  cancel_->setEnabled(!sending);
  send_->setLabel(sending ? QCoreApplication::translate("SupportContactDialog", "Wysyłanie...") : QCoreApplication::translate("SupportContactDialog", "Wyślij zgłoszenie"));
}

void SupportContactDialog::submitForm() {
  // The flag is tested first, so a repeated click during a send does not run validation again. If
  // validation fails, nothing has changed and the form stays editable.
  if (sending_ || !validateFields(form_)) return;
  // Has to come before createTicket. A QCoro task starts running at once, so the "not signed in"
  // error can be published during the call itself, and onSendState would ignore it while sending_
  // is still false.
  setSending(true);
  // Built at the moment of sending, so it reflects the current state and not that of when the
  // dialog opened. The empty string tells composeMessage to leave the section out.
  const QString snapshot = snapshot_->isChecked() ? buildSystemSnapshot(container_) : QString();
  auto &notifier = container_.notifier(supportTicketNotifierProvider);
  // The task is not awaited; its outcome arrives in onSendState. The strings passed are
  // temporaries, which works because createTicket takes them by value.
  platform::state::detach(
      notifier.createTicket(category_->currentData().toString(), subject_->text().trimmed(), composeMessage(message_->text(), snapshot),
                            name_->text().trimmed()));
}

void SupportContactDialog::onSendState(const SupportTicketState &state) {
  if (!sending_) return;  // a send of the help page
  // Other kinds, such as the loading state that createTicket publishes first, match neither branch
  // and leave the dialog in its sending look.
  if (state.kind == SupportTicketState::Kind::success) {
    // The ticket is stored either way; only a mailed notice is called sent.
    setSending(false);
    // The toast hook may be unset. The message is then skipped, but the dialog still closes.
    if (const auto &toast = shellHooks().showToast) {
      // A sent notice needs its own text here because supportNoticeText returns an empty string
      // for it. A queued notice appears as info and a failed one as a warning, both with the text
      // from that function.
      if (state.notice == SupportNotice::sent)
        toast(ToastKind::success, QCoreApplication::translate("SupportContactDialog", "Zgłoszenie zostało pomyślnie wysłane do zespołu technicznego Sarvel! Dziękujemy."),
              4000);
      else
        toast(state.notice == SupportNotice::failed ? ToastKind::warning : ToastKind::info, supportNoticeText(state.notice), 6000);
    }
    // Kept as the last step, so no member is used after the route has been popped.
    if (route_) route_->pop();
  } else if (state.kind == SupportTicketState::Kind::error) {
    // Unlike success, an error does not pop the route: the typed text stays and the buttons work
    // again, so the user can retry.
    setSending(false);
    if (const auto &toast = shellHooks().showToast) toast(ToastKind::error, QCoreApplication::translate("SupportContactDialog", "Błąd wysyłania: %1").arg(state.message), 5000);
  }
}

// The container is used by reference for the dialog's whole life and must outlive it. The outcome
// is awaited but not returned, so a caller learns that the dialog has closed, not whether a ticket
// was sent.
QCoro::Task<> showSupportContactDialog(QWidget *context, ProviderContainer &container) {
  ProviderContainer *c = &container;
  // The factory receives the route it is building for and passes it to the dialog, which needs it
  // to close itself.
  ModalRoute *route = openPremiumDialog(
      context, [c](ModalRoute *r) -> QWidget * { return new SupportContactDialog(*c, r); }, QStringLiteral("supportContactRoute"));
  RouteOutcomeAwaiter awaiter{route->outcome()};
  co_await awaiter;
}

}  // namespace sarvel
