/*
 * Wires recognition into the provider container. The endpoint resolver feeds a holder that finds
 * the address and builds the client on first use, and the recognition service reaches that client,
 * the single-record notifier and the parish context through callbacks. Those callbacks can run
 * after the container is gone, so they carry its lifetime token and test it before using the raw
 * pointer.
 */
#include "features/ocr/presentation/providers/ocr_providers.h"

#include <optional>

#include "core/services/platform/platform_providers.h"
#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "features/ocr/data/ocr_endpoint_resolver.h"
#include "features/ocr/data/ocr_recognition_service.h"
#include "features/ocr/presentation/providers/parish_record_process_notifier.h"

namespace sarvel {

// Held by shared pointer so that a coroutine in progress can finish on its own copy after the
// holder is destroyed. The client is built from url, so url is set first.
struct OcrClientHolder::State {
  std::shared_ptr<OcrEndpointResolver> resolver;
  std::optional<QString> url;
  std::shared_ptr<OcrRemoteDataSource> client;
};

OcrClientHolder::OcrClientHolder(std::shared_ptr<OcrEndpointResolver> resolver) : state_(std::make_shared<State>()) {
  state_->resolver = std::move(resolver);
}

OcrClientHolder::~OcrClientHolder() = default;

// Goes through client() because that call fills in the address; reading the state directly would
// give an empty string before the first resolution.
QCoro::Task<QString> OcrClientHolder::activeUrl() {
  std::shared_ptr<State> s = state_;
  auto loading = client();
  co_await loading;
  co_return QString(s->url.value_or(QString()));
}

QCoro::Task<std::shared_ptr<OcrRemoteDataSource>> OcrClientHolder::client() {
  std::shared_ptr<State> s = state_;
  if (s->client) co_return std::shared_ptr<OcrRemoteDataSource>(s->client);
  if (!s->url) {
    // Callers that arrive while the probe runs probe too; the first answer is kept.
    auto resolving = s->resolver->resolveWithProbe();
    const QString url = co_await resolving;
    // With two callers probing together, if the first gets A and the second B, A stays and both
    // receive the same client built on A. A probe that throws stores nothing, so the next call
    // probes again.
    if (!s->url) s->url = url;
  }
  if (!s->client) s->client = std::make_shared<OcrRemoteDataSourceImpl>(*s->url);
  co_return std::shared_ptr<OcrRemoteDataSource>(s->client);
}

namespace {

// The notifier's process() returns nothing, so the outcome is read back from its provider. A
// failed reading thus arrives as a state with an error text. If the container is gone before or
// after the run, the result is an empty state.
QCoro::Task<ParishRecordProcessState> runSingleRecognition(platform::state::ProviderContainer *container,
                                                           std::weak_ptr<bool> life, OcrRequest request, QString code,
                                                           ParishOcrContext context) {
  if (life.expired()) co_return ParishRecordProcessState{};
  // The shared pointer keeps the notifier alive across the wait, whatever happens to the container
  // meanwhile.
  auto notifier = container->notifier(parishRecordProcessNotifierProvider).shared_from_this();
  auto running = notifier->process(std::move(request), std::move(code), std::move(context));
  co_await running;
  if (life.expired()) co_return ParishRecordProcessState{};
  co_return ParishRecordProcessState(container->read(parishRecordProcessNotifierProvider));
}

QCoro::Task<ScanRecognitionContext> resolveBatchScanContext(platform::state::ProviderContainer *container,
                                                            std::weak_ptr<bool> life, QString parishId) {
  if (life.expired()) co_return ScanRecognitionContext{};
  auto resolving = resolveParishOcrContext(*container, parishId);
  const ParishOcrContext context = co_await resolving;
  // No lifetime test is needed after the wait, because only the returned context is used from here
  // on.
  co_return OcrRecognitionService::scanContextOf(context);
}

}  // namespace

const platform::state::Provider<std::shared_ptr<OcrEndpointResolver>> ocrEndpointResolverProvider(
    "ocrEndpointResolverProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<OcrEndpointResolver>(ref.watch(preferencesProvider),
                                                   QLatin1String(OcrRemoteDataSourceImpl::kDefaultCloudUrl));
    });

const platform::state::Provider<std::shared_ptr<OcrClientHolder>> ocrRemoteDataSourceProvider(
    "ocrRemoteDataSourceProvider",
    [](const platform::state::Ref &ref) { return std::make_shared<OcrClientHolder>(ref.watch(ocrEndpointResolverProvider)); });

// The callbacks capture the container pointer with its lifetime, not the ref, which is only
// borrowed for this call. Both values are copied into each lambda, so the service can keep them.
std::shared_ptr<RecordRecognitionService> makeOcrRecognitionService(const platform::state::Ref &ref) {
  std::shared_ptr<OcrClientHolder> holder = ref.watch(ocrRemoteDataSourceProvider);
  platform::state::ProviderContainer *container = &ref.container();
  const std::weak_ptr<bool> life = container->lifetime();
  OcrRecognitionService::SingleRunner single = [container, life](OcrRequest request, QString code,
                                                                 ParishOcrContext context) {
    return runSingleRecognition(container, life, std::move(request), std::move(code), std::move(context));
  };
  OcrRecognitionService::ContextResolver batch = [container, life](QString parishId) {
    return resolveBatchScanContext(container, life, std::move(parishId));
  };
  // The client is handed over as a function, so building the service does not probe for an
  // endpoint; that waits until the client is first asked for.
  return std::make_shared<OcrRecognitionService>(
      [holder]() -> QCoro::Task<std::shared_ptr<OcrRemoteDataSource>> { return holder->client(); }, single, batch);
}

}  // namespace sarvel
