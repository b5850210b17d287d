/*
 * Loads the parish directory once, keeps it in process-wide state and searches it. Loading reads
 * the asset, decodes it on a pool thread together with codes and search texts, and then returns to
 * the application's thread to store the results and install the codes. A search normalises the
 * query, keeps the entries whose text matches all its words, and ranks them by score. Until a load
 * has finished, and when one fails with nothing cached, the built-in entries are used. The state
 * has no lock, so apart from the decoding work everything belongs on the UI thread.
 */
#include "core/parish/domain/services/parish_polish_directory.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>
#include <coroutine>
#include <exception>

#include "core/parish/domain/services/parish_code_service.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

// The normalised search texts of the cached entries, made once per load off
// the UI thread, so that a search over ten thousand entries fits in a frame.
struct ParishDirectoryScoreFields {
  // All but the code are normalised to lower case with spaces kept; the code is upper case without
  // separators, to be compared with codeTokens.
  QString name, shortName, city, street, diocese, code;
};

// Three lists parallel to the cached entries: index i in each belongs to entry i of the cache.
struct ParishDirectoryTexts {
  std::vector<QString> basic;
  std::vector<QString> advanced;
  std::vector<ParishDirectoryScoreFields> scored;
};

ParishDirectoryScoreFields parishDirectoryScoreFields(const PolishParishDirectoryEntry &e, const QString &code) {
  return {ParishPolishDirectory::normalize(e.name),    ParishPolishDirectory::normalize(e.shortName),
          ParishPolishDirectory::normalize(e.city),    ParishPolishDirectory::normalize(e.street),
          ParishPolishDirectory::normalize(e.diocese), ParishCodeService::normalizeCode(code)};
}

struct ParishDirectoryState {
  // Empty until a load finishes or fails; an empty vector here is a directory that was read but
  // held no entries.
  std::optional<std::vector<PolishParishDirectoryEntry>> cache;
  // Must change together with the cache. When it is cleared, searches work the texts out again for
  // each entry.
  ParishDirectoryTexts texts;
  // True while a load waits for its pool thread, so that a second call does not start another.
  bool loading = false;
  QString assetPath = ParishPolishDirectory::kAssetPath;
};

ParishDirectoryState &parishDirectoryState() {
  static ParishDirectoryState state;
  return state;
}

// Decodes on a pool thread and resumes the coroutine on the UI thread.
struct ParishDirectoryLoaded {
  std::vector<PolishParishDirectoryEntry> entries;
  QHash<QString, QString> codes;
  ParishDirectoryTexts texts;
};

// Declared ahead because the awaiter below calls it, while its body needs the search helpers that
// follow.
ParishDirectoryLoaded parishDirectoryPrepare(const QByteArray &bytes);

// The awaiter for the decoding step. It lives in the coroutine's frame while that is suspended,
// which is what lets the pool thread read the bytes and write the result through this.
struct ParishDirectoryDecode {
  QByteArray bytes;
  ParishDirectoryLoaded result;
  std::exception_ptr error;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    QThreadPool::globalInstance()->start([this, handle] {
      try {
        result = parishDirectoryPrepare(bytes);
      } catch (...) {
        // An exception must not leave a pool task, so it is carried over and thrown again in
        // await_resume, inside the coroutine's try block.
        error = std::current_exception();
      }
      // Queued to the application object's thread, which needs a running event loop. This has to
      // be the task's last step: once resumed, the coroutine may destroy this awaiter, so nothing
      // after it may touch the members.
      QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    });
  }
  ParishDirectoryLoaded await_resume() {
    if (error) std::rethrow_exception(error);
    // Moved out to spare copying the entries and texts, so the result can be taken once.
    return std::move(result);
  }
};

// Compared with normalised tokens, hence lower case without accents.
const char *const kParishDirectoryStopWords[] = {"w", "i", "z", "na", "o"};

bool parishDirectoryIsStopWord(const QString &token) {
  for (const char *word : kParishDirectoryStopWords)
    if (token == QLatin1String(word)) return true;
  return false;
}

