/*
 * Copies a funeral field by field between the local table's row and the register entry, with no
 * conversion or check on the way. Reading fills a whole entry, revision included; writing fills a
 * companion with the other 26 fields and leaves the revision out. The two lists are kept by hand,
 * so a new column needs a line in both, or its value is lost in one direction without an error.
 */
#include "features/sacraments/funerals/data/mappers/funeral_mapper.h"

#include "data/local/tables/funerals_table.h"

namespace sarvel {

Funeral FuneralMapper::toDomain(const data::local::FuneralRow &row) {
  Funeral f;
  f.id = row.id;
  f.parishId = row.parishId;
  f.funeralActNumber = row.funeralActNumber;
  f.deceasedFirstName = row.deceasedFirstName;
  f.deceasedLastName = row.deceasedLastName;
  f.birthDate = row.birthDate;
  f.birthPlace = row.birthPlace;
  f.deathPlace = row.deathPlace;
  f.causeOfDeath = row.causeOfDeath;
  f.priestTitle = row.priestTitle;
  f.diocese = row.diocese;
  f.deathDate = row.deathDate;
  f.funeralDate = row.funeralDate;
  f.burialPlace = row.burialPlace;
  f.priestPerforming = row.priestPerforming;
  f.notes = row.notes;
  f.rosaryDateTime = row.rosaryDateTime;
  f.churchCeremonyDateTime = row.churchCeremonyDateTime;
  f.cemeteryName = row.cemeteryName;
  f.cemeteryPlot = row.cemeteryPlot;
  f.allowOnlineIntentions = row.allowOnlineIntentions;
  f.isPublishedOnWeb = row.isPublishedOnWeb;
  f.createdAt = row.createdAt;
  f.updatedAt = row.updatedAt;
  f.isSynced = row.isSynced;
  f.isDeleted = row.isDeleted;
  // The revision travels only this way. An entry read at revision 7 and handed to toCompanion
  // gives a companion without that 7.
  f.revision = row.revision;
  return f;
}

data::local::FuneralsCompanion FuneralMapper::toCompanion(const Funeral &f) {
  data::local::FuneralsCompanion c;
  c.id = f.id;
  c.parishId = f.parishId;
  c.funeralActNumber = f.funeralActNumber;
  c.deceasedFirstName = f.deceasedFirstName;
  c.deceasedLastName = f.deceasedLastName;
  c.birthDate = f.birthDate;
  c.birthPlace = f.birthPlace;
  c.deathPlace = f.deathPlace;
  c.causeOfDeath = f.causeOfDeath;
  c.priestTitle = f.priestTitle;
  c.diocese = f.diocese;
  c.deathDate = f.deathDate;
  c.funeralDate = f.funeralDate;
  c.burialPlace = f.burialPlace;
  c.priestPerforming = f.priestPerforming;
  c.notes = f.notes;
  c.rosaryDateTime = f.rosaryDateTime;
  c.churchCeremonyDateTime = f.churchCeremonyDateTime;
  c.cemeteryName = f.cemeteryName;
  c.cemeteryPlot = f.cemeteryPlot;
  c.allowOnlineIntentions = f.allowOnlineIntentions;
  c.isPublishedOnWeb = f.isPublishedOnWeb;
  c.createdAt = f.createdAt;
  c.updatedAt = f.updatedAt;
  c.isSynced = f.isSynced;
  // Both flags are written as the entry holds them, so a caller that changes an entry sets
  // isSynced itself before mapping it.
  c.isDeleted = f.isDeleted;
  return c;
}

}  // namespace sarvel
