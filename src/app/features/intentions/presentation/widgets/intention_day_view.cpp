/*
 * Builds the day panel once from its input and afterwards swaps single cards in place where it
 * can. The constructor stores a fingerprint of the layout in shape_, picks the rows of the
 * selected local day, and hands each booked or leftover intention to card(), which makes the
 * widget and records it in cards_. updateCards compares the next input's fingerprint with the
 * stored one, so the two ways of sorting intentions under masses have to stay alike. A card
 * follows its own mouse drag and reports clicks and completed swipes only through the callbacks it
 * was given. Empty callbacks are tolerated everywhere.
 */
#include "features/intentions/presentation/widgets/intention_day_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/widgets/layout/wrap_layout.h"
#include "core/widgets/buttons/elided_label.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// A missing time becomes an empty string, so such an intention matches no mass unless that mass
// has a blank time too. The comparison is textual: "18:00 " equals "18:00", but "8:00" does not
// equal "08:00".
QString dayViewNormalised(const std::optional<QString> &time) { return time.value_or(QString()).trimmed(); }

// The parent owns the button. The name has to be complete when passed in, as callers add the
// intention's id or the mass time to keep buttons apart.
QToolButton *dayViewButton(const QString &text, const QString &tooltip, const QString &name, QWidget *parent) {
  auto *b = new QToolButton(parent);
  b->setText(text);
  b->setToolTip(tooltip);
  b->setObjectName(name);
  b->setCursor(Qt::PointingHandCursor);
  b->setAutoRaise(true);
  return b;
}

}  // namespace

// Formats in the default QLocale after converting to local time, so a moment late in the evening
// in UTC can name the next day. An invalid date gives an empty text, which is returned as it is.
QString intentionDayHeading(const QDateTime &day, bool capitalise) {
  const QString text = QLocale().toString(day.toLocalTime().date(), QStringLiteral("dddd, d MMMM yyyy"));
  if (!capitalise || text.isEmpty()) return text;
  return text.left(1).toUpper() + text.mid(1);
}

// An empty orderer is replaced by a general word, and an amount of zero or less adds nothing. With
// no orderer and 50 the line reads "Zamówiona przez: Parafianin · 50.00 PLN"; QString::number
// writes a point whatever the locale.
QString IntentionCard::orderLine(const Intention &i) {
  QString line = QCoreApplication::translate("IntentionDayView", "Zamówiona przez: %1")
                     .arg(i.orderedBy.isEmpty() ? QCoreApplication::translate("IntentionDayView", "Parafianin") : i.orderedBy);
  if (i.amount > 0) line += QStringLiteral(" · ") + QString::number(i.amount, 'f', 2) + QStringLiteral(" PLN");
  return line;
}

