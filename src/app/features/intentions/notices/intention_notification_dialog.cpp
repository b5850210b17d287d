/*
 * Shows the notices for one intention on three tabs: a reminder for SMS or WhatsApp, a
 * confirmation by e-mail and a printed receipt. regenerate() makes the texts from the intention
 * and the parish and stores them in sms_, whatsApp_ and email_, which the buttons read when
 * clicked. A parish change makes the texts anew while the layout stays. sendThroughCloud() waits
 * for the confirmation sender and closes the dialog unless the sending failed.
 */
#include "features/intentions/notices/intention_notification_dialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/theme/app_theme.h"
#include "core/composition/feedback.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/intentions/notices/intention_confirmation_sender.h"
#include "features/intentions/printouts/intention_print_actions.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/state/tasks.h"

namespace sarvel {

using Notices = IntentionNotificationService;

namespace {

// The button is made without a parent and gets one from the layout it is put into.
QPushButton *noticeButton(const QString &text, const QString &name, bool primary = false) {
  const auto &s = currentTheme().scheme;
  auto *b = new QPushButton(text);
  b->setObjectName(name);
  b->setStyleSheet(primary ? QStringLiteral("QPushButton{background:%1;color:%2;border-radius:14px;padding:6px 14px;}")
                                 .arg(s.primary.name(), s.onPrimary.name())
                           : QStringLiteral("QPushButton{border:1px solid %1;border-radius:14px;padding:6px 14px;}")
                                 .arg(s.outline.name()));
  return b;
}

}  // namespace

// The hook is a static made at first use and shared by all dialogs. It is returned by reference so
// that it can be set; while it is empty, the receipt buttons print for real.
IntentionNotificationDialog::ReceiptHook &IntentionNotificationDialog::receiptHook() {
  static ReceiptHook hook;
  return hook;
}

IntentionNotificationDialog::IntentionNotificationDialog(platform::state::ProviderContainer &container,
                                                         Intention intention, QWidget *parent)
    : QWidget(parent), container_(container), intention_(std::move(intention)) {
  setObjectName(QLatin1StringView("intentionNotificationDialog"));
  // Has to be read before build(), which chooses between the full panel and a short message by it.
  parish_ = container_.read(parishConfigurationProvider);
  build();
  // Listening starts after build(), so the callback meets a finished dialog. The subscription is a
  // member because the callback captures this.
  parishListen_ = container_.listen(parishConfigurationProvider,
                                    [this](const auto &, const std::optional<ParishConfiguration> &next) {
                                      // Stored first, since regenerate() and the receipt buttons
                                      // read parish_ and not the value passed in.
                                      parish_ = next;
                                      regenerate();
                                    });
}

IntentionNotificationDialog::~IntentionNotificationDialog() = default;

void IntentionNotificationDialog::build() {
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // Without a parish only a message is built and the preview widgets are not made. build() runs
  // once, so the message stays even if a parish arrives later; regenerate() tests smsPreview_ for
  // this case.
  if (!parish_) {
    AppDialog::Params params;
    params.title = QCoreApplication::translate("IntentionNotificationDialog", "Brak danych parafii");
    auto *text = new QLabel(QCoreApplication::translate("IntentionNotificationDialog", "Nie odnaleziono aktywnej konfiguracji parafii."));
    text->setObjectName(QLatin1StringView("noticeNoParish"));
    params.content = text;
    outer->addWidget(new AppDialog(std::move(params)));
    return;
  }
  const auto &scheme = currentTheme().scheme;
  auto *panel = new QFrame;
  panel->setObjectName(QLatin1StringView("noticePanel"));
  panel->setMaximumWidth(680);
  panel->setMinimumWidth(620);
  panel->setStyleSheet(QStringLiteral("QFrame#noticePanel{background:%1;border-radius:18px;}").arg(scheme.surface.name()));
  outer->addWidget(panel);
  auto *column = new QVBoxLayout(panel);
  column->setContentsMargins(20, 16, 20, 16);

  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(40));
  auto *titles = new QVBoxLayout;
  auto *title = new QLabel(QCoreApplication::translate("IntentionNotificationDialog", "✉ Powiadomienia i Potwierdzenia Intencji"));
  title->setStyleSheet(QStringLiteral("font-size:17px;font-weight:700;"));
  titles->addWidget(title);
  // One arg() call with three strings fills the places in a single pass, so an orderer's text
  // containing "%1" is shown as typed. A missing time leaves its place empty.
  auto *term = new QLabel(QCoreApplication::translate("IntentionNotificationDialog", "Termin: %1 %2 · %3")
                              .arg(Notices::shortDate(intention_.intentionDate), intention_.time.value_or(QString()),
                                   intention_.orderedBy.isEmpty() ? QCoreApplication::translate("IntentionNotificationDialog", "Parafianin")
                                                                  : intention_.orderedBy));
  term->setObjectName(QLatin1StringView("noticeTerm"));
  titles->addWidget(term);
  header->addLayout(titles, 1);
  auto *close = new QPushButton(QStringLiteral("✕"));
  close->setObjectName(QLatin1StringView("noticeClose"));
  close->setFlat(true);
  // The local button is also called close, so this-> is needed to reach the method.
  connect(close, &QPushButton::clicked, this, [this] { this->close(); });
  header->addWidget(close, 0, Qt::AlignTop);
  column->addLayout(header);

