#pragma once

// The provider container: one per process, owning every shared state object.
//
// A provider describes how to build a value; the container builds it on first
// read and keeps it (or drops it when an auto-dispose provider loses its last
// watcher). `watch` inside a build subscribes: when the watched value changes
// the watcher is rebuilt (its dispose actions run first). `read` does not
// subscribe; `listen` calls back on every later change without rebuilding.

#include <QString>
#include <concepts>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/state/async_value.h"
#include "platform/state/stream.h"

namespace sarvel::platform::state {

class ProviderContainer;
class ElementBase;
template <typename T>
class Element;

class ProviderBase {
 public:
  ProviderBase(std::string name, bool autoDispose) : name_(std::move(name)), autoDispose_(autoDispose) {}
  virtual ~ProviderBase() = default;
  ProviderBase(const ProviderBase &) = delete;
  ProviderBase &operator=(const ProviderBase &) = delete;

  const std::string &name() const { return name_; }
  bool isAutoDispose() const { return autoDispose_; }
  virtual std::unique_ptr<ElementBase> createElement(ProviderContainer &container) const = 0;

 private:
  std::string name_;
  bool autoDispose_;
};

template <typename T>
class ProviderOf : public ProviderBase {
 public:
  using Value = T;
  using ProviderBase::ProviderBase;
};

// Replaces how one provider is built, given at container creation.
struct Override {
  const ProviderBase *provider = nullptr;
  std::function<std::unique_ptr<ElementBase>(ProviderContainer &)> makeElement;
};

// Closes a listen() when destroyed.
using ProviderSubscription = Subscription;

// What a provider's build sees: a handle on its own element for one build.
// Copyable, so asynchronous builds can keep it across waits; once the build is
// superseded or disposed, `mounted()` is false and watch/read throw.
class Ref {
 public:
  Ref() = default;  // an unmounted handle
  template <typename P>
  typename P::Value watch(const P &provider) const;
  template <typename P>
  typename P::Value read(const P &provider) const;
  template <typename P>
  auto &notifier(const P &provider) const;
  template <typename P>
  void listen(const P &provider,
              std::function<void(const std::optional<typename P::Value> &, const typename P::Value &)> onChange,
              bool fireImmediately = false) const;
  void onDispose(std::function<void()> action) const;
  void invalidate(const ProviderBase &provider) const;
  void invalidateSelf() const;
  bool mounted() const { return build_ && build_->alive; }
  ProviderContainer &container() const;
  // Runs a call after the current step (the container's deferred queue).
  void defer(std::function<void()> call) const;

 private:
  friend class ElementBase;
  struct BuildState {
    bool alive = true;
  };
  Ref(ElementBase *element, std::shared_ptr<BuildState> build) : element_(element), build_(std::move(build)) {}
  ElementBase *checked() const;

  ElementBase *element_ = nullptr;
  std::shared_ptr<BuildState> build_;
};

// Type-erased node of the dependency graph. Not used directly by features.
class ElementBase {
 public:
  ElementBase(ProviderContainer &container, const ProviderBase &provider);
  virtual ~ElementBase();
  ElementBase(const ElementBase &) = delete;
  ElementBase &operator=(const ElementBase &) = delete;

  const ProviderBase &provider() const { return provider_; }
  ProviderContainer &container() const { return container_; }
  // Brings the value up to date (rebuilding when a dependency changed).
  void ensureBuilt();
  bool hasListeners() const { return listenerCount_ > 0; }

 protected:
  // Runs the provider's build; the subclass stores the result.
  virtual void performBuild(const Ref &ref) = 0;
  // Called by the subclass when its value changed outside or after a build.
  void notifyChanged();
  bool isBuilding() const { return building_; }
  bool hasBuiltOnce() const { return builtOnce_; }
  const Ref &currentRef() const { return ref_; }
  void addListenerCount(int delta);
  // Fired to the typed listeners after a change.
  virtual void fireListeners() = 0;
  // Whether the build just run produced a value different from the last one.
  virtual bool consumeBuildChanged() = 0;

 private:
  friend class Ref;
  friend class ProviderContainer;