// The actions are moved into actions_ before the body runs, so the body has to read the field and
// not the parameter. The panel stays out of the layout because setSwipeOffset places it by hand,
// while the face fills the layout whenever the card is at rest.
IntentionCard::IntentionCard(const Intention &intention, bool highlighted, bool mobile, IntentionCardActions actions,
                             QWidget *parent)
    : QFrame(parent), intention_(intention), actions_(std::move(actions)) {
  const auto tokens = SarvelTokens::light();
  setObjectName(QStringLiteral("intentionCard_") + intention.id);
  // updateCards reads this property back to find out whether the highlight has changed; the card
  // keeps it nowhere else.
  setProperty("highlighted", highlighted);
  auto *holder = new QVBoxLayout(this);
  holder->setContentsMargins(0, 0, 0, 0);
  // Under the face: what a sideways drag reveals.
  swipePanel_ = new QLabel(this);
  swipePanel_->setObjectName(QLatin1StringView("intentionSwipePanel"));
  swipePanel_->hide();
  face_ = new QFrame(this);
  face_->setObjectName(QLatin1StringView("intentionCardFace"));
  // The card is white in both themes: its buttons take the card's ink, not the palette's.
  face_->setStyleSheet(QStringLiteral("QFrame#intentionCardFace { background: %1; border: 1px solid %2; border-radius: 10px; }"
                                      " QFrame#intentionCardFace QToolButton { color: %3; }")
                           .arg(highlighted ? cssColor(tokens.goldTint) : QStringLiteral("white"),
                                highlighted ? cssColor(tokens.gold) : cssColor(withOpacity(tokens.slate, 0.25)),
                                cssColor(tokens.navy)));
  holder->addWidget(face_);
  auto *row = new QHBoxLayout(face_);
  row->setContentsMargins(10, 8, 6, 8);
  auto *paid = dayViewButton(intention.isPaid ? QStringLiteral("✔") : QStringLiteral("○"),
                             intention.isPaid ? QCoreApplication::translate("IntentionDayView", "Stypendium opłacone (Przeciągnij w prawo, aby zmienić)")
                                              : QCoreApplication::translate("IntentionDayView", "Stypendium nieopłacone (Przeciągnij w prawo, aby opłacić)"),
                             QStringLiteral("intentionPaid_") + intention.id, face_);
  paid->setStyleSheet(QStringLiteral("color: %1; font-size: 16px;")
                          .arg(intention.isPaid ? cssColor(tokens.forest) : cssColor(withOpacity(tokens.slate, 0.6))));
  // The handlers capture the callback and the intention by value, because the constructor's
  // reference is not valid by the time of a click. Using the card as context drops the connection
  // together with the card.
  auto toggle = actions_.togglePaid;
  const Intention copy = intention;
  QObject::connect(paid, &QToolButton::clicked, this, [toggle, copy] {
    if (toggle) toggle(copy);
  });
  row->addWidget(paid, 0, Qt::AlignTop);
  auto *texts = new QVBoxLayout();
  // Both texts wrap or cut to the card's width, so a long one never widens the card.
  auto *description = new ElidedLabel(intention.description, mobile ? 6 : 8, face_);
  description->setObjectName(QLatin1StringView("intentionDescription"));
  QFont strong = description->font();
  strong.setWeight(QFont::DemiBold);
  description->setFont(strong);
  description->setTextColour(tokens.navy);
  auto *order = new ElidedLabel(orderLine(intention), 1, face_);
  order->setObjectName(QLatin1StringView("intentionOrderLine"));
  order->setTextColour(withOpacity(tokens.slate, 0.85));
  texts->addWidget(description);
  texts->addWidget(order);
  // The stretch of 1 gives the texts all the width the buttons leave, which keeps the buttons at
  // the right edge.
  row->addLayout(texts, 1);
  struct Act {
    const char *text;
    QString tooltip;
    const char *name;
    std::function<void(const Intention &)> fn;
  };
  // The order here is the order on screen. The symbols lie outside Latin-1 and are therefore read
  // as UTF-8 below, while the name prefixes are plain ASCII and get the intention's id appended.
  const Act acts[] = {{"✉",
                       QCoreApplication::translate("IntentionDayView", "Powiadomienia i Potwierdzenie (SMS / E-mail / Bilet)"),
                       "intentionNotices_", actions_.notices},
                      {"✎", QCoreApplication::translate("IntentionDayView", "Edytuj"), "intentionEdit_", actions_.edit},
                      {"✕", QCoreApplication::translate("IntentionDayView", "Usuń"), "intentionDelete_", actions_.remove}};
  for (const auto &a : acts) {
    auto *b = dayViewButton(QString::fromUtf8(a.text), a.tooltip, QString::fromLatin1(a.name) + intention.id, face_);
    auto fn = a.fn;
    QObject::connect(b, &QToolButton::clicked, this, [fn, copy] {
      if (fn) fn(copy);
    });
    row->addWidget(b, 0, Qt::AlignTop);
  }
}

// Moves the face by hand, outside the layout's control, and shows the coloured panel in the gap.
// With a width of 300 and an offset of 90, the face starts at 90 and the left 90 pixels of the
// panel are visible. Zero is the resting state, and mousePressEvent relies on it to accept a new
// drag.
void IntentionCard::setSwipeOffset(int offset) {
  offset_ = offset;
  if (offset_ == 0) {
    swipePanel_->hide();
    // The layout puts the face back in its place.
    face_->move(0, 0);
    if (layout()) layout()->invalidate();
    return;
  }
  const bool right = offset_ > 0;
  // The sign picks the side: a positive offset uncovers the left edge, so the payment text is
  // aligned left, and a negative one uncovers the right edge with the deletion text. The payment
  // text names the state the swipe would lead to.
  swipePanel_->setText(right ? (intention_.isPaid ? QCoreApplication::translate("IntentionDayView", "✔ Oznacz jako nieopłacone")
                                                  : QCoreApplication::translate("IntentionDayView", "✔ Oznacz jako opłacone"))
                             : QCoreApplication::translate("IntentionDayView", "Usuń intencję 🗑"));
  swipePanel_->setAlignment(Qt::AlignVCenter | (right ? Qt::AlignLeft : Qt::AlignRight));
  swipePanel_->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; font-weight: 700; border-radius: 10px; padding: 0 12px; }")
                                 .arg(right ? QStringLiteral("#10B981") : QStringLiteral("#DC2626")));
  swipePanel_->setGeometry(rect());
  swipePanel_->show();
  // Without lowering it, the panel could cover the face instead of showing only beside it.
  swipePanel_->lower();
  face_->move(offset_, 0);
}

