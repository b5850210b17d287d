#include "features/sacraments/funerals/presentation/widgets/funeral_preview_dialog.h"

#include <QHBoxLayout>
#include <QPointer>

#include "core/presentation/widgets/modal_route.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/ui/app_icons.h"
#include "core/widgets/record_preview_modal.h"
#include "core/widgets/record_preview_section.h"
#include "core/widgets/sarvel_toast.h"
#include "core/widgets/toolkit_dialog_kit.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"

namespace sarvel {

namespace {

QString funeralPreviewDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
QString funeralPreviewDateTime(const std::optional<QDateTime> &d) {
  return d ? d->toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QStringLiteral("—");
}
QString funeralPreviewName(const Funeral &f) { return (f.deceasedFirstName + QLatin1Char(' ') + f.deceasedLastName).trimmed(); }

// The synchronisation badge: follows the list state while the preview is open.
class FuneralPreviewSyncBadge : public QWidget {
 public:
  FuneralPreviewSyncBadge(platform::state::ProviderContainer &container, Funeral entry, QWidget *parent = nullptr)
      : QWidget(parent), container_(&container), entry_(std::move(entry)), synced_(entry_.isSynced),
        ref_(container, [this] { rebuild(); }) {
    setObjectName(QStringLiteral("previewSyncBadge"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    rebuild();
  }

  bool countsAsSynced() {
    if (synced_) return true;
    const FuneralState state = ref_.watch(funeralNotifierProvider);
    for (const auto &f : state.rows())
      if (f.id == entry_.id) return f.isSynced;
    return entry_.isSynced;
  }

  QCoro::Task<> triggerSync() {
    QPointer<FuneralPreviewSyncBadge> self(this);
    if (countsAsSynced() || busy_) co_return;
    busy_ = true;
    rebuild();
    auto *container = container_;
    const QString id = entry_.id;
    try {
      FuneralSyncNow syncNow = container->read(funeralSyncNowProvider);
      auto syncing = syncNow(id);
      const bool ok = co_await syncing;
      if (!self) co_return;
      busy_ = false;
      if (ok) synced_ = true;
      rebuild();
      if (!ok) {
        SarvelToast::error(self, QStringLiteral("Nie udało się zsynchronizować aktu zgonu. Sprawdź połączenie z siecią."));
        co_return;
      }
      if (const auto parish = container->read(currentParishProvider); parish && !parish->id.isEmpty()) {
        auto reloading = container->notifier(funeralNotifierProvider).reload(parish->id);
        co_await reloading;
      }
      if (self) SarvelToast::success(self, QStringLiteral("Akt zgonu został zsynchronizowany z bazą w chmurze."));
    } catch (...) {
      if (!self) co_return;
      busy_ = false;
      rebuild();
      SarvelToast::error(self, QStringLiteral("Wystąpił błąd podczas synchronizacji aktu zgonu."));
    }
  }

 private:
  void rebuild() {
    auto *row = static_cast<QHBoxLayout *>(layout());
    while (QLayoutItem *item = row->takeAt(0)) {
      if (item->widget()) item->widget()->deleteLater();
      delete item;
    }
    RecordBadgePill::Params p;
    if (countsAsSynced()) {
      p.label = QStringLiteral("Zsynchronizowano");
      p.colour = QColor::fromRgba(0xFF388E3C);
      p.icon = WidgetIcon::checkCircle;
      p.tooltip = QStringLiteral("Akt zgonu zsynchronizowany z bazą w chmurze");
    } else {
      p.label = QStringLiteral("Lokalny");
      p.colour = QColor::fromRgba(0xFFFFA000);
      p.icon = WidgetIcon::cloudUpload;
      p.tooltip = QStringLiteral("Kliknij, aby natychmiast zsynchronizować ten akt zgonu z bazą w chmurze");
      p.busy = busy_;
      QPointer<FuneralPreviewSyncBadge> self(this);
      p.onTap = [self] {
        if (self) platform::state::detach(self->triggerSync());
      };
    }
    auto *pill = new RecordBadgePill(p, this);
    pill->setObjectName(QStringLiteral("syncBadge"));
    row->addWidget(pill);
  }

  platform::state::ProviderContainer *container_;
  Funeral entry_;
  bool synced_;
  bool busy_ = false;
  platform::state::WidgetRef ref_;
};

}  // namespace

QString FuneralPreviewDialog::formatAge(const QDateTime &birth, const QDateTime &death) {
  const QDate b = birth.date(), d = death.date();
  int age = d.year() - b.year();
  if (d.month() < b.month() || (d.month() == b.month() && d.day() < b.day())) --age;
  if (age < 0) return QStringLiteral("—");
  return QString::number(age) + QStringLiteral(" lat");
}

QString FuneralPreviewDialog::title(const Funeral &f) {
  const QString name = funeralPreviewName(f);
  return name.isEmpty() ? QStringLiteral("Akt Zgonu") : name;
}

QString FuneralPreviewDialog::subtitle(const Funeral &f) {
  return QStringLiteral("Akt zgonu nr ") + f.funeralActNumber + QStringLiteral(" • Zmarł(a): ") +
         funeralPreviewDate(f.deathDate) + QStringLiteral(" (wiek: ") + formatAge(f.birthDate, f.deathDate) +
         QLatin1Char(')');
}

QCoro::Task<> FuneralPreviewDialog::show(QWidget *context, platform::state::ProviderContainer &container, Funeral f,
                                         std::function<void()> onEdit) {
  const QColor accent = recordPreviewAccent();
  RecordPreviewModal::Params p;
  p.title = title(f);
  p.subtitle = subtitle(f);
  p.icon = AppIcon::church;
  p.accent = accent;
  p.badges.push_back(new RecordBadgePill({QStringLiteral("Akt nr: ") + f.funeralActNumber, WidgetIcon::label, accent}));
  p.badges.push_back(
      new RecordBadgePill({QStringLiteral("Zgon: ") + funeralPreviewDate(f.deathDate), WidgetIcon::calendar, accent}));
  p.badges.push_back(
      new RecordBadgePill({QStringLiteral("Pogrzeb: ") + funeralPreviewDate(f.funeralDate), WidgetIcon::calendar, accent}));
  if (f.isPublishedOnWeb) {
    RecordBadgePill::Params web{QStringLiteral("Opublikowano na WWW"), WidgetIcon::eye, accent};
    web.tooltip = QStringLiteral("Akt zgonu jest widoczny na stronie parafii w nekrologach");
    p.badges.push_back(new RecordBadgePill(web));
  }
  p.badges.push_back(new FuneralPreviewSyncBadge(container, f));
  const auto field = [](const QString &label, const std::optional<QString> &value, bool copy = false,
                        bool bold = false) -> QWidget * {
    return new RecordPreviewField(label, value, WidgetIcon::label, copy, bold);
  };
  const QString age = formatAge(f.birthDate, f.deathDate);
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Dane osoby zmarłej"), AppIcon::people, accent,
      {field(QStringLiteral("Imię i nazwisko"), funeralPreviewName(f), true, true),
       field(QStringLiteral("Numer aktu zgonu"), f.funeralActNumber, true),
       field(QStringLiteral("Data zgonu"), funeralPreviewDate(f.deathDate)),
       field(QStringLiteral("Miejsce zgonu"), f.deathPlace),
       field(QStringLiteral("Data urodzenia (Wiek)"),
             funeralPreviewDate(f.birthDate) + QStringLiteral(" (") + age + QLatin1Char(')')),
       field(QStringLiteral("Miejsce urodzenia"), f.birthPlace),
       field(QStringLiteral("Przyczyna zgonu"), f.causeOfDeath)}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Liturgia pogrzebowa"), AppIcon::church, accent,
      {field(QStringLiteral("Data i godzina pogrzebu"), funeralPreviewDateTime(f.funeralDate)),
       field(QStringLiteral("Celebrans (Kapłan)"), f.priestPerforming, true),
       field(QStringLiteral("Msza św. w kościele"), funeralPreviewDateTime(f.churchCeremonyDateTime)),
       field(QStringLiteral("Modlitwa różańcowa"), funeralPreviewDateTime(f.rosaryDateTime))}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Cmentarz i miejsce pochówku"), AppIcon::menuBook, accent,
      {field(QStringLiteral("Miejsce pochówku"), f.burialPlace), field(QStringLiteral("Nazwa cmentarza"), f.cemeteryName),
       field(QStringLiteral("Kwatera / Rząd / Grób"), f.cemeteryPlot, true)}));
  p.sections.push_back(new RecordPreviewSection(
      QStringLiteral("Publikacja internetowa i uwagi duszpasterskie"), WidgetIcon::document, accent,
      {field(QStringLiteral("Strona WWW parafii"),
             f.isPublishedOnWeb ? QStringLiteral("Tak — opublikowano") : QStringLiteral("Nie — tylko kancelaria")),
       field(QStringLiteral("Intencje online"),
             f.allowOnlineIntentions ? QStringLiteral("Włączone (aktywne)") : QStringLiteral("Wyłączone")),
       new RecordPreviewNotes(f.notes, QStringLiteral("Notatki kancelaryjne i duszpasterskie"), WidgetIcon::document)}));
  p.primaryLabel = QStringLiteral("Edytuj pogrzeb");
  p.primaryIcon = WidgetIcon::edit;
  // The edit request closes the preview; the opener then opens the form.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  p.history = std::make_pair(QStringLiteral("funerals"), f.id);
  *route = RecordPreviewModal::open(context, std::move(p));
  auto waiting = routeAnswer<bool>(*route);
  co_await waiting;
}

}  // namespace sarvel
