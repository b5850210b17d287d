#include "features/sacraments/funerals/presentation/widgets/funeral_preview_dialog.h"

#include <QHBoxLayout>
#include <QPointer>

#include "core/widgets/modal_route.h"
#include "core/registers/register_field_roles.h"
#include "core/registers/ui/register_field_rows.h"
#include "core/registers/ui/register_preview.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/widgets/app_icons.h"
#include "core/widgets/record_preview_modal.h"
#include "core/widgets/record_preview_section.h"
#include "core/widgets/sarvel_toast.h"
#include "core/widgets/toolkit_dialog_kit.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"

namespace sarvel {

namespace {

QString funeralPreviewDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
QString funeralPreviewName(const Funeral &f) { return registers::personName(FuneralKind::fields(), f).trimmed(); }
QString funeralPreviewAct(const Funeral &f) {
  return registers::roleText(FuneralKind::fields(), f, registers::FieldRole::ActNumber);
}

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
        SarvelToast::error(self, tr4("Nie udało się zsynchronizować aktu zgonu. Sprawdź połączenie z siecią.", "The death record could not be synchronised. Check the network connection.", "L'acte de décès n'a pas pu être synchronisé. Vérifiez la connexion.", "Impossibile sincronizzare l'atto di morte. Controlla la connessione."));
        co_return;
      }
      if (const auto parish = container->read(currentParishProvider); parish && !parish->id.isEmpty()) {
        auto reloading = container->notifier(funeralNotifierProvider).reload(parish->id);
        co_await reloading;
      }
      if (self) SarvelToast::success(self, tr4("Akt zgonu został zsynchronizowany z bazą w chmurze.", "The death record was synchronised with the cloud database.", "L'acte de décès a été synchronisé avec la base en ligne.", "L'atto di morte è stato sincronizzato con il database online."));
    } catch (...) {
      if (!self) co_return;
      busy_ = false;
      rebuild();
      SarvelToast::error(self, tr4("Wystąpił błąd podczas synchronizacji aktu zgonu.", "An error occurred while synchronising the death record.", "Une erreur s'est produite lors de la synchronisation de l'acte de décès.", "Errore durante la sincronizzazione dell'atto di morte."));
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
      p.label = tr4("Zsynchronizowano", "Synchronised", "Synchronisé", "Sincronizzato");
      p.colour = QColor::fromRgba(0xFF388E3C);
      p.icon = WidgetIcon::checkCircle;
      p.tooltip = tr4("Akt zgonu zsynchronizowany z bazą w chmurze", "Death record synchronised with the cloud database", "Acte de décès synchronisé avec la base en ligne", "Atto di morte sincronizzato con il database online");
    } else {
      p.label = tr4("Lokalny", "Local", "Local", "Locale");
      p.colour = QColor::fromRgba(0xFFFFA000);
      p.icon = WidgetIcon::cloudUpload;
      p.tooltip = tr4("Kliknij, aby natychmiast zsynchronizować ten akt zgonu z bazą w chmurze", "Click to synchronise this death record with the cloud database now", "Cliquez pour synchroniser cet acte de décès avec la base en ligne", "Fai clic per sincronizzare subito questo atto di morte con il database online");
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
  return QString::number(age) + tr4(" lat", " years", " ans", " anni");
}

QString FuneralPreviewDialog::title(const Funeral &f) {
  const QString name = funeralPreviewName(f);
  return name.isEmpty() ? tr4("Akt Zgonu", "Death record", "Acte de décès", "Atto di morte") : name;
}

