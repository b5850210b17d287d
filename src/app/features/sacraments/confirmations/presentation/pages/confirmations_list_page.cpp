#include "features/sacraments/confirmations/presentation/pages/confirmations_list_page.h"

#include "features/sacraments/confirmations/data/datasources/confirmation_csv_datasource.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_filter_dialog.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_form_dialog.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_preview_dialog.h"

namespace sarvel {

namespace {

QString confirmationPageDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
QString confirmationPageName(const Confirmation &e) { return (e.firstName + QLatin1Char(' ') + e.lastName).trimmed(); }
QString confirmationPageMinister(const Confirmation &e) { return e.givenBy.value_or(QString()).trimmed(); }

}  // namespace

const CustomPresets<Confirmation> &ConfirmationPageTraits::presets() {
  static const CustomPresets<Confirmation> p = {
      {QStringLiteral("hasName"),
       {ZizovoruzI18n::presetHasPatronName(QLocale()), QString(),
        [](const Confirmation &e) { return !e.confirmationName.value_or(QString()).trimmed().isEmpty(); }}},
      {QStringLiteral("hasWitness"),
       {ZizovoruzI18n::presetHasWitness(QLocale()), QString(),
        [](const Confirmation &e) { return !e.witness.value_or(QString()).trimmed().isEmpty(); }}},
  };
  return p;
}

QString ConfirmationPageTraits::cellText(const Confirmation &e, int column, bool compact) {
  if (compact) {
    if (column == 0) {
      QString act = QStringLiteral("Akt: ") + e.certificateNumber;
      if (e.confirmationName) act += QStringLiteral(" (") + *e.confirmationName + QLatin1Char(')');
      return confirmationPageName(e) + QLatin1Char('\n') + act;
    }
    return confirmationPageDate(e.dateOfConfirmation);
  }
  switch (column) {
    case 0: return e.certificateNumber;
    case 1: return confirmationPageName(e);
    case 2: return confirmationPageDate(e.dateOfConfirmation);
    case 3: return e.confirmationName.value_or(QStringLiteral("-"));
    case 4: {
      const QString m = confirmationPageMinister(e);
      return m.isEmpty() ? QStringLiteral("Brak biskupa") : m;
    }
    default: return {};
  }
}

bool ConfirmationPageTraits::cellIsBadge(const Confirmation &e, int column, bool compact) {
  return !compact && column == 4 && confirmationPageMinister(e).isEmpty();
}

QString ConfirmationPageTraits::cellAccessibleText(const Confirmation &e, int column, bool compact) {
  if (compact) return {};
  switch (column) {
    case 0: return QStringLiteral("Numer aktu bierzmowania: ") + e.certificateNumber;
    case 1: return QStringLiteral("Bierzmowany: ") + confirmationPageName(e);
    case 2: return QStringLiteral("Data: ") + confirmationPageDate(e.dateOfConfirmation);
    case 3: return QStringLiteral("Wybrane imię: ") + e.confirmationName.value_or(QStringLiteral("-"));
    case 4: return QStringLiteral("Biskup udzielający: ") + e.givenBy.value_or(QStringLiteral("—"));
    default: return {};
  }
}

RegisterEmptyView ConfirmationPageTraits::emptyView(UiLang lang, bool searching, const QString &, bool, bool presetAll) {
  RegisterEmptyView v;
  v.title = searching ? tr4(lang, "Nie znaleziono pasujących bierzmowań", "No matching confirmations found",
                            "Nessuna cresima corrispondente trovata", "Aucune confirmation correspondante trouvée")
                      : tr4(lang, "Brak bierzmowań w kartotece", "No confirmations in the registry",
                            "Nessuna cresima nel registro", "Aucune confirmation dans le registre");
  v.message = searching ? QStringLiteral("Spróbuj zmienić kryteria wyszukiwania.")
                        : QStringLiteral("Zmień kartotekę lub dodaj nowy wpis.");
  v.addAction = !searching && presetAll;
  v.actionLabel = v.addAction ? QStringLiteral("Dodaj bierzmowanie") : QStringLiteral("Pokaż wszystkie");
  return v;
}

const std::vector<RegisterPrintDefinition> &ConfirmationPageTraits::printDefinitions() {
  static const std::vector<RegisterPrintDefinition> defs = {
      {QStringLiteral("confirmations_list"), QStringLiteral("Lista bierzmowanych (PDF)"),
       QStringLiteral("Lista wpisów kartoteki bierzmowań (A4)")},
      {QStringLiteral("confirmation_certificate"), QStringLiteral("Świadectwo bierzmowania"),
       QStringLiteral("Oficjalny dokument z pieczęcią parafii (A4)")},
      {QStringLiteral("confirmation_witness_certificate"), QStringLiteral("Zaświadczenie dla świadka bierzmowania"),
       QStringLiteral("Zaświadczenie dla świadka bierzmowania (2x A5)")},
  };
  return defs;
}

QCoro::Task<std::optional<ConfirmationFilterParams>> ConfirmationPageTraits::showFilter(
    QWidget *context, std::optional<ConfirmationFilterParams> f) {
  return ConfirmationFilterDialog::show(context, std::move(f));
}

QCoro::Task<std::optional<bool>> ConfirmationPageTraits::showAdd(QWidget *context, platform::state::ProviderContainer &c,
                                                               QString parish) {
  ConfirmationFormDialog::Input input;
  input.parishId = parish;
  return ConfirmationFormDialog::show(context, c, input);
}

QCoro::Task<std::optional<bool>> ConfirmationPageTraits::showEdit(QWidget *context, platform::state::ProviderContainer &c,
                                                                Confirmation e) {
  ConfirmationFormDialog::Input input;
  input.entry = std::move(e);
  return ConfirmationFormDialog::show(context, c, input);
}

QCoro::Task<> ConfirmationPageTraits::showPreview(QWidget *context, platform::state::ProviderContainer &c, Confirmation e,
                                                std::function<void()> onEdit) {
  return ConfirmationPreviewDialog::show(context, c, std::move(e), std::move(onEdit));
}

QCoro::Task<QString> ConfirmationPageTraits::exportCsv(std::vector<Confirmation> entries, std::optional<QString> label) {
  return ConfirmationCsvDataSource::exportConfirmationsToCsv(std::move(entries), std::move(label));
}

QString ConfirmationPageTraits::templateText() { return ConfirmationCsvDataSource::generateEmptyTemplate(); }

QCoro::Task<std::vector<Confirmation>> ConfirmationPageTraits::importCsv(QString parish, QString text) {
  return ConfirmationCsvDataSource::importConfirmationsFromCsv(std::move(parish), std::move(text));
}

}  // namespace sarvel
