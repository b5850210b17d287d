/*
 * Keeps a graph of lazily built values, one element per provider in a container, and rebuilds them
 * when what they depend on changes. A build watches others through its Ref, which records links
 * both ways; a change then marks direct dependents dirty and those further down as perhaps stale.
 * ensureBuilt settles that state on a read, or at once for elements with listeners. Asynchronous
 * loads store their outcome only while the build that started them is current. Disposal checks and
 * settled-state callbacks are put off through the container's queue of deferred calls.
 */
#include "platform/state/provider_container.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <unordered_set>
#include <utility>

namespace sarvel::platform::state {

QString describeException(const std::exception_ptr &error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception &e) {
    return QString::fromUtf8(e.what());
  } catch (const QString &s) {
    return s;
  } catch (...) {
    return QStringLiteral("unknown error");
  }
}

// --- ProviderBase ----------------------------------------------------------

ProviderBase::ProviderBase(std::string name, bool autoDispose, CreateFn create)
    : name_(std::move(name)), autoDispose_(autoDispose), create_(create) {}

ProviderBase::~ProviderBase() = default;

// --- Ref -------------------------------------------------------------------

ElementBase *Ref::checked() const {
  // A Ref copied into a callback can outlive its build. Throwing here keeps such a late call from
  // adding disposers or dependencies to the build that followed.
  if (!mounted()) throw std::logic_error("provider reference used after its build ended");
  return element_;
}

void Ref::onDispose(std::function<void()> action) const { checked()->disposers_.push_back(std::move(action)); }

void Ref::invalidate(const ProviderBase &provider) const { checked()->container().invalidate(provider); }

void Ref::invalidateSelf() const {
  ElementBase *self = checked();
  self->container().invalidate(self->provider());
}

ProviderContainer &Ref::container() const { return checked()->container(); }

void Ref::defer(std::function<void()> call) const { checked()->container().defer(std::move(call)); }

ElementBase &Ref::watchElement(const ProviderBase &provider) const {
  ElementBase *self = checked();
  ElementBase &target = self->container().elementFor(provider);
  // Brought up to date before this build depends on it: a change it makes
  // in rebuilding would otherwise mark this build dirty and rebuild it
  // while it runs.
  target.ensureBuilt();
  // Building the target can run listeners and mark this element dirty, which ends its build. No
  // dependency may then be recorded for it.
  if (!mounted()) throw std::logic_error("provider reference used after its build ended");
  self->addDependency(&target);
  return target;
}

// The caller has checked that the build is still current.
void Ref::keepSubscription(ProviderSubscription subscription) const {
  element_->buildSubscriptions_.push_back(std::move(subscription));
}

// --- ElementBase -----------------------------------------------------------

// A listener added to an element; its typed function goes with it.
struct ElementBase::Listener {
  ListenerCall call;
  explicit Listener(ListenerCall c) : call(c) {}
  Listener(const Listener &) = delete;
  Listener &operator=(const Listener &) = delete;
  // fn is an untyped pointer owned by this object, hence no copies: a second owner would destroy
  // it twice.
  ~Listener() { call.destroy(call.fn); }
};

ElementBase::ElementBase(ProviderContainer &container, const ProviderBase &provider, const ValueOps &ops)
    : container_(container), provider_(provider), ops_(ops), value_(ops.create()), previous_(ops.create()) {}

// The value goes first, as a typed member of a subclass would.
ElementBase::~ElementBase() {
  ops_.destroy(value_);
  ops_.destroy(previous_);
}

// Brings the element up to date, rebuilding only when it must. Say C watches B and B watches A:
// when A changes, B is dirty and C may need an update. Reading C builds B first; if B comes out
// unchanged, nothing marks C dirty and C keeps its value.
void ElementBase::ensureBuilt() {
  if (disposed_) throw std::logic_error("provider " + provider_.name() + " was disposed");
  if (!dirty_ && mayNeedUpdate_) {
    mayNeedUpdate_ = false;
    // A dependency further up may have changed: bring those up to date first;
    // a change among them marks this element dirty.
    auto deps = dependencies_;
    for (ElementBase *dep : deps) {
      // Building one dependency can rebuild this element and drop others from the live list, so
      // the copy is checked against it before each pointer is used.
      if (std::find(dependencies_.begin(), dependencies_.end(), dep) == dependencies_.end()) continue;
      dep->ensureBuilt();
      if (dirty_) break;
    }
  }
  if (dirty_) rebuild();
}

