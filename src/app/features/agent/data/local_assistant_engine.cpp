/*
 * Answers a typed parish-office message by comparing it with fixed keywords and returning a
 * prepared Markdown text with buttons. processQuery lower-cases the message and asks a chain of
 * matchers in a fixed order; the first answer wins, and a general introduction is returned when
 * none fits. The intention matcher also builds data: from the text and the free Mass times passed
 * in it prepares the entries of a "create_intentions" action, which it does not save itself. Apart
 * from that chain, recordQuestionOf turns a question about the registers into a RecordQuestion,
 * the caller supplies the facts and recordAnswer words them.
 */
#include "features/agent/data/local_assistant_engine.h"

#include <QRegularExpression>

#include "core/config/environment.h"
#include "features/agent/domain/agent_day_phrases.h"
#include "l10n/generated/app_localizations.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

using Options = QRegularExpression::PatternOption;
// The Unicode option makes the word boundary treat letters such as "ż" as part of a word. Without
// it the boundary after "pokaż" in recordQuestionOf would fail before a space, because neither "ż"
// nor the space would count as a word character, and "pokaż wolne terminy" would not be seen as a
// question.
constexpr auto kUnicodeCaseless = Options::CaseInsensitiveOption | Options::UseUnicodePropertiesOption;

// Looks for substrings, not whole words, and minds the case. Keys are therefore written as
// lower-case stems: "msz" finds "msza", "mszy" and "mszalne" in one go. The same rule lets a short
// key match inside a longer, unrelated word, so try a new stem against the vocabulary of the other
// matchers before adding it.
bool hasAny(const QString &t, std::initializer_list<const char *> keys) {
  for (const char *k : keys)
    if (t.contains(QString::fromUtf8(k))) return true;
  // An empty key list ends here as well, so it matches nothing.
  return false;
}


// The factory gets an empty label because the real one is a translated QString, assigned right
// after. The id names the destination, not the button: "nav_intentions" comes back with several
// different labels.
AgentAction navAction(const char *id, const QString &label, const char *target, const char *icon) {
  AgentAction a = AgentAction::navigation(id, "", target, icon);
  a.label = label;
  return a;
}

// Carries an id and a label but no params, so the text to copy is not part of the action.
AgentAction copyAction(const char *id, const QString &label) {
  AgentAction a;
  a.id = QString::fromLatin1(id);
  a.label = label;
  a.type = QStringLiteral("copy");
  a.icon = QStringLiteral("content_copy");
  return a;
}

// Keeps the short button label apart from the text to ask. "Wymogi dla chrzestnych" is the label,
// while params["prompt"] holds the full question "Jakie są wymogi prawa kanonicznego dla rodziców
// chrzestnych?". Such a prompt has to contain keywords that one of the matchers knows, otherwise
// pressing it leads to the general introduction.
AgentAction promptAction(const QString &id, const QString &label, const QString &prompt, const char *icon) {
  AgentAction a;
  a.id = id;
  a.label = label;
  a.type = QStringLiteral("prompt");
  Json params = Json::object();
  params["prompt"] = prompt;
  a.params = std::move(params);
  a.icon = QString::fromLatin1(icon);
  return a;
}

// The token counts and the latency are figures handed in by the caller, not measurements: the
// prepared answers pass fixed numbers and recordAnswer passes zeros. Do not read them as real
// usage.
AgentResponse answer(QString content, std::vector<AgentAction> actions, int in, int out, int ms) {
  AgentResponse r;
  r.content = std::move(content);
  r.actions = std::move(actions);
  r.usage.inputTokens = in;
  r.usage.outputTokens = out;
  r.usage.totalLatencyMs = ms;
  return r;
}

// For literals with Polish letters: the bytes are decoded as UTF-8 before the comparison, so
// "księg" is compared letter by letter with the message.
QString u8(const char *text) { return QString::fromUtf8(text); }

// The routes behind the navigation buttons. kCountedBooks further down spells five of them again
// ("/intentions", "/baptisms", "/marriages", "/funerals", "/families"), so a route renamed here
// has to be renamed there too.
const char *const kBaptismsNav = "/baptisms";
const char *const kMarriagesNav = "/marriages";
const char *const kFuneralsNav = "/funerals";
const char *const kPrintoutsNav = "/printouts";
const char *const kFamiliesNav = "/families";
const char *const kIntentionsNav = "/intentions";

// The register names the answers' buttons carry.
QString baptismsBook() { return QCoreApplication::translate("LocalAssistantEngine", "Księga Chrztów"); }
// These names are functions and not constants because the translation is looked up at the moment
// of the call. A constant filled at start-up would keep the language that was installed then.
QString marriagesBook() { return QCoreApplication::translate("LocalAssistantEngine", "Księga Ślubów"); }
QString intentionsBook() {
  return QCoreApplication::translate("LocalAssistantEngine", "Księga Intencji");
}
QString familiesFile() {
  return QCoreApplication::translate("LocalAssistantEngine", "Kartoteka Rodzin");
}
QString funeralsBook() { return QCoreApplication::translate("LocalAssistantEngine", "Księga Zmarłych"); }
QString openIntentionsBook() {
  return QCoreApplication::translate("LocalAssistantEngine", "Otwórz Księgę Intencji");
}
QString copyExplanation() { return QCoreApplication::translate("LocalAssistantEngine", "Kopiuj objaśnienie"); }
QString copyGuide() { return QCoreApplication::translate("LocalAssistantEngine", "Kopiuj instrukcję"); }

// ---- intention command ---------------------------------------------------

QString twoDecimals(double v) { return QString::number(v, 'f', 2); }

