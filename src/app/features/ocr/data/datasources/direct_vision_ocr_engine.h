#pragma once

// Reads one scanned register page with a vision language model: Gemini
// first, then OpenRouter, each over its list of models; the first usable
// answer decides. Never fails: an empty answer (no raw text, no records)
// stands for every failure.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/ocr/data/models/ocr_models.h"

namespace sarvel {

class LanguageModelClient;

class DirectVisionOcrEngine {
 public:
  static constexpr int kGeminiDeadlineMs = 75000;
  static constexpr int kOpenRouterDeadlineMs = 120000;

  explicit DirectVisionOcrEngine(std::shared_ptr<LanguageModelClient> client);

  QCoro::Task<ProcessParishRecordResponseDto> processParishRecord(OcrRequest request, ParishOcrContext context,
                                                                   QString sacramentType);

  static QString normalizeMimeType(const QString &mimeType, const QString &fileName);
  static QStringList geminiModels();
  static QStringList openRouterModels();
  static QString buildVisionPrompt(const QString &sacramentType, const ParishOcrContext &context);
  static QString buildLanguageDirectives(const QString &languageCode);
  // Throws OcrTypeError when "records" is not a list.
  static ProcessParishRecordResponseDto parseStructuredJsonResponse(const QString &answer,
                                                                    const ParishOcrContext &context,
                                                                    const QString &sacramentType);
  static ProcessParishRecordResponseDto createEmptyOrFallbackResponse();
  // Deadlines of one model attempt (tests shorten them).
  static void setDeadlinesForTests(int geminiMs, int openRouterMs);

 private:
  QCoro::Task<std::optional<ProcessParishRecordResponseDto>> processWithGemini(QString key, QString base64,
                                                                               ParishOcrContext context, QString mime,
                                                                               QString sacramentType);
  QCoro::Task<std::optional<ProcessParishRecordResponseDto>> processWithOpenRouter(QString key, QString base64,
                                                                                   ParishOcrContext context,
                                                                                   QString mime, QString sacramentType);

  std::shared_ptr<LanguageModelClient> client_;
};

}  // namespace sarvel
