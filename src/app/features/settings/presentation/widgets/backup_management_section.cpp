/*
 * Shows the parish's backups as a list and lets the user create, download, delete and restore
 * them. The list follows sharedParishBackupsProvider; the actions are coroutines that ask through
 * prompts_, call the backup service and report by toast. Both ways of restoring run through
 * restoreAsking, which shows progress and asks again about clashing rows, and end in
 * announceRestored, which mails a notice before the success message. The widget can be destroyed
 * during an await, so the coroutines hold a copy of alive_ and test it before touching the section
 * again.
 */
#include "features/settings/presentation/widgets/backup_management_section.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOption>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/providers/supabase_provider.h"
#include "features/backup/data/parish_backup_archive.h"
#include "features/backup/data/parish_encrypted_backup.h"
#include "features/mailing/data/listmonk_service.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/tasks.h"
#include <QtGlobal>
#include "l10n/catalogues.h"

namespace sarvel {

namespace {

// One Polish source text, which is also the key into the translation catalogue. The code refers to
// entries by their position in the table below, so a new text goes at the end: one inserted at 20
// would shift 20 to 58 and change the dialogs that use them.
struct BackupText {
  const char *pl;
};

// The section's texts by number.
const BackupText kBackupTexts[] = {
    "",
    QT_TRANSLATE_NOOP("BackupManagementSection", "Kopie zapasowe"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Utwórz kopię"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Wczytaj z pliku"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Wczytaj z pliku (.zip)"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Brak utworzonych kopii zapasowych"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Nie udało się załadować kopii: %1"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Tworzenie kopii zapasowej"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Możesz zabezpieczyć kopię silnym hasłem szyfrowania (AES-256). Pozostaw puste, aby utworzyć standardowy plik ZIP."),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Hasło szyfrowania (opcjonalne)"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Wpisz hasło lub pozostaw puste"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Anuluj"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Utwórz kopię"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Tworzenie i zabezpieczanie kopii zapasowej…"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Kopia zapasowa utworzona pomyślnie ✓"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Zaszyfrowana kopia (AES-256) utworzona pomyślnie ✓"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Nie udało się utworzyć kopii: %1"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Hasło odszyfrowania"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Odszyfruj"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Zaszyfrowana kopia zapasowa"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Plik \"%1\" jest zabezpieczony szyfrowaniem AES-256. Wprowadź hasło, aby go odszyfrować:"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Kopia \"%1\" jest zabezpieczona szyfrowaniem AES-256. Wprowadź hasło:"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Wymagane hasło"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Pobrana kopia zapasowa jest zabezpieczona szyfrowaniem AES-256. Wprowadź hasło:"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Przywracanie z pliku ZIP"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Wybierz tryb przywracania z pliku \"%1\"."),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Przywracanie kopii"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Wybierz sposób przywracania danych z kopii \"%1\"."),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Scal z bazą (Zalecane)"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Dopisuje brakujące rekordy i aktualizuje istniejące. Żadne inne dane nie zostaną skasowane."),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Zastąp wszystko"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Czyste przywrócenie. Usuwa obecne dane parafii i zastępuje je dokładnie zawartością kopii."),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Przywrócono kopię z pliku pomyślnie ✓ (Wysłano e-mail bezpieczeństwa)"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Błąd przywracania z pliku: %1"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Przywrócono kopię ✓ (Wysłano e-mail bezpieczeństwa)"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Odszyfrowano i przywrócono kopię ✓ (Wysłano e-mail bezpieczeństwa)"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Błąd odszyfrowania kopii: %1"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Nie udało się przywrócić kopii: %1"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Przywróć"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Przywróć kopię"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Pobierz"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Pobierz plik"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Usuń"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Usuń kopię"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Pobrano kopię ✓"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Nie udało się pobrać: %1"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Usunąć kopię zapasową?"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Kopia \"%1\" zostanie trwale usunięta z serwera."),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Kopia usunięta"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Nie udało się usunąć kopii: %1"),
    // 50, 51: where the new backup is kept.
    QT_TRANSLATE_NOOP("BackupManagementSection", "Zapisano w chmurze."),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Chmura niedostępna: kopia jest tylko na tym urządzeniu do końca sesji."),
    // 52, 53: the merge's question about rows met through their act numbers.
    QT_TRANSLATE_NOOP("BackupManagementSection", "Rekordy o tych samych numerach aktów"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Kopia zastąpi %1 innych rekordów, które mają te same numery aktów:\n%2\nCzy zastąpić te rekordy?"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Zastąp"),
    // 55-57: the new password typed twice; what a replacement does elsewhere.
    QT_TRANSLATE_NOOP("BackupManagementSection", "Powtórz hasło"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Hasła nie są zgodne"),
    QT_TRANSLATE_NOOP("BackupManagementSection", "Serwer i pozostałe urządzenia parafii przyjmą zawartość kopii przy najbliższej synchronizacji; rekordy dodane "
     "po jej utworzeniu zostaną usunięte wszędzie."),
    // 58: a running restore.
    QT_TRANSLATE_NOOP("BackupManagementSection", "Przywracanie kopii: zapisano %1 z %2 rekordów…"),
};