QString FuneralPreviewDialog::subtitle(const Funeral &f) {
  return tr4("Akt zgonu nr ", "Death record no. ", "Acte de décès n° ", "Atto di morte n. ") + funeralPreviewAct(f) + tr4(" • Zmarł(a): ", " • Died: ", " • Décédé(e) : ", " • Deceduto/a: ") +
         funeralPreviewDate(f.deathDate) + tr4(" (wiek: ", " (age: ", " (âge : ", " (età: ") + formatAge(f.birthDate, f.deathDate) +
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
  p.badges.push_back(new RecordBadgePill({tr4("Akt nr: ", "Record no.: ", "Acte n° : ", "Atto n.: ") + funeralPreviewAct(f), WidgetIcon::label, accent}));
  p.badges.push_back(
      new RecordBadgePill({tr4("Zgon: ", "Death: ", "Décès : ", "Decesso: ") + funeralPreviewDate(f.deathDate), WidgetIcon::calendar, accent}));
  p.badges.push_back(
      new RecordBadgePill({tr4("Pogrzeb: ", "Funeral: ", "Funérailles : ", "Funerale: ") + funeralPreviewDate(registers::roleDate(FuneralKind::fields(), f)), WidgetIcon::calendar, accent}));
  if (f.isPublishedOnWeb) {
    RecordBadgePill::Params web{tr4("Opublikowano na WWW", "Published on the web site", "Publié sur le site", "Pubblicato sul sito"), WidgetIcon::eye, accent};
    web.tooltip = tr4("Akt zgonu jest widoczny na stronie parafii w nekrologach", "The death record is shown among the obituaries on the parish web site", "L'acte de décès figure dans les avis de décès du site de la paroisse", "L'atto di morte è visibile tra i necrologi del sito della parrocchia");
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
  const QString age = formatAge(f.birthDate, f.deathDate);
  p.sections.push_back(new RecordPreviewSection(
      tr4("Dane osoby zmarłej", "The deceased", "La personne décédée", "La persona defunta"), AppIcon::people, accent,
      rows(1, {{101, tr4("Imię i nazwisko", "Full name", "Nom complet", "Nome e cognome"), funeralPreviewName(f), true, true},
               {105, tr4("Data urodzenia (Wiek)", "Date of birth (age)", "Date de naissance (âge)", "Data di nascita (età)"),
                funeralPreviewDate(f.birthDate) + QStringLiteral(" (") + age + QLatin1Char(')')}})));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Liturgia pogrzebowa", "Funeral liturgy", "Liturgie des funérailles", "Liturgia funebre"), AppIcon::church, accent, rows(2)));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Cmentarz i miejsce pochówku", "Cemetery and place of burial", "Cimetière et lieu d'inhumation", "Cimitero e luogo di sepoltura"), AppIcon::menuBook, accent, rows(3)));
  const auto field = [](const QString &label, const std::optional<QString> &value) -> QWidget * {
    return new RecordPreviewField(label, value, WidgetIcon::label, false, false);
  };
  p.sections.push_back(new RecordPreviewSection(
      tr4("Publikacja internetowa i uwagi duszpasterskie", "Web publication and pastoral notes", "Publication en ligne et notes pastorales", "Pubblicazione online e note pastorali"), WidgetIcon::document, accent,
      {field(tr4("Strona WWW parafii", "Parish web site", "Site de la paroisse", "Sito della parrocchia"),
             f.isPublishedOnWeb ? tr4("Tak — opublikowano", "Yes — published", "Oui — publié", "Sì — pubblicato") : tr4("Nie — tylko kancelaria", "No — office only", "Non — secrétariat seulement", "No — solo segreteria")),
       field(tr4("Intencje online", "Online intentions", "Intentions en ligne", "Intenzioni online"),
             f.allowOnlineIntentions ? tr4("Włączone (aktywne)", "On (active)", "Activé", "Attivo") : tr4("Wyłączone", "Off", "Désactivé", "Disattivato")),
       new RecordPreviewNotes(f.notes, tr4("Notatki kancelaryjne i duszpasterskie", "Office and pastoral notes", "Notes du secrétariat et notes pastorales", "Note di segreteria e pastorali"), WidgetIcon::document)}));
  p.primaryLabel = tr4("Edytuj pogrzeb", "Edit the funeral", "Modifier les funérailles", "Modifica il funerale");
  p.primaryIcon = WidgetIcon::edit;
  // The edit request closes the preview; the opener then opens the form.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  p.history = std::make_pair(QStringLiteral("funerals"), f.id);
  *route = RecordPreviewModal::open(context, std::move(p));
  return awaitPreviewClosed(*route);
}

}  // namespace sarvel
