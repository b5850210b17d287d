#pragma once

// The provider container: one per process, owning every shared state object.
//
// A provider describes how to build a value; the container builds it on first
// read and keeps it (or drops it when an auto-dispose provider loses its last
// watcher). `watch` inside a build subscribes: when the watched value changes
// the watcher is rebuilt (its dispose actions run first). `read` does not
// subscribe; `listen` calls back on every later change without rebuilding.
//
// Every translation unit that declares or reads a provider instantiates these
// templates for its value types, so they hold only what needs the type (the
// value, its comparison, the typed calls); the graph, listeners, errors and
// disposal live in the non-template bases in provider_container.cpp.
// Providers are not polymorphic: a provider type hands its element maker to
// the base as a plain function, so no provider type has a vtable or typeinfo.

#include <QString>
#include <concepts>
#include <coroutine>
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
#include "platform/state/task_view.h"

namespace sarvel::platform::state {

class ProviderContainer;
class ElementBase;
template <typename T>
class Element;

class ProviderBase {
 public:
  using CreateFn = std::unique_ptr<ElementBase> (*)(ProviderContainer &, const ProviderBase &);
  ProviderBase(std::string name, bool autoDispose, CreateFn create);
  ProviderBase(const ProviderBase &) = delete;
  ProviderBase &operator=(const ProviderBase &) = delete;

  const std::string &name() const { return name_; }
  bool isAutoDispose() const { return autoDispose_; }
  std::unique_ptr<ElementBase> createElement(ProviderContainer &container) const { return create_(container, *this); }

 protected:
  // Providers are owned by their own type, never deleted through this base.
  ~ProviderBase();

 private:
  std::string name_;
  bool autoDispose_;
  CreateFn create_;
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
  // The watch of one provider's element by the element of this build.
  ElementBase &watchElement(const ProviderBase &provider) const;
  void keepSubscription(ProviderSubscription subscription) const;

  ElementBase *element_ = nullptr;
  std::shared_ptr<BuildState> build_;
};

// Type-erased node of the dependency graph, with everything of a provider's
// state that does not depend on the value type: the last error, whether the
// value changed in a build, the listeners. Not used directly by features.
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

  // Stores the error of a build; outside a build, tells dependents and listeners.
  void setError(std::exception_ptr error);
  void removeListener(int id);

 protected:
  // Runs the provider's build; the subclass stores the result.
  virtual void performBuild(const Ref &ref) = 0;
  // Called when the value changed outside or after a build.
  void notifyChanged();
  bool isBuilding() const { return building_; }
  bool hasBuiltOnce() const { return builtOnce_; }
  const Ref &currentRef() const { return ref_; }
  void addListenerCount(int delta);

  // For the typed element. Brings the value up to date; throws the error of
  // the last build, or when there is no value.
  void ensureReadable();
  // The typed value was just replaced; `changed` whether it differs from the last one.
  void valueStored(bool changed);
  // A typed listener: called with true for the present value (fire
  // immediately), with false after each change.
  using ErasedListener = std::function<void(bool initial)>;
  int addErasedListener(ErasedListener listener, bool fireImmediately);

 private:
  friend class Ref;
  friend class ProviderContainer;

  void rebuild();
  void fireListeners();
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
  std::vector<std::pair<int, ErasedListener>> listeners_;
  std::exception_ptr error_;
  Ref ref_;
  int listenerCount_ = 0;
  int nextListenerId_ = 1;
  bool dirty_ = true;
  bool mayNeedUpdate_ = false;
  bool building_ = false;
  bool builtOnce_ = false;
  bool disposed_ = false;
  bool hasValue_ = false;
  bool buildChanged_ = false;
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
  // Internal: calls `onChange` with the built element after each change of
  // its value, and now when it has one and fireImmediately is set.
  ProviderSubscription listenElement(const ProviderBase &provider, std::function<void(ElementBase &)> onChange,
                                     bool fireImmediately);
  std::weak_ptr<bool> lifetime() const { return alive_; }

 private:
  friend class ElementBase;
  void disposeElement(const ProviderBase &provider);
  // Builds the element when needed; the subscription removes listener `id` again.
  ElementBase &builtElement(const ProviderBase &provider);
  ProviderSubscription listenerSubscription(const ProviderBase &provider, int id);

  std::unordered_map<const ProviderBase *, std::function<std::unique_ptr<ElementBase>(ProviderContainer &)>>
      overrides_;
  std::unordered_map<const ProviderBase *, std::unique_ptr<ElementBase>> elements_;
  std::vector<std::function<void()>> deferred_;
  bool drainScheduled_ = false;
  bool destroying_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ---------------------------------------------------------------------------
// Typed element: holds the value of the last build.

template <typename T>
class Element : public ElementBase {
 public:
  using ListenFn = std::function<void(const std::optional<T> &, const T &)>;
  using ElementBase::ElementBase;

