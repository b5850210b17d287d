#pragma once

// The dictation control at the top of a form. The user speaks the act freely
// for up to three minutes; every recognised text is parsed at once by rules
// and handed to the form, and the stop runs the full two-phase parse (rules,
// then the language model). Where no speech model exists for the interface
// language the transcript box takes typed text instead, and the tooltip says so.

#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/registers/ui/dictation_form_binder.h"
#include "platform/system/time_source.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sarvel {

class AudioWaveformVisualizer;

class InlineDictationButton : public QWidget {
  Q_OBJECT
 public:
  struct Params {
    QString formType;
    std::function<void(const DictationFields &)> onFields;
    std::function<void()> onUndo;
    QString label;
    bool startListening = false;  // start after the first frame
    std::function<QVariantMap()> snapshot;
  };

  explicit InlineDictationButton(Params params, QWidget *parent = nullptr);
  ~InlineDictationButton() override;

  static QString labelFor(const QString &formType, const QString &label, const QString &languageCode);
  // "mm:ss".
  static QString formatTimer(int seconds);

  void startListening();
  void stopListening();  // stop and process
  void cancelListening();
  bool isListening() const { return listening_; }
  bool isProcessing() const { return processing_; }
  bool typesInstead() const { return typed_; }
  void undo();

  QPushButton *button() const { return start_; }
  QPushButton *stopButton() const { return stop_; }
  QLineEdit *transcript() const { return transcript_; }
  QPushButton *undoButton() const { return undo_; }
  QLabel *status() const { return status_; }
  QLabel *remaining() const { return remaining_; }
  QLabel *resultText() const { return resultText_; }
  int secondsRemaining() const { return secondsLeft_; }

 protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void onText(const QString &text);
  void processTwoPhase(const QString &text);
  void tick();
  void refresh();
  void applyFields(const DictationFields &fields);
  QString lang() const;

  Params params_;
  bool listening_ = false;
  bool processing_ = false;
  bool resultShown_ = false;
  bool undone_ = false;
  bool typed_ = false;
  bool onScreen_ = true;
  bool shownOnce_ = false;
  int secondsLeft_ = 180;
  std::uint64_t generation_ = 0;
  QString transcriptText_;
  std::optional<QString> statusText_;
  DictationFields lastFields_;
  platform::system::Timer countdown_;

  QWidget *resultPanel_;
  QLabel *resultText_;
  QPushButton *undo_;
  QPushButton *close_;
  QWidget *processingPanel_;
  QLabel *status_;
  QWidget *listeningPanel_;
  QLabel *listeningWord_;
  AudioWaveformVisualizer *waveform_;
  QLabel *remaining_;
  QPushButton *cancel_;
  QLineEdit *transcript_;
  QPushButton *stop_;
  QPushButton *start_;
  bool filtering_ = false;
};

}  // namespace sarvel
