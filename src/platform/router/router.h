#pragma once

// The URL router: maps locations to pages through a route table, keeps one
// root navigator and a nested navigator per shell route, runs an
// asynchronous redirect before every navigation and on every refresh, and
// tells its observers of each push, pop and replace.

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "platform/router/navigator_observer.h"
#include "platform/router/page_transition.h"
#include "platform/router/route_match.h"

namespace sarvel::platform::router {

class NavigatorView;
class ShellFrame;

// Returns the location to go to instead, or none to let the request stand.
using Redirect = std::function<QCoro::Task<std::optional<QString>>(const Location &requested)>;

struct RouterConfig {
  std::vector<TopRoute> routes;
  QString initialLocation = QStringLiteral("/");
  Redirect redirect;
  int redirectLimit = 5;
  std::vector<std::shared_ptr<NavigatorObserver>> observers;
  // Page shown for a location that matches no route or whose redirects loop.
  std::function<QWidget *(const QString &location, const QString &error)> errorPage;
  // Page shown in place of one whose builder throws; the navigation goes on.
  std::function<QWidget *(const QString &location, std::exception_ptr error)> buildFailurePage;
  // The transition of pages pushed with pushPage (the theme's); read at each push.
  std::function<std::shared_ptr<const PageTransitionsBuilder>()> pageTransitions;
};

class Router : public QObject {
  Q_OBJECT
 public:
  explicit Router(RouterConfig config, QObject *parent = nullptr);
  ~Router() override;

  // The widget of the root navigator; the caller places it in its tree.
  QWidget *view() const;
  // Navigates to the initial location (once).
  void start();

  // Replaces the current stack with the pages of the location.
  void go(const QString &location);
  void goNamed(const QString &name, const QMap<QString, QString> &pathParameters = {},
               const QMap<QString, QString> &query = {});
  // Pushes the location's page on top of the current navigator.
  void push(const QString &location);
  // Pops the top page (or dialog); false when only one page is left.
  bool pop();
  bool canPop() const;
  // Re-runs the redirect for the current location.
  void refresh();
  // Builds the pages of the shell on top again (e.g. after the interface language changed);
  // dialogs stay open. Nothing happens while a page is pushed over them.
  void rebuildPages();

  // Dialogs are routes: observers see their push and pop. A QDialog is
  // opened window-modal; another widget is laid over the root view. The
  // route pops when the widget is destroyed (a finished QDialog deletes itself).
  void pushDialog(QWidget *dialog, const QString &name = QString());
  // An ordinary page route over everything else, entering and leaving with
  // the configured transition over its own duration. It pops when the
  // widget is destroyed, or through pop() after its exit transition.
  static constexpr int kPageRouteMs = 300;
  void pushPage(QWidget *page, const QString &name = QString(), int durationMs = kPageRouteMs);

  QString location() const { return currentLocation_; }
  QString namedLocation(const QString &name, const QMap<QString, QString> &pathParameters = {},
                        const QMap<QString, QString> &query = {}) const;
  // The page currently shown (shell pages without the frame).
  QWidget *currentPage() const;
  ShellFrame *currentShell() const;
  int rootDepth() const { return static_cast<int>(root_.size()); }
  int shellDepth() const;
  bool navigating() const { return pendingNavigations_ > 0; }
  // Ends running page fades at once.
  void finishTransitions();

 signals:
  void locationChanged(const QString &location);

 protected:
  // Keeps pages and overlay dialogs laid over the whole root view.
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  struct Page {
    QString key;
    QString location;
    RouteInfo info;
    QPointer<QWidget> widget;
  };
  struct RootEntry {
    Page page;                  // for a shell: key "shell:<index>", widget = the frame
    int shellIndex = -1;
    QPointer<NavigatorView> shellView;
    QPointer<ShellFrame> frame;
    std::vector<Page> shellPages;
  };
  enum class Mode { Go, Push, Refresh };

  QCoro::Task<> navigate(QString location, Mode mode);
  QCoro::Task<std::optional<QString>> resolve(QString location, QString *error);
  void apply(const QString &location, const RouteMatchList &match, Mode mode, const QString &error);
  Page buildPage(const MatchedRoute &m, const QString &key, const QString &location, const std::vector<Page> &old);
  std::vector<Page> pagesFor(const RouteMatchList &match, const std::vector<Page> &old);
  Page errorPage(const QString &location, const QString &error);
  const Page *topPage() const;
  std::optional<RouteInfo> topInfo() const;
  void syncViews(NavigatorView *view, const std::vector<Page> &pages, int motion);
  void updateLocation();
  void notifyPush(const RouteInfo &r, const std::optional<RouteInfo> &prev);
  void notifyPop(const RouteInfo &r, const std::optional<RouteInfo> &prev);
  void notifyReplace(const RouteInfo &n, const RouteInfo &o);

  RouterConfig config_;
  QPointer<NavigatorView> rootView_;
  std::vector<RootEntry> root_;
  struct DialogEntry {
    RouteInfo info;
    QPointer<QWidget> widget;
    std::shared_ptr<PageTransitionAnimator> transition;  // pages only
  };
  void addOverlayRoute(DialogEntry entry);
  std::vector<DialogEntry> dialogs_;
  QString currentLocation_;
  quint64 serial_ = 0;
  int pendingNavigations_ = 0;
  bool started_ = false;
  bool rebuilding_ = false;  // buildPage reuses no page while set
};

}  // namespace sarvel::platform::router
