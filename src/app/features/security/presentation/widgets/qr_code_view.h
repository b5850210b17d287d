#pragma once

// Draws the QR code of a text (libqrencode), black modules on white with a
// quiet zone, scaled to the widget.

#include <QString>
#include <QVector>
#include <QWidget>

namespace sarvel {

class QrCodeView : public QWidget {
  Q_OBJECT
 public:
  QrCodeView(const QString &text, int size, QWidget *parent = nullptr);
  QString text() const { return text_; }
  // Empty: nothing is drawn yet.
  void setText(const QString &text);
  // Modules per side; 0 when the text could not be encoded.
  int moduleCount() const { return width_; }
  bool isDark(int x, int y) const;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QString text_;
  int width_ = 0;
  QVector<bool> modules_;
};

}  // namespace sarvel
