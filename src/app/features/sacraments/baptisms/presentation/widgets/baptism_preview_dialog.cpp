/*
 * Builds the preview of one baptism record and opens it as a modal. Small text helpers turn the
 * record's names, dates, ages and parents' relationship into display strings, and show() puts them
 * into badges, sections and a primary edit button. The sync badge is the live part: it watches the
 * shared baptism list, can send this record, and reloads the list afterwards. Everything has to be
 * in the parameter object before it is moved into the modal. The task returned to the caller
 * tracks the closing of that modal.
 */
#include "features/sacraments/baptisms/presentation/widgets/baptism_preview_dialog.h"

#include <QPointer>

#include "core/widgets/dialogs/modal_route.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/registers/ui/register_preview.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/widgets/preview/record_preview_modal.h"
#include "core/widgets/preview/record_preview_section.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// The day comes first and is zero-padded, so 5 March 2024 gives "05.03.2024". QDateTime returns an
// empty string for an invalid date, and no time zone conversion happens here: the day shown is the
// one in the value's own time spec.
QString previewDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
// Trimming after the join removes the separator when one part is empty: "Anna" and "" give "Anna",
// and two empty parts give "". title() depends on that empty result to choose its fallback.
QString previewJoin(const QString &a, const QString &b) { return (a + QLatin1Char(' ') + b).trimmed(); }

// The callbacks run after this function has returned, so they hold a copy of the id and a pointer
// to the container, never a reference to the record. The container must outlive the badge.
RecordSyncBadge *baptismPreviewSyncBadge(platform::state::ProviderContainer &container, const Baptism &b) {
  RecordSyncBadge::Params p;
  const QString id = b.id();
  // This is a snapshot of the record as it was passed in; the current value comes from listSynced
  // below.
  p.ownSynced = b.isSynced();
  // Using watch rather than read ties the result to later changes of the list, so a finished sync
  // can show up while the preview is open.
  p.listSynced = [id](platform::state::WidgetRef &ref) -> std::optional<bool> {
    const BaptismState state = ref.watch(baptismNotifierProvider);
    for (const auto &row : state.rows())
      if (row.id() == id) return row.isSynced();
    // No value means the record is not in the loaded list, which is different from false, a listed
    // row that is still unsynced.
    return std::nullopt;
  };
  auto *c = &container;
  // The sender is read from the container when the callback runs, not when the badge is built, and
  // it gets only this record's id.
  p.syncNow = [c, id] { return RecordSyncBadge::sendWith(c->read(baptismSyncNowProvider), id); };
  // Reloads the list for the parish active at that moment. With no parish id, or an empty one,
  // there is nothing to load and the step is skipped. The reload is detached, so the callback does
  // not wait for it.
  p.onSynced = [c] {
    const auto parishId = c->read(activeParishIdProvider);
    if (parishId && !parishId->isEmpty())
      platform::state::detach(c->notifier(baptismNotifierProvider).getBaptisms(*parishId));
  };
  // The context name and the Polish source text together form the translation lookup key. Changing
  // either one detaches the string from its catalogue entry, and the source text is shown instead.
  p.syncedTooltip = QCoreApplication::translate("BaptismPreviewDialog", "Akt chrztu zsynchronizowany z bazą w chmurze");
  p.localTooltip = QCoreApplication::translate("BaptismPreviewDialog", "Kliknij, aby natychmiast zsynchronizować ten akt chrztu z bazą w chmurze");
  p.successText = QCoreApplication::translate("BaptismPreviewDialog", "Akt chrztu został zsynchronizowany z bazą w chmurze.");
  p.failureText = QCoreApplication::translate("BaptismPreviewDialog", "Nie udało się zsynchronizować aktu chrztu. Sprawdź połączenie z siecią.");
  p.errorText = QCoreApplication::translate("BaptismPreviewDialog", "Wystąpił błąd podczas synchronizacji aktu chrztu.");
  return new RecordSyncBadge(container, std::move(p));
}

}  // namespace

