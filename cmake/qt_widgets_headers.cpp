// The source of the target that precompiles the Qt Widgets headers for the others
// (PrecompiledQtHeaders.cmake).
