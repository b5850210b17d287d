/*
 * Shows the curated newsletter templates in a modal dialog, narrowed by one category and a search
 * text, and hands the chosen one to a callback. The category and the query are the two pieces of
 * state: a chip or a keystroke changes one of them, and the list is then thrown away and built
 * again from filtered(), which combines both. The dialog closes itself through the route it was
 * given. showNewsletterTemplatesDialog() ties the two together, and the caller learns of a choice
 * only through its callback, which is not called when the dialog is closed with the cross.
 */
#include "features/marketing/presentation/widgets/newsletter_templates_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/widgets/buttons/elided_label.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/layout/responsive.h"
#include "core/widgets/visuals/ihs_icon.h"
#include "features/marketing/data/curated_marketing_templates.h"
#include "features/marketing/presentation/widgets/marketing_ui.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace mu = marketing_ui;

namespace {

// Translates the icon names stored in the templates into icons the application has. Several names
// share no word with their icon, for example "format_paint" gives the edit icon. A name not
// listed, or an empty one, gives the document icon, so a new template always has a badge.
UiIcon templateIcon(const QString &name) {
  if (name == QLatin1String("fireplace")) return AppIcon::fireDepartment;
  if (name == QLatin1String("menu_book")) return AppIcon::menuBook;
  if (name == QLatin1String("home_repair_service")) return AppIcon::settings;
  if (name == QLatin1String("solar_power")) return AppIcon::dns;
  if (name == QLatin1String("format_paint")) return WidgetIcon::edit;
  if (name == QLatin1String("music_note")) return AppIcon::assistant;
  if (name == QLatin1String("church")) return AppIcon::church;
  if (name == QLatin1String("festival")) return AppIcon::people;
  if (name == QLatin1String("home")) return AppIcon::home;
  if (name == QLatin1String("card_giftcard")) return AppIcon::creditCard;
  if (name == QLatin1String("handshake")) return AppIcon::familyRestroom;
  if (name == QLatin1String("favorite")) return AppIcon::favoriteBorder;
  if (name == QLatin1String("volunteer_activism")) return AppIcon::volunteerActivism;
  return WidgetIcon::document;
}

// Two icon names are handled before templateIcon() because their emblem is a widget and not a
// pixmap. It sits in a layout inside the label: margins of 8 on both sides of the 44 pixel box
// leave exactly the 28 the emblem asks for.
QWidget *templateBadge(const MarketingTemplate &t) {
  auto *box = new QLabel;
  box->setFixedSize(44, 44);
  box->setAlignment(Qt::AlignCenter);
  box->setStyleSheet(QStringLiteral("background:#EBF0F7;border-radius:10px;"));
  if (t.iconName == QLatin1String("first_communion") || t.iconName == QLatin1String("ihs")) {
    auto *l = new QHBoxLayout(box);
    l->setContentsMargins(8, 8, 8, 8);
    l->addWidget(new IhsIcon(28));
    return box;
  }
  box->setPixmap(templateIcon(t.iconName).pixmap(24, mu::primary(), 2.0));
  return box;
}

// The category stays Polish as the templates name it; the chip shows it in
// the interface language.
QString categoryShown(const QString &category) {
  if (category == QLatin1String("Wszystkie")) return QCoreApplication::translate("NewsletterTemplatesDialog", "Wszystkie");
  if (category == QLatin1String("Biuletyny")) return QCoreApplication::translate("NewsletterTemplatesDialog", "Biuletyny");
  // Names with Polish letters need QStringLiteral: QLatin1String would read each UTF-8 byte as a
  // character of its own, and the comparison would fail.
  if (category == QStringLiteral("Zbiórki Celowe")) return QCoreApplication::translate("NewsletterTemplatesDialog", "Zbiórki Celowe");
  if (category == QLatin1String("Inwestycje")) return QCoreApplication::translate("NewsletterTemplatesDialog", "Inwestycje");
  if (category == QLatin1String("Duszpasterstwo")) return QCoreApplication::translate("NewsletterTemplatesDialog", "Duszpasterstwo");
  if (category == QLatin1String("Caritas i Pomoc")) return QCoreApplication::translate("NewsletterTemplatesDialog", "Caritas i Pomoc");
  if (category == QStringLiteral("Stałe Wsparcie")) return QCoreApplication::translate("NewsletterTemplatesDialog", "Stałe Wsparcie");
  // A category without a translation here is shown under its stored name.
  return category;
}

}  // namespace

