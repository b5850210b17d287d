#pragma once

// The printouts workspace's part of the composition: the preview page of the PDF state.

namespace sarvel {

class FeatureRegistry;
void registerPrintouts(FeatureRegistry &registry);

}  // namespace sarvel
