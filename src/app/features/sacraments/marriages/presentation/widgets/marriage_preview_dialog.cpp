/*
 * Turns one marriage into the parameters of the shared record preview: header texts, badges,
 * sections of labelled fields, the edit button and the history key. The opening method builds all
 * of it from its own copy of the record, opens the modal and hands back a task that waits for it
 * to close. The synchronisation badge is the live part: it follows the marriage list and can
 * trigger a sending, after which the list is reloaded.
 */
#include "features/sacraments/marriages/presentation/widgets/marriage_preview_dialog.h"

#include <QPointer>

#include "core/widgets/dialogs/modal_route.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/registers/ui/register_preview.h"
#include "core/parish/current_parish_provider.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/widgets/preview/record_preview_modal.h"
#include "core/widgets/preview/record_preview_section.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

QString marriagePreviewDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
// Trimming removes the joining space when one part is empty: "" and "Kowalski" give "Kowalski",
// and two empty parts give an empty string, which the title relies on to detect a missing name.
QString marriagePreviewJoin(const QString &a, const QString &b) { return (a + QLatin1Char(' ') + b).trimmed(); }
// Overload for dates that may be absent: no date stays no value instead of becoming an empty text,
// so the preview field receives the absence itself. A plain QDateTime still picks the overload
// above.
std::optional<QString> marriagePreviewDate(const std::optional<QDateTime> &d) {
  return d ? std::optional<QString>(marriagePreviewDate(*d)) : std::nullopt;
}

// Builds the badge from two sources: the flag in the opened record, fixed at opening, and the flag
// of the same entry in the watched list, which can change while the preview is open.
RecordSyncBadge *marriagePreviewSyncBadge(platform::state::ProviderContainer &container, const Marriage &m) {
  RecordSyncBadge::Params p;
  // The callbacks below run after this function has returned, when the reference m may be gone, so
  // they capture this copy of the id.
  const QString id = m.id;
  p.ownSynced = m.isSynced;
  p.listSynced = [id](platform::state::WidgetRef &ref) -> std::optional<bool> {
    const MarriageState state = ref.watch(marriageNotifierProvider);
    for (const auto &row : state.rows())
      if (row.marriage.id == id) return row.marriage.isSynced;
    // The entry may be absent from the loaded rows. No value then means "unknown here", which
    // differs from false, "not synchronised".
    return std::nullopt;
  };
  // The callbacks keep a bare pointer, so the container has to outlive the badge.
  auto *c = &container;
  p.syncNow = [c, id] { return RecordSyncBadge::sendWith(c->read(marriageSyncNowProvider), id); };
  // The callback cannot await, so the reload is detached. It refreshes the rows that listSynced
  // searches, which is how the new state gets back to the badge.
  p.onSynced = [c] { platform::state::detach(c->notifier(marriageNotifierProvider).reload()); };
  p.syncedTooltip = QCoreApplication::translate("MarriagePreviewDialog", "Akt małżeństwa zsynchronizowany z bazą w chmurze");
  p.localTooltip = QCoreApplication::translate("MarriagePreviewDialog", "Kliknij, aby natychmiast zsynchronizować ten akt z bazą w chmurze");
  p.successText = QCoreApplication::translate("MarriagePreviewDialog", "Akt małżeństwa został zsynchronizowany z bazą w chmurze.");
  p.failureText = QCoreApplication::translate("MarriagePreviewDialog", "Nie udało się zsynchronizować aktu małżeństwa. Sprawdź połączenie z siecią.");
  p.errorText = QCoreApplication::translate("MarriagePreviewDialog", "Wystąpił błąd podczas synchronizacji aktu małżeństwa.");
  return new RecordSyncBadge(container, std::move(p));
}

}  // namespace

QString MarriagePreviewDialog::title(const Marriage &m) {
  const QString husband = marriagePreviewJoin(m.husbandFirstName, m.husbandLastName);
  const QString wife = marriagePreviewJoin(m.wifeFirstName, m.wifeLastName);
  // The general title is used when neither spouse has any name; one known name is enough for the
  // pair form below.
  if (husband.isEmpty() && wife.isEmpty()) return QCoreApplication::translate("MarriagePreviewDialog", "Akt Małżeństwa");
  // Both names go into a single arg call, which replaces the two markers in one pass. With chained
  // calls, a "%2" inside the first name would be taken for a marker.
  return QCoreApplication::translate("MarriagePreviewDialog", "%1 i %2").arg(husband, wife);
}

QString MarriagePreviewDialog::subtitle(const Marriage &m) {
  return QCoreApplication::translate("MarriagePreviewDialog", "Akt małżeństwa nr %1 • Data ślubu: %2").arg(m.certificateNumber, marriagePreviewDate(m.marriageDate));
}

// An absent list and an empty one give the same notice. Otherwise the dates keep their stored
// order, for example "05.05.2024; 12.05.2024".
QString MarriagePreviewDialog::bannsText(const Marriage &m) {
  if (!m.bannsPublishedDates || m.bannsPublishedDates->isEmpty())
    return QCoreApplication::translate("MarriagePreviewDialog", "Brak odnotowanych dat zapowiedzi");
  QStringList days;
  for (const auto &d : *m.bannsPublishedDates) days << marriagePreviewDate(d);
  return days.join(QStringLiteral("; "));
}

// Uses just the marriage inside the row; the names shown come from the marriage's own fields. The
// task ends when the preview closes.
QCoro::Task<> MarriagePreviewDialog::withSpouses(QWidget *context, platform::state::ProviderContainer &container,
                                                 MarriageWithSpouses row, std::function<void()> onEdit) {
  auto showing = show(context, container, row.marriage, std::move(onEdit));
  co_await showing;
}

