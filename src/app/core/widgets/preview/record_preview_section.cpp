/*
 * Builds the parts of a record's preview: a titled section with its grid of fields, the single
 * field, the notes box and the badge pill. The constructors do most of the work, reading colours
 * and spacing from the current theme and tokens while they lay out their children. Later changes
 * come from events: a resize can move a section's fields between one column and two, a click on a
 * copyable field fills the clipboard and raises a toast, and pointer events drive the pill's tint,
 * tooltip and tap. A busy pill holds a spinner that repaints itself from a ticker.
 */
#include "core/widgets/preview/record_preview_section.h"
#include "l10n/generated/app_localizations.h"

#include <QClipboard>
#include <QEnterEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QVBoxLayout>

#include "core/widgets/visuals/paint_helpers.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/theme/toolkit_metrics.h"
#include "core/widgets/buttons/elided_label.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"
#include "core/widgets/visuals/ui_icon.h"
#include <QCoreApplication>

namespace sarvel {

namespace toolkit_m = toolkit_metrics;

QColor recordPreviewAccent() { return currentTheme().isDark() ? toolkit_m::kParchmentGold : toolkit_m::kParchmentNavy; }

namespace {

QColor mutedText() { return withOpacity(currentTheme().scheme.onSurface, 0.55); }

// A null icon still yields a label of the fixed size, so the text beside it keeps its position.
QLabel *uiIconLabel(const UiIcon &icon, int size, const QColor &colour, QWidget *parent) {
  auto *l = new QLabel(parent);
  l->setFixedSize(size, size);
  if (!icon.isNull()) {
    l->setPixmap(icon.pixmap(size, colour, 2.0));
    l->setScaledContents(true);
  }
  l->setStyleSheet(QStringLiteral("background:transparent;"));
  return l;
}

// A small spinning arc in a colour.
class Spinner : public QWidget {
 public:
  Spinner(int size, const QColor &colour, QWidget *parent) : QWidget(parent), colour_(colour) {
    setFixedSize(size, size);
    QPointer<Spinner> self(this);
    // The tick only asks for a repaint; the angle is worked out in paintEvent. The QPointer turns
    // null with the spinner, so a late tick does nothing.
    ticker_.start([self](qint64) {
      if (self) self->update();
    });
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    const qint64 turn = widget_metrics::kSpinnerTurnMs;
    // The phase is the time into the current turn divided by the turn's length, so a quarter of
    // the way round gives 0.25. It comes from the clock and not from counted ticks: a missed tick
    // costs smoothness, not speed.
    paintSpinner(p, QRectF(rect()), colour_, 1.6, double(platform::system::timeSource().monotonicMs() % turn) / turn);
  }