bool parishDirectoryTokenMatches(const QString &token, const QString &text) {
  // Counts as a match so that a word like "w" in the query does not rule an entry out.
  if (token.isEmpty() || parishDirectoryIsStopWord(token)) return true;
  if (text.contains(token)) return true;
  // Dropping the last letter bridges Polish case endings: "anna" finds "anny" through "ann".
  // Shorter tokens must occur whole, as their stems would match too much.
  if (token.size() >= 4 && text.contains(QStringView(token).chopped(1))) return true;
  // Two letters go only from six on: "krakowie" finds "krakow".
  if (token.size() >= 6 && text.contains(QStringView(token).chopped(2))) return true;
  return false;
}

QString parishDirectoryOptional(const std::optional<QString> &value) { return value.value_or(QString()); }

QString parishDirectorySearchText(const PolishParishDirectoryEntry &e, bool advanced, const QString &code) {
  // Normalising turns "30-510" into two words, so the joined form is added to let "30510" match.
  QString postalPlain = e.postalCode;
  postalPlain.remove(u'-');
  QStringList parts;
  if (advanced) {
    // The advanced text has phone and email but no code. The fixed words let a query such as
    // "parafia anny" match whether or not the entry's own name has them.
    parts << e.name << e.shortName << QStringLiteral("kosciol parafia pw") << e.city << e.diocese << e.deanery
          << e.street << e.postalCode << postalPlain << parishDirectoryOptional(e.phone)
          << parishDirectoryOptional(e.email);
  } else {
    // Both spellings of the code are included, so "warjalm1" matches as well as the parts of
    // "WAR-JALM-1".
    parts << e.name << e.shortName << code << ParishCodeService::formatDisplayCode(code)
          << QStringLiteral("kosciol parafia pw") << e.city << e.diocese << e.deanery << e.street << e.postalCode
          << postalPlain;
  }
  return parts.join(u' ');
}

// Adds up points per token over the normalised fields; tokens and codeTokens must have the same
// length. For "anny krakow" the built-in "Anny nad Wisłą" gets 100 for its short name, then 140
// for the city and 15 for the diocese "archidiecezja krakowska", 255 in all.
int parishDirectoryScore(const PolishParishDirectoryEntry &e, const ParishDirectoryScoreFields &f,
                         const QStringList &tokens, const QStringList &codeTokens) {
  const QString &name = f.name;
  const QString &shortName = f.shortName;
  const QString &city = f.city;
  const QString &street = f.street;
  const QString &diocese = f.diocese;
  const QString &code = f.code;
  int score = 0;
  for (qsizetype t = 0; t < tokens.size(); ++t) {
    const QString &token = tokens.at(t);
    // Skipped because a single letter such as "w" occurs in many names and would add points by
    // chance.
    if (token.isEmpty() || parishDirectoryIsStopWord(token)) continue;
    const QString &codeToken = codeTokens.at(t);
    // An exact code outweighs the other points a token can earn. The empty check matters because a
    // token of "_" alone cleans to nothing and would equal an empty code.
    if (!codeToken.isEmpty() && codeToken == code) score += 800;
    else if (codeToken.size() >= 4 && code.startsWith(codeToken)) score += 350;

    // An inflected city still earns the lower points: "krakowa" without its last letter begins
    // "krakow".
    if (city == token) score += 140;
    else if (city.contains(token) || (token.size() >= 4 && city.startsWith(QStringView(token).chopped(1))))
      score += 90;

    if (shortName == token || shortName.startsWith(token)) score += 100;
    else if (name.contains(token) || shortName.contains(token)) score += 60;

    if (street.contains(token)) score += 30;
    if (diocese.contains(token)) score += 15;
  }
  // Less than the smallest points for a token, so it mostly decides between otherwise equal
  // entries.
  if (e.isSarvelActive) score += 5;
  return score;
}

