#pragma once

// The read-only card of one household: name, address, pastoral status,
// members with their dates and contact, notes and synchronisation state.

#include <QWidget>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/widgets/visuals/ui_icon.h"
#include "features/families/domain/entities/family.h"
#include "features/families/domain/entities/family_member.h"
#include "platform/state/provider_container.h"
#include <functional>
#include "platform/state/stream.h"

class QLabel;
class QVBoxLayout;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class ModalRoute;

// Sends one household and its members not yet sent; true when all are stored on the back end.
using FamilySyncNow = std::function<QCoro::Task<bool>(QString familyId)>;
extern const platform::state::Provider<FamilySyncNow> familySyncNowProvider;

class FamilyPreviewDialog : public QWidget {
  Q_OBJECT
 public:
  enum class Choice { none, edit, openCard };

  FamilyPreviewDialog(platform::state::ProviderContainer &container, Family family, ModalRoute *route = nullptr,
                      QWidget *parent = nullptr);
  ~FamilyPreviewDialog() override;
  static QCoro::Task<Choice> open(QWidget *context, platform::state::ProviderContainer &container, Family family);

  // Up to three parts joined by ", ", or "—".
  static QString formatAddress(const Family &family);
  static QString title(const Family &family);
  // The sacrament a member's records open on: funeral, marriage, else baptism.
  static QString linkTypeFor(const FamilyMember &member);
  // The figure of a member's card, by its function: man, woman, child, elderly person, else anyone.
  static UiIcon memberIcon(const FamilyMember &member);

 private:
  void showMembers(const std::vector<FamilyMember> &members);

  platform::state::ProviderContainer &container_;
  Family family_;
  ModalRoute *route_;
  QVBoxLayout *membersBox_;
  QLabel *membersTitle_;
  platform::state::Subscription watching_;
};

}  // namespace sarvel
