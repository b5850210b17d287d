/*
 * Splits a household's members into father, mother, children and others. HouseholdRoles::of
 * gathers the parent candidates first, picks the father from them, then the mother from those not
 * equal to him, and only then sorts the remaining members, so each step relies on the one before.
 * The result holds copies, and list order decides between several matches.
 */
#include "features/families/domain/services/household_roles.h"

namespace sarvel {

namespace {

// Only the function is lowered, so the word has to be passed in lower case.
bool roleFunctionHas(const FamilyMember &m, const char *word) {
  return m.function.toLower().contains(QString::fromUtf8(word));
}

bool roleSame(const FamilyMember &a, const std::optional<FamilyMember> &b) { return b && a == *b; }

}  // namespace

bool HouseholdRoles::isParentCandidate(const FamilyMember &m) {
  return m.memberRole.value_or(QString()) == QLatin1String("parent") || roleFunctionHas(m, "ojciec") ||
         roleFunctionHas(m, "matka") || roleFunctionHas(m, "mąż") || roleFunctionHas(m, "żona");
}

// The function settles it before the name is looked at; "Jan", "Marek" and "Kazimierz" pass by
// their endings.
bool HouseholdRoles::isMale(const FamilyMember &m) {
  if (roleFunctionHas(m, "ojciec") || roleFunctionHas(m, "mąż")) return true;
  // The first name as written: the endings of Polish men's names.
  return m.firstName.endsWith(QLatin1String("an")) || m.firstName.endsWith(QLatin1String("ek")) ||
         m.firstName.endsWith(QLatin1String("erz"));
}

HouseholdRoles HouseholdRoles::of(const std::vector<FamilyMember> &members) {
  HouseholdRoles r;
  std::vector<FamilyMember> candidates;
  for (const auto &m : members)
    if (isParentCandidate(m)) candidates.push_back(m);
  for (const auto &c : candidates)
    if (isMale(c)) {
      r.father = c;
      break;
    }
  for (const auto &c : candidates) {
    if (roleSame(c, r.father)) continue;
    if (roleFunctionHas(c, "matka") || roleFunctionHas(c, "żona") || c.firstName.endsWith(QLatin1Char('a'))) {
      r.mother = c;
      break;
    }
  }
  // The slots left empty take the first candidates not placed yet; a
  // single candidate who reads as the wife stays the wife only.
  if (!r.father)
    for (const auto &c : candidates)
      if (!roleSame(c, r.mother)) {
        r.father = c;
        break;
      }
  if (!r.mother && candidates.size() >= 2)
    for (const auto &c : candidates)
      if (!roleSame(c, r.father)) {
        r.mother = c;
        break;
      }
  // Candidates left without a slot are sorted here too: a third one with role "parent" and no
  // child's function lands in others.
  for (const auto &m : members) {
    if (roleSame(m, r.father) || roleSame(m, r.mother)) continue;
    if (m.memberRole.value_or(QString()) == QLatin1String("child") || roleFunctionHas(m, "syn") ||
        roleFunctionHas(m, "córk") || roleFunctionHas(m, "dzieck"))
      r.children.push_back(m);
    else
      r.others.push_back(m);
  }
  return r;
}

}  // namespace sarvel
