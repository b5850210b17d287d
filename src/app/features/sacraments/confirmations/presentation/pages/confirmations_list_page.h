/*
 * Describes the confirmation register to the shared list page, which takes what is particular to
 * it from the static members of one traits struct. Those members name the entity, notifier and
 * dialogs, read single fields of an entry, and supply texts, printing, scanning and CSV exchange.
 * Because everything is static, the struct holds no state and is bound at compile time.
 * ConfirmationsListPage at the end fixes the traits and takes over the constructors of its base.
 */
#pragma once

// The page of the confirmation register at "/confirmations".

#include "features/sacraments/confirmations/data/datasources/confirmation_csv_datasource.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_filter_dialog.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_form_dialog.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_preview_dialog.h"
#include "features/sacraments/presentation/register_list/register_list_page.h"
#include "features/sacraments/presentation/register_list/register_list_print.h"
#include "features/printouts/presentation/utils/sacrament_print_actions.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

// A forward declaration is enough, since the struct below uses the type just as a pointer
// parameter.
class ParishConfiguration;

// The struct passes itself to its base as template argument, so the printing base can reach these
// static members without virtual functions. The names are therefore a contract with the templates:
// renaming one here breaks their instantiation.
struct ConfirmationPageTraits : RegisterListPrint<ConfirmationPageTraits> {
  using Entity = Confirmation;
  using Notifier = ConfirmationNotifier;
  using FormDialog = ConfirmationFormDialog;
  using FilterDialog = ConfirmationFilterDialog;
  using PreviewDialog = ConfirmationPreviewDialog;
  // This and the next constant are addresses of members of the form's Input, which lets generic
  // code reach them without knowing the dialog's type.
  static constexpr auto formEntry = &ConfirmationFormDialog::Input::entry;
  static constexpr auto formDictation = &ConfirmationFormDialog::Input::autoStartDictation;
  static constexpr bool pages = true;

  static QString pageName() { return QStringLiteral("ConfirmationsListPage"); }
  static QString prefix() { return QStringLiteral("confirmation"); }
  static QString logTag() { return QStringLiteral("[Confirmations]"); }
  static ZizovoruzI18n::SacramentType pageType() { return ZizovoruzI18n::SacramentType::confirmations; }
  static const platform::state::NotifierProvider<ConfirmationNotifier> &notifierProvider() {
    return confirmationNotifierProvider;
  }
  // Returned by reference, so that the page works on the one provider object defined with the list
  // providers rather than on a copy.
  static const auto &filterProvider() { return confirmationFilterProvider; }
  static const auto &searchProvider() { return confirmationSearchQueryProvider; }
  // Zero means that the search adds no waiting time after typing.
  static qint64 searchDebounceMs() { return 0; }
  // The typed text goes on unchanged, with its spaces and letter case.
  static QString searchText(const QString &typed) { return typed; }

  static QString idOf(const Confirmation &e) { return e.id; }
  static QDateTime updatedAtOf(const Confirmation &e) { return e.updatedAt; }
  static bool syncedOf(const Confirmation &e) { return e.isSynced; }
  static qint64 revisionOf(const Confirmation &e) { return e.revision; }
  static std::optional<QString> notesOf(const Confirmation &e) { return e.notes; }
  // Holds a value for every entry, even when the act number is an empty string; test the text and
  // not the optional to find a missing number.
  static std::optional<QString> actOf(const Confirmation &e) { return e.certificateNumber; }
  // Changes the parish in a copy; id, timestamps, sync mark and revision stay those of the
  // original.
  static Confirmation withParish(const Confirmation &e, const QString &parish) {
    Confirmation copy(e);
    copy.parishId = parish;
    return copy;
  }
  // Returned by reference, so the presets have to outlive the call; the definition takes them from
  // customPresetsFor.
  static const CustomPresets<Confirmation> &presets();

