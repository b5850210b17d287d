#include "main.h"

namespace sarvel {

void main() {}

}  // namespace sarvel