  auto *contact = new QHBoxLayout;
  phone_ = new QLineEdit;
  phone_->setObjectName(QLatin1StringView("noticePhone"));
  // A placeholder is not content: an untouched field still gives an empty string.
  phone_->setPlaceholderText(QStringLiteral("+48 000 000 000"));
  // The hints steer input methods such as on-screen keyboards; they do not check what is typed.
  phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
  phone_->setToolTip(QCoreApplication::translate("IntentionNotificationDialog", "Nr telefonu zamawiającego"));
  mail_ = new QLineEdit;
  mail_->setObjectName(QLatin1StringView("noticeEmail"));
  mail_->setPlaceholderText(QCoreApplication::translate("IntentionNotificationDialog", "np. jan.kowalski@example.com"));
  mail_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
  mail_->setToolTip(QCoreApplication::translate("IntentionNotificationDialog", "E-mail zamawiającego"));
  // Both fields get the same box, a label above the edit, and share the width equally.
  for (auto [label, edit] : {std::pair{QCoreApplication::translate("IntentionNotificationDialog", "Nr telefonu zamawiającego"), phone_},
                             std::pair{QCoreApplication::translate("IntentionNotificationDialog", "E-mail zamawiającego"), mail_}}) {
    auto *box = new QVBoxLayout;
    box->addWidget(new QLabel(label));
    box->addWidget(edit);
    contact->addLayout(box, 1);
  }
  column->addLayout(contact);

  auto *tabs = new QTabWidget;
  tabs->setObjectName(QLatin1StringView("noticeTabs"));
  // Takes the label that previewBox() hands back. Its text is fixed, so no member keeps it, unlike
  // subjectLabel_, which regenerate() rewrites.
  QLabel *smsLabel = nullptr;

