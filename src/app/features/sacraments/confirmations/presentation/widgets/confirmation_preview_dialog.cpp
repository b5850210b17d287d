#include "features/sacraments/confirmations/presentation/widgets/confirmation_preview_dialog.h"

#include <QPointer>

#include "core/widgets/modal_route.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/registers/ui/register_preview.h"
#include "core/widgets/app_icons.h"
#include "core/widgets/record_preview_modal.h"
#include "core/widgets/record_preview_section.h"
#include "core/widgets/toolkit_dialog_kit.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "l10n/generated/app_localizations.h"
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
  p.syncNow = [c, id] { return RecordSyncBadge::sendWith(c->read(confirmationSyncNowProvider), id); };
  p.onSynced = [c] { platform::state::detach(c->notifier(confirmationNotifierProvider).reload()); };
  p.syncedTooltip = tr4("Akt bierzmowania zsynchronizowany z bazą w chmurze", "Confirmation record synchronised with the cloud database", "Acte de confirmation synchronisé avec la base en ligne", "Atto di cresima sincronizzato con il database online");
  p.localTooltip = tr4("Kliknij, aby natychmiast zsynchronizować ten akt bierzmowania z bazą w chmurze", "Click to synchronise this confirmation record with the cloud database now", "Cliquez pour synchroniser cet acte de confirmation avec la base en ligne", "Fai clic per sincronizzare subito questo atto di cresima con il database online");
  p.successText = tr4("Akt bierzmowania został zsynchronizowany z bazą w chmurze.", "The confirmation record was synchronised with the cloud database.", "L'acte de confirmation a été synchronisé avec la base en ligne.", "L'atto di cresima è stato sincronizzato con il database online.");
  p.failureText = tr4("Nie udało się zsynchronizować aktu bierzmowania. Sprawdź połączenie z siecią.", "The confirmation record could not be synchronised. Check the network connection.", "L'acte de confirmation n'a pas pu être synchronisé. Vérifiez la connexion.", "Impossibile sincronizzare l'atto di cresima. Controlla la connessione.");
  p.errorText = tr4("Wystąpił błąd podczas synchronizacji aktu bierzmowania.", "An error occurred while synchronising the confirmation record.", "Une erreur s'est produite lors de la synchronisation de l'acte de confirmation.", "Errore durante la sincronizzazione dell'atto di cresima.");
  return new RecordSyncBadge(container, std::move(p));
}

}  // namespace

QString ConfirmationPreviewDialog::title(const Confirmation &e) {
  const QString name = confirmationPreviewName(e);
  return name.isEmpty() ? tr4("Akt Bierzmowania", "Confirmation record", "Acte de confirmation", "Atto di cresima") : name;
}

