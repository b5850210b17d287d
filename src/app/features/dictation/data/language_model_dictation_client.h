#pragma once

// The dictation's model calls over the shared language-model client: the
// candidates of each service one after another, each request bounded by 8 s,
// the first non-empty field map wins.

#include <memory>

#include "features/dictation/data/dictation_model_client.h"

namespace sarvel {

class LanguageModelClient;

class LanguageModelDictationClient : public DictationModelClient {
 public:
  explicit LanguageModelDictationClient(std::shared_ptr<LanguageModelClient> client = {});
  void callGemini(const DictationModelRequest &request, Answer answer) override;
  void callOpenRouter(const DictationModelRequest &request, Answer answer) override;

 private:
  std::shared_ptr<LanguageModelClient> client_;
};

}  // namespace sarvel
