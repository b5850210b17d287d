#include "features/sacraments/baptisms/presentation/widgets/baptism_preview_dialog.h"

#include <QPointer>

#include "core/services/parish/current_parish_provider.h"
#include "core/widgets/record_preview_modal.h"
#include "core/widgets/record_preview_section.h"
#include "core/widgets/toolkit_dialog_kit.h"
#include "core/presentation/widgets/modal_route.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/ui/app_icons.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

QString previewDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
QString previewJoin(const QString &a, const QString &b) { return (a + QLatin1Char(' ') + b).trimmed(); }

RecordSyncBadge *baptismPreviewSyncBadge(platform::state::ProviderContainer &container, const Baptism &b) {
  RecordSyncBadge::Params p;
  const QString id = b.id();
  p.ownSynced = b.isSynced();
  p.listSynced = [id](platform::state::WidgetRef &ref) -> std::optional<bool> {
    const BaptismState state = ref.watch(baptismNotifierProvider);
    for (const auto &row : state.rows())
      if (row.id() == id) return row.isSynced();
    return std::nullopt;
  };
  auto *c = &container;
  // The sending function stays alive in this coroutine's frame while it runs.
  p.syncNow = [c, id]() -> QCoro::Task<bool> {
    BaptismSyncNow run = c->read(baptismSyncNowProvider);
    auto syncing = run(id);
    co_return co_await syncing;
  };
  p.onSynced = [c] {
    const auto current = c->read(currentParishProvider);
    if (current && !current->id.isEmpty())
      platform::state::detach(c->notifier(baptismNotifierProvider).getBaptisms(current->id));
  };
  p.syncedTooltip = QStringLiteral("Akt chrztu zsynchronizowany z bazą w chmurze");
  p.localTooltip = QStringLiteral("Kliknij, aby natychmiast zsynchronizować ten akt chrztu z bazą w chmurze");
  p.successText = QStringLiteral("Akt chrztu został zsynchronizowany z bazą w chmurze.");
  p.failureText = QStringLiteral("Nie udało się zsynchronizować aktu chrztu. Sprawdź połączenie z siecią.");
  p.errorText = QStringLiteral("Wystąpił błąd podczas synchronizacji aktu chrztu.");
  return new RecordSyncBadge(container, std::move(p));
}

}  // namespace

QString BaptismPreviewDialog::formatParentsConnection(ParentsConnectionType value, const std::optional<QString> &other) {
  switch (value) {
    case ParentsConnectionType::catholicMarriage: return QStringLiteral("Małżeństwo kościelne (katolickie)");
    case ParentsConnectionType::nonCatholicMarriage: return QStringLiteral("Małżeństwo niekatolickie");
    case ParentsConnectionType::noMarriage: return QStringLiteral("Związek niesakramentalny / brak ślubu");
    case ParentsConnectionType::married: return QStringLiteral("Małżeństwo cywilne");
    case ParentsConnectionType::other:
      if (other && !other->isEmpty()) return QStringLiteral("Inny: ") + *other;
      return QStringLiteral("Inny rodzaj związku");
  }
  return {};
}

QString BaptismPreviewDialog::title(const Baptism &b) {
  const QString name = previewJoin(b.baptizedFirstName(), b.baptizedLastName());
  return name.isEmpty() ? QStringLiteral("Akt Chrztu") : name;
}

QString BaptismPreviewDialog::subtitle(const Baptism &b) {
  return QStringLiteral("Akt chrztu nr ") + b.baptismNumber() + QStringLiteral(" • Data: ") + previewDate(b.baptismDate());
}

QString BaptismPreviewDialog::ageAndReligion(const std::optional<int> &age, const QString &religion) {
  QStringList parts;
  if (age) parts << QString::number(*age) + QStringLiteral(" lat");
  if (!religion.isEmpty()) parts << religion;
  return parts.join(QStringLiteral(", "));
}

QString BaptismPreviewDialog::motherName(const Baptism &b) {
  QString name = previewJoin(b.mother().firstName(), b.mother().lastName());
  const auto &maiden = b.mother().maidenName();
  if (maiden && !maiden->trimmed().isEmpty()) name += QStringLiteral(" (z d. ") + maiden->trimmed() + QLatin1Char(')');
  return name;
}

QString BaptismPreviewDialog::ministerText(const Baptism &b) {
  const QString title = b.priest().title().value_or(QString()).trimmed();
  const QString full = b.priest().fullName();
  return title.isEmpty() ? full : title + QLatin1Char(' ') + full;
}