  T get() {
    ensureReadable();
    return *value_;
  }
  const std::optional<T> &peek() const { return value_; }

  // Stores a new value; outside a build, tells dependents and listeners when it changed.
  void setValue(T value) {
    const bool changed = !value_.has_value() || !sameValue(*value_, value);
    previous_ = std::move(value_);
    value_ = std::move(value);
    valueStored(changed);
  }

  int addListener(ListenFn fn, bool fireImmediately = false) {
    return addErasedListener(
        [this, fn = std::move(fn)](bool initial) {
          if (initial) fn(std::nullopt, *value_);
          else fn(previous_, *value_);
        },
        fireImmediately);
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
  Builder build_;
};

// A provider built by a function; E is its element type, which names the
// builder's signature.
template <typename V, typename E>
class BuilderProvider : public ProviderOf<V> {
 public:
  using Builder = typename E::Builder;
  BuilderProvider(std::string name, Builder build, bool autoDispose = false)
      : ProviderOf<V>(std::move(name), autoDispose, &BuilderProvider::create), build_(std::move(build)) {}
  Override overrideWith(Builder build) const {
    return {this, [this, build](ProviderContainer &c) -> std::unique_ptr<ElementBase> {
              return std::make_unique<E>(c, *this, build);
            }};
  }

 private:
  static std::unique_ptr<ElementBase> create(ProviderContainer &c, const ProviderBase &p) {
    const auto &self = static_cast<const BuilderProvider &>(p);
    return std::make_unique<E>(c, self, self.build_);
  }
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

// What every notifier shares: the state lives in the element it is bound to.
class NotifierBase {
 public:
  NotifierBase() = default;
  NotifierBase(const NotifierBase &) = default;
  NotifierBase &operator=(const NotifierBase &) = default;
  virtual ~NotifierBase();

  const Ref &ref() const { return ref_; }
  bool mounted() const { return element_ != nullptr && ref_.mounted(); }

  // Internal: binds the notifier to its element for one build.
  void attach(ElementBase *element, const Ref &ref) {
    element_ = element;
    ref_ = ref;
  }
  void detach() { element_ = nullptr; }

 protected:
  template <typename St>
  const St &stateAs() const {
    auto *element = static_cast<Element<St> *>(element_);
    if (!element || !element->peek()) throwStateBeforeBuild();
    return *element->peek();
  }
  template <typename St>
  void setStateAs(St value) {
    if (element_) static_cast<Element<St> *>(element_)->setValue(std::move(value));
  }

 private:
  [[noreturn]] static void throwStateBeforeBuild();
  ElementBase *element_ = nullptr;
  Ref ref_{};
};

template <typename S>
class Notifier : public NotifierBase {
 public:
  using State = S;
  virtual S build() = 0;
  const S &state() const { return this->template stateAs<S>(); }
  void setState(S value) { this->template setStateAs<S>(std::move(value)); }
};

// The notifier of one element: made on first build, bound to each build,
// unbound when the element goes (a load may keep the notifier longer).
class NotifierSlot {
 public:
  using Factory = std::function<std::shared_ptr<NotifierBase>()>;
  explicit NotifierSlot(Factory factory);
  ~NotifierSlot();
  NotifierSlot(const NotifierSlot &) = delete;
  NotifierSlot &operator=(const NotifierSlot &) = delete;

  const std::shared_ptr<NotifierBase> &bind(ElementBase *element, const Ref &ref);
  NotifierBase &object() const { return *notifier_; }

 private:
  Factory factory_;
  std::shared_ptr<NotifierBase> notifier_;
};

template <typename S>
class NotifierElement : public Element<S> {
 public:
  using Factory = NotifierSlot::Factory;
  NotifierElement(ProviderContainer &c, const ProviderBase &p, Factory factory)
      : Element<S>(c, p), slot_(std::move(factory)) {}
  NotifierBase &notifierObject() {
    this->ensureBuilt();
    return slot_.object();
  }

 protected:
  void performBuild(const Ref &ref) override {
    auto &notifier = static_cast<Notifier<S> &>(*slot_.bind(this, ref));
    try {
      this->setValue(notifier.build());
    } catch (...) {
      this->setError(std::current_exception());
    }
  }

