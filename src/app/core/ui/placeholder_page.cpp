/*
 * Builds a title and a body label in a vertical layout, then recomputes the page margins at each
 * resize. The constructor's margins hold only until the first resize event, which replaces them
 * with responsive ones.
 */
#include "core/ui/placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/theme/app_theme.h"
#include "core/theme/shell_metrics.h"
#include "core/ui/responsive.h"

namespace sarvel {

PlaceholderPage::PlaceholderPage(const QString &pageClass, const QString &routeName, const QString &arguments,
                                 QWidget *parent)
    : QWidget(parent), pageClass_(pageClass), arguments_(arguments) {
  // The class name becomes part of the object name, so a style sheet or a lookup can single out
  // one page, while the role property is shared.
  setObjectName(QStringLiteral("page_") + pageClass);
  setProperty("role", QStringLiteral("page"));
  // A QWidget subclass does not paint a style sheet background without this attribute.
  setAttribute(Qt::WA_StyledBackground, true);
  const SarvelTokens k = tokens();
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(int(k.space24), int(k.space24), int(k.space24), int(k.space24));
  layout->setSpacing(int(k.space8));
  auto *title = new QLabel(routeName.isEmpty() ? pageClass : routeName, this);
  title->setObjectName(QStringLiteral("placeholderTitle"));
  title->setProperty("role", QStringLiteral("pageTitle"));
  layout->addWidget(title);
  auto *body = new QLabel(arguments.isEmpty() ? pageClass : pageClass + QStringLiteral(" — ") + arguments, this);
  body->setObjectName(QStringLiteral("placeholderArguments"));
  body->setProperty("role", QStringLiteral("pageBody"));
  layout->addWidget(body);
  layout->addStretch(1);
}

void PlaceholderPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // On narrow windows the shell's menu button sits at the top left.
  const QMarginsF pad = responsivePagePadding(this);
  // Room for the menu button is its left offset, its icon, its padding on both sides and a gap;
  // wider windows need none.
  const int clear = isMobile(this) ? shell_metrics::kMenuButtonLeft + shell_metrics::kMenuButtonIcon +
                                         2 * shell_metrics::kMenuButtonPad + int(tokens().space12)
                                   : 0;
  const int extra = int(tokens().space8);
  // Relies on the layout installed by the constructor; without one, layout() would be null here.
  layout()->setContentsMargins(int(pad.left()) + clear + extra, int(pad.top()) + extra, int(pad.right()) + extra,
                               int(pad.bottom()) + extra);
}

}  // namespace sarvel
