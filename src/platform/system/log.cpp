#include "platform/system/log.h"

#include <QRegularExpression>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace sarvel::platform::system {
namespace {

// Never destroyed: lines written by static destructors at exit must still be
// filtered, after every ordinary static object is gone.
LogSink &sink() {
  static auto *value = new LogSink;
  return *value;
}

struct Patterns {
  static constexpr auto kOptions =
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

  // A value as written after a key: quoted (to its closing quote, escapes
  // honoured), a bracketed list, or bare.
  static QString value(const QString &bare) {
    return QStringLiteral(R"((?:"(?:[^"\\]|\\.)*"?|'(?:[^'\\]|\\.)*'?|\[[^\]]*\]?|)") + bare + QStringLiteral(")");
  }
  static QString pair(const QString &names, const QString &bare) {
    return QStringLiteral(R"((\b[\w\-.]*(?:)") + names + QStringLiteral(R"()["']?\s*[:=]\s*)(?!\[REDACTED\])(?!"\[REDACTED\]))") +
           value(bare);
  }

  QRegularExpression jwt{QStringLiteral(R"(eyJ[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]*)")};
  QRegularExpression bearer{QStringLiteral(R"((\b(?:Bearer|Basic)\s+)(?!\[REDACTED\])[A-Za-z0-9\-_.~+/=]+)"), kOptions};
  QRegularExpression authHeader{
      QStringLiteral(R"((\bAuthorization["']?\s*[:=]\s*["']?)(?!\[REDACTED\])(?:(?:Bearer|Basic)\s+)?[^\s"',;}]+)"),
      kOptions};
  // user:password@ (or a bare user key) in any address.
  QRegularExpression urlCredentials{QStringLiteral(R"((\b[a-z][a-z0-9+.\-]*://)(?!\[REDACTED\]@)[^\s/@?#]+@)"), kOptions};
  // The one-time code of an OAuth or e-mail link in a query or fragment.
  QRegularExpression oauthCode{QStringLiteral(R"(([?&#](?:code|token_hash)=)(?!\[REDACTED\])[^\s&#"']+)"), kOptions};
  // Passwords may hold spaces and commas: a bare value runs to the end of the
  // line (or of a query parameter).
  QRegularExpression passwordPair{
      pair(QStringLiteral("password|passwd|passphrase|pwd|pass|hasło|haslo|backup_codes|backupcodes|backup_code|"
                          "backupcode|backup codes|recovery_codes|kody zapasowe|kod zapasowy"),
           QStringLiteral(R"([^\r\n&]+)")),
      kOptions};
  QRegularExpression secretPair{
      pair(QStringLiteral("token|secret|apikey|api_key|anon_key|_key|-key|verifier|auth_code|authorization_code|"
                          "otp|totp"),
           QStringLiteral(R"([^\s"',&;}]+)")),
      kOptions};
  // "key=..." on its own; "monkey=" or "keyboard:" are not keys.
  QRegularExpression keyPair{
      QStringLiteral(R"((\bkey["']?\s*[:=]\s*)(?!\[REDACTED\])(?!"\[REDACTED\]))") + value(QStringLiteral(R"([^\s"',&;}]+)")),
      kOptions};
  // Payment keys carry their kind in the value itself (a live or test
  // secret key, a restricted key, a webhook signing secret): taken bare.
  QRegularExpression paymentKey{QStringLiteral(R"(\b(?:(?:sk|rk)_(?:live|test)|whsec)_[A-Za-z0-9]+)"), kOptions};
  // A PIN written as name=value or name: value.
  QRegularExpression pinPair{
      QStringLiteral(R"((\b(?:pin|pin_code|pincode|kod[_ ]pin)["']?\s*[:=]\s*)(?!\[REDACTED\])(?!"\[REDACTED\]))") +
          value(QStringLiteral(R"([^\s"',&;}]+)")),
      kOptions};
  // The service's own key named in free text ("service_role key ...",
  // "service role: ..."), with a word that looks like a credential after it.
  QRegularExpression serviceRoleKey{
      QStringLiteral(R"((\bservice[_ ]role(?:[_ ]key)?\s*(?:is\s+)?[:=]?\s*)(?!\[REDACTED\]))"
                     R"((?:(?=[A-Za-z0-9+/=_\-.]*[0-9])(?=[A-Za-z0-9+/=_\-.]*[A-Za-z])[A-Za-z0-9+/=_\-.]{8,}|[A-Za-z0-9+/=_\-.]{24,}))"),
      kOptions};
  // Free text: "token Xk9a...", "TOTP secret JBSW...". Only a word that looks
  // like a credential is taken: letters with digits (8 or more), a Base32
  // secret in capitals, six or more digits, or 24 or more characters of a
  // key alphabet. "token expired" or "secret question" pass unchanged.
  QRegularExpression freeTextSecret{
      QStringLiteral(R"((\b[\w\-.]*(?:token|secret|apikey|api key|otp|totp)\s+(?:is\s+)?)(?!\[REDACTED\]))"
                     R"((?:(?=[A-Za-z0-9+/=_\-]*[0-9])(?=[A-Za-z0-9+/=_\-]*[A-Za-z])[A-Za-z0-9+/=_\-]{8,})"
                     R"(|(?-i:[A-Z2-7]{16,}=*)|[0-9]{6,}|[A-Za-z0-9+/=_\-]{24,}))"),
      kOptions};
};

const Patterns &patterns() {
  static const auto *value = new Patterns;
  return *value;
}

// Every pattern above needs one of these in the line (compared case-folded,
// as the patterns compare): most lines have none, and looking for them costs
// far less than running the expressions.
bool mayHoldSecret(const QString &text) {
  static const QStringList markers = {
      QStringLiteral("eyj"),         QStringLiteral("://"),        QStringLiteral("code="),
      QStringLiteral("bearer"),      QStringLiteral("basic"),      QStringLiteral("authorization"),
      QStringLiteral("pass"),        QStringLiteral("pwd"),        QString::fromUtf8("hasło"),
      QStringLiteral("haslo"),       QStringLiteral("backup"),     QStringLiteral("recovery_codes"),
      QStringLiteral("kody zapasowe"), QStringLiteral("kod zapasowy"), QStringLiteral("token"),
      QStringLiteral("secret"),      QStringLiteral("key"),        QStringLiteral("verifier"),
      QStringLiteral("auth_code"),   QStringLiteral("otp"),        QStringLiteral("sk_"),
      QStringLiteral("rk_"),         QStringLiteral("whsec_"),     QStringLiteral("pin"),
      QStringLiteral("kod pin"),     QStringLiteral("service")};
  // Every marker starts with an ASCII character.
  static const std::array<bool, 128> firsts = [] {
    std::array<bool, 128> out{};
    for (const auto &m : markers) out[m[0].unicode()] = true;
    return out;
  }();
  const QString folded = text.toCaseFolded();
  const QStringView view(folded);
  for (qsizetype i = 0; i < view.size(); ++i) {
    const QChar c = view[i];
    if (c.unicode() >= 128 || !firsts[c.unicode()]) continue;
    const QStringView rest = view.mid(i);
    for (const auto &m : markers)
      if (m[0] == c && rest.startsWith(m)) return true;
  }
  return false;
}

// Standard output can block for a long time on a busy machine (a pipe that
// is read slowly, a file system under load), so lines are written by a thread
// of their own and the interface thread only queues them. At exit the queue
// is written out, and later lines (from static destructors) go straight out.
class LineWriter {
 public:
  void write(QByteArray line) {
    std::unique_lock lock(mutex_);
    if (direct_) {
      lock.unlock();
      put(line);
      std::fflush(stdout);
      return;
    }
    if (!thread_.joinable()) {
      thread_ = std::thread([this] { run(); });
      std::atexit([] { writer().finish(); });
    }
    queue_.push_back(std::move(line));
    wake_.notify_one();
  }

  static LineWriter &writer() {
    static auto *value = new LineWriter;
    return *value;
  }

 private:
  // One write a line, so that another thread's output never lands inside it.
  static void put(const QByteArray &line) {
    const QByteArray whole = line + '\n';
    std::fwrite(whole.constData(), 1, static_cast<size_t>(whole.size()), stdout);
  }

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      std::deque<QByteArray> lines;
      lines.swap(queue_);
      lock.unlock();
      for (const auto &line : lines) put(line);
      std::fflush(stdout);
      lock.lock();
      if (stopping_ && queue_.empty()) return;
    }
  }

  void finish() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      wake_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    direct_ = true;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<QByteArray> queue_;
  std::thread thread_;
  bool stopping_ = false;
  bool direct_ = false;
};

}  // namespace

QString redactSecrets(const QString &text) {
  if (!mayHoldSecret(text)) return text;
  const Patterns &p = patterns();
  QString out = text;
  out.replace(p.jwt, QStringLiteral("[REDACTED]"));
  out.replace(p.urlCredentials, QStringLiteral("\\1[REDACTED]@"));
  out.replace(p.oauthCode, QStringLiteral("\\1[REDACTED]"));
  out.replace(p.bearer, QStringLiteral("\\1[REDACTED]"));
  out.replace(p.authHeader, QStringLiteral("\\1[REDACTED]"));
  out.replace(p.passwordPair, QStringLiteral("\\1[REDACTED]"));
  out.replace(p.secretPair, QStringLiteral("\\1[REDACTED]"));
  out.replace(p.keyPair, QStringLiteral("\\1[REDACTED]"));
  out.replace(p.freeTextSecret, QStringLiteral("\\1[REDACTED]"));
  out.replace(p.paymentKey, QStringLiteral("[REDACTED]"));
  out.replace(p.pinPair, QStringLiteral("\\1[REDACTED]"));
  out.replace(p.serviceRoleKey, QStringLiteral("\\1[REDACTED]"));
  return out;
}

void printLine(const QString &line) {
  const QString safe = redactSecrets(line);
  if (sink()) {
    sink()(safe);
    return;
  }
  LineWriter::writer().write(safe.toUtf8());
}

void setLogSink(LogSink value) { sink() = std::move(value); }

}  // namespace sarvel::platform::system
