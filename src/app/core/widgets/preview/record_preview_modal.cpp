/*
 * Shows a record in a modal made of a head, a scrolling body and a foot with buttons. Opening
 * measures the window once, decides between the narrow and the wide form, and builds the modal
 * inside a route; the close buttons work by popping that route. The caller hands over ready-made
 * widgets for badges, sections and extra actions, and the constructor places them or disposes of
 * them. The head and foot colours are not set on those widgets but painted behind them, from their
 * geometry. Awaiting the modal means waiting for its route to be answered.
 */
#include "core/widgets/preview/record_preview_modal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/layout/wrap_layout.h"
#include "core/theme/app_theme.h"
#include "core/theme/toolkit_metrics.h"
#include "core/widgets/layout/responsive.h"
#include "core/composition/shell_hooks.h"
#include "core/widgets/buttons/elided_label.h"
#include "core/widgets/preview/record_preview_section.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace toolkit_m = toolkit_metrics;

namespace {

// The head colour also serves the foot; both colours follow the theme that is current when they
// are asked for.
QColor headColour() { return currentTheme().isDark() ? toolkit_m::kParchmentDeepNavy : toolkit_m::kParchmentCream; }
QColor bodyColour() { return currentTheme().isDark() ? toolkit_m::kParchmentDarkBody : toolkit_m::kParchmentBody; }

// Pins a widget to the left of a row of its own width.
QWidget *leftAligned(QLayout *layout, QWidget *parent) {
  // The inner widget keeps its preferred width and the stretch beside it takes the rest. Setting
  // the layout on the inner widget also makes it the parent of the widgets the layout already
  // holds, which is how the badges get their owner.
  auto *holder = new QWidget(parent);
  auto *row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  auto *inner = new QWidget(holder);
  inner->setLayout(layout);
  row->addWidget(inner);
  row->addStretch();
  return holder;
}

}  // namespace

QString RecordPreviewModal::defaultTitle() {
  return QCoreApplication::translate("RecordPreviewModal", "Podgląd wpisu");
}

// Each side is the smaller of a cap and the window less its margins, and never below zero. If the
// side margin were 16, a window 20 wide would give 20 - 32 = -12, which becomes 0. The narrow
// width cap is a share of the window, the wide one a fixed number.
QSize RecordPreviewModal::maxSizeFor(QSize window) {
  const bool narrow = isMobile(window.width());
  const int side = narrow ? toolkit_m::kPreviewMarginNarrow : toolkit_m::kPreviewMargin;
  const int widthCap = narrow ? int(window.width() * toolkit_m::kPreviewNarrowWidthShare) : toolkit_m::kPreviewMaxWidth;
  const int width = std::min(widthCap, window.width() - 2 * side);
  const int height = std::min(int(window.height() * toolkit_m::kPreviewHeightShare), window.height() - 2 * toolkit_m::kPreviewMargin);
  return {std::max(0, width), std::max(0, height)};
}

