/*
 * Turns free Polish text into AgentTask values with stateless functions that share nothing but
 * constant patterns and tables. parseTasks strips an opening phrase, splits the rest into
 * segments, then runs the detectors over each segment independently, so one task's category,
 * priority, date and page may come from different words. The detectors lower-case the segment and
 * take the first rule that matches, which makes the order of the lists part of the behaviour.
 */
#include "features/agent/domain/agent_task_parser.h"

#include <QRegularExpression>

#include "l10n/generated/app_localizations.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

using Options = QRegularExpression::PatternOption;

// The keys must be lower case already, since only the text has been lowered. They match anywhere,
// so a stem such as "metryk" also finds "metryka" and "metrykę".
bool containsAnyOf(const QString &lower, std::initializer_list<const char *> keys) {
  for (const char *k : keys)
    if (lower.contains(QString::fromUtf8(k))) return true;
  return false;
}

// Keeps the date and discards the time of day. The date is read as the moment carries it, so
// callers pass local time.
QDateTime atHour(const QDateTime &moment, int hour) { return QDateTime(moment.date(), QTime(hour, 0), Qt::LocalTime); }

// Blank pieces go in either mode; the flag only decides whether the kept ones lose their outer
// spaces.
QStringList nonBlank(const QStringList &pieces, bool trimmed) {
  QStringList out;
  for (const QString &p : pieces)
    if (!p.trimmed().isEmpty()) out << (trimmed ? p.trimmed() : p);
  return out;
}

}  // namespace

std::vector<AgentTask> AgentTaskParser::parseTasks(const QString &text) {
  std::vector<AgentTask> out;
  if (text.trimmed().isEmpty()) return out;
  // Anchored at the start, so one phrase at most is removed, and only when a colon or a space
  // follows it.
  static const QRegularExpression opening(
      QStringLiteral("^(asystencie|proszę|zanotuj|podyktuj|utwórz zadania|dodaj zadania|oto zadania|zadania do "
                     "zrobienia)[:\\s]+"),
      Options::CaseInsensitiveOption | Options::UseUnicodePropertiesOption);
  QString body = text.trimmed();
  body.replace(opening, QString());
  body = body.trimmed();
  const QStringList segments = splitIntoTaskSegments(body);
  // Read once, so that all tasks of one text share a creation time and count "jutro" from the same
  // day.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  for (int i = 0; i < segments.size(); ++i) {
    const QString segment = segments[i].trimmed();
    // Drops leftovers of splitting: a lone "1. Kupić świece" is cut after the full stop, and the
    // "1" ends here. Text that was only an opening phrase yields no task the same way.
    if (segment.size() < 3) continue;
    AgentTask t;
    // The tasks of one call differ only by the segment's index; skipped segments leave gaps in the
    // numbering.
    t.id = QStringLiteral("task_%1_%2").arg(now.toMSecsSinceEpoch()).arg(i);
    t.title = cleanupTitle(segment);
    // The full wording is kept only when the title lost or changed something: "1. kupić świece"
    // gets the title "Kupić świece" and itself as description.
    if (segment != t.title) t.description = segment;
    // The detectors read the segment, not the title, because shortening the title may cut off the
    // words that hold the date or the urgency.
    t.category = detectCategory(segment);
    t.priority = detectPriority(segment);
    t.dueDate = detectDueDate(segment, now);
    t.createdAt = now;
    const auto [label, route] = detectActionTarget(segment);
    t.actionLabel = label;
    t.actionTarget = route;
    out.push_back(std::move(t));
  }
  return out;
}