 private:
  QColor colour_;
  Ticker ticker_;
};

}  // namespace

RecordPreviewField::RecordPreviewField(const QString &label, std::optional<QString> value, UiIcon icon, bool copyable,
                                       bool highlighted, QWidget *parent)
    : QFrame(parent) {
  setObjectName(QStringLiteral("recordPreviewField"));
  const SarvelTokens k = tokens();
  const QString trimmed = value ? value->trimmed() : QString();
  // Blank counts as absent: a value of three spaces trims to nothing, shows the dash and is not
  // tappable even when copyable is set.
  empty_ = trimmed.isEmpty();
  shown_ = empty_ ? QStringLiteral("—") : trimmed;
  tappable_ = copyable && !empty_;
  auto *col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(int(k.space4));
  auto *labelRow = new QHBoxLayout;
  labelRow->setSpacing(int(k.space4));
  labelRow->addWidget(uiIconLabel(icon, toolkit_m::kFieldIcon, mutedText(), this));
  auto *labelText = new ElidedLabel(label, 1, this);
  labelText->setObjectName(QStringLiteral("recordFieldLabel"));
  labelText->setFont(appFont(k.fontSmall, 500));
  labelText->setTextColour(mutedText());
  labelRow->addWidget(labelText, 1);
  col->addLayout(labelRow);
  auto *valueRow = new QHBoxLayout;
  valueRow->setSpacing(int(k.space4));
  // Emptiness is tested before highlighting, here and for the weight, so a highlighted field
  // without a value stays muted at 400 instead of taking the accent at 700.
  const QColor valueColour = empty_ ? mutedText() : highlighted ? recordPreviewAccent() : currentTheme().scheme.onSurface;
  const int weight = empty_ ? 400 : highlighted ? 700 : 600;
  QLabel *v = textLabel(shown_, k.fontBody, weight, valueColour, this);
  v->setObjectName(QStringLiteral("recordFieldValue"));
  v->setProperty("weight", weight);
  valueRow->addWidget(v);
  if (tappable_) {
    QLabel *copy = iconLabel(WidgetIcon::copy, toolkit_m::kFieldIcon, mutedText(), this);
    copy->setObjectName(QStringLiteral("recordFieldCopy"));
    valueRow->addWidget(copy, 0, Qt::AlignVCenter);
    setCursor(Qt::PointingHandCursor);
  }
  valueRow->addStretch();
  col->addLayout(valueRow);
}

void RecordPreviewField::mouseReleaseEvent(QMouseEvent *event) {
  QFrame::mouseReleaseEvent(event);
  if (!tappable_) return;
  // What is copied is the trimmed text: " AB 12 " reaches the clipboard as "AB 12". The dash
  // cannot, because tappable_ is false for an empty field.
  QGuiApplication::clipboard()->setText(shown_);
  SarvelToast::success(this, QCoreApplication::translate("RecordPreviewSection", "Skopiowano: %1").arg(shown_), toolkit_m::kCopiedToastMs);
}

RecordPreviewNotes::RecordPreviewNotes(std::optional<QString> notes, const QString &heading, UiIcon icon,
                                       QWidget *parent)
    : QFrame(parent) {
  setObjectName(QStringLiteral("recordPreviewNotes"));
  const SarvelTokens k = tokens();
  auto *col = new QVBoxLayout(this);
  col->setContentsMargins(int(k.space12), int(k.space12), int(k.space12), int(k.space12));
  col->setSpacing(int(k.space8));
  auto *head = new QHBoxLayout;
  head->setSpacing(int(k.space8));
  head->addWidget(uiIconLabel(icon, toolkit_m::kNotesIcon, recordPreviewAccent(), this));
  head->addWidget(textLabel(heading, k.fontSmall, 700, recordPreviewAccent(), this), 1);
  col->addLayout(head);
  const QString trimmed = notes ? notes->trimmed() : QString();
  const bool blank = trimmed.isEmpty();
  // The placeholder goes into the same label as real notes, so shownText() returns it when the
  // notes are blank.
  text_ = textLabel(blank ? QCoreApplication::translate("RecordPreviewSection", "Brak dodatkowych uwag w rejestrze.") : trimmed, k.fontBody, 400,
                    blank ? mutedText() : currentTheme().scheme.onSurface, this);
  text_->setObjectName(QStringLiteral("recordNotesText"));
  if (blank) {
    QFont f = text_->font();
    f.setItalic(true);
    text_->setFont(f);
  }
  col->addWidget(text_);
  // The id selector keeps the border on this frame; a bare declaration would also apply to the
  // labels inside it.
  setStyleSheet(QStringLiteral("#recordPreviewNotes{border:1px solid %1;border-radius:%2px;}")
                    .arg(cssColor(withOpacity(toolkit_m::kParchmentGold, 0.45)))
                    .arg(int(k.radiusMd)));
}

QString RecordPreviewNotes::shownText() const { return text_->text(); }

RecordBadgePill::RecordBadgePill(Params params, QWidget *parent) : QFrame(parent), params_(std::move(params)) {
  setObjectName(QStringLiteral("recordBadgePill"));
  setAttribute(Qt::WA_Hover);
  const SarvelTokens k = tokens();
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(int(k.space8), int(k.space4), int(k.space8), int(k.space4));
  row->setSpacing(int(k.space4));
  // busy settles the pill's make-up here, once: the spinner takes the icon's place and the sync
  // symbol is left out. params_ does not change afterwards, so another state needs a new pill.
  if (params_.busy) {
    spinner_ = new Spinner(toolkit_m::kBadgeSpinner, params_.colour, this);
    spinner_->setObjectName(QStringLiteral("recordBadgeSpinner"));
    row->addWidget(spinner_);
  } else {
    row->addWidget(uiIconLabel(params_.icon, toolkit_m::kBadgeIcon, params_.colour, this));
  }
  QLabel *label = textLabel(params_.label, k.fontSmall - 1, 700, params_.colour, this);
  label->setWordWrap(false);
  row->addWidget(label);
  if (params_.onTap && !params_.busy) {
    syncSymbol_ = iconLabel(WidgetIcon::sync, toolkit_m::kBadgeIcon - 2, params_.colour, this);
    syncSymbol_->setObjectName(QStringLiteral("recordBadgeSync"));
    row->addWidget(syncSymbol_);
  }
  if (params_.onTap) setCursor(params_.busy ? Qt::WaitCursor : Qt::PointingHandCursor);
}

void RecordBadgePill::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  double tint = 0.12;
  // Only a pill that would react to a tap changes its tint: 0.12 at rest, 0.18 under the pointer
  // and 0.24 while pressed, pressed taking precedence over hovered.
  if (params_.onTap && !params_.busy) tint += pressed_ ? 0.12 : hovered_ ? 0.06 : 0.0;
  p.setPen(QPen(withOpacity(params_.colour, 0.6), 1));
  p.setBrush(withOpacity(params_.colour, tint));
  // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside the
  // widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), toolkit_m::kBadgeRadius, toolkit_m::kBadgeRadius);
}

