/*
 * Turns one confirmation into the badges, sections and edit button of a modal record preview,
 * opens it, and hands back a task tied to its closing. The entry's texts are read once while the
 * parameters are built, so they are a snapshot; the sync badge is the part that looks the entry up
 * again by id in the confirmation list state. The edit callback and the opened route share one
 * handle, because the callback has to be built before the route exists. The container passed in is
 * kept by pointer inside the badge's callbacks, so it must outlive the preview.
 */
#include "features/sacraments/confirmations/presentation/widgets/confirmation_preview_dialog.h"

#include <QPointer>

#include "core/widgets/dialogs/modal_route.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/registers/ui/register_preview.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/widgets/preview/record_preview_modal.h"
#include "core/widgets/preview/record_preview_section.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Day first with leading zeros: 5 March 2024 reads "05.03.2024". An invalid date, which is how the
// scan mapper stores one it could not read, becomes empty text.
QString confirmationPreviewDate(const QDateTime &d) {
  return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The trim removes the joining space when one name is missing: an empty first name and "Nowak"
// give "Nowak", and two blank names give an empty string, which title() tests for.
QString confirmationPreviewName(const Confirmation &e) { return (e.firstName + QLatin1Char(' ') + e.lastName).trimmed(); }

// The id is copied into the callbacks because they outlive this call, while e refers to the
// parameter of show(), which is gone once show() returns.
RecordSyncBadge *confirmationPreviewSyncBadge(platform::state::ProviderContainer &container, const Confirmation &e) {
  RecordSyncBadge::Params p;
  const QString id = e.id;
  p.ownSynced = e.isSynced;
  // Searches the current list rows for this id at each call, so a flag changed by a reload
  // replaces the one the entry was opened with.
  p.listSynced = [id](platform::state::WidgetRef &ref) -> std::optional<bool> {
    const ConfirmationState state = ref.watch(confirmationNotifierProvider);
    for (const auto &row : state.rows())
      if (row.id == id) return row.isSynced;
    // No value means the entry is not among the loaded rows, which is different from a row known
    // to be unsynchronised.
    return std::nullopt;
  };
  // A pointer lets the lambdas below refer to the caller's container without copying it.
  auto *c = &container;
  // The provider is read when the callback runs, not while the badge is being built.
  p.syncNow = [c, id] { return RecordSyncBadge::sendWith(c->read(confirmationSyncNowProvider), id); };
  // Reloads the list that listSynced looks into. The task is detached, so the callback does not
  // wait for the reload to end.
  p.onSynced = [c] { platform::state::detach(c->notifier(confirmationNotifierProvider).reload()); };
  p.syncedTooltip = QCoreApplication::translate("ConfirmationPreviewDialog", "Akt bierzmowania zsynchronizowany z bazą w chmurze");
  p.localTooltip = QCoreApplication::translate("ConfirmationPreviewDialog", "Kliknij, aby natychmiast zsynchronizować ten akt bierzmowania z bazą w chmurze");
  p.successText = QCoreApplication::translate("ConfirmationPreviewDialog", "Akt bierzmowania został zsynchronizowany z bazą w chmurze.");
  p.failureText = QCoreApplication::translate("ConfirmationPreviewDialog", "Nie udało się zsynchronizować aktu bierzmowania. Sprawdź połączenie z siecią.");
  p.errorText = QCoreApplication::translate("ConfirmationPreviewDialog", "Wystąpił błąd podczas synchronizacji aktu bierzmowania.");
  return new RecordSyncBadge(container, std::move(p));
}

}  // namespace

// Names made of spaces count as missing too, since the helper trims before the emptiness test
// here.
QString ConfirmationPreviewDialog::title(const Confirmation &e) {
  const QString name = confirmationPreviewName(e);
  return name.isEmpty() ? QCoreApplication::translate("ConfirmationPreviewDialog", "Akt Bierzmowania") : name;
}

// Both values go through one arg() call, which fills the two places in a single pass: a
// certificate number that itself contains "%2" is not replaced by the date.
QString ConfirmationPreviewDialog::subtitle(const Confirmation &e) {
  return QCoreApplication::translate("ConfirmationPreviewDialog", "Świadectwo bierzmowania nr %1 • Data: %2").arg(e.certificateNumber, confirmationPreviewDate(e.dateOfConfirmation));
}

