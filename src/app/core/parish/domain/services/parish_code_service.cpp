/*
 * Makes parish codes from a city part, a sub-code and a number, and looks them up by directory id.
 * Computing codes for a whole directory touches no shared state, while installing them replaces a
 * process-wide index. A lookup before any installation fills that index from the entries the
 * directory holds at that moment. An id the index lacks gets a code resolved from its own data,
 * with the number 1.
 */
#include "core/parish/domain/services/parish_code_service.h"

#include <QRegularExpression>

#include "core/parish/domain/entities/polish_parish_directory_entry.h"
#include "core/parish/domain/services/parish_polish_directory.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

struct ParishCodeIndex {
  QHash<QString, QString> idToCode;
  // Tells an index not yet filled from one that merely lacks an id, so that a miss does not
  // rebuild it.
  bool built = false;
};

// One index for the process, created on first use. No lock guards it, so lookups and installation
// belong on the same thread.
ParishCodeIndex &parishCodeIndex() {
  static ParishCodeIndex index;
  return index;
}

struct ParishCodeCityPrefix {
  const char *prefix;
  const char *code;  // null: the first three letters
};

// Prefixes are compared with cleaned text, hence no spaces or Polish letters, and the first match
// wins. "Nowy Sącz" becomes "nowysacz" and gives "NSA", where the plain rule would give "NOW".
const ParishCodeCityPrefix kParishCodeCities[] = {
    {"warszawa", nullptr},   {"krakow", nullptr},    {"gdansk", nullptr},       {"gdynia", nullptr},
    {"wroclaw", nullptr},    {"poznan", nullptr},    {"lodz", nullptr},         {"szczecin", nullptr},
    {"lublin", nullptr},     {"katowice", nullptr},  {"bialystok", nullptr},    {"czestochowa", nullptr},
    {"torun", nullptr},      {"bydgoszcz", nullptr}, {"sopot", nullptr},        {"rzeszow", nullptr},
    {"olsztyn", nullptr},    {"zielonagora", nullptr}, {"opole", nullptr},      {"kielce", nullptr},
    {"radom", nullptr},      {"gliwice", nullptr},   {"zabrze", nullptr},       {"bielskobiala", nullptr},
    {"bytom", nullptr},      {"rybnik", nullptr},    {"ruda", nullptr},         {"tychy", nullptr},
    {"gorzow", nullptr},     {"dabrowa", nullptr},   {"plock", nullptr},        {"elblag", nullptr},
    {"walbrzych", nullptr},  {"tarnow", nullptr},    {"chorzow", nullptr},      {"kalisz", nullptr},
    {"koszalin", nullptr},   {"legnica", nullptr},   {"grudziadz", nullptr},    {"jaworzno", nullptr},
    {"slupsk", nullptr},     {"jastrzebie", nullptr}, {"nowysacz", "NSA"},      {"jelenia", nullptr},
    {"siedlce", nullptr},    {"myslowice", nullptr}, {"konin", nullptr},        {"piotrkow", nullptr},
    {"wejherowo", nullptr},  {"rumia", nullptr},     {"reda", nullptr},         {"puck", nullptr},
    {"kartuzy", nullptr},    {"koscierzyna", "KOSC"}, {"tczew", nullptr},       {"malbork", nullptr},
    {"starogard", "STG"},    {"chojnice", "CHOJ"},   {"kwidzyn", nullptr},      {"lebork", nullptr},
};

// These are removed from the raw deanery, with case and accents intact, which is why several
// spellings are listed.
const char *const kParishCodeDeaneryWords[] = {"Gdynia",  "Gdańsk",  "Gdansk", "Kraków", "Krakow",
                                               "Warszawa", "Wrocław", "Wroclaw", "Poznań", "Poznan",
                                               "Łódź",    "Lodz",    "Dekanat", "dekanat"};
const char *const kParishCodeNameWords[] = {"parafia", "sw", "nmp", "swietego", "swietej"};

QString parishCodeFirstFour(const QString &text) { return text.left(4).toUpper(); }

}  // namespace

QString ParishCodeService::cleanText(const QString &text) {
  static const QHash<QChar, QChar> kFold = {{u'ą', u'a'}, {u'ć', u'c'}, {u'ę', u'e'}, {u'ł', u'l'}, {u'ń', u'n'},
                                             {u'ó', u'o'}, {u'ś', u's'}, {u'ź', u'z'}, {u'ż', u'z'}};
  // The fold table holds lower-case letters only, so lowering has to come first.
  const QString lower = text.toLower().trimmed();
  QString out;
  out.reserve(lower.size());
  for (QChar c : lower) {
    const QChar folded = kFold.value(c, c);
    const char16_t u = folded.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')) out.append(folded);
  }
  return out;
}

QString ParishCodeService::normalizeCode(const QString &code) { return cleanText(code).toUpper(); }

QString ParishCodeService::getCityCode(const QString &city) {
  const QString cleaned = cleanText(city);
  // Also covers a city made up only of characters that cleaning drops.
  if (cleaned.isEmpty()) return QStringLiteral("PAR");
  for (const auto &entry : kParishCodeCities) {
    const QString prefix = QLatin1String(entry.prefix);
    if (cleaned.startsWith(prefix)) return entry.code ? QLatin1String(entry.code) : prefix.left(3).toUpper();
  }
  // Short names are padded to three characters: "Ur" gives "URX".
  QString code = cleaned.left(3).toUpper();
  while (code.size() < 3) code.append(u'X');
  return code;
}

