#pragma once

// The current parish's logo from whatever reference the office has stored
// (cached bytes, an inline data address, a storage path, a web address or a
// local file), with a round initial standing in while it loads or fails.

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {

namespace platform::state {
class WidgetRef;
}

class ParishLogoWidget : public QWidget {
  Q_OBJECT
 public:
  enum class Shown { empty, placeholder, raster, svg };

  ParishLogoWidget(double width, double height, std::optional<QString> parishName = std::nullopt,
                   std::optional<QString> logoReference = std::nullopt, bool showPlaceholder = true,
                   QWidget *parent = nullptr);
  ~ParishLogoWidget() override;

  Shown shown() const { return shown_; }
  // The reference being drawn after the choice (base64 given its prefix), or empty.
  QString effectiveReference() const { return reference_; }
  QString initial() const { return getInitials(parishName_); }
  // Waiting for a file, signed address, download or web load.
  bool isLoading() const { return pending_ > 0; }

  static QString getInitials(const std::optional<QString> &name);

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  void rebuild();
  void buildImage(const QString &reference);
  void showBytes(const QByteArray &bytes, bool svg);
  void showPlaceholder();
  QCoro::Task<> loadStoragePath(QString reference, quint64 serial);
  QCoro::Task<> loadNetwork(QString url, quint64 serial);
  QCoro::Task<> loadResolved(QString reference, quint64 serial, bool svg);
  void paintPlaceholder(QPainter &p);

  double width_, height_;
  std::optional<QString> parishName_;
  std::optional<QString> logoReference_;
  bool showPlaceholder_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  QString reference_;
  Shown shown_ = Shown::placeholder;
  QImage raster_;
  QByteArray svg_;
  quint64 serial_ = 0;
  int pending_ = 0;
};

}  // namespace sarvel
