#pragma once

// The microphone control of a register form. Listening ends with the whole
// captured text, which the parser reads for the form type with the form's
// current values; the fields callback gets the quick result and then the
// refined one (the quick one again without a refiner). After that the
// control shows how many fields were recognised, with an undo button.

#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/dictation/dictation_form_binder.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sarvel::platform::system {
class SpeechCapture;
}

namespace sarvel {

class InlineDictationButton : public QWidget {
  Q_OBJECT
 public:
  struct Params {
    QString formType;
    std::function<void(const DictationFields &)> onFields;
    std::function<void()> onUndo;
    QString label;
    bool startListening = false;
    std::function<QVariantMap()> snapshot;
  };

  explicit InlineDictationButton(Params params, QWidget *parent = nullptr);
  ~InlineDictationButton() override;

  // The given label, or the control's own for the form type when the given
  // one is empty, is "Dyktuj treść aktu" or begins with "Dyktuj".
  static QString labelFor(const QString &formType, const QString &label, const QString &languageCode);

  void startListening();
  void stopListening();
  bool isListening() const;
  void undo();

  QPushButton *button() const { return button_; }
  QLineEdit *transcript() const { return transcript_; }
  QPushButton *undoButton() const { return undo_; }
  QLabel *status() const { return status_; }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void onCaptured(const QString &text);
  void refreshTexts();

  Params params_;
  std::unique_ptr<platform::system::SpeechCapture> capture_;
  QPushButton *button_;
  QLineEdit *transcript_;
  QLabel *status_;
  QPushButton *undo_;
  bool shownOnce_ = false;
};

}  // namespace sarvel
