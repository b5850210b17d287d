#include "features/agent/domain/agent_proposals.h"

#include <QRegularExpression>
#include <cmath>

#include "features/agent/domain/agent_models.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

// A member read as text whatever its JSON kind; absent or null gives none.
std::optional<QString> proposalText(const Json &o, const char *key) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return std::nullopt;
  return it->is_string() ? it->get<QString>() : json::dump(*it);
}

// What is refused and why, in the interface language: the field is named in it.
QString tooLong(const QString &what) {
  return tr4("%1 ma więcej niż %2 znaków.", "%1 is longer than %2 characters.", "%1 dépasse %2 caractères.",
             "%1 supera i %2 caratteri.")
      .arg(what)
      .arg(ProposalLimits::maxTextLength);
}

template <typename T>
Proposal<T> refused(QString why) {
  Proposal<T> p;
  p.error = std::move(why);
  return p;
}

// The list under `key`: its JSON objects (other elements are not entries).
std::optional<std::vector<Json>> entryObjects(const Json &params, const char *key) {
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
  const auto it = o.find("amount");
  if (it == o.end() || it->is_null()) return 0.0;
  if (!it->is_number()) {
    error = tr4("Kwota musi być liczbą.", "The amount must be a number.", "Le montant doit être un nombre.", "L'importo deve essere un numero.");
    return std::nullopt;
  }
  const double v = it->get<double>();
  if (!std::isfinite(v) || v < 0 || v > ProposalLimits::maxAmount) {
    error = tr4("Kwota musi mieścić się w przedziale od 0 do %1 zł.", "The amount must be between 0 and %1 PLN.", "Le montant doit être compris entre 0 et %1 PLN.", "L'importo deve essere compreso tra 0 e %1 PLN.").arg(ProposalLimits::maxAmount, 0, 'f', 0);
    return std::nullopt;
  }
  return v;
}

std::optional<bool> checkedFlag(const Json &o, const char *key, QString &error) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_boolean()) {
    error = tr4("Pole %1 musi mieć wartość tak/nie.", "The field %1 must be yes or no.", "Le champ %1 doit valoir oui ou non.", "Il campo %1 deve essere sì o no.").arg(QString::fromLatin1(key));
    return std::nullopt;
  }
  return it->get<bool>();
}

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

Proposal<ProposedIntention> readIntentionProposal(const Json &params, const QDateTime &nowGiven) {
  const auto objects = entryObjects(params, "intentions");
  if (!objects || objects->empty()) return refused<ProposedIntention>(tr4("Brak intencji do zapisu.", "There are no intentions to save.", "Aucune intention à enregistrer.", "Nessuna intenzione da salvare."));
  bool gregorian = false;
  for (const Json &o : *objects)
    gregorian = gregorian || proposalText(o, "description").value_or(QString()).contains(QStringLiteral("gregoria"),
                                                                                       Qt::CaseInsensitive);
  const int limit = gregorian ? ProposalLimits::maxGregorianEntries : ProposalLimits::maxEntries;
  if (int(objects->size()) > limit)
    return refused<ProposedIntention>(tr4("Jedna propozycja może zawierać najwyżej %1 intencji.", "One proposal may hold at most %1 intentions.", "Une proposition peut contenir au plus %1 intentions.", "Una proposta può contenere al massimo %1 intenzioni.").arg(limit));
  const QDateTime now = nowGiven.toLocalTime();
  const QDate today = now.date();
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
    if (massDay < today || massDay > last)
      return refused<ProposedIntention>(
          tr4("Data %1 wykracza poza zakres od dziś do dwóch lat naprzód.", "The date %1 is outside the range from today to two years ahead.", "La date %1 sort de la période d'aujourd'hui à deux ans.", "La data %1 è fuori dall'intervallo da oggi a due anni.").arg(massDay.toString(QStringLiteral("dd.MM.yyyy"))));
    p.date = QDateTime(massDay, QTime(0, 0), Qt::LocalTime);
    p.time = proposalText(o, "time").value_or(QStringLiteral("18:00")).trimmed();
    const QTime parsedTime = QTime::fromString(p.time, QStringLiteral("HH:mm"));
    if (!timeShape.match(p.time).hasMatch() || !parsedTime.isValid())
      return refused<ProposedIntention>(tr4("Godzina „%1” nie ma postaci GG:MM.", "The time “%1” is not in the form HH:MM.", "L'heure « %1 » n'a pas la forme HH:MM.", "L'ora «%1» non ha la forma HH:MM.").arg(p.time.left(20)));
    p.description = proposalText(o, "description").value_or(QStringLiteral("Intencja mszalna"));
    p.orderedBy = proposalText(o, "ordered_by").value_or(QStringLiteral("Parafianin"));
    if (p.description.size() > ProposalLimits::maxTextLength) return refused<ProposedIntention>(tooLong(tr4("Treść intencji", "The intention text", "Le texte de l'intention", "Il testo dell'intenzione")));
    if (p.orderedBy.size() > ProposalLimits::maxTextLength) return refused<ProposedIntention>(tooLong(tr4("Zamawiający", "The name of who orders it", "Le nom du demandeur", "Il nome del richiedente")));
    const auto amount = checkedAmount(o, error);
    const auto paid = checkedFlag(o, "is_paid", error);
    const auto recorded = checkedFlag(o, "is_recorded", error);
    if (!amount || !paid || !recorded) return refused<ProposedIntention>(error);
    p.amount = *amount;
    p.isPaid = *paid;
    p.isRecorded = *recorded;
    for (const auto &earlier : out.entries)
      if (earlier.date == p.date && earlier.time == p.time)
        return refused<ProposedIntention>(tr4("Propozycja zawiera dwie intencje na %1, %2.", "The proposal holds two intentions for %1, %2.", "La proposition contient deux intentions pour le %1, %2.", "La proposta contiene due intenzioni per il %1, %2.")
                                              .arg(massDay.toString(QStringLiteral("dd.MM.yyyy")), p.time));
    out.entries.push_back(std::move(p));
  }
  return out;
}