  void rebuild();
  void markDirty();
  void markMayNeedUpdate();
  void runDisposers();
  void detachDependencies();
  void addDependency(ElementBase *dependency);
  void removeDependent(ElementBase *dependent);
  bool isUnused() const;
  void dispose();

  ProviderContainer &container_;
  const ProviderBase &provider_;
  std::vector<ElementBase *> dependencies_;
  std::vector<ElementBase *> dependents_;
  std::vector<std::function<void()>> disposers_;
  std::vector<ProviderSubscription> buildSubscriptions_;
  Ref ref_;
  bool dirty_ = true;
  bool mayNeedUpdate_ = false;
  bool building_ = false;
  bool builtOnce_ = false;
  bool disposed_ = false;
  int listenerCount_ = 0;
};

class ProviderContainer {
 public:
  explicit ProviderContainer(std::vector<Override> overrides = {});
  ~ProviderContainer();
  ProviderContainer(const ProviderContainer &) = delete;
  ProviderContainer &operator=(const ProviderContainer &) = delete;

  template <typename P>
  typename P::Value read(const P &provider) {
    return typedElement(provider).get();
  }
  template <typename P>
  auto &notifier(const P &provider) {
    return provider.notifierOf(typedElement(provider));
  }
  template <typename P>
  ProviderSubscription listen(
      const P &provider,
      std::function<void(const std::optional<typename P::Value> &, const typename P::Value &)> onChange,
      bool fireImmediately = false);

  void invalidate(const ProviderBase &provider);
  bool exists(const ProviderBase &provider) const { return elements_.count(&provider) > 0; }

  // The deferred queue: calls run after the current step, before the next event.
  void defer(std::function<void()> call);
  // Runs every deferred call now (tests, and the drain itself).
  void drainDeferred();

  // The container of the running application (set at start-up; tests set their own).
  static ProviderContainer *global();
  static void setGlobal(ProviderContainer *container);

  // Internal: the element of a provider, created when missing.
  ElementBase &elementFor(const ProviderBase &provider);
  template <typename P>
  Element<typename P::Value> &typedElement(const P &provider) {
    return static_cast<Element<typename P::Value> &>(elementFor(provider));
  }
  void scheduleDisposeCheck(const ProviderBase &provider);
  std::weak_ptr<bool> lifetime() const { return alive_; }

 private:
  friend class ElementBase;
  void disposeElement(const ProviderBase &provider);

  std::unordered_map<const ProviderBase *, std::function<std::unique_ptr<ElementBase>(ProviderContainer &)>>
      overrides_;
  std::unordered_map<const ProviderBase *, std::unique_ptr<ElementBase>> elements_;
  std::vector<std::function<void()>> deferred_;
  bool drainScheduled_ = false;
  bool destroying_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ---------------------------------------------------------------------------
// Typed element: holds the value or the error of the last build.

template <typename T>
class Element : public ElementBase {
 public:
  using ListenFn = std::function<void(const std::optional<T> &, const T &)>;
  using ElementBase::ElementBase;

  T get() {
    ensureBuilt();
    if (error_) std::rethrow_exception(error_);
    if (!value_) throw std::logic_error("provider " + provider().name() + " has no value");
    return *value_;
  }
  const std::optional<T> &peek() const { return value_; }

  // Stores a new value; outside a build, tells dependents and listeners when it changed.
  void setValue(T value) {
    const bool changed = !value_.has_value() || !sameValue(*value_, value) || error_;
    previous_ = std::move(value_);
    value_ = std::move(value);
    error_ = nullptr;
    if (!changed) return;
    if (isBuilding()) {
      buildChanged_ = true;
    } else if (hasBuiltOnce()) {
      notifyChanged();
    }
  }
  void setError(std::exception_ptr error) {
    error_ = std::move(error);
    if (isBuilding()) buildChanged_ = true;
    else if (hasBuiltOnce()) notifyChanged();
  }

  int addListener(ListenFn fn) {
    const int id = nextListenerId_++;
    listeners_.push_back({id, std::move(fn)});
    addListenerCount(1);
    return id;
  }
  void removeListener(int id) {
    const auto before = listeners_.size();
    std::erase_if(listeners_, [id](const auto &l) { return l.first == id; });
    if (listeners_.size() != before) addListenerCount(-1);
  }

