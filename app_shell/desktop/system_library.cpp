/*
 * Wraps dlopen and dlsym; after a failed open the lookup skips dlsym, which would take a null
 * handle for the default search scope.
 */
#include "app_shell/desktop/system_library.h"

#include <dlfcn.h>

namespace app_shell {

SystemLibrary::SystemLibrary(const char* soname) : handle_(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)) {}

void* SystemLibrary::Address(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

}  // namespace app_shell