void RecordBadgePill::enterEvent(QEnterEvent *event) {
  QFrame::enterEvent(event);
  hovered_ = true;
  update();
  if (!params_.tooltip || params_.tooltip->isEmpty()) return;
  QPointer<RecordBadgePill> self(this);
  // The callback checks both that the pill still exists and that the pointer is still over it,
  // since either may have changed during the delay. The tooltip text was found present before the
  // timer started.
  tooltipTimer_.startSingleShot(toolkit_m::kBadgeTooltipMs, [self] {
    if (!self || !self->hovered_) return;
    self->tooltipShown_ = true;
    QToolTip::showText(self->mapToGlobal(QPoint(0, self->height())), *self->params_.tooltip, self);
  });
}

void RecordBadgePill::leaveEvent(QEvent *event) {
  QFrame::leaveEvent(event);
  hovered_ = pressed_ = false;
  tooltipTimer_.stop();
  // QToolTip shows one tooltip for the whole application, so it is hidden only when this pill put
  // it up.
  if (tooltipShown_) QToolTip::hideText();
  tooltipShown_ = false;
  update();
}

void RecordBadgePill::mousePressEvent(QMouseEvent *event) {
  QFrame::mousePressEvent(event);
  pressed_ = true;
  update();
}

void RecordBadgePill::mouseReleaseEvent(QMouseEvent *event) {
  QFrame::mouseReleaseEvent(event);
  // Reset before the action runs, so a dialog opened by onTap does not leave the pill looking
  // pressed behind it.
  pressed_ = false;
  update();
  if (params_.onTap && !params_.busy) params_.onTap();
}