QString ConfirmationPreviewDialog::subtitle(const Confirmation &e) {
  return tr4("Świadectwo bierzmowania nr ", "Confirmation certificate no. ", "Certificat de confirmation n° ", "Certificato di cresima n. ") + e.certificateNumber + tr4(" • Data: ", " • Date: ", " • Date : ", " • Data: ") +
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
  p.badges.push_back(new RecordBadgePill({tr4("Akt nr: ", "Record no.: ", "Acte n° : ", "Atto n.: ") + e.certificateNumber, WidgetIcon::label, accent}));
  p.badges.push_back(new RecordBadgePill({tr4("Bierzmowanie: ", "Confirmation: ", "Confirmation : ", "Cresima: ") + date, WidgetIcon::calendar, accent}));
  if (!patron.isEmpty())
    p.badges.push_back(new RecordBadgePill({tr4("Patron: ", "Patron: ", "Patron : ", "Patrono: ") + patron, WidgetIcon::shield, accent}));
  p.badges.push_back(confirmationPreviewSyncBadge(container, e));
  const auto field = [](const QString &label, const std::optional<QString> &value, UiIcon icon, bool copy = false,
                        bool bold = false) -> QWidget * {
    return new RecordPreviewField(label, value, icon, copy, bold);
  };
  p.sections.push_back(new RecordPreviewSection(
      tr4("Dane osoby bierzmowanej", "The person confirmed", "La personne confirmée", "La persona cresimata"), AppIcon::people, accent,
      {field(tr4("Imię i nazwisko", "Full name", "Nom complet", "Nome e cognome"), confirmationPreviewName(e), WidgetIcon::account, true, true),
       field(tr4("Wybrane imię (Patron)", "Chosen name (patron)", "Nom choisi (patron)", "Nome scelto (patrono)"), e.confirmationName, WidgetIcon::shield, false, true),
       field(tr4("Data bierzmowania", "Confirmation date", "Date de la confirmation", "Data della cresima"), date, WidgetIcon::calendar),
       field(tr4("Miejsce bierzmowania", "Place of confirmation", "Lieu de la confirmation", "Luogo della cresima"), e.placeOfConfirmation, AppIcon::church),
       field(tr4("Data urodzenia", "Date of birth", "Date de naissance", "Data di nascita"),
             e.birthDate ? std::optional<QString>(confirmationPreviewDate(*e.birthDate)) : std::nullopt,
             WidgetIcon::calendar),
       field(tr4("Miejsce urodzenia", "Place of birth", "Lieu de naissance", "Luogo di nascita"), e.birthPlace, AppIcon::church),
       field(tr4("Numer aktu / świadectwa", "Record / certificate number", "Numéro d'acte / de certificat", "Numero dell'atto / del certificato"), e.certificateNumber, WidgetIcon::label, true)}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Świadek i Biskup udzielający", "Sponsor and confirming bishop", "Parrain et évêque célébrant", "Padrino e vescovo celebrante"), AppIcon::people, accent,
      {field(tr4("Świadek bierzmowania", "Confirmation sponsor", "Parrain de confirmation", "Padrino della cresima"), e.witness, WidgetIcon::account, true),
       field(tr4("Parafia pochodzenia świadka", "Sponsor's home parish", "Paroisse d'origine du parrain", "Parrocchia di provenienza del padrino"), e.witnessOriginParish, AppIcon::church),
       field(tr4("Biskup udzielający", "Confirming bishop", "Évêque célébrant", "Vescovo celebrante"), e.givenBy, WidgetIcon::account, true)}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Rejestracja w księdze metrykalnej", "Entry in the parish register", "Inscription au registre paroissial", "Registrazione nel registro parrocchiale"), AppIcon::menuBook, accent,
      {field(tr4("Numer księgi", "Book number", "Numéro du registre", "Numero del registro"), e.bookNumber, AppIcon::menuBook),
       field(tr4("Strona w księdze", "Page in the book", "Page du registre", "Pagina del registro"), e.pageNumber, WidgetIcon::document),
       field(tr4("Pozycja / Nr wpisu w księdze", "Entry / entry number in the book", "Rang / numéro dans le registre", "Posizione / numero nel registro"), e.entryNumberInBook, WidgetIcon::label)}));
  // A blank note shows the register's "no remarks" line.
  p.sections.push_back(new RecordPreviewSection(
      tr4("Uwagi i adnotacje kancelaryjne", "Office notes and annotations", "Notes et annotations du secrétariat", "Note e annotazioni di segreteria"), WidgetIcon::document, accent,
      {new RecordPreviewNotes(e.notes, tr4("Adnotacje metrykalne i uwagi", "Register annotations and notes", "Annotations du registre et remarques", "Annotazioni del registro e note"), WidgetIcon::document)}, 1));
  p.primaryLabel = tr4("Edytuj bierzmowanie", "Edit the confirmation", "Modifier la confirmation", "Modifica la cresima");
  p.primaryIcon = WidgetIcon::edit;
  auto route = std::make_shared<QPointer<ModalRoute>>();
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  p.history = std::make_pair(QStringLiteral("confirmations"), e.id);
  *route = RecordPreviewModal::open(context, std::move(p));
  return awaitPreviewClosed(*route);
}

}  // namespace sarvel
