/*
 * Shows one parish to an operator: a header with its name, code and administrator above four tabs
 * for backups, ownership, incidents and the audit log. rebuild() watches the providers through
 * ref_, chooses between a plain message and the tabbed page, and refills the tabs from the builder
 * methods. The frame is built once and kept, while the tab contents are made anew on each full
 * redraw. Buttons start detached coroutines that open dialogs or call the superadmin service and
 * may invalidate providers, which leads back to rebuild(). Those coroutines can outlast the page,
 * so they hold a QPointer to it across their waits.
 */
#include "features/superadmin/presentation/pages/superadmin_parish_detail_page.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/dialogs/confirm_restore_tenant_dialog.h"
#include "features/superadmin/presentation/dialogs/edit_parish_details_dialog.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "features/superadmin/presentation/widgets/console_widgets.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {
using namespace console;
using platform::state::AsyncValue;

// The object name is set only when one is given, so plain loading and hint texts stay unnamed
// while states such as "backups_none" can be looked up.
QLabel *centred(const QString &text, const QColor &color = QColor(), const QString &name = {}) {
  QLabel *l = label(text, 11, false, color);
  l->setAlignment(Qt::AlignCenter);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

// Pairs of a display label and the key handed to countOf(), in the order they appear on a snapshot
// card. QT_TRANSLATE_NOOP only marks the labels for extraction; the text is looked up when a card
// is drawn, so the table holds the Polish source strings.
const std::pair<const char *, const char *> kCountStrip[] = {
    {QT_TRANSLATE_NOOP("DescribedTexts", "Chrzty"), "baptisms"},   {QT_TRANSLATE_NOOP("DescribedTexts", "Bierzmowania"), "confirmations"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Małżeństwa"), "marriages"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Zgony"), "funerals"},
    {QT_TRANSLATE_NOOP("DescribedTexts", "Intencje"), "intentions"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Ofiary"), "offerings"},        {QT_TRANSLATE_NOOP("DescribedTexts", "Rodziny"), "families"},     {QT_TRANSLATE_NOOP("DescribedTexts", "Kapłani"), "priests"}};
}  // namespace

// Creates just the message view and then draws once. The tabbed frame waits until rebuild() has
// both an operator and overview data.
SuperadminParishDetailPage::SuperadminParishDetailPage(platform::state::ProviderContainer &container, QString parishId, QWidget *parent)
    : QWidget(parent),
      container_(container),
      ref_(container, [this] {
        // Several providers may change in one pass of the event loop. The first change queues a
        // redraw and the rest return here, so three changes in a row cost one rebuild.
        if (rebuildQueued_) return;
        rebuildQueued_ = true;
        // A zero timer delays the redraw until control is back in the event loop, so widgets are
        // not replaced in the middle of a notification. With the page as context object, the timer
        // is dropped if the page is destroyed first. The flag is cleared before rebuild(), so a
        // change arriving during the redraw can queue another.
        QTimer::singleShot(0, this, [this] {
          rebuildQueued_ = false;
          rebuild();
        });
      }),
      parishId_(std::move(parishId)) {
  setObjectName(QStringLiteral("SuperadminParishDetailPage"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  stack_ = new QStackedWidget;
  message_ = centred(QString(), QColor(), QStringLiteral("parish_page_message"));
  stack_->addWidget(message_);
  layout->addWidget(stack_);
  // Must come last, since rebuild() writes to message_ and switches stack_.
  rebuild();
}

// Stands in for a parish that the overview list does not contain, so the page can still open and
// load its tabs by id. The health, progress and score values are fixed placeholders, not
// measurements. An id of "p17" gives the name "Parafia (p17)" when untranslated.
SuperadminParishOverview SuperadminParishDetailPage::fallbackEntry(const QString &parishId) {
  SuperadminParishOverview e;
  e.parishId = parishId;
  e.name = QCoreApplication::translate("SuperadminParishDetailPage", "Parafia (") + parishId + QLatin1Char(')');
  e.email = QString::fromUtf8(kNoAccountEmail);
  e.healthStatus = QStringLiteral("healthy");
  e.registrationStatus = QStringLiteral("active");
  e.onboardingProgress = 1.0;
  e.canon535Score = 100;
  return e;
}

QString SuperadminParishDetailPage::ageText(const QDateTime &date, const QDateTime &now) {
  // Counts full 24-hour periods, not calendar days, and integer division drops the remainder. A
  // snapshot 20 hours old is 72000 / 86400 = 0, "Dziś", even if midnight has passed; one 30 hours
  // old is 108000 / 86400 = 1, "Wczoraj"; one 50 hours old gives 2.
  const qint64 days = date.secsTo(now) / 86400;
  if (days == 0) return QCoreApplication::translate("SuperadminParishDetailPage", "Dziś");
  if (days == 1) return QCoreApplication::translate("SuperadminParishDetailPage", "Wczoraj");
  return QCoreApplication::translate("SuperadminParishDetailPage", "%1 dni temu").arg(days);
}

// Builds the parts that survive redraws: header, buttons, tab widget and the e-mail field. Text
// that depends on the parish is left empty here and filled in by rebuild(), which calls this once,
// guarded by frameBuilt_.
void SuperadminParishDetailPage::buildFrame() {
  frameBuilt_ = true;
  page_ = new QWidget;
  auto *layout = new QVBoxLayout(page_);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *header = new QFrame;
  header->setObjectName(QStringLiteral("parish_page_header"));
  // The id selector keeps the border on the header itself. QLabel derives from QFrame, so a bare
  // QFrame rule would also draw a line under each label inside.
  header->setStyleSheet(QStringLiteral("QFrame#parish_page_header { background: white; border-bottom: 1px solid #E2E8F0; }"));
  auto *h = new QHBoxLayout(header);
  auto *back = new LiquidHoverExpandButton(WidgetIcon::undo, QString(),
                                           [this] { container_.read(routerProvider)->go(QStringLiteral("/admin/core")); },
                                           LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminParishDetailPage", "Powrót do administracji")});
  back->setObjectName(QStringLiteral("parish_page_back"));
  h->addWidget(back);
  auto *titles = new QVBoxLayout;
  auto *titleRow = new QHBoxLayout;
  title_ = label(QString(), 14, true);
  title_->setObjectName(QStringLiteral("parish_page_title"));
  titleRow->addWidget(title_);
  code_ = pill(QString(), kNavy, QStringLiteral("parish_page_code"));
  titleRow->addWidget(code_);
  titleRow->addStretch(1);
  titles->addLayout(titleRow);
  subtitle_ = label(QString(), 9, false, kMuted);
  subtitle_->setObjectName(QStringLiteral("parish_page_subtitle"));
  titles->addWidget(subtitle_);
  h->addLayout(titles, 1);
  // The handler reads entry_ at the moment of the click, so the dialog gets the record from the
  // latest rebuild although the button is created once.
  auto *edit = new LiquidHoverExpandButton(WidgetIcon::edit, QCoreApplication::translate("SuperadminParishDetailPage", "Edytuj dane"),
                                           [this] { ErrorHandlers::runDetached(showEditParishDetailsDialog(entry_)); },
                                           LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminParishDetailPage", "Edytuj dane parafii"), .alwaysExpanded = true});
  edit->setObjectName(QStringLiteral("parish_page_edit"));
  h->addWidget(edit);
  snapshotButton_ = new LiquidHoverExpandButton(
      WidgetIcon::cloudUpload, QCoreApplication::translate("SuperadminParishDetailPage", "Kopia zapasowa"),
      [this] {
        // The flag is tested as well as the button being disabled, so a click that still gets
        // through cannot start a second snapshot while one is running.
        if (!creatingSnapshot_) ErrorHandlers::runDetached(handleCreateManualSnapshot(entry_.name));
      },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminParishDetailPage", "Utwórz natychmiastową kopię"), .isPrimary = true, .alwaysExpanded = true});
  snapshotButton_->setObjectName(QStringLiteral("parish_page_snapshot"));
  h->addWidget(snapshotButton_);
  // Drops the cached lists behind the backups, incidents and audit tabs. The keys must equal those
  // the tab builders watch, or the invalidation would hit a different provider instance.
  auto *refresh = new LiquidHoverExpandButton(
      WidgetIcon::refresh, QCoreApplication::translate("SuperadminParishDetailPage", "Odśwież"),
      [this] {
        container_.invalidate(parishBackupsProvider(parishId_));
        container_.invalidate(parishIncidentsProvider(std::optional<QString>(parishId_)));
        container_.invalidate(parishAuditLogsProvider(parishId_));
      },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminParishDetailPage", "Odśwież dane parafii"), .alwaysExpanded = true});
  refresh->setObjectName(QStringLiteral("parish_page_refresh"));
  h->addWidget(refresh);
  layout->addWidget(header);
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("parish_page_tabs"));
  // Each tab is a scroll area holding a dynamic widget followed by a stretch that pushes the
  // content to the top. rebuild() empties only the dynamic part, so the scroll areas and the
  // selected tab stay in place.
  for (int i = 0; i < 4; ++i) {
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget;
    auto *il = new QVBoxLayout(inner);
    il->setContentsMargins(24, 20, 24, 20);
    auto *dynamic = new QWidget;
    tabContent_[i] = new QVBoxLayout(dynamic);
    tabContent_[i]->setContentsMargins(0, 0, 0, 0);
    tabContent_[i]->setSpacing(12);
    il->addWidget(dynamic);
    // The field is made without a parent here. It gets one when buildOwnershipTab() adds it to the
    // transfer card.
    if (i == 1) {
      // The e-mail field keeps its text across redraws.
      newOwner_ = new QLineEdit;
      newOwner_->setObjectName(QStringLiteral("parish_new_owner"));
      newOwner_->setPlaceholderText(QCoreApplication::translate("SuperadminParishDetailPage", "np. nowy.proboszcz@parafia.pl"));
      // This only advises input methods such as on-screen keyboards and checks nothing;
      // handleTransferOwnership() does the validation.
      newOwner_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    }
    il->addStretch(1);
    scroll->setWidget(inner);
    // The title is empty because rebuild() sets it together with the current counts.
    tabs_->addTab(scroll, QString());
  }
  layout->addWidget(tabs_, 1);
  stack_->addWidget(page_);
}

// Draws the whole page from provider state and may be called at any time after construction. The
// checks run in a fixed order: operator, overview error, overview loading, then content. Each
// early return leaves a message on the stack and does not touch the frame.
void SuperadminParishDetailPage::rebuild() {
  bool isOperator = false;
  // A provider that throws leaves isOperator false, so a failed role lookup ends in the
  // access-denied message instead of opening the page.
  try {
    isOperator = ref_.watch(isSuperadminUserProvider);
  } catch (...) {
  }
  if (!isOperator) {
    message_->setText(QCoreApplication::translate("SuperadminParishDetailPage", "Dostęp zabroniony. Wymagane uprawnienia superusera."));
    message_->setStyleSheet(QStringLiteral("color: #EF4444;"));
    stack_->setCurrentWidget(message_);
    return;
  }
  // Watched only after the operator check, so for other users this method neither requests the
  // overview nor reaches the per-parish providers used by the tabs.
  const AsyncValue<QList<SuperadminParishOverview>> overview = ref_.watch(superadminParishesOverviewProvider);
  // An error replaces the page only when there is no value to show. If an earlier list is still
  // held, the page goes on drawing from it.
  if (!overview.valueOrNull() && overview.hasError()) {
    message_->setText(QCoreApplication::translate("SuperadminParishDetailPage", "Błąd: %1").arg(overview.errorText()));
    message_->setStyleSheet(QStringLiteral("color: #EF4444;"));
    stack_->setCurrentWidget(message_);
    return;
  }
  if (!overview.valueOrNull()) {
    message_->setText(QCoreApplication::translate("SuperadminParishDetailPage", "Ładowanie..."));
    message_->setStyleSheet(QStringLiteral("color: #64748B;"));
    stack_->setCurrentWidget(message_);
    return;
  }
  // Building late means the header and tabs never exist for a user who was refused from the start.
  if (!frameBuilt_) buildFrame();
  // Start from the placeholder and overwrite it with the first overview record whose id matches.
  // entry_ is reset on each pass, so a parish that drops out of the list does not keep its old
  // data.
  entry_ = fallbackEntry(parishId_);
  for (const auto &p : *overview.valueOrNull())
    if (p.parishId == parishId_) {
      entry_ = p;
      break;
    }
  title_->setText(entry_.name);
  code_->setText(entry_.parishCode.value_or(QString()));
  // The code is optional, and an empty string counts as missing too; otherwise an empty pill would
  // sit beside the title.
  code_->setVisible(entry_.parishCode.has_value() && !entry_.parishCode->isEmpty());
  subtitle_->setText(entry_.diocese.value_or(QCoreApplication::translate("SuperadminParishDetailPage", "Diecezja n/d")) + QStringLiteral(" • ") + QCoreApplication::translate("SuperadminParishDetailPage", "Administrator: %1").arg(entry_.email));
  // A redraw can happen while a snapshot is being made, so the enabled state is derived from the
  // flag again here.
  snapshotButton_->setEnabled(!creatingSnapshot_);
  // The counts in the tab titles come from the overview record, not from the lists shown in the
  // tabs. That is why handlers that change backups or incidents invalidate the overview as well.
  tabs_->setTabText(0, QCoreApplication::translate("SuperadminParishDetailPage", "Kopie 7D (%1)").arg(entry_.backupCount7d));
  tabs_->setTabText(1, QCoreApplication::translate("SuperadminParishDetailPage", "Konto i Własność"));
  tabs_->setTabText(2, QCoreApplication::translate("SuperadminParishDetailPage", "Incydenty (%1)").arg(entry_.openIncidentsCount));
  tabs_->setTabText(3, QCoreApplication::translate("SuperadminParishDetailPage", "Dziennik"));
  stack_->setCurrentWidget(page_);
  // The ownership tab's card owns the e-mail field: take it out before the redraw.
  if (newOwner_) newOwner_->setParent(nullptr);
  clearLayout(tabContent_[0]);
  tabContent_[0]->addWidget(buildBackupsTimelineTab(entry_.name));
  clearLayout(tabContent_[1]);
  // Gives newOwner_ a parent again. Between its removal above and this call nothing owns the
  // field, so an early return must not be added in between.
  tabContent_[1]->addWidget(buildOwnershipTab(entry_));
  clearLayout(tabContent_[2]);
  tabContent_[2]->addWidget(buildIncidentsTab());
  clearLayout(tabContent_[3]);
  tabContent_[3]->addWidget(buildAuditLogsTab());
}

// Lists the restore points of the parish, one card each, below a note on retention. Watching the
// provider here ties the page to it, so invalidating it queues a redraw.
QWidget *SuperadminParishDetailPage::buildBackupsTimelineTab(const QString &parishName) {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(12);
  const AsyncValue<QList<ParishBackupSnapshot>> value = ref_.watch(parishBackupsProvider(parishId_));
  // Loading and error each end the tab with a single message, and the list is dereferenced only
  // after both are ruled out. Unlike the overview in rebuild(), an error here hides the list even
  // if an older one is held.
  if (value.isLoading()) {
    col->addWidget(centred(QCoreApplication::translate("SuperadminParishDetailPage", "Ładowanie...")));
    return w;
  }
  if (value.hasError()) {
    col->addWidget(centred(QCoreApplication::translate("SuperadminParishDetailPage", "Błąd pobierania punktów przywracania: %1").arg(value.errorText()), kRed, QStringLiteral("backups_error")));
    return w;
  }
  const QList<ParishBackupSnapshot> &list = *value.valueOrNull();
  if (list.isEmpty()) {
    col->addWidget(centred(QCoreApplication::translate("SuperadminParishDetailPage", "Brak dostępnych kopii dla tej parafii"), QColor(), QStringLiteral("backups_none")));
    col->addWidget(centred(QCoreApplication::translate("SuperadminParishDetailPage", "Kopie dzienne są tworzone automatycznie co noc lub po kliknięciu \"Kopia zapasowa\"."), kMuted));
    return w;
  }
  auto *info = new QWidget;
  auto *il = new QVBoxLayout(info);
  il->setContentsMargins(0, 0, 0, 0);
  il->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "Okno odtwarzania 7-dniowego"), 11, true, kNavy));
  il->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "Kopie bazy danych dla tej parafii są utrzymywane przez 7 dni od momentu utworzenia. Każda operacja Restore jest bezpieczna i tworzy natychmiastowy snapshot ratunkowy pre_restore (retencja 14 dni)."),
                      9, false, kMuted));
  col->addWidget(glassCard(info, 14));
  // Weekday and month names are formatted in Polish whatever the system locale is.
  const QLocale pl(QLocale::Polish, QLocale::Poland);
  // Taken once before the loop so that the ages of all cards are measured from the same instant.
  const QDateTime now = QDateTime::currentDateTime();
  for (const ParishBackupSnapshot &s : list) {
    auto *body = new QWidget;
    auto *bl = new QVBoxLayout(body);
    bl->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    auto *icon = new QLabel;
    // Rescue copies, taken before a restore, differ from ordinary ones in icon, colour, badge,
    // border and object name; each of these asks the same predicate.
    icon->setPixmap(UiIcon(s.isPreRestoreSafety() ? WidgetIcon::shield : WidgetIcon::table).pixmap(20, s.isPreRestoreSafety() ? kGold : kNavy));
    top->addWidget(icon);
    top->addWidget(nameLabel(pl.toString(s.backupDate, QStringLiteral("dddd, dd MMMM yyyy")), 11));
    top->addWidget(pill(ageText(s.backupDate, now), kNavy, QStringLiteral("snapshot_age")));
    if (s.isPreRestoreSafety()) top->addWidget(pill(QCoreApplication::translate("SuperadminParishDetailPage", "Kopia ratunkowa"), kGold, QStringLiteral("snapshot_rescue")));
    top->addStretch(1);
    // The button's handler runs long after this loop, when s and parishName may refer to data that
    // is gone, so it captures copies.
    const ParishBackupSnapshot snapshot = s;
    const QString name = parishName;
    auto *restore = new LiquidHoverExpandButton(
        WidgetIcon::history, QCoreApplication::translate("SuperadminParishDetailPage", "Przywróć"),
        [this, snapshot, name] { ErrorHandlers::runDetached(handleTriggerRestore(snapshot, name)); },
        LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminParishDetailPage", "Przywróć tę kopię zapasową"), .isPrimary = true, .alwaysExpanded = true});
    restore->setObjectName(QStringLiteral("snapshot_restore"));
    top->addWidget(restore);
    bl->addLayout(top);
    bl->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "Godzina zrzutu: %1 • Utworzył: %2").arg(s.createdAt.toString(QStringLiteral("HH:mm:ss")), s.createdBy),
                        9, false, kMuted));
    // Joins the counts into one line such as "Chrzty: 12   Bierzmowania: 3", with three spaces
    // between entries. trimmed() removes the three left after the last one. Labels are read as
    // UTF-8 because of their Polish letters; the keys are plain ASCII.
    QString strip;
    for (const auto &[text, key] : kCountStrip)
      strip += pickDescribed(QString::fromUtf8(text)) + QStringLiteral(": ") + QString::number(s.countOf(QString::fromLatin1(key))) + QStringLiteral("   ");
    QLabel *counts = label(strip.trimmed(), 9);
    counts->setObjectName(QStringLiteral("snapshot_counts"));
    bl->addWidget(counts);
    QFrame *card = glassCard(body, 14);
    card->setObjectName(s.isPreRestoreSafety() ? QStringLiteral("snapshot_card_rescue") : QStringLiteral("snapshot_card"));
    // The selector is built from the object name, so the name has to be set first. For a rescue
    // copy the rule becomes "QFrame#snapshot_card_rescue" with the thicker gold border, and labels
    // inside the card are not matched.
    card->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: %2; border-radius: 14px; }")
                            .arg(card->objectName(), s.isPreRestoreSafety() ? QStringLiteral("1.5px solid #C5A059") : QStringLiteral("1px solid #E2E8F0")));
    col->addWidget(card);
  }
  return w;
}

