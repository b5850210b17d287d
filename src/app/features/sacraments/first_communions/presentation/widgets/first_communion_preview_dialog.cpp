#include "features/sacraments/first_communions/presentation/widgets/first_communion_preview_dialog.h"

#include <QPointer>

#include "core/widgets/ihs_icon.h"
#include "core/widgets/modal_route.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/registers/ui/register_preview.h"
#include "core/theme/toolkit_metrics.h"
#include "core/widgets/app_icons.h"
#include "core/widgets/record_preview_modal.h"
#include "core/widgets/record_preview_section.h"
#include "core/widgets/toolkit_dialog_kit.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

QString firstCommunionPreviewDate(const QDateTime &d) {
  return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

std::optional<QString> firstCommunionPreviewDate(const std::optional<QDateTime> &d) {
  if (!d) return std::nullopt;
  return firstCommunionPreviewDate(*d);
}

QString firstCommunionTrimmed(const std::optional<QString> &s) { return s ? s->trimmed() : QString(); }

RecordSyncBadge *firstCommunionPreviewSyncBadge(platform::state::ProviderContainer &container, const FirstCommunion &e) {
  RecordSyncBadge::Params p;
  const QString id = e.id;
  p.ownSynced = e.isSynced;
  p.listSynced = [id](platform::state::WidgetRef &ref) -> std::optional<bool> {
    const FirstCommunionState state = ref.watch(firstCommunionNotifierProvider);
    for (const auto &row : state.rows())
      if (row.id == id) return row.isSynced;
    return std::nullopt;
  };
  auto *c = &container;
  p.syncNow = [c, id] { return RecordSyncBadge::sendWith(c->read(firstCommunionSyncNowProvider), id); };
  p.onSynced = [c] { platform::state::detach(c->notifier(firstCommunionNotifierProvider).reload()); };
  p.syncedTooltip = tr4("Akt I Komunii Świętej zsynchronizowany z bazą w chmurze", "First Communion record synchronised with the cloud database", "Acte de première communion synchronisé avec la base en ligne", "Atto di prima comunione sincronizzato con il database online");
  p.localTooltip = tr4("Kliknij, aby natychmiast zsynchronizować ten akt z bazą w chmurze", "Click to synchronise this record with the cloud database now", "Cliquez pour synchroniser cet acte avec la base en ligne", "Fai clic per sincronizzare subito questo atto con il database online");
  p.successText = tr4("Akt I Komunii Świętej został zsynchronizowany z bazą w chmurze.", "The First Communion record was synchronised with the cloud database.", "L'acte de première communion a été synchronisé avec la base en ligne.", "L'atto di prima comunione è stato sincronizzato con il database online.");
  p.failureText = tr4("Nie udało się zsynchronizować aktu I Komunii. Sprawdź połączenie z siecią.", "The First Communion record could not be synchronised. Check the network connection.", "L'acte de première communion n'a pas pu être synchronisé. Vérifiez la connexion.", "Impossibile sincronizzare l'atto di prima comunione. Controlla la connessione.");
  p.errorText = tr4("Wystąpił błąd podczas synchronizacji aktu I Komunii.", "An error occurred while synchronising the First Communion record.", "Une erreur s'est produite lors de la synchronisation de l'acte de première communion.", "Errore durante la sincronizzazione dell'atto di prima comunione.");
  return new RecordSyncBadge(container, std::move(p));
}

}  // namespace

QString FirstCommunionPreviewDialog::title(const FirstCommunion &e) {
  const QString name = e.fullName();
  return name.isEmpty() ? tr4("Akt I Komunii Świętej", "First Communion record", "Acte de première communion", "Atto di prima comunione") : name;
}

QString FirstCommunionPreviewDialog::subtitle(const FirstCommunion &e) {
  return tr4("Zaświadczenie I Komunii Świętej nr ", "First Communion certificate no. ", "Attestation de première communion n° ", "Attestato di prima comunione n. ") + e.certificateNumber + tr4(" • Data: ", " • Date: ", " • Date : ", " • Data: ") +
         firstCommunionPreviewDate(e.communionDate);
}

QString FirstCommunionPreviewDialog::schoolBadge(const FirstCommunion &e) {
  const QString school = firstCommunionTrimmed(e.schoolName);
  if (school.isEmpty()) return {};
  const QString cls = firstCommunionTrimmed(e.className);
  return cls.isEmpty() ? school : school + tr4(" (kl. ", " (class ", " (classe ", " (classe ") + cls + QLatin1Char(')');
}

