#pragma once

// Accent colour, icon and badge of a label that names a sacrament, a
// register or a related record, chosen by keywords in Polish and English.

#include <QColor>
#include <QString>

#include "core/widgets/visuals/app_icons.h"

class QWidget;

namespace sarvel {

class SacramentVisuals {
 public:
  static inline const QColor navy = QColor::fromRgba(0xFF102C57);
  static inline const QColor gold = QColor::fromRgba(0xFFC5A059);
  static inline const QColor deepBlue = QColor::fromRgba(0xFF1E3E6D);
  static inline const QColor slate = QColor::fromRgba(0xFF334155);

  static QColor getColor(const QString &label);
  static AppIcon getIcon(const QString &label);
  // The first-communion symbol for communion labels, else the icon; in gold.
  static QWidget *getIconWidget(const QString &label, int size, QWidget *parent = nullptr);
  static QWidget *firstCommunionWidget(int size, const QColor &color = QColor(), QWidget *parent = nullptr);
  static QWidget *buildBadge(const QString &label, bool dark, QWidget *parent = nullptr);
  // The badge's border colour: deep blue for navy labels, gold for all others.
  static QColor badgeBorder(const QString &label);
};

}  // namespace sarvel
