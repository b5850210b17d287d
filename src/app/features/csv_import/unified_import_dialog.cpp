/*
 * Draws the progress card of a CSV import and keeps it in step with the params it is given. The
 * constructor builds the widgets once, most of them with empty texts, and rebuild() fills them; a
 * progress change goes through setParams() to rebuild() and from there to the status icon, the bar
 * and the labels. The phase is derived from the processed and total counts, and shownPhase_ only
 * remembers which one the icon shows. The bar and the icon paint themselves from tweens whose
 * callbacks ask for the repaints and hold a QPointer to their widget.
 */
#include "features/csv_import/unified_import_dialog.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/theme/app_theme.h"
#include "core/theme/toolkit_metrics.h"
#include "features/csv_import/import_dialog_i18n.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"

namespace sarvel {

namespace toolkit_m = toolkit_metrics;
using Phase = ImportProgressView::Phase;

ImportProgressBar::ImportProgressBar(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("importProgressBar"));
  setFixedHeight(toolkit_m::kProgressBarHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  colour_ = currentTheme().scheme.primary;
}

QSize ImportProgressBar::sizeHint() const { return {200, toolkit_m::kProgressBarHeight}; }

// Switches between the sweeping and the filling form. Each has its own state, elapsed_ for the
// sweep and value_ for the fill, and value_ is left untouched while the bar is indeterminate.
void ImportProgressBar::setState(bool indeterminate, double value, const QColor &colour, bool animate) {
  indeterminate_ = indeterminate;
  colour_ = colour;
  if (indeterminate) {
    QPointer<ImportProgressBar> self(this);
    // A ticker that already runs is kept, so repeated calls while reading do not start the sweep
    // anew.
    if (!ticker_.isRunning())
      ticker_.start([self](qint64 ms) {
        if (!self) return;
        self->elapsed_ = ms;
        self->update();
      });
  } else {
    ticker_.stop();
    QPointer<ImportProgressBar> self(this);
    value_.animateTo(value, animate ? toolkit_m::kProgressBarMs : 0, QEasingCurve::OutCubic, [self](double) {
      if (self) self->update();
    });
  }
  // Asked for here as well, because the colour or the form may change without the tween moving.
  update();
}

void ImportProgressBar::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double r = height() / 2.0;
  p.setPen(Qt::NoPen);
  p.setBrush(withOpacity(colour_, toolkit_m::kStatusTint));
  p.drawRoundedRect(rect(), r, r);
  p.setBrush(colour_);
  if (indeterminate_) {
    // A third of the track sweeping across once a second.
    const double w = width() / 3.0;
    // x runs from -w to width(), so the segment enters from beyond the left edge and leaves past
    // the right one. With a width of 300, w is 100: at 250 ms x is 0.25 * 400 - 100 = 0, and at
    // 1000 ms it is back at -100.
    const double x = std::fmod(elapsed_ / 1000.0, 1.0) * (width() + w) - w;
    p.setClipRect(rect());
    p.drawRoundedRect(QRectF(x, 0, w, height()), r, r);
    return;
  }
  const double w = width() * value_.value();
  // A fill narrower than the bar is high is widened to the height, which keeps its ends round: on
  // a bar of 300 by 8, 1% would be 3 wide and is drawn 8 wide. Zero draws nothing.
  if (w > 0) p.drawRoundedRect(QRectF(0, 0, std::max(w, double(height())), height()), r, r);
}

// The phase symbol in its tinted circle; a new phase cross-fades over the old.
class StatusIcon : public QWidget {
 public:
  explicit StatusIcon(QWidget *parent) : QWidget(parent) { setFixedSize(toolkit_m::kStatusCircle, toolkit_m::kStatusCircle); }
  // The look shown so far moves to old_ and the fade restarts at 0, so that paintEvent() blends
  // the two. Without animation, or with no earlier look, the fade jumps to 1 and only the new look
  // is drawn.
  void setIcon(UiIcon icon, const QColor &colour, bool animate) {
    old_ = current_;
    current_ = {icon, colour};
    QPointer<StatusIcon> self(this);
    fade_.jumpTo(animate && old_ ? 0.0 : 1.0);
    fade_.animateTo(1.0, animate ? toolkit_m::kImportFadeMs : 0, QEasingCurve::InOutQuad, [self](double) {
      if (self) self->update();
    });
    update();
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = fade_.value();
    auto draw = [&](const std::optional<std::pair<UiIcon, QColor>> &look, double opacity) {
      if (!look || opacity <= 0) return;
      p.setOpacity(opacity);
      p.setPen(Qt::NoPen);
      p.setBrush(withOpacity(look->second, toolkit_m::kStatusTint));
      p.drawEllipse(rect());
      const double s = toolkit_m::kStatusCircle / 2.0;
      look->first.paint(p, QRectF((width() - s) / 2, (height() - s) / 2, s, s), look->second);
    };
    // At t = 0.25 the old look is painted at 0.75 and the new one at 0.25; at t = 1 the opacity
    // check skips the old one.
    draw(old_, 1.0 - t);
    draw(current_, t);
  }

 private:
  std::optional<std::pair<UiIcon, QColor>> old_, current_;
  Tween fade_{1.0};
};

