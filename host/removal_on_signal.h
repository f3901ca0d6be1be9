// A folder that goes with the program when it is interrupted or terminated (SIGINT, SIGTERM,
// SIGHUP): the signal's handler removes the folder, and the temporary file of a replacement that
// is being written (settings::RemoveTemporaryBeingWritten), with the calls that a handler may
// make, then lets the signal end the program as it would have. One folder at a time; the handlers
// that stood before come back when the object goes, and a signal that was ignored stays ignored.
#pragma once

#include <filesystem>

class RemovalOnSignal {
 public:
  explicit RemovalOnSignal(const std::filesystem::path& folder);
  ~RemovalOnSignal();
  RemovalOnSignal(const RemovalOnSignal&) = delete;
  RemovalOnSignal& operator=(const RemovalOnSignal&) = delete;

 private:
  bool Installed = false;  // false for a path too long to keep for the handler
};