// Order matters: the old build's resources and links go before the new build registers its own.
// The flags are cleared before performBuild, so a change arriving during the build leaves the
// element dirty again.
void ElementBase::rebuild() {
  if (building_) throw std::logic_error("circular dependency on provider " + provider_.name());
  runDisposers();
  detachDependencies();
  dirty_ = false;
  mayNeedUpdate_ = false;
  building_ = true;
  auto build = std::make_shared<Ref::BuildState>();
  ref_ = Ref(this, build);
  performBuild(ref_);
  building_ = false;
  const bool first = !builtOnce_;
  builtOnce_ = true;
  const bool changed = std::exchange(buildChanged_, false);
  // Changes inside a build are gathered in buildChanged_ and told once at its end. The first build
  // tells nobody, since it replaces no earlier value.
  if (!first && changed) notifyChanged();
}

void ElementBase::ensureReadable() {
  ensureBuilt();
  // A held error wins over a value: setError leaves hasValue_ alone, so an older value may still
  // be there.
  if (error_) std::rethrow_exception(error_);
  if (!hasValue_) throw std::logic_error("provider " + provider_.name() + " has no value");
}

void ElementBase::valueStored(bool changed) {
  // Leaving an error state counts as a change even when the new value equals the old one.
  changed = changed || error_;
  hasValue_ = true;
  error_ = nullptr;
  if (!changed) return;
  if (building_) {
    buildChanged_ = true;
  } else if (builtOnce_) {
    notifyChanged();
  }
}

void ElementBase::setError(std::exception_ptr error) {
  error_ = std::move(error);
  if (building_) buildChanged_ = true;
  else if (builtOnce_) notifyChanged();
}

int ElementBase::addErasedListener(ListenerCall listener, bool fireImmediately) {
  // Shared ownership lets a listener be removed while it runs: the reference held by the caller
  // keeps its function alive until it returns.
  auto owned = std::make_shared<Listener>(listener);
  const int id = nextListenerId_++;
  listeners_.emplace_back(id, owned);
  addListenerCount(1);
  // Called through its own reference, as when firing: it may remove itself.
  if (fireImmediately && hasValue_) owned->call.call(owned->call.fn, *this, true);
  return id;
}

void ElementBase::removeListener(int id) {
  const auto before = listeners_.size();
  std::erase_if(listeners_, [id](const auto &l) { return l.first == id; });
  if (listeners_.size() != before) addListenerCount(-1);
}

void ElementBase::fireListeners() {
  if (!hasValue_) return;
  // Listeners may add or remove listeners; those removed meanwhile are skipped.
  auto copy = listeners_;
  for (auto &[id, fn] : copy) {
    bool still = false;
    for (auto &l : listeners_) still = still || l.first == id;
    if (still && hasValue_) fn->call.call(fn->call.fn, *this, false);
  }
}

