#pragma once

// The speech input of the dictation controls. An engine turns speech into
// text; where the machine has none, the typed capture stands in: what the
// user types (or a test injects) while listening is the captured text.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace sarvel::platform::system {

class SpeechCapture : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // True when the captured text comes from typing, not from a microphone.
  virtual bool isTyped() const = 0;
  virtual void start(const QString &languageCode) = 0;
  // Ends listening; `finished` follows with the whole captured text.
  virtual void stop() = 0;
  virtual bool isListening() const = 0;
  // Typed capture only: the text so far.
  virtual void setTypedText(const QString &text) = 0;

 signals:
  void partial(const QString &text);
  void finished(const QString &text);
  void failed(const QString &message);
};

class TypedSpeechCapture : public SpeechCapture {
  Q_OBJECT
 public:
  using SpeechCapture::SpeechCapture;
  bool isTyped() const override { return true; }
  void start(const QString &) override;
  void stop() override;
  bool isListening() const override { return listening_; }
  void setTypedText(const QString &text) override;

 private:
  bool listening_ = false;
  QString text_;
};

// Makes the capture of a new dictation control; tests install their own.
using SpeechCaptureFactory = std::function<std::unique_ptr<SpeechCapture>()>;
SpeechCaptureFactory &speechCaptureFactory();

}  // namespace sarvel::platform::system
