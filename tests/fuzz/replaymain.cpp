// Replays a fuzz target's committed corpus with any compiler: every file under
// the folders named on the command line goes once through
// LLVMFuzzerTestOneInput. A crash or a sanitizer report fails the run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// The weak attribute lets a target that defines no initializer still link. The symbol's address is
// then null, which main tests before it calls.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) __attribute__((weak));

namespace {

void collect(const std::string &path, std::vector<std::string> &files)
{
    struct stat st {};
    // lstat does not follow links, so a symbolic link counts as neither file nor folder and is
    // skipped. A link to a parent folder therefore cannot make the recursion endless.
    if (lstat(path.c_str(), &st) != 0)
        return;
    if (S_ISREG(st.st_mode)) {
        files.push_back(path);
        return;
    }
    if (!S_ISDIR(st.st_mode))
        return;
    DIR *dir = opendir(path.c_str());
    if (!dir)
        return;
    // The names are gathered first so that the folder is closed before the recursion, which keeps
    // one directory stream open at a time at any depth.
    std::vector<std::string> names;
    while (dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    for (const std::string &name : names)
        collect(path + "/" + name, files);
}

} // namespace

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i)
        collect(argv[i], files);
    // An empty or mistyped corpus folder fails the run instead of passing with nothing replayed.
    if (files.empty()) {
        std::fprintf(stderr, "no corpus input found\n");
        return 1;
    }
    for (const std::string &file : files) {
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", files.size());
    return 0;
}
