// Linked into every process of the Wayland tests. Qt's Wayland client starts EGL to learn whether it may
// draw window frames, and Mesa's EGL unloads its graphics driver when Qt ends EGL as the application goes.
// What the driver keeps for the whole process then lies where no loaded library points, so LeakSanitizer
// takes it for a leak and cannot even name the frames that made it. So every library loaded by then stays
// loaded until the process ends, whichever driver a machine has.

#include <dlfcn.h>
#include <link.h>

#include <QCoreApplication>

namespace {

int KeepLoaded(dl_phdr_info* library, size_t, void*) {
  if (library->dlpi_name && *library->dlpi_name)
    dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}

void KeepLoadedLibraries() { dl_iterate_phdr(KeepLoaded, nullptr); }

// Qt's own end comes after its post routines: they run first as the application is destroyed.
void KeepLibrariesAtTheEnd() { qAddPostRoutine(KeepLoadedLibraries); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(KeepLibrariesAtTheEnd)
