#pragma once

// The OCR state of the provider container: the endpoint in use (resolved on
// first need), the one OCR client over it and the recogniser the forms use.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

class OcrRemoteDataSource;
class OcrEndpointResolver;
class RecordRecognitionService;

// Resolves once and keeps the client; later callers share the first resolution.
class OcrClientHolder {
 public:
  explicit OcrClientHolder(std::shared_ptr<OcrEndpointResolver> resolver);
  ~OcrClientHolder();
  QCoro::Task<std::shared_ptr<OcrRemoteDataSource>> client();
  QCoro::Task<QString> activeUrl();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

extern const platform::state::Provider<std::shared_ptr<OcrEndpointResolver>> ocrEndpointResolverProvider;
extern const platform::state::Provider<std::shared_ptr<OcrClientHolder>> ocrRemoteDataSourceProvider;
std::shared_ptr<RecordRecognitionService> makeOcrRecognitionService(const platform::state::Ref &ref);

}  // namespace sarvel
