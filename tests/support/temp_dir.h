// temp_dir.h: a fresh folder for one test, made the current directory while the object lives, removed after.
#pragma once
#include <set>
#include <string>
#include <vector>

class CTempDir {
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    // The folder in the system's own form.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::string m_previous;
};

// Whole-file helpers for fixtures; paths are relative to the current directory unless absolute.
void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);
void WriteFileText(const std::string& path, const std::string& text);
std::vector<unsigned char> ReadFileBytes(const std::string& path);
bool FileExistsAt(const std::string& path);
// The names a search lists (Windows rules). Under Windows a device name exists as a path anyway; only the
// listing tells whether a file of that name was made.
std::set<std::string> ListedNames(const std::string& pattern);
