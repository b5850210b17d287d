/*
 * Turns typed, dictated and stored values into form texts without touching a widget; the dialog
 * writes the results into its controllers. The centre is merge(), which lets the field description
 * place what it can and then lays the funeral's own rules for names, burial place and priest over
 * it. The name splitter and the priest matcher feed that step, while storedPriestText() serves the
 * opening of a stored entry. The static tables are built on first use and do not change
 * afterwards.
 */
#include "features/sacraments/funerals/presentation/widgets/funeral_form_input.h"

#include <QRegularExpression>

#include "core/registers/register_field_roles.h"
#include "core/registers/ui/register_form_fields.h"
#include "core/utils/register_form_support.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"

namespace sarvel {

const QStringList &FuneralFormInput::snapshotKeys() {
  // Every field of the form, by its key in the dictation snapshot (snapshot=).
  static const QStringList keys = [] {
    QStringList out;
    for (const auto &field : registers::formFields(FuneralKind::fields())) out << field.snapKey();
    return out;
  }();
  return keys;
}

// Looks the key up in the described fields. An unknown key comes back unchanged, so the caller
// still gets a key, though perhaps one without a field.
QString FuneralFormInput::fieldKeyOf(const QString &snapshotKey) {
  static const std::vector<registers::FormField> fields = registers::formFields(FuneralKind::fields());
  for (const auto &field : fields)
    if (field.snapKey() == snapshotKey) return field.key;
  return snapshotKey;
}

std::optional<QDateTime> FuneralFormInput::readDateTime(const QString &text) {
  return registers::RegisterFormSupport::readDateTime(text);
}

QDateTime FuneralFormInput::readRequiredDate(const QString &text, const QDateTime &now) {
  return readDateTime(text).value_or(now);
}

FuneralFormInput::Flexible FuneralFormInput::parseFlexibleDate(const QVariant &value) {
  const auto parsed = registers::RegisterFormSupport::parseFlexibleDateValue(value);
  return {parsed.date, parsed.display};
}

FuneralFormInput::Flexible FuneralFormInput::parseFlexibleDateTime(const QVariant &value) {
  const auto parsed = registers::RegisterFormSupport::parseFlexibleDateTimeValue(value);
  return {parsed.date, parsed.display};
}

QString FuneralFormInput::priestText(const registers::MinisterOption &p) {
  // The title is optional; a missing one goes in as an empty text, which the join leaves out.
  return registers::RegisterFormSupport::joinName({p.title.value_or(QString()), p.firstName, p.lastName});
}

// Both names are looked for as parts of the text, in either order, so an inflected "Janem
// Kowalskim" still finds Jan Kowalski. When several priests match, the first in the list is taken.
QString FuneralFormInput::formatPriestWithTitle(const QString &text, const std::vector<registers::MinisterOption> &priests) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QString();
  for (const auto &p : priests) {
    const QString first = p.firstName.trimmed(), last = p.lastName.trimmed();
    // An empty name is contained in any text, so without this skip a priest with a blank name
    // could match wrongly.
    if (first.isEmpty() || last.isEmpty()) continue;
    if (t.contains(first, Qt::CaseInsensitive) && t.contains(last, Qt::CaseInsensitive)) return priestText(p);
  }
  return t;
}

QString FuneralFormInput::storedPriestText(const QString &title, const std::optional<QString> &priest) {
  const QString t = title.trimmed();
  const QString name = priest.value_or(QString()).trimmed();
  // The check for the leading title, which minds upper and lower case, keeps "ks. Jan Kowalski"
  // from becoming "ks. ks. Jan Kowalski". A title without a name gives the title alone.
  if (!t.isEmpty() && !name.startsWith(t)) return (t + QLatin1Char(' ') + name).trimmed();
  return name;
}

