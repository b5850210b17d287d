#include "features/printouts/presentation/dialogs/select_record_dialogs.h"

#include <QLocale>
#include <memory>

#include "core/widgets/app_dialog.h"
#include "core/widgets/modal_route.h"
#include "core/utils/ui_language.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"

namespace sarvel {

namespace {

QString pickerDate(const QDateTime &at) { return at.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")); }

UiLang pickerLang(const QString &language) { return byLanguageCode(language.toLower()); }

QString pickerInterfaceLanguage() { return languageCodeOf(QLocale()); }

// Opens the picker of one register: its rows come from the watched provider
// of all its records; a tap gives the tapped record, mapped by `result`.
template <typename Item, typename Result, typename Provider>
QCoro::Task<std::optional<Result>> showRecordPicker(QWidget *context, platform::state::ProviderContainer &container,
                                                    const Provider &provider, RecordPickerTexts texts,
                                                    std::function<RecordPickerRow(const Item &)> rowOf,
                                                    std::function<Result(const Item &)> result) {
  platform::state::ProviderContainer *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c, &provider, texts, rowOf, result](ModalRoute *route) -> QWidget * {
    // The records the rows were made of, for the tap to hand back.
    auto shown = std::make_shared<std::vector<Item>>();
    RecordPickerView::Source source = [&provider, shown, rowOf](platform::state::WidgetRef &ref) {
      const auto value = ref.watch(provider);
      RecordPickerSnapshot s;
      if (value.hasError()) {
        s.error = value.errorText();
        return s;
      }
      if (!value.hasValue()) {
        s.loading = true;
        return s;
      }
      *shown = *value.valueOrNull();
      s.rows.reserve(shown->size());
      for (const Item &item : *shown) s.rows.push_back(rowOf(item));
      return s;
    };
    auto choose = [route, shown, result](int index) {
      if (index >= 0 && index < int(shown->size())) route->pop(result((*shown)[std::size_t(index)]));
    };
    auto close = [route] { route->pop(); };
    return new RecordPickerView(*c, texts, std::move(source), std::move(choose), std::move(close));
  };
  return showPremiumDialog<Result>(context, builder);
}

}  // namespace

// --- baptisms ---

RecordPickerTexts SelectBaptismDialog::texts() {
  RecordPickerTexts t;
  t.title = QStringLiteral("Wybierz chrzest");
  t.subtitle = QStringLiteral("Wybierz akt chrztu z księgi parafialnej do wygenerowania dokumentu");
  t.closeTooltip = QStringLiteral("Zamknij");
  t.searchHint = QStringLiteral("Szukaj po imieniu, nazwisku lub numerze aktu...");
  t.noMatchTitle = QStringLiteral("Nie znaleziono pasujących aktów chrztu");
  t.noMatchHint = QStringLiteral("Spróbuj zmienić zapytanie wyszukiwania");
  t.emptyTitle = QStringLiteral("Brak aktów chrztu w księdze");
  t.emptyHint = QStringLiteral("Wprowadź nowy akt chrztu w module Chrztów");
  t.headerIcon = AppIcon::waterDrop;
  t.rowIcon = WidgetIcon::account;
  return t;
}

RecordPickerRow SelectBaptismDialog::row(const Baptism &b) {
  RecordPickerRow r;
  const QString name = b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName();
  r.key = b.id();
  r.firstLine = name;
  if (!b.baptismNumber().isEmpty()) r.badge = QStringLiteral("Akt nr ") + b.baptismNumber();
  r.secondLine = QStringLiteral("Data chrztu: ") + pickerDate(b.baptismDate()) + QStringLiteral(" • ") +
                 QStringLiteral("Rodzice: ") + b.father().firstName() + QStringLiteral(" i ") + b.mother().firstName();
  r.searchKeys = {name, b.baptismNumber()};
  return r;
}

QCoro::Task<std::optional<Baptism>> SelectBaptismDialog::show(QWidget *context,
                                                              platform::state::ProviderContainer &container) {
  std::function<RecordPickerRow(const Baptism &)> rowOf = [](const Baptism &b) { return row(b); };
  std::function<Baptism(const Baptism &)> same = [](const Baptism &b) { return b; };
  return showRecordPicker<Baptism, Baptism>(context, container, allBaptismsProvider, texts(), rowOf, same);
}

// --- confirmations ---

RecordPickerTexts SelectConfirmationDialog::texts(const QString &language) {
  const UiLang l = pickerLang(language);
  RecordPickerTexts t;
  t.title = tr4(l, "Wybierz bierzmowanie", "Select Confirmation", "Seleziona Cresima", "Sélectionner la confirmation");
  t.subtitle = tr4(l, "Wybierz akt bierzmowania do wygenerowania zaświadczenia lub świadectwa",
                   "Select confirmation record to generate certificate",
                   "Seleziona l'atto di cresima per generare il certificato",
                   "Sélectionnez l'acte de confirmation pour générer le certificat");
  t.closeTooltip = tr4(l, "Zamknij", "Close", "Chiudi", "Fermer");
  t.searchHint = tr4(l, "Szukaj po imieniu, nazwisku lub numerze aktu...",
                     "Search by first name, last name or record number...", "Cerca per nome, cognome o numero atto...",
                     "Rechercher par prénom, nom ou numéro d'acte...");
  t.noMatchTitle = tr4(l, "Nie znaleziono pasujących bierzmowań", "No matching confirmation records found",
                       "Nessun atto di cresima corrispondente trovato", "Aucun acte de confirmation correspondant trouvé");
  t.noMatchHint = tr4(l, "Spróbuj zmienić zapytanie wyszukiwania", "Try changing your search query",
                      "Prova a modificare la ricerca", "Essayez de modifier votre recherche");
  t.emptyTitle = tr4(l, "Brak bierzmowań w księdze", "No confirmation records in registry",
                     "Nessun atto di cresima nel registro", "Aucun acte de confirmation dans le registre");
  t.emptyHint = tr4(l, "Wprowadź nowy akt bierzmowania w module Bierzmowań",
                    "Enter a new confirmation record in Confirmation module", "Inserisci un nuovo atto nel modulo Cresime",
                    "Ajoutez un nouvel acte dans le module Confirmations");
  t.headerIcon = AppIcon::fireDepartment;
  t.rowIcon = AppIcon::fireDepartment;
  return t;
}

RecordPickerRow SelectConfirmationDialog::row(const Confirmation &c, const QString &language) {
  const UiLang l = pickerLang(language);
  RecordPickerRow r;
  const QString name = c.firstName + QLatin1Char(' ') + c.lastName;
  const QString confirmationName = c.confirmationName.value_or(QString());
  r.key = c.id;
  r.firstLine = name;
  if (!confirmationName.isEmpty())
    r.firstLine += QStringLiteral(" (") + tr4(l, "imię: ", "name: ", "nome: ", "nom : ") + confirmationName +
                   QStringLiteral(")");
  if (!c.certificateNumber.isEmpty()) r.badge = tr4(l, "Akt nr ", "Act no. ", "Atto n. ", "Acte n° ") + c.certificateNumber;
  r.secondLine = tr4(l, "Data: ", "Date: ", "Data: ", "Date : ") + pickerDate(c.dateOfConfirmation) + QStringLiteral(" • ");
  const QString minister = c.givenBy.value_or(QString());
  if (!minister.isEmpty()) r.secondLine += tr4(l, "Szafarz: ", "Minister: ", "Ministro: ", "Ministre : ") + minister;
  else
    r.secondLine += tr4(l, "Parafia bierzmowania", "Parish of confirmation", "Parrocchia della cresima",
                        "Paroisse de confirmation");
  r.searchKeys = {name, c.certificateNumber, confirmationName};
  return r;
}

QCoro::Task<std::optional<Confirmation>> SelectConfirmationDialog::show(QWidget *context,
                                                                        platform::state::ProviderContainer &container) {
  const QString language = pickerInterfaceLanguage();
  std::function<RecordPickerRow(const Confirmation &)> rowOf = [language](const Confirmation &c) {
    return row(c, language);
  };
  std::function<Confirmation(const Confirmation &)> same = [](const Confirmation &c) { return c; };
  return showRecordPicker<Confirmation, Confirmation>(context, container, allConfirmationsProvider,
                                             texts(language), rowOf, same);
}

// --- marriages ---

RecordPickerTexts SelectMarriageDialog::texts(const QString &language) {
  const UiLang l = pickerLang(language);
  RecordPickerTexts t;
  t.title = tr4(l, "Wybierz małżeństwo", "Select Marriage", "Seleziona Matrimonio", "Sélectionner le mariage");
  t.subtitle = tr4(l, "Wybierz akt małżeństwa z księgi parafialnej do wygenerowania dokumentu",
                   "Select marriage record from parish registry to generate document",
                   "Seleziona l'atto di matrimonio dal registro parrocchiale per generare il documento",
                   "Sélectionnez l'acte de mariage dans le registre paroissial pour générer le document");
  t.closeTooltip = tr4(l, "Zamknij", "Close", "Chiudi", "Fermer");
  t.searchHint = tr4(l, "Szukaj po nazwisku męża, żony lub numerze aktu...", "Search by groom, bride or certificate number...",
                     "Cerca per sposo, sposa o numero atto...", "Rechercher par époux, épouse ou numéro d'acte...");
  t.noMatchTitle = tr4(l, "Nie znaleziono pasujących aktów małżeństwa", "No matching marriage records found",
                       "Nessun atto di matrimonio corrispondente trovato", "Aucun acte de mariage correspondant trouvé");
  t.noMatchHint = tr4(l, "Spróbuj zmienić zapytanie wyszukiwania", "Try changing your search query",
                      "Prova a modificare la ricerca", "Essayez de modifier votre recherche");
  t.emptyTitle = tr4(l, "Brak aktów małżeństwa w księdze", "No marriage records in registry",
                     "Nessun atto di matrimonio nel registro", "Aucun acte de mariage dans le registre");
  t.emptyHint = tr4(l, "Wprowadź nowy akt ślubu w module Ślubów", "Enter a new marriage record in Marriages module",
                    "Inserisci un nuovo atto nel modulo Matrimoni", "Ajoutez un nouvel acte dans le module Mariages");
  t.headerIcon = AppIcon::favoriteBorder;
  t.rowIcon = AppIcon::favoriteBorder;
  return t;
}

RecordPickerRow SelectMarriageDialog::row(const MarriageWithSpouses &m, const QString &language) {
  const UiLang l = pickerLang(language);
  RecordPickerRow r;
  const QString husband = m.husbandName();
  const QString wife = m.wifeName();
  r.key = m.marriage.id;
  r.firstLine = husband + QStringLiteral(" i ") + wife;
  const QString &number = m.marriage.certificateNumber;
  if (!number.isEmpty()) r.badge = tr4(l, "Akt nr ", "Act no. ", "Atto n. ", "Acte n° ") + number;
  r.secondLine = tr4(l, "Data ślubu: ", "Marriage date: ", "Data del matrimonio: ", "Date du mariage : ") +
                 pickerDate(m.marriage.marriageDate);
  const QString place = m.marriage.marriagePlace.value_or(QString());
  if (!place.isEmpty()) r.secondLine += tr4(l, " • Miejsce: ", " • Place: ", " • Luogo: ", " • Lieu : ") + place;
  r.searchKeys = {husband, wife, number};
  return r;
}

QCoro::Task<std::optional<Marriage>> SelectMarriageDialog::show(QWidget *context,
                                                                platform::state::ProviderContainer &container) {
  const QString language = pickerInterfaceLanguage();
  std::function<RecordPickerRow(const MarriageWithSpouses &)> rowOf = [language](const MarriageWithSpouses &m) {
    return row(m, language);
  };
  std::function<Marriage(const MarriageWithSpouses &)> unwrap = [](const MarriageWithSpouses &m) { return m.marriage; };
  return showRecordPicker<MarriageWithSpouses, Marriage>(context, container, allMarriagesWithSpousesProvider,
                                                       texts(language), rowOf, unwrap);
}

// --- funerals ---

RecordPickerTexts SelectFuneralDialog::texts(const QString &language) {
  const UiLang l = pickerLang(language);
  RecordPickerTexts t;
  t.title = tr4(l, "Wybierz pogrzeb", "Select Funeral", "Seleziona Funerale", "Sélectionner les obsèques");
  t.subtitle = tr4(l, "Wybierz akt zgonu/pogrzebu z księgi parafialnej do wygenerowania dokumentu",
                   "Select death/funeral record from parish registry to generate document",
                   "Seleziona l'atto di morte/funerale dal registro parrocchiale per generare il documento",
                   "Sélectionnez l'acte de décès/sépulture dans le registre paroissial");
  t.closeTooltip = tr4(l, "Zamknij", "Close", "Chiudi", "Fermer");
  t.searchHint = tr4(l, "Szukaj po nazwisku zmarłego lub numerze aktu...", "Search by deceased name or record number...",
                     "Cerca per nome del defunto o numero atto...", "Rechercher par nom du défunt ou numéro d'acte...");
  t.noMatchTitle = QStringLiteral("Nie znaleziono pasujących aktów zgonu");
  t.noMatchHint = QStringLiteral("Spróbuj zmienić zapytanie wyszukiwania");
  t.emptyTitle = QStringLiteral("Brak aktów zgonu w księdze");
  t.emptyHint = QStringLiteral("Wprowadź nowy akt pogrzebu w module Pogrzebów");
  t.headerIcon = AppIcon::church;
  t.rowIcon = WidgetIcon::account;
  return t;
}

RecordPickerRow SelectFuneralDialog::row(const Funeral &f, const QString &language) {
  const UiLang l = pickerLang(language);
  RecordPickerRow r;
  const auto &fields = FuneralKind::fields();
  const QString name = registers::personName(fields, f);
  const QString number = registers::roleText(fields, f, registers::FieldRole::ActNumber);
  r.key = f.id;
  r.firstLine = name;
  if (!number.isEmpty()) r.badge = tr4(l, "Akt nr ", "Act no. ", "Atto n. ", "Acte n° ") + number;
  r.secondLine = tr4(l, "Zgon: ", "Death: ", "Decesso: ", "Décès : ") + pickerDate(f.deathDate) + QStringLiteral(" • ") +
                 tr4(l, "Pogrzeb: ", "Funeral: ", "Funerale: ", "Obsèques : ") + pickerDate(registers::roleDate(fields, f));
  // The burial place stands in only for a cemetery name the record does not have at all.
  const QString cemetery = registers::roleOptional(fields, f, registers::FieldRole::Cemetery)
                               .value_or(registers::roleText(fields, f, registers::FieldRole::Place));
  if (!cemetery.isEmpty())
    r.secondLine += tr4(l, " • Cmentarz: ", " • Cemetery: ", " • Cimitero: ", " • Cimetière : ") + cemetery;
  r.searchKeys = {name, number};
  return r;
}

QCoro::Task<std::optional<Funeral>> SelectFuneralDialog::show(QWidget *context,
                                                              platform::state::ProviderContainer &container) {
  const QString language = pickerInterfaceLanguage();
  std::function<RecordPickerRow(const Funeral &)> rowOf = [language](const Funeral &f) { return row(f, language); };
  std::function<Funeral(const Funeral &)> same = [](const Funeral &f) { return f; };
  return showRecordPicker<Funeral, Funeral>(context, container, allFuneralsProvider, texts(language), rowOf, same);
}

}  // namespace sarvel
