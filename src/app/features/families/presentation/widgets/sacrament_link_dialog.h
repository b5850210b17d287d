#pragma once

// The entries of the five sacrament registers that carry one member's name,
// a tab each; an entry opens its register's preview and edit form. Without a
// funeral entry the member can be marked deceased, or the date of death
// changed, from the funeral tab.

#include <QWidget>
#include <memory>
#include <qcoro/qcorotask.h>

#include "features/families/domain/entities/family_member.h"

class QHBoxLayout;
class QTabWidget;
class QVBoxLayout;

namespace sarvel::platform::state {
class ProviderContainer;
}
namespace sarvel::platform::sql {
class QueryResult;
class Table;
}

namespace sarvel {

class ModalRoute;

enum class SacramentLinkType { baptism, firstCommunion, confirmation, marriage, funeral };

class SacramentLinkDialog : public QWidget {
  Q_OBJECT
 public:
  SacramentLinkDialog(platform::state::ProviderContainer &container, SacramentLinkType type, FamilyMember member,
                      ModalRoute *route = nullptr, QWidget *parent = nullptr);
  ~SacramentLinkDialog() override;

  // Completes when the dialog closes.
  static QCoro::Task<> show(QWidget *context, platform::state::ProviderContainer &container, SacramentLinkType type,
                            FamilyMember member);
  // dd.MM.yyyy in local time, "—" for none.
  static QString fmtDate(const QDateTime &when);
  // The trimmed, lower-case names of a spouse equal the member's.
  static bool spouseMatches(const QString &first, const QString &last, const FamilyMember &member);

  // The member's sacrament badges ("Chrzty", "I Komunia", "Bierzmowania",
  // "Małżeństwa" when asked, "Pogrzeby" for the deceased), each opening this
  // dialog on its tab; named "cardBadge_" + the type + "_" + the member's id.
  static QHBoxLayout *badges(QWidget *owner, platform::state::ProviderContainer &container, const FamilyMember &member,
                             bool withMarriage);

  // Queries the five registers again and redraws every tab.
  QCoro::Task<> reload();
  QCoro::Task<> markDeceased();

 private:
  struct Card;
  // A tab's entries from its register's rows (the marriages: those of either spouse).
  std::vector<Card> linkCards(int tab, const platform::sql::Table &table, const platform::sql::QueryResult &rows);
  void fill(int tab, const std::vector<Card> &cards);
  void showEmpty(int tab);

  platform::state::ProviderContainer &container_;
  FamilyMember member_;
  ModalRoute *route_;
  QTabWidget *tabs_;
  std::vector<QVBoxLayout *> pages_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
