/*
 * Answers local HTTP requests as the two model services would and notes what was wrong with them.
 * The server hands each request to handle, which picks the service by path, checks the request,
 * then lets answerFor take the next scripted step for its model. A test reads problems_ and seen_
 * afterwards; both only grow. A model must be scripted before its request comes, or the answer is
 * a 404.
 */
#include "support/model_service_stand_in.h"

#include <QRegularExpression>

#include "platform/json/json.h"

namespace sarvel::test {

namespace {

QByteArray geminiAnswer(const QString &text) {
  Json part = Json::object();
  part["text"] = text;
  Json content = Json::object();
  content["parts"] = Json::array({part});
  content["role"] = "model";
  Json candidate = Json::object();
  candidate["content"] = content;
  candidate["finishReason"] = "STOP";
  Json body = Json::object();
  body["candidates"] = Json::array({candidate});
  return json::dumpUtf8(body);
}

QByteArray openRouterAnswer(const QString &model, const QString &text) {
  Json message = Json::object();
  message["role"] = "assistant";
  message["content"] = text;
  Json choice = Json::object();
  choice["index"] = 0;
  choice["message"] = message;
  choice["finish_reason"] = "stop";
  Json body = Json::object();
  body["id"] = "gen-stand-in";
  body["model"] = model;
  body["choices"] = Json::array({choice});
  return json::dumpUtf8(body);
}

// Both services share this error shape here; each caller passes the code that it also gives as the
// HTTP status.
QByteArray serviceError(int code, const char *message) {
  Json error = Json::object();
  error["code"] = code;
  error["message"] = message;
  Json body = Json::object();
  body["error"] = error;
  return json::dumpUtf8(body);
}

}  // namespace

// The handler holds this, so the object must stay at its address while the server lives. server_
// is the last member and so is destroyed first, before the scripts and lists the handler works on.
ModelServiceStandIn::ModelServiceStandIn(QString geminiKey, QString openRouterKey)
    : geminiKey_(std::move(geminiKey)), openRouterKey_(std::move(openRouterKey)) {
  server_ = std::make_unique<ScriptedHttpServer>([this](const ScriptedRequest &r) { return handle(r); });
}

// Setting the count back to 0 makes a model scripted anew start at its first step, however many
// requests it had before.
void ModelServiceStandIn::script(const QString &model, QList<Step> steps) {
  scripts_[model] = std::move(steps);
  served_[model] = 0;
}

ScriptedResponse ModelServiceStandIn::handle(const ScriptedRequest &request) {
  // The model stands between the last slash and the colon: /v1beta/models/m1:generateContent gives
  // m1. An id with a slash or colon of its own does not match and ends as an unknown path.
  static const QRegularExpression geminiPath(QStringLiteral("^/v1beta/models/([^/:]+):generateContent$"));
  const auto gemini = geminiPath.match(request.path);
  const bool chat = request.path == QLatin1String("/api/v1/chat/completions");
  if (!gemini.hasMatch() && !chat) {
    problems_.append(QStringLiteral("unknown path ") + request.path);
    return ScriptedResponse::json(404, serviceError(404, "Not found"));
  }
  // From here to the address check a fault is only noted and the request goes on, so a good answer
  // does not mean that the request was right.
  if (request.method != "POST") problems_.append(QStringLiteral("method ") + QString::fromLatin1(request.method));
  if (!request.header("Content-Type").startsWith("application/json"))
    problems_.append(QStringLiteral("content type ") + QString::fromLatin1(request.header("Content-Type")));
  if (request.query.hasQueryItem(QStringLiteral("key")) || request.target.contains("key="))
    problems_.append(QStringLiteral("key in the address"));
  const auto body = json::tryParse(request.body);
  if (!body || !body->is_object()) {
    problems_.append(QStringLiteral("body is not a JSON object"));
    return ScriptedResponse::json(400, serviceError(400, "Invalid JSON payload received."));
  }
  if (gemini.hasMatch()) {
    const QString model = gemini.captured(1);
    // Noted before the key is checked, so a request refused for its key is still in seen(), while
    // one with an unknown path or without a JSON object is not.
    seen_.append({QStringLiteral("gemini"), model, request});
    if (!request.header("Authorization").isEmpty()) problems_.append(QStringLiteral("gemini got an Authorization header"));
    // A wrong key gets an error answer but no entry in problems_, and the same holds for the chat
    // path below.
    if (QString::fromUtf8(request.header("x-goog-api-key")) != geminiKey_)
      return ScriptedResponse::json(400, serviceError(400, "API key not valid. Please pass a valid API key."));
    const auto contents = body->find("contents");
    if (contents == body->end() || !contents->is_array() || contents->empty() ||
        !contents->at(0).is_object() || !contents->at(0).contains("parts") || !contents->at(0)["parts"].is_array()) {
      problems_.append(QStringLiteral("gemini body without contents[0].parts"));
      return ScriptedResponse::json(400, serviceError(400, "contents is not specified"));
    }
    if (body->contains("system_instruction") && !(*body)["system_instruction"].contains("parts"))
      problems_.append(QStringLiteral("gemini system_instruction without parts"));
    return answerFor(QStringLiteral("gemini"), model);
  }
  const QString model = json::stringOr(*body, "model");
  seen_.append({QStringLiteral("openrouter"), model, request});
  if (!request.header("x-goog-api-key").isEmpty()) problems_.append(QStringLiteral("openrouter got a Gemini key header"));
  if (request.header("Authorization") != "Bearer " + openRouterKey_.toUtf8())
    return ScriptedResponse::json(401, serviceError(401, "No auth credentials found"));
  const auto messages = body->find("messages");
  if (model.isEmpty() || messages == body->end() || !messages->is_array() || messages->empty()) {
    problems_.append(QStringLiteral("openrouter body without model or messages"));
    return ScriptedResponse::json(400, serviceError(400, "Input required"));
  }
  for (const Json &m : *messages)
    if (!m.is_object() || !m.contains("role") || !m.contains("content"))
      problems_.append(QStringLiteral("openrouter message without role or content"));
  return answerFor(QStringLiteral("openrouter"), model);
}

ScriptedResponse ModelServiceStandIn::answerFor(const QString &service, const QString &model) {
  const auto found = scripts_.constFind(model);
  if (found == scripts_.constEnd() || found->isEmpty())
    return ScriptedResponse::json(404, serviceError(404, "model not found"));
  // The count rises with each request while the index stops at the last step: with two steps, four
  // requests take 0, 1, 1, 1. The size is at least 1 here, as an empty script was answered with
  // 404 above.
  const int index = std::min<int>(served_[model]++, int(found->size()) - 1);
  const Step &step = found->at(index);
  ScriptedResponse response;
  response.delayMs = step.delayMs;
  switch (step.kind) {
    case Step::Kind::hang:
      response.hold = true;
      break;
    case Step::Kind::status:
      response = ScriptedResponse::json(step.status, serviceError(step.status, "scripted error"));
      break;
    case Step::Kind::raw:
      response.body = step.raw;
      break;
    case Step::Kind::text:
      response.body = service == QLatin1String("gemini") ? geminiAnswer(step.text) : openRouterAnswer(model, step.text);
      break;
  }
  return response;
}

}  // namespace sarvel::test