// On a resize the layout sets the face back to the origin, so a shifted card needs its offset
// applied again and its panel fitted to the new size.
void IntentionCard::resizeEvent(QResizeEvent *event) {
  QFrame::resizeEvent(event);
  if (offset_ != 0) {
    swipePanel_->setGeometry(rect());
    face_->move(offset_, 0);
  }
}

// A card that is already shifted, such as one waiting for the answer about its deletion, starts no
// second drag. Presses the card doesn't use go to the base class, which lets them travel on to the
// parent.
void IntentionCard::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton || offset_ != 0) {
    QFrame::mousePressEvent(event);
    return;
  }
  pressed_ = true;
  dragging_ = false;
  pressAt_ = event->position().toPoint();
  event->accept();
}

void IntentionCard::mouseMoveEvent(QMouseEvent *event) {
  if (!pressed_) {
    QFrame::mouseMoveEvent(event);
    return;
  }
  const QPoint delta = event->position().toPoint() - pressAt_;
  // A drag begins after more than 8 pixels sideways, and only if that exceeds the vertical
  // movement: (9, 4) starts one, (9, 12) does not. Once begun it lasts until the release, even if
  // the pointer then strays up or down.
  if (!dragging_ && std::abs(delta.x()) > 8 && std::abs(delta.x()) > std::abs(delta.y())) dragging_ = true;
  // Clamped to one card width either way, so the face can leave the card completely but go no
  // further.
  if (dragging_) setSwipeOffset(std::clamp(delta.x(), -width(), width()));
  event->accept();
}

void IntentionCard::mouseReleaseEvent(QMouseEvent *event) {
  if (!pressed_) {
    QFrame::mouseReleaseEvent(event);
    return;
  }
  pressed_ = false;
  event->accept();
  // A press that never became a drag has not moved the face, so there is nothing to undo and no
  // action to run.
  if (!dragging_) return;
  dragging_ = false;
  // At a width of 300 the limit is 120 pixels: a release at 110 springs back, one at 125
  // completes. The offset at the release counts, so dragging back before letting go cancels the
  // swipe.
  const bool completed = std::abs(offset_) >= width() * kSwipeThreshold;
  if (!completed) {
    setSwipeOffset(0);
    return;
  }
  // The callbacks take a reference, and running one may lead to this card being replaced. The copy
  // keeps the intention valid for the whole call.
  const Intention copy = intention_;
  if (offset_ > 0) {
    // The payment changes; the card stays in place.
    setSwipeOffset(0);
    if (actions_.togglePaid) actions_.togglePaid(copy);
    return;
  }
  // With nobody to ask about the deletion, the card returns to rest instead of staying hidden.
  if (!actions_.swipeRemove) {
    setSwipeOffset(0);
    return;
  }
  // Held out of the way while the deletion is asked; it comes back unless deleted.
  setSwipeOffset(-width());
  // The answer may arrive long after the release, when the card has already been deleted. QPointer
  // turns null in that case and the answer is ignored.
  QPointer<IntentionCard> self(this);
  actions_.swipeRemove(copy, [self](bool removed) {
    if (self && !removed) self->setSwipeOffset(0);
  });
}

// The parent has to be the widget whose layout will hold the card, since updateCards looks for the
// layout through parentWidget(). The new card always goes to the end of cards_, which updateCards
// also depends on. An absent highlight equals no id, so then no card is lit.
IntentionCard *IntentionDayView::card(const Intention &intention, QWidget *parent) {
  auto *c = new IntentionCard(intention, input_.highlightedId == intention.id, input_.mobile || input_.listMode, actions_,
                              parent);
  cards_.push_back(c);
  return c;
}

