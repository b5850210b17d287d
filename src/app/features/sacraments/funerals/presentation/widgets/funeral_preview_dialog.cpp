/*
 * Shows one funeral entry read-only in a preview window with badges and four sections. The window
 * is filled once from the entry passed in, partly by the register's field description and partly
 * by hand for the name, the age and the publication flags. The synchronisation badge is the live
 * part: it watches the list state, redraws itself and can start a synchronisation when tapped.
 * show() gathers everything first, then opens the window and returns a task that waits for its
 * closing.
 */
#include "features/sacraments/funerals/presentation/widgets/funeral_preview_dialog.h"

#include <QHBoxLayout>
#include <QPointer>

#include "core/widgets/dialogs/modal_route.h"
#include "core/registers/register_field_roles.h"
#include "core/registers/ui/register_field_rows.h"
#include "core/registers/ui/register_preview.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/widgets/preview/record_preview_modal.h"
#include "core/widgets/preview/record_preview_section.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

QString funeralPreviewDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
// Trimmed so that an entry without names gives an empty text, which title() tests for.
QString funeralPreviewName(const Funeral &f) { return registers::personName(FuneralKind::fields(), f).trimmed(); }
QString funeralPreviewAct(const Funeral &f) {
  return registers::roleText(FuneralKind::fields(), f, registers::FieldRole::ActNumber);
}

// The synchronisation badge: follows the list state while the preview is open.
class FuneralPreviewSyncBadge : public QWidget {
 public:
  // synced_ starts from the stored copy entry_, since the parameter has been moved from. The
  // layout must exist before the first rebuild(), which fetches it back from the widget.
  FuneralPreviewSyncBadge(platform::state::ProviderContainer &container, Funeral entry, QWidget *parent = nullptr)
      : QWidget(parent), container_(&container), entry_(std::move(entry)), synced_(entry_.isSynced),
        ref_(container, [this] { rebuild(); }) {
    setObjectName(QStringLiteral("previewSyncBadge"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    rebuild();
  }

  // A success seen by this badge settles the answer for good. Otherwise the list's row with the
  // same identifier decides, as it may be newer than the copy held here; an entry not in the list
  // falls back to the copy. Reading through watch() is also what makes later list changes redraw
  // the badge.
  bool countsAsSynced() {
    if (synced_) return true;
    const FuneralState state = ref_.watch(funeralNotifierProvider);
    for (const auto &f : state.rows())
      if (f.id == entry_.id) return f.isSynced;
    return entry_.isSynced;
  }

  // A tap does nothing when the entry is already synchronised or a run is under way. The container
  // and the identifier are copied to locals, so the steps after a wait do not need the badge for
  // them.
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
      // The preview may have been closed during the wait; the result then has no badge to show it.
      if (!self) co_return;
      busy_ = false;
      // Set before the redraw, so the badge turns green at once and does not wait for the list to
      // reload.
      if (ok) synced_ = true;
      rebuild();
      // Failure comes in two ways, a false result here or an exception below. Both clear busy_ and
      // redraw first, so the badge can be tapped again.
      if (!ok) {
        SarvelToast::error(self, QCoreApplication::translate("FuneralPreviewDialog", "Nie udało się zsynchronizować aktu zgonu. Sprawdź połączenie z siecią."));
        co_return;
      }
      // Reloads the list of the active parish so that its row shows the new status too; without an
      // active parish this step is skipped.
      if (const auto parishId = container->read(activeParishIdProvider); parishId && !parishId->isEmpty()) {
        auto reloading = container->notifier(funeralNotifierProvider).reload(*parishId);
        co_await reloading;
      }
      if (self) SarvelToast::success(self, QCoreApplication::translate("FuneralPreviewDialog", "Akt zgonu został zsynchronizowany z bazą w chmurze."));
    } catch (...) {
      if (!self) co_return;
      busy_ = false;
      rebuild();
      SarvelToast::error(self, QCoreApplication::translate("FuneralPreviewDialog", "Wystąpił błąd podczas synchronizacji aktu zgonu."));
    }
  }

