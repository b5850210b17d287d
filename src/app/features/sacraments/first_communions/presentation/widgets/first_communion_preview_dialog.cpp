/*
 * Turns one first communion entry into the contents of a preview and opens it as a modal. show
 * gathers the title, badges, sections and buttons into one parameter object and opens the route
 * last. Small helpers turn dates and optional strings into display text, so the badges, the
 * subtitle and the fields write the same value alike. The button callbacks share a holder of the
 * route that is filled only after the opening. The sync badge follows the list state in the
 * provider container, so that container has to outlive it.
 */
#include "features/sacraments/first_communions/presentation/widgets/first_communion_preview_dialog.h"

#include <QPointer>

#include "core/widgets/visuals/ihs_icon.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/registers/ui/register_preview.h"
#include "core/theme/toolkit_metrics.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/widgets/preview/record_preview_modal.h"
#include "core/widgets/preview/record_preview_section.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// An invalid date gives an empty string, so callers need not test it first; 12 May 2024 gives
// "12.05.2024".
QString firstCommunionPreviewDate(const QDateTime &d) {
  return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// Keeps a missing date apart from an unusable one: no value stays no value, while a value holding
// an invalid date becomes a present but empty string. The dereferenced argument selects the plain
// overload, so this does not call itself.
std::optional<QString> firstCommunionPreviewDate(const std::optional<QDateTime> &d) {
  if (!d) return std::nullopt;
  return firstCommunionPreviewDate(*d);
}

// Missing, empty and blank text all come out empty, so one isEmpty test decides whether a part is
// shown.
QString firstCommunionTrimmed(const std::optional<QString> &s) { return s ? s->trimmed() : QString(); }

// Gives the badge two sources for the same flag: the value the entry had when the preview was
// built, and the current one of its row in the list. The callbacks live on after this call, so
// they hold the id by value and the container by pointer; a captured reference to e would dangle.
RecordSyncBadge *firstCommunionPreviewSyncBadge(platform::state::ProviderContainer &container, const FirstCommunion &e) {
  RecordSyncBadge::Params p;
  const QString id = e.id;
  p.ownSynced = e.isSynced;
  // Watching the state, not reading it once, is what ties the badge to later changes of the list.
  // An entry that is not among the loaded rows gives no value instead of false, so "not in the
  // list" stays distinct from "not synchronised".
  p.listSynced = [id](platform::state::WidgetRef &ref) -> std::optional<bool> {
    const FirstCommunionState state = ref.watch(firstCommunionNotifierProvider);
    for (const auto &row : state.rows())
      if (row.id == id) return row.isSynced;
    return std::nullopt;
  };
  auto *c = &container;
  // The provider is read when the callback runs, not while the badge is being built.
  p.syncNow = [c, id] { return RecordSyncBadge::sendWith(c->read(firstCommunionSyncNowProvider), id); };
  // The reload is detached, so nothing here waits for it; the rows it brings reach the badge
  // through listSynced.
  p.onSynced = [c] { platform::state::detach(c->notifier(firstCommunionNotifierProvider).reload()); };
  p.syncedTooltip = QCoreApplication::translate("FirstCommunionPreviewDialog", "Akt I Komunii Świętej zsynchronizowany z bazą w chmurze");
  p.localTooltip = QCoreApplication::translate("FirstCommunionPreviewDialog", "Kliknij, aby natychmiast zsynchronizować ten akt z bazą w chmurze");
  p.successText = QCoreApplication::translate("FirstCommunionPreviewDialog", "Akt I Komunii Świętej został zsynchronizowany z bazą w chmurze.");
  p.failureText = QCoreApplication::translate("FirstCommunionPreviewDialog", "Nie udało się zsynchronizować aktu I Komunii. Sprawdź połączenie z siecią.");
  p.errorText = QCoreApplication::translate("FirstCommunionPreviewDialog", "Wystąpił błąd podczas synchronizacji aktu I Komunii.");
  return new RecordSyncBadge(container, std::move(p));
}

}  // namespace

QString FirstCommunionPreviewDialog::title(const FirstCommunion &e) {
  const QString name = e.fullName();
  return name.isEmpty() ? QCoreApplication::translate("FirstCommunionPreviewDialog", "Akt I Komunii Świętej") : name;
}

QString FirstCommunionPreviewDialog::subtitle(const FirstCommunion &e) {
  // Both values go in through one arg call, so a "%2" inside a certificate number is not mistaken
  // for the place of the date. An invalid date leaves nothing after "Data: ".
  return QCoreApplication::translate("FirstCommunionPreviewDialog", "Zaświadczenie I Komunii Świętej nr %1 • Data: %2").arg(e.certificateNumber, firstCommunionPreviewDate(e.communionDate));
}

// The class counts only together with a school: "SP 5" and "3a" give "SP 5 (kl. 3a)", "SP 5" alone
// gives "SP 5", and "3a" alone gives an empty text, for which show adds no badge.
QString FirstCommunionPreviewDialog::schoolBadge(const FirstCommunion &e) {
  const QString school = firstCommunionTrimmed(e.schoolName);
  if (school.isEmpty()) return {};
  const QString cls = firstCommunionTrimmed(e.className);
  // The closing bracket is appended outside the translated text, so a translation must leave it
  // out or it appears twice.
  return cls.isEmpty() ? school : QCoreApplication::translate("FirstCommunionPreviewDialog", "%1 (kl. %2").arg(school, cls) + QLatin1Char(')');
}

// Follows the same rule as schoolBadge but joins with a comma: "SP 5" and "3a" give "SP 5, kl.
// 3a".
QString FirstCommunionPreviewDialog::schoolAndClass(const FirstCommunion &e) {
  const QString school = firstCommunionTrimmed(e.schoolName);
  if (school.isEmpty()) return {};
  const QString cls = firstCommunionTrimmed(e.className);
  return cls.isEmpty() ? school : school + QCoreApplication::translate("FirstCommunionPreviewDialog", ", kl. %1").arg(cls);
}

