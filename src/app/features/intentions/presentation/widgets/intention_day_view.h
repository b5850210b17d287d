#pragma once

// What the intentions calendar shows for the selected day: the masses of the
// day with the intentions booked for their times, the intentions matching no
// mass, and the schedule's times of the day; and the intention card.

#include <QDateTime>
#include <QFrame>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "features/intentions/domain/entities/intention.h"
#include "features/masses/domain/entities/mass.h"

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace sarvel {

struct IntentionCardActions {
  std::function<void(const Intention &)> togglePaid;
  std::function<void(const Intention &)> edit;
  std::function<void(const Intention &)> remove;
  std::function<void(const Intention &)> notices;
  // A card swiped to the left asks for the deletion; `settled(true)` when
  // the intention was deleted, `settled(false)` brings the card back.
  std::function<void(const Intention &, std::function<void(bool)> settled)> swipeRemove;
};

// One intention: paid status (a tap toggles it), text, orderer and offering,
// notices, edit and delete. Dragged sideways: to the right it toggles the
// payment, to the left it asks for the deletion.
class IntentionCard : public QFrame {
 public:
  IntentionCard(const Intention &intention, bool highlighted, bool mobile, IntentionCardActions actions,
                QWidget *parent = nullptr);
  const Intention &intention() const { return intention_; }
  // "Zamówiona przez: …" with the offering when there is one.
  static QString orderLine(const Intention &intention);
  // A drag past this share of the card's width completes the swipe.
  static constexpr double kSwipeThreshold = 0.4;
  int swipeOffset() const { return offset_; }
  QLabel *swipePanel() const { return swipePanel_; }

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void setSwipeOffset(int offset);
  Intention intention_;
  IntentionCardActions actions_;
  QFrame *face_;
  QLabel *swipePanel_;
  QPoint pressAt_;
  bool pressed_ = false;
  bool dragging_ = false;
  int offset_ = 0;
};

class IntentionDayView : public QFrame {
 public:
  struct Input {
    QDateTime selectedDay;
    std::vector<Intention> intentions;  // filtered, of the month
    std::vector<Mass> masses;           // of the month, by day then time
    // The schedule's times of the day; none while loading or after an error.
    std::optional<QStringList> scheduleTimes;
    bool scheduleLoading = false;
    std::optional<QString> highlightedId;
    bool mobile = false;
    // The "Lista" tab of narrow windows: the day as a list, with its own add action.
    bool listMode = false;
    std::function<void()> addAction;
  };
  IntentionDayView(Input input, IntentionCardActions actions, std::function<void(QDateTime, QString)> addAt,
                   QWidget *parent = nullptr);

  // The day's intentions grouped by trimmed time; those matching no mass time.
  static std::vector<Intention> unmatched(const std::vector<Intention> &day, const std::vector<Mass> &masses);

  // A new input that places the same intentions under the same masses only
  // replaces the cards whose row or highlight changed; false (and nothing
  // touched) when the day would be laid out otherwise.
  bool updateCards(Input next);

 private:
  // Where everything of a day goes: the slots, which intentions sit in each, the hour chips.
  static QStringList shapeOf(const Input &input);
  IntentionCard *card(const Intention &intention, QWidget *parent);
  QWidget *massSlot(const Mass &mass, const std::vector<Intention> &booked);
  void buildList(QVBoxLayout *outer, const std::vector<Intention> &dayIntentions, const std::vector<Mass> &dayMasses);
  QWidget *chips(const QString &caption, const QStringList &times, const QString &name);
  Input input_;
  QStringList shape_;
  std::vector<IntentionCard *> cards_;
  IntentionCardActions actions_;
  std::function<void(QDateTime, QString)> addAt_;
};

// "niedziela, 14 grudnia 2025" with its first letter in upper case.
QString intentionDayHeading(const QDateTime &day, bool capitalise = true);

}  // namespace sarvel