std::vector<PolishParishDirectoryEntry> parishDirectoryRun(const QString &query, bool advanced) {
  const std::size_t limit = advanced ? 5 : 8;
  const auto &state = parishDirectoryState();
  // A reference, not a copy: the candidates below point into this list, which stays unchanged for
  // the whole of this synchronous call.
  const auto &list = state.cache ? *state.cache : ParishPolishDirectory::builtInEntries();
  const QString normalized = ParishPolishDirectory::normalize(query);
  if (normalized.isEmpty()) {
    // With nothing to search for, the first entries in directory order are given.
    return std::vector<PolishParishDirectoryEntry>(list.begin(), list.begin() + std::min(limit, list.size()));
  }
  const QStringList tokens = normalized.split(u' ', Qt::SkipEmptyParts);
  QStringList codeTokens;
  // Built for each token, even where the result is empty, so that positions in the two lists
  // agree.
  for (const QString &token : tokens) codeTokens << ParishCodeService::cleanText(token).toUpper();
  std::vector<std::pair<int, const PolishParishDirectoryEntry *>> candidates;
  const auto &cachedTexts = advanced ? state.texts.advanced : state.texts.basic;
  // The sizes differ when the cache holds the built-in list after a failed load, since the texts
  // are then cleared. Without this check the indexing below would run past their end.
  const bool cached = state.cache && cachedTexts.size() == list.size() && state.texts.scored.size() == list.size();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto &entry = list[i];
    const QString text =
        cached ? cachedTexts[i]
               : ParishPolishDirectory::normalize(parishDirectorySearchText(entry, advanced, advanced ? QString() : entry.effectiveCode()));
    bool all = true;
    for (const QString &token : tokens) {
      // Each token has to match somewhere in the text, though not all in the same field.
      if (!parishDirectoryTokenMatches(token, text)) {
        all = false;
        break;
      }
    }
    if (all) {
      // The code still counts in the score of an advanced search, although it cannot make an entry
      // match there.
      const int score = cached ? parishDirectoryScore(entry, state.texts.scored[i], tokens, codeTokens)
                               : parishDirectoryScore(entry, parishDirectoryScoreFields(entry, entry.effectiveCode()), tokens, codeTokens);
      candidates.emplace_back(score, &entry);
    }
  }
  // Stable, so entries with equal scores stay in directory order and results do not jump between
  // searches.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto &a, const auto &b) { return a.first > b.first; });
  std::vector<PolishParishDirectoryEntry> out;
  for (std::size_t i = 0; i < candidates.size() && i < limit; ++i) out.push_back(*candidates[i].second);
  return out;
}

PolishParishDirectoryEntry parishDirectoryBuiltIn(const char *id, const char *name, const char *shortName,
                                                  const char *diocese, const char *deanery, const char *city,
                                                  const char *postal, const char *street) {
  PolishParishDirectoryEntry e;
  // The texts hold Polish letters, so they are read as UTF-8; optional fields stay unset and the
  // entry inactive.
  e.id = QString::fromUtf8(id);
  e.name = QString::fromUtf8(name);
  e.shortName = QString::fromUtf8(shortName);
  e.diocese = QString::fromUtf8(diocese);
  e.deanery = QString::fromUtf8(deanery);
  e.city = QString::fromUtf8(city);
  e.postalCode = QString::fromUtf8(postal);
  e.street = QString::fromUtf8(street);
  return e;
}

// Off the UI thread: the entries, their codes and their search texts.
ParishDirectoryLoaded parishDirectoryPrepare(const QByteArray &bytes) {
  ParishDirectoryLoaded out;
  out.entries = ParishPolishDirectory::decode(bytes);
  // Uses computeCodes, which fills a local map. Calling effectiveCode here would read and perhaps
  // build the shared index from the pool thread.
  out.codes = ParishCodeService::computeCodes(out.entries);
  out.texts.basic.reserve(out.entries.size());
  out.texts.advanced.reserve(out.entries.size());
  for (const auto &e : out.entries) {
    QString code;
    // Follows the order of effectiveCode: own code, then the numbered one, then one made from the
    // data. The last two branches serve entries with a blank id, which computeCodes skips.
    if (e.parishCode && !e.parishCode->isEmpty()) code = *e.parishCode;
    else if (const auto it = out.codes.constFind(e.id.trimmed()); it != out.codes.constEnd()) code = *it;
    else if (e.city.trimmed().isEmpty()) code = QStringLiteral("PARAFIA1");
    else code = ParishCodeService::getCityCode(e.city) +
                ParishCodeService::getSubCode(e.city, e.deanery, e.shortName.isEmpty() ? e.name : e.shortName) +
                QStringLiteral("1");
    // One element goes into each of the three lists per entry, which keeps their positions in step
    // with the entries.
    out.texts.basic.push_back(ParishPolishDirectory::normalize(parishDirectorySearchText(e, false, code)));
    out.texts.advanced.push_back(ParishPolishDirectory::normalize(parishDirectorySearchText(e, true, QString())));
    out.texts.scored.push_back(parishDirectoryScoreFields(e, code));
  }
  return out;
}

}  // namespace

