/*
 * Lets the user choose how messages are delivered, edit the parish's own server data and test the
 * mailing server. The constructor makes the header, the buttons and six line edits once; rebuild()
 * then draws the cards, the server panel and the footer around those edits from the watched
 * settings. A click on a card or the footer switch goes to the settings notifier at once, while
 * the typed server data waits for save(). save() and testConnection() are coroutines detached from
 * button clicks, and both hold a copy of alive_ so that they can tell after a wait whether the
 * dialog still exists.
 */
#include "features/settings/presentation/dialogs/notification_settings_dialog.h"

#include "features/settings/presentation/dialogs/settings_dialog_shown.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/binding/coalesced_rebuild.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "features/mailing/data/listmonk_service.h"
#include "core/parish/current_parish_provider.h"
#include "core/composition/feedback.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/settings/presentation/providers/notification_settings_providers.h"
#include "platform/state/tasks.h"
#include <QtGlobal>

namespace sarvel {

namespace {

// The first column is the key that text() looks up. The keys of the three cards have to equal what
// notificationDispatchModeName() returns, because rebuild() forms them from that name:
// "deviceNative" gives the title and "deviceNative.description" the text below it.
// QT_TRANSLATE_NOOP just marks a literal for extraction and leaves it untranslated here.
const CatalogueText kNotificationTexts[] = {
    {"title", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Kanał powiadomień")},
    {"description", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Wybierz sposób doręczania wiadomości e-mail i SMS do zamawiających intencje parafian.")},
    {"sarvelCloud", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Chmura Sarvel")},
    {"sarvelCloud.description", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Wysyłka natychmiastowa w tle bezpośrednio z certyfikowanych serwerów Sarvel. Gwarancja 100 % dostarczalności "
     "(SPF/DKIM/DMARC) bez lądowania w spamie. Zero konfiguracji technicznej – działa od razu.")},
    {"badge", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "ZALECANE DLA PARAFII")},
    {"deviceNative", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Aplikacje urządzenia")},
    {"deviceNative.description", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Otwiera domyślny program pocztowy lub systemową aplikację wiadomości na telefonie z przygotowaną treścią.")},
    {"customServer", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Własny serwer SMTP i SMS")},
    {"customServer.description", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Dla administratorów IT parafii: podłącz własną skrzynkę pocztową parafii oraz własną bramkę SMS.")},
    {"smtp", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Konfiguracja SMTP")},
    {"host", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Serwer SMTP (host)")},
    {"port", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Port")},
    {"user", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Użytkownik / e-mail")},
    {"password", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Hasło / hasło aplikacji")},
    {"sms", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Bramka SMS API")},
    {"smsKey", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Token / klucz API SMS")},
    {"sender", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Pole nadawcy")},
    {"footer", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Prestiżowa stopka duszpasterska Sarvel")},
    {"footer.sub", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Dołącza w stopce elegancką informację o wygenerowaniu wiadomości przez Sarvel na zlecenie parafii.")},
    {"test", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Testuj połączenie")},
    {"close", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Zamknij")},
    {"save", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Zapisz")},
    {"saved", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Ustawienia kanału powiadomień zostały pomyślnie zapisane.")},
    {"saveFailed", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Nie udało się zapisać haseł w pęku kluczy systemu: %1")},
    {"passed", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Połączenie z serwerem mailingowym Sarvel aktywne i w 100 % sprawne ✓")},
    {"failed", "NotificationSettingsDialog", QT_TRANSLATE_NOOP("NotificationSettingsDialog", "Wewnętrzny silnik powiadomień Sarvel nie odpowiada bezpośrednio – aktywny automatyczny tryb awaryjny.")},
};

// Makes one edit with its stored value. The name becomes the object name, by which the widget can
// be found, and is never shown; the hint appears while the field is empty.
QLineEdit *notificationField(QWidget *parent, const char *name, const QString &value, const QString &hint,
                             bool masked) {
  auto *edit = new QLineEdit(value, parent);
  edit->setObjectName(QLatin1String(name));
  edit->setPlaceholderText(hint);
  // Password mode changes the drawing alone: text() still returns the real characters, which
  // save() needs.
  if (masked) edit->setEchoMode(QLineEdit::Password);
  edit->setMinimumHeight(36);
  return edit;
}

// Puts a caption above an edit that already exists and moves that edit into the new box. From then
// on the box owns the edit, so rebuild() has to take it back before the box is deleted.
QWidget *labelled(QWidget *parent, const QString &label, QLineEdit *edit) {
  auto *box = new QWidget(parent);
  auto *v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);
  auto *caption = new QLabel(label, box);
  caption->setStyleSheet(QStringLiteral("color:#475569;font-size:12px;font-weight:600;"));
  v->addWidget(caption);
  // A change of parent also hides a widget in Qt, which is one reason why rebuild() calls show()
  // on the edits after the grid is filled.
  edit->setParent(box);
  v->addWidget(edit);
  return box;
}

}  // namespace

QString NotificationSettingsDialog::text(UiLang lang, const char *key) {
  return inlineText(kNotificationTexts, lang, key);
}

// Spaces around the number are ignored: " 465 " gives 465, while an empty field or "abc" fails to
// convert and gives 587.
int NotificationSettingsDialog::parsePort(const QString &text) {
  bool ok = false;
  const int port = text.trimmed().toInt(&ok, 10);
  return ok ? port : 587;
}

// Asks the default QLocale on each call and stores nothing in the dialog.
UiLang NotificationSettingsDialog::lang() const { return byLocalizationClass(languageCodeOf(QLocale())); }

// Fields and body_ have to exist before rebuild() runs, as it uses them without a null check; that
// is why the call stands at the very end. The callback given to ref_ is the way by which later
// changes of watched providers lead to another rebuild().
NotificationSettingsDialog::NotificationSettingsDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                                       QWidget *parent)
    : QFrame(parent), container_(container), ref_(container, coalescedRebuild(this, &rebuildPending_, [this] { rebuild(); })),
      route_(route) {
  setObjectName(QStringLiteral("notificationSettingsDialog"));
  setStyleSheet(QStringLiteral("#notificationSettingsDialog{background:rgba(255,255,255,0.96);border-radius:20px;"
                               "border:1px solid rgba(15,23,42,0.1);}"));
  setMaximumSize(720, 760);
  resize(680, 720);
  const UiLang l = lang();
  const NotificationDeliverySettings settings = ref_.watch(notificationDeliverySettingsProvider);
  // TLS has no control in this dialog. The stored value is kept here and handed back unchanged by
  // save(), which has to pass it with the other server data.
  useTls_ = settings.customSmtpUseTls;
  // The fields are edited copies, filled once; they outlive the card rebuilds.
  smtpHost_ = notificationField(this, "smtpHostField", settings.customSmtpHost, QStringLiteral("mail.parafia.pl"), false);
  // The number is written as plain decimal digits, the form that parsePort() reads back: 587
  // becomes "587" and then 587 again.
  smtpPort_ = notificationField(this, "smtpPortField", QString::number(settings.customSmtpPort), QStringLiteral("587"), false);
  smtpUser_ = notificationField(this, "smtpUserField", settings.customSmtpUser, QStringLiteral("kancelaria@parafia.pl"), false);
  smtpPassword_ = notificationField(this, "smtpPasswordField", settings.customSmtpPassword, QString(), true);
  smsApiKey_ = notificationField(this, "smsApiKeyField", settings.customSmsApiKey, QStringLiteral("Bearer Token..."), true);
  smsSender_ = notificationField(this, "smsSenderField", settings.customSmsSenderName, QStringLiteral("PARAFIA"), false);
  // The edits are children of the dialog but in no layout yet. Left visible, they would lie on top
  // of each other in its upper left corner until rebuild() gives them a place.
  for (QLineEdit *e : {smtpHost_, smtpPort_, smtpUser_, smtpPassword_, smsApiKey_, smsSender_}) e->hide();

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(22, 18, 22, 18);
  v->setSpacing(14);
  auto *header = new QHBoxLayout();
  header->setSpacing(12);
  header->addWidget(new SarvelCircleLogo(36, std::nullopt, 1.2, this));
  auto *tile = new QLabel(this);
  tile->setPixmap(UiIcon(AppIcon::markEmailRead).pixmap(20, QColor(0x1e, 0x40, 0xaf)));
  tile->setStyleSheet(QStringLiteral("background:rgba(30,64,175,0.1);border-radius:10px;padding:8px;"));
  header->addWidget(tile);
  auto *titles = new QVBoxLayout();
  auto *title = new QLabel(text(l, "title"), this);
  title->setObjectName(QStringLiteral("notificationSettingsTitle"));
  title->setStyleSheet(QStringLiteral("font-size:18px;font-weight:800;color:#0f172a;"));
  auto *description = new QLabel(text(l, "description"), this);
  description->setWordWrap(true);
  description->setStyleSheet(QStringLiteral("color:#64748b;"));
  titles->addWidget(title);
  titles->addWidget(description);
  header->addLayout(titles, 1);
  auto *close = new QPushButton(QStringLiteral("×"), this);
  close->setObjectName(QStringLiteral("notificationSettingsX"));
  close->setFlat(true);
  close->setToolTip(AppDialog::closeTooltip());
  // Leaving by the cross or the close button reports false, a finished save() reports true.
  // Without a route there is nothing to close and the click does nothing.
  connect(close, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop(false);
  });
  header->addWidget(close, 0, Qt::AlignTop);
  v->addLayout(header);

  auto *scroll = new QScrollArea(this);
  // The inner widget follows the width of the viewport, so the long descriptions wrap instead of
  // running out to the side.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *inner = new QWidget(scroll);
  // rebuild() empties and refills this layout alone; the header above and the buttons below stay
  // as they were made.
  body_ = new QVBoxLayout(inner);
  body_->setContentsMargins(0, 0, 0, 0);
  body_->setSpacing(10);
  scroll->setWidget(inner);
  v->addWidget(scroll, 1);

  auto *bottom = new QHBoxLayout();
  auto *test = new QPushButton(UiIcon(WidgetIcon::send).icon(16, QColor(0x1e, 0x40, 0xaf)), text(l, "test"), this);
  test->setObjectName(QStringLiteral("notificationTestButton"));
  auto *closeText = new QPushButton(text(l, "close"), this);
  closeText->setObjectName(QStringLiteral("notificationCloseButton"));
  closeText->setFlat(true);
  auto *save = new QPushButton(UiIcon(WidgetIcon::check).icon(16, Qt::white), text(l, "save"), this);
  save->setObjectName(QStringLiteral("notificationSaveButton"));
  save->setStyleSheet(QStringLiteral("QPushButton{background:#1e40af;color:white;border-radius:10px;padding:8px 16px;}"));
  bottom->addWidget(test);
  bottom->addStretch(1);
  bottom->addWidget(closeText);
  bottom->addWidget(save);
  v->addLayout(bottom);
  // A click handler cannot wait for a coroutine, so the task is detached and reports its result
  // itself by a message.
  connect(test, &QPushButton::clicked, this, [this] { platform::state::detach(testConnection()); });
  connect(closeText, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop(false);
  });
  // The explicit this-> is needed: the local button pointer is also called save and hides the
  // method's name.
  connect(save, &QPushButton::clicked, this, [this] { platform::state::detach(this->save()); });
  rebuild();
}

// The flag is shared with running coroutines, whose copies keep it in memory after the dialog is
// gone, so they read false there instead of touching a dead object.
NotificationSettingsDialog::~NotificationSettingsDialog() { *alive_ = false; }

// Works in three steps: rescue the edits, clear body_, draw everything again. As the edits are the
// same objects each time, text that was typed but not saved survives a change of card.
void NotificationSettingsDialog::rebuild() {
  // The fields stay; everything else is drawn anew from the settings.
  for (QLineEdit *e : {smtpHost_, smtpPort_, smtpUser_, smtpPassword_, smsApiKey_, smsSender_}) {
    // The edits may sit in the old server panel. Deleting a widget deletes its children, so
    // without this move the six pointers would dangle after the first rebuild.
    e->hide();
    e->setParent(this);
  }
  // takeAt(0) returns null once the layout is empty, which ends the loop.
  while (QLayoutItem *item = body_->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      // Hidden at once because deleteLater() frees the widget later, from the event loop; until
      // then it would be drawn among the new ones.
      w->hide();
      w->deleteLater();
    }
    // An item taken out of a layout belongs to the caller. The stretch at the end has no widget,
    // so for it this delete is the whole work.
    delete item;
  }
  const UiLang l = lang();
  const NotificationDeliverySettings settings = ref_.watch(notificationDeliverySettingsProvider);
  // The handlers below run long after this call and capture the container's address, not the
  // dialog, so the container has to outlive the widgets.
  auto *c = &container_;
  struct Card {
    NotificationDispatchMode mode;
    UiIcon icon;
  };
  // The order of this array is the order of the cards on screen.
  const Card cards[] = {{NotificationDispatchMode::sarvelCloud, WidgetIcon::cloudUpload},
                        {NotificationDispatchMode::deviceNative, AppIcon::dashboard},
                        {NotificationDispatchMode::customServer, AppIcon::dns}};
  for (const auto &card : cards) {
    const bool selected = card.mode == settings.dispatchMode;
    const QString name = notificationDispatchModeName(card.mode);
    auto *button = new QPushButton();
    button->setObjectName(QStringLiteral("dispatchCard_") + name);
    button->setCheckable(true);
    button->setChecked(selected);
    button->setCursor(Qt::PointingHandCursor);
    // The look comes from selected and not from a :checked rule, so the toggling that a click does
    // to a checkable button does not alter the frame. The new frame appears with the rebuild.
    button->setStyleSheet(selected ? QStringLiteral("QPushButton{border:2px solid #1e40af;border-radius:14px;"
                                                    "background:rgba(30,64,175,0.05);text-align:left;}")
                                   : QStringLiteral("QPushButton{border:1px solid rgba(148,163,184,0.5);border-radius:14px;"
                                                    "background:transparent;text-align:left;}"));
    auto *h = new QHBoxLayout(button);
    h->setContentsMargins(14, 12, 14, 12);
    h->setSpacing(12);
    auto *mark = new QLabel(selected ? QStringLiteral("●") : QStringLiteral("○"), button);
    mark->setStyleSheet(QStringLiteral("color:#1e40af;font-size:16px;"));
    auto *glyph = new QLabel(button);
    glyph->setPixmap(card.icon.pixmap(22, QColor(0x1e, 0x40, 0xaf)));
    auto *texts = new QVBoxLayout();
    auto *titleRow = new QHBoxLayout();
    // The name doubles as the text key. The Latin-1 bytes are a temporary that lives until the end
    // of this statement, long enough for the lookup.
    auto *cardTitle = new QLabel(text(l, name.toLatin1().constData()), button);
    cardTitle->setStyleSheet(QStringLiteral("font-weight:700;color:#0f172a;"));
    titleRow->addWidget(cardTitle);
    if (card.mode == NotificationDispatchMode::sarvelCloud) {
      auto *badge = new QLabel(text(l, "badge"), button);
      badge->setObjectName(QStringLiteral("dispatchBadge"));
      badge->setStyleSheet(QStringLiteral("background:#fef3c7;color:#b45309;border-radius:6px;padding:2px 6px;"
                                          "font-size:10px;font-weight:800;"));
      titleRow->addWidget(badge);
    }
    titleRow->addStretch(1);
    auto *cardDescription = new QLabel(text(l, (name + QStringLiteral(".description")).toLatin1().constData()), button);
    cardDescription->setWordWrap(true);
    cardDescription->setStyleSheet(QStringLiteral("color:#64748b;font-size:12px;"));
    texts->addLayout(titleRow);
    texts->addWidget(cardDescription);
    // Clicks on these four labels go to the button beneath them, which makes the text part of the
    // click target.
    for (QWidget *w : std::initializer_list<QWidget *>{mark, glyph, cardTitle, cardDescription})
      w->setAttribute(Qt::WA_TransparentForMouseEvents);
    h->addWidget(mark, 0, Qt::AlignTop);
    h->addWidget(glyph, 0, Qt::AlignTop);
    h->addLayout(texts, 1);
    // A push button takes its size hint from its own text and icon and not from a layout put into
    // it, so without a minimum height the card would be too flat for its labels. The cloud card
    // gets more room, having the badge and the longest description.
    button->setMinimumHeight(card.mode == NotificationDispatchMode::sarvelCloud ? 112 : 96);
    // Copied for the lambda, since the cards array is gone by the time of a click.
    const NotificationDispatchMode mode = card.mode;
    // The choice is handed over at once, without save(). The button is the context object, so the
    // connection ends with the card.
    connect(button, &QPushButton::clicked, button,
            [c, mode] { platform::state::detach(c->notifier(notificationDeliverySettingsProvider).setDispatchMode(mode)); });
    body_->addWidget(button);
  }

  // In the other two modes the edits stay hidden on the dialog with their text, and save() leaves
  // them out.
  if (settings.dispatchMode == NotificationDispatchMode::customServer) {
    auto *panel = new QFrame();
    panel->setObjectName(QStringLiteral("customServerPanel"));
    panel->setStyleSheet(QStringLiteral("#customServerPanel{border:1px solid rgba(148,163,184,0.4);border-radius:14px;}"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(14, 12, 14, 12);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    auto heading = [panel](const QString &t) {
      auto *label = new QLabel(t, panel);
      label->setStyleSheet(QStringLiteral("font-weight:800;color:#0f172a;"));
      return label;
    };
    // Headings and the divider span both columns; the captioned edits lie in pairs, the longer
    // values on the left.
    grid->addWidget(heading(text(l, "smtp")), 0, 0, 1, 2);
    grid->addWidget(labelled(panel, text(l, "host"), smtpHost_), 1, 0);
    grid->addWidget(labelled(panel, text(l, "port"), smtpPort_), 1, 1);
    grid->addWidget(labelled(panel, text(l, "user"), smtpUser_), 2, 0);
    grid->addWidget(labelled(panel, text(l, "password"), smtpPassword_), 2, 1);
    auto *divider = new QFrame(panel);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:rgba(148,163,184,0.4);"));
    grid->addWidget(divider, 3, 0, 1, 2);
    grid->addWidget(heading(text(l, "sms")), 4, 0, 1, 2);
    grid->addWidget(labelled(panel, text(l, "smsKey"), smsApiKey_), 5, 0);
    grid->addWidget(labelled(panel, text(l, "sender"), smsSender_), 5, 1);
    // Column 0 has twice the stretch of column 1, so the host gets more width than the port.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    // The edits were hidden explicitly at the top of rebuild(), and such children stay hidden when
    // their panel appears, so they have to be shown one by one.
    for (QLineEdit *e : {smtpHost_, smtpPort_, smtpUser_, smtpPassword_, smsApiKey_, smsSender_}) e->show();
    body_->addWidget(panel);
  }

  auto *footer = new QFrame();
  auto *fh = new QHBoxLayout(footer);
  fh->setContentsMargins(4, 6, 4, 6);
  auto *ft = new QVBoxLayout();
  auto *footerTitle = new QLabel(text(l, "footer"), footer);
  footerTitle->setStyleSheet(QStringLiteral("font-weight:700;color:#0f172a;"));
  QString subtitle = text(l, "footer.sub");
  // The name is looked up at the time of drawing. With a name "X" the line ends in " (X)"; with no
  // parish or a blank name it stays without brackets.
  if (const auto parish = container_.read(currentParishProvider); parish && !parish->name.trimmed().isEmpty())
    subtitle += QStringLiteral(" (") + parish->name + QLatin1Char(')');
  auto *footerSub = new QLabel(subtitle, footer);
  footerSub->setObjectName(QStringLiteral("brandingSubtitle"));
  footerSub->setWordWrap(true);
  footerSub->setStyleSheet(QStringLiteral("color:#64748b;font-size:12px;"));
  ft->addWidget(footerTitle);
  ft->addWidget(footerSub);
  auto *toggle = new QCheckBox(footer);
  toggle->setObjectName(QStringLiteral("brandingSwitch"));
  // Set before the connection is made: setChecked() emits toggled, which would otherwise write the
  // setting back during a rebuild.
  toggle->setChecked(settings.includeSarvelBranding);
  connect(toggle, &QCheckBox::toggled, toggle, [c](bool on) {
    platform::state::detach(c->notifier(notificationDeliverySettingsProvider).setIncludeSarvelBranding(on));
  });
  fh->addLayout(ft, 1);
  fh->addWidget(toggle);
  body_->addWidget(footer);
  // Takes up the spare height, so the cards stay together at the top.
  body_->addStretch(1);
}

// Stores the typed server data if the custom server is chosen, then reports success and closes. In
// the other modes there is nothing left to store, because card and switch have already handed over
// their values.
QCoro::Task<> NotificationSettingsDialog::save() {
  auto alive = alive_;
  const UiLang l = lang();
  auto *c = &container_;
  // Reads the mode as it is now, so a card clicked just before counts.
  if (c->read(notificationDeliverySettingsProvider).dispatchMode == NotificationDispatchMode::customServer) {
    // The texts are collected before the first wait, so later typing does not change what is
    // stored. attempt() turns a failure into an outcome that can be examined below.
    auto updating = platform::state::attempt(c->notifier(notificationDeliverySettingsProvider)
                                                 .updateCustomSettings(smtpHost_->text().trimmed(), parsePort(smtpPort_->text()),
                                                                       smtpUser_->text().trimmed(),
                                                                       smtpPassword_->text().trimmed(), useTls_,
                                                                       smsApiKey_->text().trimmed(),
                                                                       smsSender_->text().trimmed()));
    const auto outcome = co_await updating;
    // The dialog may have been closed during the wait. From here on neither a member nor this may
    // be used unless the flag is still true.
    if (!*alive) co_return;
    if (!outcome.ok()) {
      // The keychain refused: say so and keep the dialog with its fields.
      SarvelToast::error(this, text(l, "saveFailed").arg(describeError(outcome.error())));
      co_return;
    }
  }
  if (!*alive) co_return;
  // The message uses the dialog as its context, so it comes before pop(), which may bring the
  // dialog's end.
  showInfoSuccess(this, text(l, "saved"));
  if (route_) route_->pop(true);
}

// Asks the mailing service for its health, whichever card is chosen; the typed SMTP data plays no
// part. A missing service ends in the same warning as a failed check.
QCoro::Task<> NotificationSettingsDialog::testConnection() {
  auto alive = alive_;
  const UiLang l = lang();
  // Kept in the coroutine's frame, so that the service lives through the wait even if the dialog
  // and its provider do not.
  auto service = container_.read(listmonkServiceProvider);
  bool healthy = false;
  if (service) {
    auto checking = service->checkHealth();
    healthy = co_await checking;
  }
  // Both messages need the dialog as their context, so a result that arrives after closing is
  // dropped.
  if (!*alive) co_return;
  if (healthy) showInfoSuccess(this, text(l, "passed"));
  else SarvelToast::warning(this, text(l, "failed"));
}

// The builder keeps the container's address, so the container has to outlive the dialog. The task
// returned carries no value: a caller cannot tell from it whether the settings were saved or the
// dialog was just closed.
QCoro::Task<> showNotificationSettingsDialog(QWidget *context, platform::state::ProviderContainer &container) {
  auto *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c](ModalRoute *route) -> QWidget * {
    return new NotificationSettingsDialog(*c, route);
  };
  return settingsDialogClosed(showPremiumDialog<bool>(context, builder));
}

}  // namespace sarvel
