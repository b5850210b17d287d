/*
 * Turns the loosely typed parameters of an answer's writing action into checked entries, or into
 * one translated sentence saying why they are refused. Each reader takes its list or object out of
 * the parameters, fills in defaults, checks entry by entry and returns at the first broken rule
 * through refused(), so entries gathered before the failure are dropped with it. The helpers
 * signal a bad value with an empty optional and leave the sentence in the caller's error string,
 * which must therefore be passed on. Nothing is stored here: the result depends on the payload
 * and, for intentions, on the moment handed in.
 */
#include "features/agent/domain/agent_proposals.h"

#include <QRegularExpression>
#include <cmath>

#include "features/agent/domain/agent_models.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// A member read as text whatever its JSON kind; absent or null gives none.
std::optional<QString> proposalText(const Json &o, const char *key) {
  // Only non-strings go through dump, so a donor given as the number 12 is still usable text,
  // while a real string keeps its plain form without JSON quotes.
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return std::nullopt;
  return it->is_string() ? it->get<QString>() : json::dump(*it);
}

// What is refused and why, in the interface language: the field is named in it.
QString tooLong(const QString &what) {
  // The order of the two arg calls matters: the first fills %1 with the field's label, the second
  // fills the remaining %2 with the limit of 500.
  return QCoreApplication::translate("AgentProposals", "%1 ma więcej niż %2 znaków.")
      .arg(what)
      .arg(ProposalLimits::maxTextLength);
}

// T cannot be deduced from the text, so callers name it. The reason must not be empty, because
// ok() judges a proposal by its error alone.
template <typename T>
Proposal<T> refused(QString why) {
  Proposal<T> p;
  p.error = std::move(why);
  return p;
}

// The list under `key`: its JSON objects (other elements are not entries).
std::optional<std::vector<Json>> entryObjects(const Json &params, const char *key) {
  // A missing, mistyped or empty list gives none, but a list such as ["a", 3] gives a present,
  // empty vector. That is why callers test both cases before they count. The dropped elements do
  // not count towards the entry limit either.
  if (!params.is_object()) return std::nullopt;
  const auto it = params.find(key);
  if (it == params.end() || !it->is_array() || it->empty()) return std::nullopt;
  std::vector<Json> out;
  for (const Json &e : *it)
    if (e.is_object()) out.push_back(e);
  return out;
}

// The amount: absent is 0; anything but a finite number from 0 to the limit is refused.
std::optional<double> checkedAmount(const Json &o, QString &error) {
  // Null is treated like an absent member. A numeric string such as "50" is refused rather than
  // converted.
  const auto it = o.find("amount");
  if (it == o.end() || it->is_null()) return 0.0;
  if (!it->is_number()) {
    error = QCoreApplication::translate("AgentProposals", "Kwota musi być liczbą.");
    return std::nullopt;
  }
  // The finite test is needed on its own: NaN compares false with both bounds and would otherwise
  // pass. Both ends are allowed, so 0 and 100000 are accepted.
  const double v = it->get<double>();
  if (!std::isfinite(v) || v < 0 || v > ProposalLimits::maxAmount) {
    error = QCoreApplication::translate("AgentProposals", "Kwota musi mieścić się w przedziale od 0 do %1 zł.").arg(ProposalLimits::maxAmount, 0, 'f', 0);
    return std::nullopt;
  }
  return v;
}

// Absent or null counts as true, in line with the defaults of ProposedIntention. Only a JSON
// boolean is accepted otherwise; 1 or "true" is refused with the member's key in the message.
std::optional<bool> checkedFlag(const Json &o, const char *key, QString &error) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_boolean()) {
    error = QCoreApplication::translate("AgentProposals", "Pole %1 musi mieć wartość tak/nie.").arg(QString::fromLatin1(key));
    return std::nullopt;
  }
  return it->get<bool>();
}

// Up to ten characters are read as a plain day. Longer text must parse as a complete date and
// time, and the day is taken after conversion to local time: 2025-03-09T23:30:00Z becomes 10 March
// where the clock is one hour ahead of UTC. Cutting off the first ten characters would give the
// 9th.
std::optional<QDate> isoDay(const QString &text) {
  const QString t = text.trimmed();
  QDate d = QDate::fromString(t.left(10), Qt::ISODate);
  if (t.size() > 10) {
    const QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) return std::nullopt;
    d = dt.toLocalTime().date();
  }
  if (!d.isValid()) return std::nullopt;
  return d;
}

}  // namespace

