/*
 * Turns a series of short recogniser cycles into one growing transcript. startListening clears the
 * old transcript, arms the limit timer and goes through initialisation and the choice of a locale
 * to the first _listenCycle; an end the engine reports by itself comes back through
 * _handleEnginePaused, which queues the next cycle. Words still being heard sit in current_,
 * finished utterances in segments_, and _getFullText joins the two. stopRequested_ ends the loop:
 * a start clears it, and results, pauses and the restart timer check it.
 */
#include "features/dictation/data/voice_dictation_service.h"

#include <QRegularExpression>
#include <algorithm>
#include <exception>

#include "platform/system/log.h"

namespace sarvel {

namespace {

constexpr qint64 kLimitMs = 180000;
// Also the pace of the retries when a listen throws, since that is handled as a pause.
constexpr qint64 kRestartMs = 150;

void captureLog(const QString &line) { platform::system::printLine(QStringLiteral("[VoiceDictationNative] ") + line); }

// Holds null until getVoiceDictationPlatform fills it, and again after resetForTests.
std::unique_ptr<VoiceDictationNative> &processInstance() {
  static std::unique_ptr<VoiceDictationNative> instance;
  return instance;
}

}  // namespace

VoiceDictationNative::VoiceDictationNative(std::unique_ptr<platform::system::SpeechRecognizer> recognizer)
    : recognizer_(std::move(recognizer)) {}

// alive_ is the last member declared and so the first destroyed: the weak pointers in the
// recogniser's callbacks expire before the recogniser itself goes, and a callback fired during the
// teardown returns at once.
VoiceDictationNative::~VoiceDictationNative() { *alive_ = false; }

// Calling an empty std::function throws, so the check lets a caller leave out any of the three
// callbacks.
void VoiceDictationNative::emitText(const QString &text) {
  if (onText_) onText_(text);
}
void VoiceDictationNative::emitStatus(const QString &status) {
  if (onStatus_) onStatus_(status);
}
void VoiceDictationNative::emitError(const QString &error) {
  if (onError_) onError_(error);
}

// Success is remembered in available_, a failure is not, so the next start or model query tries
// again. A call made from inside initialize() finds initialising_ set and returns without entering
// it twice.
bool VoiceDictationNative::ensureInitialised() {
  if (available_ || initialising_ || !recognizer_) return available_;
  initialising_ = true;
  std::weak_ptr<bool> alive = alive_;
  available_ = recognizer_->initialize(
      [this, alive](const QString &error, bool permanent) {
        if (alive.expired()) return;
        captureLog(QStringLiteral("Engine Error: ") + error + QStringLiteral(" (") +
                   (permanent ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(")"));
        if (error == QLatin1String("error_speech_timeout") || error == QLatin1String("error_no_match") ||
            error == QLatin1String("error_busy"))
          return _handleEnginePaused();
        // A permission failure is the one error that ends the dictation here. With the flag up, a
        // pause the engine reports afterwards is answered with "stopped" instead of a new cycle.
        if (error.contains(QLatin1String("permission")) || error.contains(QLatin1String("denied"))) {
          emitError(QStringLiteral("Brak uprawnień do mikrofonu. Zezwól aplikacji Sarvel na dostęp do mikrofonu w "
                                   "ustawieniach systemowych."));
          stopRequested_ = true;
          emitStatus(QStringLiteral("stopped"));
          return;
        }
        _handleEnginePaused();
      },
      [this, alive](const QString &status) {
        if (alive.expired()) return;
        captureLog(QStringLiteral("Engine Status: ") + status);
        if (status == QLatin1String("listening")) return emitStatus(QStringLiteral("listening"));
        if (status == QLatin1String("notListening") || status == QLatin1String("done")) return _handleEnginePaused();
        emitStatus(status);
      });
  initialising_ = false;
  return available_;
}

// Compares two letters only, so "en-GB" is answered by any locale whose id starts with "en". A
// blank code counts as Polish.
bool VoiceDictationNative::hasModelFor(const QString &languageCode) {
  const QString code = languageCode.trimmed().isEmpty() ? QStringLiteral("pl") : languageCode.trimmed().toLower();
  const auto offers = [&code](const std::vector<platform::system::SpeechLocale> &locales) {
    for (const auto &l : locales)
      if (l.localeId.toLower().startsWith(code.left(2))) return true;
    return false;
  };
  // A language the engine has no model for is told without starting the engine.
  if (!available_ && recognizer_) {
    // Only a "no" is final at this point: a list that has the language, or no list at all, goes on
    // to the initialisation, which must succeed for the answer to be true.
    const auto known = recognizer_->knownLocales();
    if (known && !offers(*known)) return false;
  }
  if (!ensureInitialised()) return false;
  try {
    return offers(recognizer_->locales());
  } catch (const std::exception &) {
  }
  return false;
}

void VoiceDictationNative::startListening(TextCallback onText, TextCallback onStatus, TextCallback onError,
                                          const std::optional<QString> &languageCode) {
  languageCode_ = languageCode;
  onText_ = std::move(onText);
  onStatus_ = std::move(onStatus);
  onError_ = std::move(onError);
  // Reset before _startAsync: a flag left up by the last stop would make _listenCycle return at
  // once, and old segments would join the new transcript.
  stopRequested_ = false;
  segments_.clear();
  current_.clear();
  lastEmitted_.clear();
  limitTimer_.startSingleShot(kLimitMs, [this] {
    captureLog(QStringLiteral("Osiągnięto limit 3 minut dyktowania."));
    stopListening();
  });
  _startAsync();
}

void VoiceDictationNative::_startAsync() {
  try {
    // Read before ensureInitialised, which clears the flag on its way out. A start made while
    // another initialisation is under way does not wait for it but reports the error and
    // "stopped".
    const bool pending = initialising_;
    if (!pending) ensureInitialised();
    if (available_ && !pending) {
      chooseLocale();
      _listenCycle();
      return;
    }
    emitError(QStringLiteral("Rozpoznawanie mowy nie jest dostępne na tym urządzeniu lub brak uprawnień do mikrofonu."));
    emitStatus(QStringLiteral("stopped"));
  } catch (const std::exception &e) {
    // If initialize() threw, the flag is still up, and left so it would make later calls of
    // ensureInitialised return without trying.
    initialising_ = false;
    emitError(QStringLiteral("Nie udało się uruchomić dyktowania: ") + QString::fromUtf8(e.what()));
    emitStatus(QStringLiteral("stopped"));
  }
}

void VoiceDictationNative::chooseLocale() {
  const QString code = languageCode_ ? languageCode_->toLower() : QStringLiteral("pl");
  localeId_.clear();
  try {
    const auto names = [&]() -> QStringList {
      if (code == QLatin1String("pl")) return {QStringLiteral("polish"), QStringLiteral("polski")};
      if (code == QLatin1String("en")) return {QStringLiteral("english"), QStringLiteral("angielski")};
      if (code == QLatin1String("it")) return {QStringLiteral("italian"), QStringLiteral("włoski")};
      if (code == QLatin1String("fr")) return {QStringLiteral("french"), QStringLiteral("francuski")};
      return {};
    }();
    // The first fit in the recogniser's own order wins, by id prefix or by the language name in
    // English or Polish. Names exist for the bare two-letter codes only, so "it_CH" can match by
    // id alone.
    for (const auto &l : recognizer_->locales()) {
      const QString name = l.name.toLower();
      if (l.localeId.toLower().startsWith(code) ||
          std::any_of(names.begin(), names.end(), [&](const QString &n) { return name.contains(n); })) {
        localeId_ = l.localeId;
        return;
      }
    }
  } catch (const std::exception &) {
  }
  // Reached when nothing fitted or locales() threw: "it_CH" becomes "it_IT", and a language
  // outside the four, such as "de", becomes "pl_PL".
  localeId_ = code.startsWith(QLatin1String("en"))   ? QStringLiteral("en_US")
              : code.startsWith(QLatin1String("it")) ? QStringLiteral("it_IT")
              : code.startsWith(QLatin1String("fr")) ? QStringLiteral("fr_FR")
                                                     : QStringLiteral("pl_PL");
}

void VoiceDictationNative::_listenCycle() {
  if (stopRequested_) return;
  platform::system::SpeechListenOptions options;
  options.localeId = localeId_;
  std::weak_ptr<bool> alive = alive_;
  try {
    recognizer_->listen(options, [this, alive](const platform::system::SpeechResult &result) {
      if (alive.expired() || stopRequested_) return;
      const QString words = result.recognizedWords.trimmed();
      // With "ala ma kota" as the current text, "ala ma" merely replaces it, while "dom" commits
      // it first and gives "ala ma kota dom".
      if (!words.isEmpty()) {
        // A shorter text that does not continue the current one is a new utterance.
        if (!current_.isEmpty() && words.size() < current_.size() && !current_.startsWith(words))
          _commitCurrentSessionText();
        current_ = words;
        const QString full = _getFullText();
        // A text shorter than the last one sent and contained in it is held back, so the
        // transcript does not shrink while the engine revises its guess.
        if (!(full.size() < lastEmitted_.size() && lastEmitted_.contains(full))) {
          lastEmitted_ = full;
          emitText(full);
        }
      }
      // A final result closes the utterance: its words become a segment, the next ones are added
      // after them, and the text goes out even when it is shorter than the last one sent.
      if (result.finalResult) {
        _commitCurrentSessionText();
        const QString full = _getFullText();
        if (!full.isEmpty()) {
          lastEmitted_ = full;
          emitText(full);
        }
      }
    });
    emitStatus(QStringLiteral("listening"));
  } catch (const platform::system::SpeechInputUnavailable &e) {
    // No microphone: retrying would only fill the log; the user types instead.
    captureLog(QStringLiteral("_listenCycle: ") + QString::fromUtf8(e.what()));
    // This path does not pass through stopListening, so it stops the limit timer itself; left
    // running, the timer would report a second end later.
    stopRequested_ = true;
    limitTimer_.stop();
    emitStatus(QString::fromLatin1(kNoMicrophoneStatus));
    emitError(noMicrophoneMessage(languageCode_.value_or(QStringLiteral("pl"))));
  } catch (const std::exception &e) {
    captureLog(QStringLiteral("_listenCycle error: ") + QString::fromUtf8(e.what()));
    // Other failures count as a pause: the text so far is kept and listening is tried again until
    // a stop or the limit.
    _handleEnginePaused();
  }
}

QString VoiceDictationNative::noMicrophoneMessage(const QString &languageCode) {
  const QString code = languageCode.toLower();
  if (code.startsWith(QLatin1String("en")))
    return QStringLiteral("No microphone is available (no audio input was found). Type the text into the dictation box.");
  if (code.startsWith(QLatin1String("it")))
    return QStringLiteral("Nessun microfono disponibile (non è stato trovato alcun ingresso audio). Scrivi il testo nella casella di dettatura.");
  if (code.startsWith(QLatin1String("fr")))
    return QStringLiteral("Aucun micro n'est disponible (aucune entrée audio trouvée). Saisissez le texte dans la zone de dictée.");
  return QStringLiteral("Brak dostępnego mikrofonu (nie znaleziono wejścia dźwięku). Wpisz tekst w polu dyktowania.");
}

void VoiceDictationNative::_handleEnginePaused() {
  if (stopRequested_) {
    emitStatus(QStringLiteral("stopped"));
    return;
  }
  // Without this commit the first words of the next cycle would overwrite current_ and the
  // utterance would be lost.
  _commitCurrentSessionText();
  const QString full = _getFullText();
  if (!full.isEmpty() && full != lastEmitted_) {
    lastEmitted_ = full;
    emitText(full);
  }
  restartTimer_.startSingleShot(kRestartMs, [this] {
    // Checked again when the timer fires, because stopListening raises the flag only after the
    // recogniser has stopped, and a pause reported during that stop can still arm this timer.
    if (!stopRequested_) _listenCycle();
  });
}

// A repeat of the last segment is dropped and a text that extends it takes its place: after "ala
// ma", "ala ma kota" still leaves one segment, while "dom" adds a second.
void VoiceDictationNative::_commitCurrentSessionText() {
  const QString t = current_.trimmed();
  if (t.isEmpty()) return;
  if (segments_.isEmpty() || t != segments_.last()) {
    if (!segments_.isEmpty() && t.startsWith(segments_.last())) segments_.last() = t;
    else segments_ << t;
  }
  current_.clear();
}

QString VoiceDictationNative::_getFullText() const {
  QStringList parts = segments_;
  const QString cur = current_.trimmed();
  // Current words the last segment already ends with are left out: "ala ma kota" followed by
  // "kota" still reads "ala ma kota".
  if (!cur.isEmpty() && !(!segments_.isEmpty() && segments_.last().endsWith(cur))) parts << cur;
  static const QRegularExpression ws(QStringLiteral("\\s+"));
  return parts.join(QLatin1Char(' ')).replace(ws, QStringLiteral(" ")).trimmed();
}

void VoiceDictationNative::stopListening() {
  limitTimer_.stop();
  restartTimer_.stop();
  // The recogniser hands over the words of the utterance the stop cuts short
  // while it stops, so results are still taken until it has.
  if (recognizer_ && recognizer_->isListening()) {
    try {
      recognizer_->stop();
    } catch (const std::exception &) {
    }
  }
  // From here late results are ignored and pauses start nothing. The closing text goes out before
  // "stopped", even when unchanged, so the receiver holds the whole transcript when the end is
  // reported.
  stopRequested_ = true;
  _commitCurrentSessionText();
  QString full = _getFullText();
  if (full.isEmpty()) full = lastEmitted_;
  if (!full.isEmpty()) {
    lastEmitted_ = full;
    emitText(full);
  }
  emitStatus(QStringLiteral("stopped"));
}

// The reference is good until resetForTests destroys the instance, so callers fetch it anew for
// each use.
VoiceDictationNative &getVoiceDictationPlatform() {
  auto &instance = processInstance();
  if (!instance)
    instance = std::make_unique<VoiceDictationNative>(platform::system::speechRecognizerFactory()());
  return *instance;
}

void VoiceDictationService::startListening(VoiceDictationNative::TextCallback onText,
                                           VoiceDictationNative::TextCallback onStatus,
                                           VoiceDictationNative::TextCallback onError,
                                           const std::optional<QString> &languageCode) {
  getVoiceDictationPlatform().startListening(std::move(onText), std::move(onStatus), std::move(onError), languageCode);
}

void VoiceDictationService::stopListening() { getVoiceDictationPlatform().stopListening(); }

bool VoiceDictationService::hasModelFor(const QString &languageCode) {
  return getVoiceDictationPlatform().hasModelFor(languageCode);
}

void VoiceDictationService::resetForTests() { processInstance().reset(); }

}  // namespace sarvel
