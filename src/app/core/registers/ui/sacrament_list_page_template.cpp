/*
 * Builds the page's fixed parts once and places them again whenever the window crosses the narrow
 * limit or the bulk bar changes. The constructor creates the labels, banner, toolbar, bar row and
 * body panel, then calls arrange(), which puts them into a fresh header block above the panel. The
 * parts outlive each header block because arrange() takes them back as children of the frame
 * before the old block is deleted. The body lives in its own holder, so setBody() swaps it without
 * touching the header.
 */
#include "core/registers/ui/sacrament_list_page_template.h"

#include <QGridLayout>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/widgets/layout/wrap_layout.h"
#include "core/printouts/pdf_progress_indicator.h"
#include "core/theme/app_theme.h"
#include "core/widgets/layout/glass_container.h"
#include "core/widgets/layout/responsive.h"
#include "core/widgets/buttons/undo_redo_bar.h"
#include "core/widgets/feedback/zizovoruz_toast_banner.h"

namespace sarvel {

SacramentListPageTemplate::SacramentListPageTemplate(platform::state::ProviderContainer &container, Sections parts,
                                                     QWidget *parent)
    : QWidget(parent), parts_(std::move(parts)), column_(new QVBoxLayout(this)) {
  setObjectName(QStringLiteral("sacramentListPageTemplate"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, currentTheme().scheme.surface);
  setPalette(pal);
  title_ = new QLabel(parts_.title, this);
  title_->setObjectName(QStringLiteral("pageTitle"));
  subtitle_ = new QLabel(parts_.subtitle, this);
  subtitle_->setObjectName(QStringLiteral("pageSubtitle"));
  // Qt style sheets read eight hex digits as alpha first, so HexArgb carries the 60% opacity as a
  // leading 99 (0.6 x 255 = 153).
  QColor dim = currentTheme().scheme.onSurface;
  dim.setAlphaF(0.6);
  subtitle_->setStyleSheet(QStringLiteral("color:%1;").arg(dim.name(QColor::HexArgb)));
  banner_ = new ZizovoruzToastBanner(this);
  // Every register shows the progress of its printouts above the list.
  if (!parts_.progress) parts_.progress = new PdfProgressIndicator(container, this);
  undoRedo_ = new UndoRedoBar(container, parts_.onUndoRedo, this);
  // Each register's arrows show its own commands.
  undoRedo_->setPage(QStringLiteral("register:") + parts_.title);
  toolbar_ = new QWidget(this);
  toolbar_->setObjectName(QStringLiteral("pageToolbar"));
  barRow_ = new QWidget(this);
  barRow_->setObjectName(QStringLiteral("pageBarRow"));
  barLayout_ = new QHBoxLayout(barRow_);
  barLayout_->setContentsMargins(0, 0, 0, 0);
  bodyHolder_ = new QWidget(this);
  bodyLayout_ = new QVBoxLayout(bodyHolder_);
  bodyLayout_->setContentsMargins(0, 0, 0, 0);
  auto *glass = new GlassContainer(bodyHolder_, 18, 0, 0.5, QMargins(0, 0, 0, 0), QMargins(0, 0, 0, 0), this);
  glass->setObjectName(QStringLiteral("pageBodyPanel"));
  column_->setSpacing(10);
  // Must be set before arrange(), which picks the layout by it. The glass panel is added after
  // that call, so it lands below the header and takes the spare height.
  narrow_ = screenWidth(this) < kNarrowBelow;
  arrange();
  column_->addWidget(glass, 1);
}

void SacramentListPageTemplate::setBody(QWidget *body) {
  // Without this return, handing in the current body again would schedule the very widget being
  // shown for deletion.
  if (body == body_) return;
  if (body_) {
    // Gone at once: the old body must not paint rows the page no longer holds.
    body_->hide();
    bodyLayout_->removeWidget(body_);
    // Deletion waits for the event loop, so a signal handler still running inside the old body can
    // finish.
    body_->deleteLater();
  }
  body_ = body;
  if (body) {
    body->setParent(bodyHolder_);
    bodyLayout_->addWidget(body);
    // Changing the parent hides a visible widget, so it has to be shown again. A null body just
    // leaves the holder empty.
    body->show();
  }
}

void SacramentListPageTemplate::setBulkActionsBar(QWidget *bar) {
  if (bar == bulk_) return;
  if (bulk_) bulk_->deleteLater();
  // Stored before arrange(), which reads it to choose between this bar and the presets. Passing
  // null brings the presets back on a narrow window.
  bulk_ = bar;
  arrange();
}

void SacramentListPageTemplate::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const bool narrow = screenWidth(this) < kNarrowBelow;
  // Only crossing the limit rebuilds the header: going from 599 to 600 does, going from 700 to 650
  // does not.
  if (narrow != narrow_) {
    narrow_ = narrow;
    arrange();
  }
}

// Re-parents the given parts into the layout of the current window class.
void SacramentListPageTemplate::arrange() {
  // Keep every part alive: take them back before the old header block goes.
  for (QWidget *w : {static_cast<QWidget *>(title_), static_cast<QWidget *>(subtitle_), banner_,
                     static_cast<QWidget *>(undoRedo_), toolbar_, barRow_, parts_.progress}) {
    if (w) w->setParent(this);
  }
  if (QWidget *old = findChild<QWidget *>(QStringLiteral("pageHeaderBlock"), Qt::FindDirectChildrenOnly)) {
    column_->removeWidget(old);
    old->deleteLater();
    // The old block stays a child until the event loop deletes it. Clearing its name keeps another
    // arrange() before then from finding it instead of the current block.
    old->setObjectName(QString());
  }
  auto *header = new QWidget(this);
  header->setObjectName(QStringLiteral("pageHeaderBlock"));
  auto *h = new QVBoxLayout(header);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(8);
  const QMarginsF pad = responsivePagePadding(this);
  column_->setContentsMargins(int(pad.left()), int(pad.top()), int(pad.right()), int(pad.bottom()));

  // Toolbar: search, filter, actions, add (always last).
  delete toolbar_->layout();
  // The toolbar's old layout is gone by now, since a widget can hold only one. Deleting a layout
  // leaves its widgets alive as children of the toolbar, so the same controls are collected and
  // laid out again.
  std::vector<QWidget *> tools;
  if (parts_.searchField) tools.push_back(parts_.searchField);
  if (parts_.filterButton) tools.push_back(parts_.filterButton);
  for (QWidget *a : parts_.actions)
    if (a) tools.push_back(a);
  if (parts_.addButton) tools.push_back(parts_.addButton);

  while (QLayoutItem *item = barLayout_->takeAt(0)) delete item;
  // Used by the narrow branch alone, where one bar fits. The wide branch shows the bulk bar and
  // the presets side by side.
  QWidget *bar = bulk_ ? bulk_.data() : parts_.presetsBar;
  if (narrow_) {
    title_->setFont(appFont(20, 700));
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    subtitle_->hide();
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(title_, 1);
    titleRow->addWidget(undoRedo_);
    // The toast lies over the title instead of pushing the toolbar down
    // under the pointer while it shows.
    auto *top = new QGridLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(titleRow, 0, 0);
    top->addWidget(banner_, 0, 0, Qt::AlignTop);
    h->addLayout(top);
    auto *row = new QHBoxLayout(toolbar_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (QWidget *w : tools) {
      if (w == parts_.searchField) {
        // Lifts the cap of kSearchMaxWidth that a former wide layout may have set, so the field
        // can stretch over the free width.
        w->setMaximumWidth(QWIDGETSIZE_MAX);
        row->addWidget(w, 1);
      } else {
        row->addWidget(w);
      }
    }
    h->addWidget(toolbar_);
    if (parts_.presetsBar) parts_.presetsBar->setVisible(!bulk_);
    if (bar) {
      bar->setParent(barRow_);
      bar->show();
      barLayout_->addWidget(bar);
      barRow_->setFixedHeight(bulk_ ? 40 : 38);
    }
    h->addWidget(barRow_);
  } else {
    title_->setFont(appFont(28, 700));
    title_->setAlignment(Qt::AlignCenter);
    subtitle_->setAlignment(Qt::AlignCenter);
    subtitle_->show();
    // The toast lies over the title and subtitle instead of pushing the
    // toolbar down under the pointer while it shows.
    auto *titles = new QVBoxLayout;
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(8);
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    auto *top = new QGridLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(titles, 0, 0);
    top->addWidget(banner_, 0, 0, Qt::AlignTop);
    h->addLayout(top);
    auto *wrap = new WrapLayout(8, 8, toolbar_);
    for (QWidget *w : tools) {
      if (w == parts_.searchField) w->setMaximumWidth(kSearchMaxWidth);
      wrap->addWidget(w);
    }
    h->addWidget(toolbar_);
    barRow_->setFixedHeight(42);
    if (bulk_) {
      bulk_->setParent(barRow_);
      bulk_->show();
      barLayout_->addWidget(bulk_);
    }
    // The two stretches centre the presets between the bulk bar and the undo buttons. Without
    // presets they simply push the buttons to the right edge.
    barLayout_->addStretch(1);
    if (parts_.presetsBar) {
      parts_.presetsBar->setParent(barRow_);
      parts_.presetsBar->show();
      barLayout_->addWidget(parts_.presetsBar);
    }
    barLayout_->addStretch(1);
    undoRedo_->setParent(barRow_);
    undoRedo_->show();
    barLayout_->addWidget(undoRedo_);
    h->addWidget(barRow_);
  }
  if (parts_.progress) h->addWidget(parts_.progress);
  // Index 0 keeps the header above the body panel, which is already in the column on every call
  // but the first.
  column_->insertWidget(0, header);
  // The banner shares a grid cell with the title, so it must be last in the stacking order to
  // cover it.
  banner_->raise();
  arranged_ = true;
  // Parts that were re-parented are hidden by Qt and need showing. The subtitle is left out
  // because the narrow layout hides it on purpose and the wide one has already shown it.
  for (QWidget *w : {static_cast<QWidget *>(title_), banner_, toolbar_, barRow_}) w->show();
}

}  // namespace sarvel