 private:
  NotifierSlot slot_;
};

// Provider of a notifier N whose elements are E.
template <typename N, typename E>
class NotifierProviderOf : public ProviderOf<typename N::State> {
 public:
  using Factory = std::function<std::shared_ptr<N>()>;
  NotifierProviderOf(std::string name, Factory factory, bool autoDispose)
      : ProviderOf<typename N::State>(std::move(name), autoDispose, &NotifierProviderOf::create),
        factory_(std::move(factory)) {}
  Override overrideWith(Factory factory) const {
    return {this, [this, factory](ProviderContainer &c) { return make(c, factory); }};
  }
  N &notifierOf(Element<typename N::State> &element) const {
    return static_cast<N &>(static_cast<E &>(element).notifierObject());
  }

 private:
  static std::unique_ptr<ElementBase> create(ProviderContainer &c, const ProviderBase &p) {
    const auto &self = static_cast<const NotifierProviderOf &>(p);
    return self.make(c, self.factory_);
  }
  std::unique_ptr<ElementBase> make(ProviderContainer &c, const Factory &f) const {
    return std::make_unique<E>(c, *this, [f]() -> std::shared_ptr<NotifierBase> { return f(); });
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

// The typed calls on an element that holds an AsyncValue<T>; the loading
// itself (loadTask, loadStream in provider_container.cpp) is compiled once.
struct AsyncCalls {
  // Loading, keeping the last value and error.
  void (*markLoading)(ElementBase &element);
  // The error, keeping the last value.
  void (*storeError)(ElementBase &element, std::exception_ptr error);
};

// The same for a load by a QCoro::Task<T> made on the heap.
struct TaskLoadCalls {
  bool (*ready)(void *task);
  void (*suspend)(void *task, std::coroutine_handle<> waiter);
  void (*destroy)(void *task);
  // Stores the finished task's value as the element's data when `current`;
  // returns the task's error instead of storing anything.
  std::exception_ptr (*storeResult)(ElementBase &element, void *task, bool current);
};

template <typename T>
struct AsyncValueCalls {
  using Target = Element<AsyncValue<T>>;
  static void markLoading(ElementBase &element) {
    auto &target = static_cast<Target &>(element);
    const auto &prev = target.peek();
    target.setValue(prev ? prev->asLoading() : AsyncValue<T>::loading());
  }
  static void storeError(ElementBase &element, std::exception_ptr error) {
    auto &target = static_cast<Target &>(element);
    const auto &last = target.peek();
    auto next = AsyncValue<T>::error(std::move(error));
    target.setValue(last ? next.withPrevious(*last) : next);
  }
  static std::exception_ptr storeResult(ElementBase &element, void *task, bool current) {
    std::optional<T> value;
    try {
      value.emplace(TaskCalls<T>::result(task));
    } catch (...) {
      return std::current_exception();
    }
    if (current) static_cast<Target &>(element).setValue(AsyncValue<T>::data(std::move(*value)));
    return nullptr;
  }
  static constexpr AsyncCalls calls{&markLoading, &storeError};
  static constexpr TaskLoadCalls taskCalls{&TaskCalls<T>::ready, &TaskCalls<T>::suspend, &TaskCalls<T>::destroy,
                                           &storeResult};
};

// Makes the task of one load (on the heap); `keep` is what the load keeps alive.
using MakeTask = void *(*)(ElementBase &element, const Ref &ref, NotifierBase *keep);

// Marks the value as loading, makes the task and stores its outcome while
// this build is current (a failure to make it is its error). `keep` lives
// until the task has finished.
void loadTask(ElementBase &element, const Ref &ref, const AsyncCalls &calls, const TaskLoadCalls &taskCalls,
              MakeTask make, std::shared_ptr<NotifierBase> keep = {});

// Marks the value as loading and subscribes to the element's stream until
// this build ends; `subscribe` stores each event's data while the build is
// current and hands the stream the error sink it is given.
using SubscribeStream = Subscription (*)(ElementBase &element, const Ref &ref,
                                         std::function<void(std::exception_ptr)> onError);
void loadStream(ElementBase &element, const Ref &ref, const AsyncCalls &calls, SubscribeStream subscribe);

// Where an asynchronous value stands, for those who wait for it to settle.
enum class SettledState { pending, failed, data };
struct SettledStateCalls {
  // The state now; `error` is set when it failed.
  SettledState (*state)(ElementBase &element, std::exception_ptr &error);
  // The call that hands the present data to *onData (the stream's data function).
  std::function<void()> (*dataCall)(ElementBase &element, const void *onData);
};
// Listens to the provider (now and after each change) and hands each settled
// state on from the deferred queue, so that the waiter never runs inside the
// container's own notification. `onData` is a Stream<T>::DataFn.
Subscription listenSettled(ProviderContainer &container, const ProviderBase &provider, const SettledStateCalls &calls,
                           std::shared_ptr<const void> onData, std::function<void(std::exception_ptr)> onError);

}  // namespace detail

template <typename T>
class FutureElement : public Element<AsyncValue<T>> {
 public:
  using Builder = std::function<QCoro::Task<T>(Ref)>;
  FutureElement(ProviderContainer &c, const ProviderBase &p, Builder build)
      : Element<AsyncValue<T>>(c, p), build_(std::move(build)) {}