QStringList AgentTaskParser::splitIntoTaskSegments(const QString &text) {
  static const QRegularExpression lines(QStringLiteral("\n+"));
  const QStringList byLines = text.split(lines);
  // Line breaks win over every other separator: "a; b" on one line and "c" on the next make two
  // segments, not three.
  if (byLines.size() >= 2) {
    const QStringList kept = nonBlank(byLines, true);
    if (kept.size() >= 2) return kept;
  }
  // The lookahead leaves the first character of the next sentence in its segment. A full stop with
  // no space after it, as in "18.30", does not split.
  static const QRegularExpression separators(
      QStringLiteral("(?:;\\s*|\\.\\s+(?=[A-ZĄĆĘŁŃÓŚŹŻ0-9])|\\s+oraz\\s+|\\s+następnie\\s+|\\s+i jeszcze\\s+|"
                     "\\s+po drugie\\s+|\\s+kolejno\\s+)"),
      Options::CaseInsensitiveOption | Options::UseUnicodePropertiesOption);
  const QStringList bySeparators = text.split(separators);
  if (bySeparators.size() >= 2) return nonBlank(bySeparators, false);
  // Commas are the last resort, for longer texts only, and split only before a listed word: ",
  // kupić świece, wino" is cut before "kupić" but not before "wino".
  if (text.contains(QLatin1Char(',')) && text.size() > 60) {
    static const QRegularExpression commas(
        QStringLiteral(",\\s*(?=(?:pilnie|kupić|zadzwonić|spotkanie|przygotować|odebrać|zamówić|sprawdzić|naprawić|"
                       "odwiedzić))"),
        Options::CaseInsensitiveOption | Options::UseUnicodePropertiesOption);
    const QStringList byCommas = text.split(commas);
    if (byCommas.size() >= 2) return nonBlank(byCommas, false);
  }
  return {text};
}

// Earlier lists win: "spotkanie rodzin" matches "rodzin" and becomes daruzavare before "spotkan"
// is tried.
AgentTaskCategory AgentTaskParser::detectCategory(const QString &segment) {
  const QString s = segment.toLower();
  if (containsAnyOf(s, {"akt", "metryk", "chrzest", "zaświadczeni", "ślub", "zgon", "kancelari", "kartotek", "rodzin",
                        "zapowiedzi", "pieczęć", "kiod", "dokument"}))
    return AgentTaskCategory::daruzavare;
  if (containsAnyOf(s, {"msz", "intencj", "liturg", "nabożeństw", "suma", "organist", "ministrant", "lektor", "asyst",
                        "szafarz", "różaniec", "droga krzyżowa", "spowiedź"}))
    return AgentTaskCategory::liturgia;
  if (containsAnyOf(s, {"rad", "spotkan", "bierzmow", "komuni", "oaz", "caritas", "chory", "kolęd", "wizytacj",
                        "katechez", "młodzież", "senior"}))
    return AgentTaskCategory::duszpasterstwo;
  if (containsAnyOf(s, {"remont", "dach", "wino", "świec", "ogrzewan", "rachunk", "faktur", "prąd", "gaz", "cmentarz",
                        "sprzątani", "kupić", "zakup", "zamówi", "napraw"}))
    return AgentTaskCategory::gospodarcze;
  return AgentTaskCategory::ogolne;
}

// Urgency is tested first and notes last, so "pilne na jutro" is p1Pilne and "pomysł na jutro" is
// p2Wazne.
AgentTaskPriority AgentTaskParser::detectPriority(const QString &segment) {
  const QString s = segment.toLower();
  if (containsAnyOf(s, {"piln", "natychmiast", "dzisiaj", "jak najszybciej", "na cito", "asap", "krytyczn", "awaria",
                        "ważne!"}))
    return AgentTaskPriority::p1Pilne;
  if (containsAnyOf(s, {"jutro", "w poniedziałek", "we wtorek", "w środę", "w czwartek", "w piątek", "w sobotę",
                        "w niedzielę", "termin", "godz", "do "}))
    return AgentTaskPriority::p2Wazne;
  if (containsAnyOf(s, {"pomyśleć", "zastanowić się", "może kiedyś", "pomysł", "notatka"}))
    return AgentTaskPriority::p4Notatka;
  return AgentTaskPriority::p3Standard;
}

