#include "features/sacraments/first_communions/presentation/widgets/first_communion_preview_dialog.h"

#include <QPointer>

#include "core/presentation/widgets/modal_route.h"
#include "core/ui/app_icons.h"
#include "core/widgets/record_preview_modal.h"
#include "core/widgets/record_preview_section.h"
#include "core/widgets/toolkit_dialog_kit.h"

namespace sarvel {

namespace {

QString firstCommunionPreviewDate(const std::optional<QDateTime> &d) {
  return d && d->isValid() ? d->toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

}  // namespace

QCoro::Task<> FirstCommunionPreviewDialog::show(QWidget *context, platform::state::ProviderContainer &,
                                                FirstCommunion e, std::function<void()> onEdit,
                                                std::function<void()> onPrint) {
  const QColor accent = recordPreviewAccent();
  RecordPreviewModal::Params p;
  p.title = e.fullName();
  p.subtitle = QStringLiteral("I Komunia Święta");
  p.icon = AppIcon::ihs;
  p.accent = accent;
  p.badges.push_back(new RecordBadgePill({QStringLiteral("Akt nr: ") + e.certificateNumber, WidgetIcon::label, accent}));
  p.badges.push_back(new RecordBadgePill(
      {QStringLiteral("I Komunia: ") + firstCommunionPreviewDate(e.communionDate), WidgetIcon::calendar, accent}));
  const auto field = [](const QString &label, const std::optional<QString> &value, bool copy = false) -> QWidget * {
    return new RecordPreviewField(label, value, WidgetIcon::label, copy, false);
  };
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Dziecko"), AppIcon::people, accent,
      {field(QStringLiteral("Imię i nazwisko"), e.fullName(), true),
       field(QStringLiteral("Data urodzenia"), firstCommunionPreviewDate(e.birthDate)),
       field(QStringLiteral("Miejsce urodzenia"), e.birthPlace), field(QStringLiteral("Szkoła"), e.schoolName),
       field(QStringLiteral("Klasa"), e.className)}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("I Komunia Święta"), AppIcon::church, accent,
      {field(QStringLiteral("Data I Komunii"), firstCommunionPreviewDate(e.communionDate)),
       field(QStringLiteral("Miejsce uroczystości"), e.placeOfCommunion),
       field(QStringLiteral("Szafarz / Celebrans"), e.celebrantName)}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Rodzice i chrzest"), AppIcon::familyRestroom, accent,
      {field(QStringLiteral("Ojciec"), e.fatherName), field(QStringLiteral("Matka"), e.motherName),
       field(QStringLiteral("Nazwisko panieńskie matki"), e.motherMaidenName),
       field(QStringLiteral("Data chrztu"), firstCommunionPreviewDate(e.baptismDate)),
       field(QStringLiteral("Parafia chrztu"), e.baptismParish),
       field(QStringLiteral("Nr aktu chrztu"), e.baptismActNumber, true)}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Dane w księdze"), AppIcon::menuBook, accent,
      {field(QStringLiteral("Numer zaświadczenia"), e.certificateNumber, true),
       field(QStringLiteral("Numer księgi"), e.bookNumber), field(QStringLiteral("Numer strony"), e.pageNumber),
       field(QStringLiteral("Numer wpisu"), e.entryNumberInBook)}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Uwagi"), AppIcon::menuBook, accent,
      {new RecordPreviewNotes(e.notes, QStringLiteral("Uwagi / adnotacje kanoniczne"), WidgetIcon::document)}, 1));
  p.primaryLabel = QStringLiteral("Edytuj wpis");
  p.primaryIcon = WidgetIcon::edit;
  auto route = std::make_shared<QPointer<ModalRoute>>();
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  // Only an opener that can print gives the memento button.
  if (onPrint) {
    p.printLabel = QStringLiteral("Pamiątka / Zaświadczenie");
    p.onPrint = [route, onPrint = std::move(onPrint)] {
      if (*route) (*route)->pop();
      onPrint();
    };
  }
  *route = RecordPreviewModal::open(context, std::move(p));
  auto waiting = routeAnswer<bool>(*route);
  co_await waiting;
}

}  // namespace sarvel