// Template 13 of the parish mailing-list server, unless a test put another sender.
QCoro::Task<bool> sendRestoredMailByListmonk(std::shared_ptr<ListmonkService> service, BackupRestoredMail mail) {
  // The service pointer is empty when the provider could not be read; that counts as no mail sent,
  // not as an error.
  if (!service) co_return false;
  auto sending = service->sendParishBackupRestoredEmail(mail.fileName, mail.operatorEmail, mail.parishName,
                                                        mail.operatorEmail, mail.restoreMode);
  const Json result = co_await sending;
  // Only an object whose "success" is true counts as sent; an answer without that key means not
  // sent, and the success text then loses its mail note.
  co_return result.is_object() && result.value("success", false);
}

// One sender for the whole process, returned by reference so that setRestoredMailSender can
// replace it. While it is empty, sendMail builds the mailing-list sender instead.
BackupRestoredMailSender &mailSender() {
  static BackupRestoredMailSender sender;
  return sender;
}

// The success text without its mail note, when no mail went.
QString withoutMailNote(const QString &text, bool mailed) {
  // Cuts at the last " (" of the text: "Przywrócono kopię ✓ (Wysłano e-mail bezpieczeństwa)"
  // becomes "Przywrócono kopię ✓". A translation must therefore keep the note in round brackets at
  // the end, with a space before it; a text without one is returned whole.
  if (mailed) return text;
  const int at = text.lastIndexOf(QStringLiteral(" ("));
  return at < 0 ? text : text.left(at);
}

// Rethrows the stored exception so that the handlers can pick the message by type; whatever they
// do not know goes to describeError. The pointer must not be null, since rethrow_exception
// requires an exception, so callers test failure first.
QString errorTextOf(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const ParishBackupPasswordRequiredException &x) {
    return x.message();
  } catch (const ParishBackupInvalidPasswordException &x) {
    return x.message();
  } catch (const ParishBackupClashException &x) {
    return x.message();
  } catch (const AppError &x) {
    return x.message();
  } catch (const FormatException &x) {
    return x.message();
  } catch (...) {
  }
  return describeError(e);
}

QLabel *wrappedLabel(const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// The password field with its show-or-hide button.
QWidget *passwordField(QLineEdit **editOut, const QString &label, const QString &hint, QWidget *parent,
                       const QString &name = QStringLiteral("backupPasswordField")) {
  // The returned box contains the label, the field and the eye button; editOut receives the inner
  // field, which the box owns, so it must not be used after the box is gone.
  auto *box = new QWidget(parent);
  auto *v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(new QLabel(label, box));
  auto *row = new QHBoxLayout();
  auto *edit = new QLineEdit(box);
  edit->setObjectName(name);
  edit->setEchoMode(QLineEdit::Password);
  edit->setPlaceholderText(hint);
  auto *eye = new QPushButton(box);
  // Keeps the two fields of one dialog apart by name: the default field gets
  // "backupPasswordReveal", while "backupPasswordRepeat" gets "backupPasswordRepeatReveal".
  eye->setObjectName(name == QLatin1String("backupPasswordField") ? QStringLiteral("backupPasswordReveal")
                                                                  : name + QStringLiteral("Reveal"));
  eye->setCheckable(true);
  // A quiet button beside the field: the theme's filled one hid its icon.
  eye->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:1px solid #cbd5e1;border-radius:8px;"
                                    "padding:6px 10px;}QPushButton:checked{background:#e2e8f0;}"));
  eye->setIcon(UiIcon(WidgetIcon::eye).icon(16, QColor(0x47, 0x55, 0x69)));
  // The field is the connection's context object, so the lambda is disconnected when the field
  // goes and does not reach a deleted widget.
  QObject::connect(eye, &QPushButton::toggled, edit, [edit, eye](bool shown) {
    edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    eye->setIcon(UiIcon(shown ? WidgetIcon::eyeOff : WidgetIcon::eye).icon(16, QColor(0x47, 0x55, 0x69)));
  });
  row->addWidget(edit, 1);
  row->addWidget(eye);
  v->addLayout(row);
  *editOut = edit;
  return box;
}

// A restore mode as a card: its title and wrapped text in labels, as tall as
// they need at the dialog's width, clicked anywhere.
class ModeCard : public QPushButton {
 public:
  using QPushButton::QPushButton;
  // A push button computes its size from its own text and icon, which are empty here, so the size
  // has to come from the layout of labels. Without a layout the button's own hint applies.
  QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QPushButton::sizeHint(); }
  QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint(); }
  // The wrapped labels grow taller as the card gets narrower; without these two overrides the
  // dialog's layout would not ask for that height and could cut the text off.
  bool hasHeightForWidth() const override { return layout() && layout()->hasHeightForWidth(); }
  int heightForWidth(int w) const override { return layout() ? layout()->totalHeightForWidth(w) : -1; }

 protected:
  // The labels draw the text; the frame is the style sheet's.
  void paintEvent(QPaintEvent *) override {
    // The button's normal painting is replaced, so the style sheet's border and background must be
    // drawn explicitly: PE_Widget with an option filled from this widget does that, including the
    // hover state.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
  }
};

// Asks the section's questions with real dialogs. It has no state of its own, which lets one
// shared instance serve the sections; in its answers an empty optional means that the user
// cancelled.
class DialogPrompts : public BackupSectionPrompts {
 public:
  static UiLang langOf() { return byLanguageCode(languageCodeOf(QLocale())); }
  static QString text(int n) {
    // Entry 0 is empty and gives an empty string without a lookup. The context name must equal the
    // one in the table's QT_TRANSLATE_NOOP marks, or no translation is found.
    const auto &x = kBackupTexts[n];
    return *x.pl ? catalogueOf(langOf()).translate("BackupManagementSection", x.pl) : QString();
  }

