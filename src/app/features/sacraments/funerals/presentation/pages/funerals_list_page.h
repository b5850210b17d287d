#pragma once

// The page of the funeral register at "/funerals": the shared register page
// over the funeral list state, with the register's own cells, texts, dialogs,
// printouts (the funeral documents, the list and the selection), scans,
// dictation, the import's skipped rows and Ctrl+P.

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/presentation/register_list/register_list_page.h"

namespace sarvel {

struct FuneralPageTraits {
  using Entity = Funeral;
  using Notifier = FuneralNotifier;
  static constexpr bool pages = true;
  static constexpr bool narrowingClearsSelection = true;
  static constexpr bool countsExports = true;
  static constexpr bool keepsWidgetNames = true;
  static constexpr bool awaitsListPrint = true;
  static constexpr bool allPresetClearsSearch = true;
  static constexpr bool showsRefreshing = true;
  static constexpr bool printsOnCtrlP = true;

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
  static std::optional<QString> actOf(const Funeral &f) { return f.funeralActNumber; }
  static Funeral withParish(const Funeral &f, const QString &parish) { return f.copyWith({.parishId = parish}); }
  static const CustomPresets<Funeral> &presets();

  static QString cellText(const Funeral &f, int column, bool compact);
  static QString cellAccessibleText(const Funeral &f, int column, bool compact);
  static bool cellIsBadge(const Funeral &f, int column, bool compact);

  static QString loadingTitle() { return QStringLiteral("Wczytywanie kartoteki pogrzebów..."); }
  static QString loadingViewName() { return QStringLiteral("funerals_loading"); }
  static QString emptyViewName(bool searching, const QString &preset) {
    return QStringLiteral("empty_") + (searching ? QStringLiteral("false") : QStringLiteral("true")) +
           QLatin1Char('_') + preset;
  }
  static UiIcon emptyIcon() { return AppIcon::church; }
  static RegisterEmptyView emptyView(UiLang lang, bool searching, const QString &query, bool presetEmpty, bool presetAll);
  // A reload keeps the list loaded, so only a list not yet read or failed refuses, with the empty list's words.
  static QString noRecordsText() { return QStringLiteral("Brak pogrzebów do wyeksportowania."); }
  static QString notLoadedText() { return noRecordsText(); }
  static QString pluralWord() { return QStringLiteral("pogrzebów"); }
  static QString singularWord() { return QStringLiteral("pogrzebu"); }
  static QString templateWord() { return QStringLiteral("szablonu pogrzebów"); }
  static QString importWord() { return QStringLiteral("wpisów pogrzebów"); }

  static QString printSheetTitle() { return QStringLiteral("Wydruki pogrzebów"); }
  static QString printSheetSubtitle() {
    return QStringLiteral("Wybierz dokument do wygenerowania dla wybranej kartoteki pogrzebów.");
  }
  // The funeral documents, the certificate first; without an entry they let
  // the user choose one of the list state's entries.
  static std::vector<SacramentPrintDefinition> printActions(platform::state::ProviderContainer &c);
  static std::vector<SacramentPrintDefinition> rowPrintActions(platform::state::ProviderContainer &c) {
    return printActions(c);
  }
  static QString rowPrintTitle() { return QStringLiteral("Wybierz wydruk pogrzebu"); }
  static PrintableRecord printable(const Funeral &f);
  static std::optional<QString> printRefusal(const FuneralNotifier::State &s);
  static QStringList printHeaders();
  // A row of the list printouts.
  static QStringList pdfRow(const Funeral &f);
  // The list printout of the searched list (no rows before it is loaded).
  static QCoro::Task<> printList(QWidget *page, platform::state::ProviderContainer &c);
  static QCoro::Task<> printSelected(QWidget *page, platform::state::ProviderContainer &c, std::vector<Funeral> rows);
  // A row prints its certificate.
  static QCoro::Task<> printDirect(QWidget *page, platform::state::ProviderContainer &c, Funeral row);

  static QString scanCode() { return QStringLiteral("zgon"); }
  static QCoro::Task<std::optional<int>> storeScanned(platform::state::ProviderContainer &c, QString parish,
                                                      std::vector<ParishRecordDto> records);
  static QString scannedText(int n) {
    return QStringLiteral("Pomyślnie dodano ") + QString::number(n) + QStringLiteral(" aktów zgonu do księgi.");
  }
  static QCoro::Task<std::optional<bool>> showDictatedAdd(QWidget *context, platform::state::ProviderContainer &c,
                                                          QString parish);

  static QCoro::Task<std::optional<FuneralFilterParams>> showFilter(QWidget *context,
                                                                    std::optional<FuneralFilterParams> f);
  static QCoro::Task<std::optional<bool>> showAdd(QWidget *context, platform::state::ProviderContainer &c, QString parish);
  static QCoro::Task<std::optional<bool>> showEdit(QWidget *context, platform::state::ProviderContainer &c, Funeral f);
  static QCoro::Task<> showPreview(QWidget *context, platform::state::ProviderContainer &c, Funeral f,
                                   std::function<void()> onEdit);
  static QCoro::Task<QString> exportCsv(std::vector<Funeral> entries, std::optional<QString> label);
  static QString templateText();
  static QString templateFileName() { return QStringLiteral("szablon_importu_pogrzeby"); }
  static QCoro::Task<std::vector<Funeral>> importCsv(QString parish, QString text,
                                                     std::shared_ptr<QStringList> rowErrors);
};

class FuneralsListPage : public RegisterListPage<FuneralPageTraits> {
 public:
  using Base = RegisterListPage<FuneralPageTraits>;
  using Base::Base;

  std::vector<SacramentPrintDefinition> printDefinitions() { return FuneralPageTraits::printActions(container()); }
  static PrintableRecord printable(const Funeral &f) { return FuneralPageTraits::printable(f); }
  static QStringList printHeaders() { return FuneralPageTraits::printHeaders(); }
  static QStringList pdfRow(const Funeral &f) { return FuneralPageTraits::pdfRow(f); }

  // The list printout: the selected entries in list order, or the searched list.
  QCoro::Task<> printList(bool selectionOnly);
};

}  // namespace sarvel
