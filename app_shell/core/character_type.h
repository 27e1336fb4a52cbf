#pragma once

// The locale's character type at start-up: plain C++ on the C library's locale and environment.

namespace app_shell {

// When the locale the environment names has a character set other than UTF-8 (LC_ALL=C, LANG=POSIX), the
// environment is made to name that locale's UTF-8 variant as its character type, or C.UTF-8 where the system
// has no such variant; every other category keeps the name the environment gave it. A locale the system
// lacks, one already UTF-8, or a system without any UTF-8 locale leaves the environment as it is.
void NameUtf8CharacterType();

}  // namespace app_shell
