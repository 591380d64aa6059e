// check_model.cpp: the model of the files a check follows, and the archive directories it reads.
#include "script/check_model.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "big/big_file.h"
#include "common/text.h"
#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "platform/find_files.h"
#include "platform/wildcard.h"
#include "script/check_path.h"

namespace {

// What a file that is no archive of the expected kind is, told by its first bytes.
ArchiveState ClassifyOther(const std::string& path, ArchiveKind kind) {
    unsigned char head[4] = {};
    size_t nRead = 0;
    if (FILE* pFile = PlatOpenFile(path.c_str(), "rb")) {
        nRead = std::fread(head, 1, sizeof(head), pFile);
        std::fclose(pFile);
    }
    // Packed archives begin with the two bytes of the game's compression: flags 0x10 (and 0x01, 0x80), 0xFB.
    if (nRead >= 2 && (head[0] & 0x3E) == 0x10 && head[1] == 0xFB) return ArchiveState::Compressed;
    const bool bFsh = nRead == 4 && std::memcmp(head, "SHPI", 4) == 0;
    const bool bBig = nRead >= 3 && std::memcmp(head, "BIG", 3) == 0;
    // A file with the expected kind's own signature still ends as Invalid, because the archive
    // object has already refused it. One that cannot be opened leaves nRead at 0 and ends there
    // too.
    if ((kind == ArchiveKind::Fsh && bBig) || (kind == ArchiveKind::Big && bFsh)) return ArchiveState::OtherKind;
    return ArchiveState::Invalid;
}

void ReadFsh(const std::string& path, CDirectoryCache::CDirectory& directory) {
    CFshFile archive;
    if (!archive.Open(path.c_str(), kFshModeRead)) {
        // The names stay empty here; the state alone tells why the directory could not be read.
        directory.state = ClassifyOther(path, ArchiveKind::Fsh);
        return;
    }
    directory.state = ArchiveState::Ok;
    for (int i = 0; i < archive.GetCount(); ++i)
        if (const FshEntry* pEntry = archive.GetEntry(i)) directory.names.emplace_back(pEntry->m_szId);
    archive.Close();
}

void ReadBig(const std::string& path, CDirectoryCache::CDirectory& directory) {
    CBigFile archive;
    if (!archive.Open(path.c_str(), kBigModeRead)) {
        directory.state = ClassifyOther(path, ArchiveKind::Big);
        return;
    }
    directory.state = ArchiveState::Ok;
    for (int i = 0; i < archive.GetEntryCount(); ++i)
        if (const BigEntry* pEntry = archive.GetEntry(i)) directory.names.emplace_back(pEntry->m_szName);
    archive.Close();
}

}  // namespace

// The kind is part of the key because one path may be asked for as both kinds, with different
// answers. A directory is read once; later calls get the stored result even if the file on disk
// has changed since.
const CDirectoryCache::CDirectory& CDirectoryCache::Get(const std::string& realPath, ArchiveKind kind) {
    const std::string key = (kind == ArchiveKind::Fsh ? "F" : "B") + PathKey(realPath);
    auto found = m_directories.find(key);
    if (found != m_directories.end()) return found->second;
    // The entry is made before the file is looked at, so Missing, Invalid and the other failures
    // are remembered like a successful read.
    CDirectory& directory = m_directories[key];
    // A path the archive objects cannot store would only give their error line.
    if (realPath.size() >= static_cast<size_t>(kMaxPath)) {
        directory.state = ArchiveState::Invalid;
    } else if (!PlatFileExists(realPath.c_str()) || PlatIsDirectory(realPath.c_str())) {
        directory.state = ArchiveState::Missing;
    } else if (kind == ArchiveKind::Fsh) {
        ReadFsh(realPath, directory);
    } else {
        ReadBig(realPath, directory);
    }
    return directory;
}

// Null means the model knows nothing of the path and the disk decides. A removed path still has an
// entry, with both flags false.
const CFileModel::CEntry* CFileModel::Find(const std::string& path) const {
    auto found = m_entries.find(PathKey(path));
    return found == m_entries.end() ? nullptr : &found->second;
}

// An entry overrules the disk in both directions: a file the scripts would create counts as
// present, and one they would delete counts as gone although it is still there.
bool CFileModel::IsFile(const std::string& path) const {
    if (const CEntry* pEntry = Find(path)) return pEntry->bFile;
    return PlatFileExists(path.c_str()) && !PlatIsDirectory(path.c_str());
}

