// sarvel-ocr-server [--host 127.0.0.1] [--port 8080]
// Prints "listening on <port>" once it accepts connections (port 0 picks a free one).

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "ocr_http_server.h"

int main(int argc, char **argv) {
  // Tesseract's OpenMP threads fight each other and the pool's own threads on
  // a busy machine (a page took 50 s instead of one). The OpenMP runtime reads
  // its limit when it loads, so the process starts itself again with it set.
  if (!std::getenv("OMP_THREAD_LIMIT")) {
    setenv("OMP_THREAD_LIMIT", "1", 1);
    execv("/proc/self/exe", argv);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addOption({QStringLiteral("host"), QStringLiteral("Address to listen on."), QStringLiteral("host"),
                    QStringLiteral("127.0.0.1")});
  parser.addOption({QStringLiteral("port"), QStringLiteral("Port to listen on."), QStringLiteral("port"),
                    QStringLiteral("8080")});
  parser.addHelpOption();
  parser.process(app);
  sarvel::ocrserver::OcrHttpServer server;
  if (!server.listen(parser.value(QStringLiteral("host")), quint16(parser.value(QStringLiteral("port")).toUInt()))) {
    std::fprintf(stderr, "sarvel-ocr-server: cannot listen on %s:%s\n", qPrintable(parser.value(QStringLiteral("host"))),
                 qPrintable(parser.value(QStringLiteral("port"))));
    return 1;
  }
  std::printf("listening on %u\n", unsigned(server.port()));
  std::fflush(stdout);
  return app.exec();
}
