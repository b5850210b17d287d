#include "features/sacraments/baptisms/presentation/widgets/baptism_preview_dialog.h"

#include <QPointer>

#include "core/widgets/modal_route.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/registers/ui/register_preview.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/widgets/app_icons.h"
#include "core/widgets/record_preview_modal.h"
#include "core/widgets/record_preview_section.h"
#include "core/widgets/toolkit_dialog_kit.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "l10n/generated/app_localizations.h"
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
  p.syncNow = [c, id] { return RecordSyncBadge::sendWith(c->read(baptismSyncNowProvider), id); };
  p.onSynced = [c] {
    const auto current = c->read(currentParishProvider);
    if (current && !current->id.isEmpty())
      platform::state::detach(c->notifier(baptismNotifierProvider).getBaptisms(current->id));
  };
  p.syncedTooltip = tr4("Akt chrztu zsynchronizowany z bazą w chmurze", "Baptism record synchronised with the cloud database", "Acte de baptême synchronisé avec la base en ligne", "Atto di battesimo sincronizzato con il database online");
  p.localTooltip = tr4("Kliknij, aby natychmiast zsynchronizować ten akt chrztu z bazą w chmurze", "Click to synchronise this baptism record with the cloud database now", "Cliquez pour synchroniser cet acte de baptême avec la base en ligne", "Fai clic per sincronizzare subito questo atto di battesimo con il database online");
  p.successText = tr4("Akt chrztu został zsynchronizowany z bazą w chmurze.", "The baptism record was synchronised with the cloud database.", "L'acte de baptême a été synchronisé avec la base en ligne.", "L'atto di battesimo è stato sincronizzato con il database online.");
  p.failureText = tr4("Nie udało się zsynchronizować aktu chrztu. Sprawdź połączenie z siecią.", "The baptism record could not be synchronised. Check the network connection.", "L'acte de baptême n'a pas pu être synchronisé. Vérifiez la connexion.", "Impossibile sincronizzare l'atto di battesimo. Controlla la connessione.");
  p.errorText = tr4("Wystąpił błąd podczas synchronizacji aktu chrztu.", "An error occurred while synchronising the baptism record.", "Une erreur s'est produite lors de la synchronisation de l'acte de baptême.", "Errore durante la sincronizzazione dell'atto di battesimo.");
  return new RecordSyncBadge(container, std::move(p));
}

}  // namespace

QString BaptismPreviewDialog::formatParentsConnection(ParentsConnectionType value, const std::optional<QString> &other) {
  switch (value) {
    case ParentsConnectionType::catholicMarriage: return tr4("Małżeństwo kościelne (katolickie)", "Church (Catholic) marriage", "Mariage religieux (catholique)", "Matrimonio religioso (cattolico)");
    case ParentsConnectionType::nonCatholicMarriage: return tr4("Małżeństwo niekatolickie", "Non-Catholic marriage", "Mariage non catholique", "Matrimonio non cattolico");
    case ParentsConnectionType::noMarriage: return tr4("Związek niesakramentalny / brak ślubu", "Non-sacramental union / not married", "Union non sacramentelle / sans mariage", "Unione non sacramentale / non sposati");
    case ParentsConnectionType::married: return tr4("Małżeństwo cywilne", "Civil marriage", "Mariage civil", "Matrimonio civile");
    case ParentsConnectionType::other:
      if (other && !other->isEmpty()) return tr4("Inny: ", "Other: ", "Autre : ", "Altro: ") + *other;
      return tr4("Inny rodzaj związku", "Another kind of union", "Autre type d'union", "Altro tipo di unione");
  }
  return {};
}

QString BaptismPreviewDialog::title(const Baptism &b) {
  const QString name = previewJoin(b.baptizedFirstName(), b.baptizedLastName());
  return name.isEmpty() ? tr4("Akt Chrztu", "Baptism record", "Acte de baptême", "Atto di battesimo") : name;
}

QString BaptismPreviewDialog::subtitle(const Baptism &b) {
  return tr4("Akt chrztu nr ", "Baptism record no. ", "Acte de baptême n° ", "Atto di battesimo n. ") + b.baptismNumber() + tr4(" • Data: ", " • Date: ", " • Date : ", " • Data: ") + previewDate(b.baptismDate());
}

QString BaptismPreviewDialog::ageAndReligion(const std::optional<int> &age, const QString &religion) {
  QStringList parts;
  if (age) parts << QString::number(*age) + tr4(" lat", " years", " ans", " anni");
  if (!religion.isEmpty()) parts << religion;
  return parts.join(QStringLiteral(", "));
}

