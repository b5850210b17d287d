#pragma once

// A section that enters: it fades in while sliding up into place, after an
// optional delay. Nothing moves when the platform asks for reduced motion.
// The effect is taken off once the entrance has played, so the section is
// drawn (and grabbed) as itself afterwards.

class QWidget;

namespace sarvel {

void playEntrance(QWidget *widget, int durationMs, int slide, int delayMs = 0);

}  // namespace sarvel
