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
struct Element;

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

// How an element makes and frees its value's storage: a std::optional<T> on
// the heap for the value and one for the previous value, made once per
// element so that references handed out stay valid as they did in place.
struct ValueOps {
  void *(*create)();
  void (*destroy)(void *box);
};

// A typed listener without its type: `call` hands the element's value (and
// the previous one, unless `initial`) to `fn`; `destroy` frees `fn`.
struct ListenerCall {
  void *fn = nullptr;
  void (*call)(void *fn, ElementBase &element, bool initial) = nullptr;
  void (*destroy)(void *fn) = nullptr;
};

// Type-erased node of the dependency graph, with everything of a provider's
// state that does not depend on the value type: the last error, whether the
// value changed in a build, the listeners, the value's storage. The element
// kinds (built by a function, by a notifier) are the few non-template
// subclasses in provider_container.cpp; the value type is seen only by the
// plain functions of `Element<T>`. Not used directly by features.
class ElementBase {
 public:
  ElementBase(ProviderContainer &container, const ProviderBase &provider, const ValueOps &ops);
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

  // The value's and the previous value's storage (std::optional<T>, as made
  // by the ValueOps).
  void *valueBox() const { return value_; }
  void *previousBox() const { return previous_; }
  // Brings the value up to date; throws the error of the last build, or
  // when there is no value.
  void ensureReadable();
  // The typed value was just replaced; `changed` whether it differs from the last one.
  void valueStored(bool changed);
  // Takes a typed listener (its fn is freed with the element or the
  // listener): called with true for the present value (fire immediately),
  // with false after each change.
  int addErasedListener(ListenerCall listener, bool fireImmediately);

 protected:
  // Runs the provider's build; the subclass stores the result.
  virtual void performBuild(const Ref &ref) = 0;
  // Called when the value changed outside or after a build.
  void notifyChanged();
  bool isBuilding() const { return building_; }
  bool hasBuiltOnce() const { return builtOnce_; }
  const Ref &currentRef() const { return ref_; }
  void addListenerCount(int delta);

