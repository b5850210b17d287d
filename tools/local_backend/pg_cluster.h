#pragma once

// A PostgreSQL 15 cluster of our own under a given folder: initdb on first
// use, started on a Unix socket in that folder (no TCP), stopped at exit.
// PostgreSQL refuses to run as root; as root the cluster runs as the Debian
// package's "postgres" user through runuser.

#include <QString>

namespace sarvel::local_backend {

class PgCluster {
 public:
  // sharedBuffers: PostgreSQL's shared_buffers ("32MB", "1GB", ...).
  PgCluster(QString root, bool fsync, QString sharedBuffers = QStringLiteral("32MB"))
      : root_(std::move(root)), fsync_(fsync), sharedBuffers_(std::move(sharedBuffers)) {}
  ~PgCluster() { stop(); }

  bool start(QString *error);
  void stop();
  QString conninfo() const;
  QString socketDir() const { return root_ + QStringLiteral("/socket"); }

 private:
  bool run(const QString &program, const QStringList &args, QString *output);
  QString binDir() const;

  QString root_;
  bool fsync_ = true;
  QString sharedBuffers_;
  bool running_ = false;
  bool asRoot_ = false;
};

}  // namespace sarvel::local_backend
