#pragma once

// Picks one of the ready-made marketing templates: a text search and
// category chips over the list, one card per template. The choice reaches the
// opener after the dialog has closed; the dialog itself changes nothing.

#include <QFrame>
#include <functional>
#include <vector>

#include "features/marketing/domain/entities/marketing_campaign.h"

class QLineEdit;
class QVBoxLayout;
class QHBoxLayout;
class QLabel;

namespace sarvel {

class ModalRoute;

class NewsletterTemplatesDialog : public QFrame {
  Q_OBJECT
 public:
  NewsletterTemplatesDialog(std::function<void(const MarketingTemplate &)> onSelected, ModalRoute *route,
                            QWidget *parent = nullptr);

  static const QStringList &categories();
  // The templates a category and a query show, in the list's order.
  static std::vector<MarketingTemplate> filtered(const QString &category, const QString &query);
  static QString contentPreview(const QString &content);
  static QString goalChipText(double goal);

  void selectCategory(const QString &category);

 private:
  void rebuildChips();
  void rebuildList();

  std::function<void(const MarketingTemplate &)> onSelected_;
  ModalRoute *route_;
  QString selectedCategory_ = QStringLiteral("Wszystkie");
  QString searchQuery_;
  QLineEdit *search_ = nullptr;
  QHBoxLayout *chips_ = nullptr;
  QVBoxLayout *list_ = nullptr;
};

// Opens the dialog over a 45 % black barrier; a click outside closes it without a choice.
void showNewsletterTemplatesDialog(QWidget *context, std::function<void(const MarketingTemplate &)> onSelected);

}  // namespace sarvel