// Shows the current owner and offers two operations on the parish: handing it to another e-mail
// address and releasing its claim in the directory. Both buttons take their caption and handler
// from a busy flag, so the handlers call rebuild() after changing one.
QWidget *SuperadminParishDetailPage::buildOwnershipTab(const SuperadminParishOverview &entry) {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(12);
  auto *owner = new QWidget;
  auto *ol = new QVBoxLayout(owner);
  ol->setContentsMargins(0, 0, 0, 0);
  QLabel *ownerLine = label(QCoreApplication::translate("SuperadminParishDetailPage", "Właściciel bazy: %1").arg(entry.email), 11, true);
  ownerLine->setObjectName(QStringLiteral("parish_owner"));
  ol->addWidget(ownerLine);
  ol->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "ID Parafii: %1 • Kod: %2").arg(entry.parishId, entry.parishCode.value_or(QStringLiteral("brak"))), 9, false, kMuted));
  ol->addWidget(pill(QCoreApplication::translate("SuperadminParishDetailPage", "Zarejestrowana"), kGreen));
  ol->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "Zgodnie z zasadami bezpieczeństwa i RODO każda parafia w systemie Sarvel posiada unikalnego właściciela w katalogu ogólnopolskim. Zmiana zarządcy wymaga autoryzacji Superadmina."),
                      9, false, kMuted));
  col->addWidget(glassCard(owner, 16));
  col->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "Przepisanie własności parafii (Zmiana zarządcy)"), 12, true));
  col->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "Użyj tej opcji, gdy nastąpiła zmiana proboszcza, administratora kancelarii lub parafia zmieniła oficjalny adres e-mail logowania."),
                       9, false, kMuted));
  auto *transferBody = new QWidget;
  auto *tl = new QVBoxLayout(transferBody);
  tl->setContentsMargins(0, 0, 0, 0);
  tl->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "Nowy adres e-mail proboszcza / administratora"), 9, false, kMuted));
  // Moves the long-lived field into the new card, which becomes its parent; rebuild() must detach
  // it again before this card is cleared.
  tl->addWidget(newOwner_);
  // The parameter refers to entry_, which the next rebuild overwrites. The copy makes both buttons
  // act on the record that was on screen when they were drawn.
  const SuperadminParishOverview target = entry;
  // While a transfer runs, the button shows the progress caption and gets an empty function as its
  // handler, so a click on it starts no second transfer.
  auto *transfer = new LiquidHoverExpandButton(
      AppIcon::swapHoriz, transferring_ ? QStringLiteral("Przepisywanie...") : QCoreApplication::translate("SuperadminParishDetailPage", "Przepisz konto"),
      transferring_ ? std::function<void()>() : [this, target] { ErrorHandlers::runDetached(handleTransferOwnership(target)); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminParishDetailPage", "Przepisz prawa administratora do tej bazy"), .isPrimary = true, .alwaysExpanded = true});
  transfer->setObjectName(QStringLiteral("parish_transfer_owner"));
  tl->addWidget(transfer, 0, Qt::AlignRight);
  col->addWidget(glassCard(transferBody, 16));
  col->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "Odblokowanie w katalogu ogólnopolskim (Reset Claim)"), 12, true));
  col->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "Jeśli rejestracja została przerwana, anulowana lub parafia została zresetowana, możesz zwolnić roszczenie (claim) w katalogu 10 000+ parafii, aby umożliwić ponowną konfigurację."),
                       9, false, kMuted));
  auto *unlockBody = new QWidget;
  auto *ul = new QHBoxLayout(unlockBody);
  ul->setContentsMargins(0, 0, 0, 0);
  auto *texts = new QVBoxLayout;
  texts->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "Zwolnij blokadę pojedynczej rejestracji"), 10, true));
  texts->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "Zdejmuje flagę is_claimed z rekordu tej parafii w ogólnopolskiej bazie danych."), 9, false, kMuted));
  ul->addLayout(texts, 1);
  // Follows the same pattern with its own flag, so a running unlock does not block the transfer
  // button, nor the reverse.
  auto *unlock = new LiquidHoverExpandButton(
      WidgetIcon::lockReset, unlocking_ ? QStringLiteral("Odblokowywanie...") : QCoreApplication::translate("SuperadminParishDetailPage", "Odblokuj parafię"),
      unlocking_ ? std::function<void()>() : [this, target] { ErrorHandlers::runDetached(handleUnlockClaim(target)); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminParishDetailPage", "Zwolnij blokadę roszczenia w katalogu"), .isPrimary = true, .alwaysExpanded = true});
  unlock->setObjectName(QStringLiteral("parish_unlock"));
  ul->addWidget(unlock);
  QFrame *card = glassCard(unlockBody, 16);
  card->setObjectName(QStringLiteral("unlock_card"));
  card->setStyleSheet(QStringLiteral("QFrame#unlock_card { background: white; border: 1px solid #FB923C; border-radius: 14px; }"));
  col->addWidget(card);
  return w;
}

// Lists the incidents of this parish. Loading, error and an empty list each return early with
// their own message, so the loop below has at least one entry.
QWidget *SuperadminParishDetailPage::buildIncidentsTab() {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(12);
  // The provider is keyed by an optional id. The refresh button and the handlers wrap parishId_ in
  // the same way so that they reach this very instance.
  const AsyncValue<QList<SystemIncidentEntry>> value = ref_.watch(parishIncidentsProvider(std::optional<QString>(parishId_)));
  if (value.isLoading()) {
    col->addWidget(centred(QCoreApplication::translate("SuperadminParishDetailPage", "Ładowanie...")));
    return w;
  }
  if (value.hasError()) {
    col->addWidget(centred(QCoreApplication::translate("SuperadminParishDetailPage", "Błąd incydentów: %1").arg(value.errorText()), kRed, QStringLiteral("parish_incidents_error")));
    return w;
  }
  if (value.valueOrNull()->isEmpty()) {
    col->addWidget(centred(QCoreApplication::translate("SuperadminParishDetailPage", "Brak zarejestrowanych incydentów dla tej parafii"), kGreen, QStringLiteral("parish_incidents_none")));
    col->addWidget(centred(QCoreApplication::translate("SuperadminParishDetailPage", "Wszystkie operacje, integralność i synchronizacja przebiegają prawidłowo."), kMuted));
    return w;
  }
  for (const SystemIncidentEntry &e : *value.valueOrNull()) {
    auto *body = new QWidget;
    auto *bl = new QVBoxLayout(body);
    bl->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    // Critical is tested first and wins over warning; anything else falls back to navy. The icon
    // makes a coarser split, with one symbol for critical and the warning sign for the rest.
    const QColor accent = e.isCritical() ? kRed : e.isWarning() ? kAmber : kNavy;
    auto *icon = new QLabel;
    icon->setPixmap(UiIcon(e.isCritical() ? WidgetIcon::errorOutline : WidgetIcon::warning).pixmap(18, accent));
    top->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->addWidget(label(e.title, 10, true));
    texts->addWidget(label(e.createdAt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), 9, false, kMuted));
    top->addLayout(texts, 1);
    // A resolved incident gets a badge in place of the button, so it cannot be resolved again from
    // here.
    if (e.resolved) {
      top->addWidget(pill(QCoreApplication::translate("SuperadminParishDetailPage", "Rozwiązany"), kGreen, QStringLiteral("parish_incident_resolved")));
    } else {
      // Copied for the handler, because the entry belongs to a list that may be replaced before
      // the click.
      const QString id = e.id;
      auto *resolve = new LiquidHoverExpandButton(
          WidgetIcon::checkCircle, QCoreApplication::translate("SuperadminParishDetailPage", "Rozwiąż"), [this, id] { ErrorHandlers::runDetached(handleResolveIncident(id)); },
          LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("SuperadminParishDetailPage", "Oznacz incydent jako rozwiązany"), .isPrimary = true, .alwaysExpanded = true});
      resolve->setObjectName(QStringLiteral("parish_incident_resolve"));
      top->addWidget(resolve);
    }
    bl->addLayout(top);
    // Null, arrays, scalars and an empty object are skipped, so no blank block appears under the
    // incident.
    if (e.details.is_object() && !e.details.empty()) {
      QString lines;
      // Strings are taken out directly because dump() would keep their JSON quotes; other types
      // are dumped as JSON. {"table": "x", "count": 3} gives one line "table: x" and one line
      // "count: 3". The trailing newline is trimmed below.
      for (const auto &[k, v] : e.details.items())
        lines += QString::fromStdString(k) + QStringLiteral(": ") +
                 (v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(v.dump())) + QLatin1Char('\n');
      QLabel *details = label(lines.trimmed(), 9);
      details->setObjectName(QStringLiteral("parish_incident_details"));
      details->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      bl->addWidget(details);
    }
    col->addWidget(glassCard(body, 14));
  }
  return w;
}

