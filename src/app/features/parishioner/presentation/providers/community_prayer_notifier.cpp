/*
 * Keeps the prayer posts of one parish and lets the user add a post or join in a prayer. build
 * shows the seeded posts at once and defers the read of the stored ones; until that read, changes
 * are applied to the screen and also queued in pending_. loadFromStorage then replays the queue
 * over the stored list and saves the result, and later changes are saved directly. loaded_ decides
 * between the two paths, and generation_ discards a load that belongs to an earlier build.
 */
#include "features/parishioner/presentation/providers/community_prayer_notifier.h"

#include <QPointer>
#include <algorithm>

#include "core/services/platform/platform_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "platform/storage/preferences.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

QDateTime localNow() { return platform::system::nowUtc().toLocalTime(); }

// The text carries no offset, and fromJson reads such a text as local time again, so both sides
// have to stay local.
QString localIso(const QDateTime &t) {
  const QDateTime local = t.toLocalTime();
  return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// The posts still within the period (the request names the sick and the dead).
bool pruneOld(std::vector<CommunityPrayerRequest> &list) {
  // With 30 days kept, the cut-off on 31 March at 10:00 is 1 March at 10:00. A post written
  // exactly then stays; only an earlier one goes.
  const QDateTime oldest = localNow().addDays(-CommunityPrayerNotifier::kKeepDays);
  const auto before = list.size();
  list.erase(std::remove_if(list.begin(), list.end(), [&](const CommunityPrayerRequest &r) { return r.createdAt < oldest; }),
             list.end());
  return list.size() != before;
}

}  // namespace

Json CommunityPrayerRequest::toJson() const {
  Json o = Json::object();
  o["id"] = id.toStdString();
  o["parishId"] = parishId.toStdString();
  o["authorName"] = authorName.toStdString();
  o["isAnonymous"] = isAnonymous;
  o["content"] = content.toStdString();
  o["prayerCount"] = prayerCount;
  o["createdAt"] = localIso(createdAt).toStdString();
  o["hasPrayed"] = hasPrayed;
  return o;
}

// A missing or null field falls back to a default, while an entry that is not an object throws.
// The exception is caught in loadFromStorage, which then gives up the whole stored list.
CommunityPrayerRequest CommunityPrayerRequest::fromJson(const Json &o) {
  if (!o.is_object()) throw std::invalid_argument("prayer request is not an object");
  const auto text = [&o](const char *key, const QString &fallback) {
    const auto it = o.find(key);
    if (it == o.end() || it->is_null()) return fallback;
    return QString::fromStdString(it->get<std::string>());
  };
  const auto flag = [&o](const char *key) {
    const auto it = o.find(key);
    return it == o.end() || it->is_null() ? false : it->get<bool>();
  };
  CommunityPrayerRequest r;
  r.id = text("id", QString());
  r.parishId = text("parishId", QString());
  r.authorName = text("authorName", QStringLiteral("Parafianin"));
  r.isAnonymous = flag("isAnonymous");
  r.content = text("content", QString());
  const auto count = o.find("prayerCount");
  r.prayerCount = count == o.end() || count->is_null() ? 0 : count->get<int>();
  const auto created = o.find("createdAt");
  QDateTime at;
  if (created != o.end() && !created->is_null())
    at = QDateTime::fromString(QString::fromStdString(created->get<std::string>()), Qt::ISODateWithMs);
  // An entry without a readable time counts as written now, so pruneOld does not drop it at this
  // load.
  r.createdAt = at.isValid() ? at.toLocalTime() : localNow();
  r.hasPrayed = flag("hasPrayed");
  return r;
}

// Each parish has its own key, so switching the home parish does not mix two walls.
QString CommunityPrayerNotifier::storageKey(const QString &parishId) {
  return QStringLiteral("sarvel_community_prayers_") + parishId;
}

// The ids are fixed and the times relative to now. A prayer queued for "prayer-2" therefore still
// finds its post when loadFromStorage builds the seed a second time, and the oldest post, two days
// old, is well within the kept period.
std::vector<CommunityPrayerRequest> CommunityPrayerNotifier::seed(const QString &parishId, const QDateTime &now) {
  return {
      {QStringLiteral("prayer-1"), parishId, QStringLiteral("Maria"), false,
       QStringLiteral("Proszę o modlitwę o zdrowie i siły dla mojej mamy przed operacją oraz o pokój dla całej naszej "
                      "rodziny."),
       24, now.addSecs(-3 * 3600), false},
      {QStringLiteral("prayer-2"), parishId, QStringLiteral("Anonimowo"), true,
       QStringLiteral("O łaskę nawrócenia i uwolnienie z nałogu dla mojego syna."), 42, now.addSecs(-8 * 3600), false},
      {QStringLiteral("prayer-3"), parishId, QStringLiteral("Tomasz"), false,
       QStringLiteral("W podziękowaniu za 25 lat małżeństwa z prośbą o dalsze Boże błogosławieństwo."), 31,
       now.addDays(-1), false},
      {QStringLiteral("prayer-4"), parishId, QStringLiteral("Anonimowo"), true,
       QStringLiteral("O wieczny odpoczynek dla śp. Józefa w 30. dniu po jego śmierci."), 56, now.addDays(-2), false},
  };
}

