#pragma once

// A speech recogniser driven by the test: it says what was heard, ends
// cycles and raises errors when told, and counts the cycles it was asked for.

#include <QStringList>
#include <stdexcept>

#include "features/dictation/data/voice_dictation_service.h"
#include "platform/system/speech_capture.h"

namespace sarvel::test {

struct ScriptedRecognizer : platform::system::SpeechRecognizer {
  bool available = true;
  bool failListen = false;
  std::vector<platform::system::SpeechLocale> installed = {{"en-US", "English (United States)"}};
  ErrorHandler onError;
  StatusHandler onStatus;
  ResultHandler onResult;
  int listens = 0;
  bool listening = false;
  QString lastLocale;
  platform::system::SpeechListenOptions lastOptions;

  bool initialize(ErrorHandler e, StatusHandler s) override {
    onError = std::move(e);
    onStatus = std::move(s);
    return available;
  }
  std::vector<platform::system::SpeechLocale> locales() override { return installed; }
  void listen(const platform::system::SpeechListenOptions &o, ResultHandler r) override {
    ++listens;
    if (failListen) throw std::runtime_error("busy device");
    lastOptions = o;
    lastLocale = o.localeId;
    onResult = std::move(r);
    listening = true;
  }
  bool isListening() const override { return listening; }
  // As the engine does: the words of the utterance a stop cuts short arrive within stop().
  QString finalOnStop;
  void stop() override {
    listening = false;
    if (!finalOnStop.isEmpty() && onResult) onResult({finalOnStop, true});
  }

  void hear(const QString &words, bool final = false) { onResult({words, final}); }
  void endCycle(const QString &status = QStringLiteral("done")) {
    listening = false;
    onStatus(status);
  }
};

// Installs a scripted recogniser as the process one for the test's lifetime.
struct ScriptedSpeech {
  ScriptedRecognizer *recognizer = nullptr;
  platform::system::SpeechRecognizerFactory previous = platform::system::speechRecognizerFactory();
  explicit ScriptedSpeech(std::function<void(ScriptedRecognizer &)> setup = {}) {
    platform::system::speechRecognizerFactory() = [this, setup] {
      auto r = std::make_unique<ScriptedRecognizer>();
      if (setup) setup(*r);
      recognizer = r.get();
      return r;
    };
    VoiceDictationService::resetForTests();
    getVoiceDictationPlatform();
  }
  ~ScriptedSpeech() {
    VoiceDictationService::resetForTests();
    platform::system::speechRecognizerFactory() = previous;
  }
};

}  // namespace sarvel::test
