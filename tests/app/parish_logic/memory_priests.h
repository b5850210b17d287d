#pragma once

// Priests kept in memory for the priest list and its dialog.

#include <QStringList>
#include <vector>

#include "core/parish/domain/entities/priest.h"
#include "core/parish/domain/repositories/priest_repository.h"

namespace sarvel::test {

// Priests in memory; records every update in order and can fail one.
class MemoryPriests : public PriestRepository {
 public:
  std::vector<Priest> rows;
  QStringList updates;
  QString failUpdateOf;
  QCoro::Task<std::vector<Priest>> listPriests(QString parishId) override {
    std::vector<Priest> out;
    for (const auto &p : rows)
      if (p.parishId() == parishId && !p.isDeleted()) out.push_back(p);
    co_return out;
  }
  QCoro::Task<> addPriest(Priest priest) override {
    rows.push_back(priest);
    co_return;
  }
  QCoro::Task<> updatePriest(Priest priest) override {
    if (priest.id() == failUpdateOf) throw std::runtime_error("zapis nieudany");
    updates << priest.id() + (priest.isMain() ? QStringLiteral("=main") : QStringLiteral("=plain"));
    for (auto &p : rows)
      if (p.id() == priest.id()) p = priest;
    co_return;
  }
  QCoro::Task<> deletePriest(QString id) override {
    std::erase_if(rows, [&id](const Priest &p) { return p.id() == id; });
    co_return;
  }
};

}  // namespace sarvel::test