  auto *reminder = new QWidget;
  auto *reminderColumn = new QVBoxLayout(reminder);
  reminderColumn->addWidget(previewBox(QCoreApplication::translate("IntentionNotificationDialog", "Treść przypomnienia (SMS / Komunikator):"), smsLabel, smsPreview_,
                                       QStringLiteral("noticeSmsPreview")));
  auto *reminderButtons = new QHBoxLayout;
  auto *copySms = noticeButton(QCoreApplication::translate("IntentionNotificationDialog", "Kopiuj treść"), QStringLiteral("noticeCopySms"));
  auto *whatsApp = noticeButton(QStringLiteral("WhatsApp"), QStringLiteral("noticeWhatsApp"));
  auto *sendSms = noticeButton(QCoreApplication::translate("IntentionNotificationDialog", "Wyślij SMS"), QStringLiteral("noticeSendSms"), true);
  // The handlers capture this and not the text, so after a parish change they use the new wording.
  connect(copySms, &QPushButton::clicked, this, [this] {
    Notices::copyToClipboard(sms_);
    toast(QCoreApplication::translate("IntentionNotificationDialog", "Skopiowano treść przypomnienia do schowka."));
  });
  // Sends whatsApp_, a text of its own: the preview above is filled from sms_.
  connect(whatsApp, &QPushButton::clicked, this, [this] { Notices::launchWhatsApp(whatsApp_, phone_->text().trimmed()); });
  connect(sendSms, &QPushButton::clicked, this, [this] {
    // When no SMS application takes the text it goes to the clipboard, so the click still has a
    // result.
    if (!Notices::launchSms(sms_, phone_->text().trimmed())) {
      Notices::copyToClipboard(sms_);
      toast(QCoreApplication::translate("IntentionNotificationDialog", "Skopiowano SMS do schowka (brak domyślnej aplikacji SMS)."));
    }
  });
  reminderButtons->addWidget(copySms);
  reminderButtons->addWidget(whatsApp);
  reminderButtons->addStretch();
  reminderButtons->addWidget(sendSms);
  reminderColumn->addLayout(reminderButtons);
  tabs->addTab(reminder, QCoreApplication::translate("IntentionNotificationDialog", "Przypomnienie przed Mszą"));

  auto *confirmation = new QWidget;
  auto *confirmationColumn = new QVBoxLayout(confirmation);
  // The label starts empty; regenerate() puts the subject line there at the end of build().
  confirmationColumn->addWidget(
      previewBox(QString(), subjectLabel_, emailPreview_, QStringLiteral("noticeEmailPreview")));
  auto *mailButtons = new QHBoxLayout;
  auto *copyMail = noticeButton(QCoreApplication::translate("IntentionNotificationDialog", "Kopiuj E-mail"), QStringLiteral("noticeCopyEmail"));
  auto *program = noticeButton(QCoreApplication::translate("IntentionNotificationDialog", "Program pocztowy"), QStringLiteral("noticeMailProgram"));
  auto *cloud = noticeButton(QCoreApplication::translate("IntentionNotificationDialog", "Wyślij przez Chmurę Sarvel"), QStringLiteral("noticeCloudSend"), true);
  connect(copyMail, &QPushButton::clicked, this, [this] {
    // The clipboard holds one text, so the subject goes on a line above the body with an empty
    // line between them.
    Notices::copyToClipboard(QCoreApplication::translate("IntentionNotificationDialog", "Temat: %1").arg(email_.subject) + QStringLiteral("\n\n") + email_.body);
    toast(QCoreApplication::translate("IntentionNotificationDialog", "Skopiowano treść wiadomości e-mail."));
  });
  connect(program, &QPushButton::clicked, this,
          [this] { Notices::launchEmail(email_.body, mail_->text().trimmed(), email_.subject); });
  // The task runs detached from the click; sending_ turns away a second click while it waits.
  connect(cloud, &QPushButton::clicked, this, [this] { platform::state::detach(sendThroughCloud()); });
  mailButtons->addWidget(copyMail);
  mailButtons->addWidget(program);
  mailButtons->addStretch();
  mailButtons->addWidget(cloud);
  confirmationColumn->addLayout(mailButtons);
  tabs->addTab(confirmation, QCoreApplication::translate("IntentionNotificationDialog", "Potwierdzenie i Ofiara"));

