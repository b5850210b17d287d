#pragma once

// The family card of one household as one sheet: the header with the
// address and the card's actions, the married couple, the children, the
// other residents and the pastoral visits, one per card version. Every edit
// goes through its dialog and ends with one family audit entry, written
// only after the change was stored.

#include <QWidget>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "features/families/domain/entities/family.h"
#include "features/families/domain/entities/family_member.h"
#include "features/families/presentation/widgets/sacrament_link_dialog.h"

class QVBoxLayout;

namespace sarvel::platform::state {
class ProviderContainer;
class WidgetRef;
}  // namespace sarvel::platform::state

namespace sarvel {

class FamilyCardSheetView : public QWidget {
  Q_OBJECT
 public:
  FamilyCardSheetView(platform::state::ProviderContainer &container, Family family, std::function<void()> onPrint,
                      QWidget *parent = nullptr);
  ~FamilyCardSheetView() override;

  void setFamily(Family family);
  const Family &family() const { return family_; }

  QCoro::Task<> addKoledaVisit();
  QCoro::Task<> editFamilyHeader();
  QCoro::Task<> addNewMember(QString function, QString memberRole);
  QCoro::Task<> editMember(FamilyMember member);
  QCoro::Task<> deleteMember(FamilyMember member);
  QCoro::Task<> openTree();
  QCoro::Task<> openHistory();
  QCoro::Task<> openSacrament(SacramentLinkType type, FamilyMember member);

 private:
  void redraw();
  QWidget *memberRow(const FamilyMember &m, int kind, int number);
  QCoro::Task<> logAudit(QString action, QString description);

  platform::state::ProviderContainer &container_;
  Family family_;
  std::function<void()> onPrint_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  QVBoxLayout *body_;
  QWidget *sheet_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
