#include "features/families/presentation/pages/families_list_body.h"

#include <algorithm>

#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

QString familySortKey(const std::optional<QString> &v) { return v.value_or(QString()).trimmed().toLower(); }
bool familyBlank(const std::optional<QString> &v) { return v.value_or(QString()).trimmed().isEmpty(); }

}  // namespace

QString FamiliesListBody::sortLabel(FamiliesSort sort) {
  switch (sort) {
    case FamiliesSort::surnameAsc:
      return tr4("Nazwisko (A → Z)", "Surname (A → Z)", "Nom (A → Z)", "Cognome (A → Z)");
    case FamiliesSort::surnameDesc:
      return tr4("Nazwisko (Z → A)", "Surname (Z → A)", "Nom (Z → A)", "Cognome (Z → A)");
    case FamiliesSort::cityAsc:
      return tr4("Miasto (A → Z)", "Town (A → Z)", "Ville (A → Z)", "Città (A → Z)");
    case FamiliesSort::cityDesc:
      return tr4("Miasto (Z → A)", "Town (Z → A)", "Ville (Z → A)", "Città (Z → A)");
    case FamiliesSort::updatedDesc:
      return tr4("Ostatnio aktualizowane", "Recently updated", "Mis à jour récemment", "Aggiornate di recente");
  }
  return {};
}

std::vector<FamiliesSort> FamiliesListBody::sorts() {
  return {FamiliesSort::surnameAsc, FamiliesSort::surnameDesc, FamiliesSort::cityAsc, FamiliesSort::cityDesc,
          FamiliesSort::updatedDesc};
}

QString FamiliesListBody::formatAddress(const Family &f) {
  QStringList parts;
  const QString street = f.addressStreet.value_or(QString()).trimmed();
  if (!street.isEmpty()) parts << street;
  QStringList house;
  for (const auto &v : {f.addressHouseNumber, f.addressApartmentNumber})
    if (!familyBlank(v)) house << *v;
  if (!house.isEmpty()) parts << house.join(QLatin1Char('/'));
  QStringList town;
  for (const auto &v : {f.addressPostalCode, f.addressCity})
    if (!familyBlank(v)) town << *v;
  if (!town.isEmpty()) parts << town.join(QLatin1Char(' '));
  return parts.join(QStringLiteral(", "));
}

int FamiliesListBody::compare(const Family &a, const Family &b, FamiliesSort sort) {
  switch (sort) {
    case FamiliesSort::surnameAsc:
      return familySortKey(a.familyName).compare(familySortKey(b.familyName));
    case FamiliesSort::surnameDesc:
      return familySortKey(b.familyName).compare(familySortKey(a.familyName));
    case FamiliesSort::cityAsc:
      return familySortKey(a.addressCity).compare(familySortKey(b.addressCity));
    case FamiliesSort::cityDesc:
      return familySortKey(b.addressCity).compare(familySortKey(a.addressCity));
    case FamiliesSort::updatedDesc:
      return b.updatedAt < a.updatedAt ? -1 : a.updatedAt < b.updatedAt ? 1 : 0;
  }
  return 0;
}

bool FamiliesListBody::admits(const QString &presetId, const Family &f) {
  if (presetId == QLatin1String("hasNotes")) return !familyBlank(f.notes);
  if (presetId == QLatin1String("noNotes")) return familyBlank(f.notes);
  if (presetId == QLatin1String("attention")) return f.attentionRequired;
  if (presetId == QLatin1String("noStreet")) return familyBlank(f.addressStreet);
  return true;
}

std::vector<Family> FamiliesListBody::shown(const std::vector<Family> &families, const QString &presetId,
                                            FamiliesSort sort) {
  // Each household's key is made once, not at every comparison: a parish of
  // thousands is sorted again at every answer of the search.
  struct Keyed {
    const Family *family;
    QString key;
  };
  std::vector<Keyed> kept;
  kept.reserve(families.size());
  const bool byCity = sort == FamiliesSort::cityAsc || sort == FamiliesSort::cityDesc;
  for (const auto &f : families) {
    if (!admits(presetId, f)) continue;
    kept.push_back(Keyed{&f, sort == FamiliesSort::updatedDesc ? QString()
                                                               : familySortKey(byCity ? f.addressCity : f.familyName)});
  }
  std::stable_sort(kept.begin(), kept.end(), [sort](const Keyed &a, const Keyed &b) {
    switch (sort) {
      case FamiliesSort::surnameAsc:
      case FamiliesSort::cityAsc:
        return a.key.compare(b.key) < 0;
      case FamiliesSort::surnameDesc:
      case FamiliesSort::cityDesc:
        return b.key.compare(a.key) < 0;
      case FamiliesSort::updatedDesc:
        return compare(*a.family, *b.family, sort) < 0;
    }
    return false;
  });
  std::vector<Family> out;
  out.reserve(kept.size());
  for (const auto &k : kept) out.push_back(*k.family);
  return out;
}

std::vector<SavedViewPreset> FamiliesListBody::presets(const std::vector<Family> &families, bool loaded) {
  if (!loaded) return {SavedViewPreset{QStringLiteral("all"), tr4("Wszystkie", "All", "Toutes", "Tutte"), QString(), 0}};
  std::vector<SavedViewPreset> out;
  const std::pair<const char *, QString> entries[] = {
      {"all", tr4("Wszystkie", "All", "Toutes", "Tutte")},
      {"hasNotes", tr4("Z notatkami", "With notes", "Avec remarques", "Con note")},
      {"noNotes", tr4("Bez notatek", "Without notes", "Sans remarques", "Senza note")},
      {"attention", tr4("Wymagają uwagi", "Need attention", "À vérifier", "Da verificare")},
      {"noStreet", tr4("Brak adresu", "No address", "Sans adresse", "Senza indirizzo")}};
  for (const auto &[id, label] : entries) {
    const QString presetId = QString::fromLatin1(id);
    const int count = int(std::count_if(families.begin(), families.end(),
                                        [&presetId](const Family &f) { return admits(presetId, f); }));
    out.push_back(SavedViewPreset{presetId, label, QString(), count});
  }
  return out;
}

}  // namespace sarvel
