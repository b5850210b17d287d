#pragma once

// Better proposals for a few data-quality findings from OpenRouter's free
// models, tried one after another until one gives a usable answer. Never
// fails: any trouble gives an empty map and the rules' proposals stand.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "features/data_quality/domain/services/data_quality_service.h"

namespace sarvel {

class LanguageModelClient;
namespace platform::storage {
class SecureStorage;
}

class OpenRouterDataQualityService : public DataQualityAssistant {
 public:
  static const QStringList &models();
  static const QString &systemPrompt();
  static constexpr int kMaxTokens = 1000;
  // Each model's whole request (connect, answer head and body) in one deadline;
  // running out counts as that model's failure.
  static constexpr int kModelDeadlineMs = 8000;

  // key: the OpenRouter key; when empty, the keychain is asked (the same
  // entries as every other model feature) at the first analysis.
  OpenRouterDataQualityService(QString key, std::shared_ptr<LanguageModelClient> client,
                               std::shared_ptr<platform::storage::SecureStorage> keychain = nullptr,
                               int deadlineMs = kModelDeadlineMs);

  QCoro::Task<QHash<QString, AssistantSuggestion>> analyzeFieldsBatch(QList<QHash<QString, QString>> items) override;

  // The request body for the model at position `index` of models().
  static QByteArray requestBody(int index, const QList<QHash<QString, QString>> &items);
  static QHash<QString, AssistantSuggestion> parseAssistantResponse(const QString &content);
  static AssistantSuggestion suggestionFromJson(const Json &entry);

 private:
  QString key_;
  std::shared_ptr<LanguageModelClient> client_;
  std::shared_ptr<platform::storage::SecureStorage> keychain_;
  int deadlineMs_;
};

}  // namespace sarvel
