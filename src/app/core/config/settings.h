#pragma once

// The settings file: its line format, the order in which the candidate files
// are tried, and the process-wide map that start-up loads.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

namespace sarvel {

// Ordered key/value pairs of one file, first occurrence of a key kept.
using SettingsMap = QList<QPair<QString, QString>>;

// Parses the text of one settings file.
SettingsMap parseSettingsText(const QString &text);

// Reads a named resource: nullopt when it does not exist; throws when it
// exists but cannot be read.
using ResourceReader = std::function<std::optional<QByteArray>(const QString &name)>;

// The application's own resources (compiled in), never the working directory.
ResourceReader bundledResourceReader();

class LoadedSettings {
 public:
  static LoadedSettings &instance();

  static const QStringList &candidateFiles();

  // Loads one candidate; false (settings left not loaded) when reading failed.
  bool load(const QString &name, const ResourceReader &reader);
  // Tries the candidates in order and keeps the first that defines a
  // non-blank SUPABASE_URL; otherwise what the last attempt left.
  void loadByCandidateRule(const ResourceReader &reader);

  bool isLoaded() const { return loaded_; }
  // Absent when not loaded or not in the file; a present empty value is "".
  std::optional<QString> value(const QString &key) const;
  void clear();

 private:
  SettingsMap map_;
  bool loaded_ = false;
};

// The start-up keys: the file's value when not blank, else the build-time
// definition, cleaned; none when both are empty.
std::optional<QString> resolve(const QString &key);
// Trims, removes one pair of enclosing quotes; empty becomes none.
std::optional<QString> cleanEnv(const std::optional<QString> &value);

}  // namespace sarvel