// Shows the audit log as compact rows of action, table, user and time. Entries are raw JSON, so
// each field is read with a fallback and an incomplete record still yields a full row.
QWidget *SuperadminParishDetailPage::buildAuditLogsTab() {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(8);
  const AsyncValue<QList<Json>> value = ref_.watch(parishAuditLogsProvider(parishId_));
  if (value.isLoading()) {
    col->addWidget(centred(QCoreApplication::translate("SuperadminParishDetailPage", "Ładowanie...")));
    return w;
  }
  if (value.hasError()) {
    col->addWidget(centred(QCoreApplication::translate("SuperadminParishDetailPage", "Błąd dziennika: %1").arg(value.errorText()), kRed, QStringLiteral("audit_error")));
    return w;
  }
  if (value.valueOrNull()->isEmpty()) {
    col->addWidget(centred(QCoreApplication::translate("SuperadminParishDetailPage", "Brak wpisów w dzienniku audytowym dla tej parafii."), QColor(), QStringLiteral("audit_none")));
    return w;
  }
  for (const Json &e : *value.valueOrNull()) {
    auto *r = new QWidget;
    r->setObjectName(QStringLiteral("audit_row"));
    auto *rl = new QHBoxLayout(r);
    rl->setContentsMargins(0, 0, 0, 0);
    // Upper case makes the colour tests below independent of how the action was written: "insert"
    // becomes "INSERT" and turns green. A missing action shows as "ACTION" in navy.
    const QString action = superadmin_json::text(e, "action").value_or(QStringLiteral("action")).toUpper();
    // Substring tests run from the most to the least drastic action, so a name containing both
    // DELETE and UPDATE comes out red.
    const QColor colour = action.contains(QLatin1String("DELETE"))   ? kRed
                          : action.contains(QLatin1String("UPDATE")) ? kAmber
                          : action.contains(QLatin1String("INSERT")) ? kGreen
                                                                     : kNavy;
    QLabel *badge = pill(action, colour, QStringLiteral("audit_action"));
    badge->setProperty("colour", colour.name());
    rl->addWidget(badge);
    rl->addWidget(label(superadmin_json::text(e, "affected_table").value_or(QStringLiteral("unknown")), 10));
    rl->addWidget(label(QCoreApplication::translate("SuperadminParishDetailPage", "przez %1").arg(superadmin_json::text(e, "user_email").value_or(QStringLiteral("system"))), 9, false, kMuted), 1);
    // Yields no value when the entry has no usable time, and the row then shows "-".
    const auto at = superadmin_json::dateTime(superadmin_json::member(e, "created_at"));
    QLabel *time = label(at ? at->toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QStringLiteral("-"), 9, false, kMuted);
    time->setObjectName(QStringLiteral("audit_time"));
    rl->addWidget(time);
    col->addWidget(glassCard(r, 10));
  }
  return w;
}