  // With `repeated`, a second field must hold the same text before the
  // confirm button takes it: a new password is typed twice.
  QCoro::Task<std::optional<QString>> askText(QWidget *context, QString title, QString message, QString label,
                                              QString hint, QString confirm, bool focused, bool repeated = false) {
    // askText is not a coroutine, so its parameters end when it returns. Capturing by copy gives
    // the builder its own strings for whenever the route calls it. The widgets are made inside the
    // builder, and the route's pop() delivers the answer.
    std::function<QWidget *(ModalRoute *)> builder = [=](ModalRoute *route) -> QWidget * {
      auto *content = new QWidget();
      auto *v = new QVBoxLayout(content);
      v->setContentsMargins(0, 0, 0, 0);
      v->addWidget(wrappedLabel(message, content));
      QLineEdit *edit = nullptr;
      v->addWidget(passwordField(&edit, label, hint, content));
      QLineEdit *again = nullptr;
      QLabel *mismatch = nullptr;
      if (repeated) {
        v->addWidget(passwordField(&again, text(55), QString(), content, QStringLiteral("backupPasswordRepeat")));
        mismatch = new QLabel(text(56), content);
        mismatch->setObjectName(QStringLiteral("backupPasswordMismatch"));
        mismatch->setStyleSheet(QStringLiteral("color:#b91c1c;"));
        mismatch->setVisible(false);
        v->addWidget(mismatch);
      }
      auto *cancel = new QPushButton(text(11));
      cancel->setObjectName(QStringLiteral("backupDialogCancel"));
      auto *ok = new QPushButton(confirm);
      ok->setObjectName(QStringLiteral("backupDialogConfirm"));
      ok->setDefault(true);
      // Blank space is no password: only what is left after trimming must match.
      const auto matching = [edit, again] { return !again || edit->text().trimmed() == again->text().trimmed(); };
      if (again) {
        // Runs on changes in both fields, since editing the first can also break the match. The
        // red note waits until the second field has text: with "abc" and nothing yet repeated, the
        // button is disabled but no mismatch is shown.
        const auto update = [edit, again, ok, mismatch, matching] {
          ok->setEnabled(matching());
          mismatch->setVisible(!matching() && !again->text().isEmpty());
        };
        QObject::connect(edit, &QLineEdit::textChanged, ok, update);
        QObject::connect(again, &QLineEdit::textChanged, ok, update);
      }
      // Tests the match again because Return in a field calls this directly, and a disabled
      // confirm button would not hold it back.
      const auto accept = [route, edit, matching] {
        if (matching()) route->pop(edit->text());
      };
      // pop() without a value yields nullopt, which means cancelled. That differs from confirming
      // an empty field, which yields an empty string and lets the backup go on.
      QObject::connect(cancel, &QPushButton::clicked, cancel, [route] { route->pop(); });
      QObject::connect(ok, &QPushButton::clicked, ok, accept);
      QObject::connect(edit, &QLineEdit::returnPressed, ok, accept);
      if (again) QObject::connect(again, &QLineEdit::returnPressed, ok, accept);
      if (focused) edit->setFocus();
      AppDialog::Params p;
      p.title = title;
      p.icon = WidgetIcon::lock;
      p.content = content;
      p.actions = std::vector<QWidget *>{cancel, ok};
      p.width = 460;
      auto *dialog = new AppDialog(p);
      dialog->setObjectName(QStringLiteral("backupPasswordDialog"));
      return dialog;
    };
    return showPremiumDialog<QString>(context, builder);
  }

