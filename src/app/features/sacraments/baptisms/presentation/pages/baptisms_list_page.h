#pragma once

// The page of the baptism register at "/baptisms": the shared register page
// over the baptism list state, with the register's own cells, texts, dialogs,
// printouts (the baptism documents, the list and the selection), scans,
// dictation and Ctrl+P.

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/presentation/register_list/register_list_page.h"

namespace sarvel {

struct BaptismPageTraits {
  using Entity = Baptism;
  using Notifier = BaptismNotifier;
  static constexpr bool pages = true;
  static constexpr bool narrowingClearsSelection = true;
  static constexpr bool keepsWidgetNames = true;
  static constexpr bool awaitsListPrint = true;
  static constexpr bool orangeIsInfo = true;
  static constexpr bool testAddReloads = true;
  static constexpr bool testImportReadsNothing = true;
  static constexpr bool printsOnCtrlP = true;
  static constexpr bool showsRefreshing = true;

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

  static QString loadingTitle() { return QStringLiteral("Wczytywanie kartoteki chrztów..."); }
  static UiIcon emptyIcon() { return AppIcon::waterDrop; }
  static RegisterEmptyView emptyView(UiLang lang, bool searching, const QString &query, bool presetEmpty, bool presetAll);
  // The error view's retry: the current parish, or the test parish in the test mode.
  static std::optional<QString> retryParish(platform::state::ProviderContainer &c);
  static QString pluralWord() { return QStringLiteral("chrztów"); }
  static QString singularWord() { return QStringLiteral("chrztu"); }

  static QString printSheetTitle() { return QStringLiteral("Wydruki chrztów"); }
  static QString printSheetSubtitle() {
    return QStringLiteral("Wybierz dokument do wygenerowania dla wybranej kartoteki chrztów.");
  }
  // The baptism documents, the certificate first; without an entry they let
  // the user choose one of the list state's entries.
  static std::vector<SacramentPrintDefinition> printActions(platform::state::ProviderContainer &c);
  static std::vector<SacramentPrintDefinition> rowPrintActions(platform::state::ProviderContainer &c) {
    return printActions(c);
  }
  static QString rowPrintTitle() { return QStringLiteral("Wybierz wydruk chrztu"); }
  static PrintableRecord printable(const Baptism &b);
  static std::optional<QString> printRefusal(const BaptismState &s);
  static QStringList printHeaders();
  // A row of the list printouts.
  static QStringList printedRow(const Baptism &b);
  // The list printout of the list state's rows (none before it is loaded).
  static QCoro::Task<> printList(QWidget *page, platform::state::ProviderContainer &c);
  static QCoro::Task<> printSelected(QWidget *page, platform::state::ProviderContainer &c, std::vector<Baptism> rows);
  // A row prints its certificate.
  static QCoro::Task<> printDirect(QWidget *page, platform::state::ProviderContainer &c, Baptism row);

  static QString scanCode() { return QStringLiteral("chrzest"); }
  static QCoro::Task<std::optional<int>> storeScanned(platform::state::ProviderContainer &c, QString parish,
                                                      std::vector<ParishRecordDto> records);
  static QString scannedText(int n) {
    return QStringLiteral("Pomyślnie dodano ") + QString::number(n) + QStringLiteral(" aktów chrztu do księgi.");
  }
  static QCoro::Task<std::optional<bool>> showDictatedAdd(QWidget *context, platform::state::ProviderContainer &c,
                                                          QString parish);

  static QCoro::Task<std::optional<BaptismFilterParams>> showFilter(QWidget *context,
                                                                    std::optional<BaptismFilterParams> f);
  static QCoro::Task<std::optional<bool>> showAdd(QWidget *context, platform::state::ProviderContainer &c, QString parish);
  static QCoro::Task<std::optional<bool>> showEdit(QWidget *context, platform::state::ProviderContainer &c, Baptism b);
  static QCoro::Task<> showPreview(QWidget *context, platform::state::ProviderContainer &c, Baptism b,
                                   std::function<void()> onEdit);
  static QCoro::Task<QString> exportCsv(std::vector<Baptism> entries, std::optional<QString> label);
  static QString templateText();
  static QString templateFileName() { return QStringLiteral("szablon_importu_chrzty"); }
  static QCoro::Task<std::vector<Baptism>> importCsv(QString parish, QString text);
};

class BaptismsListPage : public RegisterListPage<BaptismPageTraits> {
 public:
  using Base = RegisterListPage<BaptismPageTraits>;
  using Base::Base;

  // The register's documents of the print menu, over the list state's rows.
  std::vector<SacramentPrintDefinition> printDefinitions() { return BaptismPageTraits::printActions(container()); }
  static QStringList printHeaders() { return BaptismPageTraits::printHeaders(); }
  static QStringList printedRow(const Baptism &b) { return BaptismPageTraits::printedRow(b); }
  // A baptism as its documents show it.
  static PrintableRecord printable(const Baptism &b) { return BaptismPageTraits::printable(b); }

  // The printout of the selected entries in list order.
  QCoro::Task<> bulkPrintSelected() { return printSelected(); }

  static QColor blueGrey() { return QColor::fromRgba(0xFF607D8B); }
};

}  // namespace sarvel