// All entries are measured against the single moment nowGiven, converted to local time, so "today"
// cannot change halfway through a list.
Proposal<ProposedIntention> readIntentionProposal(const Json &params, const QDateTime &nowGiven) {
  const auto objects = entryObjects(params, "intentions");
  if (!objects || objects->empty()) return refused<ProposedIntention>(QCoreApplication::translate("AgentProposals", "Brak intencji do zapisu."));
  // One description containing "gregoria", in any letter case, puts the whole proposal under the
  // smaller limit: 31 entries pass without it and are refused with it.
  bool gregorian = false;
  for (const Json &o : *objects)
    gregorian = gregorian || proposalText(o, "description").value_or(QString()).contains(QStringLiteral("gregoria"),
                                                                                       Qt::CaseInsensitive);
  const int limit = gregorian ? ProposalLimits::maxGregorianEntries : ProposalLimits::maxEntries;
  if (int(objects->size()) > limit)
    return refused<ProposedIntention>(QCoreApplication::translate("AgentProposals", "Jedna propozycja może zawierać najwyżej %1 intencji.").arg(limit));
  const QDateTime now = nowGiven.toLocalTime();
  const QDate today = now.date();
  // The last day itself is still allowed. From 29 February 2024 the range ends on 28 February
  // 2026, since addYears falls back to the month's last valid day.
  const QDate last = today.addYears(ProposalLimits::maxYearsAhead);
  static const QRegularExpression timeShape(QStringLiteral("^\\d{2}:\\d{2}$"));
  Proposal<ProposedIntention> out;
  for (const Json &o : *objects) {
    ProposedIntention p;
    QString error;
    const std::optional<QString> dateText = proposalText(o, "date");
    std::optional<QDate> day = dateText ? isoDay(*dateText) : std::nullopt;
    // An unreadable or missing date means the next day, as an office would book it.
    const QDate massDay = day ? *day : now.addMSecs(24LL * 3600 * 1000).date();
    // A readable date outside the range refuses the proposal, whereas an unreadable one has
    // already been replaced by the following day.
    if (massDay < today || massDay > last)
      return refused<ProposedIntention>(
          QCoreApplication::translate("AgentProposals", "Data %1 wykracza poza zakres od dziś do dwóch lat naprzód.").arg(massDay.toString(QStringLiteral("dd.MM.yyyy"))));
    // Every date is set to local midnight, which lets the duplicate check below compare whole
    // QDateTime values.
    p.date = QDateTime(massDay, QTime(0, 0), Qt::LocalTime);
    p.time = proposalText(o, "time").value_or(QStringLiteral("18:00")).trimmed();
    // The pattern demands two digits on each side and the parse rules out values such as 25:00.
    // The uniform spelling also lets times be compared as text further down. The message quotes at
    // most 20 characters of a bad value.
    const QTime parsedTime = QTime::fromString(p.time, QStringLiteral("HH:mm"));
    if (!timeShape.match(p.time).hasMatch() || !parsedTime.isValid())
      return refused<ProposedIntention>(QCoreApplication::translate("AgentProposals", "Godzina „%1” nie ma postaci GG:MM.").arg(p.time.left(20)));
    p.description = proposalText(o, "description").value_or(QStringLiteral("Intencja mszalna"));
    p.orderedBy = proposalText(o, "ordered_by").value_or(QStringLiteral("Parafianin"));
    if (p.description.size() > ProposalLimits::maxTextLength) return refused<ProposedIntention>(tooLong(QCoreApplication::translate("AgentProposals", "Treść intencji")));
    if (p.orderedBy.size() > ProposalLimits::maxTextLength) return refused<ProposedIntention>(tooLong(QCoreApplication::translate("AgentProposals", "Zamawiający")));
    // All three checks run before the result is tested, and each writes to error only on failure.
    // With a bad amount and a bad is_recorded, the message is therefore the one about is_recorded.
    const auto amount = checkedAmount(o, error);
    const auto paid = checkedFlag(o, "is_paid", error);
    const auto recorded = checkedFlag(o, "is_recorded", error);
    if (!amount || !paid || !recorded) return refused<ProposedIntention>(error);
    p.amount = *amount;
    p.isPaid = *paid;
    p.isRecorded = *recorded;
    // Defaults take part in this comparison: two entries with neither date nor time both land on
    // the next day at 18:00 and refuse each other.
    for (const auto &earlier : out.entries)
      if (earlier.date == p.date && earlier.time == p.time)
        return refused<ProposedIntention>(QCoreApplication::translate("AgentProposals", "Propozycja zawiera dwie intencje na %1, %2.")
                                              .arg(massDay.toString(QStringLiteral("dd.MM.yyyy")), p.time));
    out.entries.push_back(std::move(p));
  }
  return out;
}