  QCoro::Task<std::optional<QString>> createPassword(QWidget *context) override {
    // The only question that asks for the password twice: a typing slip here would lock the new
    // backup, while a slip when decrypting can be corrected by another try.
    return askText(context, text(7), text(8), text(9), text(10), text(12), false, true);
  }
  QCoro::Task<std::optional<QString>> password(QWidget *context, QString message, QString title) override {
    return askText(context, title, message, text(17), QString(), text(18), true);
  }
  QCoro::Task<std::optional<ParishBackupRestoreMode>> restoreMode(QWidget *context, QString message,
                                                                   QString title) override {
    std::function<QWidget *(ModalRoute *)> builder = [=](ModalRoute *route) -> QWidget * {
      auto *content = new QWidget();
      auto *v = new QVBoxLayout(content);
      v->setContentsMargins(0, 0, 0, 0);
      v->addWidget(wrappedLabel(message, content));
      // Captures by reference, which is sound only because the lambda is called before the builder
      // returns. The click handler outlives the builder and therefore copies the route and the
      // mode.
      auto card = [&](const char *name, int titleText, QStringList body, const QColor &accent,
                      ParishBackupRestoreMode mode) {
        auto *b = new ModeCard(content);
        b->setObjectName(QLatin1String(name));
        b->setCursor(Qt::PointingHandCursor);
        b->setAccessibleName(text(titleText));
        // Its own colours: the theme's button text is white on the primary colour.
        b->setStyleSheet(QStringLiteral("#%3{border:1px solid #cbd5e1;border-radius:12px;background:#ffffff;}"
                                        "#%3:hover{border-color:%1;background:%2;}"
                                        "QLabel{background:transparent;color:#334155;}")
                             .arg(accent.name(), QColor(accent.red(), accent.green(), accent.blue(), 24).name(QColor::HexArgb),
                                  QLatin1String(name)));
        auto *inside = new QVBoxLayout(b);
        inside->setContentsMargins(14, 10, 14, 10);
        inside->setSpacing(4);
        auto *heading = new QLabel(text(titleText), b);
        heading->setObjectName(QStringLiteral("restoreModeCardTitle"));
        heading->setStyleSheet(QStringLiteral("font-weight:700;color:%1;").arg(accent.name()));
        inside->addWidget(heading);
        for (const QString &line : body) {
          auto *label = wrappedLabel(line, b);
          label->setObjectName(QStringLiteral("restoreModeCardText"));
          inside->addWidget(label);
        }
        // Lets clicks on the text reach the card itself. The loop must follow the creation of the
        // labels, because findChildren returns only those that exist by now.
        for (auto *label : b->findChildren<QLabel *>()) label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QObject::connect(b, &QPushButton::clicked, b, [route, mode] { route->pop(mode); });
        v->addWidget(b);
      };
      card("restoreMergeCard", 28, {text(29)}, QColor(0x1e, 0x40, 0xaf), ParishBackupRestoreMode::upsert);
      // The replacing card has a second paragraph, text 57, because its effect reaches the server
      // and the parish's other devices too.
      card("restoreReplaceCard", 30, {text(31), text(57)}, QColor(0xb4, 0x53, 0x09), ParishBackupRestoreMode::replaceAll);
      auto *cancel = new QPushButton(text(11));
      cancel->setObjectName(QStringLiteral("backupDialogCancel"));
      QObject::connect(cancel, &QPushButton::clicked, cancel, [route] { route->pop(); });
      AppDialog::Params p;
      p.title = title;
      p.icon = WidgetIcon::history;
      p.content = content;
      p.actions = std::vector<QWidget *>{cancel};
      p.width = 520;
      auto *dialog = new AppDialog(p);
      dialog->setObjectName(QStringLiteral("restoreModeDialog"));
      return dialog;
    };
    return showPremiumDialog<ParishBackupRestoreMode>(context, builder);
  }
  QCoro::Task<bool> replaceClashing(QWidget *context, std::vector<ParishBackupClash> clashes) override {
    QStringList lines;
    // Lists at most ten rows to keep the dialog readable, while the number in the text stays
    // complete: 12 clashes give ten lines, an ellipsis line and the number 12.
    for (std::size_t i = 0; i < clashes.size() && i < 10; ++i)
      lines << QStringLiteral("• %1: %2").arg(clashes[i].table, clashes[i].values.join(QStringLiteral(", ")));
    if (clashes.size() > 10) lines << QStringLiteral("…");
    ConfirmDialogOptions options;
    // The joined rows go in last, so a percent sign followed by a digit inside a record's value is
    // not taken for a place marker.
    options.content = text(53).arg(clashes.size()).arg(lines.join(QLatin1Char('\n')));
    options.confirmText = text(54);
    options.cancelText = text(11);
    options.icon = WidgetIcon::warning;
    auto asking = showCustomConfirmDialog(context, text(52), options);
    const auto answer = co_await asking;
    // A dialog closed without an answer counts as no, so rows are replaced only after an explicit
    // yes.
    co_return answer.value_or(false);
  }
  QCoro::Task<bool> confirmDelete(QWidget *context, QString fileName) override {
    ConfirmDialogOptions options;
    options.content = text(47).arg(fileName);
    options.confirmText = text(43);
    options.cancelText = text(11);
    options.icon = WidgetIcon::deleteBin;
    auto asking = showCustomConfirmDialog(context, text(46), options);
    const auto answer = co_await asking;
    // Here too, closing the dialog without an answer means that nothing is deleted.
    co_return answer.value_or(false);
  }
  QCoro::Task<std::optional<std::pair<QString, QByteArray>>> openZip(QWidget *) override {
    auto picking = FileDialogs::instance().pickOpenFile({QStringLiteral("zip"), ParishBackupPath::kEncryptedExtension});
    const auto path = co_await picking;
    // A cancelled choice returns nullopt, whereas a file that cannot be opened throws;
    // restoreFromFile ends silently on the first and shows the message of the second.
    if (!path) co_return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) throw AppError(file.errorString());
    co_return std::make_pair(QFileInfo(*path).fileName(), file.readAll());
  }
};

}  // namespace

// Created at first use and kept until the program ends, so a section can hold a plain pointer to
// it.
BackupSectionPrompts &BackupSectionPrompts::dialogs() {
  static DialogPrompts prompts;
  return prompts;
}

// Applies to all sections in the process, from their next mail on. An empty function brings the
// default sender back.
void BackupManagementSection::setRestoredMailSender(BackupRestoredMailSender sender) {
  mailSender() = std::move(sender);
}

// Sizes count in steps of 1024 and become megabytes from 1024 KB on: 1536 bytes are 1.5 KB,
// rounded to "2 KB"; 1572864 bytes are 1536 KB, shown as "1.5 MB". Less than half a kilobyte shows
// as "0 KB".
QString BackupManagementSection::formatSize(qint64 bytes) {
  const double kb = double(bytes) / 1024.0;
  if (kb < 1024) return QString::number(qRound64(kb)) + QStringLiteral(" KB");
  return QString::number(kb / 1024.0, 'f', 1) + QStringLiteral(" MB");
}

