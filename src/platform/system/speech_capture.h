#pragma once

// The platform speech recogniser behind dictation. One recogniser serves the
// process; its events arrive on the UI thread. Here the engine is
// PocketSphinx (US English) fed by the default PulseAudio input or, for
// tests and demonstrations, by a 16 kHz mono WAV file; tests install a
// scripted recogniser of their own.

#include <QString>
#include <functional>
#include <optional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sarvel::platform::system {

struct SpeechLocale {
  QString localeId;  // as the recogniser gives it, e.g. "en-US"
  QString name;      // display name, e.g. "English (United States)"
};

struct SpeechResult {
  QString recognizedWords;
  bool finalResult = false;
};

struct SpeechListenOptions {
  QString localeId;
  bool partialResults = true;
  bool dictationMode = true;
  int pauseForMs = 45000;   // silence that ends a cycle
  int listenForMs = 180000;  // longest cycle
  bool onDevice = false;
  bool autoPunctuation = false;
  bool haptics = false;
};

// listen() without an input device (no microphone, no audio server): a
// retry cannot help, the user types instead.
class SpeechInputUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SpeechRecognizer {
 public:
  using ErrorHandler = std::function<void(const QString &error, bool permanent)>;
  using StatusHandler = std::function<void(const QString &status)>;
  using ResultHandler = std::function<void(const SpeechResult &result)>;

  virtual ~SpeechRecognizer() = default;
  // False when recognition is not available (no engine, no model, no input).
  virtual bool initialize(ErrorHandler onError, StatusHandler onStatus) = 0;
  // Installed locales in the recogniser's order; may throw std::runtime_error.
  virtual std::vector<SpeechLocale> locales() = 0;
  // The locales a successful initialize would offer, where the recogniser knows
  // them without starting its engine (nullopt: only locales() after initialize tells).
  virtual std::optional<std::vector<SpeechLocale>> knownLocales() const { return std::nullopt; }
  // Starts one cycle; throws std::runtime_error when the request fails.
  virtual void listen(const SpeechListenOptions &options, ResultHandler onResult) = 0;
  virtual bool isListening() const = 0;
  // Ends the running cycle; the words heard up to the stop arrive as a final
  // result before it returns. May throw.
  virtual void stop() = 0;
};

// The engine of this machine: PocketSphinx when its library and the US
// English model are present, else a recogniser that is never available.
std::unique_ptr<SpeechRecognizer> makePlatformSpeechRecognizer();

// Where the engine reads audio: empty for the default input device, else a
// WAV file (16 kHz, mono, 16-bit) played as if spoken.
void setSpeechInputFile(const QString &wavPath);
QString speechInputFile();

// Makes the process recogniser; tests install their own.
using SpeechRecognizerFactory = std::function<std::unique_ptr<SpeechRecognizer>()>;
SpeechRecognizerFactory &speechRecognizerFactory();

}  // namespace sarvel::platform::system