QString FirstCommunionPreviewDialog::schoolAndClass(const FirstCommunion &e) {
  const QString school = firstCommunionTrimmed(e.schoolName);
  if (school.isEmpty()) return {};
  const QString cls = firstCommunionTrimmed(e.className);
  return cls.isEmpty() ? school : school + tr4(", kl. ", ", class ", ", classe ", ", classe ") + cls;
}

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
      new RecordBadgePill({tr4("Zaświadczenie nr: ", "Certificate no.: ", "Attestation n° : ", "Attestato n.: ") + e.certificateNumber, WidgetIcon::label, accent}));
  p.badges.push_back(new RecordBadgePill({tr4("I Komunia: ", "First Communion: ", "Première communion : ", "Prima comunione: ") + date, WidgetIcon::calendar, accent}));
  if (const QString school = schoolBadge(e); !school.isEmpty())
    p.badges.push_back(new RecordBadgePill({school, AppIcon::menuBook, accent}));
  p.badges.push_back(firstCommunionPreviewSyncBadge(container, e));
  const auto field = [](const QString &label, const std::optional<QString> &value, UiIcon icon, bool copy = false,
                        bool bold = false) -> QWidget * {
    return new RecordPreviewField(label, value, icon, copy, bold);
  };
  p.sections.push_back(new RecordPreviewSection(
      tr4("Dane dziecka", "The child", "L'enfant", "Il bambino"), AppIcon::people, accent,
      {field(tr4("Imię i nazwisko", "Full name", "Nom complet", "Nome e cognome"), e.fullName(), WidgetIcon::account, true, true),
       field(tr4("Data I Komunii Świętej", "First Communion date", "Date de la première communion", "Data della prima comunione"), date, WidgetIcon::calendar),
       field(tr4("Miejsce uroczystości", "Place of the celebration", "Lieu de la célébration", "Luogo della celebrazione"), e.placeOfCommunion, AppIcon::church),
       field(tr4("Data urodzenia", "Date of birth", "Date de naissance", "Data di nascita"), firstCommunionPreviewDate(e.birthDate), WidgetIcon::calendar),
       field(tr4("Miejsce urodzenia", "Place of birth", "Lieu de naissance", "Luogo di nascita"), e.birthPlace, AppIcon::church),
       field(tr4("Szkoła i klasa", "School and class", "École et classe", "Scuola e classe"), schoolAndClass(e), AppIcon::menuBook),
       field(tr4("Szafarz / Celebrans", "Minister / celebrant", "Ministre / célébrant", "Ministro / celebrante"), e.celebrantName, WidgetIcon::account)}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Rodzice dziecka", "Parents of the child", "Parents de l'enfant", "Genitori del bambino"), AppIcon::familyRestroom, accent,
      {field(tr4("Ojciec", "Father", "Père", "Padre"), e.fatherName, WidgetIcon::account, true),
       field(tr4("Matka", "Mother", "Mère", "Madre"), e.motherName, WidgetIcon::account, true),
       field(tr4("Nazwisko panieńskie matki", "Mother's maiden name", "Nom de jeune fille de la mère", "Cognome da nubile della madre"), e.motherMaidenName, WidgetIcon::account)}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Weryfikacja Chrztu Świętego", "Verification of baptism", "Vérification du baptême", "Verifica del battesimo"), AppIcon::waterDrop, accent,
      {field(tr4("Data Chrztu", "Baptism date", "Date du baptême", "Data del battesimo"), firstCommunionPreviewDate(e.baptismDate), WidgetIcon::calendar),
       field(tr4("Parafia Chrztu", "Parish of baptism", "Paroisse du baptême", "Parrocchia del battesimo"), e.baptismParish, AppIcon::church, true),
       field(tr4("Numer aktu chrztu", "Baptism record number", "Numéro de l'acte de baptême", "Numero dell'atto di battesimo"), e.baptismActNumber, WidgetIcon::label)}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Rejestracja w księdze metrykalnej", "Entry in the parish register", "Inscription au registre paroissial", "Registrazione nel registro parrocchiale"), AppIcon::menuBook, accent,
      {field(tr4("Numer księgi", "Book number", "Numéro du registre", "Numero del registro"), e.bookNumber, AppIcon::menuBook),
       field(tr4("Strona w księdze", "Page in the book", "Page du registre", "Pagina del registro"), e.pageNumber, WidgetIcon::document),
       field(tr4("Pozycja / Nr wpisu", "Entry / entry number", "Rang / numéro d'inscription", "Posizione / numero"), e.entryNumberInBook, WidgetIcon::label)}));
  // Blank notes leave the section out altogether.
  if (!firstCommunionTrimmed(e.notes).isEmpty())
    p.sections.push_back(new RecordPreviewSection(
        tr4("Uwagi i adnotacje", "Notes and annotations", "Notes et annotations", "Note e annotazioni"), WidgetIcon::document, accent,
        {new RecordPreviewNotes(e.notes, tr4("Adnotacje metrykalne i uwagi", "Register annotations and notes", "Annotations du registre et remarques", "Annotazioni del registro e note"), WidgetIcon::document)}, 1));
  p.primaryLabel = tr4("Edytuj wpis", "Edit the entry", "Modifier l'acte", "Modifica l'atto");
  p.primaryIcon = WidgetIcon::edit;
  auto route = std::make_shared<QPointer<ModalRoute>>();
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  // Only an opener that can print gives the memento button.
  if (onPrint) {
    p.printLabel = tr4("Pamiątka / Zaświadczenie", "Keepsake / certificate", "Souvenir / attestation", "Ricordo / attestato");
    p.onPrint = [route, onPrint = std::move(onPrint)] {
      if (*route) (*route)->pop();
      onPrint();
    };
  }
  *route = RecordPreviewModal::open(context, std::move(p));
  return awaitPreviewClosed(*route);
}

}  // namespace sarvel
