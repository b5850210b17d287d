/*
 * Turns a location into a stack of page widgets and keeps that stack, the overlays above it and
 * the observers in step. Navigation by go, push or refresh runs through navigate, which awaits the
 * redirect loop in resolve, gives up if a later navigation has started, matches the result against
 * the route table and hands it to apply. There root_ is rewritten, the navigator views receive
 * their new widget lists and updateLocation publishes the location shown. Overlays are held apart
 * in dialogs_: they leave the location alone but count as the top route for pop and for observers.
 * Pages carry a key, and a page whose key is still wanted keeps its widget.
 */
#include "platform/router/router.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QUrlQuery>

#include "platform/router/navigator_view.h"
#include "platform/router/shell_frame.h"

namespace sarvel::platform::router {
namespace {
const QString kShellRouteType = QStringLiteral("ShellPageRoute");

// Keeps the question mark, so "/admin?tab=3" yields "?tab=3" and can be appended to a path as it
// is. Without a query the result is empty.
QString queryText(const Location &l) {
  const qsizetype q = l.text.indexOf(QLatin1Char('?'));
  return q < 0 ? QString() : l.text.mid(q);
}
}  // namespace

Router::Router(RouterConfig config, QObject *parent) : QObject(parent), config_(std::move(config)) {
  rootView_ = new NavigatorView();
  rootView_->setObjectName(QStringLiteral("rootNavigator"));
  rootView_->installEventFilter(this);
}

bool Router::eventFilter(QObject *watched, QEvent *event) {
  if (watched == rootView_ && event->type() == QEvent::Resize) {
    for (const DialogEntry &d : dialogs_) {
      // A QDialog is a window of its own and keeps its size; a null pointer is a widget that has
      // been destroyed.
      if (!d.widget || qobject_cast<QDialog *>(d.widget.data())) continue;
      if (d.transition) d.transition->setRect(rootView_->rect());
      else d.widget->setGeometry(rootView_->rect());
    }
  }
  return QObject::eventFilter(watched, event);
}

Router::~Router() {
  // The view belongs to whoever placed it; delete it only when nobody did.
  if (rootView_ && !rootView_->parentWidget()) delete rootView_.data();
}

QWidget *Router::view() const { return rootView_.data(); }

void Router::start() {
  if (started_) return;
  started_ = true;
  go(config_.initialLocation);
}

void Router::go(const QString &location) { navigate(location, Mode::Go); }
void Router::push(const QString &location) { navigate(location, Mode::Push); }
void Router::refresh() {
  // Until a first page has been applied there is no location to check again, so the call does
  // nothing.
  if (!currentLocation_.isEmpty()) navigate(currentLocation_, Mode::Refresh);
}

// Calls apply directly, without the redirect, because the location stays the same. The page keys
// stay the same too, so the observers hear nothing and locationChanged is not emitted.
void Router::rebuildPages() {
  if (currentLocation_.isEmpty() || pendingNavigations_ > 0) return;
  // Only the pages of a shell are built again: root pages (splash, sign-in) follow the appearance
  // themselves and may start work when built, and pages pushed on top would be lost.
  if (root_.size() != 1 || root_.back().shellIndex < 0) return;
  // A push within the shell gives its page a key of the form location#serial, so a '#' marks a
  // page that applying with Mode::Go would drop.
  for (const Page &p : root_.back().shellPages)
    if (p.key.contains(QLatin1Char('#'))) return;
  const RouteMatchList match = matchLocation(config_.routes, currentLocation_);
  if (match.empty()) return;
  // With unchanged keys buildPage would hand back the old widgets; the flag turns that reuse off
  // for this one call.
  rebuilding_ = true;
  apply(currentLocation_, match, Mode::Go, QString());
  rebuilding_ = false;
}

void Router::goNamed(const QString &name, const QMap<QString, QString> &pathParameters,
                     const QMap<QString, QString> &query) {
  const QString loc = namedLocation(name, pathParameters, query);
  // An unknown name still navigates, as "/" plus the name, and so ends on whatever that path
  // matches or on the error page.
  go(loc.isEmpty() ? QStringLiteral("/") + name : loc);
}

QString Router::namedLocation(const QString &name, const QMap<QString, QString> &pathParameters,
                              const QMap<QString, QString> &query) const {
  return router::namedLocation(config_.routes, name, pathParameters, query);
}

// Asks the redirect again about each location it returns, until it answers none or the same
// location. With a limit of 5, five hops are followed and the sixth raises count to 6 and fails
// with a text in error. An empty result without that text means that the router was destroyed
// during the wait. The error pointer must stay valid until the task ends; navigate passes a local
// and awaits the task.
QCoro::Task<std::optional<QString>> Router::resolve(QString location, QString *error) {
  QPointer<Router> self(this);
  QString current = location;
  int count = 0;
  while (true) {
    if (!config_.redirect) co_return current;
    // The copy lives in this coroutine's frame, so the callable outlasts the wait even if the
    // router and its config_ are destroyed meanwhile.
    const Redirect redirect = config_.redirect;
    const std::optional<QString> next = co_await redirect(Location::parse(current));
    if (!self) co_return std::nullopt;
    if (!next || *next == current) co_return current;
    if (++count > config_.redirectLimit) {
      *error = QStringLiteral("too many redirects (%1) from %2").arg(count).arg(location);
      co_return std::nullopt;
    }
    current = *next;
  }
}

QCoro::Task<> Router::navigate(QString location, Mode mode) {
  QPointer<Router> self(this);
  // Only the latest navigation may change the stack. If go("/a") takes serial 1 and waits, and
  // go("/b") then takes 2, the first finds 1 != 2 when it resumes and ends without applying
  // anything.
  const quint64 id = ++serial_;
  ++pendingNavigations_;
  QString error;
  const std::optional<QString> target = co_await resolve(location, &error);
  // The router may have been destroyed during the wait, so no member is touched before this check.
  if (!self) co_return;
  // Lowered before the serial is compared, so that overtaken navigations are counted out as well;
  // otherwise navigating() would stay true.
  --pendingNavigations_;
  if (id != serial_) co_return;  // a later navigation took over
  if (!target) {
    // An empty match makes apply show the error page for the location first asked for, not for the
    // last hop.
    apply(location, RouteMatchList{}, Mode::Go, error);
    co_return;
  }
  // A refresh that leads back to the location shown leaves the stack alone, so pushed pages and
  // the state of the widgets survive.
  if (mode == Mode::Refresh && *target == currentLocation_) co_return;
  const RouteMatchList match = matchLocation(config_.routes, *target);
  apply(*target, match, mode == Mode::Refresh ? Mode::Go : mode, match.empty() ? QStringLiteral("no route") : error);
}

// Returns the page in old that has the same key and a living widget, otherwise runs the route's
// builder. The result has a widget in every case: a builder that throws is replaced by the
// configured failure page or else a label, and a null result by an empty widget.
Router::Page Router::buildPage(const MatchedRoute &m, const QString &key, const QString &location,
                               const std::vector<Page> &old) {
  if (!rebuilding_)
    for (const Page &p : old)
      if (p.key == key && p.widget) return p;
  Page page;
  page.key = key;
  page.location = location;
  page.info = RouteInfo{QString(), kPageRouteType};
  try {
    page.widget = m.route->build ? m.route->build(m.state) : nullptr;
  } catch (...) {
    // A page that fails while it is built must not end the application.
    const std::exception_ptr error = std::current_exception();
    if (config_.buildFailurePage) {
      try {
        page.widget = config_.buildFailurePage(location, error);
      } catch (...) {
        // A failure page that throws in turn falls through to the plain label below.
        page.widget = nullptr;
      }
    }
    if (!page.widget) {
      QString text = QStringLiteral("Unknown error");
      try {
        // Thrown again only to read its message; anything that is not a std::exception keeps the
        // text "Unknown error".
        std::rethrow_exception(error);
      } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
      } catch (...) {
      }
      auto *label = new QLabel(QStringLiteral("%1\n%2").arg(location, text));
      label->setAlignment(Qt::AlignCenter);
      page.widget = label;
    }
  }
  if (!page.widget) page.widget = new QWidget();
  return page;
}