// The list is made on the first call and shared afterwards. Its order is the order of the chips.
// The entries are also the values compared with a template's category, so they must match the
// stored Polish names exactly; "Wszystkie" is the exception, which filtered() takes as no
// restriction.
const QStringList &NewsletterTemplatesDialog::categories() {
  static const QStringList list = {QStringLiteral("Wszystkie"),       QStringLiteral("Biuletyny"),
                                   QStringLiteral("Zbiórki Celowe"),  QStringLiteral("Inwestycje"),
                                   QStringLiteral("Duszpasterstwo"),  QStringLiteral("Caritas i Pomoc"),
                                   QStringLiteral("Stałe Wsparcie")};
  return list;
}

// A template must pass both tests: the exact category, and the query in at least one of title,
// description or subject. The query is trimmed and lower-cased, so " Dach " finds "Remont dachu".
// A blank query lets everything through. The body text is not searched, although the cards show a
// part of it. Matches are copied out in the order of the curated list.
std::vector<MarketingTemplate> NewsletterTemplatesDialog::filtered(const QString &category, const QString &query) {
  const QString q = query.trimmed().toLower();
  std::vector<MarketingTemplate> out;
  for (const auto &t : curatedMarketingTemplates()) {
    if (category != QLatin1String("Wszystkie") && t.category != category) continue;
    if (!q.isEmpty() && !t.title.toLower().contains(q) && !t.description.toLower().contains(q) &&
        !t.subject.toLower().contains(q))
      continue;
    out.push_back(t);
  }
  return out;
}

// Puts one space in place of each line break so that the preview flows as a single paragraph. A
// blank line between paragraphs therefore leaves two spaces.
QString NewsletterTemplatesDialog::contentPreview(const QString &content) {
  QString s = content;
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return s;
}

// The cast drops the fraction without rounding, and the digits are not grouped: 12500.75 is shown
// as 12500.
QString NewsletterTemplatesDialog::goalChipText(double goal) {
  return QCoreApplication::translate("NewsletterTemplatesDialog", "Cel: %1 zł").arg(QString::number(static_cast<qlonglong>(goal)));
}

