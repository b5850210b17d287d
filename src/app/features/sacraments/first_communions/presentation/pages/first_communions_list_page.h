/*
 * Describes the first communion register to the generic list page at compile time. The traits name
 * the entity, notifier and dialogs, and offer static functions and function pointers which the
 * templates call in place of virtual methods. Nothing is stored in the traits, so data comes in
 * through parameters or the providers. The page class at the end only gives this combination a
 * name of its own. Names and signatures here form the contract with the templates, so renaming a
 * member breaks their instantiation.
 */
#pragma once

// The page of the first communion register at "/first-communions".

#include "features/sacraments/first_communions/data/datasources/first_communion_csv_datasource.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "features/sacraments/first_communions/presentation/widgets/first_communion_filter_dialog.h"
#include "features/sacraments/first_communions/presentation/widgets/first_communion_form_dialog.h"
#include "features/sacraments/first_communions/presentation/widgets/first_communion_preview_dialog.h"
#include "features/sacraments/presentation/register_list/register_list_page.h"
#include "features/sacraments/presentation/register_list/register_list_print.h"
#include "features/printouts/presentation/utils/sacrament_print_actions.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

// The struct passes itself to its base, so the shared printing code can reach these static members
// without virtual calls.
struct FirstCommunionPageTraits : RegisterListPrint<FirstCommunionPageTraits> {
  using Entity = FirstCommunion;
  using Notifier = FirstCommunionNotifier;
  using FormDialog = FirstCommunionFormDialog;
  using FilterDialog = FirstCommunionFilterDialog;
  using PreviewDialog = FirstCommunionPreviewDialog;
  // Pointers to members of the form's Input let generic code set the entry and the dictation flag
  // without knowing this dialog's type.
  static constexpr auto formEntry = &FirstCommunionFormDialog::Input::entry;
  static constexpr auto formDictation = &FirstCommunionFormDialog::Input::autoStartDictation;
  static constexpr bool pages = false;

  static QString pageName() { return QStringLiteral("FirstCommunionsListPage"); }
  static QString prefix() { return QStringLiteral("firstCommunion"); }
  static QString logTag() { return QStringLiteral("[FirstCommunions]"); }
  static ZizovoruzI18n::SacramentType pageType() { return ZizovoruzI18n::SacramentType::firstCommunions; }
  static const platform::state::NotifierProvider<FirstCommunionNotifier> &notifierProvider() {
    return firstCommunionNotifierProvider;
  }
  static const auto &filterProvider() { return firstCommunionFilterProvider; }
  static const auto &searchProvider() { return firstCommunionSearchQueryProvider; }
  static qint64 searchDebounceMs() { return 250; }
  // Blank input becomes an empty text and case is dropped, so "  SP 3 " and "sp 3" make the same
  // search.
  static QString searchText(const QString &typed) { return typed.trimmed().toLower(); }

  static QString idOf(const FirstCommunion &e) { return e.id; }
  static QDateTime updatedAtOf(const FirstCommunion &e) { return e.updatedAt; }
  static bool syncedOf(const FirstCommunion &e) { return e.isSynced; }
  static qint64 revisionOf(const FirstCommunion &e) { return e.revision; }
  static std::optional<QString> notesOf(const FirstCommunion &e) { return e.notes; }
  // The optional returned here is always set, even for an empty act number, so callers must test
  // the text as well.
  static std::optional<QString> actOf(const FirstCommunion &e) { return e.certificateNumber; }
  // Changes a copy and leaves the given entry alone; id, stamps and revision stay the same.
  static FirstCommunion withParish(const FirstCommunion &e, const QString &parish) {
    FirstCommunion copy(e);
    copy.parishId = parish;
    return copy;
  }
  static const CustomPresets<FirstCommunion> &presets();

  static QString cellText(const FirstCommunion &e, int column, bool compact);
  static QString cellAccessibleText(const FirstCommunion &e, int column, bool compact);
  static bool cellIsBadge(const FirstCommunion &, int, bool) { return false; }

