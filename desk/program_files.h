#pragma once
// The files a program opens by a fixed name (its movie, sounds and help file) are found where
// a person would expect them: in the working directory, as always; else beside the program's
// executable, as in a build folder; else in the data folder of an install, ../share/wavelore
// from the executable. So an installed program started from the desktop's menu or from any
// folder finds them as one started in its build folder does.
//
//     std::string path = desk::findProgramFile("ding.wav");   // then open `path`
//
// Only bare file names are looked up; a name with a folder in it is opened as it is given.

#include <filesystem>
#include <string>
#include <vector>

namespace desk {

struct ProgramFolders {
    std::filesystem::path working;    // empty: the process's working directory
    std::filesystem::path executable; // the folder of the running executable; empty: unknown
};

// The folder of the running executable, from /proc/self/exe; empty when it cannot be read.
std::filesystem::path executableFolder();
// This process's folders.
ProgramFolders programFolders();

// The path to open for `name`: the first of the three places that holds a regular file of
// that name. A name found nowhere, or one that is not a bare file name, comes back unchanged,
// so that opening it fails as a missing file always did, under the name the program used.
std::string findProgramFile(const std::string& name, const ProgramFolders& folders);
std::string findProgramFile(const std::string& name);

// Where the program's own modules (the movie module) are looked for: beside the executable,
// then in the library folder of a build or an install, ../lib/wavelore from the executable.
std::vector<std::filesystem::path> programModuleFolders();

} // namespace desk