  auto *receipt = new QWidget;
  auto *receiptColumn = new QVBoxLayout(receipt);
  auto *receiptTitle = new QLabel(QCoreApplication::translate("IntentionNotificationDialog", "Elektroniczne potwierdzenie intencji"));
  receiptTitle->setStyleSheet(QStringLiteral("font-weight:700;"));
  receiptColumn->addWidget(receiptTitle);
  auto *receiptText = new QLabel(QCoreApplication::translate(
      "IntentionNotificationDialog",
      "Generuje estetyczny bloczek z kodem QR, podsumowaniem stypendium mszalnego i pieczęcią kancelarii."));
  receiptText->setWordWrap(true);
  receiptColumn->addWidget(receiptText);
  auto *formats = new QHBoxLayout;
  auto *a6 = new QRadioButton(QCoreApplication::translate("IntentionNotificationDialog", "Format A6 (Karta)"));
  a6->setObjectName(QLatin1StringView("noticeFormatA6"));
  a6->setChecked(true);
  auto *strip = new QRadioButton(QCoreApplication::translate("IntentionNotificationDialog", "Termiczny 80mm"));
  strip->setObjectName(QLatin1StringView("noticeFormat80"));
  // Radio buttons with the same parent exclude each other. Choosing A6 unchecks this one, which
  // emits toggled(false) and clears thermal_, so one connection covers both formats.
  connect(strip, &QRadioButton::toggled, this, [this](bool on) { thermal_ = on; });
  formats->addWidget(a6);
  formats->addWidget(strip);
  formats->addStretch();
  receiptColumn->addLayout(formats);
  auto *receiptButtons = new QHBoxLayout;
  auto *print = noticeButton(QCoreApplication::translate("IntentionNotificationDialog", "Drukuj bezpośrednio"), QStringLiteral("noticePrintDirect"));
  auto *preview = noticeButton(QCoreApplication::translate("IntentionNotificationDialog", "Podgląd PDF"), QStringLiteral("noticePdfPreview"), true);
  connect(print, &QPushButton::clicked, this, [this] {
    // A hook that is set replaces the printing altogether. The last argument is the only
    // difference between the two buttons: false prints directly, true opens the preview.
    if (const auto &hook = receiptHook()) hook(this, intention_, thermal_, false);
    else printIntentionReceipt(this, container_, intention_, parish_, thermal_, false);
  });
  connect(preview, &QPushButton::clicked, this, [this] {
    if (const auto &hook = receiptHook()) hook(this, intention_, thermal_, true);
    else printIntentionReceipt(this, container_, intention_, parish_, thermal_, true);
  });
  receiptButtons->addStretch();
  receiptButtons->addWidget(print);
  receiptButtons->addWidget(preview);
  receiptColumn->addLayout(receiptButtons);
  receiptColumn->addStretch();
  tabs->addTab(receipt, QCoreApplication::translate("IntentionNotificationDialog", "Bilet / Bloczek PDF"));
  column->addWidget(tabs, 1);
  // Comes last because it writes to both previews and the subject label, which exist only now.
  regenerate();
}

// Makes a label above a text field and hands both back through the reference parameters, so the
// caller can fill them later. They are children of the returned box and go with it.
QWidget *IntentionNotificationDialog::previewBox(const QString &label, QLabel *&labelOut, QPlainTextEdit *&textOut,
                                                 const QString &name) {
  const auto &scheme = currentTheme().scheme;
  auto *box = new QWidget;
  auto *column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  labelOut = new QLabel(label);
  // The label's name is derived from the field's: "noticeSmsPreview" gives
  // "noticeSmsPreviewLabel".
  labelOut->setObjectName(name + QStringLiteral("Label"));
  labelOut->setWordWrap(true);
  labelOut->setStyleSheet(QStringLiteral("font-weight:700;color:%1;").arg(scheme.primary.name()));
  column->addWidget(labelOut);
  textOut = new QPlainTextEdit;
  textOut->setObjectName(name);
  // The buttons send the stored strings and not the field's content, so an edit made here would be
  // lost.
  textOut->setReadOnly(true);
  textOut->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  textOut->setMinimumHeight(220);
  column->addWidget(textOut);
  return box;
}

