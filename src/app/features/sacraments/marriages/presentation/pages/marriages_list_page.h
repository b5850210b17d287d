/*
 * Fits marriage records to the generic register page at compile time. The traits struct hands
 * RegisterPageOf and RegisterListPrint the types, switches, providers and static functions they
 * work with, and it adds no instance data of its own. Rows travel as MarriageWithSpouses, and the
 * accessors read the Marriage held inside it. The page class on top inherits the shared behaviour
 * and adds entry points for callers that hold a bare Marriage. These wrap the record and pass it
 * to the same paths the rows take.
 */
#pragma once

// The page of the marriage register at "/marriages": the shared register page
// over the marriage list state, with the register's own cells, texts, dialogs,
// printouts (the list PDF with its scope choice, the documents, the
// selection), scans, dictation and Ctrl+P for the first selected entry.

#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_filter_dialog.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_preview_dialog.h"
#include "features/sacraments/presentation/register_list/register_list_page.h"
#include "features/sacraments/presentation/register_list/register_list_print.h"
#include "features/printouts/presentation/utils/sacrament_print_actions.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

// The struct names itself as its base's template argument, so the base can call these static
// functions without virtual dispatch. The struct is still incomplete while the base is
// instantiated, so the base can use these members inside its function bodies but not in its own
// class-level declarations.
struct MarriagePageTraits : RegisterListPrint<MarriagePageTraits> {
  using Entity = MarriageWithSpouses;
  using Notifier = MarriageNotifier;
  using FormDialog = MarriageEditDialog;
  using FilterDialog = MarriageFilterDialog;
  using PreviewDialog = MarriagePreviewDialog;
  // Pointers to members, not values: generic code applies them to a dialog's Input object and so
  // needs no knowledge of the names record and startDictation.
  static constexpr auto formEntry = &MarriageEditDialog::Input::record;
  static constexpr auto formDictation = &MarriageEditDialog::Input::startDictation;
  // Being compile-time constants, these switches can select code with if constexpr; changing one
  // takes a rebuild, not a setting.
  static constexpr bool pages = true;
  static constexpr bool emptyParishShowsFrame = true;
  static constexpr bool narrowingClearsSelection = true;
  static constexpr bool countsExports = true;
  static constexpr bool reportsPdfOutcome = true;
  static constexpr bool keepsWidgetNames = true;
  static constexpr bool awaitsListPrint = true;
  static constexpr bool printsOnCtrlP = true;
  // A row prints its certificate and leaves the messages to the document's own; Ctrl+P reports on the page.
  static constexpr bool printsRowDirectly = true;
  static constexpr bool rowPrintIsQuiet = true;

  static QString pageName() { return QStringLiteral("MarriagesListPage"); }
  static QString prefix() { return QStringLiteral("marriage"); }
  static QString logTag() { return QStringLiteral("[Marriages]"); }
  static ZizovoruzI18n::SacramentType pageType() { return ZizovoruzI18n::SacramentType::marriages; }
  // Handed out by reference, so the page works with the one namespace-scope object and not with a
  // copy of it.
  static const platform::state::NotifierProvider<MarriageNotifier> &notifierProvider() {
    return marriageNotifierProvider;
  }
  static const auto &filterProvider() { return marriageFilterProvider; }
  static const auto &searchProvider() { return marriageSearchQueryProvider; }
  static const auto &testMessageProvider() { return marriagesTestMessageProvider; }
  static QString testImportMessage() { return QStringLiteral("Brak danych do zaimportowania w pliku CSV."); }
  static qint64 searchDebounceMs() { return 250; }
  // The typed text goes on unchanged: "Ab " keeps its capital and its trailing space.
  static QString searchText(const QString &typed) { return typed; }

  static QString idOf(const MarriageWithSpouses &e) { return e.marriage.id; }
  static QDateTime updatedAtOf(const MarriageWithSpouses &e) { return e.marriage.updatedAt; }
  static bool syncedOf(const MarriageWithSpouses &e) { return e.marriage.isSynced; }
  static qint64 revisionOf(const MarriageWithSpouses &e) { return e.marriage.revision; }
  static std::optional<QString> notesOf(const MarriageWithSpouses &e) { return e.marriage.notes; }
  // The number is a plain string in the record, so this optional is always filled; an entry
  // without a number gives an empty string, not nullopt.
  static std::optional<QString> actOf(const MarriageWithSpouses &e) { return e.marriage.certificateNumber; }
  // Refers into the given row, so the result is valid only as long as that row lives.
  static const Marriage &recordOf(const MarriageWithSpouses &e) { return e.marriage; }
  // The parish comes from the record itself, not from the current selection, which is why the
  // container is ignored.
  static QString editParish(platform::state::ProviderContainer &, const MarriageWithSpouses &e) {
    return e.marriage.parishId;
  }
  // Only the parish changes, and only in the copy: id, revision and the other fields stay, and the
  // caller's row is untouched.
  static MarriageWithSpouses withParish(const MarriageWithSpouses &e, const QString &parish) {
    MarriageWithSpouses copy(e);
    copy.marriage.parishId = parish;
    return copy;
  }
  static const CustomPresets<MarriageWithSpouses> &presets();

  static QString cellText(const MarriageWithSpouses &e, int column, bool compact);
  static QString cellAccessibleText(const MarriageWithSpouses &e, int column, bool compact);
  static bool cellIsBadge(const MarriageWithSpouses &, int, bool) { return false; }

