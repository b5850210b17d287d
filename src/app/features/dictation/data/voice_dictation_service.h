#pragma once

// The one speech capture of the process. A start runs recogniser cycles
// back to back (a new one 150 ms after the recogniser ends one on its own)
// until a stop or three minutes, and joins the texts of the cycles into one
// transcript handed to the text callback each time it grows.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/system/speech_capture.h"
#include "platform/system/time_source.h"

namespace sarvel {

class VoiceDictationNative {
 public:
  using TextCallback = std::function<void(const QString &)>;
  // The status given, before the error that says so, when there is no
  // microphone: the dictation ends and the text is typed instead.
  static constexpr const char *kNoMicrophoneStatus = "no_microphone";
  static QString noMicrophoneMessage(const QString &languageCode);

  explicit VoiceDictationNative(std::unique_ptr<platform::system::SpeechRecognizer> recognizer);
  ~VoiceDictationNative();

  void startListening(TextCallback onText, TextCallback onStatus, TextCallback onError,
                      const std::optional<QString> &languageCode = std::nullopt);
  void stopListening();

  // Whether the recogniser has a model for the language (learnt at its first initialisation).
  bool hasModelFor(const QString &languageCode);
  platform::system::SpeechRecognizer *recognizer() const { return recognizer_.get(); }

  // The steps of a dictation, named as the capture's diagnostics name them.
  void _startAsync();
  void _listenCycle();
  void _handleEnginePaused();
  void _commitCurrentSessionText();
  QString _getFullText() const;

 private:
  void chooseLocale();
  void emitText(const QString &text);
  void emitStatus(const QString &status);
  void emitError(const QString &error);
  bool ensureInitialised();

  std::unique_ptr<platform::system::SpeechRecognizer> recognizer_;
  bool available_ = false;
  bool initialising_ = false;
  bool stopRequested_ = false;
  QStringList segments_;
  QString current_;
  QString lastEmitted_;
  QString localeId_;
  platform::system::Timer limitTimer_;
  platform::system::Timer restartTimer_;
  TextCallback onText_, onStatus_, onError_;
  std::optional<QString> languageCode_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Static facade over the process instance.
class VoiceDictationService {
 public:
  static void startListening(VoiceDictationNative::TextCallback onText, VoiceDictationNative::TextCallback onStatus,
                             VoiceDictationNative::TextCallback onError,
                             const std::optional<QString> &languageCode = std::nullopt);
  static void stopListening();
  static bool hasModelFor(const QString &languageCode);
  // Drops the process instance so the next use makes a new one (tests).
  static void resetForTests();
};

// Creates the process instance on first use.
VoiceDictationNative &getVoiceDictationPlatform();

}  // namespace sarvel
