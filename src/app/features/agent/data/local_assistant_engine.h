#pragma once

// The assistant's last answerer: prepared answers, in the interface language, chosen by keywords,
// and the offline reader of a command to register mass intentions. It needs
// no network and always answers.

#include <QDate>
#include <QString>
#include <vector>
#include <optional>

#include "features/agent/domain/agent_models.h"

namespace sarvel {

// A free Mass time of the parish's schedule (a day and its "HH:mm").
struct FreeMassSlot {
  QDate date;
  QString time;
};

class LocalAssistantEngine {
 public:
  // Most entries one proposal may hold; a Gregorian series holds 30.
  static constexpr int kMaxProposedIntentions = 50;
  static constexpr int kGregorianSeries = 30;

  // freeSlots: the schedule's free Mass times from tomorrow on, in order;
  // without them a proposal takes the next days at 18:00.
  AgentResponse processQuery(const QString &message, const std::vector<FreeMassSlot> &freeSlots = {}) const;

  // The matchers, each given the normalised text (trimmed, lower case).
  static std::optional<AgentResponse> matchOffTopic(const QString &t);
  static std::optional<AgentResponse> matchIntentionActionCommand(const QString &typed, const QString &t,
                                                                  const std::vector<FreeMassSlot> &freeSlots = {});
  static std::optional<AgentResponse> matchNavigationShortcuts(const QString &t);
  static std::optional<AgentResponse> matchAppGuide(const QString &t);
  static std::optional<AgentResponse> matchRegistryProcedures(const QString &t);
  static std::optional<AgentResponse> matchPastoralContent(const QString &t);
  static std::optional<AgentResponse> matchCanonicalLaw(const QString &t);
  static std::optional<AgentResponse> matchLatinGlossary(const QString &t);
  static AgentResponse buildGeneralAssistantResponse();
};

}  // namespace sarvel
