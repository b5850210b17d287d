#pragma once

// The page of one household ("/families/:id"): its card sheet under a bar
// with back, history, print and a menu (CSV export, deletion), and the
// print of the family parish card into the PDF preview.

#include <QWidget>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/families/domain/entities/family.h"

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace sarvel::platform::state {
class ProviderContainer;
class WidgetRef;
}  // namespace sarvel::platform::state

namespace sarvel {

class FamilyCardSheetView;

class FamilyDetailsPage : public QWidget {
  Q_OBJECT
 public:
  FamilyDetailsPage(platform::state::ProviderContainer &container, QString familyId, QWidget *parent = nullptr);
  ~FamilyDetailsPage() override;

  // The household an action works on: the loaded one, or the last one loaded.
  std::optional<Family> knownFamily() const { return known_; }
  QCoro::Task<> printFamilyCard(Family family);
  QCoro::Task<> exportFamily();
  QCoro::Task<> deleteFamily();
  QCoro::Task<> openHistory();

 private:
  void redraw();
  void setBody(QWidget *body, const QString &kind);

  platform::state::ProviderContainer &container_;
  QString familyId_;
  bool validId_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  QLabel *title_;
  QPushButton *history_;
  QPushButton *print_;
  QToolButton *menu_;
  QVBoxLayout *bodyBox_;
  QWidget *body_ = nullptr;
  QString bodyKind_;
  FamilyCardSheetView *sheet_ = nullptr;
  std::optional<Family> known_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