QString ParishCodeService::getSubCode(const QString &city, const QString &deanery, const QString &name) {
  Q_UNUSED(city);
  const QString trimmedName = name.trimmed();
  // The second word of the name is tried first: "Jana Jałmużnika" gives "JALM". A double space
  // makes the second part empty, and the deanery is tried next.
  if (trimmedName.contains(u' ')) {
    const QStringList parts = trimmedName.split(u' ');
    if (parts.size() >= 2) {
      const QString second = cleanText(parts.at(1));
      if (second.size() >= 3) return parishCodeFirstFour(second);
    }
  }
  QString rest = deanery;
  for (const char *word : kParishCodeDeaneryWords) rest.remove(QString::fromUtf8(word));
  rest = cleanText(rest);
  // "Dekanat Gdynia-Śródmieście" loses its two listed words, is cleaned to "srodmiescie" and gives
  // "SROD".
  if (rest.size() >= 3) return parishCodeFirstFour(rest);

  QString cleanedName = cleanText(name);
  // The text has no spaces left here, so these are cut wherever they occur and not just as whole
  // words.
  for (const char *word : kParishCodeNameWords) cleanedName.remove(QLatin1String(word));
  if (cleanedName.size() < 3) return QStringLiteral("CEN");
  return parishCodeFirstFour(cleanedName);
}

QString ParishCodeService::resolveParishCode(const std::optional<QString> &city,
                                             const std::optional<QString> &directoryId,
                                             const std::optional<QString> &name,
                                             const std::optional<QString> &deanery) {
  if (directoryId && !directoryId->trimmed().isEmpty()) {
    // The index comes first because its numbers tell parishes with the same prefix apart; the code
    // built below has a fixed 1.
    if (auto code = getCodeForDirectoryId(*directoryId); code && !code->isEmpty()) return *code;
  }
  if (!city || city->trimmed().isEmpty()) return QStringLiteral("PARAFIA1");
  return getCityCode(*city) + getSubCode(*city, deanery.value_or(QString()), name.value_or(QString())) +
         QStringLiteral("1");
}

std::optional<QString> ParishCodeService::getCodeForDirectoryId(const QString &id) {
  auto &index = parishCodeIndex();
  if (!index.built) {
    // Before a directory is loaded these are the built-in entries; a later load replaces the index
    // through installCodes.
    const auto entries = ParishPolishDirectory::entriesForIndex();
    if (!entries.empty()) initializeFromEntries(entries);
  }
  const auto it = index.idToCode.constFind(id.trimmed());
  if (it == index.idToCode.constEnd()) return std::nullopt;
  return *it;
}

QHash<QString, QString> ParishCodeService::computeCodes(const std::vector<PolishParishDirectoryEntry> &entries) {
  QHash<QString, QString> codes;
  QHash<QString, int> counters;
  for (const auto &entry : entries) {
    const QString id = entry.id.trimmed();
    if (id.isEmpty()) continue;
    const QString prefix = getCityCode(entry.city) +
                           getSubCode(entry.city, entry.deanery, entry.shortName.isEmpty() ? entry.name : entry.shortName);
    // Numbers follow the order of the entries: two parishes with the prefix "WARJALM" get
    // "WARJALM1" and "WARJALM2". Reordering the directory, or inserting an entry earlier in it,
    // can therefore change codes.
    const int number = ++counters[prefix];
    // For a repeated id the later code replaces the earlier one, whose number stays used.
    codes.insert(id, prefix + QString::number(number));
  }
  return codes;
}

void ParishCodeService::installCodes(QHash<QString, QString> codes) {
  auto &index = parishCodeIndex();
  // The whole index is replaced, so ids found only in the former directory are no longer known.
  index.idToCode = std::move(codes);
  index.built = true;
  platform::system::printLine(QStringLiteral("[ParishCodeService] Zainicjalizowano ") +
                              QString::number(index.idToCode.size()) + QStringLiteral(" kodów parafii."));
}

void ParishCodeService::initializeFromEntries(const std::vector<PolishParishDirectoryEntry> &entries) {
  // An empty list leaves the index as it was, and if it was not built the next lookup tries again.
  if (entries.empty()) return;
  installCodes(computeCodes(entries));
}

QString ParishCodeService::formatDisplayCode(const QString &code) {
  const QString normalized = normalizeCode(code);
  if (normalized.size() <= 4) return normalized;
  // "WARJALM1" is shown as "WAR-JALM-1". A code with a digit among its letters does not match and
  // is returned normalised but unsplit.
  static const QRegularExpression kParts(QStringLiteral("^([A-Z]{3})([A-Z]+)([0-9]+)$"));
  const auto match = kParts.match(normalized);
  if (!match.hasMatch()) return normalized;
  return match.captured(1) + u'-' + match.captured(2) + u'-' + match.captured(3);
}

void ParishCodeService::resetIndex() {
  auto &index = parishCodeIndex();
  index.idToCode.clear();
  // Clearing the flag makes the next lookup fill the index again.
  index.built = false;
}

}  // namespace sarvel
