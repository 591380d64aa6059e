// check_model.h: the files a patch check follows, as the scripts would leave them, without writing a byte.
// Every path starts as the system has it now; a line that would create, copy, move or delete a file changes
// only the model, so that a cleanup is checked against what its install would have left. Archives are read
// once per check, by their real file, read-only; what the scripts would import into them is added on top.
#pragma once
#include <map>
#include <string>
#include <vector>

enum class ArchiveKind { Fsh, Big };

enum class ArchiveState {
    Ok,
    Missing,     // no such file
    Compressed,  // a packed archive, which the tools cannot open
    OtherKind,   // an archive of the other format
    Invalid,     // not an archive of the format at all
    Unknown,     // the scripts would give the file a content the check cannot know (a joined COPY, an export)
};

// Each archive's directory, read once however many lines name it.
class CDirectoryCache {
public:
    struct CDirectory {
        ArchiveState state = ArchiveState::Missing;
        std::vector<std::string> names;  // picture IDs or entry names, in the directory's order
    };
    // The directory of the real file at the resolved path, read through the archive object opened read-only.
    const CDirectory& Get(const std::string& realPath, ArchiveKind kind);
    // Archives read so far (each counted once).
    size_t ReadCount() const { return m_directories.size(); }

private:
    std::map<std::string, CDirectory> m_directories;
};

// What a file holds: the bytes of a real file, with names imported on top, or something the check cannot know.
struct CFileContent {
    std::string realPath;            // empty: unknown
    std::vector<std::string> added;  // picture IDs or entry names the scripts would import
};

// An archive as a line would find it.
struct CArchiveLook {
    ArchiveState state = ArchiveState::Missing;
    const std::vector<std::string>* pNames = nullptr;  // the directory read (Ok only)
    const std::vector<std::string>* pAdded = nullptr;  // imported by earlier lines
    template <class Pred>
    bool Any(Pred pred) const {
        if (pNames)
            for (const std::string& name : *pNames)
                if (pred(name)) return true;
        if (pAdded)
            for (const std::string& name : *pAdded)
                if (pred(name)) return true;
        return false;
    }
};

class CFileModel {
public:
    explicit CFileModel(CDirectoryCache& cache) : m_cache(cache) {}

    // A file that can be opened (a folder is no file); a folder that exists. Paths are resolved (check_path.h).
    bool IsFile(const std::string& path) const;
    bool IsFolder(const std::string& path) const;
    // The file's content now; unknown for a file that is not there.
    CFileContent ContentOf(const std::string& path) const;

    void SetFile(const std::string& path, const CFileContent& content);
    void Remove(const std::string& path);
    void MakeFolder(const std::string& path);
    // An import adds the name to the archive's content (once).
    void AddName(const std::string& path, const std::string& name);

    // The names (without folder) of the files a pattern of the search's rules matches now; pattern resolved.
    std::vector<std::string> Match(const std::string& pattern) const;
    CArchiveLook Archive(const std::string& path, ArchiveKind kind) const;

private:
    struct CEntry {
        std::string path;
        bool bFile = false;  // false: removed, or a folder
        bool bFolder = false;
        CFileContent content;
    };
    const CEntry* Find(const std::string& path) const;

    CDirectoryCache& m_cache;
    std::map<std::string, CEntry> m_entries;  // by PathKey
};