 protected:
  bool consumeBuildChanged() override { return std::exchange(buildChanged_, false); }
  void fireListeners() override {
    if (!value_) return;
    auto copy = listeners_;
    for (auto &[id, fn] : copy) {
      bool still = false;
      for (auto &l : listeners_) still = still || l.first == id;
      if (still && value_) fn(previous_, *value_);
    }
  }

 private:
  static bool sameValue(const T &a, const T &b) {
    if constexpr (std::equality_comparable<T>) {
      return a == b;
    } else {
      return false;
    }
  }
  std::optional<T> value_;
  std::optional<T> previous_;
  std::exception_ptr error_;
  bool buildChanged_ = false;
  std::vector<std::pair<int, ListenFn>> listeners_;
  int nextListenerId_ = 1;
};

// ---------------------------------------------------------------------------
// Provider<T>: a value computed from other providers.

template <typename T>
class FunctionElement : public Element<T> {
 public:
  using Builder = std::function<T(const Ref &)>;
  FunctionElement(ProviderContainer &c, const ProviderBase &p, Builder build)
      : Element<T>(c, p), build_(std::move(build)) {}

 protected:
  void performBuild(const Ref &ref) override {
    try {
      this->setValue(build_(ref));
    } catch (...) {
      this->setError(std::current_exception());
    }
  }

 private:
  std::function<T(const Ref &)> build_;
};

// A provider built by a function; E is its element type, which names the
// builder's signature.
template <typename V, typename E>
class BuilderProvider : public ProviderOf<V> {
 public:
  using Builder = typename E::Builder;
  BuilderProvider(std::string name, Builder build, bool autoDispose = false)
      : ProviderOf<V>(std::move(name), autoDispose), build_(std::move(build)) {}
  std::unique_ptr<ElementBase> createElement(ProviderContainer &c) const override {
    return std::make_unique<E>(c, *this, build_);
  }
  Override overrideWith(Builder build) const {
    return {this, [this, build](ProviderContainer &c) -> std::unique_ptr<ElementBase> {
              return std::make_unique<E>(c, *this, build);
            }};
  }

 private:
  Builder build_;
};

template <typename T>
class Provider : public BuilderProvider<T, FunctionElement<T>> {
 public:
  using BuilderProvider<T, FunctionElement<T>>::BuilderProvider;
  Override overrideWithValue(T value) const {
    return this->overrideWith([value](const Ref &) { return value; });
  }
};

// ---------------------------------------------------------------------------
// Notifiers: objects that hold a state and change it through methods.

// Shared by Notifier and AsyncNotifier: the state lives in the element.
template <typename St>
class NotifierCore {
 public:
  using State = St;
  virtual ~NotifierCore() = default;

  const St &state() const {
    if (!element_ || !element_->peek()) throw std::logic_error("notifier state read before build");
    return *element_->peek();
  }
  void setState(St value) {
    if (element_) element_->setValue(std::move(value));
  }
  const Ref &ref() const { return ref_; }
  bool mounted() const { return element_ != nullptr && ref_.mounted(); }

  // Internal: binds the notifier to its element for one build.
  void attach(Element<St> *element, const Ref &ref) {
    element_ = element;
    ref_ = ref;
  }
  void detach() { element_ = nullptr; }

 private:
  Element<St> *element_ = nullptr;
  Ref ref_{};
};

template <typename S>
class Notifier : public NotifierCore<S> {
 public:
  virtual S build() = 0;
};

// The element of a notifier provider: makes the notifier once, binds it to
// each build. N is Notifier<S> or AsyncNotifier<S>; Base the element type.
template <typename N, typename Base>
class NotifierElementOf : public Base {
 public:
  using Factory = std::function<std::shared_ptr<N>()>;
  NotifierElementOf(ProviderContainer &c, const ProviderBase &p, Factory factory)
      : Base(c, p), factory_(std::move(factory)) {}
  ~NotifierElementOf() override {
    if (notifier_) notifier_->detach();
  }
  N &notifierObject() {
    this->ensureBuilt();
    return *notifier_;
  }

