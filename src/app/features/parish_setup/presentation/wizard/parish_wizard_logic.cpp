/*
 * Turns what is typed into the setup wizard into configuration updates, directory searches and
 * error texts, without touching a widget. A user edit enters through setText, which marks the
 * field as the user's own and pushes a changed configuration through the update hook; name,
 * street, city and postal code edits also search. In the other direction, syncWithConfiguration
 * and applyEntry write many fields under syncing_, which makes triggerSearch and updateNotifier
 * return early. The free functions keep nothing between calls.
 */
#include "features/parish_setup/presentation/wizard/parish_wizard_logic.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <set>

#include "core/parish/domain/services/parish_code_service.h"
#include "core/parish/providers/parish_context_providers.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// An absent value reads as an empty string, so it compares directly with a field's text. A country
// made only of spaces also gives the default here.
QString wizardLogicValue(const ParishConfiguration &c, ParishDetailsForm::Field field) {
  using F = ParishDetailsForm;
  switch (field) {
    case F::Name: return c.name();
    case F::ShortName: return c.shortName().value_or(QString());
    case F::Diocese: return c.diocese().value_or(QString());
    case F::Deanery: return c.deanery().value_or(QString());
    case F::Street: return c.addressStreet().value_or(QString());
    case F::City: return c.addressCity().value_or(QString());
    case F::PostalCode: return c.addressPostalCode().value_or(QString());
    case F::Country: {
      const QString country = c.addressCountry().value_or(QString());
      return country.trimmed().isEmpty() ? F::kDefaultCountry : country;
    }
    case F::Phone: return c.phoneNumber().value_or(QString());
    case F::Email: return c.email().value_or(QString());
    case F::Website: return c.website().value_or(QString());
    case F::AccountNumber: return c.accountNumber().value_or(QString());
  }
  return {};
}

// Filling keeps what the configuration says; only a blank country shows the default.
QString wizardLogicSyncValue(const ParishConfiguration &c, ParishDetailsForm::Field field) {
  if (field == ParishDetailsForm::Country) {
    const QString country = c.addressCountry().value_or(QString());
    return country.isEmpty() ? ParishDetailsForm::kDefaultCountry : country;
  }
  return wizardLogicValue(c, field);
}

// Clears the flag also when the filling is interrupted.
struct WizardLogicSyncingScope {
  explicit WizardLogicSyncingScope(bool &flag) : flag_(flag) { flag_ = true; }
  // Writes false rather than the earlier value, so scopes must not nest: leaving an inner one
  // would end the silence of the outer.
  ~WizardLogicSyncingScope() { flag_ = false; }
  bool &flag_;
};

}  // namespace

bool isNamedParishConfiguration(const std::optional<ParishConfiguration> &configuration) {
  return configuration && !isPlaceholderParishName(configuration->name());
}

// Only step 0 jumps, so a name that arrives once the user is further on does not pull them back.
bool wizardStartsAtDetails(const std::optional<ParishConfiguration> &configuration, int currentStep) {
  return currentStep == 0 && isNamedParishConfiguration(configuration);
}

std::optional<QString> validateParishName(const QString &text, bool claimBlocks) {
  if (text.trimmed().isEmpty()) return QCoreApplication::translate("ParishWizardLogic", "Nazwa parafii jest wymagana");
  if (claimBlocks) return QCoreApplication::translate("ParishWizardLogic", "Ta parafia jest już zarejestrowana w Sarvel.");
  return std::nullopt;
}

std::optional<QString> validateParishEmail(const QString &text) {
  if (text.isEmpty()) return std::nullopt;
  static const QRegularExpression pattern(QStringLiteral("^[^@]+@[^@]+\\.[^@]+"));
  if (pattern.match(text).hasMatch()) return std::nullopt;
  return QCoreApplication::translate("ParishWizardLogic", "Wprowadź poprawny adres e-mail");
}

std::optional<QString> validateAccountNumber(const QString &text) {
  if (text.isEmpty()) return std::nullopt;
  QString compact = text;
  compact.remove(QLatin1Char(' '));
  // Only the length without spaces counts: "12 3456" is 6 characters and is refused, while exactly
  // 26 passes.
  if (compact.size() < 26) return QCoreApplication::translate("ParishWizardLogic", "Zbyt krótki numer konta");
  return std::nullopt;
}