// The parameters are taken by value and end with the constructor, so what a button needs later is
// copied into its handler. An empty title is replaced by the default one for display.
RecordPreviewModal::RecordPreviewModal(Params p, bool narrow, ModalRoute *route, QWidget *parent)
    : QFrame(parent), narrow_(narrow), title_(p.title.isEmpty() ? defaultTitle() : p.title) {
  setObjectName(QStringLiteral("recordPreviewModal"));
  const SarvelTokens k = tokens();
  const AppTheme &t = currentTheme();
  // The route is held by a guarded pointer, so a close button does nothing once the route is gone.
  // Each close handler carries its own copy.
  QPointer<ModalRoute> r(route);
  auto close = [r] {
    if (r) r->pop();
  };
  auto *col = new QVBoxLayout(this);
  // One pixel stays free all round for the border that paintEvent draws.
  col->setContentsMargins(1, 1, 1, 1);
  col->setSpacing(0);

  // Head.
  head_ = new QWidget(this);
  head_->setObjectName(QStringLiteral("recordPreviewHead"));
  auto *headCol = new QVBoxLayout(head_);
  // Head, body and foot share this side padding, so their contents line up.
  const int pad = narrow ? int(k.space12) : int(k.space20);
  headCol->setContentsMargins(pad, pad, pad, int(k.space12));
  headCol->setSpacing(int(k.space8));
  auto *headRow = new QHBoxLayout;
  headRow->setSpacing(int(k.space12));
  headRow->addWidget(new SarvelCircleLogo(toolkit_m::kPreviewLogo, std::nullopt, 1.2, head_), 0, Qt::AlignTop);
  auto *tile = new QLabel(head_);
  tile->setObjectName(QStringLiteral("recordPreviewTile"));
  tile->setFixedSize(toolkit_m::kPreviewTile, toolkit_m::kPreviewTile);
  tile->setAlignment(Qt::AlignCenter);
  tile->setStyleSheet(QStringLiteral("background:%1;border-radius:%2px;")
                          .arg(cssColor(withOpacity(p.accent, toolkit_m::kStatusTint)))
                          .arg(int(k.radiusMd)));
  // A leading widget takes precedence over the icon and becomes the tile's child. With neither,
  // the tile stays an empty tinted square.
  if (p.leading) {
    auto *tileLayout = new QHBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    p.leading->setParent(tile);
    tileLayout->addWidget(p.leading, 0, Qt::AlignCenter);
  } else if (!p.icon.isNull()) {
    const int size = narrow ? toolkit_m::kPreviewIconNarrow : toolkit_m::kPreviewIcon;
    tile->setPixmap(p.icon.pixmap(size, p.accent, devicePixelRatioF()));
  }
  headRow->addWidget(tile, 0, Qt::AlignTop);
  auto *titles = new QVBoxLayout;
  titles->setSpacing(int(k.space2));
  auto *title = new ElidedLabel(title_, 2, head_);
  title->setObjectName(QStringLiteral("recordPreviewTitle"));
  title->setFont(appFont(narrow ? k.fontTitle : k.fontHeadline, 700));
  title->setTextColour(recordPreviewAccent());
  titles->addWidget(title);
  if (!p.subtitle.isEmpty()) {
    auto *sub = new ElidedLabel(p.subtitle, 1, head_);
    sub->setObjectName(QStringLiteral("recordPreviewSubtitle"));
    sub->setFont(appFont(k.fontSmall, 500));
    sub->setTextColour(withOpacity(t.scheme.onSurface, 0.6));
    titles->addWidget(sub);
  }
  // The titles get the spare width, which pushes the close button to the right edge.
  headRow->addLayout(titles, 1);
  // The button has an icon and no text, so the tooltip is what names it.
  QPushButton *x = toolkitButton(QString(), ButtonVariant::text, AppIcon::close, recordPreviewAccent(), head_);
  x->setObjectName(QStringLiteral("recordPreviewCloseIcon"));
  x->setToolTip(QCoreApplication::translate("RecordPreviewModal", "Zamknij"));
  connect(x, &QPushButton::clicked, this, close);
  headRow->addWidget(x, 0, Qt::AlignTop);
  headCol->addLayout(headRow);
  if (!p.badges.empty()) {
    auto *badges = new WrapLayout(toolkit_m::kPreviewBadgeGap, toolkit_m::kPreviewBadgeRowGap);
    for (QWidget *b : p.badges) badges->addWidget(b);
    QWidget *row = leftAligned(badges, head_);
    row->setObjectName(QStringLiteral("recordPreviewBadges"));
    headCol->addWidget(row);
  }
  col->addWidget(head_);

  // Body.
  auto *scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("recordPreviewScroll"));
  // The body follows the width of the viewport, so with the horizontal bar off only the height
  // scrolls.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto *body = new QWidget;
  body->setObjectName(QStringLiteral("recordPreviewBody"));
  // The selector limits the background to the body itself; a bare rule would also reach the
  // sections inside it.
  body->setStyleSheet(QStringLiteral("#recordPreviewBody{background:%1;}").arg(cssColor(bodyColour())));
  auto *bodyCol = new QVBoxLayout(body);
  bodyCol->setContentsMargins(pad, int(k.space16), pad, int(k.space16));
  bodyCol->setSpacing(toolkit_m::kPreviewSectionGap);
  for (QWidget *s : p.sections) bodyCol->addWidget(s);
  // Keeps a few short sections at the top instead of spreading them over the height.
  bodyCol->addStretch();
  scroll->setWidget(body);
  // The body alone takes the spare height, so head and foot stay in view while the sections
  // scroll.
  col->addWidget(scroll, 1);

  // Foot.
  foot_ = new QWidget(this);
  foot_->setObjectName(QStringLiteral("recordPreviewFoot"));
  auto primary = toolkitButton(p.primaryLabel, ButtonVariant::filled, std::nullopt, std::nullopt, foot_);
  primary->setObjectName(QStringLiteral("recordPreviewPrimary"));
  if (!p.primaryIcon.isNull())
    primary->setIcon(QIcon(p.primaryIcon.pixmap(toolkit_m::kButtonIcon, t.filledButtonForeground, 2.0)));
  // The callback may be empty. The button does not pop the route itself, so whether the preview
  // closes is up to the callback.
  auto onPrimary = p.onPrimary;
  connect(primary, &QPushButton::clicked, this, [onPrimary] {
    if (onPrimary) onPrimary();
  });
  QPushButton *print = nullptr;
  // The button exists only when there is a callback, so its handler can call it untested; the
  // pointer has to be checked for null wherever the button is placed.
  if (p.onPrint) {
    print = toolkitButton(p.printLabel.value_or(QCoreApplication::translate("RecordPreviewModal", "Drukuj")), ButtonVariant::outlined, AppIcon::print,
                          std::nullopt, foot_);
    print->setObjectName(QStringLiteral("recordPreviewPrint"));
    auto onPrint = p.onPrint;
    connect(print, &QPushButton::clicked, this, [onPrint] { onPrint(); });
  }
  // Both forms must deal with the extra actions, which come from the caller: the wide one puts
  // them in its layout, the narrow one deletes them. The order differs too: the primary button is
  // first in the stack but last, at the end, in the row.
  if (narrow) {
    auto *stack = new QVBoxLayout(foot_);
    stack->setContentsMargins(pad, int(k.space12), pad, pad);
    stack->setSpacing(int(k.space8));
    stack->addWidget(primary);
    if (print) stack->addWidget(print);
    QPushButton *closeText = toolkitButton(QCoreApplication::translate("RecordPreviewModal", "Zamknij"), ButtonVariant::text, std::nullopt, std::nullopt, foot_);
    // Both forms use the same object name, so the button is found in either.
    closeText->setObjectName(QStringLiteral("recordPreviewClose"));
    connect(closeText, &QPushButton::clicked, this, close);
    stack->addWidget(closeText);
    // The narrow foot has no room for the extra actions.
    for (QWidget *extra : p.extraActions) extra->deleteLater();
  } else {
    auto *row = new QHBoxLayout(foot_);
    row->setContentsMargins(pad, int(k.space12), pad, int(k.space16));
    row->setSpacing(int(k.space12));
    QPushButton *closeOutlined =
        toolkitButton(QCoreApplication::translate("RecordPreviewModal", "Zamknij"), ButtonVariant::outlined, std::nullopt, std::nullopt, foot_);
    closeOutlined->setObjectName(QStringLiteral("recordPreviewClose"));
    connect(closeOutlined, &QPushButton::clicked, this, close);
    row->addWidget(closeOutlined, 0, Qt::AlignBottom);
    row->addStretch();
    auto *right = new WrapLayout(int(k.space8), int(k.space8));
    // The button needs both a record to look up and a hook to show it. The narrow form does not
    // offer it.
    if (p.history && shellHooks().showRecordHistory) {
      QPushButton *history =
          toolkitButton(QCoreApplication::translate("RecordPreviewModal", "Historia zmian"), ButtonVariant::outlined, std::nullopt, std::nullopt, foot_);
      history->setObjectName(QStringLiteral("recordPreviewHistory"));
      const auto target = *p.history;
      const QString title = p.title;
      connect(history, &QPushButton::clicked, this, [this, target, title, close] {
        // The window is read first, while this widget is still in place. The preview is closed
        // before the history opens, so the two do not lie on top of each other.
        QWidget *opener = window();
        close();
        shellHooks().showRecordHistory(opener, target.first, target.second, title);
      });
      right->addWidget(history);
    }
    for (QWidget *extra : p.extraActions) right->addWidget(extra);
    if (print) right->addWidget(print);
    right->addWidget(primary);
    auto *rightBox = new QWidget(foot_);
    rightBox->setObjectName(QStringLiteral("recordPreviewActions"));
    rightBox->setLayout(right);
    // This box has the only stretch factor in the row, so it gets the spare width; the actions
    // wrap onto further lines when that is too little.
    row->addWidget(rightBox, 1);
  }
  col->addWidget(foot_);
}

