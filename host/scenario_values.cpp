/*
 * Turns the tokens of a scenario line into integers and throws ScenarioError, quoting the token,
 * when one is not fully consumed or does not fit. ParseNumber does the work for the other two:
 * ParseNumberOrName tries the message names first, and ParseInt narrows the result. Float tokens
 * take the same path and come back as their bit pattern.
 */
#include "scenario_values.h"

#include <bit>
#include <charconv>
#include <limits>
#include <string>

#include "message_names.h"
#include "scenario_error.h"

namespace {

constexpr std::string_view kFloatPrefix = "f:";

std::int64_t ParseFloatBits(std::string_view token) {
  const std::string_view text = token.substr(kFloatPrefix.size());
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    throw ScenarioError("not a float: " + std::string(token));
  }
  // The bits are widened as unsigned, so the result is never negative: f:1.5 gives 0x3FC00000, and
  // f:-1 gives 0xBF800000, which ParseInt rejects as too large.
  return std::bit_cast<std::uint32_t>(value);
}

}  // namespace

std::int64_t ParseNumber(std::string_view token) {
  if (token.starts_with(kFloatPrefix)) return ParseFloatBits(token);
  std::string_view digits = token;
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);
  int base = 10;
  if (digits.starts_with("0x") || digits.starts_with("0X")) {
    base = 16;
    digits.remove_prefix(2);
  }
  // One sign is already off, and from_chars takes no minus for an unsigned type, so --5 fails. The
  // limit on the magnitude keeps the negation below from overflowing.
  std::uint64_t magnitude = 0;
  const auto [end, ec] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
      magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    throw ScenarioError("not a number: " + std::string(token));
  }
  const auto value = static_cast<std::int64_t>(magnitude);
  return negative ? -value : value;
}

std::int64_t ParseNumberOrName(std::string_view token) {
  if (auto msg = MessageByName(token)) return *msg;
  return ParseNumber(token);
}

int ParseInt(std::string_view token) {
  const std::int64_t value = ParseNumber(token);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    throw ScenarioError("number out of range: " + std::string(token));
  }
  return static_cast<int>(value);
}
