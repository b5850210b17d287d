/*
 * Holds two process-wide settings, the audio input path and the recogniser factory, in
 * function-local statics built on first use, whatever the static initialisation order.
 */
#include "platform/system/speech_capture.h"

namespace sarvel::platform::system {

namespace {

QString &speechInputFileSlot() {
  static QString path;
  return path;
}

}  // namespace

void setSpeechInputFile(const QString &wavPath) { speechInputFileSlot() = wavPath; }
QString speechInputFile() { return speechInputFileSlot(); }

SpeechRecognizerFactory &speechRecognizerFactory() {
  static SpeechRecognizerFactory factory = [] { return makePlatformSpeechRecognizer(); };
  return factory;
}

}  // namespace sarvel::platform::system