// Runs before the children are painted, so these fills lie behind them. The body colour covers
// everything first, then the head and foot strips go over it across the full width, including the
// one pixel margin.
void RecordPreviewModal::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double r = tokens().radiusXl;
  QPainterPath clip;
  // The inset of half a pixel puts the centre of the one pixel border on pixel centres, so its
  // straight edges are sharp.
  clip.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
  p.setClipPath(clip);
  p.fillRect(rect(), bodyColour());
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. A head at y = 1 with
  // height 100 has bottom 100, and the strip covers rows 0 to 100.
  if (head_) p.fillRect(QRect(0, 0, width(), head_->geometry().bottom() + 1), headColour());
  if (foot_) p.fillRect(QRect(0, foot_->geometry().top(), width(), height() - foot_->geometry().top()), headColour());
  // With clipping still on, the outer half of the border would be cut away, since the clip runs
  // along its centre.
  p.setClipping(false);
  p.setPen(QPen(withOpacity(toolkit_m::kParchmentGold, 0.8), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(clip);
}

// Without a context a window of 1024 by 768 is assumed. The narrow test uses the same width as
// maxSizeFor, so the form and the size agree.
ModalRoute *RecordPreviewModal::open(QWidget *context, Params params) {
  QWidget *window = context ? context->window() : nullptr;
  const QSize windowSize = window ? window->size() : QSize(1024, 768);
  const bool narrow = isMobile(windowSize.width());
  // The builder refers to local variables and moves the parameters out, so it has to run during
  // this call and only once.
  return openToolkitDialog(
      context,
      [&](ModalRoute *route) {
        auto *modal = new RecordPreviewModal(std::move(params), narrow, route);
        modal->setMaximumSize(maxSizeFor(windowSize));
        // Minimum and maximum width are equal, so the width is fixed; the height may still shrink
        // below its maximum.
        modal->setMinimumWidth(maxSizeFor(windowSize).width());
        modal->resize(maxSizeFor(windowSize));
        return modal;
      },
      true, QStringLiteral("recordPreview"));
}

// Opens the modal and finishes when its route is answered; the answer itself is dropped. The
// context is used before the first suspension only, so it may go away while the preview is open.
QCoro::Task<> RecordPreviewModal::show(QWidget *context, Params params) {
  ModalRoute *route = open(context, std::move(params));
  auto waiting = routeAnswer<bool>(route);
  co_await waiting;
}

}  // namespace sarvel
