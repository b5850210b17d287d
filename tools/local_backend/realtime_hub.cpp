/*
 * Serves realtime channels over WebSockets: broadcasts, presence and database row changes.
 * accept() checks the key and wires the socket's signals; text and binary frames are both brought
 * to one message form and reach handle() through safeHandle(). Each client holds its channels by
 * topic, and join() and leave() keep that map, the presence lists and the database's capture
 * switch in step. Committed changes take the other way in, from the database's listener through a
 * queued call to deliverChanges(), which filters them by binding and by the rights of each
 * channel's caller.
 */
#include "realtime_hub.h"

#include <QDateTime>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>

#include "request_limits.h"
#include "rest_query.h"

namespace sarvel::local_backend {

namespace {
// Text form of a JSON value: a string without its quotes, null as empty, anything else as its JSON
// text, so 42 becomes "42" and true becomes "true". matchesFilter() relies on this to compare
// columns with filter text.
QString s(const Json &v) {
  if (v.is_string()) return QString::fromStdString(v.get<std::string>());
  if (v.is_null()) return {};
  return QString::fromStdString(v.dump());
}

// Typed reads of message fields: a field of another type counts as absent,
// so no message can end the server with a type error.
Json rtField(const Json &object, const char *key) {
  // A missing key and a field that is null look the same to callers: both come back as JSON null.
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? Json(nullptr) : *it;
}
Json rtObject(const Json &object, const char *key) {
  Json v = rtField(object, key);
  return v.is_object() ? v : Json::object();
}
Json rtArray(const Json &object, const char *key) {
  Json v = rtField(object, key);
  return v.is_array() ? v : Json::array();
}
bool rtBool(const Json &object, const char *key, bool fallback) {
  const Json v = rtField(object, key);
  return v.is_boolean() ? v.get<bool>() : fallback;
}
QString rtText(const Json &object, const char *key, const QString &fallback = {}) {
  const Json v = rtField(object, key);
  return v.is_string() ? QString::fromStdString(v.get<std::string>()) : fallback;
}

// Topics of the channels of a parish (the "realtime:" prefix of the wire
// name removed): checked as private channels, whether or not the join says so.
bool rtParishTopic(const QString &topic) {
  return topic.startsWith(QLatin1String("parish_")) || topic.startsWith(QLatin1String("doc:"));
}
}  // namespace

RealtimeHub::RealtimeHub(Database &db, Verifier verifier, QObject *parent)
    : QObject(parent), db_(db), verifier_(std::move(verifier)) {
  // Committed on a request worker: the changes come over to this thread
  // queued, so they arrive in commit order.
  db_.setChangeListener([this](const std::vector<RowChange> &changes) {
    // The list is copied into the queued call, which runs after the listener has returned. With
    // this object as context, Qt drops calls still waiting when the hub is destroyed.
    QMetaObject::invokeMethod(this, [this, changes] { onChanges(changes); }, Qt::QueuedConnection);
  });
}

RealtimeHub::~RealtimeHub() {
  // The listener goes first, so no new change is queued for a hub that is being taken apart. The
  // sockets are then cut off from it, since a late disconnected signal would run onClosed() on
  // members already destroyed.
  db_.setChangeListener({});
  for (auto &socket : sockets_) socket->disconnect(this);
}

// Admits a socket or closes it. A wrong path leaves caller empty and so ends like a bad key.
// Limits and signal handlers are set before the client joins the lists.
void RealtimeHub::accept(std::unique_ptr<QWebSocket> socket) {
  const QUrl url = socket->requestUrl();
  const QUrlQuery query(url);
  QString error;
  std::optional<Caller> caller;
  // The key is outside input: whatever trips its reading refuses the socket.
  try {
    if (url.path() == QLatin1String("/realtime/v1/websocket"))
      caller = verifier_(query.queryItemValue(QStringLiteral("apikey"), QUrl::FullyDecoded).toUtf8(), &error);
  } catch (...) {
    caller.reset();
  }
  // A missing version counts as 1.0.0; only 2.0.0 switches the client to array messages and binary
  // broadcasts.
  const QString vsn = query.queryItemValue(QStringLiteral("vsn"));
  if (!vsn.isEmpty() && vsn != QLatin1String("1.0.0") && vsn != QLatin1String("2.0.0")) {
    caller.reset();
    error = QStringLiteral("unsupported protocol version");
  }
  if (!caller) {
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("invalid api key"));
    // Ownership is given up so that the socket lives until the event loop runs again; the
    // unique_ptr would delete it at return, in the middle of closing.
    QWebSocket *raw = socket.release();
    raw->deleteLater();
    return;
  }
  socket->setMaxAllowedIncomingMessageSize(quint64(limits::kMaxSocketMessage));
  socket->setMaxAllowedIncomingFrameSize(quint64(limits::kMaxSocketMessage));
  auto client = std::make_unique<Client>();
  // A plain pointer: sockets_ owns the socket, and onClosed() removes both entries together.
  client->socket = socket.get();
  client->caller = *caller;
  client->v2 = vsn == QLatin1String("2.0.0");
  // The handlers keep this pointer. It stays valid while clients_ grows, because the vector moves
  // the unique_ptrs and not the clients.
  Client *c = client.get();
  connect(socket.get(), &QWebSocket::textMessageReceived, this, [this, c](const QString &text) { onMessage(c, text); });
  connect(socket.get(), &QWebSocket::binaryMessageReceived, this, [this, c](const QByteArray &frame) { onBinary(c, frame); });
  connect(socket.get(), &QWebSocket::disconnected, this, [this, c] { onClosed(c); });
  clients_.push_back(std::move(client));
  sockets_.push_back(std::move(socket));
}