Proposal<ProposedOffering> readOfferingProposal(const Json &params) {
  const auto objects = entryObjects(params, "offerings");
  if (!objects || objects->empty()) return refused<ProposedOffering>(tr4("Brak ofiar do zapisu.", "There are no offerings to save.", "Aucune offrande à enregistrer.", "Nessuna offerta da salvare."));
  if (int(objects->size()) > ProposalLimits::maxEntries)
    return refused<ProposedOffering>(
        tr4("Jedna propozycja może zawierać najwyżej %1 ofiar.", "One proposal may hold at most %1 offerings.", "Une proposition peut contenir au plus %1 offrandes.", "Una proposta può contenere al massimo %1 offerte.").arg(ProposalLimits::maxEntries));
  Proposal<ProposedOffering> out;
  for (const Json &o : *objects) {
    ProposedOffering p;
    QString error;
    const auto amount = checkedAmount(o, error);
    if (!amount) return refused<ProposedOffering>(error);
    p.amount = *amount;
    p.description = proposalText(o, "description").value_or(QStringLiteral("Ofiara kancelaryjna"));
    p.donor = proposalText(o, "donor");
    if (!p.donor) p.donor = proposalText(o, "donor_name");
    if (p.description.size() > ProposalLimits::maxTextLength) return refused<ProposedOffering>(tooLong(tr4("Opis ofiary", "The offering description", "La description de l'offrande", "La descrizione dell'offerta")));
    if (p.donor && p.donor->size() > ProposalLimits::maxTextLength) return refused<ProposedOffering>(tooLong(tr4("Ofiarodawca", "The donor", "Le donateur", "Il donatore")));
    out.entries.push_back(std::move(p));
  }
  return out;
}

Proposal<ProposedNewsletter> readNewsletterProposal(const Json &params) {
  const auto it = params.is_object() ? params.find("newsletter") : params.end();
  if (!params.is_object() || it == params.end() || !it->is_object())
    return refused<ProposedNewsletter>(tr4("Brak biuletynu do utworzenia.", "There is no newsletter to create.", "Aucun bulletin à créer.", "Nessun bollettino da creare."));
  ProposedNewsletter n;
  n.title = proposalText(*it, "title").value_or(QStringLiteral("Nowa kampania"));
  n.subject = proposalText(*it, "subject").value_or(n.title);
  n.content = proposalText(*it, "content").value_or(QString());
  if (n.title.size() > ProposalLimits::maxTextLength) return refused<ProposedNewsletter>(tooLong(tr4("Tytuł", "The title", "Le titre", "Il titolo")));
  if (n.subject.size() > ProposalLimits::maxTextLength) return refused<ProposedNewsletter>(tooLong(tr4("Temat", "The subject", "L'objet", "L'oggetto")));
  if (n.content.size() > ProposalLimits::maxNewsletterLength)
    return refused<ProposedNewsletter>(
        tr4("Treść biuletynu ma więcej niż %1 znaków.", "The newsletter text is longer than %1 characters.", "Le texte du bulletin dépasse %1 caractères.", "Il testo del bollettino supera i %1 caratteri.").arg(ProposalLimits::maxNewsletterLength));
  Proposal<ProposedNewsletter> out;
  out.entries.push_back(std::move(n));
  return out;
}

Proposal<AgentTask> readTaskProposal(const Json &params) {
  const auto it = params.is_object() ? params.find("tasks") : params.end();
  if (!params.is_object() || it == params.end() || !it->is_array() || it->empty())
    return refused<AgentTask>(tr4("Brak zadań do dodania.", "There are no tasks to add.", "Aucune tâche à ajouter.", "Nessuna attività da aggiungere."));
  if (int(it->size()) > ProposalLimits::maxEntries)
    return refused<AgentTask>(tr4("Jedna propozycja może zawierać najwyżej %1 zadań.", "One proposal may hold at most %1 tasks.", "Une proposition peut contenir au plus %1 tâches.", "Una proposta può contenere al massimo %1 attività.").arg(ProposalLimits::maxEntries));
  Proposal<AgentTask> out;
  for (const Json &e : *it) {
    if (!e.is_object()) return refused<AgentTask>(tr4("Zadanie ma nieprawidłową postać.", "A task has an invalid form.", "Une tâche a une forme invalide.", "Un'attività ha una forma non valida."));
    AgentTask t;
    try {
      t = AgentTask::fromJson(Json(e));
    } catch (const std::exception &) {
      return refused<AgentTask>(tr4("Zadanie ma nieprawidłową postać.", "A task has an invalid form.", "Une tâche a une forme invalide.", "Un'attività ha una forma non valida."));
    }
    if (t.title.size() > ProposalLimits::maxTextLength) return refused<AgentTask>(tooLong(tr4("Tytuł zadania", "The task title", "Le titre de la tâche", "Il titolo dell'attività")));
    if (t.description && t.description->size() > ProposalLimits::maxTextLength)
      return refused<AgentTask>(tooLong(tr4("Opis zadania", "The task description", "La description de la tâche", "La descrizione dell'attività")));
    // Only the register pages a task may open; anything else opens nothing.
    if (t.actionTarget && !isAllowedTaskTarget(*t.actionTarget)) {
      t.actionTarget.reset();
      t.actionLabel.reset();
    }
    out.entries.push_back(std::move(t));
  }
  return out;
}

}  // namespace sarvel
