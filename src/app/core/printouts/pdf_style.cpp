#include "core/printouts/pdf_style.h"

#include <QHashFunctions>

namespace sarvel {

QString toString(PdfStyleType type) {
  switch (type) {
    case PdfStyleType::classic:
      return QStringLiteral("PdfStyleType.classic");
    case PdfStyleType::modern:
      return QStringLiteral("PdfStyleType.modern");
    case PdfStyleType::minimalist:
      return QStringLiteral("PdfStyleType.minimalist");
  }
  return {};
}

PdfStyle PdfStyle::classic() {
  return PdfStyle{PdfStyleType::classic, QStringLiteral("Klasyczny"),
                  QStringLiteral("Tradycyjny styl z ozdobnymi elementami"), 12, 18, 14, 1.2, 20, 20, 25, 25, true, true,
                  true, QStringLiteral("#102C57"), QStringLiteral("#EADBC8"), QStringLiteral("#DAC0A3")};
}

PdfStyle PdfStyle::modern() {
  return PdfStyle{PdfStyleType::modern, QStringLiteral("Nowoczesny"), QStringLiteral("Czysty i minimalistyczny design"),
                  11, 16, 13, 1.4, 15, 15, 20, 20, false, true, false, QStringLiteral("#102C57"),
                  QStringLiteral("#FEFAF6"), QStringLiteral("#DAC0A3")};
}

PdfStyle PdfStyle::minimalist() {
  return PdfStyle{PdfStyleType::minimalist, QStringLiteral("Minimalistyczny"),
                  QStringLiteral("Maksymalna prostota i czytelność"), 10, 14, 12, 1.6, 10, 10, 15, 15, false, false,
                  false, QStringLiteral("#000000"), QStringLiteral("#FFFFFF"), QStringLiteral("#666666")};
}

PdfStyle PdfStyle::fromString(const QString &text) {
  const QString t = text.toLower();
  if (t == QLatin1String("classic") || t == QLatin1String("klasyczny")) return classic();
  if (t == QLatin1String("modern") || t == QLatin1String("nowoczesny")) return modern();
  if (t == QLatin1String("minimalist") || t == QLatin1String("minimalistyczny")) return minimalist();
  return modern();
}

PdfStyle PdfStyle::forPreference(const QString *preference) {
  return preference ? fromString(*preference) : modern();
}

size_t qHash(const PdfStyle &s, size_t seed) {
  return qHashMulti(seed, int(s.type), s.name, s.description, s.bodyFontSize, s.titleFontSize, s.headerFontSize,
                    s.lineHeight, s.marginTop, s.marginBottom, s.marginLeft, s.marginRight, s.showHeaderDivider,
                    s.showHeader, s.showFooter, s.primaryColor, s.backgroundColor, s.accentColor);
}

QColor hexToColor(const QString &text) {
  QString hex = text;
  hex.remove(QLatin1Char('#'));
  if (hex.size() != 6) return QColor(0, 0, 0);
  bool ok = false;
  const uint value = hex.toUInt(&ok, 16);
  if (!ok) return QColor(0, 0, 0);
  return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

}  // namespace sarvel