// The callback given to ref_ redraws the list when a watched provider changes. The first
// rebuildList call at the end of the constructor sets up that watch, so list_ must exist by then.
BackupManagementSection::BackupManagementSection(platform::state::ProviderContainer &container, QWidget *parent)
    : QFrame(parent), container_(container), ref_(container, [this] { rebuildList(); }),
      prompts_(&BackupSectionPrompts::dialogs()) {
  setObjectName(QStringLiteral("backupManagementSection"));
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(12);
  auto *title = new QHBoxLayout();
  auto *icon = new QLabel(this);
  icon->setPixmap(UiIcon(WidgetIcon::cloudUpload).pixmap(20, QColor(0x1e, 0x40, 0xaf)));
  auto *heading = new QLabel(t(1), this);
  heading->setObjectName(QStringLiteral("backupSectionTitle"));
  heading->setStyleSheet(QStringLiteral("font-weight:800;font-size:16px;"));
  title->addWidget(icon);
  title->addWidget(heading, 1);
  v->addLayout(title);
  auto *buttons = new QHBoxLayout();
  auto *create = new QPushButton(UiIcon(WidgetIcon::add).icon(16, Qt::white), t(2), this);
  create->setObjectName(QStringLiteral("createBackupButton"));
  create->setStyleSheet(QStringLiteral("QPushButton{background:#1e40af;color:white;border-radius:8px;padding:8px 14px;}"));
  auto *load = new QPushButton(UiIcon(AppIcon::folder).icon(16, QColor(0x1e, 0x29, 0x3b)), t(3), this);
  load->setObjectName(QStringLiteral("loadBackupButton"));
  load->setToolTip(t(4));
  buttons->addWidget(create);
  buttons->addWidget(load);
  buttons->addStretch();
  v->addLayout(buttons);
  // How far a running restore is: the records written of the backup's.
  progress_ = new QWidget(this);
  progress_->setObjectName(QStringLiteral("backupRestoreProgress"));
  auto *progressRow = new QVBoxLayout(progress_);
  progressRow->setContentsMargins(0, 0, 0, 0);
  progressText_ = new QLabel(progress_);
  progressText_->setObjectName(QStringLiteral("backupRestoreProgressText"));
  progressBar_ = new QProgressBar(progress_);
  progressBar_->setObjectName(QStringLiteral("backupRestoreProgressBar"));
  progressBar_->setTextVisible(false);
  progressBar_->setFixedHeight(8);
  progressRow->addWidget(progressText_);
  progressRow->addWidget(progressBar_);
  // Hidden until restoreAsking shows it for the length of a restore.
  progress_->setVisible(false);
  v->addWidget(progress_);
  auto *listBox = new QFrame(this);
  listBox->setObjectName(QStringLiteral("backupList"));
  listBox->setStyleSheet(QStringLiteral("#backupList{border:1px solid #e2e8f0;border-radius:12px;}"));
  list_ = new QVBoxLayout(listBox);
  list_->setContentsMargins(8, 8, 8, 8);
  v->addWidget(listBox);
  // Extra height stays below the list, not between its rows.
  v->addStretch(1);
  // The click starts the coroutine without waiting for it. With this as context object, the
  // connection ends together with the section.
  connect(create, &QPushButton::clicked, this, [this] { platform::state::detach(createBackup()); });
  connect(load, &QPushButton::clicked, this, [this] { platform::state::detach(restoreFromFile()); });
  rebuildList();
}

// The coroutines hold their own share of the flag, so they can still read it after the section is
// gone and learn that they must not use it.
BackupManagementSection::~BackupManagementSection() { *alive_ = false; }

UiLang BackupManagementSection::lang() const { return byLanguageCode(languageCodeOf(QLocale())); }

// The number must be a valid position in kBackupTexts; there is no range test. The language is
// looked up at each call, so a rebuilt list follows a changed default locale.
QString BackupManagementSection::t(int number) const {
  const auto &x = kBackupTexts[number];
  return *x.pl ? catalogueOf(lang()).translate("BackupManagementSection", x.pl) : QString();
}

void BackupManagementSection::message(const QString &text, Tone tone) {
  lastMessage_ = text;
  switch (tone) {
    case Tone::success: SarvelToast::success(this, text); break;
    case Tone::failure: SarvelToast::error(this, text); break;
    case Tone::neutral: SarvelToast::info(this, text); break;
  }
}

