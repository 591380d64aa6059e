// Writes seed inputs for fuzz_script_commands into the folder given as the first argument.
#include <cstddef>
#include <cstdio>
#include <string>

namespace {

bool WriteSeed(const std::string& folder, const char* pszName, const std::string& bytes) {
    FILE* f = std::fopen((folder + "/" + pszName).c_str(), "wb");
    if (!f) return false;
    const bool bOk = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && bOk;
}

// A literal with its embedded NUL bytes, without the terminator.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: seeds_script_commands folder\n");
        return 2;
    }
    const std::string folder = argv[1];
    // The first byte picks the part: 0 user-dirs.dirs, 1 shortcut paths, 2 a file command line.
    const bool bOk =
        WriteSeed(folder, "user_dirs", Bytes("\0XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n")) &&
        WriteSeed(folder, "user_dirs_abs", Bytes("\0# x\nXDG_DESKTOP_DIR=\"/srv/d/\"\n")) &&
        WriteSeed(folder, "paths", Bytes("\1C:\\K\\Teams\\X\0tools\\viewer.exe")) &&
        WriteSeed(folder, "paths_root", Bytes("\1C:\\\0a.exe")) &&
        // "COPY a +b a" and "MOVE a b": command index, then letters of "abc+ " by index.
        WriteSeed(folder, "copy_join", Bytes("\2\0\4\0\4\3\1\4\0")) &&
        WriteSeed(folder, "move", Bytes("\2\1\4\0\4\1"));
    return bOk ? 0 : 1;
}