// The form for people, "08.01.2027". The entries of a proposal carry the same day as "2027-01-08";
// keep the two apart, since one is read by a person and the other by the code that saves.
QString dayText(const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// The currency as the answer's language writes it.
QString currency() { return QCoreApplication::translate("LocalAssistantEngine", "zł"); }

// Reads how many Masses are meant. Digits are tried first and have to stand directly before the
// noun: "3 intencje" gives 3. After that come a few Polish number words, then a Gregorian series,
// which stands for 30, and finally 1. Expects lower-case text with the day and the hour already
// taken out, because "8.01.2027 msza" would otherwise be read as 2027 Masses. The result is not
// limited here; the caller clamps it.
int countFrom(const QString &t) {
  static const QRegularExpression digits(QStringLiteral("(\\d+)\\s*(?:intencj|msz|intention|intenzion|mass|mess)"));
  if (const auto m = digits.match(t); m.hasMatch()) {
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    // A run of digits too long for an int makes toInt fail; the command then counts as one Mass.
    return ok ? n : 1;
  }
  if (hasAny(t, {"trzy intencj", "trzy msze"})) return 3;
  if (hasAny(t, {"dwie intencj", "dwie msze"})) return 2;
  if (hasAny(t, {"cztery intencj"})) return 4;
  if (hasAny(t, {"pięć intencj", "piec intencj"})) return 5;
  if (hasAny(t, {"dziesięć intencj"})) return 10;
  // Stands last of the number words, so an explicit count beats it: "5 intencji gregoriańskich"
  // gives 5, "msze gregoriańskie" gives 30.
  if (hasAny(t, {"gregoriań", "gregorian", "grégorien"})) return 30;
  return 1;
}

// Finds the offering for one intention. A number followed by the currency is preferred ("50,5 zł"
// gives 50.5); failing that, a whole number after "po" is taken ("po 80" gives 80). With neither,
// number stays empty, its conversion fails and 100.0 is returned. Expects lower-case text.
double amountFrom(const QString &t) {
  static const QRegularExpression currency(QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*(?:zł|pln)"));
  static const QRegularExpression each(QStringLiteral("(?:każda po|kada po|po)\\s*(\\d+)"));
  QString number;
  if (const auto m = currency.match(t); m.hasMatch()) number = m.captured(1);
  else if (const auto e = each.match(t); e.hasMatch()) number = e.captured(1);
  bool ok = false;
  const double v = number.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? v : 100.0;
}

QString defaultOrderer() { return QCoreApplication::translate("LocalAssistantEngine", "Rodzina parafian"); }

// Who orders: after "Zamawia" / "Ofiarodawca:", or the same words of the
// other interface languages ("Ordered by", "Richiedente:", "Demandeur :").
QString ordererFrom(const QString &typed) {
  // The lower-case copy serves the keyword test alone. The name is cut out of the original text,
  // so that its capitals survive into the saved entry.
  const QString lower = typed.toLower();
  // Without one of these words nobody is named and the default orderer is used.
  if (!hasAny(typed, {"zamawia", "Zamawia", "Ofiarodawca:", "ofiarodawca:"}) &&
      !hasAny(lower, {"ordered by", "richiedente", "demandeur"}))
    return defaultOrderer();
  // The name consists of letters and white space and is taken lazily up to the first comma, full
  // stop, line break, the word "terminy" or the end. "Zamawia Rada Parafialna, terminy pasują"
  // therefore gives "Rada Parafialna". The lookahead leaves the stop mark out of the captured
  // text.
  static const QRegularExpression who(
      QStringLiteral("(?:zamawia|ofiarodawca:|ordered by\\s*:?|richiedente\\s*:|demandeur\\s*:)\\s*"
                     "([A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźżÀ-ÖØ-öø-ÿ\\s]+?)(?=,|\\.|\\n|terminy|$)"),
      kUnicodeCaseless);
  const auto m = who.match(typed);
  // A failed match and a match of nothing but spaces both end as an empty string, which the next
  // line turns into the default orderer.
  const QString found = m.hasMatch() ? m.captured(1).trimmed() : QString();
  return found.isEmpty() ? defaultOrderer() : found;
}

// Cuts a numbered list into the texts of its intentions. "1. Za śp. Jana, 2. O zdrowie. Zamawia
// Rada" is split at the numbers into "Za śp. Jana, " and "O zdrowie. Zamawia Rada"; the second is
// cut at "Zamawia", the end punctuation goes, and the result is "Za śp. Jana" and "O zdrowie". The
// full stop after "śp" stays, since splitting needs a digit before the stop.
QStringList descriptionsFrom(const QString &typed) {
  QStringList out;
  // A lone "1." is not yet a list: a "2.", a line break or a comma has to be there as well. The
  // caller takes the empty result as a sign to try singleDescriptionFrom.
  if (!(typed.contains(QStringLiteral("1.")) &&
        (typed.contains(QStringLiteral("2.")) || typed.contains(QLatin1Char('\n')) || typed.contains(QLatin1Char(',')))))
    return out;
  // Any digits followed by a full stop split the text. That is why the caller passes the message
  // without its day and hour: "8.01.2027" would be torn apart here.
  static const QRegularExpression numbering(QStringLiteral("\\d+\\.\\s*"));
  static const QStringList stops = {QStringLiteral("Zamawia"),    QStringLiteral("zamawia"),     QStringLiteral("Ofiarodawca"),
                                    QStringLiteral("ofiarodawca"), QStringLiteral("terminy"),     QStringLiteral("Terminy"),
                                    QStringLiteral("Ordered by"),  QStringLiteral("ordered by"),  QStringLiteral("Richiedente"),
                                    QStringLiteral("richiedente"), QStringLiteral("Demandeur"),   QStringLiteral("demandeur")};
  static const QRegularExpression trailing(QStringLiteral("[,.\\s]+$"));
  for (QString piece : typed.split(numbering)) {
    // Splitting a text that starts with "1." yields an empty first piece, which is skipped here.
    if (piece.trimmed().isEmpty()) continue;
    // Starts at the full length and shrinks to the earliest stop word, whatever the order of the
    // list. A piece without a stop word keeps its whole length.
    int cut = int(piece.size());
    for (const QString &s : stops)
      if (const int at = int(piece.indexOf(s)); at >= 0) cut = std::min(cut, at);
    piece = piece.left(cut).trimmed();
    // Has to follow the cut, because cutting before "Zamawia" exposes the full stop or comma that
    // separated it from the intention.
    piece.remove(trailing);
    piece = piece.trimmed();
    // Drops remains of one or two characters, which cannot be the text of an intention.
    if (piece.size() > 2) out << piece;
  }
  return out;
}

// One intention's text in a command without a numbered list: from its opening words ("za śp.", "o zdrowie",
// "for the late"...) to the orderer or the offering.
QString singleDescriptionFrom(const QString &typed) {
  // The lookbehind demands that no letter stands before the opening word. Otherwise the "za" at
  // the end of "msza" would start the description. The dot matches line breaks too, so the capture
  // runs to the end of the message and is shortened in the steps below.
  static const QRegularExpression opening(
      QStringLiteral("(?<!\\p{L})((?:za|o zdrowie|w intencji|dziękczynna|for the late|for|in thanksgiving)\\s.*)$"),
      kUnicodeCaseless | Options::DotMatchesEverythingOption);
  // Everything from the first orderer or offering word, comma, semicolon or line break onwards is
  // not part of the description.
  static const QRegularExpression rest(
      QStringLiteral("(\\s+(?:zamawia|zamawiający|zamawiająca|ofiarodawca|ordered by|requested by|ofiara|offering)"
                     "(?!\\p{L})|[,;\\n]).*$"),
      kUnicodeCaseless | Options::DotMatchesEverythingOption);
  static const QRegularExpression trailing(QStringLiteral("[\\s.]+$"));
  // The offering is no part of the text ("po 50,5 zł", "100 pln", "po 80").
  static const QRegularExpression offering(
      QStringLiteral("(?<!\\S)(?:(?:każda\\s+)?po\\s+)?\\d+(?:[.,]\\d+)?\\s*(?:zł|pln|złotych)(?!\\p{L})|"
                     "(?<!\\S)(?:każda\\s+)?po\\s+\\d+(?:[.,]\\d+)?(?!\\S)"),
      kUnicodeCaseless);
  const auto m = opening.match(typed);
  if (!m.hasMatch()) return {};
  QString what = m.captured(1);
  // The offering has to go before the cut at the comma. In "za śp. Jana 50,5 zł" the comma of the
  // price would otherwise end the text and leave "za śp. Jana 50"; removed first, it leaves "za
  // śp. Jana".
  what.remove(offering);
  what.remove(rest);
  // Runs after both removals, since they leave a space or a full stop at the end.
  what.remove(trailing);
  what = what.trimmed();
  // Four characters or fewer hold little more than the opening word. The empty result lets the
  // caller use a ready-made description.
  if (what.size() <= 4) return {};
  // The words come from the middle of a sentence, so the first letter is raised: "za śp. Jana"
  // becomes "Za śp. Jana".
  return what.left(1).toUpper() + what.mid(1);
}

// "Wszystkie N intencje: za zmarłych..." and its counterparts: every
// intention of the command for the departed (or the parishioners).
bool allForTheDeparted(const QString &t) {
  // In each language three things have to meet: the word for all, the word for intentions or
  // Masses, and the departed or the parishioners. A mix of two languages does not count. Expects
  // lower-case text.
  return (t.contains(QStringLiteral("wszystkie")) && hasAny(t, {"intencj", "msze", "mszy"}) &&
          hasAny(t, {"za zmarłych", "za parafian"})) ||
         (t.contains(QStringLiteral("all ")) && hasAny(t, {"intentions", "masses"}) &&
          hasAny(t, {"for the deceased", "for the parishioners"})) ||
         (t.contains(QStringLiteral("toutes")) && hasAny(t, {"intentions", "messes"}) &&
          hasAny(t, {"pour les défunts", "pour les paroissiens"})) ||
         (t.contains(QStringLiteral("tutte")) && hasAny(t, {"intenzioni", "messe"}) &&
          hasAny(t, {"per i defunti", "per i parrocchiani"}));
}

// Stems again: "zmarł" finds "zmarłych" as well as "zmarłego". The match selects the wording in
// fillInDescription.
bool forTheDeparted(const QString &t) { return hasAny(t, {"zmarł", "deceased", "défunt", "defunt"}); }

// Supplies a text for a Mass the user gave no words for; k is its number from 1 and n the size of
// the proposal. For the departed it writes "Za zmarłych z rodziny (2/3)" for k = 2 and n = 3.
// Otherwise k = 1 and k = 2 have wordings of their own, and from 3 on a thanksgiving numbered in
// the same way is used. The numbering keeps the texts of one proposal distinct.
QString fillInDescription(const QString &t, int k, int n) {
  if (forTheDeparted(t))
    return QCoreApplication::translate("LocalAssistantEngine", "Za zmarłych z rodziny (%1/%2)")
        .arg(k)
        .arg(n);
  if (k == 1)
    return QCoreApplication::translate("LocalAssistantEngine", "W intencji Bogu wiadomej");
  if (k == 2)
    return QCoreApplication::translate("LocalAssistantEngine", "O zdrowie i Boże błogosławieństwo dla rodziny");
  return QCoreApplication::translate("LocalAssistantEngine", "Dziękczynna za odebrane łaski (%1/%2)")
      .arg(k)
      .arg(n);
}

// Takes a distance in days from today, not the number of the Mass, although both are called k in
// this code.
QString proposedDayWord(int k) {
  if (k == 1) return QCoreApplication::translate("LocalAssistantEngine", "Jutro");
  if (k == 2) return QCoreApplication::translate("LocalAssistantEngine", "Pojutrze");
  return QCoreApplication::translate("LocalAssistantEngine", "Za %1 dni").arg(k);
}

}  // namespace

// Handles a request to enter Mass intentions. It needs the text as typed for names and
// descriptions, and t, the same text trimmed and in lower case, for the keywords. It returns
// nothing when the message is no such request, so the chain goes on. Otherwise it refuses a past
// day, reports that no Mass is free, builds a proposal with a save button, or asks for what is
// missing. scheduleRead tells an empty schedule from one that could not be read.
std::optional<AgentResponse> LocalAssistantEngine::matchIntentionActionCommand(const QString &typed, const QString &t,
                                                                               const std::vector<FreeMassSlot> &offered,
                                                                               bool scheduleRead) {
  // A verb and a noun are both needed, and from the same group, Polish or the other languages.
  // "dodaj" alone says nothing about Masses, and "intencja" alone may be a question.
  const bool command = (hasAny(t, {"dodaj", "wpisz", "zarejestruj", "zapisz", "nowe intencje", "nowa intencja",
                                   "zamów intencj", "przyjmij intencj"}) &&
                        hasAny(t, {"intencj", "msz"})) ||
                       (hasAny(t, {"add ", "register", "aggiungi", "registra", "inserisci", "prenota", "ajoute",
                                   "enregistre", "inscri"}) &&
                        hasAny(t, {"intention", "intenzion", "mass", "messa", "messe"}));
  // The day and the hour are read apart; the rest is the intentions' own words ("8.01.2027" is no "1." of a list).
  const QString plainTyped = agent_day_phrases::withoutDayAndTime(typed);
  // From here pt serves wherever digits matter (list numbers, count, offering). t stays in use for
  // words that may belong to the day or the hour, such as "godz" and "terminy", which may be gone
  // from pt.
  const QString pt = plainTyped.toLower();
  // Accepts a message that has no verb, which is how a reply to the question at the end of this
  // method looks. "1. Za śp. Jana, 2. O zdrowie" passes through its list numbers, and "Wszystkie 3
  // intencji: Za zmarłych..." passes through allForTheDeparted.
  const bool details = (pt.contains(QStringLiteral("1.")) && hasAny(pt, {"2.", "za śp", "o zdrowie"})) ||
                       (pt.contains(u8("za śp")) && hasAny(t, {"terminy", "zamawia", "godz", "ofiara"})) ||
                       allForTheDeparted(pt);
  if (!command && !details) return std::nullopt;

  // Selects which of the two size limits applies further down.
  const bool gregorian = hasAny(t, {"gregoriań", "gregorian", "grégorien"});
  int n = countFrom(pt);
  const double amount = amountFrom(pt);
  // Decides between the two outcomes: a proposal that can be saved, or a request for the missing
  // details. "Dodaj mi 3 intencje mszalne każda po 100 zł" is a command with n = 3 and amount =
  // 100, but it says nothing about whom the Masses are for, so complete stays false and the user
  // is asked.
  bool complete = (pt.contains(QStringLiteral("1.")) && pt.contains(QStringLiteral("2."))) ||
                  hasAny(t, {"za śp.", "za sp.", "o zdrowie i", "dziękczynna za"}) ||
                  // The same "for the late ..." in the other interface languages: without it an English request
                  // counted as complete only when a date in it happened to hold "1." and "2.".
                  hasAny(t, {"for the late ", "pour feu ", "in suffragio di", "per il defunto", "per la defunta"}) ||
                  (t.contains(QStringLiteral("wszystkie")) && t.contains(u8("za zmarłych"))) ||
                  (t.contains(QStringLiteral("all ")) && t.contains(QStringLiteral("for the deceased"))) ||
                  (t.contains(QStringLiteral("toutes")) && t.contains(u8("pour les défunts"))) ||
                  (t.contains(QStringLiteral("tutte")) && t.contains(QStringLiteral("per i defunti")));
  // Naming the orderer counts as complete once the text also holds a word that can introduce an
  // intention.
  if (!complete && t.contains(QStringLiteral("zamawia"))) complete = hasAny(pt, {"za ", "o "});
  // Past and coming days are judged by the local calendar day. Around midnight the UTC date can
  // differ from it, which would move "jutro" by a day.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  const std::optional<QDate> wantedDay = agent_day_phrases::namedDay(typed, now.date());
  const std::optional<QString> wantedTime = agent_day_phrases::namedTime(typed);
  // Today itself is still accepted. The test stands before the search for free times, so that a
  // past day gets its own explanation and not "no free Mass".
  if (wantedDay && *wantedDay < now.date())
    return answer(QCoreApplication::translate("LocalAssistantEngine", "Dzień %1 już minął: intencji nie można na nim zapisać.")
                      .arg(dayText(*wantedDay)),
                  {navAction("nav_intentions", openIntentionsBook(), kIntentionsNav, "calendar")}, 25, 60, 20);
  // Only the schedule's free times on the day and at the hour named.
  std::vector<FreeMassSlot> freeSlots;
  // A day or an hour that was not named does not restrict the choice. The hour is compared as
  // text, so namedTime and the schedule have to write it in the same form, for example "18:00".
  for (const FreeMassSlot &slot : offered)
    if ((!wantedDay || slot.date == *wantedDay) && (!wantedTime || slot.time == *wantedTime)) freeSlots.push_back(slot);
  // Stops here only if the schedule was really read. Without it an empty list means that nothing
  // is known, and the days and hours are worked out below.
  if (scheduleRead && freeSlots.empty()) {
    QString none;
    if (wantedDay && wantedTime)
      none = QCoreApplication::translate("LocalAssistantEngine", "W grafiku parafii nie ma wolnej Mszy w dniu %1 o godz. %2.")
                 .arg(dayText(*wantedDay), *wantedTime);
    else if (wantedDay)
      none = QCoreApplication::translate("LocalAssistantEngine", "W grafiku parafii nie ma wolnej godziny Mszy w dniu %1.")
                 .arg(dayText(*wantedDay));
    else
      none = QCoreApplication::translate("LocalAssistantEngine", "W grafiku parafii nie ma wolnej godziny Mszy w najbliższych dniach.");
    return answer(none,
                  {navAction("nav_intentions", QCoreApplication::translate("LocalAssistantEngine", "Zobacz grafik mszy"),
                             kIntentionsNav, "calendar")},
                  25, 60, 20);
  }
  // A 64-bit type because it is multiplied by the number of the Mass: 30 times 86,400,000 ms is
  // 2,592,000,000, more than a 32-bit int holds.
  constexpr qint64 day = 24LL * 3600 * 1000;
  // A proposal stays a size a person can check before saving it.
  const int limit = gregorian ? kGregorianSeries : kMaxProposedIntentions;
  const QString zl = currency();
  // The k-th proposed Mass: the schedule's k-th free time; without the schedule the k-th day from the one
  // named (else from tomorrow) at the hour named (else 18:00).
  const auto slotDate = [&](int k) {
    // k counts from 1 and the vector from 0. Without a schedule and with 8.01.2027 named, k = 3
    // gives 8 + 2 = 10.01.2027; with no day named, k = 1 is tomorrow.
    if (k <= int(freeSlots.size())) return freeSlots[size_t(k - 1)].date;
    return wantedDay ? wantedDay->addDays(k - 1) : now.addMSecs(k * day).date();
  };
  // Uses the same index as slotDate, so that date and hour come from one and the same free slot.
  const auto slotTime = [&](int k) {
    return k <= int(freeSlots.size()) ? freeSlots[size_t(k - 1)].time : wantedTime.value_or(QStringLiteral("18:00"));
  };
  // Caps the proposal at the number of free times found: five intentions and three free Masses
  // give three. This keeps the two lambdas above from continuing with invented dates after the
  // last real slot. An empty list reaches this line only when the schedule was not read, and then
  // the size limit alone applies.
  const int available = freeSlots.empty() ? limit : std::min(limit, int(freeSlots.size()));

  if (complete) {
    // Reads the original text and not plainTyped, as the orderer's name holds no digits that could
    // be mistaken for a date.
    const QString orderer = ordererFrom(typed);
    QStringList descriptions = descriptionsFrom(plainTyped);
    // One free description fits one Mass only. A message about all intentions for the departed is
    // left out even when n is 1, so that fillInDescription supplies its text.
    if (descriptions.isEmpty() && n == 1 && !allForTheDeparted(pt))
      if (const QString one = singleDescriptionFrom(plainTyped); !one.isEmpty()) descriptions << one;
    // A list longer than the stated count wins. "1. Za śp. Jana, 2. O zdrowie, 3. Dziękczynna"
    // names no count, so countFrom gave 1; the three texts raise n to 3.
    if (descriptions.size() > n) n = int(descriptions.size());
    // Has to come after the list has raised n, because the list may hold more texts than there are
    // free times. Surplus texts are then dropped from the end of the list.
    n = std::clamp(n, 1, available);
    while (descriptions.size() > n) descriptions.removeLast();
    // Fills the gap between texts and Masses. With n = 3 and one text given, k runs over 2 and 3.
    // Afterwards descriptions has exactly n elements, which the loop below relies on when it
    // indexes them.
    for (int k = int(descriptions.size()) + 1; k <= n; ++k) descriptions << fillInDescription(t, k, n);
    Json entries = Json::array();
    QStringList rows;
    const QString pending = QCoreApplication::translate("LocalAssistantEngine", "⏳ Do zapisu");
    // Builds the entry to be saved and the row the user sees from the same values, so that what is
    // checked on the screen is what the button carries. A change to one side needs the same change
    // to the other.
    for (int k = 1; k <= n; ++k) {
      const QDate date = slotDate(k);
      Json e = Json::object();
      e["description"] = descriptions[k - 1];
      // The ISO form does not depend on the language of the interface, unlike the date shown in
      // the table.
      e["date"] = date.toString(QStringLiteral("yyyy-MM-dd"));
      e["time"] = slotTime(k);
      e["amount"] = amount;
      e["ordered_by"] = orderer;
      // The summary below tells the user that the offerings are saved as paid, so this flag and
      // that sentence have to change together.
      e["is_paid"] = true;
      e["is_recorded"] = true;
      entries.push_back(std::move(e));
      // The number goes in first; the seven texts follow in a single arg call, which replaces
      // their placeholders in one pass. With chained calls, a "%5" typed by the user in a
      // description would be taken for a placeholder and filled with the next value.
      rows << QStringLiteral("| %1 | %2, %3 | *%4* | %5 %6 | %7 | %8 |")
                  .arg(k)
                  .arg(dayText(date), slotTime(k), descriptions[k - 1], twoDecimals(amount), zl, orderer, pending);
    }
    // amount is the offering for one intention, so the sum is n times that: three at 100 give
    // "300.00 zł".
    const QString total = twoDecimals(n * amount) + QLatin1Char(' ') + zl;
    // Passing n to translate fills in "%n" and also selects the plural form of the loaded
    // translation. The text states twice that nothing has been saved yet, which matches the
    // "ready_to_record" status below.
    QString content =
        QCoreApplication::translate("LocalAssistantEngine", "### 📝 Przygotowano do zapisu %n intencji mszalnych w systemie Sarvel\n\n",
                                    nullptr, n) +
        QCoreApplication::translate("LocalAssistantEngine", "Sprawdź terminy i treści. Intencje trafią do **Księgi Intencji Mszalnych** dopiero po naciśnięciu **Zapisz** "
          "pod tą wiadomością:\n\n") +
        QCoreApplication::translate("LocalAssistantEngine", "| Lp. | Termin Mszy św. | Treść intencji | Ofiara | Zamawiający | Status |\n") +
        QStringLiteral("|:---:|:---|:---|:---:|:---|:---:|\n") + rows.join(QLatin1Char('\n')) +
        QCoreApplication::translate("LocalAssistantEngine", "\n\n**Podsumowanie finansowe i status:**\n") +
        QCoreApplication::translate("LocalAssistantEngine", "- Łączna suma ofiar: **%1** (do zapisu jako opłacone)\n").arg(total) +
        QCoreApplication::translate("LocalAssistantEngine", "- Nic nie zostało jeszcze zapisane: rekordy są przygotowane do zapisu w lokalnej bazie danych.\n") +
        QCoreApplication::translate("LocalAssistantEngine", "- Po zapisie grafik mszy będzie gotowy do wydruku w biuletynie parafialnym lub wygenerowania potwierdzenia "
          "A4 dla parafianina.\n");
    AgentResponse r = answer(content, {}, 35, 280, 45);
    // Reports the preparation as a tool run. It describes the proposal, with the count and the
    // total, and the latency is a fixed figure.
    AgentToolExecution tool;
    tool.name = QStringLiteral("create_intentions");
    tool.latencyMs = 18;
    tool.resultPreview = Json::object();
    tool.resultPreview["count"] = n;
    tool.resultPreview["total_amount"] = n * amount;
    tool.resultPreview["status"] = "ready_to_record";
    r.toolExecutions.push_back(tool);
    AgentAction save;
    // The time in milliseconds gives proposals made at different moments different ids, so two
    // save buttons in one conversation can be told apart.
    save.id = QStringLiteral("execute_save_intentions_%1").arg(now.toMSecsSinceEpoch());
    save.label = QCoreApplication::translate("LocalAssistantEngine", "Zapisz %n intencji w księdze", nullptr, n);
    save.type = QStringLiteral("create_intentions");
    Json params = Json::object();
    // entries is moved away here and must not be read afterwards.
    params["intentions"] = std::move(entries);
    save.params = std::move(params);
    save.icon = QStringLiteral("calendar");
    // The save button comes first, ahead of the links and the copy button.
    r.actions = {save, navAction("nav_intentions", openIntentionsBook(), kIntentionsNav, "calendar"),
                 navAction("nav_printouts",
                           QCoreApplication::translate("LocalAssistantEngine", "Drukuj Potwierdzenie A4"),
                           kPrintoutsNav, "print"),
                 copyAction("copy_report", QCoreApplication::translate("LocalAssistantEngine", "Kopiuj Raport"))};
    return r;
  }

  // The clamp above belongs to the complete branch, so the count is limited once more before dates
  // are suggested. A request for zero Masses becomes one.
  n = std::clamp(n, 1, available);
  QStringList dates;
  for (int k = 1; k <= n; ++k) {
    const int inDays = int(now.date().daysTo(slotDate(k)));
    // The same lambdas as in the proposal supply day and hour, so a user who accepts the suggested
    // dates gets the same ones, provided the schedule and the request have not changed in between.
    dates << QCoreApplication::translate("LocalAssistantEngine", "- **Msza %1**: %2 (%3) o godz. **%4**")
                 .arg(k)
                 .arg(proposedDayWord(std::max(1, inDays)), dayText(slotDate(k)), slotTime(k));
  }
  const QString a2 = twoDecimals(amount);
  QString content =
      QCoreApplication::translate("LocalAssistantEngine", "### ✍️ Rejestracja Intencji Mszalnych (%n mszy św. · %1 %2 / intencja)\n\n",
                                  nullptr, n)
          .arg(a2, zl) +
      QCoreApplication::translate("LocalAssistantEngine", "Szczęść Boże! Z przyjemnością przygotuję rejestrację **%n intencji mszalnych** o stypendium **%1 %2** "
        "każda w najbliższym dostępnym grafiku mszy.\n\n", nullptr, n)
          .arg(a2, zl) +
      QCoreApplication::translate("LocalAssistantEngine", "Aby poprawnie i kompletnie zarejestrować je w **Księdze Intencji Sarvel**, uprzejmie proszę o "
        "doprecyzowanie:\n\n") +
      QCoreApplication::translate("LocalAssistantEngine", "1. 📝 **Treść poszczególnych intencji** (za kogo lub w jakiej intencji)\n") +
      QCoreApplication::translate("LocalAssistantEngine", "2. 👤 **Zamawiający** (kto zamawia i składa ofiarę)\n") +
      QCoreApplication::translate("LocalAssistantEngine", "3. 📅 **Proponowane najbliższe wolne terminy w grafiku**:\n") +
      dates.join(QLatin1Char('\n')) +
      QCoreApplication::translate("LocalAssistantEngine", "\n\n*Czy terminy i godzina 18:00 odpowiadają? Proszę podać treści intencji, np. „1. Za śp. Jana Kowalskiego, "
        "2. O zdrowie dla rodziny, 3. Dziękczynna”, albo wybrać jedną z propozycji poniżej.*");
  // A ready reply that this method understands when it comes back. For n = 3 it holds "Wszystkie 3
  // intencji" and "Za zmarłych": countFrom gives 3, the words for all and for the departed make it
  // complete, and with no list in it the texts become "Za zmarłych z rodziny (1/3)" to "(3/3)". A
  // translation has to keep such key phrases, otherwise the button only leads to the same question
  // again.
  const QString sample2 =
      QCoreApplication::translate("LocalAssistantEngine", "Wszystkie %n intencji: Za zmarłych z rodziny Kowalskich i Nowaków. Zamawia Rodzina Kowalskich. "
                                  "Terminy pasują.", nullptr, n);
  return answer(
      content,
      {promptAction(QStringLiteral("prompt_intentions_sample_1"),
                    QCoreApplication::translate("LocalAssistantEngine", "1. Za śp. Jana, 2. O zdrowie, 3. Dziękczynna"),
                    QCoreApplication::translate("LocalAssistantEngine", "1. Za śp. Jana Kowalskiego, 2. O zdrowie i Boże błogosławieństwo dla rodziny, 3. Dziękczynna za "
                      "odebrane łaski. Zamawia Rodzina Kowalskich, terminy pasują."),
                    "calendar"),
       promptAction(QStringLiteral("prompt_intentions_sample_2"),
                    QCoreApplication::translate("LocalAssistantEngine", "%n intencji za zmarłych z rodziny", nullptr, n),
                    sample2, "calendar"),
       navAction("nav_intentions", QCoreApplication::translate("LocalAssistantEngine", "Zobacz grafik mszy"),
                 kIntentionsNav, "calendar")},
      25, 240, 40);
}

// ---- prepared answers ------------------------------------------------------

std::optional<AgentResponse> LocalAssistantEngine::matchOffTopic(const QString &t) {
  // Runs before the other matchers, so a key in this list beats whatever else the message says.
  // Add a word only if it cannot occur inside ordinary parish vocabulary, since the comparison is
  // by substring.
  if (!hasAny(t, {"przepis na", "ciasto", "gotowanie", "kuchnia", "naleśnik", "obiad", "zupa", "pizza", "kod w python",
                  "programowanie", "javascript", "napisz kod", "funkcj", "html", "css", "pogoda w", "samochód",
                  "mechanik", "olej silnik", "opon", "kino", "film", "mecz", "piłka nożna", "liga mistrzów",
                  "gra komputerowa", "gry", "playstation", "kryptowalut", "bitcoin", "giełda", "akcje spółki",
                  "horoskop", "żart o", "kawał o", "stolica francji", "ile to jest 2+2", "stolica niemiec",
                  "stolica włoch", "prezydent usa"}))
    return std::nullopt;
  // The address comes from the environment and is placed between two separately translated parts,
  // so translators do not have to carry it.
  const QString content =
      QCoreApplication::translate("LocalAssistantEngine", "Szczęść Boże! Jako **Doradca Wsparcia i Asystent Kancelarii Sarvel** specjalizuję się wyłącznie w sprawach "
        "kancelarii parafialnej, prawie kanonicznym (KPK) oraz obsłudze systemu **Sarvel** (") +
      Environment::appUrl() +
      QCoreApplication::translate("LocalAssistantEngine", ").\n\nChętnie pomogę w każdym zadaniu związanym z parafią:\n"
        "- 📅 rejestracja i grafik intencji mszalnych,\n"
        "- ⚖️ prawo kanoniczne (KPK),\n"
        "- 📜 łacina ksiąg metrykalnych,\n"
        "- 🗂️ dokumenty kancelarii i kartoteka rodzin,\n"
        "- 🖨️ wydruki i świadectwa A4.\n\n"
        "W czym mogę dzisiaj pomóc w kancelarii parafialnej?");
  // Both prompts lead back into the chain: the first holds "dodaj" and "intencj" and reaches the
  // intention matcher, the second holds "chrzestn" and "wymog" and reaches the answer on
  // godparents.
  return answer(
      content,
      {promptAction(QStringLiteral("prompt_intentions_help"),
                    QCoreApplication::translate("LocalAssistantEngine", "Dodaj intencje mszalne"),
                    QCoreApplication::translate("LocalAssistantEngine", "Dodaj mi 3 intencje mszalne każda po 100 zł w najbliższym terminie."),
                    "calendar"),
       promptAction(QStringLiteral("prompt_kpk_godparents"),
                    QCoreApplication::translate("LocalAssistantEngine", "Wymogi dla chrzestnych"),
                    QCoreApplication::translate("LocalAssistantEngine", "Jakie są wymogi prawa kanonicznego dla rodziców chrzestnych?"),
                    "gavel"),
       navAction("nav_intentions", intentionsBook(), kIntentionsNav, "calendar")},
      15, 140, 30);
}

// Answers short commands such as "otwórz księgę intencji" with a button; it does not open the page
// itself. The rows are tried in order, so "pokaż intencje za zmarłych" goes to the intentions,
// although "zmarł" also belongs to the row for funerals.
std::optional<AgentResponse> LocalAssistantEngine::matchNavigationShortcuts(const QString &t) {
  struct Row {
    std::initializer_list<const char *> subjects;
    std::initializer_list<const char *> verbs;
    // When true, the word "księg" anywhere in the message replaces the verb at its start. Of the
    // rows below, the one for intentions uses this.
    bool orBook;
    QString content;
    std::vector<AgentAction> actions;
    int out;
    int ms;
  };
  // The verb has to open the message. A sentence that merely mentions "pokaż" further on is
  // probably a question, and the later matchers should see it.
  const auto startsWithAny = [&t](std::initializer_list<const char *> verbs) {
    for (const char *v : verbs)
      if (t.startsWith(QString::fromUtf8(v))) return true;
    return false;
  };
  const std::vector<Row> rows = {
      {{"intencj", "msz", "zamów intencj"},
       {"otwórz", "przejdź", "pokaż"},
       true,
       QCoreApplication::translate("LocalAssistantEngine", "Otwieram **Księgę Intencji Mszalnych**. Możesz tu przeglądać grafik mszy, przyjmować nowe zamówienia i "
         "drukować intencje na wybrany okres."),
       {navAction("nav_intentions", openIntentionsBook(), kIntentionsNav, "calendar"),
        navAction("nav_printouts", QCoreApplication::translate("LocalAssistantEngine", "Drukuj Intencje"),
                  kPrintoutsNav, "print")},
       60,
       40},
      {{"chrzest", "chrztów", "chrzt"},
       {"otwórz", "przejdź", "pokaż", "nowy"},
       false,
       QCoreApplication::translate("LocalAssistantEngine", "Przechodzę do **Księgi Chrztów Świętych**. Dodasz tu nowy akt, dane rodziców chrzestnych i wystawisz "
         "świadectwo."),
       {navAction("nav_baptisms",
                  QCoreApplication::translate("LocalAssistantEngine", "Otwórz Księgę Chrztów"),
                  kBaptismsNav, "water_drop")},
       50,
       30},
      {{"ślub", "małżeństw", "slub"},
       {"otwórz", "przejdź", "pokaż", "nowy"},
       false,
       QCoreApplication::translate("LocalAssistantEngine", "Przechodzę do **Księgi Małżeństw (Ślubów)**. Znajdziesz tu protokół przedślubny, zapowiedzi i świadectwa."),
       {navAction("nav_marriages",
                  QCoreApplication::translate("LocalAssistantEngine", "Otwórz Księgę Ślubów"),
                  kMarriagesNav, "favorite")},
       50,
       30},
      {{"bierzmowan"},
       {"otwórz", "przejdź", "pokaż", "nowe"},
       false,
       QCoreApplication::translate("LocalAssistantEngine", "Przechodzę do **Księgi Bierzmowanych**. Prowadzisz tu roczniki, świadków bierzmowania i notyfikacje do "
         "parafii chrztu."),
       {navAction("nav_confirmations",
                  QCoreApplication::translate("LocalAssistantEngine", "Otwórz Księgę Bierzmowania"),
                  "/confirmations", "church")},
       50,
       30},
      {{"pogrzeb", "zmarł", "zgon"},
       {"otwórz", "przejdź", "pokaż", "nowy"},
       false,
       QCoreApplication::translate("LocalAssistantEngine", "Przechodzę do **Księgi Zmarłych (Pogrzebów)**. Zapiszesz tu akt zgonu, przyjęte sakramenty i miejsce "
         "pochówku."),
       {navAction("nav_funerals",
                  QCoreApplication::translate("LocalAssistantEngine", "Otwórz Księgę Pogrzebów"),
                  kFuneralsNav, "brightness_3")},
       50,
       30},
      {{"rodzin", "kartotek"},
       {"otwórz", "przejdź", "pokaż"},
       false,
       QCoreApplication::translate("LocalAssistantEngine", "Otwieram **Kartotekę Rodzin**. Są tu rodziny, adresy, historia sakramentów domowników i notatki "
         "duszpasterskie."),
       {navAction("nav_families",
                  QCoreApplication::translate("LocalAssistantEngine", "Otwórz Kartotekę Rodzin"),
                  kFamiliesNav, "people")},
       50,
       30},
      {{"wydruk", "druk", "a4", "metryk"},
       {"otwórz", "przejdź", "pokaż"},
       false,
       QCoreApplication::translate("LocalAssistantEngine", "Otwieram **Moduł Wydruków Oficjalnych A4**. Są tu generatory świadectw, intencji, zapowiedzi i "
         "notyfikacji."),
       {navAction("nav_printouts", QCoreApplication::translate("LocalAssistantEngine", "Przejdź do Wydruków"),
                  kPrintoutsNav, "print")},
       50,
       30},
  };
  for (const Row &row : rows) {
    // A row whose subject fits but whose verb does not is passed over without ending the search,
    // so a later row may still match.
    if (!hasAny(t, row.subjects)) continue;
    if (startsWithAny(row.verbs) || (row.orBook && t.contains(u8("księg"))))
      return answer(row.content, row.actions, 15, row.out, row.ms);
  }
  return std::nullopt;
}

// Explains how the program is used. The topics are tested from top to bottom and the first hit
// answers, so a topic with broad keys has to stay below or exclude the narrower ones. Several keys
// appear with and without Polish diacritics, as people type both.
std::optional<AgentResponse> LocalAssistantEngine::matchAppGuide(const QString &t) {
  // Built once because several of the answers below share these buttons.
  const auto baptisms = navAction("nav_baptisms", baptismsBook(), kBaptismsNav, "water_drop");
  const auto families = navAction("nav_families", familiesFile(), kFamiliesNav, "people");
  const auto intentions = navAction("nav_intentions", intentionsBook(), kIntentionsNav, "calendar");
  if (hasAny(t, {"spotlight", "cmd+k", "ctrl+k", "cmd + k", "ctrl + k", "jak szukać", "jak szukac",
                 "globalne wyszukiwanie", "globalna szukajka", "szybkie szukanie"}) ||
      (t.contains(u8("wyszukiwark")) && hasAny(t, {"działa", "dziala", "użyć", "uzyc", "skrót", "skrot"})))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 🔎 Globalna Wyszukiwarka Spotlight (⌘+K / Ctrl+K)\n\n"
                    "- Otwierasz ją z każdego miejsca: **⌘+K** na macOS, **Ctrl+K** na Windows i Linux.\n"
                    "- Wpisz nazwisko, a zobaczysz wyniki ze wszystkich ksiąg naraz: chrzty, śluby, zgony, "
                    "bierzmowania, rodziny, mieszkańcy i intencje.\n"
                    "- Polecenia: „Nowy chrzest”, „Nowy ślub”, „Wystaw zaświadczenie”, „Kopia zapasowa”, "
                    "„Wydruki A4”, „Skanuj jakość bazy”.\n"
                    "- Strzałkami wybierasz wynik, **Enter** go otwiera.\n"
                    "- Szuka w lokalnej bazie, więc działa także bez internetu."),
                  {baptisms, families, intentions}, 20, 240, 35);
  // Needs a question about adding and the name of a sacrament or record together. Otherwise "jak
  // dodać rodzinę" would end here and not at the family file further down.
  if ((hasAny(t, {"jak dodać", "jak dodac", "jak zarejestrować", "jak zarejestrowac", "jak wpisać", "jak wpisac",
                  "rejestracja", "tworzenie aktu", "nowy wpis"}) &&
       hasAny(t, {"chrzest", "ślub", "slub", "zgon", "bierzmowan", "sakrament", "akt"})) ||
      (hasAny(t, {"how to add", "how to register", "how do i add", "how do i register", "come aggiungere",
                  "come registrare", "comment ajouter", "comment enregistrer"}) &&
       hasAny(t, {"baptism", "marriage", "wedding", "funeral", "confirmation", "sacrament", "record", "battesim",
                  "matrimoni", "cresim", "atto", "baptême", "mariage", "funérailles", "acte"})))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 📖 Rejestracja Nowego Sakramentu i Aktu Metrykalnego\n\n"
                    "1. Wybierz księgę w menu bocznym albo wpisz *Nowy chrzest* po naciśnięciu ⌘+K.\n"
                    "2. Naciśnij „Nowy akt” / „Dodaj wpis” w prawym górnym rogu.\n"
                    "3. Wypełnij formularz: system sprawdza wiek rodziców chrzestnych zgodnie z kan. 874.\n"
                    "4. Wpis zostaje powiązany z kartoteką rodziny.\n"
                    "5. Zaraz po zapisie wydrukujesz świadectwo A4 w PDF."),
                  {baptisms, navAction("nav_marriages", marriagesBook(), kMarriagesNav, "favorite"),
                   navAction("nav_printouts", QCoreApplication::translate("LocalAssistantEngine", "Wydruki A4"),
                             kPrintoutsNav, "print")},
                  25, 260, 40);
  if (hasAny(t, {"offline", "praca offline", "bez internetu", "brak internetu", "brak sieci", "utrata połączenia",
                 "utrata polaczenia", "hors ligne"}) ||
      (t.contains(u8("synchronizacj")) && hasAny(t, {"działa", "dziala", "jak", "danych"})))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### ☁️ Niezawodny Tryb Offline i Synchronizacja Sarvel\n\n"
                    "- Sarvel działa w trybie offline-first: cała baza parafii jest na tym urządzeniu.\n"
                    "- Brak internetu niczego nie blokuje: wpisy, wydruki i wyszukiwanie działają dalej.\n"
                    "- Zmiany synchronizują się w tle, gdy połączenie wróci.\n"
                    "- Żadne dane nie giną."),
                  {intentions, families}, 20, 220, 35);
  // The two stems are tested apart so that inflected forms match, with other words in between if
  // need be; the list adds synonyms and other languages.
  if ((t.contains(u8("kopi")) && t.contains(u8("zapas"))) ||
      hasAny(t, {"kopia zapasowa", "kopii zapasow", "kopię zapasow", "kopie zapasow", "backup", "archiwizacj",
                 "przywracanie bazy", "eksport bazy", "import bazy", "bezpieczeństwo danych", "bezpieczenstwo danych",
                 "sauvegard"}))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 🛡️ Kopia Zapasowa i Bezpieczeństwo Danych Parafii\n\n"
                    "- Plik kopii to pełny zapis ksiąg, kartotek, intencji i konfiguracji.\n"
                    "- Kopia jest szyfrowana, jak wymaga ochrona danych w Kościele.\n"
                    "- Eksport: **Ustawienia / Kopia zapasowa**, na dysk lub pendrive.\n"
                    "- Przywrócenie jednym kliknięciem."),
                  {copyAction("copy_backup_info", copyGuide()),
                   navAction("nav_baptisms",
                             QCoreApplication::translate("LocalAssistantEngine", "Księgi Sakramentalne"),
                             kBaptismsNav, "water_drop")},
                  20, 210, 35);
  // Printing a certificate is answered here, the rules for issuing one in matchRegistryProcedures,
  // which runs later. "Jak wystawić świadectwo" holds "wystawi" and stays here; "Kto może otrzymać
  // świadectwo" does not and goes on.
  if (hasAny(t, {"jak wydrukować", "świadectwo chrztu", "świadectwo ślubu", "wydruki a4", "wydruk formularzy",
                 "oficjalne formularze"}) ||
      (hasAny(t, {"świadectw", "zaświadczen"}) && hasAny(t, {"druk", "wystawi"})) ||
      (t.contains(u8("certificat")) && hasAny(t, {"print", "stampa", "imprim"})))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 🖨️ Moduł Oficjalnych Wydruków i Świadectw A4\n\n"
                    "Dokumenty odpowiadają wzorom Konferencji Episkopatu Polski: świadectwa sakramentów, dokumenty "
                    "przedślubne (protokół, zapowiedzi, licencja), notyfikacje do parafii chrztu i grafik intencji.\n\n"
                    "1. Otwórz **Wydruki A4**.\n2. Wybierz dokument i osobę.\n3. Naciśnij „Drukuj PDF”."),
                  {navAction("nav_printouts",
                             QCoreApplication::translate("LocalAssistantEngine", "Otwórz Wydruki A4"),
                             kPrintoutsNav, "print"),
                   baptisms},
                  25, 240, 35);
  // Worked out ahead of its own answer to keep the quality keys together, next to the OCR test
  // that has to make room for one of them.
  const bool quality = hasAny(t, {"jakość danych", "jakość bazy", "błędy w bazie", "skanowanie bazy", "weryfikator",
                                  "duplikaty", "spójność bazy"});
  // "skanowanie bazy" means checking the database, yet it contains the OCR key "skanowanie".
  // Without this exclusion the question would be answered with instructions for photographing old
  // books; with it, the next test catches it through quality.
  if (!t.contains(u8("skanowanie bazy")) &&
      hasAny(t, {"skanowanie", "cyfryzacj", "ocr", "skaner", "starych ksiąg", "rozpoznawanie pisma", "digitalizacj"}))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 📷 Cyfryzacja i OCR: Wczytywanie danych ze zdjęć starych ksiąg\n\n"
                    "1. Sfotografuj stronę księgi.\n2. System automatycznie odczyta imiona, nazwiska i daty.\n"
                    "3. Sprawdź odczyt obok formularza.\n4. Naciśnij „Zatwierdź”."),
                  {baptisms, copyAction("copy_ocr_guide", copyGuide())}, 20, 220, 35);
  if (quality)
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### ✅ Weryfikator Spójności i Jakości Bazy Parafialnej\n\n"
                    "- brakujące daty, dane rodziców i numery aktów,\n- zdublowane osoby i rodziny,\n"
                    "- wiek chrzestnych i świadków bierzmowania (kan. 874),\n"
                    "- mieszkańcy bez rodziny lub bez ulicy."),
                  {families, baptisms}, 20, 200, 35);
  // Comes after the general guide on adding records; the phrases about families and residents name
  // no sacrament, so they get this far.
  if (hasAny(t, {"jak dodać rodzinę", "jak dodać mieszkańca", "obsługa kartoteki", "zarządzanie rodzinami",
                 "ulice parafii"}) ||
      (t.contains(u8("kartoteka")) && hasAny(t, {"działa", "instrukcja", "rodzin"})))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 👪 Kartoteka Rodzin i Mieszkańców Parafii\n\n"
                    "- rodziny według ulic, miejscowości i numerów domów,\n"
                    "- role domowników z historią sakramentów,\n"
                    "- historia kolęd z notatkami, datami i ofiarami,\n- wydruk karty parafialnej."),
                  {navAction("nav_families",
                             QCoreApplication::translate("LocalAssistantEngine", "Otwórz Kartotekę Rodzin"),
                             kFamiliesNav, "people")},
                  20, 200, 35);
  return std::nullopt;
}