void BackupManagementSection::rebuildList() {
  if (!list_) return;
  // takeAt hands the item over, so it is deleted here. Its widget goes by deleteLater, because a
  // rebuild can be set off from the click handler of a button inside that very tile.
  while (QLayoutItem *item = list_->takeAt(0)) {
    if (QWidget *w = item->widget()) w->deleteLater();
    delete item;
  }
  const auto state = ref_.watch(sharedParishBackupsProvider);
  QWidget *host = list_->parentWidget();
  // The loading mark appears only when there is nothing to show yet; during a reload the earlier
  // list stays visible.
  if (state.isLoading() && !state.hasValue()) {
    auto *spinner = new QLabel(QStringLiteral("…"), host);
    spinner->setObjectName(QStringLiteral("backupListLoading"));
    spinner->setAlignment(Qt::AlignCenter);
    list_->addWidget(spinner);
    return;
  }
  // Tested before the value, so after a failed load the error replaces the list even if older
  // entries are known.
  if (state.hasError()) {
    auto *error = new QLabel(t(6).arg(state.errorText()), host);
    error->setObjectName(QStringLiteral("backupListError"));
    error->setStyleSheet(QStringLiteral("color:#b91c1c;"));
    error->setWordWrap(true);
    list_->addWidget(error);
    return;
  }
  const auto items = state.valueOrNull().value_or(std::vector<ParishBackupListItem>{});
  if (items.empty()) {
    auto *empty = new QLabel(t(5), host);
    empty->setObjectName(QStringLiteral("backupListEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    list_->addWidget(empty);
    return;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      auto *divider = new QFrame(host);
      divider->setFrameShape(QFrame::HLine);
      divider->setStyleSheet(QStringLiteral("color:#e2e8f0;"));
      list_->addWidget(divider);
    }
    // The first entry is highlighted by position alone; the order is the provider's and is not
    // changed here.
    list_->addWidget(makeTile(items[i], i == 0));
  }
}

QWidget *BackupManagementSection::makeTile(const ParishBackupListItem &item, bool first) {
  auto *tile = new QWidget(list_->parentWidget());
  tile->setObjectName(QStringLiteral("backupTile"));
  auto *h = new QHBoxLayout(tile);
  h->setContentsMargins(4, 4, 4, 4);
  auto *icon = new QLabel(tile);
  icon->setPixmap(first ? UiIcon(WidgetIcon::sparkle).pixmap(20, QColor(0xf5, 0x9e, 0x0b))
                        : UiIcon(WidgetIcon::document).pixmap(20, QColor(0x64, 0x74, 0x8b)));
  h->addWidget(icon);
  auto *texts = new QVBoxLayout();
  auto *name = new QLabel(item.fileName(), tile);
  name->setObjectName(QStringLiteral("backupTileName"));
  if (first) name->setStyleSheet(QStringLiteral("font-weight:700;"));
  name->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A date or size that is not known shows as a dash. A known time is converted to local time
  // first, so it matches the user's clock.
  const QString when = item.createdAt ? QLocale().toString(item.createdAt->toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm"))
                                      : QStringLiteral("—");
  const QString size = item.sizeBytes ? formatSize(*item.sizeBytes) : QStringLiteral("—");
  auto *details = new QLabel(when + QStringLiteral("  ·  ") + size, tile);
  details->setObjectName(QStringLiteral("backupTileDetails"));
  details->setStyleSheet(QStringLiteral("color:#64748b;"));
  texts->addWidget(name);
  texts->addWidget(details);
  h->addLayout(texts, 1);
  auto button = [&](const char *objectName, WidgetIcon glyph, const QColor &colour, int label, int tip) {
    auto *b = new QPushButton(UiIcon(glyph).icon(16, colour), t(label), tile);
    b->setObjectName(QLatin1String(objectName));
    b->setToolTip(t(tip));
    h->addWidget(b);
    return b;
  };
  auto *restoring = button("restoreBackupButton", WidgetIcon::history, QColor(0x1e, 0x40, 0xaf), 38, 39);
  auto *saving = button("downloadBackupButton", WidgetIcon::download, QColor(0x33, 0x41, 0x55), 40, 41);
  auto *removing = button("deleteBackupButton", WidgetIcon::deleteBin, QColor(0xb9, 0x1c, 0x1c), 42, 43);
  // The entry is captured by copy: the reference passed in points into rebuildList's local vector,
  // which is gone when a button is clicked.
  connect(restoring, &QPushButton::clicked, this, [this, item] { platform::state::detach(restore(item)); });
  connect(saving, &QPushButton::clicked, this, [this, item] { platform::state::detach(download(item)); });
  connect(removing, &QPushButton::clicked, this, [this, item] { platform::state::detach(remove(item)); });
  return tile;
}

// Tells whether a notice about the restore was sent, with every obstacle counted as no, since the
// data are already restored by then. The container is used only before the single await, so no
// alive test is needed here.
QCoro::Task<bool> BackupManagementSection::sendMail(QString fileName, ParishBackupRestoreMode mode) {
  BackupRestoredMailSender sender = mailSender();
  if (!sender) {
    std::shared_ptr<ListmonkService> service;
    try {
      service = container_.read(listmonkServiceProvider);
    } catch (...) {
    }
    // This lambda is not a coroutine itself; it passes the service by value into one. The service
    // is thus kept in that coroutine's frame and does not depend on the lambda's captures staying
    // alive.
    sender = [service](BackupRestoredMail mail) { return sendRestoredMailByListmonk(service, std::move(mail)); };
  }
  QString email;
  try {
    if (auto client = container_.read(supabaseProvider))
      if (const auto user = client->auth().currentUser()) email = user->email;
  } catch (...) {
  }
  // Without a signed-in user who has an address there is nobody to write to, and the success
  // message appears without the mail note.
  if (email.isEmpty()) co_return false;
  QString parish = QStringLiteral("Kancelaria Parafialna");
  if (const auto current = container_.read(currentParishProvider); current && !current->name.isEmpty())
    parish = current->name;
  BackupRestoredMail mail{fileName, email, parish,
                          mode == ParishBackupRestoreMode::replaceAll ? QStringLiteral("Zastąpienie całej bazy (replaceAll)")
                                                                      : QStringLiteral("Scalenie z bazą (upsert)")};
  // The mail is not waited for; a sender that failed at once counts as none sent.
  auto sending = platform::state::attempt(sender(mail));
  const auto sent = co_await sending;
  co_return sent.ok() && sent.value();
}

// Runs a restore up to twice: first so that clashing rows are reported, then, if the user agrees,
// with their replacement allowed. run must therefore be callable again with other options. Other
// exceptions pass straight through to the caller, which needs
// ParishBackupPasswordRequiredException to ask for a password.
QCoro::Task<> BackupManagementSection::restoreAsking(std::function<QCoro::Task<>(ParishBackupRestoreOptions)> run) {
  auto alive = alive_;
  ParishBackupRestoreOptions options;
  // Shown while the restore runs; hidden however it ends.
  struct Shown {
    // A destructor does the hiding because this coroutine is left by return and by several
    // exceptions. It tests the flag first, since the progress widget is destroyed with its
    // section.
    std::shared_ptr<bool> alive;
    QWidget *widget;
    ~Shown() {
      if (*alive) widget->setVisible(false);
    }
  } shown{alive, progress_};
  // A range from 0 to 0 makes the bar show plain activity until the first report brings a total.
  progressBar_->setRange(0, 0);
  progressText_->setText(t(58).arg(0).arg(QStringLiteral("…")));
  progress_->setVisible(true);
  options.progress = [this, alive](qint64 written, qint64 total) {
    if (!*alive) return;
    // The bar counts in thousands: a parish's rows may exceed its range.
    progressText_->setText(t(58).arg(written).arg(total));
    // With 2500 records the range is 0 to 3; 1200 written give step 1 and 2500 give 2 + 1 = 3, a
    // full bar. The extra step at the end is what fills the bar when the total is no multiple of
    // 1000, and it also makes an empty backup end full, at 1 of 1.
    progressBar_->setRange(0, int(std::max<qint64>(1, total / 1000 + 1)));
    progressBar_->setValue(int(std::min(written, total) / 1000 + (written >= total ? 1 : 0)));
  };
  std::vector<ParishBackupClash> clashes;
  try {
    auto first = run(options);
    co_await first;
    co_return;
  } catch (const ParishBackupClashException &e) {
    // Only the list is taken out of the handler: C++ does not allow co_await inside a catch block,
    // so the question follows after it.
    clashes = e.clashes();
  }
  // With the section gone there is no window to ask in. The clash is thrown again, as it is after
  // a refusal, so the caller does not take the restore for done.
  if (!*alive) throw ParishBackupClashException(clashes);
  auto asking = prompts_->replaceClashing(this, clashes);
  const bool agreed = co_await asking;
  if (!agreed || !*alive) throw ParishBackupClashException(clashes);
  // The second run starts the restore anew, now with leave to replace. A further clash is not
  // caught and ends as an error.
  options.replaceClashingRows = true;
  auto second = run(options);
  co_await second;
}

QCoro::Task<> BackupManagementSection::createBackup() {
  auto alive = alive_;
  auto asking = prompts_->createPassword(this);
  const auto typed = co_await asking;
  if (!typed || !*alive) co_return;
  // The dialog returns the text as typed; trimming here means that blanks alone give a standard
  // ZIP file, in line with how the dialog compares its two fields.
  const QString password = typed->trimmed();
  SarvelToast::show(this, t(13), SarvelToastType::info, std::nullopt, {}, 10000);
  std::exception_ptr failure;
  try {
    auto service = container_.read(parishBackupServiceProvider);
    auto creating = service->createBackup(password.isEmpty() ? std::nullopt : std::optional<QString>(password));
    const ParishBackupListItem item = co_await creating;
    if (!*alive) co_return;
    SarvelToast::dismiss();
    // Joins two texts: 14 or 15 for a plain or an encrypted backup, and 50 or 51 for whether it
    // reached the cloud or is held on this device until the session ends.
    message(t(password.isEmpty() ? 14 : 15) + QLatin1Char(' ') + t(item.uploaded ? 50 : 51), Tone::success);
    // The new backup is passed on for download at once, after its success message, and the list is
    // refreshed only when that has finished.
    auto saving = service->downloadBackup(item);
    co_await saving;
    if (!*alive) co_return;
    container_.invalidate(sharedParishBackupsProvider);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && *alive) {
    SarvelToast::dismiss();
    message(t(16).arg(errorTextOf(failure)), Tone::failure);
  }
}

// Asks in a fixed order: file, password if the file is encrypted, then mode. Cancelling at any of
// these points ends without a message, and nothing has been restored yet.
QCoro::Task<> BackupManagementSection::restoreFromFile() {
  auto alive = alive_;
  std::exception_ptr failure;
  try {
    auto opening = prompts_->openZip(this);
    const auto file = co_await opening;
    if (!file || !*alive) co_return;
    std::optional<QString> password;
    // Decided from the content and not from the extension, so a renamed encrypted file still leads
    // to the password question.
    if (ParishEncryptedBackup::isEncrypted(file->second)) {
      auto asking = prompts_->password(this, t(20).arg(file->first), t(19));
      password = co_await asking;
      if (!password || !*alive) co_return;
    }
    auto choosing = prompts_->restoreMode(this, t(25).arg(file->first), t(24));
    const auto mode = co_await choosing;
    if (!mode || !*alive) co_return;
    auto service = container_.read(parishBackupServiceProvider);
    const QByteArray bytes = file->second;
    // Captures everything by copy because restoreAsking may call it a second time after a pause
    // for the user's answer. QByteArray shares its data, so copying the bytes is cheap.
    std::function<QCoro::Task<>(ParishBackupRestoreOptions)> run = [service, bytes, mode,
                                                                    password](ParishBackupRestoreOptions o) {
      return service->restoreBackupFromZipBytes(bytes, *mode, password, o);
    };
    auto restoring = restoreAsking(run);
    co_await restoring;
    auto announcing = announceRestored(file->first, *mode, 32);
    co_await announcing;
    if (!*alive) co_return;
    container_.invalidate(sharedParishBackupsProvider);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && *alive) message(t(33).arg(errorTextOf(failure)), Tone::failure);
}

// Restores an entry of the list. If its bytes are in memory, encryption is seen beforehand and the
// password is asked at once; otherwise the service reports the need by an exception, and the
// restore is tried again with the password typed then.
QCoro::Task<> BackupManagementSection::restore(ParishBackupListItem item) {
  auto alive = alive_;
  auto choosing = prompts_->restoreMode(this, t(27).arg(item.storagePath), t(26));
  const auto mode = co_await choosing;
  if (!mode || !*alive) co_return;
  std::optional<QString> password;
  if (item.bytes && ParishEncryptedBackup::isEncrypted(*item.bytes)) {
    auto asking = prompts_->password(this, t(21).arg(item.storagePath), t(19));
    password = co_await asking;
    if (!password || !*alive) co_return;
  }
  auto service = container_.read(parishBackupServiceProvider);
  // Builds the restore call for a given password, so that the first attempt and the one after the
  // password question differ in nothing else.
  auto runWith = [service, item, mode](std::optional<QString> pass) {
    std::function<QCoro::Task<>(ParishBackupRestoreOptions)> run = [service, item, mode, pass](ParishBackupRestoreOptions o) {
      return service->restoreBackup(item, *mode, pass, o);
    };
    return run;
  };
  std::exception_ptr failure;
  bool needsPassword = false;
  try {
    auto restoring = restoreAsking(runWith(password));
    co_await restoring;
  } catch (const ParishBackupPasswordRequiredException &) {
    // Only noted here, because the question needs an await, which a catch block cannot contain.
    needsPassword = true;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!*alive) co_return;
  if (failure) {
    message(t(37).arg(errorTextOf(failure)), Tone::failure);
    co_return;
  }
  if (!needsPassword) {
    auto announcing = announceRestored(item.fileName(), *mode, 34);
    co_await announcing;
    co_return;
  }
  auto asking = prompts_->password(this, t(23), t(22));
  const auto typed = co_await asking;
  if (!typed || !*alive) co_return;
  try {
    // failure is still empty here, as the earlier branch returned when it was set. This attempt is
    // the last: a wrong password now ends with text 36, and the user has to start the restore
    // again.
    auto again = restoreAsking(runWith(typed));
    co_await again;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!*alive) co_return;
  if (failure) {
    message(t(36).arg(errorTextOf(failure)), Tone::failure);
    co_return;
  }
  auto announcing = announceRestored(item.fileName(), *mode, 35);
  co_await announcing;
}

// text is the number of the success message: 32 after a file, 34 after a list entry and 35 after a
// password asked for later. It is shown only when the mail attempt has ended, because its note
// depends on the result.
QCoro::Task<> BackupManagementSection::announceRestored(QString fileName, ParishBackupRestoreMode mode, int text) {
  auto alive = alive_;
  auto mailing = sendMail(fileName, mode);
  const bool mailed = co_await mailing;
  if (*alive) message(withoutMailNote(t(text), mailed), Tone::success);
}

QCoro::Task<> BackupManagementSection::download(ParishBackupListItem item) {
  auto alive = alive_;
  std::exception_ptr failure;
  bool saved = false;
  try {
    auto service = container_.read(parishBackupServiceProvider);
    auto saving = service->downloadBackup(item);
    saved = co_await saving;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!*alive) co_return;
  // Only a file actually written is reported as downloaded.
  if (failure) message(t(45).arg(errorTextOf(failure)), Tone::failure);
  else if (saved) message(t(44), Tone::neutral);
}

// Asks first and deletes only after a yes. The list is read again only after a successful
// deletion; after a failure it stays as it is, with the entry still in place.
QCoro::Task<> BackupManagementSection::remove(ParishBackupListItem item) {
  auto alive = alive_;
  auto asking = prompts_->confirmDelete(this, item.fileName());
  const bool confirmed = co_await asking;
  if (!confirmed || !*alive) co_return;
  std::exception_ptr failure;
  try {
    auto service = container_.read(parishBackupServiceProvider);
    auto removing = service->deleteBackup(item);
    co_await removing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!*alive) co_return;
  if (failure) {
    message(t(49).arg(errorTextOf(failure)), Tone::failure);
    co_return;
  }
  message(t(48), Tone::neutral);
  container_.invalidate(sharedParishBackupsProvider);
}

}  // namespace sarvel
