#include "features/sacraments/marriages/presentation/widgets/marriage_preview_dialog.h"

#include <QPointer>

#include "core/widgets/modal_route.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/registers/ui/register_preview.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/widgets/app_icons.h"
#include "core/widgets/record_preview_modal.h"
#include "core/widgets/record_preview_section.h"
#include "core/widgets/toolkit_dialog_kit.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

QString marriagePreviewDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
QString marriagePreviewJoin(const QString &a, const QString &b) { return (a + QLatin1Char(' ') + b).trimmed(); }
std::optional<QString> marriagePreviewDate(const std::optional<QDateTime> &d) {
  return d ? std::optional<QString>(marriagePreviewDate(*d)) : std::nullopt;
}

RecordSyncBadge *marriagePreviewSyncBadge(platform::state::ProviderContainer &container, const Marriage &m) {
  RecordSyncBadge::Params p;
  const QString id = m.id;
  p.ownSynced = m.isSynced;
  p.listSynced = [id](platform::state::WidgetRef &ref) -> std::optional<bool> {
    const MarriageState state = ref.watch(marriageNotifierProvider);
    for (const auto &row : state.rows())
      if (row.marriage.id == id) return row.marriage.isSynced;
    return std::nullopt;
  };
  auto *c = &container;
  p.syncNow = [c, id] { return RecordSyncBadge::sendWith(c->read(marriageSyncNowProvider), id); };
  p.onSynced = [c] { platform::state::detach(c->notifier(marriageNotifierProvider).reload()); };
  p.syncedTooltip = tr4("Akt małżeństwa zsynchronizowany z bazą w chmurze", "Marriage record synchronised with the cloud database", "Acte de mariage synchronisé avec la base en ligne", "Atto di matrimonio sincronizzato con il database online");
  p.localTooltip = tr4("Kliknij, aby natychmiast zsynchronizować ten akt z bazą w chmurze", "Click to synchronise this record with the cloud database now", "Cliquez pour synchroniser cet acte avec la base en ligne", "Fai clic per sincronizzare subito questo atto con il database online");
  p.successText = tr4("Akt małżeństwa został zsynchronizowany z bazą w chmurze.", "The marriage record was synchronised with the cloud database.", "L'acte de mariage a été synchronisé avec la base en ligne.", "L'atto di matrimonio è stato sincronizzato con il database online.");
  p.failureText = tr4("Nie udało się zsynchronizować aktu małżeństwa. Sprawdź połączenie z siecią.", "The marriage record could not be synchronised. Check the network connection.", "L'acte de mariage n'a pas pu être synchronisé. Vérifiez la connexion.", "Impossibile sincronizzare l'atto di matrimonio. Controlla la connessione.");
  p.errorText = tr4("Wystąpił błąd podczas synchronizacji aktu małżeństwa.", "An error occurred while synchronising the marriage record.", "Une erreur s'est produite lors de la synchronisation de l'acte de mariage.", "Errore durante la sincronizzazione dell'atto di matrimonio.");
  return new RecordSyncBadge(container, std::move(p));
}

}  // namespace

QString MarriagePreviewDialog::title(const Marriage &m) {
  const QString husband = marriagePreviewJoin(m.husbandFirstName, m.husbandLastName);
  const QString wife = marriagePreviewJoin(m.wifeFirstName, m.wifeLastName);
  if (husband.isEmpty() && wife.isEmpty()) return tr4("Akt Małżeństwa", "Marriage record", "Acte de mariage", "Atto di matrimonio");
  return husband + tr4(" i ", " and ", " et ", " e ") + wife;
}

QString MarriagePreviewDialog::subtitle(const Marriage &m) {
  return tr4("Akt małżeństwa nr ", "Marriage record no. ", "Acte de mariage n° ", "Atto di matrimonio n. ") + m.certificateNumber + tr4(" • Data ślubu: ", " • Wedding date: ", " • Date du mariage : ", " • Data del matrimonio: ") +
         marriagePreviewDate(m.marriageDate);
}

QString MarriagePreviewDialog::bannsText(const Marriage &m) {
  if (!m.bannsPublishedDates || m.bannsPublishedDates->isEmpty())
    return tr4("Brak odnotowanych dat zapowiedzi", "No banns dates recorded", "Aucune date de publication des bans", "Nessuna data delle pubblicazioni");
  QStringList days;
  for (const auto &d : *m.bannsPublishedDates) days << marriagePreviewDate(d);
  return days.join(QStringLiteral("; "));
}

QCoro::Task<> MarriagePreviewDialog::withSpouses(QWidget *context, platform::state::ProviderContainer &container,
                                                 MarriageWithSpouses row, std::function<void()> onEdit) {
  auto showing = show(context, container, row.marriage, std::move(onEdit));
  co_await showing;
}

