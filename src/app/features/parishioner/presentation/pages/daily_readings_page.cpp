/*
 * Builds the page with today's liturgy and the prayer book, and holds the back step that the
 * prayer wall page uses too. The constructor reads todayLiturgyProvider once and hands the content
 * to the function that lays out the readings; the prayer book takes its texts from
 * canonicalPrayers(). Both tabs are assembled from the same small helpers for cards, chips and
 * selectable text, and no subscription is held, so the widgets are not rebuilt after construction.
 */
#include "features/parishioner/presentation/pages/daily_readings_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/router/app_router.h"
#include "features/parishioner/domain/services/daily_liturgy_service.h"
#include "platform/router/router.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// Makes the frame that the cards of both tabs share. An emphasised card gets the theme's primary
// colour and a thicker border.
QFrame *readingCard(QWidget *parent, bool emphasised = false) {
  auto *card = new QFrame(parent);
  card->setObjectName(QStringLiteral("readingCard"));
  const QColor border = emphasised ? currentTheme().scheme.primary : withOpacity(currentTheme().scheme.outline, 0.35);
  // The selector limits the style to the card itself. QLabel is a QFrame too, and a style without
  // a selector would give the labels inside the card a border as well. It matches by object name,
  // so the name set above must stay the same as the one in the selector.
  card->setStyleSheet(QStringLiteral("#readingCard { background: %1; border: %2px solid %3; border-radius: 14px; }")
                          .arg(cssColor(currentTheme().cardColor), emphasised ? QStringLiteral("1.5") : QStringLiteral("1"),
                               cssColor(border)));
  return card;
}

// One colour serves twice: in full for the text and at 12 percent opacity for the background, so
// the two match in any theme.
QLabel *chip(const QString &text, QWidget *parent, bool primary) {
  auto *l = new QLabel(text, parent);
  const QColor c = primary ? currentTheme().scheme.primary : currentTheme().scheme.onSurfaceVariant;
  l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 2px 8px; font-weight: 600; }")
                       .arg(cssColor(c), cssColor(withOpacity(c, 0.12))));
  return l;
}

// For the long texts: they wrap to the card's width and can be marked with the mouse for copying.
QLabel *selectable(const QString &text, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setWordWrap(true);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

// Builds one reading: a chip and the reference in a row, with the text below. The name goes into
// the "section" property, because every card has the same object name and could not be told apart
// by that.
QWidget *readingSection(const QString &label, const QString &reference, const QString &text, QWidget *parent,
                        const QString &name, bool emphasised = false) {
  auto *card = readingCard(parent, emphasised);
  card->setProperty("section", name);
  auto *column = new QVBoxLayout(card);
  auto *row = new QHBoxLayout;
  row->addWidget(chip(label, card, emphasised));
  auto *ref = new QLabel(card);
  ref->setText(ref->fontMetrics().elidedText(reference, Qt::ElideRight, 520));
  QFont bold = ref->font();
  bold.setBold(true);
  ref->setFont(bold);
  if (emphasised) ref->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(currentTheme().scheme.primary)));
  // The reference takes the row's spare width, so the chip stays as narrow as its label.
  row->addWidget(ref, 1);
  column->addLayout(row);
  column->addWidget(selectable(text, card));
  return card;
}

// Lays out the day from top to bottom: header, first reading, psalm, second reading if there is
// one, Gospel and saint. The texts are copied into labels, so the content need not outlive the
// call.
QWidget *readingsTab(const DailyLiturgyContent &c, QWidget *parent) {
  auto *scroll = new QScrollArea(parent);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *body = new QWidget(scroll);
  auto *column = new QVBoxLayout(body);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  const QColor primary = currentTheme().scheme.primary;

  auto *header = readingCard(body);
  auto *h = new QVBoxLayout(header);
  // The date is taken after the change to local time. At 23:30 UTC, in a zone two hours ahead, it
  // is already 01:30 on the next day, and that next day is the one to show.
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  // Formatted with the Polish locale whatever the interface's language, so the names of the day
  // and month are Polish.
  h->addWidget(new QLabel(QLocale(QLocale::Polish).toString(today, QStringLiteral("dddd, d MMMM yyyy")), header));
  auto *title = new QLabel(c.dayTitle, header);
  title->setObjectName(QStringLiteral("readingsDayTitle"));
  title->setWordWrap(true);
  title->setStyleSheet(QStringLiteral("color: %1; font-weight: 700; font-size: 18px;").arg(cssColor(primary)));
  h->addWidget(title);
  h->addWidget(new QLabel(QCoreApplication::translate("DailyReadingsPage", "Kolor szat liturgicznych: %1").arg(c.colorName), header));
  column->addWidget(header);

  column->addWidget(readingSection(QCoreApplication::translate("DailyReadingsPage", "Pierwsze czytanie"), c.firstReadingReference, c.firstReadingText,
                                   body, QStringLiteral("first")));
  // Built by hand and not with readingSection(), because the refrain needs its own tinted block
  // between the reference and the text.
  auto *psalm = readingCard(body);
  psalm->setProperty("section", QStringLiteral("psalm"));
  auto *p = new QVBoxLayout(psalm);
  auto *pr = new QHBoxLayout;
  pr->addWidget(chip(QCoreApplication::translate("DailyReadingsPage", "Psalm responsoryjny"), psalm, false));
  pr->addWidget(new QLabel(c.psalmReference, psalm), 1);
  p->addLayout(pr);
  auto *refrain = new QLabel(QCoreApplication::translate("DailyReadingsPage", "Refren: %1").arg(c.psalmRefrain), psalm);
  refrain->setWordWrap(true);
  refrain->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 6px; font-weight: 600;")
                             .arg(cssColor(primary), cssColor(withOpacity(primary, 0.08))));
  p->addWidget(refrain);
  p->addWidget(selectable(c.psalmText, psalm));
  column->addWidget(psalm);
  // Both parts must be present: a day without a second reading, or with only one of the two
  // values, gets no card here. The test also has to come before the two dereferences.
  if (c.secondReadingReference && c.secondReadingText)
    column->addWidget(readingSection(QCoreApplication::translate("DailyReadingsPage", "Drugie czytanie"), *c.secondReadingReference, *c.secondReadingText,
                                     body, QStringLiteral("second")));
  column->addWidget(readingSection(QCoreApplication::translate("DailyReadingsPage", "Ewangelia"), c.gospelReference, c.gospelText, body,
                                   QStringLiteral("gospel"), true));
  auto *saint = readingCard(body);
  saint->setProperty("section", QStringLiteral("saint"));
  auto *s = new QVBoxLayout(saint);
  s->addWidget(new QLabel(QCoreApplication::translate("DailyReadingsPage", "Święty patron dnia"), saint));
  auto *name = new QLabel(c.saintName, saint);
  name->setWordWrap(true);
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  s->addWidget(name);
  s->addWidget(selectable(c.saintDescription, saint));
  column->addWidget(saint);
  // Takes up the height left over, so that the cards stay together at the top when the window is
  // tall.
  column->addStretch(1);
  scroll->setWidget(body);
  return scroll;
}

