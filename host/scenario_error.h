// The error a scenario line raises when it cannot be run; the runner turns it into an
// `error "TEXT"` trace line and goes on with the next line.
#pragma once

#include <stdexcept>
#include <string>

class ScenarioError : public std::runtime_error {
 public:
  explicit ScenarioError(const std::string& what) : std::runtime_error(what) {}
};