QString BaptismPreviewDialog::motherName(const Baptism &b) {
  QString name = previewJoin(b.mother().firstName(), b.mother().lastName());
  const auto &maiden = b.mother().maidenName();
  if (maiden && !maiden->trimmed().isEmpty()) name += tr4(" (z d. ", " (née ", " (née ", " (nata ") + maiden->trimmed() + QLatin1Char(')');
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
  p.badges.push_back(new RecordBadgePill({tr4("Akt nr: ", "Record no.: ", "Acte n° : ", "Atto n.: ") + b.baptismNumber(), WidgetIcon::label, accent}));
  p.badges.push_back(
      new RecordBadgePill({tr4("Chrzest: ", "Baptism: ", "Baptême : ", "Battesimo: ") + previewDate(b.baptismDate()), WidgetIcon::calendar, accent}));
  if (b.birthDate())
    p.badges.push_back(
        new RecordBadgePill({tr4("Urodzenie: ", "Birth: ", "Naissance : ", "Nascita: ") + previewDate(*b.birthDate()), WidgetIcon::calendar, accent}));
  p.badges.push_back(baptismPreviewSyncBadge(container, b));
  const auto field = [](const QString &label, const std::optional<QString> &value, bool copy = false,
                        bool bold = false) -> QWidget * {
    return new RecordPreviewField(label, value, WidgetIcon::label, copy, bold);
  };
  p.sections.push_back(new RecordPreviewSection(
      tr4("Dane osoby ochrzczonej", "The person baptised", "La personne baptisée", "La persona battezzata"), AppIcon::people, accent,
      {field(tr4("Imię i nazwisko", "Full name", "Nom complet", "Nome e cognome"), previewJoin(b.baptizedFirstName(), b.baptizedLastName()), true, true),
       field(tr4("Numer aktu chrztu", "Baptism record number", "Numéro de l'acte de baptême", "Numero dell'atto di battesimo"), b.baptismNumber(), true),
       field(tr4("Data chrztu", "Baptism date", "Date du baptême", "Data del battesimo"), previewDate(b.baptismDate())),
       field(tr4("Data urodzenia", "Date of birth", "Date de naissance", "Data di nascita"),
             b.birthDate() ? std::optional<QString>(previewDate(*b.birthDate())) : std::nullopt),
       field(tr4("Miejsce chrztu", "Place of baptism", "Lieu du baptême", "Luogo del battesimo"), b.birthPlace()),
       field(tr4("Akt urodzenia (USC)", "Birth certificate (civil registry)", "Acte de naissance (état civil)", "Atto di nascita (stato civile)"), b.birthCertificateNumber(), true),
       field(tr4("Szafarz sakramentu", "Minister of the sacrament", "Ministre du sacrement", "Ministro del sacramento"), ministerText(b)),
       field(tr4("Związek rodziców", "Parents' union", "Union des parents", "Unione dei genitori"), formatParentsConnection(b.parentsConnection(), b.parentsConnectionOther()))}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Rodzice dziecka", "Parents of the child", "Parents de l'enfant", "Genitori del bambino"), AppIcon::familyRestroom, accent,
      {field(tr4("Ojciec — Imię i nazwisko", "Father — full name", "Père — nom complet", "Padre — nome e cognome"), previewJoin(b.father().firstName(), b.father().lastName()), true),
       field(tr4("Ojciec — Wiek / Wyznanie", "Father — age / religion", "Père — âge / religion", "Padre — età / religione"), ageAndReligion(b.father().age(), b.father().religion())),
       field(tr4("Ojciec — Adres zamieszkania", "Father — address", "Père — adresse", "Padre — indirizzo"), b.father().address()),
       field(tr4("Matka — Imię i nazwisko", "Mother — full name", "Mère — nom complet", "Madre — nome e cognome"), motherName(b), true),
       field(tr4("Matka — Wiek / Wyznanie", "Mother — age / religion", "Mère — âge / religion", "Madre — età / religione"), ageAndReligion(b.mother().age(), b.mother().religion())),
       field(tr4("Matka — Adres zamieszkania", "Mother — address", "Mère — adresse", "Madre — indirizzo"),
             b.isMotherAddressSameAsFather() ? tr4("Taki sam jak ojca", "The same as the father's", "Identique à celle du père", "Uguale a quello del padre") : b.mother().address())}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Rodzice chrzestni", "Godparents", "Parrain et marraine", "Padrini"), AppIcon::people, accent,
      {field(tr4("Ojciec chrzestny", "Godfather", "Parrain", "Padrino"), previewJoin(b.godfather().firstName(), b.godfather().lastName()), true),
       field(tr4("Ojciec chrzestny — Parafia / Adres", "Godfather — parish / address", "Parrain — paroisse / adresse", "Padrino — parrocchia / indirizzo"), b.godfather().address()),
       field(tr4("Matka chrzestna", "Godmother", "Marraine", "Madrina"), previewJoin(b.godmother().firstName(), b.godmother().lastName()), true),
       field(tr4("Matka chrzestna — Parafia / Adres", "Godmother — parish / address", "Marraine — paroisse / adresse", "Madrina — parrocchia / indirizzo"), b.godmother().address())}));
  p.sections.push_back(new RecordPreviewSection(
      tr4("Wpisy proboszcza i uwagi kancelaryjne", "Parish priest's entries and office notes", "Mentions du curé et notes du secrétariat", "Annotazioni del parroco e note di segreteria"), AppIcon::menuBook, accent,
      {new RecordPreviewNotes(b.priestEntries(),
                              tr4("Wpisy proboszcza / Adnotacje kanoniczne (bierzmowanie, ślub)", "Parish priest's entries / canonical annotations (confirmation, marriage)", "Mentions du curé / annotations canoniques (confirmation, mariage)", "Annotazioni del parroco / canoniche (cresima, matrimonio)"),
                              AppIcon::menuBook),
       new RecordPreviewNotes(b.notes(), tr4("Dodatkowe uwagi kancelaryjne", "Further office notes", "Autres notes du secrétariat", "Altre note di segreteria"), WidgetIcon::document)},
      1));
  p.primaryLabel = tr4("Edytuj chrzest", "Edit the baptism", "Modifier le baptême", "Modifica il battesimo");
  p.primaryIcon = WidgetIcon::edit;
  // The edit request closes the preview; the opener then opens the form.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  p.onPrimary = [route, onEdit = std::move(onEdit)] {
    if (onEdit) onEdit();
    if (*route) (*route)->pop();
  };
  p.history = std::make_pair(QStringLiteral("baptisms"), b.id());
  *route = RecordPreviewModal::open(context, std::move(p));
  return awaitPreviewClosed(*route);
}

}  // namespace sarvel
