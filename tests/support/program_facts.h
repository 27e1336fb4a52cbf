#pragma once

// What one kind of check needs to know of each program, added by the program's own folder (a static
// initialiser of a file there) and looked up by the central check by the program's name.

#include <QString>
#include <map>
#include <string>
#include <utility>

namespace program_facts {

template <typename Facts>
class ProgramFacts {
 public:
  // Returns true, so that a program's file can add its facts in a static initialiser.
  static bool Add(const char* program, Facts facts) {
    Added().insert_or_assign(program, std::move(facts));
    return true;
  }
  // None when the program added none.
  static const Facts* Of(const QString& program) {
    const auto found = Added().find(program.toStdString());
    return found == Added().end() ? nullptr : &found->second;
  }

 private:
  static std::map<std::string, Facts>& Added() {
    static std::map<std::string, Facts> facts;
    return facts;
  }
};

}  // namespace program_facts