void RealtimeHub::onClosed(Client *client) {
  // The keys are copied because leave() erases from the map. The client is still in clients_ here,
  // and the other members of its channels get their presence leaves; it is told nothing itself, as
  // its socket is gone.
  const QStringList topics = client->channels.keys();
  for (const QString &topic : topics) leave(client, topic, false);
  for (size_t i = 0; i < clients_.size(); ++i) {
    if (clients_[i].get() != client) continue;
    QWebSocket *socket = clients_[i]->socket;
    clients_.erase(clients_.begin() + long(i));
    for (size_t j = 0; j < sockets_.size(); ++j) {
      if (sockets_[j].get() == socket) {
        // This runs inside the socket's own disconnected signal, so the socket must not be deleted
        // before that signal has returned.
        sockets_[j].release()->deleteLater();
        sockets_.erase(sockets_.begin() + long(j));
        break;
      }
    }
    break;
  }
  updateCapture();
}

void RealtimeHub::send(Client *client, const QString &topic, const QString &event, const Json &payload,
                       const Json &ref, const Json &joinRef) {
  // Version 2 sends a fixed array of five, with null for an absent ref; version 1 sends an object
  // and leaves join_ref out when it is null.
  if (client->v2) {
    client->socket->sendTextMessage(json::dump(Json::array({joinRef, ref, topic, event, payload})));
    return;
  }
  Json m = Json::object();
  m["topic"] = topic;
  m["event"] = event;
  m["payload"] = payload;
  m["ref"] = ref;
  if (!joinRef.is_null()) m["join_ref"] = joinRef;
  client->socket->sendTextMessage(json::dump(m));
}

// Protocol 2.0.0 sends user broadcasts as binary frames: kind 4, the sizes of
// topic, event and metadata, the payload encoding (1: JSON), then the texts.
void RealtimeHub::sendBroadcast(Client *client, const QString &topic, const Json &broadcast) {
  if (!client->v2) {
    send(client, topic, QStringLiteral("broadcast"), broadcast, nullptr);
    return;
  }
  const QByteArray t = topic.toUtf8();
  const QByteArray e = s(broadcast.value("event", Json(""))).toUtf8();
  const QByteArray payload = json::dumpUtf8(broadcast.value("payload", Json::object()));
  // Each size has one byte in the frame, so a topic or event above 255 bytes goes out as a text
  // message instead.
  if (t.size() > 255 || e.size() > 255) {
    client->socket->sendTextMessage(json::dump(Json::array({nullptr, nullptr, topic, "broadcast", broadcast})));
    return;
  }
  QByteArray frame;
  // Topic "realtime:a", event "x" and payload {} give the header 4, 10, 1, 0, 1 and then 10 + 1 +
  // 2 bytes, 18 in all. The payload has no size: it runs to the end of the frame.
  frame.append(char(4)).append(char(t.size())).append(char(e.size())).append(char(0)).append(char(1));
  frame.append(t).append(e).append(payload);
  client->socket->sendBinaryMessage(frame);
}

void RealtimeHub::onBinary(Client *client, const QByteArray &frame) {
  try {
    readBinary(client, frame);
  } catch (...) {
    // Nothing a client sends ends the server.
  }
}

