#include "features/sacraments/confirmations/presentation/widgets/confirmation_preview_dialog.h"

#include <QPointer>

#include "core/presentation/widgets/modal_route.h"
#include "core/ui/app_icons.h"
#include "core/widgets/record_preview_modal.h"
#include "core/widgets/record_preview_section.h"
#include "core/widgets/toolkit_dialog_kit.h"

namespace sarvel {

namespace {

QString confirmationPreviewDate(const std::optional<QDateTime> &d) {
  return d && d->isValid() ? d->toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

}  // namespace

QString ConfirmationPreviewDialog::title(const Confirmation &e) {
  return (e.firstName + QLatin1Char(' ') + e.lastName).trimmed();
}

QCoro::Task<> ConfirmationPreviewDialog::show(QWidget *context, platform::state::ProviderContainer &,
                                              Confirmation e, std::function<void()> onEdit) {
  const QColor accent = recordPreviewAccent();
  RecordPreviewModal::Params p;
  p.title = title(e);
  p.subtitle = e.confirmationName ? QStringLiteral("Imię z bierzmowania: ") + *e.confirmationName
                                  : QStringLiteral("Bierzmowanie");
  p.icon = AppIcon::church;
  p.accent = accent;
  p.badges.push_back(new RecordBadgePill({QStringLiteral("Akt nr: ") + e.certificateNumber, WidgetIcon::label, accent}));
  p.badges.push_back(new RecordBadgePill(
      {QStringLiteral("Bierzmowanie: ") + confirmationPreviewDate(e.dateOfConfirmation), WidgetIcon::calendar, accent}));
  p.badges.push_back(new RecordBadgePill(
      {e.isSynced ? QStringLiteral("Zsynchronizowano") : QStringLiteral("Oczekuje na synchronizację"),
       WidgetIcon::sync, accent}));
  const auto field = [](const QString &label, const std::optional<QString> &value, bool copy = false) -> QWidget * {
    return new RecordPreviewField(label, value, WidgetIcon::label, copy, false);
  };
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Dane bierzmowanego"), AppIcon::people, accent,
      {field(QStringLiteral("Imię i nazwisko"), title(e), true), field(QStringLiteral("Imię z bierzmowania"), e.confirmationName),
       field(QStringLiteral("Data urodzenia"), confirmationPreviewDate(e.birthDate)),
       field(QStringLiteral("Miejsce urodzenia"), e.birthPlace)}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Uroczystość"), AppIcon::church, accent,
      {field(QStringLiteral("Data bierzmowania"), confirmationPreviewDate(e.dateOfConfirmation)),
       field(QStringLiteral("Miejsce bierzmowania"), e.placeOfConfirmation),
       field(QStringLiteral("Szafarz"), e.givenBy), field(QStringLiteral("Świadek"), e.witness),
       field(QStringLiteral("Parafia świadka"), e.witnessOriginParish)}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Dane w księdze"), AppIcon::menuBook, accent,
      {field(QStringLiteral("Numer świadectwa"), e.certificateNumber, true), field(QStringLiteral("Numer księgi"), e.bookNumber),
       field(QStringLiteral("Numer strony"), e.pageNumber), field(QStringLiteral("Numer wpisu"), e.entryNumberInBook)}));
  p.sections.push_back(new RecordPreviewSection(QStringLiteral("Uwagi"), AppIcon::menuBook, accent,
                                                {new RecordPreviewNotes(e.notes, QStringLiteral("Uwagi"),
                                                                        WidgetIcon::document)},
                                                1));
  p.primaryLabel = QStringLiteral("Edytuj bierzmowanie");
  p.primaryIcon = WidgetIcon::edit;
  auto route = std::make_shared<QPointer<ModalRoute>>();
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  *route = RecordPreviewModal::open(context, std::move(p));
  auto waiting = routeAnswer<bool>(*route);
  co_await waiting;
}

}  // namespace sarvel