// Covers the release of certificates and the papers needed before a wedding. It runs after
// matchAppGuide, so the broad key "świadectw" receives what the guide to printing has let through.
std::optional<AgentResponse> LocalAssistantEngine::matchRegistryProcedures(const QString &t) {
  if (hasAny(t, {"rodo", "kiodo", "odpis", "wydawani", "świadectw"}))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 🔐 Zasady Wydawania Świadectw Metrykalnych (Dekret KEP o Ochronie Danych / RODO)\n\n"
                    "- Świadectwo otrzymuje tylko osoba, której dotyczy (pełnoletnia), rodzice lub opiekunowie "
                    "małoletniego, a inni wyłącznie z pisemnym pełnomocnictwem.\n"
                    "- Wydaje się je w kancelarii po okazaniu dokumentu tożsamości ze zdjęciem.\n"
                    "- Skanów z danymi wrażliwymi nie wysyła się niezabezpieczoną prywatną pocztą.\n"
                    "- Notyfikacje do innych parafii idą oficjalnie, z pieczęcią parafii."),
                  {navAction("nav_printouts",
                             QCoreApplication::translate("LocalAssistantEngine", "Przejdź do Druków A4"),
                             kPrintoutsNav, "print")},
                  25, 190, 45);
  // Banns have an answer of their own in matchCanonicalLaw, later in the chain. "zapowiedzi
  // przedślubne" holds "przedślubn" and would be caught here without the exclusion.
  if (!t.contains(u8("zapowiedzi")) && hasAny(t, {"protokół", "przedślubn", "dokumenty do ślubu"}))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 💍 Dokumenty Wymagane do Protokołu Przedślubnego\n\n"
                    "Narzeczeni zgłaszają się co najmniej 3 miesiące przed ślubem i przynoszą:\n"
                    "- świadectwa chrztu z adnotacją o bierzmowaniu i stanie wolnym (ważne 6 miesięcy),\n"
                    "- świadectwa bierzmowania, gdy brak adnotacji,\n- dowody osobiste,\n"
                    "- zaświadczenie z USC w 3 egzemplarzach do ślubu konkordatowego (ważne 6 miesięcy),\n"
                    "- zaświadczenie o katechezie przedmałżeńskiej i poradnictwie,\n- dane świadków."),
                  {navAction("nav_marriages",
                             QCoreApplication::translate("LocalAssistantEngine", "Otwórz Księgę Ślubów"),
                             kMarriagesNav, "favorite"),
                   navAction("nav_printouts",
                             QCoreApplication::translate("LocalAssistantEngine", "Wydruki Protokołów"),
                             kPrintoutsNav, "print")},
                  25, 210, 50);
  return std::nullopt;
}