  static UiIcon emptyIcon() { return AppIcon::favoriteBorder; }
  static RegisterEmptyView emptyView(UiLang lang, bool searching, const QString &query, bool presetEmpty, bool presetAll);
  // Qt finds the translation by context and source text together. Changing either one without the
  // catalogue makes the Polish source text appear.
  static QString notLoadedText() {
    return QCoreApplication::translate("MarriagesListPage", "Dane małżeństw nie są jeszcze załadowane.");
  }
  static QString noRecordsText() {
    return QCoreApplication::translate("MarriagesListPage", "Brak małżeństw do wyeksportowania.");
  }
  // The macro only marks the word for extraction and yields the Polish source, so a translation
  // must be looked up later under "DescribedTexts". Both words are declined forms, not the
  // dictionary form "małżeństwo".
  static QString pluralWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "małżeństw")); }
  static QString singularWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "małżeństwa")); }

  static QString printSheetTitle() { return QCoreApplication::translate("MarriagesListPage", "Wydruki małżeństw"); }
  static QString printSheetSubtitle() {
    return QCoreApplication::translate("MarriagesListPage", "Wybierz dokument do wygenerowania dla wybranej kartoteki małżeństw.");
  }
  // The print menu: the list PDF, then the register's documents over the list state's rows.
  static SacramentPrintDefinition listPrintout() {
    // The first value is a fixed, untranslated key. The two texts are translated on every call, so
    // they follow a change of language.
    return {QStringLiteral("marriages_list_pdf"), QCoreApplication::translate("MarriagesListPage", "Lista małżeństw (PDF)"),
            QCoreApplication::translate("MarriagesListPage", "Zestawienie całej kartoteki (A4)")};
  }
  // The deduced type works only while the function has a single overload; a second one would make
  // this line ambiguous.
  static constexpr auto documentActions = &SacramentPrintActions::marriages;
  static QString rowPrintTitle() {
    return QCoreApplication::translate("MarriagesListPage", "Wybierz wydruk małżeństwa");
  }
  static PrintableRecord printable(const MarriageWithSpouses &e) { return printable(e.marriage); }
  static PrintableRecord printable(const Marriage &m);
  // No list state blocks printing in this register; nullopt stands for no refusal.
  static std::optional<QString> printRefusal(const MarriageNotifier::State &) { return std::nullopt; }
  // Marked under the context "PdfPreviewDialog", not the page's own, so the translation has to be
  // looked up there.
  static QString listBookTitle() { return QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Księga Małżeństw")); }
  static QStringList printHeaders();
  // A printed row of the list PDFs; `absent` stands in for an empty name, place or priest.
  static QStringList printedRow(const Marriage &m, const QString &absent);
  // Passes an empty placeholder, so an absent name, place or priest prints as a blank cell.
  static QStringList printedRow(const MarriageWithSpouses &e) { return printedRow(e.marriage, QString()); }
  // The parish address of the list PDF, or none.
  static std::optional<QString> formatParishAddress(const std::optional<ParishConfiguration> &configuration);
  static QCoro::Task<> generateListPdf(QWidget *context, platform::state::ProviderContainer &c, PrintFeedback feedback);
  // Whole register (true), filtered list (false) or cancelled (none).
  static QCoro::Task<std::optional<bool>> showPrintScopeSelectionDialog(QWidget *context, int shown, int total);

  static QString scanCode() { return QStringLiteral("slub"); }
  // Parish and records come by value, so the task owns them across its waits; the container is a
  // reference and must outlive the task.
  static QCoro::Task<std::optional<int>> storeScanned(platform::state::ProviderContainer &c, QString parish,
                                                      std::vector<ParishRecordDto> records);
  // Qt puts the count in place of %n and lets a loaded translation choose the plural form: 5 gives
  // "Pomyślnie dodano 5 aktów małżeństwa do księgi."
  static QString scannedText(int n) {
    return QCoreApplication::translate("MarriagesListPage", "Pomyślnie dodano %n aktów małżeństwa do księgi.", nullptr, n);
  }

  static QCoro::Task<QString> exportCsv(std::vector<MarriageWithSpouses> entries, std::optional<QString> label);
  static QString templateText();
  static QString templateFileName() { return QStringLiteral("szablon_importu_malzenstwa"); }
  // By default rowErrors is a null pointer, so the reader cannot count on having a list. When one
  // is given, shared ownership keeps it alive for both the task and the caller.
  static QCoro::Task<std::vector<MarriageWithSpouses>> importCsv(QString parish, QString text,
                                                                 std::shared_ptr<QStringList> rowErrors = {});
};

// Declaring an overload here hides the base functions of the same name, so the using lines for
// deleteRow and editEntry keep the row versions callable.
class MarriagesListPage : public RegisterPageOf<MarriagePageTraits> {
 public:
  using Base = RegisterPageOf<MarriagePageTraits>;
  using Base::Base;
  using Base::deleteRow;
  using Base::editEntry;

  // Not a coroutine itself: the record is moved into a row and the base's task is returned as it
  // is, so awaiting it waits for the base's work.
  QCoro::Task<> editEntry(Marriage record) { return Base::editEntry(MarriageWithSpouses(std::move(record))); }
  QCoro::Task<> deleteRow(Marriage record) { return Base::deleteRow(MarriageWithSpouses(std::move(record))); }
  // The certificate of the entry, without a choice.
  QCoro::Task<> printRecord(Marriage record) { return printRow(MarriageWithSpouses(std::move(record))); }
};

}  // namespace sarvel