void RealtimeHub::readBinary(Client *client, const QByteArray &frame) {
  // Kind 3, a user broadcast push: the sizes of join_ref, ref, topic, event and
  // metadata, the payload encoding, then the texts and the payload.
  if (frame.size() < 7 || frame[0] != char(3)) return;
  // Read as unsigned, since a size of 200 in a signed char would come out as -56.
  const auto size = [&](int i) { return int(static_cast<unsigned char>(frame[i])); };
  int offset = 7;
  // Each call moves offset on, so the parts must be taken in the order of the header.
  const auto take = [&](int n) {
    const QByteArray part = frame.mid(offset, n);
    offset += n;
    return part;
  };
  const QByteArray joinRef = take(size(1));
  const QByteArray ref = take(size(2));
  const QByteArray topic = take(size(3));
  const QByteArray event = take(size(4));
  const QByteArray metadata = take(size(5));
  // mid() shortens a part that runs past the end, but offset still grows by the full size. A
  // 20-byte frame that claims a topic of 50 bytes ends at 57 or more and is dropped here.
  if (offset > frame.size()) return;
  const QByteArray body = frame.mid(offset);
  Json payload = Json{{"type", "broadcast"}, {"event", event.toStdString()}};
  if (size(6) == 1) {
    if (!limits::jsonDepthWithin(body)) return;
    auto parsed = json::tryParse(body);
    if (!parsed) return;
    payload["payload"] = *parsed;
  } else {
    // Binary payloads are passed on as Base64 text: nothing here reads them.
    payload["payload"] = body.toBase64().toStdString();
  }
  // Metadata keys are laid over the message, replacing equal ones. handle() picks just "event" and
  // "payload" from the result, so other keys travel no further.
  if (!metadata.isEmpty() && limits::jsonDepthWithin(metadata))
    if (auto meta = json::tryParse(metadata); meta && meta->is_object())
      for (auto it = meta->begin(); it != meta->end(); ++it) payload[it.key()] = it.value();
  Json m = Json::object();
  m["topic"] = topic.toStdString();
  m["event"] = "broadcast";
  m["payload"] = payload;
  // An empty ref becomes null, which tells handle() that no reply is expected unless the channel
  // asked for acknowledgements.
  m["ref"] = ref.isEmpty() ? Json(nullptr) : Json(ref.toStdString());
  m["join_ref"] = joinRef.isEmpty() ? Json(nullptr) : Json(joinRef.toStdString());
  safeHandle(client, m);
}

// Sends the message's own topic, ref and join_ref back, by which the client finds the request that
// this answers.
void RealtimeHub::reply(Client *client, const Json &message, const QString &status, const Json &response) {
  send(client, s(rtField(message, "topic")), QStringLiteral("phx_reply"),
       Json{{"status", status.toStdString()}, {"response", response}}, rtField(message, "ref"), rtField(message, "join_ref"));
}

void RealtimeHub::onMessage(Client *client, const QString &text) {
  try {
    readMessage(client, text);
  } catch (...) {
    // Nothing a client sends ends the server.
  }
}

void RealtimeHub::readMessage(Client *client, const QString &text) {
  const QByteArray utf8 = text.toUtf8();
  // The depth is tested on the raw text, before a parser builds anything from it. Text refused
  // here or by the parser gets no reply, as there is no ref to answer to.
  if (!limits::jsonDepthWithin(utf8)) return;
  auto parsed = json::tryParse(utf8);
  if (!parsed) return;
  if (client->v2) {
    // [join_ref, ref, topic, event, payload]
    if (!parsed->is_array() || parsed->size() != 5) return;
    const Json &a = *parsed;
    safeHandle(client, Json{{"join_ref", a[0]}, {"ref", a[1]}, {"topic", a[2]}, {"event", a[3]}, {"payload", a[4]}});
    return;
  }
  if (!parsed->is_object()) return;
  safeHandle(client, *parsed);
}

// Catches here and not only in the callers, because the message is parsed by now and its ref can
// still be answered. The reply may throw in turn, hence the inner try.
void RealtimeHub::safeHandle(Client *client, const Json &message) {
  try {
    handle(client, message);
  } catch (...) {
    // A message that still trips a handler is refused, not fatal.
    try {
      if (client->socket) reply(client, message, QStringLiteral("error"), Json{{"reason", "malformed message"}});
    } catch (...) {
    }
  }
}

