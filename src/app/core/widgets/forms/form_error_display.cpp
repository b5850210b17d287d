/*
 * Shows one error out of the shared form error state and takes no room when there is none. The
 * constructor builds one of two layouts, chosen by whether a field key is given, and points
 * errorText_ at the label and errorBox_ at the widget to hide. From then on refresh works the same
 * way for both: it reads the state through ref_, sets the text and shows or hides the box.
 */
#include "core/widgets/forms/form_error_display.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "core/error/form_error_state.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/widgets/visuals/widget_colors.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/widgets/binding/widget_watch.h"
#include "platform/state/widget_ref.h"

namespace sarvel {
namespace widget_m = widget_metrics;

FormErrorDisplay::FormErrorDisplay(std::optional<QString> fieldKey, QWidget *child, QWidget *parent)
    : QWidget(parent), fieldKey_(std::move(fieldKey)) {
  setObjectName(fieldKey_ ? *fieldKey_ + QStringLiteral("ErrorDisplay") : QStringLiteral("formErrorDisplay"));
  const ColorScheme &s = currentTheme().scheme;
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  if (fieldKey_) {
    if (child) column->addWidget(child);
    errorText_ = new QLabel(this);
    errorText_->setObjectName(*fieldKey_ + QStringLiteral("Error"));
    errorText_->setWordWrap(true);
    errorText_->setFont(appFont(widget_m::kFieldErrorText, 400));
    errorText_->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(s.error)));
    errorText_->setContentsMargins(0, widget_m::kFieldErrorGap, 0, 0);
    column->addWidget(errorText_);
    // The label is its own box here: hiding it also removes the gap, which is a margin inside the
    // label.
    errorBox_ = errorText_;
  } else {
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("formGeneralErrorBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    // The rule names the box by its object name so that the border is not drawn around the icon
    // and text inside it as well.
    box->setStyleSheet(QStringLiteral("QWidget#formGeneralErrorBox { background: %1; border: 1px solid %2; border-radius: %3px; }")
                           .arg(cssColor(widget_colors::errorContainer(s)), cssColor(s.error))
                           .arg(widget_m::kFormBoxRadius));
    auto *row = new QHBoxLayout(box);
    const int pad = int(tokens().space12);
    row->setContentsMargins(pad, pad, pad, pad);
    auto *icon = new QLabel(box);
    icon->setPixmap(UiIcon(WidgetIcon::errorOutline).pixmap(20, s.error, devicePixelRatioF()));
    row->addWidget(icon, 0, Qt::AlignTop);
    errorText_ = new QLabel(box);
    errorText_->setObjectName(QStringLiteral("formGeneralError"));
    errorText_->setWordWrap(true);
    errorText_->setFont(appFont(widget_m::kFormMessageText, 400));
    errorText_->setStyleSheet(QStringLiteral("color: %1; border: none; background: transparent;").arg(cssColor(s.error)));
    row->addWidget(errorText_, 1);
    // The gap below the box belongs to this wrapper, and errorBox_ points at the wrapper, so
    // hiding it removes box and gap together and the child moves up to the top.
    auto *wrap = new QWidget(this);
    auto *wrapColumn = new QVBoxLayout(wrap);
    wrapColumn->setContentsMargins(0, 0, 0, widget_m::kFormBoxGap);
    wrapColumn->addWidget(box);
    column->addWidget(wrap);
    errorBox_ = wrap;
    if (child) column->addWidget(child);
  }
  // Made last, because refresh uses errorText_ and errorBox_, which must exist before it can be
  // called. The direct call after it sets the first state.
  ref_ = globalWidgetRef(this, [this] { refresh(); });
  refresh();
}

FormErrorDisplay::~FormErrorDisplay() = default;

// Asks isHidden rather than isVisible, so the answer is right even while the window around the
// display is not on screen.
QString FormErrorDisplay::shownError() const { return errorBox_->isHidden() ? QString() : errorText_->text(); }

// A null ref_ counts as no error. An error that is present but empty hides the box just like a
// missing one, so no blank line or empty frame appears.
void FormErrorDisplay::refresh() {
  std::optional<QString> error;
  if (ref_) {
    const FormErrorState state = ref_->watch(formErrorProvider);
    error = fieldKey_ ? state.getFieldError(*fieldKey_) : state.generalError;
  }
  errorText_->setText(error.value_or(QString()));
  errorBox_->setHidden(!error || error->isEmpty());
}

}  // namespace sarvel
