#pragma once

// The page of the first communion register at "/first-communions".

#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "features/sacraments/presentation/register_list/register_list_page.h"

namespace sarvel {

struct FirstCommunionPageTraits {
  using Entity = FirstCommunion;
  using Notifier = FirstCommunionNotifier;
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
  static QString searchText(const QString &typed) { return typed.trimmed().toLower(); }

  static QString idOf(const FirstCommunion &e) { return e.id; }
  static QDateTime updatedAtOf(const FirstCommunion &e) { return e.updatedAt; }
  static bool syncedOf(const FirstCommunion &e) { return e.isSynced; }
  static std::optional<QString> notesOf(const FirstCommunion &e) { return e.notes; }
  static std::optional<QString> actOf(const FirstCommunion &e) { return e.certificateNumber; }
  static FirstCommunion withParish(const FirstCommunion &e, const QString &parish) {
    FirstCommunion copy(e);
    copy.parishId = parish;
    return copy;
  }
  static const CustomPresets<FirstCommunion> &presets();

  static QString cellText(const FirstCommunion &e, int column, bool compact);
  static QString cellAccessibleText(const FirstCommunion &e, int column, bool compact);
  static bool cellIsBadge(const FirstCommunion &, int, bool) { return false; }

  static QString loadingTitle() { return QStringLiteral("Wczytywanie kartoteki I Komunii..."); }
  static UiIcon emptyIcon() { return AppIcon::ihs; }
  static RegisterEmptyView emptyView(UiLang lang, bool searching, const QString &query, bool presetEmpty, bool presetAll);
  static QString pluralWord() { return QStringLiteral("I Komunii"); }
  static QString singularWord() { return QStringLiteral("wpisu I Komunii"); }
  static QString printSheetTitle() { return QStringLiteral("Wydruki I Komunii"); }
  static QString printSheetSubtitle() {
    return QStringLiteral("Wybierz dokument do wygenerowania dla wybranej kartoteki I Komunii.");
  }
  static const std::vector<RegisterPrintDefinition> &printDefinitions();

  static QCoro::Task<std::optional<FirstCommunionFilterParams>> showFilter(QWidget *context,
                                                                           std::optional<FirstCommunionFilterParams> f);
  static QCoro::Task<std::optional<bool>> showAdd(QWidget *context, platform::state::ProviderContainer &c, QString parish);
  static QCoro::Task<std::optional<bool>> showEdit(QWidget *context, platform::state::ProviderContainer &c,
                                                   FirstCommunion e);
  static QCoro::Task<> showPreview(QWidget *context, platform::state::ProviderContainer &c, FirstCommunion e,
                                   std::function<void()> onEdit);
  static QCoro::Task<QString> exportCsv(std::vector<FirstCommunion> entries, std::optional<QString> label);
  static QString templateText();
  static QString templateFileName() { return QStringLiteral("szablon_importu_pierwsze_komunie"); }
  static QCoro::Task<std::vector<FirstCommunion>> importCsv(QString parish, QString text);
};

class FirstCommunionsListPage : public RegisterListPage<FirstCommunionPageTraits> {
 public:
  using RegisterListPage<FirstCommunionPageTraits>::RegisterListPage;
};

}  // namespace sarvel