// Runs in three steps: mark, fire, rebuild. Marking comes first so that a listener reading a
// dependent gets a fresh build instead of the old value.
void ElementBase::notifyChanged() {
  // Direct dependents must rebuild; everything further down may need to.
  auto dependents = dependents_;
  for (ElementBase *d : dependents) d->markDirty();
  fireListeners();
  // Bring watched (listened) elements downstream up to date now, so their
  // listeners and widgets see the change without waiting for a read.
  std::unordered_set<ElementBase *> seen;
  std::vector<ElementBase *> stack(dependents.begin(), dependents.end());
  std::vector<ElementBase *> active;
  while (!stack.empty()) {
    ElementBase *e = stack.back();
    stack.pop_back();
    // In a diamond, where B and C both watch A and D watches both, D is reached twice and handled
    // once.
    if (!seen.insert(e).second) continue;
    // Elements without listeners are left flagged until something needs them.
    if (e->hasListeners()) active.push_back(e);
    stack.insert(stack.end(), e->dependents_.begin(), e->dependents_.end());
  }
  const std::weak_ptr<bool> alive = container_.lifetime();
  for (ElementBase *e : active) {
    // A rebuild or a listener may destroy the container, after which container_ must not be
    // touched.
    if (alive.expired()) return;
    // The element may have been disposed by an earlier step of this loop.
    auto found = container_.elements_.find(&e->provider());
    const bool present = found != container_.elements_.end() && found->second.get() == e;
    if (present && !e->disposed_ && (e->dirty_ || e->mayNeedUpdate_)) e->ensureBuilt();
  }
}

void ElementBase::markDirty() {
  if (dirty_) return;
  dirty_ = true;
  // The old build is no longer valid: its resources go now, not at the next read.
  runDisposers();
  for (ElementBase *d : dependents_) d->markMayNeedUpdate();
}

void ElementBase::markMayNeedUpdate() {
  if (dirty_ || mayNeedUpdate_) return;
  mayNeedUpdate_ = true;
  for (ElementBase *d : dependents_) d->markMayNeedUpdate();
}

void ElementBase::runDisposers() {
  // The build is marked as ended first, so that a disposer or a late callback holding its Ref
  // finds it unusable.
  if (ref_.build_) ref_.build_->alive = false;
  buildSubscriptions_.clear();
  // Moved out before running, so an action cannot alter the list being walked and none runs twice.
  auto actions = std::move(disposers_);
  disposers_.clear();
  for (auto &a : actions) a();
}

// Dropping a link may leave an auto-dispose dependency unused. Its disposal check is deferred, so
// a rebuild that watches it again at once keeps it.
void ElementBase::detachDependencies() {
  auto deps = std::move(dependencies_);
  dependencies_.clear();
  for (ElementBase *dep : deps) dep->removeDependent(this);
}

void ElementBase::addDependency(ElementBase *dependency) {
  if (dependency == this) throw std::logic_error("provider " + provider_.name() + " watches itself");
  if (std::find(dependencies_.begin(), dependencies_.end(), dependency) != dependencies_.end()) return;
  dependencies_.push_back(dependency);
  dependency->dependents_.push_back(this);
}

void ElementBase::removeDependent(ElementBase *dependent) {
  std::erase(dependents_, dependent);
  if (isUnused() && provider_.isAutoDispose()) container_.scheduleDisposeCheck(provider_);
}

void ElementBase::addListenerCount(int delta) {
  listenerCount_ += delta;
  // Only a request: the check looks again when it runs, since a new listener or dependent may have
  // come by then.
  if (isUnused() && provider_.isAutoDispose()) container_.scheduleDisposeCheck(provider_);
}

bool ElementBase::isUnused() const { return dependents_.empty() && listenerCount_ == 0; }

// The container takes the element out of its map before calling this, so a dependent rebuilt later
// asks for a new element rather than this one.
void ElementBase::dispose() {
  if (disposed_) return;
  disposed_ = true;
  runDisposers();
  detachDependencies();
  for (ElementBase *d : dependents_) {
    // The dependent must lose its pointer to this element, which is destroyed soon after.
    std::erase(d->dependencies_, this);
    d->markDirty();
  }
  dependents_.clear();
}

// --- Notifiers -------------------------------------------------------------

NotifierBase::~NotifierBase() = default;

void NotifierBase::throwStateBeforeBuild() { throw std::logic_error("notifier state read before build"); }

NotifierSlot::NotifierSlot(const void *factory, Make make) : factory_(factory), make_(make) {}

// A running load may hold the notifier through its own shared pointer and outlive the element, so
// the link back is cut here.
NotifierSlot::~NotifierSlot() {
  if (notifier_) notifier_->detach();
}