// Gives one page per route of the chain. Only the last one carries the query in its key and
// location, so going from "/list?tab=1" to "/list?tab=2" builds a new top page, while the parents
// above it keep their keys and widgets.
std::vector<Router::Page> Router::pagesFor(const RouteMatchList &match, const std::vector<Page> &old) {
  std::vector<Page> pages;
  for (size_t i = 0; i < match.chain.size(); ++i) {
    const MatchedRoute &m = match.chain[i];
    const bool last = i + 1 == match.chain.size();
    const QString key = last ? m.state.matchedLocation + queryText(match.location) : m.state.matchedLocation;
    const QString loc = last ? match.location.text : m.state.matchedLocation;
    pages.push_back(buildPage(m, key, loc, old));
  }
  return pages;
}

Router::Page Router::errorPage(const QString &location, const QString &error) {
  Page page;
  // The prefix keeps this key apart from that of a real page for the same location. Failing twice
  // in a row on one location gives equal keys, so observers hear of it once.
  page.key = QStringLiteral("error:") + location;
  page.location = location;
  page.info = RouteInfo{QString(), kErrorRouteType};
  if (config_.errorPage) page.widget = config_.errorPage(location, error);
  if (!page.widget) {
    auto *label = new QLabel(QStringLiteral("%1\n%2").arg(location, error));
    label->setAlignment(Qt::AlignCenter);
    page.widget = label;
  }
  page.widget->setObjectName(QStringLiteral("router_error_page"));
  return page;
}

