/*
 * Rethrows the held exception to sort it by type in catch clauses; a null pointer gives an empty
 * text.
 */
#include "core/error/exceptions.h"

namespace sarvel {

QString describeError(const std::exception_ptr &error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception &e) {
    return QString::fromUtf8(e.what());
  } catch (const QString &text) {
    return text;
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

}  // namespace sarvel