// Makes a snapshot at once. The name is taken by value because the coroutine suspends and entry_
// may be replaced meanwhile; it serves only the success message.
QCoro::Task<> SuperadminParishDetailPage::handleCreateManualSnapshot(QString parishName) {
  QPointer<SuperadminParishDetailPage> self(this);
  creatingSnapshot_ = true;
  // The button is disabled directly, without a full redraw. creatingSnapshot_ carries the same
  // state into any rebuild that happens during the call.
  snapshotButton_->setEnabled(false);
  auto service = container_.read(superadminServiceProvider);
  try {
    auto call = service->createParishSnapshot(parishId_);
    co_await std::move(call);
    container_.invalidate(parishBackupsProvider(parishId_));
    // The overview supplies the seven-day count in the tab title, so it is refetched along with
    // the snapshot list.
    container_.invalidate(superadminParishesOverviewProvider);
    if (self) SarvelToast::success(self, QCoreApplication::translate("SuperadminParishDetailPage", "Pomyślnie utworzono natychmiastowy snapshot dla: %1").arg(parishName) + QLatin1Char('.'));
  } catch (...) {
    if (self) SarvelToast::error(self, QCoreApplication::translate("SuperadminParishDetailPage", "Błąd podczas tworzenia kopii: %1").arg(console::errorText(std::current_exception())));
  }
  // Reached after success and failure alike, since the catch block does not return. If the page is
  // gone there is no flag or button left to reset.
  if (!self) co_return;
  creatingSnapshot_ = false;
  snapshotButton_->setEnabled(true);
}

