#pragma once

namespace sarvel {

class FeatureRegistry;

// The CSV import of the register lists: their import run, handed to the register kit.
void registerCsvImportFeature(FeatureRegistry &registry);

}  // namespace sarvel