// This is a plain function that returns a task, not a coroutine: the preview is built and opened
// during the call itself, and the returned task covers just the wait for closing.
QCoro::Task<> MarriagePreviewDialog::show(QWidget *context, platform::state::ProviderContainer &container, Marriage m,
                                          std::function<void()> onEdit) {
  const QColor accent = recordPreviewAccent();
  RecordPreviewModal::Params p;
  p.title = title(m);
  p.subtitle = subtitle(m);
  p.icon = AppIcon::favoriteBorder;
  p.accent = accent;
  p.badges.push_back(new RecordBadgePill({QCoreApplication::translate("MarriagePreviewDialog", "Akt nr: %1").arg(m.certificateNumber), WidgetIcon::label, accent}));
  p.badges.push_back(
      new RecordBadgePill({QCoreApplication::translate("MarriagePreviewDialog", "Ślub: %1").arg(marriagePreviewDate(m.marriageDate)), WidgetIcon::calendar, accent}));
  // The place is optional and may hold nothing but spaces; in both cases the badge is left out
  // rather than shown blank.
  if (m.marriagePlace && !m.marriagePlace->trimmed().isEmpty())
    p.badges.push_back(new RecordBadgePill({m.marriagePlace->trimmed(), AppIcon::church, accent}));
  p.badges.push_back(marriagePreviewSyncBadge(container, m));
  // Shortens the field rows below. The third argument is the copy flag and the fourth the bold
  // flag, both off unless given, so the spouses' names pass true twice.
  const auto field = [](const QString &label, const std::optional<QString> &value, bool copy = false,
                        bool bold = false) -> QWidget * {
    return new RecordPreviewField(label, value, WidgetIcon::label, copy, bold);
  };
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("MarriagePreviewDialog", "Dane sakramentu małżeństwa"), AppIcon::church, accent,
      {field(QCoreApplication::translate("MarriagePreviewDialog", "Numer aktu małżeństwa"), m.certificateNumber, true),
       field(QCoreApplication::translate("MarriagePreviewDialog", "Data ślubu"), marriagePreviewDate(m.marriageDate)),
       field(QCoreApplication::translate("MarriagePreviewDialog", "Miejsce zawarcia małżeństwa"), m.marriagePlace),
       field(QCoreApplication::translate("MarriagePreviewDialog", "Szafarz sakramentu (Kapłan)"), m.priestPerforming, true)}));
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("MarriagePreviewDialog", "Oblubieniec (Mąż)"), AppIcon::people, accent,
      {field(QCoreApplication::translate("MarriagePreviewDialog", "Imię i nazwisko"), marriagePreviewJoin(m.husbandFirstName, m.husbandLastName), true, true),
       field(QCoreApplication::translate("MarriagePreviewDialog", "Wyznanie"), m.husbandReligion),
       field(QCoreApplication::translate("MarriagePreviewDialog", "Data urodzenia"), marriagePreviewDate(m.husbandBirthDate)),
       field(QCoreApplication::translate("MarriagePreviewDialog", "Miejsce urodzenia"), m.husbandBirthPlace)}));
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("MarriagePreviewDialog", "Oblubienica (Żona)"), AppIcon::people, accent,
      {field(QCoreApplication::translate("MarriagePreviewDialog", "Imię i nazwisko"), marriagePreviewJoin(m.wifeFirstName, m.wifeLastName), true, true),
       field(QCoreApplication::translate("MarriagePreviewDialog", "Wyznanie"), m.wifeReligion),
       field(QCoreApplication::translate("MarriagePreviewDialog", "Data urodzenia"), marriagePreviewDate(m.wifeBirthDate)),
       field(QCoreApplication::translate("MarriagePreviewDialog", "Miejsce urodzenia"), m.wifeBirthPlace)}));
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("MarriagePreviewDialog", "Świadkowie ślubu"), AppIcon::familyRestroom, accent,
      {field(QCoreApplication::translate("MarriagePreviewDialog", "Świadek męża"), m.husbandWitnessName, true),
       field(QCoreApplication::translate("MarriagePreviewDialog", "Świadek żony"), m.wifeWitnessName, true)}));
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("MarriagePreviewDialog", "Zapowiedzi przedślubne i adnotacje kanoniczne"), AppIcon::menuBook, accent,
      {field(QCoreApplication::translate("MarriagePreviewDialog", "Daty ogłoszenia zapowiedzi przedślubnych"), bannsText(m)),
       new RecordPreviewNotes(m.notes, QCoreApplication::translate("MarriagePreviewDialog", "Adnotacje metrykalne, dyspensy i licencje"), WidgetIcon::document)},
      1));
  p.primaryLabel = QCoreApplication::translate("MarriagePreviewDialog", "Edytuj małżeństwo");
  p.primaryIcon = WidgetIcon::edit;
  // The edit request closes the preview; the opener then opens the dialog.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  // The route does not exist yet when this callback is made, because open takes the finished
  // parameters. The callback therefore shares a holder that is filled from open's result. The
  // QPointer in it turns null once the route is destroyed, so a late call pops nothing. onEdit
  // runs first, while the preview is still open, and may be an empty function, which would throw
  // if called unchecked.
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  // The table name and the record's id together form the key under which the preview is given its
  // history.
  p.history = std::make_pair(QStringLiteral("marriages"), m.id);
  *route = RecordPreviewModal::open(context, std::move(p));
  return awaitPreviewClosed(*route);
}

}  // namespace sarvel
