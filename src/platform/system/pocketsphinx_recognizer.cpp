/*
 * Turns audio into recognised English words on a worker thread and hands them to the caller's
 * handlers on the UI thread. listen() joins the previous worker, picks a sound source and starts
 * run(), which reads blocks, feeds the decoder and posts partial results, errors and the closing
 * status to the application object. Final results take a second path, a locked queue, so that
 * stopping can drain it directly. Each cycle carries a number, and a posted event whose number is
 * out of date is dropped. initialize() must have succeeded before listen().
 */
#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QtEndian>
#include <cstring>
#include <atomic>
#include <memory>
#include <mutex>

#include "platform/system/speech_capture.h"

#ifdef SARVEL_HAVE_POCKETSPHINX
#include <pocketsphinx.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#endif

namespace sarvel::platform::system {

namespace {

// Stands in when the build has no engine: initialize() answers false, so a caller that heeds it
// never reaches the throwing listen().
class UnavailableRecognizer : public SpeechRecognizer {
 public:
  bool initialize(ErrorHandler, StatusHandler) override { return false; }
  std::vector<SpeechLocale> locales() override { return {}; }
  void listen(const SpeechListenOptions &, ResultHandler) override {
    throw std::runtime_error("speech recognition is not available");
  }
  bool isListening() const override { return false; }
  void stop() override {}
};

#ifdef SARVEL_HAVE_POCKETSPHINX

constexpr int kSampleRate = 16000;
constexpr const char *kModelDir = "/usr/share/pocketsphinx/model/en-us";

// 16-bit mono samples from the default input or from a WAV file.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Fills up to n samples; 0 at the end of the input; -1 on a failure.
  virtual int read(int16_t *buffer, int n) = 0;
  // A file plays faster than time; a device paces itself.
  virtual bool isFile() const = 0;
};

class PulseSource : public AudioSource {
 public:
  // Null server and device names select the defaults. On failure the result is null and the reason
  // is in error.
  static std::unique_ptr<PulseSource> open(QString *error) {
    pa_sample_spec format{PA_SAMPLE_S16LE, kSampleRate, 1};
    int code = 0;
    pa_simple *s = pa_simple_new(nullptr, "Sarvel", PA_STREAM_RECORD, nullptr, "dictation", &format, nullptr, nullptr,
                                 &code);
    if (!s) {
      *error = QStringLiteral("no audio input: ") + QString::fromUtf8(pa_strerror(code));
      return nullptr;
    }
    auto src = std::make_unique<PulseSource>();
    src->s_ = s;
    return src;
  }
  ~PulseSource() override {
    if (s_) pa_simple_free(s_);
  }
  int read(int16_t *buffer, int n) override {
    int code = 0;
    // Blocks until all n samples have arrived, which paces run() at the speed of the microphone
    // and also bounds how soon it sees a stop request.
    if (pa_simple_read(s_, buffer, size_t(n) * sizeof(int16_t), &code) < 0) return -1;
    return n;
  }
  bool isFile() const override { return false; }