// Applied to both the stored texts and the query, so they meet in one form: "Parafia pw. Świętej
// Anny" and "parafia pw sw anny" give the same text.
QString ParishPolishDirectory::normalize(const QString &text) {
  // One pass: lower-case, fold the Polish letters, everything else but
  // a-z, 0-9 and "_" becomes a space.
  const QString lower = text.toLower().trimmed();
  QString folded;
  folded.reserve(lower.size());
  for (QChar c : lower) {
    char16_t u = c.unicode();
    switch (u) {
      case u'ą': u = u'a'; break;
      case u'ć': u = u'c'; break;
      case u'ę': u = u'e'; break;
      case u'ł': u = u'l'; break;
      case u'ń': u = u'n'; break;
      case u'ó': u = u'o'; break;
      case u'ś': u = u's'; break;
      case u'ź': u = u'z'; break;
      case u'ż': u = u'z'; break;
      default: break;
    }
    folded.append(QChar(u));
  }
  // A cheap test that spares most texts the replacements; the "najswietsz" forms contain this stem
  // too.
  if (folded.contains(QLatin1String("swiet"))) {
    // "swietych" has to come before "swiety", or it would be cut to "swch".
    static const char *const kHoly[] = {"swietego", "swietej", "swietych", "swiety", "swieta"};
    for (const char *word : kHoly) folded.replace(QLatin1String(word), QLatin1String("sw"));
    folded.replace(QLatin1String("najswietszej"), QLatin1String("nmp"));
    folded.replace(QLatin1String("najswietszego"), QLatin1String("nmp"));
  }
  QString out;
  out.reserve(folded.size());
  bool space = false;
  for (QChar c : folded) {
    const char16_t u = c.unicode();
    const bool keep = (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_';
    if (keep) {
      // A space is written only once a kept character follows, so runs shrink to one and none
      // stands at either end.
      if (space && !out.isEmpty()) out.append(u' ');
      space = false;
      out.append(c);
    } else {
      space = true;
    }
  }
  return out;
}

std::vector<PolishParishDirectoryEntry> ParishPolishDirectory::decode(const QByteArray &bytes) {
  const Json root = json::parse(bytes);
  std::vector<PolishParishDirectoryEntry> entries;
  // Another kind of root gives an empty list, which the loader does not treat as a failure.
  if (!root.is_array()) return entries;
  entries.reserve(root.size());
  // An element that is not an object still makes an entry, with empty fields.
  for (const auto &object : root) entries.push_back(PolishParishDirectoryEntry::fromJson(object));
  return entries;
}

QCoro::Task<std::vector<PolishParishDirectoryEntry>> ParishPolishDirectory::load10kDatabase() {
  auto &state = parishDirectoryState();
  // Callers get copies, so changing a result leaves the cache as it is. An empty cache does not
  // count as loaded, and the asset is read again.
  if (state.cache && !state.cache->empty()) co_return std::vector<PolishParishDirectoryEntry>(*state.cache);
  // A call during a pending load does not wait for it but gets the built-in entries at once.
  if (state.loading) co_return std::vector<PolishParishDirectoryEntry>(builtInEntries());
  // Set before the first suspension, since other calls can run while this one waits.
  state.loading = true;
  try {
    QFile file(state.assetPath);
    // Thrown to reach the same fallback as a decoding error.
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open " + state.assetPath.toStdString());
    ParishDirectoryDecode decodeStep{file.readAll(), {}, {}};
    file.close();
    // Suspends here; the lines after it run on the application's thread again, where the shared
    // state may be changed.
    auto loaded = co_await decodeStep;
    // With no entries the index is left alone, so existing codes are not wiped out.
    if (!loaded.entries.empty()) ParishCodeService::installCodes(std::move(loaded.codes));
    state.cache = std::move(loaded.entries);
    // No suspension lies between this and the cache, so a search cannot see new entries with old
    // texts.
    state.texts = std::move(loaded.texts);
    state.loading = false;
    co_return std::vector<PolishParishDirectoryEntry>(*state.cache);
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("[ParishPolishDirectory] Fallback do pamięci podręcznej: ") +
                                QString::fromUtf8(e.what()));
  }
  state.loading = false;
  // A directory cached earlier survives a failed load. Otherwise the built-in list becomes the
  // cache, and later calls return it without opening the asset again.
  if (!state.cache) {
    state.cache = builtInEntries();
    state.texts = {};
  }
  co_return std::vector<PolishParishDirectoryEntry>(*state.cache);
}