// Dispatches one message. Heartbeat, join and access_token come before the channel lookup because
// they need no joined topic; whatever follows works on a channel the client already holds.
void RealtimeHub::handle(Client *client, const Json &m) {
  const QString topic = s(rtField(m, "topic"));
  const QString event = s(rtField(m, "event"));
  const Json payload = rtObject(m, "payload");
  if (topic == QLatin1String("phoenix") && event == QLatin1String("heartbeat")) {
    reply(client, m, QStringLiteral("ok"), Json::object());
    return;
  }
  if (event == QLatin1String("phx_join")) {
    join(client, m);
    return;
  }
  // A new token holds for the whole socket, whichever topic carried it. One that fails
  // verification changes nothing: the client and its channels keep their former caller.
  if (event == QLatin1String("access_token")) {
    QString error;
    auto caller = verifier_(rtText(payload, "access_token").toUtf8(), &error);
    if (!caller) {
      // mid(9) cuts off "realtime:", which is nine characters long.
      send(client, topic, QStringLiteral("system"),
           Json{{"status", "error"}, {"extension", "system"}, {"message", error.toStdString()}, {"channel", topic.mid(9).toStdString()}},
           nullptr);
      return;
    }
    client->caller = *caller;
    // A new token may name someone else: the parish channels are checked again.
    QStringList refused;
    for (auto &ch : client->channels) {
      ch.caller = *caller;
      const QString bare = ch.topic.startsWith(QLatin1String("realtime:")) ? ch.topic.mid(9) : ch.topic;
      // Public channels keep the write right they were given at the join.
      if (!(ch.privateChannel || rtParishTopic(bare))) continue;
      const ChannelRights rights = channelRights(*caller, bare);
      ch.mayWrite = rights.write;
      if (!rights.read) refused.append(ch.topic);
    }
    for (const QString &closed : refused) leave(client, closed, true);
    return;
  }
  auto it = client->channels.find(topic);
  if (it == client->channels.end()) {
    reply(client, m, QStringLiteral("error"), Json{{"reason", "unmatched topic"}});
    return;
  }
  Channel &ch = *it;
  if (event == QLatin1String("phx_leave")) {
    // The answer goes out before leave(), which sends phx_close and destroys the channel that ch
    // refers to.
    reply(client, m, QStringLiteral("ok"), Json::object());
    leave(client, topic, true);
    return;
  }
  if (event == QLatin1String("broadcast")) {
    if (!ch.mayWrite) {
      reply(client, m, QStringLiteral("error"),
            Json{{"reason", "Unauthorized: You do not have permissions to write to this Channel topic: " + ch.topic.mid(9).toStdString()}});
      return;
    }
    // A new message is built from checked fields, so receivers get a string as event and some
    // payload whatever the sender left out.
    Json event = rtField(payload, "event");
    if (!event.is_string()) event = "";
    Json body = rtField(payload, "payload");
    if (body.is_null()) body = Json::object();
    Json out = Json{{"type", "broadcast"}, {"event", event}, {"payload", body}};
    // Receivers are found by topic alone: the right to read was settled when each of them joined
    // or changed its token. The sender is skipped unless it asked for its own broadcasts.
    for (auto &other : clients_) {
      auto oc = other->channels.find(topic);
      if (oc == other->channels.end()) continue;
      if (other.get() == client && !ch.selfBroadcast) continue;
      sendBroadcast(other.get(), topic, out);
    }
    if (ch.ack || !rtField(m, "ref").is_null()) reply(client, m, QStringLiteral("ok"), Json::object());
    return;
  }
  if (event == QLatin1String("presence")) {
    const QString type = rtText(payload, "event");
    Json leaves = Json::object();
    Json joins = Json::object();
    // The former entry is announced as leaving even when a new one replaces it. Tracking twice,
    // with phx_ref 7 and then 8, sends one diff that has 7 under leaves and 8 under joins.
    if (ch.presenceMeta) leaves[ch.presenceKey.toStdString()] = Json{{"metas", Json::array({*ch.presenceMeta})}};
    if (type == QLatin1String("track")) {
      Json meta = rtObject(payload, "payload");
      meta["phx_ref"] = std::to_string(nextPresenceRef_++);
      ch.presenceMeta = meta;
      joins[ch.presenceKey.toStdString()] = Json{{"metas", Json::array({meta})}};
    } else {
      // Any type other than "track" ends the presence. If nothing was tracked, both sides are
      // empty and presenceDiff() sends nothing.
      ch.presenceMeta.reset();
    }
    reply(client, m, QStringLiteral("ok"), Json::object());
    presenceDiff(topic, joins, leaves);
    return;
  }
  reply(client, m, QStringLiteral("error"), Json{{"reason", "unknown event"}});
}