 private:
  pa_simple *s_ = nullptr;
};

class WavSource : public AudioSource {
 public:
  static std::unique_ptr<WavSource> open(const QString &path, QString *error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      *error = f.errorString();
      return nullptr;
    }
    const QByteArray all = f.readAll();
    // RIFF chunks: "fmt " must say PCM 16-bit mono 16 kHz; samples follow "data".
    if (all.size() < 12 || !all.startsWith("RIFF") || all.mid(8, 4) != "WAVE") {
      *error = QStringLiteral("not a WAV file");
      return nullptr;
    }
    qsizetype at = 12;
    bool formatOk = false;
    auto src = std::make_unique<WavSource>();
    while (at + 8 <= all.size()) {
      const QByteArray id = all.mid(at, 4);
      const quint32 size = qFromLittleEndian<quint32>(all.constData() + at + 4);
      const qsizetype body = at + 8;
      // A chunk that claims more bytes than the file has ends the scan. Only "data" may do so, and
      // it is cut to the bytes present below.
      if (body + qsizetype(size) > all.size() && id != "data") break;
      if (id == "fmt " && size >= 16) {
        const auto fmt = qFromLittleEndian<quint16>(all.constData() + body);
        const auto channels = qFromLittleEndian<quint16>(all.constData() + body + 2);
        const auto rate = qFromLittleEndian<quint32>(all.constData() + body + 4);
        const auto bits = qFromLittleEndian<quint16>(all.constData() + body + 14);
        formatOk = fmt == 1 && channels == 1 && rate == kSampleRate && bits == 16;
      } else if (id == "data") {
        src->samples_ = all.mid(body, qMin<qsizetype>(size, all.size() - body));
        // The scan ends here, so "fmt " has to come before "data"; otherwise formatOk is still
        // false and the file is refused.
        break;
      }
      // Chunks are padded to an even length: a body at 20 with size 16 leads to 36, one with size
      // 17 to 38.
      at = body + size + (size & 1);
    }
    if (!formatOk) {
      *error = QStringLiteral("the WAV file must be 16 kHz mono 16-bit PCM");
      return nullptr;
    }
    return src;
  }
  int read(int16_t *buffer, int n) override {
    const qsizetype left = (samples_.size() - pos_) / 2;
    // The last block may be short: with 1500 samples and n = 1024 the calls return 1024, then 476,
    // then 0, which run() takes as the end.
    const int take = int(qMin<qsizetype>(left, n));
    if (take > 0) memcpy(buffer, samples_.constData() + pos_, size_t(take) * 2);
    pos_ += qsizetype(take) * 2;
    return take;
  }
  bool isFile() const override { return true; }

 private:
  QByteArray samples_;
  qsizetype pos_ = 0;
};

// One listening cycle on a worker thread: audio in, hypotheses out. An
// utterance ends at a short silence (a final result); the cycle ends after
// the pause limit without speech, the listen limit, the end of a file or stop.
class PocketSphinxRecognizer : public SpeechRecognizer {
  static std::vector<SpeechLocale> englishOnly() {
    return {{QStringLiteral("en-US"), QStringLiteral("English (United States)")}};
  }

 public:
  // The order matters: clearing alive_ turns events still queued into no-ops, and the worker is
  // joined before the decoder it uses is freed. Finals still waiting go to onResult_ during the
  // join.
  ~PocketSphinxRecognizer() override {
    *alive_ = false;
    stopWorker();
    if (decoder_) ps_free(decoder_);
  }

