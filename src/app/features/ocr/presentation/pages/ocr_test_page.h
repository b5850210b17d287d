#pragma once

// "Sprawdź odczytywanie zdjęć": whether recognition works on this computer,
// where it happens (the OCR server's address or the vision engine), how the
// service describes itself, and a trial reading of one photograph.

#include <QWidget>
#include <exception>

namespace sarvel::platform::state {
class ProviderContainer;
}

class QLabel;
class QVBoxLayout;

namespace sarvel {

class OcrTestPage : public QWidget {
 public:
  explicit OcrTestPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  // The failure kind's name shown for a description that could not be read.
  static QString failureName(const std::exception_ptr &error);

 private:
  void load();
  void tryPhoto();

  platform::state::ProviderContainer &container_;
  QLabel *status_ = nullptr;
  QLabel *endpoint_ = nullptr;
  QVBoxLayout *config_ = nullptr;
  QLabel *configError_ = nullptr;
};

}  // namespace sarvel
