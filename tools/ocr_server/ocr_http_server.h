#pragma once

// The OCR server's HTTP side: "/health", "/info" (naming the service
// "sarvel-ocr") and POST "/ocr/process-parish-record?sacrament_type=<code>"
// with one multipart file part "file". Recognitions run on a pool of worker
// threads (three at once); uploads above 25 MiB are refused with 413.

#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace sarvel::ocrserver {

class OcrHttpServer : public QObject {
 public:
  static constexpr qint64 kMaxUploadBytes = 25 * 1024 * 1024;
  static constexpr int kConcurrentJobs = 3;

  explicit OcrHttpServer(QObject *parent = nullptr);
  bool listen(const QString &host, quint16 port);
  quint16 port() const;

 private:
  void onConnection();
  void onReadable(QTcpSocket *socket);

  QTcpServer *server_;
};

}  // namespace sarvel::ocrserver