// Looks only at the page stack, not at overlays. The pointer reaches into root_ and is valid only
// until the stack next changes.
const Router::Page *Router::topPage() const {
  if (root_.empty()) return nullptr;
  const RootEntry &e = root_.back();
  if (e.shellIndex >= 0) return e.shellPages.empty() ? nullptr : &e.shellPages.back();
  return &e.page;
}

// Gives the route that observers should see as current: an overlay first, then the page inside a
// shell rather than the shell itself.
std::optional<RouteInfo> Router::topInfo() const {
  if (!dialogs_.empty()) return dialogs_.back().info;
  if (const Page *p = topPage()) return p->info;
  return std::nullopt;
}

// Hands the view its complete list of pages, not a difference, and leaves out pages whose widget
// is gone. The header only forward declares NavigatorView, so its Motion travels as an int.
void Router::syncViews(NavigatorView *view, const std::vector<Page> &pages, int motion) {
  if (!view) return;
  std::vector<QWidget *> widgets;
  for (const Page &p : pages)
    if (p.widget) widgets.push_back(p.widget);
  view->setPages(widgets, static_cast<NavigatorView::Motion>(motion));
}

// Brings root_ to the state a match asks for. An empty match leaves only the error page, a push
// adds one page to the shell on top or to the root, and the rest replaces the whole stack while
// reusing widgets by key. Each path that changes the stack ends in updateLocation.
void Router::apply(const QString &location, const RouteMatchList &match, Mode mode, const QString &error) {
  // The view went with its window: there is nothing left to show pages in.
  if (!rootView_) return;
  const auto rootPages = [this] {
    std::vector<Page> pages;
    for (const RootEntry &e : root_) pages.push_back(e.page);
    return pages;
  };
  const auto enter = static_cast<int>(NavigatorView::Motion::Enter);
  const std::optional<RouteInfo> oldRootTop =
      root_.empty() ? std::nullopt : std::optional<RouteInfo>(root_.back().page.info);
  const QString oldRootKey = root_.empty() ? QString() : root_.back().page.key;

  // Reports a push for the very first page and a replace after that. An equal key means the same
  // entry stays on top, so moving between pages of one shell reports only the change inside it.
  const auto reportRoot = [&](const Page &newTop) {
    if (newTop.key == oldRootKey) return;
    if (oldRootTop) notifyReplace(newTop.info, *oldRootTop);
    else notifyPush(newTop.info, std::nullopt);
  };

  if (match.empty()) {
    RootEntry e;
    e.page = errorPage(location, error);
    reportRoot(e.page);
    root_.clear();
    root_.push_back(e);
    syncViews(rootView_, rootPages(), enter);
    updateLocation();
    return;
  }

  // A push inside the shell that is on top goes to the shell's navigator.
  RootEntry *topShell = (!root_.empty() && root_.back().shellIndex >= 0) ? &root_.back() : nullptr;
  if (mode == Mode::Push) {
    // Only the last route of the chain is pushed; its parents are not added below it.
    const MatchedRoute &m = match.chain.back();
    // The serial makes the key unique, so pushing "/a" twice gives two pages such as "/a#7" and
    // "/a#8". The empty list rules out reuse as well.
    Page page = buildPage(m, match.location.text + QStringLiteral("#") + QString::number(serial_), match.location.text, {});
    if (match.shellIndex >= 0 && topShell && topShell->shellIndex == match.shellIndex) {
      // Read before the page is added, since topInfo would otherwise return the new page as its
      // own predecessor.
      const std::optional<RouteInfo> prev = topInfo();
      topShell->shellPages.push_back(page);
      syncViews(topShell->shellView, topShell->shellPages, enter);
      notifyPush(page.info, prev);
      updateLocation();
      return;
    }
    if (match.shellIndex < 0) {
      const std::optional<RouteInfo> prev = topInfo();
      RootEntry e;
      e.page = page;
      root_.push_back(e);
      syncViews(rootView_, rootPages(), enter);
      notifyPush(page.info, prev);
      updateLocation();
      return;
    }
    // A shell that is not on top is entered as by go.
  }

  if (match.shellIndex >= 0) {
    RootEntry shell;
    bool reused = false;
    // A shell still in the stack keeps its frame and nested navigator, so only its pages change. A
    // frame that was destroyed reads as null and the shell is built anew.
    for (RootEntry &e : root_) {
      if (e.shellIndex == match.shellIndex && e.frame) {
        shell = e;
        reused = true;
        break;
      }
    }
    const std::vector<Page> oldShellPages = shell.shellPages;
    const QString oldShellKey = oldShellPages.empty() ? QString() : oldShellPages.back().key;
    const std::optional<RouteInfo> oldShellTop =
        oldShellPages.empty() ? std::nullopt : std::optional<RouteInfo>(oldShellPages.back().info);
    if (!reused) {
      // The index and the Route pointers of a match both refer into config_.routes, so that table
      // must not change after construction.
      const TopRoute &top = config_.routes[static_cast<size_t>(match.shellIndex)];
      shell.shellIndex = match.shellIndex;
      shell.shellView = new NavigatorView();
      shell.shellView->setObjectName(QStringLiteral("shellNavigator_") + top.shellLabel);
      shell.frame = top.shell(shell.shellView);
      shell.page.key = QStringLiteral("shell:") + QString::number(match.shellIndex);
      shell.page.info = RouteInfo{QString(), kShellRouteType};
      shell.page.widget = shell.frame.data();
    }
    shell.shellPages = pagesFor(match, oldShellPages);
    shell.page.location = location;
    reportRoot(shell.page);
    const Page &newTop = shell.shellPages.back();
    if (newTop.key != oldShellKey) {
      if (oldShellTop) notifyReplace(newTop.info, *oldShellTop);
      else notifyPush(newTop.info, std::nullopt);
    }
    // Drops whatever lay below or above the shell. The entries hold QPointers, so clearing them
    // deletes no widget.
    root_.clear();
    root_.push_back(shell);
    // A new shell shows its first pages without motion, because the frame around them already
    // enters through the root view.
    syncViews(shell.shellView, shell.shellPages, reused ? enter : static_cast<int>(NavigatorView::Motion::None));
    syncViews(rootView_, rootPages(), enter);
  } else {
    // Only plain pages can be reused here; the entry page of a shell is its frame.
    std::vector<Page> old;
    for (const RootEntry &e : root_)
      if (e.shellIndex < 0) old.push_back(e.page);
    const std::vector<Page> pages = pagesFor(match, old);
    reportRoot(pages.back());
    root_.clear();
    for (const Page &p : pages) {
      RootEntry e;
      e.page = p;
      root_.push_back(e);
    }
    syncViews(rootView_, rootPages(), enter);
  }
  updateLocation();
}