// The notifier is made on the first build and reused by later ones, so its own fields survive a
// rebuild; only the Ref it is attached with is new.
const std::shared_ptr<NotifierBase> &NotifierSlot::bind(ElementBase *element, const Ref &ref) {
  if (!notifier_) notifier_ = make_(factory_);
  notifier_->attach(element, ref);
  return notifier_;
}

// --- Element kinds ---------------------------------------------------------

namespace detail {
namespace {

// Built by a function of the provider: its builder is `source`.
class BuiltElement final : public ElementBase {
 public:
  BuiltElement(ProviderContainer &c, const ProviderBase &p, const ValueOps &ops, const void *source, BuildFn build)
      : ElementBase(c, p, ops), source_(source), build_(build) {}

 protected:
  void performBuild(const Ref &ref) override { build_(*this, source_, ref); }

 private:
  const void *source_;
  BuildFn build_;
};

// Built by the notifier in its slot.
class NotifierElementImpl final : public ElementBase {
 public:
  NotifierElementImpl(ProviderContainer &c, const ProviderBase &p, const ValueOps &ops, const void *factory,
                      NotifierSlot::Make make, NotifierBuildFn build)
      : ElementBase(c, p, ops), slot_(factory, make), build_(build) {}
  // The slot is empty until the first build, hence ensureBuilt before the slot is read.
  NotifierBase &object() {
    ensureBuilt();
    return slot_.object();
  }

 protected:
  void performBuild(const Ref &ref) override { build_(*this, ref, slot_.bind(this, ref)); }

 private:
  NotifierSlot slot_;
  NotifierBuildFn build_;
};

}  // namespace

std::unique_ptr<ElementBase> makeBuiltElement(ProviderContainer &container, const ProviderBase &provider,
                                              const ValueOps &ops, const void *source, BuildFn build) {
  return std::make_unique<BuiltElement>(container, provider, ops, source, build);
}

std::unique_ptr<ElementBase> makeNotifierElement(ProviderContainer &container, const ProviderBase &provider,
                                                 const ValueOps &ops, const void *factory, NotifierSlot::Make make,
                                                 NotifierBuildFn build) {
  return std::make_unique<NotifierElementImpl>(container, provider, ops, factory, make, build);
}

// Every element of a notifier provider (its own or an override's) is made
// by makeNotifierElement.
NotifierBase &notifierObject(ElementBase &element) { return static_cast<NotifierElementImpl &>(element).object(); }

}  // namespace detail

// --- Asynchronous loads ----------------------------------------------------

namespace detail {
namespace {

// One load of a task: where its outcome goes and what it keeps alive.
struct PendingLoad {
  ElementBase *element;
  Ref ref;
  const AsyncCalls *calls;
  const TaskLoadCalls *taskCalls;
  // Keeps the notifier alive until the load ends, even if its element is disposed meanwhile.
  std::shared_ptr<NotifierBase> keep;
  void *task = nullptr;

  PendingLoad(ElementBase &e, const Ref &r, const AsyncCalls &c, const TaskLoadCalls &t, std::shared_ptr<NotifierBase> k)
      : element(&e), ref(r), calls(&c), taskCalls(&t), keep(std::move(k)) {}
  PendingLoad(const PendingLoad &) = delete;
  PendingLoad &operator=(const PendingLoad &) = delete;
  ~PendingLoad() {
    if (task) taskCalls->destroy(task);
  }

