#pragma once

// How a confirmed proposal reaches the registers. The assistant lies below
// the registers and the marketing hub, so their features install these at
// registration; an empty hook means the kind cannot be saved here.

#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/agent/data/local_assistant_engine.h"
#include "features/agent/domain/agent_proposals.h"

namespace sarvel {

namespace platform::state {
class ProviderContainer;
}

struct AgentWriteOutcome {
  bool ok = false;
  int written = 0;
  QString message;  // why nothing was written
};

struct AgentWriteHooks {
  // Writes every entry in the parish or none (a refusal leaves the book as it was).
  std::function<QCoro::Task<AgentWriteOutcome>(platform::state::ProviderContainer &, QString parishId,
                                               std::vector<ProposedIntention>)>
      writeIntentions;
  std::function<QCoro::Task<AgentWriteOutcome>(platform::state::ProviderContainer &, QString parishId,
                                               std::vector<ProposedOffering>)>
      writeOfferings;
  // The parish's free Mass times from tomorrow on (at most `count`), or of
  // the one day given, from its schedule and stored masses without an intention.
  std::function<QCoro::Task<std::vector<FreeMassSlot>>(platform::state::ProviderContainer &, QString parishId, int count,
                                                       std::optional<QDate> day)>
      freeMassSlots;
  // What the parish's own book says to a record question (read on this device).
  std::function<QCoro::Task<RecordFacts>(platform::state::ProviderContainer &, QString parishId, RecordQuestion)>
      recordFacts;
  // Makes the draft the marketing hub's active newsletter draft.
  std::function<QCoro::Task<AgentWriteOutcome>(platform::state::ProviderContainer &, QString parishId,
                                               ProposedNewsletter)>
      createNewsletterDraft;
};

AgentWriteHooks &agentWriteHooks();

}  // namespace sarvel