// Hands the restore to the confirmation dialog as a callback and does not call the service itself.
// Only a result of true leads on to refreshing the data and the success message.
QCoro::Task<> SuperadminParishDetailPage::handleTriggerRestore(ParishBackupSnapshot snapshot, QString parishName) {
  QPointer<SuperadminParishDetailPage> self(this);
  auto service = container_.read(superadminServiceProvider);
  // Copied into the coroutine so that the callback and the code after the dialog do not depend on
  // the member.
  const QString parish = parishId_;
  const QString snapshotId = snapshot.id;
  // The callback captures copies and not the page. A coroutine lambda keeps its captures in the
  // closure, not in its own frame, so the closure must live until the restore has finished.
  ConfirmRestoreTenantDialog::Restore restore = [service, snapshotId, parish]() -> QCoro::Task<> {
    auto call = service->restoreParishSnapshot(snapshotId, parish);
    co_await std::move(call);
  };
  auto shown = ConfirmRestoreTenantDialog::show(this, parishName, snapshot, restore);
  const std::optional<bool> result = co_await std::move(shown);
  // Comparing the optional with true stops on both false and an empty result, which covers a
  // dialog closed without an answer.
  if (result != true) co_return;
  // A restore can affect all three views: the list of copies, the incidents and the overview
  // figures in the header.
  container_.invalidate(parishBackupsProvider(parish));
  container_.invalidate(parishIncidentsProvider(std::optional<QString>(parish)));
  container_.invalidate(superadminParishesOverviewProvider);
  if (self)
    SarvelToast::success(self, QCoreApplication::translate("SuperadminParishDetailPage", "Baza parafii %1 została pomyślnie przywrócona ze snapshotu z dnia %2! Utworzono kopię ratunkową pre_restore.")
                               .arg(parishName, snapshot.backupDate.toString(QStringLiteral("dd.MM.yyyy"))),
                         5000);
}

