#include "platform/system/log.h"

#include <QRegularExpression>
#include <cstdio>

namespace sarvel::platform::system {
namespace {

LogSink &sink() {
  static LogSink value;
  return value;
}

}  // namespace

QString redactSecrets(const QString &text) {
  static const QRegularExpression jwt(QStringLiteral(R"(eyJ[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]*)"));
  static const QRegularExpression bearer(QStringLiteral(R"((\b(?:Bearer|Basic)\s+)[A-Za-z0-9\-_.~+/=]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression authHeader(
      QStringLiteral(R"((\bAuthorization["']?\s*[:=]\s*["']?)(?!\[REDACTED\])(?:(?:Bearer|Basic)\s+)?[^\s"',;}]+)"),
      QRegularExpression::CaseInsensitiveOption);
  // key=value, key: value and "key":"value" forms of secret-looking names.
  static const QRegularExpression pair(
      QStringLiteral(R"((\b[A-Za-z0-9_\-]*(?:token|password|passwd|secret|apikey|api_key|anon_key|_key|-key)["']?\s*[:=]\s*["']?)(?!\[REDACTED\])[^\s"',&;}]+)"),
      QRegularExpression::CaseInsensitiveOption);
  QString out = text;
  out.replace(jwt, QStringLiteral("[REDACTED]"));
  out.replace(bearer, QStringLiteral("\\1[REDACTED]"));
  out.replace(authHeader, QStringLiteral("\\1[REDACTED]"));
  out.replace(pair, QStringLiteral("\\1[REDACTED]"));
  return out;
}

void printLine(const QString &line) {
  const QString safe = redactSecrets(line);
  if (sink()) {
    sink()(safe);
    return;
  }
  const QByteArray bytes = safe.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void setLogSink(LogSink value) { sink() = std::move(value); }

}  // namespace sarvel::platform::system
