/*
 * Builds the settings screen as a scrolling column of framed sections and refills that column when
 * a watched value changes. Construction lays out a fixed scroll area once; rebuild() then empties
 * and refills the layout inside it, watching providers through ref_ on the way. A provider change
 * or a crossing of the width limit goes through scheduleRebuild(), which merges requests into one
 * pass on a later turn of the event loop. Row clicks open dialogs, change the route, call shell
 * hooks or write to notifiers, so a new theme, language or push value reaches the widgets by a
 * rebuild. Purging the scan cache is a task of its own, guarded by the shared flag alive_.
 */
#include "features/settings/presentation/pages/settings_page.h"

#include "features/settings/presentation/dialogs/settings_dialog_shown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <map>
#include <vector>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/theme_providers.h"
#include "core/composition/shell_hooks.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/database_folders.h"
#include "features/masses/presentation/dialogs/masses_management_dialog.h"
#include "features/parish_setup/presentation/wizard/parish_setup_wizard_dialog.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/settings/presentation/dialogs/account_settings_content.h"
#include "features/settings/presentation/dialogs/kiodo_info_dialog.h"
#include "core/services/notifications/notification_service.h"
#include "features/settings/presentation/dialogs/notification_settings_dialog.h"
#include "features/settings/presentation/dialogs/priests_management_dialog.h"
#include "features/settings/presentation/dialogs/shortcuts_info_dialog.h"
#include "features/settings/presentation/providers/notification_settings_providers.h"
#include "features/settings/presentation/widgets/parish_logo_management_tile.h"
#include "features/settings/presentation/widgets/backup_management_section.h"
#include "platform/router/router.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// Rows are looked up by their first string, and part of those keys is put together at run time.
// rebuild() appends ".sub" to a row's key for its subtitle, and "notifications." is joined with
// the name of the dispatch mode, so a rename here has to be matched there. QT_TRANSLATE_NOOP
// leaves the literal as it is and marks it for extraction, which is why the source text must stay
// a plain literal. The %1 in "purged" is filled in by purgeCache().
const CatalogueText kPageTexts[] = {
    {"title", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Ustawienia")},
    {"parish", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Parafia")},
    {"parishData", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Dane parafii")},
    {"parishData.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Moduły, dane parafii i ustawienia dokumentów.")},
    {"priests", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Duszpasterze")},
    {"priests.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Lista księży i dane kontaktowe.")},
    {"masses", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Godziny Mszy")},
    {"masses.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Konfiguracja stałego grafiku mszy świętych w parafii.")},
    {"logo", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Logo parafii")},
    {"logo.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Logo wyświetlane na górze dokumentów.")},
    {"signature", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Podpis cyfrowy")},
    {"signature.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Podpis używany w generowanych dokumentach.")},
    {"kiodo", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "KIODO i prywatność")},
    {"kiodo.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Administrator danych i standardy bezpieczeństwa.")},
    {"database", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Baza danych")},
    {"backups", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Kopie zapasowe")},
    {"backups.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Szybkie lokalne kopie bazy danych.")},
    {"scans", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Wgrane skany ksiąg")},
    {"scans.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Archiwum i podgląd skanów przetworzonych w kartotekach")},
    {"audit", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Dziennik zdarzeń")},
    {"audit.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Historia operacji, edycji i usunięć, podgląd zmian oraz przywracanie wersji.")},
    {"cache", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Pamięć podręczna")},
    {"cache.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Usuń tymczasowe pliki i skany robocze z dysku.")},
    {"account", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Konto i bezpieczeństwo")},
    {"accountSettings", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Ustawienia konta")},
    {"accountSettings.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "E‑mail, hasło i wylogowanie.")},
    {"security", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Bezpieczeństwo i logowanie")},
    {"security.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Weryfikacja dwuetapowa (2FA), logowanie biometryczne i kontrola sesji.")},
    {"push", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Powiadomienia push")},
    {"push.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Otrzymuj informacje o nowych ofiarach i intencjach.")},
    {"push.unavailable", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Niedostępne na tym komputerze: powiadomienia push działają w aplikacji na telefonie.")},
    {"notifications", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Powiadomienia")},
    {"notifications.sarvelCloud", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Aktywna: Chmura Sarvel (Zalecane – wysyłka w tle bez konfiguracji)")},
    {"notifications.deviceNative", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Aktywna: Aplikacje na urządzeniu (Program pocztowy / SMS / WhatsApp)")},
    {"notifications.customServer", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Aktywna: Własny serwer SMTP i bramka SMS API")},
    {"theme", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Motyw")},
    {"theme.system", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "System")},
    {"theme.light", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Jasny")},
    {"theme.dark", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Ciemny")},
    {"language", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Język")},
    {"shortcuts", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Skróty klawiszowe")},
    {"palette", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Paleta komend")},
    {"palette.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Szybka wyszukiwarka akcji, formularzy i nawigacja klawiaturą.")},
    {"shortcutList", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Pełna lista skrótów klawiszowych")},
    {"shortcutList.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Podgląd wydruków, formularze, poruszanie się po programie i wczytywanie ze zdjęć.")},
    {"shortcutSheet", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Drukuj ściągawkę skrótów")},
    {"shortcutSheet.sub", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Wygeneruj dokument A4 ze skrótami klawiszowymi do powieszenia w kancelarii.")},
    {"close", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Zamknij")},
    {"unavailable", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Ta część ustawień nie jest jeszcze dostępna w tej wersji.")},
    {"purged", "SettingsPage", QT_TRANSLATE_NOOP("SettingsPage", "Wyczyszczono %1 tymczasowych plików skanów.")},
};

// The parent may be null, as it is for the page title; the label then gets its owner when a layout
// that sits on a widget takes it in. Word wrap lets long translations grow downwards instead of
// forcing the page wider.
QLabel *settingsLabel(const QString &text, const QString &style, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setStyleSheet(style);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// Frames one group of settings: a heading line with a glyph, then the given child below it. The
// child arrives without a parent and becomes owned by this frame through the layout; with a null
// child the section shows its heading alone.
SettingsGlassSection::SettingsGlassSection(UiIcon icon, const QString &title, QWidget *child, QWidget *parent)
    : QFrame(parent) {
  setObjectName(QStringLiteral("settingsSection"));
  setStyleSheet(QStringLiteral("#settingsSection{background:rgba(255,255,255,0.72);border:1px solid rgba(148,163,184,0.35);"
                               "border-radius:16px;}"));
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(16, 16, 16, 16);
  v->setSpacing(12);
  auto *header = new QHBoxLayout();
  header->setSpacing(10);
  auto *glyph = new QLabel(this);
  glyph->setPixmap(icon.pixmap(18, QColor(0x1e, 0x29, 0x3b)));
  auto *heading = new QLabel(title, this);
  heading->setObjectName(QStringLiteral("settingsSectionTitle"));
  heading->setStyleSheet(QStringLiteral("font-size:16px;font-weight:800;color:#1e293b;"));
  header->addWidget(glyph);
  // The stretch gives the heading all the spare width, so the glyph keeps its own size at the left
  // edge.
  header->addWidget(heading, 1);
  v->addLayout(header);
  if (child) v->addWidget(child);
}

// Returns an empty string when there is no documents folder. Without that check the result would
// be "/scan_work", a path at the root of the file system, and the purge would delete files there.
// With a documents folder of "/home/u/Docs" the result is "/home/u/Docs/scan_work".
QString DataRetentionService::temporaryScanFolder() {
  const QString documents = data::local::documentsFolder();
  return documents.isEmpty() ? QString() : documents + QStringLiteral("/scan_work");
}

// Deletes the files under the temporary scan folder, hidden ones and those in subfolders included,
// and yields how many went. The folders themselves stay. An unknown or missing folder yields 0.
// Nothing is awaited in here, so the whole walk runs on the calling thread, and a large folder
// holds up the interface for that long.
QCoro::Task<int> DataRetentionService::purgeTemporaryScanCache() {
  const QString folder = temporaryScanFolder();
  int deleted = 0;
  if (!folder.isEmpty()) {
    // A file that cannot be deleted is passed over; only deletions count.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // next() steps forward and returns the path, so the iterator has already moved on to the file
    // when it is removed. With five files of which one is locked, the count ends at 4.
    while (files.hasNext())
      if (QFile::remove(files.next())) ++deleted;
  }
  co_return deleted;
}

// Takes the language as an argument instead of asking a page for it, so showSettingsDialog(),
// which has no page object at hand, can use it as well.
QString SettingsPage::text(UiLang lang, const char *key) {
  return inlineText(kPageTexts, lang, key);
}

// Sets up the parts that survive a rebuild: the outer layout, the scroll area and content_. ref_
// gets a callback that only schedules, so a provider change does not tear down rows in the middle
// of whatever caused it.
SettingsPage::SettingsPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { scheduleRebuild(); }) {
  setObjectName(QStringLiteral("settingsPage"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(14);
  auto *scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("settingsScroll"));
  // Makes the inner widget follow the width of the viewport; otherwise it would keep its own size
  // and the wrapped labels would not reflow when the window changes.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *inner = new QWidget(scroll);
  content_ = new QVBoxLayout(inner);
  content_->setContentsMargins(16, 12, 16, 24);
  content_->setSpacing(16);
  // The inner widget already has its layout at this point. QScrollArea needs that order, since a
  // layout added after setWidget() can leave the content invisible.
  scroll->setWidget(inner);
  outer->addWidget(scroll);
  // Has to come after content_ is set, because the first thing rebuild() does is empty that
  // layout.
  rebuild();
}

// purgeCache() holds its own copy of alive_, so after a wait it can still read the flag and learn
// that the page is gone.
SettingsPage::~SettingsPage() { *alive_ = false; }

// Asks the default QLocale afresh on each call and keeps no copy, so a rebuild after the default
// locale has changed picks up the new language.
UiLang SettingsPage::lang() const {
  return byLanguageCode(languageCodeOf(QLocale()));
}

// Merges requests: if three watched values change in one turn of the event loop, the first call
// starts the timer, the other two return at once, and the page is built once. The zero timer also
// lets the handler that made the change finish before its row is replaced. With the page as the
// timer's context, a page destroyed in the meantime gets no call.
void SettingsPage::scheduleRebuild() {
  if (rebuildPending_) return;
  rebuildPending_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before rebuild() runs, so that a change reported during the build queues another
    // pass instead of being dropped.
    rebuildPending_ = false;
    rebuild();
  });
}

void SettingsPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // 599 pixels counts as narrow and 600 as wide. The flag decides the size of the title and
  // whether theme and language stand side by side or one above the other.
  const bool narrow = event->size().width() < 600;
  // Dragging the window edge sends many resize events; a rebuild is asked for only when the limit
  // is crossed, say from 640 to 580, and not for 640 to 620.
  if (narrow != narrow_) {
    narrow_ = narrow;
    scheduleRebuild();
  }
}

// Makes one clickable row out of a flat button with a layout on top. `name` goes into the object
// name, `titleKey` is looked up in the text table, and `subtitle` must come in already translated.
// The row is returned without a parent, and the caller has to place it in a layout that will own
// it. pushSwitchRow() counts on two things here: the result is really a QPushButton, and the
// chevron is the last item of its horizontal layout.
QWidget *SettingsPage::navRow(const char *name, UiIcon icon, const char *titleKey, const QString &subtitle,
                              std::function<void()> action) {
  auto *row = new QPushButton();
  row->setObjectName(QStringLiteral("settingsEntry_") + QLatin1String(name));
  row->setCursor(Qt::PointingHandCursor);
  row->setFlat(true);
  row->setStyleSheet(QStringLiteral("QPushButton{border:none;text-align:left;padding:0;background:transparent;}"
                                    "QPushButton:hover{background:rgba(30,64,175,0.06);border-radius:10px;}"));
  auto *h = new QHBoxLayout(row);
  h->setContentsMargins(6, 8, 6, 8);
  h->setSpacing(12);
  auto *glyph = new QLabel(row);
  glyph->setPixmap(icon.pixmap(20, QColor(0x1e, 0x40, 0xaf)));
  // The glyph, both texts and the chevron let the mouse through to the button beneath, which makes
  // the whole row one target for clicks and for the hover style.
  glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto *texts = new QVBoxLayout();
  texts->setSpacing(2);
  auto *title = settingsLabel(text(lang(), titleKey), QStringLiteral("font-weight:600;color:#0f172a;"), row);
  title->setObjectName(QStringLiteral("settingsEntryTitle"));
  auto *sub = settingsLabel(subtitle, QStringLiteral("color:#64748b;font-size:12px;"), row);
  sub->setObjectName(QStringLiteral("settingsEntrySubtitle"));
  for (QLabel *l : {title, sub}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
  texts->addWidget(title);
  texts->addWidget(sub);
  auto *chevron = new QLabel(row);
  chevron->setPixmap(UiIcon(WidgetIcon::chevronRight).pixmap(18, QColor(0x94, 0xa3, 0xb8)));
  chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
  h->addWidget(glyph);
  h->addLayout(texts, 1);
  h->addWidget(chevron);
  // A push button works out its size from its own text and icon, not from a layout placed on it,
  // and this one has neither. The minimum height is what makes room for the title and the
  // subtitle.
  row->setMinimumHeight(56);
  // With the row as context, the connection and the stored action go away together with the row at
  // the next rebuild.
  connect(row, &QPushButton::clicked, row, std::move(action));
  return row;
}

// Starts from an ordinary navRow() and swaps its chevron for a check box. Whether push is
// configured is read once for each build and not watched, so a change there shows only when
// something else rebuilds the page.
QWidget *SettingsPage::pushSwitchRow() {
  // Where no push service exists the switch is off and cannot be turned on:
  // a ticked box promised messages that never come.
  if (!container_.read(notificationServiceProvider)->pushConfigured()) {
    // The empty action makes a click on the row do nothing. The cast holds because navRow()
    // creates a QPushButton and merely returns it as a QWidget.
    auto *row = static_cast<QPushButton *>(navRow("push", WidgetIcon::info, "push", text(lang(), "push.unavailable"), [] {}));
    auto *toggle = new QCheckBox(row);
    toggle->setObjectName(QStringLiteral("pushSwitch"));
    toggle->setChecked(false);
    toggle->setEnabled(false);
    auto *h = static_cast<QHBoxLayout *>(row->layout());
    // takeAt() hands over the layout item but not the widget in it, so both are deleted. Deleting
    // at once is fine here: the row is brand new and no event can be waiting for the label.
    if (QLayoutItem *chevron = h->takeAt(h->count() - 1)) {
      delete chevron->widget();
      delete chevron;
    }
    h->addWidget(toggle);
    return row;
  }
  // Watched and not just read: after a toggle the new value triggers a rebuild, which draws the
  // switch and its tap action again from the stored setting.
  const bool enabled = ref_.watch(notificationSettingsProvider);
  auto *c = &container_;
  // Captures the container pointer by value, since the handlers run long after this method has
  // returned. The toggle is a task, and detach() lets the click handler return without awaiting
  // it.
  auto change = [c](bool value) {
    platform::state::detach(c->notifier(notificationSettingsProvider).toggle(value));
  };
  // A tap beside the switch flips it as the switch itself does.
  auto *row = static_cast<QPushButton *>(navRow("push", WidgetIcon::info, "push", text(lang(), "push.sub"),
                                                [change, enabled] { change(!enabled); }));
  auto *toggle = new QCheckBox(row);
  toggle->setObjectName(QStringLiteral("pushSwitch"));
  toggle->setChecked(enabled);
  // clicked() fires for an action of the user and, unlike toggled(), not for setChecked(), so
  // filling in the box from code cannot write the setting back. It carries the new state: a box
  // that was off sends true. The box takes the click for itself, so the row's own action does not
  // run too and flip the value a second time.
  connect(toggle, &QCheckBox::clicked, row, [change](bool value) { change(value); });
  auto *h = static_cast<QHBoxLayout *>(row->layout());
  // The switch takes the chevron's place.
  if (QLayoutItem *chevron = h->takeAt(h->count() - 1)) {
    delete chevron->widget();
    delete chevron;
  }
  h->addWidget(toggle);
  return row;
}

// Stacks rows with a thin line between neighbours: four rows get three lines, one row gets none,
// and an empty list gives an empty box. The layout takes over the rows, so a row may be passed to
// one group only, and none may be null.
QWidget *SettingsPage::group(const std::vector<QWidget *> &rows) {
  auto *box = new QWidget();
  auto *v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      auto *divider = new QFrame(box);
      divider->setFixedHeight(1);
      divider->setStyleSheet(QStringLiteral("background:rgba(148,163,184,0.3);"));
      v->addWidget(divider);
    }
    v->addWidget(rows[i]);
  }
  return box;
}

// Shows the watched theme mode as three buttons. The marked button is derived from the provider at
// build time; a click sends the choice to the notifier, and the rebuild that follows a change
// marks the new one.
QWidget *SettingsPage::themeSelector() {
  auto *box = new QWidget();
  box->setObjectName(QStringLiteral("themeSelector"));
  auto *h = new QHBoxLayout(box);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  const ThemeMode current = ref_.watch(themeNotifierProvider);
  const std::pair<ThemeMode, const char *> options[] = {
      {ThemeMode::system, "theme.system"}, {ThemeMode::light, "theme.light"}, {ThemeMode::dark, "theme.dark"}};
  for (const auto &[mode, key] : options) {
    auto *b = new QPushButton(text(lang(), key), box);
    b->setObjectName(QStringLiteral("themeOption_") + themeModeName(mode));
    b->setCheckable(true);
    b->setChecked(mode == current);
    b->setMinimumHeight(42);
    b->setStyleSheet(QStringLiteral("QPushButton{border-radius:14px;border:1px solid rgba(148,163,184,0.4);}"
                                    "QPushButton:checked{background:#1e40af;color:white;font-weight:700;}"));
    // A plain copy for the lambda, because C++17 does not allow a structured binding such as
    // `mode` to be captured.
    const ThemeMode chosen = mode;
    connect(b, &QPushButton::clicked, this, [this, chosen] { container_.notifier(themeNotifierProvider).setTheme(chosen); });
    h->addWidget(b, 1);
  }
  return box;
}

// Offers the interface languages with a "system" choice in front of them. No stored language is
// represented by an empty code all the way through: in `current`, in the first option and in the
// click handler.
QWidget *SettingsPage::languageSelector() {
  auto *box = new QWidget();
  box->setObjectName(QStringLiteral("languageSelector"));
  auto *h = new QHBoxLayout(box);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  const std::optional<QString> chosen = ref_.watch(localeNotifierProvider);
  // The stored code is brought to its canonical form first, because the comparison with the option
  // codes below is exact. With nothing stored, `current` is empty and matches the system option.
  const QString current = chosen ? canonicalLanguageCode(*chosen) : QString();
  struct Option {
    QString code;
    QString label;
  };
  std::vector<Option> options{{QString(), QStringLiteral("🌐 ") + text(lang(), "theme.system")}};
  // Codes are read as Latin-1, while names go through UTF-8, as languages write their own names
  // with letters outside Latin-1.
  for (const auto &l : interfaceLanguages()) options.push_back({QString::fromLatin1(l.code), QString::fromUtf8(l.name)});
  for (const auto &o : options) {
    auto *b = new QPushButton(o.label, box);
    b->setObjectName(QStringLiteral("languageOption_") + (o.code.isEmpty() ? QStringLiteral("system") : o.code));
    b->setCheckable(true);
    b->setChecked(o.code == current);
    b->setToolTip(o.label);
    b->setMinimumHeight(42);
    b->setStyleSheet(QStringLiteral("QPushButton{border-radius:14px;border:1px solid rgba(148,163,184,0.4);font-size:11px;}"
                                    "QPushButton:checked{background:#1e40af;color:white;font-weight:700;}"));
    // `o` refers into a vector that is gone once this method returns, so the handler needs a copy
    // of its own.
    const QString code = o.code;
    connect(b, &QPushButton::clicked, this, [this, code] {
      // Turns the empty code back into "no language chosen". The second branch names the optional
      // type explicitly so that both branches of the conditional have a common type.
      container_.notifier(localeNotifierProvider).setLocale(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
    });
    h->addWidget(b, 1);
  }
  return box;
}

// Runs the purge and reports the count in a toast. The row starts it detached, so nobody waits for
// it and the page may be closed before it ends.
QCoro::Task<> SettingsPage::purgeCache() {
  // Copied into the coroutine before the wait: alive_ is a member and could not be read through a
  // destroyed page.
  auto alive = alive_;
  auto purging = DataRetentionService::purgeTemporaryScanCache();
  const int deleted = co_await purging;
  // Must stay ahead of everything that uses the page, which here means both lang() and the toast's
  // parent.
  if (!*alive) co_return;
  // The count replaces %1 in the text, and it is shown even when it is 0.
  SarvelToast::success(this, text(lang(), "purged").arg(deleted));
}

// Wraps a ready-made content widget in a scroll area inside an AppDialog with a close button, and
// returns a task for the closing of that dialog. `content` should come without a parent: the
// scroll area takes it over when the builder runs, so the builder is good for a single call and
// the caller must make a new widget for each opening.
QCoro::Task<> SettingsPage::showSettingsDialog(QWidget *context, QWidget *content, QString title) {
  // Captures by value because the builder is handed on to showPremiumDialog() and must not depend
  // on this method's parameters still existing. The title is copied for that reason, while only
  // the pointer to the content is.
  std::function<QWidget *(ModalRoute *)> builder = [content, title](ModalRoute *route) -> QWidget * {
    auto *scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    scroll->setMinimumHeight(360);
    auto *close = new QPushButton(UiIcon(AppIcon::close).icon(16, QColor(0x33, 0x41, 0x55)),
                                  text(byLanguageCode(languageCodeOf(QLocale())), "close"));
    close->setObjectName(QStringLiteral("settingsDialogClose"));
    // The button ends the route with true, which matches the bool result type of
    // showPremiumDialog<bool>() below. Using the button as context ties the connection to its
    // lifetime.
    QObject::connect(close, &QPushButton::clicked, close, [route] { route->pop(true); });
    AppDialog::Params p;
    p.title = title;
    p.content = scroll;
    p.actions = std::vector<QWidget *>{close};
    p.width = 720;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("settingsDialog"));
    return dialog;
  };
  return settingsDialogClosed(showPremiumDialog<bool>(context, builder));
}

// Throws away the whole column and builds it anew, so state kept in the rows themselves is lost
// and anything worth keeping belongs in a provider or a member. The handlers below capture `c`,
// `self` and `l` by value, as they run after this method has returned. Dialog contents and parish
// data are fetched at the click, not here.
void SettingsPage::rebuild() {
  while (QLayoutItem *item = content_->takeAt(0)) {
    // deleteLater() leaves a row in place until control is back in the event loop, in case one of
    // its handlers is still on the stack. The trailing stretch is an item without a widget, hence
    // the check; the layout item itself is freed separately.
    if (QWidget *w = item->widget()) w->deleteLater();
    delete item;
  }
  // The value is ignored; the call is there to subscribe, so that a change in it leads to a
  // rebuild with the language read again just below.
  ref_.watch(appliedAppearanceProvider);
  const UiLang l = lang();
  auto *c = &container_;
  auto *self = this;
  // Entries whose screen this build does not have yet say so.
  auto unavailable = [self, l] {
    // Calling `unavailable` does not show the message but returns a handler that does. That is why
    // the scans row below writes `unavailable()()`: the first call makes the handler and the
    // second runs it.
    return [self, l] { SarvelToast::info(self, text(l, "unavailable")); };
  };

  auto *header = settingsLabel(text(l, "title"), QStringLiteral("font-size:%1px;font-weight:700;color:#0f172a;")
                                                     .arg(narrow_ ? 18 : 22),
                               nullptr);
  header->setObjectName(QStringLiteral("settingsTitle"));
  content_->addWidget(header);

  // Builds the subtitle key from the row key, "priests" becoming "priests.sub". The temporary byte
  // array lives until text() has returned, so the pointer into it holds for the lookup. A new row
  // that uses this helper needs both keys in the table.
  auto sub = [l](const char *key) { return text(l, (QByteArray(key) + ".sub").constData()); };
  content_->addWidget(new SettingsGlassSection(
      AppIcon::church, text(l, "parish"),
      group({navRow("parishData", AppIcon::settings, "parishData", sub("parishData"),
                    [c, self] { platform::state::detach(ParishSetupWizardDialog::present(*c, self->window())); }),
             navRow("priests", AppIcon::people, "priests", sub("priests"),
                    [c, self] { platform::state::detach(PriestsManagementDialog::present(self, *c)); }),
             navRow("masses", WidgetIcon::timer, "masses", sub("masses"),
                    [c, self] { platform::state::detach(showMassesManagementDialog(self, *c)); }),
             navRow("logo", AppIcon::folder, "logo", sub("logo"),
                    [c, self] { platform::state::detach(showParishLogoDialog(self, *c)); }),
             navRow("signature", WidgetIcon::edit, "signature", sub("signature"),
                    [c, self] { platform::state::detach(showParishSignatureDialog(self, *c)); }),
             navRow("kiodo", WidgetIcon::shield, "kiodo", sub("kiodo"), [c, self] {
               // The configuration is read at the click, so the dialog gets the current one even
               // if it has changed since the page was built.
               platform::state::detach(showKiodoInfoDialog(self, c->read(parishConfigurationProvider)));
             })})));

  content_->addWidget(new SettingsGlassSection(
      AppIcon::dns, text(l, "database"),
      group({navRow("backups", WidgetIcon::cloudUpload, "backups", sub("backups"),
                    [c, self, l] {
                      // Made afresh for each click and without a parent, because
                      // showSettingsDialog() passes its ownership to the dialog's scroll area.
                      auto *section = new BackupManagementSection(*c);
                      platform::state::detach(showSettingsDialog(self, section, text(l, "backups")));
                    }),
             navRow("scans", AppIcon::menuBook, "scans", sub("scans"),
                    [self, unavailable] {
                      // The hook is tested at the click, so one installed after the page was built
                      // still works. When it is not set, the user is told so by a toast.
                      if (shellHooks().showUploadedScansArchive) shellHooks().showUploadedScansArchive(self);
                      else unavailable()();
                    }),
             navRow("audit", WidgetIcon::history, "audit", sub("audit"),
                    [c] { c->read(routerProvider)->goNamed(QStringLiteral("auditLogs")); }),
             navRow("cache", WidgetIcon::refresh, "cache", sub("cache"),
                    [self] { platform::state::detach(self->purgeCache()); })})));

  // The notifications row in this section takes its subtitle from the watched delivery settings. A
  // mode named "customServer" leads to the key "notifications.customServer", so a new dispatch
  // mode needs a matching entry in the table. Because the settings are watched, choosing another
  // mode in the dialog refreshes the line.
  content_->addWidget(new SettingsGlassSection(
      AppIcon::security, text(l, "account"),
      group({navRow("accountSettings", WidgetIcon::account, "accountSettings", sub("accountSettings"),
                    [c, self, l] {
                      auto *content = new AccountSettingsContent(*c);
                      platform::state::detach(showSettingsDialog(self, content, text(l, "accountSettings")));
                    }),
             navRow("security", AppIcon::security, "security", sub("security"),
                    [c] { c->read(routerProvider)->goNamed(QStringLiteral("securitySettings")); }),
             pushSwitchRow(),
             navRow("notifications", AppIcon::markEmailRead, "notifications",
                    text(l, ("notifications." +
                             notificationDispatchModeName(ref_.watch(notificationDeliverySettingsProvider).dispatchMode))
                                .toLatin1()
                                .constData()),
                    [c, self] { platform::state::detach(showNotificationSettingsDialog(self, *c)); })})));

  auto *appearance = new QWidget();
  // The two layouts are different types, so each is cast to their common base to let the
  // conditional yield one pointer. Narrow pages stack theme and language; wide ones give them
  // equal halves through the stretch of 1 below.
  auto *layout = narrow_ ? static_cast<QBoxLayout *>(new QVBoxLayout(appearance))
                         : static_cast<QBoxLayout *>(new QHBoxLayout(appearance));
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  auto *theme = new SettingsGlassSection(WidgetIcon::sparkle, text(l, "theme"), themeSelector());
  theme->setObjectName(QStringLiteral("themeSection"));
  auto *language = new SettingsGlassSection(AppIcon::swapHoriz, text(l, "language"), languageSelector());
  language->setObjectName(QStringLiteral("languageSection"));
  layout->addWidget(theme, 1);
  layout->addWidget(language, 1);
  content_->addWidget(appearance);
  content_->addWidget(new SettingsGlassSection(
      AppIcon::menu, text(l, "shortcuts"),
      group({navRow("palette", WidgetIcon::search, "palette", sub("palette"),
                    [self] {
                      // Unlike the scans row, a click here does nothing at all when the hook is
                      // not set.
                      if (shellHooks().showSpotlight) shellHooks().showSpotlight(self);
                    }),
             navRow("shortcutList", WidgetIcon::list, "shortcutList", sub("shortcutList"),
                    [c, self] { platform::state::detach(ShortcutsInfoDialog::present(self, *c)); }),
             navRow("shortcutSheet", AppIcon::print, "shortcutSheet", sub("shortcutSheet"), [c, self] {
               // There may be no current parish; the sheet is then printed with an empty name.
               const auto parish = c->read(currentParishProvider);
               ShortcutsPdfGenerator::printShortcutsSheet(self, parish ? parish->name : QString());
             })})));
  // Takes up spare height at the bottom, so the sections stay together at the top of a tall window
  // instead of spreading out.
  content_->addStretch(1);
}

// A plain page with a title at the top and a note centred in the space left, held there by the
// equal stretches above and below it. Its texts are translated once at construction, so an open
// page does not follow a later change of language.
DevToolsPage::DevToolsPage(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("devToolsPage"));
  auto *v = new QVBoxLayout(this);
  auto *title = new QLabel(QCoreApplication::translate("SettingsPage", "Narzędzia Dev"), this);
  title->setStyleSheet(QStringLiteral("font-size:18px;font-weight:700;"));
  v->addWidget(title);
  v->addStretch(1);
  auto *note = new QLabel(QCoreApplication::translate("SettingsPage", "Narzędzia deweloperskie są dostępne tylko w trybie debug."), this);
  note->setAlignment(Qt::AlignCenter);
  v->addWidget(note);
  v->addStretch(1);
}

}  // namespace sarvel