NewsletterTemplatesDialog::NewsletterTemplatesDialog(std::function<void(const MarketingTemplate &)> onSelected,
                                                     ModalRoute *route, QWidget *parent)
    : QFrame(parent), onSelected_(std::move(onSelected)), route_(route) {
  setObjectName(QStringLiteral("newsletterTemplatesDialog"));
  setAttribute(Qt::WA_StyledBackground, true);
  setStyleSheet(QStringLiteral("#newsletterTemplatesDialog{background:#FBFCFE;border:1px solid #DDE3EA;border-radius:22px;}"));
  // Without a parent the route serves as the widget to measure the screen by, so one of the two
  // has to be given.
  const QSizeF screen = screenSize(parent ? parent : route);
  // Keeps 48 pixels of the screen's width free, within limits of 320 and 820: a screen 1000 wide
  // gives 820, one of 600 gives 552, and one of 340 gives 320.
  const int width = static_cast<int>(std::min(820.0, std::max(320.0, screen.width() - 48)));
  setFixedWidth(width);
  // A maximum and not a fixed height, so a short list may leave the dialog lower. A screen 800
  // high allows 688.
  setMaximumHeight(static_cast<int>(std::max(300.0, screen.height() * 0.86)));

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(22, 20, 22, 18);
  root->setSpacing(12);

  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(38));
  auto *titles = new QVBoxLayout;
  auto *titleRow = new QHBoxLayout;
  titleRow->addWidget(mu::text(QCoreApplication::translate("NewsletterTemplatesDialog", "Baza Gotowych Newsletterów"), 15, 800));
  auto *count = mu::text(QCoreApplication::translate("NewsletterTemplatesDialog", "%1 gotowych wzorów").arg(QString::number(curatedMarketingTemplates().size())), 9, 700,
                         mu::primary());
  count->setObjectName(QStringLiteral("templatesCount"));
  // This replaces the sheet that mu::text() set, colour included, which is why the colour is given
  // again. The badges on the cards do the same.
  count->setStyleSheet(QStringLiteral("color:%1;background:#E6EDF6;border-radius:9px;padding:2px 8px;").arg(mu::primary().name()));
  titleRow->addWidget(count);
  titleRow->addStretch();
  titles->addLayout(titleRow);
  auto *subtitle = mu::text(QCoreApplication::translate("NewsletterTemplatesDialog", "Wybierz sprawdzony wzorzec duszpasterski, zbiórkę celową lub biuletyn"), 10, 400, mu::muted());
  subtitle->setWordWrap(true);
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  auto *close = new QPushButton(QStringLiteral("✕"));
  close->setObjectName(QStringLiteral("templatesClose"));
  close->setFixedSize(32, 32);
  close->setCursor(Qt::PointingHandCursor);
  close->setStyleSheet(QStringLiteral("QPushButton{border:none;border-radius:16px;background:#EEF1F5;color:#2D3748;font-size:14px;}"));
  connect(close, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  header->addWidget(close, 0, Qt::AlignTop);
  root->addLayout(header);

  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("templatesSearch"));
  search_->setPlaceholderText(QCoreApplication::translate("NewsletterTemplatesDialog", "Szukaj wzorca (np. ogrzewanie, dach, kolęda)..."));
  search_->setClearButtonEnabled(true);
  search_->addAction(UiIcon(WidgetIcon::search).icon(16, mu::muted()),
                     QLineEdit::LeadingPosition);
  search_->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #D5DCE5;border-radius:12px;padding:8px 10px;background:white;}"));
  connect(search_, &QLineEdit::textChanged, this, [this](const QString &t) {
    // The query is stored before the rebuild because rebuildList() reads the member; the chips do
    // not depend on it and stay.
    searchQuery_ = t;
    rebuildList();
  });
  root->addWidget(search_);

  auto *chipsHost = new QWidget;
  chips_ = new QHBoxLayout(chipsHost);
  chips_->setContentsMargins(0, 0, 0, 0);
  chips_->setSpacing(8);
  auto *chipsScroll = new QScrollArea;
  chipsScroll->setWidget(chipsHost);
  chipsScroll->setWidgetResizable(true);
  chipsScroll->setFrameShape(QFrame::NoFrame);
  // With a fixed height and no vertical bar, the row can be scrolled only sideways when the chips
  // are wider than the dialog.
  chipsScroll->setFixedHeight(40);
  chipsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  chipsScroll->setStyleSheet(QStringLiteral("background:transparent;"));
  root->addWidget(chipsScroll);

  auto *divider = new QFrame;
  divider->setFrameShape(QFrame::HLine);
  divider->setStyleSheet(QStringLiteral("color:#E2E8F0;"));
  root->addWidget(divider);

  auto *listHost = new QWidget;
  listHost->setStyleSheet(QStringLiteral("background:transparent;"));
  list_ = new QVBoxLayout(listHost);
  list_->setContentsMargins(0, 0, 4, 0);
  list_->setSpacing(10);
  auto *scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("templatesList"));
  scroll->setWidget(listHost);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  root->addWidget(scroll, 1);

  // These come last because they fill chips_ and list_, which must exist by now.
  rebuildChips();
  rebuildList();
}

// The chips are made again as well, since each gets its selected look when it is created. The
// search text is kept, so the new category is filtered by it too.
void NewsletterTemplatesDialog::selectCategory(const QString &category) {
  selectedCategory_ = category;
  rebuildChips();
  rebuildList();
}

void NewsletterTemplatesDialog::rebuildChips() {
  mu::clearLayout(chips_);
  for (const QString &c : categories()) {
    auto *b = mu::chip(categoryShown(c), c == selectedCategory_);
    b->setObjectName(QStringLiteral("templateCategory_") + c);
    // selectCategory() discards all chips, including the one being clicked. The zero timer lets
    // the click finish first, and having the dialog as its context drops the call if the dialog is
    // destroyed before then.
    connect(b, &QPushButton::clicked, this, [this, c] { QTimer::singleShot(0, this, [this, c] { selectCategory(c); }); });
    chips_->addWidget(b);
  }
  // clearLayout() removed the earlier stretch too, so it is added on each rebuild; it keeps the
  // chips together on the left.
  chips_->addStretch();
}

