// Where the window's print jobs go. The printer (src/platform/artctl/printer.h) lays each job out
// as a PDF in the run's scratch folder; from there it is sent to the desktop's default printer
// when one is set up (CUPS), or else saved in the reader's documents folder (`xdg-user-dir
// DOCUMENTS`, else ~/Documents), or always in the folder that --pdf-folder names. A saved PDF is
// made as a new file (O_EXCL) under the job's name, numbered past any file that has it, so that
// nothing is written over.
#pragma once

#include <filesystem>
#include <string>

class PrintDelivery {
 public:
  // `pdfFolder` empty: the default printer, else the documents folder.
  explicit PrintDelivery(std::filesystem::path pdfFolder);

  // Sends or saves the job's PDF; what the status line says of it.
  std::string Deliver(const std::filesystem::path& pdf) const;

 private:
  std::filesystem::path PdfFolder;
};

// The reader's documents folder: what `xdg-user-dir DOCUMENTS` names (unless that is the home
// folder itself, its answer when the reader has named none), else ~/Documents; empty without
// a home folder.
std::filesystem::path DocumentsFolder();