RecordPreviewSection::RecordPreviewSection(const QString &title, UiIcon icon, const QColor &accent,
                                           std::vector<QWidget *> fields, int columns, QWidget *parent)
    : QFrame(parent), fields_(std::move(fields)), columns_(columns) {
  setObjectName(QStringLiteral("recordPreviewSection"));
  const SarvelTokens k = tokens();
  auto *col = new QVBoxLayout(this);
  col->setContentsMargins(int(k.space16), int(k.space12), int(k.space16), int(k.space16));
  col->setSpacing(int(k.space12));
  auto *head = new QHBoxLayout;
  head->setSpacing(int(k.space8));
  QLabel *tile = uiIconLabel(icon, toolkit_m::kSectionIcon, accent, this);
  tile->setFixedSize(toolkit_m::kSectionIcon + 12, toolkit_m::kSectionIcon + 12);
  // The tile is 12 larger than its icon, which leaves 6 on each side. Scaling has to be off, or
  // the icon would be stretched over the whole tile.
  tile->setScaledContents(false);
  tile->setAlignment(Qt::AlignCenter);
  if (!icon.isNull()) tile->setPixmap(icon.pixmap(toolkit_m::kSectionIcon, accent, devicePixelRatioF()));
  tile->setStyleSheet(QStringLiteral("background:%1;border-radius:%2px;")
                          .arg(cssColor(withOpacity(accent, toolkit_m::kStatusTint)))
                          .arg(int(k.radiusSm)));
  head->addWidget(tile);
  QLabel *t = textLabel(title, k.fontBodyLarge, 700, currentTheme().scheme.onSurface, this);
  t->setObjectName(QStringLiteral("recordSectionTitle"));
  head->addWidget(t, 1);
  col->addLayout(head);
  auto *divider = new QFrame(this);
  divider->setFixedHeight(1);
  divider->setStyleSheet(QStringLiteral("background:%1;").arg(cssColor(withOpacity(toolkit_m::kParchmentGold, 0.5))));
  col->addWidget(divider);
  grid_ = new QWidget(this);
  grid_->setObjectName(QStringLiteral("recordSectionFields"));
  col->addWidget(grid_);
  // grid_ becomes the parent, and so the owner, of the fields; fields_ only keeps their order for
  // arrange().
  for (QWidget *f : fields_) f->setParent(grid_);
  gridLayout_ = new QGridLayout(grid_);
  gridLayout_->setContentsMargins(0, 0, 0, 0);
  setStyleSheet(QStringLiteral("#recordPreviewSection{border:1px solid %1;border-radius:%2px;}")
                    .arg(cssColor(withOpacity(toolkit_m::kParchmentGold, 0.45)))
                    .arg(int(k.radiusMd)));
  // The first layout goes by columns_ alone; resizeEvent() corrects it once there is a real width
  // to measure.
  arrange(columns_ != 1);
}

void RecordPreviewSection::arrange(bool twoColumns) {
  // Resizes call this repeatedly, so an unchanged mode returns at once. arranged_ lets the first
  // call through: twoColumns_ starts false, and a one-column section would otherwise return here
  // with its fields never placed.
  if (arranged_ && twoColumns == twoColumns_) return;
  arranged_ = true;
  twoColumns_ = twoColumns;
  // removeWidget takes a field out of the layout without deleting it; it stays a child of grid_
  // and is placed again below.
  for (QWidget *f : fields_) gridLayout_->removeWidget(f);
  gridLayout_->setColumnStretch(0, 1);
  gridLayout_->setColumnStretch(1, twoColumns ? 1 : 0);
  gridLayout_->setHorizontalSpacing(toolkit_m::kPairGap);
  gridLayout_->setVerticalSpacing(twoColumns ? toolkit_m::kPairRowGap : toolkit_m::kFieldGap);
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Two columns fill row by row: of five fields, index 3 goes to row 1, column 1 and index 4 to
    // row 2, column 0. Stacked fields span both columns, so the gap between the columns does not
    // narrow them.
    if (twoColumns) gridLayout_->addWidget(fields_[i], int(i / 2), int(i % 2), Qt::AlignTop);
    else gridLayout_->addWidget(fields_[i], int(i), 0, 1, 2, Qt::AlignTop);
  }
}

int RecordPreviewSection::rowCount() const {
  const int n = int(fields_.size());
  // Rounds up in two columns: five fields give (5 + 1) / 2 = 3 rows, four give 2 and none gives 0.
  return twoColumns_ ? (n + 1) / 2 : n;
}

bool RecordPreviewSection::lastRowHasEmptyCell() const { return twoColumns_ && fields_.size() % 2 == 1; }

void RecordPreviewSection::resizeEvent(QResizeEvent *event) {
  QFrame::resizeEvent(event);
  const int available = grid_->width();
  // A section built with one column stays stacked at any width; others switch at the threshold,
  // measured on the grid and so without the section's margins.
  arrange(columns_ != 1 && available >= toolkit_m::kSectionTwoColumnsFrom);
}

}  // namespace sarvel