// The language is taken from QLocale() once, here, so a later change of the default locale does
// not reach an open dialog.
UnifiedImportDialog::UnifiedImportDialog(Params params, QWidget *parent)
    : QFrame(parent), params_(std::move(params)), lang_(ImportDialogI18n::langOf(QLocale())) {
  setObjectName(QStringLiteral("unifiedImportDialog"));
  setMaximumWidth(toolkit_m::kProgressMaxWidth);
  setMinimumWidth(toolkit_m::kProgressMaxWidth);
  const AppTheme &t = currentTheme();
  const SarvelTokens k = tokens();
  auto *card = dialogCard(QStringLiteral("unifiedImportCard"), toolkit_m::kProgressMaxWidth, this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(card);
  auto *col = new QVBoxLayout(card);
  col->setContentsMargins(int(k.space24), int(k.space24), int(k.space24), int(k.space20));
  col->setSpacing(int(k.space12));
  col->addWidget(new SarvelCircleLogo(toolkit_m::kProgressLogo, std::nullopt, 1.2, card), 0, Qt::AlignHCenter);
  status_ = new StatusIcon(card);
  status_->setObjectName(QStringLiteral("importStatusIcon"));
  col->addWidget(status_, 0, Qt::AlignHCenter);
  title_ = textLabel(QString(), k.fontTitle, 700, t.scheme.onSurface, card);
  title_->setObjectName(QStringLiteral("importProgressTitle"));
  title_->setAlignment(Qt::AlignHCenter);
  col->addWidget(title_);
  subtitle_ = textLabel(QString(), k.fontSmall, 500, withOpacity(t.scheme.onSurface, 0.7), card);
  subtitle_->setObjectName(QStringLiteral("importProgressSubtitle"));
  subtitle_->setAlignment(Qt::AlignHCenter);
  col->addWidget(subtitle_);
  bar_ = new ImportProgressBar(card);
  col->addSpacing(int(k.space4));
  col->addWidget(bar_);
  auto *line = new QHBoxLayout;
  percent_ = textLabel(QString(), k.fontSmall, 700, t.scheme.onSurface, card);
  percent_->setObjectName(QStringLiteral("importProgressPercent"));
  percent_->setWordWrap(false);
  counter_ = textLabel(QString(), k.fontSmall, 500, withOpacity(t.scheme.onSurface, 0.7), card);
  counter_->setObjectName(QStringLiteral("importProgressCounter"));
  counter_->setWordWrap(false);
  line->addWidget(percent_);
  line->addStretch();
  line->addWidget(counter_);
  col->addLayout(line);
  notice_ = textLabel(ImportDialogI18n::doNotClose(lang_), k.fontSmall, 400, toolkit_m::kImportMuted, card);
  notice_->setObjectName(QStringLiteral("importDoNotClose"));
  notice_->setAlignment(Qt::AlignHCenter);
  noticeEffect_ = new QGraphicsOpacityEffect(notice_);
  notice_->setGraphicsEffect(noticeEffect_);
  col->addWidget(notice_);
  // Comes last because it writes to the widgets made above; unanimated, so the first state stands
  // at once.
  rebuild(false);
}

void UnifiedImportDialog::setParams(Params params) {
  params_ = std::move(params);
  rebuild(true);
}

// Runs for every progress step. The texts and the bar are set each time, while the icon and the
// notice are touched only when their state has to change.
void UnifiedImportDialog::rebuild(bool animate) {
  const AppTheme &t = currentTheme();
  const Phase phase = this->phase();
  const bool done = phase == Phase::done;
  const bool reading = phase == Phase::reading;
  const QColor primary = t.scheme.primary;
  QPointer<UnifiedImportDialog> self(this);
  // Without this check each step within a phase would start the cross-fade again. On the first
  // call no phase has been shown yet, so the icon appears without a fade.
  if (shownPhase_ != phase) {
    const WidgetIcon icon = done ? WidgetIcon::checkCircle : reading ? WidgetIcon::scanner : WidgetIcon::cloudUpload;
    const QColor colour = done ? toolkit_m::kImportGreen : primary;
    status_->setIcon(icon, colour, animate && shownPhase_.has_value());
    status_->setProperty("icon", int(icon));
    shownPhase_ = phase;
  }
  title_->setText(ImportDialogI18n::importProgressTitle(lang_, params_.registerName));
  // A status message takes precedence over the phase's own text, whatever the phase.
  subtitle_->setText(params_.statusMessage ? *params_.statusMessage
                     : done                ? ImportDialogI18n::finalizing(lang_)
                     : reading             ? ImportDialogI18n::analyzing(lang_)
                                           : ImportDialogI18n::inserting(lang_));
  const QColor colour = done ? toolkit_m::kImportGreen : primary;
  bar_->setState(reading, ImportProgressView::barValue(params_.progress), colour, animate);
  percent_->setText(reading ? QStringLiteral("...")
                            : QString::number(ImportProgressView::percent(params_.progress)) + QLatin1Char('%'));
  percent_->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                              .arg(cssColor(done ? toolkit_m::kImportGreen : t.scheme.onSurface)));
  counter_->setText(reading ? ImportDialogI18n::readingFile(lang_)
                            : ImportDialogI18n::recordCounter(lang_, params_.processed, params_.total));
  const double noticeTarget = done ? 0.0 : 1.0;
  // Compares the target and not the current opacity, so the next progress step does not restart a
  // fade under way. An unanimated call goes through even with an equal target, which lets the
  // first build set the opacity although the tween already starts at 1.
  if (noticeFade_.target() != noticeTarget || !animate)
    noticeFade_.animateTo(noticeTarget, animate ? toolkit_m::kImportFadeMs : 0, QEasingCurve::OutCubic, [self](double v) {
      if (self) self->noticeEffect_->setOpacity(v);
    });
}

}  // namespace sarvel