// Builds one card for each prayer, with a button that shows or hides the body below it. Each card
// opens by itself; opening one does not close another.
QWidget *prayerBookTab(QWidget *parent) {
  auto *scroll = new QScrollArea(parent);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *body = new QWidget(scroll);
  auto *column = new QVBoxLayout(body);
  column->setContentsMargins(16, 16, 16, 16);
  for (const auto &prayer : canonicalPrayers()) {
    auto *card = readingCard(body);
    auto *c = new QVBoxLayout(card);
    auto *toggle = new QToolButton(card);
    toggle->setObjectName(QStringLiteral("prayer_") + prayer.id);
    toggle->setText(QStringLiteral("♡  ") + prayer.title + QStringLiteral("\nKategoria: ") + prayer.category +
                    QStringLiteral(" • ") + prayer.source);
    toggle->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toggle->setAutoRaise(true);
    // Makes the button keep its state, so that each click sends toggled with the new value. It
    // starts unchecked, which agrees with the body hidden below.
    toggle->setCheckable(true);
    c->addWidget(toggle);
    auto *expanded = new QWidget(card);
    auto *e = new QVBoxLayout(expanded);
    auto *intention = new QLabel(QCoreApplication::translate("DailyReadingsPage", "Zalecana intencja: %1").arg(prayer.suggestedIntention), expanded);
    intention->setWordWrap(true);
    intention->setStyleSheet(QStringLiteral("font-style: italic; background: %1; border-radius: 8px; padding: 6px;")
                                 .arg(cssColor(withOpacity(currentTheme().scheme.primary, 0.08))));
    e->addWidget(intention);
    e->addWidget(selectable(prayer.text, expanded));
    // An explicit hide is needed: a child that was not hidden would appear together with the tab.
    expanded->hide();
    c->addWidget(expanded);
    // The checked state goes straight into setVisible: the first click sends true and opens the
    // body, the second sends false and closes it.
    QObject::connect(toggle, &QToolButton::toggled, expanded, &QWidget::setVisible);
    column->addWidget(card);
  }
  column->addStretch(1);
  scroll->setWidget(body);
  return scroll;
}

}  // namespace

// Leaves a portal page. Popping returns to whatever lies beneath; when there is nothing to pop,
// for instance because the page was the first one opened, the user is taken to the root instead.
// Without a router the call does nothing.
void goBackFromPortalPage(ProviderContainer &container) {
  auto router = container.read(routerProvider);
  if (!router) return;
  if (router->canPop()) router->pop();
  else router->go(QStringLiteral("/"));
}

DailyReadingsPage::DailyReadingsPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("dailyReadingsPage"));
  auto *column = new QVBoxLayout(this);
  auto *bar = new QHBoxLayout;
  auto *back = new QToolButton(this);
  back->setObjectName(QStringLiteral("readingsBack"));
  back->setText(QStringLiteral("←"));
  back->setAutoRaise(true);
  // The container is reached through the page, and the connection has the page as its context, so
  // it ends together with it.
  connect(back, &QToolButton::clicked, this, [this] { goBackFromPortalPage(container_); });
  bar->addWidget(back);
  auto *title = new QLabel(QCoreApplication::translate("DailyReadingsPage", "Liturgia i Modlitwa"), this);
  QFont big = title->font();
  big.setBold(true);
  big = scaledFont(big, 1.4);
  title->setFont(big);
  bar->addWidget(title, 1);
  column->addLayout(bar);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("readingsTabs"));
  // The tabs' order is fixed here: the readings have index 0 and the prayer book index 1. The
  // liturgy is read at this point and passed on by reference for the length of the call.
  tabs_->addTab(readingsTab(container_.read(todayLiturgyProvider), tabs_), QCoreApplication::translate("DailyReadingsPage", "Czytania mszalne na dziś"));
  tabs_->addTab(prayerBookTab(tabs_), QCoreApplication::translate("DailyReadingsPage", "Tradycyjny modlitewnik"));
  column->addWidget(tabs_, 1);
}

}  // namespace sarvel
