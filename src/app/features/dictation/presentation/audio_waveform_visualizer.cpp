/*
 * A looping animation feeds its value, 0 to 1, into phase_ and asks for a repaint; paintEvent()
 * derives the bar heights from that phase alone. setActive() ties the animation to visibility, so
 * a hidden widget causes no repaints.
 */
#include "features/dictation/presentation/audio_waveform_visualizer.h"

#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

namespace sarvel {

AudioWaveformVisualizer::AudioWaveformVisualizer(QWidget *parent)
    : QWidget(parent), controller_(new QVariantAnimation(this)) {
  setObjectName(QStringLiteral("dictationWaveform"));
  controller_->setStartValue(0.0);
  controller_->setEndValue(1.0);
  controller_->setDuration(900);
  controller_->setLoopCount(-1);
  connect(controller_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
    phase_ = v.toReal();
    update();
  });
  setFixedSize(sizeHint());
  hide();
}

QSize AudioWaveformVisualizer::sizeHint() const { return {34, 18}; }

void AudioWaveformVisualizer::setActive(bool active) {
  active_ = active;
  setVisible(active);
  // Starting an animation that already runs does nothing in Qt, so repeated calls do not make the
  // bars jump.
  if (active) controller_->start();
  else controller_->stop();
}

void AudioWaveformVisualizer::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xdc, 0x26, 0x26));
  // Outer bars move least, the middle bar most.
  static const qreal reach[5] = {0.35, 0.65, 1.0, 0.65, 0.35};
  const qreal barW = 4;
  const qreal gap = (width() - 5 * barW) / 4;
  for (int i = 0; i < 5; ++i) {
    // Scaled to 0..1. Each bar runs 0.18 of a cycle ahead of its left neighbour, and one loop is a
    // full sine period, so the restart shows no jump.
    const qreal wave = 0.5 + 0.5 * std::sin((phase_ + i * 0.18) * 2 * M_PI);
    // At 18 px high, the middle bar ranges from 4 to 18 px and the outer ones from 4 to 8.9 px.
    const qreal h = 4 + (height() - 4) * reach[i] * wave;
    const QRectF bar(i * (barW + gap), (height() - h) / 2, barW, h);
    p.drawRoundedRect(bar, 2, 2);
  }
}

}  // namespace sarvel
