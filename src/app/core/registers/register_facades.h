#pragma once

// What the calls a register's facades name after its record and list name:
// the facades include this header, then their generated declarations
// (core/registers/facades/<folder>/, from register_facades.table). A call
// that is the register's own is declared and written by hand beside them.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "core/usecases/repository_call.h"
#include "core/utils/uuid_generator.h"
#include "platform/state/stream.h"