// Offers ready texts for announcements, a collection and the pastoral visit. The announcement keys
// are tested first, so "ogłoszenie o remoncie" gives the Sunday announcements and not the appeal
// for the collection. The times and days in these texts are samples written into the code, not
// read from the parish's schedule.
std::optional<AgentResponse> LocalAssistantEngine::matchPastoralContent(const QString &t) {
  const auto newsletters = navAction(
      "nav_marketing", QCoreApplication::translate("LocalAssistantEngine", "Otwórz Newslettery"),
      "/marketing", "mark_email_read");
  if (hasAny(t, {"ogłoszeni", "biuletyn", "ogloszen", "announcement", "annonce", "avvisi"}))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 📣 Propozycja Ogłoszeń Duszpasterskich na Niedzielę\n\n"
                    "1. **Liturgia:** w dni powszednie Msze św. o 7:00 i 18:00.\n"
                    "2. **Nabożeństwa:** w środę nowenna po wieczornej Mszy św., w piątek adoracja od 17:00 z "
                    "okazją do spowiedzi.\n"
                    "3. **Kancelaria:** wtorek i czwartek 16:00–17:30, sobota 9:00–10:30.\n"
                    "4. **Podziękowania:** dziękujemy za ofiary i pomoc przy kościele. Życzymy błogosławionej "
                    "niedzieli!"),
                  {copyAction("copy_announcements",
                              QCoreApplication::translate("LocalAssistantEngine", "Kopiuj treść ogłoszeń")),
                   newsletters},
                  30, 250, 60);
  if (hasAny(t, {"ogrzewani", "dach", "remont", "zbiórk"}))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 🙏 Apel Duszpasterski: Zbiórka na Cel Inwestycyjny / Ogrzewanie\n\n"
                    "Drodzy Parafianie, zwracamy się z prośbą o wsparcie ogrzewania i utrzymania naszego kościoła. "
                    "„Każdy niech przeznaczy tyle, ile postanowił w sercu” (2 Kor 9,7).\n\n"
                    "W każdą pierwszą niedzielę miesiąca odprawiamy Mszę św. w intencji wszystkich ofiarodawców. "
                    "Bóg zapłać!"),
                  {copyAction("copy_appeal", QCoreApplication::translate("LocalAssistantEngine", "Kopiuj apel")),
                   newsletters},
                  30, 230, 55);
  // "duszpastersk" is a broad key, which is one reason why this test comes last of the three.
  if (hasAny(t, {"kolęd", "wizyt", "duszpastersk"}))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 🏠 Ogłoszenie: Wizyta Duszpasterska (Kolęda)\n\n"
                    "Rozpoczynamy coroczną wizytę duszpasterską. Prosimy przygotować biały obrus, krzyż, zapalone "
                    "świece, wodę święconą z kropidłem, Pismo Święte oraz zeszyty do katechezy dzieci.\n\n"
                    "Plan kolędy publikujemy w gablocie, na stronie parafii i w ogłoszeniach niedzielnych."),
                  {copyAction("copy_koleda",
                              QCoreApplication::translate("LocalAssistantEngine", "Kopiuj zapowiedź kolędy"))},
                  25, 210, 50);
  return std::nullopt;
}

