/*
 * Lets the user pick one baptism, confirmation, marriage or funeral from a searchable list and
 * returns the record itself. The four dialog classes supply what differs: the texts, the mapping
 * of a record to a row, and the mapping of the tapped record to the result. One shared template,
 * showRecordPicker, watches the register's provider, turns its state into a loading, error or
 * filled snapshot, and closes the route with the record behind the tapped row. The interface
 * language is read once in show() and used for the headings and the rows alike, so one dialog
 * doesn't mix languages.
 */
#include "features/printouts/presentation/dialogs/select_record_dialogs.h"

#include <QLocale>
#include <memory>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/utils/ui_language.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "l10n/catalogues.h"

namespace sarvel {

namespace {

// The day is that of the local time zone: an instant stored as 22:30 UTC is shown with the next
// day's date where the clock is two hours ahead. An invalid date gives an empty string.
QString pickerDate(const QDateTime &at) { return at.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")); }

// Lower-cases the code before the lookup, so "PL" and "pl" choose the same language.
UiLang pickerLang(const QString &language) { return byLanguageCode(language.toLower()); }

// QLocale() is the application's default locale, so the pickers follow whatever was last set with
// QLocale::setDefault, or the system's locale if nothing was.
QString pickerInterfaceLanguage() { return languageCodeOf(QLocale()); }

// Opens the picker of one register: its rows come from the watched provider
// of all its records; a tap gives the tapped record, mapped by `result`.
template <typename Item, typename Result, typename Provider>
QCoro::Task<std::optional<Result>> showRecordPicker(QWidget *context, platform::state::ProviderContainer &container,
                                                    const Provider &provider, RecordPickerTexts texts,
                                                    std::function<RecordPickerRow(const Item &)> rowOf,
                                                    std::function<Result(const Item &)> result) {
  // The builder outlives this call's stack, so it keeps a pointer to the container instead of the
  // reference parameter, and copies of the texts and functions. The provider is captured by
  // reference and not copied: both it and the container must outlive the dialog, so never pass a
  // temporary provider.
  platform::state::ProviderContainer *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c, &provider, texts, rowOf, result](ModalRoute *route) -> QWidget * {
    // The records the rows were made of, for the tap to hand back.
    auto shown = std::make_shared<std::vector<Item>>();
    // Turns the provider's current state into a snapshot for the view. Watching through the ref,
    // rather than reading once, ties the view to the provider's later changes. The list of records
    // and the rows are filled in the same run, which keeps them aligned: row i is made from record
    // i.
    RecordPickerView::Source source = [&provider, shown, rowOf](platform::state::WidgetRef &ref) {
      const auto value = ref.watch(provider);
      RecordPickerSnapshot s;
      // The error is checked before the value, so a failed read is reported as such even if the
      // provider still carries earlier records.
      if (value.hasError()) {
        s.error = value.errorText();
        return s;
      }
      // Neither an error nor a value means that the first read is still under way. An empty
      // register does have a value, so it passes this point and gives a snapshot with no rows that
      // is not marked as loading.
      if (!value.hasValue()) {
        s.loading = true;
        return s;
      }
      *shown = *value.valueOrNull();
      s.rows.reserve(shown->size());
      for (const Item &item : *shown) s.rows.push_back(rowOf(item));
      return s;
    };
    // The index must be the row's position in the full list handed to the view, not its position
    // among the search matches. With three records, 0 to 2 close the dialog with a record, while
    // -1 or 3 do nothing and leave it open. The cast to int keeps the comparison signed.
    auto choose = [route, shown, result](int index) {
      if (index >= 0 && index < int(shown->size())) route->pop(result((*shown)[std::size_t(index)]));
    };
    // Closes without a record, so the awaiting caller receives an empty optional.
    auto close = [route] { route->pop(); };
    return new RecordPickerView(*c, texts, std::move(source), std::move(choose), std::move(close));
  };
  return showPremiumDialog<Result>(context, builder);
}

}  // namespace

// --- baptisms ---

RecordPickerTexts SelectBaptismDialog::texts(const QString &language) {
  // The language comes from the argument and not from the interface locale, so the same call can
  // be made for any supported language. The Polish wording is the key for the catalogue lookup:
  // changing it here without changing the catalogues loses the translations.
  const UiLang l = pickerLang(language);
  RecordPickerTexts t;
  t.title = catalogueOf(l).translate("SelectRecordDialogs", "Wybierz chrzest");
  t.subtitle = catalogueOf(l).translate("SelectRecordDialogs", "Wybierz akt chrztu z księgi parafialnej do wygenerowania dokumentu");
  t.closeTooltip = catalogueOf(l).translate("SelectRecordDialogs", "Zamknij");
  t.searchHint = catalogueOf(l).translate("SelectRecordDialogs", "Szukaj po imieniu, nazwisku lub numerze aktu...");
  t.noMatchTitle = catalogueOf(l).translate("SelectRecordDialogs", "Nie znaleziono pasujących aktów chrztu");
  t.noMatchHint = catalogueOf(l).translate("SelectRecordDialogs", "Spróbuj zmienić zapytanie wyszukiwania");
  t.emptyTitle = catalogueOf(l).translate("SelectRecordDialogs", "Brak aktów chrztu w księdze");
  t.emptyHint = catalogueOf(l).translate("SelectRecordDialogs", "Wprowadź nowy akt chrztu w module Chrztów");
  t.headerIcon = AppIcon::waterDrop;
  t.rowIcon = WidgetIcon::account;
  return t;
}

// Makes the row from the child's name, the act number and a line with the date and the parents'
// first names. It reads nothing but its arguments, so it can be called without a dialog.
RecordPickerRow SelectBaptismDialog::row(const Baptism &b, const QString &language) {
  const UiLang l = pickerLang(language);
  RecordPickerRow r;
  const QString name = b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName();
  r.key = b.id();
  r.firstLine = name;
  // A record without a number gets no badge at all, rather than one with an empty number.
  if (!b.baptismNumber().isEmpty()) r.badge = catalogueOf(l).translate("SelectRecordDialogs", "Akt nr %1").arg(b.baptismNumber());
  // One arg() call with three values fills the placeholders in a single pass, so a name containing
  // a percent sign and a digit can't be taken for a placeholder.
  r.secondLine = catalogueOf(l).translate("SelectRecordDialogs", "Data chrztu: %1 • Rodzice: %2 i %3")
                     .arg(pickerDate(b.baptismDate()), b.father().firstName(), b.mother().firstName());
  // The parents' names are shown in the row but are not among its search keys.
  r.searchKeys = {name, b.baptismNumber()};
  return r;
}

QCoro::Task<std::optional<Baptism>> SelectBaptismDialog::show(QWidget *context,
                                                              platform::state::ProviderContainer &container) {
  // Read once and captured by value below, so a row made later, when the provider's records
  // change, has the language of the headings.
  const QString language = pickerInterfaceLanguage();
  std::function<RecordPickerRow(const Baptism &)> rowOf = [language](const Baptism &b) { return row(b, language); };
  // The picker lists the same type it returns, so the result is a plain copy of the record.
  std::function<Baptism(const Baptism &)> same = [](const Baptism &b) { return b; };
  return showRecordPicker<Baptism, Baptism>(context, container, allBaptismsProvider, texts(language), rowOf, same);
}

// --- confirmations ---

RecordPickerTexts SelectConfirmationDialog::texts(const QString &language) {
  // Same scheme as for baptisms: the Polish text is the lookup key in the catalogue of the
  // language given.
  const UiLang l = pickerLang(language);
  RecordPickerTexts t;
  t.title = catalogueOf(l).translate("SelectRecordDialogs", "Wybierz bierzmowanie");
  t.subtitle = catalogueOf(l).translate("SelectRecordDialogs", "Wybierz akt bierzmowania do wygenerowania zaświadczenia lub świadectwa");
  t.closeTooltip = catalogueOf(l).translate("SelectRecordDialogs", "Zamknij");
  t.searchHint = catalogueOf(l).translate("SelectRecordDialogs", "Szukaj po imieniu, nazwisku lub numerze aktu...");
  t.noMatchTitle = catalogueOf(l).translate("SelectRecordDialogs", "Nie znaleziono pasujących bierzmowań");
  t.noMatchHint = catalogueOf(l).translate("SelectRecordDialogs", "Spróbuj zmienić zapytanie wyszukiwania");
  t.emptyTitle = catalogueOf(l).translate("SelectRecordDialogs", "Brak bierzmowań w księdze");
  t.emptyHint = catalogueOf(l).translate("SelectRecordDialogs", "Wprowadź nowy akt bierzmowania w module Bierzmowań");
  t.headerIcon = AppIcon::fireDepartment;
  t.rowIcon = AppIcon::fireDepartment;
  return t;
}

// The first line can hold the confirmation name after the person's own, while the plain name is
// kept apart as a search key.
RecordPickerRow SelectConfirmationDialog::row(const Confirmation &c, const QString &language) {
  const UiLang l = pickerLang(language);
  RecordPickerRow r;
  const QString name = c.firstName + QLatin1Char(' ') + c.lastName;
  // A missing confirmation name and an empty one are treated alike from here on.
  const QString confirmationName = c.confirmationName.value_or(QString());
  r.key = c.id;
  r.firstLine = name;
  // The brackets stand outside the translated text, so the catalogues hold just the words between
  // them. The line reads as first name, last name and then "(imię: ...)"; without a confirmation
  // name it ends after the last name.
  if (!confirmationName.isEmpty())
    r.firstLine += QStringLiteral(" (") + catalogueOf(l).translate("SelectRecordDialogs", "imię: %1").arg(confirmationName) +
                   QStringLiteral(")");
  if (!c.certificateNumber.isEmpty()) r.badge = catalogueOf(l).translate("SelectRecordDialogs", "Akt nr %1").arg(c.certificateNumber);
  r.secondLine = catalogueOf(l).translate("SelectRecordDialogs", "Data: %1").arg(pickerDate(c.dateOfConfirmation)) + QStringLiteral(" • ");
  // With no minister recorded, missing or empty, a general phrase takes his place, so the
  // separator added above is never left hanging at the end of the line.
  const QString minister = c.givenBy.value_or(QString());
  if (!minister.isEmpty()) r.secondLine += catalogueOf(l).translate("SelectRecordDialogs", "Szafarz: %1").arg(minister);
  else
    r.secondLine += catalogueOf(l).translate("SelectRecordDialogs", "Parafia bierzmowania");
  // The confirmation name is a key of its own, which lets a person be found by it as well; it is
  // an empty string when there is none.
  r.searchKeys = {name, c.certificateNumber, confirmationName};
  return r;
}

QCoro::Task<std::optional<Confirmation>> SelectConfirmationDialog::show(QWidget *context,
                                                                        platform::state::ProviderContainer &container) {
  // Both functions below are handed on by value, because the dialog is still open after this call
  // has returned its task.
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
  // The search hint names the spouses and the act number, which are the keys that row() gives.
  const UiLang l = pickerLang(language);
  RecordPickerTexts t;
  t.title = catalogueOf(l).translate("SelectRecordDialogs", "Wybierz małżeństwo");
  t.subtitle = catalogueOf(l).translate("SelectRecordDialogs", "Wybierz akt małżeństwa z księgi parafialnej do wygenerowania dokumentu");
  t.closeTooltip = catalogueOf(l).translate("SelectRecordDialogs", "Zamknij");
  t.searchHint = catalogueOf(l).translate("SelectRecordDialogs", "Szukaj po nazwisku męża, żony lub numerze aktu...");
  t.noMatchTitle = catalogueOf(l).translate("SelectRecordDialogs", "Nie znaleziono pasujących aktów małżeństwa");
  t.noMatchHint = catalogueOf(l).translate("SelectRecordDialogs", "Spróbuj zmienić zapytanie wyszukiwania");
  t.emptyTitle = catalogueOf(l).translate("SelectRecordDialogs", "Brak aktów małżeństwa w księdze");
  t.emptyHint = catalogueOf(l).translate("SelectRecordDialogs", "Wprowadź nowy akt ślubu w module Ślubów");
  t.headerIcon = AppIcon::favoriteBorder;
  t.rowIcon = AppIcon::favoriteBorder;
  return t;
}

// Works on the marriage joined with its spouses: the names come from the wrapper, the number, date
// and place from the marriage inside it.
RecordPickerRow SelectMarriageDialog::row(const MarriageWithSpouses &m, const QString &language) {
  const UiLang l = pickerLang(language);
  RecordPickerRow r;
  const QString husband = m.husbandName();
  const QString wife = m.wifeName();
  r.key = m.marriage.id;
  r.firstLine = catalogueOf(l).translate("SelectRecordDialogs", "%1 i %2").arg(husband, wife);
  // Refers into the record passed in and is used only within this call; the search key below is a
  // copy.
  const QString &number = m.marriage.certificateNumber;
  if (!number.isEmpty()) r.badge = catalogueOf(l).translate("SelectRecordDialogs", "Akt nr %1").arg(number);
  r.secondLine = catalogueOf(l).translate("SelectRecordDialogs", "Data ślubu: %1").arg(pickerDate(m.marriage.marriageDate));
  // The place is optional, so its separator is added together with it and a record without one
  // ends after the date.
  const QString place = m.marriage.marriagePlace.value_or(QString());
  if (!place.isEmpty()) r.secondLine += QStringLiteral(" • ") + catalogueOf(l).translate("SelectRecordDialogs", "Miejsce: %1").arg(place);
  // Husband and wife are separate keys; the joined first line, whose connecting word is
  // translated, is not a key itself.
  r.searchKeys = {husband, wife, number};
  return r;
}

QCoro::Task<std::optional<Marriage>> SelectMarriageDialog::show(QWidget *context,
                                                                platform::state::ProviderContainer &container) {
  const QString language = pickerInterfaceLanguage();
  std::function<RecordPickerRow(const MarriageWithSpouses &)> rowOf = [language](const MarriageWithSpouses &m) {
    return row(m, language);
  };
  // Here the listed type and the returned type differ: the rows need the spouses' names, but the
  // caller gets a copy of the bare marriage. That is why the template takes Item and Result
  // separately.
  std::function<Marriage(const MarriageWithSpouses &)> unwrap = [](const MarriageWithSpouses &m) { return m.marriage; };
  return showRecordPicker<MarriageWithSpouses, Marriage>(context, container, allMarriagesWithSpousesProvider,
                                                       texts(language), rowOf, unwrap);
}

// --- funerals ---

RecordPickerTexts SelectFuneralDialog::texts(const QString &language) {
  const UiLang l = pickerLang(language);
  RecordPickerTexts t;
  t.title = catalogueOf(l).translate("SelectRecordDialogs", "Wybierz pogrzeb");
  t.subtitle = catalogueOf(l).translate("SelectRecordDialogs", "Wybierz akt zgonu/pogrzebu z księgi parafialnej do wygenerowania dokumentu");
  t.closeTooltip = catalogueOf(l).translate("SelectRecordDialogs", "Zamknij");
  t.searchHint = catalogueOf(l).translate("SelectRecordDialogs", "Szukaj po nazwisku zmarłego lub numerze aktu...");
  t.noMatchTitle = catalogueOf(l).translate("SelectRecordDialogs", "Nie znaleziono pasujących aktów zgonu");
  t.noMatchHint = catalogueOf(l).translate("SelectRecordDialogs", "Spróbuj zmienić zapytanie wyszukiwania");
  t.emptyTitle = catalogueOf(l).translate("SelectRecordDialogs", "Brak aktów zgonu w księdze");
  t.emptyHint = catalogueOf(l).translate("SelectRecordDialogs", "Wprowadź nowy akt pogrzebu w module Pogrzebów");
  t.headerIcon = AppIcon::church;
  t.rowIcon = WidgetIcon::account;
  return t;
}

// Reads the name, the number and the funeral date through the register's field roles, so which
// field plays each part is decided in FuneralKind's table and not here. The id and the date of
// death are taken straight from the record.
RecordPickerRow SelectFuneralDialog::row(const Funeral &f, const QString &language) {
  const UiLang l = pickerLang(language);
  RecordPickerRow r;
  const auto &fields = FuneralKind::fields();
  const QString name = registers::personName(fields, f);
  const QString number = registers::roleText(fields, f, registers::FieldRole::ActNumber);
  r.key = f.id;
  r.firstLine = name;
  if (!number.isEmpty()) r.badge = catalogueOf(l).translate("SelectRecordDialogs", "Akt nr %1").arg(number);
  r.secondLine = catalogueOf(l).translate("SelectRecordDialogs", "Zgon: %1").arg(pickerDate(f.deathDate)) + QStringLiteral(" • ") +
                 catalogueOf(l).translate("SelectRecordDialogs", "Pogrzeb: %1").arg(pickerDate(registers::roleDate(fields, f)));
  // The burial place stands in only for a cemetery name the record does not have at all.
  const QString cemetery = registers::roleOptional(fields, f, registers::FieldRole::Cemetery)
                               .value_or(registers::roleText(fields, f, registers::FieldRole::Place));
  // A cemetery name that is present but empty stays empty and drops this part of the line; the
  // burial place is not used in that case.
  if (!cemetery.isEmpty())
    r.secondLine += QStringLiteral(" • ") + catalogueOf(l).translate("SelectRecordDialogs", "Cmentarz: %1").arg(cemetery);
  r.searchKeys = {name, number};
  return r;
}

QCoro::Task<std::optional<Funeral>> SelectFuneralDialog::show(QWidget *context,
                                                              platform::state::ProviderContainer &container) {
  // As in the other pickers, one language is fixed for the headings and for rows made later.
  const QString language = pickerInterfaceLanguage();
  std::function<RecordPickerRow(const Funeral &)> rowOf = [language](const Funeral &f) { return row(f, language); };
  std::function<Funeral(const Funeral &)> same = [](const Funeral &f) { return f; };
  return showRecordPicker<Funeral, Funeral>(context, container, allFuneralsProvider, texts(language), rowOf, same);
}

}  // namespace sarvel
