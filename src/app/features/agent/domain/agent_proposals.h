#pragma once

// What a writing action of an answer proposes, read and checked before the
// user is asked to confirm it: at most 50 entries (30 for a Gregorian
// series), dates from today up to two years ahead, times "HH:mm", finite
// amounts from 0 to a limit and texts of at most 500 characters. A payload
// that breaks a rule is refused whole, with the reason.

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "features/agent/domain/agent_task_model.h"
#include "platform/json/json.h"

namespace sarvel {

struct ProposalLimits {
  static constexpr int maxEntries = 50;
  static constexpr int maxGregorianEntries = 30;
  static constexpr int maxTextLength = 500;
  static constexpr int maxNewsletterLength = 20000;
  static constexpr double maxAmount = 100000.0;
  static constexpr int maxYearsAhead = 2;
};

struct ProposedIntention {
  QDateTime date;  // local midnight of the mass day
  QString time;
  QString description;
  QString orderedBy;
  double amount = 0;
  bool isPaid = true;
  bool isRecorded = true;
  bool operator==(const ProposedIntention &) const = default;
};

struct ProposedOffering {
  QString description;
  double amount = 0;
  std::optional<QString> donor;
  bool operator==(const ProposedOffering &) const = default;
};

struct ProposedNewsletter {
  QString title;
  QString subject;
  QString content;
  bool operator==(const ProposedNewsletter &) const = default;
};

template <typename T>
struct Proposal {
  std::vector<T> entries;
  QString error;  // empty when the payload passed
  bool ok() const { return error.isEmpty(); }
};

// `now` is the moment of the check (local).
Proposal<ProposedIntention> readIntentionProposal(const Json &params, const QDateTime &now);
Proposal<ProposedOffering> readOfferingProposal(const Json &params);
Proposal<ProposedNewsletter> readNewsletterProposal(const Json &params);
Proposal<AgentTask> readTaskProposal(const Json &params);

}  // namespace sarvel
