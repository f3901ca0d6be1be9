/*
 * Scales an int by a ratio, holding the product in 64 bits so that it cannot overflow before the
 * division.
 */
#include "muldiv.h"

#include <cstdint>
#include <limits>

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  std::int64_t quotient = product / c;
  const std::int64_t remainder = product % c;
  const std::int64_t absRemainder = remainder < 0 ? -remainder : remainder;
  // Widened before it is negated, because the lowest int has no positive counterpart in an int.
  const std::int64_t absDivisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
  // Division truncates toward zero, so a half or more steps away from it: -7 * 1 / 2 gives -3
  // remainder -1, then -4.
  if (2 * absRemainder >= absDivisor) quotient += ((product < 0) != (c < 0)) ? -1 : 1;
  if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min())
    return -1;
  return static_cast<int>(quotient);
}