QCoro::Task<> BaptismPreviewDialog::show(QWidget *context, platform::state::ProviderContainer &container, Baptism b,
                                         std::function<void()> onEdit) {
  const QColor accent = recordPreviewAccent();
  RecordPreviewModal::Params p;
  p.title = title(b);
  p.subtitle = subtitle(b);
  p.icon = AppIcon::waterDrop;
  p.accent = accent;
  p.badges.push_back(new RecordBadgePill({QStringLiteral("Akt nr: ") + b.baptismNumber(), WidgetIcon::label, accent}));
  p.badges.push_back(
      new RecordBadgePill({QStringLiteral("Chrzest: ") + previewDate(b.baptismDate()), WidgetIcon::calendar, accent}));
  if (b.birthDate())
    p.badges.push_back(
        new RecordBadgePill({QStringLiteral("Urodzenie: ") + previewDate(*b.birthDate()), WidgetIcon::calendar, accent}));
  p.badges.push_back(baptismPreviewSyncBadge(container, b));
  const auto field = [](const QString &label, const std::optional<QString> &value, bool copy = false,
                        bool bold = false) -> QWidget * {
    return new RecordPreviewField(label, value, WidgetIcon::label, copy, bold);
  };
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Dane osoby ochrzczonej"), AppIcon::people, accent,
      {field(QStringLiteral("Imię i nazwisko"), previewJoin(b.baptizedFirstName(), b.baptizedLastName()), true, true),
       field(QStringLiteral("Numer aktu chrztu"), b.baptismNumber(), true),
       field(QStringLiteral("Data chrztu"), previewDate(b.baptismDate())),
       field(QStringLiteral("Data urodzenia"),
             b.birthDate() ? std::optional<QString>(previewDate(*b.birthDate())) : std::nullopt),
       field(QStringLiteral("Miejsce chrztu"), b.birthPlace()),
       field(QStringLiteral("Akt urodzenia (USC)"), b.birthCertificateNumber(), true),
       field(QStringLiteral("Szafarz sakramentu"), ministerText(b)),
       field(QStringLiteral("Związek rodziców"), formatParentsConnection(b.parentsConnection(), b.parentsConnectionOther()))}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Rodzice dziecka"), AppIcon::familyRestroom, accent,
      {field(QStringLiteral("Ojciec — Imię i nazwisko"), previewJoin(b.father().firstName(), b.father().lastName()), true),
       field(QStringLiteral("Ojciec — Wiek / Wyznanie"), ageAndReligion(b.father().age(), b.father().religion())),
       field(QStringLiteral("Ojciec — Adres zamieszkania"), b.father().address()),
       field(QStringLiteral("Matka — Imię i nazwisko"), motherName(b), true),
       field(QStringLiteral("Matka — Wiek / Wyznanie"), ageAndReligion(b.mother().age(), b.mother().religion())),
       field(QStringLiteral("Matka — Adres zamieszkania"),
             b.isMotherAddressSameAsFather() ? QStringLiteral("Taki sam jak ojca") : b.mother().address())}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Rodzice chrzestni"), AppIcon::people, accent,
      {field(QStringLiteral("Ojciec chrzestny"), previewJoin(b.godfather().firstName(), b.godfather().lastName()), true),
       field(QStringLiteral("Ojciec chrzestny — Parafia / Adres"), b.godfather().address()),
       field(QStringLiteral("Matka chrzestna"), previewJoin(b.godmother().firstName(), b.godmother().lastName()), true),
       field(QStringLiteral("Matka chrzestna — Parafia / Adres"), b.godmother().address())}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Wpisy proboszcza i uwagi kancelaryjne"), AppIcon::menuBook, accent,
      {new RecordPreviewNotes(b.priestEntries(),
                              QStringLiteral("Wpisy proboszcza / Adnotacje kanoniczne (bierzmowanie, ślub)"),
                              AppIcon::menuBook),
       new RecordPreviewNotes(b.notes(), QStringLiteral("Dodatkowe uwagi kancelaryjne"), WidgetIcon::document)},
      1));
  p.primaryLabel = QStringLiteral("Edytuj chrzest");
  p.primaryIcon = WidgetIcon::edit;
  // The edit request closes the preview; the opener then opens the form.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  p.history = std::make_pair(QStringLiteral("baptisms"), b.id());
  *route = RecordPreviewModal::open(context, std::move(p));
  auto waiting = routeAnswer<bool>(*route);
  co_await waiting;
}

}  // namespace sarvel