// Checks the token, the rights and the channel limit before an earlier channel of the same topic
// is touched, so a join refused by one of these leaves that channel as it was.
void RealtimeHub::join(Client *client, const Json &m) {
  const QString topic = s(rtField(m, "topic"));
  const Json payload = rtObject(m, "payload");
  // A token in the join sets the caller of this channel only; without one, the channel takes the
  // socket's caller.
  Caller caller = client->caller;
  const QString token = rtText(payload, "access_token");
  if (!token.isEmpty()) {
    QString error;
    auto c = verifier_(token.toUtf8(), &error);
    if (!c) {
      reply(client, m, QStringLiteral("error"), Json{{"reason", error.toStdString()}});
      return;
    }
    caller = *c;
  }
  const Json config = rtObject(payload, "config");
  // Private channels, and the parish's channels in any case, are joined only
  // by those the channel rules name.
  const QString bare = topic.startsWith(QLatin1String("realtime:")) ? topic.mid(9) : topic;
  // Channels that are neither private nor of a parish are open to read and write.
  ChannelRights rights{true, true};
  if (rtBool(config, "private", false) || rtParishTopic(bare)) {
    rights = channelRights(caller, bare);
    if (!rights.read) {
      reply(client, m, QStringLiteral("error"),
            Json{{"reason", ("Unauthorized: You do not have permissions to read from this Channel topic: " + bare.toStdString())}});
      return;
    }
  }
  // Joining a held topic again does not count as one more, so a client at the limit can still
  // rejoin.
  if (!client->channels.contains(topic) && client->channels.size() >= limits::kMaxChannelsPerSocket) {
    reply(client, m, QStringLiteral("error"), Json{{"reason", "Too many channels"}});
    return;
  }
  // The old channel goes without a phx_close, which the client could take for the end of the new
  // one.
  if (client->channels.contains(topic)) leave(client, topic, false);
  Channel ch;
  ch.topic = topic;
  // Kept for phx_close, which has to name the join it ends; a join without join_ref is known by
  // its ref.
  ch.joinRef = s(rtField(m, "join_ref").is_null() ? rtField(m, "ref") : rtField(m, "join_ref"));
  ch.caller = caller;
  ch.privateChannel = rtBool(config, "private", false);
  ch.mayWrite = rights.write;
  const Json broadcast = rtObject(config, "broadcast");
  ch.selfBroadcast = rtBool(broadcast, "self", false);
  ch.ack = rtBool(broadcast, "ack", false);
  const Json presence = rtObject(config, "presence");
  ch.presenceKey = rtText(presence, "key");
  // Clients that name no flag predate it and always got presence.
  ch.presenceEnabled = rtBool(presence, "enabled", true);
  // A random key keeps clients that chose none from being merged into one presence entry.
  if (ch.presenceKey.isEmpty()) ch.presenceKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
  Json bound = Json::array();
  for (const auto &b : rtArray(config, "postgres_changes")) {
    Binding binding;
    // The id is returned in the reply and sent along with each matching change, which lets the
    // client tell its subscriptions apart.
    binding.id = nextBindingId_++;
    binding.event = rtText(b, "event", QStringLiteral("*")).toUpper();
    binding.table = rtText(b, "table");
    binding.filter = rtText(b, "filter");
    bool knownTable = false;
    {
      // The block ends the schema lock right after the lookup, before anything is sent.
      const auto schemaLock = db_.schema().readLock();
      knownTable = db_.schema().table(binding.table) != nullptr;
    }
    if (!knownTable) {
      reply(client, m, QStringLiteral("error"),
            Json{{"reason", ("Unable to subscribe to changes with given parameters. Table " + binding.table.toStdString() + " does not exist")}});
      return;
    }
    ch.bindings.push_back(binding);
    Json entry = Json{{"id", binding.id}, {"event", rtText(b, "event", QStringLiteral("*")).toStdString()},
                      {"schema", rtText(b, "schema", QStringLiteral("public")).toStdString()},
                      {"table", binding.table.toStdString()}};
    if (!binding.filter.isEmpty()) entry["filter"] = binding.filter.toStdString();
    bound.push_back(entry);
  }
  const bool hasChanges = !ch.bindings.empty();
  // The map gets a copy, so later changes to ch would not reach the stored channel.
  client->channels.insert(topic, ch);
  // Capture is on before the join is confirmed, so the joiner's next read
  // and the changes it is sent leave nothing out between them.
  updateCapture();
  reply(client, m, QStringLiteral("ok"), Json{{"postgres_changes", bound}});
  if (hasChanges)
    send(client, topic, QStringLiteral("system"),
         Json{{"extension", "postgres_changes"}, {"status", "ok"}, {"message", "Subscribed to PostgreSQL"},
              {"channel", topic.startsWith(QLatin1String("realtime:")) ? topic.mid(9).toStdString() : topic.toStdString()}},
         nullptr);
  // The joiner learns who is already present.
  Json state = Json::object();
  for (auto &other : clients_) {
    auto oc = other->channels.find(topic);
    if (oc == other->channels.end() || !oc->presenceMeta) continue;
    // Sockets that share a presence key share one entry: two tabs with the key "u1" appear as one
    // "u1" with two metas.
    auto &entry = state[oc->presenceKey.toStdString()];
    if (!entry.is_object()) entry = Json{{"metas", Json::array()}};
    entry["metas"].push_back(*oc->presenceMeta);
  }
  if (ch.presenceEnabled) send(client, topic, QStringLiteral("presence_state"), state, nullptr);
}