bool CFileModel::IsFolder(const std::string& path) const {
    if (const CEntry* pEntry = Find(path)) return pEntry->bFolder;
    return PlatIsDirectory(path.c_str());
}

// A file without an entry is its own source, so realPath becomes the path itself. An empty
// realPath on a modelled file means that no file on disk holds its content.
CFileContent CFileModel::ContentOf(const std::string& path) const {
    if (const CEntry* pEntry = Find(path)) return pEntry->bFile ? pEntry->content : CFileContent{};
    CFileContent content;
    if (IsFile(path)) content.realPath = path;
    return content;
}

void CFileModel::SetFile(const std::string& path, const CFileContent& content) {
    CEntry& entry = m_entries[PathKey(path)];
    entry.path = path;
    entry.bFile = true;
    entry.bFolder = false;
    entry.content = content;
}

// The entry is kept and marked as neither file nor folder. Erasing it would let IsFile and
// IsFolder fall back to the disk, where the file may still exist.
void CFileModel::Remove(const std::string& path) {
    CEntry& entry = m_entries[PathKey(path)];
    entry.path = path;
    entry.bFile = false;
    entry.bFolder = false;
    entry.content = CFileContent{};
}

void CFileModel::MakeFolder(const std::string& path) {
    CEntry& entry = m_entries[PathKey(path)];
    entry.path = path;
    entry.bFile = false;
    entry.bFolder = true;
}

// Starting from ContentOf keeps realPath when a disk file gets its first entry, so Archive can
// still read its directory from disk. A name already added, in whatever case, leaves the model
// unchanged.
void CFileModel::AddName(const std::string& path, const std::string& name) {
    CFileContent content = ContentOf(path);
    for (const std::string& added : content.added)
        if (CompareNoCase(added.c_str(), name.c_str()) == 0) return;
    content.added.push_back(name);
    SetFile(path, content);
}

std::vector<std::string> CFileModel::Match(const std::string& pattern) const {
    std::vector<std::string> names;
    std::vector<PlatFoundFile> found;
    const std::string folder = ParentOf(pattern);
    if (PlatFindFiles(pattern.c_str(), found)) {
        for (const PlatFoundFile& file : found) {
            if (file.bDirectory) continue;
            const std::string path = ResolvePath(folder, file.szName);
            // Asking the model again drops files that are on disk but that the scripts would have
            // removed by now.
            if (IsFile(path)) names.emplace_back(file.szName);
        }
    }
    // Files the scripts would create in that folder, unless the search has them already.
    const std::string folderKey = PathKey(folder);
    // With the folder "C:\Data" and the pattern "C:\Data\*.fsh", the name part starts at 7 + 1 = 8
    // and is "*.fsh". The min keeps substr from throwing when nothing follows the folder.
    const std::string namePattern = pattern.substr(std::min(pattern.size(), folder.size() + 1));
    for (const auto& item : m_entries) {
        const CEntry& entry = item.second;
        if (!entry.bFile || PathKey(ParentOf(entry.path)) != folderKey) continue;
        const std::string name = entry.path.substr(std::min(entry.path.size(), folder.size() + 1));
        if (!PlatWildcardMatch(namePattern.c_str(), name.c_str())) continue;
        // A file that is both on disk and in the model must be listed once, so names are compared
        // without case.
        const bool bListed = std::any_of(names.begin(), names.end(), [&](const std::string& listed) {
            return CompareNoCase(listed.c_str(), name.c_str()) == 0;
        });
        if (!bListed) names.push_back(name);
    }
    return names;
}

CArchiveLook CFileModel::Archive(const std::string& path, ArchiveKind kind) const {
    CArchiveLook look;
    if (!IsFile(path)) return look;
    const CEntry* pEntry = Find(path);
    // No directory can be read for a file that exists only in the model, so the answer is Unknown
    // rather than Missing or Invalid.
    if (pEntry && pEntry->content.realPath.empty()) {
        look.state = ArchiveState::Unknown;
        return look;
    }
    // For a modelled file this may be another path, whose directory then stands for this one.
    const std::string realPath = pEntry ? pEntry->content.realPath : path;
    const CDirectoryCache::CDirectory& directory = m_cache.Get(realPath, kind);
    look.state = directory.state;
    if (look.state == ArchiveState::Ok) {
        look.pNames = &directory.names;
        // Added names stay apart from the cached directory, which other paths with the same
        // realPath share. The pointer leads into the model's entry, so a later SetFile or Remove
        // on this path changes what it shows.
        if (pEntry) look.pAdded = &pEntry->content.added;
    }
    return look;
}
