/*
 * Turns the text of a settings file into an ordered key/value list and keeps one such list for the
 * whole process. loadByCandidateRule runs load over the candidates, load reads the bytes through
 * the given reader and hands them to parseSettingsText, and value() then answers from the result.
 * Before a successful load value() finds nothing, so loading comes first. resolve adds the
 * build-time definitions behind the file's values.
 */
#include "core/config/settings.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace sarvel {
namespace {

bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

// In A="x#y" # note the first # stands before the last quotation mark and is kept, and the second
// starts the comment.
QString stripComment(const QString &line) {
  // The first "#" after which no quotation mark appears starts the comment.
  qsizetype lastQuote = -1;
  for (qsizetype i = line.size() - 1; i >= 0; --i) {
    if (isQuote(line[i])) {
      lastQuote = i;
      break;
    }
  }
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == u'#' && i > lastQuote) return line.left(i);
  }
  return line;
}

// The pointer leads into the list itself, so it holds only until the map is changed.
const SettingsMap::value_type *findPair(const SettingsMap &map, const QString &key) {
  for (const auto &pair : map)
    if (pair.first == key) return &pair;
  return nullptr;
}

// Replaces $NAME and ${NAME} by values of keys parsed further up. With HOST=a before it, $HOST/b
// becomes a/b; an unknown name becomes nothing.
QString substitute(const QString &value, const SettingsMap &earlier) {
  static const QRegularExpression ref(QStringLiteral(R"((\\?)\$(?:\{([A-Za-z_][A-Za-z0-9_]*)\}|([A-Za-z_][A-Za-z0-9_]*)))"));
  QString out;
  qsizetype pos = 0;
  auto it = ref.globalMatch(value);
  while (it.hasNext()) {
    const auto m = it.next();
    out += value.mid(pos, m.capturedStart() - pos);
    if (!m.captured(1).isEmpty()) {
      out += m.captured(0);  // escaped: left as written, the backslash goes below
    } else {
      const QString name = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
      if (const auto *p = findPair(earlier, name)) out += p->second;
    }
    pos = m.capturedEnd();
  }
  out += value.mid(pos);
  // Runs last, since the backslash had to stay in place to keep the reference from being replaced:
  // \$HOST ends as the plain text $HOST.
  out.replace(QStringLiteral("\\$"), QStringLiteral("$"));
  return out;
}

}  // namespace

SettingsMap parseSettingsText(const QString &text) {
  static const QRegularExpression exportPrefix(QStringLiteral("^\\s*export ?"));
  SettingsMap map;
  const QStringList lines = text.split(u'\n');
  for (const QString &rawLine : lines) {
    const QString line = stripComment(rawLine).trimmed();
    const qsizetype eq = line.indexOf(u'=');
    if (line.isEmpty() || eq < 0) continue;
    QString key = line.left(eq);
    key.remove(exportPrefix);
    key = key.trimmed();
    if (key.isEmpty()) continue;

    const QString raw = line.mid(eq + 1).trimmed();
    QString value;
    QChar quote;
    if (!raw.isEmpty() && isQuote(raw[0])) {
      for (qsizetype i = 2; i < raw.size(); ++i) {
        // A quotation mark behind a backslash does not close the value. Whatever follows the
        // closing mark is dropped.
        if (raw[i] == raw[0] && raw[i - 1] != u'\\') {
          quote = raw[0];
          value = raw.mid(1, i - 1);
          break;
        }
      }
    }
    // No closing mark was found, so the value counts as unquoted, even if it opens with a
    // quotation mark.
    if (quote.isNull()) {
      value = raw;
      // stripComment keeps a # that has a quotation mark after it, so A=x # it's still carries its
      // comment here and is cut to x.
      const qsizetype hash = value.indexOf(u'#');
      if (hash >= 0) value = value.left(hash);
      value = value.trimmed();
      value = substitute(value, map);
    } else if (quote == u'\'') {
      // Single-quoted text gets no substitution, so $NAME stays as written.
      value.replace(QStringLiteral("\\'"), QStringLiteral("'"));
    } else {
      value.replace(QStringLiteral("\\\""), QStringLiteral("\""));
      value.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
      // Comes after the unescaping, so that a \n inside an inserted value is not converted a
      // second time.
      value = substitute(value, map);
    }
    // Later lines also refer to the first occurrence: A=1, A=2, B=$A gives B the value 1.
    if (!findPair(map, key)) map.append({key, value});
  }
  return map;
}

