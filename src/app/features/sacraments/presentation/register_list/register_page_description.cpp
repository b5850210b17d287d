/*
 * Holds the non-template half of a register page's description: each function takes plain values
 * or function pointers, so one compiled body serves every register. The describing functions fill
 * the description with texts and closures, and the closures find the notifier through the
 * container given at each call. The coroutines below them run prints and scanned adds, keeping
 * what they need in their own frames across the awaits. `registerEditAnswer` turns an edit
 * dialog's result into the answer its reload mode calls for.
 */
#include "features/sacraments/presentation/register_list/register_page_description.h"

#include <QLocale>
#include <stdexcept>

#include "core/theme/app_theme.h"
#include "core/utils/ui_language.h"
#include "features/auth/presentation/widgets/progress_ring.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "features/sacraments/presentation/register_list/register_list_dialogs.h"
#include "features/sacraments/presentation/register_list/register_page_texts.h"

namespace sarvel::register_list_description {

namespace {

UiLang currentLang() { return byLocalizationClass(languageCodeOf(QLocale())); }

}  // namespace

QString clashTableOf(ZizovoruzI18n::SacramentType type) {
  using T = ZizovoruzI18n::SacramentType;
  switch (type) {
    case T::baptisms: return QStringLiteral("baptisms");
    case T::confirmations: return QStringLiteral("confirmations");
    case T::marriages: return QStringLiteral("marriages");
    case T::funerals: return QStringLiteral("funerals");
    case T::firstCommunions: return QStringLiteral("first_communions");
    case T::families: break;
  }
  // Reached for families, which has no table here: the result is an empty string.
  return {};
}

// Titles and labels are fixed in the locale current at this call. The texts stored as lambdas read
// the default locale each time, so they follow a later language change while the fixed ones wait
// for a new description.
void describeSharedFrame(RegisterListDescription &d, ZizovoruzI18n::SacramentType type) {
  const QLocale locale;
  const UiLang lang = byLocalizationClass(languageCodeOf(locale));
  d.clashTable = clashTableOf(type);
  auto &t = d.texts;
  t.title = ZizovoruzI18n::title(locale, type);
  t.subtitle = ZizovoruzI18n::subtitle(locale, type);
  t.searchHint = ZizovoruzI18n::searchHint(locale);
  t.filterLabel = ZizovoruzI18n::filterLabel(locale);
  t.dictateLabel = ZizovoruzI18n::dictateLabel(locale);
  t.dictateTooltip = ZizovoruzI18n::dictateTooltip(locale);
  t.printLabel = ZizovoruzI18n::printLabel(locale);
  t.addLabel = ZizovoruzI18n::addLabel(locale, type);
  t.waitingForParishTitle = register_page_texts::waitingForParishTitle(lang);
  t.waitingForParishMessage = register_page_texts::waitingForParishMessage(lang);
  t.headers = [type](bool compact) { return ZizovoruzI18n::tableHeaders(QLocale(), type, compact); };
  t.loading = [type] { return register_page_texts::loadingRegister(currentLang(), type); };
  t.loadFailed = [] { return register_page_texts::loadFailed(currentLang()); };
  t.noParishToAddTo = [] { return register_page_texts::noParishToAddTo(currentLang()); };
  t.noParishConfiguration = [] { return register_page_texts::noParishConfiguration(currentLang()); };
  d.refreshRing = [](QWidget *parent) -> QWidget * {
    // The ring belongs to `parent`, which deletes it, and takes the theme's colour at the time it
    // is made.
    return new ProgressRing(20, 2, currentTheme().scheme.primary, parent);
  };
}

void describeSharedState(RegisterListDescription &d, RegisterListCore &(*core)(platform::state::ProviderContainer &)) {
  using Container = platform::state::ProviderContainer;
  // Keeps the function pointer, not a reference to the notifier: the notifier is looked up again
  // on each call, in whichever container is passed.
  d.reload = [core](Container &c, QString parish) { return core(c).reload(std::move(parish)); };
  d.reloadAsBefore = [core](Container &c) { return core(c).reload(); };
  d.loadMore = [core](Container &c) { return core(c).loadMore(); };
  d.optimisticallyRemove = [core](Container &c, const QStringList &ids) { core(c).optimisticallyRemove(ids); };
  d.undoableDelete = [core](Container &c, QString id) { return core(c).undoableDelete(std::move(id)); };
  d.undoableBulkDelete = [core](Container &c, QStringList ids) { return core(c).undoableBulkDelete(std::move(ids)); };
  d.discardImportTracking = [core](Container &c) { core(c).discardImportTracking(); };
  d.watchActiveParish = [](platform::state::WidgetRef &ref) { return ref.watch(activeParishIdProvider); };
  d.activeParish = [](Container &c) { return c.read(activeParishIdProvider); };
  d.watchHydrating = [](platform::state::WidgetRef &ref) { return bool(ref.watch(isZizovoruzHydratingProvider)); };
  d.hydrating = [](Container &c) { return bool(c.read(isZizovoruzHydratingProvider)); };
  d.importsWithOfficeData = true;
}

void describePresets(RegisterListDescription &d, RecordText notesOf, RecordText actOf,
                     CustomPresets<RegisterRecord> (*own)()) {
  // `own()` runs again on each call, here and in `filterRows`. Both must use the same text
  // functions and the same `own`, or a preset offered in the menu could select different rows from
  // those it was built on.
  d.presets = [notesOf, actOf, own](bool loaded, const RegisterRecords &rows) {
    return SacramentPresetFiltersFactory::buildPresets<RegisterRecord>(ZizovoruzI18n::langOf(QLocale()), {}, loaded,
                                                                       rows, notesOf, actOf, own());
  };
  d.filterRows = [notesOf, actOf, own](const RegisterRecords &rows, const QString &preset) {
    return SacramentPresetFiltersFactory::filterItems<RegisterRecord>(rows, notesOf, preset, actOf, own());
  };
}

// Both parameters are by value, so they live in the coroutine's frame. `held` looks unused, but
// taking it by reference would let the rows go while the task still reads them. The shared pointer
// remembers how to delete the original type despite `const void`.
QCoro::Task<> awaitHolding(std::shared_ptr<const void> held, QCoro::Task<> task) {
  co_await task;
}

QCoro::Task<> printFirstDefinition(QWidget *page, platform::state::ProviderContainer &c, PrintFeedback feedback,
                                   std::vector<SacramentPrintDefinition> definitions) {
  if (definitions.empty()) co_return;
  // `definitions` is a by-value parameter, so the handler stays alive during the await. No record
  // is passed, as the list printout concerns no single entry.
  auto running = definitions.front().handler(page, c, std::move(feedback), std::nullopt);
  co_await running;
}

QCoro::Task<std::optional<int>> addScannedRows(platform::state::ProviderContainer &c,
                                               RegisterListCore &(*core)(platform::state::ProviderContainer &),
                                               RegisterRows rows, int count) {
  platform::state::ProviderContainer *container = &c;
  // Watches the container's life without prolonging it. After the await the container may be gone,
  // so this must be checked before `container` is used again.
  const std::weak_ptr<bool> life = container->lifetime();
  auto storing = core(*container).addMultipleRows(std::move(rows));
  co_await storing;
  if (life.expired()) co_return std::nullopt;
  // A failed add leaves the list state in error and shows no success; the review says why.
  if (core(*container).status() == RegisterListStatus::error) {
    const QString why = core(*container).errorText();
    // An error with text is thrown and the caller has to catch it; a blank one gives none. Adding
    // 3 rows thus ends in 3, an exception or none.
    if (!why.trimmed().isEmpty()) throw std::runtime_error(why.toStdString());
    co_return std::nullopt;
  }
  co_return count;
}

}  // namespace sarvel::register_list_description

namespace sarvel {

QCoro::Task<std::optional<bool>> registerEditAnswer(QCoro::Task<std::optional<bool>> showing,
                                                    RegisterEditReload reload) {
  const std::optional<bool> saved = co_await showing;
  // With `always`, a dismissed dialog counts as false, so the answer is never empty. With `saved`,
  // both a dismissal and false become none and just true passes. Any other mode returns the
  // dialog's answer unchanged.
  if (reload == RegisterEditReload::always) co_return saved.value_or(false);
  if (reload == RegisterEditReload::saved && (!saved || !*saved)) co_return std::nullopt;
  co_return saved;
}

}  // namespace sarvel