FuneralFormInput::Names FuneralFormInput::splitNames(const std::optional<QString> &first,
                                                     const std::optional<QString> &last,
                                                     const std::optional<QString> &full) {
  // A name that was not given stays without a value, while a blank one becomes an empty text; both
  // count as missing below.
  Names out{first ? std::optional<QString>(first->trimmed()) : std::nullopt,
            last ? std::optional<QString>(last->trimmed()) : std::nullopt};
  static const QRegularExpression space(QStringLiteral("\\s+"));
  const QString whole = full.value_or(QString()).trimmed();
  // The full name is consulted when the first name is missing. "Anna Maria Kowalska" gives first
  // "Anna Maria" and last "Kowalska"; a last name given separately is kept, but the final word is
  // still left out of the first names. A single word becomes the first name.
  if ((!out.first || out.first->isEmpty()) && !whole.isEmpty()) {
    const QStringList pieces = whole.split(space, Qt::SkipEmptyParts);
    if (pieces.size() >= 2) {
      out.first = pieces.mid(0, pieces.size() - 1).join(QLatin1Char(' '));
      if (!out.last || out.last->isEmpty()) out.last = pieces.back();
    } else if (pieces.size() == 1) {
      out.first = pieces.front();
    }
  } else if (out.first && out.first->contains(QLatin1Char(' ')) && (!out.last || out.last->isEmpty())) {
    // Here the whole name arrived as the first name: "Jan Kowalski" without a last name becomes
    // "Jan" and "Kowalski".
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
  const auto first = [&fields](const QStringList &keys) -> std::optional<QVariant> {
    // The order of the keys is their priority. A blank text is not null, so it ends the search and
    // later keys are not tried.
    for (const QString &k : keys) {
      const auto it = fields.constFind(k);
      if (it != fields.constEnd() && it->isValid() && !it->isNull()) return *it;
    }
    return std::nullopt;
  };
  const auto textOf = [](const std::optional<QVariant> &v) -> std::optional<QString> {
    if (!v) return std::nullopt;
    return registers::RegisterFormSupport::dictatedText(*v).trimmed();
  };
  // Writes over what the description gave for the same field. The highlight is switched off for
  // the priest's title, which is a hidden text.
  const auto put = [&out](const QString &key, const QString &value, bool highlight = true) {
    out.texts.insert(key, value);
    if (highlight) out.highlights.insert(key);
  };
  // What the description gives each field; then the funeral's own rules, over
  // its fields by their roles: a map names one by its column or its member.
  const auto &table = FuneralKind::fields();
  const registers::DictationMerge described =
      registers::RegisterFormFields::merge(registers::formFields(table), fields, current);
  // These assignments replace both collections whole, so they must stay ahead of the first put().
  out.texts = described.texts;
  out.highlights = described.highlights;
  using registers::FieldRole;
  const auto column = [&table](FieldRole role) { return registers::roleColumn(table, role); };
  const auto member = [&table](FieldRole role) { return registers::roleMember(table, role); };
  const auto key = [&table](FieldRole role) { return registers::roleFormKey(table, role); };
  const Names names = splitNames(
      textOf(first({column(FieldRole::FirstName), QStringLiteral("first_name"), member(FieldRole::FirstName)})),
      textOf(first({column(FieldRole::LastName), QStringLiteral("last_name"), member(FieldRole::LastName)})),
      textOf(first({QStringLiteral("deceased_name"), QStringLiteral("name"), QStringLiteral("deceased")})));
  // Blank names are not written, so dictation cannot empty a name through this rule.
  if (names.first && !names.first->isEmpty()) put(key(FieldRole::FirstName), *names.first);
  if (names.last && !names.last->isEmpty()) put(key(FieldRole::LastName), *names.last);
  // A burial place stands for the cemetery and the cemetery for the place.
  std::optional<QString> burial = textOf(first({column(FieldRole::Place), member(FieldRole::Place)}));
  std::optional<QString> cemetery =
      textOf(first({column(FieldRole::Cemetery), member(FieldRole::Cemetery), QStringLiteral("cemetery")}));
  // Kept before the substitution, so that each side is filled from what was really given. A
  // cemetery alone fills both fields, a burial place alone does the same, and two given values
  // stay apart.
  const std::optional<QString> givenBurial = burial;
  if (!burial || burial->isEmpty()) burial = cemetery;
  if (!cemetery || cemetery->isEmpty()) cemetery = givenBurial;
  if (burial && !burial->isEmpty()) put(key(FieldRole::Place), *burial);
  if (cemetery && !cemetery->isEmpty()) put(key(FieldRole::Cemetery), *cemetery);
  if (const auto v = textOf(first({QStringLiteral("priest_title"), QStringLiteral("priestTitle")})); v && !v->isEmpty())
    put(QStringLiteral("priestTitle"), *v, false);
  if (const auto v = textOf(first({QStringLiteral("priest"), QStringLiteral("celebrant"), column(FieldRole::Minister),
                                   member(FieldRole::Minister), QStringLiteral("szafarz")}));
      v && !v->isEmpty())
    put(key(FieldRole::Minister), formatPriestWithTitle(*v, priests));
  // Absent or null gives no value, which lets the dialog keep its setting. A value that is not a
  // boolean counts as true for the exact text "true"; "TRUE" or the number 1 reads as false.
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