  static QString cellText(const Confirmation &e, int column, bool compact);
  static QString cellAccessibleText(const Confirmation &e, int column, bool compact);
  static bool cellIsBadge(const Confirmation &e, int column, bool compact);

  static UiIcon emptyIcon() { return AppIcon::church; }
  // Five arguments are fixed by the shared page; the definition makes use of `lang`, `searching`
  // and `presetAll`.
  static RegisterEmptyView emptyView(UiLang lang, bool searching, const QString &query, bool presetEmpty, bool presetAll);
  static QString nothingToExportText() {
    return QCoreApplication::translate("ConfirmationsListPage", "Brak bierzmowań do wyeksportowania.");
  }
  // QT_TRANSLATE_NOOP just marks the word for the translation files: the Polish source text is
  // returned and has to be translated where it is shown.
  static QString pluralWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "bierzmowań")); }
  static QString singularWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "bierzmowania")); }
  static QString printSheetTitle() {
    return QCoreApplication::translate("ConfirmationsListPage", "Wydruki bierzmowań");
  }
  static QString printSheetSubtitle() {
    return QCoreApplication::translate("ConfirmationsListPage", "Wybierz dokument do wygenerowania dla wybranej kartoteki bierzmowań.");
  }
  // The print menu: the list printout, then the certificates.
  static SacramentPrintDefinition listPrintout() {
    // The first value is an identifier and stays untranslated; the two after it are the visible
    // title and description.
    return {QStringLiteral("confirmations_list_pdf"), QCoreApplication::translate("ConfirmationsListPage", "Lista bierzmowań (PDF)"),
            QCoreApplication::translate("ConfirmationsListPage", "Zestawienie całej kartoteki (A4)")};
  }
  static constexpr auto documentActions = &SacramentPrintActions::confirmations;
  static QString rowPrintTitle() {
    return QCoreApplication::translate("ConfirmationsListPage", "Wybierz wydruk bierzmowania");
  }
  static PrintableRecord printable(const Confirmation &e);
  static std::optional<QString> printRefusal(const ConfirmationNotifier::State &s);
  static QString listBookTitle() { return QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Księga Bierzmowań")); }
  static QStringList printHeaders();
  // One row of the list printouts; `absent` stands for a missing value.
  static QStringList printedRow(const Confirmation &e, const QString &absent = QString());
  // Street; postal code and city; country: none when there is no part.
  static std::optional<QString> formatParishAddress(const ParishConfiguration *config);
  // `context` may die while the document is being made, but `c` must live until the task ends.
  static QCoro::Task<> generateListPdf(QWidget *context, platform::state::ProviderContainer &c, PrintFeedback feedback);

  static QString scanCode() { return QStringLiteral("bierzmowanie"); }
  static constexpr auto fromScan = &ParishRecordMapper::toConfirmation;
  static QString scannedText(int n) {
    // The count replaces %n and also chooses the plural form, which Polish needs: 1, 2 and 5 take
    // different endings.
    return QCoreApplication::translate("ConfirmationsListPage", "Pomyślnie dodano %n aktów bierzmowania do księgi.", nullptr, n);
  }

  // The CSV functions are named by address, so a change to the signature of one shows up as a
  // compile error where the page calls it.
  static constexpr auto exportCsv = &ConfirmationCsvDataSource::exportConfirmationsToCsv;
  static constexpr auto templateText = &ConfirmationCsvDataSource::generateEmptyTemplate;
  static QString templateFileName() { return QStringLiteral("szablon_importu_bierzmowania"); }
  static constexpr auto importCsv = &ConfirmationCsvDataSource::importConfirmationsFromCsv;
};

// Adds nothing but a name of its own and the inherited constructors; behaviour is changed through
// the traits.
class ConfirmationsListPage : public RegisterPageOf<ConfirmationPageTraits> {
 public:
  using RegisterPageOf<ConfirmationPageTraits>::RegisterPageOf;
};

}  // namespace sarvel