// Makes the same tests as pop, in the same order. A shell with one page that is alone in the root
// gives false.
bool Router::canPop() const {
  if (!dialogs_.empty()) return true;
  if (root_.empty()) return false;
  if (root_.back().shellIndex >= 0 && root_.back().shellPages.size() > 1) return true;
  return root_.size() > 1;
}

// Takes away one layer: the top overlay, else a page inside the shell, else a root entry. An
// overlay is only asked to close here; it leaves dialogs_, and observers hear of it, when its
// widget is destroyed. Pages are removed and reported at once.
bool Router::pop() {
  if (!dialogs_.empty()) {
    const DialogEntry &top = dialogs_.back();
    // A guarded copy, because the widget may be destroyed by others before its exit transition has
    // ended.
    QPointer<QWidget> w = top.widget;
    if (auto *d = qobject_cast<QDialog *>(w.data())) d->reject();
    else if (top.transition && w) top.transition->reverse([w] {
      if (w) w->deleteLater();
    });
    else if (w) w->deleteLater();
    return true;
  }
  if (root_.empty()) return false;
  const auto exitMotion = static_cast<int>(NavigatorView::Motion::Exit);
  RootEntry &top = root_.back();
  if (top.shellIndex >= 0 && top.shellPages.size() > 1) {
    // Copied, because pop_back destroys the entry while the observers still need its info.
    const Page popped = top.shellPages.back();
    top.shellPages.pop_back();
    syncViews(top.shellView, top.shellPages, exitMotion);
    notifyPop(popped.info, top.shellPages.back().info);
    updateLocation();
    return true;
  }
  if (root_.size() <= 1) return false;
  const Page popped = root_.back().page;
  root_.pop_back();
  std::vector<Page> pages;
  for (const RootEntry &e : root_) pages.push_back(e.page);
  syncViews(rootView_, pages, exitMotion);
  notifyPop(popped.info, topInfo());
  updateLocation();
  return true;
}