QCoro::Task<> MarriagePreviewDialog::show(QWidget *context, platform::state::ProviderContainer &container, Marriage m,
                                          std::function<void()> onEdit) {
  const QColor accent = recordPreviewAccent();
  RecordPreviewModal::Params p;
  p.title = title(m);
  p.subtitle = subtitle(m);
  p.icon = AppIcon::favoriteBorder;
  p.accent = accent;
  p.badges.push_back(new RecordBadgePill({tr4("Akt nr: ", "Record no.: ", "Acte n° : ", "Atto n.: ") + m.certificateNumber, WidgetIcon::label, accent}));
  p.badges.push_back(
      new RecordBadgePill({tr4("Ślub: ", "Marriage: ", "Mariage : ", "Matrimonio: ") + marriagePreviewDate(m.marriageDate), WidgetIcon::calendar, accent}));
  if (m.marriagePlace && !m.marriagePlace->trimmed().isEmpty())
    p.badges.push_back(new RecordBadgePill({m.marriagePlace->trimmed(), AppIcon::church, accent}));
  p.badges.push_back(marriagePreviewSyncBadge(container, m));
  const auto field = [](const QString &label, const std::optional<QString> &value, bool copy = false,
                        bool bold = false) -> QWidget * {
    return new RecordPreviewField(label, value, WidgetIcon::label, copy, bold);
  };
  p.sections.push_back(new RecordPreviewSection(
      tr4("Dane sakramentu małżeństwa", "The sacrament of marriage", "Le sacrement du mariage", "Il sacramento del matrimonio"), AppIcon::church, accent,
      {field(tr4("Numer aktu małżeństwa", "Marriage record number", "Numéro de l'acte de mariage", "Numero dell'atto di matrimonio"), m.certificateNumber, true),
       field(tr4("Data ślubu", "Wedding date", "Date du mariage", "Data del matrimonio"), marriagePreviewDate(m.marriageDate)),
       field(tr4("Miejsce zawarcia małżeństwa", "Place of the marriage", "Lieu du mariage", "Luogo del matrimonio"), m.marriagePlace),
       field(tr4("Szafarz sakramentu (Kapłan)", "Minister of the sacrament (priest)", "Ministre du sacrement (prêtre)", "Ministro del sacramento (sacerdote)"), m.priestPerforming, true)}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Oblubieniec (Mąż)", "Groom (husband)", "Époux", "Sposo (marito)"), AppIcon::people, accent,
      {field(tr4("Imię i nazwisko", "Full name", "Nom complet", "Nome e cognome"), marriagePreviewJoin(m.husbandFirstName, m.husbandLastName), true, true),
       field(tr4("Wyznanie", "Religion", "Religion", "Religione"), m.husbandReligion),
       field(tr4("Data urodzenia", "Date of birth", "Date de naissance", "Data di nascita"), marriagePreviewDate(m.husbandBirthDate)),
       field(tr4("Miejsce urodzenia", "Place of birth", "Lieu de naissance", "Luogo di nascita"), m.husbandBirthPlace)}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Oblubienica (Żona)", "Bride (wife)", "Épouse", "Sposa (moglie)"), AppIcon::people, accent,
      {field(tr4("Imię i nazwisko", "Full name", "Nom complet", "Nome e cognome"), marriagePreviewJoin(m.wifeFirstName, m.wifeLastName), true, true),
       field(tr4("Wyznanie", "Religion", "Religion", "Religione"), m.wifeReligion),
       field(tr4("Data urodzenia", "Date of birth", "Date de naissance", "Data di nascita"), marriagePreviewDate(m.wifeBirthDate)),
       field(tr4("Miejsce urodzenia", "Place of birth", "Lieu de naissance", "Luogo di nascita"), m.wifeBirthPlace)}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Świadkowie ślubu", "Wedding witnesses", "Témoins du mariage", "Testimoni del matrimonio"), AppIcon::familyRestroom, accent,
      {field(tr4("Świadek męża", "Husband's witness", "Témoin de l'époux", "Testimone dello sposo"), m.husbandWitnessName, true),
       field(tr4("Świadek żony", "Wife's witness", "Témoin de l'épouse", "Testimone della sposa"), m.wifeWitnessName, true)}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Zapowiedzi przedślubne i adnotacje kanoniczne", "Banns and canonical annotations", "Bans et annotations canoniques", "Pubblicazioni e annotazioni canoniche"), AppIcon::menuBook, accent,
      {field(tr4("Daty ogłoszenia zapowiedzi przedślubnych", "Dates the banns were published", "Dates de publication des bans", "Date delle pubblicazioni matrimoniali"), bannsText(m)),
       new RecordPreviewNotes(m.notes, tr4("Adnotacje metrykalne, dyspensy i licencje", "Register annotations, dispensations and licences", "Annotations, dispenses et licences", "Annotazioni, dispense e licenze"), WidgetIcon::document)},
      1));
  p.primaryLabel = tr4("Edytuj małżeństwo", "Edit the marriage", "Modifier le mariage", "Modifica il matrimonio");
  p.primaryIcon = WidgetIcon::edit;
  // The edit request closes the preview; the opener then opens the dialog.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  p.history = std::make_pair(QStringLiteral("marriages"), m.id);
  *route = RecordPreviewModal::open(context, std::move(p));
  return awaitPreviewClosed(*route);
}

}  // namespace sarvel