// Holds no co_await, so it is a plain function that returns a task: the preview is already built
// and open when the caller receives it. The entry lives only until this function returns, so
// nothing handed to the preview may keep a reference to it.
QCoro::Task<> FirstCommunionPreviewDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                FirstCommunion e, std::function<void()> onEdit,
                                                std::function<void()> onPrint) {
  const QColor accent = recordPreviewAccent();
  const QString date = firstCommunionPreviewDate(e.communionDate);
  RecordPreviewModal::Params p;
  p.title = title(e);
  p.subtitle = subtitle(e);
  p.leading = new IhsIcon(toolkit_metrics::kPreviewIcon, toolkit_metrics::kParchmentGold);
  p.accent = accent;
  p.badges.push_back(
      new RecordBadgePill({QCoreApplication::translate("FirstCommunionPreviewDialog", "Zaświadczenie nr: %1").arg(e.certificateNumber), WidgetIcon::label, accent}));
  p.badges.push_back(new RecordBadgePill({QCoreApplication::translate("FirstCommunionPreviewDialog", "I Komunia: %1").arg(date), WidgetIcon::calendar, accent}));
  if (const QString school = schoolBadge(e); !school.isEmpty())
    p.badges.push_back(new RecordBadgePill({school, AppIcon::menuBook, accent}));
  p.badges.push_back(firstCommunionPreviewSyncBadge(container, e));
  // The declared return type turns each field into a plain QWidget pointer, as the sections' lists
  // mix with other widgets. Taking an optional value lets plain strings and missing ones pass
  // through the same call.
  const auto field = [](const QString &label, const std::optional<QString> &value, UiIcon icon, bool copy = false,
                        bool bold = false) -> QWidget * {
    return new RecordPreviewField(label, value, icon, copy, bold);
  };
  // Only the child's name asks for both copying and bold type; the two flags are the last
  // arguments and default to false.
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("FirstCommunionPreviewDialog", "Dane dziecka"), AppIcon::people, accent,
      {field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Imię i nazwisko"), e.fullName(), WidgetIcon::account, true, true),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Data I Komunii Świętej"), date, WidgetIcon::calendar),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Miejsce uroczystości"), e.placeOfCommunion, AppIcon::church),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Data urodzenia"), firstCommunionPreviewDate(e.birthDate), WidgetIcon::calendar),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Miejsce urodzenia"), e.birthPlace, AppIcon::church),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Szkoła i klasa"), schoolAndClass(e), AppIcon::menuBook),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Szafarz / Celebrans"), e.celebrantName, WidgetIcon::account)}));
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("FirstCommunionPreviewDialog", "Rodzice dziecka"), AppIcon::familyRestroom, accent,
      {field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Ojciec"), e.fatherName, WidgetIcon::account, true),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Matka"), e.motherName, WidgetIcon::account, true),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Nazwisko panieńskie matki"), e.motherMaidenName, WidgetIcon::account)}));
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("FirstCommunionPreviewDialog", "Weryfikacja Chrztu Świętego"), AppIcon::waterDrop, accent,
      {field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Data Chrztu"), firstCommunionPreviewDate(e.baptismDate), WidgetIcon::calendar),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Parafia Chrztu"), e.baptismParish, AppIcon::church, true),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Numer aktu chrztu"), e.baptismActNumber, WidgetIcon::label)}));
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("FirstCommunionPreviewDialog", "Rejestracja w księdze metrykalnej"), AppIcon::menuBook, accent,
      {field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Numer księgi"), e.bookNumber, AppIcon::menuBook),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Strona w księdze"), e.pageNumber, WidgetIcon::document),
       field(QCoreApplication::translate("FirstCommunionPreviewDialog", "Pozycja / Nr wpisu"), e.entryNumberInBook, WidgetIcon::label)}));
  // Blank notes leave the section out altogether.
  if (!firstCommunionTrimmed(e.notes).isEmpty())
    p.sections.push_back(new RecordPreviewSection(
        QCoreApplication::translate("FirstCommunionPreviewDialog", "Uwagi i adnotacje"), WidgetIcon::document, accent,
        {new RecordPreviewNotes(e.notes, QCoreApplication::translate("FirstCommunionPreviewDialog", "Adnotacje metrykalne i uwagi"), WidgetIcon::document)}, 1));
  p.primaryLabel = QCoreApplication::translate("FirstCommunionPreviewDialog", "Edytuj wpis");
  p.primaryIcon = WidgetIcon::edit;
  // The callbacks must be in the parameters before the route exists, so they share this holder,
  // which is still empty now and is filled by the opening. The QPointer inside turns null once the
  // route is destroyed, and the callbacks then skip the pop.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  // The edit callback runs while the preview is still open, and the preview closes afterwards;
  // without a callback the button just closes it.
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  // Only an opener that can print gives the memento button.
  if (onPrint) {
    p.printLabel = QCoreApplication::translate("FirstCommunionPreviewDialog", "Pamiątka / Zaświadczenie");
    // Here the order is the reverse of the edit button's: the preview is popped before printing
    // starts. The callback was tested before it was moved in, so it is called without another
    // test.
    p.onPrint = [route, onPrint = std::move(onPrint)] {
      if (*route) (*route)->pop();
      onPrint();
    };
  }
  *route = RecordPreviewModal::open(context, std::move(p));
  // The holder has its route by now, so the returned task waits for the very preview that the
  // buttons close.
  return awaitPreviewClosed(*route);
}

}  // namespace sarvel