void NewsletterTemplatesDialog::rebuildList() {
  mu::clearLayout(list_);
  const auto shown = filtered(selectedCategory_, searchQuery_);
  // With no match, one notice takes the place of the cards, and the return skips the rest, so this
  // branch adds its own closing stretch.
  if (shown.empty()) {
    auto *empty = new QWidget;
    auto *l = new QVBoxLayout(empty);
    auto *icon = new QLabel;
    icon->setPixmap(UiIcon(WidgetIcon::search).pixmap(40, mu::muted(), 2.0));
    icon->setAlignment(Qt::AlignCenter);
    l->addWidget(icon);
    auto *t = mu::text(QCoreApplication::translate("NewsletterTemplatesDialog", "Nie znaleziono wzorców dla podanych kryteriów"), 11, 600, mu::muted());
    t->setObjectName(QStringLiteral("templatesEmpty"));
    t->setAlignment(Qt::AlignCenter);
    l->addWidget(t);
    list_->addWidget(empty);
    list_->addStretch();
    return;
  }
  for (const MarketingTemplate &t : shown) {
    auto *card = mu::card();
    card->setProperty("templateId", t.id);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    row->addWidget(templateBadge(t), 0, Qt::AlignTop);
    auto *col = new QVBoxLayout;
    col->setSpacing(3);
    auto *first = new QHBoxLayout;
    auto *title = mu::text(t.title, 11.5, 800);
    // An explicit minimum overrides the one QLabel works out from its text, so a long title can be
    // squeezed instead of forcing the card wider than the list. The subject and the preview below
    // have it for the same reason.
    title->setMinimumWidth(60);
    first->addWidget(title, 1);
    auto *badge = mu::text(t.badge, 8.5, 700, mu::primary());
    badge->setStyleSheet(QStringLiteral("color:%1;background:#EDF2F7;border-radius:8px;padding:1px 7px;").arg(mu::primary().name()));
    first->addWidget(badge);
    // The goal is optional, and it may be dereferenced only inside this check; a template without
    // one has no goal badge.
    if (t.goalAmount) {
      auto *goal = mu::text(goalChipText(*t.goalAmount), 8.5, 700, mu::violet());
      goal->setObjectName(QStringLiteral("templateGoal"));
      goal->setStyleSheet(QStringLiteral("color:%1;background:#F3EEFF;border-radius:8px;padding:1px 7px;").arg(mu::violet().name()));
      first->addWidget(goal);
    }
    col->addLayout(first);
    auto *subject = mu::text(t.subject, 9.5, 600, QColor(0x2D, 0x37, 0x48));
    subject->setMinimumWidth(60);
    col->addWidget(subject);
    // Two lines, the second ending in an ellipsis, instead of a third line cut across.
    auto *content = new ElidedLabel(contentPreview(t.content), 2);
    QFont previewFont = content->font();
    previewFont.setPointSizeF(9);
    content->setFont(previewFont);
    content->setTextColour(mu::muted());
    content->setMinimumWidth(60);
    col->addWidget(content);
    row->addLayout(col, 1);
    auto *choose = new LiquidHoverExpandButton(
        WidgetIcon::check, QCoreApplication::translate("NewsletterTemplatesDialog", "Wybierz szablon"),
        [this, t] {
          // The callback and the route are taken from the members before pop(), so neither is read
          // from the dialog once closing has begun. The choice is passed on after the dialog was
          // told to close, so whatever the callback opens does not start beneath it. Without a
          // route the choice is still delivered.
          auto onSelected = onSelected_;
          QPointer<ModalRoute> route = route_;
          if (route) route->pop();
          if (onSelected) onSelected(t);
        },
        LiquidHoverExpandButton::Options{.isPrimary = true});
    choose->setObjectName(QStringLiteral("chooseTemplate_") + t.id);
    row->addWidget(choose, 0, Qt::AlignVCenter);
    list_->addWidget(card);
  }
  // Takes up the height that a short list leaves over, so the cards stay at the top at their
  // natural size.
  list_->addStretch();
}

void showNewsletterTemplatesDialog(QWidget *context, std::function<void(const MarketingTemplate &)> onSelected) {
  ModalRoute::Style style;
  style.barrier = QColor(0, 0, 0, 115);
  style.blur = true;
  style.blurRadius = 8;
  style.name = QStringLiteral("newsletterTemplates");
  // The route is made before the dialog because the dialog needs it to close itself, and the
  // dialog is set before open(). The context serves both as the dialog's parent, by which it
  // measures the screen, and as the widget the route opens over.
  auto *route = new ModalRoute(style);
  route->setDialog(new NewsletterTemplatesDialog(std::move(onSelected), route, context));
  route->open(context);
}

}  // namespace sarvel