// Marks one incident as resolved. On failure nothing is invalidated, so the row keeps its button
// and the user can try again after the error message.
QCoro::Task<> SuperadminParishDetailPage::handleResolveIncident(QString id) {
  QPointer<SuperadminParishDetailPage> self(this);
  auto service = container_.read(superadminServiceProvider);
  try {
    auto call = service->resolveIncident(id);
    co_await std::move(call);
    container_.invalidate(parishIncidentsProvider(std::optional<QString>(parishId_)));
    // Needed for the open-incident count in the tab title, which comes from the overview and not
    // from the incident list.
    container_.invalidate(superadminParishesOverviewProvider);
    if (self) SarvelToast::success(self, QCoreApplication::translate("SuperadminParishDetailPage", "Incydent został pomyślnie oznaczony jako rozwiązany."), 4000);
  } catch (...) {
    if (self) SarvelToast::error(self, QCoreApplication::translate("SuperadminParishDetailPage", "Błąd: %1").arg(console::errorText(std::current_exception())));
  }
}

// Moves the parish to a new administrator in the order validate, confirm, mark busy, call, reset.
// The entry is the copy captured by the button, so the parish named in the question is also the
// one sent to the service.
QCoro::Task<> SuperadminParishDetailPage::handleTransferOwnership(SuperadminParishOverview entry) {
  QPointer<SuperadminParishDetailPage> self(this);
  const QString email = newOwner_->text().trimmed();
  if (email.isEmpty() || !email.contains(QLatin1Char('@'))) {
    SarvelToast::error(this, QCoreApplication::translate("SuperadminParishDetailPage", "Wprowadź poprawny adres e-mail nowego właściciela parafii."));
    co_return;
  }
  ConfirmDialogOptions options;
  // One arg() call with all three values replaces the markers in a single pass. With chained
  // calls, a parish name containing "%2" would itself be taken for a marker.
  options.content = QCoreApplication::translate("SuperadminParishDetailPage", "Czy na pewno chcesz przenieść zarządzanie parafią \"%1\" na adres %2?\n\nDotychczasowy zarządca (%3) utraci "
                        "bezpośredni dostęp administratora.")
                        .arg(entry.name, email, entry.email);
  options.confirmText = QCoreApplication::translate("SuperadminParishDetailPage", "Przepisz konto");
  options.cancelText = QCoreApplication::translate("SuperadminParishDetailPage", "Anuluj");
  options.isDestructive = false;
  auto ask = showCustomConfirmDialog(this, QCoreApplication::translate("SuperadminParishDetailPage", "Potwierdzenie przepisania parafii"), options);
  const std::optional<bool> confirmed = co_await std::move(ask);
  // The page may have been destroyed while the dialog was open, so self is tested before any
  // member is used. Declining and closing both end here, before the busy flag is set.
  if (!self || confirmed != true) co_return;
  // Set only after confirmation; the redraw then swaps in the busy caption and the empty handler.
  transferring_ = true;
  rebuild();
  auto service = container_.read(superadminServiceProvider);
  try {
    auto call = service->transferParishOwnership(email, entry.parishId);
    const Json result = co_await std::move(call);
    container_.invalidate(superadminParishesOverviewProvider);
    if (self) {
      // Cleared only on success, so after a failed call the address is still there for another
      // attempt.
      newOwner_->clear();
      // The service's own message is preferred. The is_string() test guards the dereference of the
      // optional, and a reply without such a text falls back to the fixed sentence.
      SarvelToast::success(self, superadmin_json::member(result, "message").is_string() ? *superadmin_json::text(result, "message")
                                                                                         : QCoreApplication::translate("SuperadminParishDetailPage", "Pomyślnie przepisano własność parafii."));
    }
  } catch (...) {
    if (self) SarvelToast::error(self, QCoreApplication::translate("SuperadminParishDetailPage", "Błąd podczas przepisania konta: %1").arg(console::errorText(std::current_exception())));
  }
  // Both outcomes pass through here, so the button becomes usable again after an error too.
  if (!self) co_return;
  transferring_ = false;
  rebuild();
}

