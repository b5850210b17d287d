#pragma once

// The first communion register's local store: the table first_communions, with an
// audit entry and an outbox entry for every change it makes.

#include "core/registers/register_facades.h"
#include "core/registers/register_store.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"

namespace sarvel {

// The parish's live entries, newest first, again after every change of the
// table; one entry, deleted ones too; the page of live entries dated strictly
// before the cursor, newest first.
class FirstCommunionLocalDatasource {
 public:
  virtual ~FirstCommunionLocalDatasource() = default;
#include "core/registers/facades/first_communions/local_source_calls.h"
};

}  // namespace sarvel