// Two inputs with equal lists need the same widgets apart from the contents of cards. Anything new
// that affects the layout or the fixed texts belongs in here, otherwise updateCards would keep
// outdated widgets.
QStringList IntentionDayView::shapeOf(const Input &input) {
  // Days are compared in local time: a row stored as 23:00 UTC on 13 December belongs to the 14th
  // in a zone one hour ahead.
  const QDate day = input.selectedDay.toLocalTime().date();
  std::vector<Intention> dayIntentions;
  for (const auto &i : input.intentions)
    if (i.intentionDate.toLocalTime().date() == day) dayIntentions.push_back(i);
  std::vector<Mass> dayMasses;
  for (const auto &m : input.masses)
    if (m.massDate.toLocalTime().date() == day) dayMasses.push_back(m);
  // The two flags fold into one number from 0 to 3, mobile counting 2 and list mode 1. Absent
  // times give "-" while an empty list gives "", which keeps the two apart. The locale is included
  // because the heading is written in it.
  QStringList shape{day.toString(Qt::ISODate), QString::number(int(input.mobile) * 2 + int(input.listMode)),
                    input.scheduleTimes ? input.scheduleTimes->join(QLatin1Char(',')) : QStringLiteral("-"),
                    QString::number(int(input.scheduleLoading)), QLocale().name()};
  for (const auto &m : dayMasses) {
    // One entry per mass, ending in the ids booked for it in display order, such as "M
    // 2025-12-14T00:00:00 18:00: a b". The time stays untrimmed here because the slot's title
    // shows it that way.
    QString slot = QStringLiteral("M ") + m.massDate.toString(Qt::ISODate) + QLatin1Char(' ') + m.massTime + QLatin1Char(':');
    for (const auto &i : dayIntentions)
      if (dayViewNormalised(i.time) == m.massTime.trimmed()) slot += QLatin1Char(' ') + i.id;
    shape << slot;
  }
  QString rest = QStringLiteral("U:");
  // Without masses the whole day is listed here, with masses only the leftovers. A changed order
  // of ids therefore also counts as a different layout.
  for (const auto &i : dayMasses.empty() ? dayIntentions : unmatched(dayIntentions, dayMasses)) rest += QLatin1Char(' ') + i.id;
  shape << rest;
  return shape;
}

// Works in two passes: the first only sorts cards into kept and stale and may still give up, the
// second changes widgets and can no longer fail.
bool IntentionDayView::updateCards(Input next) {
  if (shapeOf(next) != shape_) return false;
  // Points into next.intentions instead of copying the rows, so that vector must not be altered
  // while the pointers are in use.
  QHash<QString, const Intention *> rows;
  for (const auto &i : next.intentions) rows.insert(i.id, &i);
  std::vector<IntentionCard *> cards;
  std::vector<std::pair<IntentionCard *, const Intention *>> stale;
  for (IntentionCard *c : cards_) {
    const Intention *row = rows.value(c->intention().id);
    if (!row) return false;
    const bool lit = next.highlightedId == row->id;
    // A card stays only if both its whole row and its highlight are unchanged. An intention shown
    // under two masses of the same time has two cards, and each is judged on its own.
    if (*row == c->intention() && lit == c->property("highlighted").toBool()) cards.push_back(c);
    else stale.push_back({c, row});
  }
  // Has to come before the loop, because card() reads the highlight and the flags from input_.
  // Moving the vector hands over its buffer, so the row pointers in stale remain valid.
  input_ = std::move(next);
  for (const auto &[old, row] : stale) {
    QWidget *parent = old->parentWidget();
    IntentionCard *fresh = card(*row, parent);
    // card() has just appended the new card to cards_, which is about to be replaced as a whole;
    // the local list keeps it instead.
    cards_.pop_back();
    cards.push_back(fresh);
    // replaceWidget puts the new card in the old one's position and returns the old layout item,
    // which the caller now owns. Deleting the item does not delete the widget.
    delete parent->layout()->replaceWidget(old, fresh);
    old->hide();
    old->setParent(nullptr);
    // Deletion waits for the event loop, since this update may have been set off by a click or
    // swipe on the old card whose handler is still running. Detaching it first leaves only the new
    // card under the parent with that object name.
    old->deleteLater();
    // A child created after its parent became visible starts out hidden.
    fresh->show();
  }
  // Kept cards come first and replaced ones last, so from now on the order in cards_ no longer
  // follows the screen.
  cards_ = std::move(cards);
  return true;
}