// Releases the directory claim of this parish after a confirmation. It has the same shape as
// handleTransferOwnership() but takes no input beyond the entry, and unlocking_ keeps its state
// apart from a running transfer.
QCoro::Task<> SuperadminParishDetailPage::handleUnlockClaim(SuperadminParishOverview entry) {
  QPointer<SuperadminParishDetailPage> self(this);
  ConfirmDialogOptions options;
  options.content = QCoreApplication::translate("SuperadminParishDetailPage", "Czy chcesz zdjąć blokadę pojedynczej rejestracji dla parafii \"%1\" w ogólnopolskim katalogu?")
                        .arg(entry.name);
  options.confirmText = QCoreApplication::translate("SuperadminParishDetailPage", "Odblokuj");
  options.cancelText = QCoreApplication::translate("SuperadminParishDetailPage", "Anuluj");
  options.isDestructive = false;
  auto ask = showCustomConfirmDialog(this, QCoreApplication::translate("SuperadminParishDetailPage", "Zdjęcie blokady katalogu"), options);
  const std::optional<bool> confirmed = co_await std::move(ask);
  if (!self || confirmed != true) co_return;
  // The redraw right after this shows the busy caption before the service call begins.
  unlocking_ = true;
  rebuild();
  auto service = container_.read(superadminServiceProvider);
  try {
    auto call = service->unlockParishClaim(entry.parishId);
    const Json result = co_await std::move(call);
    // The message is shown only if the page still exists; the service call itself does not depend
    // on it.
    if (self)
      SarvelToast::success(self, superadmin_json::member(result, "message").is_string() ? *superadmin_json::text(result, "message")
                                                                                         : QCoreApplication::translate("SuperadminParishDetailPage", "Blokada rejestracji została zdjęta."));
  } catch (...) {
    if (self) SarvelToast::error(self, QCoreApplication::translate("SuperadminParishDetailPage", "Błąd podczas odblokowywania: %1").arg(console::errorText(std::current_exception())));
  }
  // Leaving here when the page is gone keeps the flag reset and the redraw from touching a
  // destroyed object.
  if (!self) co_return;
  unlocking_ = false;
  rebuild();
}

// Opens the edit dialog on a copy of the record and reacts only to its result; the service is not
// called from here.
QCoro::Task<> SuperadminParishDetailPage::showEditParishDetailsDialog(SuperadminParishOverview entry) {
  QPointer<SuperadminParishDetailPage> self(this);
  auto shown = EditParishDetailsDialog::show(this, container_, entry);
  const std::optional<bool> saved = co_await std::move(shown);
  // A cancelled or closed dialog changes nothing, so there is no refetch and no message.
  if (!self || saved != true) co_return;
  // The header texts come from the overview, so refetching it brings the edited name, code and
  // diocese onto the page through the queued rebuild.
  container_.invalidate(superadminParishesOverviewProvider);
  SarvelToast::success(self, QCoreApplication::translate("SuperadminParishDetailPage", "Dane parafii zostały pomyślnie zaktualizowane."), 4000);
}

}  // namespace sarvel