 protected:
  std::shared_ptr<N> &bind(const Ref &ref) {
    if (!notifier_) notifier_ = factory_();
    notifier_->attach(this, ref);
    return notifier_;
  }

 private:
  Factory factory_;
  std::shared_ptr<N> notifier_;
};

template <typename S>
class NotifierElement : public NotifierElementOf<Notifier<S>, Element<S>> {
 public:
  using NotifierElementOf<Notifier<S>, Element<S>>::NotifierElementOf;

 protected:
  void performBuild(const Ref &ref) override {
    auto &notifier = this->bind(ref);
    try {
      this->setValue(notifier->build());
    } catch (...) {
      this->setError(std::current_exception());
    }
  }
};

// Provider of a notifier N whose elements are E.
template <typename N, typename E>
class NotifierProviderOf : public ProviderOf<typename N::State> {
 public:
  using Factory = std::function<std::shared_ptr<N>()>;
  NotifierProviderOf(std::string name, Factory factory, bool autoDispose)
      : ProviderOf<typename N::State>(std::move(name), autoDispose), factory_(std::move(factory)) {}
  std::unique_ptr<ElementBase> createElement(ProviderContainer &c) const override { return make(c, factory_); }
  Override overrideWith(Factory factory) const {
    return {this, [this, factory](ProviderContainer &c) { return make(c, factory); }};
  }
  N &notifierOf(Element<typename N::State> &element) const {
    return static_cast<N &>(static_cast<E &>(element).notifierObject());
  }

 private:
  std::unique_ptr<ElementBase> make(ProviderContainer &c, const Factory &f) const {
    using Erased = typename E::Factory::result_type::element_type;
    return std::make_unique<E>(c, *this, [f]() -> std::shared_ptr<Erased> { return f(); });
  }
  Factory factory_;
};

template <typename N>
class NotifierProvider : public NotifierProviderOf<N, NotifierElement<typename N::State>> {
 public:
  explicit NotifierProvider(std::string name, typename NotifierProviderOf<N, NotifierElement<typename N::State>>::Factory
                                                  factory = [] { return std::make_shared<N>(); },
                            bool autoDispose = false)
      : NotifierProviderOf<N, NotifierElement<typename N::State>>(std::move(name), std::move(factory), autoDispose) {}
};

// A plain value that anyone may set.
template <typename T>
class StateController : public Notifier<T> {
 public:
  explicit StateController(std::function<T(const Ref &)> initial) : initial_(std::move(initial)) {}
  T build() override { return initial_(this->ref()); }
  void set(T value) { this->setState(std::move(value)); }
  void update(const std::function<T(const T &)> &change) { this->setState(change(this->state())); }

 private:
  std::function<T(const Ref &)> initial_;
};

template <typename T>
class StateProvider : public NotifierProvider<StateController<T>> {
 public:
  StateProvider(std::string name, std::function<T(const Ref &)> initial, bool autoDispose = false)
      : NotifierProvider<StateController<T>>(
            std::move(name), [initial] { return std::make_shared<StateController<T>>(initial); }, autoDispose) {}
  StateProvider(std::string name, T initial, bool autoDispose = false)
      : StateProvider(std::move(name), std::function<T(const Ref &)>([initial](const Ref &) { return initial; }),
                      autoDispose) {}
};

// ---------------------------------------------------------------------------
// Asynchronous providers: the value is an AsyncValue that keeps the last data
// through reloads and errors.

namespace detail {
template <typename T>
QCoro::Task<> runAsync(QCoro::Task<T> task, std::function<void(T)> onData,
                       std::function<void(std::exception_ptr)> onError) {
  std::optional<T> result;
  std::exception_ptr error;
  try {
    result.emplace(co_await std::move(task));
  } catch (...) {
    error = std::current_exception();
  }
  if (error) onError(error);
  else onData(std::move(*result));
}
}  // namespace detail

template <typename T>
class AsyncElementBase : public Element<AsyncValue<T>> {
 public:
  using Element<AsyncValue<T>>::Element;