  static UiIcon emptyIcon() { return AppIcon::ihs; }
  static RegisterEmptyView emptyView(UiLang lang, bool searching, const QString &query, bool presetEmpty, bool presetAll);
  // The context and the Polish source text together are the key under which Qt finds a
  // translation, so changing either one loses the existing translations.
  static QString nothingToExportText() {
    return QCoreApplication::translate("FirstCommunionsListPage", "Brak wpisów I Komunii do wyeksportowania.");
  }
  // QT_TRANSLATE_NOOP only marks the text for extraction and returns it unchanged. The translation
  // has to be looked up later under the context "DescribedTexts".
  static QString pluralWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "I Komunii")); }
  static QString singularWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "wpisu I Komunii")); }
  static QString printSheetTitle() {
    return QCoreApplication::translate("FirstCommunionsListPage", "Wydruki I Komunii Świętej");
  }
  static QString printSheetSubtitle() {
    return QCoreApplication::translate("FirstCommunionsListPage", "Wybierz dokument do wygenerowania dla wybranej kartoteki I Komunii.");
  }
  // The print menu: the list book, then the memento and the consent.
  static SacramentPrintDefinition listPrintout() {
    return {QStringLiteral("first_communions_list_pdf"), QCoreApplication::translate("FirstCommunionsListPage", "Księga I Komunii (PDF)"),
            QCoreApplication::translate("FirstCommunionsListPage", "Zestawienie całej kartoteki I Komunii (A4)")};
  }
  // A pointer to the function, so the generic page can ask for the register's documents when it
  // needs them.
  static constexpr auto documentActions = &SacramentPrintActions::firstCommunions;
  static QString rowPrintTitle() {
    return QCoreApplication::translate("FirstCommunionsListPage", "Wybierz wydruk I Komunii");
  }
  static PrintableRecord printable(const FirstCommunion &e);
  static std::optional<QString> printRefusal(const FirstCommunionNotifier::State &s);
  // Returned untranslated as well, but marked for another context, "PdfPreviewDialog", which a
  // later lookup must use.
  static QString listBookTitle() { return QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Księga I Komunii Świętej")); }
  static QStringList printHeaders();
  // The rows of the printed lists, numbered from 1.
  static std::vector<QStringList> printedRows(const std::vector<FirstCommunion> &entries);
  static QCoro::Task<> generateListPdf(QWidget *context, platform::state::ProviderContainer &c, PrintFeedback feedback);

  static QString scanCode() { return QStringLiteral("komunia"); }
  static QCoro::Task<std::optional<int>> storeScanned(platform::state::ProviderContainer &c, QString parish,
                                                      std::vector<ParishRecordDto> records);
  // Passing n lets Qt replace %n and choose the plural form from the loaded translation. Without a
  // translation 3 gives "Pomyślnie dodano 3 osób ze zdjęcia."
  static QString scannedText(int n) {
    return QCoreApplication::translate("FirstCommunionsListPage", "Pomyślnie dodano %n osób ze zdjęcia.", nullptr, n);
  }

  // The CSV functions are bound by address, so their signatures must fit the way the generic page
  // calls them.
  static constexpr auto exportCsv = &FirstCommunionCsvDataSource::exportFirstCommunions;
  static constexpr auto templateText = &FirstCommunionCsvDataSource::generateEmptyTemplate;
  static QString templateFileName() { return QStringLiteral("szablon_importu_pierwsza_komunia"); }
  static constexpr auto importCsv = &FirstCommunionCsvDataSource::importFirstCommunionsFromCsv;
};

// Inherits the base constructors, so it is built with the same arguments and adds no state.
class FirstCommunionsListPage : public RegisterPageOf<FirstCommunionPageTraits> {
 public:
  using RegisterPageOf<FirstCommunionPageTraits>::RegisterPageOf;
};

}  // namespace sarvel