  bool initialize(ErrorHandler onError, StatusHandler onStatus) override {
    onError_ = std::move(onError);
    onStatus_ = std::move(onStatus);
    const QByteArray hmm = QByteArray(kModelDir) + "/en-us";
    const QByteArray lm = QByteArray(kModelDir) + "/en-us.lm.bin";
    const QByteArray dict = QByteArray(kModelDir) + "/cmudict-en-us.dict";
    if (!QFile::exists(QString::fromUtf8(hmm)) || !QFile::exists(QString::fromUtf8(dict))) return false;
    cmd_ln_t *config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                                   dict.constData(), "-logfn", "/dev/null", nullptr);
    if (!config) return false;
    decoder_ = ps_init(config);
    // The decoder holds its own reference to the configuration, so this one is released whether or
    // not ps_init succeeded.
    cmd_ln_free_r(config);
    return decoder_ != nullptr;
  }

  std::vector<SpeechLocale> locales() override {
    if (!decoder_) return {};
    return englishOnly();
  }
  // Only the US English model is read: a form in another language need not
  // load it (a few hundred milliseconds) to learn that it cannot be dictated.
  std::optional<std::vector<SpeechLocale>> knownLocales() const override {
    // Tests the same two paths as initialize(). An empty list means that nothing can be dictated,
    // whereas nullopt would mean not known yet.
    if (decoder_) return englishOnly();
    const QByteArray hmm = QByteArray(kModelDir) + "/en-us";
    const QByteArray dict = QByteArray(kModelDir) + "/cmudict-en-us.dict";
    if (!QFile::exists(QString::fromUtf8(hmm)) || !QFile::exists(QString::fromUtf8(dict)))
      return std::vector<SpeechLocale>{};
    return englishOnly();
  }

  void listen(const SpeechListenOptions &options, ResultHandler onResult) override {
    if (!decoder_) throw std::runtime_error("the recogniser is not initialised");
    // Any English locale is accepted, "en-GB" as well as "en-US", and all are decoded with the US
    // model. A refusal here leaves a running cycle untouched.
    if (!options.localeId.toLower().startsWith(QLatin1String("en")))
      throw std::runtime_error("no speech model for " + options.localeId.toStdString());
    // Comes before the source is chosen and onResult_ replaced: two workers must not share the
    // decoder or a file position, and waiting finals belong to the old handler.
    stopWorker();
    QString error;
    std::shared_ptr<AudioSource> source;
    const QString file = speechInputFile();
    if (file.isEmpty()) {
      source = PulseSource::open(&error);
      // Going back to the microphone forgets the file position, so the same file later starts from
      // its beginning.
      played_.reset();
      if (!source) throw SpeechInputUnavailable(error.toStdString());
    } else if (played_ && playedPath_ == file) {
      source = played_;  // a file plays once: the next cycle goes on where the last one ended
    } else {
      source = WavSource::open(file, &error);
      played_ = source;
      playedPath_ = file;
    }
    if (!source) throw std::runtime_error(error.toStdString());
    onResult_ = std::move(onResult);
    listening_ = true;
    stopRequested_ = false;
    // The worker gets the number by value, so that cycle_ itself is touched on the UI thread only.
    const quint64 cycle = ++cycle_;
    QObject *ui = QCoreApplication::instance();
    auto *decoder = decoder_;
    const int pauseMs = options.pauseForMs;
    const int limitMs = options.listenForMs;
    worker_.reset(QThread::create([this, src = std::move(source), decoder, pauseMs,
                                   limitMs, cycle, ui] {
      run(*src, decoder, pauseMs, limitMs, cycle, ui);
    }));
    worker_->start();
  }

  bool isListening() const override { return listening_; }

  void stop() override { stopWorker(); }

 private:
  // Posts to the UI thread; an event of an earlier cycle is dropped there.
  void post(QObject *ui, quint64 cycle, std::function<void()> f) {
    // The lambda holds its own copy of alive_, and tests it first, because this object may be gone
    // by the time the event runs.
    QMetaObject::invokeMethod(
        ui,
        [this, cycle, f = std::move(f), alive = alive_] {
          if (!*alive || cycle != cycle_) return;
          f();
        },
        Qt::QueuedConnection);
  }

  // Runs on the worker thread. It leaves listening_ and the handlers to posted events, which
  // arrive in the order posted, so an error precedes its status.
  void run(AudioSource &src, ps_decoder_t *ps, int pauseMs, int limitMs, quint64 cycle, QObject *ui) {
    constexpr int chunk = 1024;  // 64 ms
    int16_t buffer[chunk];
    qint64 heardMs = 0, silentMs = 0;
    bool inUtterance = false;
    QString lastHyp;
    ps_start_utt(ps);
    const auto emitFinal = [&] {
      // The utterance is closed before the hypothesis is read, so the text is the decoder's final
      // one. A null hypothesis becomes an empty final result.
      ps_end_utt(ps);
      int32 score = 0;
      const char *hyp = ps_get_hyp(ps, &score);
      const QString words = QString::fromUtf8(hyp ? hyp : "").trimmed();
      // Finals wait in a queue that the UI thread empties, and stop() too, so
      // a stop never loses the words of the utterance it cuts short.
      {
        std::lock_guard guard(finalsLock_);
        finals_ << words;
      }
      post(ui, cycle, [this] { deliverFinals(); });
      lastHyp.clear();
      // The decoder takes audio only inside an open utterance, so the next one starts at once.
      ps_start_utt(ps);
    };
    const char *endStatus = "done";
    while (!stopRequested_) {
      const int n = src.read(buffer, chunk);
      if (n < 0) {
        post(ui, cycle, [this] {
          if (onError_) onError_(QStringLiteral("error_audio"), false);
        });
        endStatus = "notListening";
        break;
      }
      if (n == 0) break;
      ps_process_raw(ps, buffer, size_t(n), FALSE, FALSE);
      const qint64 ms = qint64(n) * 1000 / kSampleRate;
      heardMs += ms;
      const bool speech = ps_get_in_speech(ps);
      if (speech) {
        inUtterance = true;
        silentMs = 0;
        int32 score = 0;
        const char *hyp = ps_get_hyp(ps, &score);
        const QString words = QString::fromUtf8(hyp ? hyp : "").trimmed();
        // Partial results only grow: a revised hypothesis waits for the utterance's end.
        if (!words.isEmpty() && words != lastHyp && words.startsWith(lastHyp)) {
          lastHyp = words;
          post(ui, cycle, [this, words] {
            if (onResult_) onResult_({words, false});
          });
        }
      } else {
        silentMs += ms;
        // A breath is not the end of an utterance: a second of silence is.
        if (inUtterance && silentMs >= 1000) {
          inUtterance = false;
          emitFinal();
        }
        if (silentMs >= pauseMs) {
          endStatus = "notListening";
          break;
        }
      }
      if (heardMs >= limitMs) break;
    }
    // Speech cut short by a stop, a limit, a read failure or the end of a file still yields a
    // final. Either way an utterance is open for the ps_end_utt below.
    if (inUtterance || !lastHyp.isEmpty()) emitFinal();
    ps_end_utt(ps);
    const QString status = QString::fromLatin1(endStatus);
    post(ui, cycle, [this, status] {
      listening_ = false;
      if (onStatus_) onStatus_(status);
    });
  }

  // Joining first makes finals_ complete before it is drained. The status event of the stopped
  // cycle becomes stale, so listening_ is cleared here and onStatus_ is not called for it.
  void stopWorker() {
    if (!worker_) return;
    stopRequested_ = true;
    worker_->wait();
    worker_.reset();
    listening_ = false;
    deliverFinals();
    ++cycle_;  // what the stopped cycle posted is stale
  }

  void deliverFinals() {
    QStringList words;
    {
      std::lock_guard guard(finalsLock_);
      // Swapping under the lock delivers each final once, whether the posted event or a stop comes
      // first. Handlers run unlocked, so one that calls stop() does not deadlock.
      words.swap(finals_);
    }
    for (const QString &w : words)
      if (onResult_) onResult_({w, true});
  }

  ps_decoder_t *decoder_ = nullptr;
  ErrorHandler onError_;
  StatusHandler onStatus_;
  ResultHandler onResult_;
  std::unique_ptr<QThread> worker_;
  std::shared_ptr<AudioSource> played_;
  QString playedPath_;
  std::atomic<bool> stopRequested_{false};
  std::mutex finalsLock_;
  QStringList finals_;
  bool listening_ = false;
  quint64 cycle_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

#endif

}  // namespace

// The build picks the class; a model absent at run time shows only as false from initialize().
std::unique_ptr<SpeechRecognizer> makePlatformSpeechRecognizer() {
#ifdef SARVEL_HAVE_POCKETSPHINX
  return std::make_unique<PocketSphinxRecognizer>();
#else
  return std::make_unique<UnavailableRecognizer>();
#endif
}

}  // namespace sarvel::platform::system