std::vector<PolishParishDirectoryEntry> ParishPolishDirectory::search(const QString &query) {
  return parishDirectoryRun(query, false);
}

std::vector<PolishParishDirectoryEntry> ParishPolishDirectory::searchAdvanced(const QString &query) {
  return parishDirectoryRun(query, true);
}

// Gives the code index its entries without starting a load, since a lookup is synchronous.
std::vector<PolishParishDirectoryEntry> ParishPolishDirectory::entriesForIndex() {
  const auto &state = parishDirectoryState();
  return state.cache ? *state.cache : builtInEntries();
}

// Built once on first use and kept for the life of the process, so the returned reference stays
// valid.
const std::vector<PolishParishDirectoryEntry> &ParishPolishDirectory::builtInEntries() {
  static const std::vector<PolishParishDirectoryEntry> kEntries = [] {
    std::vector<PolishParishDirectoryEntry> list;
    // Built apart from the table because it also has contact and registration data, for which the
    // rows have no columns. It comes first, so an empty query lists it first.
    auto demo = parishDirectoryBuiltIn("pl-test-01", "Parafia Pokazowa pw. Świętego Wojciecha", "Pokazowa",
                                       "Diecezja Testowa", "Dekanat Pokazowy", "Sarvelowo", "00-001",
                                       "ul. Przykładowa 1");
    demo.phone = QStringLiteral("+48 100 200 300");
    demo.email = QStringLiteral("kancelaria@pokazowa.example");
    demo.isSarvelActive = true;
    demo.registeredParishId = QStringLiteral("pl-test-01");
    demo.registeredUserEmail = QStringLiteral("demo@pokazowa.example");
    list.push_back(demo);
    // The others from a table: id, name, short name, diocese, deanery, city, postal code, street.
    static const char *const kRows[][8] = {
        {"pl-waw-01", "Parafia pw. Świętego Jana Jałmużnika", "Jana Jałmużnika", "Archidiecezja Warszawska", "Dekanat Śródmiejski", "Warszawa", "00-950", "ul. Cicha 12"},
        {"pl-waw-02", "Parafia pw. Matki Bożej Łaskawej na Polach", "Matki Bożej na Polach", "Archidiecezja Warszawska", "Dekanat Mokotowski", "Warszawa", "02-610", "ul. Łąkowa 3"},
        {"pl-kra-01", "Parafia pw. Świętej Anny nad Wisłą", "Anny nad Wisłą", "Archidiecezja Krakowska", "Dekanat Kraków-Podgórze", "Kraków", "30-510", "ul. Nadrzeczna 7"},
        {"pl-kra-02", "Parafia pw. Świętego Floriana na Wzgórzu", "Floriana", "Archidiecezja Krakowska", "Dekanat Kraków-Krowodrza", "Kraków", "31-150", "ul. Górna 21"},
        {"pl-gda-01", "Parafia pw. Świętego Mikołaja Rybaka", "Mikołaja Rybaka", "Archidiecezja Gdańska", "Dekanat Gdańsk-Oliwa", "Gdańsk", "80-330", "ul. Bursztynowa 5"},
        {"pl-gdy-01", "Parafia pw. Najświętszej Maryi Panny Gwiazdy Morza", "Gwiazdy Morza", "Archidiecezja Gdańska", "Dekanat Gdynia-Śródmieście", "Gdynia", "81-370", "ul. Portowa 9"},
        {"pl-wro-01", "Parafia pw. Świętej Jadwigi przy Moście", "Jadwigi", "Archidiecezja Wrocławska", "Dekanat Wrocław-Centrum", "Wrocław", "50-120", "ul. Mostowa 14"},
        {"pl-poz-01", "Parafia pw. Świętego Marcina Pielgrzyma", "Marcina", "Archidiecezja Poznańska", "Dekanat Poznań-Stare Miasto", "Poznań", "61-810", "ul. Kupiecka 2"},
        {"pl-lod-01", "Parafia pw. Świętego Józefa Rzemieślnika", "Józefa", "Archidiecezja Łódzka", "Dekanat Łódź-Bałuty", "Łódź", "91-020", "ul. Tkacka 40"},
        {"pl-szc-01", "Parafia pw. Świętego Ottona nad Odrą", "Ottona", "Archidiecezja Szczecińsko-Kamieńska", "Dekanat Szczecin-Śródmieście", "Szczecin", "70-410", "ul. Żeglarska 6"},
        {"pl-lub-01", "Parafia pw. Przemienienia Pańskiego na Górce", "Przemienienia Pańskiego", "Archidiecezja Lubelska", "Dekanat Lublin-Zachód", "Lublin", "20-060", "ul. Wzgórze 11"},
        {"pl-kat-01", "Parafia pw. Świętej Barbary Górniczej", "Barbary", "Archidiecezja Katowicka", "Dekanat Katowice-Załęże", "Katowice", "40-860", "ul. Szybowa 8"},
        {"pl-bia-01", "Parafia pw. Ducha Świętego na Skarpie", "Ducha Świętego", "Archidiecezja Białostocka", "Dekanat Białystok-Dojlidy", "Białystok", "15-620", "ul. Skarpowa 4"},
        {"pl-cze-01", "Parafia pw. Świętego Zygmunta przy Alejach", "Zygmunta", "Archidiecezja Częstochowska", "Dekanat Częstochowa-Śródmieście", "Częstochowa", "42-200", "ul. Aleja Lipowa 17"},
        {"pl-byd-01", "Parafia pw. Świętego Wincentego nad Brdą", "Wincentego", "Diecezja Bydgoska", "Dekanat Bydgoszcz-Centrum", "Bydgoszcz", "85-080", "ul. Wodna 10"},
        {"pl-tor-01", "Parafia pw. Świętych Janów na Starówce", "Janów", "Diecezja Toruńska", "Dekanat Toruń-Stare Miasto", "Toruń", "87-100", "ul. Piernikowa 3"},
        {"pl-rze-01", "Parafia pw. Świętego Wojciecha na Podwalu", "Wojciecha", "Diecezja Rzeszowska", "Dekanat Rzeszów-Śródmieście", "Rzeszów", "35-030", "ul. Podwale 22"},
        {"pl-ols-01", "Parafia pw. Świętego Jakuba przy Zamku", "Jakuba", "Archidiecezja Warmińska", "Dekanat Olsztyn-Centrum", "Olsztyn", "10-010", "ul. Zamkowa 1"},
        {"pl-kie-01", "Parafia pw. Świętego Wojciecha Biskupa", "Wojciecha Biskupa", "Diecezja Kielecka", "Dekanat Kielce-Centrum", "Kielce", "25-300", "ul. Kadzielnia 5"},
    };
    // No row sets a parish code, so these entries get theirs from the index or from their data.
    for (const auto &r : kRows) list.push_back(parishDirectoryBuiltIn(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]));
    return list;
  }();
  return kEntries;
}

// Takes effect at the next load that reads the asset; a filled cache is still returned as it is.
void ParishPolishDirectory::setAssetPathForTesting(const QString &path) { parishDirectoryState().assetPath = path; }

void ParishPolishDirectory::resetForTesting() {
  auto &state = parishDirectoryState();
  state.cache.reset();
  state.texts = {};
  state.loading = false;
  state.assetPath = kAssetPath;
  // The index is reset as well, or codes of the previous directory would be found for the next
  // one.
  ParishCodeService::resetIndex();
}

}  // namespace sarvel
