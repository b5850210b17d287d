#pragma once

// Scripted stand-in of the two language-model services (Gemini
// generateContent, OpenRouter chat completions) on one local port. It checks
// each request as the services document it (path, method, JSON content type,
// the key in its header and nowhere else, the body's required members) and
// answers what the test scripted for the model the request names.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "support/scripted_http_server.h"

namespace sarvel::test {

class ModelServiceStandIn {
 public:
  struct Step {
    enum class Kind { text, status, hang, raw };
    Kind kind = Kind::text;
    QString text;       // the reply text the model "wrote"
    int status = 200;   // Kind::status
    QByteArray raw;     // Kind::raw: the whole answer body
    int delayMs = 0;

    static Step reply(QString text) { return {Kind::text, std::move(text), 200, {}, 0}; }
    static Step error(int status) { return {Kind::status, {}, status, {}, 0}; }
    static Step hang() { return {Kind::hang, {}, 0, {}, 0}; }
    static Step body(QByteArray raw) { return {Kind::raw, {}, 200, std::move(raw), 0}; }
  };

  ModelServiceStandIn(QString geminiKey, QString openRouterKey);

  QUrl url() const { return server_->url(); }
  // The answers for one model id, one per request, the last repeated.
  void script(const QString &model, QList<Step> steps);

  struct Seen {
    QString service;  // "gemini" or "openrouter"
    QString model;
    ScriptedRequest request;
  };
  const QList<Seen> &seen() const { return seen_; }
  // What a request did against the services' documentation; empty when all were right.
  const QStringList &problems() const { return problems_; }

 private:
  ScriptedResponse handle(const ScriptedRequest &request);
  ScriptedResponse answerFor(const QString &service, const QString &model);

  QString geminiKey_;
  QString openRouterKey_;
  QHash<QString, QList<Step>> scripts_;
  QHash<QString, int> served_;
  QList<Seen> seen_;
  QStringList problems_;
  std::unique_ptr<ScriptedHttpServer> server_;
};

}  // namespace sarvel::test