// Does nothing for a topic that is not joined. The topic must not be a reference into the channel
// itself, since it is used after the erase.
void RealtimeHub::leave(Client *client, const QString &topic, bool notifySelf) {
  auto it = client->channels.find(topic);
  if (it == client->channels.end()) return;
  // What the notices need is copied out, then the channel is erased before they are sent: the
  // leaver gets no diff about itself on this topic, and updateCapture() no longer counts its
  // bindings.
  std::optional<Json> meta = it->presenceMeta;
  const QString key = it->presenceKey;
  const QString joinRef = it->joinRef;
  client->channels.erase(it);
  if (meta) presenceDiff(topic, Json::object(), Json{{key.toStdString(), Json{{"metas", Json::array({*meta})}}}});
  // The join's ref fills both ref fields, which ties the close to that join and not to a later one
  // on the same topic.
  if (notifySelf) send(client, topic, QStringLiteral("phx_close"), Json::object(), joinRef.toStdString(), joinRef.toStdString());
  updateCapture();
}

void RealtimeHub::presenceDiff(const QString &topic, const Json &joins, const Json &leaves) {
  if (joins.empty() && leaves.empty()) return;
  for (auto &c : clients_) {
    auto ch = c->channels.find(topic);
    if (ch != c->channels.end() && ch->presenceEnabled)
      send(c.get(), topic, QStringLiteral("presence_diff"), Json{{"joins", joins}, {"leaves", leaves}}, nullptr);
  }
}

// Counts afresh over all clients, so it has to run after each step that adds or removes channels.
// Capture stays on while at least one binding exists.
void RealtimeHub::updateCapture() {
  bool any = false;
  for (auto &c : clients_)
    for (const auto &ch : c->channels)
      if (!ch.bindings.empty()) any = true;
  db_.setCaptureChanges(any);
}

// Reads "column=op.value". With "age=gte.18" and a row whose age is 20, the column is age, the
// operator gte and the value 18; 20 against 18 gives cmp 1, and the row matches. A malformed
// filter, an unknown operator or a missing column matches nothing.
bool RealtimeHub::matchesFilter(const QString &filter, const Json &row) {
  if (filter.isEmpty()) return true;
  const int eq = filter.indexOf(QLatin1Char('='));
  if (eq <= 0) return false;
  const std::string column = filter.left(eq).trimmed().toStdString();
  const QString opValue = filter.mid(eq + 1);
  const int dot = opValue.indexOf(QLatin1Char('.'));
  if (dot <= 0) return false;
  const QString op = opValue.left(dot);
  const QString value = opValue.mid(dot + 1);
  if (!row.is_object() || !row.contains(column)) return false;
  const QString actual = s(row[column]);
  if (op == QLatin1String("eq")) return actual == value;
  if (op == QLatin1String("neq")) return actual != value;
  if (op == QLatin1String("in")) {
    QString inner = value;
    // Drops the first and last character: "(1,2,3)" becomes "1,2,3", which is then split at its
    // commas.
    if (inner.startsWith(QLatin1Char('('))) inner = inner.mid(1, inner.size() - 2);
    return splitTopLevel(inner).contains(actual);
  }
  bool a = false, b = false;
  const double x = actual.toDouble(&a);
  const double y = value.toDouble(&b);
  // Compared as numbers only if both sides are numbers: 10 is above 9, while as text "10" would
  // sort below "9". Other values, such as ISO timestamps, are ordered as text.
  const int cmp = a && b ? (x < y ? -1 : x > y ? 1 : 0) : QString::compare(actual, value);
  if (op == QLatin1String("lt")) return cmp < 0;
  if (op == QLatin1String("lte")) return cmp <= 0;
  if (op == QLatin1String("gt")) return cmp > 0;
  if (op == QLatin1String("gte")) return cmp >= 0;
  return false;
}

