#include "app_shell/core/character_type.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace app_shell {

namespace {

// The categories besides LC_CTYPE that LC_ALL overrides, by the names of their variables.
constexpr const char* kOtherCategories[] = {
    "LC_COLLATE", "LC_MONETARY", "LC_NUMERIC",   "LC_TIME",        "LC_MESSAGES",      "LC_PAPER",
    "LC_NAME",    "LC_ADDRESS",  "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

bool IsUtf8(const char* codeset) {
  return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

// The name of the locale without its character set and modifier ("ru_RU.KOI8-R" gives "ru_RU").
std::string LanguageAndTerritory(std::string name) { return name.substr(0, name.find_first_of(".@")); }

}  // namespace

void NameUtf8CharacterType() {
  if (!std::setlocale(LC_ALL, "") || IsUtf8(nl_langinfo(CODESET))) return;
  std::string utf8 = LanguageAndTerritory(std::setlocale(LC_CTYPE, nullptr)) + ".UTF-8";
  if (!std::setlocale(LC_CTYPE, utf8.c_str())) {
    utf8 = "C.UTF-8";
    if (!std::setlocale(LC_CTYPE, utf8.c_str())) return;
  }
  if (const char* all = std::getenv("LC_ALL"); all && *all) {
    const std::string name = all;
    for (const char* category : kOtherCategories) setenv(category, name.c_str(), 1);
    unsetenv("LC_ALL");
  }
  setenv("LC_CTYPE", utf8.c_str(), 1);
}

}  // namespace app_shell
