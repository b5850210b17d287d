#pragma once

// The assistant's last answerer: prepared answers, in the interface language, chosen by keywords,
// and the offline reader of a command to register mass intentions. It needs
// no network and always answers.

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>
#include <optional>

#include "features/agent/domain/agent_models.h"

namespace sarvel {

// A free Mass time of the parish's schedule (a day and its "HH:mm").
struct FreeMassSlot {
  QDate date;
  QString time;
};

// A question about the parish's own records: a register's count, the coming
// intentions or the free Mass times of the next days.
struct RecordQuestion {
  enum class Kind { count, coming, free };
  Kind kind = Kind::count;
  // count: baptisms, confirmations, first_communions, marriages, funerals,
  // intentions or families; the counted days [from, to), none for all.
  // free: from is the one day asked about, none for the next days.
  QString book;
  QString period = QStringLiteral("all");  // all, this_year, last_year, this_month
  QDate from;
  QDate to;
};

struct ComingIntention {
  QDate date;
  QString time;
  QString description;
};

struct FreeMassDay {
  QDate date;
  QStringList times;
};

// What the parish's book says to a record question.
struct RecordFacts {
  qint64 count = 0;                    // count: the entries; coming: the intentions from today
  std::vector<ComingIntention> next;   // coming: the first five
  std::vector<FreeMassDay> freeDays;   // free: the days from today with a free time
};

class LocalAssistantEngine {
 public:
  // Most entries one proposal may hold; a Gregorian series holds 30.
  static constexpr int kMaxProposedIntentions = 50;
  static constexpr int kGregorianSeries = 30;

  // freeSlots: the schedule's free Mass times from tomorrow on (or of the day
  // the message names), in order; scheduleRead: they were read from the
  // parish's schedule, so none means no free Mass. Without the schedule a
  // proposal takes the named day (else the next days) at 18:00.
  AgentResponse processQuery(const QString &message, const std::vector<FreeMassSlot> &freeSlots = {},
                             bool scheduleRead = false) const;

  // The matchers, each given the normalised text (trimmed, lower case).
  static std::optional<AgentResponse> matchOffTopic(const QString &t);
  static std::optional<AgentResponse> matchIntentionActionCommand(const QString &typed, const QString &t,
                                                                  const std::vector<FreeMassSlot> &freeSlots = {},
                                                                  bool scheduleRead = false);
  static std::optional<AgentResponse> matchNavigationShortcuts(const QString &t);
  static std::optional<AgentResponse> matchAppGuide(const QString &t);
  static std::optional<AgentResponse> matchRegistryProcedures(const QString &t);
  static std::optional<AgentResponse> matchPastoralContent(const QString &t);
  static std::optional<AgentResponse> matchCanonicalLaw(const QString &t);
  static std::optional<AgentResponse> matchLatinGlossary(const QString &t);
  static AgentResponse buildGeneralAssistantResponse();

  // The record question a text asks (read as the server's rules read it);
  // none for a command to add intentions or a question about anything else.
  static std::optional<RecordQuestion> recordQuestionOf(const QString &text, const QDate &today);
  // The answer to it from the parish's book, in the interface language.
  static AgentResponse recordAnswer(const RecordQuestion &question, const RecordFacts &facts);
  static constexpr int kFreeDays = 7;
  static constexpr int kComingListed = 5;
};

}  // namespace sarvel