 protected:
  void startLoading() {
    const auto &prev = this->peek();
    this->setValue(prev ? prev->asLoading() : AsyncValue<T>::loading());
  }
  using OnData = std::function<void(T)>;
  using OnError = std::function<void(std::exception_ptr)>;
  // Marks the value as loading and starts the work; its results reach the
  // value only while this build is current.
  void load(const Ref &ref, const std::function<void(const OnData &, const OnError &)> &start) {
    startLoading();
    const OnData onData = dataHandler(ref);
    const OnError onError = errorHandler(ref);
    try {
      start(onData, onError);
    } catch (...) {
      onError(std::current_exception());
    }
  }

 private:
  std::function<void(T)> dataHandler(const Ref &ref) {
    return [this, ref](T value) {
      if (ref.mounted()) this->setValue(AsyncValue<T>::data(std::move(value)));
    };
  }
  std::function<void(std::exception_ptr)> errorHandler(const Ref &ref) {
    return [this, ref](std::exception_ptr e) {
      if (!ref.mounted()) return;
      const auto &prev = this->peek();
      auto next = AsyncValue<T>::error(e);
      this->setValue(prev ? next.withPrevious(*prev) : next);
    };
  }
};

template <typename T>
class FutureElement : public AsyncElementBase<T> {
 public:
  using Builder = std::function<QCoro::Task<T>(Ref)>;
  FutureElement(ProviderContainer &c, const ProviderBase &p, Builder build)
      : AsyncElementBase<T>(c, p), build_(std::move(build)) {}

 protected:
  void performBuild(const Ref &ref) override {
    this->load(ref, [&](const auto &onData, const auto &onError) { detail::runAsync<T>(build_(ref), onData, onError); });
  }

 private:
  Builder build_;
};

template <typename T>
class FutureProvider : public BuilderProvider<AsyncValue<T>, FutureElement<T>> {
 public:
  using BuilderProvider<AsyncValue<T>, FutureElement<T>>::BuilderProvider;
};

template <typename T>
class StreamElement : public AsyncElementBase<T> {
 public:
  using Builder = std::function<Stream<T>(const Ref &)>;
  StreamElement(ProviderContainer &c, const ProviderBase &p, Builder build)
      : AsyncElementBase<T>(c, p), build_(std::move(build)) {}

 protected:
  void performBuild(const Ref &ref) override {
    this->load(ref, [&](const auto &onData, const auto &onError) {
      auto sub = std::make_shared<Subscription>(
          build_(ref).listen([onData](const T &v) { onData(v); }, [onError](std::exception_ptr e) { onError(e); }));
      ref.onDispose([sub] { sub->cancel(); });
    });
  }

 private:
  Builder build_;
};

template <typename T>
class StreamProvider : public BuilderProvider<AsyncValue<T>, StreamElement<T>> {
 public:
  using BuilderProvider<AsyncValue<T>, StreamElement<T>>::BuilderProvider;
};

// An asynchronous notifier: build() loads the first state; methods set new ones.
template <typename S>
class AsyncNotifier : public NotifierCore<AsyncValue<S>> {
 public:
  using Value = S;
  virtual QCoro::Task<S> build() = 0;
  void setData(S value) { this->setState(AsyncValue<S>::data(std::move(value))); }
};

template <typename S>
class AsyncNotifierElement : public NotifierElementOf<AsyncNotifier<S>, AsyncElementBase<S>> {
 public:
  using NotifierElementOf<AsyncNotifier<S>, AsyncElementBase<S>>::NotifierElementOf;