// Answers from canon law when the subject and a legal aspect are both named. The second condition
// matters for the matcher that follows: "chrzestni po łacinie" names no requirement, passes
// through here and reaches the Latin glossary.
std::optional<AgentResponse> LocalAssistantEngine::matchCanonicalLaw(const QString &t) {
  const auto baptisms = navAction("nav_baptisms",
                                  QCoreApplication::translate("LocalAssistantEngine", "Przejdź do Chrztów"),
                                  kBaptismsNav, "water_drop");
  if ((t.contains(u8("chrzestn")) && hasAny(t, {"wymog", "warunk", "kto może", "kpk", "kanon", "wiek"})) ||
      (hasAny(t, {"godparent", "padrin", "parrain"}) &&
       hasAny(t, {"canon", "requir", "rule", "requisit", "condition", "exigence", "874"})))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### ⚖️ Wymogi dla rodziców chrzestnych (kan. 874 § 1 i § 2 KPK)\n\n"
                    "- wyznaczony przez rodziców (lub proboszcza) i gotowy pełnić to zadanie,\n"
                    "- ukończone 16 lat, chyba że biskup lub proboszcz postanowi inaczej,\n"
                    "- katolik bierzmowany, po Pierwszej Komunii, prowadzący życie zgodne z wiarą,\n"
                    "- wolny od kar kanonicznych,\n- nie jest ojcem ani matką chrzczonego,\n"
                    "- ochrzczony niekatolik może być tylko świadkiem chrztu obok chrzestnego katolika."),
                  {copyAction("copy_kpk_godparents",
                              QCoreApplication::translate("LocalAssistantEngine", "Kopiuj kanon KPK")),
                   baptisms},
                  30, 210, 55);
  // "ślub" together with "kpk" counts as a question about impediments even if that word is
  // missing.
  if (hasAny(t, {"przeszkod", "zrywając"}) || (t.contains(u8("ślub")) && t.contains(u8("kpk"))) ||
      (t.contains(u8("małżeństw")) && t.contains(u8("przeszkod"))))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### ⚖️ Przeszkody zrywające małżeństwo (kan. 1083–1094 KPK)\n\n"
                    "1. Wiek (16 lat mężczyzna, 14 kobieta; w Polsce 18 lat).\n2. Niemoc płciowa.\n"
                    "3. Węzeł małżeński.\n4. Różność religii.\n5. Święcenia.\n6. Wieczysty ślub czystości.\n"
                    "7. Uprowadzenie.\n8. Występek.\n"
                    "9. Pokrewieństwo (w linii prostej zawsze, w bocznej do czwartego stopnia).\n"
                    "10. Powinowactwo w linii prostej.\n11. Przyzwoitość publiczna i pokrewieństwo prawne."),
                  {copyAction("copy_kpk_impediments",
                              QCoreApplication::translate("LocalAssistantEngine", "Kopiuj przeszkody KPK")),
                   navAction("nav_marriages", marriagesBook(), kMarriagesNav, "favorite")},
                  30, 260, 60);
  // Receives the questions about banns that matchRegistryProcedures lets through on purpose.
  if (hasAny(t, {"zapowiedzi", "dyspensa od zapowiedzi"}))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 📢 Zapowiedzi przedślubne (kan. 1067 KPK)\n\n"
                    "- Głosi się je w parafiach obojga narzeczonych w co najmniej 2 niedziele lub święta "
                    "nakazane.\n- Ich celem jest ujawnienie ewentualnych przeszkód.\n"
                    "- Możliwa dyspensa całkowita lub do jednej niedzieli.\n"
                    "- Po zapowiedziach wydaje się świadectwo ogłoszenia zapowiedzi."),
                  {navAction("nav_printouts",
                             QCoreApplication::translate("LocalAssistantEngine", "Drukuj Zapowiedzi A4"),
                             kPrintoutsNav, "print")},
                  25, 160, 40);
  // The word for a funeral alone is not enough; a question about refusal, cremation, the time or
  // the code has to come with it.
  if (t.contains(u8("pogrzeb")) && hasAny(t, {"odmów", "odmow", "kiedy", "kremacj", "samobójc", "kpk"}))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### ⚖️ Pogrzeb kościelny (kan. 1176 § 3, 1183–1185 KPK)\n\n"
                    "- Kremacja jest dozwolona, o ile nie wybrano jej z pobudek sprzecznych z wiarą.\n"
                    "- Prawo do pogrzebu kościelnego mają wierni zmarli, a także katechumeni i dzieci, których "
                    "rodzice chcieli je ochrzcić.\n"
                    "- Pozbawia się go jawnych apostatów, heretyków i schizmatyków, tych, którzy wybrali kremację "
                    "z pobudek przeciwnych wierze, i jawnych grzeszników, gdy pogrzeb wywołałby zgorszenie."),
                  {navAction("nav_funerals",
                             QCoreApplication::translate("LocalAssistantEngine", "Księga Pogrzebów"),
                             kFuneralsNav, "brightness_3")},
                  25, 200, 45);
  return std::nullopt;
}

