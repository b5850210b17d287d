/*
 * Lays out a page as a fixed bar with a back button and a title, above a scroll area that takes
 * the remaining height. The page adds its widgets to the column that body() returns, and the back
 * button pops the current route through the router provider. Object names are built from the
 * caller's prefix, and several style selectors depend on them.
 */
#include "features/security/presentation/widgets/security_page_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/router/app_router.h"
#include "features/auth/presentation/widgets/auth_ui.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

SecurityPageFrame::SecurityPageFrame(platform::state::ProviderContainer &container, const QString &title,
                                     const QString &prefix, QWidget *parent)
    : QWidget(parent) {
  const AppTheme &t = currentTheme();
  // A QWidget subclass needs this attribute, or a paintEvent of its own, to show a style sheet
  // background.
  setAttribute(Qt::WA_StyledBackground);
  // Named before the style sheet is set, because the selector is built from objectName(): the
  // prefix "setup" gives QWidget#setupFrame, which keeps the background off the child widgets.
  setObjectName(prefix + QStringLiteral("Frame"));
  setStyleSheet(QStringLiteral("QWidget#%1 { background: %2; }").arg(objectName(), cssColor(t.scaffoldBackground)));
  auto *col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(0);

  auto *bar = new QWidget(this);
  bar->setObjectName(prefix + QStringLiteral("AppBar"));
  bar->setAttribute(Qt::WA_StyledBackground);
  bar->setStyleSheet(QStringLiteral("QWidget#%1 { background: %2; }").arg(bar->objectName(), cssColor(t.appBarBackground)));
  auto *row = new QHBoxLayout(bar);
  row->setContentsMargins(8, 8, 16, 8);
  auto *back = new QPushButton(bar);
  back->setObjectName(prefix + QStringLiteral("Back"));
  back->setToolTip(QCoreApplication::translate("SecurityPageFrame", "Wstecz"));
  back->setFlat(true);
  back->setCursor(Qt::PointingHandCursor);
  back->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; padding: 8px; }"));
  // The chevron points right; mirrored it reads as "back".
  back->setIcon(QIcon(UiIcon(WidgetIcon::chevronRight).pixmap(22, t.appBarForeground, 2.0).transformed(QTransform().scale(-1, 1))));
  // The click handler holds a plain pointer, so the container has to outlive the frame; the router
  // is read only when the button is clicked.
  platform::state::ProviderContainer *c = &container;
  connect(back, &QPushButton::clicked, this, [c] { c->read(routerProvider)->pop(); });
  row->addWidget(back);
  row->addWidget(makeText(title, t.titleLarge, t.appBarForeground, bar, prefix + QStringLiteral("Title"), 700), 1);
  col->addWidget(bar);

  auto *scroll = new QScrollArea(this);
  scroll->setObjectName(prefix + QStringLiteral("Scroll"));
  // Lets the content follow the viewport's width and grow in height with its layout, so it scrolls
  // as widgets are added.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  auto *content = new QWidget(scroll);
  content->setObjectName(prefix + QStringLiteral("Content"));
  content->setStyleSheet(QStringLiteral("QWidget#%1 { background: transparent; }").arg(content->objectName()));
  // The layout belongs to the content widget, which the scroll area takes over in setWidget();
  // body_ only borrows it and must not be deleted.
  body_ = new QVBoxLayout(content);
  body_->setContentsMargins(20, 20, 20, 24);
  body_->setSpacing(16);
  scroll->setWidget(content);
  col->addWidget(scroll, 1);
}

}  // namespace sarvel
