#pragma once

namespace sarvel {

class FeatureRegistry;

// Scan recognition: the recogniser behind every register's "Wczytaj ze skanu".
void registerOcrFeature(FeatureRegistry &registry);

}  // namespace sarvel
