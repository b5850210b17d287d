/*
 * Runs one recognition and publishes its progress as notifier state, and gathers the parish facts
 * that accompany a recognition. process() moves through a reading and a verifying stage to either
 * a response or an error text, and uses the caller's context or a smaller one built from the
 * active parish. resolveParishOcrContext() builds the full context from configuration, priest list
 * and remembered names, carrying on with less when a source fails. Both wait on other services, so
 * they test that the notifier or container still exists before using it again.
 */
#include "features/ocr/presentation/providers/parish_record_process_notifier.h"

#include <QLocale>
#include <exception>

#include "features/ocr/data/parish_ocr_import_history_service.h"
#include "core/services/platform/platform_providers.h"
#include "core/utils/ui_language.h"
#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "features/ocr/presentation/providers/ocr_providers.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/domain/repositories/parish_configuration_repository.h"
#include "core/parish/domain/services/parish_code_service.h"
#include "core/parish/domain/usecases/list_priests.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_usecase_providers.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

QString processLanguage() {
  const QString code = languageCodeOf(QLocale()).toLower();
  return code.isEmpty() ? QStringLiteral("pl") : code;
}

// Blank text counts as absent, but a value that passes is returned untrimmed: "  " becomes none,
// while " Kraków " keeps its spaces.
std::optional<QString> processNonEmpty(const std::optional<QString> &v) {
  return v && !v->trimmed().isEmpty() ? v : std::nullopt;
}

}  // namespace

QCoro::Task<> ParishRecordProcessNotifier::process(OcrRequest request, QString registerCode,
                                                   std::optional<ParishOcrContext> context) {
  // Keeps the notifier alive until the coroutine ends; mounted() after each wait then tells
  // whether its state may still be set.
  auto self = shared_from_this();
  // The four values are the busy flag, the stage text, the response and the error. Setting them
  // all here also clears the result of an earlier run.
  setState({true, QCoreApplication::translate("ParishRecordProcessNotifier", kStageReading), std::nullopt, std::nullopt});
  try {
    auto holder = ref().read(ocrRemoteDataSourceProvider);
    auto loading = holder->client();
    const std::shared_ptr<OcrRemoteDataSource> client = co_await loading;
    if (!mounted()) co_return;
    setState({true, QCoreApplication::translate("ParishRecordProcessNotifier", kStageVerifying), std::nullopt, std::nullopt});
    const QString language = processLanguage();
    ParishOcrContext used;
    if (context) {
      // The caller's context is taken as it is; only an empty language is filled in from the
      // system locale.
      used = context->copyWith(context->languageCode.isEmpty() ? language : context->languageCode);
    } else {
      used.languageCode = language;
      if (const auto parish = ref().read(parishConfigurationProvider)) {
        used.parishName = processNonEmpty(parish->name());
        used.city = processNonEmpty(parish->addressCity());
      }
      used.singleRecordMode = false;
      used.maxRecords = 8;
    }
    auto reading = client->processParishRecord(request, used, registerCode);
    const ProcessParishRecordResponseDto response = co_await reading;
    if (!mounted()) co_return;
    setState({false, QCoreApplication::translate("ParishRecordProcessNotifier", kStageDone), response, std::nullopt});
  } catch (const std::exception &e) {
    if (mounted())
      setState({false, QString(), std::nullopt, QCoreApplication::translate("ParishRecordProcessNotifier", "Błąd przetwarzania: %1").arg(QString::fromUtf8(e.what()))});
  } catch (...) {
    if (mounted()) setState({false, QString(), std::nullopt, QCoreApplication::translate("ParishRecordProcessNotifier", "Błąd przetwarzania: nieznany błąd")});
  }
}

const platform::state::NotifierProvider<ParishRecordProcessNotifier> parishRecordProcessNotifierProvider(
    "parishRecordProcessNotifierProvider");

QCoro::Task<ParishOcrContext> resolveParishOcrContext(platform::state::ProviderContainer &container, QString parishId) {
  platform::state::ProviderContainer *c = &container;
  // A reference does not keep the container alive, so this token is tested after each wait before
  // the container is read again. When it has expired, the caller gets an empty or partly filled
  // context, not an exception.
  const std::weak_ptr<bool> life = container.lifetime();
  std::optional<ParishConfiguration> config;
  const auto current = c->read(parishConfigurationProvider);
  // The active parish is already loaded and needs no repository read; any other id is looked up.
  if (current && current->id() == parishId) {
    config = current;
  } else {
    try {
      auto repository = c->read(parishConfigurationRepositoryProvider);
      auto reading = repository->getParishConfiguration(parishId);
      config = co_await reading;
    } catch (...) {
      // A failed lookup is not fatal: the context is then built from the parish id, priests and
      // remembered names alone.
      config.reset();
    }
    if (life.expired()) co_return ParishOcrContext{};
  }
  ParishOcrContext context;
  context.languageCode = processLanguage();
  context.parishId = parishId;
  if (config) {
    context.parishName = processNonEmpty(config->name());
    context.addressCity = processNonEmpty(config->addressCity());
    context.diocese = processNonEmpty(config->diocese());
  }
  context.parishCode = config ? processNonEmpty(config->parishCode()) : std::nullopt;
  // A configured code wins. Otherwise one is derived from the city, id and name, and an empty
  // result leaves the code unset.
  if (!context.parishCode) {
    const QString code = ParishCodeService::resolveParishCode(config ? config->addressCity() : std::nullopt, parishId,
                                                              config ? std::optional<QString>(config->name()) : std::nullopt);
    if (!code.isEmpty()) context.parishCode = code;
  }
  QStringList priests;
  try {
    auto listing = c->read(listPriestsProvider)->call(ListPriestsParams{parishId});
    const std::vector<Priest> listed = co_await listing;
    if (life.expired()) co_return context;
    for (const Priest &p : listed) {
      // A missing or blank title becomes "ks.", and the final trim removes the gap left by an
      // empty surname: first name "Jan" alone gives "ks. Jan".
      const QString title = p.title() && !p.title()->trimmed().isEmpty() ? p.title()->trimmed() : QStringLiteral("ks.");
      const QString name = (title + QLatin1Char(' ') + p.firstName() + QLatin1Char(' ') + p.lastName()).trimmed();
      if (!name.isEmpty() && !priests.contains(name)) priests << name;
    }
  } catch (...) {
  }
  // Repeated because a listing that threw skips the test inside the try block, and the container
  // may have gone during that wait too.
  if (life.expired()) co_return context;
  const auto prefs = c->read(preferencesProvider);
  // Remembered priests follow the listed ones and are added only if the exact text is new. The
  // comparison is case-sensitive, so "Ks. Jan" and "ks. Jan" both stay.
  for (const QString &name : ParishOcrImportHistoryService::getRememberedPriests(*prefs, parishId))
    if (!priests.contains(name)) priests << name;
  context.knownPriests = priests;
  context.knownStreets = ParishOcrImportHistoryService::getRememberedStreets(*prefs, parishId);
  context.singleRecordMode = false;
  context.maxRecords = 8;
  co_return context;
}

}  // namespace sarvel