namespace {

// One entry of the register-Latin glossary: the term, its meaning, the book
// it is met in, an example and related phrases.
QString latinEntry(const char *term, const QString &meaning, const char *book, const char *example, const char *related) {
  // The headings and the meaning are translated, while the term, the book, the example and the
  // related phrases stay in Latin as they stand in the registers. The text is Markdown.
  QString text = QStringLiteral("### 📜 ") + u8(term) + QStringLiteral("\n\n**") +
                 QCoreApplication::translate("LocalAssistantEngine", "Znaczenie") + QStringLiteral(":** ") + meaning +
                 QStringLiteral(".\n\n**") + QCoreApplication::translate("LocalAssistantEngine", "Księga") + QStringLiteral(":** ") +
                 u8(book) + QStringLiteral(".\n\n*") + QCoreApplication::translate("LocalAssistantEngine", "Przykład") +
                 QStringLiteral(":* ") + QCoreApplication::translate("LocalAssistantEngine", "„%1”").arg(u8(example)) + QStringLiteral(".");
  // An empty string leaves out the last paragraph. The pointer is read directly, so pass "" and
  // not null when there are no related phrases.
  if (*related)
    text += QStringLiteral("\n\n") + QCoreApplication::translate("LocalAssistantEngine", "Związane") + QStringLiteral(": ") +
            u8(related) + QStringLiteral(".");
  return text;
}

}  // namespace

