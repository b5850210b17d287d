#pragma once

// What the dictation's final phase needs of the language models: one call
// per service that tries its model candidates in turn and answers with a
// field map (aliases already in step) or none. The parser bounds each call
// by its own limit and drops answers that come later.

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace sarvel {

struct DictationModelRequest {
  QString key;       // trimmed, never written to a log
  QVariantMap formSnapshot;
  QString language;  // "pl", "en", "it" or "fr"
  QString model;     // preferred model from the settings, may be empty
  QString text;      // the cleaned dictation
};

class DictationModelClient {
 public:
  using Answer = std::function<void(std::optional<QVariantMap>)>;
  virtual ~DictationModelClient() = default;
  // `answer` runs exactly once, on the UI thread.
  virtual void callGemini(const DictationModelRequest &request, Answer answer) = 0;
  virtual void callOpenRouter(const DictationModelRequest &request, Answer answer) = 0;
};

}  // namespace sarvel
