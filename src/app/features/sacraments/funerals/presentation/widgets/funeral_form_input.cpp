#include "features/sacraments/funerals/presentation/widgets/funeral_form_input.h"

#include <QRegularExpression>

#include "core/registers/ui/register_form_support.h"

namespace sarvel {

namespace {

QString funeralInputText(const QVariant &v) {
  if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(Qt::ISODate);
  return v.toString();
}

// Day and month beyond the calendar carry over, as in the other forms.
QDateTime funeralInputAt(int year, int month, int day, int hour, int minute) {
  QDate date(year, 1, 1);
  date = date.addMonths(month - 1).addDays(day - 1);
  return QDateTime(date, QTime(0, 0), Qt::LocalTime).addSecs(hour * 3600 + minute * 60);
}

}  // namespace

const QStringList &FuneralFormInput::snapshotKeys() {
  static const QStringList keys = {
      QStringLiteral("funeralActNumber"), QStringLiteral("deceasedFirstName"), QStringLiteral("deceasedLastName"),
      QStringLiteral("birthDate"),        QStringLiteral("birthPlace"),        QStringLiteral("deathDate"),
      QStringLiteral("deathPlace"),       QStringLiteral("funeralDate"),       QStringLiteral("burialPlace"),
      QStringLiteral("cemeteryName"),     QStringLiteral("cemeteryPlot"),      QStringLiteral("rosaryDateTime"),
      QStringLiteral("churchCeremonyDateTime"), QStringLiteral("causeOfDeath"), QStringLiteral("priest"),
      QStringLiteral("priestTitle"),      QStringLiteral("diocese"),           QStringLiteral("notes")};
  return keys;
}

QString FuneralFormInput::fieldKeyOf(const QString &snapshotKey) {
  return snapshotKey == QLatin1String("priest") ? QStringLiteral("priestPerforming") : snapshotKey;
}

std::optional<QDateTime> FuneralFormInput::readDateTime(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  QDateTime iso = QDateTime::fromString(t, Qt::ISODateWithMs);
  if (!iso.isValid()) iso = QDateTime::fromString(t, Qt::ISODate);
  if (!iso.isValid()) {
    const QDate day = QDate::fromString(t, Qt::ISODate);
    if (day.isValid()) iso = QDateTime(day, QTime(0, 0), Qt::LocalTime);
  }
  if (iso.isValid()) return iso;
  for (const char *pattern : {"dd.MM.yyyy HH:mm", "dd.MM.yyyy", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
    QDateTime d = QDateTime::fromString(t, QString::fromLatin1(pattern));
    if (d.isValid()) {
      d.setTimeSpec(Qt::LocalTime);
      return d;
    }
  }
  return std::nullopt;
}

QDateTime FuneralFormInput::readRequiredDate(const QString &text, const QDateTime &now) {
  return readDateTime(text).value_or(now);
}

FuneralFormInput::Flexible FuneralFormInput::parseFlexibleDate(const QVariant &value) {
  if (value.metaType().id() == QMetaType::QDateTime && value.toDateTime().isValid())
    return {value.toDateTime(), value.toDateTime().toString(QStringLiteral("dd.MM.yyyy"))};
  const auto parsed = registers::RegisterFormSupport::parseFlexibleDate(funeralInputText(value));
  return {parsed.date, parsed.display};
}

FuneralFormInput::Flexible FuneralFormInput::parseFlexibleDateTime(const QVariant &value) {
  const QString format = QStringLiteral("dd.MM.yyyy HH:mm");
  if (value.metaType().id() == QMetaType::QDateTime && value.toDateTime().isValid())
    return {value.toDateTime(), value.toDateTime().toString(format)};
  QString text = funeralInputText(value).trimmed();
  if (text.isEmpty()) return {std::nullopt, QString()};
  static const QRegularExpression hourWord(QStringLiteral("\\s+o\\s+godz(?:in[a-z\\.]*)?\\s*"),
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression atWordPl(QStringLiteral("\\s+o\\s+"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression atWordEn(QStringLiteral("\\s+at\\s+"), QRegularExpression::CaseInsensitiveOption);
  text.replace(hourWord, QStringLiteral(" "));
  text.replace(atWordPl, QStringLiteral(" "));
  text.replace(atWordEn, QStringLiteral(" "));
  static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s+(\\d{1,2})[:\\.](\\d{2})$"));
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})[\\sT](\\d{1,2})[:\\.](\\d{2})"));
  if (const auto m = dotted.match(text); m.hasMatch()) {
    const QDateTime at = funeralInputAt(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(),
                                        m.captured(4).toInt(), m.captured(5).toInt());
    return {at, at.toString(format)};
  }
  if (const auto m = iso.match(text); m.hasMatch()) {
    const QDateTime at = funeralInputAt(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                                        m.captured(4).toInt(), m.captured(5).toInt());
    return {at, at.toString(format)};
  }
  const Flexible day = parseFlexibleDate(text);
  if (day.value) return day;
  return {std::nullopt, text};
}

QString FuneralFormInput::priestText(const registers::MinisterOption &p) {
  return registers::RegisterFormSupport::joinName({p.title.value_or(QString()), p.firstName, p.lastName});
}

QString FuneralFormInput::formatPriestWithTitle(const QString &text, const std::vector<registers::MinisterOption> &priests) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QString();
  for (const auto &p : priests) {
    const QString first = p.firstName.trimmed(), last = p.lastName.trimmed();
    if (first.isEmpty() || last.isEmpty()) continue;
    if (t.contains(first, Qt::CaseInsensitive) && t.contains(last, Qt::CaseInsensitive)) return priestText(p);
  }
  return t;
}

QString FuneralFormInput::storedPriestText(const QString &title, const std::optional<QString> &priest) {
  const QString t = title.trimmed();
  const QString name = priest.value_or(QString()).trimmed();
  if (!t.isEmpty() && !name.startsWith(t)) return (t + QLatin1Char(' ') + name).trimmed();
  return name;
}

FuneralFormInput::Names FuneralFormInput::splitNames(const std::optional<QString> &first,
                                                     const std::optional<QString> &last,
                                                     const std::optional<QString> &full) {
  Names out{first ? std::optional<QString>(first->trimmed()) : std::nullopt,
            last ? std::optional<QString>(last->trimmed()) : std::nullopt};
  static const QRegularExpression space(QStringLiteral("\\s+"));
  const QString whole = full.value_or(QString()).trimmed();
  if ((!out.first || out.first->isEmpty()) && !whole.isEmpty()) {
    const QStringList pieces = whole.split(space, Qt::SkipEmptyParts);
    if (pieces.size() >= 2) {
      out.first = pieces.mid(0, pieces.size() - 1).join(QLatin1Char(' '));
      if (!out.last || out.last->isEmpty()) out.last = pieces.back();
    } else if (pieces.size() == 1) {
      out.first = pieces.front();
    }
  } else if (out.first && out.first->contains(QLatin1Char(' ')) && (!out.last || out.last->isEmpty())) {
    const QStringList pieces = out.first->split(space, Qt::SkipEmptyParts);
    if (pieces.size() >= 2) {
      out.first = pieces.mid(0, pieces.size() - 1).join(QLatin1Char(' '));
      out.last = pieces.back();
    }
  }
  return out;
}

FuneralFormInput::Merge FuneralFormInput::merge(const QVariantMap &fields, const QMap<QString, QString> &current,
                                                const std::vector<registers::MinisterOption> &priests) {
  Merge out;
  if (fields.isEmpty()) return out;
  // The value of the first key whose value is not null.
  const auto first = [&fields](std::initializer_list<const char *> keys) -> std::optional<QVariant> {
    for (const char *k : keys) {
      const auto it = fields.constFind(QString::fromLatin1(k));
      if (it != fields.constEnd() && it->isValid() && !it->isNull()) return *it;
    }
    return std::nullopt;
  };
  const auto textOf = [](const std::optional<QVariant> &v) -> std::optional<QString> {
    if (!v) return std::nullopt;
    return funeralInputText(*v).trimmed();
  };
  const auto put = [&out](const QString &key, const QString &value, bool highlight = true) {
    out.texts.insert(key, value);
    if (highlight) out.highlights.insert(key);
  };
  const auto plain = [&](std::initializer_list<const char *> keys, const QString &key) {
    const auto v = textOf(first(keys));
    if (v && !v->isEmpty()) put(key, *v);
  };
  plain({"funeral_act_number", "act_number", "number", "funeralActNumber"}, QStringLiteral("funeralActNumber"));
  const Names names = splitNames(textOf(first({"deceased_first_name", "first_name", "deceasedFirstName"})),
                                 textOf(first({"deceased_last_name", "last_name", "deceasedLastName"})),
                                 textOf(first({"deceased_name", "name", "deceased"})));
  if (names.first && !names.first->isEmpty()) put(QStringLiteral("deceasedFirstName"), *names.first);
  if (names.last && !names.last->isEmpty()) put(QStringLiteral("deceasedLastName"), *names.last);
  const auto date = [&](std::initializer_list<const char *> keys, const QString &key, bool withTime) {
    const auto v = first(keys);
    if (!v || funeralInputText(*v).trimmed().isEmpty()) return;
    put(key, withTime ? parseFlexibleDateTime(*v).text : parseFlexibleDate(*v).text);
  };
  date({"birth_date", "birthDate", "date_of_birth"}, QStringLiteral("birthDate"), false);
  plain({"birth_place", "birthPlace", "place_of_birth"}, QStringLiteral("birthPlace"));
  date({"death_date", "deathDate", "date_of_death"}, QStringLiteral("deathDate"), false);
  plain({"death_place", "deathPlace", "place_of_death"}, QStringLiteral("deathPlace"));
  plain({"cause_of_death", "causeOfDeath", "cause"}, QStringLiteral("causeOfDeath"));
  date({"funeral_date", "funeralDate", "event_date", "burial_date"}, QStringLiteral("funeralDate"), true);
  date({"church_ceremony_date_time", "churchCeremonyDateTime", "church_ceremony", "church_mass"},
       QStringLiteral("churchCeremonyDateTime"), true);
  date({"rosary_date_time", "rosaryDateTime", "rosary", "vigil"}, QStringLiteral("rosaryDateTime"), true);
  // A burial place stands for the cemetery and the cemetery for the place.
  std::optional<QString> burial = textOf(first({"burial_place", "burialPlace"}));
  std::optional<QString> cemetery = textOf(first({"cemetery_name", "cemeteryName", "cemetery"}));
  const std::optional<QString> givenBurial = burial;
  if (!burial || burial->isEmpty()) burial = cemetery;
  if (!cemetery || cemetery->isEmpty()) cemetery = givenBurial;
  if (burial && !burial->isEmpty()) put(QStringLiteral("burialPlace"), *burial);
  if (cemetery && !cemetery->isEmpty()) put(QStringLiteral("cemeteryName"), *cemetery);
  plain({"cemetery_plot", "cemeteryPlot", "plot"}, QStringLiteral("cemeteryPlot"));
  if (const auto v = textOf(first({"priest_title", "priestTitle"})); v && !v->isEmpty())
    put(QStringLiteral("priestTitle"), *v, false);
  if (const auto v = textOf(first({"priest", "celebrant", "priest_performing", "priestPerforming", "szafarz"}));
      v && !v->isEmpty())
    put(QStringLiteral("priestPerforming"), formatPriestWithTitle(*v, priests));
  plain({"diocese", "parish"}, QStringLiteral("diocese"));
  if (const auto v = textOf(first({"notes", "note", "uwagi"})); v && !v->isEmpty()) {
    const QString present = current.value(QStringLiteral("notes")).trimmed();
    // One dictation hands its map over twice (quick, then refined): notes
    // already holding the text are left as they are, not doubled.
    if (!present.contains(*v, Qt::CaseInsensitive))
      put(QStringLiteral("notes"), present.isEmpty() ? *v : present + QLatin1Char('\n') + *v);
  }
  const auto flag = [&](const char *key) -> std::optional<bool> {
    const auto it = fields.constFind(QString::fromLatin1(key));
    if (it == fields.constEnd() || it->isNull()) return std::nullopt;
    if (it->metaType().id() == QMetaType::Bool) return it->toBool();
    return it->toString() == QLatin1String("true");
  };
  out.allowOnlineIntentions = flag("allow_online_intentions");
  out.isPublishedOnWeb = flag("is_published_on_web");
  return out;
}

}  // namespace sarvel
