/*
 * Gives a test a folder of its own and small helpers to write, read and list files. CTempDir makes
 * its folder the current one for the whole process, so relative paths land inside it until the
 * destructor steps back out and deletes it. Nested objects must therefore end in reverse order of
 * creation.
 */
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <random>

#include "platform/files.h"
#include "platform/find_files.h"

namespace fs = std::filesystem;

CTempDir::CTempDir() {
    char cwd[kMaxPath * 4];
    if (PlatGetCurrentDir(cwd, sizeof(cwd))) m_previous = cwd;
    // Test cases run as parallel processes: a random name, created exclusively, keeps them apart. Short
    // names keep the paths that tests build well below the 259-character limit.
    static std::random_device s_random;
    fs::path base;
    for (;;) {
        base = fs::temp_directory_path() / ("kt" + std::to_string(s_random() % 100000000u));
        std::error_code ec;
        // False without an error means that the name is taken, so the loop draws another; a real
        // error is reported and ends it.
        if (fs::create_directory(base, ec)) break;
        if (ec) ADD_FAILURE() << "cannot create " << base.string() << ": " << ec.message();
        if (ec) break;
    }
    m_path = base.string();
    PlatChangeDir(m_path.c_str());
}

CTempDir::~CTempDir() {
    // Stepping out comes first, since Windows does not remove a folder that is current.
    if (!m_previous.empty()) PlatChangeDir(m_previous.c_str());
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_path, ec);
}

void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = PlatOpenFile(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void WriteFileText(const std::string& path, const std::string& text) {
    WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

std::vector<unsigned char> ReadFileBytes(const std::string& path) {
    std::vector<unsigned char> out;
    FILE* f = PlatOpenFile(path.c_str(), "rb");
    // A file that cannot be opened gives the same empty result as an empty file; FileExistsAt
    // tells a missing one apart.
    if (!f) return out;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return out;
}

bool FileExistsAt(const std::string& path) {
    return PlatFileExists(path.c_str());
}

std::set<std::string> ListedNames(const std::string& pattern) {
    std::vector<PlatFoundFile> found;
    PlatFindFiles(pattern.c_str(), found);
    // The set sorts the names, so comparisons do not depend on the order of the search.
    std::set<std::string> names;
    for (const PlatFoundFile& file : found) names.insert(file.szName);
    return names;
}