// Looks up Latin terms of the registers. Single terms are tested before the general guide at the
// end: "łacina: co znaczy obiit" fits both, and the reader should get the entry for the term asked
// about.
std::optional<AgentResponse> LocalAssistantEngine::matchLatinGlossary(const QString &t) {
  const auto marriages = navAction("nav_marriages", marriagesBook(), kMarriagesNav, "favorite");
  const auto baptisms = navAction("nav_baptisms", baptismsBook(), kBaptismsNav, "water_drop");
  const auto funerals = navAction("nav_funerals", funeralsBook(), kFuneralsNav, "brightness_3");
  // The second condition serves people who do not know the term and ask for the Latin of a wedding
  // in Polish.
  if (hasAny(t, {"copulati", "copulati sunt"}) || (t.contains(u8("ślub")) && t.contains(u8("łacin"))))
    return answer(latinEntry("Copulati sunt",
                             QCoreApplication::translate("LocalAssistantEngine", "„Zostali złączeni / połączeni węzłem małżeńskim”"),
                             "Liber Matrimoniorum", "Copulati sunt Joannes et Maria, tribus denuntiationibus praemissis",
                             "Testes praesentes erant, Sine impedimento"),
                  {copyAction("copy_latin_1", copyExplanation()), marriages}, 25, 140, 45);
  if (hasAny(t, {"baptisatus", "baptizatus"}))
    return answer(latinEntry("Baptisatus / Baptizatus est",
                             QCoreApplication::translate("LocalAssistantEngine", "„Ochrzczony / Został ochrzczony”"),
                             "Liber Baptisatorum", "Baptizatus est infans Joannes", "Natus, Patrini"),
                  {copyAction("copy_latin_bap", copyExplanation()), baptisms}, 20, 110, 35);
  if (hasAny(t, {"defunctus", "defuncta", "mortuus"}))
    return answer(latinEntry("Defunctus / Defuncta",
                             QCoreApplication::translate("LocalAssistantEngine", "„Zmarły / Zmarła”"),
                             "Liber Defunctorum (Mortuorum)", "Defunctus est Joannes, annorum 70", "Obiit, Sepultus est"),
                  {copyAction("copy_latin_def", copyExplanation()), funerals}, 20, 110, 35);
  if (hasAny(t, {"filius legitimus", "filia legitima", "legitim"}))
    return answer(latinEntry("Filius legitimus / Filia legitima",
                             QCoreApplication::translate("LocalAssistantEngine", "„Syn prawowity / Córka prawowita”"),
                             "Liber Baptisatorum", "Joannes, filius legitimus Petri et Annae", "Patrini, Natus"),
                  {copyAction("copy_latin_2", copyExplanation()), baptisms}, 25, 130, 40);
  if (hasAny(t, {"patrini", "susceptores"}) || (t.contains(u8("chrzestn")) && t.contains(u8("łacin"))))
    return answer(latinEntry("Patrini / Susceptores",
                             QCoreApplication::translate("LocalAssistantEngine", "„Rodzice chrzestni / Trzymający do chrztu”"),
                             "Liber Baptisatorum", "Patrini fuerunt Paulus et Maria", ""),
                  {baptisms}, 20, 110, 35);
  if (t.contains(u8("sacramentis munitus")) || (t.contains(u8("zgon")) && t.contains(u8("łacin"))) ||
      t.contains(u8("obiit")))
    return answer(latinEntry("Sacramentis munitus / provisa",
                             QCoreApplication::translate("LocalAssistantEngine", "„Zaopatrzony / zaopatrzona świętymi sakramentami”"),
                             "Liber Defunctorum", "Obiit sacramentis munitus", ""),
                  {funerals}, 20, 120, 35);
  // The broadest keys of the glossary, hence last. Moved up, this test would hide the entries
  // above from messages that also mention Latin.
  if (hasAny(t, {"łaciń", "łacina", "słownik łacin", "metrykaln", "latin"}))
    return answer(QCoreApplication::translate("LocalAssistantEngine", "### 📜 Przewodnik po łacinie w księgach metrykalnych\n\n") +
                      QCoreApplication::translate("LocalAssistantEngine", "**Chrzty:**") +
                      QStringLiteral(" Natus, Baptizatus est, Filius legitimus, Patrini, Adnotatio de matrimonio.\n\n") +
                      QCoreApplication::translate("LocalAssistantEngine", "**Śluby:**") +
                      QStringLiteral(" Copulati sunt, Tribus denuntiationibus praemissis, Sine impedimento, Testes "
                                     "praesentes erant.\n\n") +
                      QCoreApplication::translate("LocalAssistantEngine", "**Zgony:**") +
                      QStringLiteral(" Obiit / Mortuus est, Sacramentis munitus, In coemeterio sepultus est."),
                  {copyAction("copy_all_latin",
                              QCoreApplication::translate("LocalAssistantEngine", "Kopiuj zestawienie"))},
                  25, 180, 50);
  return std::nullopt;
}

// The end of the chain, which makes sure that processQuery has an answer for any message, an empty
// one included. Its three prompts are worded to hit matchAppGuide: "jak zarejestrować" with
// "chrzest", "spotlight" and "offline". If one is reworded or translated without such a key, its
// button leads back to this same text.
AgentResponse LocalAssistantEngine::buildGeneralAssistantResponse() {
  return answer(
      QCoreApplication::translate("LocalAssistantEngine", "Jestem **Inteligentnym Asystentem Kancelarii Sarvel**. Służę pomocą w bieżącej obsłudze aplikacji, procedurach "
        "kancelaryjnych oraz pracy duszpasterskiej.\n\nMożesz mnie zapytać o:\n"
        "- 💻 obsługę programu,\n- ⚡ szybkie akcje i nawigację,\n- 📚 księgi i kartoteki,\n"
        "- ✍️ teksty duszpasterskie,\n- ⚖️ prawo kanoniczne,\n- 📜 łacinę metrykalną.\n\n"
        "*Wybierz jedno z poniższych poleceń lub wpisz swoje zapytanie:*"),
      {promptAction(QStringLiteral("prompt_app_guide_main"),
                    QCoreApplication::translate("LocalAssistantEngine", "Obsługa aplikacji Sarvel"),
                    QCoreApplication::translate("LocalAssistantEngine", "Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?"),
                    "help_outline"),
       promptAction(QStringLiteral("prompt_spotlight_help"),
                    QCoreApplication::translate("LocalAssistantEngine", "Wyszukiwarka Spotlight ⌘+K"),
                    QCoreApplication::translate("LocalAssistantEngine", "Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?"),
                    "search"),
       promptAction(QStringLiteral("prompt_offline_help"),
                    QCoreApplication::translate("LocalAssistantEngine", "Praca offline i sync"),
                    QCoreApplication::translate("LocalAssistantEngine", "Jak działa tryb offline i synchronizacja danych w Sarvel?"),
                    "cloud_off"),
       navAction("nav_intentions", intentionsBook(), kIntentionsNav, "calendar")},
      20, 200, 40);
}

// Runs the matchers in order of priority and returns the first answer. The order is part of the
// behaviour, as many keys overlap: the intention command has to precede the navigation, and the
// guides and procedures have to precede canon law and the glossary. Questions about the parish's
// own records are not recognised here; they go through recordQuestionOf and recordAnswer.
AgentResponse LocalAssistantEngine::processQuery(const QString &message, const std::vector<FreeMassSlot> &freeSlots,
                                                 bool scheduleRead) const {
  // The keywords are lower case and the navigation verbs are tested at the very start of the text,
  // so both the trimming and the lower-casing are needed.
  const QString t = message.trimmed().toLower();
  if (auto r = matchOffTopic(t)) return *r;
  // The one matcher that also receives the message as typed, because names and descriptions from
  // it end up in the entries to be saved.
  if (auto r = matchIntentionActionCommand(message, t, freeSlots, scheduleRead)) return *r;
  if (auto r = matchNavigationShortcuts(t)) return *r;
  if (auto r = matchAppGuide(t)) return *r;
  if (auto r = matchRegistryProcedures(t)) return *r;
  if (auto r = matchPastoralContent(t)) return *r;
  if (auto r = matchCanonicalLaw(t)) return *r;
  if (auto r = matchLatinGlossary(t)) return *r;
  return buildGeneralAssistantResponse();
}

}  // namespace sarvel

