/*
 * Shows a centred column of badge, title and message that adapts to the room it has. The
 * constructor builds the widgets and sets their colours, while applyLayoutClass() alone decides
 * icon size, fonts, margins and text width. It runs at the end of construction and again on resize
 * and show, so those values follow the page.
 */
#include "core/widgets/pages/parish_placeholder.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/widgets/visuals/icon_badge.h"
#include "core/widgets/visuals/widget_colors.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/widgets/layout/responsive.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace widget_m = widget_metrics;

ParishPlaceholder::ParishPlaceholder(const QString &title, const QString &message, UiIcon icon, QWidget *parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("parishPlaceholder"));
  const AppTheme &t = currentTheme();
  layout_ = new QVBoxLayout(this);
  layout_->setAlignment(Qt::AlignCenter);
  badge_ = new IconBadge(icon, nullptr, widget_m::kBadgeFill, this);
  layout_->addWidget(badge_, 0, Qt::AlignHCenter);
  layout_->addSpacing(int(tokens().space16));
  title_ = new QLabel(title, this);
  title_->setObjectName(QStringLiteral("parishPlaceholderTitle"));
  title_->setAlignment(Qt::AlignCenter);
  title_->setWordWrap(true);
  title_->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(t.scheme.onSurface)));
  layout_->addWidget(title_, 0, Qt::AlignHCenter);
  layout_->addSpacing(int(tokens().space8));
  message_ = new QLabel(message, this);
  message_->setObjectName(QStringLiteral("parishPlaceholderMessage"));
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(widget_colors::muted(t.scheme))));
  layout_->addWidget(message_, 0, Qt::AlignHCenter);
  // Comes last because it uses the badge, both labels and the layout. The width may not be final
  // yet; the resize and show handlers measure again.
  applyLayoutClass();
}

// The parent owns the returned widget; without a parent the caller does.
ParishPlaceholder *ParishPlaceholder::waitingForParish(QWidget *parent) {
  return new ParishPlaceholder(QCoreApplication::translate("ParishPlaceholder", "Oczekiwanie na parafię"),
                               QCoreApplication::translate("ParishPlaceholder", "Trwa ładowanie danych Twojej parafii..."), WidgetIcon::sync, parent);
}

void ParishPlaceholder::applyLayoutClass() {
  const bool narrow = isMobile(this);
  badge_->setIconSize(narrow ? widget_m::kPlaceholderIconNarrow : widget_m::kPlaceholderIcon);
  title_->setFont(appFont(narrow ? widget_m::kPlaceholderTitleNarrow : widget_m::kPlaceholderTitle, 700));
  message_->setFont(appFont(narrow ? widget_m::kPlaceholderMessageNarrow : widget_m::kPlaceholderMessage, 400));
  const int margin = narrow ? widget_m::kPlaceholderMarginNarrow : widget_m::kPlaceholderMargin;
  // Texts wrap at the box's width, or the page's when that is narrower.
  const int maxWidth = narrow ? widget_m::kPlaceholderMessageWidthNarrow : widget_m::kPlaceholderMessageWidth;
  // If the margin were 24 and the limit 400, a page 300 wide would give 252 and one 600 wide 400.
  // A page 30 wide would give -18, which is raised to 1 because a widget's width cannot be
  // negative.
  const int boxWidth = std::max(1, std::min(maxWidth, width() - 2 * margin));
  // Labels added with an alignment get their size hint instead of the full row, so the fixed width
  // is what decides where the lines break.
  title_->setFixedWidth(boxWidth);
  message_->setFixedWidth(boxWidth);
  layout_->setContentsMargins(margin, margin, margin, margin);
}

void ParishPlaceholder::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  applyLayoutClass();
}

void ParishPlaceholder::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // The page may have moved to another parent since it was built, so the narrow or wide choice is
  // made again before it appears.
  applyLayoutClass();
}

}  // namespace sarvel