  // The outcome reaches the value only while the build that started it is
  // current; a superseded or disposed build's element is not touched.
  void finish() {
    const bool current = ref.mounted();
    // storeResult is called for a superseded load too, and told so by the flag; an error from such
    // a load is dropped.
    std::exception_ptr error = taskCalls->storeResult(*element, task, current);
    if (error && current) calls->storeError(*element, std::move(error));
  }
};

}  // namespace

// Marks the value as loading before starting the task, so that the mark cannot overwrite an
// outcome. The callback shares ownership of the load, and with it the task, until the outcome has
// been passed on.
void loadTask(ElementBase &element, const Ref &ref, const AsyncCalls &calls, const TaskLoadCalls &taskCalls,
              MakeTask make, const void *source, std::shared_ptr<NotifierBase> keep) {
  calls.markLoading(element);
  auto load = std::make_shared<PendingLoad>(element, ref, calls, taskCalls, std::move(keep));
  try {
    load->task = make(source, ref, load->keep.get());
  } catch (...) {
    if (ref.mounted()) calls.storeError(element, std::current_exception());
    return;
  }
  afterTask(TaskView{load->task, taskCalls.ready, taskCalls.suspend}, [load] { load->finish(); });
}

void loadStream(ElementBase &element, const void *source, const Ref &ref, const AsyncCalls &calls,
                SubscribeStream subscribe) {
  calls.markLoading(element);
  ElementBase *target = &element;
  const AsyncCalls *typed = &calls;
  // Copies of this can be called after the build has ended, so the mounted test comes before the
  // element pointer is used.
  const std::function<void(std::exception_ptr)> onError = [target, ref, typed](std::exception_ptr error) {
    if (ref.mounted()) typed->storeError(*target, std::move(error));
  };
  try {
    auto subscription = std::make_shared<Subscription>(subscribe(element, source, ref, onError));
    ref.onDispose([subscription] { subscription->cancel(); });
  } catch (...) {
    onError(std::current_exception());
  }
}

// Reports settled states only: a pending one is passed over, and the state at the time of the call
// is offered straight away if there is a value. Callbacks are deferred, so they run from the queue
// and not in the middle of a change being told.
Subscription listenSettled(ProviderContainer &container, const ProviderBase &provider, const SettledStateCalls &calls,
                           std::shared_ptr<const void> onData, std::function<void(std::exception_ptr)> onError) {
  ProviderContainer *c = &container;
  const SettledStateCalls *typed = &calls;
  return container.listenElement(
      provider,
      [c, typed, onData = std::move(onData), onError = std::move(onError)](ElementBase &element) {
        std::exception_ptr error;
        switch (typed->state(element, error)) {
          case SettledState::pending:
            return;
          case SettledState::failed:
            c->defer([onError, error] { onError(error); });
            return;
          case SettledState::data:
            c->defer(typed->dataCall(element, onData.get()));
            return;
        }
      },
      true);
}

}  // namespace detail

// --- ProviderContainer -----------------------------------------------------

namespace {
ProviderContainer *globalContainer = nullptr;
}

ProviderContainer::ProviderContainer(std::vector<Override> overrides) {
  // The key is the provider's address. Two overrides of one provider leave the later one.
  for (auto &o : overrides) overrides_[o.provider] = std::move(o.makeElement);
}

ProviderContainer::~ProviderContainer() {
  // Set first: from here on elementFor throws and no disposal check is queued, so the map only
  // shrinks.
  destroying_ = true;
  // Dispose in reverse order of dependency: dependents first.
  while (!elements_.empty()) {
    auto it = std::find_if(elements_.begin(), elements_.end(),
                           [](const auto &kv) { return kv.second->dependents_.empty(); });
    if (it == elements_.end()) it = elements_.begin();
    auto element = std::move(it->second);
    elements_.erase(it);
    element->dispose();
  }
  // Subscriptions and a queued drain that outlive the container test this pointer before touching
  // it.
  alive_.reset();
  if (globalContainer == this) globalContainer = nullptr;
}

ProviderContainer *ProviderContainer::global() { return globalContainer; }
void ProviderContainer::setGlobal(ProviderContainer *container) { globalContainer = container; }

// Finds or makes the element without building it. An override takes the place of the provider's
// own createElement, still under the same key.
ElementBase &ProviderContainer::elementFor(const ProviderBase &provider) {
  if (destroying_) throw std::logic_error("provider container is being destroyed");
  auto it = elements_.find(&provider);
  if (it != elements_.end()) return *it->second;
  auto o = overrides_.find(&provider);
  std::unique_ptr<ElementBase> element =
      o != overrides_.end() ? o->second(*this) : provider.createElement(*this);
  ElementBase &ref = *element;
  elements_.emplace(&provider, std::move(element));
  // A plain read adds neither a listener nor a dependent, so without this check the element could
  // stay for as long as the container.
  if (provider.isAutoDispose()) scheduleDisposeCheck(provider);
  return ref;
}