std::optional<QDateTime> AgentTaskParser::detectDueDate(const QString &segment, const QDateTime &nowGiven) {
  const QString s = segment.toLower();
  const QDateTime now = nowGiven.toLocalTime();
  constexpr qint64 day = 24LL * 3600 * 1000;
  if (s.contains(QStringLiteral("dzisiaj"))) return atHour(now, 18);
  if (s.contains(QStringLiteral("jutro"))) return atHour(now.addMSecs(day), 12);
  if (s.contains(QStringLiteral("pojutrze"))) return atHour(now.addMSecs(2 * day), 12);
  static const std::pair<const char *, int> weekdays[] = {{"poniedziałek", 1}, {"wtorek", 2}, {"środę", 3},
                                                          {"czwartek", 4},     {"piątek", 5}, {"sobotę", 6},
                                                          {"niedzielę", 7}};
  // Numbers follow QDate::dayOfWeek, Monday 1 to Sunday 7. With two days named, the earlier row
  // wins, not the earlier word.
  for (const auto &[name, number] : weekdays) {
    if (!s.contains(QString::fromUtf8(name))) continue;
    int ahead = number - now.date().dayOfWeek();
    // Keeps the result 1 to 7 days ahead. On a Wednesday (3), "piątek" gives 2, "wtorek" gives -1
    // + 7 = 6, and "środę" gives 0 + 7, a week later.
    if (ahead <= 0) ahead += 7;
    return atHour(now.addMSecs(ahead * day), 12);
  }
  return std::nullopt;
}

// Chosen apart from the category: "pogrzeb" alone stays ogolne yet opens "/funerals".
std::pair<std::optional<QString>, std::optional<QString>> AgentTaskParser::detectActionTarget(const QString &segment) {
  const QString s = segment.toLower();
  struct Row {
    std::initializer_list<const char *> keys;
    const char *pl;
    const char *route;
  };
  // The button label is written in the interface language of the moment the task is made.
  static const Row rows[] = {
      {{"intencj", "msz"}, QT_TRANSLATE_NOOP("AgentTaskParser", "Otwórz Księgę Intencji"), "/intentions"},
      {{"chrzest"}, QT_TRANSLATE_NOOP("AgentTaskParser", "Otwórz Księgę Chrztów"), "/baptisms"},
      {{"ślub", "małżeństw"}, QT_TRANSLATE_NOOP("AgentTaskParser", "Otwórz Księgę Ślubów"), "/marriages"},
      {{"zgon", "pogrzeb"}, QT_TRANSLATE_NOOP("AgentTaskParser", "Otwórz Księgę Zmarłych"), "/funerals"},
      {{"komuni"}, QT_TRANSLATE_NOOP("AgentTaskParser", "Otwórz Księgę I Komunii"), "/first-communions"},
      {{"bierzmow"}, QT_TRANSLATE_NOOP("AgentTaskParser", "Otwórz Księgę Bierzmowanych"), "/confirmations"},
      {{"kartotek", "rodzin"}, QT_TRANSLATE_NOOP("AgentTaskParser", "Otwórz Kartoteki Rodzin"), "/families"},
      {{"zaświadczeni", "druk"}, QT_TRANSLATE_NOOP("AgentTaskParser", "Otwórz Druk Kancelaryjny"), "/printouts"},
  };
  // The first matching row wins, so "intencja na ślub" opens "/intentions", not "/marriages".
  for (const Row &r : rows)
    if (containsAnyOf(s, r.keys)) return {QCoreApplication::translate("AgentTaskParser", r.pl), QString::fromLatin1(r.route)};
  return {std::nullopt, std::nullopt};
}

QString AgentTaskParser::cleanupTitle(const QString &segment) {
  // Removes one leading list mark, such as "2.", "2)", "-" or "•".
  static const QRegularExpression marker(QStringLiteral("^\\s*(?:\\d+[\\.\\)]|[-•*])\\s*"));
  QString t = segment;
  t.replace(marker, QString());
  t = t.trimmed();
  // A long title is cut at its first comma only if more than 15 characters remain; a short lead
  // such as "Pilnie," would say too little, so the whole text stays.
  if (t.size() > 80 && t.contains(QLatin1Char(','))) {
    const QString head = t.left(t.indexOf(QLatin1Char(','))).trimmed();
    if (head.size() > 15) t = head;
  }
  return capitalize(t);
}

// Only the first character changes; capitals further on, as in abbreviations, are kept.
QString AgentTaskParser::capitalize(const QString &text) {
  if (text.isEmpty()) return text;
  return text.left(1).toUpper() + text.mid(1);
}

}  // namespace sarvel
