#pragma once

// The printouts workspace ("/printouts"): the catalogue of the documents the
// parish office prints, 26 cards in six sections under a search field and a
// row of category chips. A card starts its document's handler and returns at
// once; the page keeps only the search text and the chosen category.

#include <QFrame>
#include <QPointer>
#include <functional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/widgets/motion/motion.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/utils/ui_language.h"
#include "platform/state/provider_container.h"

class QGraphicsDropShadowEffect;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace sarvel {

class LiquidSearchField;
class TextEditingController;

enum class PrintoutCategory { all, baptisms, firstCommunion, confirmations, marriages, funerals, officeBooks };
// "PrintoutCategory." and the value's name.
QString printoutCategoryText(PrintoutCategory category);

struct PrintoutItem {
  // The card's object name is "printoutCard_" and this.
  QString id;
  PrintoutCategory section = PrintoutCategory::all;
  QString title;
  QString description;
  UiIcon icon;
  // The IHS monogram instead of a glyph.
  bool ihs = false;
  QString formatLabel;
  std::function<void()> action;
};

class PrintoutsCatalogue {
 public:
  // The 26 cards in catalogue order, their texts in the language; `action`
  // gives each card's action by its id.
  static std::vector<PrintoutItem> items(UiLang lang, const std::function<std::function<void()>(const QString &id)> &action);
  // The trimmed, lower-cased query in the title, else the description, else the format label.
  static bool filterList(const PrintoutItem &item, const QString &query);
  static QString categoryLabel(PrintoutCategory category, UiLang lang);
  static UiIcon categoryIcon(PrintoutCategory category);
  // Columns of a section and the width of each card.
  struct CardLayout {
    int columns = 1;
    double cardWidth = 0;
  };
  static CardLayout cardLayout(double windowWidth, double availableWidth);
};

class PrintoutsPage : public QFrame {
  Q_OBJECT
 public:
  explicit PrintoutsPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~PrintoutsPage() override;

  PrintoutCategory category() const { return category_; }
  void setCategory(PrintoutCategory category);
  void setQuery(const QString &text);
  void reset();
  // The interface language of the page's texts.
  static UiLang pageLanguage();

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void rebuild();
  QWidget *buildFilters();
  QWidget *buildSection(PrintoutCategory category, const std::vector<PrintoutItem> &items);
  void refreshConfiguration();
  void applyTheme();
  void updateFilters();
  std::function<void()> actionFor(const QString &id);

  platform::state::ProviderContainer &container_;
  platform::state::ProviderSubscription configurationSubscription_;
  platform::state::ProviderSubscription appearanceSubscription_;
  TextEditingController *search_;
  PrintoutCategory category_ = PrintoutCategory::all;
  QLabel *title_ = nullptr;
  QStackedWidget *stack_ = nullptr;
  QWidget *placeholder_ = nullptr;
  QScrollArea *scroll_ = nullptr;
  QWidget *filters_ = nullptr;
  std::vector<QPushButton *> chips_;
  QWidget *resetButton_ = nullptr;
  QWidget *sections_ = nullptr;
  QVBoxLayout *body_ = nullptr;
  int builtForWidth_ = -1;
};

// A catalogue card: one tap target 140 high, turning gold on hover over
// 200 ms, its arrow sliding right over 180 ms.
class PrintoutCard : public QFrame {
  Q_OBJECT
 public:
  PrintoutCard(const PrintoutItem &item, QWidget *parent = nullptr);
  bool isHovered() const { return hovered_; }
  // 0 at rest, 1 fully hovered.
  double hoverLevel() const { return hover_.value(); }
  // Pixels the arrow has moved right.
  int arrowShift() const;

 protected:
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void applyLook();
  void setHovered(bool on);
  std::function<void()> action_;
  QFrame *tile_;
  QLabel *title_;
  QLabel *badge_;
  QLabel *arrow_;
  int arrowTravel_ = 1;
  QGraphicsDropShadowEffect *shadow_;
  bool hovered_ = false;
  Tween hover_;
  Tween slide_;
};

// Lays its cards out in columns by its width.
class PrintoutCardGrid : public QWidget {
  Q_OBJECT
 public:
  explicit PrintoutCardGrid(std::vector<QWidget *> cards, QWidget *parent = nullptr);
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  double windowWidth() const;
  std::vector<QWidget *> cards_;
};

}  // namespace sarvel
