/*
 * Answers small HTTP/1.1 requests on a Qt socket server and runs scans through Tesseract on a
 * thread pool of its own. onReadable() collects bytes until a request is complete and gives it to
 * handle(), which replies at once or queues the recognition. A finished job returns to the
 * application's thread to send its reply. Each connection gets at most one answer; the bytes so
 * far and the "answered" mark are kept as properties of its socket.
 */
#include "ocr_http_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>
#include <QUrl>
#include <QUrlQuery>
#include <tesseract/baseapi.h>

#include "ocr_page_reader.h"
#include "ocr_record_fields.h"

namespace sarvel::ocrserver {

namespace {

// Filled by onReadable() once the body is complete. It lives on that method's stack, so handle()
// copies what a job needs later.
struct IncomingRequest {
  QByteArray method;
  QUrl target;
  QByteArray contentType;
  QByteArray body;
};

// Jobs beyond kConcurrentJobs wait in the pool's queue. The pool is never deleted, so no
// QThreadPool destructor waits at exit for a page still being read.
QThreadPool &recognitionPool() {
  static QThreadPool *pool = [] {
    auto *p = new QThreadPool;
    p->setMaxThreadCount(OcrHttpServer::kConcurrentJobs);
    return p;
  }();
  return *pool;
}

// Must run on the socket's own thread. Content-Length counts the encoded UTF-8 bytes, not
// characters.
void respond(QTcpSocket *socket, int status, const Json &body) {
  static const QHash<int, QByteArray> reasons = {{200, "OK"}, {404, "Not Found"}, {405, "Method Not Allowed"},
                                                 {413, "Payload Too Large"}, {422, "Unprocessable Entity"},
                                                 {400, "Bad Request"}};
  const QByteArray payload = json::dumpUtf8(body);
  QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasons.value(status, "Error") + "\r\n";
  out += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(payload.size()) +
         "\r\nConnection: close\r\n\r\n" + payload;
  socket->write(out);
  // Closes only after the pending reply has been written, which fits the Connection: close header.
  socket->disconnectFromHost();
}

Json problem(const QString &detail, const QString &code) {
  Json body = Json::object();
  body["detail"] = detail;
  body["code"] = code;
  return body;
}

// The upload and job limits come from the constants the server itself applies, so what a client
// reads here matches them. The Tesseract version is asked at run time.
Json serviceInfo() {
  Json info = Json::object();
  info["service"] = "sarvel-ocr";
  info["backend"] = "tesseract";
  info["model_name"] = QStringLiteral("Tesseract %1 (pol)").arg(QString::fromLatin1(tesseract::TessBaseAPI::Version()));
  info["base_size"] = 1024;
  info["image_size"] = 1024;
  info["crop_mode"] = false;
  info["max_length"] = 32768;
  info["ngram_window"] = 128;
  info["max_upload_bytes"] = OcrHttpServer::kMaxUploadBytes;
  info["max_concurrent_jobs"] = OcrHttpServer::kConcurrentJobs;
  return info;
}

// The "file" part of a multipart body: its bytes and file name.
bool filePart(const QByteArray &contentType, const QByteArray &body, QByteArray &bytes, QString &fileName) {
  // Accepts the boundary bare or quoted and stops at a quote or semicolon, so later parameters are
  // not swallowed.
  static const QRegularExpression boundaryPattern(QStringLiteral("boundary=\"?([^\";]+)\"?"));
  const auto m = boundaryPattern.match(QString::fromLatin1(contentType));
  if (!m.hasMatch()) return false;
  const QByteArray boundary = "--" + m.captured(1).toLatin1();
  qsizetype at = body.indexOf(boundary);
  while (at >= 0) {
    // Skips the line break after the boundary. After the closing boundary no header block follows,
    // so the search then ends with false.
    const qsizetype headStart = at + boundary.size() + 2;
    const qsizetype headEnd = body.indexOf("\r\n\r\n", headStart);
    if (headEnd < 0) return false;
    const QByteArray head = body.mid(headStart, headEnd - headStart);
    const qsizetype next = body.indexOf("\r\n" + boundary, headEnd + 4);
    if (next < 0) return false;
    if (head.contains("name=\"file\"")) {
      static const QRegularExpression namePattern(QStringLiteral("filename=\"([^\"]*)\""));
      const auto n = namePattern.match(QString::fromUtf8(head));
      fileName = n.hasMatch() ? n.captured(1) : QString();
      // The line break before the next boundary is part of the frame and is left out of the bytes.
      bytes = body.mid(headEnd + 4, next - headEnd - 4);
      return true;
    }
    at = next + 2;
  }
  return false;
}

Json recognitionAnswer(const PageReading &reading, const QString &fileName, const QString &code, qint64 elapsedMs) {
  Json raw = Json::object();
  raw["text"] = reading.text;
  raw["confidence"] = reading.confidence;
  raw["page_count"] = reading.pageCount;
  raw["elapsed_ms"] = elapsedMs;
  raw["cache_hit"] = false;
  raw["filename"] = fileName;
  raw["kind"] = reading.kind;
  Json records = recordsFromPages(reading.pages, code, reading.confidence);
  Json metrics = Json::object();
  metrics["model_used"] = "tesseract";
  metrics["cached"] = false;
  Json extraction = Json::object();
  // The count is read before the next line moves the records away; in the other order it would no
  // longer be theirs.
  extraction["total_records_found"] = records.size();
  extraction["records"] = std::move(records);
  extraction["metrics"] = metrics;
  Json answer = Json::object();
  answer["raw_ocr"] = raw;
  answer["extraction"] = extraction;
  return answer;
}

// Health and info answer whatever the method is. A scan is only queued here, so the event loop
// goes on serving other connections while pages are read.
void handle(QTcpSocket *socket, const IncomingRequest &request) {
  const QString path = request.target.path();
  if (path == QLatin1String("/health")) {
    Json ok = Json::object();
    ok["status"] = "ok";
    respond(socket, 200, ok);
    return;
  }
  if (path == QLatin1String("/info")) {
    respond(socket, 200, serviceInfo());
    return;
  }
  if (path != QLatin1String("/ocr/process-parish-record")) {
    respond(socket, 404, problem(QStringLiteral("Not Found"), QStringLiteral("not_found")));
    return;
  }
  if (request.method != "POST") {
    respond(socket, 405, problem(QStringLiteral("Method Not Allowed"), QStringLiteral("method")));
    return;
  }
  QByteArray bytes;
  QString fileName;
  // A part that is there but empty is answered like a missing one.
  if (!filePart(request.contentType, request.body, bytes, fileName) || bytes.isEmpty()) {
    respond(socket, 422, problem(QStringLiteral("Brak pliku w polu \"file\""), QStringLiteral("missing_file")));
    return;
  }
  QString code = QUrlQuery(request.target).queryItemValue(QStringLiteral("sacrament_type")).toLower().trimmed();
  // Without the query parameter the page is read as "chrzest".
  if (code.isEmpty()) code = QStringLiteral("chrzest");
  // The client may leave during recognition, and its socket is then deleted. The guarded pointer
  // turns null in that case, where a plain one would dangle.
  QPointer<QTcpSocket> guarded(socket);
  recognitionPool().start([guarded, bytes, fileName, code] {
    QElapsedTimer clock;
    clock.start();
    const PageReading reading = readScan(bytes);
    const qint64 elapsed = clock.elapsed();
    // Sockets may be used only on their own thread, so the pool thread hands the result to the
    // application's thread. The guard is tested there too, where the socket cannot vanish between
    // test and use.
    QMetaObject::invokeMethod(qApp, [guarded, reading, fileName, code, elapsed] {
      if (!guarded) return;
      if (!reading.ok) {
        respond(guarded, 422, problem(reading.error, QStringLiteral("unreadable_file")));
        return;
      }
      respond(guarded, 200, recognitionAnswer(reading, fileName, code, elapsed));
    });
  });
}

}  // namespace

OcrHttpServer::OcrHttpServer(QObject *parent) : QObject(parent), server_(new QTcpServer(this)) {
  connect(server_, &QTcpServer::newConnection, this, &OcrHttpServer::onConnection);
}

bool OcrHttpServer::listen(const QString &host, quint16 port) { return server_->listen(QHostAddress(host), port); }

// After listening on port 0 this is the port the system chose.
quint16 OcrHttpServer::port() const { return server_->serverPort(); }

void OcrHttpServer::onConnection() {
  // One signal can stand for several waiting connections, so the queue is emptied each time.
  while (QTcpSocket *socket = server_->nextPendingConnection()) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

// Runs for each chunk that arrives and looks at the whole buffer afresh; until head and body are
// complete it only stores what it has.
void OcrHttpServer::onReadable(QTcpSocket *socket) {
  // Late bytes are read and dropped, such as the rest of a refused upload, so a reply is never
  // sent twice.
  if (socket->property("answered").toBool()) {
    socket->readAll();
    return;
  }
  QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
  const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
  if (headEnd < 0) {
    // Limits a head that does not end: more than 65536 bytes without a blank line gets a 400.
    if (buffer.size() > 64 * 1024) {
      socket->setProperty("answered", true);
      respond(socket, 400, problem(QStringLiteral("Request head too large"), QStringLiteral("bad_request")));
      return;
    }
    socket->setProperty("buffer", buffer);
    return;
  }
  const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
  // "GET /info HTTP/1.1" gives the method "GET" and the target "/info". value() returns an empty
  // item when a piece is missing, so a broken line does not read out of range.
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  IncomingRequest request;
  request.method = first.value(0);
  request.target = QUrl(QString::fromUtf8(first.value(1)));
  // Stays 0 without a Content-Length header, and the request then counts as complete with an empty
  // body.
  qint64 length = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) continue;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") length = value.toLongLong();
    if (name == "content-type") request.contentType = value;
  }
  // The cap is the file's; the multipart frame around it gets a little room.
  if (length > kMaxUploadBytes + 64 * 1024) {
    // Decided from the announced length, before the body has to be received or kept.
    socket->setProperty("answered", true);
    respond(socket, 413, problem(QStringLiteral("Plik jest zbyt duży (limit 25 MB)"), QStringLiteral("too_large")));
    return;
  }
  // The 4 is the blank line's bytes: with headEnd at 100 and a length of 500, the request is
  // complete at 604 bytes.
  if (buffer.size() < headEnd + 4 + length) {
    socket->setProperty("buffer", buffer);
    return;
  }
  socket->setProperty("buffer", QByteArray());
  // Marked before handle(), since a scan is answered much later and more bytes may arrive
  // meanwhile.
  socket->setProperty("answered", true);
  request.body = buffer.mid(headEnd + 4, length);
  handle(socket, request);
}

}  // namespace sarvel::ocrserver