 private:
  struct Listener;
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
  std::vector<std::pair<int, std::shared_ptr<Listener>>> listeners_;
  std::exception_ptr error_;
  const ValueOps &ops_;
  void *value_;
  void *previous_;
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
    return Element<typename P::Value>::get(elementFor(provider));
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
  ElementBase &typedElement(const P &provider) {
    return elementFor(provider);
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
// The typed facade of an element holding a T: plain functions over the
// type-erased element, instantiated per value type (no class, no vtable).

template <typename T>
struct Element {
  using Box = std::optional<T>;
  using ListenFn = std::function<void(const std::optional<T> &, const T &)>;

  static Box &box(ElementBase &element) { return *static_cast<Box *>(element.valueBox()); }
  static T get(ElementBase &element) {
    element.ensureReadable();
    return *box(element);
  }
  // The value, or null before the first.
  static const T *peek(const ElementBase &element) {
    const Box &value = *static_cast<const Box *>(element.valueBox());
    return value ? &*value : nullptr;
  }

  // Stores a new value; outside a build, tells dependents and listeners when it changed.
  static void setValue(ElementBase &element, T value) {
    Box &now = box(element);
    const bool changed = !now.has_value() || !sameValue(*now, value);
    *static_cast<Box *>(element.previousBox()) = std::move(now);
    now = std::move(value);
    element.valueStored(changed);
  }

  static int addListener(ElementBase &element, ListenFn fn, bool fireImmediately = false) {
    return element.addErasedListener({new ListenFn(std::move(fn)), &callListener, &destroyListener},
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
  static void *create() { return new Box(); }
  static void destroy(void *b) { delete static_cast<Box *>(b); }
  static void callListener(void *fn, ElementBase &element, bool initial) {
    const auto &f = *static_cast<const ListenFn *>(fn);
    if (initial) f(std::nullopt, *box(element));
    else f(*static_cast<const Box *>(element.previousBox()), *box(element));
  }
  static void destroyListener(void *fn) { delete static_cast<ListenFn *>(fn); }

 public:
  static constexpr ValueOps ops{&create, &destroy};
};

namespace detail {

// An element whose value a function of the provider (or of its override)
// builds: `build` runs it against `source`, the provider's builder, which
// outlives the element (the provider, or the override kept by the container).
using BuildFn = void (*)(ElementBase &element, const void *source, const Ref &ref);
std::unique_ptr<ElementBase> makeBuiltElement(ProviderContainer &container, const ProviderBase &provider,
                                              const ValueOps &ops, const void *source, BuildFn build);

}  // namespace detail

// ---------------------------------------------------------------------------
// Provider<T>: a value computed from other providers.

// What a Provider<T>'s element does with its builder.
template <typename T>
struct FunctionElement {
  using Builder = std::function<T(const Ref &)>;
  static void build(ElementBase &element, const void *source, const Ref &ref) {
    try {
      Element<T>::setValue(element, (*static_cast<const Builder *>(source))(ref));
    } catch (...) {
      element.setError(std::current_exception());
    }
  }
};

// A provider built by a function; E is its element kind, which names the
// builder's signature and how a build uses it.
template <typename V, typename E>
class BuilderProvider : public ProviderOf<V> {
 public:
  using Builder = typename E::Builder;
  BuilderProvider(std::string name, Builder build, bool autoDispose = false)
      : ProviderOf<V>(std::move(name), autoDispose, &BuilderProvider::create), build_(std::move(build)) {}
  Override overrideWith(Builder build) const {
    return {this, [this, build](ProviderContainer &c) -> std::unique_ptr<ElementBase> {
              return detail::makeBuiltElement(c, *this, Element<V>::ops, &build, &E::build);
            }};
  }

 private:
  static std::unique_ptr<ElementBase> create(ProviderContainer &c, const ProviderBase &p) {
    const auto &self = static_cast<const BuilderProvider &>(p);
    return detail::makeBuiltElement(c, self, Element<V>::ops, &self.build_, &E::build);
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
    const St *state = element_ ? Element<St>::peek(*element_) : nullptr;
    if (!state) throwStateBeforeBuild();
    return *state;
  }
  template <typename St>
  void setStateAs(St value) {
    if (element_) Element<St>::setValue(*element_, std::move(value));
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
// `make` calls the provider's factory (`factory`, which outlives the slot).
class NotifierSlot {
 public:
  using Make = std::shared_ptr<NotifierBase> (*)(const void *factory);
  NotifierSlot(const void *factory, Make make);
  ~NotifierSlot();
  NotifierSlot(const NotifierSlot &) = delete;
  NotifierSlot &operator=(const NotifierSlot &) = delete;

  const std::shared_ptr<NotifierBase> &bind(ElementBase *element, const Ref &ref);
  NotifierBase &object() const { return *notifier_; }

 private:
  const void *factory_;
  Make make_;
  std::shared_ptr<NotifierBase> notifier_;
};

namespace detail {

// An element whose value a notifier builds: `build` runs the notifier bound
// to this build (made by the slot on first build).
using NotifierBuildFn = void (*)(ElementBase &element, const Ref &ref, const std::shared_ptr<NotifierBase> &notifier);
std::unique_ptr<ElementBase> makeNotifierElement(ProviderContainer &container, const ProviderBase &provider,
                                                 const ValueOps &ops, const void *factory, NotifierSlot::Make make,
                                                 NotifierBuildFn build);
// The notifier of a notifier element, built first.
NotifierBase &notifierObject(ElementBase &element);

}  // namespace detail

// What a NotifierProvider's element does with its notifier.
template <typename S>
struct NotifierElement {
  static void build(ElementBase &element, const Ref &, const std::shared_ptr<NotifierBase> &notifier) {
    try {
      Element<S>::setValue(element, static_cast<Notifier<S> &>(*notifier).build());
    } catch (...) {
      element.setError(std::current_exception());
    }
  }
};

// Provider of a notifier N whose element kind is E.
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
  N &notifierOf(ElementBase &element) const { return static_cast<N &>(detail::notifierObject(element)); }

 private:
  static std::unique_ptr<ElementBase> create(ProviderContainer &c, const ProviderBase &p) {
    const auto &self = static_cast<const NotifierProviderOf &>(p);
    return self.make(c, self.factory_);
  }
  static std::shared_ptr<NotifierBase> makeNotifier(const void *factory) {
    return (*static_cast<const Factory *>(factory))();
  }
  std::unique_ptr<ElementBase> make(ProviderContainer &c, const Factory &f) const {
    return detail::makeNotifierElement(c, *this, Element<typename N::State>::ops, &f, &makeNotifier, &E::build);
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
    const auto *prev = Target::peek(element);
    Target::setValue(element, prev ? prev->asLoading() : AsyncValue<T>::loading());
  }
  static void storeError(ElementBase &element, std::exception_ptr error) {
    const auto *last = Target::peek(element);
    auto next = AsyncValue<T>::error(std::move(error));
    Target::setValue(element, last ? next.withPrevious(*last) : next);
  }
  static std::exception_ptr storeResult(ElementBase &element, void *task, bool current) {
    std::optional<T> value;
    try {
      value.emplace(TaskCalls<T>::result(task));
    } catch (...) {
      return std::current_exception();
    }
    if (current) Target::setValue(element, AsyncValue<T>::data(std::move(*value)));
    return nullptr;
  }
  static constexpr AsyncCalls calls{&markLoading, &storeError};
  static constexpr TaskLoadCalls taskCalls{&TaskCalls<T>::ready, &TaskCalls<T>::suspend, &TaskCalls<T>::destroy,
                                           &storeResult};
};

// Makes the task of one load (on the heap) from `source` (the provider's
// builder); `keep` is what the load keeps alive.
using MakeTask = void *(*)(const void *source, const Ref &ref, NotifierBase *keep);

// Marks the value as loading, makes the task and stores its outcome while
// this build is current (a failure to make it is its error). `keep` lives
// until the task has finished.
void loadTask(ElementBase &element, const Ref &ref, const AsyncCalls &calls, const TaskLoadCalls &taskCalls,
              MakeTask make, const void *source, std::shared_ptr<NotifierBase> keep = {});

// Marks the value as loading and subscribes to the element's stream until
// this build ends; `subscribe` stores each event's data while the build is
// current and hands the stream the error sink it is given.
using SubscribeStream = Subscription (*)(ElementBase &element, const void *source, const Ref &ref,
                                         std::function<void(std::exception_ptr)> onError);
void loadStream(ElementBase &element, const void *source, const Ref &ref, const AsyncCalls &calls,
                SubscribeStream subscribe);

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

// What a FutureProvider's element does with its builder.
template <typename T>
struct FutureElement {
  using Builder = std::function<QCoro::Task<T>(Ref)>;
  static void build(ElementBase &element, const void *source, const Ref &ref) {
    detail::loadTask(element, ref, detail::AsyncValueCalls<T>::calls, detail::AsyncValueCalls<T>::taskCalls,
                     &makeTask, source);
  }

 private:
  static void *makeTask(const void *source, const Ref &ref, NotifierBase *) {
    return new QCoro::Task<T>((*static_cast<const Builder *>(source))(ref));
  }
};

template <typename T>
class FutureProvider : public BuilderProvider<AsyncValue<T>, FutureElement<T>> {
 public:
  using BuilderProvider<AsyncValue<T>, FutureElement<T>>::BuilderProvider;
};

// What a StreamProvider's element does with its builder.
template <typename T>
struct StreamElement {
  using Builder = std::function<Stream<T>(const Ref &)>;
  static void build(ElementBase &element, const void *source, const Ref &ref) {
    detail::loadStream(element, source, ref, detail::AsyncValueCalls<T>::calls, &subscribe);
  }

 private:
  static Subscription subscribe(ElementBase &element, const void *source, const Ref &ref,
                                std::function<void(std::exception_ptr)> onError) {
    ElementBase *target = &element;
    return (*static_cast<const Builder *>(source))(ref).listen(
        [target, ref](const T &value) {
          if (ref.mounted()) Element<AsyncValue<T>>::setValue(*target, AsyncValue<T>::data(value));
        },
        std::move(onError));
  }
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

// What an AsyncNotifierProvider's element does with its notifier.
template <typename S>
struct AsyncNotifierElement {
  static void build(ElementBase &element, const Ref &ref, const std::shared_ptr<NotifierBase> &notifier) {
    // The notifier stays alive until its load completes.
    detail::loadTask(element, ref, detail::AsyncValueCalls<S>::calls, detail::AsyncValueCalls<S>::taskCalls,
                     &makeTask, nullptr, notifier);
  }

 private:
  static void *makeTask(const void *, const Ref &, NotifierBase *notifier) {
    return new QCoro::Task<S>(static_cast<AsyncNotifier<S> *>(notifier)->build());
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
  const int id = Element<typename P::Value>::addListener(builtElement(provider), std::move(onChange), fireImmediately);
  return listenerSubscription(provider, id);
}

template <typename P>
typename P::Value Ref::watch(const P &provider) const {
  return Element<typename P::Value>::get(watchElement(provider));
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
