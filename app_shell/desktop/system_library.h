#pragma once

namespace app_shell {

// A system library the shell opens where it is used instead of linking it. A library linked into the
// programs stands in the dynamic linker's search scope, and every symbol Qt's libraries bind at start-up
// is looked up in it first; opened here, it stays in a scope of its own. The library stays loaded for the
// rest of the process.
class SystemLibrary {
 public:
  // Opens the library of that soname ("libxcb.so.1"), or keeps the one already loaded.
  explicit SystemLibrary(const char* soname);

  bool IsOpen() const { return handle_ != nullptr; }

  // The function or object of that name, of the type of its declaration (decltype(wl_display_connect));
  // null when the library is not open or has no such symbol.
  template <typename Declared>
  Declared* Symbol(const char* name) const {
    return reinterpret_cast<Declared*>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  void* handle_;
};

}  // namespace app_shell
