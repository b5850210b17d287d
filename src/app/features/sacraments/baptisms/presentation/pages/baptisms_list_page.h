#pragma once

// The page of the baptism register at "/baptisms": the shared register page
// over the baptism list state, with the register's own cells, texts, dialogs,
// printouts (the baptism documents, the list and the selection), scans,
// dictation and Ctrl+P.

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"
#include "features/sacraments/baptisms/data/datasources/baptism_csv_datasource.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_filter_dialog.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_form_dialog.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_preview_dialog.h"
#include "features/sacraments/presentation/register_list/register_list_page.h"
#include "features/sacraments/presentation/register_list/register_list_print.h"
#include "features/printouts/presentation/utils/sacrament_print_actions.h"
#include <QtGlobal>

namespace sarvel {

struct BaptismPageTraits : RegisterListPrint<BaptismPageTraits> {
  using Entity = Baptism;
  using Notifier = BaptismNotifier;
  using FormDialog = BaptismFormDialog;
  using FilterDialog = BaptismFilterDialog;
  using PreviewDialog = BaptismPreviewDialog;
  static constexpr auto formEntry = &BaptismFormDialog::Input::record;
  static constexpr auto formDictation = &BaptismFormDialog::Input::startDictation;
  static constexpr bool pages = true;
  static constexpr bool narrowingClearsSelection = true;
  static constexpr bool keepsWidgetNames = true;
  static constexpr bool awaitsListPrint = true;
  static constexpr bool orangeIsInfo = true;
  static constexpr bool testAddReloads = true;
  static constexpr bool testImportReadsNothing = true;
  static constexpr bool printsOnCtrlP = true;
  static constexpr bool showsRefreshing = true;
  static constexpr bool printsRowDirectly = true;
  // The dictated entry is saved into the active parish; the list reloads whatever the edit form returned.
  static constexpr bool dictationPassesParish = false;
  static constexpr RegisterEditReload editReload = RegisterEditReload::always;

  static QString pageName() { return QStringLiteral("BaptismsListPage"); }
  static QString prefix() { return QStringLiteral("baptism"); }
  static QString logTag() { return QStringLiteral("[Baptisms]"); }
  static ZizovoruzI18n::SacramentType pageType() { return ZizovoruzI18n::SacramentType::baptisms; }
  static const platform::state::NotifierProvider<BaptismNotifier> &notifierProvider() { return baptismNotifierProvider; }
  static const auto &filterProvider() { return baptismFilterProvider; }
  static const auto &searchProvider() { return searchQueryProvider; }
  static qint64 searchDebounceMs() { return 250; }
  static QString searchText(const QString &typed) { return typed; }

  static QString idOf(const Baptism &b) { return b.id(); }
  static const QString &fingerprintOf(const Baptism &b) { return b.listFingerprint(); }
  static std::optional<QString> notesOf(const Baptism &b) { return b.notes(); }
  static std::optional<QString> actOf(const Baptism &b) { return b.baptismNumber(); }
  static Baptism withParish(const Baptism &b, const QString &parish) { return b.copyWith({.parishId = parish}); }
  static const CustomPresets<Baptism> &presets();

  static QString cellText(const Baptism &b, int column, bool compact);
  static QString cellAccessibleText(const Baptism &b, int column, bool compact);
  static bool cellIsBadge(const Baptism &b, int column, bool compact);

  static UiIcon emptyIcon() { return AppIcon::waterDrop; }
  static RegisterEmptyView emptyView(UiLang lang, bool searching, const QString &query, bool presetEmpty, bool presetAll);
  // The error view's retry: the current parish, or the test parish in the test mode.
  static std::optional<QString> retryParish(platform::state::ProviderContainer &c);
  static QString pluralWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "chrztów")); }
  static QString singularWord() { return QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "chrztu")); }

  static QString printSheetTitle() { return QCoreApplication::translate("BaptismsListPage", "Wydruki chrztów"); }
  static QString printSheetSubtitle() {
    return QCoreApplication::translate("BaptismsListPage", "Wybierz dokument do wygenerowania dla wybranej kartoteki chrztów.");
  }
  // The baptism documents, the certificate first; without an entry they let
  // the user choose one of the list state's entries. A row prints its certificate.
  static constexpr auto documentActions = &SacramentPrintActions::baptisms;
  static QString rowPrintTitle() { return QCoreApplication::translate("BaptismsListPage", "Wybierz wydruk chrztu"); }
  static QColor printColour() { return QColor::fromRgba(0xFF607D8B); }
  static PrintableRecord printable(const Baptism &b);
  static QString listBookTitle() { return QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Księga Chrztów")); }
  static QStringList printHeaders();
  // A row of the list printouts.
  static QStringList printedRow(const Baptism &b);

  static QString scanCode() { return QStringLiteral("chrzest"); }
  static constexpr auto fromScan = &ParishRecordMapper::toBaptism;
  static QString scannedText(int n) {
    return QCoreApplication::translate("BaptismsListPage", "Pomyślnie dodano %n aktów chrztu do księgi.", nullptr, n);
  }

  static constexpr auto exportCsv = &BaptismCsvDataSource::exportBaptismsToCsv;
  static constexpr auto templateText = &BaptismCsvDataSource::generateEmptyTemplate;
  static QString templateFileName() { return QStringLiteral("szablon_importu_chrzty"); }
  static constexpr auto importCsv = &BaptismCsvDataSource::importBaptismsFromCsv;
};

class BaptismsListPage : public RegisterPageOf<BaptismPageTraits> {
 public:
  using RegisterPageOf<BaptismPageTraits>::RegisterPageOf;

  // The printout of the selected entries in list order.
  QCoro::Task<> bulkPrintSelected() { return printSelected(); }
};

}  // namespace sarvel
