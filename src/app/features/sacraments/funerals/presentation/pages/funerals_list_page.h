#pragma once

// The page of the funeral register at "/funerals": the shared register page
// over the funeral list state, with the register's own cells, texts, dialogs,
// printouts (the funeral documents, the list and the selection), scans,
// dictation, the import's skipped rows and Ctrl+P.

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "features/sacraments/funerals/data/datasources/funeral_csv_datasource.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_filter_dialog.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_preview_dialog.h"
#include "features/sacraments/presentation/register_list/register_list_page.h"
#include "features/sacraments/presentation/register_list/register_list_print.h"
#include "features/printouts/presentation/utils/sacrament_print_actions.h"
#include <QtGlobal>

namespace sarvel {

struct FuneralPageTraits : RegisterListPrint<FuneralPageTraits> {
  using Entity = Funeral;
  using Notifier = FuneralNotifier;
  using FormDialog = FuneralFormDialog;
  using FilterDialog = FuneralFilterDialog;
  using PreviewDialog = FuneralPreviewDialog;
  static constexpr auto formEntry = &FuneralFormDialog::Input::funeral;
  static constexpr auto formDictation = &FuneralFormDialog::Input::autoStartDictation;
  static constexpr bool pages = true;
  static constexpr bool narrowingClearsSelection = true;
  static constexpr bool countsExports = true;
  static constexpr bool keepsWidgetNames = true;
  static constexpr bool awaitsListPrint = true;
  static constexpr bool allPresetClearsSearch = true;
  static constexpr bool showsRefreshing = true;
  static constexpr bool printsOnCtrlP = true;
  static constexpr bool printsRowDirectly = true;
  // Only a stored entry reloads the list.
  static constexpr RegisterEditReload editReload = RegisterEditReload::saved;

  static QString pageName() { return QStringLiteral("FuneralsListPage"); }
  static QString prefix() { return QStringLiteral("funeral"); }
  static QString logTag() { return QStringLiteral("[Funerals]"); }
  static ZizovoruzI18n::SacramentType pageType() { return ZizovoruzI18n::SacramentType::funerals; }
  static const platform::state::NotifierProvider<FuneralNotifier> &notifierProvider() { return funeralNotifierProvider; }
  static const auto &filterProvider() { return funeralFilterProvider; }
  static const auto &searchProvider() { return funeralSearchQueryProvider; }
  static qint64 searchDebounceMs() { return 250; }
  static QString searchText(const QString &typed) { return typed; }

  static QString idOf(const Funeral &f) { return f.id; }
  static QDateTime updatedAtOf(const Funeral &f) { return f.updatedAt; }
  static bool syncedOf(const Funeral &f) { return f.isSynced; }
  static qint64 revisionOf(const Funeral &f) { return f.revision; }
  static std::optional<QString> notesOf(const Funeral &f) { return f.notes; }
  static std::optional<QString> actOf(const Funeral &f);
  static Funeral withParish(const Funeral &f, const QString &parish) { return f.copyWith({.parishId = parish}); }
  static const CustomPresets<Funeral> &presets();

  static QString cellText(const Funeral &f, int column, bool compact);
  static QString cellAccessibleText(const Funeral &f, int column, bool compact);
  static bool cellIsBadge(const Funeral &f, int column, bool compact);

  static QString loadingViewName() { return QStringLiteral("funerals_loading"); }
  static QString emptyViewName(bool searching, const QString &preset) {
    return QStringLiteral("empty_") + (searching ? QStringLiteral("false") : QStringLiteral("true")) +
           QLatin1Char('_') + preset;
  }
  static UiIcon emptyIcon() { return AppIcon::church; }
  static RegisterEmptyView emptyView(UiLang lang, bool searching, const QString &query, bool presetEmpty, bool presetAll);
  // A reload keeps the list loaded, so only a list not yet read or failed refuses, with the empty list's words.
  static QString noRecordsText() {
    return QCoreApplication::translate("FuneralsListPage", "Brak pogrzebów do wyeksportowania.");
  }
  static QString notLoadedText() { return noRecordsText(); }
  static QString pluralWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "pogrzebów")); }
  static QString singularWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "pogrzebu")); }
  static QString templateWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "szablonu pogrzebów")); }
  static QString importWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "wpisów pogrzebów")); }

  static QString printSheetTitle() { return QCoreApplication::translate("FuneralsListPage", "Wydruki pogrzebów"); }
  static QString printSheetSubtitle() {
    return QCoreApplication::translate("FuneralsListPage", "Wybierz dokument do wygenerowania dla wybranej kartoteki pogrzebów.");
  }
  // The funeral documents, the certificate first; without an entry they let
  // the user choose one of the list state's entries. A row prints its certificate.
  static constexpr auto documentActions = &SacramentPrintActions::funerals;
  static QString rowPrintTitle() { return QCoreApplication::translate("FuneralsListPage", "Wybierz wydruk pogrzebu"); }
  static PrintableRecord printable(const Funeral &f);
  static std::optional<QString> printRefusal(const FuneralNotifier::State &s);
  static QString listBookTitle() { return QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Księga pogrzebów")); }
  static QStringList printHeaders();
  // A row of the list printouts.
  static QStringList printedRow(const Funeral &f);

  static QString scanCode() { return QStringLiteral("zgon"); }
  static constexpr auto fromScan = &ParishRecordMapper::toFuneral;
  static QString scannedText(int n) {
    return QCoreApplication::translate("FuneralsListPage", "Pomyślnie dodano %n aktów zgonu do księgi.", nullptr, n);
  }

  // The edit form's parish: the test parish in the test mode, else the entry's, else the active one.
  static QString editParish(platform::state::ProviderContainer &c, const Funeral &f);
  static constexpr auto exportCsv = &FuneralCsvDataSource::exportFuneralsToCsv;
  static constexpr auto templateText = &FuneralCsvDataSource::generateEmptyTemplate;
  static QString templateFileName() { return QStringLiteral("szablon_importu_pogrzeby"); }
  static constexpr auto importCsv = &FuneralCsvDataSource::importFuneralsFromCsv;
};

class FuneralsListPage : public RegisterPageOf<FuneralPageTraits> {
 public:
  using Base = RegisterPageOf<FuneralPageTraits>;
  using Base::Base;

  // The list printout: the selected entries in list order, or the searched list.
  QCoro::Task<> printList(bool selectionOnly);
};

}  // namespace sarvel