ElementBase &ProviderContainer::builtElement(const ProviderBase &provider) {
  ElementBase &element = elementFor(provider);
  element.ensureBuilt();
  return element;
}

ProviderSubscription ProviderContainer::listenElement(const ProviderBase &provider,
                                                      std::function<void(ElementBase &)> onChange,
                                                      bool fireImmediately) {
  using Fn = std::function<void(ElementBase &)>;
  ElementBase &element = builtElement(provider);
  const int id = element.addErasedListener(
      {new Fn(std::move(onChange)), [](void *fn, ElementBase &e, bool) { (*static_cast<Fn *>(fn))(e); },
       [](void *fn) { delete static_cast<Fn *>(fn); }},
      fireImmediately);
  return listenerSubscription(provider, id);
}

ProviderSubscription ProviderContainer::listenerSubscription(const ProviderBase &provider, int id) {
  std::weak_ptr<bool> alive = alive_;
  const ProviderBase *key = &provider;
  return ProviderSubscription([this, alive, key, id] {
    // alive is tested first, since destroying_ belongs to the container and cannot be read once
    // that is gone.
    if (alive.expired() || destroying_) return;
    auto it = elements_.find(key);
    if (it != elements_.end()) it->second->removeListener(id);
  });
}

// Does nothing for a provider with no element, or for one being built, so a build that invalidates
// itself has no effect.
void ProviderContainer::invalidate(const ProviderBase &provider) {
  auto it = elements_.find(&provider);
  if (it == elements_.end()) return;
  ElementBase *e = it->second.get();
  if (e->building_) return;
  e->markDirty();
  // Rebuild now when someone listens, so they hear of the new value.
  bool active = e->hasListeners();
  std::vector<ElementBase *> stack = e->dependents_;
  std::unordered_set<ElementBase *> seen;
  while (!active && !stack.empty()) {
    ElementBase *d = stack.back();
    stack.pop_back();
    if (!seen.insert(d).second) continue;
    active = d->hasListeners();
    stack.insert(stack.end(), d->dependents_.begin(), d->dependents_.end());
  }
  // With no listener here or downstream, the element stays dirty until something asks for it.
  if (active) e->ensureBuilt();
}

void ProviderContainer::scheduleDisposeCheck(const ProviderBase &provider) {
  if (destroying_) return;
  const ProviderBase *key = &provider;
  defer([this, key] {
    auto it = elements_.find(key);
    if (it != elements_.end() && it->second->isUnused() && !it->second->building_) disposeElement(*key);
  });
}

void ProviderContainer::disposeElement(const ProviderBase &provider) {
  auto it = elements_.find(&provider);
  if (it == elements_.end()) return;
  auto element = std::move(it->second);
  elements_.erase(it);
  element->dispose();
}

// Three calls deferred in a row post one drain. Without a QCoreApplication nothing is posted, and
// the calls wait until drainDeferred is run.
void ProviderContainer::defer(std::function<void()> call) {
  deferred_.push_back(std::move(call));
  if (drainScheduled_) return;
  drainScheduled_ = true;
  std::weak_ptr<bool> alive = alive_;
  if (auto *app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(
        app,
        [this, alive] {
          if (!alive.expired()) drainDeferred();
        },
        Qt::QueuedConnection);
  }
}

void ProviderContainer::drainDeferred() {
  // Cleared first, so a call that defers another posts a new drain; the loop below takes that call
  // anyway, and the posted drain finds an empty queue.
  drainScheduled_ = false;
  // Calls may defer further calls; they run in this same drain.
  while (!deferred_.empty()) {
    auto batch = std::move(deferred_);
    deferred_.clear();
    for (auto &call : batch) call();
  }
}

}  // namespace sarvel::platform::state