QString formatPostalCodeInput(const QString &typed) {
  QString digits;
  for (const QChar ch : typed)
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) digits.append(ch);
  digits.remove(QLatin1Char('-'));
  digits.truncate(5);
  QString out;
  for (int i = 0; i < digits.size(); ++i) {
    out.append(digits[i]);
    // The dash waits for a third digit, so deleting back to "12-" gives "12" and the field can be
    // emptied. "12-3456" becomes "12-345".
    if (i == 1 && digits.size() > 2) out.append(QLatin1Char('-'));
  }
  return out;
}

QString formatMassDays(const QString &daysText) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(daysText.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isArray()) return daysText;
  // The set sorts the days and drops repeats: "[6,0,0]" gives "Pn, Nd". An empty list gives an
  // empty text.
  std::set<int> days;
  for (const auto &item : doc.array()) {
    if (!item.isDouble()) continue;
    const double v = item.toDouble();
    if (v != static_cast<double>(static_cast<qint64>(v))) continue;
    // Whole numbers outside the week move to its nearest end, so 7 counts as 6 and -1 as 0; this
    // keeps the index into the names in range.
    days.insert(static_cast<int>(std::clamp<qint64>(static_cast<qint64>(v), 0, 6)));
  }
  // A translation must keep seven comma-separated names starting with Monday, because the day
  // number is used as the index.
  const QStringList names = QCoreApplication::translate("ParishWizardLogic", "Pn,Wt,Śr,Cz,Pt,So,Nd")
                                .split(QLatin1Char(','));
  QStringList out;
  for (int d : days) out << names[d];
  return out.join(QStringLiteral(", "));
}

// Two absent ids are equal and cause no refill, while going from a priest to none does, as does
// the reverse.
bool priestFieldsNeedRefill(const std::optional<QString> &mainPriestId, const std::optional<QString> &lastFilledFrom) {
  return mainPriestId != lastFilledFrom;
}

void ImagePathRelay::start(const std::optional<QString> &present) {
  if (present && !present->isEmpty()) pass_(*present);
}

// Clearing the image, from a path to none, passes nothing on. Unlike at start, a present but empty
// path is passed.
void ImagePathRelay::changed(const std::optional<QString> &previous, const std::optional<QString> &next) {
  if (next && next != previous) pass_(*next);
}

ParishDetailsForm::ParishDetailsForm(Hooks hooks) : hooks_(std::move(hooks)) {
  const auto configuration = hooks_.configuration ? hooks_.configuration() : std::nullopt;
  // The texts are set directly, so no listener runs and no field counts as the user's own; a later
  // sync may still replace them.
  for (int f = 0; f < kFieldCount; ++f)
    texts_[f] = configuration ? wizardLogicValue(*configuration, Field(f)) : QString();
  if (!configuration) texts_[Country] = kDefaultCountry;
}

void ParishDetailsForm::setText(Field field, const QString &text) {
  if (texts_[field] == text) return;
  // Marked before the listeners run, so that a sync arriving during the update hook already leaves
  // this text alone.
  ownText_[field] = true;
  texts_[field] = text;
  fieldChanged(field);
}

void ParishDetailsForm::write(Field field, const QString &text) {
  // The program's own writes still reach the listeners, which the flag silences.
  if (texts_[field] == text) return;
  texts_[field] = text;
  fieldChanged(field);
}

// The four searched fields reach updateNotifier through triggerSearch; the others call it
// themselves, so every changed field is pushed.
void ParishDetailsForm::fieldChanged(Field field) {
  switch (field) {
    case Name:
    case Street:
    case City:
    case PostalCode: triggerSearch(texts_[field].trimmed()); break;
    default: updateNotifier(); break;
  }
}

void ParishDetailsForm::syncWithConfiguration(const ParishConfiguration &configuration) {
  WizardLogicSyncingScope scope(syncing_);
  // Another parish: its values replace everything.
  // (A first id given to the parish being set up is the same parish.)
  if (configuration.id() != syncedParishId_) {
    // Text typed before any id was known survives the step from no id to "a"; a later change from
    // "a" to "b" drops the marks, and the loop below then replaces every field.
    if (!syncedParishId_.isEmpty()) ownText_.fill(false);
    syncedParishId_ = configuration.id();
  }
  for (int f = 0; f < kFieldCount; ++f) {
    if (ownText_[f]) continue;
    const QString value = wizardLogicSyncValue(configuration, Field(f));
    if (texts_[f] != value) write(Field(f), value);
  }
}