// Watching the home parish makes the wall follow it. The queue and loaded_ are reset because they
// belong to the former list, and the raised generation makes a load still waiting from an earlier
// build return without effect.
std::vector<CommunityPrayerRequest> CommunityPrayerNotifier::build() {
  const QString parishId = ref().watch(parishionerHomeParishProvider).parishId;
  pending_.clear();
  loaded_ = false;
  const quint64 generation = ++generation_;
  ref().defer([this, parishId, generation] { loadFromStorage(parishId, generation); });
  return seed(parishId, localNow());
}

void CommunityPrayerNotifier::loadFromStorage(const QString &parishId, quint64 generation) {
  if (!mounted() || generation != generation_) return;
  // Set before anything can fail, so that after an unreadable store later changes are saved and
  // not queued without end.
  loaded_ = true;
  std::vector<CommunityPrayerRequest> list;
  try {
    const auto prefs = ref().read(preferencesProvider);
    const auto stored = prefs ? prefs->value(storageKey(parishId)) : std::nullopt;
    const QString text = stored ? stored->toString() : QString();
    if (!text.isEmpty()) {
      const Json array = json::parse(text.toUtf8());
      if (!array.is_array()) throw std::invalid_argument("not a list");
      for (const auto &item : array) list.push_back(CommunityPrayerRequest::fromJson(item));
    }
  } catch (...) {
    // One bad entry drops those already read as well, so a partly read list is never shown.
    list.clear();  // unreadable: the list on screen stays
  }
  const bool pruned = pruneOld(list);
  if (pending_.empty()) {
    if (!list.empty()) setState(std::move(list));
    // Saving here removes expired posts from the store too, not only from the wall.
    if (pruned) saveToStorage();
    return;
  }
  // Posts and prayers made before the stored list arrived are kept on top of it.
  std::vector<CommunityPrayerRequest> base = list.empty() ? seed(parishId, localNow()) : std::move(list);
  for (const auto &change : pending_) change(base);
  pending_.clear();
  setState(std::move(base));
  saveToStorage();
}

void CommunityPrayerNotifier::saveToStorage() {
  try {
    const QString parishId = ref().read(parishionerHomeParishProvider).parishId;
    const auto prefs = ref().read(preferencesProvider);
    if (!prefs) return;
    // Pruning works on a copy: the store loses expired posts now, while the wall on screen keeps
    // them until the next load.
    std::vector<CommunityPrayerRequest> kept = state();
    pruneOld(kept);
    Json array = Json::array();
    for (const auto &r : kept) array.push_back(r.toJson());
    prefs->setValue(storageKey(parishId), json::dump(array));
  } catch (...) {
    // Storage failures are silent; the next change writes again.
  }
}

// Blank content is ignored without notice. A blank name becomes the default one, and an anonymous
// post never stores the name that was typed.
void CommunityPrayerNotifier::addPrayerRequest(const QString &authorName, const QString &content, bool isAnonymous) {
  const QString text = content.trimmed();
  if (text.isEmpty()) return;
  const QDateTime now = localNow();
  CommunityPrayerRequest r;
  r.id = QStringLiteral("prayer-") + QString::number(now.toMSecsSinceEpoch());
  r.parishId = ref().read(parishionerHomeParishProvider).parishId;
  const QString name = authorName.trimmed();
  r.authorName = isAnonymous ? QStringLiteral("Anonimowo") : name.isEmpty() ? QStringLiteral("Parafianin") : name;
  r.isAnonymous = isAnonymous;
  r.content = text;
  // The author counts as the first to pray, which goes with hasPrayed below: taking the prayer
  // back leads from 1 to 0.
  r.prayerCount = 1;
  r.createdAt = now;
  r.hasPrayed = true;
  // The finished post is captured, not its parts, so the replay inserts it with the same id and
  // time. Inserting at the front puts the latest post on top, in a replay too.
  auto change = [r](std::vector<CommunityPrayerRequest> &list) { list.insert(list.begin(), r); };
  // Before the load nothing is saved, since the state is still the seed and would overwrite the
  // stored posts.
  if (!loaded_) pending_.push_back(change);
  auto next = state();
  change(next);
  setState(std::move(next));
  if (loaded_) saveToStorage();
}

// Works as a switch: a post at 24 goes to 25 on the first call and back to 24 on the second. An
// unknown id changes no post.
void CommunityPrayerNotifier::prayForRequest(const QString &id) {
  auto change = [id](std::vector<CommunityPrayerRequest> &list) {
    for (auto &r : list) {
      if (r.id != id) continue;
      // The clamp keeps a stored count of 0 with hasPrayed set from going negative.
      if (r.hasPrayed) r.prayerCount = std::clamp(r.prayerCount - 1, 0, 99999);
      else ++r.prayerCount;
      r.hasPrayed = !r.hasPrayed;
    }
  };
  if (!loaded_) pending_.push_back(change);
  auto next = state();
  change(next);
  setState(std::move(next));
  if (loaded_) saveToStorage();
}

const platform::state::NotifierProvider<CommunityPrayerNotifier> communityPrayerNotifierProvider(
    "communityPrayerNotifierProvider", [] { return std::make_shared<CommunityPrayerNotifier>(); });

}  // namespace sarvel
