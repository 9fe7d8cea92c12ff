#include "platform/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/PathSep.h"

namespace fs = std::filesystem;

namespace zant {

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  if (fs::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  return in.is_open();
}

void MakeFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directory(path, ec);
}

bool SetFileNormal(const std::string&) { return true; }
bool SetFileHidden(const std::string&) { return true; }

bool DeleteFileAt(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(path, ec))) return false;
  return fs::remove(path, ec);
}

bool WriteFileWhole(const std::string& path, const std::string& content) {
  fs::path target(path);
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  std::error_code ec;
  for (int attempt = 0; attempt < 8; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                  static_cast<unsigned long long>(rng()));
    fs::path temp = folder / (std::string(".") + target.filename().string() + suffix);
    std::FILE* f = std::fopen(temp.c_str(), "wxb");
    if (!f) {
      if (errno == EEXIST) continue;
      return false;
    }
    bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (ok) {
      // Keep the permissions of a file being replaced.
      auto st = fs::symlink_status(target, ec);
      if (!ec && fs::is_regular_file(st)) fs::permissions(temp, st.permissions(), ec);
      ec.clear();
      fs::rename(temp, target, ec);
      ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
  }
  return false;
}

bool ReadFileBytes(const std::string& path, std::string& out) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return false;
  out.clear();
  // Room for the whole file first: growing a large text step by step costs
  // more than reading it.
  const auto size = fs::file_size(path, ec);
  if (!ec) out.reserve(static_cast<std::size_t>(size));
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    out.append(block, static_cast<std::size_t>(in.gcount()));
  }
  return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;  // where the line being read begins
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(text, start, i - start);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text, start);
  return lines;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  std::string text;
  if (!ReadFileBytes(path, text)) return false;
  lines = SplitLines(text);
  return true;
}

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool GlobMatch(const char* p, const char* n) {
  // Iterative '*' backtracking matcher.
  const char* starP = nullptr;
  const char* starN = nullptr;
  while (*n) {
    if (*p == '?' || (*p && *p != '*' && Lower(*p) == Lower(*n))) {
      ++p;
      ++n;
    } else if (*p == '*') {
      starP = p++;
      starN = n;
    } else if (starP) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (*p == '*') ++p;
  return *p == '\0';
}

}  // namespace

bool WildcardMatch(const std::string& pattern, const std::string& name) {
  if (GlobMatch(pattern.c_str(), name.c_str())) return true;
  auto dot = pattern.rfind('.');
  if (dot == std::string::npos || pattern.size() - dot - 1 != 3) return false;
  std::string ext = pattern.substr(dot + 1);
  if (ext.find_first_of("*?") != std::string::npos) return false;
  return GlobMatch((pattern + "*").c_str(), name.c_str());
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(Lower(a[i]));
    unsigned char y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& pattern) {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return entries;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string name = it->path().filename().string();
    if (name == "." || name == "..") continue;
    if (!WildcardMatch(pattern, name)) continue;
    std::error_code e2;
    bool isFolder = it->is_directory(e2);
    if (e2) continue;  // an entry whose attributes cannot be read is passed over
    entries.push_back({name, isFolder});
  }
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return LessIgnoringCase(a.name, b.name);
  });
  return entries;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder + kPathSep + name;
}

}  // namespace zant
