#include "ocr_record_fields.h"

#include <QRegularExpression>
#include <QStringList>

namespace sarvel::ocrserver {

namespace {

QString plainLabel(QString label) {
  label = label.toLower().trimmed();
  static const QString from = QStringLiteral("ąćęłńóśźż");
  static const QString to = QStringLiteral("acelnoszz");
  for (qsizetype i = 0; i < from.size(); ++i) label.replace(from[i], to[i]);
  label.remove(QRegularExpression(QStringLiteral("[^a-z ]")));
  return label.simplified();
}

// Label words to record keys; the first entry whose words the label starts with wins.
struct LabelKey {
  const char *label;
  const char *key;
};
const LabelKey kLabels[] = {
    {"nr aktu", "act_number"},
    {"akt nr", "act_number"},
    {"akt", "act_number"},
    {"numer", "act_number"},
    {"imie bierzmowania", "confirmation_name"},
    {"patron", "confirmation_name"},
    {"imiona", "first_name"},
    {"imie", "first_name"},
    {"intencja", "first_name"},
    {"nazwisko rodowe", "mother_maiden_name"},
    {"rodowe", "mother_maiden_name"},
    {"nazwisko", "last_name"},
    {"rodzina", "last_name"},
    {"data urodzenia", "date_of_birth"},
    {"urodzony", "date_of_birth"},
    {"urodzona", "date_of_birth"},
    {"data zgonu", "date_of_death"},
    {"data smierci", "date_of_death"},
    {"przyczyna", "cause_of_death"},
    {"data urodzenia meza", "husband_birth_date"},
    {"data urodzenia zony", "wife_birth_date"},
    {"data", "date_of_sacrament"},
    {"ojciec", "father_name"},
    {"maz", "father_name"},
    {"zamawiajacy", "father_name"},
    {"darczynca", "father_name"},
    {"matka", "mother_name"},
    {"zona", "mother_name"},
    {"panna mloda", "mother_name"},
    {"chrzestni", "godparents_or_witnesses"},
    {"rodzice chrzestni", "godparents_or_witnesses"},
    {"chrzestny", "godparents_or_witnesses"},
    {"swiadkowie", "godparents_or_witnesses"},
    {"swiadek", "godparents_or_witnesses"},
    {"parafia swiadka", "witness_origin_parish"},
    {"szafarz", "priest_or_bishop"},
    {"kaplan", "priest_or_bishop"},
    {"celebrans", "priest_or_bishop"},
    {"biskup", "priest_or_bishop"},
    {"ksiadz", "priest_or_bishop"},
    {"miejsce", "place_or_parish"},
    {"miejscowosc", "place_or_parish"},
    {"parafia", "place_or_parish"},
    {"adres", "place_or_parish"},
    {"cel", "place_or_parish"},
    {"ksiega", "book_number"},
    {"tom", "book_number"},
    {"strona", "page_number"},
    {"pozycja", "entry_number_in_book"},
    {"szkola", "school_name"},
    {"klasa", "class_name"},
    {"uwagi", "notes"},
    {"kwota", "notes"},
};

const char *keyFor(const QString &label) {
  const QString plain = plainLabel(label);
  if (plain.isEmpty()) return nullptr;
  // Longer labels first, so "data urodzenia meza" is not taken by "data urodzenia".
  const char *best = nullptr;
  qsizetype bestLength = 0;
  for (const LabelKey &entry : kLabels) {
    const QString words = QLatin1String(entry.label);
    if ((plain == words || plain.startsWith(words + QLatin1Char(' '))) && words.size() > bestLength) {
      best = entry.key;
      bestLength = words.size();
    }
  }
  return best;
}

bool isDateKey(const QString &key) { return key.startsWith(QLatin1String("date_")) || key.endsWith(QLatin1String("_date")); }

QString isoDate(const QString &value) {
  static const QRegularExpression dotted(QStringLiteral("(\\d{1,2})[.\\-/ ]+(\\d{1,2})[.\\-/ ]+(\\d{4})"));
  static const QRegularExpression iso(QStringLiteral("(\\d{4})-(\\d{1,2})-(\\d{1,2})"));
  if (const auto m = iso.match(value); m.hasMatch())
    return QStringLiteral("%1-%2-%3").arg(m.captured(1), m.captured(2).rightJustified(2, u'0'),
                                           m.captured(3).rightJustified(2, u'0'));
  if (const auto m = dotted.match(value); m.hasMatch())
    return QStringLiteral("%1-%2-%3").arg(m.captured(3), m.captured(2).rightJustified(2, u'0'),
                                           m.captured(1).rightJustified(2, u'0'));
  return value;
}

Json emptyRecord(const QString &registerCode, double confidence) {
  Json record = Json::object();
  record["sacrament_type"] = registerCode;
  record["confidence"] = confidence;
  record["godparents_or_witnesses"] = Json::array();
  return record;
}

bool hasFields(const Json &record) { return record.size() > 3 || !record["godparents_or_witnesses"].empty(); }

}  // namespace

Json recordsFromText(const QString &text, const QString &registerCode, double confidence) {
  static const QRegularExpression actLine(QStringLiteral("^\\s*(?:nr\\s+aktu|akt)\\b[^0-9]*([0-9][0-9A-Za-z/ .\\-]*)"),
                                          QRegularExpression::CaseInsensitiveOption);
  Json records = Json::array();
  Json current = emptyRecord(registerCode, confidence);
  QString lastKey;
  for (const QString &rawLine : text.split(QLatin1Char('\n'))) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty()) continue;
    if (const auto act = actLine.match(line); act.hasMatch()) {
      if (hasFields(current)) records.push_back(current);
      current = emptyRecord(registerCode, confidence);
      current["act_number"] = act.captured(1).remove(QLatin1Char(' ')).trimmed();
      lastKey.clear();
      continue;
    }
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    const char *key = colon > 0 ? keyFor(line.left(colon)) : nullptr;
    if (!key) {
      // A line without a label of its own continues the notes.
      if (lastKey == QLatin1String("notes")) current["notes"] = current["notes"].get<QString>() + QLatin1Char(' ') + line;
      continue;
    }
    const QString k = QLatin1String(key);
    const QString value = line.mid(colon + 1).trimmed();
    lastKey = k;
    if (value.isEmpty()) continue;
    if (k == QLatin1String("godparents_or_witnesses")) {
      for (const QString &name : value.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty()) current[key].push_back(name.trimmed());
    } else if (k == QLatin1String("notes") && current.contains("notes")) {
      current["notes"] = current["notes"].get<QString>() + QStringLiteral("; ") + value;
    } else {
      current[key] = isDateKey(k) ? isoDate(value) : value;
    }
  }
  if (hasFields(current)) records.push_back(current);
  return records;
}

}  // namespace sarvel::ocrserver