// Compares times only, never dates, so both lists have to be cut down to the same day beforehand.
// The order of the intentions is kept, and with no masses all of them come back.
std::vector<Intention> IntentionDayView::unmatched(const std::vector<Intention> &day, const std::vector<Mass> &masses) {
  QSet<QString> times;
  for (const auto &m : masses) times.insert(m.massTime.trimmed());
  std::vector<Intention> out;
  for (const auto &i : day)
    if (!times.contains(dayViewNormalised(i.time))) out.push_back(i);
  return out;
}

IntentionDayView::IntentionDayView(Input input, IntentionCardActions actions,
                                   std::function<void(QDateTime, QString)> addAt, QWidget *parent)
    : QFrame(parent), input_(std::move(input)), actions_(std::move(actions)), addAt_(std::move(addAt)) {
  setObjectName(input_.listMode ? QStringLiteral("intentionDayList") : QStringLiteral("intentionDayView"));
  // Taken from the same input the widgets below are built from; updateCards measures later inputs
  // against it.
  shape_ = shapeOf(input_);
  const QDate day = input_.selectedDay.toLocalTime().date();
  std::vector<Intention> dayIntentions;
  for (const auto &i : input_.intentions)
    if (i.intentionDate.toLocalTime().date() == day) dayIntentions.push_back(i);
  std::vector<Mass> dayMasses;
  for (const auto &m : input_.masses)
    if (m.massDate.toLocalTime().date() == day) dayMasses.push_back(m);

  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(16, 12, 16, 12);
  if (input_.listMode) {
    buildList(outer, dayIntentions, dayMasses);
    return;
  }
  auto *heading = new ElidedLabel(intentionDayHeading(input_.selectedDay), 1, this);
  heading->setObjectName(QLatin1StringView("dayViewHeading"));
  heading->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700;"));
  heading->setTextColour(brandInk());
  outer->addWidget(heading);
  auto *line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  outer->addWidget(line);

  auto *scroll = new QScrollArea(this);
  // The body takes the width of the viewport, so its contents wrap to that width where they can.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *body = new QWidget(scroll);
  auto *list = new QVBoxLayout(body);
  list->setContentsMargins(0, 0, 0, 0);
  list->setSpacing(input_.mobile ? 4 : 6);
  scroll->setWidget(body);
  outer->addWidget(scroll, 1);

  // Three layouts follow: an empty day with its message centred between two stretches, a day with
  // masses, and a day with intentions alone, which needs no slots or extra heading.
  if (dayMasses.empty() && dayIntentions.empty()) {
    auto *empty = new QLabel(QCoreApplication::translate("IntentionDayView", "Brak mszy i intencji na ten dzień."), body);
    empty->setObjectName(QLatin1StringView("dayViewEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    list->addStretch();
    list->addWidget(empty);
    // Known times become chips, and a schedule still loading shows a placeholder. If there are no
    // times and nothing is loading, the message stands alone.
    if (input_.scheduleTimes && !input_.scheduleTimes->isEmpty())
      list->addWidget(chips(QCoreApplication::translate("IntentionDayView", "Dostępne godziny z harmonogramu:"), *input_.scheduleTimes,
                            QStringLiteral("dayViewAvailableTimes")));
    else if (input_.scheduleLoading)
      list->addWidget(new QLabel(QStringLiteral("…"), body));
    list->addStretch();
  } else if (!dayMasses.empty()) {
    for (const auto &m : dayMasses) {
      std::vector<Intention> booked;
      for (const auto &i : dayIntentions)
        if (dayViewNormalised(i.time) == m.massTime.trimmed()) booked.push_back(i);
      // The slot is created as a child of the view, and adding it to the list's layout moves it
      // under the body.
      list->addWidget(massSlot(m, booked));
    }
    const auto rest = unmatched(dayIntentions, dayMasses);
    if (!rest.empty()) {
      auto *h = new QLabel(QCoreApplication::translate("IntentionDayView", "☰ Intencje bez dopasowanej mszy"), body);
      h->setObjectName(QLatin1StringView("dayViewUnmatchedHeading"));
      h->setStyleSheet(QStringLiteral("font-weight: 700; margin-top: 8px;"));
      list->addWidget(h);
      for (const auto &i : rest)
        list->addWidget(card(i, body));
    }
    list->addStretch();
  } else {
    for (const auto &i : dayIntentions)
      list->addWidget(card(i, body));
    list->addStretch();
  }
  // An empty day lists its hours above already.
  const bool listedAbove = dayMasses.empty() && dayIntentions.empty();
  // Added to the outer layout, below the scroll area, so these hours stay in sight while the day
  // scrolls.
  if (input_.scheduleTimes && !input_.scheduleTimes->isEmpty() && !listedAbove)
    outer->addWidget(chips(QCoreApplication::translate("IntentionDayView", "Godziny z harmonogramu (dla wybranego dnia):"), *input_.scheduleTimes,
                           QStringLiteral("dayViewScheduleTimes")));
}

// Differs from the calendar layout in having its own add action and no hour chips. The constructor
// returns right after this call, so nothing it does further down applies here.
void IntentionDayView::buildList(QVBoxLayout *outer, const std::vector<Intention> &dayIntentions,
                                 const std::vector<Mass> &dayMasses) {
  // Copied once for the click handlers; updateCards stores the next input but does not connect
  // these buttons anew.
  auto addAction = input_.addAction;
  // An empty day offers a centred button with text, and any other day a small "+" beside the
  // heading, so exactly one of the two exists.
  if (dayIntentions.empty() && dayMasses.empty()) {
    outer->addStretch();
    auto *empty = new QLabel(QCoreApplication::translate("IntentionDayView", "Brak mszy i intencji na ten dzień."), this);
    empty->setObjectName(QLatin1StringView("dayViewEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    outer->addWidget(empty);
    auto *add = new QPushButton(QCoreApplication::translate("IntentionDayView", "+ Dodaj intencję"), this);
    add->setObjectName(QLatin1StringView("dayListAddButton"));
    QObject::connect(add, &QPushButton::clicked, this, [addAction] {
      if (addAction) addAction();
    });
    outer->addWidget(add, 0, Qt::AlignCenter);
    outer->addStretch();
    return;
  }
  auto *head = new QHBoxLayout();
  auto *heading = new ElidedLabel(intentionDayHeading(input_.selectedDay, false), 1, this);
  heading->setObjectName(QLatin1StringView("dayViewHeading"));
  heading->setStyleSheet(QStringLiteral("font-weight: 700;"));
  head->addWidget(heading, 1);
  auto *add = dayViewButton(QStringLiteral("+"), QCoreApplication::translate("IntentionDayView", "Dodaj intencję"), QStringLiteral("dayListAdd"), this);
  QObject::connect(add, &QToolButton::clicked, this, [addAction] {
    if (addAction) addAction();
  });
  head->addWidget(add);
  outer->addLayout(head);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *body = new QWidget(scroll);
  auto *list = new QVBoxLayout(body);
  list->setContentsMargins(0, 0, 0, 0);
  list->setSpacing(8);
  scroll->setWidget(body);
  outer->addWidget(scroll, 1);
  for (const auto &m : dayMasses) {
    std::vector<Intention> booked;
    for (const auto &i : dayIntentions)
      if (dayViewNormalised(i.time) == m.massTime.trimmed()) booked.push_back(i);
    list->addWidget(massSlot(m, booked));
  }
  // The same split as in the calendar layout, which is why shapeOf can describe both with one set
  // of entries.
  const auto rest = unmatched(dayIntentions, dayMasses);
  if (!rest.empty()) {
    auto *h = new QLabel(QCoreApplication::translate("IntentionDayView", "Intencje bez mszy"), body);
    h->setObjectName(QLatin1StringView("dayViewUnmatchedHeading"));
    h->setStyleSheet(QStringLiteral("font-weight: 700; margin-top: 8px;"));
    list->addWidget(h);
    for (const auto &i : rest) list->addWidget(card(i, body));
  }
  list->addStretch();
}

// Fills one slot with the cards already chosen by the caller; it does no matching itself. The
// title shows the time as stored, while the object names use it trimmed.
QWidget *IntentionDayView::massSlot(const Mass &mass, const std::vector<Intention> &booked) {
  const auto tokens = SarvelTokens::light();
  auto *slot = new QFrame(this);
  slot->setObjectName(QStringLiteral("massSlot_") + mass.massTime.trimmed());
  // By the name as a value: a time's ":" would read as a state in a #name selector.
  const AppTheme &theme = currentTheme();
  const QColor ink = brandInk();
  slot->setStyleSheet(QStringLiteral("QFrame[objectName=\"%1\"] { background: %2; border-radius: 12px; }")
                          .arg(slot->objectName(), cssColor(theme.isDark() ? theme.scheme.surfaceContainerHighest
                                                                           : withOpacity(tokens.cream, 0.9))));
  auto *v = new QVBoxLayout(slot);
  v->setSpacing(6);
  auto *head = new QHBoxLayout();
  auto *title = new QLabel(QCoreApplication::translate("IntentionDayView", "Msza o %1").arg(mass.massTime), slot);
  title->setObjectName(QLatin1StringView("massSlotTitle"));
  title->setStyleSheet(QStringLiteral("font-weight: 700; color: %1;").arg(cssColor(ink)));
  head->addWidget(title, 1);
  auto *add = dayViewButton(QStringLiteral("+"), QCoreApplication::translate("IntentionDayView", "Dodaj intencję do tej mszy"),
                            QStringLiteral("massSlotAdd_") + mass.massTime.trimmed(), slot);
  auto addAt = addAt_;
  // The mass reference points into a list that is gone once the constructor returns, so the
  // handler keeps copies of the date and time.
  const QDateTime date = mass.massDate;
  const QString time = mass.massTime;
  QObject::connect(add, &QToolButton::clicked, slot, [addAt, date, time] {
    if (addAt) addAt(date, time);
  });
  head->addWidget(add);
  v->addLayout(head);
  if (booked.empty()) {
    auto *none = new QLabel(QCoreApplication::translate("IntentionDayView", "Brak intencji dla tej mszy."), slot);
    none->setObjectName(QLatin1StringView("massSlotEmpty"));
    none->setStyleSheet(QStringLiteral("font-style: italic; color: %1;").arg(cssColor(withOpacity(ink, 0.7))));
    v->addWidget(none);
  }
  // The slot is passed as the parent because its own layout holds these cards.
  for (const auto &i : booked) v->addWidget(card(i, slot));
  return slot;
}

// Serves both the empty day and the row below the scroll area, which differ only in caption and
// object name. The caller checks that there are times; an empty list would leave just the caption.
QWidget *IntentionDayView::chips(const QString &caption, const QStringList &times, const QString &name) {
  const QColor ink = brandInk();
  auto *box = new QWidget(this);
  box->setObjectName(name);
  auto *v = new QVBoxLayout(box);
  v->setContentsMargins(0, 6, 0, 0);
  auto *label = new QLabel(caption, box);
  label->setWordWrap(true);
  v->addWidget(label);
  // Many times wrap to further lines instead of widening the view.
  auto *row = new WrapLayout(6, 6);
  row->setRowsAtStart(true);
  // A chip adds an intention at its hour, as the mass slot's "+" does.
  auto addAt = addAt_;
  const QDateTime day = input_.selectedDay;
  for (const QString &t : times) {
    auto *chip = new QPushButton(t, box);
    chip->setObjectName(QLatin1StringView("timeChip"));
    chip->setProperty("time", t);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setToolTip(QCoreApplication::translate("IntentionDayView", "Dodaj intencję na %1").arg(t));
    chip->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %2; border-radius: 10px; padding: 2px 8px; "
                                       "background: transparent; font-size: 13px; font-weight: 400; } QPushButton:hover { background: %3; }")
                            .arg(cssColor(ink), cssColor(withOpacity(ink, 0.35)), cssColor(withOpacity(ink, 0.10))));
    QObject::connect(chip, &QPushButton::clicked, box, [addAt, day, t] {
      // The callback receives local midnight of the selected day and the hour separately: for 14
      // December at 15:30 and the chip "18:00" it gets 14 December 00:00 and "18:00".
      if (addAt) addAt(QDateTime(day.toLocalTime().date(), QTime(0, 0), Qt::LocalTime), t);
    });
    row->addWidget(chip);
  }
  v->addLayout(row);
  return box;
}

}  // namespace sarvel
