#include "platform/system/speech_capture.h"

namespace sarvel::platform::system {

void TypedSpeechCapture::start(const QString &) {
  listening_ = true;
  text_.clear();
}

void TypedSpeechCapture::stop() {
  if (!listening_) return;
  listening_ = false;
  emit finished(text_);
}

void TypedSpeechCapture::setTypedText(const QString &text) {
  text_ = text;
  if (listening_) emit partial(text_);
}

SpeechCaptureFactory &speechCaptureFactory() {
  static SpeechCaptureFactory factory = [] { return std::make_unique<TypedSpeechCapture>(); };
  return factory;
}

}  // namespace sarvel::platform::system