void RealtimeHub::onChanges(const std::vector<RowChange> &changes) {
  try {
    deliverChanges(changes);
  } catch (...) {
    // A change that cannot be delivered is lost to the subscribers, as a
    // dropped socket would lose it; the server goes on.
  }
}

// Works in two passes: the first decides who gets what and builds the payloads, the second sends
// them. Changes keep their order in both.
void RealtimeHub::deliverChanges(const std::vector<RowChange> &changes) {
  // A reload of the schema waits until these changes went out.
  const auto schemaLock = db_.schema().readLock();
  // Taken once, so all changes of the batch carry the same time.
  const QString commitTime = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
  // Deliveries are collected first: the visibility checks run transactions of their own.
  struct Delivery {
    Client *client;
    QString topic;
    Json payload;
  };
  std::vector<Delivery> deliveries;
  // One visibility check per caller and row, however many channels that
  // caller holds: many subscriptions cannot slow down other parishes' writes.
  QHash<QString, bool> visible;
  int changeIndex = 0;
  for (const RowChange &change : changes) {
    ++changeIndex;
    const TableInfo *table = db_.schema().table(change.table);
    Json columns = Json::array();
    if (table)
      for (const QString &c : table->columns)
        columns.push_back(Json{{"name", c.toStdString()}, {"type", table->types.value(c).toStdString()}});
    const bool isDelete = change.op == QLatin1String("DELETE");
    // A deletion has no new row, so its filters and visibility are judged on the old one.
    const Json &row = isDelete ? change.oldRow : change.newRow;
    // The old image is the key only, as under the default replica identity.
    Json oldKey = Json::object();
    if (table && change.oldRow.is_object())
      for (const QString &k : table->primaryKey)
        if (change.oldRow.contains(k.toStdString())) oldKey[k.toStdString()] = change.oldRow[k.toStdString()];
    for (auto &client : clients_) {
      for (const auto &ch : client->channels) {
        // A channel gets one message per change with the ids of all its matching bindings. An
        // insert that fits both a "*" binding 4 and an "INSERT" binding 5 is sent once, with ids 4
        // and 5.
        std::vector<int> ids;
        for (const auto &b : ch.bindings) {
          if (b.table != change.table) continue;
          if (b.event != QLatin1String("*") && b.event != change.op) continue;
          // The service cannot filter deletions: a filtered subscription gets none.
          if (isDelete && !b.filter.isEmpty()) continue;
          if (!matchesFilter(b.filter, row)) continue;
          ids.push_back(b.id);
        }
        if (ids.empty()) continue;
        // The change's index keeps rows apart. Role and claims together name the caller, since
        // callers of the same role can differ in what they may see.
        const QString key = QString::number(changeIndex) + QLatin1Char('|') + ch.caller.role + QLatin1Char('|') +
                            json::dump(ch.caller.claims);
        auto seen = visible.find(key);
        // The costly check comes last, for channels that have a matching binding, and its answer
        // is reused for equal callers.
        if (seen == visible.end()) seen = visible.insert(key, db_.canRead(ch.caller, change.table, row));
        if (!*seen) continue;
        Json data = Json::object();
        data["schema"] = "public";
        data["table"] = change.table;
        data["commit_timestamp"] = commitTime;
        data["type"] = change.op;
        // Clients get an object in both cases: a deletion carries an empty record, and its key is
        // in old_record.
        data["record"] = change.newRow.is_null() ? Json::object() : change.newRow;
        data["old_record"] = oldKey;
        data["columns"] = columns;
        data["errors"] = nullptr;
        deliveries.push_back({client.get(), ch.topic, Json{{"data", data}, {"ids", ids}}});
      }
    }
  }
  for (const auto &d : deliveries) {
    // The stored pointer is only compared until it is found in clients_, because a client that
    // closed since the first pass has been deleted.
    bool alive = false;
    for (auto &c : clients_)
      if (c.get() == d.client) alive = true;
    if (alive) send(d.client, d.topic, QStringLiteral("postgres_changes"), d.payload, nullptr);
  }
}

}  // namespace sarvel::local_backend

