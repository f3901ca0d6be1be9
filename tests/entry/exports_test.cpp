/*
 * Lists the symbols the built module defines for the dynamic linker and fails on those that are
 * not expected there. The listing from nm is split into address, type and name, and a name passes
 * as an entry point, a linker symbol, function type information or part of an exported class.
 * Names that pass none of these are gathered, so one failure shows them together. The class filter
 * works on demangled text, so the second test can give it readable names without the module.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "entry_test_support.h"

namespace {

const std::set<std::string, std::less<>> kEntryPoints = {
    "article",  "picture", "video",       "midiaudio", "waveaudio", "fact",
    "timeline", "atlas",   "picturefact", "yeardlg",   "copydlg",   "printdlg"};
// What the linker puts into every shared library.
const std::set<std::string, std::less<>> kToolchain = {"_init", "_fini", "__bss_start", "_edata",
                                                       "_end"};

// Type information of plain function types ("typeinfo for bool (float)"), which the
// undefined-behaviour sanitizer adds for its checks of indirect calls.
bool IsFunctionTypeInfo(const std::string& demangled) {
  for (const std::string_view prefix : {"typeinfo for ", "typeinfo name for "}) {
    // The text of a function type ends with its parameter list, so "typeinfo for bool (float)"
    // passes, while "typeinfo for MxMedia" ends in a letter and does not. The prefix is tested
    // first, so back() is not called on an empty string.
    if (demangled.rfind(prefix, 0) == 0 && demangled.back() == ')') return true;
  }
  return false;
}
const std::string_view kClasses[] = {"MxArticleMedia", "MxArticleWindow"};

// A name that is not a mangled C++ name, such as a plain C entry point, comes back unchanged. The
// demangler allocates its text with malloc, so the text is copied into the result before it is
// freed.
std::string Demangled(const std::string& name) {
  int status = 0;
  char* text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
  std::string result = status == 0 && text ? text : name;
  std::free(text);
  return result;
}

// A symbol of one of the exported classes: a member, its virtual tables, its type information.
bool BelongsToAnExportedClass(const std::string& demangled) {
  static const std::string_view kPrefixes[] = {
      "",         "vtable for ",       "typeinfo for ",         "typeinfo name for ",
      "VTT for ", "virtual thunk to ", "non-virtual thunk to ", "guard variable for "};
  for (const std::string_view cls : kClasses) {
    for (const std::string_view prefix : kPrefixes) {
      const std::string start = std::string(prefix) + std::string(cls);
      if (demangled.rfind(start, 0) != 0) continue;
      // What follows the class name decides: "MxArticleMedia::LoadButtons()" leaves
      // "::LoadButtons()" and passes, "MxArticleMediaHelper::Run()" leaves "Helper::Run()" and
      // does not. Nothing left over means the symbol concerns the class itself, as in "vtable for
      // MxArticleWindow".
      const std::string_view rest = std::string_view(demangled).substr(start.size());
      if (rest.empty() || rest.rfind("::", 0) == 0) return true;
    }
    // Construction tables of a class with virtual bases: "construction vtable for B-in-Cls".
    if (demangled.rfind("construction vtable for ", 0) == 0 && demangled.size() > cls.size() + 4 &&
        demangled.compare(demangled.size() - cls.size() - 4, std::string::npos,
                          "-in-" + std::string(cls)) == 0)
      return true;
  }
  return false;
}

TEST(ModuleExports, OnlyTheEntryPointsAndTheTwoClassesAreVisible) {
  ASSERT_TRUE(std::filesystem::exists(entry_test::kModule)) << entry_test::kModule;
  int status = 0;
  const std::string listing =
      entry_test::Run("nm -D --defined-only " + entry_test::kModule, status);
  // Without this check a failed nm could give an empty listing, in which nothing unexpected would
  // be found.
  ASSERT_EQ(status, 0) << "nm failed";
  std::vector<std::string> unexpected;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string address, type, name;
    if (!(fields >> address >> type >> name)) continue;
    // Compared before demangling, so an entry point exported with a mangled C++ name does not
    // match here.
    if (kEntryPoints.count(name)) {
      EXPECT_EQ(type, "T") << name << " should be a function";
      continue;
    }
    const std::string demangled = Demangled(name);
    if (kToolchain.count(name) || IsFunctionTypeInfo(demangled) ||
        BelongsToAnExportedClass(demangled))
      continue;
    unexpected.push_back(Demangled(name) + " (" + name + ")");
  }
  EXPECT_TRUE(unexpected.empty()) << "exported beyond the entry points and classes:\n"
                                  << [&] {
                                       std::string all;
                                       for (const std::string& u : unexpected)
                                         all += "  " + u + "\n";
                                       return all;
                                     }();
}

TEST(ModuleExports, TheFiltersKnowMembersAndToolchainSymbolsFromLookalikes) {
  const struct {
    const char* Demangled;
    bool Belongs;
  } cases[] = {
      {"MxArticleMedia::LoadButtons()", true},
      {"vtable for MxArticleWindow", true},
      {"construction vtable for TWindow-in-MxArticleMedia", true},
      {"non-virtual thunk to MxArticleMedia::~MxArticleMedia()", true},
      {"MxArticleMediaHelper::Run()", false},
      {"Launch(MxArticleMedia*)", false},
      {"typeinfo for MxMedia", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BelongsToAnExportedClass(c.Demangled), c.Belongs) << c.Demangled;
}

}  // namespace
