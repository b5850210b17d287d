#pragma once

// Icons of the accounts and security screens that the frame's set lacks,
// drawn with the painter in the same 24 x 24 line style.

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace sarvel {

enum class AuthIcon {
  shield, fingerprint, key, history, list, timer, usb, remove, add, refresh, chevron, check, checkCircle, copy,
  visibility, visibilityOff, lock, lockReset, email, send, close, account, error, info, logout, institution,
  sparkle, church, label, save, cancel, search, warning
};

QPixmap authIconPixmap(AuthIcon icon, int size, const QColor &color, qreal devicePixelRatio = 1.0);
QIcon authIcon(AuthIcon icon, const QColor &color, int size = 24);

}  // namespace sarvel
