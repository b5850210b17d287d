#pragma once

// One turn of the marketing hub's assistant: writes or rewrites the draft
// through OpenRouter, one model after another, and composes the draft from
// built-in rules when no model answers (no key, every model failed).

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/marketing/domain/entities/marketing_campaign.h"

namespace sarvel::platform::storage {
class SecureStorage;
}

namespace sarvel {

class LanguageModelClient;

struct NewsletterAgentResult {
  QString title;
  QString subject;
  QString content;
  MarketingCampaignType type = MarketingCampaignType::newsletter;
  std::optional<double> goalAmount;
  std::optional<QString> targetGoalName;
  QString summary;

  // The draft with its texts, type and goal replaced; a result without a
  // goal keeps the draft's.
  MarketingCampaign toCampaign(const MarketingCampaign &draft) const;
};

class NewsletterAgentService {
 public:
  static constexpr int kModelDeadlineMs = 22000;

  explicit NewsletterAgentService(std::shared_ptr<platform::storage::SecureStorage> keychain = {});
  ~NewsletterAgentService();

  // Throws std::invalid_argument("Prompt nie może być pusty") for a blank prompt.
  QCoro::Task<NewsletterAgentResult> generateOrRefine(MarketingCampaign draft, QString parishCity,
                                                      QString parishAccountNumber, QString parishName, QString prompt);

  static QStringList modelCascade();
  static QString buildSystemPrompt(const MarketingCampaign &draft, const QString &parishCity,
                                   const QString &parishAccountNumber, const QString &parishName);
  static NewsletterAgentResult parseAgentResponse(const QString &answer);
  static MarketingCampaignType mapCampaignType(const QString &word);

  struct Directive {
    QString command;  // lower case, with its "/"; empty without one
    QString arguments;
  };
  static Directive readDirective(const QString &prompt);
  static NewsletterAgentResult synthesizeLocally(const Directive &directive, const MarketingCampaign &draft,
                                                 const QString &parishAccountNumber, const QString &parishName,
                                                 const QString &prompt);

 private:
  std::shared_ptr<LanguageModelClient> client_;
  std::shared_ptr<platform::storage::SecureStorage> keychain_;
};

}  // namespace sarvel