 private:
  // Throws the old pill away and builds a new one from the present state, so there is no pill to
  // update in place.
  void rebuild() {
    auto *row = static_cast<QHBoxLayout *>(layout());
    while (QLayoutItem *item = row->takeAt(0)) {
      // A tap can lead here while the tapped pill is still handling it, so the widget is deleted
      // later and not at once. The layout item now belongs to this loop and is freed directly.
      if (item->widget()) item->widget()->deleteLater();
      delete item;
    }
    RecordBadgePill::Params p;
    // The synchronised pill gets no tap handler; the local one gets it along with the busy mark.
    if (countsAsSynced()) {
      p.label = QCoreApplication::translate("FuneralPreviewDialog", "Zsynchronizowano");
      p.colour = QColor::fromRgba(0xFF388E3C);
      p.icon = WidgetIcon::checkCircle;
      p.tooltip = QCoreApplication::translate("FuneralPreviewDialog", "Akt zgonu zsynchronizowany z bazą w chmurze");
    } else {
      p.label = QCoreApplication::translate("FuneralPreviewDialog", "Lokalny");
      p.colour = QColor::fromRgba(0xFFFFA000);
      p.icon = WidgetIcon::cloudUpload;
      p.tooltip = QCoreApplication::translate("FuneralPreviewDialog", "Kliknij, aby natychmiast zsynchronizować ten akt zgonu z bazą w chmurze");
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
  // A copy from the moment of opening; later changes to the entry reach the badge through the list
  // state.
  Funeral entry_;
  // Goes from false to true and never back while the badge lives.
  bool synced_;
  bool busy_ = false;
  // Declared last and therefore destroyed first, so the members its callback uses still exist
  // until the watching has ended.
  platform::state::WidgetRef ref_;
};

}  // namespace

// Counts completed years: born 20.05.1950, died 19.05.2020 gives 70 by the years, less one because
// the birthday had not come, so 69. A death on 20.05.2020 gives 70. A death before the birth gives
// a dash.
QString FuneralPreviewDialog::formatAge(const QDateTime &birth, const QDateTime &death) {
  const QDate b = birth.date(), d = death.date();
  int age = d.year() - b.year();
  if (d.month() < b.month() || (d.month() == b.month() && d.day() < b.day())) --age;
  if (age < 0) return QStringLiteral("—");
  // The age is passed as the count of the translation, so the plural form can follow the number.
  return QCoreApplication::translate("FuneralPreviewDialog", "%n lat", nullptr, age);
}

QString FuneralPreviewDialog::title(const Funeral &f) {
  const QString name = funeralPreviewName(f);
  return name.isEmpty() ? QCoreApplication::translate("FuneralPreviewDialog", "Akt Zgonu") : name;
}

QString FuneralPreviewDialog::subtitle(const Funeral &f) {
  // The opening bracket is part of the translated text while the closing one is added after it, so
  // a translation must not close the bracket itself. The three values are put in by one call, so a
  // percent sign inside an act number is not taken for a placeholder.
  return QCoreApplication::translate("FuneralPreviewDialog", "Akt zgonu nr %1 • Zmarł(a): %2 (wiek: %3").arg(funeralPreviewAct(f), funeralPreviewDate(f.deathDate), formatAge(f.birthDate, f.deathDate)) +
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
  p.badges.push_back(new RecordBadgePill({QCoreApplication::translate("FuneralPreviewDialog", "Akt nr: %1").arg(funeralPreviewAct(f)), WidgetIcon::label, accent}));
  p.badges.push_back(
      new RecordBadgePill({QCoreApplication::translate("FuneralPreviewDialog", "Zgon: %1").arg(funeralPreviewDate(f.deathDate)), WidgetIcon::calendar, accent}));
  p.badges.push_back(
      new RecordBadgePill({QCoreApplication::translate("FuneralPreviewDialog", "Pogrzeb: %1").arg(funeralPreviewDate(registers::roleDate(FuneralKind::fields(), f))), WidgetIcon::calendar, accent}));
  // This badge appears for published entries alone; an unpublished one gets no badge saying so,
  // but the last section states it either way.
  if (f.isPublishedOnWeb) {
    RecordBadgePill::Params web{QCoreApplication::translate("FuneralPreviewDialog", "Opublikowano na WWW"), WidgetIcon::eye, accent};
    web.tooltip = QCoreApplication::translate("FuneralPreviewDialog", "Akt zgonu jest widoczny na stronie parafii w nekrologach");
    p.badges.push_back(new RecordBadgePill(web));
  }
  p.badges.push_back(new FuneralPreviewSyncBadge(container, f));
  // The fields' rows come by the description (preview_label=, preview_at=); the name and the age are the funeral's own.
  const auto rows = [&f](int section, std::vector<registers::FieldRow> own = {}) {
    std::vector<QWidget *> out;
    for (const auto &row : registers::previewRows(FuneralKind::fields(), f, section, std::move(own)))
      out.push_back(new RecordPreviewField(row.label, row.value, WidgetIcon::label, row.copy, row.bold));
    return out;
  };
  // The same calculation as in the subtitle, so both places show the same age, here in the form
  // "20.05.1950 (69 lat)".
  const QString age = formatAge(f.birthDate, f.deathDate);
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("FuneralPreviewDialog", "Dane osoby zmarłej"), AppIcon::people, accent,
      rows(1, {{101, QCoreApplication::translate("FuneralPreviewDialog", "Imię i nazwisko"), funeralPreviewName(f), true, true},
               {105, QCoreApplication::translate("FuneralPreviewDialog", "Data urodzenia (Wiek)"),
                funeralPreviewDate(f.birthDate) + QStringLiteral(" (") + age + QLatin1Char(')')}})));
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("FuneralPreviewDialog", "Liturgia pogrzebowa"), AppIcon::church, accent, rows(2)));
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("FuneralPreviewDialog", "Cmentarz i miejsce pochówku"), AppIcon::menuBook, accent, rows(3)));
  // For the two flags, which are shown as sentences here and not through the description. The last
  // two arguments switch off copying and bold type.
  const auto field = [](const QString &label, const std::optional<QString> &value) -> QWidget * {
    return new RecordPreviewField(label, value, WidgetIcon::label, false, false);
  };
  p.sections.push_back(new RecordPreviewSection(
      QCoreApplication::translate("FuneralPreviewDialog", "Publikacja internetowa i uwagi duszpasterskie"), WidgetIcon::document, accent,
      {field(QCoreApplication::translate("FuneralPreviewDialog", "Strona WWW parafii"),
             f.isPublishedOnWeb ? QCoreApplication::translate("FuneralPreviewDialog", "Tak — opublikowano") : QCoreApplication::translate("FuneralPreviewDialog", "Nie — tylko kancelaria")),
       field(QCoreApplication::translate("FuneralPreviewDialog", "Intencje online"),
             f.allowOnlineIntentions ? QCoreApplication::translate("FuneralPreviewDialog", "Włączone (aktywne)") : QCoreApplication::translate("FuneralPreviewDialog", "Wyłączone")),
       new RecordPreviewNotes(f.notes, QCoreApplication::translate("FuneralPreviewDialog", "Notatki kancelaryjne i duszpasterskie"), WidgetIcon::document)}));
  p.primaryLabel = QCoreApplication::translate("FuneralPreviewDialog", "Edytuj pogrzeb");
  p.primaryIcon = WidgetIcon::edit;
  // The edit request closes the preview; the opener then opens the form.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  // The callback is made before the window exists, so it shares a holder that is filled when
  // open() returns. The pointer inside reads null once the window is gone, which the check covers.
  // onEdit runs before the closing, while the preview is still open.
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  // Names the table and the entry whose history belongs to this preview; the table name is the one
  // the form uses for its edit patch.
  p.history = std::make_pair(QStringLiteral("funerals"), f.id);
  *route = RecordPreviewModal::open(context, std::move(p));
  return awaitPreviewClosed(*route);
}

}  // namespace sarvel