// The entry must hold a living widget, since its destroyed signal is what removes the entry again.
// The raw pointer is only compared, never dereferenced, as the widget is already being torn down
// by then.
void Router::addOverlayRoute(DialogEntry entry) {
  QObject *raw = entry.widget.data();
  dialogs_.push_back(std::move(entry));
  connect(raw, &QObject::destroyed, this, [this, raw] {
    for (size_t i = 0; i < dialogs_.size(); ++i) {
      // Qt may have cleared the QPointer before destroyed arrives, so a null entry also counts as
      // the one that is leaving.
      if (dialogs_[i].widget.isNull() || dialogs_[i].widget.data() == raw) {
        const RouteInfo info = dialogs_[i].info;
        dialogs_.erase(dialogs_.begin() + static_cast<long>(i));
        // Called after the erase, so topInfo names the route that is uncovered.
        notifyPop(info, topInfo());
        return;
      }
    }
  });
}

// Lays the page over the root view as an overlay outside root_, so location() and currentPage()
// stay as they are. The root view becomes its parent and thereby its owner.
void Router::pushPage(QWidget *page, const QString &name, int durationMs) {
  if (!page || !rootView_) return;
  const std::optional<RouteInfo> prev = topInfo();
  page->setParent(rootView_);
  page->setGeometry(rootView_->rect());
  auto transition = std::make_shared<PageTransitionAnimator>(
      page, config_.pageTransitions ? config_.pageTransitions() : nullptr, durationMs);
  DialogEntry entry{RouteInfo{name, kMaterialRouteType}, page, transition};
  addOverlayRoute(entry);
  page->show();
  page->raise();
  transition->forward();
  notifyPush(entry.info, prev);
}

