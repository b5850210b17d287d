#pragma once

// A scripted stand-in of a Sentry-protocol server: it takes envelopes at
// /api/<project>/envelope/, checks their form as the protocol documents it
// (an envelope header line, then per item a header with its byte length and
// the payload), keeps what came, and answers with the status and headers the
// test sets for the next request.

#include <QByteArray>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QList>
#include <QString>

#include "platform/json/json.h"

namespace sarvel::test {

class SentryStandIn {
 public:
  struct Envelope {
    QString path;
    QByteArray auth;
    QByteArray contentType;
    Json header;
    Json itemHeader;
    Json event;
    QString problem;  // empty when the envelope was well formed
  };

  SentryStandIn() {
    server_.route(QStringLiteral("/api/<arg>/envelope/"), QHttpServerRequest::Method::Post,
                  [this](const QString &project, const QHttpServerRequest &request) {
                    received.append(parse(QStringLiteral("/api/") + project + QStringLiteral("/envelope/"), request));
                    QHttpServerResponse response(QByteArray("application/json"), QByteArray("{}"), nextStatus);
                    if (!nextRetryAfter.isEmpty()) response.addHeader(QByteArray("Retry-After"), nextRetryAfter);
                    nextStatus = QHttpServerResponder::StatusCode::Ok;
                    nextRetryAfter.clear();
                    return response;
                  });
    port_ = server_.listen(QHostAddress::LocalHost, 0);
  }
  QString dsn(const QString &key = QStringLiteral("pub"), const QString &project = QStringLiteral("7")) const {
    return QStringLiteral("http://%1@127.0.0.1:%2/%3").arg(key).arg(port_).arg(project);
  }

  QList<Envelope> received;
  QHttpServerResponder::StatusCode nextStatus = QHttpServerResponder::StatusCode::Ok;
  QByteArray nextRetryAfter;

 private:
  static Envelope parse(const QString &path, const QHttpServerRequest &request) {
    Envelope e;
    e.path = path;
    e.auth = request.value("X-Sentry-Auth");
    e.contentType = request.value("Content-Type");
    const QByteArray body = request.body();
    const qsizetype first = body.indexOf('\n');
    const qsizetype second = first < 0 ? -1 : body.indexOf('\n', first + 1);
    if (second < 0) {
      e.problem = QStringLiteral("fewer than two header lines");
      return e;
    }
    try {
      e.header = Json::parse(body.left(first).toStdString());
      e.itemHeader = Json::parse(body.mid(first + 1, second - first - 1).toStdString());
      const qsizetype length = qsizetype(e.itemHeader.value("length", qint64(-1)));
      const QByteArray payload = body.mid(second + 1, length);
      if (e.itemHeader.value("type", "") != "event") e.problem = QStringLiteral("item is not an event");
      else if (length < 0 || payload.size() != length) e.problem = QStringLiteral("item length does not match");
      else e.event = Json::parse(payload.toStdString());
    } catch (const std::exception &ex) {
      e.problem = QString::fromUtf8(ex.what());
    }
    return e;
  }

  QHttpServer server_;
  quint16 port_ = 0;
};

}  // namespace sarvel::test