// Offerings carry no date or time, so equal entries are allowed side by side.
Proposal<ProposedOffering> readOfferingProposal(const Json &params) {
  const auto objects = entryObjects(params, "offerings");
  if (!objects || objects->empty()) return refused<ProposedOffering>(QCoreApplication::translate("AgentProposals", "Brak ofiar do zapisu."));
  if (int(objects->size()) > ProposalLimits::maxEntries)
    return refused<ProposedOffering>(
        QCoreApplication::translate("AgentProposals", "Jedna propozycja może zawierać najwyżej %1 ofiar.").arg(ProposalLimits::maxEntries));
  Proposal<ProposedOffering> out;
  for (const Json &o : *objects) {
    ProposedOffering p;
    QString error;
    const auto amount = checkedAmount(o, error);
    if (!amount) return refused<ProposedOffering>(error);
    p.amount = *amount;
    p.description = proposalText(o, "description").value_or(QStringLiteral("Ofiara kancelaryjna"));
    // "donor_name" is consulted only when "donor" is absent or null; an empty string under "donor"
    // counts as given. With neither, the donor stays unset and no default name is put in.
    p.donor = proposalText(o, "donor");
    if (!p.donor) p.donor = proposalText(o, "donor_name");
    if (p.description.size() > ProposalLimits::maxTextLength) return refused<ProposedOffering>(tooLong(QCoreApplication::translate("AgentProposals", "Opis ofiary")));
    if (p.donor && p.donor->size() > ProposalLimits::maxTextLength) return refused<ProposedOffering>(tooLong(QCoreApplication::translate("AgentProposals", "Ofiarodawca")));
    out.entries.push_back(std::move(p));
  }
  return out;
}

// Takes a single object, not a list, and so returns at most one entry. An empty object passes on
// its defaults alone.
Proposal<ProposedNewsletter> readNewsletterProposal(const Json &params) {
  const auto it = params.is_object() ? params.find("newsletter") : params.end();
  if (!params.is_object() || it == params.end() || !it->is_object())
    return refused<ProposedNewsletter>(QCoreApplication::translate("AgentProposals", "Brak biuletynu do utworzenia."));
  ProposedNewsletter n;
  n.title = proposalText(*it, "title").value_or(QStringLiteral("Nowa kampania"));
  // The title already has its default here, so a newsletter with neither member gets "Nowa
  // kampania" for both.
  n.subject = proposalText(*it, "subject").value_or(n.title);
  n.content = proposalText(*it, "content").value_or(QString());
  if (n.title.size() > ProposalLimits::maxTextLength) return refused<ProposedNewsletter>(tooLong(QCoreApplication::translate("AgentProposals", "Tytuł")));
  if (n.subject.size() > ProposalLimits::maxTextLength) return refused<ProposedNewsletter>(tooLong(QCoreApplication::translate("AgentProposals", "Temat")));
  if (n.content.size() > ProposalLimits::maxNewsletterLength)
    return refused<ProposedNewsletter>(
        QCoreApplication::translate("AgentProposals", "Treść biuletynu ma więcej niż %1 znaków.").arg(ProposalLimits::maxNewsletterLength));
  Proposal<ProposedNewsletter> out;
  out.entries.push_back(std::move(n));
  return out;
}

// Reads the array itself instead of using entryObjects: an element that is not an object refuses
// the whole proposal here, and every element counts towards the limit.
Proposal<AgentTask> readTaskProposal(const Json &params) {
  const auto it = params.is_object() ? params.find("tasks") : params.end();
  if (!params.is_object() || it == params.end() || !it->is_array() || it->empty())
    return refused<AgentTask>(QCoreApplication::translate("AgentProposals", "Brak zadań do dodania."));
  if (int(it->size()) > ProposalLimits::maxEntries)
    return refused<AgentTask>(QCoreApplication::translate("AgentProposals", "Jedna propozycja może zawierać najwyżej %1 zadań.").arg(ProposalLimits::maxEntries));
  Proposal<AgentTask> out;
  for (const Json &e : *it) {
    if (!e.is_object()) return refused<AgentTask>(QCoreApplication::translate("AgentProposals", "Zadanie ma nieprawidłową postać."));
    AgentTask t;
    try {
      // fromJson throws when the id or title is missing or a member has the wrong type. The catch
      // turns that into a refusal like any other, so callers need to look only at ok().
      t = AgentTask::fromJson(Json(e));
    } catch (const std::exception &) {
      return refused<AgentTask>(QCoreApplication::translate("AgentProposals", "Zadanie ma nieprawidłową postać."));
    }
    if (t.title.size() > ProposalLimits::maxTextLength) return refused<AgentTask>(tooLong(QCoreApplication::translate("AgentProposals", "Tytuł zadania")));
    if (t.description && t.description->size() > ProposalLimits::maxTextLength)
      return refused<AgentTask>(tooLong(QCoreApplication::translate("AgentProposals", "Opis zadania")));
    // Only the register pages a task may open; anything else opens nothing.
    if (t.actionTarget && !isAllowedTaskTarget(*t.actionTarget)) {
      // Unlike the other rules, this one does not refuse the payload: the task is kept and loses
      // only its link, the label going together with the target.
      t.actionTarget.reset();
      t.actionLabel.reset();
    }
    out.entries.push_back(std::move(t));
  }
  return out;
}

}  // namespace sarvel
