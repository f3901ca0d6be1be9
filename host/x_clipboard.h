// The desktop's clipboard on an X display: the host owns the CLIPBOARD selection through a
// window of its own and hands what was copied to the programs that ask, as UTF-8 text
// (UTF8_STRING, TEXT, text/plain) and, for a copied picture or map, as image/png beside it. It
// serves them while the program runs.
#pragma once

#include <memory>
#include <string>

class XClipboard {
 public:
  // On the display that DISPLAY names; null when there is none.
  static std::unique_ptr<XClipboard> Open();
  ~XClipboard();
  XClipboard(const XClipboard&) = delete;
  XClipboard& operator=(const XClipboard&) = delete;

  // Takes the clipboard with a text and, when `png` is not empty, a picture.
  void Set(std::string text, std::string png);
  // Answers the requests that have come; returns at once.
  void Serve();

 private:
  struct Connection;
  explicit XClipboard(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> X;
  std::string Text;
  std::string Png;
};