void ParishDetailsForm::triggerSearch(const QString &query) {
  if (syncing_) return;
  // Pushed before the search, so the setup state gets the edit even when the query turns out too
  // short.
  updateNotifier();
  const QString name = texts_[Name].trimmed();
  const QString street = texts_[Street].trimmed();
  const QString city = texts_[City].trimmed();
  const QString postal = texts_[PostalCode].trimmed();
  QString q = query;
  // Only an emptied field falls back to the others, by name, street, city, then postal code. The
  // city is added to a name that lacks it: "Św. Anny" with "Kraków" searches "Św. Anny Kraków". A
  // single typed letter is not empty, so it skips this and clears the suggestions below.
  if (q.isEmpty()) {
    if (name.size() >= 2) {
      q = name;
      if (city.size() >= 2 && !name.toLower().contains(city.toLower())) q += QLatin1Char(' ') + city;
    } else if (street.size() >= 2) {
      q = street;
    } else if (city.size() >= 2) {
      q = city;
    } else if (postal.size() >= 2) {
      q = postal;
    }
  }
  q = q.trimmed();
  if (q.size() < 2) {
    suggestions_.clear();
    suggestionsShown_ = false;
    return;
  }
  suggestions_ = hooks_.search ? hooks_.search(q) : std::vector<PolishParishDirectoryEntry>{};
  suggestionsShown_ = !suggestions_.empty();
}

void ParishDetailsForm::updateNotifier(const std::optional<QString> &explicitParishCode) {
  if (syncing_) return;
  const auto base = hooks_.configuration ? hooks_.configuration() : std::nullopt;
  if (!base) return;
  // A given code wins over the stored one, and the stored one over a derived one. Editing the city
  // or name therefore leaves an existing code unchanged.
  QString code;
  if (explicitParishCode) {
    code = *explicitParishCode;
  } else if (base->parishCode()) {
    code = *base->parishCode();
  } else {
    const QString shortName = texts_[ShortName];
    code = ParishCodeService::resolveParishCode(texts_[City], base->id(),
                                                shortName.isEmpty() ? texts_[Name] : shortName, texts_[Deanery]);
  }
  ParishConfiguration::Changes changes;
  changes.name = texts_[Name];
  // An emptied field is sent as a present empty string, so clearing it counts as a change rather
  // than as nothing to say.
  changes.shortName = std::optional<QString>(texts_[ShortName]);
  changes.diocese = std::optional<QString>(texts_[Diocese]);
  changes.deanery = std::optional<QString>(texts_[Deanery]);
  changes.addressStreet = std::optional<QString>(texts_[Street]);
  changes.addressCity = std::optional<QString>(texts_[City]);
  changes.addressPostalCode = std::optional<QString>(texts_[PostalCode]);
  changes.addressCountry = std::optional<QString>(texts_[Country]);
  changes.phoneNumber = std::optional<QString>(texts_[Phone]);
  changes.email = std::optional<QString>(texts_[Email]);
  changes.website = std::optional<QString>(texts_[Website]);
  changes.accountNumber = std::optional<QString>(texts_[AccountNumber]);
  changes.parishCode = std::optional<QString>(code);
  const ParishConfiguration next = base->copyWith(changes);
  // Equal configurations stop here, so an edit that alters nothing does not reach the setup state.
  if (!(next == *base) && hooks_.update) hooks_.update(next);
}

void ParishDetailsForm::applyEntry(const PolishParishDirectoryEntry &entry) {
  {
    // Silenced writes give one push at the end instead of one per field. They also run no search,
    // which would replace suggestions_ while the entry may still refer into it.
    WizardLogicSyncingScope scope(syncing_);
    // The user's choice: as their own typing, no saved copy writes over it.
    for (const Field f : {Name, ShortName, Diocese, Deanery, City, Street, PostalCode, Phone, Email, Website})
      ownText_[f] = true;
    write(Name, entry.name);
    write(ShortName, entry.shortName.isEmpty() ? entry.name : entry.shortName);
    write(Diocese, entry.diocese);
    write(Deanery, entry.deanery);
    write(City, entry.city);
    // From here on, details the directory lacks leave the present text standing, whereas an empty
    // diocese, deanery or city above does overwrite it.
    if (!entry.street.isEmpty()) write(Street, entry.street);
    if (!entry.postalCode.isEmpty()) write(PostalCode, entry.postalCode);
    if (entry.phone && !entry.phone->isEmpty()) write(Phone, *entry.phone);
    if (entry.email && !entry.email->isEmpty()) write(Email, *entry.email);
    if (entry.website && !entry.website->isEmpty()) write(Website, *entry.website);
  }
  // Must stay outside the block: with syncing_ still set this call would return without pushing
  // anything.
  updateNotifier(entry.effectiveCode());
}

}  // namespace sarvel