void Router::pushDialog(QWidget *dialog, const QString &name) {
  if (!dialog) return;
  // A sheet shown in the view once the view went with its window (a late reply)
  // has nowhere to go.
  if (!rootView_ && !qobject_cast<QDialog *>(dialog)) {
    dialog->deleteLater();
    return;
  }
  const std::optional<RouteInfo> prev = topInfo();
  DialogEntry entry{RouteInfo{name, kDialogRouteType}, dialog, nullptr};
  addOverlayRoute(entry);
  if (auto *d = qobject_cast<QDialog *>(dialog)) {
    d->setAttribute(Qt::WA_DeleteOnClose, true);
    // Closing the window is covered by the attribute, accept and reject by this signal. Either way
    // the deletion is what takes the route out of dialogs_.
    connect(d, &QDialog::finished, d, &QObject::deleteLater);
    // Giving a widget a parent resets its window flags, so they are passed again with Qt::Dialog
    // to keep it a separate window.
    if (!d->parentWidget() && rootView_) d->setParent(rootView_->window(), d->windowFlags() | Qt::Dialog);
    d->open();
  } else {
    dialog->setParent(rootView_);
    dialog->setGeometry(rootView_->rect());
    dialog->show();
    dialog->raise();
  }
  notifyPush(entry.info, prev);
}

QWidget *Router::currentPage() const {
  const Page *p = topPage();
  return p ? p->widget.data() : nullptr;
}

ShellFrame *Router::currentShell() const {
  if (root_.empty() || root_.back().shellIndex < 0) return nullptr;
  return root_.back().frame.data();
}

int Router::shellDepth() const {
  if (root_.empty() || root_.back().shellIndex < 0) return 0;
  return static_cast<int>(root_.back().shellPages.size());
}

void Router::finishTransitions() {
  if (rootView_) rootView_->finishTransitions();
  // Walks a copy, so the loop stays valid should a callback run by finish change dialogs_.
  for (const DialogEntry &d : std::vector<DialogEntry>(dialogs_))
    if (d.transition) d.transition->finish();
  for (const RootEntry &e : root_)
    if (e.shellView) e.shellView->finishTransitions();
}

// The frame is told on every call, as it may be newly built, while the signal is emitted only for
// a real change. currentLocation_ is set first, so that slots reading location() see the new
// value.
void Router::updateLocation() {
  const Page *p = topPage();
  const QString loc = p ? p->location : QString();
  if (!root_.empty() && root_.back().frame) root_.back().frame->setCurrentLocation(loc);
  if (loc != currentLocation_) {
    currentLocation_ = loc;
    emit locationChanged(loc);
  }
}

void Router::notifyPush(const RouteInfo &r, const std::optional<RouteInfo> &prev) {
  for (const auto &o : config_.observers) o->didPush(r, prev);
}
void Router::notifyPop(const RouteInfo &r, const std::optional<RouteInfo> &prev) {
  for (const auto &o : config_.observers) o->didPop(r, prev);
}
// The first argument is the route that comes in, the second the one it replaces.
void Router::notifyReplace(const RouteInfo &n, const RouteInfo &o) {
  for (const auto &obs : config_.observers) obs->didReplace(n, o);
}

}  // namespace sarvel::platform::router