// The free text in other counts only for the "other" case; for the remaining types it is ignored
// even when filled. An absent or empty text falls back to the generic label.
QString BaptismPreviewDialog::formatParentsConnection(ParentsConnectionType value, const std::optional<QString> &other) {
  switch (value) {
    case ParentsConnectionType::catholicMarriage: return QCoreApplication::translate("BaptismPreviewDialog", "Małżeństwo kościelne (katolickie)");
    case ParentsConnectionType::nonCatholicMarriage: return QCoreApplication::translate("BaptismPreviewDialog", "Małżeństwo niekatolickie");
    case ParentsConnectionType::noMarriage: return QCoreApplication::translate("BaptismPreviewDialog", "Związek niesakramentalny / brak ślubu");
    case ParentsConnectionType::married: return QCoreApplication::translate("BaptismPreviewDialog", "Małżeństwo cywilne");
    case ParentsConnectionType::other:
      if (other && !other->isEmpty()) return QCoreApplication::translate("BaptismPreviewDialog", "Inny: %1").arg(*other);
      return QCoreApplication::translate("BaptismPreviewDialog", "Inny rodzaj związku");
  }
  // Reached only when the value matches no case above; the result is then an empty string.
  return {};
}

QString BaptismPreviewDialog::title(const Baptism &b) {
  const QString name = previewJoin(b.baptizedFirstName(), b.baptizedLastName());
  return name.isEmpty() ? QCoreApplication::translate("BaptismPreviewDialog", "Akt Chrztu") : name;
}

QString BaptismPreviewDialog::subtitle(const Baptism &b) {
  // The two-argument form of arg() fills both places in one pass. With chained calls, a record
  // number that itself contained "%2" would be replaced by the date.
  return QCoreApplication::translate("BaptismPreviewDialog", "Akt chrztu nr %1 • Data: %2").arg(b.baptismNumber(), previewDate(b.baptismDate()));
}

QString BaptismPreviewDialog::ageAndReligion(const std::optional<int> &age, const QString &religion) {
  QStringList parts;
  // The test is for presence, not for a non-zero value, so an age of 0 is still printed. Passing
  // the number to translate() fills %n and lets a loaded translation choose the plural form. Age
  // 34 with religion "X" gives "34 lat, X"; if one part is missing, no comma appears.
  if (age) parts << QCoreApplication::translate("BaptismPreviewDialog", "%n lat", nullptr, *age);
  if (!religion.isEmpty()) parts << religion;
  return parts.join(QStringLiteral(", "));
}

QString BaptismPreviewDialog::motherName(const Baptism &b) {
  QString name = previewJoin(b.mother().firstName(), b.mother().lastName());
  const auto &maiden = b.mother().maidenName();
  // A maiden name made only of spaces counts as missing. Otherwise it is trimmed and appended, so
  // "Anna B" with " C " becomes "Anna B (z d. C)".
  if (maiden && !maiden->trimmed().isEmpty()) name += QLatin1Char(' ') + QCoreApplication::translate("BaptismPreviewDialog", "(z d. %1)").arg(maiden->trimmed());
  return name;
}

QString BaptismPreviewDialog::ministerText(const Baptism &b) {
  // A missing title and a blank one both end up empty here, so the name is then returned without a
  // leading space.
  const QString title = b.priest().title().value_or(QString()).trimmed();
  const QString full = b.priest().fullName();
  return title.isEmpty() ? full : title + QLatin1Char(' ') + full;
}