void IntentionNotificationDialog::regenerate() {
  // Without a parish there is nothing to generate from. If the parish goes away while the dialog
  // is open, the last texts stay on view and in use.
  if (!parish_ || !smsPreview_) return;
  // All three texts are made from the same parish in one step, so the tabs cannot disagree.
  sms_ = Notices::generateReminderSms(intention_, *parish_);
  whatsApp_ = Notices::generateWhatsAppMessage(intention_, *parish_);
  email_ = Notices::generateBookingConfirmationEmail(intention_, *parish_);
  smsPreview_->setPlainText(sms_);
  emailPreview_->setPlainText(email_.body);
  subjectLabel_->setText(QCoreApplication::translate("IntentionNotificationDialog", "Temat: %1").arg(email_.subject));
}

QCoro::Task<> IntentionNotificationDialog::sendThroughCloud() {
  // One sending at a time, and none without a parish, whose id the call needs.
  if (sending_ || !parish_) co_return;
  QPointer<IntentionNotificationDialog> self(this);
  // Copied before the wait: the messages afterwards name the address that was used, even if the
  // field has been edited since.
  const QString to = mail_->text().trimmed();
  // Spaces alone count as empty after trimming. The form of the address is not examined here.
  if (to.isEmpty()) {
    toast(QCoreApplication::translate("IntentionNotificationDialog", "Podaj adres e-mail zamawiającego."));
    co_return;
  }
  // Set only after the early returns, which would otherwise leave the flag on and block later
  // tries.
  sending_ = true;
  std::optional<QString> failure;
  IntentionConfirmationSender::Result delivery;
  try {
    auto sender = container_.read(intentionConfirmationSenderProvider);
    // send() takes its arguments by value, so a parish change during the wait does not alter the
    // message under way.
    auto sending = sender->send(parish_->id(), intention_.id, to, email_.subject, email_.body);
    delivery = co_await sending;
  } catch (...) {
    // The exception is available only inside the handler, so it is turned into text here. The
    // toast waits until the dialog is known to exist.
    failure = platform::state::describeEscapedError(std::current_exception());
  }
  // The dialog may have been closed while the sending ran; its outcome is then not shown.
  if (!self) co_return;
  // Cleared before the outcome is looked at, so after a failure the user can try again in the open
  // dialog.
  sending_ = false;
  if (failure) {
    SarvelToast::error(this, QCoreApplication::translate("IntentionNotificationDialog", "Nie udało się wysłać potwierdzenia: %1").arg(*failure));
    co_return;
  }
  if (delivery == IntentionConfirmationSender::Delivery::failed) {
    // Why the mail service refused it is the operators' to read, not the office's.
    SarvelToast::error(this, QCoreApplication::translate("IntentionNotificationDialog",
                                                         "Serwer poczty nie przyjął potwierdzenia dla %1.")
                                 .arg(to));
    co_return;
  }
  if (delivery == IntentionConfirmationSender::Delivery::sent)
    toast(QCoreApplication::translate("IntentionNotificationDialog", "Potwierdzenie intencji zostało pomyślnie wysłane przez Chmurę Sarvel na adres %1.").arg(to));
  else
    toast(QCoreApplication::translate("IntentionNotificationDialog", "Potwierdzenie intencji czeka w Chmurze Sarvel na wysłanie na adres %1.").arg(to));
  // Reached for a sent and for a queued mail; both failures have returned above and leave the
  // dialog open. The toast is shown first, while the dialog is still in place as its context.
  close();
}

void IntentionNotificationDialog::toast(const QString &message) { showInfoSuccess(this, message); }

// Hides QWidget::close(): the dialog goes by popping its modal route, and outside a route nothing
// happens.
void IntentionNotificationDialog::close() {
  if (auto *route = ModalRoute::of(this)) route->pop();
}

QCoro::Task<> showIntentionNotificationDialog(QWidget *context, platform::state::ProviderContainer &container,
                                              Intention intention) {
  // The builder keeps a pointer to the container, which must outlive the dialog, but its own copy
  // of the intention.
  auto *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c, intention](ModalRoute *) -> QWidget * {
    return new IntentionNotificationDialog(*c, intention);
  };
  // The builder is a local of this coroutine and so lives until the wait for the dialog ends.
  auto waiting = showPremiumDialog<bool>(context, builder);
  co_await waiting;
}

}  // namespace sarvel
