#pragma once

// What the funeral form reads from typed, dictated and scanned text, as pure
// functions: the date and date-time readers of the save, the flexible
// readers of dictated values, the priest matched with his title, the split of
// a dictated name and the merge of a dictated field map into the form texts.

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "core/registers/ui/minister_choice.h"

namespace sarvel {

class FuneralFormInput {
 public:
  // The texts of the form, by snapshot key, in the form's order.
  static const QStringList &snapshotKeys();
  // The controller (field) key of a snapshot key ("priest" is the priest field).
  static QString fieldKeyOf(const QString &snapshotKey);

  // The save's readers: trimmed text as ISO 8601, then "dd.MM.yyyy HH:mm",
  // "dd.MM.yyyy", "yyyy-MM-dd HH:mm", "yyyy-MM-dd" (local time).
  static std::optional<QDateTime> readDateTime(const QString &text);
  // Blank or unreadable: now.
  static QDateTime readRequiredDate(const QString &text, const QDateTime &now);

  struct Flexible {
    std::optional<QDateTime> value;
    QString text;
  };
  // A dictated date: the day as "dd.MM.yyyy", else the trimmed text as it came.
  static Flexible parseFlexibleDate(const QVariant &value);
  // A dictated date and time ("o godzinie", "o", "at" dropped) as
  // "dd.MM.yyyy HH:mm", a day alone as "dd.MM.yyyy", else the cleaned text.
  static Flexible parseFlexibleDateTime(const QVariant &value);

  // The first active priest whose first and last names both occur in the text
  // (any case), written with his title; else the trimmed text.
  static QString formatPriestWithTitle(const QString &text, const std::vector<registers::MinisterOption> &priests);
  // Title, first and last name of a priest, trimmed, the empty ones left out.
  static QString priestText(const registers::MinisterOption &priest);
  // The priest field of a stored entry: its title in front unless the name already begins with it.
  static QString storedPriestText(const QString &title, const std::optional<QString> &priest);

  struct Names {
    std::optional<QString> first;
    std::optional<QString> last;
  };
  // The name rule of dictation: a full name fills a missing first name (and a
  // missing last name); a first name with spaces and no last name is split.
  static Names splitNames(const std::optional<QString> &first, const std::optional<QString> &last,
                          const std::optional<QString> &full);

  struct Merge {
    // The new texts by field key; only the fields written.
    QMap<QString, QString> texts;
    QSet<QString> highlights;
    std::optional<bool> allowOnlineIntentions;
    std::optional<bool> isPublishedOnWeb;
  };
  // A dictated or recognised field map over the form's present texts (by
  // field key): every value found is written over the field's text, notes are
  // appended on a new line.
  static Merge merge(const QVariantMap &fields, const QMap<QString, QString> &current,
                     const std::vector<registers::MinisterOption> &priests);
};

}  // namespace sarvel