ResourceReader bundledResourceReader() {
  return [](const QString &name) -> std::optional<QByteArray> {
    QFile file(QStringLiteral(":/") + name);
    if (!file.exists()) return std::nullopt;
    // load catches this and returns false, which sends loadByCandidateRule on to the next
    // candidate.
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("settings resource could not be read");
    return file.readAll();
  };
}

LoadedSettings &LoadedSettings::instance() {
  static LoadedSettings settings;
  return settings;
}

const QStringList &LoadedSettings::candidateFiles() {
  static const QStringList names{QStringLiteral("assets/env_production"), QStringLiteral("assets/.env"),
                                 QStringLiteral(".env.production"), QStringLiteral(".env")};
  return names;
}

bool LoadedSettings::load(const QString &name, const ResourceReader &reader) {
  clear();
  try {
    const auto bytes = reader(name);
    // A missing or empty resource is no failure: the map stays empty and the settings still count
    // as loaded.
    if (bytes && !bytes->isEmpty()) map_ = parseSettingsText(QString::fromUtf8(*bytes));
    loaded_ = true;
  } catch (...) {
    map_.clear();
    loaded_ = false;
  }
  return loaded_;
}

void LoadedSettings::loadByCandidateRule(const ResourceReader &reader) {
  for (const QString &name : candidateFiles()) {
    // Each load clears the one before, so values of different candidates are never merged.
    if (!load(name, reader)) continue;
    const auto url = value(QStringLiteral("SUPABASE_URL"));
    if (url && !url->trimmed().isEmpty()) return;
  }
}

std::optional<QString> LoadedSettings::value(const QString &key) const {
  if (!loaded_) return std::nullopt;
  if (const auto *p = findPair(map_, key)) return p->second;
  return std::nullopt;
}

void LoadedSettings::clear() {
  map_.clear();
  loaded_ = false;
}

namespace {
// The macros must expand to string literals, as QStringLiteral takes nothing else. For a key not
// listed here, resolve has only the file's value.
QString buildTimeDefinition(const QString &key) {
  // Filled by the build (empty unless a deployment sets them).
  if (key == QLatin1String("SUPABASE_URL")) return QStringLiteral(SARVEL_BUILD_SUPABASE_URL);
  if (key == QLatin1String("SUPABASE_ANON_KEY")) return QStringLiteral(SARVEL_BUILD_SUPABASE_ANON_KEY);
  if (key == QLatin1String("APP_ENV")) return QStringLiteral(SARVEL_BUILD_APP_ENV);
  if (key == QLatin1String("APP_URL")) return QStringLiteral(SARVEL_BUILD_APP_URL);
  if (key == QLatin1String("LANDING_URL")) return QStringLiteral(SARVEL_BUILD_LANDING_URL);
  if (key == QLatin1String("LOG_LEVEL")) return QStringLiteral(SARVEL_BUILD_LOG_LEVEL);
  if (key == QLatin1String("SENTRY_DSN")) return QStringLiteral(SARVEL_BUILD_SENTRY_DSN);
  return {};
}
}  // namespace

std::optional<QString> cleanEnv(const std::optional<QString> &value) {
  if (!value) return std::nullopt;
  QString v = value->trimmed();
  // The length check keeps a lone quotation mark from being taken for a pair.
  if (v.size() >= 2 && isQuote(v.front()) && v.back() == v.front()) v = v.mid(1, v.size() - 2);
  if (v.isEmpty()) return std::nullopt;
  return v;
}

std::optional<QString> resolve(const QString &key) {
  const auto loaded = LoadedSettings::instance().value(key);
  if (loaded && !loaded->trimmed().isEmpty()) return cleanEnv(loaded);
  const QString built = buildTimeDefinition(key);
  if (!built.trimmed().isEmpty()) return cleanEnv(built);
  return std::nullopt;
}

}  // namespace sarvel