namespace sarvel::local_backend {

// As the service authorises a private channel: a message of the topic is
// put in the platform's message table, then read back and written under the
// caller's role and claims, so that the table's policies decide; nothing of
// it stays.
RealtimeHub::ChannelRights RealtimeHub::channelRights(const Caller &caller, const QString &topic) {
  // This role is let through without touching the message table.
  if (caller.role == QLatin1String("service_role")) return {true, true};
  try {
    return db_.asCaller(caller, [&](PgConnection &db) {
      const QByteArray role = caller.role.toUtf8();
      // The third argument limits the setting to the current transaction. It is made before the
      // probes, so policies that read the topic find it.
      db.exec(QStringLiteral("SELECT set_config('realtime.topic', $1, true)"), {topic.toUtf8()});
      // The probe row is written as the session's own user, so that the read test does not depend
      // on the caller's right to write.
      db.exec(QStringLiteral("RESET ROLE"));
      const Json probe = db.query(QStringLiteral("INSERT INTO realtime.messages (topic, extension, private) "
                                                 "VALUES ($1, 'broadcast', true) RETURNING id::text AS id"),
                                  {topic.toUtf8()});
      // set_config can take the role as a bound parameter, which SET ROLE cannot.
      db.exec(QStringLiteral("SELECT set_config('role', $1, true)"), {role});
      ChannelRights rights;
      // Policies hide rows instead of raising an error, so an empty result means that the caller
      // may not read.
      rights.read = !db.query(QStringLiteral("SELECT 1 AS ok FROM realtime.messages WHERE id = $1::bigint"),
                              {QByteArray::fromStdString(probe[0]["id"].get<std::string>())})
                         .empty();
      // A refused insert aborts the whole transaction, and rolling back to this point makes it
      // usable again. After an accepted insert, the same rollback takes the trial row away.
      db.exec(QStringLiteral("SAVEPOINT realtime_write"));
      try {
        db.exec(QStringLiteral("INSERT INTO realtime.messages (topic, extension, private) VALUES ($1, 'broadcast', true)"),
                {topic.toUtf8()});
        rights.write = true;
      } catch (const PgError &) {
        rights.write = false;
      }
      db.exec(QStringLiteral("ROLLBACK TO SAVEPOINT realtime_write"));
      // The caller may lack the right to delete, so the probe row is removed under the session's
      // own user.
      db.exec(QStringLiteral("RESET ROLE"));
      db.exec(QStringLiteral("DELETE FROM realtime.messages WHERE id = $1::bigint"),
              {QByteArray::fromStdString(probe[0]["id"].get<std::string>())});
      return rights;
    });
  } catch (const PgError &) {
    return {};
  }
}

void RealtimeHub::abortAll() {
  // Aborting a socket leads to onClosed(), which erases from clients_. Collecting the pointers
  // first and queueing the calls keeps that out of this loop.
  std::vector<QWebSocket *> open;
  for (auto &client : clients_)
    if (client->socket) open.push_back(client->socket);
  // On each socket's own thread: the control request may be answered on another.
  for (QWebSocket *socket : open) QMetaObject::invokeMethod(socket, [socket] { socket->abort(); }, Qt::QueuedConnection);
}

// Ends the channels whose caller belongs to one of the sessions. Each channel is tested by itself,
// because a join may have brought a token other than the socket's.
void RealtimeHub::endSessions(const QStringList &sessionIds) {
  for (auto &client : clients_) {
    QStringList ended;
    for (auto it = client->channels.begin(); it != client->channels.end(); ++it)
      if (sessionIds.contains(json::stringOr(it->caller.claims, "session_id"))) ended.append(it.key());
    for (const QString &topic : ended) {
      // The reason is sent before leave(), so that the client reads it ahead of phx_close.
      send(client.get(), topic, QStringLiteral("system"),
           Json{{"status", "error"}, {"extension", "system"}, {"message", "Token has expired"},
                {"channel", topic.startsWith(QLatin1String("realtime:")) ? topic.mid(9).toStdString() : topic.toStdString()}},
           nullptr);
      leave(client.get(), topic, true);
    }
    // The socket stays open but falls back to the anonymous role, so later joins without a token
    // of their own no longer act for the ended session.
    if (sessionIds.contains(json::stringOr(client->caller.claims, "session_id"))) {
      client->caller = Caller{};
      client->caller.role = QStringLiteral("anon");
    }
  }
}

}  // namespace sarvel::local_backend
