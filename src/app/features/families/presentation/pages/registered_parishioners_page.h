#pragma once

// The page of "/parish/parishioners": the households of the families list as
// the parish's registered parishioners, with three counters, a search, three
// filters and an export of the shown list to the clipboard. It only reads.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "features/families/domain/entities/family.h"
#include "features/families/domain/entities/family_member.h"

class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;

namespace sarvel::platform::state {
class ProviderContainer;
class WidgetRef;
}  // namespace sarvel::platform::state

namespace sarvel {

struct RegisteredParishionerModel {
  QString id;
  QString displayName;
  QString email;
  QString phone;
  QString address;
  QDateTime registeredAt;
  bool isVerified = false;
  int activeIntentions = 0;
  QString familyId;
  QStringList roles;
  int memberCount = 0;
  std::optional<QString> memberNames;

  // The household's card data from its live members (in the order given).
  static RegisteredParishionerModel of(const Family &family, const std::vector<FamilyMember> &allMembers);
  // The same from the household's own members alone.
  static RegisteredParishionerModel ofMembers(const Family &family, const std::vector<const FamilyMember *> &members);
  // The address text, or empty when it has no part.
  static QString addressText(const Family &family);
  // Search (as typed; lower-cased but for the telephone) and filter ("all", "verified", "pending").
  bool shownFor(const QString &search, const QString &filter) const;
  // The lower-cased texts a search looks in, one after another with a
  // separator no search holds (made once, not per keystroke).
  QString searchKey() const;
  // The clipboard text of the shown models at `now` (local time).
  static QString exportText(const std::vector<RegisteredParishionerModel> &shown, const QDateTime &now,
                            const QString &portal);
};

class RegisteredParishionersListModel;

class RegisteredParishionersPage : public QWidget {
  Q_OBJECT
 public:
  explicit RegisteredParishionersPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~RegisteredParishionersPage() override;

  // The households shown, in order.
  std::vector<RegisteredParishionerModel> shown() const;
  void setSearch(const QString &text);
  void setFilter(const QString &filter);
  // Puts the shown list on the clipboard; the toast's text.
  QString exportToClipboard();

 private:
  void refresh();
  void showFiltered();
  void act(const QModelIndex &index);

  platform::state::ProviderContainer &container_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  QString search_;
  QString filter_ = QStringLiteral("all");
  // The cards' data of every household, kept while the lists they came from
  // stay, with their search keys; the list shows rows of them by position.
  std::vector<RegisteredParishionerModel> models_;
  std::vector<QString> keys_;
  std::vector<int> shownRows_;
  // What shownRows_ was filtered for: a search that holds the last one only
  // narrows it.
  QString shownSearch_;
  QString shownFilter_;
  bool shownValid_ = false;
  int verified_Count = 0;
  bool modelsBuilt_ = false;
  RegisteredParishionersListModel *listModel_ = nullptr;
  QListView *list_ = nullptr;
  QLabel *empty_ = nullptr;
  QPushButton *openFamilies_ = nullptr;
  QLabel *all_, *verified_, *pending_, *heading_;
  QPushButton *chipAll_, *chipVerified_, *chipPending_;
  QLineEdit *searchField_;
};

}  // namespace sarvel