// A plain function that returns a task, not a coroutine: the whole body runs at the call, and b is
// gone once it returns. Anything needed later must be captured by value, as the callbacks do.
QCoro::Task<> BaptismPreviewDialog::show(QWidget *context, platform::state::ProviderContainer &container, Baptism b,
                                         std::function<void()> onEdit) {
  const QColor accent = recordPreviewAccent();
  RecordPreviewModal::Params p;
  p.title = title(b);
  p.subtitle = subtitle(b);
  p.icon = AppIcon::waterDrop;
  p.accent = accent;
  p.badges.push_back(new RecordBadgePill({QCoreApplication::translate("BaptismPreviewDialog", "Akt nr: %1").arg(b.baptismNumber()), WidgetIcon::label, accent}));
  p.badges.push_back(
      new RecordBadgePill({QCoreApplication::translate("BaptismPreviewDialog", "Chrzest: %1").arg(previewDate(b.baptismDate())), WidgetIcon::calendar, accent}));
  // Without a birth date this badge is left out entirely, whereas the matching field in the first
  // section stays and receives no value.
  if (b.birthDate())
    p.badges.push_back(
        new RecordBadgePill({QCoreApplication::translate("BaptismPreviewDialog", "Urodzenie: %1").arg(previewDate(*b.birthDate())), WidgetIcon::calendar, accent}));
  p.badges.push_back(baptismPreviewSyncBadge(container, b));
  // Shortens the field rows below. The two flags default to off, so a row turns on copying or bold
  // explicitly; a plain QString converts to an optional that holds a value, even when the string
  // is empty.
  const auto field = [](const QString &label, const std::optional<QString> &value, bool copy = false,
                        bool bold = false) -> QWidget * {
    return new RecordPreviewField(label, value, WidgetIcon::label, copy, bold);
  };
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("BaptismPreviewDialog", "Dane osoby ochrzczonej"), AppIcon::people, accent,
      {field(QCoreApplication::translate("BaptismPreviewDialog", "Imię i nazwisko"), previewJoin(b.baptizedFirstName(), b.baptizedLastName()), true, true),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Numer aktu chrztu"), b.baptismNumber(), true),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Data chrztu"), previewDate(b.baptismDate())),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Data urodzenia"),
             b.birthDate() ? std::optional<QString>(previewDate(*b.birthDate())) : std::nullopt),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Miejsce chrztu"), b.birthPlace()),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Akt urodzenia (USC)"), b.birthCertificateNumber(), true),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Szafarz sakramentu"), ministerText(b)),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Związek rodziców"), formatParentsConnection(b.parentsConnection(), b.parentsConnectionOther()))}));
  // When the mother's address is flagged as the same as the father's, the fixed phrase replaces
  // it, and any address stored for her is not shown.
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("BaptismPreviewDialog", "Rodzice dziecka"), AppIcon::familyRestroom, accent,
      {field(QCoreApplication::translate("BaptismPreviewDialog", "Ojciec — Imię i nazwisko"), previewJoin(b.father().firstName(), b.father().lastName()), true),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Ojciec — Wiek / Wyznanie"), ageAndReligion(b.father().age(), b.father().religion())),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Ojciec — Adres zamieszkania"), b.father().address()),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Matka — Imię i nazwisko"), motherName(b), true),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Matka — Wiek / Wyznanie"), ageAndReligion(b.mother().age(), b.mother().religion())),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Matka — Adres zamieszkania"),
             b.isMotherAddressSameAsFather() ? QCoreApplication::translate("BaptismPreviewDialog", "Taki sam jak ojca") : b.mother().address())}));
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("BaptismPreviewDialog", "Rodzice chrzestni"), AppIcon::people, accent,
      {field(QCoreApplication::translate("BaptismPreviewDialog", "Ojciec chrzestny"), previewJoin(b.godfather().firstName(), b.godfather().lastName()), true),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Ojciec chrzestny — Parafia / Adres"), b.godfather().address()),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Matka chrzestna"), previewJoin(b.godmother().firstName(), b.godmother().lastName()), true),
       field(QCoreApplication::translate("BaptismPreviewDialog", "Matka chrzestna — Parafia / Adres"), b.godmother().address())}));
  // Longer texts go through RecordPreviewNotes, each with its own heading and icon, instead of the
  // label and value rows used above.
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("BaptismPreviewDialog", "Wpisy proboszcza i uwagi kancelaryjne"), AppIcon::menuBook, accent,
      {new RecordPreviewNotes(b.priestEntries(),
                              QCoreApplication::translate("BaptismPreviewDialog", "Wpisy proboszcza / Adnotacje kanoniczne (bierzmowanie, ślub)"),
                              AppIcon::menuBook),
       new RecordPreviewNotes(b.notes(), QCoreApplication::translate("BaptismPreviewDialog", "Dodatkowe uwagi kancelaryjne"), WidgetIcon::document)},
      1));
  p.primaryLabel = QCoreApplication::translate("BaptismPreviewDialog", "Edytuj chrzest");
  p.primaryIcon = WidgetIcon::edit;
  // The edit request closes the preview; the opener then opens the form.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  // The handler has to be in p before the modal exists, so it captures a shared holder that is
  // filled after open() returns. onEdit runs before the pop and may be empty. The QPointer does
  // not own the route and turns null when the route is destroyed, in which case the pop is
  // skipped.
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  // Must be set before p is moved into open() just below; later changes to p would not reach the
  // modal.
  p.history = std::make_pair(QStringLiteral("baptisms"), b.id());
  *route = RecordPreviewModal::open(context, std::move(p));
  // Waits on the same route the edit handler pops, so closing through the edit button also ends
  // the caller's wait.
  return awaitPreviewClosed(*route);
}

}  // namespace sarvel
