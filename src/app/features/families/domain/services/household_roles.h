#pragma once

// Who in a household is the husband (father), the wife (mother), a child or
// another resident: one rule for every screen and printout that groups a
// household's members. One person is never both husband and wife.

#include <optional>
#include <vector>

#include "features/families/domain/entities/family_member.h"

namespace sarvel {

struct HouseholdRoles {
  std::optional<FamilyMember> father;
  std::optional<FamilyMember> mother;
  std::vector<FamilyMember> children;
  std::vector<FamilyMember> others;

  // The members in their list order: parents by role "parent" or a parent's
  // function, the father by the male test, the mother among the rest;
  // children by role "child" or a child's function; everyone else others.
  static HouseholdRoles of(const std::vector<FamilyMember> &members);
  // A parent's function or role: a candidate for the parents' slots.
  static bool isParentCandidate(const FamilyMember &member);
  // The husband test: a father's or husband's function, or a first name ending in "an", "ek" or "erz".
  static bool isMale(const FamilyMember &member);
};

}  // namespace sarvel