namespace sarvel {

namespace {

// For the questions where whole words matter, which hasAny cannot check. The pattern is compiled
// at each call, unlike the static ones above.
bool matches(const QString &t, const char *pattern) {
  return QRegularExpression(QString::fromUtf8(pattern), kUnicodeCaseless).match(t).hasMatch();
}

// Ties the words for a register to its key and its page. The key travels in RecordQuestion::book,
// is translated by bookName and forms the id of the button, so a new row also needs its name in
// bookName.
struct CountedBook {
  const char *pattern;
  const char *book;
  const char *target;
};

// The first book named wins, in this order (an intention "for the late" names no funeral).
const CountedBook kCountedBooks[] = {
    {"intencj|intention|intenzion", "intentions", "/intentions"},
    {"bierzm|confirmation|cresim", "confirmations", "/confirmations"},
    {"komuni|communion|comunion", "first_communions", "/first-communions"},
    {"chrzt|chrzest|chrzcin|baptism|baptême|bapteme|battesim", "baptisms", "/baptisms"},
    {"ślub|slub|małżeńst|malzenst|wedding|marriage|mariage|matrimon", "marriages", "/marriages"},
    {"pogrzeb|zgon|zmarł|funeral|burial|death|funérailles|obsèques|funeral|defunt", "funerals", "/funerals"},
    {"rodzin|famil|famigl", "families", "/families"},
};

// The names stand in the genitive plural because they are placed after "Liczba": "Liczba chrztów".
// A key not listed is treated as families, like in bookTarget.
QString bookName(const QString &book) {
  if (book == QLatin1String("intentions")) return QCoreApplication::translate("LocalAssistantEngine", "intencji");
  if (book == QLatin1String("confirmations")) return QCoreApplication::translate("LocalAssistantEngine", "bierzmowań");
  if (book == QLatin1String("first_communions"))
    return QCoreApplication::translate("LocalAssistantEngine", "Pierwszych Komunii");
  if (book == QLatin1String("baptisms")) return QCoreApplication::translate("LocalAssistantEngine", "chrztów");
  if (book == QLatin1String("marriages")) return QCoreApplication::translate("LocalAssistantEngine", "ślubów");
  if (book == QLatin1String("funerals")) return QCoreApplication::translate("LocalAssistantEngine", "pogrzebów");
  return QCoreApplication::translate("LocalAssistantEngine", "rodzin");
}

QString bookTarget(const QString &book) {
  for (const auto &b : kCountedBooks)
    if (book == QLatin1String(b.book)) return QString::fromLatin1(b.target);
  return QStringLiteral("/families");
}

QString recordDayText(const QDate &d) {
  // The seven names are one string for the translators and have to keep their number and order,
  // Monday first. dayOfWeek counts from 1, so Friday, 5, takes index 4, "piątek". value() returns
  // an empty string when the index does not exist, so a shortened translation yields empty
  // brackets and no crash.
  const QStringList names = QCoreApplication::translate("LocalAssistantEngine", "poniedziałek|wtorek|środa|czwartek|piątek|sobota|niedziela")
                                .split(QLatin1Char('|'));
  return dayText(d) + QStringLiteral(" (") + names.value(d.dayOfWeek() - 1) + QLatin1Char(')');
}

AgentAction intentionsNav(const QString &label) { return navAction("nav_intentions", label, kIntentionsNav, "calendar"); }

}  // namespace

// Recognises three kinds of question about the parish's records: free Mass times, coming
// intentions and the number of records in a book. It reads no data and only describes what the
// caller has to look up; no result means that the message is something else. today is passed in
// and fixes the limits of the periods.
std::optional<RecordQuestion> LocalAssistantEngine::recordQuestionOf(const QString &text, const QDate &today) {
  const QString t = text.trimmed().toLower();
  if (t.isEmpty()) return std::nullopt;
  // A command to add intentions is proposed, not counted ("How many intentions are in the book?" is a question).
  const bool asks = matches(t, "^(ile|ilu|jak|jakie|jaki|czy|kiedy|pokaż|how|what|which|when|is|are|show|list|"
                               "combien|quel|quelle|quels|quelles|quand|montre|quant[ieo]|qual[ie]?|quando|mostra)\\b");
  // Without this test "Dodaj 3 intencje w wolnym terminie" would count as a question about free
  // times, since it holds "woln" and "termin". A question word at the start lifts the exclusion.
  if (!asks && matches(t, "(dodaj|wpisz|zapisz|zarejestruj|przyjmij|zamów|\\badd\\b|\\bbook\\b|\\bregister\\b|\\benter\\b|"
                          "\\bschedule an?\\b|ajoute|enregistre|aggiungi|registra)") &&
      matches(t, "(intencj|intention|intenzion|msz|\\bmass|messe|messa)"))
    return std::nullopt;
  RecordQuestion q;
  if (matches(t, "(woln|free|available|dostępn|libre|disponible|liber|disponibil)") &&
      matches(t, "(termin|godzin|msz|mass|time|slot|messe|heure|messa|orari)")) {
    // If no day is named, or the named one is past, q.from stays unset, and recordAnswer then
    // lists the free times of the coming days.
    q.kind = RecordQuestion::Kind::free;
    // "w piątek", "jutro", "8.01.2027": that day alone.
    if (const auto day = agent_day_phrases::namedDay(t, today); day && *day >= today) q.from = *day;
    return q;
  }
  // Tested before the counting, so "Ile jest zaplanowanych intencji" asks for the coming ones.
  // Nothing is lost by it, as that answer states their number too.
  if (matches(t, "(intencj|intention|intenzion)") &&
      matches(t, "(najbliższ|nadchodząc|zaplanowan|kolejn|przyszł|coming|upcoming|\\bnext\\b|planned|scheduled|"
                 "prochain|prévu|prossim|previst|programmat)")) {
    q.kind = RecordQuestion::Kind::coming;
    return q;
  }
  // The counting word has to follow a space or open the text; otherwise the "ile" at the end of
  // "chwile" would count as a question.
  if (!matches(t, "(^|\\s)(ile|ilu|jak wiele|liczba|how many|number of|count of|combien|nombre de|quant[ieo]|numero di)\\b"))
    return std::nullopt;
  // "Ile intencji za zmarłych" fits the patterns for intentions and for funerals; the loop stops
  // at the first row that matches, so the intentions are counted.
  for (const auto &b : kCountedBooks)
    if (matches(t, b.pattern)) {
      q.book = QString::fromLatin1(b.book);
      break;
    }
  // A counting word without a known register, as in "ile to kosztuje", is no question about
  // records.
  if (q.book.isEmpty()) return std::nullopt;
  q.kind = RecordQuestion::Kind::count;
  // Families are counted as a whole, so a period in the question is ignored.
  if (q.book == QLatin1String("families")) return q;
  // Periods run from their first day to the first day after them, so q.to no longer belongs to the
  // period. With today at 15.03.2026, last year is 1.01.2025 to 1.01.2026 and this month 1.03.2026
  // to 1.04.2026. In December addMonths moves on to January of the next year.
  const QDate yearStart(today.year(), 1, 1);
  const QDate monthStart(today.year(), today.month(), 1);
  if (matches(t, "zeszł|ubiegł|poprzedni|last year|previous year|année dernière|l'an dernier|anno scorso")) {
    q.period = QStringLiteral("last_year");
    q.from = yearStart.addYears(-1);
    q.to = yearStart;
  } else if (matches(t, "tym roku|tego roku|bieżącym roku|this year|cette année|quest'anno|questo anno")) {
    q.period = QStringLiteral("this_year");
    q.from = yearStart;
    q.to = yearStart.addYears(1);
  } else if (matches(t, "tym miesiącu|tego miesiąca|this month|ce mois|questo mese")) {
    q.period = QStringLiteral("this_month");
    q.from = monthStart;
    q.to = monthStart.addMonths(1);
  }
  // When no period was named, period is empty and both dates are unset, which stands for the whole
  // book.
  return q;
}

// Puts the looked-up facts into words. The facts have to belong to the same question: freeDays for
// free times, count and next for coming intentions, count alone for a register. The usage figures
// are zero because no model took part.
AgentResponse LocalAssistantEngine::recordAnswer(const RecordQuestion &q, const RecordFacts &facts) {
  // Has to precede the general case for free times below, which does not look at q.from.
  if (q.kind == RecordQuestion::Kind::free && q.from.isValid()) {
    // Several entries for the same day are joined into one list. A day missing from the facts and
    // a day without times both lead to the answer that nothing is free.
    QStringList times;
    for (const auto &day : facts.freeDays)
      if (day.date == q.from) times << day.times;
    const QString content =
        times.isEmpty()
            ? QCoreApplication::translate("LocalAssistantEngine", "W grafiku parafii nie ma wolnej godziny Mszy w dniu %1.")
                  .arg(recordDayText(q.from))
            : QCoreApplication::translate("LocalAssistantEngine", "Wolne godziny Mszy w dniu %1: %2")
                  .arg(recordDayText(q.from), times.join(QStringLiteral(", ")));
    return answer(content, {intentionsNav(QCoreApplication::translate("LocalAssistantEngine", "Księga Intencji"))}, 0, 0, 0);
  }
  if (q.kind == RecordQuestion::Kind::free) {
    // Days without a free time are left out. If that leaves no line, the answer says so rather
    // than showing a heading with nothing under it. The wording speaks of the next seven days, so
    // the facts have to cover that span.
    QString lines;
    for (const auto &day : facts.freeDays)
      if (!day.times.isEmpty()) lines += QStringLiteral("\n- ") + recordDayText(day.date) + QStringLiteral(": ") + day.times.join(QStringLiteral(", "));
    const QString content =
        lines.isEmpty() ? QCoreApplication::translate("LocalAssistantEngine", "W najbliższych 7 dniach nie ma wolnych godzin Mszy w grafiku parafii.")
                        : QCoreApplication::translate("LocalAssistantEngine", "Wolne godziny Mszy w najbliższych 7 dniach:") +
                              lines;
    return answer(content, {intentionsNav(QCoreApplication::translate("LocalAssistantEngine", "Księga Intencji"))}, 0, 0, 0);
  }
  if (q.kind == RecordQuestion::Kind::coming) {
    QString content =
        QCoreApplication::translate("LocalAssistantEngine", "Zaplanowane intencje od dziś: **%1**.").arg(facts.count);
    // With a count of zero the first sentence already says it, so the heading for the list is left
    // out.
    if (facts.count > 0 && !facts.next.empty()) {
      content += QStringLiteral("\n\n") + QCoreApplication::translate("LocalAssistantEngine", "Najbliższe:");
      // An intention may have no hour; the comma then goes with it. With an hour the line reads
      // "05.01.2026 (poniedziałek), 18:00: " and the description.
      for (const auto &i : facts.next)
        content += QStringLiteral("\n- ") + recordDayText(i.date) +
                   (i.time.trimmed().isEmpty() ? QString() : QStringLiteral(", ") + i.time.trimmed()) +
                   QStringLiteral(": ") + i.description;
    }
    return answer(content, {intentionsNav(QCoreApplication::translate("LocalAssistantEngine", "Księga Intencji"))}, 0, 0, 0);
  }
  const QString name = bookName(q.book);
  // The year or month in the heading is taken from q.from, so period and from have to be set
  // together, as recordQuestionOf does. For this year's baptisms in 2026 the answer begins "Liczba
  // chrztów w tym roku (2026)".
  QString heading;
  if (q.period == QLatin1String("this_year"))
    heading = QCoreApplication::translate("LocalAssistantEngine", "Liczba %1 w tym roku (%2)")
                  .arg(name, QString::number(q.from.year()));
  else if (q.period == QLatin1String("last_year"))
    heading = QCoreApplication::translate("LocalAssistantEngine", "Liczba %1 w zeszłym roku (%2)")
                  .arg(name, QString::number(q.from.year()));
  else if (q.period == QLatin1String("this_month"))
    heading = QCoreApplication::translate("LocalAssistantEngine", "Liczba %1 w tym miesiącu (%2)")
                  .arg(name, q.from.toString(QCoreApplication::translate("LocalAssistantEngine", "MM.yyyy")));
  else
    heading = QCoreApplication::translate("LocalAssistantEngine", "Liczba %1 zapisanych w księdze parafii")
                  .arg(name);
  // The key "first_communions" gives the id "nav_first_communions" and, through bookTarget, the
  // page "/first-communions". Keys and routes are plain ASCII, so the conversion to Latin-1 loses
  // nothing.
  AgentAction open = AgentAction::navigation(("nav_" + q.book).toLatin1().constData(), "", bookTarget(q.book).toLatin1().constData(), "menu_book");
  open.label = QCoreApplication::translate("LocalAssistantEngine", "Otwórz księgę");
  return answer(heading + QStringLiteral(": **") + QString::number(facts.count) + QStringLiteral("**."), {open}, 0, 0, 0);
}

}  // namespace sarvel