 protected:
  void performBuild(const Ref &ref) override {
    auto keep = this->bind(ref);
    // The notifier stays alive until its load completes.
    this->load(ref, [&](const auto &onData, const auto &onError) {
      detail::runAsync<S>(keep->build(), [keep, onData](S v) { onData(std::move(v)); },
                          [keep, onError](std::exception_ptr e) { onError(e); });
    });
  }
};

template <typename N>
class AsyncNotifierProvider : public NotifierProviderOf<N, AsyncNotifierElement<typename N::Value>> {
 public:
  using Base = NotifierProviderOf<N, AsyncNotifierElement<typename N::Value>>;
  explicit AsyncNotifierProvider(std::string name, typename Base::Factory factory = [] { return std::make_shared<N>(); },
                                 bool autoDispose = false)
      : Base(std::move(name), std::move(factory), autoDispose) {}
};

// ---------------------------------------------------------------------------
// Families: one provider per key, made on first use and kept by the family.

template <typename P, typename Key>
class Family {
 public:
  using Make = std::function<std::unique_ptr<P>(const std::string &name, const Key &key)>;
  Family(std::string name, Make make) : name_(std::move(name)), make_(std::move(make)) {}

  const P &operator()(const Key &key) const {
    auto it = members_.find(key);
    if (it == members_.end()) {
      const std::string memberName = name_ + "#" + std::to_string(members_.size());
      it = members_.emplace(key, make_(memberName, key)).first;
    }
    return *it->second;
  }

 private:
  std::string name_;
  Make make_;
  mutable std::map<Key, std::unique_ptr<P>> members_;
};

// Convenience makers for the common family shapes.
template <typename T, typename Key>
Family<Provider<T>, Key> providerFamily(std::string name, std::function<T(const Ref &, const Key &)> build,
                                        bool autoDispose = false) {
  return Family<Provider<T>, Key>(std::move(name), [build, autoDispose](const std::string &n, const Key &k) {
    return std::make_unique<Provider<T>>(n, [build, k](const Ref &r) { return build(r, k); }, autoDispose);
  });
}
template <typename T, typename Key>
Family<FutureProvider<T>, Key> futureProviderFamily(std::string name,
                                                    std::function<QCoro::Task<T>(Ref, Key)> build,
                                                    bool autoDispose = false) {
  return Family<FutureProvider<T>, Key>(std::move(name), [build, autoDispose](const std::string &n, const Key &k) {
    return std::make_unique<FutureProvider<T>>(n, [build, k](Ref r) { return build(r, k); }, autoDispose);
  });
}
template <typename T, typename Key>
Family<StreamProvider<T>, Key> streamProviderFamily(std::string name,
                                                    std::function<Stream<T>(const Ref &, const Key &)> build,
                                                    bool autoDispose = false) {
  return Family<StreamProvider<T>, Key>(std::move(name), [build, autoDispose](const std::string &n, const Key &k) {
    return std::make_unique<StreamProvider<T>>(n, [build, k](const Ref &r) { return build(r, k); }, autoDispose);
  });
}

// ---------------------------------------------------------------------------
// Template members defined after the element types.

template <typename P>
ProviderSubscription ProviderContainer::listen(
    const P &provider,
    std::function<void(const std::optional<typename P::Value> &, const typename P::Value &)> onChange,
    bool fireImmediately) {
  using T = typename P::Value;
  auto &element = typedElement(provider);
  element.ensureBuilt();
  const int id = element.addListener(onChange);
  if (fireImmediately && element.peek()) onChange(std::nullopt, *element.peek());
  std::weak_ptr<bool> alive = alive_;
  const ProviderBase *key = &provider;
  return ProviderSubscription([this, alive, key, id] {
    if (alive.expired() || destroying_) return;
    auto it = elements_.find(key);
    if (it != elements_.end()) static_cast<Element<T> &>(*it->second).removeListener(id);
  });
}

template <typename P>
typename P::Value Ref::watch(const P &provider) const {
  ElementBase *self = checked();
  auto &target = self->container().typedElement(provider);
  self->addDependency(&target);
  return target.get();
}

template <typename P>
typename P::Value Ref::read(const P &provider) const {
  return checked()->container().read(provider);
}

template <typename P>
auto &Ref::notifier(const P &provider) const {
  return checked()->container().notifier(provider);
}

template <typename P>
void Ref::listen(const P &provider,
                 std::function<void(const std::optional<typename P::Value> &, const typename P::Value &)> onChange,
                 bool fireImmediately) const {
  ElementBase *self = checked();
  self->buildSubscriptions_.push_back(self->container().listen(provider, std::move(onChange), fireImmediately));
}

}  // namespace sarvel::platform::state