 protected:
  void performBuild(const Ref &ref) override {
    detail::loadTask(*this, ref, detail::AsyncValueCalls<T>::calls, detail::AsyncValueCalls<T>::taskCalls, &makeTask);
  }

 private:
  static void *makeTask(ElementBase &element, const Ref &ref, NotifierBase *) {
    return new QCoro::Task<T>(static_cast<FutureElement &>(element).build_(ref));
  }
  Builder build_;
};

template <typename T>
class FutureProvider : public BuilderProvider<AsyncValue<T>, FutureElement<T>> {
 public:
  using BuilderProvider<AsyncValue<T>, FutureElement<T>>::BuilderProvider;
};

template <typename T>
class StreamElement : public Element<AsyncValue<T>> {
 public:
  using Builder = std::function<Stream<T>(const Ref &)>;
  StreamElement(ProviderContainer &c, const ProviderBase &p, Builder build)
      : Element<AsyncValue<T>>(c, p), build_(std::move(build)) {}

 protected:
  void performBuild(const Ref &ref) override {
    detail::loadStream(*this, ref, detail::AsyncValueCalls<T>::calls, &subscribe);
  }

 private:
  static Subscription subscribe(ElementBase &element, const Ref &ref, std::function<void(std::exception_ptr)> onError) {
    auto &self = static_cast<StreamElement &>(element);
    Element<AsyncValue<T>> *target = &self;
    return self.build_(ref).listen(
        [target, ref](const T &value) {
          if (ref.mounted()) target->setValue(AsyncValue<T>::data(value));
        },
        std::move(onError));
  }
  Builder build_;
};

template <typename T>
class StreamProvider : public BuilderProvider<AsyncValue<T>, StreamElement<T>> {
 public:
  using BuilderProvider<AsyncValue<T>, StreamElement<T>>::BuilderProvider;
};

// An asynchronous notifier: build() loads the first state; methods set new ones.
template <typename S>
class AsyncNotifier : public NotifierBase {
 public:
  using State = AsyncValue<S>;
  using Value = S;
  virtual QCoro::Task<S> build() = 0;
  const AsyncValue<S> &state() const { return this->template stateAs<AsyncValue<S>>(); }
  void setState(AsyncValue<S> value) { this->template setStateAs<AsyncValue<S>>(std::move(value)); }
  void setData(S value) { this->setState(AsyncValue<S>::data(std::move(value))); }
};

template <typename S>
class AsyncNotifierElement : public Element<AsyncValue<S>> {
 public:
  using Factory = NotifierSlot::Factory;
  AsyncNotifierElement(ProviderContainer &c, const ProviderBase &p, Factory factory)
      : Element<AsyncValue<S>>(c, p), slot_(std::move(factory)) {}
  NotifierBase &notifierObject() {
    this->ensureBuilt();
    return slot_.object();
  }

 protected:
  void performBuild(const Ref &ref) override {
    // The notifier stays alive until its load completes.
    std::shared_ptr<NotifierBase> keep = slot_.bind(this, ref);
    detail::loadTask(*this, ref, detail::AsyncValueCalls<S>::calls, detail::AsyncValueCalls<S>::taskCalls, &makeTask,
                     std::move(keep));
  }

 private:
  static void *makeTask(ElementBase &, const Ref &, NotifierBase *notifier) {
    return new QCoro::Task<S>(static_cast<AsyncNotifier<S> *>(notifier)->build());
  }
  NotifierSlot slot_;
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
  auto &element = static_cast<Element<typename P::Value> &>(builtElement(provider));
  const int id = element.addListener(std::move(onChange), fireImmediately);
  return listenerSubscription(provider, id);
}

template <typename P>
typename P::Value Ref::watch(const P &provider) const {
  return static_cast<Element<typename P::Value> &>(watchElement(provider)).get();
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
  keepSubscription(self->container().listen(provider, std::move(onChange), fireImmediately));
}

}  // namespace sarvel::platform::state
