#include "core/ui/placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/theme/app_theme.h"

namespace sarvel {

PlaceholderPage::PlaceholderPage(const QString &pageClass, const QString &routeName, const QString &arguments,
                                 QWidget *parent)
    : QWidget(parent), pageClass_(pageClass), arguments_(arguments) {
  setObjectName(QStringLiteral("page_") + pageClass);
  setProperty("role", QStringLiteral("page"));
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

}  // namespace sarvel
