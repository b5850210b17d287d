#pragma once

// The members of one household in rows of generations, the youngest first;
// a tap on a member hands it to the callback.

#include <QWidget>
#include <functional>
#include <vector>

#include "features/families/domain/entities/family_member.h"

namespace sarvel {

class GenealogicalTreeWidget : public QWidget {
  Q_OBJECT
 public:
  GenealogicalTreeWidget(std::vector<FamilyMember> members, std::function<void(const FamilyMember &)> onTap,
                         QWidget *parent = nullptr);
};

}  // namespace sarvel
