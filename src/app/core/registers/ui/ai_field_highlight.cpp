/*
 * Marks a field as filled by dictation or by a scan. setLit picks the badge text, shows the badge
 * and starts a fade; the fade's value goes into opacity_, from which paintEvent draws the frame.
 * Which text is used depends on a counter shared by all instances and held up by living ScanFill
 * objects, so a ScanFill has to exist at the moment setLit is called.
 */
#include "core/registers/ui/ai_field_highlight.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "l10n/generated/app_localizations.h"
#include <QtGlobal>

namespace sarvel {

namespace {
const QColor kAiHighlightGreen = QColor(0x10, 0xB9, 0x81);
constexpr int kAiHighlightPad = 4;
// A count instead of a flag lets scan fills nest: when an inner one ends, the outer one still
// applies.
int scanFills = 0;  // the user-interface thread's open scan fills
}  // namespace

AiFieldHighlight::ScanFill::ScanFill() { ++scanFills; }
AiFieldHighlight::ScanFill::~ScanFill() { --scanFills; }

QString AiFieldHighlight::scanBadge() {
  return pickDescribed(QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Uzupełniono ze skanu")));
}

QString AiFieldHighlight::defaultBadge() {
  return pickDescribed(QStringLiteral(
      QT_TRANSLATE_NOOP("DescribedTexts", "Uzupełniono z dyktowania")));
}

AiFieldHighlight::AiFieldHighlight(QWidget *child, const QString &badgeText, QWidget *parent)
    : QWidget(parent), child_(child), badge_(new QLabel(this)), fade_(new QVariantAnimation(this)), badgeText_(badgeText) {
  setObjectName(QStringLiteral("aiFieldHighlight"));
  auto *layout = new QVBoxLayout(this);
  // Child widgets paint over their parent, so this margin keeps the left, right and bottom lines
  // of the frame visible.
  layout->setContentsMargins(kAiHighlightPad, kAiHighlightPad, kAiHighlightPad, kAiHighlightPad);
  layout->addWidget(child_);
  badge_->setObjectName(QStringLiteral("aiFieldBadge"));
  badge_->setText(QStringLiteral("<span>✦ ") + badgeText.toHtmlEscaped() + QStringLiteral("</span>"));
  badge_->setToolTip(badgeText);
  badge_->setAccessibleName(badgeText);
  badge_->setStyleSheet(QStringLiteral("QLabel{background:%1;color:white;border-radius:7px;padding:1px 6px;font-size:10px;}")
                            .arg(kAiHighlightGreen.name()));
  badge_->hide();
  fade_->setDuration(250);
  fade_->setStartValue(0.0);
  fade_->setEndValue(1.0);
  connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
    opacity_ = v.toReal();
    update();
  });
}

void AiFieldHighlight::setLit(bool lit) {
  if (lit) {
    // Filled by the scan or by dictation: the badge says which.
    const QString text = scanFills > 0 ? scanBadge() : badgeText_;
    // The tooltip holds the plain text, while the label's own text is wrapped in markup and
    // escaped, so the tooltip is what can be compared.
    if (badge_->toolTip() != text) {
      badge_->setText(QStringLiteral("<span>✦ ") + text.toHtmlEscaped() + QStringLiteral("</span>"));
      badge_->setToolTip(text);
      badge_->setAccessibleName(text);
      // The badge is anchored at the right, so a text of another width needs a new position. An
      // unlit badge is placed below, when it is shown.
      if (lit_) placeBadge();
    }
  }
  // Lighting a lit field again may change its badge but does not restart the fade.
  if (lit == lit_) return;
  lit_ = lit;
  badge_->setVisible(lit_);
  if (lit_) {
    placeBadge();
    badge_->raise();
    opacity_ = 0;
    fade_->start();
  } else {
    fade_->stop();
    opacity_ = 0;
  }
  update();
}

void AiFieldHighlight::placeBadge() {
  badge_->adjustSize();
  badge_->move(width() - badge_->width() - 8, 0);
}

void AiFieldHighlight::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  placeBadge();
}

void AiFieldHighlight::paintEvent(QPaintEvent *) {
  if (!lit_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor fill = kAiHighlightGreen;
  fill.setAlphaF(0.08 * opacity_);
  QColor line = kAiHighlightGreen;
  line.setAlphaF(opacity_);
  QPainterPath path;
  // The frame starts 6 pixels down while the badge sits at y 0, so the badge straddles the top
  // line.
  path.addRoundedRect(QRectF(rect()).adjusted(1, 6, -1, -1), 10, 10);
  p.fillPath(path, fill);
  QPen pen(line);
  pen.setWidthF(2);
  p.setPen(pen);
  p.drawPath(path);
}

}  // namespace sarvel
