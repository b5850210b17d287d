#pragma once

// PostgrestApi over the back-end client: rows adapted to the remote shape,
// pages by key, chunks of 500, one session refresh per call on a rejected token.

#include <QPointer>
#include <functional>

#include "data/remote/postgrest_api.h"
#include "platform/backend/supabase_client.h"

namespace sarvel {

class SupabasePostgrestApi : public PostgrestApi {
 public:
  // Reads the device identifier (once per chunk).
  using DeviceIdReader = std::function<QCoro::Task<QString>()>;

  static constexpr int kPageSize = 500;
  static constexpr int kChunkSize = 500;
  static constexpr int kMaxAttempts = 5;

  SupabasePostgrestApi(platform::backend::SupabaseClient *client, DeviceIdReader deviceId,
                       int timeoutMs = safeTimeoutMs());

  QCoro::Task<std::vector<Json>> select(QString table, SelectOptions options = {}) override;
  QCoro::Task<UpsertReport> upsert(QString table, std::vector<Json> rows, QString onConflict = {}) override;
  QCoro::Task<> deleteByIds(QString table, QStringList ids, QList<qint64> revisions) override;

  // The remote row of a local row, with the author of the change filled in.
  static Json prepareRowForUpsert(const QString &table, const Json &row, const QString &deviceId);
  // 15 s; 1 s while the process runs under the test runner.
  static int safeTimeoutMs();
  static QString escape(const QString &text);

  struct Context {
    QPointer<platform::backend::SupabaseClient> client;
    DeviceIdReader deviceId;
    int timeoutMs = 15000;
  };

 private:
  Context context_;
};

}  // namespace sarvel