// This is a plain function that returns a task, not a coroutine: the parameters are built and the
// modal is opened before the caller gets the task to await. onEdit may be empty; the button then
// just closes the preview.
QCoro::Task<> ConfirmationPreviewDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                              Confirmation e, std::function<void()> onEdit) {
  const QColor accent = recordPreviewAccent();
  const QString date = confirmationPreviewDate(e.dateOfConfirmation);
  // A missing name and one of spaces both end up empty here, so a single test decides whether the
  // patron badge is shown.
  const QString patron = e.confirmationName ? e.confirmationName->trimmed() : QString();
  RecordPreviewModal::Params p;
  p.title = title(e);
  p.subtitle = subtitle(e);
  p.icon = AppIcon::fireDepartment;
  p.accent = accent;
  p.badges.push_back(new RecordBadgePill({QCoreApplication::translate("ConfirmationPreviewDialog", "Akt nr: %1").arg(e.certificateNumber), WidgetIcon::label, accent}));
  p.badges.push_back(new RecordBadgePill({QCoreApplication::translate("ConfirmationPreviewDialog", "Bierzmowanie: %1").arg(date), WidgetIcon::calendar, accent}));
  if (!patron.isEmpty())
    p.badges.push_back(new RecordBadgePill({QCoreApplication::translate("ConfirmationPreviewDialog", "Patron: %1").arg(patron), WidgetIcon::shield, accent}));
  p.badges.push_back(confirmationPreviewSyncBadge(container, e));
  // The value stays optional on its way to the field widget, so text that was never recorded
  // arrives as no value and not as an empty string. Copying and bold type are off unless a row
  // asks for them.
  const auto field = [](const QString &label, const std::optional<QString> &value, UiIcon icon, bool copy = false,
                        bool bold = false) -> QWidget * {
    return new RecordPreviewField(label, value, icon, copy, bold);
  };
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("ConfirmationPreviewDialog", "Dane osoby bierzmowanej"), AppIcon::people, accent,
      {field(QCoreApplication::translate("ConfirmationPreviewDialog", "Imię i nazwisko"), confirmationPreviewName(e), WidgetIcon::account, true, true),
       field(QCoreApplication::translate("ConfirmationPreviewDialog", "Wybrane imię (Patron)"), e.confirmationName, WidgetIcon::shield, false, true),
       field(QCoreApplication::translate("ConfirmationPreviewDialog", "Data bierzmowania"), date, WidgetIcon::calendar),
       field(QCoreApplication::translate("ConfirmationPreviewDialog", "Miejsce bierzmowania"), e.placeOfConfirmation, AppIcon::church),
       field(QCoreApplication::translate("ConfirmationPreviewDialog", "Data urodzenia"),
             e.birthDate ? std::optional<QString>(confirmationPreviewDate(*e.birthDate)) : std::nullopt,
             WidgetIcon::calendar),
       field(QCoreApplication::translate("ConfirmationPreviewDialog", "Miejsce urodzenia"), e.birthPlace, AppIcon::church),
       field(QCoreApplication::translate("ConfirmationPreviewDialog", "Numer aktu / świadectwa"), e.certificateNumber, WidgetIcon::label, true)}));
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("ConfirmationPreviewDialog", "Świadek i Biskup udzielający"), AppIcon::people, accent,
      {field(QCoreApplication::translate("ConfirmationPreviewDialog", "Świadek bierzmowania"), e.witness, WidgetIcon::account, true),
       field(QCoreApplication::translate("ConfirmationPreviewDialog", "Parafia pochodzenia świadka"), e.witnessOriginParish, AppIcon::church),
       field(QCoreApplication::translate("ConfirmationPreviewDialog", "Biskup udzielający"), e.givenBy, WidgetIcon::account, true)}));
  // Book, page and entry number together locate the act in the paper register; each is passed on
  // as stored, present or not.
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("ConfirmationPreviewDialog", "Rejestracja w księdze metrykalnej"), AppIcon::menuBook, accent,
      {field(QCoreApplication::translate("ConfirmationPreviewDialog", "Numer księgi"), e.bookNumber, AppIcon::menuBook),
       field(QCoreApplication::translate("ConfirmationPreviewDialog", "Strona w księdze"), e.pageNumber, WidgetIcon::document),
       field(QCoreApplication::translate("ConfirmationPreviewDialog", "Pozycja / Nr wpisu w księdze"), e.entryNumberInBook, WidgetIcon::label)}));
  // A blank note shows the register's "no remarks" line.
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("ConfirmationPreviewDialog", "Uwagi i adnotacje kancelaryjne"), WidgetIcon::document, accent,
      {new RecordPreviewNotes(e.notes, QCoreApplication::translate("ConfirmationPreviewDialog", "Adnotacje metrykalne i uwagi"), WidgetIcon::document)}, 1));
  p.primaryLabel = QCoreApplication::translate("ConfirmationPreviewDialog", "Edytuj bierzmowanie");
  p.primaryIcon = WidgetIcon::edit;
  // The button callback needs the route, but the route comes from open(), which takes the
  // callback. Both sides therefore share this holder: it is empty while the callback is built and
  // filled when open() returns. The QPointer inside turns null if the route is destroyed.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  // The edit action runs first, with the preview still open. The route is tested after it, because
  // the action may already have closed and destroyed the route; popping without the test could
  // then use a null pointer.
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  // Names the register and the entry whose history belongs to this preview; it has to be set
  // before p is moved into open().
  p.history = std::make_pair(QStringLiteral("confirmations"), e.id);
  *route = RecordPreviewModal::open(context, std::move(p));
  return awaitPreviewClosed(*route);
}

}  // namespace sarvel
