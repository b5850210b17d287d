#include "features/sacraments/confirmations/presentation/widgets/confirmation_preview_dialog.h"

#include <QPointer>

#include "core/presentation/widgets/modal_route.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/ui/app_icons.h"
#include "core/widgets/record_preview_modal.h"
#include "core/widgets/record_preview_section.h"
#include "core/widgets/toolkit_dialog_kit.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

QString confirmationPreviewDate(const QDateTime &d) {
  return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString confirmationPreviewName(const Confirmation &e) { return (e.firstName + QLatin1Char(' ') + e.lastName).trimmed(); }

RecordSyncBadge *confirmationPreviewSyncBadge(platform::state::ProviderContainer &container, const Confirmation &e) {
  RecordSyncBadge::Params p;
  const QString id = e.id;
  p.ownSynced = e.isSynced;
  p.listSynced = [id](platform::state::WidgetRef &ref) -> std::optional<bool> {
    const ConfirmationState state = ref.watch(confirmationNotifierProvider);
    for (const auto &row : state.rows())
      if (row.id == id) return row.isSynced;
    return std::nullopt;
  };
  auto *c = &container;
  // The sending function stays alive in this coroutine's frame while it runs.
  p.syncNow = [c, id]() -> QCoro::Task<bool> {
    ConfirmationSyncNow run = c->read(confirmationSyncNowProvider);
    auto syncing = run(id);
    co_return co_await syncing;
  };
  p.onSynced = [c] { platform::state::detach(c->notifier(confirmationNotifierProvider).reload()); };
  p.syncedTooltip = QStringLiteral("Akt bierzmowania zsynchronizowany z bazą w chmurze");
  p.localTooltip = QStringLiteral("Kliknij, aby natychmiast zsynchronizować ten akt bierzmowania z bazą w chmurze");
  p.successText = QStringLiteral("Akt bierzmowania został zsynchronizowany z bazą w chmurze.");
  p.failureText = QStringLiteral("Nie udało się zsynchronizować aktu bierzmowania. Sprawdź połączenie z siecią.");
  p.errorText = QStringLiteral("Wystąpił błąd podczas synchronizacji aktu bierzmowania.");
  return new RecordSyncBadge(container, std::move(p));
}

}  // namespace

QString ConfirmationPreviewDialog::title(const Confirmation &e) {
  const QString name = confirmationPreviewName(e);
  return name.isEmpty() ? QStringLiteral("Akt Bierzmowania") : name;
}

QString ConfirmationPreviewDialog::subtitle(const Confirmation &e) {
  return QStringLiteral("Świadectwo bierzmowania nr ") + e.certificateNumber + QStringLiteral(" • Data: ") +
         confirmationPreviewDate(e.dateOfConfirmation);
}

QCoro::Task<> ConfirmationPreviewDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                              Confirmation e, std::function<void()> onEdit) {
  const QColor accent = recordPreviewAccent();
  const QString date = confirmationPreviewDate(e.dateOfConfirmation);
  const QString patron = e.confirmationName ? e.confirmationName->trimmed() : QString();
  RecordPreviewModal::Params p;
  p.title = title(e);
  p.subtitle = subtitle(e);
  p.icon = AppIcon::fireDepartment;
  p.accent = accent;
  p.badges.push_back(new RecordBadgePill({QStringLiteral("Akt nr: ") + e.certificateNumber, WidgetIcon::label, accent}));
  p.badges.push_back(new RecordBadgePill({QStringLiteral("Bierzmowanie: ") + date, WidgetIcon::calendar, accent}));
  if (!patron.isEmpty())
    p.badges.push_back(new RecordBadgePill({QStringLiteral("Patron: ") + patron, WidgetIcon::shield, accent}));
  p.badges.push_back(confirmationPreviewSyncBadge(container, e));
  const auto field = [](const QString &label, const std::optional<QString> &value, UiIcon icon, bool copy = false,
                        bool bold = false) -> QWidget * {
    return new RecordPreviewField(label, value, icon, copy, bold);
  };
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Dane osoby bierzmowanej"), AppIcon::people, accent,
      {field(QStringLiteral("Imię i nazwisko"), confirmationPreviewName(e), WidgetIcon::account, true, true),
       field(QStringLiteral("Wybrane imię (Patron)"), e.confirmationName, WidgetIcon::shield, false, true),
       field(QStringLiteral("Data bierzmowania"), date, WidgetIcon::calendar),
       field(QStringLiteral("Miejsce bierzmowania"), e.placeOfConfirmation, AppIcon::church),
       field(QStringLiteral("Data urodzenia"),
             e.birthDate ? std::optional<QString>(confirmationPreviewDate(*e.birthDate)) : std::nullopt,
             WidgetIcon::calendar),
       field(QStringLiteral("Miejsce urodzenia"), e.birthPlace, AppIcon::church),
       field(QStringLiteral("Numer aktu / świadectwa"), e.certificateNumber, WidgetIcon::label, true)}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Świadek i Biskup udzielający"), AppIcon::people, accent,
      {field(QStringLiteral("Świadek bierzmowania"), e.witness, WidgetIcon::account, true),
       field(QStringLiteral("Parafia pochodzenia świadka"), e.witnessOriginParish, AppIcon::church),
       field(QStringLiteral("Biskup udzielający"), e.givenBy, WidgetIcon::account, true)}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Rejestracja w księdze metrykalnej"), AppIcon::menuBook, accent,
      {field(QStringLiteral("Numer księgi"), e.bookNumber, AppIcon::menuBook),
       field(QStringLiteral("Strona w księdze"), e.pageNumber, WidgetIcon::document),
       field(QStringLiteral("Pozycja / Nr wpisu w księdze"), e.entryNumberInBook, WidgetIcon::label)}));
  // A blank note shows the register's "no remarks" line.
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Uwagi i adnotacje kancelaryjne"), WidgetIcon::document, accent,
      {new RecordPreviewNotes(e.notes, QStringLiteral("Adnotacje metrykalne i uwagi"), WidgetIcon::document)}, 1));
  p.primaryLabel = QStringLiteral("Edytuj bierzmowanie");
  p.primaryIcon = WidgetIcon::edit;
  auto route = std::make_shared<QPointer<ModalRoute>>();
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  p.history = std::make_pair(QStringLiteral("confirmations"), e.id);
  *route = RecordPreviewModal::open(context, std::move(p));
  auto waiting = routeAnswer<bool>(*route);
  co_await waiting;
}

}  // namespace sarvel
